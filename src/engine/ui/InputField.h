#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Node.h"

namespace engine {

class Text;

// One line of editable text, never read as markup. A tap starts editing; Enter, Back, a press elsewhere or
// deactivation ends it.
// Fields: interactable; label (the node with the Text that shows it; give that a minSize); placeholder (a node, active
// while the field is empty and not being edited); text; limit (characters that can be typed; 0 for any number);
// onSelect, onValueChanged, onEndEdit (handlers).
class InputField : public PointerHandler {
public:
    Event<> onSelect;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    // Puts the caret at the end; raises onValueChanged if that is a change.
    void SetText(std::string_view text);

    bool IsFocused() const { return focused_; }
    void Focus();
    void EndEdit();

protected:
    void Load(const Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnTap(const PointerEvent& event) override;

private:
    void Type(std::string_view text);
    void PressKey(Key key);
    void Replace(int from, int to, std::string_view text);
    void MoveCaret(int index);
    void ShowText();

    std::string text_;
    int limit_ = 0;
    Handle<Text> label_;
    Handle<Node> placeholder_;
    Handle<Node> caret_;
    int caretIndex_ = 0;  // in characters
    float blinkTime_ = 0;
    bool focused_ = false;
};

}  // namespace engine
