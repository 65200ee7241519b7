// Parsing of scripted runs.
#include "engine/script/InputScript.h"

#include "engine/resources/WholeFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// The result is a view into the caller's text, so it is valid only as long as that text. A string
// of blanks alone comes back empty.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    // The carriage return is stripped only at the end, where splitting a CRLF file at '\n' leaves
    // it.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// A decimal number as scripts write them ("540", "-0.25", ".5", "1e3"): an
// optional minus, digits with at most one point, an optional exponent, and
// nothing else; nothing for anything else or a number no float holds. (Read
// by hand: libc's number scanner would be most of the browser build's cost
// of the script player.)
std::optional<float> Number(std::string_view s)
{
    // False past the end of the text, so the loops below need no bounds check of their own.
    auto digit = [&](size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; };
    size_t at = 0;
    const bool negative = !s.empty() && s[0] == '-';
    if (negative)
        ++at;
    // All digits gather in one whole number and the point only lowers the exponent: "-0.25" gives
    // mantissa 25 and exponent -2, so 25 / 100, negated at the end.
    double mantissa = 0;
    int exponent = 0;
    int digits = 0;
    for (; digit(at); ++at, ++digits)
        mantissa = mantissa * 10 + (s[at] - '0');
    if (at < s.size() && s[at] == '.') {
        for (++at; digit(at); ++at, ++digits, --exponent)
            mantissa = mantissa * 10 + (s[at] - '0');
    }
    // Counts digits on both sides of the point, so ".5" and "5." pass while "", "-" and "." do
    // not.
    if (digits == 0)
        return std::nullopt;
    if (at < s.size() && (s[at] == 'e' || s[at] == 'E')) {
        ++at;
        const bool down = at < s.size() && s[at] == '-';
        if (at < s.size() && (s[at] == '-' || s[at] == '+'))
            ++at;
        if (!digit(at))
            return std::nullopt;
        // The cap keeps a long run of exponent digits from overflowing the int, and is already far
        // beyond what a double can hold.
        int written = 0;
        for (; digit(at); ++at)
            written = std::min(written * 10 + (s[at] - '0'), 100000);
        // Adds to the shift the point left behind: "1.5e3" has mantissa 15 and exponent -1 + 3 =
        // 2, which makes 1500.
        exponent += down ? -written : written;
    }
    if (at != s.size())
        return std::nullopt;
    // Powers of ten up to 10^22 are exact in a double: one rounding, then the float's.
    const double value = exponent < 0 ? mantissa / std::pow(10.0, -exponent) : mantissa * std::pow(10.0, exponent);
    // The value has no sign yet, so one upper bound serves both signs. "1e39" is refused here,
    // while a number too small for a float, such as "1e-60", becomes 0.
    if (!std::isfinite(value) || value > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(negative ? -value : value);
}

// Several names may share a key, as Escape and Back do. Lookup ignores case and takes the first
// match, so names must differ by more than case.
constexpr std::pair<const char*, Key> KEY_NAMES[] = {
    { "Up", Key::Up },         { "Down", Key::Down },         { "Left", Key::Left },     { "Right", Key::Right },
    { "Tab", Key::Tab },       { "ShiftTab", Key::BackTab },  { "Enter", Key::Enter },   { "Space", Key::Space },
    { "M", Key::M },           { "Escape", Key::Back },       { "Back", Key::Back },     { "Backspace", Key::Backspace },
    { "Delete", Key::Delete }, { "Home", Key::Home },         { "End", Key::End },
};

bool SameLetters(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    // The casts matter: tolower is undefined for negative values, which bytes above 127 have where
    // char is signed.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower((unsigned char)a[i]) != std::tolower((unsigned char)b[i]))
            return false;
    return true;
}

}

std::optional<Key> InputScript::KeyNamed(std::string_view name)
{
    for (const auto& [keyName, key] : KEY_NAMES)
        if (SameLetters(name, keyName))
            return key;
    return std::nullopt;
}

// Takes one line off the front of `source` per turn. The views used on the way point into
// `source`, but steps copy their text into strings, so the finished script doesn't depend on it.
std::optional<InputScript> InputScript::Parse(std::string_view source, std::string& error)
{
    InputScript script;
    if (source.size() > MAX_BYTES) {
        error = "Script is longer than " + std::to_string(MAX_BYTES) + " bytes";
        return std::nullopt;
    }
    int lineNumber = 0;
    while (!source.empty()) {
        size_t end = source.find('\n');
        // Without a further newline `end` is npos, and the min turns that into the length of the
        // last line. The limit applies before trimming, so blanks and a carriage return count. The
        // message adds 1 because lineNumber still holds the previous line.
        if (std::min(end, source.size()) > MAX_LINE_BYTES) {
            error = "Script line " + std::to_string(lineNumber + 1) + ": longer than " + std::to_string(MAX_LINE_BYTES)
                + " bytes";
            return std::nullopt;
        }
        std::string_view line = Trim(source.substr(0, end));
        source = end == std::string_view::npos ? std::string_view {} : source.substr(end + 1);
        // Counted before blank lines and comments are skipped, so the numbers in errors and steps
        // match the file.
        ++lineNumber;
        if (line.empty() || line.front() == '#')
            continue;
        // Command words are matched with their case, unlike key names.
        size_t space = line.find_first_of(" \t");
        std::string_view command = line.substr(0, space);
        std::string_view rest = space == std::string_view::npos ? std::string_view {} : Trim(line.substr(space));
        auto fail = [&](const std::string& why) {
            error = "Script line " + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        };
        Step step;
        step.line = lineNumber;
        if (command == "tap") {
            if (rest.empty())
                return fail("tap needs a node path or X Y");
            size_t gap = rest.find_first_of(" \t");
            std::optional<float> x, y;
            // Only two numbers and nothing more make a point. "540 960" is one, but in "540 960 2"
            // the second part "960 2" is no number, so the whole text becomes a node path. This
            // also lets node names contain spaces.
            if (gap != std::string_view::npos) {
                x = Number(rest.substr(0, gap));
                y = Number(Trim(rest.substr(gap)));
            }
            if (x && y) {
                step.kind = Step::Kind::TapPoint;
                step.point = { *x, *y };
            } else {
                step.kind = Step::Kind::TapNode;
                step.text = std::string(rest);
            }
        } else if (command == "drag") {
            std::vector<float> numbers;
            std::string_view left = rest;
            // Stops at the first word that is no number and leaves it in `left`, so the check
            // below catches both a wrong count and a bad word.
            while (!left.empty()) {
                size_t gap = left.find_first_of(" \t");
                std::optional<float> n = Number(left.substr(0, gap));
                if (!n)
                    break;
                numbers.push_back(*n);
                left = gap == std::string_view::npos ? std::string_view {} : Trim(left.substr(gap));
            }
            if (numbers.size() != 4 || !left.empty())
                return fail("drag needs X Y DX DY");
            step.kind = Step::Kind::Drag;
            step.point = { numbers[0], numbers[1] };
            step.delta = { numbers[2], numbers[3] };
        } else if (command == "back") {
            if (!rest.empty())
                return fail("back takes nothing after it");
            step.kind = Step::Kind::Back;
        } else if (command == "key") {
            std::optional<Key> key = KeyNamed(rest);
            if (!key)
                return fail("key needs one of Up, Down, Left, Right, Tab, ShiftTab, Enter, Space, M, Escape, Backspace, "
                            "Delete, Home, End, not \"" + std::string(rest) + "\"");
            step.kind = Step::Kind::Key;
            step.key = *key;
        } else if (command == "type") {
            if (rest.empty())
                return fail("type needs the text to type");
            step.kind = Step::Kind::Type;
            step.text = std::string(rest);
        } else if (command == "wait") {
            std::optional<float> seconds = Number(rest);
            // The order matters: the value may be read only once it is known to exist. Number
            // never returns NaN or infinity, so the two comparisons cover the whole range.
            if (!seconds || *seconds < 0 || *seconds > 3600)
                return fail("wait needs a number of seconds between 0 and 3600, not \"" + std::string(rest) + "\"");
            step.kind = Step::Kind::Wait;
            step.seconds = *seconds;
        } else if (command == "settle") {
            if (rest != "on" && rest != "off")
                return fail("settle needs on or off, not \"" + std::string(rest) + "\"");
            step.kind = Step::Kind::Settle;
            step.settle = rest == "on";
        } else if (command == "shot") {
            if (rest.empty())
                return fail("shot needs a file name");
            step.kind = Step::Kind::Shot;
            step.text = std::string(rest);
        } else {
            return fail("unknown step \"" + std::string(command) + "\"");
        }
        script.steps.push_back(std::move(step));
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error)
{
    std::string text;
    // The one byte beyond the limit tells a file of exactly MAX_BYTES, which is accepted, from a
    // longer one.
    if (WholeFile::Read(path, text, MAX_BYTES + 1) != WholeFile::Status::Done) {
        error = "Script " + path + " could not be read";
        return std::nullopt;
    }
    // Parse would refuse this text too, but its message could not name the file.
    if (text.size() > MAX_BYTES) {
        error = "Script " + path + " is longer than " + std::to_string(MAX_BYTES) + " bytes";
        return std::nullopt;
    }
    return Parse(text, error);
}

}
