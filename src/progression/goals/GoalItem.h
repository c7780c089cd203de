#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace spades {

// What the rows of both tabs have: a description, a progress bar, and reward icons that fly off when claimed.
// Fields: taskTypeText, rewardText, progressText, lineImage; animeRect (the icons), animeExpGroup (the node that holds
// them) and parent (its place in the row).
class GoalItem : public Component {
public:
    // Puts the icons back in the row.
    void RevertAnimeItem();

protected:
    static constexpr float kFlightTime = 0.8f;

    void Load(const Fields& fields) override;

    void ShowTexts(std::string description, int reward, int progress, int target);
    // The icons set off one after the other, each swelling and shrinking on the way that `move` gives it, and are put
    // back at the end.
    TweenSequence Fly(const std::function<Tween(Handle<Node> icon, int index)>& move);
    // Out of the list, which would clip them.
    void LiftIcons(Handle<Node> target) const { animeExpGroup_->SetParent(target); }
    Vec3 IconsPosition() const { return parent_->WorldPosition(); }

    Handle<Image> lineImage_;

private:
    Handle<Text> taskTypeText_;
    Handle<Text> rewardText_;
    Handle<Text> progressText_;
    std::vector<Handle<Node>> animeRect_;
    Handle<Node> animeExpGroup_;
    Handle<Node> parent_;
    Tween flight_;
};

}  // namespace spades
