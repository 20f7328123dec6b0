/*
 * Turns an amount into a small number of coins, spawns them over a few frames, and lets each fly
 * to the target and destroy itself at the end of its own sequence.
 */
#include "ui/rewards/soft_currency_vfx.h"

#include "core/utility/formatting.h"
#include "platform/kit/kit.h"
#include "ui/sound/audio_manager.h"
#include "ui/windows/ui_manager.h"

namespace torvane {

// The divisor keeps the count readable: 4 gives 4 coins, 100 gives 4, 5000 gives 2 and 50000 gives
// 20. Zero still gives one coin.
int SoftCurrencyVFX::CoinsFor(int amount) {
    constexpr int kMostCoins = 20;
    const float divisor = amount <= 4 ? 1 : amount < 5000 ? 25 : 2500;
    return std::clamp(Utility::RoundToInt(std::abs(static_cast<float>(amount) / divisor)), 1, kMostCoins);
}

void SoftCurrencyVFX::Show(int amount, const Widget& spawnFrom) {
    AudioManager::Play("coin");
    StartRoutine(SpawnCoins(CoinsFor(amount), spawnFrom.CanvasCenter()));
}

Routine SoftCurrencyVFX::SpawnCoins(int count, Vec2 spawnPos) {
    constexpr int kMostSteps = 15;
    // Twenty coins fit in 15 frames: two in each of the first five, then one in each of the last
    // ten.
    for (int stepsLeft = kMostSteps; count > 0; --stepsLeft) {
        for (int coins = count > stepsLeft ? 2 : 1; coins > 0; --coins, --count) SpawnCoin(spawnPos);
        co_await NextFrame();
    }
}

void SoftCurrencyVFX::SpawnCoin(Vec2 spawnPos) {
    constexpr float kScatter = 170;
    Widget& coin =
        kit::Icon(UIManager::Instance().Layer(UiLayer::Effects), coinArt, 76).CenterAt(anchor::kTopLeft, spawnPos);
    const Vec2 scatter{Rng().Range(-kScatter, kScatter), Rng().Range(-kScatter, kScatter)};
    // The random start of the flight, after the 0.3 s scatter, spreads out the arrivals.
    Sequence(coin)
        .Append(coin.TweenScale(1.2f, 0.3f))
        .Join(coin.TweenPosition(spawnPos + scatter, 0.3f))
        .Insert(Rng().Range(0.5f, 0.7f), coin.TweenPosition(target.CanvasCenter(), 0.7f))
        .AppendCallback([this] { target.PunchScale(0.25f, 0.2f); })
        .Append(coin.TweenScale(0, 0.2f))
        .OnComplete([&coin] { coin.Destroy(); });
}

}  // namespace torvane
