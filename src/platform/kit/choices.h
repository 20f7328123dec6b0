// Two ways to pick one of a few texts: tabs side by side, and a dropdown. Each option's button is named after its text.
#pragma once

#include "platform/widgets/button.h"
#include "platform/widgets/label.h"

namespace torvane {

class Tabs : public WidgetOf<Tabs> {
public:
    explicit Tabs(const std::vector<std::string>& options);

    // Does not raise `changed`.
    void Select(int index);
    int Selected() const { return selected; }
    Button& Tab(int index) const { return *tabs.at(index); }

    Event<int> changed;

private:
    std::vector<Button*> tabs;
    int selected = 0;
};

class Dropdown : public WidgetOf<Dropdown, Button> {
public:
    explicit Dropdown(std::vector<std::string> options);

    void SetOptions(std::vector<std::string> texts);
    // Does not raise `changed`.
    void Select(int index);
    int Selected() const { return selected; }

    // The options make no sound of their own.
    Event<int> changed;

private:
    void Open();
    void Close();
    void OnDisable() override { Close(); }

    std::vector<std::string> options;
    int selected = 0;
    Label* caption;
    Handle<Node> menu;
};

}  // namespace torvane
