// The user card list's controller: a row per stored card (built, and its
// card read from the store, only while it is in view, so a list of a hundred
// thousand opens and scrolls at full speed; the list follows the store when
// another game changes it),
// the add button after the last row, the OK button back to the categories,
// and the deck file actions: Export writes every card into the data folder
// (where the device keeps no files, the browser, it downloads the same file),
// a card file dropped onto the window, or chosen where the device has a file
// chooser, is added.
#pragma once

#include "framework/app/InterfaceScene.h"
#include "engine/anim/Sequence.h"
#include "model/UserCardDeckFile.h"
#include "model/UserCardStore.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
struct ReceivedFile;
class Node;
class ScrollView;
class Text;
}
class AddUserCardButtonController;
class Card;
class CardListItemController;

class InterfaceUserCardList : public engine::ComponentOf<InterfaceUserCardList, InterfaceScene> {
public:
    // Row pitch and the gap above the first row, in canvas units.
    static constexpr float ROW_HEIGHT = 200;
    static constexpr float ROW_SPACING = 20;
    static constexpr float PADDING = 20;
    static constexpr float ADD_BUTTON_HEIGHT = 150;
    // Rows kept built beyond each edge of the viewport, so a fling never
    // shows a gap before the next frame fills it.
    static constexpr int ROWS_BEYOND_VIEW = 2;
    // How long the bar offering to undo a deletion stays.
    static constexpr double UNDO_SECONDS = 6;

    // Makes one row, or the add button, as the last child of the given parent.
    using RowTemplate = std::function<CardListItemController&(engine::Node& parent)>;
    using AddButtonTemplate = std::function<AddUserCardButtonController&(engine::Node& parent)>;

    RowTemplate rowTemplate;
    AddButtonTemplate addButtonTemplate;
    engine::Node* transformItemContainer = nullptr;
    engine::ScrollView* scrollView = nullptr;
    int numUserCards = 0;
    // The bar after a deletion: what was deleted, and Undo.
    engine::Node* undoBar = nullptr;
    engine::Text* textUndo = nullptr;
    // Choosing cards to delete: the bar's button that starts it, the foot's
    // usual buttons, and the ones that stand there meanwhile.
    engine::Node* buttonChoose = nullptr;
    std::vector<engine::Node*> footNodes;
    std::vector<engine::Node*> choiceNodes;
    engine::Node* buttonDeleteChosen = nullptr;
    engine::Text* textDeleteChosen = nullptr;

    void Start() override;
    void Update() override;

    void OnAddNewCard();
    // Bound to the OK button: back to the categories, which rebuild the catalogue.
    void OnClickOk();
    // Writes every card to a new file in the data folder and says where, or
    // hands the file to the device where it keeps no files.
    void OnClickExport();
    // Opens the device's file chooser; the chosen deck files are added.
    void OnClickChooseFile();
    // Adds the cards of a deck file (dropped onto the window) and shows the
    // list again with them; a refused file changes nothing and says why.
    void ImportDeckFile(const std::string& path);
    // The same for a file the device handed over by content.
    void ImportReceivedFile(const engine::ReceivedFile& file);

    // The row showing card `index`, or nullptr while that card is out of view.
    CardListItemController* GetRow(int index) const;
    // Builds, reuses or hides rows so every card in or near the view has one.
    void UpdateVisibleRows();
    // Reads the number of cards again and shows every row afresh (another
    // game changed the store).
    void Refresh();
    // Choosing cards to delete: the ticks choose, Delete deletes every
    // chosen card at once (the undo bar offers them back), Cancel or the
    // back key leave the cards as they are.
    void OnClickChoose();
    void OnCardChosen(int index, bool chosen);
    void OnClickDeleteChosen();
    void OnClickCancelChoice();
    bool IsChoosing() const { return choosing; }
    void OnSceneBack() override;
    // Offers to bring deleted cards back for a few seconds.
    void ShowUndo(std::vector<std::pair<int, UserCardStore::Stored>> deleted);
    // Puts the deleted cards back where they were.
    void OnClickUndo();
    bool IsUndoShown() const;

private:
    // Logs and tells the player what became of an import from `source`.
    void ReportImport(const std::string& source, const UserCardDeckFile::ReadResult& result);
    float Pitch() const { return ROW_HEIGHT + ROW_SPACING; }
    void PlaceRow(CardListItemController& row, int index);

    // Rows of the cards firstRow, firstRow + 1, … in order.
    std::vector<CardListItemController*> rows;
    int firstRow = 0;
    // Built rows out of view, hidden until a scroll needs them.
    std::vector<CardListItemController*> hiddenRows;
    AddUserCardButtonController* addButton = nullptr;
    // The scroll offset and view height the built rows were chosen for.
    float shownOffset = -1;
    float shownViewHeight = -1;
    // The store's count of other writers' changes the rows show.
    unsigned shownStoreChanges = 0;
    std::vector<std::pair<int, UserCardStore::Stored>> deletedCards;
    void SetChoosing(bool on);
    bool choosing = false;
    // The chosen cards by index, each as its row showed it.
    std::map<int, UserCardStore::Stored> chosen;
    engine::SequenceHandle undoTimer = 0;
};
