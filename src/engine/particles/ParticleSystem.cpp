/*
 * Simulates particles on the CPU and draws them as one mesh of quads. Start arms the emission and
 * launches the Run routine, which each frame moves the living particles, emits new ones and marks
 * the mesh for rebuilding; BuildMesh then turns each particle into a quad. In world space,
 * position, velocity and scale are fixed with the node's matrix at birth, so Emit and MeshToWorld
 * have to agree on the space. Play, Stop and Clear act on the systems of the whole subtree.
 */
#include "engine/particles/ParticleSystem.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/render/Painting.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(ParticleSystem);

namespace {

using Shape = ParticleSettings::Shape;
using Space = ParticleSettings::Space;

constexpr float kTurn = 360;

// Apart from the global generator, so that an effect never changes the cards that are dealt.
struct Seeds {
    RandomGenerator random{1};
};

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// Within a shape one unit across; a round one is left along the heading.
Vec2 PointIn(Shape shape, Vec2 heading, RandomGenerator& random) {
    switch (shape) {
        // The square root spreads the points evenly over the area. A draw of 0.25 gives half the
        // radius, and the inner circle of that radius does hold a quarter of the area; without the
        // root they would crowd in the middle.
        case Shape::Circle: return heading * std::sqrt(random.Value()) / 2.f;
        case Shape::Ring: return heading / 2.f;
        case Shape::Box: return Vec2{random.Value(), random.Value()} - 0.5f;
        case Shape::Point: break;
    }
    return Vec2(0);
}

// The length of the x axis stands for the whole scale, which fits nodes scaled alike on both axes.
float ScaleOf(const Mat4& matrix) {
    return glm::length(Vec3(matrix[0]));
}

}  // namespace

void ParticleSystem::Load(const Fields& fields) {
    Graphic::Load(fields);
    fields.Read("sprite", sprite_);
    settings_.Load(fields);
}

void ParticleSystem::Play() {
    for (const auto& system : GetNode().GetAllInChildren<ParticleSystem>()) system->Start();
}

// Ends just the emission; particles already out stay, whereas Clear removes them too.
void ParticleSystem::Stop() {
    for (const auto& system : GetNode().GetAllInChildren<ParticleSystem>()) system->emitting_ = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : GetNode().GetAllInChildren<ParticleSystem>()) system->Reset();
}

void ParticleSystem::SetSprite(Sprite sprite) {
    sprite_ = std::move(sprite);
    SetMeshDirty();
}

void ParticleSystem::SetStartColor(const Color& color) {
    settings_.startColor = settings_.startColor2 = color;
    // MakeParticle prefers this list to the start colours, so it has to go for the new colour to
    // show. Living particles keep theirs.
    settings_.colors.clear();
}

void ParticleSystem::OnEnable() {
    // The flag is still set here if Play was called while the system was not live. Clearing it
    // lets Start get past its own check and begin from the delay.
    if (std::exchange(emitting_, false) || settings_.playOnEnable) Start();
}

void ParticleSystem::OnDisable() {
    Reset();
}

void ParticleSystem::Start() {
    if (std::exchange(emitting_, true)) return;
    // Negative time is the delay; emission begins as it crosses 0.
    time_ = -settings_.delay;
    owed_ = 0;
    random_ = RandomGenerator(seed_ ? *seed_ : PerRun<Seeds>().random.Below(std::numeric_limits<int>::max()));
    // After a Stop the routine may still be moving old particles. It is then kept, as a second one
    // would move them twice per frame.
    if (IsLive() && !running_.IsRunning()) running_ = StartRoutine(Run());
}

void ParticleSystem::Reset() {
    emitting_ = false;
    std::exchange(running_, {}).Stop();
    if (particles_.empty()) return;
    particles_.clear();
    SetMeshDirty();
}

// A routine, not a per-frame callback, so that an idle system costs nothing.
Routine ParticleSystem::Run() {
    while (IsPlaying()) {
        // Noted before the wait, so that Emit can tell how far the node came during the frame.
        lastWorldPosition_ = GetNode().WorldPosition();
        co_await NextFrame();
        if (Time::Delta() <= 0) continue;
        const bool hadParticles = !particles_.empty();
        // Moving comes before emitting, so new particles are not aged in the frame of their birth.
        Move(Time::Delta());
        EmitFor(Time::Delta());
        // The first condition covers the frame in which the last particle dies and the mesh must
        // become empty.
        if (hadParticles || !particles_.empty()) SetMeshDirty();
    }
}

void ParticleSystem::Move(float seconds) {
    // Exponential, so the slowing does not depend on the frame rate: two steps of half a second
    // keep as much speed as one of a second.
    const float kept = std::exp(-settings_.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity.y -= settings_.gravity * particle.unit * seconds;
        particle.velocity *= kept;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

// Each round covers the time up to the end of a cycle and passes the rest on. With a duration of
// 1, time_ at 0.9 and a frame of 0.3, the first round emits for 0.1 seconds; a looping system then
// spends the other 0.2 in the next cycle, while any other stops.
void ParticleSystem::EmitFor(float seconds) {
    while (emitting_) {
        const float end = time_ + seconds;
        for (const Vec2 burst : settings_.bursts) {
            // Open at the end, so a burst on the border of two frames fires in the second one and
            // not in both.
            if (time_ <= burst.x && burst.x < end) Emit(static_cast<int>(burst.y));
        }
        // The fraction is carried over, or low rates would never emit: a rate of 10 with frames of
        // 0.016 seconds adds 0.16 each, and the seventh frame reaches 1.12, emits one and keeps
        // 0.12. The outer maximum gives 0 during the delay.
        owed_ += settings_.rate * std::max(std::min(end, settings_.duration) - std::max(time_, 0.f), 0.f);
        const int due = static_cast<int>(owed_);
        owed_ -= due;
        Emit(due);

        time_ = end;
        if (end < settings_.duration) return;
        seconds = end - settings_.duration;
        time_ = 0;
        emitting_ = settings_.loop;
    }
}

void ParticleSystem::Emit(int count) {
    // Particles beyond the maximum are dropped, not made up for later.
    count = std::min(count, settings_.max - ParticleCount());
    const Mat4& world = GetNode().WorldMatrix();
    // With a way of 40 and four particles, they are set back by 0, 10, 20 and 30, which closes the
    // gaps behind a fast node.
    const Vec2 travelled = Vec2(world[3]) - lastWorldPosition_;
    for (int i = 0; i < count; ++i) {
        Particle& particle = particles_.emplace_back(MakeParticle());
        if (settings_.space != Space::World) continue;
        particle.position = world * Vec4(particle.position, 0, 1);
        // A trail is spread along the way that the node came in this frame.
        if (settings_.bursts.empty()) particle.position -= travelled * (static_cast<float>(i) / count);
        // The last component is 0, so the velocity is turned and scaled but not shifted by the
        // node's position.
        particle.velocity = world * Vec4(particle.velocity, 0, 0);
        particle.unit = ScaleOf(world);
    }
}

// Braced initialisers run in order, so a given seed yields the same particles again. Adding or
// reordering a draw changes the look of every seeded effect.
ParticleSystem::Particle ParticleSystem::MakeParticle() {
    const ParticleSettings& s = settings_;
    const auto draw = [this](FloatRange range) { return random_.Range(range.min, range.max); };
    const Vec2 outward = Heading(draw({0, kTurn}));
    const Vec2 heading = s.direction ? Heading(draw(*s.direction)) : outward;
    return {
        .position = s.shapePosition + PointIn(s.shape, outward, random_) * s.shapeSize * s.shapeScale,
        .velocity = heading * draw(s.speed),
        .unit = 1,
        .size = draw(s.size),
        .rotation = draw(s.rotation),
        .spin = draw(s.spin),
        .flutter = draw(s.flutter),
        .lifetime = draw(s.lifetime),
        .color = s.colors.empty() ? Lerp(s.startColor, s.startColor2, random_.Value())
                                  : s.colors[random_.Below(static_cast<int>(s.colors.size()))],
    };
}

float ParticleSystem::Aspect() const {
    return settings_.aspect.value_or(sprite_ ? sprite_.Size().y / sprite_.Size().x : 1);
}

void ParticleSystem::BuildMesh(Mesh& mesh) {
    const float aspect = Aspect();
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        // The unit carries the node's scale for world-space particles; it is 1 in local space,
        // where MeshToWorld applies the scale.
        const float half = particle.size * particle.unit * settings_.sizeCurve.At(life) / 2;
        float angle = particle.rotation + particle.spin * particle.age;
        if (settings_.align) angle += glm::degrees(std::atan2(particle.velocity.y, particle.velocity.x));
        const Vec2 right = Heading(angle) * half;
        // The cosine squeezes the quad to fake a turn in depth. With a flutter of 1 it is edge-on
        // at 0.25 seconds and upside down at 0.5.
        const Vec2 up = Vec2(-right.y, right.x) * aspect * Heading(particle.flutter * particle.age * kTurn).x;

        const Color32 color =
            Color32::From(particle.color * GetColor() * kWhite.WithAlpha(settings_.alphaCurve.At(life)));
        // Corners run from -1 to 1 around the centre, and the same numbers shifted and halved give
        // texture coordinates from 0 to 1.
        const auto corner = [&](float x, float y) {
            return Vertex{{particle.position + right * x + up * y, 0}, color, (Vec2(x, y) + 1.f) / 2.f};
        };
        mesh.AddQuad({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
    }
}

void ParticleSystem::Paint(Painting& painting) {
    float growth = settings_.sizeCurve.At(0);
    for (const Vec2 key : settings_.sizeCurve.keys) growth = std::max(growth, key.y);
    // An estimate of the largest quad from the size limit, the highest curve key and the newest
    // particle's scale. There must be at least one particle, as back() has no meaning on an empty
    // list.
    const float largest = settings_.size.max * growth * particles_.back().unit;
    painting.AddMesh(GetMesh(), &sprite_, Vec2(1, Aspect()) * largest, false);
}

Mat4 ParticleSystem::MeshToWorld() const {
    // World-space particles already went through the node's matrix in Emit; applying it again
    // would move them twice.
    return settings_.space == Space::World ? Mat4(1) : Graphic::MeshToWorld();
}

}  // namespace engine
