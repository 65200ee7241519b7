// The names of the 84 card pictures. The picture of an icon is the resource
// "Cards\" followed by its name; all of them are offered for user cards.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Defines the picture names that cards carry as plain text, and offers them as a list and as a
// membership test. Each constant is a view of a string literal, so it needs no storage management
// and can be used in constant expressions. The constants, COUNT and the array behind AllNames have
// to change together: a new icon needs its constant here, its entry in that array and a higher
// COUNT. A user card's icon is read back from the preferences as such a text, so respelling a
// value leaves already stored cards asking for the old picture name.
class CardIcon {
public:
    // First in the list, at index 0. Its text equals Card::DEFAULT_ICON, which replaces an empty
    // stored icon, so the two should be changed together.
    static constexpr std::string_view Adn = "adn";
    static constexpr std::string_view Airplane = "airplane";
    static constexpr std::string_view AmericanFootball = "americanfootball";
    static constexpr std::string_view Ancient = "ancient";
    static constexpr std::string_view Android = "android";
    static constexpr std::string_view Atom = "atom";
    // The one value with an underscore; the others are their identifier in lower case. Deriving a
    // name by lowercasing "AtomicBomb" would give "atomicbomb", which IsIconName rejects.
    static constexpr std::string_view AtomicBomb = "atomic_bomb";
    static constexpr std::string_view Basketball = "basketball";
    static constexpr std::string_view BerlinWall = "berlinwall";
    static constexpr std::string_view BoatRace = "boatrace";
    static constexpr std::string_view BodyBuilding = "bodybuilding";
    static constexpr std::string_view Book = "book";
    static constexpr std::string_view Boxing = "boxing";
    static constexpr std::string_view Cannon = "cannon";
    static constexpr std::string_view Caravel = "caravel";
    static constexpr std::string_view Cassette = "cassette";
    // Identifiers written in capitals still have lower-case values, here "cd"; the comparison in
    // IsIconName is case-sensitive, so "CD" is not an icon name.
    static constexpr std::string_view CD = "cd";
    static constexpr std::string_view Chess = "chess";
    static constexpr std::string_view CinemaCamera = "cinemacamera";
    static constexpr std::string_view Circuit = "circuit";
    static constexpr std::string_view Comic = "comic";
    static constexpr std::string_view Company = "company";
    static constexpr std::string_view Construction = "construction";
    static constexpr std::string_view Cuba = "cuba";
    static constexpr std::string_view Cycling = "cycling";
    static constexpr std::string_view Death = "death";
    static constexpr std::string_view Divorce = "divorce";
    // Stands before Dove, so the order is not strictly alphabetical. Sorting the constants and the
    // array would move entries in the icon chooser.
    static constexpr std::string_view DVD = "dvd";
    static constexpr std::string_view Dove = "dove";
    static constexpr std::string_view EiffelTower = "eiffeltower";
    static constexpr std::string_view EmpireState = "empirestate";
    static constexpr std::string_view Engaged = "engaged";
    static constexpr std::string_view Evolution = "evolution";
    static constexpr std::string_view Film = "film";
    static constexpr std::string_view Flask = "flask";
    static constexpr std::string_view Formula1 = "formula1";
    static constexpr std::string_view FountainPen = "fountainpen";
    static constexpr std::string_view GameController = "gamecontroller";
    static constexpr std::string_view Golf = "golf";
    static constexpr std::string_view Grave = "grave";
    static constexpr std::string_view History = "history";
    static constexpr std::string_view IPod = "ipod";
    static constexpr std::string_view Justice = "justice";
    static constexpr std::string_view Kingdom = "kingdom";
    static constexpr std::string_view LightBulb = "lightbulb";
    static constexpr std::string_view Locomotive = "locomotive";
    static constexpr std::string_view Magazine = "magazine";
    static constexpr std::string_view Menina = "menina";
    static constexpr std::string_view Microphone = "microphone";
    static constexpr std::string_view Microscope = "microscope";
    static constexpr std::string_view MobileGame = "mobilegame";
    static constexpr std::string_view MobileMessagingApp = "mobilemessagingapp";
    static constexpr std::string_view Money = "money";
    static constexpr std::string_view MoonLanding = "moonlanding";
    static constexpr std::string_view MotoGP = "motogp";
    static constexpr std::string_view Music = "music";
    static constexpr std::string_view Olympics = "olympics";
    static constexpr std::string_view Oscar = "oscar";
    static constexpr std::string_view Pacifier = "pacifier";
    // A name may be the beginning of another, as "paint" is of "paintbrushes". Lookups compare
    // whole texts, so neither is mistaken for the other.
    static constexpr std::string_view Paint = "paint";
    static constexpr std::string_view PaintBrushes = "paintbrushes";
    static constexpr std::string_view PisaTower = "pisatower";
    static constexpr std::string_view RacingFlag = "racingflag";
    static constexpr std::string_view Razzie = "razzie";
    static constexpr std::string_view Sculpture = "sculpture";
    static constexpr std::string_view SignedDocument = "signeddocument";
    static constexpr std::string_view Soccer = "soccer";
    static constexpr std::string_view SoccerWorldCup = "soccerworldcup";
    static constexpr std::string_view SocialWork = "socialwork";
    static constexpr std::string_view Spartans = "spartans";
    static constexpr std::string_view StatueOfLiberty = "statueofliberty";
    static constexpr std::string_view SydneyOperaHouse = "sydneyoperahouse";
    static constexpr std::string_view Syringe = "syringe";
    static constexpr std::string_view TajMahal = "tajmahal";
    static constexpr std::string_view Tank = "tank";
    static constexpr std::string_view Tennis = "tennis";
    static constexpr std::string_view TestTube = "testtube";
    static constexpr std::string_view Ticket = "ticket";
    static constexpr std::string_view Titanic = "titanic";
    // Placed between Titanic and TV rather than among the S names; its position in the AllNames
    // array matches.
    static constexpr std::string_view Skatero = "skatero";
    static constexpr std::string_view TV = "tv";
    static constexpr std::string_view USA = "usa";
    static constexpr std::string_view Vinyl = "vinyl";
    // Last in the list, at index 83, which is COUNT - 1.
    static constexpr std::string_view WarPlane = "warplane";

    // Written by hand rather than computed from the constants, and used as the size of the
    // AllNames array. Raising it without adding an array entry still compiles and leaves an empty
    // name at the end of the list.
    static constexpr int COUNT = 84;

    // A new list of the 84 icon names in declaration order (the icon chooser's order).
    static std::vector<std::string> GetAllIconNames();
    // Whether the text is one of the 84 icon names.
    static bool IsIconName(std::string_view name);

private:
    // Private, so other classes get their own copy through GetAllIconNames or ask IsIconName. It
    // returns a reference to a single static array, which makes repeated checks free of
    // allocation.
    static const std::array<std::string_view, COUNT>& AllNames();
};
