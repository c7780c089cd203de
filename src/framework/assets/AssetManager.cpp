#include "framework/assets/AssetManager.h"

#include <stdexcept>

#include "engine/scene/Scene.h"
#include "framework/assets/JsonParseManager.h"

namespace spades {

Prefab::operator bool() const {
    return TemplateExists(path_);
}

Handle<Node> Prefab::Instantiate(NodeRef parent) const {
    return engine::Instantiate(path_, parent);
}

const std::string& AssetManager::GetAssetPathByName(const std::string& assetName) {
    if (!HasAsset(assetName)) throw std::out_of_range(Format("the asset path table has no '{0}'", assetName));
    return Paths().at(assetName);
}

bool AssetManager::HasAsset(const std::string& assetName) {
    return Paths().contains(assetName);
}

namespace {

std::map<std::string, std::string> ReadAssetPaths() {
    const AssetPathConfig config = JsonParseManager::GetInstance().ParseAssetPath();
    std::map<std::string, std::string> paths;
    for (const auto& [name, path] : config.AssetPathConfiguration) {
        if (!paths.emplace(name, path).second) {
            throw std::invalid_argument(Format("the asset path table has '{0}' twice", name));
        }
    }
    return paths;
}

}  // namespace

// A table with a name twice stays unread, so every look-up fails alike.
const std::map<std::string, std::string>& AssetManager::Paths() {
    if (!assetPathDictionary_) assetPathDictionary_ = ReadAssetPaths();
    return *assetPathDictionary_;
}

Handle<Node> Spawn(const std::string& assetName, NodeRef parent) {
    return AssetManager::GetInstance().GetAssetByName(assetName).Instantiate(parent);
}

}  // namespace spades
