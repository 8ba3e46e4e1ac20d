#!/bin/sh
# Every figure of `klondar-tool review` is the difference of the exact values that
# `klondar-tool solve --exact` gives the expert's card and the played card in the position the
# review names; the deals are self-played games' first deals, reviewed for both players.
set -eu
tool="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
checked=0
nonzero=0
for seed in 1 2 3 4 5 6 7 8; do
  "$tool" selfplay --games 1 --seed "$seed" --trace --target 301 > "$work/game.txt"
  for player in 1 2; do
    if ! "$tool" review "$work/game.txt" --player "$player" --seed 9 > "$work/review.txt" 2> "$work/error.txt"; then
      grep -q "no contract" "$work/error.txt" && continue
      cat "$work/error.txt"
      exit 1
    fi
    played=""
    while IFS= read -r line; do
      case "$line" in
        "trick "*)
          set -- $line
          played=$4
          expert=$6
          lost=$8
          ;;
        "  solve "*)
          eval "set -- ${line#  solve }"
          "$tool" solve "$@" > "$work/solve.txt"
          vp=$(awk -v c="$played" '$3 == c { print $4 }' "$work/solve.txt")
          ve=$(awk -v c="$expert" '$3 == c { print $4 }' "$work/solve.txt")
          if [ -z "$vp" ] || [ -z "$ve" ] || [ $((ve - vp)) -ne "$lost" ]; then
            echo "seed $seed player $player: played $played ($vp) expert $expert ($ve) lost $lost"
            exit 1
          fi
          checked=$((checked + 1))
          [ "$lost" -ne 0 ] && nonzero=$((nonzero + 1))
          ;;
      esac
    done < "$work/review.txt"
  done
done
echo "checked $checked cards, $nonzero with a loss or a gain"
[ "$checked" -ge 50 ] && [ "$nonzero" -ge 1 ]
