/*
 * Plays a shattering effect with flying pieces, a turning light and a ripple. The steps of
 * SpadeBroken are exposed as handlers and do not call one another, so whoever drives them sets the
 * order and timing. PieceFly starts the BrokenPieces, which then move themselves in OnUpdate; the
 * ripple waits until UpdateCurrentTime gives it a start time. The fades carry the SpadeBroken node
 * as their tag, by which Close stops them.
 */
#include "screens/effects/SpadeBroken.h"

#include "core/rules/GameConst.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/device/AndroidVibration.h"
#include "framework/device/CanvasSize.h"

namespace Dev::Tamsel {
namespace {

template <class Vector>
Vector UnitOrZero(Vector v) {
    return glm::length(v) > 1e-5f ? glm::normalize(v) : Vector(0);
}

float Whole(int min, int max) {
    return static_cast<float>(Random().Range(min, max));
}

}  // namespace

REGISTER_COMPONENT(BrokenPiece);
REGISTER_COMPONENT(LightBar);
REGISTER_COMPONENT(SpadeBroken);

void BrokenPiece::Load(const Fields& fields) {
    FromField(fields, ".", image_);
    fields.ReadEnum("randomType", randomType_, {"fast", "slow", "custom"});
    fields.Read("maxSpeed", maxSpeed_);
    fields.Read("minSpeed", minSpeed_);
    fields.Read("speedLimit", speedLimit_);
    fields.Read("rotSpeed", rotSpeed_);
}

void BrokenPiece::Init() {
    GetNode().SetActive(false);
}

void BrokenPiece::ChooseSpeeds() {
    // A custom piece keeps its minimum, slowing and turning speeds and starts at maxSpeed_; the
    // other types draw new values for each flight.
    if (randomType_ == RandomType::CustomType) {
        speed_ = maxSpeed_;
        return;
    }
    const bool fast = randomType_ == RandomType::FastType;
    speed_ = fast ? Whole(6000, 10000) : Whole(3000, 6000);
    minSpeed_ = fast ? Whole(1500, 2300) : Whole(1000, 1500);
    // Negative, as it is the change of speed per second.
    speedLimit_ = Whole(fast ? -2500 : -1500, -1000);
    rotSpeed_ = fast ? Whole(270, 450) : Whole(180, 270);
}

void BrokenPiece::Play(Handle<Object> tag) {
    ChooseSpeeds();
    playTime_ = Random().Range(0.7f, 1.1f);
    // OnUpdate puts the piece back here when the flight ends, so that it can fly again.
    initPos_ = GetNode().LocalPosition();
    initRot_ = GetNode().Rotation();
    // Away from the parent's origin, with a random offset so that pieces do not simply fly
    // straight out.
    const Vec2 outward = UnitOrZero(Vec2(initPos_) + Random().InsideUnitCircle());
    dir_ = UnitOrZero(Vec3(outward, Whole(-2, 0)));
    playing_ = true;
    // The last flight left the image transparent.
    image_->SetColor(kWhite);
    // The fade ends halfway through the flight, so the jump back to the start is not seen.
    tween::Fade(image_, 0, playTime_ / 2).Ease(Ease::OutExpo).Tag(tag);
}

void BrokenPiece::OnUpdate() {
    if (!playing_) return;
    Node& node = GetNode();
    const float dt = Time::Delta();
    node.SetLocalPosition(node.LocalPosition() + speed_ * dir_ * dt);
    node.SetRotation(node.Rotation() + Vec3(0, 0, rotSpeed_ * dt));
    curTime_ += dt;
    if (curTime_ >= playTime_) {
        curTime_ = 0;
        node.SetLocalPosition(initPos_);
        node.SetRotation(initRot_);
        playing_ = false;
        image_->SetColor(kWhite.WithAlpha(0));
    }
    // Slows the piece down to minSpeed_ and no further: 8000 with a limit of -2000 is 7960 after
    // 0.02 seconds.
    speed_ = std::max(minSpeed_, speed_ + speedLimit_ * dt);
}

void LightBar::Load(const Fields& fields) {
    fields.Read("speed", speed_);
    fields.Require("particle", particle_);
}

void LightBar::Play() {
    particle_->Play();
}

void LightBar::OnUpdate() {
    // Turns whether or not Play was called, as that only starts the particles.
    GetNode().SetRotation(GetNode().Rotation().z + speed_ * Time::Delta());
}

void SpadeBroken::Load(const Fields& fields) {
    fields.Require("lightImages", lightImages_);
    fields.Require("lightSprites", lightSprites_);
    fields.Require("bgRect", bgRect_);
    fields.Require("particle", particle_);
    fields.Require("lightBar", lightBar_);
    fields.Require("ripple", ripple_);
    Expose("PlayAni", &SpadeBroken::PlayAni);
    Expose("PieceFly", &SpadeBroken::PieceFly);
    Expose("PlayParticle", &SpadeBroken::PlayParticle);
    Expose("PlayLightBar", &SpadeBroken::PlayLightBar);
    Expose("UpdateCurrentTime", &SpadeBroken::UpdateCurrentTime);
    Expose("Close", &SpadeBroken::Close);
}

void SpadeBroken::OnCreate() {
    const std::size_t theme = spades::GameConst::Get().gameThemeIndex;
    // There must be a sprite for the current theme index.
    for (const auto& image : lightImages_) image->SetSprite(lightSprites_.at(theme));
    // Large enough to fill the canvas even at a scale of 0.6: a width of 1080 gives 1800.
    bgRect_->SetSizeDelta(Vec2(spades::CanvasSize::Width(), spades::CanvasSize::Height()) / 0.6f);
}

void SpadeBroken::OnUpdate() {
    constexpr double kRippleSeconds = 0.45;
    // The ripple stays as it is until UpdateCurrentTime has run; calling that again restarts it.
    if (!currentTime_) return;
    const auto progress = static_cast<float>((Time::RealSinceStart() - *currentTime_) / kRippleSeconds);
    // After 0.225 seconds progress is 0.5, which gives a scale of 0.875 and an alpha of 0.5.
    ripple_->GetNode().SetScale(ApplyEase(Ease::OutCubic, progress));
    ripple_->SetAlpha(std::max(1 - progress, 0.f));
}

void SpadeBroken::PlayAni() {
    GetNode().SetActive(true);
}

void SpadeBroken::PieceFly() {
    for (const auto& piece : GetNode().GetAllInChildren<BrokenPiece>()) piece->Play(GetNode());
    spades::AndroidVibration::Vibrate(150, 255);
}

void SpadeBroken::PlayParticle() {
    Log("PlayParticle");
    particle_->Play();
}

void SpadeBroken::PlayLightBar() {
    lightBar_->Play();
}

void SpadeBroken::UpdateCurrentTime() {
    currentTime_ = Time::RealSinceStart();
}

void SpadeBroken::Close() {
    // Stopped first, as the fades work on images below the node that is about to go.
    tween::KillTagged(GetNode());
    GetNode().Destroy();
}

}  // namespace Dev::Tamsel
