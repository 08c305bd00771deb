#!/usr/bin/env bash
# Renders the main screens off-screen through the picture tests and writes them, at half size, to
# docs/screens/ (the README shows them and the picture tests compare against them).
# Usage: content/tools/gen_screens.sh [BUILD_DIR]   (default build/debug, configured already)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/debug}
cmake --build "$build" -j 3 --target test_game_ui test_game_build test_game_collection test_game_shop test_game_activities
export BRICKYARD_UPDATE_PICTURES=1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
for run in "test_game_ui HomePictureTest.*" "test_game_build BuildScenePictureTest.*" \
           "test_game_collection ThemeScenePictureTest.*" "test_game_shop ShopPictureTest.*" \
           "test_game_activities SeasonPassPictureTest.*"; do
  set -- $run
  (cd "$build/tests" && BRICKYARD_DATA=$(mktemp -d) "./$1" --gtest_filter="$2")
done
ls -l docs/screens
