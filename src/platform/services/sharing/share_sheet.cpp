/*
 * Turns a share request into a test sheet and its answer into a ShareResult. Accepting copies the
 * link's url to the clipboard before done runs, so the caller can already count on it there.
 */
#include "platform/services/sharing/share_sheet.h"

#include "platform/host/desktop.h"
#include "platform/services/sheets/test_sheet.h"

namespace torvane {

void LocalShareSheet::Share(const Owner& owner, const SharedLink& link, std::function<void(ShareResult)> done) {
    ShowTestSheet(
        owner,
        {.title = link.title, .picture = "icons/mail", .text = link.text, .accept = "COPY LINK", .decline = "CANCEL"},
        [url = link.url, done = std::move(done)](const TestSheetAnswer& answer) {
            if (answer.accepted) Desktop::Instance().SetClipboard(url);
            done(answer.accepted ? ShareResult::Shared : ShareResult::NotShared);
        });
}

}  // namespace torvane
