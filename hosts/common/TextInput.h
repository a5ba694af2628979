// The platform keyboard's side of edit boxes: text arrives in the box that has focus.
#pragma once

#include <string>

namespace hosts {

// True while an edit box has keyboard focus.
bool hasFocusedEditBox();
// Types `text` into the focused box, one text-changed call per character (UTF-8 code point).
// False when no box has focus.
bool typeIntoFocusedEditBox(const std::string& text);
// Pastes `text` into the focused box at once, as the platform's paste does; false when no box has focus.
bool pasteIntoFocusedEditBox(const std::string& text);
// Empties the focused box; false when no box has focus.
bool clearFocusedEditBox();
// Deletes the last character, as the keyboard's delete key does; false when no box has focus.
bool deleteBackwardInFocusedEditBox();
// The keyboard's return key: the box loses focus and the keyboard closes.
void closeKeyboard();
// Tab (Shift+Tab: `backwards`): the focus moves to the next (previous) box; false when no box has focus.
bool tabFromFocusedEditBox(bool backwards);
// A desktop keyboard's Enter: on to the next box, and on the last one the return key.
void enterInFocusedEditBox();
// What the focused box takes, for a platform keyboard that shows only those keys.
enum class KeyboardKind { None, Text, Digits };
KeyboardKind focusedKeyboardKind();
// True when the focused box is the last the keyboard reaches (its Enter leaves the box).
bool focusedEditBoxIsLast();

}  // namespace hosts
