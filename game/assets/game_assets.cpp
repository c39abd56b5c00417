/*
 * Reads the asset documents of one folder and gives back either one filled GameAssets or the
 * errors of the parts that failed. LoadGameAssets runs the loaders first and judges afterwards, so
 * a single start reports the problems of several files together. The parts are then moved into the
 * result one by one, and a failed part resets the whole value, which makes the steps after it fail
 * too. Two steps need more than one file: the kinds the levels name are looked up among the
 * customers, and the drawn pictures are laid over the catalogue's.
 */
#include "game/assets/game_assets.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/assets/json_field_reader.h"

namespace sarvoli {

namespace {

// Copies rather than moves, so the part keeps its errors for the Ok() calls that follow; the order
// of the calls is the order of the messages.
template <class T>
void Collect(AssetResult<T>& part, std::vector<std::string>& errors) {
    errors.insert(errors.end(), part.errors.begin(), part.errors.end());
}

// Every kind a level sends must be one that customers.json describes.
void CheckLevelKinds(const LevelListAssets& levels, const CustomerAssets& customers,
                     std::vector<std::string>& errors) {
    for (std::size_t i = 0; i < levels.customerKinds.size(); ++i) {
        const std::string& name = levels.customerKinds[i];
        // Names are compared exactly, so "Boss" does not match "boss".
        if (std::ranges::none_of(customers.kinds,
                                 [&name](const CustomerKind& kind) { return kind.name == name; })) {
            errors.push_back(fmt::format("levels.json: customerKinds[{}] is {}, not a kind of customers.json",
                                         i, JsonFieldReader::Quote(name)));
        }
    }
}

// Every item art.json draws shows its picture wherever the catalogue's picture is shown: the counter's
// buttons, the order balloons, the bowl and the shop.
void DrawItems(const ArtAssets& art, Catalogue& catalogue) {
    for (Toppings& record : catalogue.toppings) {
        // An item whose sprite tests false keeps the picture the catalogue came with.
        if (engine::Sprite drawn = ArtAssets::Find(art.items, record.Name())) {
            record.SetImage(std::move(drawn));
        }
    }
}

}  // namespace

AssetResult<GameAssets> LoadGameAssets(const std::filesystem::path& folder) {
    const AssetLoader loader(folder);
    AssetResult<Catalogue> catalogue = loader.LoadCatalogue();
    AssetResult<MessageTexts> texts = loader.LoadTexts();
    AssetResult<ScreenTexts> screens = loader.LoadScreenTexts();
    AssetResult<LevelValues> level = LoadLevelValues(folder);
    AssetResult<CustomerAssets> customers = LoadCustomerAssets(folder);
    AssetResult<CounterAssets> counter = LoadCounterAssets(folder);
    AssetResult<LevelListAssets> levels = LoadLevelListAssets(folder);
    AssetResult<RemoteAssets> remote = LoadRemoteAssets(folder);
    AssetResult<BowlCleanAssets> bowl = LoadBowlCleanAssets(folder);
    AssetResult<WheelAssets> wheel = LoadWheelAssets(folder);
    AssetResult<ArtAssets> art = LoadArtAssets(folder);
    AssetResult<GameAssets> result;
    Collect(catalogue, result.errors);
    Collect(texts, result.errors);
    Collect(screens, result.errors);
    Collect(level, result.errors);
    Collect(customers, result.errors);
    Collect(counter, result.errors);
    Collect(levels, result.errors);
    Collect(remote, result.errors);
    Collect(bowl, result.errors);
    Collect(wheel, result.errors);
    Collect(art, result.errors);
    // Needs both values, and must run before they are moved into the result below.
    if (customers.Ok() && levels.Ok()) {
        CheckLevelKinds(*levels.value, *customers.value, result.errors);
    }
    // result.value comes into being here; when it stays empty, the steps below take their else
    // branch and reset what is already empty.
    if (catalogue.Ok() && texts.Ok() && screens.Ok()) {
        // Field by field, so a new asset file only adds its own lines.
        result.value.emplace();
        result.value->catalogue = std::move(*catalogue.value);
        result.value->texts = std::move(*texts.value);
        result.value->screens = std::move(*screens.value);
    }
    if (result.value && customers.Ok()) {
        result.value->customers = std::move(*customers.value);
    } else {
        result.value.reset();
    }
    if (result.value && level.Ok()) {
        result.value->level = std::move(*level.value);
    } else {
        result.value.reset();
    }
    if (result.value && counter.Ok()) {
        result.value->counter = std::move(*counter.value);
    } else {
        result.value.reset();
    }
    if (result.value && remote.Ok()) {
        result.value->remote = std::move(*remote.value);
    } else {
        result.value.reset();
    }
    if (result.value && bowl.Ok()) {
        result.value->bowl = std::move(*bowl.value);
    } else {
        result.value.reset();
    }
    if (result.value && wheel.Ok()) {
        result.value->wheel = std::move(*wheel.value);
    } else {
        result.value.reset();
    }
    if (result.value && art.Ok()) {
        result.value->art = std::move(*art.value);
        // Works on the catalogue inside the result, since the local one was moved from above.
        DrawItems(result.value->art, result.value->catalogue);
    } else {
        result.value.reset();
    }
    // A kind that customers.json lacks leaves both files Ok(), so the error list has to be asked
    // as well before the value is given out.
    if (result.value && levels.Ok() && result.errors.empty()) {
        result.value->levels = std::move(*levels.value);
    } else {
        result.value.reset();
    }
    return result;
}

}  // namespace sarvoli
