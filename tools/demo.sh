#!/usr/bin/env bash
# Opens the player on the sample app, with a development server that lasts as long as its window.
# Arguments go to the player, except a first --outside-sign-in, which has the learner sign in
# through the server's stand-in page of an identity provider. TAVIO_BUILD names another build
# folder than the release one.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${TAVIO_BUILD:-build/release}

if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]]; then
  cat >&2 <<'TEXT'
There is no display to open the player on. Run this on a desktop or over "ssh -X",
or give it an unseen one: xvfb-run ./dev demo
TEXT
  exit 1
fi

stop_programs() {
  local running
  mapfile -t running < <(jobs -pr)
  ((${#running[@]} == 0)) || kill "${running[@]}"
  wait
}
trap stop_programs EXIT

server_options=()
if [[ ${1:-} == --outside-sign-in ]]; then
  server_options=(--sign-in-page /dev/sign-in)
  shift
fi

coproc server { exec "$build/bin/tavio-devserver" --content "$build/sample/content" "${server_options[@]}"; }
read -r host <&"${server[0]}"

cat <<TEXT
The development server is at $host. It forgets what it was sent when it stops.
Sign in with one of these keys:
  ana, bruno   learners
  clara        their tutor, for whom no page is locked
The player keeps its data in build/demo. Close the window to stop both.

TEXT

# In the background, so that a signal to this script is handled at once.
"$build/bin/tavio-player" --host "$host" --app demo --packed-dir "$build/sample/packed" \
  --data-dir build/demo "$@" <&0 &
wait $!
