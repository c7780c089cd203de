#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ease.h"
#include "engine/core/Event.h"
#include "engine/scene/Node.h"

namespace engine {

class CanvasGroup;

// Shows and hides its node with an animation, on real time and without tweens, so killing those cannot strand it.
// Animations are relative to the node's rest pose, which is wherever the template or the game last put it. A hidden
// view is inactive and back in that pose, so activating it by hand shows it too.
//
// Fields: category and name (for HideAll); deactivate (the node that is switched off once hidden and on again by Show;
// its own unless set); showOnEnable (true: plays Show whenever it is activated); autoHide (seconds after being shown);
// onShown, onHidden (handlers).
// Nested: <Show> and <Hide>, each holding steps with delay, time (0.3), ease, and from and to. The end left out is the
// rest pose, so a Show step gives `from` and a Hide step `to`:
//   <Move from="0 -300"/>   an offset, or "left", "right", "top" or "bottom" for a screen's length that way
//   <Scale from="0.8"/>     a factor, one number or x y; 0 unless set
//   <Rotate from="90"/>     degrees about z, or x y z
//   <Fade/>                 the canvas group's alpha; 0 unless set
// Several steps of one kind follow each other by their delays.
class UIView : public Component {
public:
    enum class Visibility { Visible, NotVisible, Hiding, Showing };

    Event<> onShown;
    Event<> onHidden;

    // Plays from the beginning unless it is already showing; a running hide is turned round.
    void Show(bool instant = false);
    // Nothing in the view takes input meanwhile. A view that is not visible is hidden instantly.
    void Hide(bool instant = false);
    // Hides the active views of that category and name.
    static void HideAll(std::string_view category, std::string_view name, bool instant = false);

    Visibility GetVisibility() const { return visibility_; }
    // Visible or on its way there.
    bool IsVisible() const { return visibility_ == Visibility::Visible || visibility_ == Visibility::Showing; }
    // Drops any running animation and marks the view as not visible, ready for Show. The node stays active.
    void SetNotVisible();

    // The node's canvas group, which is added if the template has none.
    Handle<CanvasGroup> Group();

    // The anchored position that moves are measured from, and where the view comes to rest.
    void SetStartPosition(Vec2 position);

protected:
    void Load(const Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    enum Channel { kMove, kScale, kRotate, kFade, kChannelCount };

    struct Step {
        Channel channel = kFade;
        Vec3 from{0};
        Vec3 to{0};
        Vec3 fromScreens{0};  // a move's further offset, in screen sizes
        Vec3 toScreens{0};
        float delay = 0;
        float time = 0.3f;
        Ease ease = Ease::OutQuad;
    };
    // One property of the node while an animation has hold of it.
    struct Hold {
        Vec3 rest;
        Vec3 written;
        Vec3 relative;
        std::optional<Vec3> resumeFrom;  // where an interrupted animation left it
    };

    static Step LoadStep(const Fields& fields, bool showing);
    bool IsAnimating() const { return visibility_ == Visibility::Showing || visibility_ == Visibility::Hiding; }
    void Begin(Visibility animation);
    bool Animate();
    void Finish(Visibility result);
    void Rest(Visibility visibility);
    Vec3 Read(Channel channel);
    void Write(Channel channel, Vec3 value);
    void Pose(Channel channel, Vec3 relative);
    void Release(Channel channel);

    std::string category_;
    std::string name_;
    Handle<Node> deactivate_;
    bool showOnEnable_ = false;
    float autoHide_ = 0;
    std::vector<Step> showSteps_;
    std::vector<Step> hideSteps_;

    Visibility visibility_ = Visibility::NotVisible;
    float time_ = 0;
    std::array<std::optional<Hold>, kChannelCount> holds_;
};

}  // namespace engine
