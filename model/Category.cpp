// Category identifiers and everything attached to each of them.
#include "model/Category.h"

#include "model/Tools.h"

namespace {

// Holds the fixed data of each category in one table and caches the picture of a category object.
// The static getters reach their row through FindRow, while NameToId searches the same table in
// the opposite direction. A row's position is its identifier's value, so the table and the Id enum
// must keep the same order: WarAndPeace is 5 and has the sixth row.
struct CategoryRow {
    std::string_view name;
    std::string_view key;
    std::string_view iconPath;
    std::string_view color;
};

// Indexed by the identifier's value.
constexpr std::array<CategoryRow, Category::COUNT> ROWS = { {
    { "Art", Category::CATEGORY_KEY_ART, "Categories\\art", "92268f" },
    { "Celebrities", Category::CATEGORY_KEY_CELEBRITIES, "Categories\\celebrities", "E29600" },
    { "Cinema", Category::CATEGORY_KEY_CINEMA, "Categories\\movies", "416CB6" },
    { "ScienceTechnology", Category::CATEGORY_KEY_SCIENCETECHNOLOGY, "Categories\\sciencetechnology", "00A22F" },
    { "Sports", Category::CATEGORY_KEY_SPORTS, "Categories\\sports", "00A88F" },
    { "WarAndPeace", Category::CATEGORY_KEY_WAR, "Categories\\conflicts", "B10206" },
    { "User", Category::CATEGORY_KEY_USER, "Categories\\user", "EF4660" },
} };

// Checks the range because an enum class can hold a value cast from any int. A value of 7 or -1
// gives nullptr, which the getters turn into empty text.
const CategoryRow* FindRow(Category::Id id)
{
    int index = static_cast<int>(id);
    if (index < 0 || index >= Category::COUNT)
        return nullptr;
    return &ROWS[static_cast<size_t>(index)];
}

}

std::string Category::GetPreferencesName(Id id)
{
    const CategoryRow* row = FindRow(id);
    return row ? std::string(row->key) : std::string();
}

std::string Category::GetIconResourcePath(Id id)
{
    const CategoryRow* row = FindRow(id);
    return row ? std::string(row->iconPath) : std::string();
}

std::string Category::GetColorString(Id id)
{
    const CategoryRow* row = FindRow(id);
    return row ? std::string(row->color) : std::string();
}

std::string_view Category::IdToName(Id id)
{
    const CategoryRow* row = FindRow(id);
    // The view refers to a string literal in the table, so it stays valid after the call.
    return row ? row->name : std::string_view();
}

std::optional<Category::Id> Category::NameToId(std::string_view name)
{
    // Matches the name column, not the preferences key: "WarAndPeace" is found at i = 5, while
    // "war" gives nullopt.
    for (int i = 0; i < COUNT; ++i) {
        if (ROWS[static_cast<size_t>(i)].name == name)
            return static_cast<Id>(i);
    }
    return std::nullopt;
}

Category::Category(Id id, std::string name, std::string description, engine::Color color)
    : name(std::move(name))
    , id(id)
    , color(color)
    , description(std::move(description))
{
}

void Category::LoadIcon()
{
    icon = Tools::LoadPicture(GetIconResourcePath());
    // Set even when no picture was found, so GetIcon does not try again until UnloadIcon. A direct
    // LoadIcon call loads regardless of the flag.
    iconRequested = true;
}

const engine::Sprite& Category::GetIcon()
{
    if (!icon && !iconRequested)
        LoadIcon();
    return icon;
}

void Category::UnloadIcon()
{
    icon = {};
    // Cleared together with the sprite so that the next GetIcon loads the picture again.
    iconRequested = false;
}
