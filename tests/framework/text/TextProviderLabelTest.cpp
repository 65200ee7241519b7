// The label component: shows its key's text when the screen starts, keeps it
// until a language change refreshes it, and leaves a node without a label alone.
#include "framework/text/TextProvider.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "TextTestSupport.h"

namespace {

using texttest::TextTest;

class TextLabelTest : public TextTest {
protected:
    engine::Text& AddLabel(engine::Node& parent, const std::string& name, const std::string& key)
    {
        engine::Node& node = parent.AddChild(name);
        engine::Text& text = node.AddComponent<engine::Text>("placeholder");
        node.AddComponent<TextProvider>(key);
        return text;
    }

    engine::Node root { "Canvas" };
};

TEST_F(TextLabelTest, ShowsTheTextOnStartAndAgainOnlyWhenRefreshed)
{
    Use(VestrelLanguage::English);
    engine::Text& title = AddLabel(root, "Title", "SettingsTitle");
    engine::Text& name = AddLabel(root, "Name", "AppName");
    EXPECT_EQ(title.GetText(), "placeholder");

    engine::Node::RunPendingStarts();
    EXPECT_EQ(title.GetText(), "Settings");
    EXPECT_EQ(name.GetText(), "Halcyra");

    // A language change alone changes nothing on screen...
    Use(VestrelLanguage::French);
    root.GetChild(0).GetComponent<TextProvider>()->Update();
    EXPECT_EQ(title.GetText(), "Settings");

    // ...until the screen refreshes every label, hidden ones included.
    root.GetChild(0).SetActive(false);
    std::vector<TextProvider*> labels = TextProvider::FindAll(root);
    ASSERT_EQ(labels.size(), 2u);
    for (TextProvider* label : labels)
        label->UpdateText();
    EXPECT_EQ(title.GetText(), "Paramètres");
}

TEST_F(TextLabelTest, WithoutALabelOrWithoutAKeyNothingBreaks)
{
    engine::Node& bare = root.AddChild("Bare");
    TextProvider& alone = bare.AddComponent<TextProvider>("SettingsTitle");
    engine::Text& unnamed = AddLabel(root, "Unnamed", "");
    engine::Node::RunPendingStarts();
    EXPECT_EQ(alone.GetTextComponent(), nullptr);
    alone.UpdateText();
    // An empty key is the game's to answer, like any key the table lacks.
    EXPECT_EQ(unnamed.GetText(), "game:");
}

TEST_F(TextLabelTest, LinkTextsTurnOnRichTextOthersLeaveItOff)
{
    Use(VestrelLanguage::English);
    engine::Text& plain = AddLabel(root, "Plain", "AboutTitle");
    engine::Text& link = AddLabel(root, "Link", "CopyLogToClipboard");
    engine::Node::RunPendingStarts();
    EXPECT_FALSE(plain.GetRichText());
    EXPECT_TRUE(link.GetRichText());
}

TEST_F(TextLabelTest, CopiesOfATemplateDriveTheirOwnLabel)
{
    Use(VestrelLanguage::Spanish);
    AddLabel(root, "Template", "Share");
    engine::Node::RunPendingStarts();
    engine::Node& copy = engine::Node::Instantiate(root.GetChild(0), root);
    engine::Node::RunPendingStarts();

    TextProvider* copied = copy.GetComponent<TextProvider>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetTextComponent(), copy.GetComponent<engine::Text>());
    copied->SetIdText("Yes");
    copied->UpdateText();
    EXPECT_EQ(copy.GetComponent<engine::Text>()->GetText(), "Sí");
    EXPECT_EQ(root.GetChild(0).GetComponent<engine::Text>()->GetText(), "Compartir");
}

}
