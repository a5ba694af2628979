// Edit box: focus, the keyboard's input rules, and the displayed text.
#include "engine/ui/EditBox.h"

#include "engine/action/Composite.h"
#include "engine/action/Instants.h"
#include "engine/action/Intervals.h"
#include "engine/director/Director.h"
#include "engine/io/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace stage::ui {
namespace {

using EndAction = EditBoxDelegate::EditBoxEndAction;

// Routes the host's keyboard input to the one focused box and edits its text as code points rather
// than bytes. An edit checks the focus, changes _text and calls textChanged, which redraws the
// label, restarts the caret's blink and then tells the delegate. refreshDisplay derives the
// label's font, string, colour and position from the fields, and placeCaret then measures that
// label, so it has to come last. Delegate calls may move the focus or drop the box, so state is
// settled before them and a reference is held across them.
constexpr float kTextPadding = 8;           // between the box's edges and its text
constexpr float kCaretBlinkSeconds = 0.5f;  // on, then off, as long again
constexpr int kCaretBlinkTag = 0x0CA7;
EditBox* s_focused = nullptr;  // not retained: a box clears it when it leaves the screen or dies

// ASCII digits only; digits of other scripts are refused in the numeric, decimal and phone modes.
bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n'; }
// Tab and line breaks count as control characters too, so a caller that wants to keep them must
// test for them separately.
bool isControl(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0); }

// What the keyboard of an input mode can type.
bool keyboardCanType(EditBox::InputMode mode, char32_t c)
{
    // Tested before isControl, which would otherwise refuse the line break even in a multi-line
    // box.
    if (c == U'\n') return mode == EditBox::InputMode::ANY;
    if (isControl(c)) return false;
    switch (mode) {
    case EditBox::InputMode::NUMERIC: return isDigit(c);
    case EditBox::InputMode::DECIMAL: return isDigit(c) || c == U'.';
    case EditBox::InputMode::PHONE_NUMBER:
        return isDigit(c) || std::u32string_view(U"+*#-() ").find(c) != std::u32string_view::npos;
    // ANY, EMAIL_ADDRESS, URL and SINGLE_LINE take every character that is left; here only the
    // line break above sets ANY apart.
    default: return true;
    }
}

// Changes ASCII letters only, so an accented letter keeps its case under every capitalisation
// flag.
char32_t toUpper(char32_t c) { return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c; }
char32_t toLower(char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; }

// The keyboard's shift state for the next character, as the capitalisation flag sets it.
char32_t applyShift(EditBox::InputFlag flag, const std::u32string& before, char32_t c)
{
    switch (flag) {
    case EditBox::InputFlag::INITIAL_CAPS_ALL_CHARACTERS: return toUpper(c);
    case EditBox::InputFlag::LOWERCASE_ALL_CHARACTERS: return toLower(c);
    case EditBox::InputFlag::INITIAL_CAPS_WORD: return before.empty() || isSpace(before.back()) ? toUpper(c) : c;
    case EditBox::InputFlag::INITIAL_CAPS_SENTENCE: {
        // Only the start of a word can start a sentence: after "a." with no space, a typed b stays
        // small.
        if (!before.empty() && !isSpace(before.back())) return c;
        // Steps back over the spaces to the last visible character. After "Hi.  " it finds the
        // full stop, so y becomes Y; after "Hi, " it finds the comma and y stays. Text made only
        // of spaces ends at 0 and counts as a start.
        size_t end = before.size();
        while (end > 0 && isSpace(before[end - 1])) --end;
        const bool sentenceStart =
            end == 0 || before[end - 1] == U'.' || before[end - 1] == U'!' || before[end - 1] == U'?';
        return sentenceStart ? toUpper(c) : c;
    }
    default: return c;
    }
}

}  // namespace

EditBox* EditBox::create(const Size& size, Scale9Sprite* background)
{
    auto* box = new EditBox();
    box->initWithSizeAndBackground(size, background);
    box->autorelease();
    return box;
}

bool EditBox::initWithSizeAndBackground(const Size& size, Scale9Sprite* background)
{
    Widget::init();
    setTouchEnabled(true);
    _background = background;
    // The orders -1, 0 and 1 put the background behind the text and the caret in front of it.
    if (_background) Node::addChild(_background, -1, -1);
    _label = Label::create();
    Node::addChild(_label, 0, -1);
    // One white pixel, stretched to a thin bar and tinted as the text.
    Image white;
    white.width = white.height = 1;
    white.rgba = {255, 255, 255, 255};
    _caret = Sprite::createWithTexture(Texture::createWithImage(std::move(white), ""));
    // Anchored at the middle of its left edge, so scaling widens the bar to the right and grows it
    // evenly up and down.
    _caret->setAnchorPoint({0, 0.5f});
    _caret->setVisible(false);
    Node::addChild(_caret, 1, -1);
    // Comes after the children are made: it ends in refreshDisplay, which does nothing without a
    // label.
    setContentSize(size);
    return true;
}

EditBox::~EditBox()
{
    if (s_focused == this) s_focused = nullptr;
}

// --- settings ------------------------------------------------------------------------------------

void EditBox::setText(const std::string& text)
{
    // Through decode and encode so the box only ever holds well-formed UTF-8.
    std::u32string characters = utf8::decode(text);
    // Cuts whole code points, never the middle of a UTF-8 sequence: with a limit of 2, "añb"
    // becomes "añ", which is three bytes.
    if (_maxLength > 0 && characters.size() > static_cast<size_t>(_maxLength)) characters.resize(_maxLength);
    _text = utf8::encode(characters);
    refreshDisplay();
}

void EditBox::setPlaceholder(const std::string& placeholder)
{
    _placeholder = placeholder;
    refreshDisplay();
}

void EditBox::setFont(const std::string& fontFile, float fontSize)
{
    _fontName = fontFile;
    _fontSize = fontSize;
    refreshDisplay();
}

void EditBox::setFontColor(const Color4B& color)
{
    _fontColor = color;
    refreshDisplay();
}

void EditBox::setPlaceholderFont(const std::string& fontFile, float fontSize)
{
    _placeholderFontName = fontFile;
    _placeholderFontSize = fontSize;
    refreshDisplay();
}

void EditBox::setPlaceholderFontColor(const Color4B& color)
{
    _placeholderColor = color;
    refreshDisplay();
}

void EditBox::setInputFlag(InputFlag flag)
{
    _inputFlag = flag;
    refreshDisplay();
}

void EditBox::setMaxLength(int maxLength)
{
    // A negative limit becomes 0, no limit. Text already longer than a new limit stays as it is;
    // it then takes no typed or pasted characters until it has been shortened below the limit.
    _maxLength = std::max(0, maxLength);
    refreshDisplay();
}

void EditBox::setContentSize(const Size& size)
{
    // The base stores the size first, because refreshDisplay reads it back through getContentSize.
    Widget::setContentSize(size);
    if (_background) {
        _background->setAnchorPoint({0.5f, 0.5f});
        _background->setPosition({size.width / 2, size.height / 2});
        _background->setContentSize(size);
    }
    refreshDisplay();
}

// --- display -------------------------------------------------------------------------------------

void EditBox::refreshDisplay()
{
    // Setters can run before initWithSizeAndBackground has made the label; the fields keep their
    // values until the first refresh with a label.
    if (!_label) return;
    const bool showPlaceholder = _text.empty();
    const std::string& font = showPlaceholder ? placeholderFontName() : _fontName;
    const float fontSize = showPlaceholder ? placeholderFontSize() : _fontSize;
    // No font configured yet: nothing to draw, and no warning about a file nobody named.
    if (!font.empty() && (font != _label->getTTFConfig().fontFilePath || fontSize != _label->getFontSize())) {
        // Reached only when the file or size differs from the label's, so ordinary typing leaves
        // the font alone. Going between placeholder and text can change it.
        TTFConfig config;
        config.fontFilePath = font;
        config.fontSize = fontSize;
        _label->setTTFConfig(config);
    }
    std::string shown = _text;
    // One star per code point, not per byte: "añb" is four bytes and shows three stars. The
    // placeholder is never masked.
    if (!showPlaceholder && _inputFlag == InputFlag::PASSWORD) shown.assign(utf8::length(_text), '*');
    _label->setString(showPlaceholder ? _placeholder : shown);
    _label->setTextColor(showPlaceholder ? _placeholderColor : _fontColor);

    const Size size = getContentSize();
    // A box narrower than its two paddings gets 0, not a negative width. A box 200 wide leaves
    // 184.
    const float room = std::max(0.0f, size.width - 2 * kTextPadding);
    const bool multiLine = _inputMode == InputMode::ANY;
    _label->setAlignment(TextHAlignment::LEFT, TextVAlignment::CENTER);
    // Multi-line text wraps at the room's width. A single line gets no width limit, so that its
    // full width can be measured for the overflow below.
    _label->setDimensions(multiLine ? room : 0, 0);
    _label->setAnchorPoint({0, 0.5f});
    // A single line longer than the box shows its end, where the typing happens.
    const float overflow = multiLine || showPlaceholder ? 0 : std::max(0.0f, _label->getContentSize().width - room);
    _label->setPosition({kTextPadding - overflow, size.height / 2});
    placeCaret();
}

void EditBox::placeCaret()
{
    if (!_caret) return;
    // After the last character; before the placeholder, where the first one will go.
    const bool empty = _text.empty();
    // While the text is empty the label holds the placeholder, so its width says nothing about
    // where typing goes.
    const float end = empty ? kTextPadding : _label->getPosition().x + _label->getContentSize().width;
    const float room = getContentSize().width - kTextPadding;
    const float height = std::min(_fontSize * 1.1f, getContentSize().height - 4);
    // Held at the right padding: in a full line whose text ends at 192 of 200, the caret stays at
    // 192 instead of moving to 193.
    _caret->setPosition({std::min(end + 1, room), getContentSize().height / 2});
    // The sprite is a single pixel, so its scale is its size: a font size of 20 gives a bar 2
    // wide, 48 gives 3.
    _caret->setScaleX(std::max(2.0f, _fontSize / 16));
    _caret->setScaleY(std::max(1.0f, height));
    _caret->setColor({_fontColor.r, _fontColor.g, _fontColor.b});
}

void EditBox::showCaret(bool shown)
{
    if (!_caret) return;
    // The old blink goes first, or two would run at once and hide the caret out of step. It may
    // have stopped in its hidden half, so visibility is set again afterwards.
    _caret->stopActionByTag(kCaretBlinkTag);
    _caret->setVisible(shown);
    if (!shown) return;
    // Restarted on every change, so the caret is there while the player types.
    Action* blink = RepeatForever::create(Sequence::create(DelayTime::create(kCaretBlinkSeconds), Hide::create(),
                                                           DelayTime::create(kCaretBlinkSeconds), Show::create()));
    blink->setTag(kCaretBlinkTag);
    _caret->runAction(blink);
}

// --- focus ---------------------------------------------------------------------------------------

EditBox* EditBox::getFocused() { return s_focused; }

void EditBox::onTouchEvent(TouchEventType type)
{
    if (type == TouchEventType::ENDED) openKeyboard();
}

void EditBox::openKeyboard()
{
    // Tapping the box that already has the focus does nothing, so the delegate gets no second
    // begin call.
    if (s_focused == this || !isEnabled()) return;
    RefPtr<Node> keepAlive(this);
    if (EditBox* previous = s_focused) {
        RefPtr<Node> keepPrevious(previous);
        // Runs while s_focused still points to the previous box, since endEditing ignores a box
        // without the focus. Its delegate therefore hears the end before this box's delegate hears
        // the begin.
        previous->endEditing(EndAction::UNKNOWN);
    }
    s_focused = this;
    showCaret(true);
    if (_delegate) _delegate->editBoxEditingDidBegin(this);
}

void EditBox::closeKeyboard()
{
    if (s_focused != this) return;
    RefPtr<Node> keepAlive(this);
    // Cleared before the delegate is called, so isEditing is already false in the call-backs and a
    // nested closeKeyboard returns at once.
    s_focused = nullptr;
    showCaret(false);
    if (_delegate) _delegate->editBoxReturn(this);
    // The delegate is tested again before each call because the one before may have cleared it
    // through setDelegate.
    if (_delegate) _delegate->editBoxEditingDidEnd(this);
    if (_delegate) _delegate->editBoxEditingDidEndWithAction(this, EndAction::RETURN);
}

// Takes no reference of its own: a caller must keep the box alive, as the delegate may remove it
// between the two calls.
void EditBox::endEditing(EndAction action)
{
    if (s_focused != this) return;
    s_focused = nullptr;
    showCaret(false);
    if (_delegate) _delegate->editBoxEditingDidEnd(this);
    if (_delegate) _delegate->editBoxEditingDidEndWithAction(this, action);
}

void EditBox::onEnabledChanged()
{
    if (!isEnabled() && s_focused == this) {
        RefPtr<Node> keepAlive(this);
        endEditing(EndAction::UNKNOWN);
    }
}

void EditBox::onExit()
{
    // Leaving the screen (usually with its scene) drops the keyboard without calling a delegate that
    // may be half torn down.
    if (s_focused == this) {
        s_focused = nullptr;
        showCaret(false);
    }
    Widget::onExit();
}

// --- moving the focus ----------------------------------------------------------------------------

namespace {

// Shown all the way up: a box under a hidden parent is not on the screen.
bool isShown(const Node* node)
{
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// Goes depth-first, so boxes inside one container come before those of its next sibling. It
// doesn't look inside a box it has found.
void collectBoxes(Node* node, std::vector<EditBox*>& boxes)
{
    for (Node* child : node->getChildren()) {
        if (auto* box = dynamic_cast<EditBox*>(child))
            boxes.push_back(box);
        else
            collectBoxes(child, boxes);
    }
}

}  // namespace

std::vector<EditBox*> EditBox::reachableBoxes()
{
    // Plain pointers gathered afresh on each call; they hold only until the scene changes, so a
    // caller that goes on to run call-backs must retain the boxes it needs.
    std::vector<EditBox*> boxes;
    Node* scene = Director::getInstance()->getRunningScene();
    if (scene) collectBoxes(scene, boxes);
    std::erase_if(boxes, [](EditBox* box) { return !box->isRunning() || !box->isEnabled() || !isShown(box); });
    return boxes;
}

bool EditBox::tabToNext(bool backwards)
{
    if (s_focused != this) return false;
    const std::vector<EditBox*> boxes = reachableBoxes();
    const auto at = std::find(boxes.begin(), boxes.end(), this);
    // The focused box can itself be missing from the list, for example when a parent has been
    // hidden.
    if (boxes.size() < 2 || at == boxes.end()) return false;
    const size_t index = static_cast<size_t>(at - boxes.begin());
    // Going back adds size - 1 instead of subtracting 1, which would wrap below zero in an
    // unsigned index. With three boxes, back from 0 gives (0 + 2) % 3 = 2, and forward from 2
    // gives 3 % 3 = 0.
    EditBox* next = boxes[(index + (backwards ? boxes.size() - 1 : 1)) % boxes.size()];
    RefPtr<Node> keepAlive(this);
    RefPtr<Node> keepNext(next);
    // Ends this box's editing here so that the delegate gets the tab reason; openKeyboard alone
    // would end it with UNKNOWN.
    endEditing(backwards ? EndAction::TAB_TO_PREVIOUS : EndAction::TAB_TO_NEXT);
    next->openKeyboard();
    return true;
}

bool EditBox::isLastReachable() const
{
    const std::vector<EditBox*> boxes = reachableBoxes();
    const auto at = std::find(boxes.begin(), boxes.end(), this);
    // A box that isn't in the list counts as last, so Enter closes the keyboard instead of calling
    // tabToNext, which would refuse to move.
    return at == boxes.end() || at + 1 == boxes.end();
}

void EditBox::enterKey()
{
    if (s_focused != this) return;
    if (isLastReachable())
        closeKeyboard();
    else
        tabToNext();
}

// --- the keyboard's input ------------------------------------------------------------------------

void EditBox::textChanged()
{
    refreshDisplay();
    if (s_focused == this) showCaret(true);
    // Comes last, as the delegate may change the text or end the editing. Callers hold a reference
    // to the box across this call.
    if (_delegate) _delegate->editBoxTextChanged(this, _text);
}

bool EditBox::insertText(const std::string& utf8Text)
{
    if (s_focused != this) return false;
    RefPtr<Node> keepAlive(this);
    bool accepted = false;
    for (char32_t c : utf8::decode(utf8Text)) {
        if (s_focused != this) break;  // a call-back ended the editing
        if (!keyboardCanType(_inputMode, c)) continue;
        // Decoded again for each character, since the delegate may have called setText after the
        // one before.
        std::u32string characters = utf8::decode(_text);
        if (_maxLength > 0 && characters.size() >= static_cast<size_t>(_maxLength)) break;
        // The shift state depends on what is already stored: typing "hi" into an empty box with
        // INITIAL_CAPS_SENTENCE gives "H", then "Hi", with a call-back for each.
        characters.push_back(applyShift(_inputFlag, characters, c));
        _text = utf8::encode(characters);
        accepted = true;
        textChanged();
    }
    return accepted;
}

bool EditBox::pasteText(const std::string& utf8Text)
{
    if (s_focused != this) return false;
    RefPtr<Node> keepAlive(this);
    std::u32string characters = utf8::decode(_text);
    // The loop only appends, so an unchanged count means nothing was taken, and the delegate isn't
    // called.
    const size_t before = characters.size();
    for (char32_t c : utf8::decode(utf8Text)) {
        if (_maxLength > 0 && characters.size() >= static_cast<size_t>(_maxLength)) break;
        // A one-line box turns pasted line breaks into spaces; other control characters are dropped.
        if ((c == U'\n' || c == U'\r' || c == U'\t') && _inputMode != InputMode::ANY) c = U' ';
        // In a multi-line box "a\r\nb" becomes "a\nb", with tabs kept. Dropped characters don't
        // count towards the limit.
        if (c == U'\r' || (isControl(c) && c != U'\n' && c != U'\t')) continue;
        characters.push_back(c);
    }
    if (characters.size() == before) return false;
    _text = utf8::encode(characters);
    textChanged();
    return true;
}

bool EditBox::deleteBackward()
{
    if (s_focused != this) return false;
    std::u32string characters = utf8::decode(_text);
    if (characters.empty()) return false;
    RefPtr<Node> keepAlive(this);
    // Takes off one code point, however many bytes it fills.
    characters.pop_back();
    _text = utf8::encode(characters);
    textChanged();
    return true;
}

bool EditBox::clearText()
{
    if (s_focused != this) return false;
    // An empty box counts as cleared, so this returns true without a call-back, whereas
    // deleteBackward returns false.
    if (_text.empty()) return true;
    RefPtr<Node> keepAlive(this);
    _text.clear();
    textChanged();
    return true;
}

void EditBox::fillDumpState(NodeDumpState& state) const
{
    Widget::fillDumpState(state);
    state.text = _text;
}

}  // namespace stage::ui
