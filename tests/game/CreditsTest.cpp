// The about screen's credits tell the truth: every font the game draws with
// and every library it links has an entry, and every licence text shown is
// the one of the installed Debian package it came from.
#include "game/HalcyraCredits.h"

#include "DebianCopyrightText.h"
#include "engine/MemoryPreferences.h"
#include "engine/NullDevice.h"
#include "engine/Services.h"
#include "engine/sdl/FontStack.h"
#include "framework/text/LicenceTexts.h"
#include "framework/text/TextProvider.h"
#include "game/HalcyraApp.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <link.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The Debian package that installed `path`, through the package file lists;
// "" when none did. Symbolic links count (/lib is /usr/lib, a library's
// soname links to its versioned file).
std::string OwningPackage(const fs::path& path)
{
    // Every installed file by its name, with the package that lists it; read once.
    static const std::multimap<std::string, std::pair<std::string, std::string>> byName = [] {
        std::multimap<std::string, std::pair<std::string, std::string>> index;
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator("/var/lib/dpkg/info", error)) {
            if (entry.path().extension() != ".list")
                continue;
            std::string package = entry.path().stem().string();
            package = package.substr(0, package.find(':'));
            std::istringstream lines(debiantext::ReadFile(entry.path()));
            std::string line;
            while (std::getline(lines, line))
                index.emplace(fs::path(line).filename().string(), std::pair { line, package });
        }
        return index;
    }();
    std::error_code error;
    fs::path target = fs::canonical(path, error);
    if (error)
        return "";
    for (const fs::path& name : { path.filename(), target.filename() }) {
        auto [first, last] = byName.equal_range(name.string());
        for (auto it = first; it != last; ++it) {
            std::error_code lineError;
            fs::path listed = fs::canonical(it->second.first, lineError);
            if (!lineError && listed == target)
                return it->second.second;
        }
    }
    return "";
}

struct LoadedObject {
    std::string path;
    std::vector<std::string> needed;
};

// Every object loaded into this program with the libraries it names itself
// (its DT_NEEDED entries); the program comes first with an empty path.
std::vector<LoadedObject> LoadedObjects()
{
    std::vector<LoadedObject> objects;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            LoadedObject object { info->dlpi_name ? info->dlpi_name : "", {} };
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                if (info->dlpi_phdr[i].p_type != PT_DYNAMIC)
                    continue;
                auto* dynamic = reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
                ElfW(Addr) strings = 0;
                for (const ElfW(Dyn)* d = dynamic; d->d_tag != DT_NULL; ++d) {
                    if (d->d_tag == DT_STRTAB)
                        strings = d->d_un.d_ptr;
                }
                // The loader has usually made the string table's address absolute already.
                if (strings != 0 && strings < info->dlpi_addr)
                    strings += info->dlpi_addr;
                for (const ElfW(Dyn)* d = dynamic; strings != 0 && d->d_tag != DT_NULL; ++d) {
                    if (d->d_tag == DT_NEEDED)
                        object.needed.emplace_back(reinterpret_cast<const char*>(strings + d->d_un.d_val));
                }
            }
            static_cast<std::vector<LoadedObject>*>(data)->push_back(std::move(object));
            return 0;
        },
        &objects);
    return objects;
}

// The C and C++ runtime and the sanitizers come with the compiler and the
// system, not with the game.
bool IsRuntimePackage(const std::string& package)
{
    for (const char* prefix : { "libc6", "libstdc++", "libgcc-s", "libasan", "libubsan", "liblsan", "libtsan" }) {
        if (package.rfind(prefix, 0) == 0)
            return true;
    }
    return false;
}

std::set<std::string> CreditedPackages()
{
    std::set<std::string> packages { "fonts-open-sans" }; // the framework's own entry
    for (const HalcyraCredits::Credit& credit : HalcyraCredits::GetCredits())
        packages.insert(std::string(credit.package));
    return packages;
}

TEST(HalcyraCredits, EveryFontTheGameDrawsWithHasAnEntry)
{
    if (TTF_WasInit() == 0) {
        ASSERT_EQ(TTF_Init(), 0);
    }
    engine::FontStack fonts;
    ASSERT_TRUE(fonts.Open());
    std::set<std::string> credited = CreditedPackages();
    for (auto face : { engine::FontStack::Face::Latin, engine::FontStack::Face::Cjk, engine::FontStack::Face::Emoji }) {
        ASSERT_TRUE(fonts.HasFace(face)) << "tools/setup.sh installs all three fonts";
        std::string package = OwningPackage(fonts.GetPath(face));
        EXPECT_FALSE(package.empty()) << fonts.GetPath(face);
        EXPECT_TRUE(credited.count(package)) << fonts.GetPath(face) << " comes from " << package << ", which has no credit";
    }
}

// This program links exactly the libraries the game links (the same link
// line), so what it names is what the game names.
TEST(HalcyraCredits, EveryLibraryTheGameLinksHasAnEntry)
{
    std::vector<LoadedObject> objects = LoadedObjects();
    ASSERT_FALSE(objects.empty());
    std::map<std::string, std::string> pathOfSoname;
    for (const LoadedObject& object : objects) {
        if (!object.path.empty())
            pathOfSoname[fs::path(object.path).filename().string()] = object.path;
    }
    // What the game names itself, and what the text renderer draws with.
    std::vector<std::string> required = objects.front().needed;
    ASSERT_TRUE(std::find(required.begin(), required.end(), "libSDL2_ttf-2.0.so.0") != required.end());
    for (const LoadedObject& object : objects) {
        if (fs::path(object.path).filename() == "libSDL2_ttf-2.0.so.0")
            required.insert(required.end(), object.needed.begin(), object.needed.end());
    }

    std::set<std::string> credited = CreditedPackages();
    std::set<std::string> checked;
    for (const std::string& soname : required) {
        ASSERT_TRUE(pathOfSoname.count(soname)) << soname << " is not loaded";
        std::string package = OwningPackage(pathOfSoname[soname]);
        ASSERT_FALSE(package.empty()) << soname;
        if (IsRuntimePackage(package))
            continue;
        checked.insert(package);
        EXPECT_TRUE(credited.count(package)) << soname << " (" << package << ") has no credit";
    }
    // The libraries that must have been seen, so the check cannot pass empty.
    for (const char* package : { "libsdl2-2.0-0", "libsdl2-ttf-2.0-0", "libsdl2-image-2.0-0", "libsqlite3-0",
                                 "libfreetype6", "libharfbuzz0b" })
        EXPECT_TRUE(checked.count(package)) << package;
}

TEST(HalcyraCredits, EveryLicenceTextIsTheInstalledDebianText)
{
    ASSERT_FALSE(HalcyraCredits::GetCredits().empty());
    for (const HalcyraCredits::Credit& credit : HalcyraCredits::GetCredits()) {
        std::string own = "/usr/share/doc/" + std::string(credit.package) + "/copyright";
        EXPECT_TRUE(debiantext::IsCopiedFrom(credit.copyright, own)) << credit.name;
        ASSERT_FALSE(credit.licences.empty()) << credit.name;
        for (const HalcyraCredits::Licence& licence : credit.licences) {
            EXPECT_GT(licence.text.size(), 40u) << credit.name << " " << licence.name;
            EXPECT_TRUE(debiantext::IsCopiedFrom(licence.text, std::string(licence.source)))
                << credit.name << " " << licence.name << " from " << licence.source;
        }
    }
    // The framework's own texts, likewise.
    EXPECT_TRUE(debiantext::IsCopiedFrom(LicenceTexts::Apache20(), "/usr/share/common-licenses/Apache-2.0"));
    EXPECT_TRUE(debiantext::IsCopiedFrom(LicenceTexts::BsdConditions(), "/usr/share/common-licenses/BSD"));
    EXPECT_TRUE(debiantext::IsCopiedFrom(LicenceTexts::OpenFont(), "/usr/share/doc/fonts-noto-cjk/copyright"));
    EXPECT_TRUE(debiantext::IsCopiedFrom(LicenceTexts::OpenSansCopyright(), "/usr/share/doc/fonts-open-sans/copyright"));
    // And the check itself tells a changed text apart.
    std::string changed(LicenceTexts::Apache20());
    changed.replace(changed.find("irrevocable"), 11, "revocable");
    EXPECT_FALSE(debiantext::IsCopiedFrom(changed, "/usr/share/common-licenses/Apache-2.0"));
}

class HalcyraAboutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Services::InstallPrefs(&prefs);
        engine::Services::InstallDevice(&device);
        app = std::make_unique<HalcyraApp>();
        ASSERT_TRUE(app->Awake());
    }
    void TearDown() override
    {
        app.reset();
        engine::Services::InstallDevice(nullptr);
        engine::Services::InstallPrefs(nullptr);
    }
    engine::MemoryPreferences prefs;
    engine::NullDevice device;
    std::unique_ptr<HalcyraApp> app;
};

TEST_F(HalcyraAboutTest, AboutListCreditsWhatTheGameShipsAndNothingElse)
{
    std::vector<AboutBlock> blocks = app->GetAppAboutBlocks();
    std::vector<std::string> withDetails;
    for (const AboutBlock& block : blocks) {
        if (!block.GetDetailsText().empty())
            withDetails.push_back(block.GetText().substr(0, block.GetText().find(" - ")));
    }
    std::vector<std::string> expected { "· Open Sans font" };
    for (const HalcyraCredits::Credit& credit : HalcyraCredits::GetCredits())
        expected.emplace_back(HalcyraCredits::GetTitle(credit));
    EXPECT_EQ(withDetails, expected) << "no Sarabun: the game does not ship it";

    // The Open Sans entry names its real copyright holder in the Apache notice.
    auto openSans = std::find_if(blocks.begin(), blocks.end(),
                                 [](const AboutBlock& b) { return b.GetText().rfind("· Open Sans font", 0) == 0; });
    ASSERT_NE(openSans, blocks.end());
    EXPECT_NE(openSans->GetDetailsText().find(std::string(LicenceTexts::OpenSansCopyright())), std::string::npos);
    EXPECT_EQ(openSans->GetDetailsText().find("[yyyy]"), std::string::npos);
    // A credit's panel: its copyright lines, then its licence texts.
    const HalcyraCredits::Credit& sdl = HalcyraCredits::GetCredits()[2];
    std::string details = HalcyraCredits::GetDetailsText(sdl);
    EXPECT_EQ(details.rfind("Copyright:\n" + std::string(sdl.copyright) + "\n\n", 0), 0u);
    EXPECT_TRUE(details.ends_with(sdl.licences.back().text));
}

}
