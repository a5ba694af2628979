// Every call the library makes to an outside component (ad SDK, host activity, open-URL, message box), in order.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct OutsideCall {
    double t = 0;      // engine clock when the call was made
    std::string to;    // "ads", "host", "url" or "messagebox"
    std::string name;  // the operation, e.g. "show", "ShareTo", "open"
    std::vector<std::string> args;
};

class CallLog {
public:
    using Clock = std::function<double()>;

    static CallLog& instance();

    void record(std::string to, std::string name, std::vector<std::string> args = {});
    const std::vector<OutsideCall>& calls() const { return _calls; }
    // The calls whose `to` matches, in order (tests).
    std::vector<OutsideCall> callsTo(const std::string& to) const;

    // The time stamped on each call; default the director's total time.
    void setClock(Clock clock);
    double now() const;

    // [{"t": 2.0, "to": "ads", "name": "show", "args": ["top_banner"]}, ...], from call `from` on.
    std::string toJson(size_t from = 0) const;

    // Forgets every call and restores the default clock (tests).
    void clear();

private:
    std::vector<OutsideCall> _calls;
    Clock _clock;
};

}  // namespace platform
