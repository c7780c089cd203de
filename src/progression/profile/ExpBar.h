#pragma once

#include "framework/Prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace spades {

// The widgets with which a screen shows the player's level and the experience within it.
struct ExpBar {
    Handle<Image> bar;
    Handle<Text> levelText;
    Handle<Text> percentText;

    void Show() const;
    // From what it shows to the present values; after a level-up the bar first runs full.
    void Animate() const;

private:
    void ShowTexts() const;
};

}  // namespace spades
