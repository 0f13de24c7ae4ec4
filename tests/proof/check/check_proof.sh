#!/usr/bin/env bash
# Hands the generated code of the check's fixture tables to the real tools.
#
#   check_proof.sh setup WORK CHECK_STORE ORVANE_GEN
#       fixture store -> export --all -> each value object compiled for the pages -> one JspC
#       run over every edit and list page -> the SQL harness compiled
#   check_proof.sh check WORK ORVANE_GEN CASE clean|error
#       orvane-gen check of the case's table: no error, or exactly one error line and exit code 1
#   check_proof.sh names WORK COMPARE
#       Java's identifier rule printed for every code point, compared with the check's
#   check_proof.sh stores WORK ORVANE_GEN STORE_TOOL...
#       each store program's store has no error finding (orvane-gen check --all exits 0)
#   check_proof.sh TOOL WORK CASE clean|TEXT
#       TOOL is javac (value object, DAO and action), form or list (the page, compiled by
#       JspC), script (the edit and list page scripts, parsed by node), browser (the pages'
#       scripts run in headless Chromium, each button's function called), oracle (the Oracle
#       script in H2) or dao (CREATE TABLE, then the DAO's findAll in H2).
#       clean: the tool accepts the code; TEXT: the tool refuses it and its output holds TEXT.
#   check_proof.sh form-text|list-text|form-code|list-code WORK CASE TEXT
#       the page compiled, and the servlet JspC made of it writes TEXT into the page as text
#       (its out.write strings, decoded) or runs TEXT as Java code (outside those strings)
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
proof="$(dirname "$here")"
cmd="${1:-}"
work="${2:-}"
[ -n "$cmd" ] && [ -n "$work" ] || { echo "usage: check_proof.sh COMMAND WORK ..." >&2; exit 2; }

jars=/usr/share/java/servlet-api.jar:/usr/share/java/commons-logging.jar:/usr/share/java/h2.jar

source "$here/../support/jspc.sh"

# The case's TableID and ClassName, from the list the store program printed.
lookup() {
  local line
  line=$(awk -F'\t' -v c="$1" '$2 == c' "$work/tables.txt")
  [ -n "$line" ] || { echo "check_proof.sh: no case $1" >&2; exit 2; }
  id=$(cut -f1 <<< "$line")
  cls=$(cut -f3 <<< "$line")
  dir="$work/out/$cls"
}

# Judges a tool's run: $1 = its exit code, $2 = its output file, $3 = clean or the text to find.
judge() {
  local rc="$1" log="$2" want="$3"
  if [ "$want" = clean ]; then
    if [ "$rc" -eq 0 ]; then echo "accepted, as expected"; exit 0; fi
    echo "refused, but should be accepted:"; cat "$log"; exit 1
  fi
  if [ "$rc" -eq 0 ]; then echo "accepted, but should be refused ($want):"; cat "$log"; exit 1; fi
  if ! grep -qF -- "$want" "$log"; then echo "refused, but the tool does not say $want:"; cat "$log"; exit 1; fi
  echo "refused as expected:"; grep -F -m3 -- "$want" "$log"; exit 0
}

case "$cmd" in
setup)
  store_tool="$3"; gen="$4"
  rm -rf "$work" && mkdir -p "$work" || exit 1
  cd "$work" || exit 1
  "$store_tool" store.db > tables.txt || exit 1
  # export goes on whatever the findings; they land on its error stream.
  "$gen" --store store.db export --all --out out > export.log 2> findings.txt || { cat export.log findings.txt; exit 1; }

  classes=web/WEB-INF/classes
  mkdir -p "$classes" || exit 1
  cp "$proof/pages/web.xml" web/WEB-INF/web.xml || exit 1
  javac -nowarn -encoding UTF-8 -d "$classes" "$proof/pages/stubs/org/tarnel/util/ExtendCalendar.java" || exit 1
  # Each value object on its own: one that does not compile must not keep the others out.
  while IFS=$'\t' read -r id name cls; do
    javac -nowarn -encoding UTF-8 -d "$classes" -cp "$classes" "out/$cls/$cls.java" > "vo_$id.log" 2>&1 &
    cp "out/$cls/${cls}Form.jsp" "web/T${id}Form.jsp" && cp "out/$cls/${cls}List.jsp" "web/T${id}List.jsp" || exit 1
  done < tables.txt
  wait

  jasper_classpath || exit 1
  run_jspc
  echo "JspC exit code $?" >> jspc.log
  # A servlet for every page, but for a page whose own syntax Jasper refuses before writing one.
  for f in web/*.jsp; do
    name=$(basename "$f" .jsp)
    [ -f "gen/org/apache/jsp/${name}_jsp.java" ] || grep -qF "/web/$name.jsp (line:" jspc.log \
      || { echo "check_proof.sh: JspC wrote no servlet for $f" >&2; cat jspc.log >&2; exit 1; }
  done

  mkdir -p harness || exit 1
  javac -nowarn -encoding UTF-8 -d harness "$here/harness/CheckSql.java" "$here/harness/JavaNames.java" || exit 1
  echo "setup done: $(wc -l < tables.txt) tables"
  exit 0
  ;;
names)
  java -cp "$work/harness" JavaNames > "$work/java_names.txt" || exit 1
  exec "$3" "$work/java_names.txt"
  ;;
stores)
  gen="$3"; shift 3
  rm -rf "$work" && mkdir -p "$work" || exit 1
  status=0
  for tool in "$@"; do
    store="$work/$(basename "$tool").db"
    "$tool" "$store" > /dev/null || exit 1
    "$gen" --store "$store" check --all
    rc=$?
    [ "$rc" -eq 0 ] || { echo "$(basename "$tool"): check exit code $rc"; status=1; }
  done
  exit $status
  ;;
check)
  gen="$3"; lookup "$4"; want="$5"
  "$gen" --store "$work/store.db" check "$id" > "$work/check_$id.out" 2>&1
  rc=$?
  cat "$work/check_$id.out"
  errors=$(grep -c $'\terror\t' "$work/check_$id.out")
  if [ "$want" = clean ]; then
    [ "$rc" -eq 0 ] && [ "$errors" -eq 0 ] && exit 0
    echo "expected no error (exit code $rc)"; exit 1
  fi
  [ "$rc" -eq 1 ] && [ "$errors" -eq 1 ] && exit 0
  echo "expected exactly one error and exit code 1 (exit code $rc, $errors errors)"; exit 1
  ;;
javac)
  lookup "$3"
  log="$work/javac_$id.log"
  rm -rf "$work/classes/$id" && mkdir -p "$work/classes/$id" || exit 1
  mapfile -t support < <(find "$proof/struts/standins" "$proof/support/java" -name '*.java')
  javac -encoding UTF-8 -nowarn -d "$work/classes/$id" -cp "$jars" "${support[@]}" \
    "$dir/$cls.java" "$dir/${cls}DAO.java" "$dir/${cls}Action.java" > "$log" 2>&1
  judge $? "$log" "$4"
  ;;
form|list)
  lookup "$3"
  page="T${id}$([ "$cmd" = form ] && echo Form || echo List)"
  log="$work/${page}.log"
  if [ -f "$work/gen/org/apache/jsp/${page}_jsp.class" ]; then rc=0; else rc=1; fi
  : > "$log"
  # javac's errors in the servlet name the page's line; Jasper's own, before any Java, its file.
  grep -A14 "jsp file: \[/$page.jsp" "$work/jspc.log" >> "$log"
  grep -F -m3 "/web/$page.jsp (line:" "$work/jspc.log" >> "$log"
  judge $rc "$log" "$4"
  ;;
form-text|list-text|form-code|list-code)
  lookup "$3"
  page="T${id}$([ "${cmd%-*}" = form ] && echo Form || echo List)"
  servlet="$work/gen/org/apache/jsp/${page}_jsp.java"
  log="$work/${page}_${cmd#*-}.log"
  [ -f "$work/gen/org/apache/jsp/${page}_jsp.class" ] || { echo "$page did not compile:"; grep -A14 "/$page.jsp" "$work/jspc.log"; exit 1; }
  if [ "${cmd#*-}" = text ]; then
    # What the page writes as it stands: the out.write strings, Java escapes decoded.
    perl -ne 'while (/out\.write\("((?:[^"\\]|\\.)*)"\)/g) { my $t = $1;
        $t =~ s/\\(u([0-9a-fA-F]{4})|.)/defined $2 ? chr(hex $2) : ($1 eq "n" ? "\n" : $1 eq "t" ? "\t" : $1 eq "r" ? "\r" : $1)/ge;
        print $t; }' "$servlet" > "$log"
  else
    grep -v '^ *out\.write("' "$servlet" > "$log"
  fi
  if grep -qF -- "$4" "$log"; then
    echo "$page $([ "${cmd#*-}" = text ] && echo "writes as page text" || echo "runs as Java code"): $4"
    exit 0
  fi
  echo "$page does not $([ "${cmd#*-}" = text ] && echo "write as page text" || echo "run as Java code"): $4"
  exit 1
  ;;
script)
  lookup "$3"
  log="$work/script_$id.log"
  rc=0
  : > "$log"
  for p in "${cls}Form.jsp" "${cls}List.jsp"; do
    # The script blocks with the page's Java pieces (<% ... %>) taken out, as the browser gets them.
    perl -0ne 'while (/<script >(.*?)<\/script>/gs) { my $s = $1; $s =~ s/<%.*?%>//gs; print $s, "\n"; }' \
      "$dir/$p" > "$work/script_${id}_$p.js"
    node --check "$work/script_${id}_$p.js" >> "$log" 2>&1 || rc=1
  done
  judge $rc "$log" "$4"
  ;;
browser)
  lookup "$3"
  log="$work/browser_$id.log"
  : > "$log"
  rc=0
  for p in List Form; do
    page="$(cd "$work" && pwd)/browser_${id}_$p.html"
    # The page as the browser gets it for an empty list: the action's hidden inputs in place of
    # PageInput, the other Java pieces taken out; then every button's function, each with the
    # Act values the form would send, or the error it stops with.
    perl -0pe 's/<%=request\.getAttribute\("PageInput"\)%>/<input type=hidden name=CurPage value=1><input type=hidden name=Pages value=1><input type=hidden name=Condition value="">/; s/<%.*?%>//gs' \
      "$dir/${cls}$p.jsp" > "$page"
    cat >> "$page" <<'DRIVER'
<script>
function MM_validateForm(){return true;}
window.confirm=function(){return true;};
var report=[], sent=null;
HTMLFormElement.prototype.submit=function(){sent=new FormData(this).getAll('Act').join('|');};
function press(call,f){sent=null;try{f();report.push(call+': sent Act='+sent);}catch(e){report.push(call+': '+e);}}
if(document.title!=='')report.push('page: '+document.title);
if(window.FindAdd){press('FindAdd',function(){FindAdd();});press('FindEdit',function(){FindEdit('1','1');});press('Query',function(){Query();});}
if(window.Save){press('Save',function(){Save();});press('Del',function(){Del();});press('reback',function(){reback();});}
if(report.length===0)report.push('no script ran');
document.title=report.join(' ; ');
</script>
DRIVER
    title=$(timeout 120 chromium --headless --no-sandbox --disable-gpu --dump-dom "file://$page" 2>/dev/null \
            | perl -ne 'print "$1\n" if /<title>(.*?)<\/title>/')
    echo "$p: $title" >> "$log"
    # Clean: every function ran and sent one Act.
    if [ -z "$title" ] || grep -q 'Error\|no script ran\|sent Act=[^;]*|' <<< "$title"; then rc=1; fi
  done
  judge $rc "$log" "$4"
  ;;
oracle|dao)
  lookup "$3"
  log="$work/${cmd}_$id.log"
  sql=$(find "$dir" -name '*.sql' | head -1)
  url="jdbc:h2:mem:check_${cmd}_$id;MODE=Oracle"
  if [ "$cmd" = oracle ]; then
    java "-Dorvane.jdbc.url=$url" -cp "$work/harness:$jars" CheckSql script "$sql" > "$log" 2>&1
  else
    mapfile -t support < <(find "$proof/support/java" -name '*.java')
    mkdir -p "$work/dao/$id" || exit 1
    pack=$(sed -n 's/^package  *\([^;]*\);.*/\1/p' "$dir/$cls.java" | head -1)
    javac -encoding UTF-8 -nowarn -d "$work/dao/$id" -cp "$jars" "${support[@]}" "$dir/$cls.java" "$dir/${cls}DAO.java" \
      > "$log" 2>&1 || { echo "the data-access class does not compile:"; cat "$log"; exit 1; }
    java "-Dorvane.jdbc.url=$url" -cp "$work/harness:$work/dao/$id:$jars" CheckSql dao "$sql" "$pack.${cls}DAO" > "$log" 2>&1
  fi
  judge $? "$log" "$4"
  ;;
*)
  echo "check_proof.sh: unknown command $cmd" >&2
  exit 2
  ;;
esac
