// The advertising consent record in the preferences store: what kind of
// advertising the user agreed to, when, under which app version and which
// privacy policy version; and the two ways of opening the agreement screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class Gdpr {
public:
    enum class GdprStatus {
        Personalized = 0,
        Nonpersonalized = 1,
        Unknown = 2,
    };

    static inline const std::string GDPR_KEY_CONSENT = "gdpr/consent";
    static inline const std::string GDPR_KEY_DATE = "gdpr/date";
    static inline const std::string GDPR_KEY_VERSION = "gdpr/version";
    static inline const std::string GDPR_KEY_PRIVACYVERSION = "gdpr/privacyversion";
    static inline const std::string GDPR_VALUE_PERSONALIZED = "personalized";
    static inline const std::string GDPR_VALUE_NONPERSONALIZED = "nonpersonalized";

    // The stored date is a signed 64-bit integer: bits 0-61 the universal
    // moment in ticks, bit 62 clear and bit 63 set (it was a local time), so
    // the decimal text is negative.
    static constexpr std::uint64_t DATE_TICKS_MASK = (std::uint64_t(1) << 62) - 1;
    static constexpr std::uint64_t DATE_LOCAL_KIND = std::uint64_t(1) << 63;

    // Exactly "personalized" or "nonpersonalized"; anything else, a missing
    // key included, is Unknown.
    static GdprStatus GetGdprStatus();
    // Writes the status ("" for Unknown, never a missing key), then the date,
    // the app version and the privacy policy version.
    static void SaveGdprStatus(GdprStatus status);
    // The moment now.
    static void SaveGdprDate();
    // The stored moment as local time, in ticks since 0001-01-01; none when
    // the key is missing or empty, or (with a log line) unreadable.
    static std::optional<std::int64_t> GetGdprDate();
    static void SaveGdprVersion();
    static void SaveGdprPrivacyVersion();
    // -1 when none is stored.
    static int GetGdprPrivacyVersion();

    // Opens the agreement screen when the app shows advertising information
    // in its legal terms and the consent is missing or older than the current
    // privacy policy; true when it did. Otherwise changes nothing.
    static bool EnsureGdprConsent();
    // False on a phone system with its own tracking-permission prompt.
    static bool OsAllowsChangeConsent();
    // A consent is recorded, the app shows advertising information, and the
    // system lets the app change it.
    static bool AllowChangeConsent();
    // Deletes the record, then opens the agreement screen.
    static void ResetConsent();

    // The stored form of a universal moment, and back. A moment before year
    // 1 wraps into the 62 bits by adding 2^62.
    static std::int64_t ToBinary(std::int64_t utcTicks);
    static std::int64_t UtcTicksFromBinary(std::int64_t binary);
    // The text stored under "gdpr/date" for a universal moment.
    static std::string DateText(std::int64_t utcTicks);
};
