/*
 * Plays the game with random touches, keys, absences and restarts, and stops at the first broken
 * rule. StartFrom prepares a save and logs in; Play then repeats Step, which rolls for one kind of
 * action. The actions end in Input, which counts and remembers them, carries them out and checks
 * the errors and balances afterwards. Fail turns a broken rule into an exception that tells the
 * last inputs. The monkey's choices draw from its own generator, while MakeAdvanced draws from the
 * game's.
 */
#include "driver/monkey.h"

#include <fmt/ranges.h>

#include "core/cars/car_generators.h"
#include "core/inventory/inventory_manager.h"
#include "core/inventory/profile_setup.h"

namespace torvane {
namespace {

// About one step in 250 turns into a search for the way out.
constexpr double kWayOutShare = 0.004;
constexpr int kMostTriesAtLeaving = 1500;
constexpr std::size_t kInputsRemembered = 25;
constexpr double kAbsences[] = {1, 45, 200, 900, 4 * 3600, 26 * 3600, 9 * 86400};
constexpr const char* kTexts[] = {"Ace Motors", "x", " ", "<b><size=900>", "Żółć 车 🚗", "'; --", "{} %s", "\xff\xc3"};
constexpr Key kKeys[] = {Key::Backspace, Key::Enter, Key::Escape};
constexpr std::string_view kTestError = "test exception please ignore";

// Chance alone seldom gets to the end of a trade.
const std::vector<std::string> kErrands[] = {
    {"Market", "offer-", "buy-now-option", "buy", "purchase-continue"},
    {"Market", "offer-", "buy", "dialog-ok", "purchase-continue"},
    {"Sell", "client-for-gems", "sell-car-", "place-offer", "skip-spin", "place-offer", "skip-spin"},
    {"Garage", "garage-car-", "quick-sell", "confirm-ok"},
};

// Puts numbered targets into one group: "garage-car-12" and "garage-car-3" both become
// "garage-car-", the form in which kErrands names its steps.
std::string WithoutNumbers(std::string name) {
    std::erase_if(name, [](char c) { return c >= '0' && c <= '9'; });
    return name;
}

void MakeAdvanced(PlayerProfile& profile) {
    profile.level = Rng().Range(3, 29);
    // Range leaves out its upper end, so the shift is 0 to 11 and the cash runs from 20,000 to
    // 40,960,000 in doublings.
    profile.softCurrency = 20'000LL << Rng().Range(0, 12);
    profile.premiumCurrency = Rng().Range(0, 3000);
    profile.carsPurchased = profile.carsSold = 60;
    for (GarageData& garage : profile.garagesData) {
        garage.isUnlocked = true;
        garage.slots += 2;
        // Counts against the slots as just enlarged: a garage that had 3 now has 5 and is given 1
        // to 5 cars.
        for (int count = Rng().Range(1, garage.slots + 1); count > 0; --count) {
            const CarPtr car = Utility::GetRandomCarOfStyle(garage.garageType, /*canBeUnique=*/false);
            car->paidValue = car->MarketValue() / 2;
            profile.AddCar(car);
        }
    }
    // Half of these players still have the lessons of the later features ahead of them.
    profile.auctionsIntroduced = profile.moreAuctionsIntroduced = profile.carShowIntroduced =
        profile.carShowStartIntroduced = profile.carShowClaimRewardsIntroduced = profile.paintingIntroduced =
            profile.paintingTutorialFinished = profile.mapNegotiationsIntroduced = profile.statsTutorialIntroduced =
                profile.uniqueClientTutorialIntroduced = Rng().Range(0, 2) == 0;
    // Those lessons hand out the first two classics.
    if (profile.carShowIntroduced) profile.unlockedClassicCars = {"Bimble", "Pemberly"};
}

}  // namespace

void StartFrom(GameDriver& game, StartingSave save) {
    switch (save) {
        case StartingSave::NewPlayer:
            game.Start();
            return game.LogIn();
        case StartingSave::AfterTutorial:
            return game.StartReadyToPlay([](PlayerProfile& profile) {
                // Replaces the profile whole, so the introduction flags are again those of a new
                // player. The tutorial keys lie in the store, outside the profile, and stay set.
                profile = CreateNewPlayerProfile();
                profile.softCurrency = 40'000;
            });
        case StartingSave::Broke:
            return game.StartReadyToPlay([](PlayerProfile& profile) {
                // Has to come before the zeroes, since it sets both currencies itself.
                MakeAdvanced(profile);
                profile.softCurrency = profile.premiumCurrency = 0;
            });
        case StartingSave::Advanced:
            return game.StartReadyToPlay(MakeAdvanced);
    }
}

// `random` is seeded from the stored options, so `options` must stay declared before it in the
// class: members are initialized in the order of declaration.
Monkey::Monkey(GameDriver& game, MonkeyOptions givenOptions)
    : game(game), options(std::move(givenOptions)), random(options.seed) {}

void Monkey::Play(long long count) {
    // Counts inputs and not steps, because an errand or a search makes many and a tap withheld
    // from a spared target makes none. The last step may therefore overshoot.
    for (const long long end = inputs + count; inputs < end;) {
        Step();
        if (!game.IsRunning()) Restart();
    }
}

void Monkey::Step() {
    // The rolls are made in turn, each only if those before it failed, and a step that returns
    // here skips the wait at the end.
    if (Chance(kWayOutShare)) return FindWayOut();
    if (options.restarts && Chance(0.003)) return Restart();
    if (Chance(options.errandShare)) return RunErrand();
    if (Chance(0.015)) return Interrupt();

    // One roll shares out the rest: 84 % touches on a target, 8 % taps anywhere, 5 % swipes, 1.5 %
    // pinches and 1.5 % keys.
    const double kind = Between(0, 1);
    if (kind < 0.84) {
        TouchSomething(touched);
    } else if (kind < 0.92) {
        TapAt(Anywhere(), "anywhere");
    } else if (kind < 0.97) {
        // Drawn in a statement of its own, because the order in which arguments are evaluated is
        // not fixed, and the two points could change places between compilers.
        const Vec2 from = Anywhere();
        Swipe(from, Anywhere());
    } else if (kind < 0.985) {
        Input("pinch", [&] { game.Pinch(static_cast<float>(Between(0.4, 2.5))); });
    } else {
        Input("key", [&] { game.PressKey(OneOf(kKeys)); });
    }
    // Mostly in the middle of whatever the last touch set going, which is where the faults are.
    if (Chance(0.7)) game.Wait(Chance(0.96) ? Between(0, 0.4) : Between(1, 6));
}

void Monkey::FindWayOut() {
    const std::optional<std::string> view = game.View();
    // A fresh tally, so the search begins with equal weights, whatever was touched earlier in the
    // run.
    std::map<std::string, int> tried;
    for (int tries = 0; game.IsRunning() && game.View() == view; ++tries) {
        if (tries == kMostTriesAtLeaving) Fail("there is no way out of this screen");
        TouchSomething(tried);
        game.Wait(0.3);
    }
}

// Skips the steps that are out of reach.
void Monkey::RunErrand() {
    for (const std::string& step : OneOf(kErrands)) {
        if (!game.IsRunning()) return;
        // Read anew for each step, since the tap before it may have changed the screen.
        std::vector<TouchTarget> targets = game.Screen().targets;
        std::erase_if(targets, [&](const TouchTarget& target) { return WithoutNumbers(target.name) != step; });
        if (targets.empty()) continue;
        TapAt(OneOf(targets).point, step);
        game.Wait(Between(0.4, 1));
    }
}

// Leans towards the targets that `tally` has least of, so that deep screens get their turn.
void Monkey::TouchSomething(std::map<std::string, int>& tally) {
    // An ordered map, so that the same targets give the same order of weights and a seed picks the
    // same group again.
    std::map<std::string, std::vector<TouchTarget>> groups;
    for (TouchTarget& target : game.Screen().targets) {
        if (!IsSpared(target)) groups[WithoutNumbers(target.name)].push_back(std::move(target));
    }
    if (groups.empty()) return TapAt(Anywhere(), "anywhere");

    std::vector<double> weights;
    weights.reserve(groups.size());
    // An untouched group weighs 1 and one touched three times 0.25, a quarter of the chance. A
    // group weighs the same however many targets it holds.
    for (const auto& [name, group] : groups) weights.push_back(1 / (1.0 + tally[name]));
    const auto& [name, group] =
        *std::next(groups.begin(), std::discrete_distribution(weights.begin(), weights.end())(random));
    ++tally[name];
    Touch(OneOf(group));
}

void Monkey::Touch(const TouchTarget& target) {
    if (target.kind == "slider" || target.kind == "list") {
        // The hit test in TapAt takes `size` as the reach from the middle to each side, so 0.7 of
        // it keeps the swipe's end inside the target.
        const Vec2 reach{Between(-0.7, 0.7), Between(-0.7, 0.7)};
        return Swipe(target.point, target.point + reach * target.size);
    }
    // Impatient fingers tap twice, and a bidding is won by drumming.
    const int taps = Chance(0.85) ? 1 : Chance(0.85) ? 2 : 20;
    // One tap in 85 % of touches, two in 12.75 % (0.15 × 0.85) and twenty in the last 2.25 %. Each
    // is an input of its own, with its own checks.
    for (int tap = 0; tap < taps; ++tap) TapAt(target.point, target.name);
    if (target.kind == "input") Input("type", [&] { game.Type(OneOf(kTexts)); });
}

void Monkey::TapAt(Vec2 pixel, const std::string& what) {
    if (!options.spared.empty() && game.IsRunning()) {
        const auto isHit = [&](const TouchTarget& target) {
            return IsSpared(target) && glm::all(glm::lessThan(glm::abs(pixel - target.point), target.size));
        };
        // Covers random points and targets that overlap a spared one. The tap is dropped without
        // counting as an input.
        if (std::ranges::any_of(game.Screen().targets, isHit)) return;
    }
    Input(fmt::format("tap {} ({:.0f}, {:.0f})", what, pixel.x, pixel.y), [&] { game.Tap(pixel); });
}

// Lets go on the move, so that lists and the map coast on.
void Monkey::Swipe(Vec2 from, Vec2 to) {
    Input(fmt::format("swipe ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", from.x, from.y, to.x, to.y), [&] {
        game.Press(from);
        for (const float share : {0.25f, 0.5f, 0.75f, 1.0f}) {
            // Asked again before each move, as the one before may have ended the game.
            if (game.IsRunning()) game.Move(Lerp(from, to, share));
        }
        if (game.IsRunning()) game.Release();
    });
}

void Monkey::Interrupt() {
    const double seconds = OneOf(kAbsences);
    if (options.away) options.away(seconds);
    Input(fmt::format("away {}", seconds), [&] { game.Away(seconds); });
}

void Monkey::Restart() {
    const double seconds = OneOf(kAbsences);
    if (options.away) options.away(seconds);
    if (game.IsRunning()) game.Quit();
    game.Restart(seconds);
    // Does nothing itself, but puts the restart among the last inputs and runs the checks on what
    // starting up left behind.
    Input(fmt::format("restarted after {}", seconds), [] {});
}

void Monkey::Input(const std::string& what, const std::function<void()>& make) {
    if (!game.IsRunning()) return;
    ++inputs;
    // Noted before it is made, so that a failure's story ends with the input that set it off.
    lastInputs.push_back(what);
    if (lastInputs.size() > kInputsRemembered) lastInputs.pop_front();
    if (options.trace) options.trace(what);
    make();

    // The developer options have a button that logs an error on purpose, to try the crash reports.
    const auto error = std::ranges::find_if(game.Errors(), [](const std::string& text) { return text != kTestError; });
    if (error != game.Errors().end()) Fail("the game logged an error: " + *error);
    game.ClearRecords();
    const PlayerProfile* profile = game.IsRunning() ? InventoryManager::FindProfile() : nullptr;
    if (profile && (profile->softCurrency < 0 || profile->premiumCurrency < 0)) {
        Fail(fmt::format("the balance is {} cash and {} gems", profile->softCurrency, profile->premiumCurrency));
    }
}

void Monkey::Fail(const std::string& problem) {
    const std::string story =
        fmt::format("at input {}, {}. Last inputs: {}", inputs, problem, fmt::join(lastInputs, "; "));
    // Tells the game only while it runs; the throw below then ends the play in either case.
    if (game.IsRunning()) game.Fail(story);
    throw DriverError(story);
}

bool Monkey::IsSpared(const TouchTarget& target) const {
    // Compares the full name, digits included, so "car-1" would spare "car-12" too.
    return std::ranges::any_of(options.spared,
                               [&](const std::string& start) { return target.name.starts_with(start); });
}

Vec2 Monkey::Anywhere() {
    // Fractions from 0 up to 1, scaled to the window. The braces fix the order of the two draws, x
    // first.
    return Vec2{Between(0, 1), Between(0, 1)} * Vec2(game.WindowSize());
}

}  // namespace torvane
