#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "framework/Prelude.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace spades {

// A rank's badge, with its name and stars. There is one template for each tier.
// Fields: lightImageArray (the lit stars, which start disabled and clear), rankNameText, myCanvasGroup.
class RankAnime : public Component {
public:
    static constexpr Vec2 nextRankPos{0, 180};

    // The badge of the player's rank, listed in PlayerRank's rankObjList.
    static Handle<RankAnime> Create(NodeRef parent);
    // The same, under the node tagged "RankArea".
    static Handle<RankAnime> CreateInRankArea();

    void InitRankStateWithoutAnime();
    void InitRankState();

    // The star after, and the last of, those that the player had when the badge was made.
    void AddStartAnime();
    void RemoveStartAnime();
    // Makes way for the badge of the rank that the player has now.
    void RankUpAnime();
    void RankDownAnime() { RankUpAnime(); }

protected:
    void Load(const Fields& fields) override;
    void OnCreate() override;

private:
    void AppearAnime();
    void CurrentRankDisappear();
    void NextRankAppearAnime();
    Handle<Image> PunchStar(int index);

    std::vector<Handle<Image>> lightImageArray_;
    Handle<Text> rankNameText_;
    Handle<CanvasGroup> myCanvasGroup_;
    int starsCounts_ = 0;
};

}  // namespace spades
