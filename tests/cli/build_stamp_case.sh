#!/bin/bash
# The start-up check of ./kelvane (build_is_current in scripts/lib.sh): a
# build stays current until a source is edited, added, removed or renamed,
# in any folder; changes in the build folder, in .git and in documents do
# not count.
# Usage: build_stamp_case.sh PATH-TO-scripts/lib.sh
set -u
lib=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A small repository of old files, the library sourced from inside it.
make_tree() {
    rm -rf "$tmp/repo"
    mkdir -p "$tmp/repo/scripts" "$tmp/repo/engine/deep" "$tmp/repo/docs" "$tmp/repo/build/native" "$tmp/repo/.git"
    cp "$lib" "$tmp/repo/scripts/lib.sh"
    for f in CMakeLists.txt README.md engine/NOTES.md engine/a.cpp engine/deep/b.h docs/guide.txt .clang-format .git/index build/native/x.o; do
        echo old >"$tmp/repo/$f"
    done
    find "$tmp/repo" -exec touch -d '2020-01-01' {} +
    touch -d '2021-01-01' "$tmp/repo/build/native/.built-kelvane-cli"
}

current() { (unset KELVANE_BUILD; source "$tmp/repo/scripts/lib.sh" && build_is_current "$KELVANE_BUILD/native" kelvane-cli); }

# change | whether the build is still current after it
while IFS='|' read -r change still; do
    make_tree
    current || fail "a fresh stamp is not current"
    (cd "$tmp/repo" && eval "$change") || fail "could not run: $change"
    if [ "$still" = yes ]; then
        current || fail "after [$change] the build counts as out of date"
    else
        ! current || fail "after [$change] the build still counts as current"
    fi
done <<'CASES'
echo new >engine/a.cpp|no
echo new >CMakeLists.txt|no
echo new >engine/deep/b.h|no
echo new >engine/deep/c.cpp; touch -d 2020-01-01 engine/deep/c.cpp|no
rm engine/deep/b.h|no
mv engine/a.cpp engine/z.cpp|no
mkdir -p newfolder/inner; touch -d 2020-01-01 newfolder/inner newfolder|no
echo new >.clang-format|no
echo new >build/native/x.o; mkdir build/sanitize|yes
echo new >.git/index; echo new >.git/HEAD|yes
touch -d 2020-06-01 engine/a.cpp|yes
echo new >README.md; echo new >engine/NOTES.md|yes
echo new >docs/guide.txt; echo new >docs/other.txt|yes
CASES

make_tree
rm "$tmp/repo/build/native/.built-kelvane-cli"
! current || fail "current without a stamp"
touch -d '2021-01-01' "$tmp/repo/build/native/.built-all"
current || fail "a stamp of the whole build does not count"
echo "ok: build_stamp"
