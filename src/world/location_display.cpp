// The marker's force icons, objective flags, supply overlays and colours: what the map
// shows of who stands at a location.
#include "platform/log.h"
#include "platform/scene_components.h"
#include "world/location.h"
#include "world/sandbox_manager.h"
#include "world/teams.h"

namespace ironstrait {

namespace {

// A marker template may lack any part, so this and the three helpers below skip a null target; the
// setters can then call them without checks of their own.
void Show(SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

void Tint(SpriteRenderer* r, Colour c) {
  if (r) r->Color = c;
}

void SetText(TextLabel* t, const std::string& s) {
  if (t) t->Text = s;
}

void SetSprite(SpriteRenderer* r, const std::string& s) {
  if (r) r->Sprite = s;
}

}  // namespace

// Each bound is inclusive and they are tested from the smallest up, so the first match decides:
// 20000 men give "XX" and 20001 give "XXX".
std::string Location::NatoStrengthMarkings(int qty) {
  if (qty <= 0) return "";
  if (qty <= 5000) return "X";
  if (qty <= 20000) return "XX";
  if (qty <= 50000) return "XXX";
  if (qty <= 100000) return "XXXX";
  return "XXXXX";
}

// In sandbox play the flag stays hidden whatever the caller passes. The mode is read at the call,
// so a change of mode shows only when this is called again.
void Location::SetAlliedObjective(bool isObjective) {
  Show(AlliedObjectiveObject, isObjective && !SandboxManager::SandboxEnabled);
}

void Location::SetAxisObjective(bool isObjective) {
  Show(JapaneseObjectiveObject, isObjective && !SandboxManager::SandboxEnabled);
}

// The pair's colours: 0 the Allied side is the player's and the Axis a computer ally's,
// 1 the other way round, anything else both players' own.
static void PairColours(const Location& l, int FriendlyAI, Colour& allied, Colour& axis) {
  if (FriendlyAI == 0) {
    allied = l.AlliedPlayerColor;
    axis = l.AxisAIColor;
  } else if (FriendlyAI == 1) {
    allied = l.AlliedAIColor;
    axis = l.AxisPlayerColor;
  } else {
    allied = l.AlliedPlayerColor;
    axis = l.AxisPlayerColor;
  }
}

void Location::SetLandForcesPresent(int AlliedArmy, int JapaneseArmy, int FriendlyAI) {
  // A marker without the Allied army object is reported under its owner's name, or the location's
  // own name when there is no owner; the call then carries on, as the helpers skip null parts.
  if (!AlliedArmyObject) Log::Error("Error at " + (Owner() ? Owner()->Name : Name));
  Show(AlliedArmyObject, AlliedArmy > 0);
  Show(JapaneseArmyObject, JapaneseArmy > 0);
  SetText(AlliedStrengthText, NatoStrengthMarkings(AlliedArmy));
  SetText(AxisStrengthText, NatoStrengthMarkings(JapaneseArmy));
  Colour allied, axis;
  PairColours(*this, FriendlyAI, allied, axis);
  Tint(AlliedArmySpriteRenderer, allied);
  Tint(AxisArmySpriteRenderer, axis);
}

void Location::SetAirForcesPresent(bool AlliedAir, bool JapaneseAir, int FriendlyAI) {
  Show(AlliedAirObject, AlliedAir);
  Show(JapaneseAirObject, JapaneseAir);
  Colour allied, axis;
  PairColours(*this, FriendlyAI, allied, axis);
  Tint(AlliedAirSpriteRenderer, allied);
  Tint(AxisAirSpriteRenderer, axis);
}

void Location::SetNavalForcesPresent(bool AlliedNavy, bool JapaneseNavy, int FriendlyAI) {
  Show(AlliedNavyObject, AlliedNavy);
  Show(JapaneseNavyObject, JapaneseNavy);
  Colour allied, axis;
  PairColours(*this, FriendlyAI, allied, axis);
  Tint(AlliedNavySpriteRenderer, allied);
  Tint(AxisNavySpriteRenderer, axis);
}

// Must run after the calls that set the forces present: with Unknown set it overrides the enemy's
// visibility and strength text, and a later SetLandForcesPresent would put the real ones back.
void Location::SetupForceIconType(int AlliedSupply, int JapaneseSupply, bool Unknown,
                                  int PlayerTeam, bool InWar) {
  Show(NeutralObject, !InWar);
  // Sprites go back to their plain state first, since an earlier call may have left a question
  // mark or a supply overlay on the marker.
  SetSprite(AlliedArmySpriteRenderer, ArmySprite);
  SetSprite(AxisArmySpriteRenderer, ArmySprite);
  SetSprite(AlliedSupplyOverlaySpriteRenderer, "");
  SetSprite(AxisSupplyOverlaySpriteRenderer, "");
  if (Unknown) {
    // Nothing is known of the enemy here: a question mark where its land forces would be,
    // and nothing of its air or sea forces.
    if (PlayerTeam == Teams::AXIS) {
      SetSprite(AlliedArmySpriteRenderer, AlliedUnknownSprite);
      Show(AlliedArmyObject, true);
      Show(AlliedAirObject, false);
      Show(AlliedNavyObject, false);
      SetText(AlliedStrengthText, "");
    } else {
      SetSprite(AxisArmySpriteRenderer, AxisUnknownSprite);
      Show(JapaneseArmyObject, true);
      Show(JapaneseAirObject, false);
      Show(JapaneseNavyObject, false);
      SetText(AxisStrengthText, "");
    }
    // Leaving here keeps both supply overlays empty, the player's own side included.
    return;
  }
  // Codes other than low and none, SUPPLYLEVEL_OK among them, give the empty name that stands for
  // no picture.
  auto overlay = [this](int code) -> std::string {
    if (code == SUPPLYLEVEL_NONE) return NoSupplySprite;
    if (code == SUPPLYLEVEL_LOW) return LowSupplySprite;
    return "";
  };
  SetSprite(AlliedSupplyOverlaySpriteRenderer, overlay(AlliedSupply));
  SetSprite(AxisSupplyOverlaySpriteRenderer, overlay(JapaneseSupply));
}

// Ocean markers stay white whatever colour is asked for; null entries in iconRenderer are skipped
// by Tint.
void Location::SetIconColour(Colour c) {
  const Colour tint = Ocean ? Colour{1, 1, 1, 1} : c;
  for (SpriteRenderer* r : iconRenderer) Tint(r, tint);
}

}  // namespace ironstrait
