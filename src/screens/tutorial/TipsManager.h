#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "framework/Prelude.h"

namespace spades {

class TipsTextObj;

// Short messages that float over the table or a menu. While an ordinary tip shows, further ones are dropped.
// The times are real seconds of full visibility; extraInfo fills the text's "{0}".
// Fields: gameTipsRoot, uiTipsRoot.
class TipsManager : public Component {
public:
    // The first one created.
    static Handle<TipsManager> Instance();

    void ShowNormalTips(float showTime, std::string_view tipsKey, std::string_view extraInfo = {},
                        bool gameTips = true);
    void ShowNormalTipsWithTarget(float showTime, std::string_view tipsKey, std::string_view extraInfo, NodeRef parent);
    // Fills in the symbol of the led suit, or the spade when the user leads.
    void ShowCardSuitTips(float showTime, std::string_view tipsKey, bool gameTips = true);
    void ShowNilBurstTips(float showTime, std::string_view tipsKey, std::string_view extraInfo);
    // Shown even beside another tip.
    void ShowSpadesBrokenTips(float showTime);

    static std::string GetObjName();

protected:
    void Load(const Fields& fields) override;
    void OnCreate() override;

private:
    // Empty when no tip may be shown now.
    static Handle<TipsTextObj> CreateOrdinaryTip(NodeRef parent);

    Handle<Node> gameTipsRoot_;
    Handle<Node> uiTipsRoot_;
};

}  // namespace spades
