// The tree walk that emits drawing.
#include "engine/render/Renderer.h"

#include "engine/scene/Node.h"

namespace engine {

float DrawContext::ScreenRotation(const Node& node)
{
    // Adds up the rotations of the whole parent chain: a node at 30 under a parent at 15 gives
    // -45.
    float degrees = 0;
    for (const Node* n = &node; n; n = n->GetParent())
        degrees += n->GetRotation();
    // Canvas rotation is counter-clockwise with y up; on screen that is the
    // opposite sense.
    return -degrees;
}

namespace Renderer {

void DrawTree(const Node& node, DrawContext& ctx)
{
    if (!node.IsActiveSelf() || node.IsDestroyed())
        return;
    float savedAlpha = ctx.alpha;
    ctx.alpha *= node.GetAlpha();
    // A node this faint is skipped with its whole sub-tree. The context is shared with the
    // siblings, so the alpha has to be put back on this way out too.
    if (ctx.alpha <= 0.001f) {
        ctx.alpha = savedAlpha;
        return;
    }
    bool clips = false;
    for (auto& c : node.GetComponents()) {
        if (!c->IsEnabled())
            continue;
        c->Draw(ctx);
        clips = clips || c->ClipsChildren();
    }
    if (node.GetChildCount() > 0) {
        Rect savedClip = ctx.clip;
        bool savedClipped = ctx.clipped;
        if (clips) {
            // The list gets the node's own rect because PushClip intersects with the enclosing
            // clip by itself; ctx.clip needs the intersection done here, since IsCulled tests
            // against it alone.
            Rect r = node.GetWorldRect();
            ctx.clip = ctx.clipped ? ctx.clip.Intersect(r) : r;
            ctx.clipped = true;
            ctx.list.PushClip(ctx.canvas.ToWindow(r));
        }
        for (int i = 0; i < node.GetChildCount(); ++i)
            DrawTree(node.GetChild(i), ctx);
        if (clips) {
            ctx.list.PopClip();
            ctx.clip = savedClip;
            ctx.clipped = savedClipped;
        }
    }
    ctx.alpha = savedAlpha;
}

}

}
