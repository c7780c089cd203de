#include "framework/l10n/LanguageFollower.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/l10n/LanguageService.h"
#include "framework/ui/UIModuleBase.h"

namespace spades {

void LanguageFollower::OnStart() {
    LanguageService::Instance().ChangeLanguageEvent.Subscribe(this, [this] { ApplyLanguage(); });
    ApplyLanguage();
}

// Keeps its node's Text in the current language. With a missing key the text stays as it is.
// Fields: Key; File (the table; any unless set); isToUpper.
class LanguageText : public LanguageFollower {
    void Load(const Fields& fields) override {
        fields.Require("Key", key_);
        fields.Read("File", file_);
        fields.Read("isToUpper", isToUpper_);
        FromField(fields, ".", label_);
    }

    void ApplyLanguage() override {
        const LanguageService& service = LanguageService::Instance();
        const std::string text = file_.empty() ? service.GetStringByKey(key_, label_->Get())
                                               : service.GetFromFile(file_, key_, label_->Get());
        label_->Set(isToUpper_ ? ToUpper(text) : text);
    }

    std::string file_;
    std::string key_;
    bool isToUpper_ = false;
    Handle<Text> label_;
};

// Keeps a picture of words on its node's Image in the current language, at the picture's own size.
// Fields: name.
class LanguageImage : public LanguageFollower {
    void Load(const Fields& fields) override {
        fields.Require("name", name_);
        FromField(fields, ".", image_);
    }

    void ApplyLanguage() override { UIModuleBase::SetLanguagePicture(*image_, name_); }

    std::string name_;
    Handle<Image> image_;
};

// Shows its node in English only.
class DictionaryActive : public LanguageFollower {
    void ApplyLanguage() override {
        GetNode().SetScale(LanguageService::Instance().IsLanguage(LanguageType::EN) ? 1.f : 0.f);
    }
};

REGISTER_COMPONENT(LanguageText);
REGISTER_COMPONENT(LanguageImage);
REGISTER_COMPONENT(DictionaryActive);

}  // namespace spades
