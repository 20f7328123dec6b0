/*
 * Measures, places and draws one picture inside the widget's content box. PictureRect gives the
 * whole picture's place for both drawing and foreseeing, so the size prepared ahead matches the
 * size drawn.
 */
#include "platform/widgets/image.h"

#include "platform/graphics/painter.h"

namespace torvane {

void Image::SetSprite(Sprite value) {
    if (sprite == value) return;
    sprite = std::move(value);
    // Without a set size, the picture's own size decides the widget's.
    InvalidateLayout();
}

Image& Image::Tint(Color value) {
    tint = value;
    return *this;
}

Image& Image::Fit(ImageFit value) {
    fit = value;
    return *this;
}

Image& Image::Rounded(float cornerRadius) {
    pictureRadius = cornerRadius;
    return *this;
}

Vec2 Image::MeasureContent(float availableWidth) {
    if (!sprite || sprite->Size().x <= 0 || sprite->Size().y <= 0) return {0, 0};
    const Vec2 natural = sprite->Size();
    // A negative wanted size means none is set. With a height of 50, a 200 by 100 picture measures
    // 100 by 50.
    if (WantedSize().y >= 0) return natural * (WantedSize().y / natural.y);
    // A set width is filled, even by enlarging; otherwise the picture only shrinks.
    return natural * ((WantedSize().x >= 0 ? availableWidth : std::min(availableWidth, natural.x)) / natural.x);
}

Rect Image::PictureRect() const {
    const Rect box = ContentRect();
    if (fit == ImageFit::Stretch) return box;
    // Needs a sprite, which both callers check. A 100 by 50 picture in a 200 by 200 box has zooms
    // 2 and 4: Contain gives 200 by 100, Cover 400 by 200.
    const Vec2 zoom = box.Size() / glm::max(sprite->Size(), Vec2(1));
    return Rect::Around(box.Center(), sprite->Size() * (fit == ImageFit::Contain ? std::min(zoom.x, zoom.y)
                                                                                 : std::max(zoom.x, zoom.y)));
}

void Image::ForeseePictures(const Transform2D& localToPixels, RasterCache* rasters) {
    if (!sprite || ContentRect().IsEmpty() || tint.a <= 0) return;
    const Vec2 scale(glm::length(localToPixels.axisX), glm::length(localToPixels.axisY));
    // As the painter and Draw below work it out.
    sprite->Foresee(PictureRect().Size() * (fit == ImageFit::Cover ? Vec2(scale.x) : scale), rasters);
}

void Image::Draw(Painter& painter) {
    const Rect box = ContentRect();
    if (!sprite || box.IsEmpty() || tint.a <= 0) return;
    if (fit != ImageFit::Cover) return painter.DrawPicture(*sprite, PictureRect(), tint, pictureRadius);
    const Vec2 whole = PictureRect().Size();
    TextureRegion region = sprite->Realize(painter, whole * glm::length(painter.state.transform.axisX));
    // Crops by narrowing the texture region around its middle; in that Cover example, half its
    // width and all its height remain.
    region.uv = Rect::Around(region.uv.Center(), region.uv.Size() * box.Size() / whole);
    if (region.texture) painter.DrawTexture(region, box, tint, pictureRadius);
}

}  // namespace torvane
