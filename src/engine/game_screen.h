#pragma once
// What the turn engine needs of the game screen, without drawing anything: the side whose
// turn it is, the repeat-orders switch, the news queue, the fading alerts, the pool of
// order arrows and the map camera's home values. The drawn screen builds on the same
// state; the headless runner and the tests use it as it is.
#include <memory>
#include <string>
#include <vector>

#include "engine/order.h"
#include "platform/scene.h"
#include "world/news_event.h"

namespace ironstrait {

class Location;

// The map camera's controller: zoom kept within 2 to 8, and the camera's home values.
class MapCameraController {
 public:
  static constexpr float MIN_ZOOM = 2.0f;
  static constexpr float MAX_ZOOM = 8.0f;

  Vector3 Position{0, 0, -5};
  float ZoomLevel = 8.0f;
  float DefaultZoomLevel = 8.0f;
  Vector3 DefaultPosition{0, 0, -5};

  void SetZoomLevel(float z);
};

class GameScreen {
 public:
  // The side of the player whose turn it is, and the other side.
  int Team = 1;
  int OtherTeam = 0;
  bool RepeatOrders = false;
  // News waiting to be shown, first item first.
  std::vector<NewsEvent> NewsQueue;
  // Every alert posted, oldest first; the drawn screen shows the latest one fading.
  std::vector<std::string> Alerts;
  // The arrow pool: free arrows are Inactive and hidden.
  std::vector<std::unique_ptr<OrderArrowEntity>> OrderArrow;
  MapCameraController MapCamera;

  // Builds a pool of `count` hidden free arrows under a child "OrderArrows" of `parent`
  // in `scene`.
  void CreateArrowPool(Scene& scene, SceneObject* parent, int count);

  // Takes the first free arrow, shows it, colours it by side (entry team + 2 for the
  // friendly AI), runs it between the two locations one unit nearer the viewer and
  // restarts its animation delayed by `queue`; null when every arrow is taken.
  OrderArrowEntity* DrawArrow(const Location* a, const Location* b, int team, bool FriendlyAIOrder,
                              int queue);
  void PostAlert(const std::string& Message);

  int FreeArrowCount() const;

 private:
  SceneObject* arrowParent_ = nullptr;
};

}  // namespace ironstrait
