// The user card list's controller.
#include "setup/InterfaceUserCardList.h"

#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/app/VestrelApp.h"
#include "framework/text/TextProvider.h"
#include "game/HalcyraApp.h"
#include "game/Scenes.h"
#include "model/Card.h"
#include "model/Tools.h"
#include "model/UserCardStore.h"
#include "setup/AddUserCardButtonController.h"
#include "setup/CardListItemController.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>

namespace {


// The text of `key` for a number of cards: its "One" form where the language
// puts the count in the singular.
std::string CountedText(const std::string& key, const std::string& count)
{
    // Without an application object the English rule decides.
    VestrelApp* app = VestrelApp::Instance();
    VestrelLanguage language = app ? app->GetLanguage() : VestrelLanguage::English;
    // The count arrives as text because the callers also fill it into the message. Where the
    // language takes the singular for 1, "UserCardsExported" becomes "UserCardsExportedOne".
    bool singular = VestrelLanguageTools::TakesSingular(std::strtoll(count.c_str(), nullptr, 10), language);
    return TextProvider::GetText(singular ? key + "One" : key);
}

// What an import did: how many cards were added and how many of the file's
// were stored already, each number in its singular form when it is one.
std::string ImportedText(int added, int kept)
{
    // The key is put together from both numbers: 5 added and 0 kept give "UserCardsImported", 1
    // and 1 give "UserCardsImportedOneKeptOne", 0 and 3 give "UserCardsImportedNoneKept". Each
    // such combination needs its entry in the texts.
    std::string key = "UserCardsImported";
    if (added == 0 && kept > 0)
        key += "None";
    else if (added == 1)
        key += "One";
    // Nothing is appended when no card was kept, so a file that adds nothing and keeps nothing
    // ends up with the plain key.
    if (kept > 0)
        key += kept == 1 ? "KeptOne" : "Kept";
    return Tools::Fill(TextProvider::GetText(key), { std::to_string(added), std::to_string(kept) });
}

}

void InterfaceUserCardList::Start()
{
    // 1. How many cards are stored now; a row reads its card when it comes
    // into view.
    shownStoreChanges = engine::Services::Prefs().GetOutsideChangeCount();
    // Counted after the change counter was noted, so a change arriving in between still shows up
    // as a difference in Update. SetChoosing below needs the count to decide on the choose button.
    numUserCards = UserCardStore::GetNumCards();

    // 2. The add button after the last row.
    if (transformItemContainer && addButtonTemplate) {
        addButton = &addButtonTemplate(*transformItemContainer);
        engine::Node& node = addButton->GetNode();
        node.SetLocalScale(1);
        node.SetAnchors({ 0.5f, 1 }, { 0.5f, 1 });
        node.SetPivot({ 0.5f, 1 });
        addButton->InitializeAddButton([this] { OnAddNewCard(); });
    }

    // 3. The container is as tall as every row and the add button, though
    // only the rows in view are built.
    SetChoosing(false);
    // Comes after the add button exists, because Refresh also places it, and after SetChoosing,
    // whose state each row takes over as it is placed.
    Refresh();
    if (undoBar)
        undoBar->SetActive(false);
    if (HalcyraApp* app = HalcyraApp::Instance()) {
        // Cards the application holds as deleted get the same undo bar as those deleted on this
        // screen.
        auto deleted = app->TakeDeletedUserCards();
        if (!deleted.empty())
            ShowUndo(std::move(deleted));
    }

    // 4. Register and fade in.
    AnnounceSceneStarted();
}

// Brings the list in line with the store. To be called after each change of the stored cards,
// since the indices of the rows built so far may then stand for other cards.
void InterfaceUserCardList::Refresh()
{
    numUserCards = UserCardStore::GetNumCards();
    if (transformItemContainer) {
        float height = PADDING + numUserCards * Pitch() + ADD_BUTTON_HEIGHT + PADDING;
        transformItemContainer->SetSizeDelta({ transformItemContainer->GetSizeDelta().x, height });
    }
    // The button takes the place the next row would have: with three cards it starts where a row
    // of index 3 would.
    if (addButton)
        addButton->GetNode().SetAnchoredPosition({ 0, -(PADDING + numUserCards * Pitch()) });
    if (buttonChoose)
        buttonChoose->SetActive(!choosing && numUserCards > 0);
    // Every built row shows its card again.
    for (CardListItemController* row : rows)
        hiddenRows.push_back(row);
    rows.clear();
    // Values no real view has, so UpdateVisibleRows doesn't return early although nothing was
    // scrolled. As all rows are now hidden ones, it hands each needed one to PlaceRow, which reads
    // the card again.
    shownOffset = shownViewHeight = -1;
    UpdateVisibleRows();
}

// Offers to put the given cards back for UNDO_SECONDS. Each pair holds a card and its index in the
// list.
void InterfaceUserCardList::ShowUndo(std::vector<std::pair<int, UserCardStore::Stored>> deleted)
{
    // Replaces the cards of an earlier deletion, which can't be put back from here any more.
    deletedCards = std::move(deleted);
    if (!undoBar || deletedCards.empty())
        return;
    std::string count = std::to_string(deletedCards.size());
    if (textUndo)
        textUndo->SetText(deletedCards.size() == 1 ? TextProvider::GetText("UserCardDeleted")
                                                   : Tools::Fill(TextProvider::GetText("UserCardsDeleted"), { count }));
    undoBar->SetActive(true);
    // An earlier timer would otherwise run out during the new offer, drop the new cards and hide
    // their bar too soon.
    engine::Sequences::Stop(undoTimer);
    // The list is passed as a parameter and not captured: a coroutine's parameters are kept in its
    // frame, while captures live in the lambda object, which is gone after this statement. Once
    // the time is up the cards are dropped, and with them the way back.
    undoTimer = engine::Sequences::Start(
        [](InterfaceUserCardList& list) -> engine::Sequence {
            co_await engine::WaitForRealSeconds { UNDO_SECONDS };
            list.deletedCards.clear();
            if (list.undoBar)
                list.undoBar->SetActive(false);
        }(*this),
        undoBar);
}

// Switches between the plain list and choosing cards to delete. Either way it starts with nothing
// chosen.
void InterfaceUserCardList::SetChoosing(bool on)
{
    // Set before the call to OnCardChosen below, which reads it to decide on the delete button.
    choosing = on;
    chosen.clear();
    for (engine::Node* node : footNodes)
        node->SetActive(!on);
    for (engine::Node* node : choiceNodes)
        node->SetActive(on);
    if (buttonChoose)
        buttonChoose->SetActive(!on && numUserCards > 0);
    // Only rows in or near the view are told here; a hidden one learns the state from PlaceRow
    // when it is used again.
    for (CardListItemController* row : rows)
        row->SetChoosing(on, false);
    // No card has index -1, so this call leaves the choice alone and only brings the delete button
    // and its count up to date.
    OnCardChosen(-1, false);
}

void InterfaceUserCardList::OnClickChoose() { SetChoosing(true); }

void InterfaceUserCardList::OnCardChosen(int index, bool on)
{
    if (index >= 0) {
        // The card is stored along with its index, so the choice outlives its row, which may show
        // another card after scrolling. If the row isn't built or shows no card, the index is
        // taken out of the choice.
        CardListItemController* row = GetRow(index);
        if (on && row && row->shownCard)
            chosen[index] = *row->shownCard;
        else
            chosen.erase(index);
    }
    if (textDeleteChosen)
        textDeleteChosen->SetText(Tools::Fill(TextProvider::GetText("UserCardsDeleteChosen"), { std::to_string(chosen.size()) }));
    if (buttonDeleteChosen)
        buttonDeleteChosen->SetActive(choosing && !chosen.empty());
}

void InterfaceUserCardList::OnClickDeleteChosen()
{
    // Copied out first, because SetChoosing(false) below empties the choice.
    std::vector<std::pair<int, UserCardStore::Stored>> cards(chosen.begin(), chosen.end());
    // What Remove reports as removed, not what was chosen, goes into the log and the undo offer.
    std::vector<std::pair<int, UserCardStore::Stored>> removed = UserCardStore::Remove(cards);
    engine::Log("User cards: " + std::to_string(removed.size()) + " deleted at once");
    // Ends the choice before the rows are built again, so Refresh places them unchosen. Refresh
    // then also corrects the choose button, which was set here from the old count.
    SetChoosing(false);
    Refresh();
    ShowUndo(std::move(removed));
}

void InterfaceUserCardList::OnClickCancelChoice() { SetChoosing(false); }

void InterfaceUserCardList::OnSceneBack()
{
    // While choosing, back only ends the choice; the next press leaves for the categories.
    if (choosing)
        OnClickCancelChoice();
    else
        OnClickOk();
}

bool InterfaceUserCardList::IsUndoShown() const { return undoBar && undoBar->IsActiveSelf(); }

void InterfaceUserCardList::OnClickUndo()
{
    // Stopped first, so the timer can't drop the cards that are about to be restored.
    engine::Sequences::Stop(undoTimer);
    undoTimer = 0;
    if (undoBar)
        undoBar->SetActive(false);
    if (deletedCards.empty())
        return;
    // Restore needs the list still filled, so it is cleared only afterwards; Refresh then shows
    // the cards again.
    UserCardStore::Restore(deletedCards);
    engine::Log("User cards: " + std::to_string(deletedCards.size()) + " deleted cards put back");
    deletedCards.clear();
    Refresh();
}

void InterfaceUserCardList::Update()
{
    InterfaceScene::Update();
    unsigned changes = engine::Services::Prefs().GetOutsideChangeCount();
    // Compared for any difference, not for growth, so a counter that wraps around is noticed as
    // well. Refresh has to come before the rows are updated, as it renews the card count that
    // limits their indices.
    if (changes != shownStoreChanges) {
        shownStoreChanges = changes;
        Refresh();
    }
    // Runs on every frame to follow the scrolling; it returns early while neither the offset nor
    // the view's height has changed.
    UpdateVisibleRows();
    // A file dropped onto the window while the list shows is a deck to add.
    for (const std::string& path : engine::Input::GetDroppedFiles())
        ImportDeckFile(path);
    for (const engine::ReceivedFile& file : engine::Input::GetReceivedFiles())
        ImportReceivedFile(file);
}

void InterfaceUserCardList::OnAddNewCard()
{
    HalcyraApp* app = HalcyraApp::Instance();
    assert(app && "the user card list runs under the application object");
    // Explicitly new: the count may have moved since (another game added a
    // card), and the editor must not take that card for this one.
    app->SetLastSelectedUserCardIndex(HalcyraApp::NEW_USER_CARD);
    // Clears any edited card the application still holds, so this visit to the editor starts
    // without one.
    app->SetEditedUserCard(std::nullopt);
    VestrelApp::LoadAppScene(Scenes::EDITUSERCARD);
}

void InterfaceUserCardList::OnClickOk()
{
    VestrelApp::LoadAppScene(Scenes::CATEGORIES);
}

// Has two ways out: a device that offers files gets the deck as a download and answers later
// through the callback; otherwise the deck is written into the data directory and the result is
// known at once.
void InterfaceUserCardList::OnClickExport()
{
    engine::Device& device = engine::Services::Device();
    if (device.OffersFiles()) {
        // No folder of ours: the same file goes to the player as a download.
        std::vector<UserCardRecord> records = UserCardDeckFile::ReadFromPreferences();
        std::string text = UserCardDeckFile::Write(records);
        engine::OfferedFile file;
        file.name = UserCardDeckFile::ExportFileName();
        file.mimeType = std::string(UserCardDeckFile::MIME_TYPE);
        file.bytes = text;
        std::string count = std::to_string(records.size());
        // The answer may come after this screen is gone: it holds nothing of it.
        device.OfferFile(file, [count, name = file.name](engine::FileOffer outcome) {
            // Asked for again when the answer comes, instead of carrying the reference from the
            // click into the callback.
            engine::Device& answered = engine::Services::Device();
            if (outcome == engine::FileOffer::Downloaded || outcome == engine::FileOffer::DownloadedCopied) {
                engine::Log("User cards: " + count + " offered as the download " + name);
                answered.ShowToast(Tools::Fill(CountedText("UserCardsDownloaded", count), { count, name }));
            } else {
                engine::Log("User cards: the download of " + name + " failed");
                answered.ShowToast(TextProvider::GetText("UserCardsExportFailed"));
            }
        });
        return;
    }
    std::string dir = device.DataDirectory();
    // The reason logged when no export is even tried; ExportFile is handed the same string for its
    // own.
    std::string error = "this run keeps no files";
    // Stays empty both when the export was skipped and when it failed, so one check below covers
    // the two.
    std::optional<int> written;
    std::string path;
    if (engine::BUILD_HAS_FILES && !dir.empty()) {
        path = UserCardDeckFile::NewExportPath(dir);
        written = UserCardDeckFile::ExportFile(path, error);
    }
    if (!written) {
        engine::Log("User cards: export failed: " + error);
        device.ShowToast(TextProvider::GetText("UserCardsExportFailed"));
        return;
    }
    engine::Log("User cards: " + std::to_string(*written) + " written to " + path);
    device.ShowToast(Tools::Fill(CountedText("UserCardsExported", std::to_string(*written)), { std::to_string(*written), path }));
}

void InterfaceUserCardList::OnClickChooseFile()
{
    engine::Device& device = engine::Services::Device();
    // Only opens the chooser. Nothing is imported here: Update picks up the files received and
    // passes them to ImportReceivedFile.
    if (device.CanChooseFiles())
        device.ChooseFiles(std::string(UserCardDeckFile::FILE_EXTENSION) + ",.txt,text/plain,"
                           + std::string(UserCardDeckFile::MIME_TYPE));
}

void InterfaceUserCardList::ImportDeckFile(const std::string& path)
{
    // The refusal is built as an ordinary failed result, so it reaches the log and the player
    // through ReportImport like any other.
    if (!engine::BUILD_HAS_FILES) {
        UserCardDeckFile::ReadResult result;
        result.problem = UserCardDeckFile::Problem::Unreadable;
        result.message = "this build reads no files from folders";
        ReportImport(path, result);
        return;
    }
    ReportImport(path, UserCardDeckFile::ImportFile(path));
}

void InterfaceUserCardList::ImportReceivedFile(const engine::ReceivedFile& file)
{
    if (file.unreadable) {
        UserCardDeckFile::ReadResult result;
        result.problem = UserCardDeckFile::Problem::Unreadable;
        result.message = "the file could not be read";
        ReportImport(file.name, result);
        return;
    }
    // The bytes go through the same checks as a file read from a folder
    // (size, header, every line) before anything is stored.
    ReportImport(file.name, UserCardDeckFile::ImportText(file.bytes));
}

// The common end of both import routes. `path` is used for the log alone and may be just a file's
// name, as it is for a received file.
void InterfaceUserCardList::ReportImport(const std::string& path, const UserCardDeckFile::ReadResult& result)
{
    engine::Device& device = engine::Services::Device();
    for (const UserCardDeckFile::Warning& warning : result.warnings)
        engine::Log("User cards: " + path + ":" + std::to_string(warning.line) + ": " + warning.message);
    // Warnings are logged whether or not the import went through.
    if (!result.Ok()) {
        engine::Log("User cards: " + path + (result.line > 0 ? ":" + std::to_string(result.line) : "") + ": "
                    + result.message + "; nothing was imported");
        device.ShowToast(result.line > 1 ? Tools::Fill(TextProvider::GetText("UserCardsImportFailed"),
                                                { std::to_string(result.line) })
                                         : TextProvider::GetText("UserCardsImportNotADeck"));
        return;
    }
    device.ShowToast(ImportedText(result.added, result.AlreadyThere()));
    // The list shows the store as it was when it opened; the new cards
    // come in with a fresh one.
    if (result.added > 0)
        VestrelApp::LoadAppScene(Scenes::USERCARDLIST);
}

// Returns the built row that shows the card, or null if that card is outside the built range. With
// firstRow 4 and ten rows, index 6 is slot 2, and index 14 would be slot 10 and gives null.
CardListItemController* InterfaceUserCardList::GetRow(int index) const
{
    int slot = index - firstRow;
    if (slot < 0 || slot >= static_cast<int>(rows.size()))
        return nullptr;
    return rows[static_cast<size_t>(slot)];
}

// Makes a new or reused row show the card at `index`. The index must belong to a stored card, as
// the card read is dereferenced directly; UpdateVisibleRows keeps it below numUserCards.
void InterfaceUserCardList::PlaceRow(CardListItemController& row, int index)
{
    engine::Node& node = row.GetNode();
    node.SetName("Card" + std::to_string(index));
    node.SetAnchors({ 0.5f, 1 }, { 0.5f, 1 });
    node.SetPivot({ 0.5f, 1 });
    node.SetAnchoredPosition({ 0, -(PADDING + index * Pitch()) });
    row.InitializeCardListItem(*Card::ReadFromPreferences(index, true), index);
    row.onChosen = [this](int chosenIndex, bool on) { OnCardChosen(chosenIndex, on); };
    // Restores the tick from the stored choice, since a reused row still carries the state of the
    // card it showed before.
    row.SetChoosing(choosing, chosen.count(index) > 0);
}

// Keeps rows only for the cards in or near the view and reuses them while scrolling. `rows` holds
// the built ones in order, `rows[0]` showing card `firstRow`; `hiddenRows` holds those waiting for
// use.
void InterfaceUserCardList::UpdateVisibleRows()
{
    if (!transformItemContainer || !rowTemplate)
        return;
    // 1. How far the list is scrolled: the content's top above the viewport's.
    float offset = 0;
    float viewHeight = 1920;
    // Without a scroll view the list counts as unscrolled and the default height above applies.
    if (scrollView && scrollView->GetViewport()) {
        engine::Rect content = transformItemContainer->GetWorldRect();
        engine::Rect view = scrollView->GetViewport()->GetWorldRect();
        offset = content.YMax() - view.YMax();
        viewHeight = view.height;
    }
    if (offset == shownOffset && viewHeight == shownViewHeight)
        return;
    shownOffset = offset;
    shownViewHeight = viewHeight;

    // 2. The cards in or near the view.
    int first = static_cast<int>(std::floor((offset - PADDING) / Pitch())) - ROWS_BEYOND_VIEW;
    // Say the padding is 40, the pitch 200, the offset 1000, the view 1600 high and two rows are
    // kept beyond it: first is floor(960 / 200) - 2 = 2 and last is floor(2560 / 200) + 2 = 14.
    int last = static_cast<int>(std::floor((offset + viewHeight - PADDING) / Pitch())) + ROWS_BEYOND_VIEW;
    // `first` may equal the card count, which stands for an empty range. That keeps the next
    // clamp's lower bound, first - 1, from exceeding its upper one. Without cards first is 0, last
    // is -1 and no row is wanted.
    first = std::clamp(first, 0, numUserCards);
    last = std::clamp(last, first - 1, numUserCards - 1);
    int wanted = last - first + 1;

    // 3. Rows whose card left the view are handed the cards that came in;
    // rows still showing their card are left alone.
    std::vector<CardListItemController*> spare = std::move(hiddenRows);
    // A vector that was moved from has no guaranteed content, so it is emptied explicitly.
    hiddenRows.clear();
    std::vector<CardListItemController*> kept(static_cast<size_t>(std::max(wanted, 0)), nullptr);
    // Slots are still counted from the old `firstRow` here, which is why it is updated only at the
    // end. Going from cards 2–14 to 3–15 keeps twelve rows, and the row of card 2 becomes spare
    // for card 15.
    for (size_t slot = 0; slot < rows.size(); ++slot) {
        int index = firstRow + static_cast<int>(slot);
        if (index >= first && index <= last)
            kept[static_cast<size_t>(index - first)] = rows[slot];
        else
            spare.push_back(rows[slot]);
    }
    for (int i = 0; i < wanted; ++i) {
        // A reference into `kept`, so the row found or built below lands in its slot.
        CardListItemController*& row = kept[static_cast<size_t>(i)];
        if (row)
            continue;
        // A new row is built only when no spare is left, so their number grows to the largest
        // range needed and scrolling creates no more.
        if (!spare.empty()) {
            row = spare.back();
            spare.pop_back();
        } else {
            row = &rowTemplate(*transformItemContainer);
            row->GetNode().SetLocalScale(1);
        }
        row->GetNode().SetActive(true);
        PlaceRow(*row, first + i);
    }
    // Spare rows wait, hidden, for the next scroll.
    for (CardListItemController* row : spare) {
        row->GetNode().SetActive(false);
        row->GetNode().SetName("Spare");
        row->cardIndex = -1;
    }
    // `rows`, `hiddenRows` and `firstRow` change together, as GetRow finds a card's row from the
    // first and the last of them.
    rows = std::move(kept);
    hiddenRows = std::move(spare);
    firstRow = first;
}
