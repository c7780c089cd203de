/*
 * Edits one line of text, with a caret counted in characters. Focus hands the input system
 * callbacks for text, keys and loss of focus. Typing, deleting and SetText all go through Replace,
 * which swaps the string, moves the caret and has ShowText update the label, placeholder and caret
 * before it raises onValueChanged. Editing finishes in EndEdit, whichever way it was ended.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

REGISTER_COMPONENT(InputField);

void InputField::Load(const Fields& fields) {
    PointerHandler::Load(fields);
    fields.Require("label", label_);
    fields.Read("placeholder", placeholder_);
    fields.Read("text", text_);
    fields.Read("limit", limit_);
    const auto bind = [&](std::string_view name, auto& event) {
        if (const Handler handler = fields.ReadHandler(name))
            event.Subscribe([handler](const auto&...) { handler(0); });
    };
    bind("onSelect", onSelect);
    bind("onValueChanged", onValueChanged);
    bind("onEndEdit", onEndEdit);
}

void InputField::OnCreate() {
    label_->SetMarkup(false);
    caret_ = Node::Create("Caret", label_);
    caret_->Add<Image>()->SetColor(label_->GetColor());
    ShowText();
}

void InputField::OnUpdate() {
    if (!focused_) return;
    blinkTime_ = std::fmod(blinkTime_ + Time::RealDelta(), 1.f);
    caret_->SetActive(blinkTime_ < 0.5f);
}

void InputField::OnDisable() {
    EndEdit();
}

void InputField::OnTap(const PointerEvent& event) {
    if (!focused_) return Focus();
    MoveCaret(label_->CharacterAt(label_->GetNode().ToLocal({event.position, 0})));
}

void InputField::SetText(std::string_view text) {
    Replace(0, CharacterCount(text_), text);
}

void InputField::Focus() {
    if (std::exchange(focused_, true)) return;
    Input::TakeTextFocus({.owner = this,
                          .onText = [this](std::string_view text) { Type(text); },
                          .onKey = [this](Key key) { PressKey(key); },
                          .onLost = [this] { EndEdit(); }});
    MoveCaret(CharacterCount(text_));
    onSelect();
}

void InputField::EndEdit() {
    // Clearing the flag first makes a nested call return here, so onEndEdit is raised once even if
    // releasing the focus calls onLost.
    if (!std::exchange(focused_, false)) return;
    Input::ReleaseTextFocus(*this);
    ShowText();
    onEndEdit(std::string(text_));
}

void InputField::Type(std::string_view text) {
    std::string typed(text);
    // Drops control characters such as tabs and line breaks. The byte must be unsigned: bytes of
    // multi-byte UTF-8 characters could be negative as plain char and would be erased too.
    std::erase_if(typed, [](unsigned char byte) { return byte < ' '; });
    // Only typing is held to the limit, not SetText. With a limit of 10 and 8 characters present,
    // the first 2 typed ones get in.
    Replace(caretIndex_, caretIndex_, limit_ > 0 ? FirstCharacters(typed, limit_ - CharacterCount(text_)) : typed);
}

void InputField::PressKey(Key key) {
    switch (key) {
        case Key::Back:
        case Key::Enter: return EndEdit();
        case Key::Backspace: return Replace(std::max(caretIndex_ - 1, 0), caretIndex_, "");
        case Key::Delete: return Replace(caretIndex_, caretIndex_ + 1, "");
        case Key::Left: return MoveCaret(caretIndex_ - 1);
        case Key::Right: return MoveCaret(caretIndex_ + 1);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(CharacterCount(text_));
        case Key::Space: return;  // It arrives as text as well.
    }
}

// Positions are in characters, and FirstCharacters turns them into byte lengths. Replacing 1 to 2
// of "abcd" with "X" joins "aX" and "cd", leaving the caret at 2.
void InputField::Replace(int from, int to, std::string_view text) {
    const std::string tail = text_.substr(std::min(FirstCharacters(text_, to).size(), text_.size()));
    const std::string head = FirstCharacters(text_, from) + FirstCharacters(text, CharacterCount(text));
    const bool changed = std::exchange(text_, head + tail) != head + tail;
    MoveCaret(CharacterCount(head));
    // Handlers get a copy, so one that calls SetText does not alter the string it was given.
    if (changed) onValueChanged(std::string(text_));
}

void InputField::MoveCaret(int index) {
    caretIndex_ = std::clamp(index, 0, CharacterCount(text_));
    blinkTime_ = 0;
    ShowText();
}

void InputField::ShowText() {
    constexpr float kCaretWidth = 4;
    label_->Set(text_);
    if (placeholder_) placeholder_->SetActive(text_.empty() && !focused_);
    // The caret exists only from OnCreate on; text set earlier just reaches the label.
    if (!caret_) return;
    caret_->SetActive(focused_);
    if (!focused_) return;
    const Rect place = label_->CaretRect(caretIndex_);
    caret_->SetSizeDelta({kCaretWidth, place.height});
    caret_->SetLocalPosition({place.Center(), 0});
}

}  // namespace engine
