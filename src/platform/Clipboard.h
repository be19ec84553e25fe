#pragma once
#include <string>

namespace tessaly::platform {

// The system clipboard as UTF-8 text. Without a video subsystem (tests, headless runs) a
// clipboard private to the process stands in, so copy and paste still meet.
void setClipboardText(const std::string& text);
std::string clipboardText();

}  // namespace tessaly::platform
