// The outside-call record and its JSON form for state dumps.
#include "platform/CallLog.h"

#include "engine/base/Json.h"
#include "engine/director/Director.h"

#include <algorithm>

namespace platform {

CallLog& CallLog::instance()
{
    static CallLog log;
    return log;
}

// The time is read from now() at the moment of recording, so a later setClock leaves the stamps of
// earlier calls as they were.
void CallLog::record(std::string to, std::string name, std::vector<std::string> args)
{
    _calls.push_back({now(), std::move(to), std::move(name), std::move(args)});
}

std::vector<OutsideCall> CallLog::callsTo(const std::string& to) const
{
    // These are copies, so they stay valid after a later record or clear, unlike references into
    // calls().
    std::vector<OutsideCall> matching;
    for (const OutsideCall& call : _calls)
        if (call.to == to) matching.push_back(call);
    return matching;
}

void CallLog::setClock(Clock clock) { _clock = std::move(clock); }

// An empty clock, whether never set or set to null, falls back to the director's total time.
double CallLog::now() const { return _clock ? _clock() : stage::Director::getInstance()->getTotalTime(); }

std::string CallLog::toJson(size_t from) const
{
    stage::json::Writer out(stage::json::Layout::Spaced);
    out.beginArray();
    // With 3 calls recorded, `from` = 1 writes the last two, and 3 or more gives an empty array.
    for (size_t i = std::min(from, _calls.size()); i < _calls.size(); ++i) {
        const OutsideCall& call = _calls[i];
        out.beginObject().field("t", call.t).field("to", call.to).field("name", call.name);
        out.key("args").beginArray();
        for (const std::string& arg : call.args) out.value(arg);
        out.endArray().endObject();
    }
    out.endArray();
    return out.str();
}

void CallLog::clear()
{
    _calls.clear();
    _clock = nullptr;
}

}  // namespace platform
