/*
 * Keeps two version numbers in the preferences, for the first and for the latest start, and works
 * out the running one from the platform's version text. Numbers are compared and stored in the
 * form that ToNumber makes.
 */
#include "framework/storage/VersionManager.h"

#include <stdexcept>

#include "engine/storage/Prefs.h"
#include "framework/Prelude.h"
#include "platform/Platform.h"

namespace spades {
namespace {

// For players who started before the first version was recorded.
constexpr int kOldestVersion = 10000;

int RunningVersion() {
    return VersionManager::ToNumber(platform::Platform::Get().applicationVersion);
}

int StoredOrRunning(const char* key) {
    // The fallback is only returned and not stored, so the key stays absent until a setter runs.
    return Prefs::HasKey(key) ? Prefs::GetInt(key) : RunningVersion();
}

}  // namespace

int VersionManager::FirstLoginVersion() {
    return StoredOrRunning(firstLoginVersionKey);
}

int VersionManager::CurrentLoginVersion() {
    return StoredOrRunning(curVersionLoginKey);
}

void VersionManager::SetFirstLoginVersion(int version) {
    Prefs::SetInt(firstLoginVersionKey, version);
}

void VersionManager::SetCurrentLoginVersion(int version) {
    Prefs::SetInt(curVersionLoginKey, version);
}

void VersionManager::SetFirstLoginVersion() {
    SetFirstLoginVersion(RunningVersion());
    SetCurrentLoginVersion(RunningVersion());
}

void VersionManager::SetCurrentVersion() {
    SetCurrentLoginVersion(RunningVersion());
    // A first version that is already stored stays as it is; a missing one becomes 10000, which
    // stands for 1.0.0.
    if (!Prefs::HasKey(firstLoginVersionKey)) SetFirstLoginVersion(kOldestVersion);
}

int VersionManager::ToNumber(std::string_view version) {
    const std::vector<std::string> parts = Split(version, ".");
    int number = 0;
    for (const std::string& part : parts) {
        const std::optional<int> value = ParseInt(part);
        if (!value || parts.size() != 3) throw std::invalid_argument(Format("'{0}' is not a version", version));
        // "1.2.3" goes through 1 and 102 to 10203. The second and third parts must stay below 100:
        // "1.0.100" would give 10100, the same as "1.1.0".
        number = number * 100 + *value;
    }
    return number;
}

}  // namespace spades
