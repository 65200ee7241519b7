// Checks the float <charconv> shim of the browser build against what
// libstdc++ and libc++ give: the shortest text that reads back, the plain
// form unless the exponent form is shorter, and parses that stop where the
// number ends. Built with em++ and run in node by compat.test.mjs; prints
// every mismatch and exits 1 when there is one.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

int failures = 0;

void ExpectText(float value, const char* expected)
{
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, end);
    float back = 0;
    auto parsed = std::from_chars(buffer, end, back);
    if (error != std::errc() || text != expected || back != value || parsed.ptr != end) {
        std::printf("to_chars(%.9g) gave \"%s\", expected \"%s\"\n", double(value), text.c_str(), expected);
        ++failures;
    }
}

void ExpectParse(const char* text, bool ok, int used, float value)
{
    float v = -7;
    auto [ptr, error] = std::from_chars(text, text + std::strlen(text), v);
    bool gotOk = error == std::errc();
    if (gotOk != ok || (ok && (ptr - text != used || v != value)) || (!ok && v != -7)) {
        std::printf("from_chars(\"%s\") gave ok=%d used=%d value=%g\n", text, int(gotOk), int(ptr - text), double(v));
        ++failures;
    }
}

}

int main()
{
    const struct { float value; const char* text; } texts[] = {
        { 0.0f, "0" }, { -0.0f, "-0" }, { 1.0f, "1" }, { 0.1f, "0.1" }, { 0.5f, "0.5" }, { 100.0f, "100" },
        { 1e6f, "1e+06" }, { 1234567.0f, "1234567" }, { 1e-5f, "1e-05" }, { 3.14159274f, "3.1415927" },
        { 0.3f, "0.3" }, { 1e20f, "1e+20" }, { -2.5f, "-2.5" }, { 16777216.0f, "16777216" },
        { 123456789.0f, "123456792" }, { 1e-45f, "1e-45" }, { 3.4028235e38f, "3.4028235e+38" },
    };
    for (const auto& t : texts)
        ExpectText(t.value, t.text);
    ExpectParse("2.25", true, 4, 2.25f);
    ExpectParse("-0.5e1", true, 6, -5.0f);
    ExpectParse("1.", true, 2, 1.0f);
    ExpectParse(".5", true, 2, 0.5f);
    ExpectParse("1e", true, 1, 1.0f);
    ExpectParse("1e5x", true, 3, 100000.0f);
    ExpectParse("", false, 0, 0);
    ExpectParse("abc", false, 0, 0);
    ExpectParse("-", false, 0, 0);
    ExpectParse("+1", false, 0, 0);
    ExpectParse(" 1", false, 0, 0);
    ExpectParse("1e99", false, 0, 0);
    std::printf("%d mismatches\n", failures);
    return failures ? 1 : 0;
}
