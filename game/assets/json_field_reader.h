#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/localized_text.h"

namespace sarvoli {

// Reads typed values out of one asset document and collects an error for every bad one, each naming the
// file, the field's path and the value: "assets/catalogue.json: toppings[3].waitTimer has 5 entries, needs
// 6". Every reader returns nullopt after reporting, so a loader can read on and report all problems at once.
// A value is quoted only by its start, however large it is.
class JsonFieldReader {
  public:
    using json = nlohmann::json;

    static constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();

    explicit JsonFieldReader(std::string file) : file_(std::move(file)) {}

    const std::string& File() const { return file_; }
    const std::vector<std::string>& Errors() const { return errors_; }
    bool Ok() const { return errors_.empty(); }

    // The whole text of the file as a JSON object, or nullopt after reporting why it is not one: a text
    // that cannot be read as JSON (a syntax error, a number too large for its type, nesting too deep) as
    // "<file>:<line>:<column>: not valid JSON: <reason>", another kind of document by its type.
    std::optional<json> ReadDocument(std::string_view text);

    // Reports "<file>: <path> <problem>".
    void Fail(std::string_view path, std::string_view problem);

    // A text value from the document as a problem quotes it: its start, on one line ("is \"Mi\\nrot\"").
    static std::string Quote(std::string_view text);

    // "toppings[3]" + "waitTimer" = "toppings[3].waitTimer"; a top-level field has no leading dot.
    static std::string Join(std::string_view path, std::string_view key);
    static std::string Index(std::string_view path, std::size_t index);

    // The member `key` of `object` (at `path`), reporting a missing one.
    const json* Member(const json& object, std::string_view path, std::string_view key);
    // The member when it is a JSON object / array.
    const json* Object(const json& object, std::string_view path, std::string_view key);
    const json* Array(const json& object, std::string_view path, std::string_view key);

    std::optional<int> Int(const json& object, std::string_view path, std::string_view key,
                           std::int64_t min = 0, std::int64_t max = kIntMax);
    // A finite number greater than `above`.
    std::optional<double> NumberAbove(const json& object, std::string_view path, std::string_view key,
                                      double above);
    std::optional<bool> Bool(const json& object, std::string_view path, std::string_view key);
    // A text that is not empty.
    std::optional<std::string> Text(const json& object, std::string_view path, std::string_view key);
    // Integers of at least `min`; `size` entries exactly, or any number but none when `size` is 0.
    std::optional<std::vector<int>> IntTable(const json& object, std::string_view path, std::string_view key,
                                             std::size_t size, std::int64_t min = 0);
    // [Indonesian, English], both non-empty.
    std::optional<LocalizedText> Localized(const json& object, std::string_view path, std::string_view key);

  private:
    const json* MemberOfKind(const json& object, std::string_view path, std::string_view key,
                             bool (json::*isKind)() const noexcept, std::string_view kind);
    std::optional<int> IntValue(const json& value, std::string_view path, std::int64_t min, std::int64_t max);
    std::optional<std::string> TextValue(const json& value, std::string_view path);

    std::string file_;
    std::vector<std::string> errors_;
};

}  // namespace sarvoli
