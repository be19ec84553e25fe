#pragma once
#include <string>

#include "ui/base/ToggleButtonUI.h"

namespace tessaly {

// A toggle exclusive within its group. A group is formed by its name alone over every live
// widget, so two screens alive together that use one name share one selection. The pointer
// only selects; setSelected(false) is the one way to empty a group. SELECT is sent only by the
// button that becomes selected.
class RadioButtonUI : public ToggleButtonUI {
public:
    static constexpr const char* DEFAULT_GROUP = "default";

    const std::string& groupName() const { return _groupName; }
    RadioButtonUI& setGroupName(const std::string& name);
    ToggleButtonUI& setSelected(bool flag) override;

protected:
    void changeSelected() override;

    std::string _groupName = DEFAULT_GROUP;
};

}  // namespace tessaly
