#pragma once

namespace tessaly {

// A list's scroll position and selection, saved with copySelection and restored with
// setSelection of ListBoxUI.
struct ListBoxSelection {
    int page = 0;
    int selectedIndex = -1;
};

}  // namespace tessaly
