// Shows a picture. By default all of it, undistorted, in the middle of the widget; without a Size, at its natural size.
#pragma once

#include "platform/graphics/picture.h"
#include "platform/widgets/widget.h"

namespace torvane {

// Cover fills the widget and crops the picture; Stretch distorts it.
enum class ImageFit { Contain, Cover, Stretch };

class Image : public WidgetOf<Image> {
public:
    explicit Image(Sprite sprite = nullptr) : sprite(std::move(sprite)) {}

    void SetSprite(Sprite value);
    void SetArt(std::string_view name) { SetSprite(Art(name)); }
    const Sprite& GetSprite() const { return sprite; }
    void SetColor(Color value) override { tint = value; }
    Color GetColor() const override { return tint; }

    Image& Tint(Color value);
    Image& Fit(ImageFit value);
    // Rounds the picture's own corners; kRound cuts a disc.
    Image& Rounded(float cornerRadius);

protected:
    void Draw(Painter& painter) override;
    void ForeseePictures(const Transform2D& localToPixels, RasterCache* rasters) override;
    Vec2 MeasureContent(float availableWidth) override;

private:
    // Where Draw puts the picture, or all of it when it is cropped; in local units.
    Rect PictureRect() const;

    Sprite sprite;
    Color tint;
    ImageFit fit = ImageFit::Contain;
    float pictureRadius = 0;
};

}  // namespace torvane
