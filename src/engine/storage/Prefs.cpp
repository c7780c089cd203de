#include "engine/storage/Prefs.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace engine {
namespace {

constexpr std::string_view kFileName = "prefs.json";

// Only damage gives a larger number, and the counters built on it would overflow.
constexpr int kLargestInt = 1'000'000'000;

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct Store {
    std::optional<Values> values;                 // Empty until first used.
    std::set<std::string, std::less<>> mistyped;  // Keys already warned of.
    bool unsaved = false;
    bool changedSinceLastTry = false;

    void MarkChanged() { unsaved = changedSinceLastTry = true; }
};

Value ToValue(const Json& json) {
    switch (json.GetType()) {
        case Json::Type::Integer: return std::clamp(json.AsInt(), -kLargestInt, kLargestInt);
        case Json::Type::Real: return json.AsFloat();
        default: return json.AsText();
    }
}

Values Load() {
    const std::filesystem::path file = files::InDataFolder(kFileName);
    try {
        const Json json = Json::Parse(files::Read(file).value_or("{}"));
        Values values;
        for (const auto& [key, value] : json.Members()) values[key] = ToValue(value);
        return values;
    } catch (const std::runtime_error& error) {
        LogWarning("{0} is set aside: {1}", kFileName, error.what());
        files::SetAside(file);
        return {};
    }
}

Values& Loaded() {
    Store& store = PerRun<Store>();
    if (!store.values) store.values = Load();
    return *store.values;
}

template <class T>
const T* Find(std::string_view key) {
    const Values& values = Loaded();
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T>
void Set(std::string_view key, T value) {
    if (const T* old = Find<T>(key); old && *old == value) return;
    Loaded().insert_or_assign(std::string(key), std::move(value));
    PerRun<Store>().MarkChanged();
}

// A value of another type than the one asked for, which a damaged file gives, is read as the caller's default. Once
// named, the default takes its place, to be saved with the frame's changes, so that the next start has nothing to say.
template <class T>
T Read(std::string_view key, T fallback) {
    if (const T* value = Find<T>(key)) return *value;
    if (Loaded().contains(key) && PerRun<Store>().mistyped.emplace(key).second) {
        LogWarning("{0}: {1} holds a value of another type, and its default is used", kFileName, key);
        Set(key, fallback);
    }
    return fallback;
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
    return Read(key, fallback);
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    // Other JSON writers drop the ".0" of a whole number.
    if (const int* whole = Find<int>(key)) return static_cast<float>(*whole);
    return Read(key, fallback);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    return Read(key, std::string(fallback));
}

void Prefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity, and one such value must not cost the whole file.
    Set(key, std::isfinite(value) ? value : 0.f);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Prefs::HasKey(std::string_view key) {
    return Loaded().contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
    if (Loaded().erase(std::string(key)) > 0) PerRun<Store>().MarkChanged();
}

void Prefs::DeleteAll() {
    Loaded().clear();
    PerRun<Store>().MarkChanged();
}

void Prefs::Save() {
    Store& store = PerRun<Store>();
    if (!store.unsaved) return;
    store.changedSinceLastTry = false;
    Json json = Json::Object{};
    for (const auto& [key, value] : Loaded()) json.Add(key, std::visit([](const auto& v) { return Json(v); }, value));
    store.unsaved = !files::Replace(files::InDataFolder(kFileName), json.Write(JsonStyle::Indented));
}

void Prefs::SaveIfChanged() {
    if (PerRun<Store>().changedSinceLastTry) Save();
}

}  // namespace engine
