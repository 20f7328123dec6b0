// The first play's words and placements are data, read as strictly as the other files of the game.
#include <gmock/gmock.h>

#include "career/tutorial/selling_lessons.h"
#include "career/tutorial/tutorial_fsm.h"
#include "driver/game_driver.h"
#include "platform/json/config.h"

namespace torvane {
namespace {

using testing::HasSubstr;

TEST(Lessons, DataThatALessonCannotPlayStopsTheStartAndNamesTheEntry) {
    GameDriver game;
    game.StartReadyToPlay();
    const LessonSteps shipped = LoadAsset<LessonSteps>("config/lessons.json");
    const std::pair<std::function<void(LessonSteps&)>, const char*> kCases[] = {
        {[](LessonSteps& steps) { steps["firstSelling"].erase("useSlider"); },
         R"(the lesson "firstSelling" has no step "useSlider")"},
        {[](LessonSteps& steps) { steps["firstSelling"]["useSlidr"] = {}; },
         R"(the lesson "firstSelling" has no use for the step "useSlidr")"},
        {[](LessonSteps& steps) { steps.erase("firstSelling"); }, R"(no lesson "firstSelling")"},
    };
    TutorialFSM& tutorial = TutorialFSM::Instance();
    for (const auto& [damage, complaint] : kCases) {
        SCOPED_TRACE(complaint);
        tutorial.lessonSteps = shipped;
        damage(tutorial.lessonSteps);
        EXPECT_THAT([&] { TutorialBarteringState lesson(tutorial); },
                    testing::ThrowsMessage<JsonError>(AllOf(HasSubstr("lessons.json"), HasSubstr(complaint))));
    }
    tutorial.lessonSteps = shipped;
    EXPECT_NO_THROW(TutorialBarteringState lesson(tutorial));

    // A misspelt key, of the bubble or of its hand, is an error rather than a default.
    const std::pair<const char*, const char*> kMisspelt[] = {
        {R"({"market": {"bid": {"text": "Bid!", "popupPostion": "Top"}}})", "popupPostion"},
        {R"({"market": {"bid": {"text": "Bid!", "hand": {"rotaton": 45}}}})", "rotaton"},
    };
    for (const auto& misspelt : kMisspelt) {
        LessonSteps read;
        EXPECT_THAT([&] { ReadJson(misspelt.first, read, JsonMode::Strict); },
                    testing::ThrowsMessage<JsonError>(HasSubstr(misspelt.second)));
    }
}

}  // namespace
}  // namespace torvane
