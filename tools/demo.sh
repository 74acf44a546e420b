#!/usr/bin/env bash
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

exec build/release/bin/tavio-player --data-dir build/demo "$@"
