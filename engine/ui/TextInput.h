// A one-line text field: a click focuses it, the platform's typed text is
// appended code point by code point up to the character limit, backspace
// removes the last code point, Enter or a click elsewhere ends the edit.
// The value is shown literally through its text component; the placeholder
// node shows while the value is empty. The caret stays at the end (no
// cursor keys): the game's fields are short names and descriptions.
#pragma once

#include "engine/input/InputState.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace engine {

class Node;
class Text;

class TextInput : public ComponentOf<TextInput, Selectable> {
public:
    const std::string& GetText() const { return text; }
    // Cut to the character limit; handlers hear it when notify is true and
    // the value changed.
    void SetText(std::string value, bool notify = true);
    // In code points; 0 means no limit.
    int GetCharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int limit);
    Event<const std::string&>& OnValueChanged() { return onValueChanged; }
    Event<const std::string&>& OnEndEdit() { return onEndEdit; }
    // Enter ended the edit (after OnEndEdit): the player confirms what the
    // field belongs to, as an OK would.
    Event<const std::string&>& OnSubmit() { return onSubmit; }

    void SetTextComponent(Text* text);
    Text* GetTextComponent() const { return textComponent; }
    void SetPlaceholder(Node* placeholder);
    Node* GetPlaceholder() const { return placeholder; }
    // What a phone keyboard should leave in sight with the field while it is
    // typed in (its pop-up's panel, with the buttons); nullptr: the field.
    void SetKeptInSight(Node* node) { keptInSight = node; }
    Node* GetKeptInSight() const { return keptInSight; }

    bool IsFocused() const { return focused; }
    // Focuses this input (and unfocuses another) or ends the edit.
    void Focus();
    void Unfocus();

    // From the event system while focused.
    void ReceiveText(const std::string& typed);
    void ReceiveKey(Key key);
    void SetComposition(const std::string& composing);

    bool OnPointerClick(const PointerEvent&) override;
    void Start() override;
    void Draw(DrawContext& ctx) const override;
    void RemapReferences(const CloneMap& map) override;
    void OnDestroy() override;

private:
    friend class EventSystem;
    void Refresh();

    std::string text;
    std::string composition;
    int characterLimit = 0;
    Text* textComponent = nullptr;
    Node* placeholder = nullptr;
    Node* keptInSight = nullptr;
    bool focused = false;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Event<const std::string&> onSubmit;
};

}
