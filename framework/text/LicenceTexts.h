// The published licence texts, copied at build time from the copies the
// system installs (cmake/LicenceTexts.cmake writes the definitions).
#pragma once

#include <string_view>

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
};
