// The popup that explains the market's badges. Owned by UIManager's popup layer.
#pragma once

#include "platform/runtime/registry.h"
#include "ui/windows/popup_window.h"

namespace torvane {

class AuctionsInfo : public PopupWindow, public Singleton<AuctionsInfo> {
public:
    AuctionsInfo();

private:
    void OnWillShow() override;
};

}  // namespace torvane
