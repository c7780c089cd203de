/*
 * Runs callbacks after a delay, from slots that OnUpdate walks in order. A handle remembers its
 * slot's index and the serial given when it was scheduled. Serial 0 marks a free slot, which a
 * later caller may take under a new serial, so an old handle no longer matches and its calls do
 * nothing.
 */
#include "framework/timing/DelayManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace spades {

DelayManager::Item* DelayFun::Pending() const {
    if (!manager_) return nullptr;
    // Slots are reset but not removed, so the index stays in range as long as the manager lives.
    Item& item = manager_->runList_[index_];
    return item.serial == serial_ ? &item : nullptr;
}

void DelayFun::Stop() const {
    if (Item* item = Pending()) *item = {};
}

void DelayFun::Pause() const {
    if (Item* item = Pending()) item->isPause = true;
}

void DelayFun::UnPause() const {
    if (Item* item = Pending()) item->isPause = false;
}

Handle<DelayManager> DelayManager::Instance() {
    auto& instance = PerRun<Handle<DelayManager>>();
    // After DestroySelf the next call makes a new manager, which has none of the old items.
    if (!instance) instance = Node::Create("DelayManager")->Add<DelayManager>();
    return instance;
}

DelayFun DelayManager::DelayCallBack(float delay, Callback callBack, Dependence dependence) {
    return DelayCallBackWith({}, delay, std::move(callBack), std::move(dependence));
}

DelayFun DelayManager::DelayCallBackWith(DelayOptions options, float delay, Callback callBack, Dependence dependence) {
    DelayFun handle;
    handle.manager_ = Instance();
    handle.serial_ = ++handle.manager_->lastSerial_;

    // Adding at the end of a deque does not move its items, so the reference held by Run survives
    // a callback that schedules another one.
    std::deque<Item>& items = handle.manager_->runList_;
    // The first free slot is reused; an index equal to the size means that there is none.
    handle.index_ = std::ranges::find(items, 0u, &Item::serial) - items.begin();
    if (handle.index_ == items.size()) items.emplace_back();
    items[handle.index_] = {.serial = handle.serial_,
                            .delay = delay,
                            .options = options,
                            .callBack = std::move(callBack),
                            .dependence = std::move(dependence)};
    return handle;
}

void DelayManager::StopAll() {
    for (Item& item : Instance()->runList_) {
        if (!item.options.playAnyway) item = {};
    }
}

void DelayManager::PasueAll() {
    for (Item& item : Instance()->runList_) item.isPause = true;
}

void DelayManager::UnPasueAll() {
    for (Item& item : Instance()->runList_) item.isPause = false;
}

void DelayManager::DontDestroy() {
    Instance()->GetNode().SetPersistent();
}

void DelayManager::DestroySelf() {
    Instance()->GetNode().Destroy();
}

void DelayManager::OnUpdate() {
    const float deltaTime = Time::Delta();
    // The size is read anew at each step because a callback may add items; one placed in a later
    // slot is already reached in this pass.
    for (std::size_t i = 0; i < runList_.size(); ++i) Run(runList_[i], deltaTime);
}

void DelayManager::Run(Item& item, float deltaTime) {
    const std::uint64_t serial = item.serial;
    if (serial == 0 || (item.isPause && !item.options.ignorePause)) return;
    // The time is added after this test: with a delay of 1 and steps of 0.4, the timer reaches 1.2
    // in the third update and the callback runs in the fourth.
    if (item.timer > item.delay) {
        item.timer = 0;
        // When an object it depends on is gone, the item is dropped without calling back.
        if (std::ranges::any_of(item.dependence, [](const Handle<Object>& object) { return !object; })) {
            item = {};
            return;
        }
        // A copy, because the callback may stop its own item, which may then go to another caller.
        if (const Callback callBack = item.callBack) Guarded(callBack);
        // Another serial means that the callback stopped this item, so the slot's loop count and
        // timer must be left alone.
        if (item.serial != serial) return;
        // A loop of 3 calls back three times and then frees the slot; 0 repeats until the item is
        // stopped.
        if (item.options.loop != 0) {
            --item.options.loop;
            if (item.options.loop == 0) item = {};
        }
    }
    item.timer += deltaTime;
}

}  // namespace spades
