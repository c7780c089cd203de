/*
 * Reads the asset path list from a text resource that must exist, parsing it anew on each call.
 */
#include "framework/assets/JsonParseManager.h"

#include "framework/assets/RequireText.h"
#include "framework/ui/SystemDefine.h"

namespace spades {

AssetPathConfig JsonParseManager::ParseAssetPath() const {
    return ReadJson<AssetPathConfig>(RequireText(SystemDefine::AssetPathConfiguration));
}

}  // namespace spades
