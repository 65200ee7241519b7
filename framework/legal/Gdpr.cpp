// The consent record; see Gdpr.h.
#include "framework/legal/Gdpr.h"

#include "engine/Services.h"
#include "framework/app/VestrelApp.h"
#include "framework/util/DateTicks.h"
#include "framework/util/VestrelTools.h"

#include <charconv>

// Keeps one consent decision as four preference keys that are written and deleted together.
// InterfaceAgreement stores a decision through SaveGdprStatus, while EnsureGdprConsent and
// ResetConsent send the user to the agreement screen to make one. The date passes through ToBinary
// and DateText on its way to the store, and through UtcTicksFromBinary in GetGdprDate on its way
// back.
Gdpr::GdprStatus Gdpr::GetGdprStatus()
{
    std::string value = engine::Services::Prefs().GetString(GDPR_KEY_CONSENT, "");
    if (value == GDPR_VALUE_PERSONALIZED)
        return GdprStatus::Personalized;
    if (value == GDPR_VALUE_NONPERSONALIZED)
        return GdprStatus::Nonpersonalized;
    return GdprStatus::Unknown;
}

void Gdpr::SaveGdprStatus(GdprStatus status)
{
    std::string value;
    if (status == GdprStatus::Personalized)
        value = GDPR_VALUE_PERSONALIZED;
    else if (status == GdprStatus::Nonpersonalized)
        value = GDPR_VALUE_NONPERSONALIZED;
    // The four keys of one decision land together or not at all.
    engine::Preferences& prefs = engine::Services::Prefs();
    engine::PreferencesTransaction transaction(prefs);
    prefs.SetString(GDPR_KEY_CONSENT, value);
    // The three helpers write to the same store that the open transaction covers, so they have to
    // run before Commit.
    SaveGdprDate();
    SaveGdprVersion();
    SaveGdprPrivacyVersion();
    transaction.Commit();
}

// Zero gives -2^63, as only bit 63 is set. A moment of -1 first wraps to 2^62 - 1, and with bit 63
// set becomes -2^62 - 1.
std::int64_t Gdpr::ToBinary(std::int64_t utcTicks)
{
    constexpr std::int64_t WRAP = std::int64_t(1) << 62;
    std::int64_t ticks = utcTicks < 0 ? utcTicks + WRAP : utcTicks;
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(ticks) & DATE_TICKS_MASK) | DATE_LOCAL_KIND);
}

// Masking drops the two top bits and leaves the 62-bit tick count.
std::int64_t Gdpr::UtcTicksFromBinary(std::int64_t binary)
{
    constexpr std::int64_t WRAP = std::int64_t(1) << 62;
    // Year 9999 ends near 3.16e18 ticks, well below 2^62 at about 4.61e18, so the last day of the
    // range is free to stand for moments before year 1. A stored 2^62 - 1 comes back as -1; a
    // moment a full day or more before year 1 is not turned back.
    auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(binary) & DATE_TICKS_MASK);
    // A moment just before year 1 was wrapped when it was stored.
    if (ticks > WRAP - DateTicks::TICKS_PER_DAY)
        ticks -= WRAP;
    return ticks;
}

std::string Gdpr::DateText(std::int64_t utcTicks) { return std::to_string(ToBinary(utcTicks)); }

void Gdpr::SaveGdprDate() { engine::Services::Prefs().SetString(GDPR_KEY_DATE, DateText(DateTicks::NowUtc())); }

std::optional<std::int64_t> Gdpr::GetGdprDate()
{
    std::string stored = engine::Services::Prefs().GetString(GDPR_KEY_DATE, "");
    if (stored.empty())
        return std::nullopt;
    std::int64_t binary = 0;
    auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), binary);
    // from_chars stops at the first character it can't use, so the end is checked as well: "12x"
    // is refused, not read as 12. A number too large for 64 bits sets the error.
    if (error != std::errc() || end != stored.data() + stored.size()) {
        VestrelApp::AddLineToLog("Gdpr. Unreadable consent date \"" + stored + "\"");
        return std::nullopt;
    }
    std::int64_t utc = UtcTicksFromBinary(binary);
    // The offset is asked for the stored moment, not for the present one.
    return utc + DateTicks::LocalOffset(utc);
}

void Gdpr::SaveGdprVersion()
{
    VestrelApp* app = VestrelApp::Instance();
    engine::Services::Prefs().SetString(GDPR_KEY_VERSION, app ? app->GetVersion() : std::string());
}

void Gdpr::SaveGdprPrivacyVersion()
{
    VestrelApp* app = VestrelApp::Instance();
    engine::Services::Prefs().SetInt(GDPR_KEY_PRIVACYVERSION, app ? app->GetCurrentPrivacyPolicyVersion() : 0);
}

// The default of -1 lies below the 0 that is saved when no application exists, so a missing record
// can be told from that one.
int Gdpr::GetGdprPrivacyVersion() { return engine::Services::Prefs().GetInt(GDPR_KEY_PRIVACYVERSION, -1); }

bool Gdpr::EnsureGdprConsent()
{
    VestrelApp* app = VestrelApp::Instance();
    if (!app || !app->ShouldShowAdsInfoInLegalTerms())
        return false;
    // Both tests are needed: a rejection stores the current policy version with an Unknown status,
    // so the version alone would pass. With version 2 stored and 3 current, the screen opens
    // whatever the status is.
    if (GetGdprPrivacyVersion() >= app->GetCurrentPrivacyPolicyVersion() && GetGdprStatus() != GdprStatus::Unknown)
        return false;
    VestrelApp::LoadAppScene(VestrelApp::GDPR_SCENE_NAME);
    return true;
}

bool Gdpr::OsAllowsChangeConsent() { return !VestrelTools::IsIosWithAppTrackingTransparencySupport(); }

bool Gdpr::AllowChangeConsent()
{
    VestrelApp* app = VestrelApp::Instance();
    return GetGdprStatus() != GdprStatus::Unknown && app && app->ShouldShowAdsInfoInLegalTerms()
        && OsAllowsChangeConsent();
}

void Gdpr::ResetConsent()
{
    engine::Preferences& prefs = engine::Services::Prefs();
    {
        // The inner block ends the transaction before the agreement screen is loaded.
        engine::PreferencesTransaction transaction(prefs);
        for (const std::string* key : { &GDPR_KEY_CONSENT, &GDPR_KEY_DATE, &GDPR_KEY_VERSION, &GDPR_KEY_PRIVACYVERSION })
            prefs.DeleteKey(*key);
        transaction.Commit();
    }
    VestrelApp::LoadAppScene(VestrelApp::GDPR_SCENE_NAME);
}
