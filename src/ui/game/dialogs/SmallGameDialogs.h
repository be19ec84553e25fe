#pragma once
#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "ui/base/ButtonUI.h"
#include "ui/base/MessageDialogUI.h"
#include "ui/game/dialogs/CrossDialogUI.h"
#include "ui/general/DialogParts.h"

namespace tessaly {

// The running game's notices that only their buttons close: no key does.
class ReviveDialogUI final : public MessageDialogUI {
public:
    ReviveDialogUI();
    void showRevive();

    // It only closes the dialog: the game brings the player back on its own timer.
    ButtonUI& reviveButton() { return *_reviveButton; }

protected:
    void addContent(PanelUI& panel) override;
    void addEventListeners() override;

private:
    std::shared_ptr<ButtonUI> _reviveButton;
};

// One of three notices about the player's account, with a button to the portal's page.
class NotificationDialogUI final : public MessageDialogUI {
public:
    static constexpr int KINDS = 3;
    // The kind's message; any kind outside 0 to 2 leaves it empty.
    static std::string messageKey(int kind);

    NotificationDialogUI();
    void showNotification(int kind = 0);

    ButtonUI& portalButton() { return *_portalButton; }

protected:
    void addContent(PanelUI& panel) override;
    void addEventListeners() override;

private:
    std::shared_ptr<ButtonUI> _portalButton;
};

// A frame of the game as it was drawn, shrunk to 500 x 400; only its cross closes it.
class ScreenshotDialogUI final : public CrossDialogUI {
public:
    static constexpr int PICTURE_X = 18;
    static constexpr int PICTURE_Y = 39;
    static constexpr int PICTURE_WIDTH = 500;
    static constexpr int PICTURE_HEIGHT = 400;

    // Shows the frame, any size, in the 500 x 400 picture; none leaves the picture empty.
    void showScreenshot(const std::shared_ptr<platform::display::BitmapData>& frame);

    const platform::display::Bitmap& picture() const { return *_picture; }

protected:
    void construct() override;
    void addChildren() override;

private:
    std::shared_ptr<platform::display::Bitmap> _picture;
};

// One page of story from one of the two memory books; E or its cross closes it.
class BookOfMemoriesDialogUI final : public MessageDialogUI {
public:
    static constexpr const char* TEXT_KEY = "ui_tooltip_memories_book";
    // The first book's page is the plain key; book n above 0 adds n + 1 to it.
    static std::string pageKey(int part);

    BookOfMemoriesDialogUI();
    void updateBookText(int part);

    // The page is the dialog's message.
    LabelUI& pageLabel() { return messageLabel(); }

protected:
    void addContent(PanelUI& panel) override;

private:
};

}  // namespace tessaly
