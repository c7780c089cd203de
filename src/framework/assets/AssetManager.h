#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/Node.h"
#include "framework/Singleton.h"

namespace spades {

// A template that can be copied into the scene; false when there is no such resource.
class Prefab {
public:
    explicit Prefab(std::string path) : path_(std::move(path)) {}

    explicit operator bool() const;
    // The copy becomes the parent's last child.
    Handle<Node> Instantiate(NodeRef parent = nullptr) const;

private:
    std::string path_;
};

// Finds screens and effects by their logical names, through the asset path table.
class AssetManager : public Singleton<AssetManager> {
public:
    // These throw for a name that the table lacks.
    const std::string& GetAssetPathByName(const std::string& assetName);
    Prefab GetAssetByName(const std::string& assetName) { return GetAssetByPath(GetAssetPathByName(assetName)); }

    static Prefab GetAssetByPath(std::string assetPath) { return Prefab(std::move(assetPath)); }
    bool HasAsset(const std::string& assetName);

private:
    const std::map<std::string, std::string>& Paths();

    std::optional<std::map<std::string, std::string>> assetPathDictionary_;
};

// A copy of the template with that logical name.
Handle<Node> Spawn(const std::string& assetName, NodeRef parent = nullptr);

// The same, giving the T on its root: `Spawn<BagPenaltyText>("BagPenaltyObj", root)`.
template <class T>
Handle<T> Spawn(const std::string& assetName, NodeRef parent = nullptr) {
    return Spawn(assetName, parent)->Get<T>();
}

}  // namespace spades
