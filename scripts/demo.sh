#!/usr/bin/env bash
# Installs what is missing, builds Skald and starts it in the bundled demo/ folder.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j "$(nproc 2>/dev/null || echo 2)" --target skald
cd demo
exec ../build/release/startup/skald "$@"
