#!/usr/bin/env bash
# Builds the application of the end-to-end sync test from a project that orvane-gen sync keeps:
#   e2e_sync_setup.sh WORK STORE_TOOL ORVANE_GEN [ENCODING]
# a Maven project (pom.xml) synced first for one table, then, after the user's own edit, for
# all of them, so that its one WEB-INF/struts-config.xml maps every table; then javac of the synced Java
# sources, the Struts stand-ins and the test server. The server reads the synced tree itself.
# With ENCODING (GBK) the project is in that encoding: its Java sources and scripts are written
# in it, and the user turns the note list into a GBK page. Either way the user turns the label
# list into a GBK page before the second sync, which merges into it in GBK.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
proof="$here/../proof"
work="$1"; store_tool="$2"; gen="$3"; encoding="${4:-}"

rm -rf "$work"
mkdir -p "$work/project"
cd "$work"
"$store_tool" store.db
echo '<project/>' > project/pom.xml
"$gen" --store store.db sync 1 ${encoding:+--encoding "$encoding"} --project project >/dev/null 2>&1
"$gen" --store store.db sync 3 --project project >/dev/null 2>&1
# A page the user made a GBK page: its directive says so, and it is saved in GBK.
to_gbk() {
  sed -i '0,/charset=UTF-8" %>/s//charset=GBK" %>/' "$1"
  iconv -f UTF-8 -t GBK "$1" > "$1.gbk" && mv "$1.gbk" "$1"
}
to_gbk project/src/main/webapp/main/label/LabelList.jsp

# The user's own edit: a heading on the account list, which the next sync must keep.
list=project/src/main/webapp/main/account/AccountList.jsp
sed -i 's|<form METHOD=POST|<h3 id="ours">Our accounts</h3>\n<form METHOD=POST|' "$list"
grep -q 'id="ours"' "$list"

if [ -n "$encoding" ]; then
  "$gen" --store store.db sync 2 --project project >/dev/null 2>&1
  to_gbk project/src/main/webapp/main/note/NoteList.jsp
fi
"$gen" --store store.db sync --all --project project >/dev/null 2>&1
"$gen" --store store.db sync --all --project project --check >/dev/null 2>&1 || {
  echo "e2e_sync_setup.sh: the project is not up to date after its sync" >&2; exit 1; }
grep -q 'id="ours"' "$list" || { echo "e2e_sync_setup.sh: the user's edit was lost" >&2; exit 1; }
# Each file decodes as it declares: the GBK pages and, in a GBK project, the Java sources.
# The decoded text is taken whole first: grep -q stops reading at its match, and under pipefail
# iconv's broken pipe would fail the test by chance.
in_encoding() {
  local text
  text=$(iconv -f "$1" -t UTF-8 "$2") && [[ $text == *"$3"* ]] || { echo "e2e_sync_setup.sh: $2 is not $1 with $3" >&2; exit 1; }
}
in_encoding GBK project/src/main/webapp/main/label/LabelList.jsp '标签'
in_encoding UTF-8 "$list" '户主'
if [ -n "$encoding" ]; then
  in_encoding GBK project/src/main/webapp/main/note/NoteList.jsp '内容'
  in_encoding "$encoding" project/src/main/java/com/dao/account/AccountDAO.java '得到一个null的连接'
  if iconv -f UTF-8 -t UTF-8 project/src/main/java/com/dao/account/AccountDAO.java >/dev/null 2>&1; then
    echo "e2e_sync_setup.sh: the data-access class is UTF-8 in a $encoding project" >&2; exit 1
  fi
fi

# The stand-ins of the application's own pages beside the synced ones.
cp -r "$here/web/." project/src/main/webapp/

. "$here/classpath.sh"
mkdir -p classes
javac -nowarn -encoding UTF-8 -d classes -cp "$E2E_CLASSPATH" \
  $(find "$proof/struts/standins" "$proof/support/java" "$here/java" -name '*.java')
javac -nowarn -encoding "${encoding:-UTF-8}" -d classes -cp "classes:$E2E_CLASSPATH" $(find project/src/main/java -name '*.java')
echo "e2e_sync_setup.sh: application built in $work"
