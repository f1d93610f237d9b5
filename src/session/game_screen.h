#pragma once
// The game screen's state, without drawing anything: what the turn engine asks of the screen
// (ScreenPort), the alerts posted, the pool of order arrows and the map camera. The game
// session owns it; the drawn screen reads and drives the same state, and the headless runner
// and the tests use it as it is.
#include <memory>
#include <string>
#include <vector>

#include "engine/screen_port.h"
#include "platform/scene.h"

namespace ironstrait {

class Location;
class LocationManager;

// The animation of one order arrow: where it runs, its colour and when it starts.
class ArrowAnimator : public Component {
 public:
  Vector3 Origin;
  Vector3 Target;
  int ColourIndex = 0;  // entry of the screen's four side colours
  int Queue = 0;        // a later leg of a path starts its animation later
  int Restarts = 0;     // how often the animation was started

  // Growth from tail to tip: Lerp below 0 waits unseen, 0 to 1 grows, ANIMATION_DONE is
  // finished and no longer touched.
  static constexpr float ANIMATION_DONE = 200;
  static constexpr float BASE_SPEED = 2;
  Vector3 StartPos;
  Vector3 EndPos;
  Vector3 ArrowVector;
  float Lerp = 0;
  float LerpSpeed = BASE_SPEED;  // progress per second
  bool WasShown = false;         // the screen restarts an arrow that is shown again

  // Restarts the growth from the current origin and target.
  void ResetArrow();
  // One frame of growth; the tip to draw comes back in `tip`. False while the arrow waits
  // unseen.
  bool Grow(float dt, Vector3* tip);
  bool Done() const { return Lerp == ANIMATION_DONE; }

  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<ArrowAnimator>(*this);
  }
};

// One arrow of the game screen's fixed pool.
class OrderArrowEntity {
 public:
  SceneObject* gObj = nullptr;
  ironstrait::ArrowAnimator* ArrowAnimator = nullptr;
  bool Inactive = true;  // free for the screen to take

  OrderArrowEntity() = default;
  explicit OrderArrowEntity(SceneObject* g);
};

// The map camera's state without a drawn map: zoom kept within 2 to 8, and its home values.
class MapCameraHome {
 public:
  static constexpr float MIN_ZOOM = 2.0f;
  static constexpr float MAX_ZOOM = 8.0f;

  Vector3 Position{0, 0, -5};
  float ZoomLevel = 8.0f;
  float DefaultZoomLevel = 8.0f;
  Vector3 DefaultPosition{0, 0, -5};

  void SetZoomLevel(float z);
  // Home over the middle of the map's places, far enough out to see all of them, and the
  // camera there.
  void GoHome(const LocationManager& lman);
};

class GameScreen : public ScreenPort {
 public:
  // Every alert posted, oldest first; the drawn screen shows the latest one fading.
  std::vector<std::string> Alerts;
  // The arrow pool: free arrows are Inactive and hidden.
  std::vector<std::unique_ptr<OrderArrowEntity>> OrderArrow;
  MapCameraHome MapCamera;

  // Builds a pool of `count` hidden free arrows under a child "OrderArrows" of `parent`
  // in `scene`.
  void CreateArrowPool(Scene& scene, SceneObject* parent, int count);

  // Takes the first free arrow, shows it, colours it by side (entry team + 2 for the
  // friendly AI), runs it between the two locations one unit nearer the viewer and
  // restarts its animation delayed by `queue`; null when every arrow is taken.
  OrderArrowEntity* DrawArrow(const Location* a, const Location* b, int team, bool FriendlyAIOrder,
                              int queue) override;
  // Frees the arrow and hides it.
  void ReleaseArrow(OrderArrowEntity* arrow) override;
  // Marks every arrow free.
  void ReleaseAllArrows() override;
  void PostAlert(const std::string& Message) override;
  void PlaceMapCamera(const LocationManager& places) override;

  int FreeArrowCount() const;

 private:
  SceneObject* arrowParent_ = nullptr;
};

}  // namespace ironstrait
