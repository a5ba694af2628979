// The image generator's stamps follow what a recipe is drawn from: its file, the headers it
// includes and their implementations in the kit and the shared art, and the encoders.
#include "tools/assetgen/Sources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class Stamps : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("assetgen-sources-" + std::to_string(::getpid()));
        fs::remove_all(root);
        // A kit with a header and its implementation, shared art, two recipe files, the encoders.
        write("kit/Paint.h", "#pragma once\nvoid paint();\n");
        write("kit/Paint.cpp", "#include \"kit/Paint.h\"\nvoid paint() {}\n");
        write("art/Bride.h", "#pragma once\n#include \"kit/Paint.h\"\nvoid bride();\n");
        write("art/BrideHair.cpp", "#include \"art/Bride.h\"\nvoid bride() { paint(); }\n");
        // A painter that reaches the topic's header through a smaller one of its own.
        write("art/BrideShapes.h", "#pragma once\n#include \"art/Bride.h\"\n");
        write("art/BrideEyes.cpp", "#include \"art/BrideShapes.h\"\nvoid eyes() {}\n");
        write("art/Makeup.cpp",
              "#include \"art/Bride.h\"\n#include <cmath>\nconst Recipes recipes([] { bride(); });\n");
        write("art/Dress.cpp", "#include \"art/Bride.h\"\nconst Recipes recipes([] { bride(); });\n");
        write("art/Rings.cpp", "#include \"kit/Paint.h\"\nconst Recipes recipes([] { paint(); });\n");
        write("art/Chat.cpp", "const Recipes recipes([] {});\n");
        // Recipe files that also draw for others (the fire, the couple) and one drawn with them.
        write("art/Fire.h", "#pragma once\nnamespace assetgen::art {\nvoid flames();\nvoid couple();\n}\n");
        write("art/HomeFire.cpp", "#include \"art/Fire.h\"\nconst Recipes recipes([] {});\nnamespace art {\n"
                                  "void flames() {}\n}  // namespace art\n");
        write("art/HomeCouple.cpp",
              "#include \"art/Fire.h\"\nnamespace {\nvoid pose() {}\n}\nconst Recipes recipes([] {});\n"
              "void art::couple() {}\n");
        write("art/Ceremony.cpp", "#include \"art/Fire.h\"\nnamespace {\nvoid flames(int) {}\n}\n"
                                  "const Recipes recipes([] { art::flames(); art::couple(); });\n");
        write("ImageFile.cpp", "// encoders\n");
        write("ImageFile.h", "#pragma once\n");
    }
    void TearDown() override { fs::remove_all(root); }

    void write(const std::string& name, const std::string& text)
    {
        fs::create_directories((root / name).parent_path());
        std::ofstream(root / name, std::ios::binary) << text;
    }
    // Digests of every recipe file, from a fresh reader as each generator run starts.
    std::map<std::string, std::string> digests()
    {
        assetgen::SourceDigests sources(root.string());
        std::map<std::string, std::string> all;
        for (const char* recipe : {"art/Makeup.cpp", "art/Dress.cpp", "art/Rings.cpp", "art/Chat.cpp",
                                   "art/HomeFire.cpp", "art/HomeCouple.cpp", "art/Ceremony.cpp"})
            all[recipe] = sources.of((root / recipe).string());
        return all;
    }

    fs::path root;
};

TEST_F(Stamps, AnEditChangesTheStampsOfTheRecipesDrawnFromTheEditedFileOnly)
{
    const auto before = digests();
    EXPECT_EQ(digests(), before) << "no change, no new stamp";
    EXPECT_NE(before.at("art/Makeup.cpp"), before.at("art/Dress.cpp"));

    struct Case {
        const char* edited;
        std::set<std::string> changed;
    };
    const Case cases[] = {
        {"art/Makeup.cpp", {"art/Makeup.cpp"}},
        {"art/BrideHair.cpp", {"art/Makeup.cpp", "art/Dress.cpp"}},  // shared art, no recipes of its own
        {"art/BrideEyes.cpp", {"art/Makeup.cpp", "art/Dress.cpp"}},  // through art/BrideShapes.h
        {"art/Bride.h", {"art/Makeup.cpp", "art/Dress.cpp"}},
        {"kit/Paint.cpp", {"art/Makeup.cpp", "art/Dress.cpp", "art/Rings.cpp"}},
        // A recipe file counts for what it defines for others, not for what it merely draws with.
        {"art/HomeFire.cpp", {"art/HomeFire.cpp", "art/HomeCouple.cpp", "art/Ceremony.cpp"}},
        {"art/HomeCouple.cpp", {"art/HomeFire.cpp", "art/HomeCouple.cpp", "art/Ceremony.cpp"}},
        {"art/Ceremony.cpp", {"art/Ceremony.cpp"}},
        {"ImageFile.cpp",
         {"art/Makeup.cpp", "art/Dress.cpp", "art/Rings.cpp", "art/Chat.cpp", "art/HomeFire.cpp", "art/HomeCouple.cpp",
          "art/Ceremony.cpp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edited);
        const auto old = digests();
        std::ofstream(root / c.edited, std::ios::app) << "// edited\n";
        const auto now = digests();
        for (const auto& [recipe, digest] : now)
            EXPECT_EQ(digest != old.at(recipe), c.changed.count(recipe) == 1) << recipe;
    }
}

TEST_F(Stamps, TheFilesBehindARecipeAreItsIncludesAndTheirImplementations)
{
    assetgen::SourceDigests sources(root.string());
    std::vector<std::string> behind;
    for (const std::string& file : sources.filesBehind((root / "art/Makeup.cpp").string()))
        behind.push_back(fs::path(file).lexically_relative(root).string());
    EXPECT_EQ(behind, (std::vector<std::string>{"art/Makeup.cpp", "ImageFile.cpp", "ImageFile.h", "art/Bride.h",
                                                "art/BrideEyes.cpp", "art/BrideHair.cpp", "art/BrideShapes.h",
                                                "kit/Paint.cpp", "kit/Paint.h"}));
}

TEST_F(Stamps, ARecipeWhoseSourceIsGoneIsStampedWithTheGeneratorItself)
{
    assetgen::SourceDigests sources(root.string());
    const std::string gone = sources.of((root / "art/Gone.cpp").string());
    EXPECT_EQ(gone.rfind("exe-", 0), 0u) << gone;
    EXPECT_EQ(sources.of(""), gone);
}

}  // namespace
