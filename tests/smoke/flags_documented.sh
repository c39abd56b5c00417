#!/bin/sh
# The manual page's OPTIONS and docs/flags.md name exactly the flags of `sarvoli --help`: a new flag cannot
# be left out of either, nor a removed one linger. usage: flags_documented.sh SARVOLI MANUAL FLAGS_MD
set -eu
sarvoli="$1"
manual="$2"
reference="$3"
fail() { echo "flags_documented: $1" >&2; exit 1; }
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT

"$sarvoli" --help | sed -n 's/^  \(--[a-z-]*\).*/\1/p' | sort >"$folder/help"
[ -s "$folder/help" ] || fail "--help lists no flags"
sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$manual" | sed -n 's/^\.BI\{0,1\} \(\\-\\-[a-z\\-]*\).*/\1/p' |
    sed 's/\\-/-/g' | sort >"$folder/manual"
sed -n 's/^| `\(--[a-z-]*\)`.*/\1/p' "$reference" | sort >"$folder/reference"
for documented in manual reference; do
    if ! cmp -s "$folder/help" "$folder/$documented"; then
        fail "the $documented differs from --help (< only in --help, > only in the $documented):
$(diff "$folder/help" "$folder/$documented" | grep '^[<>]')"
    fi
done
