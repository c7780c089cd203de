#!/usr/bin/env bash
# Plays one round through the driver's protocol, as a player would: closes what is open, bids and plays legal cards.
#   tools/install/play-round.sh DRIVER [OPTIONS...]
# Succeeds when the round has reached its score board and the driver has ended without a word on standard error.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkfifo "$work/commands" "$work/answers"
"$@" <"$work/commands" >"$work/answers" 2>"$work/errors" &
driver=$!
exec 3>"$work/commands" 4<"$work/answers"

answer=
send() {
    echo "$1" >&3
    read -r answer <&4 || { echo "the driver stopped answering at '$1'" >&2; exit 1; }
    if [[ $(jq -r '.error // ""' <<<"$answer") ]]; then
        echo "the driver refused '$1': $(jq -r .error <<<"$answer")" >&2
        exit 1
    fi
}
field() { jq -r "$1" <<<"$answer"; }
# Sets points to the tap points of the tappable nodes whose paths match the pattern, "X Y" each.
points=()
find_taps() {
    send "nodes tappable"
    mapfile -t points < <(field ".nodes[] | select(.path | test(\"$1\")) | .tap | \"\\(.[0]) \\(.[1])\"")
}
# Taps the first that it finds, and tells whether there was one.
tap_first() {
    find_taps "$1"
    ((${#points[@]})) || return 1
    send "tap ${points[0]}"
}

round_over=false
for ((move = 1; move <= 3000; ++move)); do
    send "step 20"
    state=$(field '.state // ""')
    if [[ $state == finishGame ]]; then
        round_over=true
        break
    elif [[ $state == playerTurn ]]; then
        # The illegal cards only shake, so each is tried until one leaves the hand.
        find_taps '^GameCanvas/.*/Player0HandCard#/'
        for point in "${points[@]}"; do
            send "tap $point"
            [[ $(field '.state // ""') == playerTurn ]] || break
        done
    elif tap_first 'IfBlindNil#/(.*/)?No#$' || tap_first 'BidBoard#/(.*/)?Bid#$' || tap_first 'BidBoard#/(.*/)?[310]#$'; then
        continue
    elif [[ $(field '.backStack | length') != 0 ]]; then
        send "key back"
    elif ((move % 8 == 0)); then
        # What the back key does not close (a page of the tutorial, an advert) gets a tap.
        tap_first '^(UICanvas|OtherCanvas|Platform)' || true
    fi
done
send quit
exec 3>&-
wait "$driver" || { echo "the driver ended with status $?" >&2; exit 1; }
if [[ -s $work/errors ]]; then
    echo "the driver wrote to standard error:" >&2
    cat "$work/errors" >&2
    exit 1
fi
$round_over || { echo "the round did not reach its score board" >&2; exit 1; }
echo "played a round in $(field .frame) frames"
