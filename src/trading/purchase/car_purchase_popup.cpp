/*
 * Fills the layout for one bought car, runs the celebration and sends the car's picture to the
 * garage button on closing. The one popup is used again for each purchase, so Show and Hide both
 * pass through Reset, which cancels whatever the effects owner still runs. Work that must outlast
 * the popup's effects is therefore started elsewhere: the close callback on the popup, the flight
 * on the flying copy.
 */
#include "trading/purchase/car_purchase_popup.h"

#include <fmt/format.h>

#include "core/utility/formatting.h"
#include "ui/car_view/car_imager.h"
#include "ui/hud/bottom_hud.h"
#include "ui/sound/audio_manager.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

constexpr float kCountSeconds = 1.5f;

std::string CashText(int amount) {
    return "<sprite index=0> " + Utility::FormatToNumberWithCommas(static_cast<float>(amount));
}

}  // namespace

CarPurchasePopup::CarPurchasePopup() : layout(BuildCarPurchaseLayout(*this)) {
    layout.continueButton->OnClick(*this, [this] { Hide(); });
}

// The new callback replaces a stored one that has not been handed on by Hide, so the earlier one
// will not run.
void CarPurchasePopup::Show(const CarPtr& carData, Action onClose) {
    closeCallback = std::move(onClose);
    Reset();

    const int paid = carData->paidValue;
    const int value = carData->MarketValue();
    CarImager::Instance().SetSprite(layout.carImage, carData, true);
    layout.carName->SetText(carData->carName);
    layout.paidPrice->SetText(CashText(paid));
    layout.marketValue->SetText(CashText(value));
    layout.priceEvaluation->SetText(value < paid ? "Over Market Price" : "Below Market Price");
    // The share of the market value that was saved. Paying 8000 for a worth of 10000 gives 20, and
    // paying 12000 gives -20. A value of zero or less would make the division meaningless, so it
    // gives 0.
    CountDifference(value > 0 ? (1 - static_cast<float>(paid) / static_cast<float>(value)) * 100 : 0);

    TweenValue(effects, 0.0f, 1.0f, 0.3f, [this](float alpha) { layout.carImage->SetAlpha(alpha); });
    // This turn never ends by itself; it stops when Reset cancels the effects.
    TweenValue(effects, 0.0f, 360.0f, 4, [this](float degrees) { layout.rays->SetRotation(degrees); })
        .Eased(Ease::Linear)
        .Loops(kForever);
    effects.After(0.5f, [this] { layout.continueButton->SetInteractable(true); });
    if (paid < value) {
        AudioManager::Play("reward");
        effects.After(0.5f, [this] {
            AudioManager::Play("fireworks");
            layout.confetti->Burst(120);
        });
    }
    IsQueued() ? ForceShow() : TryShow();
}

// The sign shows as colour alone: -20 counts up to a red 20.00%, and 20 to a green one. The first
// call puts a white 0.00% in place before the tween begins.
void CarPurchasePopup::CountDifference(float percent) {
    Label& label = *layout.priceDifference;
    const Color verdict = percent > 0 ? Color{0, 1, 0} : Color{1, 0, 0};
    const auto show = [&label, percent, verdict](float progress) {
        label.SetColor(Lerp(Color::White(), verdict, progress));
        label.SetText(fmt::format("{:.2f}%", std::abs(percent * progress)));
    };
    show(0);
    Tween(effects, kCountSeconds, show);
}

// A second call while the popup is hidden does nothing, so the car flies once. Reset turns touch
// back on, so touch has to be switched off after it. The exchange empties the member, so the
// callback runs once as well.
void CarPurchasePopup::Hide() {
    if (!IsShown()) return;
    Reset();
    IgnoresTouch();
    FlyCarToGarage();
    if (closeCallback) After(0.5f, std::exchange(closeCallback, {}));
    PopupWindow::Hide();
}

void CarPurchasePopup::Reset() {
    effects.CancelAll();
    layout.continueButton->SetInteractable(false);
    layout.confetti->Clear();
    layout.carImage->SetAlpha(0);
    IgnoresTouch(false);
}

// A copy flies, because the popup is gone long before it lands.
void CarPurchasePopup::FlyCarToGarage() {
    // Reset has made the picture transparent by now, but its place and sprite are still there to
    // be copied.
    const Rect from = layout.carImage->CanvasRect();
    Image& car = UIManager::Instance().Layer(UiLayer::Effects).Add<Image>(layout.carImage->GetSprite());
    car.Size(from.w, from.h).SetCanvasCenter(from.Center());
    const Vec2 target = BottomHud::Instance().ButtonOf(UIManager::View::Garage).CanvasCenter();
    car.TweenScale(0.3f, 0.3f);
    car.TweenPosition(car.PositionFor(target), 1);
    // The fade waits half a second and lasts another half, so it ends with the one-second flight,
    // and the copy then destroys itself.
    car.TweenAlpha(0, 0.5f).Delayed(0.5f).OnComplete([&car] { car.Destroy(); });
}

}  // namespace torvane
