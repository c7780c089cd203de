#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "framework/Prelude.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace spades {

// A floating tip: it rises, stays, fades and removes itself, all in real time.
// Fields: myCanvasGroup; tipText and tipLightImage, or spadesImage.
class TipsTextObj : public Component {
public:
    // The text of the key, with its "{0}" filled unless extraInfo is empty.
    static std::string TextOf(std::string_view tipsKey, std::string_view extraInfo);

    void InitTips(float showTime, std::string_view tipsKey, std::string_view extraInfo);
    void InitCardSuitTips(float showTime, std::string cardSuitStr, bool showLight);
    void InitSpadesBrokenTips(float showTime);

protected:
    void Load(const Fields& fields) override;
    void OnDestroy() override;

private:
    void ShowText(float showTime, std::string text);
    void TipsAnime(float showTime, bool isSpade);

    Handle<CanvasGroup> myCanvasGroup_;
    Handle<Image> tipLightImage_;
    Handle<Text> tipText_;
    Handle<Image> spadesImage_;
};

}  // namespace spades
