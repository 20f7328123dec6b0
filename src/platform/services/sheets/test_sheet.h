// The sheets with which the stand-in services ask the player something, as a phone's own dialogs would. Every sheet
// says that it is a test. TestSheets is the queue of them, one to a game; TestSheetView shows its first.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/runtime/event.h"

namespace torvane {

// All texts are shown literally. What is left empty is left out.
struct TestSheetContent {
    std::string title;
    std::string picture;  // The name of a picture in assets/art.
    std::string text;
    std::string highlight;  // One large line, such as a price.
    std::string inputHint;  // Gives the sheet a text field, which must be filled in to accept.
    std::string inputText;
    std::string accept;
    std::string decline;
    // The accept button works only after a countdown of this many real seconds.
    float acceptAfterSeconds = 0;
};

struct TestSheetAnswer {
    bool accepted = false;
    std::string text;  // Of the text field, without white space around it.
};

class TestSheets : private Owner {
public:
    using Callback = std::function<void(const TestSheetAnswer&)>;

    TestSheets();

    void Show(const Owner& owner, TestSheetContent content, Callback done);
    // The sheet in front of the player, or null.
    const TestSheetContent* Current() const { return queue.empty() ? nullptr : &queue.front().content; }
    // Closes the current sheet.
    void Answer(const TestSheetAnswer& answer);

    Event<> currentChanged;

private:
    struct Entry {
        Life life;
        TestSheetContent content;
        Callback done;
    };

    std::deque<Entry> queue;
};

// Answers once. When the owner ends first, the sheet goes away unanswered.
void ShowTestSheet(const Owner& owner, TestSheetContent content, TestSheets::Callback done);

}  // namespace torvane
