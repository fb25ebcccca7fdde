#!/usr/bin/env bash
# Checks that the top-level source folders depend one way: every
# #include "X.h" is resolved to the folder that holds X.h, and each folder
# may include only from the folders listed for it below (lower layers).
# A folder with an include/ subfolder offers the other folders only the
# headers in it; its other headers are internal to it (and its CMake target
# keeps them private, so the compiler refuses them too: test
# "private_headers"). Also checks that the portable folders include no
# Windows header, and that the engine's and the elementary functions'
# headers hold no unnamed namespace and no using declaration or directive.
# Prints the folder graph; exits 1 on any include outside its layer or on a
# cycle. Run by ctest (test "folder_layers").
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

# folder: the folders it may include from.
declare -A allowed=(
    [engine]=""
    [elementary]="engine"
    [resources]=""
    [panel]="engine elementary resources"
    [cli]="engine elementary panel"
    [web]="engine elementary panel resources"
    [framework]=""
    [settings]="framework panel"
    [options]="framework settings panel resources"
    [window]="framework settings options resources engine elementary panel"
    [shell]="framework settings options window resources engine elementary panel"
)
portable="engine elementary panel cli web"
folders="${!allowed[*]}"

# Which folder holds each header (headers are included by their bare name).
declare -A home=()
status=0
for dir in $folders; do
    for header in $(find "$dir" -name '*.h' -printf '%f\n'); do
        if [ -n "${home[$header]:-}" ] && [ "${home[$header]}" != "$dir" ]; then
            echo "header $header is in both $dir/ and ${home[$header]}/" >&2
            status=1
        fi
        home[$header]=$dir
    done
done

declare -A edges=()
for dir in $folders; do
    while IFS=: read -r file line text; do
        header=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' <<<"$text")
        [ -n "$header" ] || continue
        to=${home[${header##*/}]:-}
        if [ -z "$to" ]; then
            echo "$file:$line: includes \"$header\", found in no source folder" >&2
            status=1
            continue
        fi
        [ "$to" = "$dir" ] && continue
        if [ -d "$to/include" ] && [ ! -f "$to/include/${header##*/}" ]; then
            echo "$file:$line: \"$header\" is internal to $to/ (not in $to/include/)" >&2
            status=1
        fi
        edges["$dir $to"]=1
        case " ${allowed[$dir]} " in
            *" $to "*) ;;
            *) echo "$file:$line: $dir/ may not include $to/ (\"$header\")" >&2; status=1 ;;
        esac
    done < <(grep -rn --include='*.h' --include='*.cpp' '#[[:space:]]*include[[:space:]]*"' "$dir" || true)
done

for dir in $portable; do
    if grep -rniE --include='*.h' --include='*.cpp' \
        '#[[:space:]]*include[[:space:]]*<(windows|windowsx|winbase|winuser|wingdi|commctrl|commdlg|shellapi|shlwapi|objbase|tchar)\.h>' "$dir" >&2; then
        echo "$dir/ is portable: no Windows headers" >&2
        status=1
    fi
done

# A header's unnamed namespace gives every file that includes it a copy, and
# its using declarations reach every includer.
for dir in engine elementary; do
    if grep -rnE --include='*.h' '^[[:space:]]*(namespace[[:space:]]*\{|using[[:space:]]+(namespace[[:space:]]|[[:alnum:]_]*::))' "$dir" >&2; then
        echo "$dir/: no unnamed namespace or using declaration in a header" >&2
        status=1
    fi
done

echo "Folder dependencies (folder -> folders it includes from):"
for dir in $(tr ' ' '\n' <<<"$folders" | sort); do
    targets=$(for e in "${!edges[@]}"; do
                  if [ "${e%% *}" = "$dir" ]; then echo "${e#* }"; fi
              done | sort | tr '\n' ' ')
    echo "  $dir -> ${targets:-(nothing)}"
done
# tsort fails on a loop; the allowed table above must stay acyclic too.
if ! { for e in "${!edges[@]}"; do echo "$e"; done
       for dir in $folders; do for to in ${allowed[$dir]}; do echo "$dir $to"; done; done; } \
     | tsort >/dev/null; then
    echo "the folders form a cycle" >&2
    status=1
fi
exit $status
