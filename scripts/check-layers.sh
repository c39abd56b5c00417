#!/usr/bin/env bash
# Fails when an include crosses the layers the wrong way, and names each one:
#   engine/ includes nothing from platform/, game/ or app/, and its modules keep their order: each includes
#     only the modules before it in the list below (engine/core only itself);
#   platform/ uses only engine/core/ (and itself) of the project's own folders: in its includes and in the
#     project libraries its CMake files link (engine_core, not engine_sdl);
#   game/ includes no concrete backend (engine/sdl/, engine/headless/), nor the driver (engine/automation/),
#     nor app/ (nor tests/, which no checked folder includes);
#   the folders of game/ include each other one way only (no two of them reach each other, directly or
#     through others);
#   the model (game/model/) includes only engine/core/, itself and the standard library (an angle-bracket
#     include whose name has no folder and no extension: <map>, not <fmt/format.h> nor <SDL.h>), and its
#     CMake files link no project library but engine_core.
# An angle-bracket include of a project folder (<engine/sdl/png_file.h>) counts as the quoted one.
# app/ wires everything and may include anything; tests/ and bench/ are not checked.
# usage: check-layers.sh [ROOT]   (ROOT: the repository, by default the one holding this script)
set -euo pipefail
root="${1:-$(dirname "${BASH_SOURCE[0]}")/..}"
cd "$root"

# The engine's modules from the bottom up.
engine_modules="core input tween audio physics render ui automation headless sdl"

# "file<TAB>included path" for every include of a project file (quoted, or in angle brackets naming a
# project folder) of the checked folders, and "file<TAB><name>" for every angle-bracket include of the model.
includes() {
  local folder
  for folder in engine platform game app; do
    [ -d "$folder" ] || continue
    find "$folder" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
      xargs -0 -r grep -H -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*("|<(engine|platform|game|app|tests)/)' |
      sed -E 's/^([^:]*):[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^">]*)[">].*/\1\t\2/'
  done
  [ -d game/model ] || return 0
  # A model that includes nothing in angle brackets is no failure of grep's.
  { find game/model -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -r grep -H -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*<' || true; } |
    sed -E 's/^([^:]*):[[:space:]]*#[[:space:]]*include[[:space:]]*(<[^>]*>).*/\1\t\2/'
}

# "file<TAB>@library" for every project library (engine_*, sarvoli_*) that a target_link_libraries call of
# the platform's or the model's CMake files names, the target being linked left out.
links() {
  local folder
  for folder in platform game/model; do
    [ -d "$folder" ] || continue
    find "$folder" -type f -name CMakeLists.txt -print0 |
      xargs -0 -r awk '
        FNR == 1 { inside = 0 }
        {
          line = $0
          sub(/#.*/, "", line)
          if (!inside && line ~ /target_link_libraries[[:space:]]*\(/) {
            inside = 1; first = 1
            sub(/.*target_link_libraries[[:space:]]*\(/, "", line)
          }
          if (!inside) next
          done = index(line, ")") > 0
          if (done) line = substr(line, 1, index(line, ")") - 1)
          count = split(line, words, /[[:space:]]+/)
          for (k = 1; k <= count; k++) {
            if (words[k] == "") continue
            if (first) { first = 0; continue }
            if (words[k] ~ /^(engine|sarvoli)_[A-Za-z0-9_]+$/) print FILENAME "\t@" words[k]
          }
          if (done) inside = 0
        }'
  done
}

# Reads "file<TAB>included" lines, prints one line per broken rule.
broken_rules() {
  awk -F '\t' -v engine_modules="$engine_modules" '
    function top(path) { return substr(path, 1, index(path, "/") - 1) }
    function within(path, folder) { return substr(path, 1, length(folder)) == folder }
    function second(path,   parts) { split(path, parts, "/"); return parts[2] }
    BEGIN { count = split(engine_modules, order, " "); for (i = 1; i <= count; i++) rank[order[i]] = i }
    substr($2, 1, 1) == "@" {
      library = substr($2, 2)
      if (library != "engine_core") {
        if (within($1, "game/model/")) print $1 ": links " library ": the model links no project library but engine_core"
        else print $1 ": links " library ": platform/ uses only engine/core/ (engine_core)"
      }
      next
    }
    substr($2, 1, 1) == "<" {
      if ($2 ~ /[.\/]/) print $1 ": includes " $2 ": the model includes only engine/core/ and the standard library"
      next
    }
    {
      file = $1; included = $2
      from = top(file); to = top(included)
      if (to == "") next  # a file beside the includer
      if (from == "engine" && (to == "platform" || to == "game" || to == "app" || to == "tests")) {
        print file ": includes " included ": engine/ includes nothing from " to "/"
      } else if (from == "engine" && to == "engine" && second(file) != second(included)) {
        if (!(second(file) in rank) || !(second(included) in rank)) {
          print file ": includes " included ": every folder of engine/ has its place in the module order of check-layers.sh"
        } else if (rank[second(included)] > rank[second(file)]) {
          print file ": includes " included ": engine/" second(file) "/ comes before engine/" second(included) "/ in the module order"
        }
      } else if (within(file, "game/model/") && !within(included, "engine/core/") && !within(included, "game/model/")) {
        print file ": includes " included ": the model includes only engine/core/ and the standard library"
      } else if (from == "platform" && to != "platform" && !within(included, "engine/core/")) {
        print file ": includes " included ": platform/ includes only engine/core/"
      } else if (from == "game" && (within(included, "engine/sdl/") || within(included, "engine/headless/"))) {
        print file ": includes " included ": game/ never includes a concrete backend"
      } else if (from == "game" && within(included, "engine/automation/")) {
        print file ": includes " included ": game/ does not know the driver; its adapters live in app/"
      } else if (from == "game" && (to == "app" || to == "tests")) {
        print file ": includes " included ": game/ includes nothing from " to "/"
      } else if (from == "game" && to == "game" && second(file) != second(included)) {
        edge = second(file) SUBSEP second(included)
        if (!(edge in example)) example[edge] = file " includes " included
        reaches[second(file), second(included)] = 1
        folders[second(file)] = 1; folders[second(included)] = 1
      }
    }
    END {
      # Which game folders reach which, through any chain of includes.
      for (k in folders) for (i in folders) for (j in folders)
        if (((i, k) in reaches) && ((k, j) in reaches)) reaches[i, j] = 1
      for (a in folders) for (b in folders)
        if (a < b && ((a, b) in reaches) && ((b, a) in reaches)) {
          line = "game/" a "/ and game/" b "/ include each other:"
          if ((a, b) in example) line = line " " example[a, b] ";"
          if ((b, a) in example) line = line " " example[b, a] ";"
          print line " the folders of game/ include each other one way only"
        }
    }'
}

problems="$({ includes; links; } | broken_rules | sort)"
if [ -n "$problems" ]; then
  printf '%s\n' "$problems" >&2
  echo "check-layers: $(printf '%s\n' "$problems" | wc -l) include(s) or link(s) cross the layers the wrong way" >&2
  exit 1
fi
echo "check-layers: every include and link keeps to the layers"
