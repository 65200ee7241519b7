// The toolbox: Chinese line breaking, integer lists, shuffles over a scripted
// generator, URL escaping and requests, and the text helpers.
#include "engine/scene/Node.h"
#include "framework/util/VestrelTools.h"

#include "../app/FoundationTestSupport.h"

#include <numeric>

namespace {

// Repeats one ideograph: "一" is three bytes of UTF-8.
std::string Ideographs(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "\xE4\xB8\x80";
    return text;
}

// Marks that may not start a line. Each is a single code point of three bytes, so a count of bytes
// would break the lines elsewhere.
const std::string FULL_STOP = "\xE3\x80\x82";   // 。
const std::string COMMA = "\xEF\xBC\x8C";       // ，
const std::string CLOSE_QUOTE = "\xE3\x80\x8D"; // 」

TEST(VestrelToolsTest, ChineseLinesBreakEveryTwelveCodePoints)
{
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    // The count starts anew after each break. Twelve ideographs and a comma end the first line, so
    // of the thirteen that follow, twelve fill the second and one is left. Likewise "iPod" after
    // nine ideographs runs to thirteen before the break. A line that is exactly full gets its
    // break even at the end of the text.
    const Case cases[] = {
        { "PunctuationPulledOntoTheEndedLine", Ideographs(12) + FULL_STOP, Ideographs(12) + FULL_STOP + "\n" },
        { "ExactMultipleEndsWithABreak", Ideographs(24), Ideographs(12) + "\n" + Ideographs(12) + "\n" },
        { "PulledPunctuationShiftsLaterBreaks", Ideographs(12) + COMMA + Ideographs(13),
          Ideographs(12) + COMMA + "\n" + Ideographs(12) + "\n" + Ideographs(1) },
        { "RunOfPunctuationAllPulled", Ideographs(12) + FULL_STOP + CLOSE_QUOTE + Ideographs(2),
          Ideographs(12) + FULL_STOP + CLOSE_QUOTE + "\n" + Ideographs(2) },
        { "PunctuationInsideALineStays", Ideographs(3) + COMMA + Ideographs(3), Ideographs(3) + COMMA + Ideographs(3) },
        // A Latin word across the break point stays whole; the space after it
        // does not start the next line.
        { "LatinWordKeptWhole", Ideographs(9) + "iPod touch", Ideographs(9) + "iPod\ntouch" },
        { "LatinWordShiftsLaterBreaks", Ideographs(10) + "Windows" + Ideographs(13),
          Ideographs(10) + "Windows\n" + Ideographs(12) + "\n" + Ideographs(1) },
        { "Short", Ideographs(5), Ideographs(5) },
        { "Empty", "", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(VestrelTools::FormatChineseOrJapaneseText(c.text, 12), c.expected) << c.name;
}

TEST(VestrelToolsTest, LineBreakingKeepsEveryByteOfMalformedText)
{
    // Two stray bytes, a truncated sequence and an overlong "/" count one each.
    const std::string text = "\xFF\xFE" "a" "\xE4\xB8\x80" "\xE4\xB8" "\xC0\xAF";
    // Each byte that is part of no whole character counts as one: FF, FE and "a" fill the first
    // line, the ideograph, E4 and B8 the second, and C0 and AF are left over.
    std::string formatted = VestrelTools::FormatChineseOrJapaneseText(text, 3);
    EXPECT_EQ(formatted, "\xFF\xFE" "a\n" "\xE4\xB8\x80" "\xE4\xB8\n" "\xC0\xAF");
    EXPECT_FALSE(VestrelTools::IsValidUtf8(text));
    EXPECT_TRUE(VestrelTools::IsValidUtf8(Ideographs(3) + "abc"));
}

TEST(VestrelToolsTest, IntegerListsAsText)
{
    // The separator stands between the numbers only and may be longer than one character, while
    // splitting below takes a single character.
    EXPECT_EQ(VestrelTools::ImplodeIntegerList(",", { 2, 0, 1 }), "2,0,1");
    EXPECT_EQ(VestrelTools::ImplodeIntegerList(", ", { -4, 7 }), "-4, 7");
    EXPECT_EQ(VestrelTools::ImplodeIntegerList(",", {}), "");

    struct Case {
        const char* text;
        std::vector<int> expected;
    };
    // One bad item empties the whole list, so the 2 of "2,x" is lost too. A blank before a number
    // is allowed; an empty item, a fraction, a hexadecimal number and a value too large for an int
    // are not. An empty list can therefore mean empty text or bad text.
    const Case cases[] = {
        { "2,0,1", { 2, 0, 1 } }, { "-3", { -3 } },   { " 4, 5", { 4, 5 } }, { "", {} },
        { "2,x", {} },            { "1,,2", {} },     { "1,", {} },          { "3.5", {} },
        { "99999999999", {} },    { "0x10", {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(VestrelTools::ExplodeIntegerList(',', c.text), c.expected) << c.text;
}

// The fixture's random generator answers from its script and records the bounds of each call, so a
// test can fix the outcome and check what was asked for.
class ShuffleTest : public FoundationTest { };

TEST_F(ShuffleTest, TwoElementsAlwaysSwap)
{
    // The upper bound of a draw is excluded, so position 1 can only get 0. An element is never
    // swapped with itself, which is why two elements cannot keep their order.
    for (int i = 0; i < 3; ++i) {
        std::vector<char> pair = { 'a', 'b' };
        VestrelTools::Shuffle(pair);
        EXPECT_EQ(pair, (std::vector<char> { 'b', 'a' }));
    }
    EXPECT_EQ(random.calls, (std::vector<std::pair<int, int>> { { 0, 1 }, { 0, 1 }, { 0, 1 } }));
}

TEST_F(ShuffleTest, DrawsBelowEachPositionFromTheBack)
{
    std::vector<int> list = { 10, 11, 12, 13, 14 };
    // Step by step: 10 11 14 13 12, then 13 11 14 10 12, then 13 14 11 10 12, then 14 13 11 10 12.
    // The size -1 stands for the whole list.
    random.script = { 2, 0, 1, 0 };
    VestrelTools::Shuffle(list, -1);
    // n=4 swaps 2<->4, n=3 swaps 0<->3, n=2 swaps 1<->2, n=1 swaps 0<->1.
    EXPECT_EQ(random.calls, (std::vector<std::pair<int, int>> { { 0, 4 }, { 0, 3 }, { 0, 2 }, { 0, 1 } }));
    EXPECT_EQ(list, (std::vector<int> { 14, 13, 11, 10, 12 }));
}

TEST_F(ShuffleTest, MaxSizeLeavesTheRestAlone)
{
    std::vector<int> list = { 1, 2, 3, 4 };
    // Only positions 0 and 1 take part, which needs a single draw.
    VestrelTools::Shuffle(list, 2);
    EXPECT_EQ(list, (std::vector<int> { 2, 1, 3, 4 }));
    std::vector<int> single = { 7 };
    VestrelTools::Shuffle(single);
    std::vector<int> none;
    VestrelTools::Shuffle(none);
    // The one call is from the first shuffle; a list of one element or none draws nothing.
    EXPECT_EQ(random.calls.size(), 1u);
}

TEST_F(ShuffleTest, IntervalSwapsEachPositionWithOneInsideIt)
{
    std::vector<int> list = { 0, 1, 2, 3, 4, 5 };
    random.script = { 4, 2, 3 };
    // Both ends belong to the interval, so the draws run from 2 to below 5. The bounds stay the
    // same for each position, so here an element may be swapped with itself, unlike in Shuffle.
    // The list goes 0 1 4 3 2 5, then 0 1 3 4 2 5, then 0 1 3 2 4 5.
    VestrelTools::ShuffleInterval(list, 2, 4);
    EXPECT_EQ(random.calls, (std::vector<std::pair<int, int>> { { 2, 5 }, { 2, 5 }, { 2, 5 } }));
    // i=2 <-> 4, i=3 <-> 2, i=4 <-> 3.
    EXPECT_EQ(list, (std::vector<int> { 0, 1, 3, 2, 4, 5 }));
}

TEST_F(ShuffleTest, ChildrenTakeTheShuffledOrder)
{
    engine::Node parent("List");
    for (const char* name : { "a", "b", "c", "d" })
        parent.AddChild(name);
    random.script = { 0, 1, 0 };
    VestrelTools::ShuffleChildren(parent);
    // Indices [0,1,2,3]: n=3 swaps 0<->3, n=2 swaps 1<->2, n=1 swaps 0<->1 -> [2,3,1,0].
    std::string order;
    // Each shuffled index names the old child that now stands at that place: 2, 3, 1, 0 reads c,
    // d, b, a.
    for (int i = 0; i < parent.GetChildCount(); ++i)
        order += parent.GetChild(i).GetName();
    EXPECT_EQ(order, "cdba");

    VestrelTools::DeleteAllChildren(parent);
    // The count is zero before the flush below, so the children leave their parent at once.
    EXPECT_EQ(parent.GetChildCount(), 0);
    engine::Node::FlushDestroyed();
}

TEST_F(ShuffleTest, InvalidIntervalsDrawNothing)
{
    std::vector<int> list = { 0, 1, 2 };
    // A negative first, a negative last, a single position, a reversed pair, and a last position
    // equal to the size, one past the end. Each is turned down before the first draw, so the list
    // stays as it was.
    for (auto [first, last] : std::vector<std::pair<int, int>> { { -1, 2 }, { 0, -1 }, { 1, 1 }, { 2, 1 }, { 0, 3 } })
        VestrelTools::ShuffleInterval(list, first, last);
    EXPECT_TRUE(random.calls.empty());
    EXPECT_EQ(list, (std::vector<int> { 0, 1, 2 }));
}

TEST(VestrelToolsTest, EscapeUrlWritesBlanksAsPercentTwenty)
{
    EXPECT_EQ(VestrelTools::EscapeURL("Halcyra feedback"), "Halcyra%20feedback");
    // A plus sign is escaped as well, so it cannot be read back as a blank.
    EXPECT_EQ(VestrelTools::EscapeURL("a+b&c=d/e?f#g"), "a%2Bb%26c%3Dd%2Fe%3Ff%23g");
    // Escaping works on bytes: the accented letter is two bytes in UTF-8 and becomes two escapes,
    // with capital hexadecimal digits.
    EXPECT_EQ(VestrelTools::EscapeURL("caf\xC3\xA9 -_.~"), "caf%C3%A9%20-_.~");
    EXPECT_EQ(VestrelTools::EscapeURL(""), "");
}

TEST_F(FoundationTest, SendEmailOpensAMailtoAddress)
{
    // The body field is written even when the body is empty.
    VestrelTools::RequestSendEmail("halcyra@vestrel.com", "Halcyra: feedback & ideas", "");
    EXPECT_EQ(device.openedUrls,
              std::vector<std::string> { "mailto:halcyra@vestrel.com?subject=Halcyra%3A%20feedback%20%26%20ideas&body=" });

    // An address cannot smuggle in headers or a second recipient.
    device.openedUrls.clear();
    // In the address the @ stays as it is but the question mark is escaped, so the first plain
    // question mark is the one before the subject.
    VestrelTools::RequestSendEmail("a@b.c?cc=x@y.z&bcc=q#frag", "Hi", "Body\nline");
    EXPECT_EQ(device.openedUrls,
              std::vector<std::string> { "mailto:a@b.c%3Fcc%3Dx@y.z%26bcc%3Dq%23frag?subject=Hi&body=Body%0Aline" });
}

TEST_F(FoundationTest, RateWithoutAnApplicationOpensNothing)
{
    VestrelTools::RequestRate();
    EXPECT_TRUE(device.openedUrls.empty());
}

TEST_F(FoundationTest, ClipboardAndToastGoToTheDevice)
{
    VestrelTools::CopyToClipboard("log");
    VestrelTools::ShowToast("Copied");
    EXPECT_EQ(device.clipboard, "log");
    EXPECT_EQ(device.toasts, std::vector<std::string> { "Copied" });
}

TEST(VestrelToolsTest, PrefixSuffixAndFileNames)
{
    EXPECT_EQ(VestrelTools::RemovePrefix("Cards/Art", "Cards/"), "Art");
    // The text occurs, but not at the front, so nothing is removed.
    EXPECT_EQ(VestrelTools::RemovePrefix("Cards/Art", "Art"), "Cards/Art");
    EXPECT_EQ(VestrelTools::RemovePrefix("abc", ""), "abc");
    EXPECT_EQ(VestrelTools::RemoveSuffix("icon.png", ".png"), "icon");
    EXPECT_EQ(VestrelTools::RemoveSuffix("icon.png", ".jpg"), "icon.png");
    EXPECT_EQ(VestrelTools::RemovePrefixAndSuffix("[x]", "[", "]"), "x");
    // The prefix goes first, so an overlapping suffix is tested on what is left.
    EXPECT_EQ(VestrelTools::RemovePrefixAndSuffix("aba", "ab", "ba"), "a");
    // The prefix uses up the only letter, and the suffix finds nothing left to match.
    EXPECT_EQ(VestrelTools::RemovePrefixAndSuffix("a", "a", "a"), "");

    // Both kinds of slash separate folders, and a path that ends in one has an empty file name.
    EXPECT_EQ(VestrelTools::GetFileNameFromPath("Cards\\Waterloo"), "Waterloo");
    EXPECT_EQ(VestrelTools::GetFileNameFromPath("/data/sounds/bell.wav"), "bell.wav");
    EXPECT_EQ(VestrelTools::GetFileNameFromPath("plain"), "plain");
    EXPECT_EQ(VestrelTools::GetFileNameFromPath("dir/"), "");
}

TEST(VestrelToolsTest, SubArrayAndIn)
{
    std::vector<int> data(6);
    std::iota(data.begin(), data.end(), 0);
    // The last argument is a length and not an end position: three elements from position 2.
    EXPECT_EQ(VestrelTools::SubArray(data, 2, 3), (std::vector<int> { 2, 3, 4 }));
    // Starting right behind the last element is allowed when nothing is asked for.
    EXPECT_EQ(VestrelTools::SubArray(data, 6, 0), std::vector<int> {});
    EXPECT_TRUE(VestrelTools::In(4, data));
    EXPECT_FALSE(VestrelTools::In(9, data));
}

TEST(VestrelToolsTest, DeviceFactsOfTheDesktop)
{
    EXPECT_FALSE(VestrelTools::IsIosWithAppTrackingTransparencySupport());
    // -1 is the answer where there is no Android, so a check for a minimum level fails here.
    EXPECT_EQ(VestrelTools::GetAndroidSdkLevel(), -1);
}

}
