// A game that stands in its shop, for the tests of all that is sold there.
#pragma once

#include <gtest/gtest.h>

#include "core/inventory/inventory_manager.h"
#include "driver/game_driver.h"
#include "platform/services/store/local_purchases.h"
#include "ui/windows/ui_manager.h"

namespace torvane {

class ShopGame : public testing::Test {
protected:
    using Texts = std::vector<std::string>;
    static constexpr int kGems = 100;

    void SetUp() override {
        game.StartReadyToPlay([](PlayerProfile& profile) {
            profile.softCurrency = 20'000;
            profile.premiumCurrency = kGems;
        });
        OpenShop();
    }
    void OpenShop() {
        UIManager::Instance().SetView(UIManager::View::Shop, "Test");
        game.Wait(0.5);
    }
    void TapInList(const std::string& name) {
        game.ScrollTo(name);
        game.Tap(name);
    }
    // Accepts the store's or the video's sheet, and waits for the gems to land.
    void Accept() {
        game.Tap("sheet-accept");
        game.Wait(1);
    }
    static PlayerProfile& Profile() { return InventoryManager::Profile(); }
    static LocalPurchases& Store() { return Service<LocalPurchases>(); }

    GameDriver game;
};

}  // namespace torvane
