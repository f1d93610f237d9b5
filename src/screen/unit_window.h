#pragma once
// The unit details window: everything the player may know about one division, squadron or
// task force, opened by a long press on a list entry. The texts are built by the static
// describers below from the unit alone, so the encyclopedia shares them; the component fills
// the window's panels, pictures and ship cards, and renames the unit from its name field.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/ui/widgets.h"

namespace ironstrait {

class AircraftType;
class Division;
class Ship;
class Squadron;
class TaskForce;
class Unit;
class UnitManager;
class VehicleType;
class WarshipType;
class UIManager;
class GameLogic;

// Numbers in the device culture's separators: "N1" groups thousands and keeps one decimal,
// "F0" is a rounded whole number without grouping.
std::string FormatN1(double value);
std::string FormatF0(double value);

// Pictures of the details window and the encyclopedia, our own drawings in data/art/units/.
std::string AircraftPicture(const AircraftType& a);
std::string ShipPicture(const WarshipType& w);
// The division pictures by the type's picture number (DivisionType::ImageIndex): a drawing
// "units/divisions/division_N" for every number the division catalogue uses, "" at a number
// no type uses.
std::vector<std::string> DivisionPictureTable();
// The division's picture from `groundImage` by its type's picture number. A number outside the
// table, without a name there or whose drawing is not on disk takes the picture of the
// division's kind and team instead, and says so in the log.
std::string DivisionPicture(const Division& d, const std::vector<std::string>& groundImage);
// The tank model's picture: the battle replay's drawing of its ground figure slot
// (ActionDisplayIndex); a slot without a drawing takes the plain tank, with a log line.
std::string TankPicture(const VehicleType& v);
// Every picture the details window may show but the division table's: each kind of
// division, squadron and ship in each team's colour, and the plain tank.
std::vector<std::string> DetailsWindowPictures();

class InfoWindowManager : public Component {
 public:
  static constexpr int KIND_NONE = 0;
  static constexpr int KIND_DIVISION = 1;
  static constexpr int KIND_SQUADRON = 2;
  static constexpr int KIND_TASK_FORCE = 3;

  // Scene references, bound with the screen's layout.
  // Division pictures by picture number; scene data like the widgets below.
  std::vector<std::string> GroundImage = DivisionPictureTable();
  Image* DivisionImageParent = nullptr;
  Image* SquadronImageParent = nullptr;
  Image* DivisionTankImageParent = nullptr;
  Label* DivisionText = nullptr;
  Label* DivisionText2 = nullptr;
  Label* SquadronText = nullptr;
  Label* TaskForceText = nullptr;
  SceneObject* TaskForceInfoItemParent = nullptr;
  SceneObject* SquadronInfoItemParent = nullptr;
  SceneObject* DivisionInfoItemParent = nullptr;
  const SceneObject* ShipItemTemplate = nullptr;
  ScrollView* Scroller = nullptr;
  TextField* UnitNameField = nullptr;
  Scene* scene = nullptr;
  UnitManager* uman = nullptr;
  UIManager* ui = nullptr;
  GameLogic* game = nullptr;
  Unit* SelectedUnit = nullptr;
  int SelectedKind = KIND_NONE;

  // The kind of a unit, from the registry table whose slot holds it.
  static int KindOf(const UnitManager* uman, const Unit* u);

  // Rating words, the first column whose strict bound the value passes.
  static std::string GetManeuverRating(float m);
  static std::string GetShipAARating(float f);
  static std::string GetShipASWRating(float f);
  static std::string GetAircraftArmamentRating(float f);
  static std::string GetAircraftDefensiveArmamentRating(float f);

  // The texts of the window.
  static std::string TaskForceHeading(const TaskForce& t);
  static std::string ShipCard(const Ship& s, const TaskForce& t);
  static std::string SquadronDescription(const Squadron& s);
  // The aircraft's crew, speed, range, altitude, manoeuvrability, guns and payload, from
  // "\nCrew: " to the blank line after the payload.
  static std::string AircraftPerformance(const AircraftType& a);
  // timeIncrement: the days of one turn, which scale what construction troops build.
  static std::string DivisionDescription(const Division& d, int timeIncrement);
  // Empty for a division without tanks.
  static std::string TankDescription(const Division& d);
  // A tank model's speed, range, weight and weapons, from "\nSpeed: " onward.
  static std::string VehicleDetails(const VehicleType& v);
  // The ships in card order: by class code, within a class in list order.
  static std::vector<const Ship*> CardOrder(const TaskForce& t);

  void SetUnit(Unit* u);
  void SetUnitName();
  void ToggleNameFieldInteractable();
  void ClearChildren(SceneObject* t);
  void ClearImage(Image* i);

  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<InfoWindowManager>(*this);
  }

 private:
  void ShowPanel(SceneObject* panel);
  void FillTaskForce(TaskForce& t);
  void FillSquadron(Squadron& s);
  void FillDivision(Division& d);
};

}  // namespace ironstrait
