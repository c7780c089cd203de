#pragma once

#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/UIWidget.h"

namespace spades {

// Base of every screen; it sits on the root of the screen's template. Overrides of Load and OnCreate call these first.
// A widget is a node whose name ends in "#" or "*" and that is active in the template.
// Fields: myUIView (the view that shows and hides the screen); hidden (widgets to deactivate once they are found).
// Handlers: CloseThisView.
class UIModuleBase : public Component {
public:
    // By full name, which may be a format: `FindWidget("Player{0}#", seat)`. Throws when there is none.
    Handle<UIWidget> FindWidget(std::string_view name, const auto&... args) const {
        return RequireWidget(Format(name, args...));
    }
    // The widgets of a format for 0 to count - 1.
    std::vector<Handle<UIWidget>> FindWidgets(std::string_view format, int count) const;
    bool HasWidget(std::string_view name) const { return allChildDic_.contains(name); }

    virtual void OpenModuleView();
    virtual void OpenModuleView(int info);
    // A request to close, from the back key or a button. Overrides end with CloseModuleViewAnime, or refuse.
    virtual void CloseThisView() {}
    // Hides the screen and pops the back stack.
    virtual void CloseModuleViewAnime();

    // Makes the view invisible now and starts its show animation in the next frame.
    void OpenView(Handle<UIView> view);

    static void AdjustImageWidth(Node& imageRect, float maxWidth);
    // Shows the current language's picture of that name at its own size, but no wider than maxWidth.
    static void SetLanguagePicture(Image& image, std::string_view name,
                                   float maxWidth = std::numeric_limits<float>::max());

    Handle<UIView> myUIView;

protected:
    void Load(const Fields& fields) override;
    void OnCreate() override;

    void GetCurrentModuleAllImportantWidget();

private:
    Handle<UIWidget> RequireWidget(std::string_view name) const;
    void RegisterWidgets(Node& node);
    Routine DelayShowDialog(Handle<UIView> view);

    std::map<std::string, Handle<UIWidget>, std::less<>> allChildDic_;
    std::vector<Handle<Node>> initiallyHidden_;
    RoutineHandle pendingShow_;
};

}  // namespace spades
