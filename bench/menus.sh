#!/bin/sh
# Instructions per frame of each animated menu at rest, counted by callgrind, against its floor:
#   title         the game / the naive loop drawing the title's frame whole, every picture scaled and turned
#   packs, grid   the game / the floor: the same screen (the game's own screenshot) put on the window once,
#                 eight sticks falling over it, each frame restoring and presenting only the sticks' old and
#                 new boxes, from run-length encoded pictures turned once at every third degree
# Two runs of each that differ only in how long they rest; the difference over the extra frames leaves
# start-up and exit out. Without sound, so no mixing thread adds to the count. A menu animates on every
# frame at 30 a second, so instructions per frame are its CPU at rest.
# SIZE=WxH measures the game and the floor in a window of that size (the naive loop's stays 1280x720,
# so the title's ratio is quoted at 1280x720 only).
# SCREENS chooses among the three.
# usage: bench/menus.sh [BUILD_DIR] [GAME_BINARY]   (env: SIZE=1280x720 SCREENS="title packs grid")
set -eu
build=${1:-build}
game="${2:-$build/stickfix} --size ${SIZE:-1280x720}"
floor=$build/bench/frame/stickfix-smart-floor
naive=$build/bench/frame/stickfix-naive-loop
stick=$(dirname "$0")/../assets/images/stick.png
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
short=150 long=450

count() {  # the instructions callgrind collected running "$@"
  SDL_AUDIODRIVER=none valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
to_packs='wait 3\nclick @StartButton\nwait 40\n'
to_grid="${to_packs}click @Pack1\nwait 40\n"
for frames in $short $long; do
  printf "wait %s\n" "$frames" >"$work/title$frames.txt"
  printf "${to_packs}wait %s\n" "$frames" >"$work/packs$frames.txt"
  printf "${to_grid}wait %s\n" "$frames" >"$work/grid$frames.txt"
done
printf "${to_packs}screenshot %s\n" "$work/packs.png" >"$work/packs-shot.txt"
printf "${to_grid}screenshot %s\n" "$work/grid.png" >"$work/grid-shot.txt"
# shellcheck disable=SC2086
$game --data-dir "$work/shots" --script "$work/packs-shot.txt"
# shellcheck disable=SC2086
$game --data-dir "$work/shots" --script "$work/grid-shot.txt"
"$build/bench/frame/stickfix-frame-dump" "$work/title.frame"

extra=$((long - short))
per_frame() {  # short count, long count
  echo $((($2 - $1) / extra))
}
for screen in ${SCREENS:-title packs grid}; do
  # shellcheck disable=SC2086
  game_short=$(count $game --data-dir "$work/data" --script "$work/$screen$short.txt")
  # shellcheck disable=SC2086
  game_long=$(count $game --data-dir "$work/data" --script "$work/$screen$long.txt")
  if [ "$screen" = title ]; then
    floor_short=$(count "$naive" "$work/title.frame" --frames "$short")
    floor_long=$(count "$naive" "$work/title.frame" --frames "$long")
    against="naive loop"
  else
    floor_short=$(count "$floor" "$work/$screen.png" "$stick" --frames "$short" --size "${SIZE:-1280x720}")
    floor_long=$(count "$floor" "$work/$screen.png" "$stick" --frames "$long" --size "${SIZE:-1280x720}")
    against="floor"
  fi
  g=$(per_frame "$game_short" "$game_long")
  f=$(per_frame "$floor_short" "$floor_long")
  awk -v s="$screen" -v g="$g" -v f="$f" -v a="$against" \
    'BEGIN { printf "%-6s game %6.2f M instructions per frame, %s %6.2f M: %.*fx\n", s, g / 1e6, a, f / 1e6, (g / f < 0.1 ? 4 : 2), g / f }'
done
