/*
 * Shows one car in the shared CarView, with a repaint panel or with its value and description.
 * Awake builds the widgets, Show fills them for a car, and OnWillHide disables the viewer again.
 */
#include "trading/garage/garage_detail_panels.h"

#include "core/cars/cars_config.h"
#include "core/utility/formatting.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "trading/repaint/car_painter.h"
#include "ui/car_view/car_preview.h"
#include "ui/car_view/car_view.h"

namespace torvane {

void GarageCarDetailPanel::Awake() {
    layout = BuildGarageDetailLayout(*this);
    layout.back->OnClick(*this, [this] { Hide(); });
    carPainter = &layout.page->Add<CarPainter>(*layout.preview);
    carPainter->Grow();
}

void GarageCarDetailPanel::Show(const CarPtr& car) {
    // A call while the window is open is ignored, so the car on show and the painter keep their
    // state.
    if (IsShown()) return;
    Show();
    CarView::Instance().ShowCar(car, CarView::GarageVisual::PlayerGarage);
    layout.carName->SetText(car->carName);
    carPainter->OnShow(car);
}

void GarageCarDetailPanel::OnWillHide() {
    Window::OnWillHide();
    carPainter->OnHide();
    CarView::Instance().Disable();
}

void GarageUniqueCarDetailPanel::Awake() {
    layout = BuildGarageDetailLayout(*this);
    facts = BuildUniqueCarLayout(*layout.page);
    layout.back->OnClick(*this, [this] { Hide(); });
    layout.preview->Swipe().SetActive(false);
}

void GarageUniqueCarDetailPanel::Show(const CarPtr& car) {
    Show();
    CarView::Instance().ShowCar(car, CarView::GarageVisual::PlayerGarage);
    CarView::Instance().ShowPaintingAnimation(Color::White(), /*showSpray=*/false);
    // The height comes from the page's current size, so it is worked out at each Show, after the
    // window has been opened.
    layout.preview->Height(CarPreviewHeight(layout.page->GetSize().y, /*isTouring=*/true));
    layout.carName->SetText(car->carName);
    facts.marketPrice->SetText("$" + Utility::FormatToThousands(car->MarketValue()));
    facts.description->SetText(car->GetSpecification()->GetDescription(*car));
}

void GarageUniqueCarDetailPanel::OnWillHide() {
    Window::OnWillHide();
    // Ends what ShowPaintingAnimation began in Show, before the viewer itself is disabled.
    CarView::Instance().HidePaintingAnim();
    CarView::Instance().Disable();
}

}  // namespace torvane
