// Byte-level toolbox operations: Base64, CRC-32, hexadecimal and big-endian
// reads, and files as Base64.
#include "framework/util/VestrelTools.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

using Bytes = VestrelTools::Bytes;

// Copies by range, so a std::string passed in keeps its embedded zeros and no terminator is added;
// the ten-byte picture below relies on that.
Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

TEST(VestrelToolsBinaryTest, Base64RoundTrips)
{
    struct Case {
        const char* text;
        const char* base64;
    };
    // One, two and three bytes cover each padding. "f" is 0x66: its bits 011001 give Z, and the
    // last two, filled up with zeros to 100000, give g, so two "=" complete the group.
    const Case cases[] = {
        { "", "" },          { "f", "Zg==" },         { "fo", "Zm8=" },
        { "foo", "Zm9v" },   { "foobar", "Zm9vYmFy" }, { "\xE5\x8E\x86\xE5\x8F\xB2", "5Y6G5Y+y" }, // 历史
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VestrelTools::ToBase64(c.text), c.base64) << c.text;
        EXPECT_EQ(VestrelTools::FromBase64(c.base64), c.text) << c.base64;
    }
    // A line break between groups is skipped, so wrapped Base64 decodes as if it were joined.
    EXPECT_EQ(VestrelTools::FromBase64("Zm9v\r\nYmFy"), "foobar");
}

TEST(VestrelToolsBinaryTest, MalformedBase64GivesEmpty)
{
    // In order: two wrong lengths, a foreign character, padding in front, data after padding,
    // leftover bits that are not zero ("h" is 100001, and its low four bits must be zero), and a
    // group of padding alone. The last one is well-formed but does not decode to text. A caller
    // cannot tell any of these from an empty input by the result.
    for (const char* bad : { "Zg=", "Zm9", "Z!==", "=Zg=", "Zg==Zg==", "Zh==", "Zm9v====", "////" /* 0xFF bytes */ })
        EXPECT_EQ(VestrelTools::FromBase64(bad), "") << bad;
    // Starts out filled, to show that a failed decode empties the output and does not leave old
    // bytes in it.
    Bytes bytes = { 1 };
    EXPECT_FALSE(VestrelTools::Base64ToBytes("Zm9=", bytes));
    EXPECT_TRUE(bytes.empty());
    // Bytes that are not text are fine below the text level.
    ASSERT_TRUE(VestrelTools::Base64ToBytes("////", bytes));
    EXPECT_EQ(bytes, (Bytes { 0xFF, 0xFF, 0xFF }));
}

TEST(VestrelToolsBinaryTest, Crc32OfIeee8023)
{
    // The checksum comes back as four bytes, most significant first: 0xCBF43926 starts with 0xCB.
    EXPECT_EQ(VestrelTools::Crc32(BytesOf("123456789")), (Bytes { 0xCB, 0xF4, 0x39, 0x26 }));
    EXPECT_EQ(VestrelTools::Crc32({}), (Bytes { 0, 0, 0, 0 }));
    EXPECT_EQ(VestrelTools::Crc32(BytesOf("The quick brown fox jumps over the lazy dog")),
              (Bytes { 0x41, 0x4F, 0xA3, 0x39 }));
}

TEST(VestrelToolsBinaryTest, HexAndBigEndian)
{
    EXPECT_EQ(VestrelTools::HexStringFromBytes({ 0x00, 0xAB, 0x0F, 0xFF }), "00ab0fff");

    // The length is given because the data holds zeros; without it the string would end after its
    // first byte. Nine bytes make two integers and one byte over.
    std::istringstream stream(std::string("\x80\x00\x00\x01\x00\x00\x01\x00\x7F", 9));
    // 0x80000001 read as a signed number is -2147483648 + 1.
    EXPECT_EQ(VestrelTools::ReadIntBigEndianFromBinary(stream), -2147483647);
    EXPECT_EQ(VestrelTools::ReadIntBigEndianFromBinary(stream), 256);
    // One byte left: not enough for an integer.
    EXPECT_EQ(VestrelTools::ReadIntBigEndianFromBinary(stream), 0);

    std::int32_t big = VestrelTools::ToBigEndian(0x01020304);
    unsigned char inMemory[4];
    // Looks at the bytes as they lie in memory, so the expectation is the same whatever the byte
    // order of the machine.
    std::memcpy(inMemory, &big, 4);
    EXPECT_EQ(Bytes(inMemory, inMemory + 4), (Bytes { 1, 2, 3, 4 }));

    std::istringstream text("PNG!rest");
    EXPECT_EQ(VestrelTools::ReadStringFromBinary(text, 4), "PNG!");
    // Reading goes on behind the four bytes already taken, and asking for ten gives just the four
    // that are left.
    EXPECT_EQ(VestrelTools::ReadBytesFromBinary(text, 10), BytesOf("rest"));
}

TEST(VestrelToolsBinaryTest, FilesThroughBase64)
{
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("halcyra-b64-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "picture.bin").string();
    const std::string data = std::string("\x89PNG\r\n\x1A\n\0\0", 10);

    ASSERT_TRUE(VestrelTools::SaveFileFromBase64String(VestrelTools::BytesToBase64(BytesOf(data)), path));
    EXPECT_EQ(VestrelTools::FileToBase64(path), VestrelTools::BytesToBase64(BytesOf(data)));

    // Text that does not decode must not leave a file behind, not even an empty one.
    EXPECT_FALSE(VestrelTools::SaveFileFromBase64String("not base64!", (dir / "other.bin").string()));
    EXPECT_FALSE(fs::exists(dir / "other.bin"));
    // Saving does not create a missing folder; it reports failure.
    EXPECT_FALSE(VestrelTools::SaveFileFromBase64String("Zm9v", (dir / "missing" / "x.bin").string()));
    EXPECT_EQ(VestrelTools::FileToBase64(""), "");
    EXPECT_EQ(VestrelTools::FileToBase64((dir / "absent").string()), "");
    fs::remove_all(dir);
}

}
