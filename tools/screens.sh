#!/usr/bin/env bash
# tools/screens.sh DRIVE OUTPUT_FOLDER   plays the real game headless and saves one PNG for each screen.
#
# DRIVE is a built drive binary (cmake --build ... --target drive); nothing is built here. Three careers are
# played: a challenge and a league career, each fast-forwarded by the developer controls to the end of its
# season, and one career whose player has a very long name. The shots are numbered in the order taken:
# OUTPUT_FOLDER/challenge-07-hub.png. DENSITY=0.75 makes smaller pictures; CAREERS="long-name" plays only
# those careers (challenge, league, long-name). It needs jq, which ./check installs.
set -uo pipefail  # a step that the game refuses is reported, and the rest goes on

[ $# -eq 2 ] || { sed -n '2,8s/^# \?//p' "$0" >&2; exit 2; }
drive=$(readlink -f "$1")
out=$2
density=${DENSITY:-1}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run=""      # the name of the career being played, the first part of each file name
taken=0     # shots taken in this career
reply=""    # the last answer of the game, one line of JSON
declare -A seen=()

# begin NAME [DRIVE OPTION...]: starts a career in a fresh save folder.
begin() {
    run=$1 taken=0 seen=()
    coproc GAME { exec "$drive" --save-dir "$work/$1" --density "$density" "${@:2}"; }
}

finish() {
    exec {GAME[1]}>&-
    wait "$GAME_PID" || true
}

# say COMMAND: sends one line; false, with the reason on stderr, when the game refuses it.
say() {
    echo "$1" >&"${GAME[1]}"
    IFS= read -r reply <&"${GAME[0]}"
    [ "$(jq -r .ok <<<"$reply")" = true ] && return 0
    echo "  [$run] $1: $(jq -r .error <<<"$reply")" >&2
    return 1
}

screen() {
    say "tick 0"
    jq -r .screen <<<"$reply"
}

# shows CONTROL: whether a control of that name, or ending in .CONTROL, is visible now.
shows() {
    say look
    jq -e --arg name "$1" \
        'any(.controls[]; .name == $name or (.name | endswith("." + $name)))' <<<"$reply" >/dev/null
}

# text CONTROL: the text of a visible control.
text() {
    say look
    jq -r --arg name "$1" 'first(.controls[] | select(.name == $name) | .text) // ""' <<<"$reply"
}

# shot NAME [TICKS]: lets the screen settle (30 ticks unless given), then saves it.
shot() {
    say "tick ${2:-30}"
    taken=$((taken + 1))
    local file
    file=$(printf '%s/%s-%02d-%s.png' "$out" "$run" "$taken" "$1")
    say "shot $file" && echo "$file"
}

# once NAME: a shot, unless one of that name was taken already in this career.
once() {
    [ -z "${seen[$1]:-}" ] || return 0
    seen[$1]=1
    shot "$@"
}

# tick_until CONTROL MAXTICKS: lets time pass until the control shows; false if it never does.
tick_until() {
    local tick
    for ((tick = 0; tick < $2; tick += 5)); do
        shows "$1" && return 0
        say "tick 5"
    done
    return 1
}

# Creation, from the start page to the hub, with a shot of each screen.
create() {
    say "until startPage 400"
    shot start-page
    say "tap $1"
    [ -z "${2:-}" ] || { say "type txtLName $2"; say "type txtFName $3"; }  # given name, surname
    shot create-player
    say "tap btnProfileNext"
    shot favourite-club
    say "tap btnCreate02"
    shot team-name
    say "tap btnCreate03"
    say "until loadingScreen 400"
    shot loading 60
    say "until newsScreen 2000"
    shot news
    to_hub
}

# to_hub: leads on from any screen outside a match until the hub shows.
to_hub() {
    local step where
    for ((step = 0; step < 400; ++step)); do
        where=$(screen)
        case $where in
            hubScreen) return 0 ;;
            newsScreen) say "tap btnMenu01" ;;
            dailyBonusScreen) say "tap btnDailyBonus02" && say "tap btnConfirm" || say "tap btnConfirm" || true ;;
            squadListScreen | marketScreen | leagueScreen) say "tap btnToMenu" ;;
            trainingScreen | profileScreen | historyScreen) say "tap btnToMenu2" ;;
            lineUpScreen) say "tap btnToMenuBack" || say "tap btnToMenu" ;;
            liveMatchScreen | matchTacticsScreen | halfTimeScreen | extraTimeScreen | fullTimeScreen) play_on ;;
            penaltyScreen) leave_full_time ;;
            *) lead_on "$where" || say "tick 5" ;;
        esac
    done
    echo "  [$run] no way to the hub from $where" >&2
    return 1
}

# lead_on SCREEN: takes a shot of a screen after a match the first time that it shows, and leaves it.
lead_on() {
    case $1 in
        matchResultScreen) once match-result && say "tap btn41" ;;
        newCardsScreen) once new-cards && say "tap btn41b" ;;
        seasonEndScreen) once season-end && say "tap btn42" ;;
        cupSummaryScreen) once cup-summary && say "tap btn42b" ;;
        divisionLadderScreen) once division-ladder && say "tap btn48" ;;
        loadingScreen) say "tick 20" ;;
        *) return 1 ;;
    esac
}

# The menu screens, each left by its own back button.
visit_menus() {
    local pair
    for pair in btnToSell:squad-list:btnToMenu btnToBuy:market:btnToMenu btnTrainning:training:btnToMenu2 \
        btnSetting:profile:btnToMenu2 btnToLeague:"$1":btnToMenu; do
        IFS=: read -r button name back <<<"$pair"
        say "tap $button" || continue
        shot "$name"
        [ "$(screen)" = historyScreen ] && back=btnToMenu2
        say "tap $back" || to_hub
    done
}

# A day later the hub gives way to the daily bonus.
daily_bonus() {
    say "clock 90000"
    say "tap btnToSell" && say "tap btnToMenu"
    if [ "$(screen)" = dailyBonusScreen ]; then
        shot daily-bonus
        say "tap btnDailyBonus02" && shot daily-bonus-chosen
    fi
    to_hub
}

# The user's own player joins the eleven if the line-up left him on the bench.
field_the_user() {
    local slot
    for slot in 11 12 13 14 15 16 17; do
        shows "btnsFomation.btnPly$slot" || continue
        say look
        if jq -e --arg star "btnsFomation.iconUserStar" --argjson y "$((124 + (slot - 11) * 80))" \
            'any(.controls[]; .name == $star and .box[1] >= $y and .box[1] < $y + 80)' <<<"$reply" >/dev/null; then
            say "drag btnPly$slot btnPly9"
            return
        fi
    done
}

# The first match of a career, played in real time with a shot of each of its pages.
first_match() {
    say "tap btnToFormation"
    shot line-up
    field_the_user
    say "tap btnSwitcher" && shot line-up-tactics
    say "tap btnsBtmFomationToggle" && shot line-up-ratings
    say "tap btnsBtmFomationToggle" || true
    say "tap btnToMatch2"
    shot pre-match-tips
    say "tap btnToMatch"
    shot match-loading
    say "until kickOffScreen 600"
    shot kick-off
    say "tap btnStarter"
    shot live-match 90
    say "tap btnOption" && shot live-match-options && say "tap btnOption"
    if tick_until userarea 3000 && [ "$(screen)" = liveMatchScreen ]; then
        shot aiming 3
    fi
    if [ "$(screen)" = liveMatchScreen ]; then
        say "tap btn32a" && shot in-match-tactics
        say "tap btn33a" || true
    fi
    play_on
}

# play_on: real time to the end of the match, with a shot of each page between its parts.
play_on() {
    local tick where
    for ((tick = 0; tick < 40000; tick += 10)); do
        where=$(screen)
        case $where in
            liveMatchScreen) say "tick 10" ;;
            matchTacticsScreen) once half-time-tactics && say "tap btn33a" ;;
            halfTimeScreen) once half-time && say "tap btn34a" ;;
            extraTimeScreen) once extra-time && say "tap btn35u" ;;
            fullTimeScreen) once full-time && leave_full_time && return 0 ;;
            *) return 0 ;;
        esac
    done
}

leave_full_time() {
    [ "$(screen)" = penaltyScreen ] || say "tap btn35a"
    [ "$(screen)" = penaltyScreen ] || return 0
    say "tick 30"
    once penalties
    tick_until btnPenFinish 10000 && once penalties-end && say "tap btnPenFinish"
}

# One match day with a fixed result, from the kick-off: btnQuitMatch2 wins 1:0, 3 draws 1:1, 4 loses 0:1.
quick_match() {
    say "tap btnToFormation"
    [ "$(screen)" = lineUpScreen ] || return 0
    say "tap btnToMatch2" && say "tap btnToMatch" && say "until kickOffScreen 600"
    say "tap $1"
    case $(screen) in
        extraTimeScreen) once extra-time && say "tap btn35u" && say "tick 5" &&
            say "tap $1" && play_on ;;
        fullTimeScreen) leave_full_time ;;
    esac
}

# season NAME MATCHES: fast-forwards, then plays on to the end of the season and into the next.
season() {
    local match result
    say "tap btnDayPlus" || true
    to_hub
    for ((match = 0; match < $2; ++match)); do
        result=btnQuitMatch2
        ((match % 3 == 2)) && result=btnQuitMatch3
        quick_match "$result"
        to_hub
        [ -n "${seen[news-next-season]:-}" ] && break
        if [ -n "${seen[season-end]:-}" ] && [ "$(screen)" = hubScreen ]; then
            once hub-next-season
            seen[news-next-season]=1
        fi
    done
}

career() {
    begin "$1" --set developerControls=true
    create "$2"
    shot hub
    visit_menus "$3"
    daily_bonus
    first_match
    to_hub
    shot hub-after-match
    season "$1" 40
    finish
}

# A name too long for any box, on every screen that shows it.
long_name() {
    begin long-name --set developerControls=true
    create btnNextFrame "Maximiliano-Bartholomew Alessandro" "Vanderhoeven-Oyelaran-Przybyszewski"
    shot hub
    visit_menus history
    first_match
    to_hub
    shot hub-after-match
    finish
}

for chosen in ${CAREERS:-challenge league long-name}; do
    case $chosen in
        challenge) career challenge btnNextFrame history ;;
        league) career league btnLeague league ;;
        long-name) long_name ;;
        *) echo "no career $chosen" >&2 ;;
    esac
done

echo "Shots in $out: $(find "$out" -name '*.png' | wc -l)"
