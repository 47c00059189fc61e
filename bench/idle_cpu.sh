#!/usr/bin/env bash
# The game's cost while it idles: starts it windowed on the sample data (under Xvfb when it is
# installed, else on SDL's dummy video driver), waits for the title, and prints the CPU time the
# process used over a stretch of seconds as a share of one core.
#   bench/idle_cpu.sh [PROGRAM [SECONDS [WARMUP]]]   # defaults: build-rel/pelmutto, 10, 12
# PROGRAM's data folder is PELMUTTO_DATA if set, else data/ beside it. Sound goes to the
# headless recorder, so that the figure is the game's own loop and drawing.
# IDLE_VIDEO=dummy takes the dummy driver even where Xvfb is installed.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-$here/build-rel/pelmutto}"
seconds="${2:-10}"
warmup="${3:-12}"
[ -x "$program" ] || { echo "no program at $program" >&2; exit 2; }
export PELMUTTO_DATA="${PELMUTTO_DATA:-$(dirname "$program")/data}"
export PELMUTTO_HOME="$(mktemp -d)"
export PELMUTTO_AUDIO=headless
xvfb_pid=""
cleanup() {
  [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$PELMUTTO_HOME"
}
trap cleanup EXIT
if [ "${IDLE_VIDEO:-}" != dummy ] && command -v Xvfb >/dev/null; then
  # A display number of our own: the first free one from 90.
  display=90
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
  done
  Xvfb ":$display" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
  export DISPLAY=":$display"
  driver="Xvfb $DISPLAY"
else
  export SDL_VIDEODRIVER=dummy
  driver="SDL dummy video"
fi
"$program" -w >/dev/null 2>&1 &
game_pid=$!
sleep "$warmup"
kill -0 "$game_pid" 2>/dev/null || { echo "the program ended during the warm-up" >&2; exit 1; }
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks "$game_pid")
start=$(date +%s.%N)
sleep "$seconds"
after=$(ticks "$game_pid")
end=$(date +%s.%N)
awk -v a="$after" -v b="$before" -v hz="$hz" -v s="$start" -v e="$end" -v d="$driver" \
  'BEGIN { printf "idle at the title (%s): %.1f%% of a core over %.1f s\n", d, 100 * (a - b) / hz / (e - s), e - s }'
