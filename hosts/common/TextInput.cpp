// Keyboard text into the focused edit box, a character at a time as a phone keyboard sends it.
#include "hosts/common/TextInput.h"

#include "engine/text/Utf8.h"
#include "engine/ui/EditBox.h"

namespace hosts {

using stage::ui::EditBox;

bool hasFocusedEditBox() { return EditBox::getFocused() != nullptr; }

bool typeIntoFocusedEditBox(const std::string& text)
{
    if (!EditBox::getFocused()) return false;
    for (const char32_t character : stage::utf8::decode(text)) {
        // A delegate may move the focus while we type; the rest goes where the keyboard now is.
        EditBox* box = EditBox::getFocused();
        if (!box) break;
        box->insertText(stage::utf8::encode(std::u32string_view(&character, 1)));
    }
    return true;
}

bool pasteIntoFocusedEditBox(const std::string& text)
{
    EditBox* box = EditBox::getFocused();
    if (!box) return false;
    box->pasteText(text);
    return true;
}

bool clearFocusedEditBox()
{
    EditBox* box = EditBox::getFocused();
    if (!box) return false;
    box->clearText();
    return true;
}

bool deleteBackwardInFocusedEditBox()
{
    EditBox* box = EditBox::getFocused();
    if (!box) return false;
    box->deleteBackward();
    return true;
}

void closeKeyboard()
{
    if (EditBox* box = EditBox::getFocused()) box->closeKeyboard();
}

bool tabFromFocusedEditBox(bool backwards)
{
    EditBox* box = EditBox::getFocused();
    if (!box) return false;
    box->tabToNext(backwards);
    return true;
}

void enterInFocusedEditBox()
{
    if (EditBox* box = EditBox::getFocused()) box->enterKey();
}

KeyboardKind focusedKeyboardKind()
{
    const EditBox* box = EditBox::getFocused();
    if (!box) return KeyboardKind::None;
    return box->getInputMode() == EditBox::InputMode::NUMERIC ? KeyboardKind::Digits : KeyboardKind::Text;
}

bool focusedEditBoxIsLast()
{
    EditBox* box = EditBox::getFocused();
    return box && box->isLastReachable();
}

}  // namespace hosts
