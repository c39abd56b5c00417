#!/usr/bin/env bash
# Fails when an include crosses the layers the wrong way, and names each one:
#   engine/ includes nothing from platform/, game/ or app/;
#   platform/ includes only engine/core/ (and itself);
#   game/ includes no concrete backend (engine/sdl/, engine/headless/), nor the driver (engine/automation/),
#     nor app/ (nor tests/, which no checked folder includes);
#   the folders of game/ include each other one way only (no two of them reach each other, directly or
#     through others).
# app/ wires everything and may include anything; tests/ and bench/ are not checked.
# usage: check-layers.sh [ROOT]   (ROOT: the repository, by default the one holding this script)
set -euo pipefail
root="${1:-$(dirname "${BASH_SOURCE[0]}")/..}"
cd "$root"

# "file<TAB>included path" for every quoted include of the checked folders.
includes() {
  local folder
  for folder in engine platform game app; do
    [ -d "$folder" ] || continue
    find "$folder" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
      xargs -0 -r grep -H -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' |
      sed -E 's/^([^:]*):[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1\t\2/'
  done
}

# Reads "file<TAB>included" lines, prints one line per broken rule.
broken_rules() {
  awk -F '\t' '
    function top(path) { return substr(path, 1, index(path, "/") - 1) }
    function within(path, folder) { return substr(path, 1, length(folder)) == folder }
    function second(path,   parts) { split(path, parts, "/"); return parts[2] }
    {
      file = $1; included = $2
      from = top(file); to = top(included)
      if (to == "") next  # a file beside the includer
      if (from == "engine" && (to == "platform" || to == "game" || to == "app" || to == "tests")) {
        print file ": includes " included ": engine/ includes nothing from " to "/"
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

problems="$(includes | broken_rules | sort)"
if [ -n "$problems" ]; then
  printf '%s\n' "$problems" >&2
  echo "check-layers: $(printf '%s\n' "$problems" | wc -l) include(s) cross the layers the wrong way" >&2
  exit 1
fi
echo "check-layers: every include keeps to the layers"
