// The published licence texts, copied at build time from the copies the
// system installs (cmake/LicenceTexts.cmake writes the definitions).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

// The browser build (HALCYRA_FETCHED_LICENCE_TEXTS) carries the four long
// texts as a file beside the page, licences.txt, fetched when a details panel
// first shows one: until then Apache20(), OpenFont(), MitPermission() and
// BsdConditions() are tokens, "{licence/NAME}", that Expand() replaces. The
// other builds carry them built in, and no text holds a token.
class LicenceTexts {
public:
    // The Apache License 2.0, from its title to the end of its appendix, with
    // the appendix's placeholder line "Copyright [yyyy] [name of copyright owner]".
    static std::string_view Apache20();
    // The appendix's "AS IS" sentence, ending at "either express or implied.", on one line.
    static std::string_view Apache20Warranty();
    // The SIL Open Font License 1.1, from its title to the end of its disclaimer.
    static std::string_view OpenFont();
    // The MIT (Expat) permission notice, without title or copyright line.
    static std::string_view MitPermission();
    // The copyright line of the Open Sans font files.
    static std::string_view OpenSansCopyright();
    // The BSD notice from "All rights reserved." on, without its copyright line.
    static std::string_view BsdConditions();

    // Whether `text` holds a token of a text not in hand yet.
    static bool HasTokens(std::string_view text);
    // Fetches licences.txt when a token's text is not in hand, then calls
    // `done` with whether they are (at once when they are already).
    static void Request(std::function<void(bool ready)> done);
    // `text` with every token replaced by its text ("{licence/Apache20:LINE}"
    // has the appendix's copyright placeholder replaced by LINE), or by the
    // address the text is published at while it is not in hand.
    static std::string Expand(std::string_view text);

    // The file's form, from the texts built in (the pack writer's): a line
    // "halcyra-licences 1", then per text a line "<name> <bytes>", its bytes
    // and a line break.
    static std::string WriteFile();
    static constexpr std::string_view FILE_HEAD = "halcyra-licences 1\n";
    static constexpr std::array<std::string_view, 4> FETCHED_NAMES = { "Apache20", "OpenFont", "MitPermission",
                                                                       "BsdConditions" };
    // Takes the texts from a file of that form; false, and nothing taken,
    // when it is not one.
    static bool Install(std::string_view file);
};
