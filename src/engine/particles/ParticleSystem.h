#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Emits, moves and draws particles, on game time. Lengths are in the node's units, angles in degrees.
// Fields: those of Graphic (blend="add" for sparks); sprite (a plain square without one); and
//   when:   playOnEnable (false unless set); delay; duration (1); loop; rate (a second); bursts ("time:count ...");
//           max (living particles, 500)
//   where:  shape ("point", "circle", "ring" or "box"); shapeSize (width and height); shapeScale; shapePos;
//           space ("local", or "world": particles stay behind when the node moves)
//   how:    lifetime, speed, size (the width), rotation, spin (a second), direction (0 is right, 90 up; unless set,
//   away
//           from a circle's or ring's centre and any way from the others), flutter (turns a second about the particle's
//           own x axis, as confetti does): all ranges, "2" or "1 3"; aspect (height over width; the sprite's unless
//           set); align (true: the particle's right side points along its motion); gravity (downwards); drag (a second)
//   colour: startColor, startColor2 (a blend of the two); colors (one of a list)
//   over its life (0..1): sizeCurve, alphaCurve
class ParticleSystem : public Graphic {
public:
    // These three also reach the systems on the nodes below. Playing a system that is emitting changes nothing; an
    // inactive one waits until it is activated.
    void Play();
    // Ends the emission; the living particles go on.
    void Stop();
    // Ends the emission and removes the living particles, as deactivating the node does.
    void Clear();

    // Emitting, or with particles alive.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    // Every Play from now on repeats the same pattern.
    void SetSeed(std::uint32_t seed) { seed_ = seed; }
    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite);
    void SetStartColor(const Color& color);
    Vec2 ShapeScale() const { return settings_.shapeScale; }
    void SetShapeScale(Vec2 scale) { settings_.shapeScale = scale; }
    Vec2 ShapePosition() const { return settings_.shapePosition; }
    void SetShapePosition(Vec2 position) { settings_.shapePosition = position; }
    const Curve& SizeCurve() const { return settings_.sizeCurve; }
    void SetSizeCurve(Curve curve) { settings_.sizeCurve = std::move(curve); }

protected:
    void Load(const Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void BuildMesh(Mesh& mesh) override;
    void Paint(Painting& painting) override;
    Mat4 MeshToWorld() const override;

private:
    struct Particle {
        // In the node's space or the world's, as are all its lengths.
        Vec2 position;
        Vec2 velocity;
        float unit;
        float size;
        float rotation;
        float spin;
        float flutter;
        float lifetime;
        Color color;
        float age = 0;
    };

    void Start();
    void Reset();
    Routine Run();
    void Move(float seconds);
    void EmitFor(float seconds);
    void Emit(int count);
    Particle MakeParticle();
    float Aspect() const;

    ParticleSettings settings_;
    Sprite sprite_;
    std::optional<std::uint32_t> seed_;
    RandomGenerator random_{0};
    std::vector<Particle> particles_;
    RoutineHandle running_;
    bool emitting_ = false;
    // Within the present cycle; negative during the delay.
    float time_ = 0;
    // The fraction of a particle that the rate still owes.
    float owed_ = 0;
    Vec2 lastWorldPosition_{0};
};

}  // namespace engine
