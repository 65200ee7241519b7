// One tile of the categories screen.
#include "setup/CategoryItemController.h"

#include "framework/text/TextProvider.h"

#include "engine/Services.h"
#include "engine/layout/GridLayoutGroup.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutElement.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/Contrast.h"
#include "framework/ui/Theme.h"
#include "framework/ui/ThemeWidgets.h"
#include "framework/util/VestrelColorTools.h"
#include "game/HalcyraApp.h"
#include "model/MatchConfig.h"

#include <cassert>

namespace {

// Fills one category tile and keeps its tick in step with the match configuration and the
// preferences. InitializeWithCategory stores the category and callbacks first, then sets count,
// colours, picture and tick, since the later steps and the change handler read what the earlier
// ones stored. A changed tick goes through OnToggleValueChanged into both stores, then to the
// tile's alpha and the click callback. The configuration comes from Config(), so a started
// application object must exist before a tile is filled.
MatchConfig& Config()
{
    HalcyraApp* app = HalcyraApp::Instance();
    assert(app && app->GetMatchConfig() && "the categories screen runs under a started application object");
    return *app->GetMatchConfig();
}

}

std::string CategoryItemController::FormatNumCards(int numCardsTotal, int numCardsSelected)
{
    // With 0 of 12 cards selected the text is "×0 (12)"; with no cards at all 0 equals 0 and the
    // short "×0" results.
    if (numCardsTotal == numCardsSelected)
        return "\u00D7" + std::to_string(numCardsTotal);
    return "\u00D7" + std::to_string(numCardsSelected) + " (" + std::to_string(numCardsTotal) + ")";
}

void CategoryItemController::InitializeWithCategory(std::shared_ptr<Category> shown, CategoryAction click, CategoryAction edit,
                                                    int numCardsTotal, int numCardsSelected,
                                                    engine::GridLayoutGroup* gridLayoutGroup)
{
    assert(shown && "a category tile needs its category");
    // 1. What the tile shows and whom it tells.
    category = std::move(shown);
    // Must be stored before step 5, where setting the tick can run the change handler and so call
    // onClick.
    onClick = std::move(click);
    onEdit = std::move(edit);
    if (textName)
        textName->SetText(category->GetName());

    // 2. The count; the long form needs a wider box.
    if (textNumCards)
        textNumCards->SetText(FormatNumCards(numCardsTotal, numCardsSelected));
    // Both changes start from the current values, so a second call on the same tile would widen
    // the box again: 100, 200, 400.
    if (numCardsTotal != numCardsSelected && rectTransformNumCards) {
        engine::Vec2 size = rectTransformNumCards->GetSizeDelta();
        rectTransformNumCards->SetSizeDelta({ size.x * 2, size.y });
        engine::Vec2 position = rectTransformNumCards->GetAnchoredPosition();
        rectTransformNumCards->SetAnchoredPosition({ position.x - 20, position.y });
    }

    // 3. The category's colour, dimmed until the tick says otherwise.
    if (imageBackground)
        imageBackground->SetColor(category->GetColor());
    if (textName)
        textName->SetColor(Contrast::InkOn(category->GetColor()));
    if (imageBackdrop)
        imageBackdrop->SetColor(Contrast::BackdropForDimmed(category->GetColor(), Theme::Current().palette.background));
    // UpdateColor replaces only the alpha, so the colours above have to be set first.
    UpdateColor(false);

    // 4. The picture.
    if (icon)
        icon->SetSprite(category->GetIcon());

    // 5. The tick; turning it on runs the change handler like a tap would.
    // The user's tile without a card cannot play: unticked and untickable
    // (the stored choice stays for when there are cards), and it says how
    // to make some.
    bool isUser = category->GetId() == Category::Id::User;
    // Set before the toggle is touched, because OnToggleValueChanged reads it to leave the stored
    // choice alone.
    empty = isUser && numCardsTotal == 0;
    bool selected = !empty && Config().IsCategorySelected(category->GetId());
    if (checkCategory)
        checkCategory->SetInteractable(!empty);
    if (empty && textName)
        textName->SetText(category->GetName() + "\n" + TextProvider::GetText("UserCardsNoneYet"));
    if (empty && checkCategory) {
        checkCategory->SetIsOn(false, false);
        // Called by hand: the change handler returns early for an empty tile and would not dim it.
        UpdateColor(false);
        // The tile is dimmed; its hint is not: it is what the player reads.
        if (textName)
            textName->SetColor(Theme::Current().palette.ink);
    } else if (checkCategory) {
        // A toggle that already stands right has no change to report, so only the alpha is
        // refreshed; otherwise the handler does that along with storing the choice.
        if (checkCategory->GetIsOn() == selected)
            UpdateColor(selected);
        else
            checkCategory->SetIsOn(selected);
    }

    // 6. The user's own cards take a whole row under the grid.
    if (buttonEdit)
        buttonEdit->SetActive(isUser);
    if (isUser && rectTransform && gridLayoutGroup) {
        // The layout runs while the tile still belongs to the grid; afterwards only the width is
        // computed, and the height is kept as found.
        engine::Layout::ForceUpdate();
        if (layoutElement)
            layoutElement->SetIgnoreLayout(true);
        rectTransform->SetAnchors({ 0.5f, 0 }, { 0.5f, 0 });
        rectTransform->SetAnchoredPosition({ 0, 0 });
        int columns = gridLayoutGroup->GetConstraintCount();
        int cellWidth = static_cast<int>(gridLayoutGroup->GetCellSize().x);
        int cellHeight = static_cast<int>(gridLayoutGroup->GetCellSize().y);
        int spacing = static_cast<int>(gridLayoutGroup->GetSpacing().x);
        // Spans all columns and the gaps between them: 3 columns of 300 with spacing 20 give 3 *
        // 300 + 2 * 20 = 940.
        float width = static_cast<float>(columns * cellWidth + (columns - 1) * spacing);
        rectTransform->SetSizeDelta({ width, rectTransform->GetSizeDelta().y });
        rectTransform->SetPivot({ 0.5f, 0 });
        engine::Padding padding = gridLayoutGroup->GetPadding();
        // Reserves a strip one cell high under the grid for the tile that has left it. The padding
        // is added to, not replaced, so each call for the user's tile adds another strip.
        padding.bottom += static_cast<float>(cellHeight);
        gridLayoutGroup->SetPadding(padding);
    }
}

// Does nothing before a category is set or on the empty tile. The configuration and the preference
// are written before onClick runs, so the callback already finds the new choice.
void CategoryItemController::OnToggleValueChanged(bool selected)
{
    if (!category || empty)
        return;
    Category::Id id = category->GetId();
    Config().SetCategorySelected(id, selected);
    engine::Services::Prefs().SetString(HalcyraApp::GetCategorySelectedKey(id), selected ? VestrelApp::YES : VestrelApp::NO);
    UpdateColor(selected);
    if (onClick)
        onClick(id);
}

void CategoryItemController::OnClickEdit()
{
    if (onEdit && category)
        onEdit(category->GetId());
}

// Changes opacity only, so it can be repeated without losing a colour. The backdrop is left out
// and shows through the dimmed background: 110 of 255 is about 43 percent.
void CategoryItemController::UpdateColor(bool selected)
{
    auto alpha = static_cast<std::uint8_t>(selected ? SELECTED_ALPHA : UNSELECTED_ALPHA);
    if (imageBackground)
        imageBackground->SetColor(ThemeWidgets::WithAlpha8(imageBackground->GetColor(), alpha));
    if (textName)
        textName->SetColor(ThemeWidgets::WithAlpha8(textName->GetColor(), alpha));
    if (icon)
        icon->SetColor(ThemeWidgets::WithAlpha8(icon->GetColor(), alpha));
}
