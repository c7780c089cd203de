/*
 * Holds a publisher's settings as a map from key to text, filled from JSON by Parse or one at a
 * time by Set.
 */
#include "platform/Deployment.h"

#include "engine/storage/Json.h"

namespace platform {

Deployment Deployment::Parse(std::string_view json) {
    const engine::Json object = engine::Json::Parse(json);
    Deployment deployment;
    for (const auto& [key, value] : object.Members()) {
        try {
            // If a key comes up twice, the later value wins.
            deployment.Set(key, value.AsText());
        } catch (const engine::JsonError& error) {
            // Only errors of a single value get the key in front; those from parsing the whole
            // text pass unchanged.
            throw engine::JsonError(key + ": " + error.what());
        }
    }
    return deployment;
}

std::string Deployment::Get(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string() : found->second;
}

void Deployment::Set(std::string key, std::string value) {
    values_.insert_or_assign(std::move(key), std::move(value));
}

}  // namespace platform
