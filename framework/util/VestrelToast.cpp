// The on-screen toast over every scene.
#include "framework/util/VestrelToast.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/anim/Easing.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "framework/app/SingleInstance.h"
#include "framework/ui/Theme.h"

#include <algorithm>

namespace {

// The pill: as wide as the text needs, at most this share of the canvas;
// its foot this far above the canvas's foot.
constexpr float MAX_WIDTH = 920;
constexpr float PADDING_X = 44;
constexpr float PADDING_Y = 26;
constexpr float EDGE = 3;
constexpr float BOTTOM_OFFSET = 150;

double Now() { return engine::Services::Device().RealtimeSinceStartup(); }

}

VestrelToast::~VestrelToast()
{
    if (instance == this) {
        instance = nullptr;
        if (engine::Services::Toasts() == this)
            engine::Services::InstallToasts(nullptr);
    }
}

VestrelToast* VestrelToast::GetOrCreate()
{
    if (instance)
        return instance;
    engine::Engine* engine = engine::Engine::Instance();
    if (!engine)
        return nullptr;
    engine::Node& node = engine::Widgets::CreateCanvas(engine->Scenes().GetPersistentRoot(), "Toast");
    node.AddComponent<VestrelToast>();
    // Its Awake runs with the next frame's new components; it takes the
    // instance now so a toast asked for in this frame is not lost.
    instance = node.GetComponent<VestrelToast>();
    engine::Services::InstallToasts(instance);
    return instance;
}

void VestrelToast::Awake()
{
    if (!SingleInstance::Claim(instance, this)) {
        duplicate = true;
        SingleInstance::StandDown(*this);
        return;
    }
    engine::Services::InstallToasts(this);
    if (engine::SceneManager* scenes = engine::SceneManager::Instance())
        if (!GetNode().IsDescendantOf(scenes->GetPersistentRoot()) && &GetNode() != &scenes->GetPersistentRoot())
            scenes->DontDestroyOnLoad(GetNode());
    Build();
}

void VestrelToast::OnDestroy()
{
    if (instance == this) {
        instance = nullptr;
        if (engine::Services::Toasts() == this)
            engine::Services::InstallToasts(nullptr);
    }
}

void VestrelToast::Build()
{
    if (pill)
        return;
    engine::Node& node = GetNode();
    // Nothing of the toast is a touch target: taps go through to the scene.
    pill = &engine::Widgets::CreateNode(node, "Pill", 200, 100);
    pill->SetAnchors({ 0.5f, 0 }, { 0.5f, 0 });
    pill->SetPivot({ 0.5f, 0 });
    pill->SetAnchoredPosition({ 0, BOTTOM_OFFSET });
    edge = &engine::Widgets::CreateImage(*pill, "Edge", {}, 200, 100);
    edge->GetNode().Stretch();
    edge->SetRaycastTarget(false);
    fill = &engine::Widgets::CreateImage(*pill, "Fill", {}, 200, 100);
    fill->GetNode().Stretch();
    fill->GetNode().SetSizeDelta({ -2 * EDGE, -2 * EDGE });
    fill->SetRaycastTarget(false);
    text = &engine::Widgets::CreateText(*pill, "Message", "", 46, {}, MAX_WIDTH - 2 * PADDING_X, 60);
    text->SetAlignment(engine::Alignment::MiddleCenter);
    text->SetWrap(true);
    text->SetRaycastTarget(false);
    pill->SetActive(false);
}

void VestrelToast::ShowToast(const std::string& message, bool shortToast)
{
    engine::Log("Toast: " + message);
    if (duplicate)
        return;
    Build();
    startOpacity = GetOpacity();
    toastString = message.empty() ? std::string(" ") : message;
    shownAt = Now();
    holdSeconds = shortToast ? SHORT_SECONDS : LONG_SECONDS;
    Layout();
    pill->SetActive(true);
    pill->SetAlpha(std::max(startOpacity, 0.01f));
}

void VestrelToast::Layout()
{
    // 1. Colours and type from the current theme, so a toast reads like the
    // screens around it; the light edge keeps it apart from a dark page.
    const Theme& th = Theme::Current();
    edge->SetShape(engine::Image::Shape::RoundedRectangle, th.metrics.radiusLarge);
    edge->SetColor(th.palette.toastEdge);
    fill->SetShape(engine::Image::Shape::RoundedRectangle, th.metrics.radiusLarge - EDGE);
    fill->SetColor(th.palette.toast);
    text->SetColor(th.palette.inkOnToast);
    text->SetFontSize(th.text.body.size * 0.88f);
    text->SetText(toastString);
    // 2. The pill hugs the text: one line as wide as it is, longer ones wrap
    // at the widest pill.
    const float maxText = MAX_WIDTH - 2 * PADDING_X;
    engine::Vec2 size = text->GetPreferredSize(maxText).value_or(engine::Vec2 { maxText, 60 });
    float width = std::min(size.x, maxText);
    text->GetNode().SetSize(width, size.y);
    pill->SetSize(width + 2 * PADDING_X, size.y + 2 * PADDING_Y);
    GetNode().SetAsLastSibling();
}

float VestrelToast::GetOpacity() const
{
    if (toastString.empty())
        return 0;
    float t = static_cast<float>(Now() - shownAt);
    if (t < 0)
        t = 0;
    if (t < FADE_IN_SECONDS)
        return startOpacity + (1 - startOpacity) * engine::ApplyEase(engine::Ease::OutQuad, t / FADE_IN_SECONDS);
    float out = t - FADE_IN_SECONDS - holdSeconds;
    if (out <= 0)
        return 1;
    if (out >= FADE_OUT_SECONDS)
        return 0;
    return 1 - engine::ApplyEase(engine::Ease::InQuad, out / FADE_OUT_SECONDS);
}

void VestrelToast::Update()
{
    if (duplicate || toastString.empty() || !pill)
        return;
    float opacity = GetOpacity();
    if (opacity <= 0 && Now() - shownAt > FADE_IN_SECONDS) {
        toastString.clear();
        pill->SetActive(false);
        return;
    }
    if (pill->GetAlpha() != opacity)
        pill->SetAlpha(opacity);
    // Above every scene: a node kept across loads after this one (a fade
    // overlay, say) must not cover it.
    engine::Node& node = GetNode();
    if (node.GetParent() && node.GetSiblingIndex() != node.GetParent()->GetChildCount() - 1)
        node.SetAsLastSibling();
}
