// The process's toast: a pill over every scene, faded in and out on the real clock.
#include "framework/util/VestrelToast.h"

#include "engine/Services.h"
#include "engine/Time.h"
#include "engine/anim/Easing.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/Contrast.h"
#include "framework/ui/Theme.h"
#include "framework/ui/ThemeWidgets.h"

#include <algorithm>

namespace {

// The pill's middle, as a share of the canvas height from the bottom: above
// the navigation bar, below anything a player is reading.
constexpr float PILL_Y = 0.12f;
constexpr float MAX_TEXT_WIDTH = 860;
constexpr float FILL_ALPHA = 0.94f;

float AlphaAt(double t, double total)
{
    using engine::Ease;
    if (t < VestrelToast::FADE_IN_SECONDS)
        return engine::ApplyEase(Ease::OutQuad, float(t / VestrelToast::FADE_IN_SECONDS));
    double left = total - t;
    if (left < VestrelToast::FADE_OUT_SECONDS)
        return engine::ApplyEase(Ease::InQuad, float(std::max(0.0, left) / VestrelToast::FADE_OUT_SECONDS));
    return 1.0f;
}

}

VestrelToast::~VestrelToast()
{
    if (instance == this)
        instance = nullptr;
}

VestrelToast* VestrelToast::Ensure()
{
    if (instance)
        return instance;
    engine::SceneManager* scenes = engine::SceneManager::Instance();
    if (!scenes)
        return nullptr;
    engine::Node& node = scenes->GetPersistentRoot().AddChild("Toast");
    node.Stretch();
    VestrelToast& toast = node.AddComponent<VestrelToast>();
    toast.Awake(); // usable at once; the engine's own call later finds it done
    return &toast;
}

void VestrelToast::Awake()
{
    if (instance == this)
        return;
    if (instance) {
        engine::Node& node = GetNode();
        if (node.GetParent())
            node.Destroy();
        return;
    }
    instance = this;
    if (engine::SceneManager* scenes = engine::SceneManager::Instance())
        scenes->DontDestroyOnLoad(GetNode());
    Build();
    engine::Services::InstallToastPresenter([](const std::string& text) {
        if (instance)
            instance->ShowToast(text, true);
    });
}

void VestrelToast::OnDestroy()
{
    if (instance != this)
        return;
    Hide();
    engine::Services::InstallToastPresenter(nullptr);
    instance = nullptr;
}

void VestrelToast::Build()
{
    if (pill)
        return;
    const Theme& th = Theme::Current();
    engine::Node& root = GetNode();
    root.Stretch();
    pill = &engine::Widgets::CreateNode(root, "Pill", 400, 120);
    pill->SetAnchors({ 0.5f, PILL_Y }, { 0.5f, PILL_Y });
    pill->SetPivot({ 0.5f, 0.5f });
    pill->SetAnchoredPosition({ 0, 0 });
    engine::Color fillColor = th.palette.ink;
    shadow = &ThemeWidgets::Shape(*pill, "Shadow", th.palette.shadowSoft, 400, 120,
        engine::Image::Shape::RoundedRectangle, 60);
    shadow->GetNode().SetAnchoredPosition({ 0, -th.metrics.spacingSmall * 0.5f });
    fill = &ThemeWidgets::Shape(*pill, "Fill", ThemeWidgets::WithAlpha8(fillColor, std::uint8_t(FILL_ALPHA * 255)), 400,
        120, engine::Image::Shape::RoundedRectangle, 60);
    label = &ThemeWidgets::Label(*pill, "Text", th.text.body.size, Contrast::InkOn(fillColor), MAX_TEXT_WIDTH, 100, 0,
        th.metrics.MinReadableSize());
    pill->SetActive(false);
}

void VestrelToast::Layout()
{
    const Theme& th = Theme::Current();
    label->SetText(toastString);
    label->SetFontSize(th.text.body.size);
    std::optional<engine::Vec2> preferred = label->GetPreferredSize(MAX_TEXT_WIDTH);
    float textWidth = preferred ? std::min(MAX_TEXT_WIDTH, preferred->x) : MAX_TEXT_WIDTH;
    // At most four lines; the label shrinks a longer message to fit.
    float lineHeight = th.text.body.size * 1.25f;
    float textHeight = preferred ? std::clamp(preferred->y, lineHeight, lineHeight * 4) : lineHeight;
    float padX = th.metrics.spacingLarge * 0.7f, padY = th.metrics.spacing;
    float width = textWidth + 2 * padX, height = textHeight + 2 * padY;
    float radius = std::min(height * 0.5f, th.metrics.radiusLarge * 2);
    pill->SetSize(width, height);
    label->GetNode().SetSize(textWidth + 2, textHeight);
    shadow->GetNode().SetSize(width, height);
    fill->GetNode().SetSize(width, height);
    shadow->SetShape(engine::Image::Shape::RoundedRectangle, radius);
    fill->SetShape(engine::Image::Shape::RoundedRectangle, radius);
}

void VestrelToast::ShowToast(const std::string& message, bool shortToast)
{
    if (!pill)
        Build();
    Hide();
    if (message.empty())
        return;
    toastString = message;
    Layout();
    // Above every other node kept across scenes (and so above every scene).
    GetNode().SetAsLastSibling();
    pill->SetAlpha(0);
    pill->SetActive(true);
    running = engine::Sequences::Start(Run(shortToast ? SHORT_SECONDS : LONG_SECONDS), &GetNode());
}

float VestrelToast::GetShownAlpha() const
{
    return pill && pill->IsActiveInHierarchy() ? pill->GetAlpha() : 0.0f;
}

engine::Sequence VestrelToast::Run(double seconds)
{
    double start = engine::Time::RealtimeSinceStartup();
    for (;;) {
        double t = engine::Time::RealtimeSinceStartup() - start;
        if (t >= seconds)
            break;
        pill->SetAlpha(AlphaAt(t, seconds));
        co_await engine::NextFrame {};
    }
    running = 0;
    Hide();
}

void VestrelToast::Hide()
{
    if (running) {
        engine::SequenceHandle handle = running;
        running = 0;
        engine::Sequences::Stop(handle);
    }
    toastString.clear();
    if (pill) {
        pill->SetActive(false);
        pill->SetAlpha(0);
    }
}
