#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Each particle draws its own value from between the two. In a template: "2" or "1 3".
struct FloatRange {
    float min = 0;
    float max = 0;
};
void FromField(const Fields& fields, std::string_view text, FloatRange& value);

// Emits, moves and draws particles, on game time. Lengths are in the node's units, angles in degrees.
// Fields: those of Graphic (blend="add" for sparks); sprite (a plain square without one); and
//   when:   playOnEnable (false unless set); delay; duration (1); loop; rate (a second); bursts ("time:count ...");
//           max (living particles, 500)
//   where:  shape ("point", "circle", "ring" or "box"); shapeSize (width and height); shapeScale; shapePos;
//           space ("local", or "world": particles stay behind when the node moves)
//   how:    lifetime, speed, size (the width), rotation, spin (a second), direction (0 is right, 90 up; unless set,
//   away
//           from a circle's or ring's centre and any way from the others), flutter (turns a second about the particle's
//           own x axis, as confetti does): all ranges; aspect (height over width; the sprite's unless set);
//           align (true: the particle's right side points along its motion); gravity (downwards); drag (a second)
//   colour: startColor, startColor2 (a blend of the two); colors (one of a list)
//   over its life (0..1): sizeCurve, alphaCurve
class ParticleSystem : public Graphic {
public:
    // These three also reach the systems on the nodes below. Playing a system that is emitting changes nothing.
    void Play();
    // Ends the emission; the living particles go on.
    void Stop();
    // Removes the living particles. The next Play starts from the beginning.
    void Clear();

    // Emitting, or with particles alive.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    // Every Play from now on repeats the same pattern.
    void SetSeed(std::uint32_t seed) { seed_ = seed; }
    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite);
    void SetStartColor(const Color& color);
    Vec2 ShapeScale() const { return shapeScale_; }
    void SetShapeScale(Vec2 scale) { shapeScale_ = scale; }
    Vec2 ShapePosition() const { return shapePosition_; }
    void SetShapePosition(Vec2 position) { shapePosition_ = position; }
    const Curve& SizeCurve() const { return sizeCurve_; }
    void SetSizeCurve(Curve curve) { sizeCurve_ = std::move(curve); }

protected:
    void Load(const Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void BuildMesh(Mesh& mesh) override;
    const Sprite* Texture() const override { return &sprite_; }

private:
    Sprite sprite_;
    std::vector<int> particles_;
    bool emitting_ = false;
    std::optional<std::uint32_t> seed_;
    Vec2 shapeScale_{1};
    Vec2 shapePosition_{0};
    Curve sizeCurve_;
};

}  // namespace engine
