#!/bin/sh
# Start-up time and resident memory of the game beside the minimal Qt
# Widgets program, measured the same way in the same runs under Xvfb:
# start-up is the time from launch until the program's window is mapped and
# holds the input focus (polled with xdotool); memory is VmRSS and VmHWM from
# /proc once the window is up, and for the game again after a new game and
# in chapter 4 (a game saved there by the recorded walkthrough, loaded
# through the file dialog; the dialog's own cost is measured apart). Each
# run measures every stage; the medians are printed with the load average.
#
#   bench/measure-window.sh [BUILD_DIR] [RUNS]
set -eu

build=${1:-build/ci}
runs=${2:-7}
game=$build/run/vaskelith
baseline=$build/bench/vaskelith-baseline-window
for program in "$game" "$baseline"; do
    [ -x "$program" ] || { echo "missing $program (build it first)" >&2; exit 1; }
done

display=:$((90 + $$ % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
sleep 1

now_ms() { echo $(($(date +%s%N) / 1000000)); }
field_kb() { awk -v f="$1:" '$1 == f { print $2 }' "/proc/$2/status"; }

# Sets $ms to the milliseconds from launch to a mapped, focused window;
# leaves the program running with its pid in $pid.
start() {
    t0=$(now_ms)
    "$@" >/dev/null 2>&1 &
    pid=$!
    while :; do
        windows=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true)
        focus=$(xdotool getwindowfocus 2>/dev/null || true)
        if [ -n "$windows" ] && [ -n "$focus" ] && echo "$windows" | grep -qx "$focus"; then break; fi
        if ! kill -0 "$pid" 2>/dev/null; then echo "program ended during start-up: $*" >&2; exit 1; fi
        if [ $(($(now_ms) - t0)) -gt 20000 ]; then echo "no focused window after 20 s: $*" >&2; exit 1; fi
        sleep 0.005
    done
    ms=$(($(now_ms) - t0))
}

stop() { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true; }

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Chapter 4: the walkthrough played up to its save in chapter 4 makes the file.
sim=$(cd "$build/run" && pwd)/vaskelith-sim
walk=$(cd "$(dirname "$0")/../tests/walkthroughs" && pwd)/difficulty1.script
cut=$(grep -n '^menu 另存游戏' "$walk" | sed -n 4p | cut -d: -f1)
(cd "$work" && head -n "$cut" "$walk" >part.script && "$sim" part.script >/dev/null 2>&1) || true
save=$(find "$work/data" -name '*.scfg' | head -n 1)

# Loads the save through the file dialog (opened and cancelled once first,
# to measure what the dialog leaves behind) and notes the memory in chapter 4.
chapter4() {
    start "$game"
    sleep 1
    xdotool key ctrl+c
    sleep 2
    xdotool key Escape
    sleep 1
    echo "$(field_kb VmRSS "$pid")" >>"$work/game.dialog"
    xdotool key ctrl+c
    sleep 2
    xdotool type --delay 10 "$save"
    xdotool key Return
    sleep 3
    echo "$(field_kb VmRSS "$pid") $(field_kb VmHWM "$pid")" >>"$work/game.ch4"
    stop
}

for run in $(seq "$runs"); do
    # Alternate which goes first so that neither always meets a warm cache.
    for which in $( [ $((run % 2)) -eq 1 ] && echo "game baseline" || echo "baseline game"); do
        if [ "$which" = game ]; then
            start "$game"
            sleep 1
            echo "$ms $(field_kb VmRSS "$pid") $(field_kb VmHWM "$pid")" >>"$work/game.start"
            # A new game: difficulty 2, confirmed, a typed name (an empty
            # one is refused); the story then opens in the info window.
            xdotool key --delay 300 ctrl+n 2 Return Return
            sleep 0.5
            xdotool type --delay 50 Bench
            xdotool key Return
            sleep 2
            echo "$(field_kb VmRSS "$pid") $(field_kb VmHWM "$pid")" >>"$work/game.new"
            stop
            [ -z "$save" ] || chapter4
            continue
        else
            start "$baseline"
            sleep 1
            echo "$ms $(field_kb VmRSS "$pid") $(field_kb VmHWM "$pid")" >>"$work/baseline.start"
        fi
        stop
    done
done

col() { awk -v c="$1" '{ print $c }' "$2" | median; }
g_ms=$(col 1 "$work/game.start"); b_ms=$(col 1 "$work/baseline.start")
g_rss=$(col 2 "$work/game.start"); b_rss=$(col 2 "$work/baseline.start")
g_hwm=$(col 3 "$work/game.start"); b_hwm=$(col 3 "$work/baseline.start")
n_rss=$(col 1 "$work/game.new"); n_hwm=$(col 2 "$work/game.new")
echo "medians of $runs runs (game / minimal Qt program), load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "start-up to a focused window: $g_ms ms / $b_ms ms = $(echo "scale=2; $g_ms / $b_ms" | bc)"
echo "VmRSS after start: $g_rss kB / $b_rss kB = $(echo "scale=2; $g_rss / $b_rss" | bc)"
echo "VmHWM after start: $g_hwm kB / $b_hwm kB = $(echo "scale=2; $g_hwm / $b_hwm" | bc)"
echo "after a new game: VmRSS $n_rss kB = $(echo "scale=2; $n_rss / $b_rss" | bc), VmHWM $n_hwm kB = $(echo "scale=2; $n_hwm / $b_hwm" | bc) of the baseline"
if [ -n "$save" ]; then
    dialog_rss=$(col 1 "$work/game.dialog")
    ch4_rss=$(col 1 "$work/game.ch4"); ch4_hwm=$(col 2 "$work/game.ch4")
    echo "after the load dialog was opened and cancelled: VmRSS $dialog_rss kB = $(echo "scale=2; $dialog_rss / $b_rss" | bc) of the baseline"
    echo "in chapter 4 (loaded): VmRSS $ch4_rss kB = $(echo "scale=2; $ch4_rss / $b_rss" | bc), VmHWM $ch4_hwm kB = $(echo "scale=2; $ch4_hwm / $b_hwm" | bc) of the baseline"
else
    echo "chapter 4: no save could be made (is vaskelith-sim built?)"
fi
