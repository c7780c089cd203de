#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "framework/Prelude.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace spades {

// A medal with tricks over bid on it: silver until the bid is made, then gold.
// Fields: myCanvasGroup, medalText, medalImage, medalSprites (gold, silver). Handlers: OnMedalClick.
class MedalItem : public Component {
public:
    static constexpr Color goldTextColor{133 / 255.f, 66 / 255.f, 0, 1};
    static constexpr Color sliverTextColor{50 / 255.f, 67 / 255.f, 72 / 255.f, 1};

    struct State {
        int belongTeam = 0;
        int roundIndex = 0;
        int getNum = 0;
        int goalNum = 0;
    };

    void InitMedalState(State state);
    // Takes the other's figures, and hides both.
    void CopyItem(const MedalItem& other);
    void ResetItem();
    // Back to the centre of its parent, visible and taking input.
    void Revert();
    int PanelIndex() const { return state_.roundIndex % 3 != 0 ? 1 : state_.belongTeam != 0 ? 2 : 0; }

protected:
    void Load(const Fields& fields) override;

private:
    void Refresh();
    void CentreText();
    void OnMedalClick();

    State state_;
    Handle<CanvasGroup> myCanvasGroup_;
    Handle<Text> medalText_;
    Handle<Image> medalImage_;
    std::array<Sprite, 2> medalSprites_;
};

}  // namespace spades
