// Parsing of scripted runs: each step kind, and one clear line for a bad step.
#include "engine/script/InputScript.h"

#include <gtest/gtest.h>

using engine::InputScript;
using Kind = engine::InputScript::Step::Kind;

namespace {

// Ten source lines give eight steps, since the comment and the blank line yield none. The last
// line has no newline and must still be read.
TEST(InputScriptTest, ParsesEveryStepKind)
{
    std::string error;
    std::optional<InputScript> script = InputScript::Parse("# start\n"
                                                           "tap Canvas/Buttons/Play Button\n"
                                                           "\n"
                                                           "tap 540 960.5\r\n"
                                                           "tap Panel 2\n"
                                                           "drag 540 1500 0 -700.5\n"
                                                           "back\n"
                                                           "type  Año 中文 🏀\n"
                                                           "wait 1.5\n"
                                                           "shot out/gallery.png",
                                                           error);
    // An assertion that stops the test, because the next line dereferences the optional.
    ASSERT_TRUE(script) << error;
    const auto& s = script->Steps();
    ASSERT_EQ(s.size(), 8u);
    EXPECT_EQ(s[0].kind, Kind::TapNode);
    EXPECT_EQ(s[0].text, "Canvas/Buttons/Play Button");
    EXPECT_EQ(s[0].line, 2);
    EXPECT_EQ(s[1].kind, Kind::TapPoint);
    // This line ends in \r\n. The \r has to go before the numbers are read, otherwise "960.5\r"
    // would be no number and the step would turn into a TapNode.
    EXPECT_EQ(s[1].point, (engine::Vec2 { 540, 960.5f }));
    // A path that merely ends in a number is still a path.
    EXPECT_EQ(s[2].kind, Kind::TapNode);
    EXPECT_EQ(s[2].text, "Panel 2");
    EXPECT_EQ(s[3].kind, Kind::Drag);
    EXPECT_EQ(s[3].point, (engine::Vec2 { 540, 1500 }));
    // The first pair of a drag is where it starts, the second how far it moves, not where it ends.
    EXPECT_EQ(s[3].delta, (engine::Vec2 { 0, -700.5f }));
    EXPECT_EQ(s[4].kind, Kind::Back);
    EXPECT_EQ(s[5].kind, Kind::Type);
    // The source has two spaces after "type". Both are dropped, while the spaces inside the text
    // and its multi-byte characters come through unchanged.
    EXPECT_EQ(s[5].text, "Año 中文 🏀");
    EXPECT_EQ(s[6].kind, Kind::Wait);
    EXPECT_FLOAT_EQ(s[6].seconds, 1.5f);
    EXPECT_EQ(s[7].kind, Kind::Shot);
    EXPECT_EQ(s[7].text, "out/gallery.png");
}

// Numbers are read by the script's own reader: every form a script writes,
// nothing around it, and nothing a float cannot hold.
TEST(InputScriptTest, NumbersInEveryWrittenFormAndNothingElse)
{
    // A negative value can mark refusal because a wait never yields one: its range starts at 0.
    const struct {
        const char* number;
        float seconds; // < 0: refused
    } cases[] = {
        { "2", 2 }, { "0.1", 0.1f }, { ".5", 0.5f }, { "5.", 5 }, { "1e1", 10 }, { "2.5E-1", 0.25f },
        { "1e+2", 100 }, { "0003.250", 3.25f }, { "1e-400", 0 },
        { "+1", -1 }, { "1e", -1 }, { "1e-", -1 }, { ".", -1 }, { "-", -1 }, { "1.2.3", -1 }, { "1,5", -1 },
        { "0x10", -1 }, { "inf", -1 }, { "1e400", -1 }, { "1 e2", -1 },
    };
    // Each number goes through a wait step, so a text is refused either for its form or for the 0
    // to 3600 range. The two ends of the exponent differ: 1e-400 is too small for a float and
    // reads as 0, while 1e400 is too large and fails.
    for (const auto& c : cases) {
        std::string error;
        std::optional<InputScript> script = InputScript::Parse(std::string("wait ") + c.number, error);
        if (c.seconds < 0) {
            EXPECT_FALSE(script) << c.number;
            continue;
        }
        ASSERT_TRUE(script) << c.number << ": " << error;
        // Compared exactly, not within a tolerance: the reader has to land on the same float as
        // the literal, so "0.1" must give 0.1f to the last bit.
        EXPECT_EQ(script->Steps()[0].seconds, c.seconds) << c.number;
    }
    std::string error;
    // A drag accepts negative numbers, which a wait would refuse by range, so the leading minus is
    // tested here, together with an exponent: 3e2 is 300.
    std::optional<InputScript> drag = InputScript::Parse("drag -12.75 3e2 -0.5 7", error);
    ASSERT_TRUE(drag) << error;
    EXPECT_EQ(drag->Steps()[0].point, (engine::Vec2 { -12.75f, 300 }));
    EXPECT_EQ(drag->Steps()[0].delta, (engine::Vec2 { -0.5f, 7 }));
}

// The second line has two spaces before its value, which must not become part of it.
TEST(InputScriptTest, SettleIsOnOrOff)
{
    std::string error;
    std::optional<InputScript> script = InputScript::Parse("settle off\nsettle  on", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->Steps().size(), 2u);
    EXPECT_EQ(script->Steps()[0].kind, Kind::Settle);
    EXPECT_FALSE(script->Steps()[0].settle);
    EXPECT_EQ(script->Steps()[1].kind, Kind::Settle);
    EXPECT_TRUE(script->Steps()[1].settle);
}

TEST(InputScriptTest, BadStepsNameTheirLine)
{
    struct Case {
        const char* source;
        const char* message;
    } cases[] = {
        { "jump 3", "Script line 1: unknown step \"jump\"" },
        { "back\ntap", "Script line 2: tap needs a node path or X Y" },
        { "wait soon", "Script line 1: wait needs a number of seconds between 0 and 3600, not \"soon\"" },
        { "wait -1", "Script line 1: wait needs a number of seconds between 0 and 3600, not \"-1\"" },
        { "wait nan", "Script line 1: wait needs a number of seconds between 0 and 3600, not \"nan\"" },
        { "\n\nshot", "Script line 3: shot needs a file name" },
        { "type", "Script line 1: type needs the text to type" },
        { "back now", "Script line 1: back takes nothing after it" },
        { "drag 1 2 3", "Script line 1: drag needs X Y DX DY" },
        { "drag 1 2 3 4 5", "Script line 1: drag needs X Y DX DY" },
        { "key Jump", "Script line 1: key needs one of Up, Down, Left, Right, Tab, ShiftTab, Enter, Space, M, Escape, "
                      "Backspace, Delete, Home, End, not \"Jump\"" },
        { "settle", "Script line 1: settle needs on or off, not \"\"" },
        { "settle maybe", "Script line 1: settle needs on or off, not \"maybe\"" },
        { "key", "Script line 1: key needs one of Up, Down, Left, Right, Tab, ShiftTab, Enter, Space, M, Escape, "
                 "Backspace, Delete, Home, End, not \"\"" },
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a message left by the previous one cannot pass for this
        // one's.
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.source, error)) << c.source;
        EXPECT_EQ(error, c.message);
    }
}

// Two written names differ from the enum: ShiftTab becomes Key::BackTab and Escape becomes
// Key::Back.
TEST(InputScriptTest, KeyStepsNameTheirKeyInAnyCase)
{
    std::string error;
    std::optional<InputScript> script = InputScript::Parse("key Up\nkey shifttab\nkey ESCAPE\nkey m\nkey Space", error);
    ASSERT_TRUE(script) << error;
    std::vector<engine::Key> keys;
    // The keys are gathered first, so that one comparison checks their number, order and values.
    for (const auto& step : script->Steps()) {
        EXPECT_EQ(step.kind, Kind::Key);
        keys.push_back(step.key);
    }
    using engine::Key;
    EXPECT_EQ(keys, (std::vector<Key> { Key::Up, Key::BackTab, Key::Back, Key::M, Key::Space }));
}

// A file that cannot be read fails before there are lines to count, so the message names the path
// instead of a line.
TEST(InputScriptTest, MissingFileIsAnError)
{
    std::string error;
    EXPECT_FALSE(InputScript::Load("/nonexistent/script.txt", error));
    EXPECT_EQ(error, "Script /nonexistent/script.txt could not be read");
}

}

namespace {

TEST(InputScriptTest, OversizedScriptsAndLinesAreRefused)
{
    std::string error;
    // An endless file is refused after its first MAX_BYTES + 1 bytes, not read whole.
    EXPECT_FALSE(InputScript::Load("/dev/zero", error));
    // The endless run of zero bytes has no newline and would also break the line limit. The size
    // message shows that the total is checked first.
    EXPECT_EQ(error, "Script /dev/zero is longer than 1048576 bytes");

    // "type " adds 5 bytes to the 4096, so the line is 4101 long. The short step before it proves
    // that the message names the line at fault.
    std::string longLine = "back\ntype " + std::string(InputScript::MAX_LINE_BYTES, 'a') + "\n";
    EXPECT_FALSE(InputScript::Parse(longLine, error));
    EXPECT_EQ(error, "Script line 2: longer than 4096 bytes");
    // The last line counts too, without its newline.
    EXPECT_FALSE(InputScript::Parse("# " + std::string(InputScript::MAX_LINE_BYTES, '#'), error));
    // The line is a comment, 4098 bytes long: comments are measured like steps.
    EXPECT_EQ(error, "Script line 1: longer than 4096 bytes");

    // 5 + 4091 bytes make exactly 4096, the longest line still accepted.
    std::string atLimit = "type " + std::string(InputScript::MAX_LINE_BYTES - 5, 'a');
    EXPECT_TRUE(InputScript::Parse(atLimit, error)) << error;
    // Many short lines add up to too much as well.
    std::string many;
    // At 5 bytes a turn the loop ends at 1048580, the first multiple of 5 above the limit. No line
    // is near 4096 bytes, so the total alone causes the refusal.
    while (many.size() <= InputScript::MAX_BYTES)
        many += "back\n";
    EXPECT_FALSE(InputScript::Parse(many, error));
    EXPECT_EQ(error, "Script is longer than 1048576 bytes");
    // A folder opens but cannot be read.
    EXPECT_FALSE(InputScript::Load("/tmp", error));
    // The same message as for a missing file: a failed read must not pass as an empty script.
    EXPECT_EQ(error, "Script /tmp could not be read");
}

}
