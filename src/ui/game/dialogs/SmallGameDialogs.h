#pragma once
#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "ui/base/ButtonUI.h"
#include "ui/base/DialogUI.h"
#include "ui/base/LabelUI.h"
#include "ui/general/DialogParts.h"

namespace tessaly {

// The running game's notices that only their buttons close: no key does.
class ReviveDialogUI final : public DialogUI {
public:
    void showRevive();

    LabelUI& titleLabel() { return *_titleLabel; }
    LabelUI& messageLabel() { return *_messageLabel; }
    // It only closes the dialog: the game brings the player back on its own timer.
    ButtonUI& reviveButton() { return *_reviveButton; }
    ButtonUI& closeButton() { return *_closeButton; }

protected:
    void construct() override;
    void addChildren() override;
    void addEventListeners() override;
    void removeEventListeners() override;
    void close(bool ok = true) override;

private:
    std::shared_ptr<LabelUI> _titleLabel;
    std::shared_ptr<LabelUI> _messageLabel;
    std::shared_ptr<ButtonUI> _reviveButton;
    std::shared_ptr<ButtonUI> _closeButton;
    ButtonClicks _clicks;
};

// One of three notices about the player's account, with a button to the portal's page.
class NotificationDialogUI final : public DialogUI {
public:
    static constexpr int KINDS = 3;
    // The kind's message; any kind outside 0 to 2 leaves it empty.
    static std::string messageKey(int kind);

    void showNotification(int kind = 0);

    LabelUI& titleLabel() { return *_titleLabel; }
    LabelUI& messageLabel() { return *_messageLabel; }
    ButtonUI& portalButton() { return *_portalButton; }
    ButtonUI& closeButton() { return *_closeButton; }

protected:
    void construct() override;
    void addChildren() override;
    void addEventListeners() override;
    void removeEventListeners() override;
    void close(bool ok = true) override;

private:
    std::shared_ptr<LabelUI> _titleLabel;
    std::shared_ptr<LabelUI> _messageLabel;
    std::shared_ptr<ButtonUI> _portalButton;
    std::shared_ptr<ButtonUI> _closeButton;
    ButtonClicks _clicks;
};

// A frame of the game as it was drawn, shrunk to 500 x 400; only its cross closes it.
class ScreenshotDialogUI final : public DialogUI {
public:
    static constexpr int PICTURE_X = 18;
    static constexpr int PICTURE_Y = 39;
    static constexpr int PICTURE_WIDTH = 500;
    static constexpr int PICTURE_HEIGHT = 400;

    // Shows the frame, any size, in the 500 x 400 picture; none leaves the picture empty.
    void showScreenshot(const std::shared_ptr<platform::display::BitmapData>& frame);

    const platform::display::Bitmap& picture() const { return *_picture; }
    ButtonUI& closeButton() { return *_closeButton; }

protected:
    void construct() override;
    void addChildren() override;
    void addEventListeners() override;
    void removeEventListeners() override;

private:
    std::shared_ptr<platform::display::Bitmap> _picture;
    std::shared_ptr<ButtonUI> _closeButton;
    ButtonClicks _clicks;
};

// One page of story from one of the two memory books; E or its cross closes it.
class BookOfMemoriesDialogUI final : public DialogUI {
public:
    static constexpr const char* TEXT_KEY = "ui_tooltip_memories_book";
    // The first book's page is the plain key; book n above 0 adds n + 1 to it.
    static std::string pageKey(int part);

    void updateBookText(int part);

    LabelUI& titleLabel() { return *_titleLabel; }
    LabelUI& pageLabel() { return *_pageLabel; }
    ButtonUI& closeButton() { return *_closeButton; }

protected:
    void addChildren() override;
    void addEventListeners() override;
    void removeEventListeners() override;

private:
    std::shared_ptr<LabelUI> _titleLabel;
    std::shared_ptr<LabelUI> _pageLabel;
    std::shared_ptr<ButtonUI> _closeButton;
    ButtonClicks _clicks;
};

}  // namespace tessaly
