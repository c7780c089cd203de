#pragma once

#include "framework/ui/UIModuleBase.h"
#include "progression/cosmetics/UnlockList.h"

namespace spades {

// What the choosers of both screen sets have in common, and what the table knows of them.
class ThemeChooser : public UIModuleBase {
public:
    void SaveThemeUnlock() const { themeUnlockStateList_.Save(); }

protected:
    // Puts a selection marker on the item of that index; `item` is a format such as "Theme{0}#".
    void MoveMarker(std::string_view marker, std::string_view item, int index) const {
        Node& node = FindWidget(marker)->GetNode();
        node.SetParent(FindWidget(item, index), Keep::LocalValues);
        node.SetAnchoredPosition({0, 0});
    }

    UnlockList themeUnlockStateList_ = UnlockList::Themes();
    // The theme whose video is playing.
    int themeClickIndex_ = 0;
};

}  // namespace spades
