// The framework's static toolbox: line breaking for Chinese and Japanese,
// integer lists as text, random shuffles, e-mail and rate requests, text and
// path helpers, and small byte-level encodings (Base64, CRC-32, big-endian).
#pragma once

#include "engine/Services.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class AppFeatures;

namespace engine {
class Node;
}

class VestrelTools {
public:
    using Bytes = std::vector<std::uint8_t>;

    // --- Texts ---

    // Inserts a line break after every charsPerLine characters (code points,
    // not bytes); closing punctuation right after a break point is pulled onto
    // the ended line. Invalid UTF-8 bytes pass through as one character each.
    static std::string FormatChineseOrJapaneseText(std::string_view text, int charsPerLine);
    // True for the eight closing punctuation marks that never start a line.
    static bool IsChineseBreakCharacter(char32_t c);

    static std::string ImplodeIntegerList(std::string_view glue, const std::vector<int>& items);
    // Empty when text is "" or any piece is not a decimal integer.
    static std::vector<int> ExplodeIntegerList(char separator, std::string_view text);

    // Percent-encoding for a URL query: everything but A-Z a-z 0-9 - _ . ~ is
    // written as %XX (a blank as %20, never "+").
    static std::string EscapeURL(std::string_view url);

    static std::string RemovePrefix(std::string_view text, std::string_view prefix);
    static std::string RemoveSuffix(std::string_view text, std::string_view suffix);
    static std::string RemovePrefixAndSuffix(std::string_view text, std::string_view prefix, std::string_view suffix);
    // The part after the last "/" or "\".
    static std::string GetFileNameFromPath(std::string_view path);

    // --- Lists ---

    // Shuffles the first maxSize elements in place (-1: all). An element never
    // stays where it is: position n always receives one from before it.
    template <typename T>
    static void Shuffle(std::vector<T>& list, int maxSize = -1)
    {
        int n = maxSize == -1 ? static_cast<int>(list.size()) : maxSize;
        assert(n <= static_cast<int>(list.size()) && "Shuffle: maxSize beyond the list");
        n = std::min(n, static_cast<int>(list.size()));
        while (n > 1) {
            n = n - 1;
            int k = engine::Services::Random().Range(0, n);
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }

    // Shuffles the elements first..last (inclusive); ignores an invalid interval.
    template <typename T>
    static void ShuffleInterval(std::vector<T>& list, int first, int last)
    {
        if (first < 0 || last < 0 || first >= last || last >= static_cast<int>(list.size()))
            return;
        for (int i = first; i <= last; ++i) {
            int j = engine::Services::Random().Range(first, last + 1);
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }

    template <typename T, typename U>
    static bool In(const T& value, const std::vector<U>& values)
    {
        return std::find(values.begin(), values.end(), value) != values.end();
    }

    // length elements of data from index, as a new list.
    template <typename T>
    static std::vector<T> SubArray(const std::vector<T>& data, std::size_t index, std::size_t length)
    {
        assert(index <= data.size() && length <= data.size() - index && "SubArray: range beyond the data");
        index = std::min(index, data.size());
        length = std::min(length, data.size() - index);
        return std::vector<T>(data.begin() + static_cast<std::ptrdiff_t>(index),
                              data.begin() + static_cast<std::ptrdiff_t>(index + length));
    }

    // --- User-interface nodes ---

    // Gives the children of parent a random order (Shuffle over their indices).
    static void ShuffleChildren(engine::Node& parent);
    // Collects every child first, then destroys each.
    static void DeleteAllChildren(engine::Node& parent);

    // --- Requests and device ---

    // Opens "mailto:" + email with the escaped subject and body; the address
    // is escaped as well, all but its "@".
    static void RequestSendEmail(std::string_view email, std::string_view subject, std::string_view body);
    // Opens the application's rate link; nothing when there is none.
    static void RequestRate();
    // Always false: no App Tracking Transparency outside iOS.
    static bool IsIosWithAppTrackingTransparencySupport() { return false; }
    // The Android SDK level; -1 on the desktop, where there is none.
    static int GetAndroidSdkLevel() { return -1; }
    static void CopyToClipboard(const std::string& text);
    static void ShowToast(const std::string& text);

    // --- App features ---

    // A new instance of the game's AppFeatures class, from the factory the game
    // registered; nullptr when none is registered.
    static std::unique_ptr<AppFeatures> CreateSpecificAppFeatures();
    static void RegisterAppFeaturesFactory(std::function<std::unique_ptr<AppFeatures>()> factory);

    // --- Byte-level operations ---

    static int ToIntFromBigEndian(const std::uint8_t bytes[4]);
    // The bytes of value reordered to big-endian (on a little-endian machine).
    static std::int32_t ToBigEndian(std::int32_t value);
    // CRC-32 of IEEE 802.3, most significant byte first.
    static Bytes Crc32(const Bytes& bytes);
    static std::uint32_t Crc32Value(const std::uint8_t* data, std::size_t size);
    static std::string HexStringFromBytes(const Bytes& bytes);

    // Reads n bytes; fewer when the stream ends first.
    static Bytes ReadBytesFromBinary(std::istream& reader, std::size_t n);
    // Reads n bytes as text (UTF-8 kept as it is).
    static std::string ReadStringFromBinary(std::istream& reader, std::size_t n);
    // Reads 4 bytes as a big-endian signed integer; 0 when the stream ends first.
    static int ReadIntBigEndianFromBinary(std::istream& reader);

    // Base64 of the UTF-8 bytes of text, and back ("" on any failure: bad
    // characters or padding, or bytes that are not UTF-8).
    static std::string ToBase64(std::string_view text);
    static std::string FromBase64(std::string_view text);
    static std::string BytesToBase64(const Bytes& bytes);
    // False for malformed Base64; blanks and line ends are skipped.
    static bool Base64ToBytes(std::string_view text, Bytes& bytes);
    // Base64 of a file's bytes; "" for "", a missing file or a read failure.
    static std::string FileToBase64(const std::string& path);
    static bool SaveFileFromBase64String(std::string_view data, const std::string& path);

    // Whether text is well-formed UTF-8 (no overlong forms, no surrogates).
    static bool IsValidUtf8(std::string_view text);
};
