#!/bin/sh
# Instructions per frame while a stick is dragged across the busiest board (the longest question),
# counted by callgrind, for the game and for the hand-written loop drawing the same frame.
# Two runs of each that differ only in the drag's length; the difference, divided by the extra
# frames, leaves start-up and exit out. Without sound, so no mixing thread adds to the count.
# usage: bench/instructions_per_frame.sh [BUILD_DIR] [GAME_BINARY]
set -eu
build=${1:-build}
game=${2:-$build/stickfix}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A save with every level solved, so `--level` may open any of them.
mkdir -p "$work/data"
printf '{"Tolvermane":"{\\"standardPackProgress\\":{\\"0\\":100,\\"1\\":100,\\"2\\":100,\\"3\\":100,\\"4\\":100}}"}' >"$work/data/store.json"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=none
short=30 long=90

count() {  # the instructions callgrind collected running "$@"
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
for frames in $short $long; do
  printf 'wait 40\ndrag @Stick 640 560 %s\nwait 5\n' "$frames" >"$work/drag$frames.txt"
done
level=$("$build/bench/frame/stickfix-frame-dump" --print-longest)
"$build/bench/frame/stickfix-frame-dump" --level "$level" "$work/board.frame"

game_short=$(count "$game" --level "$level" --data-dir "$work/data" --script "$work/drag$short.txt")
game_long=$(count "$game" --level "$level" --data-dir "$work/data" --script "$work/drag$long.txt")
naive_short=$(count "$build/bench/frame/stickfix-naive-loop" "$work/board.frame" --drag --frames $((45 + short)))
naive_long=$(count "$build/bench/frame/stickfix-naive-loop" "$work/board.frame" --drag --frames $((45 + long)))
extra=$((long - short))
game=$(((game_long - game_short) / extra))
naive=$(((naive_long - naive_short) / extra))
echo "board $level"
echo "game:  $game instructions per dragged frame"
echo "naive: $naive instructions per frame"
awk -v g="$game" -v n="$naive" 'BEGIN { printf "ratio: %.2f\n", g / n }'
