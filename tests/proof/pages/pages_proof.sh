#!/usr/bin/env bash
# Compiles the generated pages with Jasper's JspC and checks them.
#
#   pages_proof.sh setup WORK PROOF_STORE ORVANE_GEN CLASSNAME...
#       fixture store -> export --all -> javac of the value objects and the stand-ins ->
#       one JspC run over every list and edit page and over the selection-fragment hosts
#   pages_proof.sh compiled WORK PAGE         PAGE (e.g. DeptList) compiled to a servlet class
#   pages_proof.sh rejected WORK PAGE TEXT    PAGE did not compile, and the compiler names TEXT
#   pages_proof.sh check WORK CHECKER MODE FILE...
#       orvane-page-check MODE on exported files (paths under WORK/out)
#   pages_proof.sh refused WORK CHECKER MODE FILE SED TEXT
#       a control: FILE changed by the sed script SED must fail the check with a fault naming TEXT
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cmd="${1:-}"
work="${2:-}"
[ -n "$cmd" ] && [ -n "$work" ] || { echo "usage: pages_proof.sh setup|compiled|rejected|check|refused WORK ..." >&2; exit 2; }

# Selection fragments compiled inside a host page: Dept has DeptID and DeptName, UserInfo
# UserInfoID and UserInfoName; Product has neither ProductID nor ProductName and must be refused.
select_hosts=(Dept UserInfo Product)

source "$here/../support/jspc.sh"

servlet_class() { echo "$work/gen/org/apache/jsp/${1}_jsp.class"; }

show_log() {
  local page="$1"
  if grep -q "jsp file: \[/$page" "$work/jspc.log"; then
    grep -A14 "jsp file: \[/$page" "$work/jspc.log"
  else
    cat "$work/jspc.log"
  fi
}

case "$cmd" in
setup)
  store_tool="$3"; gen="$4"
  tables=("${@:5}")
  [ ${#tables[@]} -gt 0 ] || { echo "pages_proof.sh: setup needs the fixture's class names" >&2; exit 2; }
  rm -rf "$work" && mkdir -p "$work" || exit 1
  cd "$work" || exit 1
  "$store_tool" store.db || exit 1
  "$gen" --store store.db export --all --out out >/dev/null || exit 1

  classes="web/WEB-INF/classes"
  mkdir -p "$classes" || exit 1
  cp "$here/web.xml" web/WEB-INF/web.xml || exit 1
  vo=()
  for t in "${tables[@]}"; do vo+=("out/$t/$t.java"); done
  javac -nowarn -encoding UTF-8 -d "$classes" "$here/stubs/org/tarnel/util/ExtendCalendar.java" "${vo[@]}" \
    || { echo "pages_proof.sh: the value objects do not compile" >&2; exit 1; }

  for t in "${tables[@]}"; do
    cp "out/$t/${t}List.jsp" "out/$t/${t}Form.jsp" web/ || exit 1
  done
  for t in "${select_hosts[@]}"; do
    pack=$(sed -n 's/^package  *\([^;]*\);.*/\1/p' "out/$t/$t.java" | head -1)
    cp "out/$t/${t}Select.jsp" "web/${t}Select.jspf" || exit 1
    sed -e "s/@PACKAGE@/$pack/" -e "s/@FRAGMENT@/${t}Select.jspf/" "$here/select_host.jsp" > "web/${t}SelectHost.jsp" || exit 1
  done

  jasper_classpath || exit 1
  run_jspc
  echo "JspC exit code $?" >> jspc.log
  # The run itself must have worked: the servlet source of every page is there.
  for f in web/*.jsp; do
    name=$(basename "$f" .jsp)
    [ -f "gen/org/apache/jsp/${name}_jsp.java" ] || { echo "pages_proof.sh: JspC wrote no servlet for $f" >&2; cat jspc.log >&2; exit 1; }
  done
  grep -E "Generation completed|JspC exit" jspc.log
  exit 0
  ;;
compiled)
  page="$3"
  if [ -f "$(servlet_class "$page")" ]; then
    echo "$page.jsp compiled to $(servlet_class "$page")"
    exit 0
  fi
  echo "$page.jsp does not compile:"
  show_log "$page"
  exit 1
  ;;
rejected)
  page="$3"; text="$4"
  if [ -f "$(servlet_class "$page")" ]; then
    echo "$page.jsp compiled, but should not"
    exit 1
  fi
  if ! grep -q -- "$text" "$work/jspc.log"; then
    echo "$page.jsp was refused, but the compiler does not name $text:"
    cat "$work/jspc.log"
    exit 1
  fi
  echo "$page.jsp refused as expected ($text)"
  exit 0
  ;;
check)
  checker="$3"; mode="$4"; shift 4
  files=()
  for f in "$@"; do files+=("$work/out/$f"); done
  exec "$checker" "$mode" "${files[@]}"
  ;;
refused)
  checker="$3"; mode="$4"; file="$5"; script="$6"; text="$7"
  changed="$work/refused/$(basename "$file" .jsp).$$.jsp"
  mkdir -p "$work/refused" && sed -e "$script" "$work/out/$file" > "$changed" || exit 1
  if cmp -s "$work/out/$file" "$changed"; then
    echo "the sed script changed nothing in $file"
    exit 1
  fi
  result=$("$checker" "$mode" "$changed")
  code=$?
  rm -f "$changed"
  echo "$result"
  [ $code -eq 1 ] || { echo "the changed page gave exit code $code, not 1"; exit 1; }
  grep -qF -- "$text" <<<"$result" || { echo "no fault names: $text"; exit 1; }
  echo "refused as expected ($text)"
  exit 0
  ;;
*)
  echo "pages_proof.sh: unknown command $cmd" >&2
  exit 2
  ;;
esac
