/*
 * Numbers the sound effects; each value is the position of its clip in the sound manager's list,
 * so inserting, removing or moving an entry requires the same change in that list.
 */
#pragma once

namespace spades {

// In the order of the sound manager's list of clips.
enum class SoundType {
    CommonBtnClick,
    OpenView,
    GameComplete,
    SpadesBroken,
    GiveCard,
    Bid,
    SwitchBtn,
    DropCard,
    GetCardTrick,
    LevelUp,
    GetExp,
    Tips,
    BidOVer,
    GameWin,
    GameLose,
    RankUp,
    RankDown,
    ViewCard,
    BagPenalty,
    LevelUp_New,
    TextFly,
    SpadesBroken_Appear,
    SpadesBroken_New,
    FireWork,
    ExpScale,
    NilSucceed_1,
    NilSucceed_2,
    NilFailed,
    AddPointLong,
    PanelShow,
    PanelHeadMove,
    PanelMove,
    StepAddPoint,
    CollectCard,
    BidAchieve,
    DropSpadesCard,
    SpadesBroken_v24,
    GameComplete_Qucik,
    AddPoint_Step,
    AddPoint_End,
};

// The last entry is 39, which makes 40. An entry added after AddPoint_End must take its place
// here, or the clip array is too short for it.
inline constexpr int kSoundCount = static_cast<int>(SoundType::AddPoint_End) + 1;

}  // namespace spades
