// Engine figures the match screen depends on: one layout pass of a long
// timeline, the 91 × 101 forced measuring passes of the scroll
// precalculation, and one idle frame of a full scene.
#include "engine/anim/Animator.h"
#include "engine/gallery/Gallery.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutElement.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Widgets.h"

#include <benchmark/benchmark.h>

#include <cfloat>
#include <cmath>

using namespace engine;

namespace {

// Slot templates shaped like the timeline's: spacers, card slots with a
// circle, an icon and two texts, selectors with three images and an animator.
struct Timeline {
    // The pointers own nothing. They point into the scene tree of the benchmark's backend and are
    // valid only as long as it lives.
    Node* content = nullptr;
    ScrollView* scroll = nullptr;
    Node* middleLine = nullptr;
    Node* empty = nullptr;
    Node* card = nullptr;
    Node* selector = nullptr;
};

// Builds the fixed part of the screen and the three slot templates, and leaves the timeline itself
// empty. FillTimeline then adds the slots under content.
Timeline BuildScreen(Node& root)
{
    Timeline t;
    Node& canvas = Widgets::CreateCanvas(root);
    canvas.AddComponent<Image>(Color::White());
    // Header, overlays and menus the real screen also carries.
    for (int i = 0; i < 40; ++i) {
        // Each round adds an image and a label below it, so the canvas carries 80 nodes besides
        // the timeline.
        Image& deco = Widgets::CreateImage(canvas, "Deco" + std::to_string(i), Color(0.2f, 0.3f, 0.4f, 1), 100, 100);
        Widgets::CreateText(deco.GetNode(), "Label", "Decoration", 30);
    }
    t.scroll = &Widgets::CreateScrollView(canvas, "Scroll", 1080, 1500, 0);
    t.content = t.scroll->GetContent();
    t.middleLine = &Widgets::CreateImage(canvas, "MiddleLine", Color::Black(), 1080, 4).GetNode();

    Node& templates = canvas.AddChild("Templates");
    // The templates sit below an inactive node and serve only as sources for the copies that
    // FillTimeline makes.
    templates.SetActive(false);
    t.empty = &Widgets::CreateNode(templates, "Empty", 1080, 700);
    t.card = &Widgets::CreateNode(templates, "Card", 1080, 260);
    Widgets::CreateImage(*t.card, "Circle", Color::White(), 120, 120).SetShape(Image::Shape::Circle);
    Widgets::CreateImage(*t.card, "Icon", Color::White(), 90, 90);
    Widgets::CreateText(*t.card, "Date", "1815", 50, Color::Black(), 300, 60);
    Widgets::CreateText(*t.card, "Description", "The Battle of Waterloo takes place", 36, Color::Black(), 420, 200);
    t.selector = &Widgets::CreateNode(templates, "Selector", 1080, 160);
    Widgets::CreateImage(*t.selector, "Selector", Color::White(), 140, 140).SetShape(Image::Shape::Circle);
    Widgets::CreateImage(*t.selector, "Icon", Color::White(), 80, 80);
    Widgets::CreateImage(*t.selector, "Border", Color::White(), 150, 150).SetShape(Image::Shape::Circle);
    AnimationClip selected;
    // The scale goes from 1 to 1.2 at 0.1 and is back at 1 at 0.2.
    selected.Add("", AnimationClip::Property::Scale, { { 0, 1 }, { 0.1f, 1.2f }, { 0.2f, 1 } });
    t.selector->AddComponent<Animator>().AddState("Selected", selected);
    return t;
}

// Appends copies of the templates to content, so a timeline that already has slots must go through
// ClearTimeline first.
void FillTimeline(Timeline& t, int slots)
{
    for (int i = 0; i < slots; ++i) {
        // Both ends are spacers, odd places are selectors and the other even places are cards.
        // Five slots give empty, selector, card, selector, empty; 245 give 2 spacers, 122
        // selectors and 121 cards; a single slot is just one spacer.
        Node* templ = (i == 0 || i == slots - 1) ? t.empty : (i % 2 == 1 ? t.selector : t.card);
        Node::Instantiate(*templ, *t.content).SetActive(true);
    }
}

void ClearTimeline(Timeline& t)
{
    // The loop ends only because Destroy lowers the child count at once.
    while (t.content->GetChildCount() > 0)
        t.content->GetChild(t.content->GetChildCount() - 1).Destroy();
    // No frame runs between two timelines of the precalculation, so the destroyed nodes are
    // flushed here by hand.
    Node::FlushDestroyed();
}

void BM_LayoutPassTimeline245(benchmark::State& state)
{
    HeadlessBackend backend;
    Timeline t = BuildScreen(backend.Scenes().GetSceneRoot());
    FillTimeline(t, 245);
    // One frame before timing keeps the first layout of the new nodes out of the figure.
    backend.Frame();
    for (auto _ : state) {
        // Nothing in the loop alters the tree, so the layout is marked as changed to give each
        // forced pass its work.
        Node::MarkLayoutChanged();
        Layout::ForceUpdate();
        benchmark::DoNotOptimize(t.content->GetRectSize());
    }
}
BENCHMARK(BM_LayoutPassTimeline245)->Unit(benchmark::kMicrosecond);

// The whole scroll precalculation: timelines of 1 to 13 slots, 101 samples
// for each slot, each with a forced layout pass.
void BM_ScrollPrecalculation91x101(benchmark::State& state)
{
    HeadlessBackend backend;
    Timeline t = BuildScreen(backend.Scenes().GetSceneRoot());
    backend.Frame();
    int passes = 0;
    for (auto _ : state) {
        // 1 + 2 + ... + 13 makes 91 slots to measure. Filling and clearing the 13 timelines is
        // part of the measured time.
        for (int n = 1; n <= 13; ++n) {
            FillTimeline(t, n);
            for (int i = 0; i < n; ++i) {
                // Starting from FLT_MAX lets the first sample replace the placeholder 1 in best.
                float best = 1, bestDistance = FLT_MAX;
                for (float e = 0; e <= 1; e += 0.01f) {
                    // On the first sample of a timeline this pass also places the slots just
                    // added, before any position is read.
                    Layout::ForceUpdate();
                    t.scroll->SetVerticalNormalizedPosition(e);
                    float d = std::abs(t.middleLine->GetWorldPosition().y - t.content->GetChild(i).GetWorldPosition().y);
                    // The strict comparison keeps the lowest scroll position when two samples are
                    // equally near the middle line.
                    if (d < bestDistance) {
                        bestDistance = d;
                        best = e;
                    }
                    ++passes;
                }
                // The search result is used nowhere else, so this keeps the compiler from dropping
                // it.
                benchmark::DoNotOptimize(best);
            }
            ClearTimeline(t);
        }
    }
    // passes adds up over all iterations, so it is divided by their number: 91 slots with 101
    // samples each give 9191.
    state.counters["passes"] = benchmark::Counter(double(passes) / double(state.iterations()));
}
BENCHMARK(BM_ScrollPrecalculation91x101)->Unit(benchmark::kMillisecond);

void BM_IdleFrameGallery(benchmark::State& state)
{
    // The scene is registered before LoadScene asks for it by name.
    Gallery::Register();
    HeadlessBackend backend;
    backend.Pictures().AddPicture("Cards\\basketball");
    backend.LoadScene(Gallery::SCENE_NAME);
    // Two frames run before timing, so that work left over from loading does not count as idle
    // cost.
    backend.Frame();
    backend.Frame();
    for (auto _ : state)
        backend.Frame();
}
BENCHMARK(BM_IdleFrameGallery)->Unit(benchmark::kMicrosecond);

// A frame in which a label changed: its layout, the layout pass and the
// whole draw list again.
void BM_LabelChangeFrameGallery(benchmark::State& state)
{
    Gallery::Register();
    HeadlessBackend backend;
    backend.Pictures().AddPicture("Cards\\basketball");
    backend.LoadScene(Gallery::SCENE_NAME);
    backend.Frame();
    // The label is looked up once, outside the timed loop. The path must match the gallery's node
    // names, as the result is used without a null check.
    Text* count = backend.Scenes().Find("Canvas/Scroll/Viewport/Content/Buttons/Count")->GetComponent<Text>();
    int n = 0;
    for (auto _ : state) {
        // The rising number makes the text differ from the last one in every frame, so no
        // iteration turns into an idle frame.
        count->SetText("Clicks: " + std::to_string(++n));
        backend.Frame();
    }
}
BENCHMARK(BM_LabelChangeFrameGallery)->Unit(benchmark::kMicrosecond);

}
