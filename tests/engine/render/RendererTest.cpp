/*
 * Draws small scenes and checks pixels, draw lists and the number of rasters made. Nodes are
 * instantiated from markup, DrawList turns them into vertices and batches, and sprites get their
 * rasters from RasterCache, which RasterWorkers can fill in the background. The Quality given to
 * Build decides whether a frame waits for a sharp raster or makes do with a draft. CaptureScreen
 * gives a finished picture, which At reads by world position.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <set>
#include <thread>

#include "app/BuildInfo.h"
#include "engine/core/Resources.h"
#include "engine/render/DrawList.h"
#include "engine/render/RasterCache.h"
#include "engine/render/RasterWorkers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/text/FontUse.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr Color32 kRed{255, 0, 0};
constexpr Color32 kGreen{0, 255, 0};
constexpr Color32 kBlue{0, 0, 255};
constexpr Color32 kDark{0, 0, 0};

class RendererTest : public test::EngineTest {
protected:
    // The screen shows 1080 by 1920 world units at half that many pixels, with the origin in the
    // middle. The sprite "halves" is red above and blue below; its top colour is a parameter with
    // a default, and its lower half comes from a second file, so one sprite covers both features.
    RendererTest() {
        Screen::SetSize(540, 960);
        assets.Write("halves.svg",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" data-defaults="top=#f00">
            <rect width="20" height="10" fill="${top}"/><use href="parts.svg#low" fill="#00f"/></svg>)");
        assets.Write("parts.svg",
                     R"(<svg xmlns="http://www.w3.org/2000/svg"><rect id="low" y="10" width="20" height="10"/></svg>)");
    }

    // Taking world units keeps the expected positions valid when a test changes the screen size.
    static Color32 At(const Picture& shot, Vec2 world) {
        const glm::ivec2 pixel = Screen::ToPixels(world);
        return shot.At(pixel.x, pixel.y);
    }
    static int RastersMade() { return PerRun<RasterCache>().MadeCount(); }
    // The picture is declared 900 wide, far more than its word needs, so that trimming shows. It
    // has no default for the word, so loading it without one fails.
    void WriteWord() const {
        assets.Write("word.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="900" height="60" data-trim="x">
        <text x="450" y="45" font-size="40" text-anchor="middle" fill="#fff">${word}</text></svg>)");
    }
};

TEST_F(RendererTest, HonoursLayersGroupsClipsAndBlending) {
    InstantiateText(R"(<Node>
      <Node pos="-300 0" size="100"><Canvas order="1"/><Image color="#f00"/></Node>
      <Node pos="-300 0" size="200"><Image color="#0f0"/></Node>
      <Node size="100"><RectMask/>
        <Node size="300"><Image color="#00f"/></Node>
        <Node pos="0 300" size="100"><Canvas/><Image color="#0f0"/></Node>
      </Node>
      <Node pos="300 0"><CanvasGroup alpha="0.5"/><Node size="100"><CanvasGroup alpha="0.5"/><Image/></Node></Node>
      <Node pos="0 -300" size="100"><Image color="#f00"/><Node size="100"><Image color="#00f" blend="add"/></Node></Node>
      <Node pos="0 600" size="100"><Image enabled="false"/></Node>
    </Node>)");
    // The red square comes first in the tree, yet its canvas order puts it over the green one. The
    // mask spans -50 to 50, so blue shows at y = 45 and not at 55, while the nested canvas at y =
    // 300 escapes the mask. The two groups multiply to 0.5 * 0.5 = 0.25 of white, about 64.
    const Picture shot = CaptureScreen();
    EXPECT_EQ(At(shot, {-300, 0}), kRed);
    EXPECT_EQ(At(shot, {-380, 0}), kGreen);
    EXPECT_EQ(At(shot, {0, 45}), kBlue);
    EXPECT_EQ(At(shot, {0, 55}), kDark);
    EXPECT_EQ(At(shot, {0, 300}), kGreen);
    EXPECT_NEAR(At(shot, {300, 0}).r, 64, 1);
    EXPECT_EQ(At(shot, {0, -300}), (Color32{255, 0, 255}));
    EXPECT_EQ(At(shot, {0, 600}), kDark);
}

TEST_F(RendererTest, LiveFramesDoNotWaitForAPictureAndKeepTheOldOneMeanwhile) {
    const auto image = InstantiateText(R"(<Node size="100"><Image sprite="halves"/></Node>)")->Get<Image>();
    DrawList list;
    // The first turn has nothing older to show and so gives 0 vertices. The second follows the
    // change of sprite at the end of the loop and must keep the 4 vertices of the old picture.
    for (const std::size_t verticesMeanwhile : {0, 4}) {
        list.Build(DrawList::Quality::Live);
        EXPECT_TRUE(list.HasDrafts());
        EXPECT_EQ(list.Result().vertices.size(), verticesMeanwhile);

        // Without this wait the next build could still find the raster unfinished and report a
        // draft.
        PerRun<RasterWorkers>().AwaitAll();
        list.Build(DrawList::Quality::Live);
        EXPECT_FALSE(list.HasDrafts());
        EXPECT_EQ(list.Result().vertices.size(), 4U);
        image->SetSprite(Sprite::Load("halves?top=#0f0"));
    }
}

TEST_F(RendererTest, FollowsEveryChangeToWhatItHasDrawn) {
    const Handle<Node> parent = InstantiateText(R"(<Node><Node size="100"><Image sprite="halves"/></Node></Node>)");
    const Handle<Image> image = parent->GetInChildren<Image>();
    EXPECT_EQ(At(CaptureScreen(), {0, 25}), kRed);
    image->SetSprite(Sprite::Load("halves?top=#0f0"));
    EXPECT_EQ(At(CaptureScreen(), {0, 25}), kGreen);
    parent->SetAnchoredX(300);
    EXPECT_EQ(At(CaptureScreen(), {300, 25}), kGreen);
    // The node now reaches from y = 200 to -200, so -150 falls in the lower, blue half.
    image->GetNode().SetSize({100, 400});
    EXPECT_EQ(At(CaptureScreen(), {300, -150}), kBlue);
    Screen::SetSize(270, 480);
    EXPECT_EQ(At(CaptureScreen(), {300, -150}), kBlue);
    // What was uploaded before is dropped here, and the next capture must still come out complete.
    PerRun<Renderer>().ResetTextures();
    EXPECT_EQ(At(CaptureScreen(), {300, -150}), kBlue);
}

TEST_F(RendererTest, EnlargedSpritesStaySharpAndTurnedEdgesAreSmooth) {
    InstantiateText(R"(<Node><Node size="600"><Image sprite="halves"/></Node>
                             <Node pos="0 600" size="300" rot="5"><Image/></Node></Node>)");
    const Picture shot = CaptureScreen();
    // The colours meet at y = 0, and 3 units are 1.5 pixels. A 20-pixel raster stretched to 300
    // pixels would blend them here.
    EXPECT_EQ(At(shot, {0, 3}), kRed);
    EXPECT_EQ(At(shot, {0, -3}), kBlue);
    // Red, blue and the background have no green and white has 255, so values in between come only
    // from the edges of the turned white square.
    EXPECT_GT(std::ranges::count_if(shot.Pixels(), [](Color32 c) { return c.g > 40 && c.g < 215; }), 300);
}

TEST_F(RendererTest, AGrowingSpriteIsRasterisedOnlyAFewTimesAndEndsSharp) {
    const Handle<Node> node = InstantiateText(R"(<Node size="200"><Image sprite="halves"/></Node>)");
    DrawList list;
    for (int frame = 1; frame <= 70; ++frame) {
        node->SetScale(frame / 50.f);
        list.Build(DrawList::Quality::Quick);
    }
    EXPECT_LE(RastersMade(), 3);
    EXPECT_TRUE(list.HasDrafts());
    // The scale is the same as in the build before, which is the sign to replace the draft by a
    // sharp raster.
    list.Build(DrawList::Quality::Quick);
    EXPECT_FALSE(list.HasDrafts());
    const int made = RastersMade();
    EXPECT_EQ(At(CaptureScreen(), {0, 3}), kRed);
    // The capture finds the sharp raster already there, so the count must not rise.
    EXPECT_EQ(RastersMade(), made);
}

TEST_F(RendererTest, SpritesAndTextShareABatchAndWhatIsOutOfSightCostsNothing) {
    InstantiateText(R"(<Node pos="2000 0" size="100"><Image sprite="halves"/></Node>)");
    DrawList list;
    list.Build(DrawList::Quality::Sharp);
    // The node is centred at x = 2000 while the screen ends at 540, so not even its raster may be
    // made.
    EXPECT_EQ(RastersMade(), 0);

    InstantiateText(
        R"(<Node size="100"><Image sprite="halves"/><Node><Text text="Ab"/></Node><Node size="9"><Image/></Node></Node>)");
    list.Build(DrawList::Quality::Sharp);
    // A sprite, glyphs and a plain fill lie over one another, so their order is fixed and they can
    // be one batch only if they share a texture.
    EXPECT_EQ(list.Result().batches.size(), 1u);
}

TEST_F(RendererTest, UnusedRastersAreFreedAndHeldOnesStay) {
    RasterCache cache;
    const Bitmap bitmap{{250, 250}, std::vector<std::uint32_t>(250 * 250)};
    const std::shared_ptr<Raster> held = cache.Add(1, bitmap);
    // Weak pointers let the test see which pages are gone without keeping them alive itself.
    std::vector<std::weak_ptr<Texture>> pages;
    for (RasterCache::Subject subject = 2; subject < 200; ++subject) {
        const Region region = cache.Add(subject, bitmap)->region;
        // The first raster is held throughout, so its place must never be given to another.
        EXPECT_FALSE(region.texture == held->region.texture && region.uvTopLeft == held->region.uvTopLeft);
        if (pages.empty() || pages.back().lock() != region.texture) pages.push_back(region.texture);
        region.texture->patches.clear();
        cache.Trim();
    }
    EXPECT_EQ(cache.Find(1).size(), 1u);
    EXPECT_TRUE(cache.Find(2).empty());
    EXPECT_EQ(cache.Find(199).size(), 1u) << "the newest spare raster is kept";
    std::set<std::shared_ptr<Texture>> alive;
    // Every freed page locks to null, and the set counts all of those as a single entry.
    for (const auto& page : pages) alive.insert(page.lock());
    EXPECT_LE(alive.size(), 6u);
}

TEST_F(RendererTest, SpriteParametersAreEscapedAndTheWidthTrimmed) {
    WriteWord();
    // Put in unescaped, the value would break the markup of the file.
    const Sprite sprite = Sprite::Load("word", {{"word", "<A & B>"}});
    EXPECT_GT(sprite.Size().x, 100);
    EXPECT_LT(sprite.Size().x, 250);
    EXPECT_THROW(Sprite::Load("word"), AssetError);
    EXPECT_THROW(Sprite::Load("absent"), AssetError);
}

// The workers draw words, or parts of other files, only while no other thread is in the font libraries; other pictures
// are drawn meanwhile. Those that wait are asked for last, so that a single worker still reaches the others.
TEST_F(RendererTest, OnlyPicturesThatMayHoldWordsWaitForTheFontLibraries) {
    using namespace std::chrono_literals;
    WriteWord();
    // A reference to a part of the same file does not make a picture wait, while one into another
    // file does. The two files also vary the quotes, the spaces and the xlink prefix of the
    // attribute.
    assets.Write("own.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9">
        <rect id="a" width="9" height="5"/><use href = '#a' y="4"/></svg>)");
    assets.Write("other.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9">
        <use xlink:href = 'parts.svg#low' xmlns:xlink="http://www.w3.org/1999/xlink"/></svg>)");
    const std::vector<Sprite> meanwhile{Sprite::Load("own")};
    const std::vector<Sprite> waiting{Sprite::Load("word", {{"word", "Ab"}}), Sprite::Load("other")};
    const auto drawn = [](const Sprite& sprite) {
        // Finished rasters have to be collected from the workers before the sprite's source can
        // show them.
        PerRun<RasterWorkers>().Collect();
        return sprite.Source().AnyRaster(Vec2(100)) != nullptr;
    };
    {
        // This holds the font libraries until the block ends.
        const FontUse use;
        for (const auto* sprites : {&meanwhile, &waiting}) {
            // The first request finds no raster and only queues the work.
            for (const Sprite& sprite : *sprites) EXPECT_FALSE(sprite.Source().SharpRasterSoon(Vec2(100)));
        }
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!std::ranges::all_of(meanwhile, drawn) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(std::ranges::all_of(meanwhile, drawn));
        // The pause gives a worker time to draw a waiting picture by mistake, which the next check
        // would then notice.
        std::this_thread::sleep_for(100ms);
        EXPECT_TRUE(std::ranges::none_of(waiting, drawn));
    }
    // The waiting pictures can be finished only now that the font libraries are free again.
    PerRun<RasterWorkers>().AwaitAll();
    EXPECT_TRUE(std::ranges::all_of(waiting, drawn));
}

TEST_F(RendererTest, ABrokenSpriteIsLoggedOnceAndTheRestIsDrawn) {
    // The group is never closed, so the file is not valid XML.
    assets.Write("broken.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"><g></svg>)");
    InstantiateText(R"(<Node size="100"><Image sprite="broken"/><Node size="100"><Image color="#f00"/></Node></Node>)");
    // The second capture meets the broken sprite again, and the log must still hold one entry.
    CaptureScreen();
    EXPECT_EQ(At(CaptureScreen(), {0, 0}), kRed);
    EXPECT_EQ(TakeLog("broken.svg"), 1);
}

TEST_F(RendererTest, AScaledCanvasCoversScreensOfAnyShape) {
    const Handle<Node> canvas = InstantiateText(R"(<Node><CanvasScaler/></Node>)");
    Screen::SetSize(540, 1200);
    Step();
    // The width of 540 pixels maps to 1080 units, a factor of 2, so 1200 pixels become 2400.
    EXPECT_EQ(canvas->Size(), Vec2(1080, 2400));
    // Matching the height instead fixes it at 1920 units. The width follows from the screen's
    // shape, and the scaled canvas still has to span the root.
    canvas->Get<CanvasScaler>()->SetMatch(1);
    EXPECT_NEAR(canvas->Size().y, 1920, 0.01);
    EXPECT_NEAR(canvas->WorldRect().width, scene::Root().Size().x, 0.01);
}

// To look at the pictures, name a folder for them in SPADES_SHOTS.
TEST_F(RendererTest, TheShowcaseLooksAlikeAtBothSizes) {
    resources::AddFolder(spades::SourceFolder() / "tests/engine/render");
    Instantiate("Showcase");
    StepSeconds(1);
    for (const Handle<Text>& text : scene::FindAll<Text>()) {
        EXPECT_FALSE(text->HasMissingGlyphs() || text->Overflows()) << text->Get();
    }

    std::vector<Picture> thumbnails;
    for (const int width : {540, 1080}) {
        Screen::SetSize(width, width * 16 / 9);
        const Picture shot = CaptureScreen();
        if (const char* folder = std::getenv("SPADES_SHOTS")) {
            std::ofstream(Format("{0}/showcase-{1}.png", folder, width), std::ios::binary) << shot.EncodePng();
        }
        // Scaling both shots to 90 by 160 makes them comparable and evens out differences in fine
        // detail.
        thumbnails.push_back(shot.Scaled(90, 160));
    }
    EXPECT_TRUE(std::ranges::equal(thumbnails[0].Pixels(), thumbnails[1].Pixels(),
                                   [](Color32 a, Color32 b) { return std::abs(a.r - b.r) < 24; }));
}

}  // namespace
}  // namespace engine
