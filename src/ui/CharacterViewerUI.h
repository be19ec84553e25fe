#pragma once
#include <memory>

#include "platform/display/Bitmap.h"
#include "ui/CharacterDrawing.h"
#include "ui/base/UI.h"

namespace tessaly {

// A character picture stretched to the widget's size. Every change redraws it once, at the end
// of the frame, from a freshly composed picture. Body and legs pieces are always shown.
class CharacterViewerUI : public UI {
public:
    static constexpr int BALD_HAIR_INDEX = CharacterDrawing::BALD_HAIR_INDEX;
    using StackRef = CharacterDrawing::StackRef;

    bool headArmorHidden() const { return _drawing.headArmorHidden; }
    CharacterViewerUI& setHeadArmorHidden(bool hidden);
    bool gender() const { return _drawing.gender; }
    CharacterViewerUI& setGender(bool male);
    int hairIndex() const { return _drawing.hairIndex; }
    CharacterViewerUI& setHairIndex(int index);
    int headIndex() const { return _drawing.headIndex; }
    CharacterViewerUI& setHeadIndex(int index);
    int hairColorIndex() const { return _drawing.hairColorIndex; }
    CharacterViewerUI& setHairColorIndex(int index);

    const StackRef& headArmor() const { return _drawing.headArmor; }
    CharacterViewerUI& setHeadArmor(StackRef stack);
    const StackRef& bodyArmor() const { return _drawing.bodyArmor; }
    CharacterViewerUI& setBodyArmor(StackRef stack);
    const StackRef& legsArmor() const { return _drawing.legsArmor; }
    CharacterViewerUI& setLegsArmor(StackRef stack);
    const StackRef& headSocialArmor() const { return _drawing.headSocialArmor; }
    CharacterViewerUI& setHeadSocialArmor(StackRef stack);
    const StackRef& bodySocialArmor() const { return _drawing.bodySocialArmor; }
    CharacterViewerUI& setBodySocialArmor(StackRef stack);
    const StackRef& legsSocialArmor() const { return _drawing.legsSocialArmor; }
    CharacterViewerUI& setLegsSocialArmor(StackRef stack);

    // The picture shown now (200 x 300 before stretching); null before the first redraw.
    const std::shared_ptr<platform::display::BitmapData>& picture() const { return _picture; }
    const platform::display::Bitmap& bitmap() const { return *_bitmap; }

protected:
    void addChildren() override;
    void draw() override;

private:
    template <class T>
    CharacterViewerUI& change(T& field, T value) {
        return assignAndRedraw(*this, field, std::move(value));
    }

    CharacterDrawing _drawing;
    std::shared_ptr<platform::display::BitmapData> _picture;
    std::shared_ptr<platform::display::Bitmap> _bitmap;
};

}  // namespace tessaly
