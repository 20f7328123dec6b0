// The agency's offer as a single card, for a screen that has no room for AdvertisingPanel: whether a campaign runs, for
// how long, the wait for a client, and the campaigns on sale. No screen carries one at present. Owned by its parent.
#pragma once

#include "platform/widgets/label.h"

namespace torvane {

class AdvertisingOption : public WidgetOf<AdvertisingOption> {
private:
    void Awake() override;
    void Refresh();

    Label* state = nullptr;
    Label* timer = nullptr;
    Label* nextClientWait = nullptr;
};

}  // namespace torvane
