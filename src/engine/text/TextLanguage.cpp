/*
 * Keeps one language tag per run and, when it really changes, stores the new one before marking
 * the texts under the scene root for layout.
 */
#include "engine/text/TextLanguage.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

struct ChosenLanguage {
    std::string tag = "en";
};

}  // namespace

void SetTextLanguage(std::string tag) {
    if (tag == TextLanguage()) return;
    PerRun<ChosenLanguage>().tag = std::move(tag);
    for (const Handle<Text>& text : scene::Root().GetAllInChildren<Text>()) text->SetLayoutDirty();
}

const std::string& TextLanguage() {
    return PerRun<ChosenLanguage>().tag;
}

}  // namespace engine
