#pragma once

#include <optional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

namespace Dev::Tamsel {

using namespace engine;

// One shard of the spade. Fields: randomType ("fast", "slow" or "custom"); for "custom" maxSpeed, minSpeed, speedLimit
// (the acceleration) and rotSpeed.
class BrokenPiece : public Component {
public:
    enum class RandomType { FastType, SlowType, CustomType };

    void Init();
    // The tag goes on the shard's fade.
    void Play(Handle<Object> tag);

private:
    void Load(const Fields& fields) override;
    void OnUpdate() override;
    void ChooseSpeeds();

    Handle<Image> image_;
    RandomType randomType_ = RandomType::CustomType;
    float maxSpeed_ = 50;
    float minSpeed_ = 5;
    float speedLimit_ = -5;
    float rotSpeed_ = 50;
    float playTime_ = 0.5f;
    Vec3 initPos_{0};
    Vec3 initRot_{0};
    Vec3 dir_{0};
    bool playing_ = false;
    float curTime_ = 0;
    float speed_ = 0;
};

// Turns slowly. Fields: speed (degrees a second), particle.
class LightBar : public Component {
public:
    void Play();

private:
    void Load(const Fields& fields) override;
    void OnUpdate() override;

    float speed_ = 5;
    Handle<ParticleSystem> particle_;
};

// The spade that shatters when spades are broken; its template's clip calls the steps.
// Fields: lightImages and lightSprites (one for each theme); bgRect; particle; lightBar; ripple. The shards are the
// BrokenPieces below it.
class SpadeBroken : public Component {
public:
    void PlayAni();
    void PieceFly();
    void PlayParticle();
    void PlayLightBar();
    // Starts the ripple, which runs on real time.
    void UpdateCurrentTime();
    void Close();

private:
    void Load(const Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    std::vector<Handle<Image>> lightImages_;
    std::vector<Sprite> lightSprites_;
    Handle<Node> bgRect_;
    Handle<ParticleSystem> particle_;
    Handle<LightBar> lightBar_;
    Handle<Image> ripple_;
    std::optional<double> currentTime_;
};

}  // namespace Dev::Tamsel
