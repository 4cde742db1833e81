#!/usr/bin/env bash
# Start-up: the time from starting a program to its first frame on the screen showing a small
# document, for the browser and for the least Qt program that shows an HTML file (a
# QTextBrowser), each started RUNS times (10) in turn; prints every run and the medians, in
# milliseconds. A probe preloaded into both notes when the window titled with the document's
# title is first put on the screen. Needs a display: without one it runs itself under
# xvfb-run. Build first (scripts/setup.sh with the benchmarks on, as scripts/bench.sh does).
#
#   scripts/bench-startup.sh [RUNS]
#   scripts/bench-startup.sh --instructions [DIR]
#
# The second form counts instead, under callgrind, the instructions each program runs up to
# that frame (steadier than times on a busy machine), and keeps the profiles in DIR as
# ours.callgrind and qt.callgrind for callgrind_annotate.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  exec xvfb-run -a "$0" "$@"
fi
Counting=
if [[ ${1:-} == --instructions ]]; then
  Counting=$(realpath -m "${2:-build/startup-profiles}")
  mkdir -p "$Counting"
  command -v valgrind > /dev/null || { echo "valgrind is needed to count instructions" >&2; exit 1; }
fi
Runs=${1:-10}
Probe=build/bench/libstartup_probe.so
for Program in build/app/vellora build/bench/minimal_text_browser "$Probe"; do
  [[ -e $Program ]] || { echo "no $Program: build with -DVELLORA_BENCH=ON first" >&2; exit 1; }
done

Work=$(mktemp -d)
trap 'rm -rf "$Work"' EXIT
# Settings, bookmarks and the instance lock of these runs stay here.
export XDG_CONFIG_HOME=$Work/config XDG_RUNTIME_DIR=$Work/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
Title="Start-up probe"
{
  echo "<HTML><HEAD><TITLE>$Title</TITLE></HEAD><BODY><H1>A small document</H1>"
  for I in 1 2 3 4 5 6; do
    echo "<P>Paragraph $I, with <B>bold</B>, <I>italic</I> and <A HREF=\"#top\">a link</A>.</P>"
  done
  echo "</BODY></HTML>"
} > "$Work/small.htm"

# Prints one start's milliseconds from the fork to the first frame.
time_one() {
  local Stamp=$Work/frame
  rm -f "$Stamp"
  local Start
  Start=$(date +%s%N)
  STARTUP_PROBE_TITLE=$Title STARTUP_PROBE_FILE=$Stamp LD_PRELOAD=$PWD/$Probe \
    "$@" "$Work/small.htm" > /dev/null 2>&1 &
  local Pid=$!
  for _ in $(seq 1 2000); do
    [[ -s $Stamp ]] && break
    sleep 0.005
  done
  kill "$Pid" 2> /dev/null || true
  wait "$Pid" 2> /dev/null || true
  [[ -s $Stamp ]] || { echo "no frame from $1" >&2; return 1; }
  echo $((($(cat "$Stamp") - Start) / 1000000))
}

# Counts one start's instructions up to the first frame into $Counting/$1.callgrind.
count_one() {
  local Out=$Counting/$1.callgrind
  shift
  STARTUP_PROBE_TITLE=$Title STARTUP_PROBE_FILE=$Work/frame STARTUP_PROBE_EXIT=1 \
    LD_PRELOAD=$PWD/$Probe valgrind --tool=callgrind --callgrind-out-file="$Out" \
    "$@" "$Work/small.htm" > /dev/null 2>&1 || true
  awk '/^(summary|totals):/ { print $2; exit }' "$Out"
}

if [[ -n $Counting ]]; then
  echo "instructions to the first frame: ours $(count_one ours build/app/vellora)," \
    "QTextBrowser $(count_one qt build/bench/minimal_text_browser)"
  exit 0
fi

median() { sort -n | awk '{ V[NR] = $1 } END { print (NR % 2) ? V[(NR + 1) / 2] : (V[NR / 2] + V[NR / 2 + 1]) / 2 }'; }

: > "$Work/ours"
: > "$Work/qt"
for _ in $(seq 1 "$Runs"); do  # alternating, so that a busy moment costs both alike
  time_one build/app/vellora >> "$Work/ours"
  time_one build/bench/minimal_text_browser >> "$Work/qt"
done
echo "ours (ms): $(tr '\n' ' ' < "$Work/ours")"
echo "qt   (ms): $(tr '\n' ' ' < "$Work/qt")"
echo "median: ours $(median < "$Work/ours") ms, QTextBrowser $(median < "$Work/qt") ms"
