// A filled shape or a picture over its node's rect: plain rectangle,
// rounded rectangle or circle in its colour, or a sprite tinted by it.
// Takes pointer hits unless raycastTarget is off.
#pragma once

#include "engine/Color.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"

namespace engine {

class Image : public ComponentOf<Image> {
public:
    enum class Shape { Rectangle, RoundedRectangle, Circle };

    Image() = default;
    explicit Image(Color color) : color(color) { }

    Color GetColor() const { return color; }
    void SetColor(Color c);
    // Multiplies the colour; buttons and toggles show their pressed and
    // disabled looks through it without touching the colour itself.
    Color GetStateTint() const { return stateTint; }
    void SetStateTint(Color c);
    const Sprite& GetSprite() const { return sprite; }
    // An invalid sprite shows the shape in the colour instead.
    void SetSprite(Sprite s);
    Shape GetShape() const { return shape; }
    // `radius` in canvas units for rounded rectangles.
    void SetShape(Shape s, float radius = 0);
    float GetCornerRadius() const { return cornerRadius; }
    bool GetRaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool on);
    // Keep the sprite's aspect ratio inside the rect (letterboxed).
    void SetPreserveAspect(bool on);

    bool IsRaycastTarget() const override { return raycastTarget; }
    void Draw(DrawContext& ctx) const override;

private:
    Color color = Color::White();
    Color stateTint = Color::White();
    Sprite sprite;
    Shape shape = Shape::Rectangle;
    float cornerRadius = 0;
    bool raycastTarget = true;
    bool preserveAspect = false;
};

}
