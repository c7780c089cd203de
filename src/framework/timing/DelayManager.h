#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/Prelude.h"

namespace spades {

struct DelayOptions {
    // How many times to run; 0 is endless.
    unsigned loop = 1;
    bool ignorePause = false;
    // Survives StopAll.
    bool playAnyway = false;
};

// Calls functions after more than a given span of game time.
class DelayManager : public Component {
    struct Item;

public:
    using Callback = std::function<void()>;
    // A call is dropped when one of these is gone by the time it is due.
    using Dependence = std::vector<Handle<Object>>;

    // Refers to one scheduled call. Once that call has ended, or when empty, it does nothing.
    class DelayFun {
    public:
        DelayFun() = default;

        bool IsRun() const { return Pending() != nullptr; }
        void Stop() const;
        void Pause() const;
        void UnPause() const;

    private:
        friend class DelayManager;
        Item* Pending() const;

        Handle<DelayManager> manager_;
        std::size_t index_ = 0;
        std::uint64_t serial_ = 0;
    };

    static Handle<DelayManager> Instance();

    static DelayFun DelayCallBack(float delay, Callback callBack, Dependence dependence = {});
    static DelayFun DelayCallBackWith(DelayOptions options, float delay, Callback callBack, Dependence dependence = {});

    static void StopAll();
    static void PasueAll();
    static void UnPasueAll();
    static void DontDestroy();
    static void DestroySelf();

private:
    struct Item {
        // Tells apart the calls that have used this item; 0 while it is idle.
        std::uint64_t serial = 0;
        float delay = 0;
        float timer = 0;
        bool isPause = false;
        DelayOptions options;
        Callback callBack;
        Dependence dependence;
    };

    void OnUpdate() override;
    static void Run(Item& item, float deltaTime);

    // A deque, because callbacks add items while one is being run.
    std::deque<Item> runList_;
    std::uint64_t lastSerial_ = 0;
};

using DelayFun = DelayManager::DelayFun;

}  // namespace spades
