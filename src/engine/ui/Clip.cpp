/*
 * Parses clips and plays them onto nodes. Each track turns its keys into Vec4 values, whatever the
 * property, so that At can blend them all alike and only ParseValue and Write need to know what
 * the components mean. Clip::Sample applies every track at a given time, and a track writes only
 * when its value differs from the last one it wrote. Rewind forgets those values, so the first
 * sample after it writes everything.
 */
#include "engine/ui/Clip.h"

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

ClipTrack::ClipTrack(const Fields& fields) : node_(fields.FindNode(fields.Value<std::string>("node", "."))) {
    fields.ReadEnum("of", property_,
                    {"position", "x", "y", "scale", "rotation", "size", "alpha", "color", "fill", "active"});
    // CanWrite looks at property_, so this check has to follow the reading of "of". Write later
    // uses the graphic or image without testing for it.
    if (!CanWrite()) fields.Fail(Format("node '{0}' has nothing for this track to change", node_->Name()));
    for (const std::string& text : fields.Value("keys", std::vector<std::string>())) {
        const std::vector<std::string> parts = Split(text, ":");
        if (parts.size() != 2 && parts.size() != 3)
            fields.Fail(Format("'{0}' is not time:value or time:value:Ease", text));
        Keyframe& key = keys_.emplace_back(Keyframe{.value = ParseValue(fields, ReplaceAll(parts[1], ",", " "))});
        FromField(fields, parts[0], key.time);
        if (parts.size() == 3) FromField(fields, parts[2], key.ease);
    }
    // Equal times pass this check and make a jump: At takes the later of the two keys from that
    // time on. The lookups in At and Length rely on the order and on there being at least one key.
    if (keys_.empty() || !std::ranges::is_sorted(keys_, {}, &Keyframe::time))
        fields.Fail("a track needs keys, by rising time");
}

Vec4 ClipTrack::ParseValue(const Fields& fields, const std::string& text) const {
    const auto as = [&](auto value) {
        FromField(fields, text, value);
        return value;
    };
    switch (property_) {
        case Property::Position:
        case Property::Size:
        // Scale is written as a Vec3, so z is filled with 1 to keep the node's depth unscaled.
        case Property::Scale: return {as(Vec2()), 1, 0};
        case Property::Rotation: return {AnglesFromField(fields, text), 0};
        case Property::Color: {
            const Color color = as(kWhite);
            return {color.r, color.g, color.b, color.a};
        }
        // A single number fills all four components; Write reads it back from x, for "y" too.
        default: return Vec4(as(0.f));
    }
}

bool ClipTrack::CanWrite() const {
    switch (property_) {
        case Property::Alpha: return node_->Get<CanvasGroup>() || node_->Get<Graphic>();
        case Property::Color: return static_cast<bool>(node_->Get<Graphic>());
        case Property::Fill: return static_cast<bool>(node_->Get<Image>());
        default: return true;
    }
}

Vec4 ClipTrack::At(float time) const {
    // Finds the first key later than the time, so next->time is above last.time and the division
    // below can't be by zero, even with keys at equal times.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Keyframe::time);
    if (next == keys_.begin()) return next->value;
    const Keyframe& last = *(next - 1);
    // An "active" track holds each value until the next key, because Write takes any blend other
    // than 0 as on.
    if (next == keys_.end() || property_ == Property::Active) return last.value;
    // The ease belongs to the key being approached. For keys 0.3:1.2 and 0.5:1 with a linear ease,
    // time 0.4 is halfway and gives 1.1.
    return last.value +
           (next->value - last.value) * ApplyEase(next->ease, (time - last.time) / (next->time - last.time));
}

void ClipTrack::Apply(float time) {
    const Vec4 value = At(time);
    // An empty written_ differs from any value, which is how Rewind forces a write. While the
    // track's value stays the same, changes made to the property elsewhere are left alone.
    if (node_ && std::exchange(written_, value) != value) Write(value);
}

void ClipTrack::Write(Vec4 value) const {
    switch (property_) {
        case Property::Position: return node_->SetAnchoredPosition(value);
        case Property::X: return node_->SetAnchoredX(value.x);
        case Property::Y: return node_->SetAnchoredY(value.x);
        case Property::Scale: return node_->SetScale(Vec3(value));
        case Property::Rotation: return node_->SetRotation(Vec3(value));
        case Property::Size: return node_->SetSizeDelta(value);
        case Property::Color: return node_->Get<Graphic>()->SetColor({value.x, value.y, value.z, value.w});
        case Property::Fill: return node_->Get<Image>()->SetFill(value.x);
        case Property::Active: return node_->SetActive(value.x != 0);
        case Property::Alpha:
            // The group goes first, so a node that has both fades with everything below it.
            if (const auto group = node_->Get<CanvasGroup>()) return group->SetAlpha(value.x);
            return node_->Get<Graphic>()->SetAlpha(value.x);
    }
}

Clip::Clip(const Fields& fields) {
    for (const Fields& track : fields.Children("Track")) length = std::max(length, tracks.emplace_back(track).Length());
    for (const Fields& event : fields.Children("Event")) {
        Cue& cue = events.emplace_back(Cue{.call = event.ReadHandler("call")});
        if (!cue.call) event.Fail("an event needs a handler to call");
        event.Require("time", cue.time);
        length = std::max(length, cue.time);
    }
    // RunUpTo walks the events in order and would hold back an early one listed after a late one.
    // A stable sort keeps events of the same time in the order they were written.
    std::ranges::stable_sort(events, {}, &Cue::time);
    fields.Read("name", name);
    // Read after the tracks and events, so that a given length replaces the computed one. If it is
    // shorter, the animator stops or loops there and doesn't reach later events.
    fields.Read("length", length);
    fields.Read("loop", loop);
}

void Clip::Rewind() {
    for (ClipTrack& track : tracks) track.Rewind();
}

void Clip::Sample(float time) {
    for (ClipTrack& track : tracks) track.Apply(time);
}

}  // namespace engine
