/*
 * Turns the JSON text of an ads settings file into the settings of two simulated networks. The
 * text is parsed first, then each network's object is read field by field through one shared
 * reader, which gathers the failures while the helpers carry on with a harmless value. Success is
 * therefore decided only at the end: one recorded failure discards the whole result, and the first
 * one becomes the error.
 */
#include "app/ad_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/regular_file.h"
#include "game/assets/json_field_reader.h"

namespace sarvoli::app {

namespace {

using json = nlohmann::json;

// A day is far beyond any delay a tester means; it keeps a typo from stalling a network for good.
constexpr double kLongestDelaySeconds = 24 * 60 * 60;

// Reads a delay between `min` and a day, both ends allowed. A refused value is recorded under its
// full path and replaced by 0, so the fields after it are still checked.
double Seconds(JsonFieldReader& reader, const json& network, const std::string& path, const char* key,
               double min) {
    const json* value = reader.Member(network, path, key);
    if (value == nullptr) {
        return 0;
    }
    // The type test must come first, because get<double>() throws on a value such as a text.
    if (!value->is_number() || value->get<double>() < min || value->get<double>() > kLongestDelaySeconds) {
        reader.Fail(
            JsonFieldReader::Join(path, key),
            "must be a number of seconds from " + std::to_string(static_cast<int>(min)) + " to 86400");
        return 0;
    }
    return value->get<double>();
}

std::string Reason(JsonFieldReader& reader, const json& network, const std::string& path, const char* key) {
    const json* value = reader.Member(network, path, key);
    if (value != nullptr && !value->is_string()) {
        reader.Fail(JsonFieldReader::Join(path, key), "must be a text (empty for none)");
    }
    // A value of the wrong type ends up as an empty text here, just like an absent one; only the
    // recorded failure tells them apart.
    return value != nullptr && value->is_string() ? value->get<std::string>() : std::string();
}

platform::SimulatedAdSettings Network(JsonFieldReader& reader, const json& networks, const char* name) {
    platform::SimulatedAdSettings settings;
    const std::string path = JsonFieldReader::Join("networks", name);
    const json* network = reader.Object(networks, "networks", name);
    if (network == nullptr) {
        // Without the network's object the defaults of SimulatedAdSettings stand.
        return settings;
    }
    settings.initDelaySeconds = Seconds(reader, *network, path, "initDelaySeconds", 0);
    settings.loadDelaySeconds = Seconds(reader, *network, path, "loadDelaySeconds", 0);
    settings.retryDelaySeconds = Seconds(reader, *network, path, "retryDelaySeconds", 0);
    settings.adSeconds = Seconds(reader, *network, path, "adSeconds", 1);
    const json* fill = reader.Member(*network, path, "fillRate");
    // Both 0 and 1 are accepted. An absent or refused rate leaves the default in place.
    if (fill != nullptr && (!fill->is_number() || fill->get<double>() < 0 || fill->get<double>() > 1)) {
        reader.Fail(JsonFieldReader::Join(path, "fillRate"), "must be a number from 0 to 1");
    } else if (fill != nullptr) {
        settings.fillRate = fill->get<double>();
    }
    if (std::optional<std::string> noFill = reader.Text(*network, path, "noFillReason")) {
        settings.noFillReason = *noFill;
    }
    settings.initFailure = Reason(reader, *network, path, "initFailure");
    settings.showFailure = Reason(reader, *network, path, "showFailure");
    return settings;
}

}  // namespace

std::optional<AdSettings> ReadAdSettings(const std::filesystem::path& file, std::string& error) {
    const std::optional<std::string> text = engine::ReadRegularFile(file, &error);
    if (!text) {
        return std::nullopt;
    }
    JsonFieldReader reader(file.string());
    const std::optional<json> document = reader.ReadDocument(*text);
    AdSettings settings;
    if (!document) {
        // Relies on the reader having recorded at least one failure whenever it returns no
        // document.
        error = reader.Errors().front();
        return std::nullopt;
    }
    if (const json* networks = reader.Object(*document, "", "networks")) {
        settings.yodo1 = Network(reader, *networks, "Yodo1");
        settings.appodeal = Network(reader, *networks, "Appodeal");
    }
    // Must follow both Network calls, since they report problems only through the reader.
    if (!reader.Ok()) {
        error = reader.Errors().front();
        return std::nullopt;
    }
    return settings;
}

}  // namespace sarvoli::app
