#!/usr/bin/env bash
# Retakes the pictures in docs/ from the program as it stands: the picture tests' frames (menu,
# game screen, windows, editor, toolkit), the maps (every style, the whole theatre and the
# Philippines zoomed in), a continued game's map in both orientations, the battle replay's
# scenes and the theatre drawing. Run it from a built tree; open the pictures afterwards.
#
#   tools/docs_pictures.sh [BUILD_DIR]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
DOCS="$ROOT/docs"
GAME="$BUILD/apps/game/ironstrait"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

echo "== the picture tests' frames"
for t in screen_tests editor_tests frontend_tests ui_tests; do
  IRONSTRAIT_DOCS_PICTURES=1 "$BUILD/tests/$t" --gtest_brief=1 >"$WORK/$t.log" 2>&1 ||
    { cat "$WORK/$t.log"; exit 1; }
done

# A game opened straight on a campaign, after its set-up's frames, in its own data folder.
shot() {  # shot OUT ARGS...
  local out="$1"
  shift
  "$GAME" --software --frames 30 --seed 1 --data "$WORK/data" "$@" --screenshot "$DOCS/$out"
}
# A scripted session whose screenshots land in docs/.
script() {  # script NAME ARGS... < lines
  cat >"$WORK/$1.script"
  local name="$1"
  shift
  (cd "$DOCS" && "$GAME" --software --seed 1 --data "$WORK/data-$name" "$@" \
    --script "$WORK/$name.script")
}

echo "== the maps"
for style in 0 1 2 3 4 5; do
  shot "map_coral_sea_style${style}_landscape.png" --campaign CoralSea --map-style "$style"
  shot "map_coral_sea_style${style}_portrait.png" --campaign CoralSea --map-style "$style" --portrait
done
shot coral_sea_map.png --campaign CoralSea
shot coral_sea_map_portrait.png --campaign CoralSea --portrait
shot map_world_landscape.png --campaign World
shot map_world_portrait.png --campaign World --portrait
# The Philippines zoomed in, without and with Baguio selected.
for o in landscape portrait; do
  if [ "$o" = portrait ]; then
    flag=(--portrait) drag="100 200 400 330" wheel="300 420"
  else
    flag=() drag="150 200 500 250" wheel="250 300"
  fi
  script "philippines_$o" --campaign World "${flag[@]}" <<EOF
wait-scene Game
tap-until EndTurnButton ReviewNextButton AARSkipButton
frames 5
drag $drag 15
frames 5
wheel $wheel 2
frames 30
screenshot map_world_philippines_$o.png
click-base Baguio
frames 30
screenshot map_world_philippines_selected_$o.png
quit
EOF
done

# Screenshots of one of the scripted sessions in tests/e2e, played in a scratch folder.
e2e() {  # e2e SCRIPT SHOT DEST [SHOT DEST]...
  rm -rf "$WORK/e2e"
  mkdir -p "$WORK/e2e"
  local args
  args="$(sed -n 's/^# args: //p' "$ROOT/tests/e2e/$1.script")"
  # shellcheck disable=SC2086
  (cd "$WORK/e2e" && "$GAME" --software --data "$WORK/e2e/data" $args \
    --script "$ROOT/tests/e2e/$1.script")
  shift
  while [ $# -ge 2 ]; do
    cp "$WORK/e2e/$1" "$DOCS/$2"
    shift 2
  done
}

echo "== a continued game's map, a replay in the game"
e2e continue_game_map continue_game_map.png continue_game_map_landscape.png
e2e continue_game_map_portrait continue_game_map_portrait.png continue_game_map_portrait.png
e2e end_a_turn replay.png replay_in_game.png
e2e continue_game_colours continue_colours_new.png continue_game_colours_new_landscape.png \
  continue_colours_continued.png continue_game_colours_continued_landscape.png

echo "== the game screen in Spanish and English, the unit lists, the editor's arrival month"
for o in "" _portrait; do
  e2e "language_key$o" "language_ground_es$o.png" "game_screen_es_ground${o:-_landscape}.png" \
    "language_air_es$o.png" "game_screen_es_air${o:-_landscape}.png" \
    "language_sea_es$o.png" "game_screen_es_sea${o:-_landscape}.png" \
    "language_confirm_es$o.png" "game_screen_es_confirm${o:-_landscape}.png" \
    "language_sea_en$o.png" "game_screen_en_sea${o:-_landscape}.png"
  e2e "unit_list_truk$o" "unit_list_truk$o.png" "unit_list_truk${o:-_landscape}.png" \
    "unit_list_truk${o}_ticked.png" "unit_list_truk_ticked${o:-_landscape}.png" \
    "unit_list_truk${o}_ground.png" "unit_list_truk_ground${o:-_landscape}.png" \
    "unit_list_truk${o}_ground_ticked.png" "unit_list_truk_ground_ticked${o:-_landscape}.png" \
    "unit_list_truk${o}_ground_ordered.png" "unit_list_truk_ground_ordered${o:-_landscape}.png"
  e2e "editor_unit_list$o" "editor_unit_list${o}_ground.png" \
    "editor_unit_list_ground${o:-_landscape}.png" \
    "editor_unit_list${o}_ticked.png" "editor_unit_list_ticked${o:-_landscape}.png" \
    "editor_unit_list${o}_air.png" "editor_unit_list_air${o:-_landscape}.png" \
    "editor_unit_list${o}_sea.png" "editor_unit_list_sea${o:-_landscape}.png"
done
e2e unit_list_truk_1024x600 unit_list_truk_1024x600.png unit_list_truk_1024x600.png \
  unit_list_truk_1024x600_ground.png unit_list_truk_ground_1024x600.png
e2e editor_arrival_month editor_arrival_month_kept.png editor_arrival_month_kept_landscape.png
for o in "" _portrait; do
  e2e "editor_guam_divisions$o" "editor_guam_divisions${o}_included.png" \
    "editor_guam_divisions${o:-_landscape}.png" \
    "editor_guam_divisions${o}_details.png" "editor_guam_divisions_details${o:-_landscape}.png" \
    "editor_guam_divisions${o}_excluded.png" "editor_guam_divisions_excluded${o:-_landscape}.png"
done
e2e editor_markers_by_the_lists editor_markers_ticked.png editor_markers_ticked_landscape.png
e2e editor_markers_by_the_lists_portrait editor_markers_south_portrait.png \
  editor_markers_south_portrait.png

echo "== orders given over the map, the ordered ground lists"
e2e strike_from_singapore strike_from_singapore_order_mode.png \
  game_screen_strike_order_mode_landscape.png strike_from_singapore_sent.png \
  game_screen_strike_sent_landscape.png
e2e sea_transport_truk_portrait sea_transport_truk_portrait_order_mode.png \
  game_screen_sea_transport_order_mode_portrait.png
for s in "" _1920x1080 _portrait; do
  e2e "ordered_list_saigon$s" "ordered_list_saigon${s}_ordered.png" \
    "unit_list_saigon_ordered${s:-_landscape}.png"
done
e2e ordered_list_pearl_harbor ordered_list_pearl_harbor_ticked.png \
  unit_list_pearl_harbor_ticked_landscape.png ordered_list_pearl_harbor_ordered.png \
  unit_list_pearl_harbor_ordered_landscape.png
# Long names and long orders in portrait: Brisbane's carrier squadrons at the list's end,
# Bangkok's divisions given Sea transport to Prachuap Khiri Khan, in English and Spanish.
e2e unit_list_brisbane_portrait unit_list_brisbane_portrait_end.png \
  unit_list_brisbane_air_portrait.png unit_list_brisbane_portrait_ticked.png \
  unit_list_brisbane_air_ticked_portrait.png
e2e ordered_list_bangkok_portrait ordered_list_bangkok_portrait_ordered.png \
  unit_list_bangkok_ordered_portrait.png ordered_list_bangkok_portrait_es.png \
  unit_list_bangkok_ordered_es_portrait.png

echo "== the replay and the theatre"
"$BUILD/tools/replay_frames/replay-frames" "$DOCS/replay_"
python3 "$ROOT/tools/map_picture/draw_theatre.py" --out "$DOCS/theatre.png"
echo "Retaken; open the pictures in $DOCS and look at them."
