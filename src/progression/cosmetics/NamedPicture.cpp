#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "framework/assets/SpriteManger.h"

namespace spades {

// Shows a picture of the sprite tables in its node's Image.
// Fields: name; design (of a card face; without it the name is a theme's picture).
class NamedPicture : public Component {
    void Load(const Fields& fields) override {
        fields.Require("name", name_);
        fields.Read("design", design_);
    }

    void OnCreate() override {
        GetNode().Get<Image>()->SetSprite(design_ < 0 ? SpriteManger::GetThemeSprite(name_)
                                                      : SpriteManger::GetCardFaceSprite(name_, design_));
    }

    std::string name_;
    int design_ = -1;
};

REGISTER_COMPONENT(NamedPicture);

}  // namespace spades
