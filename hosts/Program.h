// The whole program behind main(): options, then the headless or the desktop host.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace hosts {

// `args` without the program name; returns the exit status.
int runProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace hosts
