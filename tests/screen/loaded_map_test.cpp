// A saved game is loaded on the screen's first frame, after the screen and its map stand over
// an empty registry; it must still get the map a new game of its campaign gets: the camera's
// bounds, default view and zoom, its port and source symbols at marker scale, and with a
// shaded style the front line over its own places.
#include <gtest/gtest.h>

#include "engine/save_file.h"
#include "platform/files.h"
#include "platform/scene_components.h"
#include "screen/front_line_shading.h"
#include "screen/map_camera.h"
#include "screen/map_markers.h"
#include "screen_fixture.h"
#include "support/scratch_folder.h"
#include "world/location.h"
#include "world/map_manager.h"

namespace ironstrait::testing {
namespace {

// What the map of a game shows that the set-up decides.
struct MapState {
  std::array<float, 2> mapSize{};
  Vector3 home, camera;
  float defaultZoom = 0, zoom = 0;
  Vector3 reviewHome;  // where the reinforcement page takes the camera
  size_t symbols = 0, symbolsAtMarkerScale = 0;
  size_t shaded = 0;
  bool shadingShown = false;
};

MapState Read(GameScreenScene& s) {
  MapState m;
  const MapCameraController& c = *s.map.CameraControl;
  m.mapSize = c.MapSize;
  m.home = c.DefaultPosition;
  m.camera = s.map.CameraObject->LocalPosition;
  m.defaultZoom = c.DefaultZoomLevel;
  m.zoom = c.ZoomLevel;
  m.reviewHome = s.ui->MapCamera.DefaultPosition;
  for (const Location* l : s.lman->location) {
    const SpriteRenderer* r =
        l->PortSymbol ? l->PortSymbol->GetComponent<SpriteRenderer>() : nullptr;
    if (!r || r->Sprite.empty()) continue;
    m.symbols++;
    if (r->Size.x == MarkerArt::PORT_SIZE && r->Size.y == MarkerArt::PORT_SIZE)
      m.symbolsAtMarkerScale++;
  }
  m.shaded = s.map.Shading->NonOceanLocations.size();
  m.shadingShown = s.map.Shading->Owner()->ActiveSelf();
  return m;
}

TEST_F(ScreenTest, ALoadedGameGetsTheMapOfANewGame) {
  MapManager::MAP_STYLE = 4;
  Open();
  s->Frame();
  const MapState fresh = Read(*s);
  ASSERT_GT(fresh.symbols, 0u);
  ASSERT_GT(fresh.shaded, 0u);
  EXPECT_EQ(fresh.symbolsAtMarkerScale, fresh.symbols);
  const ScratchFolder folder("ironstrait-loaded-map");
  const std::string path = folder.File("save.txt");
  ASSERT_TRUE(
      Files::WriteAllText(path, SaveFileToText(BuildSaveFile(s->game, Date::Make(2026, 1, 1)))));
  s.reset();

  // As the menu hands a saved game over: a clean game state, the slot's file to load.
  ResetGameState();
  GameLogic::NewGame = false;
  GameLogic::LoadFile = path;
  Open();
  s->Frame();
  ASSERT_FALSE(s->lman->location.empty());
  const MapState loaded = Read(*s);
  EXPECT_EQ(loaded.mapSize, fresh.mapSize);
  EXPECT_EQ(loaded.home.x, fresh.home.x);
  EXPECT_EQ(loaded.home.y, fresh.home.y);
  EXPECT_EQ(loaded.defaultZoom, fresh.defaultZoom);
  EXPECT_EQ(loaded.zoom, fresh.zoom);
  EXPECT_EQ(loaded.camera.x, fresh.camera.x);
  EXPECT_EQ(loaded.camera.y, fresh.camera.y);
  EXPECT_EQ(loaded.reviewHome.x, fresh.home.x);
  EXPECT_EQ(loaded.reviewHome.y, fresh.home.y);
  EXPECT_EQ(loaded.symbols, fresh.symbols);
  EXPECT_EQ(loaded.symbolsAtMarkerScale, loaded.symbols);
  EXPECT_TRUE(loaded.shadingShown);
  EXPECT_EQ(loaded.shaded, fresh.shaded);
  MapManager::MAP_STYLE = 0;
}

}  // namespace
}  // namespace ironstrait::testing
