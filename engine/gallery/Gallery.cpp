// Builds the widget gallery scene.
#include "engine/gallery/Gallery.h"

#include "engine/anim/Animator.h"
#include "engine/layout/BoxLayoutGroup.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/GridLayoutGroup.h"
#include "engine/layout/ShapeLayout.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/Widgets.h"

#include <map>
#include <vector>

namespace engine {

namespace {

// Fills one scene with a column of titled blocks, each showing one kind of widget. Build lays out
// the canvas, title and scroll view, then calls the section functions in turn, and their call
// order is the order on screen. Each of them gets its block from Section and adds widgets to it.
// AddSection and Build share the list behind Extras: Build reads it when it runs, so a section
// added later shows up only at the next build. Handlers outlive the functions that create them, so
// they hold counters by shared pointer and refer to texts in their own section.
const Color BACKGROUND = Color::FromBytes(0xF4, 0xEF, 0xE6);
const Color TITLE = Color::FromBytes(0x2B, 0x2D, 0x42);
const Color ACCENT = Color::FromBytes(0xEC, 0x72, 0x23);
const Color BLUE = Color::FromBytes(0x44, 0x9F, 0xD8);

std::vector<std::pair<std::string, std::function<void(Node&)>>>& Extras()
{
    // The static is made on the first call, so the list exists however early AddSection is used. A
    // vector rather than a map keeps the sections in the order they were added.
    static std::vector<std::pair<std::string, std::function<void(Node&)>>> extras;
    return extras;
}

// A titled block in the scrolling column.
Node& Section(Node& content, const std::string& name, const std::string& title)
{
    Node& section = content.AddChild(name);
    // The height is only a start, as the fitter added below sizes the block to its children. The
    // 960 given to headings and rows is this 1000 less two paddings of 20.
    section.SetSize(1000, 100);
    auto& group = section.AddComponent<VerticalLayoutGroup>();
    group.SetSpacing(16);
    group.SetPadding({ 20, 20, 10, 20 });
    section.AddComponent<ContentSizeFitter>(false, true);
    Text& heading = Widgets::CreateText(section, "Title", title, 52, TITLE, 960, 70);
    heading.SetWrap(false);
    return section;
}

void TextSection(Node& content)
{
    Node& s = Section(content, "Texts", "Texts");
    struct Sample {
        const char* name;
        const char* text;
    };
    const Sample samples[] = {
        { "Latin", "The Battle of Waterloo takes place" },
        { "Accented", "Café, déjà vu, ¡Olé! Ça va? Über naïve façades" },
        { "Chinese", "中文：滑铁卢战役爆发。按时间顺序排列卡片，" },
        { "Emoji", "🏀 🎨 🔬 🎵 ⚽ 🏛️" },
        { "Wrapped", "A long line that wraps inside its box at the spaces between words, and keeps going for a while" },
        { "Lines", "First line\nSecond line\n第三行" },
    };
    for (const Sample& sample : samples) {
        Text& t = Widgets::CreateText(s, sample.name, sample.text, 44, Color::Black(), 960, 60);
        // The box starts 60 high, too little for the longer samples: the three lines of "Lines" at
        // size 44 need at least 132. The fitter lets the height follow the text while the width
        // stays 960, which is what makes "Wrapped" wrap.
        t.GetNode().AddComponent<ContentSizeFitter>(false, true);
    }
    Text& markup = Widgets::CreateText(s, "Markup", "Framework <color=#EC7223>colour</color> <color=blue>mark-up</color>", 44,
        Color::Black(), 960, 60);
    // This text and the next set rich text explicitly, one each way, so the same kind of tag is
    // seen once as colour and once as plain characters.
    markup.SetRichText(true);
    Text& literal = Widgets::CreateText(s, "Literal", "Typed: <color=red>shown as typed</color>", 44, Color::Black(), 960, 60);
    literal.SetRichText(false);
    Text& fit = Widgets::CreateText(s, "ShrinkToFit", "Shrinks to fit its small box", 60, ACCENT, 360, 60);
    fit.SetBestFit(true, 12);
    fit.SetWrap(false);
}

void ImageSection(Node& content)
{
    Node& s = Section(content, "Images", "Images");
    Node& row = s.AddChild("Row");
    row.SetSize(960, 200);
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.SetSpacing(30);
    group.SetChildAlignment(Alignment::MiddleLeft);
    Widgets::CreateImage(row, "Rectangle", BLUE, 180, 180);
    Widgets::CreateImage(row, "Rounded", ACCENT, 180, 180).SetShape(Image::Shape::RoundedRectangle, 40);
    Widgets::CreateImage(row, "Circle", TITLE, 180, 180).SetShape(Image::Shape::Circle);
    Image& picture = Widgets::CreateImage(row, "Picture", Color::White(), 180, 180);
    // Without a Resources instance the image keeps its plain white fill and the section is still
    // built.
    if (Resources* resources = Resources::Instance())
        picture.SetSprite(resources->LoadSprite("Cards\\basketball"));
    // The box is square, so a picture of another shape would be stretched without this.
    picture.SetPreserveAspect(true);
}

void ButtonSection(Node& content)
{
    Node& s = Section(content, "Buttons", "Buttons");
    Text& count = Widgets::CreateText(s, "Count", "Clicks: 0", 40, Color::Black(), 960, 60);
    // The count has to survive after this function returns, so the handler shares ownership of it.
    // Each build makes a new one and starts again from 0.
    auto clicks = std::make_shared<int>(0);
    // The label is captured by reference, which holds only while its node lives. Both sit in the
    // same section; removing the label alone would leave the handler with a dangling reference.
    Widgets::CreateButton(s, "Button", "Press me · 按我 👍", [clicks, &count] {
        ++*clicks;
        count.SetText("Clicks: " + std::to_string(*clicks));
    });
    Button& off = Widgets::CreateButton(s, "Disabled", "Not interactable", nullptr);
    off.SetInteractable(false);
}

void ToggleSection(Node& content)
{
    Node& s = Section(content, "Toggles", "Toggles");
    Widgets::CreateToggle(s, "Sound", "Sound on", nullptr).SetIsOn(true, false);
    Node& groupNode = s.AddChild("Group");
    groupNode.SetSize(960, 100);
    auto& row = groupNode.AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(20);
    auto& group = groupNode.AddComponent<ToggleGroup>();
    // One option has to stay on, so the loop below switches the first one on; otherwise the group
    // would begin with no choice at all.
    group.SetAllowSwitchOff(false);
    const char* names[] = { "English", "Español", "中文" };
    for (int i = 0; i < 3; ++i) {
        // The toggles join through the group pointer. Three of 300 with two gaps of 20 take 940 of
        // the 960 available.
        Toggle& t = Widgets::CreateToggle(groupNode, "Option" + std::to_string(i), names[i], &group, 300, 90);
        if (i == 0)
            t.SetIsOn(true, false);
    }
}

void SliderSection(Node& content)
{
    Node& s = Section(content, "Sliders", "Slider");
    Text& label = Widgets::CreateText(s, "Value", "Rounds: 3", 40, Color::Black(), 960, 60);
    Slider& slider = Widgets::CreateSlider(s, "Rounds", 2, 24, true, 900, 80);
    slider.SetValue(3, false);
    // The listener is added after SetValue and cannot see that first change, so the label is
    // created with "Rounds: 3" already in it; keep the two starting values equal. The cast to int
    // gives "Rounds: 7", where std::to_string of the float would give "7.000000".
    slider.OnValueChanged().AddListener([&label](float v) { label.SetText("Rounds: " + std::to_string(int(v))); });
}

void InputSection(Node& content)
{
    Node& s = Section(content, "Inputs", "Text input");
    Text& echo = Widgets::CreateText(s, "Echo", "", 40, Color::Black(), 960, 60);
    TextInput& input = Widgets::CreateTextInput(s, "Name", "Player name · 玩家名字", 20, 900, 110);
    input.OnValueChanged().AddListener([&echo](const std::string& v) { echo.SetText(v); });
}

void AnimationSection(Node& content)
{
    Node& s = Section(content, "Animations", "Animation");
    Node& stage = s.AddChild("Stage");
    stage.SetSize(960, 220);
    Image& card = Widgets::CreateImage(stage, "Card", ACCENT, 160, 200);
    card.SetShape(Image::Shape::RoundedRectangle, 20);
    Animator& animator = card.GetNode().AddComponent<Animator>();
    AnimationClip pulse;
    pulse.Add("", AnimationClip::Property::Scale, { { 0, 1 }, { 0.15f, 1.25f, Ease::OutQuad }, { 0.3f, 1, Ease::InQuad } });
    // The colour keys use the same times as the scale keys, so the card is blue exactly when it is
    // largest, at 0.15. Both tracks end on their first value, so playing the clip again starts
    // without a jump.
    pulse.AddColor("", { { 0, ACCENT }, { 0.15f, BLUE }, { 0.3f, ACCENT } });
    animator.AddState("Pulse", pulse);
    AnimationClip flip;
    // The width shrinks to nothing at 0.2 and is back at 0.4, which looks like a card turning
    // edge-on and round again.
    flip.Add("", AnimationClip::Property::ScaleX, { { 0, 1 }, { 0.2f, 0, Ease::InQuad }, { 0.4f, 1, Ease::OutQuad } });
    animator.AddState("Flip", flip);
    Text& ends = Widgets::CreateText(s, "Ends", "Ended: 0", 40, Color::Black(), 960, 60);
    auto count = std::make_shared<int>(0);
    // One listener serves both clips and tells them apart by the name it is given, so the number
    // is the total of the two.
    animator.OnClipEnd().AddListener([count, &ends](const std::string& name) {
        ++*count;
        ends.SetText("Ended: " + std::to_string(*count) + " (" + name + ")");
    });
    // The trigger strings match the state names added above; rename them together.
    Widgets::CreateButton(s, "Pulse", "Pulse", [&animator] { animator.SetTrigger("Pulse"); });
    Widgets::CreateButton(s, "Flip", "Flip", [&animator] { animator.SetTrigger("Flip"); });
}

void GridSection(Node& content)
{
    Node& s = Section(content, "Grid", "Grid");
    Node& grid = s.AddChild("Cells");
    grid.SetSize(960, 100);
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.SetCellSize({ 220, 120 });
    layout.SetSpacing({ 20, 20 });
    // Four cells of 220 and three gaps of 20 take 940 of the 960 width. Eight cells make two rows,
    // 260 high with the gap, and the fitter grows the node from 100 to hold them.
    layout.SetFixedColumnCount(4);
    grid.AddComponent<ContentSizeFitter>(false, true);
    const char* labels[] = { "Art", "Arte", "艺术", "🎨", "Sport", "Deporte", "体育", "🏀" };
    for (int i = 0; i < 8; ++i) {
        // With four columns the alternation gives each column a single colour: cells 0 and 4 are
        // both ACCENT.
        Image& cell = Widgets::CreateImage(grid, "Cell" + std::to_string(i), i % 2 ? BLUE : ACCENT);
        cell.SetShape(Image::Shape::RoundedRectangle, 16);
        Text& t = Widgets::CreateStretched(cell.GetNode(), "Label").AddComponent<Text>(labels[i], 40, Color::White());
        t.SetAlignment(Alignment::MiddleCenter);
    }
}

}

void Gallery::Register()
{
    SceneManager::Register(SCENE_NAME, &Gallery::Build);
}

void Gallery::AddSection(const std::string& title, std::function<void(Node& section)> fill)
{
    for (auto& [t, f] : Extras()) {
        // Replacing in place keeps the section's position in the column.
        if (t == title) {
            f = std::move(fill);
            return;
        }
    }
    Extras().emplace_back(title, std::move(fill));
}

void Gallery::Build(Node& sceneRoot)
{
    Node& canvas = Widgets::CreateCanvas(sceneRoot);
    canvas.AddComponent<Image>(BACKGROUND);
    Text& title = Widgets::CreateText(canvas, "Title", "Gallery · 画廊 · Galería 🎴", 64, TITLE, 1000, 100);
    title.GetNode().SetAnchors({ 0.5f, 1 }, { 0.5f, 1 });
    title.GetNode().SetPivot({ 0.5f, 1 });
    // The pivot is the top edge, so the title covers the strip from 40 to 140 units below the top
    // of the canvas.
    title.GetNode().SetAnchoredPosition({ 0, -40 });
    title.SetAlignment(Alignment::MiddleCenter);
    ScrollView& scroll = Widgets::CreateScrollView(canvas, "Scroll", 1040, 1700, 30);
    Node& scrollNode = scroll.GetNode();
    // The whole height under the title; a column of at most 1040 units
    // centred on a wide window.
    ShapeLayout::Attach(scrollNode, [](Node& node, const CanvasShape& shape) {
        node.SetAnchors({ 0.5f, 0 }, { 0.5f, 1 });
        node.SetPivot({ 0.5f, 0.5f });
        // The height is the parent's less 180 and the centre sits 80 low, which leaves 170 free
        // above and 10 below. On a canvas 1920 high the view is 1740 high and begins 30 under the
        // title.
        node.SetSizeDelta({ shape.ColumnWidth(1040, 20), -180 });
        node.SetAnchoredPosition({ 0, -80 });
    });
    Node& content = *scroll.GetContent();
    TextSection(content);
    ImageSection(content);
    ButtonSection(content);
    ToggleSection(content);
    SliderSection(content);
    InputSection(content);
    AnimationSection(content);
    GridSection(content);
    int extra = 0;
    // A fill must not call AddSection: growing the list could move its storage while this loop
    // walks it.
    for (auto& [sectionTitle, fill] : Extras()) {
        Node& s = Section(content, "Extra" + std::to_string(extra++), sectionTitle);
        // The numbered name is only temporary; afterwards the node can be found in a path by its
        // title.
        s.SetName(sectionTitle);
        // An empty function is accepted and leaves a block with just its heading.
        if (fill)
            fill(s);
    }
}

}
