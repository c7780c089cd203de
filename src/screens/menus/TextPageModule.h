#pragma once

#include "framework/ui/UIModuleBase.h"

namespace spades {

// Base of the full-screen pages of reading matter, which keep clear of the insets and the banner.
// Handlers: OnBackBtnClick, OnSendEmailClick.
class TextPageModule : public UIModuleBase {
public:
    using UIModuleBase::OpenModuleView;
    void OpenModuleView() override;
    void CloseThisView() override;

protected:
    void Load(const Fields& fields) override;
    void OnStart() override;

    // The widget that scrolls, brought up to date with the language.
    virtual Handle<UIWidget> PrepareContent() = 0;

private:
    void OnSendEmailClick();
    void OnOrientationChange();
};

class BasicRulesModule : public TextPageModule {
protected:
    Handle<UIWidget> PrepareContent() override;
};

class TerminologyModule : public TextPageModule {
protected:
    Handle<UIWidget> PrepareContent() override;
};

class RuleIntroductionModule : public TextPageModule {
protected:
    Handle<UIWidget> PrepareContent() override;
};

}  // namespace spades
