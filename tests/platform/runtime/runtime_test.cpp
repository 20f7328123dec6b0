/*
 * Drives a Runtime by hand, a frame or a stretch of time at a time, while hooks, routines, cues,
 * tweens and events write words into a trace. Comparing the whole trace checks the order of the
 * calls and also that nothing else wrote to it. The random number test stands apart and needs no
 * runtime.
 */
#include "platform/runtime/runtime.h"

#include <gmock/gmock.h>

namespace torvane {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Tracer : public Component, public Singleton<Tracer> {
public:
    explicit Tracer(Trace& trace) : trace(trace) {}

private:
    void Awake() override { trace.emplace_back("awake"); }
    void OnEnable() override { trace.emplace_back("enable"); }
    void Start() override { trace.emplace_back("start"); }
    void Update() override { trace.emplace_back("update"); }
    void OnDisable() override { trace.emplace_back("disable"); }
    void OnDestroy() override { trace.emplace_back("destroy"); }

    Trace& trace;
};

struct RuntimeTest : testing::Test {
    // Declared before the runtime and so destroyed after it: hooks that run during teardown still
    // have a list to write to. The node comes last, as Scenes() is used to make it.
    Trace trace;
    Runtime runtime;
    Node& node = Scenes().Kept().Add<Node>();

    void Frame() { runtime.RunFrame(1.0 / 60); }
    Action Note(const char* text) {
        return [this, text] { trace.emplace_back(text); };
    }
};

TEST_F(RuntimeTest, ANodeLivesThroughItsHooksInOrder) {
    const Handle<Tracer> tracer = node.Add<Tracer>(trace);
    Frame();
    node.SetActive(false);
    Frame();
    // Enabling again repeats OnEnable but not Start, and no second update appears because the node
    // is destroyed before the next frame.
    node.SetActive(true);
    node.Destroy();
    EXPECT_FALSE(tracer);
    Frame();
    EXPECT_THAT(trace, ElementsAre("awake", "enable", "start", "update", "disable", "enable", "disable", "destroy"));
    EXPECT_EQ(Tracer::Find(), nullptr);
}

TEST_F(RuntimeTest, AReplacingSceneSparesOnlyKeptNodes) {
    Handle<Node> dropped, kept;
    Scenes().Register("First", [&](Node& root) {
        dropped = root.Add<Node>();
        kept = root.Add<Node>();
        kept->SetParent(Scenes().Kept());
    });
    Scenes().Register("Second", [](Node&) { Scenes().Load("Third", LoadMode::Additive); });
    Scenes().Register("Third", [](Node&) {});
    Scenes().Load("First");
    Scenes().Load("Second");
    runtime.RunFor(0.1);
    // A handle that was never set is empty too, so kept also proves that First was built before
    // Second replaced it.
    EXPECT_TRUE(kept && !dropped);
    EXPECT_EQ(Scenes().ActiveScene(), "Second");
    EXPECT_TRUE(Scenes().IsLoaded("Third") && !Scenes().IsLoaded("First"));
}

TEST_F(RuntimeTest, GameTimeStandsStillAtScaleZeroWhileRealTimeRuns) {
    const auto wait = [](Wait (*seconds)(double), Action done) -> Routine {
        co_await seconds(1);
        done();
    };
    Time().SetScale(0);
    node.StartRoutine(wait(GameSeconds, Note("game routine")));
    node.AfterGameSeconds(1, Note("game call"));
    // Captures live in the closure and not in the coroutine's frame, so the callable itself is
    // handed over; wait captures nothing and can be called on the spot.
    node.StartRoutine([&, done = Note("real routine")]() -> Routine {
        co_await wait(RealSeconds, done);
        co_await Until([&] { return trace.size() == 4; });
        trace.emplace_back("last");
    });
    node.After(1, Note("real call"));
    // After 59 of 60 frames no wait of a second is over; the next frame ends the real ones, while
    // game time still stands at zero.
    runtime.RunFor(59.0 / 60);
    EXPECT_TRUE(trace.empty());
    Frame();
    Time().SetScale(1);
    runtime.RunFor(1.1);
    EXPECT_THAT(trace, ElementsAre("real routine", "real call", "game routine", "game call", "last"));
}

// A cue resumes its routine inside the call that raises it, and only while the routine waits for it there.
TEST_F(RuntimeTest, ACueGoesOnInsideItsRaiseAndOnlyWhereItIsAwaited) {
    Cue answered;
    // Nobody awaits the cue yet, so this raise is lost and not stored for the routine.
    answered.Raise();
    auto owner = std::make_unique<Owner>();
    owner->StartRoutine([&]() -> Routine {
        trace.emplace_back("asks");
        co_await answered;
        trace.emplace_back("first answer");
        co_await RealSeconds(1);
        trace.emplace_back("a second later");
        const auto inner = [&]() -> Routine { co_await answered; };
        co_await inner();
        trace.emplace_back("second answer");
        co_await answered;
        trace.emplace_back("never");
    });
    EXPECT_THAT(trace, ElementsAre("asks"));
    answered.Raise();
    EXPECT_THAT(trace, ElementsAre("asks", "first answer"));
    // Not waited for meanwhile, and the wait for time is not cut short by it.
    answered.Raise();
    runtime.RunFor(0.5);
    EXPECT_THAT(trace, ElementsAre("asks", "first answer"));
    runtime.RunFor(0.6);
    // Resumes the inner routine and, through it, the outer one within this same call.
    answered.Raise();
    EXPECT_THAT(trace, ElementsAre("asks", "first answer", "a second later", "second answer"));
    runtime.RunFor(0.1);
    owner.reset();
    answered.Raise();
    runtime.RunFor(0.1);
    EXPECT_THAT(trace, ElementsAre("asks", "first answer", "a second later", "second answer"));
}

TEST_F(RuntimeTest, AnOwnerMayBeDeletedInsideItsOwnTweenRoutineOrHandler) {
    auto owner = std::make_unique<Owner>();
    Sequence(*owner).AppendCallback([&] { owner.reset(); }).AppendCallback(Note("tween")).OnComplete(Note("end"));
    Frame();

    owner = std::make_unique<Owner>();
    owner->StartRoutine([&]() -> Routine {
        co_await NextFrame();
        owner.reset();
        co_await NextFrame();
        trace.emplace_back("routine");
    });
    runtime.RunFor(0.1);

    owner = std::make_unique<Owner>();
    auto event = std::make_unique<Event<>>();
    // The event goes too, during its own Raise, after which the node's handler must not be called
    // although its owner lives on.
    event->Subscribe(*owner, [&] { owner.reset(), event.reset(); });
    event->Subscribe(node, Note("handler"));
    event->Raise();
    EXPECT_THAT(trace, ElementsAre());
}

TEST_F(RuntimeTest, HandlersMayChangeTheEventThatIsBeingRaised) {
    Event<> event;
    Owner leaver;
    event.SubscribeOnce(node, [&] {
        // The running raise has not reached leaver yet and must now skip it. Nor may it call the
        // handler added below, so only the second raise writes "late".
        event.Unsubscribe(leaver);
        event.Subscribe(node, Note("late"));
    });
    event.Subscribe(leaver, Note("left"));
    event.Raise();
    event.Raise();
    EXPECT_THAT(trace, ElementsAre("late"));
}

TEST_F(RuntimeTest, ASequencePlaysInOrderHoweverLongTheStep) {
    float value = 0;
    const auto to = [&](float target) {
        return TweenTo(
                   node, [&] { return value; }, [&](float v) { value = v; }, target, 1)
            .Eased(Ease::Linear);
    };
    const Tween sequence =
        Sequence(node).Append(to(10)).AppendCallback(Note("between")).Append(to(30)).Loops(2).OnComplete(Note("end"));
    // Each pass takes 2 seconds. At 1.5 the value is 10 + 0.5 * 20 = 20; at 2.5 the second pass
    // has begun again from 0 and gives 5. The step of 9 overshoots the end at 4, yet still runs
    // the second callback and the completion once each.
    for (const auto& [step, expected] : {std::pair(0.5f, 5.0f), {1.0f, 20.0f}, {1.0f, 5.0f}, {9.0f, 30.0f}}) {
        sequence.Step(step);
        EXPECT_FLOAT_EQ(value, expected);
    }
    EXPECT_THAT(trace, ElementsAre("between", "between", "end"));

    const Tween yoyo = Sequence(node).Append(to(40)).Append(to(60)).Loops(kForever, LoopType::Yoyo);
    // The value starts at 30. At 2.5 seconds the way back has reached place 1.5, so 40 + 0.5 * 20
    // = 50; at 3.5 it is at 0.5, giving 35; at 4.25 it runs forward again, giving 32.5.
    for (const auto& [step, expected] : {std::pair(2.5f, 50.0f), {1.0f, 35.0f}, {0.75f, 32.5f}}) {
        yoyo.Step(step);
        EXPECT_FLOAT_EQ(value, expected);
    }
}

TEST_F(RuntimeTest, KillTweensSparesDelayedCalls) {
    Tween(node, 0.5f, nullptr).OnComplete(Note("tween")).OnKill(Note("killed"));
    node.After(0.5f, Note("call"));
    node.KillTweens();
    runtime.RunFor(1);
    EXPECT_THAT(trace, ElementsAre("killed", "call"));
}

TEST(RandomTest, RepeatsFromASavedStateAndKeepsToItsRanges) {
    Random random(7);
    const Random::State saved = random.Save();
    const float first = random.Value();
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        // The upper bound is left out, so 2 must not come up.
        seen.insert(random.Range(-1, 2));
        EXPECT_THAT(random.Normal(0, 5, -1, 3), testing::AllOf(testing::Ge(-1), testing::Le(3)));
    }
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    random.Restore(saved);
    EXPECT_EQ(random.Value(), first);
}

}  // namespace
}  // namespace torvane
