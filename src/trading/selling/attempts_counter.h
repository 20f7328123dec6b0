// The client's three tries, with the prices that were refused. The selling window owns it.
#pragma once

#include "core/profile/client_data.h"
#include "platform/widgets/label.h"

namespace torvane {

class AttemptsCounter : public WidgetOf<AttemptsCounter> {
public:
    void Show(const ClientData& client);

private:
    void Awake() override;

    std::array<Label*, ClientData::kMaxOffers> attemptValues{};
};

}  // namespace torvane
