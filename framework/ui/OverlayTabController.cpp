// The tabbed overlay frame; see OverlayTabController.h.
#include "framework/ui/OverlayTabController.h"

#include "engine/anim/Animator.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/app/InterfaceScene.h"
#include "framework/app/ShellPlatform.h"
#include "framework/ui/ThemeWidgets.h"

void OverlayTabController::Initialize(std::function<void(int)> onTabLoaded, int initialTabIndex,
    const TextStyle* titleFont, engine::Node* background, const std::string& titleText)
{
    overlayBackground = background;
    onTabLoadedCallback = std::move(onTabLoaded);
    if (textTitle) {
        if (titleFont) {
            textTitle->SetFontSize(titleFont->size);
            textTitle->SetBestFit(true, titleFont->minSize);
            textTitle->SetColor(titleFont->color);
        }
        textTitle->SetText(titleText);
    }
    // On a screen the frame is its topmost pop-up, so the screen's back step
    // cancels it; without a screen it stays a plain node.
    closed = false;
    if (ShellPlatform::FindInterfaceScene())
        ShowPopUp();
    else
        GetNode().SetActive(true);
    if (auto* animator = GetNode().GetComponent<engine::Animator>())
        animator->SetTrigger("Open");
    if (initialTabIndex != -1) {
        if (tabHeader)
            tabHeader->SetActive(true);
        SetBodyTop(bodyTopWithHeader);
        LoadTab(initialTabIndex);
    } else {
        if (tabHeader)
            tabHeader->SetActive(false);
        SetBodyTop(0);
        LoadTab(0);
    }
}

void OverlayTabController::SetBodyTop(float top)
{
    if (!rectTransformBody)
        return;
    // Stretched over its area with the pivot on the top edge: the top edge
    // sits `top` below the area's, the bottom edge stays.
    rectTransformBody->SetAnchors({ 0, 0 }, { 1, 1 });
    rectTransformBody->SetPivot({ 0.5f, 1 });
    rectTransformBody->SetAnchoredPosition({ 0, -top });
    rectTransformBody->SetSizeDelta({ 0, -top });
}

void OverlayTabController::LoadTab(int index)
{
    for (int j = 0; j < int(tabInfoList.size()); ++j) {
        const TabInfo& tab = tabInfoList[j];
        float alpha = j == index ? 1.0f : INACTIVE_TAB_ALPHA / 255.0f;
        if (tab.text)
            tab.text->SetAlpha(alpha);
        if (tab.activeImage)
            tab.activeImage->GetNode().SetAlpha(alpha);
        if (tab.activeBorder)
            tab.activeBorder->SetActive(j == index);
    }
    if (onTabLoadedCallback)
        onTabLoadedCallback(index);
    currentTabIndex = index;
}

void OverlayTabController::OnTabClick(int index)
{
    if (index != currentTabIndex)
        LoadTab(index);
}

void OverlayTabController::OnClickOk() { Finish(true); }

void OverlayTabController::Cancel() { Finish(false); }

void OverlayTabController::Finish(bool ok)
{
    if (closed)
        return;
    if (GetInterfaceScene()) {
        // The pop-up's own close path: the answer, then off the screen's stack.
        if (ok)
            OnPopUpOk();
        else
            OnPopUpCancel();
        return;
    }
    OnBeforePopUpClosed(ok);
    OnClose();
}

void OverlayTabController::OnBeforePopUpClosed(bool ok)
{
    closed = true;
    if (overlayBackground)
        overlayBackground->SetActive(false);
    // Copies: the action may destroy what holds them.
    std::function<void()> action = ok ? onOkCallback : onCancelCallback;
    if (action)
        action();
}

void OverlayTabController::OnClose()
{
    closed = true;
    if (overlayBackground)
        overlayBackground->SetActive(false);
    if (GetInterfaceScene()) {
        ClosePopUp();
        return;
    }
    engine::Node& node = GetNode();
    node.SetActive(false);
    if (node.GetParent())
        node.Destroy();
}

void OverlayTabController::Update()
{
    // A registered frame hears the back key through its screen.
    if (!closed && !GetInterfaceScene() && InterfaceScene::IsBackKeyReleased())
        Cancel();
}

void OverlayTabController::RemapReferences(const engine::CloneMap& map)
{
    PopUpController::RemapReferences(map);
    map.Remap(tabHeader);
    map.Remap(rectTransformBody);
    map.Remap(overlayBackground);
    map.Remap(textTitle);
    map.Remap(okButton);
    for (TabInfo& tab : tabInfoList) {
        map.Remap(tab.activeImage);
        map.Remap(tab.activeBorder);
        map.Remap(tab.text);
    }
}
