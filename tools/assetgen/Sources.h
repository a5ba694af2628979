// What a recipe is drawn from, as one digest for its stamp: the recipe's source file, the local
// headers it includes, and the files that implement them (the kit, shared art), transitively;
// and the generator's encoders. Edit any of them and the recipe draws again; a run with no change
// draws nothing. No version is kept by hand.
#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace assetgen {

class SourceDigests {
public:
    // `root` is the folder of the generator's sources (tools/assetgen): includes are looked up
    // beside the including file, then under `root`. A header's implementations are the .cpp
    // files of its own folder (root/art or root/kit) that include it, directly or through other
    // local headers, and register no recipes; and the recipe files there that include it and
    // define a function it declares (inside `namespace art` or as `art::name`).
    explicit SourceDigests(const std::string& root);

    // The digest for a recipe registered in `sourceFile`. A file that cannot be read (a generator
    // moved away from its sources) digests as the generator executable itself.
    std::string of(const std::string& sourceFile);

    // Every file behind `sourceFile`, itself first, for messages and tests.
    std::vector<std::string> filesBehind(const std::string& sourceFile);

    // The sources of this generator (the folder of Generator.cpp).
    static SourceDigests& forThisGenerator();

private:
    struct Scanned {
        bool readable = false;
        std::string text;
        std::vector<std::string> includes;  // resolved local headers
    };
    const Scanned& scan(const std::string& path);
    std::string resolve(const std::string& including, const std::string& name) const;
    const std::vector<std::string>& implementationsOf(const std::string& header);
    bool includesReach(const std::string& file, const std::string& header);

    std::string _root;
    std::mutex _lock;
    std::map<std::string, Scanned> _files;
    std::map<std::string, std::vector<std::string>> _implementations;
    std::vector<std::string> _implementationFiles;  // every .cpp of art/ and kit/ without recipes
    // The recipe files that define functions for other files, with those functions' names.
    std::map<std::string, std::set<std::string>> _sharingRecipeFiles;
    bool _listed = false;
    std::map<std::string, std::string> _digests;
};

}  // namespace assetgen
