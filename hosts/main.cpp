// Entry point of the game's executable: `wedding --headless ...` plays a script, otherwise a window opens.
#include "hosts/Program.h"
#include "hosts/common/MemoryPolicy.h"

#include <iostream>

int main(int argc, char** argv)
{
    hosts::returnLargeBlocksToTheSystem();
    return hosts::runProgram(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
