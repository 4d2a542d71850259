#!/usr/bin/env bash
# Takes the README's pictures with the headless player.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
set_up imagemagick
build release build gorvane-drive

mkdir -p docs/screenshots
build/bin/gorvane-drive --account veteran --services local >/dev/null 2>&1 <<'SCRIPT' || die "The play-through failed."
expect WebView
tap WebView/btn_close
expect WebView
tap WebView/btn_close
frames 72
shot docs/screenshots/town.png
tap "Heroes"
frames 24
shot docs/screenshots/heroes.png
tap "Battle"
settle
tap BattleMainPage/btn_rank
frames 48
shot docs/screenshots/map.png
tap targets/item1
frames 24
tap mc_btn_battle
expect SkillEffect
frames 24
expect NumberEffect
frames 4
shot docs/screenshots/battle.png
SCRIPT
mogrify -resize 50% -strip docs/screenshots/*.png
