// The options line in the data folder: "OPTIONS", eight "|"-prefixed entry indices and a
// closing "|". Every change rewrites the whole line.
#include <charconv>

#include "engine/save_fault.h"
#include "frontend/menu_manager.h"
#include "frontend/music_manager.h"
#include "platform/audio/audio.h"
#include "platform/files.h"
#include "platform/log.h"
#include "world/map_manager.h"
#include "world/utilities.h"

namespace ironstrait {

namespace {

// Keeps empty pieces and the text after the last bar, so the result holds at least one piece:
// "OPTIONS|0|1|" gives "OPTIONS", "0", "1" and "". LoadOptions needs that final empty piece to see
// that the last field was closed.
std::vector<std::string> SplitAtBars(const std::string& text) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    const size_t bar = text.find('|', start);
    if (bar == std::string::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, bar - start));
    start = bar + 1;
  }
}

// An entry index the dropdown offers, or -1. Anything else (a word, a sign, a number past
// the dropdown's entries) reads as if the field were not there, so the default holds.
int EntryIndex(const std::string& piece, const MenuDropdown& dropdown) {
  if (piece.empty()) return -1;
  // from_chars would accept a leading minus, so the digits are checked first.
  for (char c : piece)
    if (c < '0' || c > '9') return -1;
  int value = 0;
  const auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  // A run of digits too large for int fails here and counts as absent.
  if (ec != std::errc() || ptr != piece.data() + piece.size()) return -1;
  if (value >= static_cast<int>(dropdown.options.size())) return -1;
  return value;
}

}  // namespace

std::string MenuManager::OptionsPath() { return Files::DataFolder() + "/options.txt"; }

// Writes what the dropdowns hold, not the switches set from them, so a dropdown must have its new
// value before this runs. The order of the fields is the file's format: LoadOptions reads the same
// dropdowns at positions 1 to 8, and moving one here without moving it there would give its value
// to another option.
void MenuManager::SaveOptions() {
  Log::Info("Saving options to " + Files::DataFolder());
  const MenuDropdown* fields[OPTION_FIELDS] = {&CutsceneDropdown,
                                               &MusicDropdown,
                                               &MapStyleDropdown,
                                               &EndTurnConfirmDropdown,
                                               &ShowLabelDropdown,
                                               &ScreenRotationDropdown,
                                               &ShowAIBattleReportsDropdown,
                                               &DisplayUnitType};
  std::string line = "OPTIONS";
  for (const MenuDropdown* d : fields) line += "|" + std::to_string(d->value);
  line += "|";
  std::string why;
  int error = 0;
  if (Files::WriteAllText(OptionsPath(), line, &why, &error)) {
    // A write that succeeds takes down the alert left by an earlier failure.
    OptionsAlert.clear();
    return;
  }
  // The player sees the choices on the panel and would take them as kept: the panel says
  // they are not, and the log keeps the path and the system's reason.
  Log::ToldError("Could not write the options file " + OptionsPath() + ": " + why);
  OptionsAlert = std::string(OPTIONS_NOT_SAVED) + std::string(SaveFaultWords(WriteFault(error)));
}

// Reads each field into its dropdown, then sets what the game uses from it. The values go in
// without notification: one that led to a setter below would save the line while later dropdowns
// still held their old values.
void MenuManager::LoadOptions() {
  Log::Info("Loading options from " + OptionsPath());
  // The file is one short line; anything much longer is not one.
  const std::optional<std::string> text = Files::ReadAllText(OptionsPath(), MAX_OPTIONS_BYTES);
  if (!text) Log::Error("Could not read the options file " + OptionsPath());
  // An unreadable file becomes empty text and so a single piece: every field is then absent, and
  // the save at the end writes a new file.
  const std::vector<std::string> pieces = SplitAtBars(text.value_or(""));
  // Field k counts only with the bar that closes it; -1 when absent or not an entry.
  auto field = [&](int k, const MenuDropdown& d) {
    // A line cut short at "OPTIONS|0|1" has three pieces, so field 1 counts and field 2 does not,
    // as its number may have lost digits.
    return static_cast<int>(pieces.size()) > k + 1 ? EntryIndex(pieces[k], d) : -1;
  };

  const int cutscenes = field(1, CutsceneDropdown);
  CutsceneDropdown.SetValueWithoutNotify(cutscenes >= 0 ? cutscenes : 0);
  ActionDisplaySwitch() = CutsceneDropdown.value == 0;

  const int music = field(2, MusicDropdown);
  MusicDropdown.SetValueWithoutNotify(music >= 0 ? music : 0);
  // Only entry 0 means music. The entries above it differ in the sound volume, which SetAudioOnOff
  // sets at the end.
  MusicManager::MusicEnabled = MusicDropdown.value == 0;
  PlayMusic(MusicManager::MusicEnabled);

  const int style = field(3, MapStyleDropdown);
  MapStyleDropdown.SetValueWithoutNotify(style >= 0 ? style : 0);
  MapManager::MAP_STYLE = MapStyleDropdown.value;

  // Without a usable field, both the dropdown and the switch keep what they had.
  if (const int confirm = field(4, EndTurnConfirmDropdown); confirm >= 0) {
    EndTurnConfirmDropdown.SetValueWithoutNotify(confirm);
    EndTurnSwitch() = confirm == 0;
  }

  if (const int labels = field(5, ShowLabelDropdown); labels >= 0) {
    ShowLabelDropdown.SetValueWithoutNotify(labels);
    MapManager::SHOW_LABELS = labels == 0;
  } else {
    ShowLabelDropdown.SetValueWithoutNotify(0);
  }

  if (const int rotation = field(6, ScreenRotationDropdown); rotation >= 0) {
    Log::Info("Set screen rotation to " + std::to_string(rotation));
    ScreenRotationDropdown.SetValueWithoutNotify(rotation);
  } else {
    ScreenRotationDropdown.SetValueWithoutNotify(0);
  }
  // Runs for a stored and a default entry alike, so the device is given a mode on every load.
  ApplyRotation(ScreenRotationDropdown.value);

  if (const int reports = field(7, ShowAIBattleReportsDropdown); reports >= 0) {
    Log::Info("Set AI battle reports to " + std::to_string(reports));
    ShowAIBattleReportsDropdown.SetValueWithoutNotify(reports);
  } else {
    ShowAIBattleReportsDropdown.SetValueWithoutNotify(0);
  }
  AIReportsSwitch() = ShowAIBattleReportsDropdown.value == 0;

  if (const int units = field(8, DisplayUnitType); units >= 0) {
    Log::Info("Set Display Unit Type to " + std::to_string(units));
    DisplayUnitType.SetValueWithoutNotify(units);
    Utilities::USE_IMPERIAL = units == 1;
  } else {
    DisplayUnitType.SetValueWithoutNotify(0);
    Utilities::USE_IMPERIAL = false;
  }

  // Applies the music once more and leaves a complete line behind.
  SetAudioOnOff();
}

// Like the setters below, takes the entry already chosen in the dropdown, puts it into force and
// then saves all eight options.
void MenuManager::SetCutscenesOnOff() {
  const bool on = CutsceneDropdown.value == 0;
  ActionDisplaySwitch() = on;
  Log::Info(on ? "Turned Cutscenes ON" : "Turned Cutscenes OFF");
  SaveOptions();
}

// Entry 0 gives music and sound, entry 1 sound alone, and any other entry silences both.
// LoadOptions ends with this call, so each load also rewrites the options file.
void MenuManager::SetAudioOnOff() {
  const int v = MusicDropdown.value;
  if (v == 0) {
    MusicManager::MusicEnabled = true;
    // An earlier choice may have left the volume at 0, so it is raised before the music starts.
    Audio::SetMasterVolume(1);
    PlayMusic(true);
    Log::Info("Turned music and sound ON");
  } else if (v == 1) {
    MusicManager::MusicEnabled = false;
    Audio::SetMasterVolume(1);
    PlayMusic(false);
    Log::Info("Turned music OFF, sound still ON");
  } else {
    MusicManager::MusicEnabled = false;
    PlayMusic(false);
    Audio::SetMasterVolume(0);
    Log::Info("Turned music OFF (dropdown value " + std::to_string(v) + ")");
  }
  SaveOptions();
}

void MenuManager::SetMapStyle() {
  MapManager::MAP_STYLE = MapStyleDropdown.value;
  SaveOptions();
}

void MenuManager::SetEndTurnConfirmation() {
  const bool off = EndTurnConfirmDropdown.value == 1;
  // Only entry 1 turns the confirmation off.
  EndTurnSwitch() = !off;
  Log::Info(off ? "DISABLED end turn confirmation" : "ENABLED end turn confirmation");
  SaveOptions();
}

void MenuManager::SetLabels() {
  const bool off = ShowLabelDropdown.value == 1;
  MapManager::SHOW_LABELS = !off;
  Log::Info(off ? "DISABLED map labels" : "ENABLED map labels");
  SaveOptions();
}

void MenuManager::SetAIBattleReports() {
  const bool off = ShowAIBattleReportsDropdown.value == 1;
  AIReportsSwitch() = !off;
  Log::Info(off ? "SKIP AI battle reports" : "SHOW AI battle reports");
  SaveOptions();
}

void MenuManager::SetDisplayUnits() {
  const bool imperial = DisplayUnitType.value == 1;
  Utilities::USE_IMPERIAL = imperial;
  Log::Info(imperial ? "Use Imperial units" : "Use Metric units");
  SaveOptions();
}

void MenuManager::SetScreenRotation() {
  const int v = ScreenRotationDropdown.value;
  ApplyRotation(v);
  if (v == 0) Log::Info("Screen mode set to AUTOROTATE");
  if (v == 1) Log::Info("Screen mode set to PORTRAIT");
  if (v == 2) Log::Info("Screen mode set to LANDSCAPE");
  SaveOptions();
}

// Kept apart from SetScreenRotation because it does not save: LoadOptions calls it before the last
// two fields are read, and a save at that point would overwrite them with the dropdowns' old
// values.
void MenuManager::ApplyRotation(int mode) {
  ScreenRotationMode = mode;
  if (Targets.SetScreenRotationMode) Targets.SetScreenRotationMode(mode);
}

// LoadOptions gets here twice with the same value, directly and through SetAudioOnOff, so the
// target must cope with a repeated call.
void MenuManager::PlayMusic(bool play) {
  if (Targets.PlayMenuMusic) Targets.PlayMenuMusic(play);
}

}  // namespace ironstrait
