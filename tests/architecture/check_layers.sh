#!/usr/bin/env bash
# Checks the layering of src/ (generated tables and moc files aside): each layer includes only
# itself and the layers below it, a backend's headers stay inside the platform layer, Qt only
# in the Qt window and windows.h only in the Windows files. Prints each broken rule; fails if there is any.
# Usage: check_layers.sh SOURCE-DIR
set -uo pipefail
cd "${1:?usage: check_layers.sh SOURCE-DIR}/src" || exit 2
broken=0

# allowed LAYER "INCLUDABLE LAYERS": a file of LAYER may include project headers of these only.
allowed() {
    local layer=$1 may=$2 file inc top
    [ -d "$layer" ] || return 0
    while IFS= read -r file; do
        while IFS= read -r inc; do
            top=${inc%%/*}
            if [[ " $may " != *" $top "* ]]; then
                echo "$file includes \"$inc\": $layer may include only: $may"
                broken=1
            fi
        done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file" |
                 grep -vE '\.(moc|inc)$')
    done < <(find "$layer" -name '*.h' -o -name '*.cpp')
}
allowed platform "platform"
allowed store "store platform"
allowed launcher "launcher platform"
allowed panel "panel store launcher platform"
allowed window "window panel store launcher platform"

# forbidden PATTERN WHERE-ALLOWED: system headers that belong to one place only.
only_in() {
    local pattern=$1 where=$2 hit
    while IFS= read -r hit; do
        [[ $hit == $where* ]] && continue
        echo "$hit: only $where may include this"
        broken=1
    done < <(grep -rEn "$pattern" --include='*.h' --include='*.cpp' . | sed 's|^\./||')
}
only_in '^#[[:space:]]*include[[:space:]]*<Q' 'window/qt/'
# A backend's own headers are the platform layer's business (the Win32 window may use the
# Windows backend's text conversions and error texts).
while IFS= read -r hit; do
    [[ $hit == platform/* || $hit == window/win32/*platform/windows/* ]] && continue
    echo "$hit: a backend header outside the platform layer"
    broken=1
done < <(grep -rEn '#[[:space:]]*include[[:space:]]*"platform/(linux|windows)/' \
    --include='*.h' --include='*.cpp' . | sed 's|^\./||')
while IFS= read -r hit; do
    [[ $hit == platform/windows/* || $hit == window/win32/* ]] && continue
    echo "$hit: windows.h outside the Windows files"
    broken=1
done < <(grep -rEin '#[[:space:]]*include[[:space:]]*<(windows|ole2|objbase|oleauto|shellapi|oaidl)\.h>' \
    --include='*.h' --include='*.cpp' . | sed 's|^\./||')

[ "$broken" -eq 0 ] && echo "layers: every include goes downward"
exit "$broken"
