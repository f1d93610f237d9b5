#pragma once
// One entry of a unit list: the nation's flag, the unit's text as far as the viewer's
// intelligence allows, its order line and a tick box. The game screen's lists and the
// mission editor's lists use the same entry.
#include <memory>
#include <string>
#include <vector>

#include "frontend/ui_audio.h"
#include "platform/audio/audio.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"

namespace ironstrait {

class Division;
class Squadron;
class TaskForce;
class Unit;

class UnitMenuItem : public Component {
 public:
  // Intelligence bands: above FULL every detail, above BANDED rough sizes, above NAME the
  // name alone; otherwise nothing is known.
  static constexpr float INTEL_FULL = 50;
  static constexpr float INTEL_BANDED = 25;
  static constexpr float INTEL_NAME = 5;
  // Own units are always known in full.
  static constexpr float INTEL_OWN = 500;
  // What stands between a division's strength, its morale and its order, which share a line
  // where they fit: the entry's label (its layout's "lineJoin") breaks the line there instead
  // where the part after it would not fit whole.
  static constexpr const char* DIVISION_ORDER_JOIN = " · ";

  TaskForce* tf = nullptr;
  Squadron* sqn = nullptr;
  Division* dvn = nullptr;
  std::vector<std::string> Background;  // the flag picture of each nation, by nation number
  Image* BackgroundImage = nullptr;
  Image* FlagImage = nullptr;
  UIAudio* ua = nullptr;  // the interface's sounds, when the screen has them

  // Finds the entry's pictures and hooks its tick box so that ticking sounds. Called once
  // right after the entry is copied from its template.
  void Initialise(UIAudio* sounds);

  void SetDivision(Division* newDvn, float intel, int Team, const std::string& OrderText);
  void SetSquadron(Squadron* newSqn, float intel, int Team, const std::string& OrderText);
  void SetTaskForce(TaskForce* newTf, float intel, int Team, const std::string& OrderText);
  void SetupNationality(const Unit* u);
  void PlaySelectSound(bool sel);

  // The entry's tick box and text label (null when the template has none).
  Toggle* Tick() const;
  Label* TextLabel() const;
  // The unit shown, whichever kind it is.
  Unit* ShownUnit() const;

  // The flag picture of every nation, by nation number, for `Background`.
  static const std::vector<std::string>& NationFlags();

  // The texts, also for callers without an entry.
  static std::string DivisionText(const Division& d, float intel);
  static std::string SquadronText(const Squadron& s, float intel);
  static std::string TaskForceText(const TaskForce& t, float intel);
  static std::string StrengthBar(const Division& d);

  std::unique_ptr<Component> Clone() const override;

 private:
  // Fills the label: the unit's text, then its order line (or the caller's OrderText on a
  // line of its own), joined to the text by `orderJoin`.
  void Finish(const Unit* u, std::string text, int Team, const std::string& OrderText,
              const std::string& orderJoin = "\n");
};

}  // namespace ironstrait
