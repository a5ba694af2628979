// Message boxes: recorded always, shown by whatever the host installed.
#include "platform/MessageBox.h"

#include "platform/CallLog.h"

namespace platform {
namespace {

MessageBoxPresenter& installedPresenter()
{
    static MessageBoxPresenter presenter;
    return presenter;
}

}  // namespace

void messageBox(const std::string& text, const std::string& title)
{
    CallLog::instance().record("messagebox", "show", {text, title});
    if (installedPresenter()) installedPresenter()(text, title);
}

void setMessageBoxPresenter(MessageBoxPresenter presenter) { installedPresenter() = std::move(presenter); }

}  // namespace platform
