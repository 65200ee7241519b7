// The game's credits beyond the framework's own: every font it draws with and
// every library it links, with the copyright lines and licence texts of the
// installed Debian packages (copied at build time by cmake/Credits.cmake), as
// entries of the about screen.
#pragma once

#include "framework/legal/AboutBlock.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

class HalcyraCredits {
public:
    struct Licence {
        std::string_view name; // the Debian licence name ("zlib/libpng", "FTL")
        std::string_view text;
        std::string_view source; // the file it was copied from
    };
    // What a credit is; the about entry names it in the player's language.
    enum class Kind { Font, Library, CLibrary, Runtime };
    struct Credit {
        std::string_view name;    // what is credited ("SDL2")
        Kind kind;
        std::string_view package; // the Debian package it describes
        std::string_view copyright;
        std::span<const Licence> licences;
    };

    static std::span<const Credit> GetCredits();

    // The entry's text in the current language ("· SDL2 library", "· Bibliothèque SDL2").
    static std::string GetTitle(const Credit& credit);

    // The details panel of one credit: "Copyright:" (in the player's language)
    // and its copyright lines,
    // then each licence text, separated by empty lines.
    static std::string GetDetailsText(const Credit& credit);
    // One about entry per credit, in order, each with its details panel.
    static std::vector<AboutBlock> GetAboutBlocks();
};
