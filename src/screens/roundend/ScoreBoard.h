#pragma once

#include <utility>
#include <vector>

#include "core/scoring/PointRoundInfo.h"
#include "engine/tween/Tween.h"
#include "framework/ui/UIModuleBase.h"

namespace spades {

class GameModule;

// What the score boards of both screen sets do with a finished round, apart from showing it. A board
//   opens with   ReadRound, its own set-up, CommitRound;
//   closes with  LeaveRound, HideBoard and, once it is out of sight, HandBack.
// Its template has two layouts, whose widgets differ by the prefix "Solo".
class ScoreBoard : public UIModuleBase {
public:
    // One entry for each side of the game in progress.
    static std::vector<PointInfo> GetRoundPoints(const PointRoundInfo& record);
    // The sides by their totals, highest first; equal ones keep their order.
    static std::vector<int> GetPointSortInfo();
    // The goal and the floor.
    static std::pair<int, int> GetGoalPoint();

    // Counts `change` into toText, which stands at `start`, by little numbers that fly from fromText. The sequence is
    // tagged with the board.
    TweenSequence FlyTextAnime(int start, int change, Handle<Text> fromText, Handle<Text> toText);
    // How many numbers fly for a change, one every kFlyInterval seconds.
    static int FlyCount(int change);
    static constexpr float kFlyInterval = 0.15f;

    // This round ended the game.
    bool gameEnd = false;

protected:
    // Judges the game, fills the fields below, updates the losing streak and frees the back key.
    void ReadRound();
    // Stores the round, all in one frame so that it counts exactly once, and shows the board.
    void CommitRound();
    // Forgets the round, and gives an interstitial its chance.
    void LeaveRound();
    void HideBoard();
    // Lets the next round be dealt, and deactivates the board.
    void HandBack();

    // The widget of the layout in use: "TotalPoint{0}#" is "SoloTotalPoint{0}#" in Solo.
    Handle<UIWidget> LayoutWidget(std::string_view name, int index = 0) const;
    // Fills the layout's four images of that name with the seats' avatars.
    void ShowAvatars(std::string_view name) const;
    // Empties the layout's "RoundPoint{0}#" and "TotalPoint{0}#" for the animation.
    void ClearPointTexts() const;
    // Puts each of the layout's rows of that name back into its own slot "ProgressBG{0}#".
    void ReturnRows(std::string_view name) const;

    static GameModule& Table();
    static bool IsTeamGame();
    int Sides() const { return static_cast<int>(points_.size()); }

    PointRoundInfo record_;
    // By side.
    std::vector<PointInfo> points_;
    // The sides by standing.
    std::vector<int> order_;

private:
    void UpdateAndSaveGameInfoData();
};

}  // namespace spades
