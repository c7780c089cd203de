/*
 * Finds a canvas node in the scene by the tag that belongs to its type.
 */
#include "framework/ui/SystemDefine.h"

#include <stdexcept>

#include "engine/scene/Scene.h"

namespace spades {

Handle<Node> SystemDefine::FindCanvas(CanvasType type) {
    static constexpr std::array kTags{"Canvas", "GameCanvas", "UICanvas", "Canvas"};
    // The enum value is the index, so kTags must keep the order of CanvasType; at() throws for a
    // value beyond it.
    const char* tag = kTags.at(static_cast<std::size_t>(type));
    const Handle<Node> canvas = scene::FindWithTag(tag);
    if (!canvas) throw std::logic_error(Format("the scene has no canvas tagged '{0}'", tag));
    return canvas;
}

}  // namespace spades
