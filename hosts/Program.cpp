// Option handling and the choice of host.
#include "hosts/Program.h"

#include "hosts/common/HostOptions.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/headless/HeadlessHost.h"

#include <ostream>

namespace hosts {

int runProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const ParsedCommandLine parsed = parseCommandLine(args);
    // Errors come before help: "--help" next to an unknown option still ends with kExitUsage.
    if (!parsed.ok()) {
        err << "wedding: " << parsed.error << "\n"
            << "Try 'wedding --help'.\n";
        return kExitUsage;
    }
    // Help goes to `out` and returns before a host is chosen, so "--headless --help" plays no
    // script.
    if (parsed.options.help) {
        out << usageText();
        return kExitOk;
    }
    if (parsed.options.headless) return runHeadless(parsed.options, out, err);
    return runDesktop(parsed.options, out, err);
}

}  // namespace hosts
