// The icon names in declaration order.
#include "model/CardIcon.h"

// Keeps the icon constants in one ordered array that serves both listing and checking names.
// GetAllIconNames copies it into strings the caller owns, and IsIconName scans it. The array is
// static, so the returned reference stays valid for the whole run.
const std::array<std::string_view, CardIcon::COUNT>& CardIcon::AllNames()
{
    // COUNT fixes the size: an extra entry fails to compile, but a forgotten one compiles and
    // leaves an empty view at the end, which IsIconName would then accept as a name.
    static constexpr std::array<std::string_view, COUNT> names = {
        Adn,
        Airplane,
        AmericanFootball,
        Ancient,
        Android,
        Atom,
        AtomicBomb,
        Basketball,
        BerlinWall,
        BoatRace,
        BodyBuilding,
        Book,
        Boxing,
        Cannon,
        Caravel,
        Cassette,
        CD,
        Chess,
        CinemaCamera,
        Circuit,
        Comic,
        Company,
        Construction,
        Cuba,
        Cycling,
        Death,
        Divorce,
        DVD,
        Dove,
        EiffelTower,
        EmpireState,
        Engaged,
        Evolution,
        Film,
        Flask,
        Formula1,
        FountainPen,
        GameController,
        Golf,
        Grave,
        History,
        IPod,
        Justice,
        Kingdom,
        LightBulb,
        Locomotive,
        Magazine,
        Menina,
        Microphone,
        Microscope,
        MobileGame,
        MobileMessagingApp,
        Money,
        MoonLanding,
        MotoGP,
        Music,
        Olympics,
        Oscar,
        Pacifier,
        Paint,
        PaintBrushes,
        PisaTower,
        RacingFlag,
        Razzie,
        Sculpture,
        SignedDocument,
        Soccer,
        SoccerWorldCup,
        SocialWork,
        Spartans,
        StatueOfLiberty,
        SydneyOperaHouse,
        Syringe,
        TajMahal,
        Tank,
        Tennis,
        TestTube,
        Ticket,
        Titanic,
        Skatero,
        TV,
        USA,
        Vinyl,
        WarPlane,
    };
    return names;
}

std::vector<std::string> CardIcon::GetAllIconNames()
{
    const auto& names = AllNames();
    // The range constructor turns each view into its own std::string, so callers may reorder or
    // edit the list without touching the shared array.
    return std::vector<std::string>(names.begin(), names.end());
}

bool CardIcon::IsIconName(std::string_view name)
{
    for (std::string_view candidate : AllNames()) {
        // Whole text and case must match: "adn" is found, "Adn" is not.
        if (candidate == name)
            return true;
    }
    return false;
}
