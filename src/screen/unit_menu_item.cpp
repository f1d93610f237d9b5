/*
 * Builds the text, flag and colours of one entry in a unit list, for a division, squadron or task
 * force. A setter stores the unit, has its wording composed according to how much intelligence the
 * viewer has, and passes the result to Finish, which adds the order line and writes everything to
 * the entry's label and images. Initialise looks up those images and hooks up the tick sound, so
 * it has to run before a setter if flag and colours are to show. The text builders read only the
 * unit and the intelligence level, and test the levels from best to worst.
 */
#include "screen/unit_menu_item.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

#include "world/aircraft_type.h"
#include "world/division.h"
#include "world/division_type.h"
#include "world/game_settings.h"
#include "world/localisation_manager.h"
#include "world/location.h"
#include "world/order.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/utilities.h"
#include "world/vehicle_type.h"
#include "world/warship_type.h"

namespace ironstrait {

namespace {

std::string Lower(std::string s) {
  // The cast to unsigned char matters: std::tolower has undefined behaviour for negative values,
  // which a plain char can hold for non-ASCII bytes.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

const Colour GREY{0.5f, 0.5f, 0.5f, 1};
const Colour WHITE{1, 1, 1, 1};

std::string ClassWord(int c) {
  switch (c) {
    case AircraftType::FIGHTER:
      return "fighters";
    case AircraftType::DIVE_BOMBER:
      return "dive bombers";
    case AircraftType::LEVEL_BOMBER:
      return "level bombers";
    case AircraftType::TORPEDO_BOMBER:
      return "torpedo bombers";
    case AircraftType::FIGHTER_BOMBER:
      return "fighter bombers";
    case AircraftType::RECON:
      return "recon aircraft";
    default:
      return "aircraft";
  }
}

// Bands are tested from the largest down, so the first match is the highest threshold reached: 12
// gives "10+", 7 gives "5+".
std::string SizeBand(int strength) {
  if (strength >= 20) return "20+";
  if (strength >= 10) return "10+";
  if (strength >= 5) return "5+";
  return "1-5";
}

}  // namespace

// The list is built once, on the first call. Its order carries meaning wherever it serves as
// Background, because SetupNationality indexes that by Nationality: 0 is japan, 4 is netherlands.
// Inserting a name in the middle would shift every flag after it.
const std::vector<std::string>& UnitMenuItem::NationFlags() {
  static const std::vector<std::string> flags = [] {
    const char* const files[] = {"japan",
                                 "usa",
                                 "australia",
                                 "britain",
                                 "netherlands",
                                 "new_zealand",
                                 "china",
                                 "communist_china",
                                 "philippines",
                                 "canada",
                                 "manchukuo",
                                 "thailand",
                                 "azad_hind",
                                 "mongolia",
                                 "ussr",
                                 "mengjiang",
                                 "rgc",
                                 "france",
                                 "vichy_france",
                                 "germany",
                                 "peta",
                                 "free_thai",
                                 "viet_minh",
                                 "korea",
                                 "mexico",
                                 "burma",
                                 "philippines_axis"};
    std::vector<std::string> out;
    for (const char* f : files) out.push_back(std::string("flags/") + f);
    return out;
  }();
  return flags;
}

std::unique_ptr<Component> UnitMenuItem::Clone() const {
  // A copy shows nothing yet and finds its own pictures when initialised.
  auto c = std::make_unique<UnitMenuItem>();
  // Only the flag list is carried over. The image pointers belong to the source entry's own
  // objects, so copying them would make the new entry paint the old one.
  c->Background = Background;
  return c;
}

// Prefers a toggle on the entry's own object, then takes the first one among its direct children;
// deeper descendants are not searched. Null when there is none.
Toggle* UnitMenuItem::Tick() const {
  SceneObject* o = Owner();
  if (!o) return nullptr;
  if (auto* t = o->GetComponent<Toggle>()) return t;
  for (const auto& c : o->Children())
    if (auto* t = c->GetComponent<Toggle>()) return t;
  return nullptr;
}

Label* UnitMenuItem::TextLabel() const {
  SceneObject* t = Owner() ? Owner()->FindDescendant("Text") : nullptr;
  return t ? t->GetComponent<Label>() : nullptr;
}

// The setters keep at most one of the three pointers non-null, so the order of the tests does not
// matter. Null means the entry shows no unit.
Unit* UnitMenuItem::ShownUnit() const {
  if (dvn) return dvn;
  if (sqn) return sqn;
  return tf;
}

void UnitMenuItem::Initialise(UIAudio* sounds) {
  SceneObject* o = Owner();
  if (!o) return;
  SceneObject* b = o->FindDescendant("Background");
  SceneObject* f = o->FindDescendant("Flag");
  BackgroundImage = b ? b->GetComponent<Image>() : nullptr;
  FlagImage = f ? f->GetComponent<Image>() : nullptr;
  ua = sounds;
  // Every call adds a listener, so call this once per entry or a tick will sound more than once.
  if (Toggle* t = Tick()) t->onValueChanged.AddListener([this](bool on) { PlaySelectSound(on); });
}

void UnitMenuItem::PlaySelectSound(bool sel) {
  // Ticking sounds; unticking is silent.
  if (sel && ua) ua->PlaySelectSound();
}

// A nationality outside the list clears the image instead of leaving it alone, so a reused entry
// cannot keep the previous unit's flag.
void UnitMenuItem::SetupNationality(const Unit* u) {
  if (!FlagImage || !u) return;
  const int n = u->Nationality;
  if (n >= 0 && n < static_cast<int>(Background.size()))
    FlagImage->sprite = Background[static_cast<size_t>(n)];
  else
    FlagImage->Clear();
}

std::string UnitMenuItem::StrengthBar(const Division& d) {
  const int date = GameInProgress::DateStatic;
  float oli = 0;
  float equipment = 1;
  // Without a type the defaults stand: armour then adds nothing and the equipment factor is
  // neutral.
  if (d.Type) {
    if (const VehicleType* v = d.Type->GetVehicle(date)) oli = v->OLI;
    equipment = d.Type->GetEquipmentFactor(date);
  }
  // Men, armour and guns are each scaled and summed, then multiplied by the quality factors and
  // halved. With all factors at 1, 8000 men alone give 0.5, three blocks; 150 guns more give 1.0,
  // four blocks.
  const float p =
      d.ExperienceFactor() * d.MoraleFactor() *
      (static_cast<float>(d.Strength) / 8000.0f + oli * static_cast<float>(d.Armour) / 18000.0f +
       static_cast<float>(d.Guns) / 150.0f) *
      equipment * 0.5f;
  if (p < 0.12f) return "■";
  if (p < 0.4f) return "■■";
  if (p < 0.8f) return "■■■";
  if (p < 1.5f) return "■■■■";
  if (p < 2.5f) return "■■■■■";
  if (p < 3.5f) return "■■■■■■";
  return "■■■■■■■";
}

// The comparisons are strict: at exactly INTEL_FULL the name and the ground strength appear, but
// neither the bar nor the morale.
std::string UnitMenuItem::DivisionText(const Division& d, float intel) {
  if (intel <= INTEL_NAME) return "Unknown unit";
  const std::string bar = intel > INTEL_FULL ? StrengthBar(d) : "";
  std::string text = d.Name + " " + bar + "\n" + Utilities::GroundStr(&d, intel);
  // The morale follows the strength, and the order the morale, each on the same line where it
  // fits whole and on a line of its own where not (the entry's label breaks at the join): a
  // strength line that names its tanks is long, and the list shows more entries when fewer
  // lines wrap.
  if (intel > INTEL_FULL)
    text += DIVISION_ORDER_JOIN + Lower(Division::GetMoraleString(d.Morale, false)) + " " +
            LocalisationManager::GetString(LocalisationManager::TEXT_MORALE_LC);
  return text;
}

std::string UnitMenuItem::SquadronText(const Squadron& s, float intel) {
  const AircraftType* type = s.Type;
  const int cls = type ? type->Class : -1;
  if (intel > INTEL_FULL) {
    const std::string head = std::to_string(s.Strength) + "x " + (type ? type->Name : "");
    const bool seaplane = type && type->Seaplane;
    const std::string className = type ? type->ClassName() : "";
    std::string typeLine;
    // Seaplane is tested before carrier, so a seaplane based on a ship is labelled as a seaplane;
    // the ship is still named on the line above.
    if (seaplane && cls == AircraftType::RECON)
      typeLine = head + " (Recon Seaplane)";
    else if (seaplane)
      typeLine = head + " (" + className + " Seaplane)";
    else if (s.Carrier)
      typeLine = head + " (Carrier " + className + ")";
    else
      typeLine = head + " (" + className + ")";
    std::string nameLine = s.Name;
    if (s.Carrier)
      nameLine += " (aboard " + s.Carrier->Name + ", " +
                  (s.Carrier->TaskForce ? s.Carrier->TaskForce->Name : std::string()) + ")";
    return nameLine + "\n" + typeLine;
  }
  // The exact strength is hidden behind a band: 12 fighters read "10+ fighters".
  if (intel > INTEL_BANDED) return s.Name + "\n" + SizeBand(s.Strength) + " " + ClassWord(cls);
  if (intel > INTEL_NAME) return s.Name + "\nUnknown strength";
  return "Unknown unit";
}

std::string UnitMenuItem::TaskForceText(const TaskForce& t, float intel) {
  const int ships = t.TotalShipCount();
  if (intel > INTEL_FULL) {
    std::array<int, WarshipType::CLASS_COUNT> perClass{};
    // The number of distinct types picks the wording below. One type is named with the total ship
    // count; several are summed up per class, so two ships of one type and one of another in the
    // same class read "3x" that class.
    std::set<const WarshipType*> types;
    float damage = 0, hp = 0, supply = 0;
    for (const Ship* s : t.Ships) {
      if (!s) continue;
      if (s->Type) {
        // Guards the array index. A ship with a class out of range still counts towards types,
        // damage and supply.
        if (s->Type->Class >= 0 && s->Type->Class < WarshipType::CLASS_COUNT)
          perClass[static_cast<size_t>(s->Type->Class)]++;
        types.insert(s->Type);
      }
      damage += s->Damage;
      hp += s->EffectiveHP();
      supply += s->SupplyLevel;
    }
    std::string line;
    if (types.size() > 1) {
      for (int c = 0; c < WarshipType::CLASS_COUNT; c++)
        if (perClass[static_cast<size_t>(c)] > 0)
          line += std::to_string(perClass[static_cast<size_t>(c)]) + "x " +
                  WarshipType::ClassString(c) + " ";
    } else if (types.size() == 1) {
      const WarshipType* only = *types.begin();
      line =
          std::to_string(ships) + "x " + only->Name + " " + WarshipType::ClassString(only->Class);
    }
    std::string text = t.Name + "\n" + line;
    bool damageWord = false;
    // Guards the division, as a force with no ships sums to zero. Damage is judged over the whole
    // force: 30 against 80 is 0.375, "moderately damaged".
    if (hp > 0) {
      const float d = damage / hp;
      if (d > 0.5f) {
        text += " (heavily damaged";
        damageWord = true;
      } else if (d > 0.3f) {
        text += " (moderately damaged";
        damageWord = true;
      } else if (d > 0.1f) {
        text += " (lightly damaged";
        damageWord = true;
      }
    }
    // Supply runs 0 to 100: half full or less is low on fuel.
    const bool lowFuel = ships > 0 && supply / static_cast<float>(ships) <= 50.0f;
    // Damage and fuel share one pair of brackets, so damageWord decides whether this opens it or
    // continues it, as in " (lightly damaged, low fuel)".
    if (lowFuel) text += std::string(damageWord ? ", " : " (") + "low fuel";
    if (damageWord || lowFuel) text += ")";
    return text;
  }
  if (intel > INTEL_BANDED) return t.Name + "\n" + std::to_string(ships) + " ships";
  if (intel > INTEL_NAME) {
    const char* band = ships > 4 ? "5+ ships" : ships >= 3 ? "3+ ships" : "1-2 ships";
    // Unlike a squadron at this level, a task force does not give away its name, only a rough
    // size.
    return std::string("Unknown unit\n") + band;
  }
  return "Unknown unit";
}

// Needs a non-null unit, which the setters ensure. A non-empty OrderText replaces the unit's own
// order line, always starts on a new line and leaves the colours as they were.
void UnitMenuItem::Finish(const Unit* u, std::string text, int Team, const std::string& OrderText,
                          const std::string& orderJoin) {
  if (OrderText.empty()) {
    const Order* o = u->Order;
    // The side is checked as well as the order, so an order held by another side's unit is never
    // revealed.
    if (o && Team == u->Team) {
      if (BackgroundImage) BackgroundImage->color = GREY;
      if (FlagImage) FlagImage->color = GREY;
      text += orderJoin + Order::GetDescription(o->Type) + Order::GetJoiningWord(o->Type) +
              (o->Location ? o->Location->Name : std::string());
    } else {
      // Resets the grey a reused entry may still have from a unit with orders.
      if (BackgroundImage) BackgroundImage->color = WHITE;
      if (FlagImage) FlagImage->color = WHITE;
      // Another side's unit has no order; on a line of its own the line stays, empty.
      if (u->Team == Team)
        text += orderJoin + "No orders";
      else if (orderJoin == "\n")
        text += "\n";
    }
  } else {
    text += "\n" + OrderText;
  }
  if (Label* l = TextLabel()) l->text = text;
  SetupNationality(u);
}

// The other two pointers are cleared before the null test, so passing null leaves the entry
// without a unit while its label keeps the old text. The squadron and task force setters work the
// same way.
void UnitMenuItem::SetDivision(Division* newDvn, float intel, int Team,
                               const std::string& OrderText) {
  dvn = newDvn;
  sqn = nullptr;
  tf = nullptr;
  if (!dvn) return;
  // A division's order follows its morale on the last line; another side's division has
  // no order line at all.
  Finish(dvn, DivisionText(*dvn, intel), Team, OrderText, DIVISION_ORDER_JOIN);
}

void UnitMenuItem::SetSquadron(Squadron* newSqn, float intel, int Team,
                               const std::string& OrderText) {
  sqn = newSqn;
  dvn = nullptr;
  tf = nullptr;
  if (!sqn) return;
  Finish(sqn, SquadronText(*sqn, intel), Team, OrderText);
}

void UnitMenuItem::SetTaskForce(TaskForce* newTf, float intel, int Team,
                                const std::string& OrderText) {
  tf = newTf;
  dvn = nullptr;
  sqn = nullptr;
  if (!tf) return;
  Finish(tf, TaskForceText(*tf, intel), Team, OrderText);
}

}  // namespace ironstrait
