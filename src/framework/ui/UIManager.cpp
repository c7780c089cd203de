/*
 * Keeps a map from registered names to screens and makes a screen on its first request. A load
 * decorates the name for the selected screen set, creates the screen if the map lacks it, then
 * activates it and runs its opening hook. Screens other than the main ones also go on the back
 * stack of UIViewController, which later asks them to close.
 */
#include "framework/ui/UIManager.h"

#include <algorithm>

#include "framework/GameHooks.h"
#include "framework/assets/AssetManager.h"
#include "framework/pool/ObjectPool.h"
#include "framework/ui/UIViewController.h"

namespace spades {
namespace {

constexpr std::string_view kMainScreens[]{"GameModule", "GameModule_NewBanner", "BidModule", "LobbyModule"};
constexpr std::string_view kAlternativeMainScreens[]{"GameModule_NewTheme", "BidModule_NewTheme",
                                                     "LobbyModule_NewTheme"};

// A screen without a template of its own in the alternative set borrows the plain one.
std::string TemplateName(const std::string& moduleName) {
    // Only the template's name falls back: without an asset "ShopModule_NewTheme" the template
    // "ShopModule" is spawned, while Create still registers the screen under the longer name.
    if (!moduleName.ends_with(SystemDefine::kAlternativeSuffix)) return moduleName;
    AssetManager& assets = AssetManager::GetInstance();
    if (assets.HasAsset(moduleName) && assets.GetAssetByName(moduleName)) return moduleName;
    return moduleName.substr(0, moduleName.size() - SystemDefine::kAlternativeSuffix.size());
}

}  // namespace

void UIManager::LoadModule(const std::string& moduleName, CanvasType canvasType, int info) {
    const std::string name = Decorate(moduleName);
    // Create registers the screen under the name that OpenModule looks up next. If nothing could
    // be spawned, OpenModule finds no entry and returns.
    if (!Registered(name)) Create(name, canvasType);
    OpenModule(name, info);
}

void UIManager::PreLoadModule(const std::string& moduleName, CanvasType canvasType) {
    const std::string name = Decorate(moduleName);
    if (Registered(name)) return;
    // Deactivated but registered, so a later LoadModule skips the creation and only opens it.
    if (const Handle<UIModuleBase> screen = Create(name, canvasType)) screen->GetNode().SetActive(false);
}

void UIManager::OpenModule(const std::string& moduleName, int info) {
    const Handle<UIModuleBase> screen = Registered(moduleName);
    if (!screen) return;
    screen->GetNode().SetActive(true);
    // Siblings are drawn in node order, so the last one lies over the others.
    screen->GetNode().SetAsLastSibling();
    // The value -1 selects the overload without info, so it can't be passed on as an info itself.
    if (info == kNoInfo) {
        screen->OpenModuleView();
    } else {
        screen->OpenModuleView(info);
    }
    // Main screens stay off the stack so that the back key finds it empty over them and goes on to
    // the quit dialog.
    if (!IsMainScreen(moduleName)) UIViewController::Instance()->PushView(screen);
}

void UIManager::CloseModule(const std::string& moduleName) {
    const Handle<UIModuleBase> screen = Registered(moduleName);
    if (!screen) return;
    // A main screen is hidden at once. Another screen is only asked, and its CloseThisView may
    // refuse; the base version does nothing.
    if (IsMainScreen(moduleName)) {
        screen->CloseModuleViewAnime();
    } else {
        screen->CloseThisView();
    }
}

void UIManager::CloseModuleWithoutAnime(const std::string& moduleName) {
    if (const Handle<UIModuleBase> screen = Registered(moduleName)) screen->GetNode().SetActive(false);
}

void UIManager::AddModule(Handle<UIModuleBase> uiModule) {
    // The key is the node's name at this moment, so a node must be renamed before it is added. A
    // screen already held under that name is replaced in the map.
    allModules_[uiModule->GetNode().Name()] = uiModule;
}

void UIManager::RemoveModule(const std::string& moduleName) {
    allModules_.erase(moduleName);
}

std::span<const std::string_view> UIManager::expectModuleName() {
    // Asked on each call, so whether a name counts as a main screen follows the set selected at
    // that time.
    if (GameHooks::Get().isAlternativeScreenSet()) return kAlternativeMainScreens;
    return kMainScreens;
}

std::string UIManager::Decorate(const std::string& moduleName) {
    return GameHooks::Get().decorateModuleName(moduleName);
}

bool UIManager::IsMainScreen(const std::string& moduleName) {
    return std::ranges::count(expectModuleName(), moduleName) > 0;
}

Handle<UIModuleBase> UIManager::Registered(const std::string& moduleName) const {
    const auto found = allModules_.find(moduleName);
    return found == allModules_.end() ? nullptr : found->second;
}

Handle<UIModuleBase> UIManager::Create(const std::string& moduleName, CanvasType canvasType) {
    const Handle<Node> node =
        ObjectPool::GetInstance().SpawnObjectInternal(TemplateName(moduleName), SystemDefine::FindCanvas(canvasType));
    if (!node) return nullptr;
    // The spawned node may come from the plain template, so it takes the requested name before
    // AddModule uses that as the key.
    node->SetName(moduleName);
    const Handle<UIModuleBase> screen = node->Get<UIModuleBase>();
    AddModule(screen);
    return screen;
}

}  // namespace spades
