// The alternative set's confirmation dialogs. Their templates carry texts in place of the language pictures.

#include "screens/menus/NewGameModule.h"
#include "screens/menus/QuitGameModule.h"
#include "screens/menus/RuleAttentionModule.h"

namespace spades {

template <class Dialog>
class WithoutLanguagePictures : public Dialog {
protected:
    void SetLanguageImage() override {}
};

class NewGameModule_NewTheme : public WithoutLanguagePictures<NewGameModule> {};
class QuitGameModule_NewTheme : public WithoutLanguagePictures<QuitGameModule> {};
class RuleAttentionModule_NewTheme : public WithoutLanguagePictures<RuleAttentionModule> {};

REGISTER_COMPONENT(NewGameModule_NewTheme);
REGISTER_COMPONENT(QuitGameModule_NewTheme);
REGISTER_COMPONENT(RuleAttentionModule_NewTheme);

}  // namespace spades
