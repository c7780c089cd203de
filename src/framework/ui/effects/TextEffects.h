#pragma once

#include "engine/core/Curve.h"
#include "engine/ui/Graphic.h"

// Effects for the mesh of the Text on the same node.
namespace QMZ {

// Lifts each vertex by the curve's value at its place across the node (0..1).
// Fields: curveForText; curveMultiplier.
class Curved : public engine::MeshEffect {
public:
    void ModifyMesh(engine::Mesh& mesh) override;

    engine::Curve curveForText{{{0, 0}, {1, 10}}};
    float curveMultiplier = 1;

protected:
    void Load(const engine::Fields& fields) override;
};

// Colours each line from its bottom to its top, in place of the text's own colour and alpha.
// Fields: topColor; bottomColor.
class Gradient : public engine::MeshEffect {
public:
    void ModifyMesh(engine::Mesh& mesh) override;

    engine::Color topColor = engine::kWhite;
    engine::Color bottomColor = engine::kBlack;

protected:
    void Load(const engine::Fields& fields) override;
};

// Writes into uv1 where each vertex lies across its glyph and up its line.
class Detail : public engine::MeshEffect {
public:
    void ModifyMesh(engine::Mesh& mesh) override;
};

// Shows only the first glyphs, as if they were being typed.
// Fields: p (the share that shows).
class ShowText : public engine::MeshEffect {
public:
    float P() const { return p_; }
    // Clamped to 0..1.
    void SetP(float share);
    void ModifyMesh(engine::Mesh& mesh) override;

protected:
    void Load(const engine::Fields& fields) override;

private:
    float p_ = 1;
};

}  // namespace QMZ
