// What an edit box tells its owner while the player types into it.
#pragma once

#include <string>

namespace stage::ui {

class EditBox;

class EditBoxDelegate {
public:
    enum class EditBoxEndAction { UNKNOWN, TAB_TO_NEXT, TAB_TO_PREVIOUS, RETURN };

    virtual ~EditBoxDelegate() = default;
    // The box took the keyboard focus.
    virtual void editBoxEditingDidBegin(EditBox* editBox) {}
    // After every typed character, paste, deletion or clear that changed the text.
    virtual void editBoxTextChanged(EditBox* editBox, const std::string& text) {}
    // The return key was pressed; editing ends right after.
    virtual void editBoxReturn(EditBox* editBox) {}
    // The box lost the focus: first this, then the same with the reason.
    virtual void editBoxEditingDidEnd(EditBox* editBox) {}
    virtual void editBoxEditingDidEndWithAction(EditBox* editBox, EditBoxEndAction action) {}
};

}  // namespace stage::ui
