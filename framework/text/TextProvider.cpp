// The framework's text lookup: one hashed table of every key, composed texts
// filled in at every call, the game's texts behind it.
#include "framework/text/TextProvider.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/Services.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Text.h"
#include "framework/app/MakerSettings.h"
#include "framework/app/VestrelApp.h"
#include "framework/legal/Gdpr.h"
#include "framework/text/LicenceTexts.h"
#include "framework/text/TextTable.h"
#include "framework/util/DateTicks.h"
#include "framework/util/VestrelTools.h"

// Turns a text key and a language into the words to show. TextIn finds the key in one shared
// table, takes the language's own text or the English one and passes a template to Expand, which
// asks Placeholder for each name; Placeholder may call TextIn again for texts made of other texts.
// Keys the table lacks go to the running application. The table is built on first use, and
// AddOwnTexts may fill in more languages later. Label components use the same lookup: Awake finds
// the label and UpdateText writes to it, so Awake must run before Start.
const std::string TextProvider::AD_PROVIDERS_URL = std::string(MakerSettings::MAKER_WEB_SITE) + "/admob-providers.html";

namespace {

// Gives Unknown a slot too. This holds only while Unknown has the highest value in the
// enumeration, because the language value is used directly as an array index.
constexpr size_t LANGUAGE_COUNT = static_cast<size_t>(VestrelLanguage::Unknown) + 1;

struct TextEntry {
    const TextKeyDefinition* definition = nullptr;
    std::array<std::string_view, LANGUAGE_COUNT> own {};
    // Kept apart from the text so that an empty own text counts as present: it is shown empty,
    // while a missing one falls back to English.
    std::array<bool, LANGUAGE_COUNT> hasOwn {};
};

using TextTableMap = std::unordered_map<std::string_view, TextEntry>;

void AddLanguageTexts(TextTableMap& table, std::span<const LanguageTexts> languages)
{
    for (const LanguageTexts& language : languages) {
        size_t index = static_cast<size_t>(language.language);
        for (const TextRow& row : language.rows) {
            auto it = table.find(row.key);
            assert(it != table.end() && "a language has a text for a key the table does not define");
            // With asserts compiled out, a row for an undefined key is skipped, so a translation
            // cannot create an entry that lacks a definition.
            if (it == table.end())
                continue;
            assert(!it->second.hasOwn[index] && "a language has two texts for one key");
            it->second.own[index] = row.text;
            it->second.hasOwn[index] = true;
        }
    }
}

// Built once; only AddOwnTexts changes it afterwards.
TextTableMap& Table()
{
    // The initializer works on a local map and passes it on as a parameter; calling Table() from
    // inside it would re-enter the static's own initialization, which is undefined behaviour.
    static TextTableMap table = [] {
        TextTableMap result;
        std::span<const TextKeyDefinition> definitions = GetTextKeyDefinitions();
        result.reserve(definitions.size());
        for (const TextKeyDefinition& definition : definitions) {
            // The entry keeps the address of the definition and a view of its key, so the
            // definitions must outlive the table. On a duplicate key emplace keeps the first
            // entry.
            bool inserted = result.emplace(definition.key, TextEntry { &definition, {}, {} }).second;
            assert(inserted && "a key is defined twice");
            (void)inserted;
        }
        AddLanguageTexts(result, GetGameLanguageTexts());
        AddLanguageTexts(result, GetOtherLanguageTexts());
        return result;
    }();
    return table;
}

VestrelLanguage CurrentLanguage()
{
    VestrelApp* app = VestrelApp::Instance();
    return app ? app->GetLanguage() : VestrelLanguage::English;
}

std::string ContactEmail()
{
    VestrelApp* app = VestrelApp::Instance();
    return app ? app->GetContactEmail() : std::string();
}

std::string AppText(const std::string& id)
{
    VestrelApp* app = VestrelApp::Instance();
    return app ? app->GetAppText(id) : std::string();
}

// "yyyy/MM/dd HH:mm" of the stored decision moment in local time; "" when
// nothing usable is stored.
std::string ReadConsentDate()
{
    std::optional<std::int64_t> date = Gdpr::GetGdprDate();
    return date ? DateTicks::FormatMinute(*date) : std::string();
}

const GdprConsentTexts& ConsentTextsOf(VestrelLanguage language)
{
    std::span<const GdprConsentTexts> texts = GetGdprConsentTexts();
    for (const GdprConsentTexts& candidate : texts) {
        if (candidate.language == language)
            return candidate;
    }
    // A language without consent sentences gets the first entry, so the table must not be empty
    // and its first entry sets the fallback language.
    return texts.front();
}

// Declared early because the functions call each other in a ring: TextIn calls Expand, Expand
// calls Placeholder, and Placeholder calls TextIn.
std::string TextIn(const std::string& idText, VestrelLanguage language);
std::string Expand(std::string_view text, VestrelLanguage language);

std::string ComposeGdprConsent(VestrelLanguage language)
{
    const GdprConsentTexts& texts = ConsentTextsOf(language);
    Gdpr::GdprStatus status = Gdpr::GetGdprStatus();

    // 1. The status sentence.
    std::string result;
    switch (status) {
    case Gdpr::GdprStatus::Personalized:
        result = texts.personalized;
        break;
    case Gdpr::GdprStatus::Nonpersonalized:
        result = texts.nonPersonalized;
        break;
    case Gdpr::GdprStatus::Unknown:
        result = texts.noConsent;
        break;
    }
    // 2. The moment of the decision, when one was recorded.
    if (status != Gdpr::GdprStatus::Unknown) {
        // The sentences for both kinds of consent end in a colon, so the date completes them on
        // the same line.
        std::string date = ReadConsentDate();
        if (!date.empty())
            result += date + "\n";
    }
    // 3. How to change it, when that is possible.
    if (Gdpr::AllowChangeConsent())
        result += Expand(texts.change, language);
    return result;
}

// Names that have a key of their own go back through TextIn, so a translation of that key applies:
// {AppEmail} leads to the text "{ContactAddress}", which leads to ContactEmail(). Nothing stops a
// cycle, so a text must not reach itself through its placeholders.
std::string Placeholder(std::string_view name, VestrelLanguage language)
{
    // Goes straight to the application, which takes no language here, so the name does not follow
    // the `language` argument.
    if (name == "AppName")
        return AppText("AppName");
    if (name == "StoreName")
        return TextProvider::storeName;
    if (name == "AppEmail")
        return TextIn("AppEmail", language);
    if (name == "ContactAddress")
        return ContactEmail();
    if (name == "Version") {
        VestrelApp* app = VestrelApp::Instance();
        return app ? app->GetVersion() : std::string();
    }
    if (name == "Year")
        return std::to_string(engine::Services::Device().Now().year);
    if (name == "CopyrightHolder")
        return MakerSettings::COPYRIGHT_HOLDER;
    if (name == "ApacheWarranty")
        return std::string(LicenceTexts::Apache20Warranty());
    if (name == "AdProviderName")
        return TextIn("AdProviderName", language);
    if (name == "AdProvidersUrl")
        return TextIn("AboutPrivacyAdsActualUrl", language);
    if (name == "GpgsPrivacyUrl")
        return TextIn("AboutGpgsActualUrl", language);
    if (name == "AdProvidersAddress")
        return TextProvider::AD_PROVIDERS_URL;
    if (name == "GpgsPrivacyAddress")
        return TextProvider::GPGS_PRIVACY_URL;
    if (name == "PartnersCanChange")
        return Gdpr::OsAllowsChangeConsent() ? TextIn("ConsentPanelPartnersCanChange", language) : std::string();
    if (name == "CanChangeStart") {
        // The sentence opens the text and brings its own separator: a space,
        // none where sentences are written without one.
        if (!Gdpr::OsAllowsChangeConsent())
            return std::string();
        return TextIn("ConsentPanelPartnersCanChange", language) + (VestrelLanguageTools::IsIdeogram(language) ? "" : " ");
    }
    if (name == "SoundFormats")
        return " (mp3, wav, ogg)";
    // With asserts compiled out, the placeholder stays visible in the text, braces included.
    assert(false && "a text template names a placeholder nobody fills in");
    return "{" + std::string(name) + "}";
}

// Fills in the placeholders of a template; {link:...} may hold placeholders itself.
std::string Expand(std::string_view text, VestrelLanguage language)
{
    static constexpr std::string_view LINK = "link:";
    std::string result;
    result.reserve(text.size() + 32);
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '{') {
            // Copies everything up to the next brace in one go: in "Hi {AppName}!" the first round
            // appends "Hi " and moves i to 3.
            size_t next = text.find('{', i);
            size_t stop = next == std::string_view::npos ? text.size() : next;
            result.append(text.substr(i, stop - i));
            i = stop;
            continue;
        }
        size_t close = i + 1;
        // Counts nested braces to find the partner of the one at i. In "{link:{AdProvidersUrl}}"
        // depth rises to 2 at index 6, drops to 1 at 21 and reaches 0 at 22, so the name is
        // "link:{AdProvidersUrl}".
        for (int depth = 1; close < text.size(); ++close) {
            if (text[close] == '{')
                ++depth;
            else if (text[close] == '}' && --depth == 0)
                break;
        }
        // A brace that is not closed makes the rest of the text literal: "a {b" comes out
        // unchanged.
        if (close >= text.size()) {
            result.append(text.substr(i));
            break;
        }
        std::string_view name = text.substr(i + 1, close - i - 1);
        if (name.starts_with(LINK))
            result += TextProvider::FormatLink(Expand(name.substr(LINK.size()), language));
        else
            result += Placeholder(name, language);
        // Goes on behind the closing brace of the template, so inserted text is not scanned again
        // and braces inside a game's name stay as they are.
        i = close + 1;
    }
    return result;
}

std::string TextIn(const std::string& idText, VestrelLanguage language)
{
    const TextTableMap& table = Table();
    auto it = table.find(std::string_view(idText));
    if (it == table.end())
        return AppText(idText);

    const TextEntry& entry = it->second;
    size_t index = static_cast<size_t>(language);
    // The range check comes first, so a language value outside the enumeration gives English
    // instead of reading past the array.
    bool hasOwn = index < LANGUAGE_COUNT && entry.hasOwn[index];
    std::string_view chosen = hasOwn ? entry.own[index] : entry.definition->english;

    std::string text;
    // The kind comes from the definition and holds for every language; for GdprConsent the chosen
    // text is ignored and the sentences come from their own table.
    switch (entry.definition->kind) {
    case TextKind::Plain:
        text = chosen;
        break;
    case TextKind::Template:
        text = Expand(chosen, language);
        break;
    case TextKind::GdprConsent:
        text = ComposeGdprConsent(language);
        break;
    }
    // Breaks lines only after expansion, since the inserted names count towards the line length as
    // well.
    if (entry.definition->wrapJapanese && language == VestrelLanguage::Japanese)
        return engine::TextLayout::BreakAtColumns(text, float(TextProvider::JAPANESE_CHARACTERS_PER_LINE));
    return text;
}

}

std::string TextProvider::GetText(const std::string& idText)
{
    return TextIn(idText, CurrentLanguage());
}

std::string TextProvider::GetText(const std::string& idText, VestrelLanguage language)
{
    return TextIn(idText, language);
}

bool TextProvider::HasFrameworkText(const std::string& idText)
{
    return Table().contains(std::string_view(idText));
}

bool TextProvider::AddOwnTexts(VestrelLanguage language, std::span<const TextRow> rows)
{
    // English is refused below because its texts live in the definitions. An own text stored for
    // it would take precedence over them in TextIn.
    size_t index = static_cast<size_t>(language);
    TextTableMap& table = Table();
    if (index >= LANGUAGE_COUNT || language == VestrelLanguage::English)
        return false;
    // Checks every key before the first write, so a refused pack leaves the table as it was.
    for (const TextRow& row : rows) {
        if (!table.contains(row.key))
            return false;
    }
    for (const TextRow& row : rows) {
        TextEntry& entry = table.find(row.key)->second;
        // Replaces a text that is already there; if a pack has two rows for one key, the later one
        // wins.
        entry.own[index] = row.text;
        entry.hasOwn[index] = true;
    }
    return true;
}

bool TextProvider::HasOwnText(const std::string& idText, VestrelLanguage language)
{
    const TextTableMap& table = Table();
    auto it = table.find(std::string_view(idText));
    if (it == table.end())
        return false;
    size_t index = static_cast<size_t>(language);
    // English has no flag set by the definitions, so it is answered separately, once the key is
    // known to exist.
    return language == VestrelLanguage::English || (index < LANGUAGE_COUNT && it->second.hasOwn[index]);
}

std::string TextProvider::FormatLink(const std::string& text)
{
    return "<color=aqua>" + text + "</color>";
}

std::string TextProvider::GetLanguageName(VestrelLanguage language)
{
    switch (language) {
    case VestrelLanguage::Bengali: return "বাংলা";
    case VestrelLanguage::Bulgarian: return "Български";
    case VestrelLanguage::Catalan: return "Català";
    case VestrelLanguage::SimplifiedChinese: return "中文（简体）";
    case VestrelLanguage::TraditionalChinese: return "中文（正體）";
    case VestrelLanguage::Croatian: return "Hrvatski";
    case VestrelLanguage::Czech: return "Čeština";
    case VestrelLanguage::Dutch: return "Nederlands";
    case VestrelLanguage::English: return "English";
    case VestrelLanguage::French: return "Français";
    case VestrelLanguage::German: return "Deutsch";
    case VestrelLanguage::Greek: return "Ελληνική";
    case VestrelLanguage::Hindi: return "हिन्दी";
    case VestrelLanguage::Hungarian: return "Magyar";
    case VestrelLanguage::Indonesian: return "Bahasa Indonesia";
    case VestrelLanguage::Italian: return "Italiano";
    case VestrelLanguage::Japanese: return "日本語";
    case VestrelLanguage::Korean: return "한국어";
    case VestrelLanguage::Latvian: return "English";
    case VestrelLanguage::Norwegian: return "Norsk";
    case VestrelLanguage::Polish: return "Polski";
    case VestrelLanguage::Portuguese: return "Português";
    case VestrelLanguage::Romanian: return "Română";
    case VestrelLanguage::Russian: return "Русский";
    case VestrelLanguage::Serbian: return "Srpski";
    case VestrelLanguage::Slovak: return "Slovenčina";
    case VestrelLanguage::Spanish: return "Español";
    case VestrelLanguage::Thai: return "ไทย";
    case VestrelLanguage::Turkish: return "Türkçe";
    case VestrelLanguage::Ukrainian: return "Українська";
    case VestrelLanguage::Unknown: return "English";
    }
    // Reached only by values outside the enumeration, since each case above returns.
    return "English";
}

std::vector<AboutBlock> TextProvider::GetAboutBlocks(const std::string& /*appName*/, const std::string& thanks,
                                                     std::span<const AboutBlock> extraBlocksContent)
{
    std::vector<AboutBlock> blocks;
    blocks.emplace_back(GetText("AboutCopyright"));
    if (!thanks.empty())
        blocks.emplace_back(thanks);
    blocks.emplace_back(GetText("AboutHelpUs"));
    VestrelApp* app = VestrelApp::Instance();
    if (app && app->IsDebugLogEnabled())
        blocks.emplace_back(GetText("CopyLogToClipboard"), AboutBlock::COPY_LOG);
    blocks.emplace_back(GetText("AboutThisAppUses"));
    // The fonts the app ships.
    if (app) {
        std::vector<AboutBlock> fonts = app->GetFontCredits();
        blocks.insert(blocks.end(), fonts.begin(), fonts.end());
    } else {
        blocks.push_back(GetOpenSansCredit());
        blocks.push_back(GetSarabunCredit());
    }
    // The game's own entries follow the fonts, so they still stand under the "This app uses:"
    // heading and before the warranty.
    blocks.insert(blocks.end(), extraBlocksContent.begin(), extraBlocksContent.end());
    blocks.emplace_back(GetText("AboutWarranty"));
    // The English text is empty, so in English this adds an entry without words; Spanish, for
    // instance, says here that the English terms prevail.
    blocks.emplace_back(GetText("AboutConflict"));
    return blocks;
}

AboutBlock TextProvider::GetOpenSansCredit()
{
    return AboutBlock(GetText("AboutContentOpenSans"), GetApache20LicenseText(std::string(LicenceTexts::OpenSansCopyright())));
}

AboutBlock TextProvider::GetSarabunCredit()
{
    return AboutBlock(GetText("AboutContentSarabun"), GetOpenFontLicenseText());
}

std::string TextProvider::GetApache20LicenseText(const std::string& copyright)
{
    std::string text(LicenceTexts::Apache20());
    // (The browser build's stand-in carries the line to the text it stands for.)
    if (text == "{licence/Apache20}")
        return "{licence/Apache20:" + copyright + "}";
    // The notice in the appendix carries the copyright line; the terms themselves never change.
    size_t at = text.rfind(APACHE_PLACEHOLDER_COPYRIGHT);
    if (at != std::string::npos)
        text.replace(at, APACHE_PLACEHOLDER_COPYRIGHT.size(), copyright);
    return text;
}

std::string TextProvider::GetOpenFontLicenseText()
{
    return std::string(LicenceTexts::OpenFont());
}

std::string TextProvider::GetMitLicenseText(const std::string& title, const std::string& copyright)
{
    return title + "\n\n" + copyright + "\n\n" + std::string(LicenceTexts::MitPermission());
}

std::string TextProvider::GetBSDLicenseText(const std::string& title, const std::string& copyright)
{
    return title + "\n\n" + copyright + "\n" + std::string(LicenceTexts::BsdConditions());
}

void TextProvider::Awake()
{
    textComponent = GetNode().GetComponent<engine::Text>();
}

void TextProvider::Start()
{
    UpdateText();
}

void TextProvider::RemapReferences(const engine::CloneMap& map)
{
    map.Remap(textComponent);
}

void TextProvider::UpdateText()
{
    // Covers a node without a label as well as a call made before Awake has looked for one.
    if (!textComponent)
        return;
    std::string text = GetText(idText);
    // Links are colour mark-up; plain labels keep rich text off so nothing in
    // them is taken for mark-up.
    if (text.find("<color=") != std::string::npos)
        textComponent->SetRichText(true);
    textComponent->SetText(std::move(text));
}

namespace {

// Visits a node's own components before its children, depth first, which gives the tree order.
// ComponentCast yields null for components of other types, and these are passed over.
void CollectLabels(const engine::Node& node, std::vector<TextProvider*>& found)
{
    for (const auto& component : node.GetComponents()) {
        if (auto* label = engine::ComponentCast<TextProvider>(component.get()))
            found.push_back(label);
    }
    for (int i = 0; i < node.GetChildCount(); ++i)
        CollectLabels(node.GetChild(i), found);
}

}

// The list does not own the components; its pointers are good only while their nodes exist, so
// collect it anew after the tree changes.
std::vector<TextProvider*> TextProvider::FindAll(const engine::Node& root)
{
    std::vector<TextProvider*> found;
    CollectLabels(root, found);
    return found;
}
