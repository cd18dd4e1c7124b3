#!/bin/bash
# A damaged install never crashes the game and never leaves a child in front of a screen that does nothing. Each row of
# the table below damages one file of a fresh copy of the install, runs a program of that copy, and checks how it ended
# and the one line that it said. Usage: damaged_install.sh <the game's program> <the robot> <the content check>
programs=("$@")
data=$(dirname "$1")/data
reseal=$(dirname "$0")/../../tools/content_check/reseal.py
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY
# A runner's status is its program's, not that of the filter after it.
set -o pipefail
failures=0

# Damages: the file cut to N bytes, cut to half its size, cut to its first N lines, grown to N MiB, with byte N changed,
# deleted, replaced by as many bytes of junk, or one line of text, or by another file of the install, or edited by a sed
# command. `sealed:` before one gives the file the size and CRC-32 that it then has in the index, as though the bake had
# shipped it so: the game's check of the index lets it in, and what reads it behind that check meets the damage.
damage() {
    local file=$work/install/data/$2
    case $1 in
    sealed:*) damage "${1#sealed:}" "$2" && python3 "$reseal" "$work/install/data" "$2" ;;
    cut:*) truncate -s "${1#cut:}" "$file" ;;
    lines:*) head -n "${1#lines:}" "$file" >"$work/head" && mv "$work/head" "$file" ;;
    grow:*) truncate -s "${1#grow:}M" "$file" ;;
    byte:*) printf '\377' | dd of="$file" bs=1 seek="${1#byte:}" conv=notrunc status=none ;;
    half) truncate -s $(($(stat -c %s "$file") / 2)) "$file" ;;
    delete) rm "$file" ;;
    junk) head -c "$(stat -c %s "$file")" "${programs[0]}" >"$file" ;;
    text:*) printf '%s\n' "${1#text:}" >"$file" ;;
    from:*) cp "$work/install/data/${1#from:}" "$file" ;;
    edit:*) sed -i -e "${1#edit:}" "$file" ;;
    none) ;;
    *) echo "unknown damage $1" && return 1 ;;
    esac
}

# Runners: each runs a program of the copy, with any options that the row adds, prints what it said and ends with its
# status.
# The game as a parent starts it, but with no display: it draws offscreen and shows no message window.
game() {
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 60 ./corallune --size 144x256 --data-dir home "$@"
}
# The robot plays the ending, which has plain and bold text, drawing every frame.
drawn() {
    timeout 120 ./robot --level 6 --direct --timing --size 144x256 --fps 10 --data-dir home "$@" |
        sed -e 's/^problem: //'
}
# The robot, without drawing: the whole game, or what the row's options say, such as `'robot --level 2'`.
robot() {
    timeout 600 ./robot --data-dir home "$@" | sed -e 's/^problem: //'
}
# The robot plays the first stop, without drawing.
played() {
    robot --level 1 --direct "$@"
}
check() {
    timeout 300 ./content-check "$@" | sed -e '/^content check: /d'
}

# Outcomes: `plays` when the robot finished (a problem that was said makes its status 1); `back` when the robot ended,
# unfinished, with status 1, once the game had gone back to the page before from a refused page; `refuses` when the
# program ended by itself with status 1, the robot unfinished: the game gave up, as the message window tells. `says` is
# an extended regular expression that the one line said must match, or with "N lines: " before it, one of N lines; ''
# for none. Lines of the robot's JSON summary don't count as said, nor does the game's line for the message window.
# `names`, when given, is the file that the game went back from or gave up on.
row() {
    local how=$1 file=$2 runner=$3 outcome=$4 says=$5 names=${6:-}
    rm -rf "$work/install/data" "$work/install/home"
    cp -r "$data" "$work/install/data" && mkdir "$work/install/home" && damage "$how" "$file" || exit 1
    local said status
    # shellcheck disable=SC2086 # The runner's options are words of their own.
    said=$(cd "$work/install" && $runner 2>&1)
    status=$?
    local summary window lines=1
    summary=$(echo "$said" | grep '^{"finished"')
    window=$(echo "$said" | grep "Corallune can't go on: ")
    said=$(echo "$said" | grep -v -e '^{"finished"' -e "Corallune can't go on: ")
    [[ $says =~ ^([0-9]+)\ lines:\ (.*)$ ]] && lines=${BASH_REMATCH[1]} && says=${BASH_REMATCH[2]}
    local problem=""
    case $outcome in
    plays) echo "$summary" | grep -q '"finished": true' || problem="it did not finish (status $status)" ;;
    back)
        [ "$status" = 1 ] || problem="it ended with status $status, not 1"
        # The file that should have held what the refused one lacks may follow it.
        local held='(, "held_by": "[^"]+")?'
        echo "$summary" | grep -q -E "\"refused\": \"${names:-[^\"]+}\"$held, \"back_to\": \"[^\"]+\"" ||
            problem="$problem; it did not go back from ${names:-a refused page}" ;;
    refuses)
        [ "$status" = 1 ] || problem="it ended with status $status, not 1"
        ! echo "$summary" | grep -q '"finished": true' || problem="it finished"
        if [ -n "$summary" ]; then
            echo "$summary" | grep -q "\"gave_up\": \"${names:-[^\"]*}\"" ||
                problem="$problem; it did not give up on ${names:-a file}"
        elif [ "$runner" = game ]; then
            [ "$(echo "$window" | grep -c -F "damaged: ${names:-}")" = 1 ] ||
                problem="$problem; it did not say once for the message window that ${names:-a file} is damaged"
        fi ;;
    esac
    if [ -z "$says" ]; then
        [ -z "$said" ] || problem="$problem; it should have said nothing"
    elif [ "$(echo "$said" | wc -l)" != "$lines" ] || ! echo "$said" | grep -q -E -e "$says"; then
        problem="$problem; it should have said $lines line(s), one like \"$says\""
    fi
    if [ -n "$problem" ]; then
        printf 'FAILED %s %s, %s: %s. It said:\n%s\n%s\n' "$how" "$file" "$runner" "${problem#; }" "$said" "$summary"
        failures=$((failures + 1))
    else
        printf 'ok %s %s, %s\n' "$how" "$file" "$runner"
    fi
}

mkdir "$work/install"
cp "${programs[@]}" "$work/install/"

# The damages behind the check of the index, which the files' readers meet.
#   damage           file                              runner  outcome  what it says
row none             -                                 drawn   plays    ''
row sealed:cut:1000  fonts/Andika-Regular.ttf          drawn   plays    'fonts/Andika-Regular.ttf is not a scalable font'
row delete           fonts/Andika-Regular.ttf          drawn   plays    "can't read .*/fonts/Andika-Regular.ttf"
row sealed:junk      fonts/Andika-Regular.ttf          drawn   plays    'fonts/Andika-Regular.ttf is not a scalable font'
row sealed:half      fonts/Andika-Bold.ttf             drawn   plays    'fonts/Andika-Bold.ttf is not a scalable font'
row sealed:half      fonts/wqy-microhei.ttc            drawn   plays    'fonts/wqy-microhei.ttc is not a scalable font'
row sealed:cut:40    scenes/Launch.yaml                game    refuses  'The scene "Launch" is refused: scenes/Launch.yaml:2: '
row delete           index.tsv                         game    refuses  'The scene "Launch" is refused: it is unknown'
row cut:5000         index.tsv                         game    refuses  'The scene "Launch" is refused: it is unknown'
row junk             index.tsv                         game    refuses  'The scene "Launch" is refused: it is unknown'
row sealed:cut:300   templates/Loading.yaml            game    refuses  'The template "Loading" is refused: templates/Loading.yaml:3: '
row sealed:junk      templates/Loading.yaml            game    refuses  'load template "Loading": templates/Loading.yaml:'
row sealed:cut:2000  scenes/HomePage.yaml              game    refuses  'The scene "HomePage" is refused: scenes/HomePage.yaml:[0-9]+: '
row delete           scenes/HomePage.yaml              robot   refuses  "The scene \"HomePage\" is refused: can't read .*/scenes/HomePage.yaml"
row sealed:half      rigs/sereth.yaml                  'robot --level 2' \
                                                               back     'Can.t load rig "level2/sereth_painted": rigs/sereth.yaml:[0-9]+: '
row delete           rigs/level2/stage.yaml            'robot --level 2' \
                                                               back     "can't read .*/rigs/level2/stage.yaml" rigs/level2/stage.yaml
row sealed:junk      rigs/tamsek.yaml                  'robot --level 2' \
                                                               back     'Can.t load rig "tamsek": rigs/tamsek.yaml:1: ' rigs/tamsek.yaml
row sealed:half      rigs/grandmother.yaml             drawn   refuses  'Can.t load rig "grandmother": rigs/grandmother.yaml:[0-9]+: ' rigs/grandmother.yaml
row sealed:cut:60    scripts/level1/start.csv          played  refuses  'Can.t load text "level1/start": scripts/level1/start.csv:2: the quote that opens on this line is never closed' scripts/level1/start.csv
# A sound that the robot would not hear without a device: it decodes each that the game plays.
row sealed:half      sounds/UI/button_common.ogg       played  plays    'Can.t play .*/sounds/UI/button_common.ogg: '
row byte:2000        sounds/UI/button_common.ogg       played  plays    'Can.t play .*/sounds/UI/button_common.ogg: can.t read .*: it has been changed'
row sealed:cut:60    scripts/level1/start.csv          check   refuses  'Can.t load text "level1/start": scripts/level1/start.csv:2: the quote that opens on this line is never closed'
row delete           scenes/Level4.yaml                check   refuses  "The scene \"Level4\": can't read .*/scenes/Level4.yaml"
row sealed:half      templates/AlertPopUp.yaml         check   refuses  "Can't load template \"AlertPopUp\": templates/AlertPopUp.yaml:[0-9]+: "
row sealed:cut:1000  fonts/Andika-Regular.ttf          check   refuses  "Can't load font \"text\": .*/fonts/Andika-Regular.ttf is not a scalable font"
row delete           fonts/Andika-Bold.ttf             check   refuses  "Can't load font \"bold\": can't read .*/fonts/Andika-Bold.ttf"
row sealed:junk      rigs/camp_clock.yaml              check   refuses  'Can.t load rig "camp_clock": rigs/camp_clock.yaml:1: '
row delete           textures/ads/lagoon.png           check   refuses  "The picture .*/textures/ads/lagoon.png can't be decoded: can't read"
row 'sealed:edit:/^sprite\tads\/candle\t/s/\t[^\t]*$/\tx/' \
                     index.tsv                         check   refuses  "Can't load sprite \"ads/candle\": its line in the index is damaged"
row delete           index.tsv                         check   refuses  "Couldn't open .*/index.tsv; there is nothing to check"

# The check of the index: a file that is not as the index says is refused before anything reads it, and so is an index
# that is not as its own last line says.
#   damage           file                              runner  outcome  what it says
row cut:0            scenes/HomePage.yaml              robot   refuses  "The scene \"HomePage\" is refused: can't read .*/scenes/HomePage.yaml: it is empty"
row sealed:cut:0     scenes/HomePage.yaml              robot   refuses  'The scene "HomePage" is refused: scenes/HomePage.yaml: the document is empty'
row lines:2          scenes/HomePage.yaml              robot   refuses  "The scene \"HomePage\" is refused: can't read .*/scenes/HomePage.yaml: it has been cut short, to [0-9]+ of its [0-9]+ bytes"
row grow:65          scenes/HomePage.yaml              robot   refuses  "The scene \"HomePage\" is refused: can't read .*/scenes/HomePage.yaml: it is larger than 64 MiB"
row byte:200         templates/Loading.yaml            game    refuses  "Can't load template \"Loading\": can't read .*/templates/Loading.yaml: it has been changed: its CRC"
row byte:200         templates/photo/Logo.yaml         check   refuses  "Can't load template \"photo/Logo\": can't read .*/templates/photo/Logo.yaml: it has been changed"
row cut:0            scenes/MapPage.yaml               check   refuses  "The scene \"MapPage\": can't read .*/scenes/MapPage.yaml: it is empty"
row sealed:cut:0     scenes/MapPage.yaml               check   refuses  'The scene "MapPage": scenes/MapPage.yaml: the document is empty'
row half             fonts/Andika-Regular.ttf          drawn   plays    "Can't load font \"text\": can't read .*/fonts/Andika-Regular.ttf: it has been cut short"
row byte:4000        sounds/Vo/111.ogg                 check   refuses  "The sound .*/sounds/Vo/111.ogg can't be decoded: can't read .*: it has been changed"
row byte:300         streaming/Level4/BoxDecorate/Decorate/decorate_1.png \
                                                       check   refuses  "can't read .*/decorate_1.png: it has been changed"
row delete           recordings.tsv                    check   refuses  "can't read .*/recordings.tsv: "
row lines:1          scripts/level1/start.csv          check   refuses  "Can't load text \"level1/start\": can't read .*/scripts/level1/start.csv: it has been cut short"
row sealed:lines:1   scripts/level1/start.csv          check   refuses  "Can't load text \"level1/start\": the script has no rows after its header"
row 'sealed:edit:/^scene\tMapPage\t/p' \
                     index.tsv                         game    refuses  "The scene \"Launch\" is refused: it is unknown, since index.tsv can't be read: it lists the scene \"MapPage\" twice, on lines [0-9]+ and [0-9]+"
row 'sealed:edit:/^scene\tMapPage\t/p' \
                     index.tsv                         check   refuses  "The index .*/index.tsv is damaged: it lists the scene \"MapPage\" twice"
row 'edit:s/$/\r/'   index.tsv                         game    refuses  "The scene \"Launch\" is refused: it is unknown, since index.tsv can't be read: its lines end in CR LF"
row 'edit:s/$/\r/'   index.tsv                         check   refuses  "The index .*/index.tsv is damaged: its lines end in CR LF; there is nothing to check"
row byte:100         index.tsv                         game    refuses  "The scene \"Launch\" is refused: it is unknown, since index.tsv can't be read: it has been changed"
# One digit of a line's size made a letter: the index's own seal tells of the change before the line is read.
row 'edit:0,/^scene\tMapPage\t/s/^\(scene\tMapPage\t[^\t]*\t\)[0-9]/\1x/' \
                     index.tsv                         check   refuses  "The index .*/index.tsv is damaged: it has been changed: its CRC is not the one on its last line"
# A file that the index doesn't list was not shipped, and the game reads none.
row text:stray       scenes/Stray.yaml                 check   refuses  'data/scenes/Stray.yaml is in the install, but the index doesn.t list it'
# A picture of another size than the index gives is left out, as one that can't be decoded is.
row 'sealed:edit:/^texture\tui\/_atlas0\t/s/\t\([0-9]*\)[0-9]$/\t\10/' \
                     index.tsv                         drawn   plays    'Picture ui/_atlas0: textures/ui/_atlas0.png is [0-9]+x[0-9]+ pixels, while the index gives [0-9]+x[0-9]+0'

row cut:0            index.tsv                         check   refuses  "The index .*/index.tsv is damaged: it is empty; there is nothing to check"

# What a page or a level needs, damaged: the game goes back to the page before, or gives up when there is none.
row sealed:half        templates/GlassGamePopup.yaml     'robot --level 4' \
                                                          back     'Can.t load template "GlassGamePopup": templates/GlassGamePopup.yaml:[0-9]+: ' \
                                                                   templates/GlassGamePopup.yaml
row sealed:junk        templates/GlassGamePopup.yaml     'robot --level 4' \
                                                          back     'Can.t load template "GlassGamePopup": ' templates/GlassGamePopup.yaml
row sealed:half        templates/MakeBeefPopup.yaml      'robot --level 5' \
                                                          back     'Can.t load template "MakeBeefPopup": ' templates/MakeBeefPopup.yaml
row sealed:cut:0       data/level2/foam_points.yaml      'robot --level 2' \
                                                          back     'Can.t load data "level2/foam_points": ' data/level2/foam_points.yaml
row 'sealed:edit:/^  "22":/d' \
                rigs/interludes.yaml              robot   back     'Can.t load rig "level2/stage": rigs/level2/stage.yaml: it lacks the clip "22" that the game plays; rigs/interludes.yaml should hold it' \
                                                                   rigs/level2/stage.yaml
row 'sealed:edit:/^  "22":/d' \
                rigs/interludes.yaml              check   refuses  'Can.t load rig "level2/stage": rigs/level2/stage.yaml: it lacks the clip "22" that the game plays; rigs/interludes.yaml should hold it'
row delete      scripts/level1/start.csv          'robot --level 1' \
                                                          back     "can't read .*/scripts/level1/start.csv" scripts/level1/start.csv
row "sealed:text:icon,voice,caption,speaker,gesture,face"   scripts/level1/start.csv          'robot --level 1' \
                                                          back     'Can.t load text "level1/start": the script has no rows after its header' scripts/level1/start.csv
row 'sealed:edit:/^text\tlevel1\/start\t/d' \
                index.tsv                         'robot --level 1' \
                                                          back     'The scene "Level1" is refused: scenes/Level1.yaml:[0-9]+: unknown text "level1/start"' \
                                                                   scenes/Level1.yaml
row sealed:half        templates/photo/Logo.yaml         'robot --level 3 --monkey 300' \
                                                          back     'Can.t load template "photo/Logo": ' templates/photo/Logo.yaml
# The same, as the check of the index meets them.
row byte:200           templates/GlassGamePopup.yaml     'robot --level 4' \
                                                          back     "Can.t load template \"GlassGamePopup\": can't read .*: it has been changed" \
                                                                   templates/GlassGamePopup.yaml
row half               templates/photo/Logo.yaml         'robot --level 3 --monkey 300' \
                                                          back     "Can.t load template \"photo/Logo\": can't read .*: it has been cut short" \
                                                                   templates/photo/Logo.yaml
# A rig's included file, damaged, is named rather than the rig that includes it.
row byte:100           rigs/gestures.yaml                robot   refuses  "2 lines: Can.t load rig \"sereth\": can't read .*/rigs/gestures.yaml: it has been changed" \
                                                                   rigs/gestures.yaml
row sealed:half        rigs/gestures.yaml                robot   refuses  '2 lines: Can.t load rig "sereth": rigs/gestures.yaml:[0-9]+: ' \
                                                                   rigs/gestures.yaml
# A pattern of the box whose picture can't be had is offered no more, and the child picks another.
row byte:300           streaming/Level4/BoxDecorate/Decorate/decorate_2.png \
                                                  'robot --level 4' \
                                                          plays    "can.t read .*/decorate_2.png: it has been changed.*; so Pattern_2 is not offered"
# Every level begins and ends at the map, so there is no page to go back to from it.
row sealed:half        scenes/MapPage.yaml               robot   refuses  'The scene "MapPage" is refused: scenes/MapPage.yaml:[0-9]+: ' scenes/MapPage.yaml
row sealed:junk        templates/MainCamera.yaml         game    refuses  '2 lines: Can.t load template "MainCamera": templates/MainCamera.yaml:1: ' \
                                                                   templates/MainCamera.yaml

# What the game's code finds by name, lacking from a file that is whole and sealed: a file cut at a line end, or swapped
# for another of its kind. The file that lacks it is refused, and named, and the content check fails it.
#   damage           file                              runner  outcome  what it says
row 'sealed:edit:/^Camera:/d' \
                templates/MainCamera.yaml         game    refuses  'The scene "Launch" is refused: templates/MainCamera.yaml:1: it lacks a top object with Camera, which' \
                                                                   templates/MainCamera.yaml
row 'sealed:edit:/^Camera:/d' \
                templates/MainCamera.yaml         check   refuses  '20 lines: templates/MainCamera.yaml: it lacks a top object with Camera, which'
row sealed:from:templates/AlertPopUp.yaml \
                templates/Loading.yaml            game    refuses  'The template "Loading" is refused: templates/Loading.yaml:1: it lacks a top object with Loading, which' \
                                                                   templates/Loading.yaml
row sealed:from:scenes/MapPage.yaml \
                scenes/HomePage.yaml              robot   refuses  'The scene "HomePage" is refused: scenes/HomePage.yaml:1: it lacks an object "PlayBtn" with Button, an object' \
                                                                   scenes/HomePage.yaml
row sealed:from:scenes/MapPage.yaml \
                scenes/HomePage.yaml              check   refuses  'scenes/HomePage.yaml: it lacks an object "PlayBtn" with Button, an object'
row sealed:from:scenes/Level3.yaml \
                scenes/Level2.yaml                'robot --level 2' \
                                                          back     'The scene "Level2" is refused: scenes/Level2.yaml:1: it lacks an object "Styles" with ToggleGroup, an object with Level2::LevelPageManager' \
                                                                   scenes/Level2.yaml
row sealed:from:templates/ConfirmPopUp.yaml \
                templates/AlertPopUp.yaml         check   refuses  '2 lines: templates/AlertPopUp.yaml: it lacks a top object with AlertPopUpController, which'
row sealed:from:templates/host/Toast.yaml \
                templates/host/Permission.yaml    check   refuses  '2 lines: templates/host/Permission.yaml: it lacks a top object with HostDialog, which'
# Cut at a line end: a blocker that could never be removed, an alert that could never be answered.
row sealed:lines:3  templates/BlockLayer2.yaml        check   refuses  '2 lines: templates/BlockLayer2.yaml: it lacks a top object with BlockLayer, which'
row sealed:lines:-1 templates/host/Alert.yaml         check   refuses  '2 lines: templates/host/Alert.yaml: it lacks an object "Box/Agree" with Button, which'
# A story plays so many rows of its script, and would wait for ever at a row more.
row sealed:from:scripts/level3/finish.csv \
                scripts/level3/start.csv          'robot --level 3' \
                                                          back     'Script level3/start has 12 row\(s\), but the story of Level3::LevelStartStory plays 6' \
                                                                   scripts/level3/start.csv
row sealed:from:scripts/level3/finish.csv \
                scripts/level3/start.csv          check   refuses  'scripts/level3/start.csv: Script level3/start has 12 row\(s\), but the story of Level3::LevelStartStory plays 6'
row sealed:lines:4 \
                scripts/level4/finish.csv         check   refuses  'scripts/level4/finish.csv: Script level4/finish has 3 row\(s\), but the story of Level4::LevelFinishStory plays 25'

[ "$failures" = 0 ] || {
    echo "$failures row(s) failed"
    exit 1
}
