#!/usr/bin/env bash
# Checks that every C++ source keeps the tree's layout (.clang-format): lists
# the files clang-format would change and exits 1 when there are any. The
# tests keep their hand-laid tables (tests/.clang-format turns the formatter
# off there). Run by ctest (test "source_format"); fix a file with
# clang-format -i FILE.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
clang_format=${CLANG_FORMAT:-clang-format}
find bench cli elementary engine framework options panel resources settings shell tests web window \
    \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z | xargs -0 "$clang_format" --dry-run --Werror
