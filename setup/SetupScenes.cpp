// The setup screens' scene registrations.
#include "setup/SetupScenes.h"

#include "engine/scene/SceneManager.h"
#include "game/Scenes.h"
#include "setup/CategoriesScene.h"
#include "setup/EditUserCardScene.h"
#include "setup/PlayersScene.h"
#include "setup/StartScene.h"
#include "setup/StatisticsScene.h"
#include "setup/UserCardListScene.h"

// Pairs a scene name from Scenes with the static function that builds that screen, one pair per
// setup screen. Function addresses are handed over, not calls, so registering needs no scene root;
// a name must be registered before a scene is requested by it.
void SetupScenes::Register()
{
    engine::SceneManager::Register(Scenes::START, &StartScene::Build);
    engine::SceneManager::Register(Scenes::PLAYERS, &PlayersScene::Build);
    engine::SceneManager::Register(Scenes::CATEGORIES, &CategoriesScene::Build);
    engine::SceneManager::Register(Scenes::USERCARDLIST, &UserCardListScene::Build);
    engine::SceneManager::Register(Scenes::EDITUSERCARD, &EditUserCardScene::Build);
    engine::SceneManager::Register(Scenes::STATISTICS, &StatisticsScene::Build);
}
