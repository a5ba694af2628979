// The outside-call record and its JSON form for state dumps.
#include "platform/CallLog.h"

#include "engine/base/Json.h"
#include "engine/director/Director.h"

namespace platform {

CallLog& CallLog::instance()
{
    static CallLog log;
    return log;
}

void CallLog::record(std::string to, std::string name, std::vector<std::string> args)
{
    _calls.push_back({now(), std::move(to), std::move(name), std::move(args)});
}

std::vector<OutsideCall> CallLog::callsTo(const std::string& to) const
{
    std::vector<OutsideCall> matching;
    for (const OutsideCall& call : _calls)
        if (call.to == to) matching.push_back(call);
    return matching;
}

void CallLog::setClock(Clock clock) { _clock = std::move(clock); }

double CallLog::now() const { return _clock ? _clock() : stage::Director::getInstance()->getTotalTime(); }

std::string CallLog::toJson() const
{
    using namespace stage::json;
    std::string out = "[";
    for (size_t i = 0; i < _calls.size(); ++i) {
        const OutsideCall& call = _calls[i];
        out += i ? ", {\"t\": " : "{\"t\": ";
        appendNumber(out, call.t);
        out += ", \"to\": ";
        appendString(out, call.to);
        out += ", \"name\": ";
        appendString(out, call.name);
        out += ", \"args\": [";
        for (size_t k = 0; k < call.args.size(); ++k) {
            if (k) out += ", ";
            appendString(out, call.args[k]);
        }
        out += "]}";
    }
    out += ']';
    return out;
}

void CallLog::clear()
{
    _calls.clear();
    _clock = nullptr;
}

}  // namespace platform
