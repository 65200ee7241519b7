// Animation clips on nodes: eased values, end events exactly once in the
// frame the clip ends, interruption, and copies made from templates.
#include "SceneFixture.h"

#include "engine/Time.h"

#include "engine/anim/Animator.h"

using namespace engine;
using enginetest::SceneFixture;

namespace {

// Fixture for the tests that need a running scene: `BuildCard` makes one animated card, each test
// triggers its clips and steps the driver, and `ends` collects what was reported.
class AnimationTest : public SceneFixture {
protected:
    void BuildCard()
    {
        // `build` has to be set before `Load()` below, and the pointers the tests use are filled
        // in when it runs.
        build = [this](Node& c) {
            card = &Widgets::CreateImage(c, "Card", Color::White(), 200, 300).GetNode();
            // Starts hidden, so that finding it active later proves the clip's key at 0.25 s was
            // applied.
            Widgets::CreateImage(*card, "Back", Color::White(), 200, 300).GetNode().SetActive(false);
            animator = &card->AddComponent<Animator>();
            AnimationClip shrink;
            // 0.5 s: 30 frames of 1/60.
            shrink.Add("", AnimationClip::Property::Scale, { { 0, 1 }, { 0.5f, 0.5f } });
            shrink.AddColor("", { { 0, Color::White() }, { 0.5f, Color::Black() } });
            shrink.AddActive("Back", 0.25f, true);
            animator->AddState("Minimize", shrink);
            // A shorter clip on another property: 0.1 s is 6 frames, and it leaves scale and
            // colour alone.
            AnimationClip pulse;
            pulse.Add("", AnimationClip::Property::PositionY, { { 0, 0 }, { 0.1f, 50, Ease::OutQuad } });
            animator->AddState("Pulse", pulse);
            // Records the frame along with the name, so a test can check both how often an end is
            // reported and exactly when.
            animator->OnClipEnd().AddListener([this](const std::string& name) {
                ends.push_back(name + "@" + std::to_string(Time::FrameCount()));
            });
        };
        Load();
    }
    // Null until `BuildCard` has run; the scene's nodes own what these point to.
    Node* card = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> ends;
};

}

TEST_F(AnimationTest, PlaysEasedKeysAndReportsTheEndOnce)
{
    BuildCard();
    animator->SetTrigger("Minimize");
    EXPECT_EQ(animator->GetCurrentState(), "Minimize");
    // Read before any frame is advanced, so the frame that completes the 30 is `start + 30`.
    std::uint64_t start = Time::FrameCount();
    driver.AdvanceFrames(15); // 0.25 s: halfway
    EXPECT_NEAR(card->GetLocalScale().x, 0.75f, 0.01f);
    EXPECT_NEAR(card->GetComponent<Image>()->GetColor().r, 0.5f, 0.01f);
    EXPECT_TRUE(card->Find("Back")->IsActiveSelf()) << "switched on at 0.25 s";
    EXPECT_TRUE(ends.empty());

    // 15 + 14 = 29 frames, one short of the clip's 30.
    driver.AdvanceFrames(14);
    EXPECT_TRUE(ends.empty()) << "one frame before the end";
    driver.AdvanceFrames(1);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], "Minimize@" + std::to_string(start + 30)) << "in the frame the clip ends";
    EXPECT_FLOAT_EQ(card->GetLocalScale().x, 0.5f) << "settles on the last key";
    EXPECT_FALSE(animator->IsPlaying());
    driver.AdvanceFrames(60);
    EXPECT_EQ(ends.size(), 1u) << "never again for the same play";

    // Each play reports once more.
    animator->SetTrigger("Minimize");
    // One second is 60 frames, enough for the whole clip; `ends` is not cleared, so the second
    // play brings it to 2.
    driver.AdvanceTime(1);
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(AnimationTest, ReducedMotionPlaysEveryClipFourTimesFasterToTheSameEnd)
{
    BuildCard();
    Animator::SetReducedMotion(true);
    animator->SetTrigger("Minimize");
    std::uint64_t start = Time::FrameCount();
    driver.AdvanceFrames(8); // 0.5 s of clip in an eighth of a second (7.5 frames)
    // The setting is static and would carry over to other tests, so it is restored before the
    // first ASSERT, which leaves the test on failure.
    Animator::SetReducedMotion(false);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], "Minimize@" + std::to_string(start + 8));
    EXPECT_FLOAT_EQ(card->GetLocalScale().x, 0.5f) << "the same last keys";
    EXPECT_TRUE(card->Find("Back")->IsActiveSelf());
}

TEST_F(AnimationTest, InterruptedClipNeverReportsItsEnd)
{
    BuildCard();
    animator->SetTrigger("Minimize");
    // 10 of the 30 frames, so the clip is cut off a third of the way through.
    driver.AdvanceFrames(10);
    animator->SetTrigger("Pulse");
    // Long enough for the rest of Minimize as well, so its absence from `ends` means it was
    // dropped, not merely late.
    driver.AdvanceTime(1);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].substr(0, 6), "Pulse@");
    EXPECT_NEAR(card->GetAnchoredPosition().y, 50, 0.01f);
    animator->SetTrigger("NoSuchTrigger"); // ignored
    EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(AnimationTest, EndHandlerMayStartTheNextClip)
{
    BuildCard();
    // The trigger is set from inside the end callback. Minimize has no such handler here, so the
    // chain stops after two clips: 0.1 + 0.5 s, well within the 2 s advanced.
    animator->OnEnd("Pulse", [this] { animator->SetTrigger("Minimize"); });
    animator->SetTrigger("Pulse");
    driver.AdvanceTime(2);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[1].substr(0, 9), "Minimize@");
}

TEST_F(AnimationTest, TemplateCopiesAnimateThemselvesAndStartUnbound)
{
    BuildCard();
    // The clip's paths, "" and "Back", are relative to the animator's own node, so the copy's
    // tracks must move the copy and leave the card at scale 1.
    Node& copy = Node::Instantiate(*card, *canvas);
    auto* copied = copy.GetComponent<Animator>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->HasState("Minimize"));
    EXPECT_EQ(copied->OnClipEnd().GetListenerCount(), 0) << "handlers belong to the original's controller";
    copied->SetTrigger("Minimize");
    driver.AdvanceTime(1);
    EXPECT_FLOAT_EQ(copy.GetLocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(card->GetLocalScale().x, 1);
    EXPECT_TRUE(ends.empty());
}

TEST_F(AnimationTest, CopyOfAFadeTemplatePlaysByItself)
{
    BuildCard();
    Node& templ = canvas->AddChild("FadeTemplate");
    templ.SetActive(false);
    auto& fade = templ.AddComponent<Animator>();
    fade.AddState("FadeOut", AnimationClip().Add("", AnimationClip::Property::Alpha, { { 0, 0 }, { 0.2f, 1 } }));
    fade.SetPlayOnStart("FadeOut");
    driver.AdvanceFrames(30);
    EXPECT_FALSE(fade.IsPlaying()) << "the hidden template itself never starts";

    Node& overlay = Node::Instantiate(templ, *canvas);
    overlay.SetActive(true);
    int finished = 0;
    // Added before any frame is advanced, so the end of the 0.2 s fade cannot be missed.
    overlay.GetComponent<Animator>()->OnEnd("FadeOut", [&] { ++finished; });
    driver.AdvanceTime(0.5f);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(overlay.GetAlpha(), 1);
}

TEST(AnimationClipTest, KeysPlayInTimeOrderAndKeysOfOneTimeInTheOrderGiven)
{
    // No scene or driver here: the clip is sampled directly on a bare node tree.
    Node root("Root");
    Node& child = root.AddChild(std::make_unique<Node>("Child"));
    AnimationClip clip;
    // Given out of order; the two keys at 0.5 s jump from 100 to 200 there.
    clip.Add("", AnimationClip::Property::PositionY, { { 0.5f, 100 }, { 1, 300 }, { 0, 0 }, { 0.5f, 200 } });
    // In time order these read: on at 0.1, off at 0.2, then on and off both at 0.6. The one given
    // last wins there, so the child is off from 0.6 s.
    clip.AddActive("Child", 0.6f, true);
    clip.AddActive("Child", 0.2f, false);
    clip.AddActive("Child", 0.6f, false);
    clip.AddActive("Child", 0.1f, true);
    struct Case {
        float t;
        float y;
        bool childActive;
    } cases[] = { { 0.15f, 30, true }, { 0.25f, 50, false }, { 0.75f, 250, false }, { 1, 300, false } };
    // At 0.15 s the first stretch gives 100 * 0.15 / 0.5 = 30; at 0.75 s the second is halfway
    // from 200 to 300, which is 250.
    for (const Case& c : cases) {
        // Set to the opposite of what is expected, so the check passes only if `Sample` itself
        // writes the state.
        child.SetActive(!c.childActive);
        clip.Sample(root, c.t);
        EXPECT_NEAR(root.GetAnchoredPosition().y, c.y, 0.01f) << c.t;
        EXPECT_EQ(child.IsActiveSelf(), c.childActive) << c.t;
    }
    // The duration comes from the latest key, not from the one listed last, which is at 0.5 s.
    EXPECT_FLOAT_EQ(clip.GetDuration(), 1);
}

TEST(EasingTest, CurvesStartAtZeroAndEndAtOne)
{
    for (Ease e : { Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
             Ease::InOutCubic, Ease::OutBack, Ease::Step }) {
        EXPECT_NEAR(ApplyEase(e, 0), 0, 1e-6f) << int(e);
        EXPECT_NEAR(ApplyEase(e, 1), 1, 1e-6f) << int(e);
    }
    // At half time an In curve lags behind linear and an Out curve runs ahead of it.
    EXPECT_LT(ApplyEase(Ease::InQuad, 0.5f), 0.5f);
    EXPECT_GT(ApplyEase(Ease::OutQuad, 0.5f), 0.5f);
    // Eased values may leave the range 0 to 1 between the ends, so code using them cannot rely on
    // that range.
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.8f), 1) << "overshoots";
}
