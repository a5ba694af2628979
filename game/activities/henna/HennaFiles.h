// Henna file names carry the design number: "HMRedMehndi%d.png" with 3 is "HMRedMehndi3.png".
#pragma once

#include <cstdio>
#include <string>

inline std::string numberedFile(const char* pattern, int n)
{
    char name[64];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}
