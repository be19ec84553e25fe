#pragma once
#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "ui/base/LabelUI.h"
#include "ui/base/ScreenUI.h"

namespace tessaly {

// The still star picture behind the lobby and behind loading and planet generation, with an
// optional big caption on a light band and an optional hint line under it (both hidden at
// first). It covers the stage at any size, overflowing it equally on both sides.
class StarBackgroundUI final : public ScreenUI {
public:
    // The 800 x 640 layout the art is made for.
    static constexpr double LAYOUT_WIDTH = 800;
    static constexpr double LAYOUT_HEIGHT = 640;
    // The backdrop covers the layout's width at this width, the band its height at this height.
    static constexpr double BACKGROUND_ART_WIDTH = 2048;
    static constexpr double BAND_ART_HEIGHT = 1080;
    static constexpr int CAPTION_SIZE = 32;
    static constexpr int HINT_SIZE = 14;
    // The hint box is this much taller than the stage, so its line sits under the caption.
    static constexpr int HINT_DROP = 45;
    // And the progress line as much again under the hint.
    static constexpr int PROGRESS_DROP = 90;

    StarBackgroundUI& setCaptionText(const std::string& text);
    // The caption and its band together.
    StarBackgroundUI& setCaptionVisible(bool flag);
    StarBackgroundUI& setHintText(const std::string& text);
    StarBackgroundUI& setHintVisible(bool flag);
    // How far a long piece of work has come, as "done / total" under the hint; a total of 0
    // hides it.
    StarBackgroundUI& setProgress(int done, int total);
    // The title font of the current language again.
    StarBackgroundUI& updateFont();

    const platform::display::Bitmap& backgroundBitmap() const { return *_backgroundBitmap; }
    const platform::display::Bitmap& backgroundLineBitmap() const { return *_backgroundLineBitmap; }
    const LabelUI& captionLabel() const { return *_captionLabel; }
    const LabelUI& hintLabel() const { return *_hintLabel; }
    const LabelUI& progressLabel() const { return *_progressLabel; }

protected:
    void addChildren() override;
    void onStageResize() override;

private:
    void layout();

    std::shared_ptr<platform::display::Bitmap> _backgroundBitmap;
    std::shared_ptr<platform::display::Bitmap> _backgroundLineBitmap;
    std::shared_ptr<LabelUI> _captionLabel;
    std::shared_ptr<LabelUI> _hintLabel;
    std::shared_ptr<LabelUI> _progressLabel;
};

}  // namespace tessaly
