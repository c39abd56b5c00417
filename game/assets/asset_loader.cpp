/*
 * Turns the text of three JSON asset files into the item catalogue, the message texts and the
 * screen texts. Each Load method reads a file under folder_ and passes its text to the matching
 * static Parse method, which does its reading inside ParseAssetDocument. The Read helpers of one
 * document share a JsonFieldReader: a helper that meets a bad value reports it there and gives up
 * its own part, so one pass can gather several problems. A partly filled result may leave a
 * helper, but ParseAssetDocument returns a value only when the reader has no problem on record.
 */
#include "game/assets/asset_loader.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/json_reader.h"
#include "engine/core/regular_file.h"
#include "game/assets/json_field_reader.h"

namespace sarvoli {
namespace {

using json = nlohmann::json;

// Asset files are small; a larger one is a mistake, not data.
constexpr std::uintmax_t kMaxAssetBytes = 4 * 1024 * 1024;

// The item named by record.name, which must come after `previous` in item order (so the catalogue is in
// item order without repeats) and must not be the bowl, whose table is bowlData.
std::optional<Topping> ReadItemName(const json& record, const std::string& path,
                                    std::optional<Topping> previous, JsonFieldReader& reader) {
    const auto name = reader.Text(record, path, "name");
    if (!name) {
        return std::nullopt;
    }
    const std::string where = JsonFieldReader::Join(path, "name");
    const std::optional<Topping> item = ToppingFromName(*name);
    if (!item || *item == Topping::Mangkok) {
        reader.Fail(where, fmt::format("is {}, needs an item name from Mirot to OrangeJuice",
                                       JsonFieldReader::Quote(*name)));
        return std::nullopt;
    }
    // Equality fails too, which is what keeps repeats out: the same name twice in a row gives
    // *item == *previous and is refused. The first record has no previous and passes.
    if (previous && *item <= *previous) {
        reader.Fail(where,
                    fmt::format("is {}, needs an item after \"{}\" (records go in item order, once each)",
                                JsonFieldReader::Quote(*name), ToppingName(*previous)));
        return std::nullopt;
    }
    return item;
}

// Builds one Definition from a record. The fields are read one after another before their results
// are tested, so a bad picture does not keep a bad price in the same record from being looked at.
std::optional<Toppings::Definition> ReadItem(const json& record, const std::string& path,
                                             std::optional<Topping> previous, JsonFieldReader& reader) {
    if (!record.is_object()) {
        reader.Fail(path, fmt::format("is a JSON {}, needs an object", record.type_name()));
        return std::nullopt;
    }
    const auto item = ReadItemName(record, path, previous, reader);
    auto picture = reader.Text(record, path, "picture");
    const auto owned = reader.Bool(record, path, "owned");
    const auto amount = reader.Int(record, path, "amount", 1);
    const auto refillTime = reader.NumberAbove(record, path, "refillTime", 0);
    const auto unlockPrice = reader.Int(record, path, "unlockPrice");
    auto prices = reader.IntTable(record, path, "refillAmountPrices", Toppings::kTableSize);
    auto waits = reader.IntTable(record, path, "waitTimer", Toppings::kTableSize);
    auto costs = reader.IntTable(record, path, "instantCost", Toppings::kTableSize);
    auto names = reader.Localized(record, path, "itemLang");
    // The optionals are dereferenced below, which needs each of them to hold a value, so a single
    // miss gives up the record. The test asks whether a value is there, not whether it is nonzero:
    // an unlock price of 0 counts as present.
    if (!item || !picture || !owned || !amount || !refillTime || !unlockPrice || !prices || !waits ||
        !costs || !names) {
        return std::nullopt;
    }
    return Toppings::Definition{*item,
                                std::move(*picture),
                                *owned,
                                *amount,
                                static_cast<float>(*refillTime),
                                *unlockPrice,
                                std::move(*prices),
                                std::move(*waits),
                                std::move(*costs),
                                std::move(*names)};
}

void ReadItems(const json& root, JsonFieldReader& reader, std::vector<Toppings>& items) {
    const json* records = reader.Array(root, "", "toppings");
    if (!records) {
        return;
    }
    if (records->empty()) {
        reader.Fail("toppings", "is empty, needs a record for every item sold");
        return;
    }
    std::optional<Topping> previous;
    for (std::size_t index = 0; index < records->size(); ++index) {
        auto definition =
            ReadItem((*records)[index], JsonFieldReader::Index("toppings", index), previous, reader);
        if (definition) {
            // `previous` moves on only past a complete record. With records A, B, C in item order
            // and a bad amount in B, C is compared with A, so the fault in B does not bring a
            // second report for C.
            previous = definition->name;
            items.emplace_back(std::move(*definition));
        }
    }
}

// Reads the price table first because its length sets the size asked of the other two: with 4
// prices, instantCost and waitTimer are each asked for 4 entries.
std::optional<BowlData> ReadBowlData(const json& root, JsonFieldReader& reader) {
    const json* table = reader.Object(root, "", "bowlData");
    if (!table) {
        return std::nullopt;
    }
    const std::string path = "bowlData";
    auto prices = reader.IntTable(*table, path, "unlockPrice", 0);
    // The three tables are indexed alike, one entry per bowl that can be bought.
    const std::size_t bowls = prices ? prices->size() : 0;
    // When the prices could not be read, `bowls` is 0, the same size argument the price table
    // itself is read with. The function then returns nullopt whatever these two tables give.
    auto costs = reader.IntTable(*table, path, "instantCost", bowls);
    auto waits = reader.IntTable(*table, path, "waitTimer", bowls);
    auto names = reader.Localized(*table, path, "itemLang");
    if (!prices || !costs || !waits || !names) {
        return std::nullopt;
    }
    return BowlData(std::move(*prices), std::move(*costs), std::move(*waits), std::move(*names));
}

std::optional<StartingWallet> ReadWallet(const json& root, JsonFieldReader& reader) {
    const json* wallet = reader.Object(root, "", "newPlayer");
    if (!wallet) {
        return std::nullopt;
    }
    const std::string path = "newPlayer";
    const auto money = reader.Int(*wallet, path, "money");
    const auto token = reader.Int(*wallet, path, "token");
    const auto lives = reader.Int(*wallet, path, "lives", 0, 5);
    const auto minutesAddLives = reader.NumberAbove(*wallet, path, "minutesAddLives", 0);
    const auto bonusToken = reader.Int(*wallet, path, "BonusToken");
    if (!money || !token || !lives || !minutesAddLives || !bonusToken) {
        return std::nullopt;
    }
    return StartingWallet{*money, *token, *lives, *minutesAddLives, *bonusToken};
}

// Whether `text` carries what its readers replace.
bool HasPlaceholder(const std::string& text, MessageTexts::Placeholder placeholder) {
    switch (placeholder) {
        case MessageTexts::Placeholder::None:
            return true;
        case MessageTexts::Placeholder::ReplaceSymbol:
            return text.find("{N}") != std::string::npos;
        // "Need N more" holds two capital Ns and fails, as the one in "Need" would be replaced as
        // well; "Buy N more" holds one and passes.
        case MessageTexts::Placeholder::LetterN:
            // Every capital N is replaced, so the text must hold exactly one.
            return std::ranges::count(text, 'N') == 1;
    }
    return false;
}

// ReadMessage asks for this name after HasPlaceholder has failed, and None cannot fail there, so
// the second branch speaks for LetterN.
std::string_view PlaceholderName(MessageTexts::Placeholder placeholder) {
    return placeholder == MessageTexts::Placeholder::ReplaceSymbol ? "{N}" : "N";
}

void ReadMessage(const json& root, const MessageTexts::Field& field, JsonFieldReader& reader,
                 MessageTexts& texts) {
    auto text = reader.Localized(root, "", field.name);
    if (!text) {
        return;
    }
    for (std::size_t language = 0; language < text->size(); ++language) {
        if (!HasPlaceholder((*text)[language], field.placeholder)) {
            reader.Fail(
                JsonFieldReader::Index(field.name, language),
                fmt::format("is {}, needs the placeholder {}{}", engine::JsonStart(json((*text)[language])),
                            PlaceholderName(field.placeholder),
                            field.placeholder == MessageTexts::Placeholder::LetterN ? " exactly once" : ""));
        }
    }
    // field.text is a pointer to a member of MessageTexts, and . binds tighter than .*, so this
    // writes the member of `texts` that the field selects. It is stored even after a failed
    // placeholder check, since the reported problem makes ParseAssetDocument drop the result.
    texts.*field.text = std::move(*text);
}

// "prerequisites": {"Tongcai": "Emping", ...}: each item is offered once the item it names is owned. The
// file may leave it out: then every item is on sale from the start.
std::vector<Prerequisite> ReadPrerequisites(const json& root, JsonFieldReader& reader) {
    std::vector<Prerequisite> prerequisites;
    if (!root.contains("prerequisites")) {
        return prerequisites;
    }
    const json* table = reader.Object(root, "", "prerequisites");
    if (!table) {
        return prerequisites;
    }
    for (const auto& [name, value] : table->items()) {
        const std::string path = JsonFieldReader::Join("prerequisites", name);
        const std::optional<Topping> item = ToppingFromName(name);
        // The type is tested before get, which would throw on a value that is not a string. A
        // number or a list thus becomes nullopt and shares the message for an unknown name.
        const std::optional<Topping> needs =
            value.is_string() ? ToppingFromName(value.get<std::string>()) : std::nullopt;
        // An item that needs itself could never come on sale, so such a pair is refused like an
        // unknown name. {"Emping": "Emping"} is reported, and the loop goes on to the next entry.
        if (!item || !needs || *item == *needs) {
            reader.Fail(path, fmt::format("is {}, needs an item name mapped to another item's name",
                                          engine::JsonStart(value)));
            continue;
        }
        prerequisites.push_back({*item, *needs});
    }
    return prerequisites;
}

}  // namespace

AssetResult<Catalogue> AssetLoader::ParseCatalogue(std::string_view document, const std::string& file) {
    return ParseAssetDocument<Catalogue>(
        document, file, [](const json& root, JsonFieldReader& reader) -> std::optional<Catalogue> {
            Catalogue catalogue;
            ReadItems(root, reader, catalogue.toppings);
            auto bowlData = ReadBowlData(root, reader);
            const auto wallet = ReadWallet(root, reader);
            if (!bowlData || !wallet) {
                return std::nullopt;
            }
            catalogue.bowlData = std::move(*bowlData);
            catalogue.wallet = *wallet;
            catalogue.prerequisites = ReadPrerequisites(root, reader);
            return catalogue;
        });
}

// Goes through the fixed list of fields, not the document's keys, so a message that the document
// lacks is still looked for.
AssetResult<MessageTexts> AssetLoader::ParseTexts(std::string_view document, const std::string& file) {
    return ParseAssetDocument<MessageTexts>(document, file, [](const json& root, JsonFieldReader& reader) {
        MessageTexts texts;
        for (const MessageTexts::Field& field : MessageTexts::Fields()) {
            ReadMessage(root, field, reader, texts);
        }
        return texts;
    });
}

// Works the other way round from ParseTexts: the document's own keys decide which texts exist, and
// the value under each must read as a localized text.
AssetResult<ScreenTexts> AssetLoader::ParseScreenTexts(std::string_view document, const std::string& file) {
    return ParseAssetDocument<ScreenTexts>(document, file, [](const json& root, JsonFieldReader& reader) {
        std::map<std::string, LocalizedText, std::less<>> texts;
        for (const auto& [key, value] : root.items()) {
            if (auto text = reader.Localized(root, "", key)) {
                texts.emplace(key, std::move(*text));
            }
        }
        return ScreenTexts(std::move(texts));
    });
}

AssetResult<Catalogue> AssetLoader::LoadCatalogue() const {
    // ParseCatalogue is static, so its address fits the plain function pointer LoadAssetFile
    // takes, and the compiler deduces the result type from it.
    return LoadAssetFile(folder_, "catalogue.json", &ParseCatalogue);
}

AssetResult<MessageTexts> AssetLoader::LoadTexts() const {
    return LoadAssetFile(folder_, "texts.json", &ParseTexts);
}

AssetResult<ScreenTexts> AssetLoader::LoadScreenTexts() const {
    return LoadAssetFile(folder_, "screens.json", &ParseScreenTexts);
}

// `error` is written only on failure and keeps its old content on success, so a caller must go by
// the returned optional.
std::optional<std::string> ReadAssetFile(const std::filesystem::path& file, std::string& error) {
    std::string reason;
    std::optional<std::string> document = engine::ReadRegularFile(file, &reason, kMaxAssetBytes);
    if (!document) {
        error = fmt::format("{}: cannot be read: {}", file.string(), reason);
    }
    return document;
}

}  // namespace sarvoli
