#pragma once
#include <any>

#include "platform/ImageDecoder.h"
#include "ui/base/UI.h"

namespace tessaly {

// One row of a list box's pool. The list binds it to an element (an empty std::any stands for a
// null element); the row copies what it shows from the element in dataChanged, which runs at
// once when an element is bound and again at every redraw, and must never change the element.
// The default look draws a frame of an image strip (frames as high as the row, one pixel
// apart); a row may override draw instead, reading _selected, _enabled and the element.
class ListBoxItemUI : public UI {
public:
    static constexpr int DEFAULT_FRAME = 0;
    static constexpr int SELECTED_FRAME = 1;
    static constexpr int DISABLED_FRAME = 2;

    int index() const { return _index; }
    // Stores only.
    ListBoxItemUI& setIndex(int index);
    const std::any& data() const { return _data; }
    // The element as a T, or null when it is none or of another type.
    template <class T>
    const T* dataAs() const {
        return std::any_cast<T>(&_data);
    }
    ListBoxItemUI& setData(std::any data);
    bool selected() const { return _selected; }
    // Redraws only when the state changes.
    ListBoxItemUI& setSelected(bool flag);
    ListBoxItemUI& setImage(BitmapPtr strip);
    ListBoxItemUI& setImage(const platform::Image& strip);
    int currentFrame() const;

protected:
    // Only a row with an element refreshes and draws.
    void update() override;
    void draw() override;
    virtual void dataChanged(const std::any& /*data*/) {}

    int _index = 0;
    std::any _data;
    bool _selected = false;
    BitmapPtr _image;
};

}  // namespace tessaly
