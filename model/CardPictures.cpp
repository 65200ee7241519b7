// The emoji table of card and category pictures.
#include "model/CardPictures.h"

const engine::EmojiPictures& CardPictures::Emoji()
{
    static const engine::EmojiPictures table({
        // Card icons, in the order of the icon chooser.
        { "Cards", "adn", "\U0001F9EC" },                  // DNA
        { "Cards", "airplane", "\u2708\uFE0F" },           // airplane
        { "Cards", "americanfootball", "\U0001F3C8" },     // american football
        { "Cards", "ancient", "\U0001F3DB\uFE0F" },        // classical building
        { "Cards", "android", "\U0001F916" },              // robot
        { "Cards", "atom", "\u269B\uFE0F" },               // atom symbol
        { "Cards", "atomic_bomb", "\u2622\uFE0F" },        // radioactive
        { "Cards", "basketball", "\U0001F3C0" },           // basketball
        { "Cards", "berlinwall", "\U0001F9F1" },           // brick
        { "Cards", "boatrace", "\U0001F6A3" },             // rowing boat
        { "Cards", "bodybuilding", "\U0001F3CB\uFE0F" },   // weight lifter
        { "Cards", "book", "\U0001F4D6" },                 // open book
        { "Cards", "boxing", "\U0001F94A" },               // boxing glove
        { "Cards", "cannon", "\U0001F4A3" },               // bomb (a cannonball)
        { "Cards", "caravel", "\u26F5" },                  // sailboat
        { "Cards", "cassette", "\U0001F4FC" },             // videocassette
        { "Cards", "cd", "\U0001F4BF" },                   // optical disc
        { "Cards", "chess", "\u265F\uFE0F" },              // chess pawn
        { "Cards", "cinemacamera", "\U0001F3A5" },         // movie camera
        { "Cards", "circuit", "\U0001F50C" },              // electric plug
        { "Cards", "comic", "\U0001F9B8" },                // superhero
        { "Cards", "company", "\U0001F3E2" },              // office building
        { "Cards", "construction", "\U0001F3D7\uFE0F" },   // building construction
        { "Cards", "cuba", "\U0001F1E8\U0001F1FA" },       // flag of Cuba
        { "Cards", "cycling", "\U0001F6B4" },              // person biking
        { "Cards", "death", "\U0001F940" },                // wilted flower
        { "Cards", "divorce", "\U0001F494" },              // broken heart
        { "Cards", "dvd", "\U0001F4C0" },                  // DVD
        { "Cards", "dove", "\U0001F54A\uFE0F" },           // dove
        { "Cards", "eiffeltower", "\U0001F1EB\U0001F1F7" }, // flag of France
        { "Cards", "empirestate", "\U0001F3D9\uFE0F" },    // cityscape
        { "Cards", "engaged", "\U0001F48D" },              // ring
        { "Cards", "evolution", "\U0001F412" },            // monkey
        { "Cards", "film", "\U0001F39E\uFE0F" },           // film frames
        { "Cards", "flask", "\u2697\uFE0F" },              // alembic
        { "Cards", "formula1", "\U0001F3CE\uFE0F" },       // racing car
        { "Cards", "fountainpen", "\U0001F58B\uFE0F" },    // fountain pen
        { "Cards", "gamecontroller", "\U0001F3AE" },       // video game
        { "Cards", "golf", "\u26F3" },                     // flag in hole
        { "Cards", "grave", "\U0001FAA6" },                // headstone
        { "Cards", "history", "\U0001F4DC" },              // scroll
        { "Cards", "ipod", "\U0001F3A7" },                 // headphone
        { "Cards", "justice", "\u2696\uFE0F" },            // balance scale
        { "Cards", "kingdom", "\U0001F451" },              // crown
        { "Cards", "lightbulb", "\U0001F4A1" },            // light bulb
        { "Cards", "locomotive", "\U0001F682" },           // locomotive
        { "Cards", "magazine", "\U0001F4F0" },             // newspaper
        { "Cards", "menina", "\U0001F478" },               // princess
        { "Cards", "microphone", "\U0001F3A4" },           // microphone
        { "Cards", "microscope", "\U0001F52C" },           // microscope
        { "Cards", "mobilegame", "\U0001F4F1" },           // mobile phone
        { "Cards", "mobilemessagingapp", "\U0001F4AC" },   // speech balloon
        { "Cards", "money", "\U0001F4B0" },                // money bag
        { "Cards", "moonlanding", "\U0001F680" },          // rocket
        { "Cards", "motogp", "\U0001F3CD\uFE0F" },         // motorcycle
        { "Cards", "music", "\U0001F3BC" },                // musical score (classical premieres)
        { "Cards", "olympics", "\U0001F3C5" },             // sports medal
        { "Cards", "oscar", "\U0001F31F" },                // glowing star
        { "Cards", "pacifier", "\U0001F37C" },             // baby bottle
        { "Cards", "paint", "\U0001F3A8" },                // artist palette
        { "Cards", "paintbrushes", "\U0001F58C\uFE0F" },   // paintbrush
        { "Cards", "pisatower", "\U0001F5FC" },            // tower
        { "Cards", "racingflag", "\U0001F3C1" },           // chequered flag
        { "Cards", "razzie", "\U0001F353" },               // strawberry, the nearest to a raspberry
        { "Cards", "sculpture", "\U0001F5FF" },            // moai
        { "Cards", "signeddocument", "\U0001F4DD" },       // memo
        { "Cards", "soccer", "\u26BD" },                   // soccer ball
        { "Cards", "soccerworldcup", "\U0001F3C6" },       // trophy
        { "Cards", "socialwork", "\U0001F91D" },           // handshake
        { "Cards", "spartans", "\U0001F6E1\uFE0F" },       // shield
        { "Cards", "statueofliberty", "\U0001F5FD" },      // Statue of Liberty
        { "Cards", "sydneyoperahouse", "\U0001F3AD" },     // performing arts
        { "Cards", "syringe", "\U0001F489" },              // syringe
        { "Cards", "tajmahal", "\U0001F54C" },             // mosque
        { "Cards", "tank", "\U0001FA96" },                 // military helmet
        { "Cards", "tennis", "\U0001F3BE" },               // tennis
        { "Cards", "testtube", "\U0001F9EA" },             // test tube
        { "Cards", "ticket", "\U0001F39F\uFE0F" },         // admission tickets
        { "Cards", "titanic", "\U0001F6A2" },              // ship
        { "Cards", "skatero", "\U0001F6F9" },              // skateboard
        { "Cards", "tv", "\U0001F4FA" },                   // television
        { "Cards", "usa", "\U0001F1FA\U0001F1F8" },        // flag of the United States
        { "Cards", "vinyl", "\U0001F3B6" },                // musical notes
        { "Cards", "warplane", "\U0001F6E9\uFE0F" },       // small airplane
        // Category pictures.
        { "Categories", "art", "\U0001F5BC\uFE0F" },       // framed picture
        { "Categories", "movies", "\U0001F3AC" },          // clapper board
        { "Categories", "sciencetechnology", "\U0001F52D" }, // telescope
        { "Categories", "sports", "\u26BD" },              // soccer ball
        { "Categories", "celebrities", "\u2B50" },         // star
        { "Categories", "conflicts", "\u2694\uFE0F" },     // crossed swords
        { "Categories", "user", "\u270D\uFE0F" },          // writing hand
    });
    return table;
}
