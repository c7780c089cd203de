#pragma once

#include "engine/scene/Node.h"
#include "framework/Prelude.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace spades {

// The badge of a made nil. The clip of its template drives it, and its end opens the round-end overlay.
// Fields: lightCg (the turning ring), addText. Handlers: ChangeParent(index), PlayFireWork, OnAnimeEnd.
class NilSucceedAnime : public Component {
public:
    // 0 in the middle, 1 left, 2 right.
    void SetPosId(int posId) { posId_ = posId; }
    void ShowBonusOf(int seat);

protected:
    void Load(const Fields& fields) override;
    void OnCreate() override;

private:
    // 1 sends the badge to its parent's centre without its ring, anything else to its place on the table.
    void ChangeParent(int index);
    void PlayFireWork();
    void OnAnimeEnd();

    Handle<CanvasGroup> lightCg_;
    Handle<Text> addText_;
    int posId_ = 0;
};

}  // namespace spades
