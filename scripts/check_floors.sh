#!/usr/bin/env bash
# No folder of src/ includes one above it, rules know nothing of the stage, and no screen includes another.
set -euo pipefail
cd "$(dirname "$0")/../src"

floors=(base platform display data state engine widgets matchday season club start app hosts)
status=0

# forbid <pattern of included paths> <file or folder>...
forbid() {
    if grep -rnE "^#include \"($1)" "${@:2}"; then status=1; fi
}

for ((i = 0; i < ${#floors[@]} - 1; i++)); do
    above=$(IFS='|'; echo "${floors[*]:i+1}")
    forbid "($above)/" "${floors[i]}"
done

forbid 'display/|widgets/|[a-z]+/(screens|view|board)/' data state engine {matchday,season,club}/*.{h,cpp}

for screen in $(find . -name '*_screen.h' -printf '%P\n'); do
    forbid "$screen" --exclude="$(basename "$screen" .h).cpp" --exclude-dir=app .
done

[ $status = 0 ] || echo "These lines include what they must not." >&2
exit $status
