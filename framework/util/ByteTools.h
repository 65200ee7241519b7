// Byte-level operations of the framework toolbox: big-endian integers,
// CRC-32, hexadecimal and Base64 texts, and files as Base64.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

class ByteTools {
public:
    using Bytes = std::vector<std::uint8_t>;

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
};
