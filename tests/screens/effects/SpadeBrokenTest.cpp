/*
 * Plays the broken-spade effect once at a real table, then breaks the bare square twenty times
 * without a table to measure its pieces.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/MeshGraphic.h"
#include "support/TableTest.h"

namespace {

using namespace engine;

using SpadeBrokenTest = test::TableTest;
using PieceTest = test::EngineTest;

TEST_F(SpadeBrokenTest, FirstSpadeShattersTheEmblemWhichThenRemovesItself) {
    StartGame({.quickGame = false, .firstSeat = 0});
    // With nothing but spades in hand the user may lead one although spades are not yet broken.
    RigHands({"s2 s3 s4 s5 s6 s7 s8 s9 s10 s11 s12 s13 s14", "", "", ""});
    Bid();
    Play("s2");
    AwaitShown("SpadeBroken_Spade");
    StepSeconds(0.8f);
    Shot("shatter");
    EXPECT_EQ(TakeLog("PlayParticle"), 1);
    AwaitGone("SpadeBroken_Spade", 2);
}

TEST_F(PieceTest, FirstBreakTilesTheSquareAndGoesNoDeeperThanTwo) {
    for (int i = 0; i < 20; ++i) {
        const auto root = InstantiateText("<Node><MeshGraphic/><Piece/><PieceStarter/></Node>");
        float area = 0;
        for (const auto& piece : root->Children()) {
            const auto& corners = piece->Get<MeshGraphic>()->Shape().vertices;
            const Vec3 origin = corners[0].position;
            // Half the length of the cross product of two edges is a triangle's area; the pieces
            // must add up to the unit square.
            area += glm::length(glm::cross(corners[1].position - origin, corners[2].position - origin)) / 2;
            for (const auto& part : piece->Children()) EXPECT_EQ(part->ChildCount(), 0);
        }
        EXPECT_NEAR(area, 1, 0.001);
        EXPECT_GE(root->ChildCount(), 7);
        EXPECT_LE(root->ChildCount(), 13);
    }
}

}  // namespace
