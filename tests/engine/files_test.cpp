// File lookup through the search paths, what a missing or unwritable file gives, and writes that fail.
#include "FailingWriter.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace stage;
namespace fs = std::filesystem;

// Builds a small folder tree for each test, points the shared FileUtils at it and checks lookups
// and writes against real files. A log sink gathers everything above Info into messages, so tests
// can count warnings as well as results. FileUtils, the log sink and the texture cache are shared
// by the whole process, so TearDown has to put them back. The last test makes writes fail at
// chosen points through FailingWriter.
class Files : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name is part of the path, so tests do not see each other's files.
        root = fs::path(::testing::TempDir()) /
               ("files-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an earlier run may have left, which could otherwise make a lookup or an
        // existence check pass by accident.
        fs::remove_all(root);
        for (const char* dir : {"First", "Second"}) fs::create_directories(root / dir);
        // The same name with different text in each folder shows which folder answered.
        write("First/shared.txt", "first");
        write("Second/shared.txt", "second");
        write("Second/only.txt", "only");
        write("top.txt", "top");
        files = FileUtils::getInstance();
        files->reset();
        files->setResourceRoot(root.string());
        files->addSearchPath("First");
        files->addSearchPath("Second");
        // Some warnings are given once per process. Without this, a name already warned about
        // would stay silent and the counts below would be short.
        log::resetOnce();
        previous = log::setSink([this](log::Level level, const std::string& message) {
            if (level != log::Level::Info) messages.push_back(message);
        });
    }
    void TearDown() override
    {
        // The sink holds a pointer to this fixture, so it has to go before the fixture is
        // destroyed.
        log::setSink(previous);
        files->reset();
        files->setResourceRoot("");
        TextureCache::getInstance()->removeAllTextures();
        AutoreleasePool::instance().drain();  // no frame follows to do it
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // when the call returns. The folder must already exist.
    void write(const std::string& name, const std::string& text) { std::ofstream(root / name) << text; }

    fs::path root;
    FileUtils* files = nullptr;
    std::vector<std::string> messages;
    log::Sink previous;
};

TEST_F(Files, SearchPathsAreTriedInOrderThenTheRootThenTheNameAsGiven)
{
    EXPECT_EQ(files->getStringFromFile("shared.txt"), "first");
    EXPECT_EQ(files->getStringFromFile("only.txt"), "only");
    EXPECT_EQ(files->getStringFromFile("top.txt"), "top");
    // First comes before Second in the search, so only a path taken as given can reach this copy.
    EXPECT_EQ(files->getStringFromFile((root / "Second/shared.txt").string()), "second");
    // Passing over folders that lack the file is part of a normal lookup and must not be logged.
    EXPECT_TRUE(messages.empty());
}

TEST_F(Files, AMissingFileWarnsOnceByNameAndGivesNothing)
{
    EXPECT_TRUE(files->getDataFromFile("nowhere.png").empty());
    EXPECT_TRUE(files->getDataFromFile("nowhere.png").empty());
    EXPECT_FALSE(files->isFileExist("nowhere.png"));
    // Three questions about the same missing name add up to one message.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("nowhere.png"), std::string::npos);
}

TEST_F(Files, AMissingImageIsAnEmptyTextureNotACrash)
{
    Texture* texture = TextureCache::getInstance()->addImage("missing-picture.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->isEmpty());
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(Files, AFailedWriteIsReportedAsAnError)
{
    const std::string unwritable = (root / "no-such-folder" / "wedding.png").string();
    EXPECT_FALSE(files->writeDataToFile({1, 2, 3}, unwritable));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("no-such-folder"), std::string::npos);
    // A good write straight after shows that the failure leaves nothing behind in FileUtils.
    EXPECT_TRUE(files->writeDataToFile({1, 2, 3}, (root / "ok.bin").string()));
    EXPECT_EQ(fs::file_size(root / "ok.bin"), 3u);
}

namespace {

// Reads the raw bytes, with no whitespace skipped. A file that cannot be opened gives an empty
// vector, which matches neither picture used below.
std::vector<uint8_t> contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST_F(Files, AWriteThatFailsAnywhereKeepsTheOldFileAndLeavesNoPartOfTheNew)
{
    const fs::path picture = root / "wedding.png";
    // The two differ in both length and value, so a shortened, overwritten or mixed file equals
    // neither.
    const std::vector<uint8_t> old(5000, 7), fresh(20000, 9);
    ASSERT_TRUE(files->writeDataToFile(old, picture.string()));
    struct Case {
        const char* name;
        FailingWriter::At at;
        size_t failAfter;
    };
    // The third case stops 4096 bytes into 20000, with part of the file written. In the last one
    // every byte has been accepted and only closing fails, which must still count as a failed
    // write.
    for (const Case& c :
         {Case{"open", FailingWriter::At::Open, 0}, Case{"first byte", FailingWriter::At::Write, 0},
          Case{"4096 bytes in", FailingWriter::At::Write, 4096}, Case{"close", FailingWriter::At::Close, 0}}) {
        SCOPED_TRACE(c.name);
        messages.clear();
        FailingWriter::install(c.at, c.failAfter);
        EXPECT_FALSE(files->writeDataToFile(fresh, picture.string()));
        EXPECT_EQ(contents(picture), old) << "the old picture is kept whole";
        EXPECT_FALSE(fs::exists(root / "wedding.png.partial")) << "the part written is removed";
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find(picture.string()), std::string::npos) << messages[0];
        // The system's own reason has to reach the log: an input/output error for closing, a full
        // disk for the others.
        EXPECT_NE(messages[0].find(c.at == FailingWriter::At::Close ? "Input/output" : "No space"), std::string::npos)
            << messages[0];
    }
    // Goes back to ordinary writing; the last installed failure would otherwise hit the write
    // below.
    files->setFileWriterFactory(nullptr);
    messages.clear();
    EXPECT_TRUE(files->writeDataToFile(fresh, picture.string()));
    EXPECT_EQ(contents(picture), fresh);
    EXPECT_FALSE(fs::exists(root / "wedding.png.partial"));
    EXPECT_TRUE(messages.empty());
}
