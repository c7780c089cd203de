/*
 * Holds the records that the asset path JSON is read into, and the singleton that reads them. Each
 * Describe ties JSON keys to fields, so a renamed key has to change there too.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "framework/Singleton.h"

namespace spades {

struct AssetNameAndPath {
    std::string AssetName;
    std::string AssetPath;

    void Describe(JsonRecord& r) {
        r("AssetName", AssetName);
        r("AssetPath", AssetPath);
    }
};

struct AssetPathConfig {
    std::vector<AssetNameAndPath> AssetPathConfiguration;

    void Describe(JsonRecord& r) { r("AssetPathConfiguration", AssetPathConfiguration); }
};

struct JsonParseManager : Singleton<JsonParseManager> {
    AssetPathConfig ParseAssetPath() const;
};

}  // namespace spades
