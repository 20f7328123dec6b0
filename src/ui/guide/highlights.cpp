/*
 * Draws one group of widgets in a separate layer and keeps at most one more group waiting, which
 * PutBack lifts once the first is down.
 */
#include "ui/guide/highlights.h"

#include "platform/widgets/button.h"

namespace torvane {

void Highlights::Lift(std::vector<Handle<Widget>> objects, Action onClick) {
    if (objects.empty()) return;
    if (!lifted.objects.empty()) {
        // A later group replaces one that already waits.
        waiting = {std::move(objects), std::move(onClick)};
        return;
    }
    lifted = {std::move(objects), std::move(onClick)};
    SetLayerVisible(layer.IsActiveInHierarchy());
    for (const Handle<Widget>& object : lifted.objects) {
        Button* button = object ? object->FindFirst<Button>() : nullptr;
        if (!button) continue;
        button->OnClick(listeners, [this] {
            // Read at the tap, so ForgetActions takes effect at once; copied, because the action
            // may call PutBack, which clears the lifted group.
            if (const Action action = lifted.onClick) action();
        });
    }
}

void Highlights::PutBack() {
    // Must come before the group is cleared, since it walks that group.
    SetLayerVisible(false);
    listeners.CancelAll();
    lifted = {};
    Group next = std::exchange(waiting, {});
    Lift(std::move(next.objects), std::move(next.onClick));
}

void Highlights::ForgetActions() {
    lifted.onClick = waiting.onClick = nullptr;
}

void Highlights::SetLayerVisible(bool visible) {
    for (const Handle<Widget>& object : lifted.objects) {
        if (object) object->DrawIn(visible ? &layer : nullptr);
    }
}

}  // namespace torvane
