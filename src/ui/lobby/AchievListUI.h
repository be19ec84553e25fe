#pragma once
#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "ui/base/LabelUI.h"
#include "ui/base/ListBoxItemUI.h"
#include "ui/base/ListBoxUI.h"

namespace tessaly {

// One achievement as the character page lists it.
struct AchievListData {
    std::string id;
    std::string name;
    std::string description;
    int currentValue = 0;
    int requiredValue = 1;
};
using AchievListDataPtr = std::shared_ptr<AchievListData>;

// A 347 x 61 achievement row: icon (grey and padlocked while unreached), name, progress bar
// with its count, and description.
class AchievListItemUI : public ListBoxItemUI {
public:
    static constexpr const char* FONT = "Verdana";

    const platform::display::Bitmap& icon() const { return *_icon; }
    const platform::display::Bitmap& padlock() const { return *_padlock; }
    LabelUI& nameLabel() const { return *_nameLabel; }
    LabelUI& progressLabel() const { return *_progressLabel; }
    LabelUI& descriptionLabel() const { return *_descriptionLabel; }
    // The width of the filled part of the progress bar at the last redraw.
    int progressWidth() const { return _progressWidth; }

protected:
    void init() override;
    void addChildren() override;
    void draw() override;
    void dataChanged(const std::any& data) override;

private:
    std::shared_ptr<LabelUI> label(int x, int y, int w, int h);
    const AchievListData* achiev() const;

    std::shared_ptr<platform::display::Bitmap> _icon;
    std::shared_ptr<platform::display::Bitmap> _padlock;
    std::shared_ptr<LabelUI> _nameLabel;
    std::shared_ptr<LabelUI> _progressLabel;
    std::shared_ptr<LabelUI> _descriptionLabel;
    int _progressWidth = 0;
};

// The eleven achievements in a column of eight rows, scrolled by a brown scroll bar.
class AchievListUI : public ListBoxUI {
public:
    static constexpr int ROWS = 8;
    static constexpr int ROW_PITCH = 66;

protected:
    void addChildren() override;
};

}  // namespace tessaly
