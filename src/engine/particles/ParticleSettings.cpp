/*
 * Reads a particle system's settings from its fields and checks the values that the simulation
 * divides by or loops over. A field left out mostly keeps the value it had.
 */
#include "engine/particles/ParticleSettings.h"

#include "engine/scene/Fields.h"

namespace engine {

namespace {

// The ends may come in either order: (5, 2) is read as 2 to 5.
FloatRange ReadRange(const Fields& fields, std::string_view name, FloatRange fallback = {}) {
    const Vec2 ends = fields.Value(name, Vec2(fallback.min, fallback.max));
    return {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

}  // namespace

void ParticleSettings::Load(const Fields& fields) {
    fields.Read("playOnEnable", playOnEnable);
    fields.Read("delay", delay);
    fields.Read("duration", duration);
    fields.Read("loop", loop);
    fields.Read("rate", rate);
    // A curve's keys serve as a plain list of (time, count) pairs.
    bursts = fields.Value("bursts", Curve{}).keys;
    fields.Read("max", max);

    fields.ReadEnum("shape", shape, {"point", "circle", "ring", "box"});
    fields.Read("shapeSize", shapeSize);
    fields.Read("shapeScale", shapeScale);
    fields.Read("shapePos", shapePosition);
    fields.ReadEnum("space", space, {"local", "world"});

    lifetime = ReadRange(fields, "lifetime", lifetime);
    speed = ReadRange(fields, "speed");
    size = ReadRange(fields, "size", size);
    rotation = ReadRange(fields, "rotation");
    spin = ReadRange(fields, "spin");
    flutter = ReadRange(fields, "flutter");
    if (fields.Has("direction")) direction = ReadRange(fields, "direction");
    if (fields.Has("aspect")) aspect = fields.Value("aspect", 1.f);
    fields.Read("align", align);
    fields.Read("gravity", gravity);
    fields.Read("drag", drag);

    fields.Read("startColor", startColor);
    // Must follow startColor, whose new value is the default; a single colour thus gives particles
    // without variation.
    startColor2 = fields.Value("startColor2", startColor);
    fields.Read("colors", colors);
    fields.Read("sizeCurve", sizeCurve);
    fields.Read("alphaCurve", alphaCurve);

    // EmitFor takes one duration off per round and would not finish a loop of length 0; BuildMesh
    // divides by the lifetime. As ranges are ordered, checking the minimum is enough.
    if (duration <= 0 || lifetime.min <= 0) fields.Fail("duration and lifetime must be above 0");
    for (const Vec2 burst : bursts) {
        if (burst.x < 0 || burst.x >= duration) fields.Fail("a burst lies outside the duration");
    }
}

}  // namespace engine
