// The key/value text records and the vector texts.
#include "framework/util/Conversions.h"
#include "framework/util/VestrelDataImporterExporter.h"

#include <gtest/gtest.h>

namespace {

using Exporter = VestrelDataImporterExporter;

TEST(VestrelDataImporterExporterTest, RecordRoundTrip)
{
    // CreatePair ends its line itself, whereas KeyValueToString does not, hence the added line
    // breaks. The last field has none, so reading also has to cope with a final line that just
    // ends.
    const std::string record = Exporter::CreatePair(Exporter::APP_KEY_ID, "halcyra")
        + Exporter::KeyValueToString("url", "https://vestrel.com/a:b") + "\n"
        + Exporter::KeyValueToString("count", 42) + "\n" + Exporter::KeyValueToString("enabled", true) + "\n"
        + Exporter::KeyValueToString("colour", engine::Color(0.5f, 0.0f, 1.0f)) + "\n"
        + Exporter::KeyValueToString("missing", static_cast<const char*>(nullptr));
    EXPECT_EQ(record, "app:halcyra\nurl:https://vestrel.com/a:b\ncount:42\nenabled:true\ncolour:7F00FF\nmissing:");

    // The one position is shared by all the reads below. Each read moves it past one line, so
    // fields must be asked for in the order they were written.
    std::size_t from = 0;
    std::string text;
    int number = 0;
    bool flag = false;
    engine::Color colour;
    EXPECT_TRUE(Exporter::ReadNextFieldFromData(record, "app", from, text, ""));
    EXPECT_EQ(text, "halcyra");
    // Only the first colon splits.
    EXPECT_TRUE(Exporter::ReadNextFieldFromData(record, "url", from, text, ""));
    EXPECT_EQ(text, "https://vestrel.com/a:b");
    EXPECT_TRUE(Exporter::ReadNextFieldFromData(record, "count", from, number, -1));
    EXPECT_EQ(number, 42);
    EXPECT_TRUE(Exporter::ReadNextFieldFromData(record, "enabled", from, flag, false));
    EXPECT_TRUE(flag);
    EXPECT_TRUE(Exporter::ReadNextFieldFromData(record, "colour", from, colour, engine::Color::White()));
    // The record holds 7F for the 0.5 that was written, so 127/255 comes back and not the exact
    // value.
    EXPECT_EQ(colour, engine::Color(127 / 255.0f, 0, 1));
    // A key with nothing after the colon counts as found, so the text is empty and the default "d"
    // is not used.
    EXPECT_TRUE(Exporter::ReadNextFieldFromData(record, "missing", from, text, "d"));
    EXPECT_EQ(text, "");
    EXPECT_EQ(from, record.size());
    EXPECT_EQ(Exporter::ReadNextLineFromData(record, from), "");
}

TEST(VestrelDataImporterExporterTest, UnexpectedLinesGiveDefaultsAndAreConsumed)
{
    // Each read below uses up one of these lines whether or not it succeeds.
    const std::string record = "  name:Ada \r\nno separator here\ncount:twelve\nflag:TRUE\n";
    std::size_t from = 0;
    std::string text;
    int number = 0;
    bool flag = true;
    // A different key: default, line consumed.
    EXPECT_FALSE(Exporter::ReadNextFieldFromData(record, "title", from, text, "none"));
    EXPECT_EQ(text, "none");
    EXPECT_FALSE(Exporter::ReadNextFieldFromData(record, "anything", from, text, "none"));
    // The key matches here, but "twelve" is no number, so the read still fails and gives the
    // default 3.
    EXPECT_FALSE(Exporter::ReadNextFieldFromData(record, "count", from, number, 3));
    EXPECT_EQ(number, 3);
    // The key matches, but only exactly "true" is true.
    EXPECT_TRUE(Exporter::ReadNextFieldFromData(record, "flag", from, flag, true));
    EXPECT_FALSE(flag);

    std::string key, value;
    EXPECT_FALSE(Exporter::ReadPairFromString("no colon", key, value));
    // A lone colon is a valid pair with an empty key and value; only a missing colon is refused.
    EXPECT_TRUE(Exporter::ReadPairFromString(":", key, value));
    EXPECT_EQ(key, "");
    EXPECT_EQ(value, "");
    from = 0;
    // Blanks around the line and the carriage return before the line feed are removed.
    EXPECT_EQ(Exporter::ReadNextLineFromData(record, from), "name:Ada");
}

TEST(ConversionsTest, VectorsAndRotations)
{
    EXPECT_EQ(Conversions::Vector2ToString({ 0.5f, -2 }), "0.5 -2");
    EXPECT_EQ(Conversions::Vector3ToString({ 1, 0.1f, 1e-5f }), "1 0.1 1e-05");
    Conversions::Quaternion q { 0, 0.7071068f, 0, 0.7071068f };
    // The text must carry enough digits to restore exactly the same floats.
    EXPECT_EQ(Conversions::StringToQuaternion(Conversions::QuaternionToString(q), {}), q);
    EXPECT_EQ(Conversions::StringToVector3("1 2 3", {}), (Conversions::Vector3 { 1, 2, 3 }));

    // No bad text contains a 9, so this value can only be the fallback. Exactly two finite numbers
    // with a single space between them are accepted; 1e999 is too large for a float.
    const Conversions::Vector2 fallback { 9, 9 };
    for (const char* bad : { "", "1", "1 2 3", "1  2", "1 x", "1 2 ", "nan 1", "1e999 0" })
        EXPECT_EQ(Conversions::StringToVector2(bad, fallback), fallback) << bad;
}

TEST(ConversionsTest, Integers)
{
    EXPECT_EQ(Conversions::StringToInt("42", 0), 42);
    EXPECT_EQ(Conversions::StringToInt(" -7 ", 0), -7);
    EXPECT_EQ(Conversions::StringToInt("+3", 0), 3);
    // 2147483648 is one more than the largest 32-bit int, and must give the default instead of
    // wrapping to a negative number.
    for (const char* bad : { "", "4x", "x", "2147483648", "1.0", "+" })
        EXPECT_EQ(Conversions::StringToInt(bad, -99), -99) << bad;
    // The smallest int is written as a subtraction because 2147483648 by itself does not fit an
    // int.
    EXPECT_EQ(Conversions::IntToString(-2147483647 - 1), "-2147483648");
}

}
