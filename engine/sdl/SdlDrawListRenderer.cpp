// Draw-list drawing for SDL renderers (hardware or software).
#include "engine/sdl/SdlDrawListRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Replays a draw list through an SDL renderer, one command after another. Clip commands keep a
// stack of rectangles, each already cut by the one below it, and an empty top rectangle makes
// drawing commands be skipped. Rounded rectangles, circles, pictures and text are broken into
// textured pieces and plain fills; the textured and rotated ones meet in Blit, which copies
// upright pieces and turns rotated ones as two triangles. Colours stay floats until the last step,
// where each channel is clamped to 0..1 and rounded to a byte, so 0.5 becomes 128.
Uint8 Channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}

// The renderer, the picture source and the text cache are only referred to, so they must outlive
// this object.
SdlDrawListRenderer::SdlDrawListRenderer(SDL_Renderer* renderer, SdlPictureSource& pictures, TextTextureCache& texts)
    : renderer(renderer), pictures(pictures), texts(texts), shapes(renderer)
{
}

void SdlDrawListRenderer::Draw(const DrawList& list)
{
    texts.NewFrame();
    shapes.NewFrame();
    clips.clear();
    SDL_RenderSetClipRect(renderer, nullptr);
    for (const DrawCommand& d : list.Commands()) {
        if (d.kind == DrawCommand::Kind::PushClip) {
            PushClip(d.rect);
            continue;
        }
        if (d.kind == DrawCommand::Kind::PopClip) {
            PopClip();
            continue;
        }
        // Everything inside an empty clip is invisible.
        if (!clips.empty() && (clips.back().w <= 0 || clips.back().h <= 0))
            continue;
        if (d.color.a <= 0.0f)
            continue;
        switch (d.kind) {
        case DrawCommand::Kind::Rect:
            FillRect(d.rect, d.color, d.rotation, d.rotationCenter);
            break;
        case DrawCommand::Kind::RoundedRect:
            FillRoundedRect(d.rect, d.radius, d.color, d.rotation, d.rotationCenter);
            break;
        case DrawCommand::Kind::Circle:
            FillCircle(d.rect, d.color);
            break;
        case DrawCommand::Kind::Picture:
            DrawPicture(d);
            break;
        case DrawCommand::Kind::Text:
            DrawText(d);
            break;
        case DrawCommand::Kind::PushClip:
        case DrawCommand::Kind::PopClip:
            break;
        }
    }
    clips.clear();
    SDL_RenderSetClipRect(renderer, nullptr);
}

// Draws one piece tinted by the colour. A null source means the whole texture, and the rotation is
// in degrees around the given centre, which need not be the piece's own. An upright piece without
// a texture draws nothing; a rotated one becomes a solid quad, which is how FillRect uses it.
void SdlDrawListRenderer::Blit(const Piece& piece, Color color, float rotation, Vec2 center)
{
    if (piece.dest.w <= 0 || piece.dest.h <= 0)
        return;
    SDL_Color tint { Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a) };
    if (rotation == 0.0f) {
        if (!piece.texture)
            return;
        // The modulation stays on the texture after the call, and the same texture may be drawn
        // next in another colour, so it is set for each copy.
        SDL_SetTextureColorMod(piece.texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(piece.texture, tint.a);
        SDL_RenderCopyF(renderer, piece.texture, piece.source, &piece.dest);
        return;
    }
    // Rotated pieces are two triangles turned around the node's shared centre
    // (rotating whole surfaces is far slower on the software renderer).
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    // Geometry takes texture coordinates from 0 to 1, so source pixels are divided by the texture
    // size: x 32 with width 32 in a 64 pixel texture gives 0.5 to 1.
    if (piece.texture && piece.source) {
        int w = 1, h = 1;
        SDL_QueryTexture(piece.texture, nullptr, nullptr, &w, &h);
        u0 = float(piece.source->x) / float(w);
        v0 = float(piece.source->y) / float(h);
        u1 = float(piece.source->x + piece.source->w) / float(w);
        v1 = float(piece.source->y + piece.source->h) / float(h);
    }
    float radians = rotation * float(M_PI) / 180.0f;
    float cs = std::cos(radians), sn = std::sin(radians);
    // As y grows downwards, positive angles turn clockwise on screen: at 90 degrees a point 10
    // right of the centre lands 10 below it.
    auto turn = [&](float x, float y) {
        float dx = x - center.x, dy = y - center.y;
        return SDL_FPoint { center.x + dx * cs - dy * sn, center.y + dx * sn + dy * cs };
    };
    const SDL_FRect& d = piece.dest;
    SDL_Vertex v[4] = {
        { turn(d.x, d.y), tint, { u0, v0 } },
        { turn(d.x + d.w, d.y), tint, { u1, v0 } },
        { turn(d.x + d.w, d.y + d.h), tint, { u1, v1 } },
        { turn(d.x, d.y + d.h), tint, { u0, v1 } },
    };
    // The corners run clockwise from the top left, and the two triangles share the diagonal from 0
    // to 2.
    const int indices[6] = { 0, 1, 2, 0, 2, 3 };
    // The tint travels in the vertices here, so the texture's own modulation goes back to neutral.
    // Without a texture the renderer's draw blend mode applies, and an earlier opaque fill may
    // have left that at NONE.
    if (piece.texture) {
        SDL_SetTextureColorMod(piece.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(piece.texture, 255);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(renderer, piece.texture, v, 4, indices, 6);
}

void SdlDrawListRenderer::FillRect(const Rect& r, Color c, float rotation, Vec2 center)
{
    if (r.Empty())
        return;
    if (rotation == 0.0f) {
        // Opaque fills copy instead of blending: several times faster on the software renderer.
        SDL_SetRenderDrawBlendMode(renderer, c.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
        // The pixels whose centres the rectangle covers, as a GL renderer
        // fills them: the software renderer would cut the size down to whole
        // pixels and leave the last row of a 699.99-pixel background bare.
        float x0 = std::round(r.x), y0 = std::round(r.y);
        SDL_FRect f { x0, y0, std::round(r.XMax()) - x0, std::round(r.YMax()) - y0 };
        if (f.w <= 0 || f.h <= 0)
            return;
        SDL_RenderFillRectF(renderer, &f);
        return;
    }
    Blit({ nullptr, nullptr, { r.x, r.y, r.width, r.height } }, c, rotation, center);
}

// Builds the shape from four quarter discs and three fills that touch but never overlap. A 100 x
// 40 box with radius 30 is limited to radius 20: the corners use a 40 pixel disc, the middle
// column is 60 wide and the side strips have no height left.
void SdlDrawListRenderer::FillRoundedRect(const Rect& r, float radius, Color c, float rotation, Vec2 center)
{
    if (r.Empty())
        return;
    radius = std::min(radius, std::min(r.width, r.height) * 0.5f);
    // Snap to whole pixels so the corner pieces and the fills meet without
    // seams or overlaps (an overlap would show as a darker line when the
    // colour is translucent).
    float x0 = std::round(r.x), y0 = std::round(r.y);
    float x1 = std::round(r.XMax()), y1 = std::round(r.YMax());
    int rr = int(std::floor(radius + 0.5f));
    // Rounding can make the radius too large for the snapped box: a height of 5 with radius 2.5
    // rounds up to 3, and two such corners would overlap, so it is cut to 2.
    rr = std::min(rr, int(std::min(x1 - x0, y1 - y0)) / 2);
    if (rr < 1) {
        FillRect({ x0, y0, x1 - x0, y1 - y0 }, c, rotation, center);
        return;
    }
    float rad = float(rr);
    SDL_Texture* disc = shapes.Disc(2 * rr);
    // Top left, top right, bottom left and bottom right of the disc, in the same order as the
    // corners below.
    SDL_Rect quarter[4] = { { 0, 0, rr, rr }, { rr, 0, rr, rr }, { 0, rr, rr, rr }, { rr, rr, rr, rr } };
    Piece corners[4] = {
        { disc, &quarter[0], { x0, y0, rad, rad } },
        { disc, &quarter[1], { x1 - rad, y0, rad, rad } },
        { disc, &quarter[2], { x0, y1 - rad, rad, rad } },
        { disc, &quarter[3], { x1 - rad, y1 - rad, rad, rad } },
    };
    for (const Piece& p : corners)
        Blit(p, c, rotation, center);
    // The middle column, then the two side strips between the corners.
    FillRect({ x0 + rad, y0, x1 - x0 - 2 * rad, y1 - y0 }, c, rotation, center);
    FillRect({ x0, y0 + rad, rad, y1 - y0 - 2 * rad }, c, rotation, center);
    FillRect({ x1 - rad, y0 + rad, rad, y1 - y0 - 2 * rad }, c, rotation, center);
}

void SdlDrawListRenderer::FillCircle(const Rect& r, Color c)
{
    if (r.Empty())
        return;
    // The disc is made at the larger side rounded up, 10.2 becoming 11, so it is shrunk rather
    // than magnified. A box that is not square gives an ellipse.
    int diameter = int(std::ceil(std::max(r.width, r.height)));
    Blit({ shapes.Disc(diameter), nullptr, { r.x, r.y, r.width, r.height } }, c, 0, {});
}

void SdlDrawListRenderer::DrawPicture(const DrawCommand& d)
{
    int fullW = 0, fullH = 0;
    if (d.rect.Empty() || !pictures.FullSize(d.texture, fullW, fullH))
        return;
    // A source without an area stands for the whole picture.
    bool part = d.source.width > 0 && d.source.height > 0;
    // Pick the stored copy by how large the whole picture would be drawn.
    float drawW = part ? d.rect.width * fullW / d.source.width : d.rect.width;
    // When a 64 pixel wide part of a 128 pixel picture is drawn 32 wide, the whole would be 64
    // wide, and that is the size to choose the copy by.
    float drawH = part ? d.rect.height * fullH / d.source.height : d.rect.height;
    float scale = 1;
    SDL_Texture* texture = pictures.TextureFor(d.texture, drawW, drawH, scale);
    SDL_Rect source;
    if (part) {
        // The command's source is in full-size pixels and has to be scaled to the chosen copy: at
        // scale 0.5, x 64 and width 64 become 32 and 32. A thin sliver keeps at least one pixel.
        source = { int(std::lround(d.source.x * scale)), int(std::lround(d.source.y * scale)),
                   std::max(1, int(std::lround(d.source.width * scale))),
                   std::max(1, int(std::lround(d.source.height * scale))) };
    }
    Blit({ texture, part ? &source : nullptr, { d.rect.x, d.rect.y, d.rect.width, d.rect.height } }, d.color,
         d.rotation, d.rotationCenter);
}

void SdlDrawListRenderer::DrawText(const DrawCommand& d)
{
    if (d.text.empty() || d.fontSize <= 0)
        return;
    int pixelSize = std::clamp(int(std::lround(d.fontSize)), 1, MAX_TEXT_PIXEL_SIZE);
    // A very long line is rendered smaller and stretched, so its texture stays
    // within what every renderer can hold.
    float expectedWidth = d.rect.width * float(pixelSize) / d.fontSize;
    // A line expected to be 16384 wide at size 40 is rendered at size 20 and stretched by 2.
    if (expectedWidth > MAX_TEXT_TEXTURE_WIDTH)
        pixelSize = std::max(1, int(float(pixelSize) * MAX_TEXT_TEXTURE_WIDTH / expectedWidth));
    // The glyphs are rendered opaque; the command's alpha is applied when the line is blitted.
    SDL_Color colour { Channel(d.color.r), Channel(d.color.g), Channel(d.color.b), 255 };
    const TextTextureCache::Entry& line = texts.Get(d.text, pixelSize, colour);
    if (line.width <= 0 || line.height <= 0)
        return;
    // Makes up for both size limits above: size 800 is rendered at 400 and stretched by 2. The
    // drawn size follows from the rendered line, not from the command's rectangle.
    float stretch = d.fontSize / float(pixelSize);
    SDL_FRect dest { d.rect.x, d.rect.y, line.width * stretch, line.height * stretch };
    if (d.rotation == 0.0f && stretch == 1.0f) {
        // Whole pixels keep the glyphs as crisp as they were rendered.
        dest.x = std::round(dest.x);
        dest.y = std::round(dest.y);
    }
    // Only the part on screen is copied: renderers cannot stretch to tens of
    // thousands of pixels, which a very long line would need.
    SDL_Rect part { 0, 0, line.width, line.height };
    const SDL_Rect* source = nullptr;
    if (d.rotation == 0.0f) {
        SDL_Rect view;
        SDL_RenderGetViewport(renderer, &view);
        float left = std::max(dest.x, 0.0f), right = std::min(dest.x + dest.w, float(view.w));
        if (right <= left)
            return;
        if (left > dest.x || right < dest.x + dest.w) {
            // Floor and ceil widen the visible range to whole texture pixels, and the clamps keep
            // at least one. A 3000 pixel line starting at -1000 in a 1080 wide view, unstretched,
            // copies pixels 1000 to 2080 and is drawn from 0.
            part.x = std::clamp(int(std::floor((left - dest.x) / stretch)), 0, line.width - 1);
            int end = std::clamp(int(std::ceil((right - dest.x) / stretch)), part.x + 1, line.width);
            part.w = end - part.x;
            dest.x += part.x * stretch;
            dest.w = part.w * stretch;
            source = &part;
        }
    }
    Color untinted(1, 1, 1, d.color.a);
    // The ink layer takes the command's colour unless it already carries one; the colour layer
    // keeps its own colours and takes only the alpha.
    if (line.ink)
        Blit({ line.ink, source, dest }, line.inkTinted ? untinted : d.color, d.rotation, d.rotationCenter);
    if (line.colour)
        Blit({ line.colour, source, dest }, untinted, d.rotation, d.rotationCenter);
}

// Rounds outwards so partly covered edge pixels stay visible: x 10.4 with width 5 covers 10 to 16.
// The result is then cut by the current clip, so the top of the stack alone describes the whole
// nesting.
void SdlDrawListRenderer::PushClip(const Rect& r)
{
    SDL_Rect clip { int(std::floor(r.x)), int(std::floor(r.y)), 0, 0 };
    clip.w = std::max(0, int(std::ceil(r.XMax())) - clip.x);
    clip.h = std::max(0, int(std::ceil(r.YMax())) - clip.y);
    if (!clips.empty()) {
        SDL_Rect both;
        // Without an overlap an empty rectangle is still pushed, so the matching pop removes this
        // level and not its parent.
        if (SDL_IntersectRect(&clips.back(), &clip, &both))
            clip = both;
        else
            clip = { clip.x, clip.y, 0, 0 };
    }
    clips.push_back(clip);
    ApplyClip();
}

void SdlDrawListRenderer::PopClip()
{
    // A pop without a push is ignored. Otherwise the parent's rectangle, already intersected, is
    // on top again.
    if (!clips.empty())
        clips.pop_back();
    ApplyClip();
}

void SdlDrawListRenderer::ApplyClip()
{
    // Draw tests for the same empty top rectangle before drawing, so the two conditions must
    // change together.
    if (clips.empty() || clips.back().w <= 0 || clips.back().h <= 0)
        SDL_RenderSetClipRect(renderer, nullptr); // empty clips skip drawing instead
    else
        SDL_RenderSetClipRect(renderer, &clips.back());
}

}
