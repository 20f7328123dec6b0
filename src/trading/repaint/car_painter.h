// The repaint panel: previews colours on the 3D car, sells a timed paint job, and shows and speeds up a running one.
// The job itself lives in the car's record. Owned by the garage's car detail window.
#pragma once

#include "core/cars/car_data.h"
#include "platform/widgets/widget.h"
#include "trading/repaint/car_painter_layout.h"

namespace torvane {

class CarPreview;
class TutorialComponent;
struct PaintColor;

// The height of the garage's picture of a car in an area of that height, and while a tour has the camera.
float CarPreviewHeight(float areaHeight, bool isTouring);

class CarPainter : public Widget {
public:
    // The preview shares a column with the panel.
    explicit CarPainter(CarPreview& carPreview) : carPreview(carPreview) {}

    // The viewer already shows the car.
    void OnShow(CarPtr car);
    void OnHide();

private:
    void Awake() override;

    void PreviewColor(int index);
    void ApplyColor();
    void SpeedUpButton();
    Routine ShowProgress();
    void OnPaintingFinished();

    void FillSwatches();
    void MarkSwatches();
    void SetPanelState(float resizeSeconds);
    void SetCarLabels();
    void DressModel(const std::string& colorKey) const;
    const PaintColor& SelectedPaint() const;
    const ColorData& SelectedColorData() const;

    void TryStartTutorial();
    void PointAtSwatches();
    void MakeRepaintFree();
    void GiveSpeedUpGems();

    CarPreview& carPreview;
    CarPainterLayout layout;
    std::vector<CarPainterColorButton*> colorButtons;
    TutorialComponent* paintingTutorial = nullptr;
    Handle<Widget> tutorialHand;

    CarPtr carData;  // Null while the panel is closed.
    int selectedIndex = 0;
    int currentPaintPrice = 0;
    int previewsCount = 0;
    bool hasFinishedRepaint = false;
    Owner whileOpen;
    Task progress;
    Tween resize;
};

}  // namespace torvane
