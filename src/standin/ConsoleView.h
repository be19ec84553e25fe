#pragma once
// STAND-IN: replaced by the console's display-list view (panel, numbering column, input line).
#include "utils/console/IConsoleView.h"

namespace tessaly {

class NullConsoleView final : public IConsoleView {
public:
    void opened() override {}
    void closed() override {}
    void entryAdded(const ConsoleEntry&) override {}
    void cleared() override {}
    void inputChanged(const std::string&) override {}
    void showNewest() override {}
    void scrollUp() override {}
    void scrollDown() override {}
    void stageResized(int, int) override {}
};

}  // namespace tessaly
