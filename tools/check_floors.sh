#!/usr/bin/env bash
# Includes run one way: a floor sees itself and the floors listed before it in src/floors.txt,
# and never another floor's internal/ folder. What stands behind a facade stays in internal/: no
# header outside it includes from it, and a *_internal.h or a store's internal lives nowhere else.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

status=0
refuse() {
  [[ -z $2 ]] && return
  printf '%s:\n%s\n' "$1" "$2" >&2
  status=1
}

visible=
for floor in $(<src/floors.txt); do
  visible+=${visible:+|}$floor
  [[ -d src/$floor ]] || continue
  includes=$(grep -rn '^#include "' "src/$floor" || true)
  refuse "src/$floor includes what it may not see" \
    "$(grep -Ev "#include \"($visible)/" <<<"$includes" || true)"
  refuse "src/$floor includes another floor's internals" \
    "$(grep -E '#include "[^"]*/internal/' <<<"$includes" | grep -v "#include \"$floor/" || true)"
done
refuse "A public header includes an internal/ one" \
  "$(grep -rn --include='*.h' '^#include "[^"]*/internal/' src | grep -v '^src/[^:]*/internal/' || true)"
refuse "An internal header outside internal/" \
  "$(find src -name '*_internal.h' -not -path '*/internal/*' || true)"
internals=$(grep -rn --include='*.h' -E '^class \w+ (final )?: public StoreInternal' src || true)
refuse "A store's internal outside internal/" "$(grep -v '^src/[^:]*/internal/' <<<"$internals" || true)"
refuse "A store's internal not named for its facade, as XInternal" \
  "$(grep -E 'final :' <<<"$internals" | grep -Ev ':class \w+Internal final' || true)"
refuse "Not listed in src/floors.txt" \
  "$(find src -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | grep -Evx "$visible" || true)"
exit $status
