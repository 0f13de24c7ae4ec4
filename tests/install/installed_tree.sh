#!/usr/bin/env bash
# The tree `cmake --install` makes, as a user gets it: installed into a fresh DESTDIR under the
# prefix /usr and run from another working directory, never from the build tree.
# Usage: installed_tree.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$root/dest cmake --install "$build" --prefix /usr >/dev/null
usr=$root/dest/usr
gen=$usr/bin/orvane-gen
win=$usr/bin/orvane
for f in "$gen" "$win" "$usr/share/applications/orvane.desktop" "$usr/share/metainfo/org.orvane.orvane.metainfo.xml" \
         "$usr/share/man/man1/orvane-gen.1.gz" "$usr/share/man/man1/orvane.1.gz" \
         "$usr/share/icons/hicolor/scalable/apps/orvane.svg" "$usr/share/icons/hicolor/48x48/apps/orvane.png" \
         "$usr/share/icons/hicolor/256x256/apps/orvane.png" "$usr/share/bash-completion/completions/orvane-gen" \
         "$usr/share/orvane/translations/orvane_en.qm" "$usr/share/orvane/translations/orvane_core_zh_CN.qm" \
         "$usr/share/doc/orvane/copyright"; do
  [ -f "$f" ] || fail "not installed: ${f#"$root/dest"}"
done

# orvane-gen from a working directory of its own.
mkdir "$root/work"
cd "$root/work"
[ "$("$gen" --version)" = "orvane-gen $version" ] || fail "orvane-gen --version: $("$gen" --version)"
"$gen" --store shop.mdb init >/dev/null
cat > schema.sql <<'SQL'
CREATE TABLE T_ITEM (
  ITEM_ID NUMBER(10) PRIMARY KEY,
  ITEM_NAME VARCHAR2(40) NOT NULL
);
SQL
"$gen" --store shop.mdb import schema.sql --package com.shop >/dev/null
[ "$("$gen" --store shop.mdb tables)" = $'1\tT_ITEM\tTItem\tcom.shop' ] || fail "tables after import: $("$gen" --store shop.mdb tables)"
"$gen" --store shop.mdb export --all --out src >/dev/null 2>"$root/export.err"
[ "$(ls src/TItem | wc -l)" = 8 ] || fail "export wrote: $(ls src/TItem)"
grep -q '^package  *com.shop;' src/TItem/TItem.java || fail "the value object is not in its package"

# Without --store an installed program keeps its store in the user's data folder, never among
# the programs, also where it may write there (root).
XDG_DATA_HOME=$root/data "$gen" init >/dev/null
[ -f "$root/data/Orvane/Orvane.mdb" ] || fail "the default store is not in the data folder"
[ ! -e "$usr/bin/Orvane.mdb" ] || fail "the default store was made beside the program"

# The window prints its usage in the locale's language: the English texts come from the
# translations installed beside it, Qt's Chinese ones from Qt's.
[ "$("$win" --version)" = "Orvane $version" ] || fail "orvane --version: $("$win" --version)"
english=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 QT_QPA_PLATFORM=offscreen "$win" --help)
grep -q 'Orvane: Java code for Struts, JSP and Oracle from table descriptions.' <<<"$english" || fail "English usage: $english"
grep -q -- '--store <FILE>' <<<"$english" || fail "English usage: $english"
chinese=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=zh_CN.UTF-8 QT_QPA_PLATFORM=offscreen "$win" --help)
grep -q 'Orvane：根据表的描述生成 Struts、JSP 和 Oracle 的 Java 代码。' <<<"$chinese" || fail "Chinese usage: $chinese"
grep -q -- '--store <文件>' <<<"$chinese" || fail "Chinese usage: $chinese"

# One store only: as the argument or by --store.
for args in "a.mdb b.mdb" "--store a.mdb b.mdb"; do
  set +e
  LANG=en_US.UTF-8 QT_QPA_PLATFORM=offscreen "$win" $args >/dev/null 2>"$root/usage.err"
  code=$?
  set -e
  [ $code = 2 ] || fail "orvane $args: exit $code"
  grep -q "one store only" "$root/usage.err" || fail "orvane $args: $(cat "$root/usage.err")"
done
[ ! -e a.mdb ] && [ ! -e b.mdb ] || fail "a refused orvane made a store"

# Debian's own checks of the menu entry and the metainfo.
desktop-file-validate "$usr/share/applications/orvane.desktop"
appstreamcli validate --no-net "$usr/share/metainfo/org.orvane.orvane.metainfo.xml" >/dev/null \
  || appstreamcli validate --no-net "$usr/share/metainfo/org.orvane.orvane.metainfo.xml" || fail "appstreamcli"

# Both pages render, and each lists every option its program's --help does.
for program in orvane-gen orvane; do
  page=$(MANWIDTH=200 man -l "$usr/share/man/man1/$program.1.gz" 2>"$root/man.err")
  [ ! -s "$root/man.err" ] || fail "man -l $program.1: $(cat "$root/man.err")"
  grep -q "^NAME" <<<"$page" || fail "$program.1 renders no NAME section"
  grep -q "^EXIT STATUS" <<<"$page" || fail "$program.1 has no EXIT STATUS"
  case $program in
    orvane-gen) usage=$("$gen" --help) ;;
    orvane) usage=$(LANG=en_US.UTF-8 QT_QPA_PLATFORM=offscreen "$win" --help) ;;
  esac
  options=$(grep -o -- '--[a-z][a-z-]*' <<<"$usage" | sort -u)
  [ -n "$options" ] || fail "$program --help lists no option"
  for option in $options; do
    grep -q -- "$option\b" <<<"$page" || fail "$program.1 does not name $option"
  done
done

# The completion offers the commands, a command's options and the tables of the store.
complete_line() {
  bash -c '
    source /usr/share/bash-completion/bash_completion
    source "$1"
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    _orvane_gen
    printf "%s\n" "${COMPREPLY[@]}" | sort' _ "$usr/share/bash-completion/completions/orvane-gen" "$@"
}
[ "$(complete_line "$gen" s)" = $'show\nsync' ] || fail "completion of s: $(complete_line "$gen" s)"
[ "$(complete_line "$gen" --store shop.mdb export --f)" = "--force" ] || fail "completion of export --f"
[ "$(complete_line "$gen" --store shop.mdb show '')" = "1" ] || fail "completion of a table: $(complete_line "$gen" --store shop.mdb show '')"
[ "$(complete_line "$gen" show 1 --pane e)" = "edit" ] || fail "completion of a pane"
echo "installed tree: ok"
