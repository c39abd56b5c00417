#!/bin/sh
# The README is a newcomer's first page, so everything it shows must hold on this build:
# - it opens with the two commands, ./scripts/play.sh then ./scripts/test.sh (CI and reviewers run them);
# - every other shell block is either run here, with ./scripts/play.sh standing for the built program, and
#   prints exactly the plain block that follows it, or is one of the blocks this test cannot run, listed
#   below with the reason;
# - every relative link of the README and of docs/ names a file that exists.
# usage: readme_commands.sh SARVOLI SOURCE_DIR
set -eu
sarvoli="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
source_dir="$2"
readme="$source_dir/README.md"
fail() { echo "readme_commands: $1" >&2; exit 1; }
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT

# The blocks a test suite cannot run: play.sh and test.sh install Debian packages as root; play.sh opens a
# window and test.sh runs this very suite, twice. The install block rebuilds the tree and writes outside
# it; relocated_install and debian_package make the same install and package inside the build folder.
printf '%s\n' './scripts/play.sh' >"$folder/not_run.play"
printf '%s\n' './scripts/test.sh' >"$folder/not_run.test"
cat >"$folder/not_run.install" <<'EOF'
cmake --preset release && cmake --build --preset release
cmake --install build/release --prefix ~/.local        # or /usr/local as root
(cd build/release && cpack)                            # build/release/sarvoli_<version>_amd64.deb
EOF

# Each fenced block of the README becomes block.N (its lines) and block.N.kind (the word after the fence).
awk -v dir="$folder" '
    /^```/ {
        if (inside) { inside = 0; close(file); next }
        inside = 1; n++; file = dir "/block." n
        printf "" > file
        print substr($0, 4) > (file ".kind"); close(file ".kind")
        next
    }
    inside { print > file }' "$readme"
[ -f "$folder/block.2" ] || fail "the README has fewer than two code blocks"
cmp -s "$folder/block.1" "$folder/not_run.play" || fail "the README's first block is not ./scripts/play.sh"
cmp -s "$folder/block.2" "$folder/not_run.test" || fail "the README's second block is not ./scripts/test.sh"

is_not_run() {
    for listed in "$folder"/not_run.*; do
        if cmp -s "$1" "$listed"; then return 0; fi
    done
    return 1
}

run=0
n=1
while [ -f "$folder/block.$n" ]; do
    block="$folder/block.$n"
    next_block="$folder/block.$((n + 1))"
    if [ "$(cat "$block.kind")" != sh ] || is_not_run "$block"; then
        n=$((n + 1))
        continue
    fi
    [ -f "$next_block" ] && [ -z "$(cat "$next_block.kind")" ] ||
        fail "the README's command block $n is neither listed as not run nor followed by its output:
$(cat "$block")"
    sed -e 's|\./scripts/play\.sh|"$sarvoli"|g' "$block" >"$folder/command.sh"
    (cd "$folder" && sarvoli="$sarvoli" sh "$folder/command.sh") >"$folder/printed" 2>/dev/null ||
        fail "the README's command failed: $(cat "$block")"
    diff "$next_block" "$folder/printed" >&2 ||
        fail "the README shows another output than its command prints: $(cat "$block")"
    run=$((run + 1))
    n=$((n + 2))
done
[ "$run" -gt 0 ] || fail "no command of the README was run"

# Relative links: [text](target), the target without its #anchor, from the folder of the linking file.
for page in "$readme" "$source_dir"/docs/*.md; do
    base="$(dirname "$page")"
    grep -o '\]([^)]*)' "$page" | sed -e 's/^](//' -e 's/)$//' | while read -r target; do
        case "$target" in
            http://* | https://* | mailto:* | \#*) continue ;;
        esac
        file="${target%%#*}"
        [ -e "$base/$file" ] || fail "$(basename "$page") links to $target, which does not exist"
    done
done
