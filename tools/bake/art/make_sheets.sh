#!/bin/sh
# Redraws the contact sheets of docs/screenshots/ from the recipes of assets/art/:
#   tools/bake/art/make_sheets.sh [BUILD_DIR]      (default build/dev; bake_art_sheet built there)
set -e
root=$(cd "$(dirname "$0")/../../.." && pwd)
sheet=${1:-$root/build/dev}/tools/bake/art/sheet_main/bake_art_sheet
out=$root/docs/screenshots
mkdir -p "$out"
for file in "$root"/assets/art/*.json "$root"/assets/art/textures/*.json; do
  name=$(basename "$file" .json)
  case $file in */textures/*) title="Textures: $name" ;; *) title="Atlas: $name" ;; esac
  max=220
  case $name in launch | structure) max=240 ;; common | main) max=190 ;; fish) max=150 ;; esac
  "$sheet" "$file" "$out/atlas_$name.png" --width 1400 --max $max --title "$title (assets/art/${file#$root/assets/art/})"
done
"$sheet" --languages "$root/assets/texts" "$out/languages.png"
"$sheet" --palette "$out/palette.png"
