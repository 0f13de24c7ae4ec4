#!/usr/bin/env bash
# The pages of imported tables, as the real tools take them: Jasper's JspC compiles every list
# and edit page, and node parses their scripts as the browser gets them.
#
#   pages_proof.sh GEN WORK    GEN: the folder export --all wrote (one folder per class)
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
pages="$(dirname "$here")/pages"
gen="${1:-}"
work="${2:-}"
[ -n "$gen" ] && [ -n "$work" ] || { echo "usage: pages_proof.sh GEN WORK" >&2; exit 2; }

rm -rf "$work" && mkdir -p "$work/web/WEB-INF/classes" || exit 1
cp "$pages/web.xml" "$work/web/WEB-INF/web.xml" || exit 1
vo=()
for d in "$gen"/*/; do
  cls=$(basename "$d")
  vo+=("$d/$cls.java")
  cp "$d/${cls}List.jsp" "$d/${cls}Form.jsp" "$work/web/" || exit 1
done
[ ${#vo[@]} -gt 0 ] || { echo "pages_proof.sh: no table in $gen" >&2; exit 1; }
javac -nowarn -encoding UTF-8 -d "$work/web/WEB-INF/classes" "$pages/stubs/org/tarnel/util/ExtendCalendar.java" "${vo[@]}" \
  || { echo "pages_proof.sh: the value objects do not compile" >&2; exit 1; }

source "$here/../support/jspc.sh"
jasper_classpath || exit 1
(cd "$work" && run_jspc)

status=0
for f in "$work"/web/*.jsp; do
  page=$(basename "$f" .jsp)
  if [ -f "$work/gen/org/apache/jsp/${page}_jsp.class" ]; then
    echo "compiled: $page.jsp"
  else
    echo "does not compile: $page.jsp"
    status=1
  fi
  # The script blocks with the page's Java pieces (<% ... %>) taken out.
  perl -0ne 'while (/<script >(.*?)<\/script>/gs) { my $s = $1; $s =~ s/<%.*?%>//gs; print $s, "\n"; }' "$f" \
    > "$work/$page.js"
  if node --check "$work/$page.js" > "$work/$page.node.log" 2>&1; then
    echo "scripts parse: $page.jsp"
  else
    echo "scripts do not parse: $page.jsp"
    cat "$work/$page.node.log"
    status=1
  fi
done
[ $status -eq 0 ] || cat "$work/jspc.log"
exit $status
