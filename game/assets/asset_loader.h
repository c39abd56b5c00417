#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/assets/json_field_reader.h"
#include "game/core/catalogue.h"
#include "game/core/message_texts.h"
#include "game/core/screen_texts.h"

namespace sarvoli {

// The outcome of loading one asset file: the value, or every problem found in the file.
template <class T>
struct AssetResult {
    std::optional<T> value;
    std::vector<std::string> errors;  // "<file>: <field> <problem with the value>", one per problem

    bool Ok() const { return value.has_value(); }
};

// Every asset file's text is read here: `document` must be one JSON object, which `read` turns into a T,
// reporting each bad value through the reader. The value comes back only when nothing at all was wrong;
// otherwise every problem, each naming the file (and for a text that is not JSON, the line and column).
template <class T, class Read>
AssetResult<T> ParseAssetDocument(std::string_view document, const std::string& file, Read read) {
    JsonFieldReader reader(file);
    const std::optional<nlohmann::json> root = reader.ReadDocument(document);
    std::optional<T> value;
    if (root) {
        value = read(*root, reader);
    }
    if (!value || !reader.Ok()) {
        return {std::nullopt, reader.Errors()};
    }
    return {std::move(value), {}};
}

// The text of an asset file, or nullopt with "<file>: cannot be read: <reason>" in `error`. Files are
// refused past 4 MB: no asset comes near that, and a runaway file must not exhaust memory.
std::optional<std::string> ReadAssetFile(const std::filesystem::path& file, std::string& error);

// Reads `name` from `folder` and hands its text to `parse`; a file that cannot be read is one error that
// names it.
template <class T>
AssetResult<T> LoadAssetFile(const std::filesystem::path& folder, std::string_view name,
                             AssetResult<T> (*parse)(std::string_view, const std::string&)) {
    const std::filesystem::path file = folder / name;
    std::string error;
    const std::optional<std::string> document = ReadAssetFile(file, error);
    if (!document) {
        return {std::nullopt, {std::move(error)}};
    }
    return parse(*document, file.string());
}

// Reads the game's data files from the asset folder, checks every value and reports what is wrong with
// the file, the field and the value named. Nothing here throws; scene builders hand the values to the
// components, which never read files themselves.
class AssetLoader {
  public:
    explicit AssetLoader(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& Folder() const { return folder_; }

    // catalogue.json: the item records in item order, the bowl-set table and a new player's wallet.
    AssetResult<Catalogue> LoadCatalogue() const;
    // texts.json: every message text in both languages.
    AssetResult<MessageTexts> LoadTexts() const;
    // screens.json: the screens' own titles and labels in both languages, by key.
    AssetResult<ScreenTexts> LoadScreenTexts() const;

    // The same checks on a document already in memory; `file` names it in the messages.
    static AssetResult<Catalogue> ParseCatalogue(std::string_view document, const std::string& file);
    static AssetResult<MessageTexts> ParseTexts(std::string_view document, const std::string& file);
    static AssetResult<ScreenTexts> ParseScreenTexts(std::string_view document, const std::string& file);

  private:
    std::filesystem::path folder_;
};

}  // namespace sarvoli
