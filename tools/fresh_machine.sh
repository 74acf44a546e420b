#!/usr/bin/env bash
# Proves packages.txt: a clean clone of the current commit, in a bare Debian 12 root, must pass
# ./dev test and open ./dev demo with nothing on it but what ./dev installs. Then the package that
# ./dev package makes there must install and run in another bare root, which proves its Depends.
# Run as root; the first run downloads the root, later ones start again from copies of it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
base=$PWD/build/fresh-base
root=$PWD/build/fresh-root
user_root=$PWD/build/fresh-user-root
logs=$PWD/build/fresh-logs
mirror=${TAVIO_DEBIAN_MIRROR:-http://deb.debian.org/debian}
security=${TAVIO_DEBIAN_SECURITY:-http://deb.debian.org/debian-security}

if ((EUID != 0)); then
  echo "fresh_machine.sh needs root, for debootstrap and chroot." >&2
  exit 1
fi
command -v debootstrap >/dev/null || {
  echo "fresh_machine.sh needs debootstrap: apt-get install debootstrap" >&2
  exit 1
}
[[ -z $(git status --porcelain) ]] || echo "Uncommitted changes are left out: only HEAD is cloned."

elapsed() { echo "$((SECONDS - $1)) s"; }

# A mount and process namespace of its own: whatever is mounted or left running inside goes
# when it ends, even if this script is stopped halfway.
inside() {
  unshare --mount --pid --fork --kill-child bash -euo pipefail -c '
    root=$1
    shift
    mount -t proc proc "$root/proc"
    mount -t sysfs sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs shm "$root/dev/shm"
    exec chroot "$root" env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
      PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
  ' inside "$@"
}

# All in one function, which bash reads whole before it runs, so that editing this file meanwhile
# changes nothing of a run.
main() {
  if [[ ! -f $base/.complete ]]; then
    started=$SECONDS
    rm -rf "$base"
    debootstrap --variant=minbase bookworm "$base" "$mirror"
    cat >"$base/etc/apt/sources.list" <<TEXT
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb $security bookworm-security main
TEXT
    touch "$base/.complete"
    echo "Made the bare root in $(elapsed "$started")."
  fi

  # Nothing is ever mounted under $root outside the namespace below, so removing it is safe.
  rm -rf "$root" "$user_root" "$logs"
  cp -a "$base" "$root"
  mkdir -p "$logs" "$root/tmp/screen"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  git clone --quiet --no-checkout . "$root/work/tavio"
  git -C "$root/work/tavio" checkout --quiet --detach "$(git rev-parse HEAD)"
  echo "Testing $(git rev-parse --short HEAD) in $root; logs in $logs."

  # The player's window is found by its class, and the framebuffer file is its screenshot.
  cat >"$root/work/demo_until_shown.sh" <<'TEXT'
#!/usr/bin/env bash
set -euo pipefail
cd /work/tavio
./dev demo >/work/demo.log 2>&1 &
demo=$!
for _ in $(seq 120); do
  window=$(xdotool search --onlyvisible --class '^tavio-player$' 2>/dev/null | head -n 1) && [[ -n $window ]] && break
  kill -0 "$demo" 2>/dev/null || { echo "./dev demo ended before its window showed."; exit 1; }
  sleep 1
done
[[ -n ${window:-} ]] || { echo "No player window within two minutes."; exit 1; }
sleep 5
cp /tmp/screen/Xvfb_screen0 /work/demo.xwd
kill -TERM "$(xdotool getwindowpid "$window")"
wait "$demo"
echo "The player's window showed, and ./dev demo ended when it closed."
TEXT
  chmod +x "$root/work/demo_until_shown.sh"

  started=$SECONDS
  inside "$root" bash -c 'cd /work/tavio && ./dev test' >"$logs/test.log" 2>&1 || {
    tail -n 40 "$logs/test.log"
    echo "./dev test failed after $(elapsed "$started"); its log is $logs/test.log."
    exit 1
  }
  echo "./dev test passed in $(elapsed "$started")."

  started=$SECONDS
  inside "$root" bash -c 'cd /work/tavio && ./dev build' >"$logs/build.log" 2>&1 || {
    tail -n 40 "$logs/build.log"
    echo "./dev build failed after $(elapsed "$started")."
    exit 1
  }
  echo "./dev build made the release programs in $(elapsed "$started")."

  started=$SECONDS
  # Not as the namespace's first process, which xvfb-run is when it is run alone or as a shell's
  # last command: it then waited for ever for its server's signal that it was ready.
  inside "$root" bash -c "xvfb-run --auto-servernum \
    --server-args='-screen 0 1280x1000x24 -fbdir /tmp/screen' /work/demo_until_shown.sh; exit \$?" \
    >"$logs/demo.log" 2>&1 || {
    cat "$logs/demo.log" "$root/work/demo.log"
    echo "./dev demo failed after $(elapsed "$started")."
    exit 1
  }
  cp "$root/work/demo.log" "$logs/demo-output.log"
  cp "$root/work/demo.xwd" "$logs/demo.xwd"
  echo "./dev demo opened the player in $(elapsed "$started"); its screen is $logs/demo.xwd."

  started=$SECONDS
  inside "$root" bash -c 'cd /work/tavio && ./dev package' >"$logs/package.log" 2>&1 || {
    tail -n 40 "$logs/package.log"
    echo "./dev package failed after $(elapsed "$started")."
    exit 1
  }
  package=$(find "$root/work/tavio/build/package" -maxdepth 1 -name 'tavio-player_*.deb')
  cp "$package" "$logs/"
  echo "./dev package made ${package##*/} in $(elapsed "$started")."

  # Only the package, what apt-get takes for its Depends, and the checker's one tool.
  started=$SECONDS
  cp -a "$base" "$user_root"
  cp /etc/resolv.conf "$user_root/etc/resolv.conf"
  cp "$package" "$root/work/tavio/tests/install/installed_player.sh" "$user_root/tmp/"
  version=$(dpkg-deb --field "$package" Version)
  inside "$user_root" bash -c "apt-get update -qq && DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends /tmp/${package##*/} desktop-file-utils &&
    /tmp/installed_player.sh / $version" >"$logs/install.log" 2>&1 || {
    tail -n 40 "$logs/install.log"
    echo "The package failed in a bare root after $(elapsed "$started")."
    exit 1
  }
  echo "The package installed and ran in a bare root in $(elapsed "$started")."
}

main
