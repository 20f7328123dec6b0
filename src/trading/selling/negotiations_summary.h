// The banner that tells how a client's visit ended. The selling window owns it.
#pragma once

#include "core/cars/car_data.h"
#include "platform/widgets/widget.h"

namespace torvane {

class Image;
class Label;

class NegotiationsSummary : public WidgetOf<NegotiationsSummary> {
public:
    // Without a car there is no profit line.
    void ShowSummary(bool carSold, const CarData* carData, int price);
    void HideSummary() { SetActive(false); }

private:
    void Awake() override;

    Image* face = nullptr;
    Label* summaryText = nullptr;
    Label* profitText = nullptr;
};

}  // namespace torvane
