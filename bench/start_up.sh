#!/bin/sh
# Start-up to the first presented frame, headless, each the median wall and CPU seconds of RUNS runs
# taken in pairs (A, B, A, B, ...), with the ratio A/B of each pair and its median, min and max. The
# first_present module (LD_PRELOAD) ends each program at its first SDL_RenderPresent, so exit costs
# nothing here. Pairs:
#   title   the game's title with a sound device (SDL's dummy one) / the naive loop opening the same
#           device with the theme and drawing the title's frame
#   device  the game with no sound device to be found (the machine's own drivers, none working) / with one
# usage: bench/start_up.sh [BUILD_DIR] [GAME_BINARY]   (env: RUNS=21)
set -eu
build=${1:-build}
game=${2:-$build/stickfix}
runs=${RUNS:-21}
first=$(realpath "$build/bench/frame/libstickfix_first_present.so")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy
theme=$(dirname "$0")/../assets/sounds/theme.wav
"$build/bench/frame/stickfix-frame-dump" "$work/title.frame"

once() {  # label, env..., command...: appends "label wall user system" for one run (wall to the nanosecond)
  label=$1
  shift
  start=$(date +%s%N)
  /usr/bin/time -f "%U %S" -o "$work/cpu" env LD_PRELOAD="$first" "$@" >/dev/null 2>&1 || true
  end=$(date +%s%N)
  echo "$label $(((end - start) / 1000)) $(cat "$work/cpu")" | awk '{ print $1, $2 / 1e6, $3, $4 }' >>"$work/times"
}
for i in $(seq "$runs"); do
  once game-title SDL_AUDIODRIVER=dummy "$game" --data-dir "$work/data"
  once naive-title SDL_AUDIODRIVER=dummy "$build/bench/frame/stickfix-naive-loop" "$work/title.frame" --music "$theme"
  once game-none SDL_AUDIODRIVER= "$game" --data-dir "$work/data"
  once game-dummy SDL_AUDIODRIVER=dummy "$game" --data-dir "$work/data"
done
report() {  # A label, B label, field (2 wall, 3 cpu)
  awk -v a="$1" -v b="$2" -v f="$3" '
    $1 == a { av[++na] = (f == 2 ? $2 : $3 + $4) }
    $1 == b { bv[++nb] = (f == 2 ? $2 : $3 + $4) }
    function median(v, n,   i, j, t) {
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
      return v[int((n + 1) / 2)]
    }
    END {
      for (i = 1; i <= na && i <= nb; i++) r[i] = bv[i] > 0 ? av[i] / bv[i] : 0
      n = na < nb ? na : nb
      ma = median(av, na); mb = median(bv, nb); mr = median(r, n)
      printf "%-12s / %-12s %s  %.3f / %.3f s   ratio %.2f (min %.2f, max %.2f)\n", a, b, f == 2 ? "wall" : "cpu ", ma, mb, mr, r[1], r[n]
    }' "$work/times"
}
for field in 2 3; do
  report game-title naive-title $field
  report game-none game-dummy $field
done
