// A one-box text field: a stretchable background, the text (or a placeholder) in a TrueType font, and the
// keyboard's side as calls the host makes on the focused box.
//
// Tapping the box gives it the keyboard focus (one box at a time); a blinking caret then stands at the end
// of its text. Tab and Shift+Tab move the focus through the scene's boxes in the order they were added.
// The host then delivers the platform
// keyboard's input to EditBox::getFocused(): insertText per typed character, pasteText, deleteBackward,
// clearText, and closeKeyboard for the return key. Typed characters follow the input mode (a numeric box
// takes digits only), the capitalisation flag (as the keyboard's shift key would) and the maximum length
// in characters. Pasted text skips the input mode's filter, as the platform's paste does, but is still cut
// to the maximum length.
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/Widget.h"

#include <string>
#include <vector>

namespace stage::ui {

class EditBox : public Widget {
public:
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class InputFlag {
        NONE,
        PASSWORD,  // shown as stars
        SENSITIVE,
        INITIAL_CAPS_WORD,
        INITIAL_CAPS_SENTENCE,
        INITIAL_CAPS_ALL_CHARACTERS,
        LOWERCASE_ALL_CHARACTERS
    };
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO, NEXT };

    // `background` may be null (no background).
    static EditBox* create(const Size& size, Scale9Sprite* background);
    bool initWithSizeAndBackground(const Size& size, Scale9Sprite* background);
    ~EditBox() override;

    // The text as the program sets it: no delegate calls; cut to the maximum length.
    void setText(const std::string& text);
    const std::string& getText() const { return _text; }
    // Shown while the text is empty.
    void setPlaceholder(const std::string& placeholder);
    const std::string& getPlaceholder() const { return _placeholder; }

    // A font file found through the search paths; the placeholder uses it too unless given its own.
    // Until a font is set the box shows no text.
    void setFont(const std::string& fontFile, float fontSize);
    void setFontName(const std::string& fontFile) { setFont(fontFile, _fontSize); }
    void setFontSize(float fontSize) { setFont(_fontName, fontSize); }
    void setFontColor(const Color3B& color) { setFontColor(Color4B{color.r, color.g, color.b, 255}); }
    void setFontColor(const Color4B& color);
    void setPlaceholderFont(const std::string& fontFile, float fontSize);
    void setPlaceholderFontName(const std::string& fontFile) { setPlaceholderFont(fontFile, placeholderFontSize()); }
    void setPlaceholderFontSize(float fontSize) { setPlaceholderFont(placeholderFontName(), fontSize); }
    void setPlaceholderFontColor(const Color3B& color)
    {
        setPlaceholderFontColor(Color4B{color.r, color.g, color.b, 255});
    }
    void setPlaceholderFontColor(const Color4B& color);
    const std::string& getFontName() const { return _fontName; }
    float getFontSize() const { return _fontSize; }
    const Color4B& getFontColor() const { return _fontColor; }
    const Color4B& getPlaceholderFontColor() const { return _placeholderColor; }

    void setInputMode(InputMode mode) { _inputMode = mode; }
    InputMode getInputMode() const { return _inputMode; }
    void setInputFlag(InputFlag flag);
    InputFlag getInputFlag() const { return _inputFlag; }
    // In characters (code points); 0 or less: no limit.
    void setMaxLength(int maxLength);
    int getMaxLength() const { return _maxLength; }
    void setReturnType(KeyboardReturnType returnType) { _returnType = returnType; }
    KeyboardReturnType getReturnType() const { return _returnType; }

    // Not owned; it must outlive the box's editing (usually it is the layer the box sits on).
    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return _delegate; }

    // The label showing the text or the placeholder.
    Label* getDisplayLabel() const { return _label; }

    // --- the keyboard ----------------------------------------------------------------------
    // The box with the keyboard focus, or nullptr.
    static EditBox* getFocused();
    bool isEditing() const { return getFocused() == this; }
    // Takes the focus (a tap on the box does this); a box that had it ends its editing first.
    void openKeyboard();
    // The return key: editBoxReturn, then editing ends.
    void closeKeyboard();
    // Tab (or Shift+Tab): editing ends (TAB_TO_NEXT / TAB_TO_PREVIOUS) and the next (previous) box of the
    // running scene takes the focus, round from the last to the first. False, and nothing changes, without
    // the focus or without another box to go to.
    bool tabToNext(bool backwards = false);
    // A desktop keyboard's Enter: on to the next box, as Tab; on the last box the return key.
    void enterKey();
    // True when no box comes after this one in Tab's order.
    bool isLastReachable() const;
    // The caret: shown, blinking, only while the box has the focus.
    Node* getCaret() const { return _caret; }
    // These act only while the box has the focus, and return false otherwise.
    // Each character as the keyboard types it: one text-changed call per accepted character.
    bool insertText(const std::string& utf8);
    // As the platform pastes: one text-changed call; the input mode's filter and the shift key do not
    // apply, the maximum length does (the rest is cut off).
    bool pasteText(const std::string& utf8);
    // Removes the last character.
    bool deleteBackward();
    // Empties the box.
    bool clearText();

    void setContentSize(const Size& size) override;
    bool isClippingChildren() const override { return true; }
    const char* getTypeName() const override { return "EditBox"; }
    void fillDumpState(NodeDumpState& state) const override;

protected:
    void onTouchEvent(TouchEventType type) override;
    void onEnabledChanged() override;
    void onExit() override;

private:
    void endEditing(EditBoxDelegate::EditBoxEndAction action);
    // The boxes of the running scene the keyboard can reach (shown, enabled), in the order they were added.
    static std::vector<EditBox*> reachableBoxes();
    void showCaret(bool shown);
    void placeCaret();
    void textChanged();
    void refreshDisplay();
    const std::string& placeholderFontName() const
    {
        return _placeholderFontName.empty() ? _fontName : _placeholderFontName;
    }
    float placeholderFontSize() const { return _placeholderFontSize > 0 ? _placeholderFontSize : _fontSize; }

    Scale9Sprite* _background = nullptr;  // children
    Label* _label = nullptr;
    Sprite* _caret = nullptr;  // a child
    std::string _text;
    std::string _placeholder;
    std::string _fontName;
    float _fontSize = 20;
    std::string _placeholderFontName;  // empty: the text's font
    float _placeholderFontSize = 0;    // 0: the text's size
    Color4B _fontColor = Color4B::white();
    Color4B _placeholderColor{170, 170, 170, 255};
    InputMode _inputMode = InputMode::ANY;
    InputFlag _inputFlag = InputFlag::NONE;
    int _maxLength = 0;
    KeyboardReturnType _returnType = KeyboardReturnType::DEFAULT;
    EditBoxDelegate* _delegate = nullptr;
};

}  // namespace stage::ui
