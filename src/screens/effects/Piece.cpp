/*
 * Breaks a mesh into triangles round a random point and lets them drift away from it. StartSplit
 * reads the outline and decides whether to break; Broken then hides the mesh and makes the
 * triangles through CutOutline and CreateSubPiece, and each triangle goes through StartSplit in
 * turn. The vertices keep the coordinates of the root's shape at every depth. Sub-pieces are
 * children of the piece they came from, so they move with it as well.
 */
#include "screens/effects/Piece.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/MeshGraphic.h"

namespace Dev::Tamsel {
namespace {

bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, so against 0 only a value next to 0 itself
    // passes.
    return std::abs(a - b) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 TurnClockwise(Vec2 v, float degrees) {
    return FromEuler({0, 0, -degrees}) * Vec3(v, 0);
}

Mesh MeshOf(std::initializer_list<Vec2> points, std::vector<int> indices) {
    Mesh mesh{.indices = std::move(indices)};
    // A corner at (-0.5, -0.5) gets (0, 0), so each triangle shows the part of the picture it
    // covers.
    for (const Vec2 point : points) mesh.vertices.push_back({.position = {point, 0}, .uv = Piece::To01(point)});
    return mesh;
}

}  // namespace

REGISTER_COMPONENT(Piece);
REGISTER_COMPONENT(PieceStarter);

void Piece::Load(const Fields& fields) {
    fields.Read("brokenNum", brokenNum_);
    if (brokenNum_ < 1) fields.Fail("brokenNum must be at least 1");
}

void Piece::StartSplit() {
    vertexes_.clear();
    for (const Vertex& vertex : GetNode().Get<MeshGraphic>()->Shape().vertices) vertexes_.emplace_back(vertex.position);
    // Puts the corners in the clockwise order that CutOutline relies on: the square comes as
    // bottom left, bottom right, top left, top right.
    if (vertexes_.size() == 4) vertexes_ = {vertexes_[2], vertexes_[3], vertexes_[1], vertexes_[0]};

    // A piece on the origin's side of its parent's break point stays whole; the root, with both
    // points at 0, passes.
    if (glm::dot(parentBrokenPos_, center_ - parentBrokenPos_) < 0) return;
    const float draw = Random().Value();
    // The threshold is 1 for the root and 0.7 one level down; deeper pieces do not break, which
    // ends the recursion.
    if (generator_ <= 1 && draw < 1 - 0.3f * static_cast<float>(generator_)) Broken();
}

void Piece::Broken() {
    GetNode().Get<MeshGraphic>()->SetEnabled(false);
    const auto depth = static_cast<float>(generator_);
    // The root breaks within 0.1 of the origin, a piece of depth 1 within 0.05 of the point
    // halfway between its parent's break point and its own centre.
    const Vec2 breakPoint =
        glm::mix(parentBrokenPos_, center_, depth / (depth + 1)) + Random().InsideUnitCircle() * (0.1f / (depth + 1));
    const std::vector<Vec2> points = CutOutline(breakPoint);
    for (int i = 0; i < std::ssize(points); ++i)
        CreateSubPiece(points[i], points[(i + 1) % points.size()], breakPoint, i);
}

// The outline's corners and the ends of the cracks, clockwise round the break point.
std::vector<Vec2> Piece::CutOutline(Vec2 breakPoint) const {
    const Vec2 start = vertexes_.front() - breakPoint;
    const auto slices = static_cast<float>(brokenNum_);
    std::vector<Vec2> points{vertexes_.front()};
    std::size_t next = 1;
    for (float angle = 0;;) {
        // With 5 slices a step is 36 to 108 degrees, 72 on average.
        angle += Random().Range(180 / slices, 540 / slices);
        // Corners passed since the last crack go in first, so that no triangle cuts one off. The
        // last round adds those left before 360.
        while (next < vertexes_.size() && Angle0_360(start, vertexes_[next] - breakPoint) < angle) {
            points.push_back(vertexes_[next++]);
        }
        if (angle >= 360) return points;
        const Vec2 hit = SplitPoint(breakPoint, TurnClockwise(start, angle));
        // SplitPoint gives back the break point when nothing is hit, and that would make a flat
        // triangle.
        if (!Approximately(hit.x, breakPoint.x) || !Approximately(hit.y, breakPoint.y)) points.push_back(hit);
    }
}

Vec2 Piece::SplitPoint(Vec2 rayPoint, Vec2 rayDir) const {
    std::optional<Vec2> nearest;
    for (std::size_t i = 0; i < vertexes_.size(); ++i) {
        const auto hit = IsRaySegmentIntersect(rayPoint, rayDir, vertexes_[i], vertexes_[(i + 1) % vertexes_.size()]);
        if (hit && (!nearest || glm::distance(*hit, rayPoint) < glm::distance(*nearest, rayPoint))) nearest = hit;
    }
    return nearest.value_or(rayPoint);
}

std::optional<Vec2> Piece::IsRaySegmentIntersect(Vec2 rayPoint, Vec2 rayDir, Vec2 segPos1, Vec2 segPos2) {
    if (segPos1 == segPos2 || rayDir == Vec2(0)) return std::nullopt;
    const Vec2 edge = glm::normalize(segPos1 - segPos2);
    const Vec2 ray = glm::normalize(rayDir);
    const float cross = Cross(ray, edge);
    if (Approximately(cross, 0)) return std::nullopt;

    const float distance = Cross(segPos1 - rayPoint, edge) / cross;
    if (distance == 0) return rayPoint;
    // Taking the absolute value moves a hit behind the start to the front, where it is off the
    // edge's line and InOneLine turns it down.
    const Vec2 hit = rayPoint + std::abs(distance) * ray;
    const bool onEdge =
        InOneLine(hit, segPos1, segPos2) && glm::distance(hit, segPos2) <= glm::distance(segPos1, segPos2);
    return onEdge ? std::optional(hit) : std::nullopt;
}

bool Piece::InOneLine(Vec2 p1, Vec2 p2, Vec2 p3) {
    // A point on either end would leave a zero vector, which cannot be normalized.
    return p1 == p2 || p1 == p3 ||
           Approximately(std::abs(glm::dot(glm::normalize(p2 - p1), glm::normalize(p3 - p1))), 1);
}

float Piece::Angle0_360(Vec2 from, Vec2 to) {
    // The minus makes clockwise positive: from up to right is 90, from right to up is -90 and so
    // 270.
    const float angle = glm::degrees(std::atan2(-Cross(from, to), glm::dot(from, to)));
    return angle < 0 ? angle + 360 : angle;
}

void Piece::CreateSubPiece(Vec2 pos1, Vec2 pos2, Vec2 pos3, int index) {
    const Handle<Node> node = Node::Create(Format("Piece_{0}_{1}", generator_, index), this);
    const auto graphic = node->Add<MeshGraphic>();
    graphic->SetSprite(GetNode().Get<MeshGraphic>()->GetSprite());
    graphic->SetShape(MeshOf({pos1, pos2, pos3}, {0, 1, 2}));

    const auto piece = node->Add<Piece>();
    piece->center_ = (pos1 + pos2 + pos3) / 3.f;
    piece->parentBrokenPos_ = pos3;
    piece->generator_ = generator_ + 1;
    // Runs last, as it reads the mesh and the fields set above.
    piece->StartSplit();
}

void Piece::OnUpdate() {
    const Vec2 away = center_ - parentBrokenPos_;
    // The root has no direction to drift in, and a zero vector cannot be normalized.
    if (glm::length(away) <= 0.01f) return;
    const float speed = (0.2f + Random().Range(0.f, 0.05f)) / static_cast<float>(generator_ + 1);
    GetNode().SetAnchoredPosition(GetNode().AnchoredPosition() + glm::normalize(away) * speed * Time::Delta());
}

void PieceStarter::OnCreate() {
    if (const auto graphic = GetNode().Get<MeshGraphic>(); graphic->Shape().vertices.empty()) {
        graphic->SetShape(MeshOf({{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}}, {0, 2, 3, 3, 1, 0}));
    }
    GetNode().Get<Piece>()->StartSplit();
}

}  // namespace Dev::Tamsel
