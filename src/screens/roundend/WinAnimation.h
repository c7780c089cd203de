#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "framework/Prelude.h"

namespace engine {
class Image;
}

namespace spades {

// Shows one of several pictures at its own size.
// Fields: centerImage, centerSprites.
class WinAnimation : public Component {
public:
    void SetCenterImage(int index);

protected:
    void Load(const Fields& fields) override;

private:
    Handle<Image> centerImage_;
    std::vector<Sprite> centerSprites_;
};

}  // namespace spades
