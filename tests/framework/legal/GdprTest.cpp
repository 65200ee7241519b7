// The consent record: its four keys and reading rules, the 64-bit tick form
// of the decision moment against known moments and time zones, and when the
// agreement screen is opened.
#include "framework/legal/Gdpr.h"

#include "../app/ShellTestSupport.h"
#include "../util/ScopedTimeZone.h"
#include "framework/legal/AttManager.h"
#include "framework/legal/InterfaceAgreement.h"
#include "framework/util/DateTicks.h"

#include <cstdint>

namespace {

// Turns the two answers that the consent rules ask of the app into plain fields, so a test can
// change them between calls without building a new app.
class AdsApp : public ShellTestApp {
public:
    using ShellTestApp::ShellTestApp;
    bool ShouldShowAdsInfoInLegalTerms() override { return showsAdsInfo; }
    int GetCurrentPrivacyPolicyVersion() override { return privacyVersion; }
    bool showsAdsInfo = false;
    int privacyVersion = 1;
};

// Gives each test a started app on top of the shell fixture, with version 2.3 and privacy policy
// version 1.
class GdprTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        app = std::make_unique<AdsApp>(journal);
        // A fatal failure here keeps the test body from running against an app that didn't start.
        ASSERT_TRUE(app->Awake());
        app->SetVersion("2.3");
    }
    void TearDown() override
    {
        // The app was built on the base fixture's journal, so it is released before the base is
        // torn down.
        app.reset();
        ShellTest::TearDown();
    }
    std::unique_ptr<AdsApp> app;
};

TEST_F(GdprTest, NothingStoredReadsAsNoConsent)
{
    EXPECT_EQ(Gdpr::GetGdprStatus(), Gdpr::GdprStatus::Unknown);
    EXPECT_FALSE(Gdpr::GetGdprDate().has_value());
    EXPECT_EQ(Gdpr::GetGdprPrivacyVersion(), -1);
    // With ads info switched on, the missing consent is the only reason left for the refusal
    // below.
    app->showsAdsInfo = true;
    EXPECT_FALSE(Gdpr::AllowChangeConsent());
}

// Near misses such as a capital letter, a trailing blank or a number must read as unknown rather
// than be guessed at, since a wrong guess would count as consent.
TEST_F(GdprTest, OnlyTheExactLowerCaseValuesCountAsConsent)
{
    const std::pair<const char*, Gdpr::GdprStatus> cases[] = {
        { "personalized", Gdpr::GdprStatus::Personalized },
        { "nonpersonalized", Gdpr::GdprStatus::Nonpersonalized },
        { "Personalized", Gdpr::GdprStatus::Unknown },
        { "personalized ", Gdpr::GdprStatus::Unknown },
        { "", Gdpr::GdprStatus::Unknown },
        { "2", Gdpr::GdprStatus::Unknown },
    };
    for (auto [stored, status] : cases) {
        prefs.SetString(Gdpr::GDPR_KEY_CONSENT, stored);
        EXPECT_EQ(Gdpr::GetGdprStatus(), status) << '"' << stored << '"';
    }
}

TEST_F(GdprTest, SavingAStatusWritesAllFourKeys)
{
    for (auto [status, text] : { std::pair { Gdpr::GdprStatus::Nonpersonalized, "nonpersonalized" },
                                 std::pair { Gdpr::GdprStatus::Personalized, "personalized" },
                                 std::pair { Gdpr::GdprStatus::Unknown, "" } }) {
        // The keys are removed before each save, so a value left by the previous status can't
        // satisfy the checks.
        for (const std::string* key : { &Gdpr::GDPR_KEY_CONSENT, &Gdpr::GDPR_KEY_DATE, &Gdpr::GDPR_KEY_VERSION,
                                        &Gdpr::GDPR_KEY_PRIVACYVERSION })
            prefs.DeleteKey(*key);
        Gdpr::SaveGdprStatus(status);
        // Unknown is the empty text, not a missing key, and still dates the decision.
        EXPECT_TRUE(prefs.HasKey(Gdpr::GDPR_KEY_CONSENT));
        // The fallback text differs from the empty one, so an absent key can't pass for the stored
        // empty text of Unknown.
        EXPECT_EQ(prefs.GetString(Gdpr::GDPR_KEY_CONSENT, "missing"), text);
        EXPECT_EQ(Gdpr::GetGdprStatus(), status);
        EXPECT_TRUE(Gdpr::GetGdprDate().has_value());
        EXPECT_EQ(prefs.GetString(Gdpr::GDPR_KEY_VERSION), "2.3");
        EXPECT_EQ(Gdpr::GetGdprPrivacyVersion(), 1);
    }
}

// Known moments in ticks since 0001-01-01 (each checked against the day count
// of the proleptic Gregorian calendar) and the stored decimal text.
TEST_F(GdprTest, DateFormOfKnownMoments)
{
    // The stored text is the tick count with bit 63 set, read as a signed number, which amounts to
    // ticks minus 2^63. For 1970 that is 621355968000000000 - 9223372036854775808 =
    // -8602016068854775808.
    struct Moment {
        DateTicks::Civil civil;
        std::int64_t ticks;
        const char* stored;
    };
    const Moment moments[] = {
        { { 1, 1, 1, 0, 0, 0, 0 }, 0, "-9223372036854775808" },
        { { 1970, 1, 1, 0, 0, 0, 0 }, 621355968000000000, "-8602016068854775808" },
        { { 2000, 2, 29, 12, 0, 0, 0 }, 630874224000000000, "-8592497812854775808" },
        { { 2024, 3, 5, 14, 7, 0, 0 }, 638452444200000000, "-8584919592654775808" },
        { { 2038, 1, 19, 3, 14, 8, 1 }, 642830804480000001, "-8580541232374775807" },
        { { 9999, 12, 31, 23, 59, 59, 9999999 }, 3155378975999999999, "-6067993060854775809" },
    };
    for (const Moment& m : moments) {
        // Both directions are checked against the same row, so two conversions that are wrong in
        // matching ways can't cancel out.
        EXPECT_EQ(DateTicks::FromCivil(m.civil), m.ticks) << m.stored;
        EXPECT_EQ(DateTicks::ToCivil(m.ticks), m.civil) << m.stored;
        EXPECT_EQ(Gdpr::DateText(m.ticks), m.stored);
        EXPECT_EQ(Gdpr::UtcTicksFromBinary(Gdpr::ToBinary(m.ticks)), m.ticks);
        // Bit 63 marks a local time, bit 62 stays clear.
        auto bits = static_cast<std::uint64_t>(Gdpr::ToBinary(m.ticks));
        EXPECT_EQ(bits >> 62, 2u);
    }
    // A moment before year 1 wraps into the 62 bits and comes back.
    EXPECT_EQ(Gdpr::UtcTicksFromBinary(Gdpr::ToBinary(-DateTicks::TICKS_PER_SECOND)), -DateTicks::TICKS_PER_SECOND);
    // Minus one has all its bits set, so the whole tick field must come out filled, without
    // spilling into the two mark bits.
    EXPECT_EQ(static_cast<std::uint64_t>(Gdpr::ToBinary(-1)) & Gdpr::DATE_TICKS_MASK, Gdpr::DATE_TICKS_MASK);
}

// The stored moment is universal time; it is read back as local time with the
// offset the C library gives for that moment (summer time included).
TEST_F(GdprTest, StoredMomentReadsBackInLocalTime)
{
    // The rules are POSIX time zone strings, where the sign is the reverse of the usual one: CET-1
    // is an hour ahead of universal time and EST5 is five hours behind it.
    struct ZoneCase {
        const char* rule;
        DateTicks::Civil utc;
        const char* localMinute;
    };
    // The same rule gives 14:07 + 1 h = 15:07 in March, before summer time starts, but 23:30 + 2 h
    // = 01:30 on the next day in July. The EST row goes back over the turn of the year, and the
    // last one has an offset that isn't in whole hours.
    const ZoneCase cases[] = {
        { "UTC0", { 2024, 3, 5, 14, 7, 0, 0 }, "2024/03/05 14:07" },
        { "CET-1CEST,M3.5.0,M10.5.0/3", { 2024, 3, 5, 14, 7, 0, 0 }, "2024/03/05 15:07" },
        { "CET-1CEST,M3.5.0,M10.5.0/3", { 2024, 7, 1, 23, 30, 0, 0 }, "2024/07/02 01:30" },
        { "EST5EDT,M3.2.0,M11.1.0", { 2024, 1, 1, 3, 0, 0, 0 }, "2023/12/31 22:00" },
        { "<+0545>-5:45", { 2024, 1, 1, 0, 0, 0, 0 }, "2024/01/01 05:45" },
    };
    for (const ZoneCase& c : cases) {
        // The zone has to stay in force until the date is read, because the offset is applied on
        // reading, not when the text is stored.
        ScopedTimeZone zone(c.rule);
        prefs.SetString(Gdpr::GDPR_KEY_DATE, Gdpr::DateText(DateTicks::FromCivil(c.utc)));
        std::optional<std::int64_t> local = Gdpr::GetGdprDate();
        ASSERT_TRUE(local.has_value()) << c.rule;
        EXPECT_EQ(DateTicks::FormatMinute(*local), c.localMinute) << c.rule;
    }
}

TEST_F(GdprTest, SavedDateRoundTripsWithinATick)
{
    // A zone with an offset other than zero makes a forgotten conversion show up as an error of at
    // least an hour.
    ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    // The clock is read on both sides of the save, so the stored moment can be bounded without
    // knowing it exactly.
    std::int64_t before = DateTicks::NowUtc();
    Gdpr::SaveGdprDate();
    std::int64_t after = DateTicks::NowUtc();
    std::optional<std::int64_t> local = Gdpr::GetGdprDate();
    ASSERT_TRUE(local.has_value());
    // Taking the local offset off again brings the value back to universal time, where it can be
    // compared with the two clock readings.
    std::int64_t utc = *local - DateTicks::LocalOffset(before);
    EXPECT_GE(utc, before);
    EXPECT_LE(utc, after);
    EXPECT_LT(std::stoll(prefs.GetString(Gdpr::GDPR_KEY_DATE)), 0) << "the local-time mark makes the text negative";
}

TEST_F(GdprTest, UnreadableDateIsNoneAndLogged)
{
    // The fourth text is all digits but too large for 64 bits, and the last would be a valid date
    // without its leading blank, so the reader must reject both overflow and padding.
    for (const char* stored : { "", "12x", "tomorrow", "99999999999999999999", " -8584919592654775808" }) {
        prefs.SetString(Gdpr::GDPR_KEY_DATE, stored);
        EXPECT_FALSE(Gdpr::GetGdprDate().has_value()) << '"' << stored << '"';
    }
    // Four unreadable texts, one line each; the empty text is simply no date.
    int logged = 0;
    // The comparison gives 0 or 1, so the sum is the number of lines with the message.
    for (const std::string& line : app->GetDebugLogLines())
        logged += line.find("Unreadable consent date") != std::string::npos;
    EXPECT_EQ(logged, 4);
}

TEST_F(GdprTest, EnsureConsentOpensTheAgreementOnlyWhenAdsInfoIsShownAndConsentIsDue)
{
    struct DueCase {
        bool showsAdsInfo;
        const char* consent; // nullptr: nothing stored
        // A negative value means that no version is stored, not that -1 is written.
        int storedPrivacyVersion;
        bool opens;
    };
    // Consent is due when it is unknown or was given for an older policy than the app's version 1.
    // So an empty consent opens the screen even at version 1, while stored versions 1 and 2 leave
    // a valid consent alone. Without ads info nothing opens, whatever is stored.
    const DueCase cases[] = {
        { false, nullptr, -1, false },
        { false, "", 0, false },
        { false, "personalized", 0, false },
        { true, nullptr, -1, true },
        { true, "", 1, true },
        { true, "nonpersonalized", 0, true },
        { true, "nonpersonalized", 1, false },
        { true, "personalized", 2, false },
    };
    app->privacyVersion = 1;
    for (const DueCase& c : cases) {
        // Both keys are dropped first, because a row that stores nothing would otherwise inherit
        // the values of the row before it.
        prefs.DeleteKey(Gdpr::GDPR_KEY_CONSENT);
        prefs.DeleteKey(Gdpr::GDPR_KEY_PRIVACYVERSION);
        if (c.consent)
            prefs.SetString(Gdpr::GDPR_KEY_CONSENT, c.consent);
        if (c.storedPrivacyVersion >= 0)
            prefs.SetInt(Gdpr::GDPR_KEY_PRIVACYVERSION, c.storedPrivacyVersion);
        app->showsAdsInfo = c.showsAdsInfo;
        // The load list collects over the whole test, so it is emptied to leave just the loads of
        // this row.
        platform.loads.clear();
        EXPECT_EQ(app->AskForGdprForShowingAds(), c.opens) << c.showsAdsInfo << " " << (c.consent ? c.consent : "-");
        EXPECT_EQ(platform.loads, c.opens ? std::vector<std::string> { "Agreement" } : std::vector<std::string> {});
        // Checking never writes the record.
        EXPECT_EQ(prefs.HasKey(Gdpr::GDPR_KEY_DATE), false);
    }
}

TEST_F(GdprTest, ResetConsentDeletesTheRecordThenOpensTheAgreement)
{
    Gdpr::SaveGdprStatus(Gdpr::GdprStatus::Personalized);
    app->showsAdsInfo = true;
    // Shows that the record makes a change possible, so that the refusal after the reset can be
    // put down to its removal.
    EXPECT_TRUE(Gdpr::AllowChangeConsent());
    Gdpr::ResetConsent();
    for (const std::string* key :
         { &Gdpr::GDPR_KEY_CONSENT, &Gdpr::GDPR_KEY_DATE, &Gdpr::GDPR_KEY_VERSION, &Gdpr::GDPR_KEY_PRIVACYVERSION })
        EXPECT_FALSE(prefs.HasKey(*key)) << *key;
    EXPECT_EQ(platform.loads, std::vector<std::string> { "Agreement" });
    // Ads info is still switched on here, so the deleted consent is what makes the answer false
    // again.
    EXPECT_FALSE(Gdpr::AllowChangeConsent());
}

}

namespace {

// The tracking prompt's answer decides the consent: only "Authorized" is
// personalised advertising; whatever else it says, or nothing, is not.
TEST_F(GdprTest, TrackingPromptAnswerRecordsTheConsentAndLeadsToStart)
{
    // The lower-case row shows that the match is case-sensitive, and the empty one that a missing
    // answer is recorded as a refusal rather than left unknown.
    const std::pair<const char*, Gdpr::GdprStatus> answers[] = {
        { "Authorized", Gdpr::GdprStatus::Personalized },
        { "Denied", Gdpr::GdprStatus::Nonpersonalized },
        { "Restricted", Gdpr::GdprStatus::Nonpersonalized },
        { "NotDetermined", Gdpr::GdprStatus::Nonpersonalized },
        { "authorized", Gdpr::GdprStatus::Nonpersonalized },
        { "", Gdpr::GdprStatus::Nonpersonalized },
    };
    for (auto [answer, status] : answers) {
        engine::Node node("Agreement");
        auto& screen = node.AddComponent<InterfaceAgreement>();
        auto& att = node.AddComponent<AttManager>();
        // The screen is given its prompt manager before Start, and the callback is expected to be
        // in place once Start has run.
        screen.attManager = &att;
        screen.Start();
        // Emptied just before the answer, so the single load expected below must come from the
        // answer itself.
        platform.loads.clear();
        ASSERT_TRUE(att.AppTransparencyTrackingModalCallback) << "the screen listens to the prompt";
        att.AppTransparencyTrackingModalCallback(answer);
        EXPECT_EQ(Gdpr::GetGdprStatus(), status) << '"' << answer << '"';
        EXPECT_EQ(platform.loads, std::vector<std::string> { "Start" });
    }
    // Ties the enum to the literal used in the table; if the name changed, a real approval would
    // no longer match the text that grants consent.
    EXPECT_EQ(AttManager::ResultName(AttManager::AppTransparencyTrackingModalResult::Authorized), "Authorized");
}

}
