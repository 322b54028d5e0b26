#!/usr/bin/env bash
# The real program, as a user starts it. The argument is the folder that it was built in.
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export ALSOFT_DRIVERS=null
failed=0

fail() { echo "FAILED: $*"; failed=1; }

# expect_refusal STATUS TEXT COMMAND...
expect_refusal() {
  local status=$1 text=$2 output
  shift 2
  output=$(timeout 60 "$@" 2>&1 </dev/null)
  [[ $? == "$status" && $output == *"$text"* && $(wc -l <<<"$output") == 1 ]] || fail "$*: $output"
}

# Status, a word of the one line, and the options. Status 1 for "display" means that the options
# were taken, and that only the missing display stopped the game.
while read -r status text options; do
  # shellcheck disable=SC2086 # The options are words.
  ASAN_OPTIONS=detect_leaks=0 expect_refusal "$status" "$text" "$build/marblegrove" $options \
    --data-dir data
done <<'END'
2 --colour    --colour
2 1334x750    --size big
2 1334x750    --size 1000x1000
2 1334x750    --size 1110x1000
2 1334x750    --size 750x1334
2 Nowhere     --scene Nowhere
2 Transition  --scene Transition
2 Desplegable --scene Desplegable
2 FinishScreen --scene FinishScreen
1 display
1 display     --size 1200x1000 --scene Simon
1 display     --size 8192x64 --scene Farm
1 display     --scene Memory
1 display     --scene Crosswords
1 display     --scene Splash
1 display     --scene Runner24
1 display     --scene Tamagochi --fullscreen
END
# The refusal of a scene names every place that --scene opens, and only those.
refusal=$(ASAN_OPTIONS=detect_leaks=0 "$build/marblegrove" --scene Transition --data-dir data 2>&1)
[[ $refusal == *"a level, Splash, Lobby, Menu, Map, Tamagochi, Simon, Farm, Memory or Crosswords,"* ]] ||
  fail "the refusal of a scene does not list the places: $refusal"

mkdir bin && cp "$build/marblegrove" "$build/playtest" bin/
expect_refusal 1 content bin/marblegrove --data-dir data

# An index that cannot be used stops the game, and the players, before a window opens: here one
# byte of the pictures' index changed in place, and then a line of the clips' with no list to check.
export ASAN_OPTIONS=detect_leaks=0
mkdir content && cp "$build"/../content/{files,sprites,clips}.tsv content/
printf '\x01' | dd of=content/sprites.tsv bs=1 seek=5 conv=notrunc status=none
for program in "bin/marblegrove --data-dir data" "bin/playtest play Flow0"; do
  # shellcheck disable=SC2086 # The program and its options are words.
  expect_refusal 1 "The content file sprites.tsv cannot be used: it differs from the list" $program
done
cp "$build"/../content/sprites.tsv content/ && rm content/files.tsv
sed -i '12s/\t.*/\t1e9/' content/clips.tsv
expect_refusal 1 "The content file clips.tsv cannot be used: line 12 gives \"1e9\" for a length" \
  bin/marblegrove --data-dir data
unset ASAN_OPTIONS

# A run that is asked to stop ends cleanly, and has kept to its data folder.
SDL_VIDEODRIVER=offscreen "$build/marblegrove" --scene Flow0 --data-dir data --verbose 2>log &
game=$!
for _ in $(seq 600); do grep -q '^scene: Flow0$' log && break; sleep 0.1; done
kill $game
wait $game || fail "the game ended with status $?: $(tail -n 30 log)"
grep -q '^scene: Flow0$' log || fail "the scene was not logged"
! grep '^error' log || fail "an error was logged"
[[ -s data/Saves/UserInfoMarble.binary ]] || fail "there is no save file"

[[ $("$build/playtest" play --size 400x300 --shots shots Flow0) == "Flow0 won "* ]] || fail playtest
[[ -s shots/Flow0-1.png && -s shots/Flow0-2.png && -s shots/Flow0-3.png ]] || fail screenshots
exit $failed
