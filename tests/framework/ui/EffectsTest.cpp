/*
 * Builds small nodes from text, lets the effect components change their meshes, and compares the
 * resulting vertices with values worked out by hand. Make creates the node, and VerticesOf and
 * RightSides read positions, colours and texture coordinates from its graphic. The checks rely on
 * four vertices to a quad and on their order within it.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/scene/Scene.h"
#include "framework/ui/effects/SlicedImages.h"
#include "framework/ui/effects/TextEffects.h"
#include "support/EngineTest.h"

namespace spades {
namespace {

using namespace engine;
using testing::FloatNear;
using testing::Pointwise;

class EffectsTest : public test::EngineTest {
protected:
    EffectsTest() {
        // The sprite is 100 wide. Its border is filled in from the query of the sprite name, as in
        // bar?border=20 0 30 0.
        assets.Write("bar.svg",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="40" data-border="${border}"/>)");
    }

    // With the pivot at 0 0, mesh positions count from the node's corner, so a right side can be
    // compared directly with a width.
    static Handle<Node> Make(std::string_view components, float width = 400) {
        return InstantiateText(Format("<Node pivot='0 0' size='{0} 200'>{1}</Node>", width, components));
    }
    static const std::vector<Vertex>& VerticesOf(Handle<Node> node) { return node->Get<Graphic>()->GetMesh().vertices; }
    // The x of the right side of every `stride`th quad.
    static std::vector<float> RightSides(Handle<Node> node, std::size_t stride) {
        std::vector<float> sides;
        // Vertex 2 of a quad lies on its right side. Stride 3 reads vertices 2, 14 and 26, one
        // quad from each column of a sliced image.
        for (std::size_t i = 2; i < VerticesOf(node).size(); i += 4 * stride)
            sides.push_back(VerticesOf(node)[i].position.x);
        return sides;
    }
};

TEST_F(EffectsTest, EachLineGetsItsOwnGradient) {
    const auto& vertices = VerticesOf(Make(R"(<Text text="Hx\nHx"/><Gradient/><Detail/>)"));
    ASSERT_EQ(vertices.size(), 16u);
    // Four glyphs make 16 vertices, so the second line starts at vertex 8. Vertex 5 of a line
    // belongs to the x, which is lower than the H and so gets a shade between the two ends.
    for (const int line : {0, 8}) {
        EXPECT_EQ(vertices[line].color, Color32{});
        EXPECT_EQ(vertices[line + 2].color, (Color32{0, 0, 0}));
        EXPECT_NEAR(vertices[line + 5].color.r, 180, 15);
        EXPECT_EQ(vertices[line + 1].uv1, Vec2(1, 1));
        EXPECT_EQ(vertices[line + 3].uv1, Vec2(0, 0));
    }
}

TEST_F(EffectsTest, AFlatLineDividesNothingByZero) {
    Mesh flat;
    // Both corners have y 5, so the height by which a position would be scaled is zero.
    flat.AddQuad({0, 5}, {9, 5}, {}, {0, 0}, {1, 1});
    QMZ::Detail().ModifyMesh(flat);
    QMZ::Gradient().ModifyMesh(flat);
    EXPECT_EQ(flat.vertices[0].uv1.y, 0);
    EXPECT_EQ(flat.vertices[0].color, (Color32{0, 0, 0}));
}

TEST_F(EffectsTest, ShowTextHidesTheRestWhileItIsEnabled) {
    const Handle<Node> node = Make(R"(<Text text="Spades!"/><ShowText p="0.5"/>)");
    const auto shown = [&] {
        // A glyph counts as shown when its four vertices are fully opaque. Half of the seven
        // glyphs is 3.5, which is rounded down to 3.
        return std::ranges::count(VerticesOf(node), 255, [](const Vertex& v) { return v.color.a; }) / 4;
    };
    EXPECT_EQ(shown(), 3);
    node->Get<QMZ::ShowText>()->SetP(-1);
    EXPECT_EQ(shown(), 0);
    node->Get<QMZ::ShowText>()->SetEnabled(false);
    EXPECT_EQ(shown(), 7);
}

TEST_F(EffectsTest, TheCurveLiftsVerticesAcrossTheNode) {
    const auto& vertices = VerticesOf(Make("<Image/><Curved/>"));
    EXPECT_EQ(vertices[0].position.y, 0);
    EXPECT_EQ(vertices[3].position.y, 10);
}

TEST_F(EffectsTest, ReverseSlicingStretchesTheBorders) {
    const auto image = R"(<ReverseSlicedImage type="sliced" sprite="bar?border=20 0 30 0"/>)";
    // The centre keeps its own width of 100 - 20 - 30 = 50, and the other 150 are shared 20 to 30
    // between the borders, giving 60 and 90. At width 40 there is no room for them, so the centre
    // takes it all.
    EXPECT_THAT(RightSides(Make(image, 200), 3), Pointwise(FloatNear(0.01f), {60, 110, 200}));
    EXPECT_THAT(RightSides(Make(image, 40), 3), Pointwise(FloatNear(0.01f), {0, 40, 40}));
    // The upper and lower borders are both 0, so sharing out the height by their sum would divide
    // by zero.
    for (const Vertex& vertex : VerticesOf(Make(image, 200))) EXPECT_TRUE(std::isfinite(vertex.position.y));
}

TEST_F(EffectsTest, AFilledBarKeepsItsCaps) {
    const struct {
        float fill;
        std::vector<float> sides;
        float lastU;
    } cases[]{{0.05f, {15}, 0.15f}, {0.5f, {20, 150}, 0.8f}, {0.95f, {20, 265, 285}, 0.85f}, {1, {20, 280, 300}, 1}};
    const Handle<Node> bar = Make(R"(<SlicedFilledImage type="sliced" sprite="bar?border=20 0 20 0"/>)", 300);
    for (const auto& c : cases) {
        bar->Get<Image>()->SetFill(c.fill);
        EXPECT_THAT(RightSides(bar, 1), Pointwise(FloatNear(0.01f), c.sides));
        EXPECT_NEAR(VerticesOf(bar).back().uv.x, c.lastU, 0.001);
    }
}

TEST_F(EffectsTest, AnImageFadesTowardsTheChosenEdge) {
    // The image is 400 x 200 with its corner at the origin; each case fades a quarter of it at one edge.
    const std::pair<const char*, float (*)(Vec3)> cases[] = {
        {"leftX", [](Vec3 p) { return p.x / 100; }},
        {"rightX", [](Vec3 p) { return (400 - p.x) / 100; }},
        {"bottomY", [](Vec3 p) { return p.y / 50; }},
        {"topY", [](Vec3 p) { return (200 - p.y) / 50; }},
    };
    for (const auto& [edge, alpha] : cases) {
        const auto& vertices = VerticesOf(Make(Format(R"(<Image/><SetImageAlpha {0}="0.25"/>)", edge)));
        // A single quad could only fade from corner to corner. Further vertices are needed for the
        // fade to end a quarter of the way in.
        ASSERT_GT(vertices.size(), 4u) << edge;
        for (const Vertex& vertex : vertices)
            EXPECT_NEAR(vertex.color.a, std::min(alpha(vertex.position), 1.f) * 255, 1) << edge;
    }
}

}  // namespace
}  // namespace spades
