// Building a campaign's order of battle into units. Every record of the file becomes one
// constructor call, in file order, so the random draws those constructors make (types,
// strengths, names, experience, entrenchment) come in the same sequence every time.
#include "campaigns/campaign_units.h"

#include <string>
#include <vector>

#include "campaigns/oob_reader.h"
#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/air_ground/division_dictionary.h"
#include "catalogues/naval/ship_dictionary.h"
#include "platform/data_root.h"
#include "platform/json.h"
#include "platform/log.h"
#include "world/division.h"
#include "world/game_settings.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/reinforcement_group.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/unit_manager.h"
#include "world/warship_type.h"

namespace ironstrait {

namespace {

// Turns the records of one file into units. Every look-up of an entry is made before its
// constructor runs; an entry with a name or row that resolves to nothing is not built at
// all (the constructors need a place, a class and a template), which the look-up has
// already logged and the builder follows with the file and line.
class OobBuilder {
 public:
  OobBuilder(const UnitManager& registry, std::string file, std::vector<std::string>& errors)
      : registry_(registry), file_(file), errors_(errors) {}

  std::vector<Division*> Divisions(const std::vector<OobDivisionEntry>& entries) {
    std::vector<Division*> out;
    out.reserve(entries.size());
    for (const OobDivisionEntry& e : entries) {
      if (Division* d = Build(e)) out.push_back(d);
    }
    return out;
  }

  std::vector<Squadron*> Squadrons(const std::vector<OobSquadronEntry>& entries) {
    std::vector<Squadron*> out;
    out.reserve(entries.size());
    for (const OobSquadronEntry& e : entries) {
      if (Squadron* s = Build(e)) out.push_back(s);
    }
    return out;
  }

  std::vector<TaskForce*> TaskForces(const std::vector<OobTaskForceEntry>& entries) {
    std::vector<TaskForce*> out;
    out.reserve(entries.size());
    for (const OobTaskForceEntry& e : entries) {
      if (TaskForce* t = Build(e)) out.push_back(t);
    }
    return out;
  }

 private:
  Location* FindLocation(const std::string& name) const {
    if (registry_.lman) return registry_.lman->GetLocation(name);
    // No location registry at all: every name is unknown, reported as the registry would.
    Log::Error("Location not found: " + name);
    return nullptr;
  }

  void Skip(int line, const std::string& why) const {
    errors_.push_back("Order of battle " + Excerpt(file_, 200) + " line " + std::to_string(line) +
                      ": " + Excerpt(why, 200) + "; entry not built");
    Log::Error(errors_.back());
  }

  template <typename Table>
  auto Row(const Table& table, int row, const char* catalogue, int line) const {
    auto found = table[row];
    if (!found) {
      Skip(line, std::string(catalogue) + " row " + std::to_string(row) + " lies outside its " +
                     std::to_string(table.size()) + " rows");
    }
    return found;
  }

  Division* Build(const OobDivisionEntry& e) const {
    Location* loc = FindLocation(e.Location);
    const DivisionType* type = nullptr;
    if (e.Form != OobDivisionEntry::FORM_RANDOM_TYPE) {
      type = Row(DivisionDictionary::DvnType, e.TypeRow, "division type", e.Line);
      if (!type) return nullptr;
    }
    if (!loc) {
      Skip(e.Line, "unknown location '" + e.Location + "'");
      return nullptr;
    }
    switch (e.Form) {
      case OobDivisionEntry::FORM_RANDOM_TYPE:
        return UnitManager::New<Division>(loc, e.Nationality, -1.0f);
      case OobDivisionEntry::FORM_TYPE:
        return UnitManager::New<Division>(loc, e.Nationality, type, -1.0f);
      case OobDivisionEntry::FORM_NAMED:
        return UnitManager::New<Division>(e.Name, loc, e.Nationality, type, e.AIStatic,
                                          e.Entrenchment, e.Experience);
      default:
        break;
    }
    if (e.Experience < 0) {
      return UnitManager::New<Division>(e.Name, loc, e.Nationality, type, e.Strength, e.Armour,
                                        e.Guns, e.AIStatic, e.Entrenchment);
    }
    // The written experience is the centre of the draw; an unwritten entrenchment is drawn.
    return UnitManager::New<Division>(e.Name, loc, e.Nationality, type, e.Strength, e.Armour,
                                      e.Guns, e.Experience, e.AIStatic, e.Entrenchment);
  }

  Squadron* Build(const OobSquadronEntry& e) const {
    Location* loc = FindLocation(e.Location);
    const AircraftType* type = nullptr;
    if (e.Form == OobSquadronEntry::FORM_NAMED) {
      type = Row(AircraftDictionary::AcType, e.TypeRow, "aircraft type", e.Line);
      if (!type) return nullptr;
    }
    if (!loc) {
      Skip(e.Line, "unknown location '" + e.Location + "'");
      return nullptr;
    }
    if (e.Form == OobSquadronEntry::FORM_RANDOM) {
      return UnitManager::New<Squadron>(loc, e.Nationality, e.Date, e.CanBeNaval, e.AllowPrototypes,
                                        e.Experience);
    }
    return UnitManager::New<Squadron>(e.Name, loc, e.Nationality, type, e.Strength, e.Experience,
                                      e.Upgradeable);
  }

  TaskForce* Build(const OobTaskForceEntry& e) const {
    Location* loc = FindLocation(e.Location);
    bool resolved = loc != nullptr;
    const TaskForceType* type = nullptr;
    if (e.Form == OobTaskForceEntry::FORM_TEMPLATE ||
        e.Form == OobTaskForceEntry::FORM_NAMED_TEMPLATE ||
        e.Form == OobTaskForceEntry::FORM_CLASS_COUNT) {
      type = UnitManager::GetTaskForceType(e.TemplateName);
      resolved = resolved && type;
    }
    std::vector<WarshipType*> classes;
    if (e.Form == OobTaskForceEntry::FORM_CLASS_COUNT) {
      for (const OobClassCount& pair : e.ClassCounts) {
        classes.push_back(registry_.GetShipType(pair.ClassName));
        resolved = resolved && classes.back();
      }
    } else if (e.Form == OobTaskForceEntry::FORM_SHIP_BY_SHIP) {
      for (const OobShipEntry& ship : e.Ships) {
        WarshipType* cls = ship.ClassRow >= 0
                               ? Row(ShipDictionary::ShType, ship.ClassRow, "ship class", e.Line)
                               : WarshipType::GetShipTypeByName(ship.ClassName);
        classes.push_back(cls);
        resolved = resolved && cls;
      }
    }
    if (!resolved) {
      Skip(e.Line, "a place, template or ship class of task force '" + e.Name + "' is unknown");
      return nullptr;
    }

    switch (e.Form) {
      case OobTaskForceEntry::FORM_EMPTY:
        return UnitManager::New<TaskForce>(loc, e.Nationality);
      case OobTaskForceEntry::FORM_RANDOM:
        return UnitManager::New<TaskForce>(loc, e.Nationality, e.Date);
      case OobTaskForceEntry::FORM_TEMPLATE:
        return UnitManager::New<TaskForce>(loc, e.Nationality, e.Date, type);
      case OobTaskForceEntry::FORM_NAMED_TEMPLATE:
        return UnitManager::New<TaskForce>(e.Name, loc, e.Nationality, type, e.Date);
      case OobTaskForceEntry::FORM_CLASS_COUNT: {
        // Three class slots; a slot the entry leaves out adds nothing.
        WarshipType* c[3] = {nullptr, nullptr, nullptr};
        int n[3] = {0, 0, 0};
        for (size_t i = 0; i < classes.size() && i < 3; ++i) {
          c[i] = classes[i];
          n[i] = e.ClassCounts[i].Count;
        }
        return UnitManager::New<TaskForce>(e.Name, loc, e.Nationality, type, c[0], n[0], c[1], n[1],
                                           c[2], n[2]);
      }
      default:
        break;
    }
    // Ship by ship: the ships are made without a task force, in the written order, and join
    // the global ship list only when their task force takes them.
    std::vector<Ship*> ships;
    ships.reserve(e.Ships.size());
    for (size_t i = 0; i < e.Ships.size(); ++i) {
      const OobShipEntry& written = e.Ships[i];
      Ship* s = nullptr;
      if (written.Unnamed) {
        s = UnitManager::New<Ship>(classes[i], nullptr);
        if (written.Experience >= 0) s->Experience = written.Experience;
      } else {
        s = UnitManager::New<Ship>(classes[i], nullptr, written.Name, written.Experience);
      }
      ships.push_back(s);
    }
    return UnitManager::New<TaskForce>(e.Name, loc, e.Nationality, ships);
  }

  const UnitManager& registry_;
  std::string file_;
  std::vector<std::string>& errors_;
};

int ShipsWrittenOneByOne(const std::vector<TaskForce*>& list) {
  int ships = 0;
  for (const TaskForce* t : list) {
    if (t && !t->Type) ships += t->TotalShipCount();
  }
  return ships;
}

}  // namespace

void CampaignUnits::Setup(UnitManager& registry, bool ReinforcementsOnly) {
  registry.ScenarioErrors.clear();
  const std::string path = OobReader::FileForKey(GameSettings::Campaign, CampaignUnits::DataFolder);
  if (path.empty()) {
    // A campaign without an order of battle starts with nothing of its own.
    registry.StartDivision.clear();
    registry.StartSquadron.clear();
    registry.StartTaskForce.clear();
    return;
  }

  // A load keeps the saved game's ships and groups; what this build makes is never used
  // there, so its ships must not stay in the ship list or the class counts, or the next save
  // would carry them without a task force.
  const size_t shipsBefore = UnitManager::Ships.size();
  std::vector<int> existingBefore;
  if (ReinforcementsOnly) {
    for (const WarshipType* row : ShipDictionary::ShType)
      existingBefore.push_back(row->ExistingShips);
  }

  const OrderOfBattle oob = OobReader::LoadFile(path);
  registry.ScenarioErrors = oob.Errors;
  OobBuilder builder(registry, path, registry.ScenarioErrors);
  registry.StartDivision = builder.Divisions(oob.Divisions);
  registry.StartSquadron = builder.Squadrons(oob.Squadrons);
  registry.StartTaskForce = builder.TaskForces(oob.TaskForces);
  if (!oob.Groups.empty()) {
    std::vector<ReinforcementGroup> groups;
    groups.reserve(oob.Groups.size());
    for (const OobReinforcementGroup& g : oob.Groups) {
      std::optional<std::vector<Division*>> dvns;
      std::optional<std::vector<Squadron*>> sqns;
      std::optional<std::vector<TaskForce*>> tfs;
      if (g.Divisions) dvns = builder.Divisions(*g.Divisions);
      if (g.Squadrons) sqns = builder.Squadrons(*g.Squadrons);
      if (g.TaskForces) tfs = builder.TaskForces(*g.TaskForces);
      groups.emplace_back(g.ArrivalDate, std::move(dvns), std::move(sqns), std::move(tfs),
                          g.CanArriveInHostileTerritory);
    }
    registry.Reinforcements = std::move(groups);
  }

  if (ReinforcementsOnly) {
    UnitManager::Ships.resize(shipsBefore);
    size_t i = 0;
    for (WarshipType* row : ShipDictionary::ShType) row->ExistingShips = existingBefore[i++];
  }
}

CampaignUnitCounts CampaignUnits::Count(const UnitManager& registry) {
  CampaignUnitCounts c;
  c.divisions = static_cast<int>(registry.StartDivision.size());
  c.squadrons = static_cast<int>(registry.StartSquadron.size());
  c.taskforces = static_cast<int>(registry.StartTaskForce.size());
  c.ships = ShipsWrittenOneByOne(registry.StartTaskForce);
  if (registry.Reinforcements) {
    c.groups = static_cast<int>(registry.Reinforcements->size());
    for (const ReinforcementGroup& g : *registry.Reinforcements) {
      if (g.tf) c.ships += ShipsWrittenOneByOne(*g.tf);
    }
  }
  return c;
}

void CampaignUnits::ResetStatics() { DataFolder = DataRoot::Path("oob"); }

}  // namespace ironstrait
