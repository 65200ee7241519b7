// Whether a text bundled into the game is word for word part of the installed
// Debian file it was copied from: both sides with their blanks and line
// breaks collapsed, and the copyright format's "." lines (which stand for
// empty lines) taken out of the Debian file.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace debiantext {

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

inline std::string Collapsed(std::string_view text)
{
    std::string result;
    bool blank = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            blank = !result.empty();
            continue;
        }
        if (blank)
            result += ' ';
        blank = false;
        result += c;
    }
    return result;
}

inline std::string WithoutDotLines(const std::string& text)
{
    std::istringstream lines(text);
    std::string line, result;
    while (std::getline(lines, line)) {
        size_t first = line.find_first_not_of(" \t");
        if (first != std::string::npos && line[first] == '.' && line.find_first_not_of(" \t", first + 1) == std::string::npos)
            line.clear();
        result += line + "\n";
    }
    return result;
}

// True when `bundled` is not empty and occurs in the file at `path`.
inline bool IsCopiedFrom(std::string_view bundled, const std::string& path)
{
    std::string ours = Collapsed(bundled);
    return !ours.empty() && Collapsed(WithoutDotLines(ReadFile(path))).find(ours) != std::string::npos;
}

}
