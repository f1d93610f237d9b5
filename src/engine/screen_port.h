#pragma once
// All the turn engine asks of the game screen: the side whose turn it is, the repeat-orders
// switch, the news queue, an arrow for each leg of a new order and its release, alerts, and
// the unit icons brought up to date. The game session's screen state implements it; the
// drawn screen builds on that state. The engine holds the arrows only to hand them back.
#include <string>
#include <vector>

#include "world/news_event.h"

namespace ironstrait {

class Location;
class LocationManager;
class OrderArrowEntity;

class ScreenPort {
 public:
  // The side of the player whose turn it is, and the other side.
  int Team = 1;
  int OtherTeam = 0;
  bool RepeatOrders = false;
  // News waiting to be shown, first item first.
  std::vector<NewsEvent> NewsQueue;

  virtual ~ScreenPort() = default;

  // An arrow from a to b coloured by side (entry team + 2 for the friendly AI) whose
  // animation starts `queue` legs late; null when the screen has none free.
  virtual OrderArrowEntity* DrawArrow(const Location* a, const Location* b, int team,
                                      bool FriendlyAIOrder, int queue) = 0;
  // Gives back one arrow an order held, or every arrow at once.
  virtual void ReleaseArrow(OrderArrowEntity* arrow) = 0;
  virtual void ReleaseAllArrows() = 0;
  virtual void PostAlert(const std::string& Message) = 0;
  // The units' icons on the map after a change of their numbers or places.
  virtual void UpdateUnitIcons() {}
  // The campaign's places are set up (a new game, or a saved game or mission as it loads):
  // the map's camera goes to their default view and keeps it as its home.
  virtual void PlaceMapCamera(const LocationManager& places) { (void)places; }
};

}  // namespace ironstrait
