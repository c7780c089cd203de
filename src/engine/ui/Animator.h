#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Clip.h"

namespace engine {

// Plays the clips of its template, one at a time and without tweens, so killing those does not stop it.
//
//   <Animator>
//     <Clip name="Pop" length="2">
//       <Track node="Badge" of="scale" keys="0:0 0.3:1.2:OutBack 0.5:1"/>
//       <Track node="Badge" of="position" keys="1:0,0 1.6:0,300:InQuad"/>
//       <Event time="1.6" call="ChangeParent(1) PlayFireWork"/>
//     </Clip>
//   </Animator>
//
// Fields: playOnEnable (the first clip, from its start; true unless set); realTime (false unless set); speed.
// Clip: name; length (by default up to its last key or event); loop.
// Track: node (its own unless set); of; keys, each "time:value" or "time:value:Ease", the ease leading up to that key
// (Linear unless set). Before its first key a track holds that key's value. `of` is "position" (anchored; x,y), "x",
// "y", "scale" (one number or x,y), "rotation" (z or x,y,z), "size" (x,y), "alpha" (of the node's canvas group, else
// its graphic), "color", "fill" or "active" (0 or 1). A track writes only when its value changes. Event: time; call
// (handlers). They may stop or restart the animator, or destroy its node.
class Animator : public Component {
public:
    // From the start; without a name, the first clip. Throws when there is no such clip.
    void Play(std::string_view name = {});
    // Leaves everything where it is.
    void Stop();
    bool IsPlaying() const { return playing_ != nullptr; }

    void SetSpeed(float speed) { speed_ = speed; }

protected:
    void Load(const Fields& fields) override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    bool RunUpTo(float time);

    std::vector<Clip> clips_;
    bool playOnEnable_ = true;
    bool realTime_ = false;
    float speed_ = 1;

    Clip* playing_ = nullptr;
    float time_ = 0;
    std::size_t nextEvent_ = 0;
    int run_ = 0;  // tells whether an event has stopped or restarted the clip
};

}  // namespace engine
