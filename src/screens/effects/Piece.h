#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace Dev::Tamsel {

using namespace engine;

// Shatters the MeshGraphic on its node, a unit square round the origin, into triangles that drift apart. Scale the node
// to give it a size. Fields: brokenNum (the average number of slices).
class Piece : public Component {
public:
    void StartSplit();
    void Broken();
    // The nearest point of the outline that the ray hits, or the ray's own start.
    Vec2 SplitPoint(Vec2 rayPoint, Vec2 rayDir) const;

    static std::optional<Vec2> IsRaySegmentIntersect(Vec2 rayPoint, Vec2 rayDir, Vec2 segPos1, Vec2 segPos2);
    static bool InOneLine(Vec2 p1, Vec2 p2, Vec2 p3);
    // Clockwise.
    static float Angle0_360(Vec2 from, Vec2 to);
    static Vec2 To01(Vec2 np) { return np + 0.5f; }

private:
    void Load(const Fields& fields) override;
    void OnUpdate() override;
    std::vector<Vec2> CutOutline(Vec2 breakPoint) const;
    void CreateSubPiece(Vec2 pos1, Vec2 pos2, Vec2 pos3, int index);

    std::vector<Vec2> vertexes_;
    Vec2 parentBrokenPos_{0};
    Vec2 center_{0};
    int generator_ = 0;  // the depth
    int brokenNum_ = 5;
};

// Gives the MeshGraphic on its node the unit square, if it has no shape, and breaks its Piece at once.
class PieceStarter : public Component {
    void OnCreate() override;
};

}  // namespace Dev::Tamsel
