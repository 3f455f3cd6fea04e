#!/usr/bin/env bash
# A longer run of the checkpoint tests: stories of every board kind 20 times as long
# (50 minutes of random play), 200 random moments each compared with the straight run,
# with a fresh seed (printed first; pass one as the first argument to replay it).
# Needs the README's build (build/tests/tst_checkpoints).
set -euo pipefail
cd "$(dirname "$0")/.."
seed="${1:-$((RANDOM * 32768 + RANDOM))}"
echo "checkpoint soak: seed $seed"
QT_QPA_PLATFORM=offscreen KELVARO_CHECKPOINT_SOAK=20 KELVARO_CHECKPOINT_SEED="$seed" \
  build/tests/tst_checkpoints seekAnywhereIsTheStraightRun
