// Whole-file reading and writing: the limit, and the two ways it can fail.
#include "engine/resources/WholeFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace engine {
namespace {

const std::string DIR = std::string(HALCYRA_BINARY_DIR);

TEST(WholeFileTest, WritesAndReadsBackEveryByteUpToTheLimit)
{
    const std::string path = DIR + "/wholefiletest.bin";
    // More than one reading piece, with NUL and high bytes in it.
    std::string bytes;
    for (int i = 0; i < 200000; ++i)
        bytes += static_cast<char>(i * 7);
    ASSERT_EQ(WholeFile::Write(path, bytes), WholeFile::Status::Done);

    struct Case {
        std::size_t limit;
        std::size_t expected;
    } cases[] = { { SIZE_MAX, bytes.size() }, { bytes.size() + 1, bytes.size() }, { 70000, 70000 }, { 0, 0 } };
    for (const Case& c : cases) {
        std::string read = "left over";
        EXPECT_EQ(WholeFile::Read(path, read, c.limit), WholeFile::Status::Done) << c.limit;
        EXPECT_EQ(read, bytes.substr(0, c.expected)) << c.limit;
    }

    // Writing again replaces the whole content.
    ASSERT_EQ(WholeFile::Write(path, "short"), WholeFile::Status::Done);
    std::string read;
    EXPECT_EQ(WholeFile::Read(path, read), WholeFile::Status::Done);
    EXPECT_EQ(read, "short");
    std::remove(path.c_str());
}

TEST(WholeFileTest, TellsAMissingFileFromOneThatCannotBeRead)
{
    std::string read;
    EXPECT_EQ(WholeFile::Read(DIR + "/no such file", read), WholeFile::Status::CannotOpen);
    EXPECT_EQ(WholeFile::Write(DIR + "/no such folder/file", "x"), WholeFile::Status::CannotOpen);
    // A folder opens but gives no bytes.
    EXPECT_EQ(WholeFile::Read(DIR, read), WholeFile::Status::Failed);
    EXPECT_EQ(read, "");
    // A device that never ends stops at the limit.
    EXPECT_EQ(WholeFile::Read("/dev/zero", read, 10), WholeFile::Status::Done);
    EXPECT_EQ(read, std::string(10, '\0'));
}

}
}
