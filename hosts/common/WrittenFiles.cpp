// Folder snapshots by modification time and size.
#include "hosts/common/WrittenFiles.h"

namespace fs = std::filesystem;

namespace hosts {

// Takes a snapshot of a folder at construction and compares a later scan with it: a file counts as
// written when its name is new or its time or size differs, and deleted files are not reported.
// The folder member must stay declared ahead of the snapshot, because scan() reads it.
WrittenFiles::WrittenFiles(fs::path folder) : _folder(std::move(folder)), _before(scan()) {}

std::map<std::string, WrittenFiles::Stamp> WrittenFiles::scan() const
{
    std::map<std::string, Stamp> files;
    std::error_code ec;
    if (!fs::is_directory(_folder, ec)) return files;
    for (auto it = fs::recursive_directory_iterator(_folder, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code entryError;
        if (!it->is_regular_file(entryError)) continue;
        Stamp stamp{it->last_write_time(entryError), it->file_size(entryError)};
        if (entryError) continue;
        files[it->path().lexically_relative(_folder).generic_string()] = stamp;
    }
    return files;
}

std::vector<std::string> WrittenFiles::list() const
{
    std::vector<std::string> written;
    // The map runs in name order, which is what makes the result sorted.
    for (const auto& [name, stamp] : scan()) {
        auto before = _before.find(name);
        if (before == _before.end() || !(before->second == stamp)) written.push_back(name);
    }
    return written;
}

}  // namespace hosts
