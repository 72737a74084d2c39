#!/bin/sh
# Whole-process figures of the game against the hand-written loop drawing the same frame, each the
# median of RUNS interleaved runs (game, loop, game, loop, ...), headless with SDL's software renderer:
#   still   CPU seconds per second of a still screen, left alone for SECONDS (the title, and the board
#           of the longest question)
#   start   wall seconds from launch to the first presented frame (the first_present module ends each run there)
#   memory  peak resident memory (MiB) of the still runs
# and then, for each screen, the ratios of the game to the loop pair by pair: median (min, max).
# usage: bench/whole_process.sh [BUILD_DIR] [GAME_BINARY]   (env: RUNS=5 SECONDS_STILL=6)
set -eu
build=${1:-build}
game=${2:-$build/stickfix}
naive=$build/bench/frame/stickfix-naive-loop
first=$(realpath "$build/bench/frame/libstickfix_first_present.so")
runs=${RUNS:-5}
still=${SECONDS_STILL:-6}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A save with every level solved, so `--level` may open any of them.
mkdir -p "$work/data"
printf '{"Tolvermane":"{\\"standardPackProgress\\":{\\"0\\":100,\\"1\\":100,\\"2\\":100,\\"3\\":100,\\"4\\":100}}"}' >"$work/data/store.json"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
theme=$(dirname "$0")/../assets/sounds/theme.wav
board=$("$build/bench/frame/stickfix-frame-dump" --print-longest)
echo "board $board"
"$build/bench/frame/stickfix-frame-dump" --level "$board" "$work/board.frame"
"$build/bench/frame/stickfix-frame-dump" "$work/title.frame"

measure() {  # label, command...: appends "label user+sys wall peak_kB" for one run
  label=$1
  shift
  /usr/bin/time -f "$label %U %S %e %M" -a -o "$work/times" "$@" >/dev/null 2>&1 || true
}
median() {  # label, field expression: the median over the runs
  awk -v l="$1" '$1 == l { print '"$2"' }' "$work/times" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
for i in $(seq "$runs"); do
  for screen in title board; do
    level=""
    [ "$screen" = board ] && level="--level $board" && "$(dirname "$0")/../scripts/open-save" "$board" "$work/data"
    # shellcheck disable=SC2086
    measure "game-still-$screen" timeout -s INT "$still" "$game" $level --data-dir "$work/data"
    measure "naive-still-$screen" timeout -s INT "$still" "$naive" "$work/$screen.frame" --music "$theme"
    # shellcheck disable=SC2086
    measure "game-start-$screen" env LD_PRELOAD="$first" "$game" $level --data-dir "$work/data"
    measure "naive-start-$screen" env LD_PRELOAD="$first" "$naive" "$work/$screen.frame" --music "$theme"
  done
done
for screen in title board; do
  for who in game naive; do
    cpu=$(median "$who-still-$screen" '($2 + $3) / '"$still")
    start=$(median "$who-start-$screen" '$4')
    peak=$(median "$who-still-$screen" '$5 / 1024')
    printf '%-6s %-5s still %.4f CPU s/s   start %.3f s   peak %.1f MiB\n' "$who" "$screen" "$cpu" "$start" "$peak"
  done
done
paired() {  # the game's label, the loop's, a field expression: median (min, max) of the ratios run by run
  awk -v g="$1" -v n="$2" '$1 == g { a[++i] = '"$3"' } $1 == n { b[++j] = '"$3"' }
    END { for (k = 1; k <= i && k <= j; ++k) if (b[k] > 0) print a[k] / b[k] }' "$work/times" |
    sort -g | awk '{ v[NR] = $1 } END { printf "%.2fx (%.2f, %.2f)", v[int((NR + 1) / 2)], v[1], v[NR] }'
}
for screen in title board; do
  printf '%-5s game / loop, pair by pair: still CPU %s   start %s   peak %s\n' "$screen" \
    "$(paired "game-still-$screen" "naive-still-$screen" '$2 + $3')" \
    "$(paired "game-start-$screen" "naive-start-$screen" '$4')" \
    "$(paired "game-still-$screen" "naive-still-$screen" '$5')"
done
