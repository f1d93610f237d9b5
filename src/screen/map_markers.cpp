#include "screen/map_markers.h"

#include <array>
#include <vector>

#include "engine/game_logic.h"
#include "platform/scene_components.h"
#include "screen/front_line_shading.h"
#include "screen/ui_manager.h"
#include "world/division.h"
#include "world/localisation_manager.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/map_manager.h"
#include "world/nations.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/teams.h"
#include "world/unit_manager.h"
#include "world/utilities.h"
#include "world/victory_condition.h"

namespace ironstrait {

// --- the tap ------------------------------------------------------------------------------

Location* LocationMarker::OwnerLocation() const {
  SceneObject* o = Owner();
  return o && o->Parent() ? o->Parent()->GetComponent<Location>() : nullptr;
}

void LocationMarker::Tap() {
  Location* l = OwnerLocation();
  if (ui)
    ui->SelectBase(l);
  else if (missionEditor)
    missionEditor(l);
}

// --- the template -------------------------------------------------------------------------

namespace {

constexpr float ICON = 1.5f;     // team icon picture, before the size scale of 0.07 .. 0.18
constexpr float FORCE = 0.095f;  // each side's army, air and ship icons
constexpr float COLUMN = 0.15f;  // the sides' icon columns left and right of the base
constexpr float ROW = 0.1f;

SpriteRenderer* Sprite(SceneObject* parent, const std::string& name, const std::string& picture,
                       Vector2 at, float size, int order) {
  SceneObject* o = parent->AddChild(name);
  o->LocalPosition = Vector3{at.x, at.y, 0};
  auto* s = o->AddComponent<SpriteRenderer>();
  s->Sprite = picture;
  s->Size = {size, size};
  s->SortingOrder = order;
  return s;
}

TextLabel* Text(SceneObject* parent, const std::string& name, Vector2 at, float size,
                TextAnchor anchor, int order) {
  SceneObject* o = parent->AddChild(name);
  o->LocalPosition = Vector3{at.x, at.y, 0};
  auto* t = o->AddComponent<TextLabel>();
  t->FontSize = size;
  t->Anchor = anchor;
  t->Outline = true;
  t->OutlineColor = Colour{0.08f, 0.1f, 0.14f, 0.85f};
  t->Color = Colour{1, 1, 1, 1};
  t->SortingOrder = order;
  return t;
}

}  // namespace

SceneObject* BuildMarkerTemplate(Scene& scene, SceneObject* parent) {
  SceneObject* m = scene.Create("LocationMarker", parent);
  m->AddComponent<LocationMarker>();
  // Under the base: its name; in the middle: the team icon with its damage over it; to the
  // left the Allied forces, to the right the Axis forces, each column topped by the land
  // forces' strength marks; the objective flags above.
  Text(m, "Label", {0, -0.13f}, 0.075f, TextAnchor::Top, 40)->Bold = true;
  SceneObject* icons = m->AddChild("Icon");
  Sprite(icons, "Axis", MarkerArt::AXIS_ICON, {}, ICON, 20);
  Sprite(icons, "Allied", MarkerArt::ALLIED_ICON, {}, ICON, 20);
  Sprite(icons, "Ocean", MarkerArt::OCEAN_ICON, {}, 1.0f, 10);
  Sprite(m, "Damage", "markers/damage_0", {}, ICON, 21);
  Sprite(m, "AlliedObjective", MarkerArt::ALLIED_OBJECTIVE, {-0.035f, 0.11f}, 0.075f, 27);
  Sprite(m, "AxisObjective", MarkerArt::AXIS_OBJECTIVE, {0.035f, 0.11f}, 0.075f, 27);
  Sprite(m, "AlliedArmy", MarkerArt::ARMY, {-COLUMN, ROW * 0.5f}, FORCE, 25);
  Sprite(m, "JapaneseArmy", MarkerArt::ARMY, {COLUMN, ROW * 0.5f}, FORCE, 25);
  Sprite(m, "AlliedAir", MarkerArt::AIR, {-COLUMN, -ROW * 0.5f}, FORCE, 25);
  Sprite(m, "JapaneseAir", MarkerArt::AIR, {COLUMN, -ROW * 0.5f}, FORCE, 25);
  Sprite(m, "AlliedShip", MarkerArt::SHIP, {-COLUMN, -ROW * 1.5f}, FORCE, 25);
  Sprite(m, "JapaneseShip", MarkerArt::SHIP, {COLUMN, -ROW * 1.5f}, FORCE, 25);
  Text(m, "AlliedForceStrength", {-COLUMN, ROW * 1.05f}, 0.06f, TextAnchor::Bottom, 41);
  Text(m, "AxisForceStrength", {COLUMN, ROW * 1.05f}, 0.06f, TextAnchor::Bottom, 41);
  Sprite(m, "Neutral", MarkerArt::NEUTRAL, {}, 0.26f, 19);
  Sprite(m, "AlliedSupplyOverlay", "", {-COLUMN, ROW * 0.5f}, FORCE, 26);
  Sprite(m, "JapaneseSupplyOverlay", "", {COLUMN, ROW * 0.5f}, FORCE, 26);
  return m;
}

void PrepareMarker(Location& l, const SceneObject* markerTemplate) {
  l.ForceIconTemplate = markerTemplate;
  l.ArmySprite = MarkerArt::ARMY;
  l.AlliedUnknownSprite = MarkerArt::ALLIED_UNKNOWN;
  l.AxisUnknownSprite = MarkerArt::AXIS_UNKNOWN;
  l.LowSupplySprite = MarkerArt::LOW_SUPPLY;
  l.NoSupplySprite = MarkerArt::NO_SUPPLY;
  l.PortSprite = MarkerArt::PORT;
  l.SourceSprite = MarkerArt::SOURCE;
  l.DamageSprites.clear();
  for (int i = 0; i < MarkerArt::DAMAGE_STAGES; i++)
    l.DamageSprites.push_back("markers/damage_" + std::to_string(i));
}

// --- the refresh --------------------------------------------------------------------------

namespace {

VoronoiRegions* FindShading(const UIManager& ui) {
  SceneObject* top = ui.Owner();
  while (top && top->Parent()) top = top->Parent();
  if (!top) return nullptr;
  SceneObject* map = top->FindDescendant("Map");
  const MapManager* mm = map ? map->GetComponent<MapManager>() : nullptr;
  return mm ? mm->FrontlineShading : nullptr;
}

}  // namespace

void RefreshMapMarkers(UIManager& ui) {
  if (!ui.LocMan) return;
  LocationManager& lman = *ui.LocMan;
  const size_t n = lman.location.size();
  // Tallies per team (0 Axis, 1 Allied) and location.
  std::array<std::vector<int>, 2> squadrons, taskForces, supply;
  std::array<std::vector<long long>, 2> strength;
  for (int t = 0; t < 2; t++) {
    squadrons[t].assign(n, 0);
    taskForces[t].assign(n, 0);
    supply[t].assign(n, Location::SUPPLYLEVEL_OK);
    strength[t].assign(n, 0);
  }
  std::vector<int> ownDivisions(n, 0), ownSquadrons(n, 0), ownTaskForces(n, 0);
  auto indexOf = [&lman](const Location* l) -> int {
    return lman.InTable(l) ? l->LocationManagerIndex : -1;
  };
  const int player = ui.ActivePlayer;
  if (UnitManager* um = ui.UnitMan) {
    for (const Division* d : um->dvn) {
      if (!d || !d->Exists) continue;
      const int i = indexOf(d->Location);
      if (i < 0) continue;
      const int t = Teams::Slot(d->Team);
      if (Utilities::IsPlayerControlled(d->Nationality, player)) ownDivisions[i]++;
      int& code = supply[t][i];
      if (d->Supply == 0)
        code = Location::SUPPLYLEVEL_NONE;
      else if (d->Supply < 2000)
        code = std::max(code, Location::SUPPLYLEVEL_LOW);
      strength[t][i] += d->Strength;
    }
    for (const Squadron* s : um->sqn) {
      if (!s || !s->Exists) continue;
      const int i = indexOf(s->Location);
      if (i < 0) continue;
      squadrons[Teams::Slot(s->Team)][i]++;
      if (Utilities::IsPlayerControlled(s->Nationality, player)) ownSquadrons[i]++;
    }
    for (const TaskForce* f : um->tf) {
      if (!f || !f->Exists) continue;
      const int i = indexOf(f->Location);
      if (i < 0) continue;
      taskForces[Teams::Slot(f->Team)][i]++;
      if (Utilities::IsPlayerControlled(f->Nationality, player)) ownTaskForces[i]++;
    }
  }
  const int p = player == 1 ? 1 : 0;
  const bool wholeTeam = GameLogic::PlayerNation[static_cast<size_t>(p)] == -1;
  const int playerTeam = GameLogic::PlayerTeam[static_cast<size_t>(p)];
  constexpr int AX = Teams::AXIS, AL = Teams::ALLIED;
  auto clampStrength = [](long long v) {
    return static_cast<int>(std::min<long long>(v, 2000000000LL));
  };
  for (size_t k = 0; k < n; k++) {
    Location* l = lman.location[k];
    if (!l) continue;
    const int i = static_cast<int>(k);
    // The side's forces that are only a computer ally's are drawn in the ally's colour.
    const int land = wholeTeam || ownDivisions[i] > 0 ? -1 : playerTeam;
    const int air = wholeTeam || ownSquadrons[i] > 0 ? -1 : playerTeam;
    const int sea = wholeTeam || ownTaskForces[i] > 0 ? -1 : playerTeam;
    l->SetLandForcesPresent(clampStrength(strength[AL][k]), clampStrength(strength[AX][k]), land);
    l->SetAirForcesPresent(squadrons[AL][k] > 0, squadrons[AX][k] > 0, air);
    l->SetNavalForcesPresent(taskForces[AL][k] > 0, taskForces[AX][k] > 0, sea);
    bool inWar = Nations::InWar(l->Nationality);
    if (l->Team != Nations::GetTeam(l->Nationality)) {
      const int o = Nations::GetOccupiedNationality(l->Nationality);
      inWar = Nations::InWar(o) || o < 0;
    }
    const int viewer = Teams::Slot(ui.Team);
    const bool unknown = l->IntelLevel[static_cast<size_t>(viewer)] == 0;
    l->SetupForceIconType(supply[AL][k], supply[AX][k], unknown, ui.Team, inWar);
    l->SetTeamIcon(l->Team);
    l->SetAlliedObjective(false);
    l->SetAxisObjective(false);
    l->SetupDamageIcon();
  }
  if (ui.Game && ui.Game->victory) {
    const VictoryCondition& v = *ui.Game->victory;
    for (const auto* list : {&v.AlliedMandatory, &v.AlliedOptional})
      for (Location* l : *list)
        if (l) l->SetAlliedObjective(true);
    for (const auto* list : {&v.AxisMandatory, &v.AxisOptional})
      for (Location* l : *list)
        if (l) l->SetAxisObjective(true);
  }
  if (MapManager::MAP_STYLE > 2)
    if (VoronoiRegions* shading = FindShading(ui)) shading->DisplayVoronoiDiagram();
  if (ui.DateText && ui.Game)
    ui.DateText->text =
        ui.Game->date.ToLongString(LocalisationManager::culture.value_or(Culture::English));
}

}  // namespace ironstrait
