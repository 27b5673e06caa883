#!/bin/bash
# Checks the rules of forms/README.md on the sources:
#   1. a feature folder includes only kit/, registry.h, itself and the lower layers; within
#      forms/, only main/ and registry.cpp include mainunit.h; main/ may include the
#      windows it opens, registry.cpp every window;
#   2. kit/ includes no feature folder;
#   3. no window reads or writes another window's widgets (a widget of any layout reached
#      through a pointer other than the window's own).
# Every include of a forms header names its folder. Arguments: source dir (build dir unused).
# FORMS_ROOT overrides the folder checked (the test of this script uses a copy).
set -euo pipefail
src=${1:-$(dirname "$0")/../..}
forms=${FORMS_ROOT:-$src/forms}

found=$(mktemp)
trap 'rm -f "$found"' EXIT

note() { echo "$1" >>"$found"; }

lower='^(core|files|platform)/'
headers=$(cd "$forms" && find . -name '*.h' -printf '%f\n' | sort)

while IFS= read -r -d '' file; do
    rel=${file#"$forms"/}
    folder=top
    [[ $rel == */* ]] && folder=${rel%%/*}
    while IFS= read -r line; do
        inc=$(sed -E 's/^[0-9]+:#include "([^"]+)".*/\1/' <<<"$line")
        [[ $inc =~ ^ui_.*\.h$ || $inc =~ \.moc$ || $inc =~ $lower ]] && continue
        if [[ $inc != forms/* ]]; then
            grep -qx "$(basename "$inc")" <<<"$headers" && note "$rel: \"$inc\" names no folder"
            continue
        fi
        target=${inc#forms/}
        tfolder=top
        [[ $target == */* ]] && tfolder=${target%%/*}
        if [[ $target == main/mainunit.h && $folder != main && $rel != registry.cpp ]]; then
            note "$rel: includes $inc"
            continue
        fi
        [[ $rel == registry.cpp || $tfolder == kit || $target == registry.h ]] && continue
        [[ $tfolder == "$folder" ]] && continue
        [[ $folder == main ]] && continue
        note "$rel: includes $inc"
    done < <(grep -nE '^#include "' "$file" || true)
done < <(find "$forms" \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)

# Outside forms/, too, a window's header is included by its folder.
for dir in app tests bench tools; do
    [[ -d $src/$dir ]] || continue
    while IFS= read -r hit; do
        inc=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$hit")
        [[ $inc == */* ]] && continue
        grep -qx "$inc" <<<"$headers" && note "${hit%%:*}: \"$inc\" names no folder"
    done < <(cd "$src" && grep -rHE '^#include "[^"/]+"' "$dir" --include='*.cpp' --include='*.h' || true)
done

# The widgets of every layout, and which layout has them.
declare -A owner
while IFS= read -r -d '' ui; do
    unit=$(basename "$ui" .ui)
    for name in $(grep -oE '<(widget|action) class="[^"]*" name="[A-Za-z_0-9]+"|<action name="[A-Za-z_0-9]+"' "$ui" |
        sed -E 's/.*name="([^"]+)"/\1/'); do
        owner[$name]+=" $unit"
    done
done < <(find "$forms" -name '*.ui' -print0)

# A widget reached through another pointer than the window's own (`ui->`, `this->`).
while IFS= read -r -d '' file; do
    rel=${file#"$forms"/}
    while IFS= read -r hit; do
        name=$(sed -E 's/.*->([A-Za-z_0-9]+)$/\1/' <<<"${hit#*:}")
        via=$(sed -E 's/^(.*)->[A-Za-z_0-9]+$/\1/' <<<"${hit#*:}")
        [[ -n ${owner[$name]:-} ]] || continue
        [[ $via == ui || $via == this ]] && continue
        note "$rel: another window's widget $via->$name"
    done < <(grep -noE '[A-Za-z_0-9]+(\(\)\.[A-Za-z_0-9]+)?->[A-Z][A-Za-z_0-9]*' "$file" || true)
done < <(find "$forms" -name '*.cpp' -print0 | sort -z)

sort -u "$found" -o "$found"
if [[ -s $found ]]; then
    echo "FAIL: forms rules violated:" >&2
    cat "$found" >&2
    exit 1
fi
echo "Forms rules: $(find "$forms" -name '*.cpp' -o -name '*.h' | wc -l) files checked"
