// The framework's interface texts by key in the current language, with the
// game's own texts answering every key the framework does not have; also the
// native language names, the link mark-up, the about list and the licence texts.
// As a component it binds the label on its node to one key.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/legal/AboutBlock.h"
#include "framework/text/TextTable.h"
#include "framework/text/VestrelLanguage.h"

namespace engine {
class Text;
}

class TextProvider : public engine::ComponentOf<TextProvider> {
public:
    // The store named in texts.
    static inline const std::string storeName = "Google Play";
    // The page listing the advertising network's providers, and the games
    // services' privacy policy.
    static const std::string AD_PROVIDERS_URL;
    static inline const std::string GPGS_PRIVACY_URL = "https://policies.google.com/privacy";
    // Lines of at most this many characters for the Japanese feedback texts,
    // set evenly by the Japanese line rules.
    static constexpr int JAPANESE_CHARACTERS_PER_LINE = 15;
    // The Apache appendix's own copyright line, year and owner left in brackets.
    static inline const std::string APACHE_PLACEHOLDER_COPYRIGHT = "Copyright [yyyy] [name of copyright owner]";

    // The text of a key in the application's current language (English
    // before there is an application). A framework key without an own text in
    // that language gives English; any other key is the game's to answer
    // (VestrelApp::GetAppText), "" when there is no application. Composed texts
    // are composed anew at every call.
    static std::string GetText(const std::string& idText);
    // The same in a given language; a key the framework lacks is still the
    // game's to answer, in the application's current language.
    static std::string GetText(const std::string& idText, VestrelLanguage language);
    // Gives a language own texts of framework keys at run time (a text pack
    // of the browser build, which carries English only); the views must live
    // for the whole run (an empty one is the language's own, as in the
    // tables). False, and nothing changed, for English or when a key is not
    // the framework's.
    static bool AddOwnTexts(VestrelLanguage language, std::span<const TextRow> rows);
    // Whether the framework's own table holds the key.
    static bool HasFrameworkText(const std::string& idText);
    // Whether the framework's table holds a text of the key's own in the
    // language (English always has one); without, the key shows English.
    static bool HasOwnText(const std::string& idText, VestrelLanguage language);

    // The rich-text mark-up that shows a tappable link in a label.
    static std::string FormatLink(const std::string& text);
    // The language's name in itself; "English" for Latvian, Unknown and
    // anything outside the enumeration.
    static std::string GetLanguageName(VestrelLanguage language);

    // The entries of the about screen, in order. `appName` is not used.
    static std::vector<AboutBlock> GetAboutBlocks(const std::string& appName, const std::string& thanks,
                                                  std::span<const AboutBlock> extraBlocksContent = {});

    // The about entries crediting the fonts the framework's screens are made
    // for: Open Sans, and Sarabun. An app answers those it ships
    // (VestrelApp::GetFontCredits), by default both.
    static AboutBlock GetOpenSansCredit();
    static AboutBlock GetSarabunCredit();

    // The Apache License 2.0 with `copyright` in its appendix's notice.
    static std::string GetApache20LicenseText(const std::string& copyright);
    static std::string GetOpenFontLicenseText();
    // MIT and BSD notices with the title and copyright line at their head.
    static std::string GetMitLicenseText(const std::string& title, const std::string& copyright);
    static std::string GetBSDLicenseText(const std::string& title, const std::string& copyright);

    // --- Label component ---

    explicit TextProvider(std::string idText = "") : idText(std::move(idText)) { }

    const std::string& GetIdText() const { return idText; }
    // Takes effect at the next UpdateText().
    void SetIdText(std::string value) { idText = std::move(value); }
    engine::Text* GetTextComponent() const { return textComponent; }

    // Finds the label on the same node (there may be none).
    void Awake() override;
    // Shows the key's text once when the screen starts; after that only a
    // language change refreshes it.
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Sets the label's text to GetText(idText); nothing without a label.
    void UpdateText();

    // Every label component under `root`, the root itself and hidden nodes
    // included, in tree order: what a language change has to refresh.
    static std::vector<TextProvider*> FindAll(const engine::Node& root);

private:
    std::string idText;
    engine::Text* textComponent = nullptr;
};
