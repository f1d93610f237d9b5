#pragma once
// The statistics window's four pages: this turn's intelligence reports, the hall of fame of
// the war's most remarkable units, the diplomatic state of every nation in the game, and an
// encyclopedia of the aircraft, warship classes and tank models in use. Every page is built
// afresh from the live game each time it is shown.
#include <memory>
#include <string>

#include "platform/scene.h"
#include "platform/ui/widgets.h"

namespace ironstrait {

class AircraftType;
class GameLogic;
class LocationManager;
class Squadron;
class UIManager;
class UnitManager;
class VehicleType;
class WarshipType;

class StatisticsWindowManager : public Component {
 public:
  static constexpr int ENCYCLOPEDIA_AIRCRAFT = 0;
  static constexpr int ENCYCLOPEDIA_SHIPS = 1;
  static constexpr int ENCYCLOPEDIA_TANKS = 2;
  // Entries looked at before the encyclopedia gives up on a mode.
  static constexpr int SEARCH_STEPS = 1000;

  GameLogic* Game = nullptr;
  UIManager* ui = nullptr;
  UnitManager* uman = nullptr;
  LocationManager* lman = nullptr;
  Label* HeadingText = nullptr;
  Label* BodyText = nullptr;
  SceneObject* EncyclopediaObject = nullptr;
  Image* EncyclopediaImage = nullptr;
  Label* EncyclopediaText = nullptr;
  SceneObject* AICommsObject = nullptr;
  Label* AICommsText = nullptr;
  int DisplayMode = ENCYCLOPEDIA_AIRCRAFT;
  int DisplayIndex = -1;

  void DeactivateAll();
  void ShowIntelligence();
  void ShowStatistics();
  void ShowDiplomacy();
  void ShowEncyclopedia();
  void SetEncyclopediaMode(int m);
  void EncyclopediaNext();
  void EncyclopediaPrevious();
  void UpdateDisplay();
  void ShowNullEncyclopedia();

  static std::string DescribeSqn(const Squadron& s);
  static std::string DescribeSqnLocation(const Squadron& s);
  bool AircraftInUse(const AircraftType& a) const;
  bool ShipInUse(const WarshipType& s) const;
  bool TankInUse(const VehicleType& v) const;

  // The page texts, as the pages show them.
  std::string IntelligenceText() const;  // empty when there is no report
  std::string StatisticsText() const;
  std::string DiplomacyText() const;
  std::string AircraftEntryText(const AircraftType& a) const;
  std::string ShipEntryText(const WarshipType& w) const;
  std::string TankEntryText(const VehicleType& v) const;

  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<StatisticsWindowManager>(*this);
  }

 private:
  bool InUse(int mode, int index) const;
  int CatalogueLength(int mode) const;
  void Step(int direction, const char* failure);
  void SetHeading(const std::string& h, const std::string& body);
};

}  // namespace ironstrait
