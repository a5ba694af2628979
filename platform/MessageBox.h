// The platform's message box: every one is recorded, then handed to the installed presenter.
#pragma once

#include <functional>
#include <string>

namespace platform {

using MessageBoxPresenter = std::function<void(const std::string& text, const std::string& title)>;

// Recorded as {"to": "messagebox", "name": "show", "args": [text, title]}; both are shown as plain text.
void messageBox(const std::string& text, const std::string& title);
// Null goes back to record-only (headless).
void setMessageBoxPresenter(MessageBoxPresenter presenter);

}  // namespace platform
