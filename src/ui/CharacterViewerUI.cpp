/*
 * Passes each setter's value into one CharacterDrawing and turns that drawing into a picture at
 * redraw. The setters go through change and compose nothing themselves; draw reads whatever values
 * the drawing holds by then. The bitmap made in addChildren stays the same for the widget's life,
 * and only its data and scale are replaced.
 */
#include "ui/CharacterViewerUI.h"

namespace tessaly {

CharacterViewerUI& CharacterViewerUI::setHeadArmorHidden(bool hidden) {
    return change(_drawing.headArmorHidden, hidden);
}
CharacterViewerUI& CharacterViewerUI::setGender(bool male) { return change(_drawing.gender, male); }
CharacterViewerUI& CharacterViewerUI::setHairIndex(int index) { return change(_drawing.hairIndex, index); }
CharacterViewerUI& CharacterViewerUI::setHeadIndex(int index) { return change(_drawing.headIndex, index); }
CharacterViewerUI& CharacterViewerUI::setHairColorIndex(int index) { return change(_drawing.hairColorIndex, index); }
CharacterViewerUI& CharacterViewerUI::setHeadArmor(StackRef stack) { return change(_drawing.headArmor, stack); }
CharacterViewerUI& CharacterViewerUI::setBodyArmor(StackRef stack) { return change(_drawing.bodyArmor, stack); }
CharacterViewerUI& CharacterViewerUI::setLegsArmor(StackRef stack) { return change(_drawing.legsArmor, stack); }
CharacterViewerUI& CharacterViewerUI::setHeadSocialArmor(StackRef stack) {
    return change(_drawing.headSocialArmor, stack);
}
CharacterViewerUI& CharacterViewerUI::setBodySocialArmor(StackRef stack) {
    return change(_drawing.bodySocialArmor, stack);
}
CharacterViewerUI& CharacterViewerUI::setLegsSocialArmor(StackRef stack) {
    return change(_drawing.legsSocialArmor, stack);
}

void CharacterViewerUI::addChildren() {
    // Starts without picture data; the first draw supplies it, so addChildren has to run before
    // draw.
    _bitmap = std::make_shared<platform::display::Bitmap>(nullptr, true);
    addChild(_bitmap);
}

void CharacterViewerUI::draw() {
    _picture = _drawing.create();
    _bitmap->setBitmapData(_picture);
    // The division is done in double to keep fractions: a widget 100 wide shows the 200 wide
    // picture at scale 0.5.
    _bitmap->setScaleX(double(_width) / CharacterDrawing::WIDTH);
    _bitmap->setScaleY(double(_height) / CharacterDrawing::HEIGHT);
}

}  // namespace tessaly
