// Writes the text pack of every language the game offers but English, and
// the long licence texts (licences.txt), into a folder: the files the browser
// build fetches, since it carries only English and none of those built in. Built by emscripten from the full tables and run under node by
// tools/web.sh:
//   node halcyra_text_packs.js DIR
#include <emscripten.h>

#include <cstdio>
#include <string>

#include "framework/text/LicenceTexts.h"
#include "model/catalogue/GameLanguages.h"
#include "model/catalogue/TextPack.h"

EM_JS(int, hw_write_file, (const char* path, const char* bytes, int length), {
    try {
        require('fs').writeFileSync(UTF8ToString(path), HEAPU8.subarray(bytes, bytes + length));
        return 1;
    } catch (e) {
        console.error(e.message);
        return 0;
    }
});

namespace {

bool WriteFile(const std::string& path, const std::string& bytes)
{
    return hw_write_file(path.c_str(), bytes.data(), static_cast<int>(bytes.size())) != 0;
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: node halcyra_text_packs.js DIR\n");
        return 2;
    }
    std::string dir = argv[1];
    for (const GameLanguage& language : GetGameLanguages()) {
        if (language.column == 0)
            continue;
        std::string path = dir + "/" + TextPack::FileName(language);
        if (!WriteFile(path, TextPack::Write(language))) {
            std::fprintf(stderr, "%s could not be written\n", path.c_str());
            return 1;
        }
    }
    if (!WriteFile(dir + "/licences.txt", LicenceTexts::WriteFile())) {
        std::fprintf(stderr, "%s/licences.txt could not be written\n", dir.c_str());
        return 1;
    }
    return 0;
}
