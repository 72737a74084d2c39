#!/bin/sh
# CPU seconds per second of the packs and the levels grid at rest in a real X window (an Xvfb of the
# script's own), the X server's share included, against the floor (bench/menus.sh says what it draws).
# Each program draws SHORT and then LONG frames as fast as it can (a script's frames are not paced); the
# CPU of the extra frames, at 30 frames a second, leaves start-up and exit out. Runs go in pairs (game,
# floor, game, floor, ...) and each pair gives a ratio: median (min, max) of RUNS pairs, with the game's
# and the floor's figures of the median pair.
# usage: bench/under_x.sh [BUILD_DIR] [GAME_BINARY]   (env: DISPLAY_NUMBER=99 RUNS=3 SIZE=1280x720 SHORT=300 LONG=3300)
set -eu
build=${1:-build}
game=${2:-$build/stickfix}
floor=$build/bench/frame/stickfix-smart-floor
stick=$(dirname "$0")/../assets/images/stick.png
display=:${DISPLAY_NUMBER:-99}
runs=${RUNS:-3}
size=${SIZE:-1280x720}
short=${SHORT:-300}
long=${LONG:-3300}
work=$(mktemp -d)
Xvfb "$display" -screen 0 3840x2160x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
if ! kill -0 "$server" 2>/dev/null; then
  echo "no X server on $display" >&2
  exit 1
fi
export DISPLAY="$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

server_cpu() {  # the X server's user and system ticks so far
  awk '{ print $14 + $15 }' "/proc/$server/stat"
}
run() {  # label, frames, command...: appends "label frames program_cpu server_cpu"
  label=$1 seconds=$2
  shift 2
  before=$(server_cpu)
  /usr/bin/time -f "%U %S" -o "$work/time" "$@" >/dev/null 2>&1 || true
  after=$(server_cpu)
  ticks=$(getconf CLK_TCK)
  awk -v l="$label" -v s="$seconds" -v b="$before" -v a="$after" -v t="$ticks" \
    '{ printf "%s %s %.4f %.4f\n", l, s, $1 + $2, (a - b) / t }' "$work/time" >>"$work/times"
}
to_packs='wait 3\nclick @StartButton\nwait 40\n'
to_grid="${to_packs}click @Pack1\nwait 40\n"
for frames in $short $long; do
  printf "${to_packs}wait %s\n" "$frames" >"$work/packs$frames.txt"
  printf "${to_grid}wait %s\n" "$frames" >"$work/grid$frames.txt"
done
export SDL_VIDEODRIVER=dummy
printf "${to_packs}screenshot %s\n" "$work/packs.png" >"$work/packs-shot.txt"
printf "${to_grid}screenshot %s\n" "$work/grid.png" >"$work/grid-shot.txt"
"$game" --size "$size" --data-dir "$work/shots" --script "$work/packs-shot.txt"
"$game" --size "$size" --data-dir "$work/shots" --script "$work/grid-shot.txt"
export SDL_VIDEODRIVER=x11

for i in $(seq "$runs"); do
  for screen in packs grid; do
    for frames in $short $long; do
      run "game-$screen-$i" "$frames" "$game" --size "$size" --data-dir "$work/data-$i" --script "$work/$screen$frames.txt"
      run "floor-$screen-$i" "$frames" "$floor" "$work/$screen.png" "$stick" --size "$size" --frames "$frames"
    done
  done
done
# Per run: the CPU of the (long - short) extra frames, the program and the server together, times 30 / (long - short).
awk -v short="$short" -v long="$long" '
  { key = $1; total = $3 + $4; if ($2 == short) s[key] = total; else { l[key] = total } ; own[key, $2] = $3; srv[key, $2] = $4 }
  END {
    for (key in l) {
      split(key, part, "-")
      rate[key] = (l[key] - s[key]) * 30 / (long - short)
      serverRate[key] = (srv[key, long] - srv[key, short]) * 30 / (long - short)
    }
    for (key in rate) {
      split(key, part, "-")
      if (part[1] != "game") continue
      other = "floor-" part[2] "-" part[3]
      printf "%s %s %.4f %.4f %.4f %.4f %.3f\n", part[2], part[3], rate[key], serverRate[key], rate[other], serverRate[other], rate[key] / rate[other]
    }
  }' "$work/times" | sort >"$work/rates"
for screen in packs grid; do
  awk -v s="$screen" '$1 == s' "$work/rates" | sort -k7 -g | awk -v s="$screen" -v size="$size" '
    { r[NR] = $7; g[NR] = $3; gx[NR] = $4; f[NR] = $5; fx[NR] = $6 }
    END {
      m = int((NR + 1) / 2)
      printf "%-5s %s game %.4f CPU s/s (X server %.4f), floor %.4f (X server %.4f): %.2fx (%.2f, %.2f)\n",
        s, size, g[m], gx[m], f[m], fx[m], r[m], r[1], r[NR]
    }'
done
