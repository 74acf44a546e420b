#!/usr/bin/env bash
# usage: installed_player.sh ROOT VERSION [CMAKE BUILD]
#
# Checks the player installed in ROOT/usr, running it from another folder, so that it leans on
# nothing in the build tree: its scenes, shaders and QML are inside it, and it finds what is packed
# with it from its own folder. Given CMAKE and BUILD, it first installs that build into ROOT, anew.
set -euo pipefail
root=$1 version=$2

fail() {
  echo "$*" >&2
  exit 1
}

if (($# == 4)); then
  [[ $root != / ]] || fail "The build is installed into a folder of its own, not into /."
  rm -rf "$root"
  DESTDIR=$root "$3" --install "$4" --prefix /usr >/dev/null
fi
player=$root/usr/bin/tavio-player
share=$root/usr/share
entry=$share/applications/tavio-player.desktop

desktop-file-validate "$entry"
grep -qx 'Exec=tavio-player %u' "$entry" || fail "The desktop entry does not hand on its link."
grep -qx 'MimeType=x-scheme-handler/vuvarazo;' "$entry" || fail "It does not take the app's links."
for icon in scalable/apps/tavio-player.svg {48x48,128x128,256x256}/apps/tavio-player.png; do
  [[ -s $share/icons/hicolor/$icon ]] || fail "The icon $icon is not installed."
done

home=$(mktemp -d)
packed_scene=$share/tavio-player/packed/scenes/packed_check.yaml
trap 'rm -rf "$home" "$packed_scene"' EXIT
mkdir "$home/elsewhere"
cd "$home/elsewhere"
[[ $("$player" --version) == "tavio-player $version" ]] || fail "--version answers otherwise."

# Starts the player without a screen until it prints the line `line`, then ends it as a desktop
# would.
start_until() {
  local line=$1 log=$home/player.log
  shift
  : >"$log"
  env -u XDG_DATA_HOME HOME="$home" XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=offscreen \
    "$player" "$@" >"$log" 2>&1 &
  local started=$! deadline=$((SECONDS + 60))
  until grep -qxF "$line" "$log"; do
    ((SECONDS < deadline)) && kill -0 "$started" 2>/dev/null || {
      cat "$log" >&2
      fail "The installed player never printed \"$line\"."
    }
    sleep 0.2
  done
  kill -TERM "$started"
  wait "$started" || fail "The installed player ended with $? on SIGTERM."
}

# No server answers there, so it goes from the first scene to the one that says so.
start_until Fallback --host http://127.0.0.1:9
[[ -d $home/.local/share/tavio-player ]] || fail "It made no data folder in the XDG data folder."

mkdir -p "${packed_scene%/*}"
cat >"$packed_scene" <<'TEXT'
- Canvas: {}
  LifecycleEventsUtil: {OnStart: {self.DebugLog: the packed scene runs}}
TEXT
start_until "the packed scene runs" --scene PackedCheck
echo "The player installed in $root runs from another folder."
