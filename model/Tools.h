// The game's static helpers: card pictures, reading the user cards, colour
// membership tests and the model's log line.
#pragma once

#include "engine/Color.h"
#include "engine/resources/Resources.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Card;

class Tools {
public:
    // The picture of a card icon: the resource "Cards\" + iconName as a sprite
    // over the whole image, pivot at the bottom-left corner. Invalid when the
    // resource is missing or no engine runs (headless model code).
    static engine::Sprite LoadIcon(std::string_view iconName);
    // The same for any resource path.
    static engine::Sprite LoadPicture(const std::string& path);
    // Asks the engine to free every picture nothing holds any more; the
    // operation is done on a later frame (screens poll IsDone). Nothing to
    // wait for when no engine runs.
    static std::optional<engine::AsyncOperation> UnloadResources();

    // Every stored user card, index 0 upwards (one pass over the store); a
    // key a card lacks reads as its default. `yearReadable` tells, card by
    // card, whether its year is a number.
    static std::vector<std::shared_ptr<Card>> ReadAllUserCardsFromPreferences(std::vector<bool>* yearReadable = nullptr);
    // The text with "{0}", "{1}"... replaced by the values, each once.
    static std::string Fill(std::string text, const std::vector<std::string>& values);

    // Whether any element of haystack is the same colour as needle (squared
    // RGBA distance below 1e-10).
    static bool IsColorInArray(const engine::Color& needle, std::span<const engine::Color> haystack);
    static bool IsColorInList(const engine::Color& needle, const std::vector<engine::Color>& haystack);

    // One line in the application's debug log, or on stderr before the app exists.
    static void Log(std::string_view line);

    // A stored text as the screens show it: at most maxCodePoints code points,
    // a longer one cut to maxCodePoints - 1 followed by "…". Stored texts have
    // no length limit of their own (an old version, another program, a hand
    // edit), and an unbounded one would wrap over its panel and cost seconds
    // of layout per frame.
    static std::string BoundForDisplay(std::string_view text, std::size_t maxCodePoints);
};
