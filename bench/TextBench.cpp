// Cost of one text lookup, as every label pays it on each screen start and
// language change: a plain framework text, a composed one, and a game text
// that passes through the framework table first.
#include "framework/app/VestrelApp.h"
#include "framework/text/TextProvider.h"
#include "model/catalogue/AppTextProvider.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Fixed answers for the hooks of VestrelApp, so the lookups run against an app object without the
// whole game; only GetAppText does real work.
class BenchApp : public VestrelApp {
public:
    void GetShareInfo(const std::string&, std::string& shareText, std::string& appName) override
    {
        // Clearing both out-parameters keeps a caller from reading back whatever its strings held
        // before.
        shareText.clear();
        appName.clear();
    }
    std::string GetSceneToReturnFromAbout() override { return "Settings"; }
    // Passes the id on to the game's own text table, so game keys are looked up in the real texts.
    std::string GetAppText(const std::string& id) override { return AppTextProvider::GetAppSpecificText(id); }
    void GetFeedbackInfo(std::string& idTextMainDescription) override { idTextMainDescription = "FeedbackDesc"; }
    std::string GetAppUrlPart() override { return "halcyra"; }
    int GetCurrentPrivacyPolicyVersion() override { return 1; }
    std::string GetAppColor() override { return ""; }
};

// Shared body of the benchmarks below. The key string is built once by the caller, so its
// construction is not in the measured time.
void LookUp(benchmark::State& state, const std::string& key, VestrelLanguage language)
{
    BenchApp app;
    // GetText receives only the key, so the app and its language are set up first, outside the
    // timed loop.
    app.Awake();
    app.SetLanguage(language);
    // DoNotOptimize keeps the compiler from dropping a lookup whose result nobody reads.
    for (auto _ : state)
        benchmark::DoNotOptimize(TextProvider::GetText(key));
}

void BM_GetTextPlain(benchmark::State& state) { LookUp(state, "SettingsTitle", VestrelLanguage::French); }
// Same language as the plain case, so the two timings differ by key alone.
void BM_GetTextFallbackToEnglish(benchmark::State& state) { LookUp(state, "SettingsLanguage", VestrelLanguage::French); }
void BM_GetTextComposed(benchmark::State& state) { LookUp(state, "FeedbackRateDesc", VestrelLanguage::Spanish); }
void BM_GetTextCopyright(benchmark::State& state) { LookUp(state, "AboutCopyright", VestrelLanguage::English); }
void BM_GetTextGameKey(benchmark::State& state) { LookUp(state, "TutorialFirstCard", VestrelLanguage::Spanish); }
void BM_GetTextGameKeyWrapped(benchmark::State& state)
{
    LookUp(state, "TutorialPlace", VestrelLanguage::SimplifiedChinese);
}

}

// With no unit or iteration count given, the library reports nanoseconds and picks the number of
// iterations itself.
BENCHMARK(BM_GetTextPlain);
BENCHMARK(BM_GetTextFallbackToEnglish);
BENCHMARK(BM_GetTextComposed);
BENCHMARK(BM_GetTextCopyright);
BENCHMARK(BM_GetTextGameKey);
BENCHMARK(BM_GetTextGameKeyWrapped);
