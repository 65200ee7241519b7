// Byte-level operations: big-endian integers, CRC-32,
// hexadecimal and Base64 texts, and files as Base64.
#include "framework/util/ByteTools.h"

#include "engine/resources/WholeFile.h"
#include "framework/app/VestrelApp.h"
#include "framework/util/TextTools.h"

#include <array>

namespace {

// Turns bytes into integers, checksums and printable text, and back. The stream readers build on
// ReadBytesFromBinary, whose result size tells whether the stream ran short. Base64 goes through
// one encoder, BytesToBase64, and one strict decoder, Base64ToBytes; the text and file variants
// move bytes in and out of strings around those two. Calls share no changing state, just the
// constant alphabet and a CRC table.
constexpr const char* BASE64_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverse of the alphabet above: 'a' gives 26 and '/' gives 63. Anything else gives -1, "="
// included, so padding in the middle of a text makes the decoder fail.
int Base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// Entry n is what remains after shifting the eight bits of n through the reflected polynomial,
// lowest bit first, so Crc32Value can take a whole byte per step. Entry 128 shifts down to 1 and
// then becomes 0xEDB88320.
std::array<std::uint32_t, 256> MakeCrcTable()
{
    std::array<std::uint32_t, 256> table {};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

}

int ByteTools::ToIntFromBigEndian(const std::uint8_t bytes[4])
{
    // Widened to unsigned first, so a top byte of 0x80 or more does not shift into the sign bit of
    // an int. FF FF FF FE gives 0xFFFFFFFE, which is -2 once signed.
    std::uint32_t word = (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) | (std::uint32_t(bytes[2]) << 8)
        | std::uint32_t(bytes[3]);
    return static_cast<int>(static_cast<std::int32_t>(word));
}

std::int32_t ByteTools::ToBigEndian(std::int32_t value)
{
    auto word = static_cast<std::uint32_t>(value);
    std::uint8_t bytes[4] = { static_cast<std::uint8_t>(word >> 24), static_cast<std::uint8_t>(word >> 16),
                              static_cast<std::uint8_t>(word >> 8), static_cast<std::uint8_t>(word) };
    // Lay the bytes out most significant first in memory, as a file would hold them.
    std::uint32_t inMemory = 0;
    auto* out = reinterpret_cast<std::uint8_t*>(&inMemory);
    for (int i = 0; i < 4; ++i)
        out[i] = bytes[i];
    // On a little-endian machine 1 comes back as 0x01000000; on a big-endian one the value is
    // unchanged.
    return static_cast<std::int32_t>(inMemory);
}

std::uint32_t ByteTools::Crc32Value(const std::uint8_t* data, std::size_t size)
{
    static const std::array<std::uint32_t, 256> table = MakeCrcTable();
    // Starting from all ones makes leading zero bytes count; with the final inversion, empty input
    // gives 0.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

ByteTools::Bytes ByteTools::Crc32(const Bytes& bytes)
{
    std::uint32_t crc = Crc32Value(bytes.data(), bytes.size());
    return { static_cast<std::uint8_t>(crc >> 24), static_cast<std::uint8_t>(crc >> 16), static_cast<std::uint8_t>(crc >> 8),
             static_cast<std::uint8_t>(crc) };
}

std::string ByteTools::HexStringFromBytes(const Bytes& bytes)
{
    static constexpr const char* HEX = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        text += HEX[b >> 4];
        text += HEX[b & 0x0F];
    }
    return text;
}

ByteTools::Bytes ByteTools::ReadBytesFromBinary(std::istream& reader, std::size_t n)
{
    Bytes bytes(n);
    reader.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(n));
    // After a short read the tail is still zero filler, so the result is cut to what arrived.
    bytes.resize(static_cast<std::size_t>(reader.gcount()));
    return bytes;
}

std::string ByteTools::ReadStringFromBinary(std::istream& reader, std::size_t n)
{
    Bytes bytes = ReadBytesFromBinary(reader, n);
    return std::string(bytes.begin(), bytes.end());
}

int ByteTools::ReadIntBigEndianFromBinary(std::istream& reader)
{
    Bytes bytes = ReadBytesFromBinary(reader, 4);
    // A stored 0 gives the same result as a short stream; only the stream's state tells them
    // apart.
    if (bytes.size() < 4)
        return 0;
    return ToIntFromBigEndian(bytes.data());
}

std::string ByteTools::BytesToBase64(const Bytes& bytes)
{
    std::string text;
    // Each started group of three bytes takes four characters: for 4 bytes, (4 + 2) / 3 * 4 = 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t group = (std::uint32_t(bytes[i]) << 16) | (std::uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
        text += BASE64_ALPHABET[(group >> 18) & 63];
        text += BASE64_ALPHABET[(group >> 12) & 63];
        text += BASE64_ALPHABET[(group >> 6) & 63];
        text += BASE64_ALPHABET[group & 63];
    }
    std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The missing low bytes count as zero. The single byte 0x4D gives the group 0x4D0000,
        // hence the values 19 and 16 and the text "TQ==".
        std::uint32_t group = std::uint32_t(bytes[i]) << 16;
        if (rest == 2)
            group |= std::uint32_t(bytes[i + 1]) << 8;
        text += BASE64_ALPHABET[(group >> 18) & 63];
        text += BASE64_ALPHABET[(group >> 12) & 63];
        text += rest == 2 ? BASE64_ALPHABET[(group >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

bool ByteTools::Base64ToBytes(std::string_view text, Bytes& bytes)
{
    bytes.clear();
    // 1. Keep the meaningful characters; blanks and line ends are layout only.
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        clean += c;
    }
    // Text without its padding is refused here. Empty text passes and decodes to no bytes, which
    // is a success.
    if (clean.size() % 4 != 0)
        return false;
    // 2. Padding: at most two "=", only at the very end.
    std::size_t padding = 0;
    // A third "=" stays in the body, where Base64Value refuses it.
    while (padding < 2 && padding < clean.size() && clean[clean.size() - 1 - padding] == '=')
        ++padding;
    std::string_view body(clean.data(), clean.size() - padding);
    // 3. Decode groups of four characters into three bytes.
    bytes.reserve(body.size() / 4 * 3 + 2);
    std::uint32_t group = 0;
    int bits = 0;
    for (char c : body) {
        int value = Base64Value(c);
        if (value < 0) {
            bytes.clear();
            return false;
        }
        // group is never cleared: bits already written out drift upward and fall off the top, and
        // only the low ones are read. Over four characters, bits goes 6, 12 to 4, 10 to 2, 8 to 0.
        group = (group << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>((group >> bits) & 0xFF));
        }
    }
    // Bits left below a byte must be zero in canonical Base64.
    if ((group & ((1u << bits) - 1)) != 0) {
        // "TQ==" leaves four zero bits and passes; "TR==" leaves 0001 for the same byte and is
        // refused.
        bytes.clear();
        return false;
    }
    return true;
}

std::string ByteTools::ToBase64(std::string_view text) { return BytesToBase64(Bytes(text.begin(), text.end())); }

std::string ByteTools::FromBase64(std::string_view text)
{
    Bytes bytes;
    if (!Base64ToBytes(text, bytes))
        return "";
    std::string decoded(bytes.begin(), bytes.end());
    // Well-formed Base64 can carry any bytes, so the result is checked before it counts as text.
    if (!TextTools::IsValidUtf8(decoded))
        return "";
    return decoded;
}

std::string ByteTools::FileToBase64(const std::string& path)
{
    if (path.empty())
        return "";
    std::string text;
    if (engine::WholeFile::Read(path, text) != engine::WholeFile::Status::Done)
        return "";
    return BytesToBase64(Bytes(text.begin(), text.end()));
}

bool ByteTools::SaveFileFromBase64String(std::string_view data, const std::string& path)
{
    Bytes bytes;
    // Decoding comes before the write, so malformed data never touches the file at path.
    if (!Base64ToBytes(data, bytes)) {
        VestrelApp::AddLineToLog("VestrelTools. Not Base64, nothing written to " + path);
        return false;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return engine::WholeFile::Write(path, text) == engine::WholeFile::Status::Done;
}
