// Drawing an image.
#include "engine/ui/Image.h"

#include "engine/render/DrawContext.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

void Image::SetColor(Color c)
{
    // Setting the same colour again returns before MarkChanged, so repeated calls with one value
    // do not report a change.
    if (color == c)
        return;
    color = c;
    Node::MarkChanged();
}

void Image::SetStateTint(Color c)
{
    if (stateTint == c)
        return;
    stateTint = c;
    Node::MarkChanged();
}

void Image::SetSprite(Sprite s)
{
    sprite = std::move(s);
    Node::MarkChanged();
}

void Image::SetShape(Shape s, float radius)
{
    shape = s;
    cornerRadius = radius;
    Node::MarkChanged();
}

void Image::SetRaycastTarget(bool on)
{
    raycastTarget = on;
    Node::MarkChanged();
}

void Image::SetPreserveAspect(bool on)
{
    preserveAspect = on;
    Node::MarkChanged();
}

void Image::Draw(DrawContext& ctx) const
{
    const Node& node = GetNode();
    Rect world = node.GetWorldRect();
    if (world.Empty() || ctx.IsCulled(world))
        return;
    // Multiplied per channel, so a white tint leaves the colour as it is and a tint of 0.8 turns a
    // channel of 0.5 into 0.4. Alpha is multiplied too, so a tint can fade the image or hide it.
    Color c { color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a };
    c = ctx.Fade(c);
    if (c.a <= 0)
        return;
    float rotation = DrawContext::ScreenRotation(node);
    Vec2 center = ctx.canvas.ToWindow(node.GetWorldPosition());
    // A valid sprite whose texture id is still 0 also falls through to the plain shape below.
    if (sprite.IsValid() && sprite.texture->picture.texture != 0) {
        Rect dest = world;
        // The size checks keep the divisions by height and by aspect away from zero.
        if (preserveAspect && sprite.rect.width > 0 && sprite.rect.height > 0) {
            float aspect = sprite.rect.width / sprite.rect.height;
            // The width is limited by whichever side is tighter. A square sprite in a 200 by 100
            // rect gets w = min(200, 100) = 100 and h = 100, and is then centred with 50 free on
            // the left and right.
            float w = std::min(dest.width, dest.height * aspect);
            float h = w / aspect;
            dest = { dest.x + (dest.width - w) * 0.5f, dest.y + (dest.height - h) * 0.5f, w, h };
        }
        // Sprite rects count from the texture's bottom-left; draw lists from the top-left.
        float textureHeight = float(sprite.texture->picture.height);
        // A sprite at y 0 with height 64 in a texture 256 high starts at 256 - 64 = 192 when
        // counted from the top.
        Rect source { sprite.rect.x, textureHeight - sprite.rect.YMax(), sprite.rect.width, sprite.rect.height };
        ctx.list.AddPicture(sprite.texture->picture.texture, source, ctx.canvas.ToWindow(dest), c, rotation, center);
        return;
    }
    Rect dest = ctx.canvas.ToWindow(world);
    switch (shape) {
    case Shape::Rectangle:
        ctx.list.AddRect(dest, c, rotation, center);
        break;
    case Shape::RoundedRectangle: {
        // The radius is scaled to window size like dest, then held to half the shorter side so
        // opposite corners cannot overlap: in a 100 by 40 rect a radius of 30 becomes 20.
        float radius = std::min(cornerRadius * ctx.canvas.scale, std::min(dest.width, dest.height) * 0.5f);
        ctx.list.AddRoundedRect(dest, radius, c, rotation, center);
        break;
    }
    case Shape::Circle:
        ctx.list.AddCircle(dest, c);
        break;
    }
}

}
