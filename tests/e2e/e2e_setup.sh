#!/usr/bin/env bash
# Builds the application that the end-to-end test runs:
#   e2e_setup.sh WORK STORE_TOOL ORVANE_GEN
# fixture store, with a table imported from a script of hostile comments -> export --all -> the generated pages into a web folder beside the stand-in
# templates -> javac of the generated Java, the Struts stand-ins, the target application's
# stand-ins and the test server.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
proof="$here/../proof"
work="$1"; store_tool="$2"; gen="$3"

rm -rf "$work"
mkdir -p "$work"
cd "$work"
"$store_tool" store.db
"$gen" --store store.db import "$here/diary.sql" --package com.dao.diary >/dev/null
"$gen" --store store.db export --all --out out >/dev/null

cp -r "$here/web" web
sources=()
for dir in out/*/; do
  t=$(basename "$dir")
  # The pages go where the configuration's forwards look for them.
  folder=$(sed -n 's/.*<forward name="List" path="\(.*\)\/[^/]*\.jsp".*/\1/p' "$dir/struts-config.xml" | head -1)
  [ -n "$folder" ] || { echo "e2e_setup.sh: no List forward in $dir/struts-config.xml" >&2; exit 1; }
  mkdir -p "web$folder"
  cp "$dir/${t}List.jsp" "$dir/${t}Form.jsp" "web$folder/"
  sources+=("$dir/$t.java" "$dir/${t}DAO.java" "$dir/${t}Action.java")
done

. "$here/classpath.sh"
mkdir -p classes
javac -nowarn -encoding UTF-8 -d classes -cp "$E2E_CLASSPATH" \
  $(find "$proof/struts/standins" "$proof/support/java" "$here/java" -name '*.java') "${sources[@]}"
echo "e2e_setup.sh: application built in $work"
