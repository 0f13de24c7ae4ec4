#!/usr/bin/env bash
# Builds the application of the end-to-end sync test from a project that orvane-gen sync keeps:
#   e2e_sync_setup.sh WORK STORE_TOOL ORVANE_GEN
# a Maven project (pom.xml) synced first for one table, then, after the user's own edit, for
# all of them, so that its one WEB-INF/struts-config.xml maps every table; then javac of the synced Java
# sources, the Struts stand-ins and the test server. The server reads the synced tree itself.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
proof="$here/../proof"
work="$1"; store_tool="$2"; gen="$3"

rm -rf "$work"
mkdir -p "$work/project"
cd "$work"
"$store_tool" store.db
echo '<project/>' > project/pom.xml
"$gen" --store store.db sync 1 --project project >/dev/null 2>&1

# The user's own edit: a heading on the account list, which the next sync must keep.
list=project/src/main/webapp/main/account/AccountList.jsp
sed -i 's|<form METHOD=POST|<h3 id="ours">Our accounts</h3>\n<form METHOD=POST|' "$list"
grep -q 'id="ours"' "$list"

"$gen" --store store.db sync --all --project project >/dev/null 2>&1
"$gen" --store store.db sync --all --project project --check >/dev/null 2>&1 || {
  echo "e2e_sync_setup.sh: the project is not up to date after its sync" >&2; exit 1; }
grep -q 'id="ours"' "$list" || { echo "e2e_sync_setup.sh: the user's edit was lost" >&2; exit 1; }

# The stand-ins of the application's own pages beside the synced ones.
cp -r "$here/web/." project/src/main/webapp/

. "$here/classpath.sh"
mkdir -p classes
javac -nowarn -encoding UTF-8 -d classes -cp "$E2E_CLASSPATH" \
  $(find "$proof/struts/standins" "$proof/support/java" "$here/java" project/src/main/java -name '*.java')
echo "e2e_sync_setup.sh: application built in $work"
