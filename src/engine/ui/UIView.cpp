#include "engine/ui/UIView.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

// One end of a move: an offset, or the name of a side of the screen.
void ReadOffset(const Fields& fields, std::string_view name, Vec3& offset, Vec3& screens) {
    const std::pair<std::string_view, Vec2> kSides[] = {
        {"left", {-1, 0}}, {"right", {1, 0}}, {"top", {0, 1}}, {"bottom", {0, -1}}};
    const auto text = fields.Value<std::string>(name, "");
    for (const auto& [side, direction] : kSides) {
        if (text != side) continue;
        screens = {direction, 0};
        return;
    }
    offset = {fields.Value(name, Vec2(0)), 0};
}

}  // namespace

REGISTER_COMPONENT(UIView);

void UIView::Load(const Fields& fields) {
    fields.Read("category", category_);
    fields.Read("name", name_);
    fields.Read("deactivate", deactivate_);
    fields.Read("showOnEnable", showOnEnable_);
    fields.Read("autoHide", autoHide_);
    if (const Handler handler = fields.ReadHandler("onShown")) onShown.Subscribe([handler] { handler(0); });
    if (const Handler handler = fields.ReadHandler("onHidden")) onHidden.Subscribe([handler] { handler(0); });
    for (const bool showing : {true, false}) {
        auto& steps = showing ? showSteps_ : hideSteps_;
        for (const Fields& animation : fields.Children(showing ? "Show" : "Hide")) {
            for (const Fields& step : animation.Children()) steps.push_back(LoadStep(step, showing));
        }
        std::ranges::stable_sort(steps, {}, &Step::delay);
    }
}

UIView::Step UIView::LoadStep(const Fields& fields, bool showing) {
    Step step;
    fields.Read("delay", step.delay);
    fields.Read("time", step.time);
    fields.Read("ease", step.ease);
    if (fields.Tag() == "Move") {
        step.channel = kMove;
        ReadOffset(fields, "from", step.from, step.fromScreens);
        ReadOffset(fields, "to", step.to, step.toScreens);
    } else if (fields.Tag() == "Rotate") {
        step.channel = kRotate;
        step.from = fields.ReadAngles("from");
        step.to = fields.ReadAngles("to");
    } else if (fields.Tag() == "Scale" || fields.Tag() == "Fade") {
        step.channel = fields.Tag() == "Scale" ? kScale : kFade;
        step.from = {fields.Value("from", Vec2(showing ? 0 : 1)), 1};
        step.to = {fields.Value("to", Vec2(showing ? 1 : 0)), 1};
    } else {
        fields.Fail(Format("<{0}> is not a step of a view", fields.Tag()));
    }
    return step;
}

void UIView::OnCreate() {
    if (!deactivate_) deactivate_ = GetNode();
    Group();
}

void UIView::OnEnable() {
    if (visibility_ != Visibility::NotVisible) return;
    showOnEnable_ ? Show() : Rest(Visibility::Visible);
}

void UIView::OnDisable() {
    const bool wasHiding = visibility_ == Visibility::Hiding;
    Rest(Visibility::NotVisible);
    // Otherwise the view would come back with the screen that closed around it.
    if (wasHiding) deactivate_->SetActive(false);
}

void UIView::OnUpdate() {
    time_ += Time::RealDelta();
    if (IsAnimating()) {
        if (!Animate()) Finish(visibility_ == Visibility::Showing ? Visibility::Visible : Visibility::NotVisible);
    } else if (visibility_ == Visibility::Visible && autoHide_ > 0 && time_ >= autoHide_) {
        Hide();
    }
}

void UIView::Show(bool instant) {
    if (visibility_ == Visibility::Showing && !instant) return;
    Begin(Visibility::Showing);
    deactivate_->SetActive(true);
    GetNode().SetActive(true);
    if (instant || !Animate()) Finish(Visibility::Visible);
}

void UIView::Hide(bool instant) {
    if (visibility_ == Visibility::Hiding && !instant) return;
    if (instant || !IsVisible() || !IsLive()) return Finish(Visibility::NotVisible);
    Begin(Visibility::Hiding);
    if (!Animate()) Finish(Visibility::NotVisible);
}

void UIView::HideAll(std::string_view category, std::string_view name, bool instant) {
    for (const auto& view : scene::FindAll<UIView>()) {
        if (view->category_ == category && view->name_ == name) view->Hide(instant);
    }
}

void UIView::SetNotVisible() {
    Rest(Visibility::NotVisible);
}

Handle<CanvasGroup> UIView::Group() {
    const Handle<CanvasGroup> group = GetNode().Get<CanvasGroup>();
    return group ? group : GetNode().Add<CanvasGroup>();
}

void UIView::SetStartPosition(Vec2 position) {
    // A running move takes this as its new rest position.
    GetNode().SetAnchoredPosition(position);
}

void UIView::Begin(Visibility animation) {
    const auto& steps = animation == Visibility::Showing ? showSteps_ : hideSteps_;
    for (const Channel channel : {kMove, kScale, kRotate, kFade}) {
        if (std::ranges::find(steps, channel, &Step::channel) == steps.end()) Release(channel);
        if (std::optional<Hold>& hold = holds_[channel]) hold->resumeFrom = hold->relative;
    }
    visibility_ = animation;
    time_ = 0;
    Group()->SetLocked(animation == Visibility::Hiding);
}

// False once every step is over.
bool UIView::Animate() {
    const Vec3 screen(scene::Root().Size(), 0);
    std::array<bool, kChannelCount> posed{};
    bool running = false;
    for (const Step& step : visibility_ == Visibility::Showing ? showSteps_ : hideSteps_) {
        running = running || time_ < step.delay + step.time;
        const bool first = !std::exchange(posed[step.channel], true);
        if (!first && time_ < step.delay) continue;

        Vec3 from = step.from + step.fromScreens * screen;
        if (const auto& hold = holds_[step.channel]; first && hold) from = hold->resumeFrom.value_or(from);
        const float progress = step.time > 0 ? (time_ - step.delay) / step.time : time_ >= step.delay;
        Pose(step.channel, glm::mix(from, step.to + step.toScreens * screen, ApplyEase(step.ease, progress)));
    }
    return running;
}

void UIView::Finish(Visibility result) {
    Rest(result);
    if (result == Visibility::Visible) return onShown();
    deactivate_->SetActive(false);
    onHidden();
}

void UIView::Rest(Visibility visibility) {
    for (const Channel channel : {kMove, kScale, kRotate, kFade}) Release(channel);
    visibility_ = visibility;
    time_ = 0;
    if (const auto group = GetNode().Get<CanvasGroup>()) group->SetLocked(false);
}

Vec3 UIView::Read(Channel channel) {
    switch (channel) {
        case kMove: return {GetNode().AnchoredPosition(), 0};
        case kScale: return GetNode().Scale();
        case kRotate: return GetNode().Rotation();
        default: return Vec3(Group()->Alpha());
    }
}

void UIView::Write(Channel channel, Vec3 value) {
    switch (channel) {
        case kMove: return GetNode().SetAnchoredPosition(value);
        case kScale: return GetNode().SetScale(value);
        case kRotate: return GetNode().SetRotation(value);
        default: return Group()->SetAlpha(value.x);
    }
}

void UIView::Pose(Channel channel, Vec3 relative) {
    auto& hold = holds_[channel];
    if (!hold) hold = Hold{.rest = Read(channel), .written = Read(channel)};
    // Whatever the game writes meanwhile becomes the rest pose. A view that fades always rests opaque.
    if (Read(channel) != hold->written) hold->rest = Read(channel);
    if (channel == kFade) hold->rest = Vec3(1);

    Write(channel, channel == kMove || channel == kRotate ? hold->rest + relative : hold->rest * relative);
    hold->written = Read(channel);
    hold->relative = relative;
}

void UIView::Release(Channel channel) {
    const auto hold = std::exchange(holds_[channel], std::nullopt);
    if (hold && Read(channel) == hold->written) Write(channel, hold->rest);
}

}  // namespace engine
