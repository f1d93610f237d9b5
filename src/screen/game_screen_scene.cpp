/*
 * Wires the game in the constructor, then in Open loads the layout and attaches the screen and map
 * to it.
 */
#include "screen/game_screen_scene.h"

#include "session/game_session.h"
#include "world/location_manager.h"
#include "world/unit_manager.h"

namespace ironstrait {

GameScreenScene::GameScreenScene() {
  const GameWiring w = WireGame(scene, game, ai, fai);
  lman = w.lman;
  uman = w.uman;
}

bool GameScreenScene::Open(const std::string& layoutFile, std::string* error, int arrowCount) {
  SceneObject* uiObject = scene.Create("UI");
  layout = Layout::Load(scene, layoutFile, error, uiObject);
  // Leaving here keeps both ui and game.ui unset.
  if (!layout) return false;
  ui = uiObject->AddComponent<UIManager>();
  // The turn engine's calls on the screen reach the controller.
  game.ui = ui;
  UIManager::Links links;
  links.scene = &scene;
  links.game = &game;
  links.units = uman;
  links.locations = lman;
  // --- the map: markers, camera, shading ---
  map.Prepare(scene, *lman);
  // Order matters: Prepare runs before the controller is created, and Place takes the created
  // controller, so it is skipped on failure.
  const bool created = ui->Create(links, *layout, arrowCount, error);
  if (created) map.Place(scene, *lman, ui);
  return created;
}

}  // namespace ironstrait
