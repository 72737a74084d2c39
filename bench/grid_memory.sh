#!/bin/sh
# Peak resident memory (MiB) of the game from the title through the packs to the levels grid, resting there
# for 190 frames (its still items are kept as a flat layer after 15), at each window size: the median (min,
# max) of RUNS runs, headless with SDL's software renderer, without sound.
# usage: bench/grid_memory.sh [BUILD_DIR] [GAME_BINARY]   (env: RUNS=3 SIZES="800x1280 1280x720 1920x1080 3840x2160")
set -eu
build=${1:-build}
game=${2:-$build/stickfix}
runs=${RUNS:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
printf 'wait 3\nclick @StartButton\nwait 40\nclick @Pack1\nwait 190\n' >"$work/grid.txt"
for size in ${SIZES:-800x1280 1280x720 1920x1080 3840x2160}; do
  for i in $(seq "$runs"); do
    rm -rf "$work/data"
    /usr/bin/time -f "%M" -a -o "$work/$size" "$game" --size "$size" --data-dir "$work/data" --script "$work/grid.txt" >/dev/null 2>&1
  done
  sort -g "$work/$size" | awk -v s="$size" '{ v[NR] = $1 / 1024 }
    END { printf "grid %-9s peak %.1f MiB (%.1f, %.1f)\n", s, v[int((NR + 1) / 2)], v[1], v[NR] }'
done
