#pragma once

#include <map>
#include <span>
#include <string>

#include "framework/Singleton.h"
#include "framework/ui/SystemDefine.h"
#include "framework/ui/UIModuleBase.h"

namespace spades {

// Turns a name into a screen: made from its template on the first request, then only shown and hidden.
class UIManager : public Singleton<UIManager> {
public:
    static constexpr int kNoInfo = -1;

    // These three take the plain name and decorate it for the selected screen set. An unknown name throws.
    void LoadModule(const std::string& moduleName, CanvasType canvasType, int info = kNoInfo);
    // Makes the screen, inactive.
    void PreLoadModule(const std::string& moduleName, CanvasType canvasType);
    // Empty when the screen has not been made or is no T.
    template <class T = UIModuleBase>
    Handle<T> FindModule(const std::string& moduleName) const {
        return Registered(Decorate(moduleName)).template As<T>();
    }

    // These take the name as registered, and ignore an unknown one.
    void OpenModule(const std::string& moduleName, int info = kNoInfo);
    void CloseModule(const std::string& moduleName);
    // Only deactivates: no hook runs and the back stack stays as it is.
    void CloseModuleWithoutAnime(const std::string& moduleName);

    void AddModule(Handle<UIModuleBase> uiModule);
    void RemoveModule(const std::string& moduleName);

    // The main screens of the selected set, which are never put on the back stack.
    static std::span<const std::string_view> expectModuleName();

private:
    static std::string Decorate(const std::string& moduleName);
    static bool IsMainScreen(const std::string& moduleName);
    Handle<UIModuleBase> Registered(const std::string& moduleName) const;
    Handle<UIModuleBase> Create(const std::string& moduleName, CanvasType canvasType);

    std::map<std::string, Handle<UIModuleBase>> allModules_;
};

}  // namespace spades
