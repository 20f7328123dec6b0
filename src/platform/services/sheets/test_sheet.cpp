/*
 * Queues the test sheets of one game and lets them be answered one at a time, in the order of
 * asking.
 */
#include "platform/services/sheets/test_sheet.h"

#include "platform/runtime/runtime.h"

namespace torvane {

TestSheets::TestSheets() {
    Runtime::Current().frameStarted.Subscribe(*this, [this] {
        // Looks at the front alone, so a sheet further back whose owner has ended goes once it
        // gets there.
        if (!queue.empty() && !queue.front().life->alive) Answer({});
    });
}

void TestSheets::Show(const Owner& owner, TestSheetContent content, Callback done) {
    queue.push_back({owner.GetLife(), std::move(content), std::move(done)});
    if (queue.size() == 1) currentChanged.Raise();
}

void TestSheets::Answer(const TestSheetAnswer& answer) {
    if (queue.empty()) return;
    // Leaves the queue before done runs, so done can show another sheet.
    const Entry closed = std::move(queue.front());
    queue.pop_front();
    currentChanged.Raise();
    if (closed.life->alive && closed.done) closed.done(answer);
}

void ShowTestSheet(const Owner& owner, TestSheetContent content, TestSheets::Callback done) {
    PerGame<TestSheets>().Show(owner, std::move(content), std::move(done));
}

}  // namespace torvane
