#!/usr/bin/env bash
# Includes run one way: core <- widgets <- windows (practice, exam, guide, manage) <- app.
# Prints every include that runs the other way and fails when there is one. Statements are built in core/
# alone: a string literal naming select, update, insert or delete anywhere else (outside bank/, bench/ and
# tests/) fails too.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
status=0
check() { # folder, allowed include roots
    local folder=$1 allowed=$2
    while IFS= read -r line; do
        local target=${line#*#include \"}
        target=${target%%\"*}
        local root=${target%%/*}
        if [[ " $allowed " != *" $root "* ]]; then
            echo "layer: $line"
            status=1
        fi
    done < <(grep -rHn '^#include "' "$folder" --include='*.h' --include='*.cpp' || true)
}
check core "core"
check widgets "core widgets"
for windows in practice exam guide manage; do
    check "$windows" "core widgets practice exam guide manage"
done
check app "core widgets practice exam guide manage app"

sql_literal='"([^"\\]|\\.)*\<(select|update|insert|delete)\>([^"\\]|\\.)*"'
while IFS= read -r line; do
    echo "statement outside core: $line"
    status=1
done < <(grep -rnEi "$sql_literal" app widgets practice exam guide manage --include='*.h' --include='*.cpp' || true)
exit $status
