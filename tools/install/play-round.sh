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
# What a player sees after some frames: the state, the number of open screens, and what can be tapped by kind.
look() {
    send "step 20"
    send "nodes tappable"
    mapfile -t seen < <(jq -r '
        def kind: if test("/Player0HandCard#/") then "card" elif test("IfBlindNil#/(.*/)?No#$") then "no"
            elif test("BidBoard#/(.*/)?Bid#$") then "bid" elif test("BidBoard#/(.*/)?[310]#$") then "number"
            elif test("^(UICanvas|OtherCanvas|Platform)") then "other" else "table" end;
        (.state // ""), (.backStack | length), (.nodes[] | "\(.path | kind) \(.tap[0]) \(.tap[1])")' <<<"$answer")
    state=${seen[0]}
    screens=${seen[1]}
}
# The tap points of that kind, "X Y" each.
points() {
    local line
    for line in "${seen[@]:2}"; do
        [[ $line == "$1 "* ]] && echo "${line#"$1 "}"
    done
    return 0
}
tap_first() {
    local point
    point=$(points "$1" | head -n 1)
    [[ -n $point ]] && send "tap $point"
}

round_over=false
for ((move = 1; move <= 3000; ++move)); do
    look
    if [[ $state == finishGame ]]; then
        round_over=true
        break
    elif [[ $state == playerTurn ]]; then
        # The illegal cards only shake, so each is tried until one leaves the hand.
        mapfile -t cards < <(points card)
        for point in "${cards[@]}"; do
            send "tap $point"
            [[ $(jq -r '.state // ""' <<<"$answer") == playerTurn ]] || break
        done
    elif tap_first no || tap_first bid || tap_first number; then
        continue
    elif ((screens)); then
        send "key back"
    elif ((move % 8 == 0)); then
        # What the back key does not close (a page of the tutorial, an advert) gets a tap.
        tap_first other || true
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
echo "played a round in $(jq .frame <<<"$answer") frames"
