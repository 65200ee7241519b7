// The card overlay's look: every catalogue card fits both faces in each of
// every language the game offers, its texts read on every category colour, a missing
// picture shows the stand-in, the hand-over, menu and score texts fit, and
// every animation of the overlay is quick.
#include "GameScreenTestSupport.h"
#include "TextChecks.h"

#include "framework/ui/Theme.h"
#include "match/OverlayCardLook.h"

#include "engine/anim/Animator.h"
#include "framework/util/VestrelColorTools.h"
#include "match/OverlayCardLook.h"
#include "model/Subcategory.h"
#include "model/catalogue/CatalogueData.h"
#include "model/catalogue/GameLanguages.h"

#include <cmath>

using namespace gamescreentest;

namespace {


using textchecks::Contrast;
using textchecks::ExpectFits;

// Builds the card a catalogue row would give in one language. `language` is a column index into
// the record's descriptions and isn't checked here, so it must come from a GameLanguage row. A
// category name that doesn't resolve becomes Art and an unknown subcategory becomes id 0, so such
// a row still yields a card to measure instead of stopping the loop.
std::shared_ptr<Card> CardOf(const CatalogueRecord& record, int language)
{
    auto category = Category::NameToId(record.category).value_or(Category::Id::Art);
    auto subcategory = Subcategory::NameToId(record.subcategory).value_or(Subcategory::Id(0));
    auto card = std::make_shared<Card>(std::string(record.description[language]), std::string(record.icon), category,
        subcategory, true);
    card->SetYear(record.year);
    return card;
}

class OverlayCardTest : public GameScreenFixture { };

// Reuses one overlay for every pairing of language and record: each pass initialises it with a new
// card, then measures the texts on both faces, the round line and the compact description.
TEST_F(OverlayCardTest, EveryCatalogueCardFitsBothFacesInEveryLanguage)
{
    StartGame();
    OverlayCardController& overlay = CardOverlay();
    for (const GameLanguage& language : GetGameLanguages()) {
        int lang = language.column;
        // The description is picked by column while the app's language is set separately. Both
        // come from the same row, so that a card isn't measured with its texts in two languages.
        app->SetLanguage(language.language);
        for (const CatalogueRecord& record : GetBuiltInCatalogue()) {
            std::shared_ptr<Card> card = CardOf(record, lang);
            overlay.Initialize(*card, nullptr, CurrentMatch());
            std::string what = std::string(record.description[lang]) + " (" + std::to_string(lang) + ")";
            ExpectFits(*overlay.textCardDescriptionFront, 30, what);
            ExpectFits(*overlay.textCardDescriptionBack, 24, what);
            ExpectFits(*overlay.textCardCategoryFront, Theme::Current().metrics.MinReadableSize(), what);
            ExpectFits(*overlay.textCardCategoryBack, Theme::Current().metrics.MinReadableSize(), what);
            // The catalogue's own subcategories are never cut short.
            for (engine::Text* category : { overlay.textCardCategoryFront, overlay.textCardCategoryBack }) {
                // The runs are joined with nothing between lines, so the result equals the label's
                // text only if layout neither dropped nor added a character. A shortened name
                // would differ here even if it fits its box.
                std::string shown;
                for (const engine::TextLine& line : category->GetLayout().lines)
                    for (const engine::TextRun& run : line.runs)
                        shown += run.text;
                EXPECT_EQ(shown, category->GetText()) << what;
            }
            ExpectFits(*overlay.textCardDateBack, 120, what);
            ExpectFits(*overlay.textRound, Theme::Current().metrics.MinReadableSize(), what);
            // Minimised, only the large description shows: at the corner's
            // scale it is still the least readable size.
            ExpectFits(*overlay.textCardDescriptionCompact,
                Theme::Current().metrics.MinReadableSize() / OverlayCardLook::CORNER.scale, what);
            // The checks above don't stop the test by themselves. Leaving at the first failing
            // card keeps one fault from being repeated for the rest of the catalogue in each
            // language.
            if (HasFailure())
                return;
        }
    }
}

// Minimised, the card shows its description in large type and hides the parts
// that would be too small to read (picture, category, round line); maximised
// again, the full front comes back.
TEST_F(OverlayCardTest, MinimisedCardShowsOnlyItsLargeDescription)
{
    StartGame();
    PlaceInitialCard();
    OverlayCardController& overlay = CardOverlay();
    const std::string front = "Canvas/CardOverlay/Card/Flipper/CardFront/";
    auto alpha = [&](const char* part) { return driver.Find(front + part)->GetAlpha(); };
    // The same tap toggles the card: this one minimises it and the second below maximises it.
    // Settle has to follow each, since the exact alphas 0 and 1 are expected only once the
    // animation has finished.
    ASSERT_TRUE(driver.Tap(CARD_FRONT)) << driver.LastError();
    Settle();
    EXPECT_FLOAT_EQ(alpha("Compact"), 1);
    for (const char* part : { "Description", "Round", "CategoryPill", "Icon" })
        EXPECT_FLOAT_EQ(alpha(part), 0) << part;
    // Compared with the card's own description, so the compact text must carry it whole and
    // unaltered.
    EXPECT_EQ(overlay.textCardDescriptionCompact->GetText(), CurrentMatch().GetCurrentCard()->GetDescription());
    ASSERT_TRUE(driver.Tap(CARD_FRONT)) << driver.LastError();
    Settle();
    EXPECT_FLOAT_EQ(alpha("Compact"), 0);
    EXPECT_FLOAT_EQ(alpha("Description"), 1);
}

TEST_F(OverlayCardTest, FrontTextsReadOnEveryCategoryColour)
{
    StartGame();
    OverlayCardController& overlay = CardOverlay();
    // Relies on the category ids running without a gap from 0 to COUNT - 1.
    for (int i = 0; i < Category::COUNT; ++i) {
        auto id = Category::Id(i);
        Card card("The Battle of Waterloo takes place", "basketball", id, std::string("Battles"), true);
        card.SetYear(1815);
        overlay.Initialize(card, nullptr, CurrentMatch());
        engine::Color background = overlay.imageBackgroundFront->GetColor();
        // Checked before the contrasts, because they are measured against this colour: a
        // background left over from the previous category would make them meaningless.
        EXPECT_TRUE(VestrelColorTools::IsSameColor(background, VestrelColorTools::StringToColor(Category::GetColorString(id))));
        for (engine::Text* text : { overlay.textCardDescriptionFront, overlay.textCardCategoryFront, overlay.textRound })
            EXPECT_GE(Contrast(text->GetColor(), background), 4.5) << Category::IdToName(id) << " " << text->GetNode().GetName();
        // On the back the category name stands on the band, so the band's colour is what counts
        // there.
        EXPECT_GE(Contrast(overlay.textCardCategoryBack->GetColor(), overlay.imageBandBack->GetColor()), 4.5)
            << Category::IdToName(id);
    }
}

TEST_F(OverlayCardTest, MissingPictureShowsTheStandIn)
{
    StartGame();
    OverlayCardController& overlay = CardOverlay();
    // While every name is accepted, even an invented one gets a picture. The switch must be off
    // before Initialize looks for it.
    backend.Pictures().SetAcceptAll(false);
    Card missing("A card whose picture is not there", "nosuchpicture", Category::Id::User, std::string("Family"), true);
    missing.SetYear(2001);
    overlay.Initialize(missing, nullptr, CurrentMatch());
    EXPECT_FALSE(overlay.iconCardDescriptionFront->GetNode().IsActiveSelf());
    EXPECT_TRUE(overlay.iconPlaceholderFront->IsActiveSelf());
    EXPECT_TRUE(overlay.iconPlaceholderBack->IsActiveSelf());

    backend.Pictures().SetAcceptAll(true);
    Card present("A card with its picture", "basketball", Category::Id::Sports, std::string("Basketball"), true);
    present.SetYear(2002);
    overlay.Initialize(present, nullptr, CurrentMatch());
    EXPECT_TRUE(overlay.iconCardDescriptionFront->GetNode().IsActiveSelf());
    EXPECT_TRUE(overlay.iconCardDescriptionFront->GetSprite().IsValid());
    EXPECT_FALSE(overlay.iconPlaceholderFront->IsActiveSelf());
}

TEST_F(OverlayCardTest, ChineseDescriptionIsBrokenIntoShortLines)
{
    // Set before the game starts and the card is initialised, so that the description is prepared
    // under Chinese.
    app->SetLanguage(VestrelLanguage::SimplifiedChinese);
    StartGame();
    // Fifteen characters in a row with no space or punctuation to break at.
    Card card("一二三四五六七八九十一二三四五", "basketball", Category::Id::Art, std::string("绘画"), true);
    card.SetYear(1900);
    CardOverlay().Initialize(card, nullptr, CurrentMatch());
    // Looks for a newline in the text itself; lines wrapped only by the layout would not satisfy
    // this.
    EXPECT_NE(CardOverlay().textCardDescriptionFront->GetText().find('\n'), std::string::npos);
    EXPECT_EQ(CardOverlay().textCardDescriptionFront->GetText(), CardOverlay().textCardDescriptionBack->GetText());
    // The year is only on the back.
    EXPECT_EQ(CardOverlay().textCardDateBack->GetText(), "1900");
}

TEST_F(OverlayCardTest, HandOverMenuAndScoreTextsFitInEveryLanguage)
{
    SetUpMultiplayer({ "Bartholomew the Great", "Ana" }, 2);
    StartGame();
    for (const GameLanguage& row : GetGameLanguages()) {
        app->SetLanguage(row.language);
        // The two phrases are fetched anew on each pass, after the language is set, while the long
        // player name stays the same.
        CardOverlay().InitializeChangePlayer(TextProvider::GetText("GameChangeTurnDesc"), "Bartholomew the Great",
            TextProvider::GetText("GameFirstTurnDescEnd"), &Config().GetPlayers()[0]);
        for (engine::Text* text : { CardOverlay().textChangePlayerDesc, CardOverlay().textChangePlayerName,
                 CardOverlay().textChangePlayerDescEnd })
            ExpectFits(*text, 30, text->GetText());
        EXPECT_GE(Contrast(CardOverlay().textChangePlayerName->GetColor(), CardOverlay().imageChangePlayerColor->GetColor()), 3.0);

        // Every label with a text key on the screen, hidden ones included.
        for (TextProvider* label : TextProvider::FindAll(*Find("Canvas"))) {
            // Refreshed by hand so that hidden labels, too, are measured in this row's language.
            label->UpdateText();
            if (engine::Text* text = label->GetTextComponent()) {
                // Checked apart from the fit, as an empty text says nothing about whether the real
                // one would fit.
                EXPECT_FALSE(text->GetText().empty()) << label->GetIdText();
                ExpectFits(*text, 24, text->GetText());
            }
        }
    }
}

TEST_F(OverlayCardTest, EveryTriggerPlaysAQuickAnimation)
{
    StartGame();
    engine::Animator& animator = *CardOverlay().animator;
    std::vector<std::string> ended;
    // Collects the names of ended clips in the order they end.
    animator.OnClipEnd().AddListener([&ended](const std::string& name) { ended.push_back(name); });
    for (const char* trigger : { OverlayCardController::TRIGGER_ENTER, OverlayCardController::TRIGGER_INITIAL_ENTER,
             OverlayCardController::TRIGGER_INITIAL_EXIT, OverlayCardController::TRIGGER_MINIMIZE,
             OverlayCardController::TRIGGER_MAXIMIZE, OverlayCardController::TRIGGER_SHOW_RESULT_OK,
             OverlayCardController::TRIGGER_SHOW_RESULT_ERROR, OverlayCardController::TRIGGER_EXIT,
             OverlayCardController::TRIGGER_SHOW_CHANGE_PLAYER, OverlayCardController::TRIGGER_HIDE_CHANGE_PLAYER }) {
        // Each trigger must have a state of the same name, and the clip that ends is expected to
        // carry that name too.
        ASSERT_TRUE(animator.HasState(trigger)) << trigger;
        // Drops ends left from the previous trigger, including those of follow-up animations, so
        // the first entry belongs to this one.
        ended.clear();
        // Set straight on the animator, so the animations are played one after another without the
        // match having to reach each situation.
        animator.SetTrigger(trigger);
        // An end may start the next animation of the flow; this one has ended.
        driver.AdvanceTime(OverlayCardLook::LONGEST_ANIMATION + 2 * engine::HeadlessBackend::FRAME_TIME);
        // Must stop the test here, since front() on an empty vector is undefined.
        ASSERT_FALSE(ended.empty()) << trigger;
        // Only the first end is compared: a follow-up animation may have ended within the same
        // wait.
        EXPECT_EQ(ended.front(), trigger);
    }
}

}
