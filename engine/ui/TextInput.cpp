// Typing into a text field.
#include "engine/ui/TextInput.h"

#include "engine/input/EventSystem.h"
#include "engine/render/DrawContext.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"

namespace engine {

// Holds the value of a one-line field and mirrors it to a label and a placeholder. Typed text and
// Backspace build a changed copy and pass it to SetText, which applies the limit, refreshes the
// label and notifies. Text still being composed is kept apart in composition and joins the value
// only on display. The focused flag and the EventSystem's focus are two records of one state, so
// Focus, Unfocus and OnDestroy keep them in step.
void TextInput::SetText(std::string value, bool notify)
{
    if (characterLimit > 0 && Utf8::CountCodePoints(value) > std::size_t(characterLimit))
        value = Utf8::Prefix(value, std::size_t(characterLimit));
    if (value == text) {
        // The label may still show an old composition even when the value is the same.
        Refresh();
        return;
    }
    text = std::move(value);
    Refresh();
    if (notify)
        onValueChanged.Invoke(text);
}

void TextInput::SetCharacterLimit(int limit)
{
    // Zero means no limit, and negative numbers are folded into it.
    characterLimit = limit < 0 ? 0 : limit;
    SetText(text);
}

void TextInput::SetTextComponent(Text* t)
{
    textComponent = t;
    Refresh();
}

void TextInput::SetPlaceholder(Node* p)
{
    placeholder = p;
    Refresh();
}

void TextInput::Refresh()
{
    if (textComponent) {
        // Whatever the player typed is shown as typed, mark-up included.
        textComponent->SetRichText(false);
        textComponent->SetText(text + composition);
    }
    // The hint goes away with the first composed character, while the value is still empty.
    if (placeholder)
        placeholder->SetActive(text.empty() && composition.empty());
    Node::MarkChanged();
}

void TextInput::Focus()
{
    if (focused)
        return;
    if (EventSystem* events = EventSystem::Instance())
        events->SetFocus(this);
    focused = true;
    Node::MarkChanged();
}

void TextInput::Unfocus()
{
    if (!focused)
        return;
    // Cleared before SetFocus, so a call that comes back here stops at the check above and
    // onEndEdit fires once.
    focused = false;
    // An unfinished composition is dropped, not added to the value.
    composition.clear();
    if (EventSystem* events = EventSystem::Instance(); events && events->GetFocus() == this)
        events->SetFocus(nullptr);
    Refresh();
    onEndEdit.Invoke(text);
}

void TextInput::ReceiveText(const std::string& typed)
{
    if (!CanAct() || typed.empty())
        return;
    std::string value = text;
    std::size_t count = Utf8::CountCodePoints(value);
    // Append code point by code point so a limit never cuts one in half.
    for (std::size_t pos = 0; pos < typed.size();) {
        char32_t cp = Utf8::Next(typed, pos);
        if (cp < 0x20 || cp == 0x7F)
            continue; // control characters (a pasted line end) are not part of a one-line value
        // With a limit of 8 and 6 already held, a paste of 5 keeps its first 2.
        if (characterLimit > 0 && count >= std::size_t(characterLimit))
            break;
        Utf8::Append(value, cp);
        ++count;
    }
    // Cleared before SetText refreshes, or the label would show the composed text after its
    // committed form.
    composition.clear();
    SetText(std::move(value));
}

void TextInput::ReceiveKey(Key key)
{
    if (!CanAct())
        return;
    // During a composition Backspace leaves the committed text alone.
    if (key == Key::Backspace && composition.empty() && !text.empty()) {
        std::string value = text;
        Utf8::PopBack(value);
        SetText(std::move(value));
    } else if (key == Key::Enter && focused) {
        // onEndEdit comes before onSubmit, and a submit handler may focus the field again.
        Unfocus();
        onSubmit.Invoke(text);
    }
}

void TextInput::SetComposition(const std::string& composing)
{
    if (composition == composing)
        return;
    composition = composing;
    Refresh();
}

bool TextInput::OnPointerClick(const PointerEvent&)
{
    if (!CanAct())
        return false;
    Focus();
    return true;
}

void TextInput::Start()
{
    Selectable::Start();
    Refresh();
}

void TextInput::Draw(DrawContext& ctx) const
{
    if (!focused || !textComponent)
        return;
    // The caret: a thin bar after the last line of the shown text.
    const Node& textNode = textComponent->GetNode();
    const TextBlock& block = textComponent->GetLayout();
    Rect local = textNode.GetLocalRect();
    float lastWidth = block.lines.empty() ? 0 : block.lines.back().width;
    float h = LayoutMath::HorizontalFraction(textComponent->GetAlignment());
    float v = LayoutMath::VerticalFraction(textComponent->GetAlignment());
    // Skips all lines but the last: with three lines of 30 the caret's top is 60 below the
    // block's.
    float top = local.YMax() - (local.height - block.height) * v - block.lineHeight * float(block.lines.size() > 0 ? block.lines.size() - 1 : 0);
    // A 50 wide line at fraction 0.5 in a 200 wide rect starts at 75, so the caret stands at 125.
    float x = local.x + (local.width - lastWidth) * h + lastWidth;
    Vec2 a = textNode.LocalToWorld({ x, top - block.lineHeight });
    Vec2 b = textNode.LocalToWorld({ x + 4, top });
    Rect caret { a.x, a.y, b.x - a.x, b.y - a.y };
    ctx.list.AddRect(ctx.canvas.ToWindow(caret), ctx.Fade(textComponent->GetColor()));
}

void TextInput::RemapReferences(const CloneMap& map)
{
    Selectable::RemapReferences(map);
    map.Remap(textComponent);
    map.Remap(placeholder);
    map.Remap(keptInSight);
    // A copy that kept the flag would return early from Focus and never register with the
    // EventSystem.
    focused = false;
}

void TextInput::OnDestroy()
{
    // Releases the EventSystem's pointer to this field without firing onEndEdit, as Unfocus would.
    if (EventSystem* events = EventSystem::Instance(); events && events->GetFocus() == this)
        events->SetFocus(nullptr);
}

}
