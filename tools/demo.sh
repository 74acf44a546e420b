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

# Every key of the sample's accounts, so that none has to be looked up.
keys() {
  python3 - "$build/sample/content/accounts.json" <<'PYTHON'
import json
import sys

accounts = json.load(open(sys.argv[1], encoding="utf-8"))
players = accounts.get("players", [])
named = {player["username"]: player.get("playername", player["username"]) for player in players}
rows = []
for player in players:
    name = player["username"]
    learners = [named[other["username"]] for other in players if other.get("tutor") == name]
    if "refusal" in player:
        role = f"refused by the server ({player['refusal']})"
    elif learners:
        role = f"the tutor of {' and '.join(learners)}, for whom no page is locked"
    else:
        role = "a learner"
    rows.append((player.get("password", name), f"{named[name]}, {role}"))
for team, members in accounts.get("teams", {}).items():
    rows.append((team, f"a team of {' and '.join(named.get(m, m) for m in members)}, who then "
                       "choose who is learning"))
width = max(len(key) for key, _ in rows)
for key, text in rows:
    print(f"  {key.ljust(width)}   {text}")
PYTHON
}

cat <<TEXT
The development server is at $host. It forgets what it was sent when it stops.
Sign in with one of these keys:
$(keys)
The player keeps its data in build/demo. Close the window to stop both.

TEXT

# In the background, so that a signal to this script is handled at once.
"$build/bin/tavio-player" --host "$host" --app demo --packed-dir "$build/sample/packed" \
  --data-dir build/demo "$@" <&0 &
wait $!
