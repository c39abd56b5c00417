#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/model/saved_data.h"

namespace sarvoli {

// The bytes of a save record, the same in the local save file and in the cloud saved game: one CBOR map
// keyed by the field names of SavedData. docs/save-format.md describes every key.

// Deepest nesting a record may have. A real record nests two levels (the record, then a map or list);
// anything far deeper is refused before it is parsed, so hostile input cannot exhaust the stack.
inline constexpr int kMaxSaveNesting = 16;

// Every value of every field's type comes back exactly from DecodeSavedData. A text that is not UTF-8 (a
// map key or a package id) cannot be CBOR and is left out.
std::vector<std::uint8_t> EncodeSavedData(const SavedData& record);

struct SaveDecodeResult {
    // Empty when the bytes are not a record at all (not CBOR, truncated, too deep, a map naming a key
    // twice, not a map).
    std::optional<SavedData> record;
    // Why there is no record.
    std::string error;
    // Fields and map entries that were missing or not a value of their type, one line each ("money: 12.5
    // is not an integer in -2147483648..2147483647"; a text or a map entry's name that is not UTF-8). A
    // field falls back to its default; a bad map or list entry is left out.
    std::vector<std::string> skipped;
};

// Reads a record from outside input (a file or the cloud): never throws, never trusts a number.
SaveDecodeResult DecodeSavedData(std::span<const std::uint8_t> bytes);

}  // namespace sarvoli
