// Which files of a folder were written since a starting point (the dump's "files").
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace hosts {

class WrittenFiles {
public:
    // Remembers what the folder holds now, so files left by an earlier run are not reported.
    explicit WrittenFiles(std::filesystem::path folder);

    // Paths relative to the folder ("wedding.png", "sub/x.txt"), sorted, of the regular files
    // that are new or changed since construction.
    std::vector<std::string> list() const;

private:
    struct Stamp {
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    std::map<std::string, Stamp> scan() const;

    std::filesystem::path _folder;
    std::map<std::string, Stamp> _before;
};

}  // namespace hosts
