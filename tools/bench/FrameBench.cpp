/*
 * Times the engine's frame work without opening a window. Two benchmarks share one large scene: in
 * the first its cards never stop moving, in the second nothing moves, which shows what an idle
 * frame costs. Each of them ends with Application::Shutdown, so the next one builds its scene
 * afresh. The third leaves scenes aside and works on an Atlas alone.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <set>

#include "app/BuildInfo.h"
#include "engine/Application.h"
#include "engine/core/Resources.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.f / 60;

// 1,500 nodes, all of them on screen: 482 tiles with a picture and a label each, and 52 cards.
constexpr std::string_view kScene = R"(
<Node anchor="stretch">
  <Image sprite="art/tables/felt"/>
  <Repeat var="i" from="0" to="481">
    <Node pos="${=i % 16 * 64 - 480} ${=floor(i / 16) * 60 - 900}" size="60 56">
      <CanvasGroup/><Image color="#00000044"/>
      <Node size="40 40"><Image sprite="art/avatars/avatar?n=${=i % 24}"/></Node>
      <Node size="60 20"><Text text="Row ${i}" size="16"/></Node>
    </Node>
  </Repeat>
  <Node name="Cards">
    <Repeat var="i" from="0" to="51">
      <Node pos="${=i * 16 - 400} -700" size="196 272" rot="${i}"><Image sprite="art/decks/normal"/></Node>
    </Repeat>
  </Node>
</Node>)";

// The asset folder and the screen size come first, because the scene names sprites from the one
// and stretches to the other.
Handle<Node> BuildScene() {
    resources::AddFolder(spades::SourceFolder() / "assets");
    Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
    return InstantiateText(kScene);
}

// The update and the draw list.
void FrameWithMovingCards(benchmark::State& state) {
    for (const Handle<Node>& card : BuildScene()->Find("Cards")->Children()) {
        // Endless loops, so there is movement in every frame however many iterations the library
        // chooses to run.
        tween::MoveAnchoredY(card, 700, 1).Loops(-1, tween::Loop::Yoyo);
        tween::RotateBy(card, {0, 0, 360}, 2).Loops(-1);
    }
    DrawList list;
    // The first build stays outside the timing; the loop then measures rebuilding a list that has
    // been filled before.
    list.Build(DrawList::Quality::Sharp);
    for ([[maybe_unused]] auto iteration : state) {
        Application::RunFrame(kFrame);
        list.Build(DrawList::Quality::Quick);
    }
    state.counters["batches"] = static_cast<double>(list.Result().batches.size());
    state.counters["vertices"] = static_cast<double>(list.Result().vertices.size());
    Application::Shutdown();
}
BENCHMARK(FrameWithMovingCards)->Unit(benchmark::kMicrosecond);

void StillFrame(benchmark::State& state) {
    BuildScene();
    // One untimed frame lets the new scene settle before its revision is noted.
    Application::RunFrame(kFrame);
    const auto revision = scene::Revision();
    for ([[maybe_unused]] auto iteration : state) Application::RunFrame(kFrame);
    if (scene::Revision() != revision) state.SkipWithError("a still scene asked to be drawn again");
    Application::Shutdown();
}
BENCHMARK(StillFrame)->Unit(benchmark::kMicrosecond);

// A glyph put into the atlas while 400 pictures and glyphs of a long game are held there, and another let go.
void GlyphIntoAFullAtlas(benchmark::State& state) {
    Atlas atlas;
    std::mt19937 random(1);
    const auto add = [&] {
        // From 8 to 47 pixels wide and 10 to 49 high.
        const PixelSize size(8 + random() % 40, 10 + random() % 40);
        Region region = atlas.Add(FramedBitmap(Bitmap{size, std::vector<std::uint32_t>(size.x * size.y)}));
        // As the device takes them.
        region.texture->patches.clear();
        return region;
    };
    std::vector<Region> held;
    // Wears the atlas in before the timing starts. The first 400 regions are kept; of the other
    // 19,600 every fourth, 4,900 in all, replaces a random held one, and the rest are released at
    // the end of their pass.
    for (int i = 0; i < 20000; ++i) {
        Region region = add();
        if (held.size() < 400) {
            held.push_back(std::move(region));
        } else if (i % 4 == 0) {
            held[random() % held.size()] = std::move(region);
        }
    }
    // The new region is added before the old one is released, so 401 are held for a moment.
    for ([[maybe_unused]] auto iteration : state) held[random() % held.size()] = add();
    // Counts the distinct textures that the held regions still use.
    std::set<const Texture*> pages;
    for (const Region& region : held) pages.insert(region.texture.get());
    state.counters["pages"] = static_cast<double>(pages.size());
}
BENCHMARK(GlyphIntoAFullAtlas)->Unit(benchmark::kMicrosecond);

}  // namespace
