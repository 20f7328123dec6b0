// The prize wheel that can be spun once on each day of the network's calendar, and the bonus for seven days in a row.
// UIManager owns it.
#pragma once

#include "core/remote/parameters.h"
#include "platform/runtime/registry.h"
#include "services/daily/daily_reward_layout.h"
#include "ui/windows/window.h"

namespace torvane {

class DailyRewardWindow : public Window, public Singleton<DailyRewardWindow> {
public:
    // The local key that marks a day as visited.
    static std::string DayKey(int day);

    DailyRewardWindow();

    void Initialize() override;
    // Opens the window when today's reward is due and the town map is in view.
    bool TryShowDailyReward();

private:
    enum class State { Start, Spinning, End, Collected };
    struct Prize {
        DailyRewardType type = DailyRewardType::SoftCurrency;
        int amount = 0;
    };

    static int CountConsecutiveDaysBefore(int day);
    void OnWillShow() override;
    void SetRewards(const DailySpinData& data);
    void Prepare();
    // Until the window hides.
    void KeepTurning(Widget& widget, float degrees, float seconds);
    void MainButton();
    void CloseButton();
    void Spin();
    void SetEndState();
    void Collect();
    // The coins fly on, but the prize is the player's at once.
    void Grant();
    bool IsWeeklyBonus() const;

    DailyRewardLayout layout;
    std::array<Prize, 8> prizes;
    State state = State::Start;
    std::size_t drawnIndex = 0;
    int daysBefore = 0;
};

}  // namespace torvane
