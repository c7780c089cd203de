#include "engine/scene/Fields.h"
#include "engine/ui/UIView.h"
#include "framework/Prelude.h"

namespace spades {

// Shows a title panel with its animation when it starts.
// Fields: myUiview.
class TitleModule : public Component {
    void Load(const Fields& fields) override { fields.Require("myUiview", myUiview_); }

    void OnStart() override {
        myUiview_->SetNotVisible();
        myUiview_->Show();
    }

    Handle<UIView> myUiview_;
};

REGISTER_COMPONENT(TitleModule);

}  // namespace spades
