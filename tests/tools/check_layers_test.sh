#!/bin/sh
# The layer check on small trees: each case is a file and the include it holds, and whether the check lets
# it through. usage: check_layers_test.sh CHECK_LAYERS_SCRIPT
set -eu
check="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
failures=0

# expect pass|fail FILE INCLUDED [FILE INCLUDED ...]: a fresh tree holding those includes.
expect() {
  outcome="$1"
  shift
  rm -rf "$tree"/*
  case_name="$*"
  while [ "$#" -gt 0 ]; do
    mkdir -p "$tree/$(dirname "$1")"
    case "$2" in
      '<'*) printf '#include %s\n' "$2" >>"$tree/$1" ;;
      *) printf '#include "%s"\n' "$2" >>"$tree/$1" ;;
    esac
    shift 2
  done
  if bash "$check" "$tree" >/dev/null 2>&1; then got=pass; else got=fail; fi
  if [ "$got" != "$outcome" ]; then
    echo "check-layers should $outcome: $case_name" >&2
    failures=$((failures + 1))
  fi
}

# expect_links pass|fail CMAKE_FILE LINE...: a fresh tree whose CMake file calls target_link_libraries with
# those lines after the target's name.
expect_links() {
  outcome="$1"
  file="$2"
  shift 2
  rm -rf "$tree"/*
  mkdir -p "$tree/$(dirname "$file")"
  { echo "target_link_libraries(some_target"; printf '  %s\n' "$@"; echo ")"; } >"$tree/$file"
  if bash "$check" "$tree" >/dev/null 2>&1; then got=pass; else got=fail; fi
  if [ "$got" != "$outcome" ]; then
    echo "check-layers should $outcome: $file links $*" >&2
    failures=$((failures + 1))
  fi
}

expect pass engine/ui/button.cpp engine/core/world.h
expect pass engine/sdl/drawer.cpp engine/render/sprite.h
expect fail engine/core/world.cpp game/core/topping.h
expect fail engine/ui/button.cpp platform/http/http.h
expect fail engine/automation/driver.cpp app/run.h
expect pass platform/http/http.cpp engine/core/log.h
expect pass platform/http/http.cpp platform/http/http.h
expect fail platform/http/http.cpp engine/ui/text.h
expect fail platform/ads/ads.cpp game/core/topping.h
expect pass game/level/game_states.cpp engine/ui/text.h
expect pass game/level/game_states.cpp platform/playgames/i_cloud_save.h
expect fail game/core/screen.cpp engine/sdl/sdl_drawer.h
expect fail game/core/clock.cpp engine/headless/harness.h
expect fail game/core/state.cpp engine/automation/driver.h
expect fail game/scenes/menu.cpp app/run.h
expect pass app/main.cpp engine/sdl/sdl_drawer.h
expect pass app/main.cpp game/scenes/build_list.h
expect pass game/level/combo_panel.cpp game/presentation/audio_static.h
expect fail game/level/combo_panel.cpp game/presentation/audio_static.h \
            game/presentation/shortcuts.cpp game/level/tap_manager.h
expect fail game/level/a.cpp game/shop/b.h \
            game/shop/b.cpp game/presentation/c.h \
            game/presentation/c.cpp game/level/d.h
expect pass game/level/a.cpp game/shop/b.h \
            game/shop/b.cpp game/presentation/c.h \
            game/level/d.cpp game/presentation/e.h
expect pass game/level/a.cpp other.h
expect pass engine/input/input_system.h engine/core/event.h
expect pass engine/sdl/libraries/sdl.cpp engine/input/key.h
expect fail engine/core/world.h engine/input/input_system.h
expect fail engine/render/sprite.cpp engine/ui/canvas.h
expect fail engine/gadgets/gadget.cpp engine/core/world.h
expect pass game/model/wallet.cpp engine/core/date_time.h
expect pass game/model/wallet.cpp game/model/wallet.h
expect pass game/model/wallet.cpp '<map>'
expect fail game/model/wallet.cpp engine/ui/text.h
expect fail game/model/wallet.cpp game/core/progress_manager.h
expect fail game/model/wallet.cpp platform/http/http.h
expect fail game/model/wallet.cpp '<fmt/format.h>'
expect fail game/model/wallet.cpp '<SDL.h>'
expect pass game/shop/shop_dialogs.cpp game/model/wallet.h
expect fail platform/http/decoder.cpp '<engine/sdl/png_file.h>'
expect pass platform/http/client.cpp '<curl/curl.h>'
expect pass platform/http/client.cpp '<engine/core/log.h>'
expect fail game/core/screen.cpp '<engine/sdl/sdl_drawer.h>'
expect_links pass platform/CMakeLists.txt 'PUBLIC engine_core'
expect_links pass platform/CMakeLists.txt 'PUBLIC engine_core PRIVATE CURL::libcurl'
expect_links fail platform/CMakeLists.txt 'PUBLIC engine_core PRIVATE engine_render'
expect_links fail platform/CMakeLists.txt 'PUBLIC engine_core' 'PRIVATE engine_sdl  # the decoder'
expect_links fail platform/http/CMakeLists.txt 'PUBLIC sarvoli_game'
expect_links pass game/model/CMakeLists.txt 'PUBLIC engine_core'
expect_links fail game/model/CMakeLists.txt 'PUBLIC engine_core engine_ui'
expect_links pass game/CMakeLists.txt 'PUBLIC engine_core engine_ui sarvoli_platform'

[ "$failures" -eq 0 ] || exit 1
echo "check_layers_test: the check lets through and stops what it should"
