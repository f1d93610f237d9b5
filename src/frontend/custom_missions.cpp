// The two mission lists, the details they show, the start of a custom mission and the
// deletion of one.
#include "frontend/custom_missions.h"

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/game_logic.h"
#include "engine/save_limits.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "world/nations.h"
#include "world/sandbox_manager.h"

namespace ironstrait {

namespace {

MenuDropdown Entries(std::vector<std::string> options, int value = 0) {
  MenuDropdown d;
  d.options = std::move(options);
  d.value = value;
  return d;
}

// A name the file writer leaves behind while it writes (or after a write was killed).
bool IsTemporaryName(std::string_view name) { return name.find(".tmp-") != std::string::npos; }

std::optional<Date> LocalDateOf(int64_t seconds) {
  const time_t t = static_cast<time_t>(seconds);
  struct tm local {};
  if (!localtime_r(&t, &local)) return std::nullopt;
  return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
              local.tm_hour,        local.tm_min,     local.tm_sec};
}

// Reads the top level of a mission's text from its start: the listed texts are decoded by the
// JSON reader itself, every other value is stepped over without being built. The text may be
// only the head of the file; running out of it is "more needed", never a fault by itself.
class HeadScanner {
 public:
  enum class Result { Done, NeedMore, Corrupt };

  HeadScanner(std::string_view text, MissionListing& out) : text_(text), out_(out) {}

  Result Run(RecordProblem* why) {
    // Some editors start a UTF-8 file with a byte-order mark; the JSON reader skips it too.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;
    if (!Space() || !Expect('{')) return Finish(why);
    if (!Space()) return Finish(why);
    if (text_[at_] == '}') return Result::Done;
    while (true) {
      std::string key;
      if (!Space() || !String(&key) || !Space() || !Expect(':') || !Space()) return Finish(why);
      if (std::string* field = Wanted(key)) {
        if (!Listed(key, *field)) return Finish(why);
        // The game writes these first: the rest of the file is read when it is chosen.
        if (found_ == 4) return Result::Done;
      } else if (!Skip()) {
        return Finish(why);
      }
      if (!Space()) return Finish(why);
      if (text_[at_] == '}') return Result::Done;
      if (!Expect(',')) return Finish(why);
    }
  }

 private:
  Result Finish(RecordProblem* why) {
    if (fault_.Ok()) return Result::NeedMore;
    if (why) *why = fault_;
    return Result::Corrupt;
  }
  // Not JSON, or not the record the game writes: a file of another kind.
  bool Fault(std::string what) { return Fault(RecordFault::NotRecord, "", std::move(what)); }
  bool Fault(RecordFault kind, std::string field, std::string what) {
    fault_ = {kind, std::move(field), std::move(what)};
    return false;
  }
  bool Space() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
      at_++;
    return at_ < text_.size();
  }
  bool Expect(char c) {
    if (text_[at_] != c)
      return Fault(std::string("expected '") + c + "' at byte " + std::to_string(at_));
    at_++;
    return true;
  }
  // A string token from its opening quote; with `decoded`, its value as the JSON reader
  // gives it (escapes and UTF-8 checked there).
  bool String(std::string* decoded) {
    if (text_[at_] != '"') return Fault("expected a string at byte " + std::to_string(at_));
    const size_t start = at_;
    bool escaped = false;
    for (size_t i = at_ + 1; i < text_.size(); i++) {
      const auto c = static_cast<unsigned char>(text_[i]);
      if (c < 0x20) return Fault("a control character in a string at byte " + std::to_string(i));
      if (c == '\\') {
        escaped = true;
        i++;
        continue;
      }
      if (c != '"') continue;
      at_ = i + 1;
      if (!decoded) return true;
      const std::string_view token = text_.substr(start, at_ - start);
      if (!escaped && std::all_of(token.begin(), token.end(),
                                  [](char ch) { return static_cast<unsigned char>(ch) < 0x80; })) {
        decoded->assign(token.substr(1, token.size() - 2));
        return true;
      }
      const JsonParseResult value = ParseJson(token);
      if (!value.Ok || !value.Value.is_string()) return Fault("a string that does not read");
      *decoded = value.Value.get<std::string>();
      return true;
    }
    return false;  // cut off inside the string
  }
  // Any value: a string, a nested object or list (matched, strings inside stepped over,
  // no deeper than the reader takes), or a plain number, true, false or null.
  bool Skip() {
    const char first = text_[at_];
    if (first == '"') return String(nullptr);
    if (first == '{' || first == '[') {
      int depth = 0;
      while (at_ < text_.size()) {
        const char c = text_[at_];
        if (c == '"') {
          if (!String(nullptr)) return false;
          continue;
        }
        if (c == '{' || c == '[') {
          if (++depth > MAX_JSON_DEPTH) return Fault("nested too deep");
        } else if (c == '}' || c == ']') {
          if (--depth == 0) {
            at_++;
            return true;
          }
        }
        at_++;
      }
      return false;
    }
    const size_t start = at_;
    while (at_ < text_.size() &&
           std::string_view(",}] \t\r\n").find(text_[at_]) == std::string_view::npos)
      at_++;
    if (at_ == start) return Fault("expected a value at byte " + std::to_string(at_));
    return at_ < text_.size();
  }
  std::string* Wanted(const std::string& key) {
    if (key == "CustomMissionName") return &out_.CustomMissionName;
    if (key == "CustomMissionDescription") return &out_.CustomMissionDescription;
    if (key == "Date") return &out_.Date;
    if (key == "DateModified") return &out_.DateModified;
    return nullptr;
  }
  // A listed text: a string within its limit, as the record's reader and the limits table
  // take it. A key written twice is refused, as the record's reader refuses it: the list must
  // not show one name while the game plays another.
  bool Listed(const std::string& key, std::string& field) {
    if (text_[at_] != '"') return Fault(key + ": expected a string");
    std::string value;
    if (!String(&value)) return false;
    const size_t longest = key == "CustomMissionName"          ? SaveLimits::MAX_MISSION_NAME
                           : key == "CustomMissionDescription" ? SaveLimits::MAX_MISSION_DESCRIPTION
                                                               : SaveLimits::MAX_DATE_TEXT;
    if (value.size() > longest)
      return Fault(
          RecordFault::TooLarge, key,
          key + ": " + std::to_string(value.size()) + " bytes, at most " + std::to_string(longest));
    if (!seen_.insert(key).second) return Fault("repeated key \"" + key + "\"");
    field = std::move(value);
    found_++;
    return true;
  }

  std::string_view text_;
  MissionListing& out_;
  size_t at_ = 0;
  int found_ = 0;
  std::set<std::string> seen_;
  RecordProblem fault_;
};

// Up to `bytes` from `offset` of an open file.
std::string ReadSpan(std::ifstream& in, uintmax_t offset, size_t bytes) {
  std::string text(bytes, '\0');
  in.clear();
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(text.data(), static_cast<std::streamsize>(bytes));
  text.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return text;
}

// What says whether a listing read of a file still holds: its size and modification time,
// which any writer can set back, beside its change time and its identity (device and inode),
// which no writer can: a file rewritten in place, or replaced by another, reads afresh.
bool Stamp(const std::string& path, FileStamp& stamp) {
  const std::optional<FileStamp> s = Files::Stamp(path);
  if (!s || !S_ISREG(s->mode)) return false;
  stamp = *s;
  return true;
}

// A file changed this last second may change again within the same tick of the file system's
// clock and keep its stamp: its listing is not kept, so the next list reads it again.
bool Settled(const FileStamp& stamp) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const int64_t nanoseconds = static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
  return stamp.changed < nanoseconds - 1000000000;
}

}  // namespace

std::optional<MissionListing> ReadMissionListing(const std::string& path, RecordProblem* why) {
  auto fail = [why](RecordFault kind, std::string what) -> std::optional<MissionListing> {
    if (why) *why = {kind, "", std::move(what)};
    return std::nullopt;
  };
  auto unreadable = [&fail] { return fail(RecordFault::Unreadable, "cannot be read"); };
  auto cutShort = [&fail] { return fail(RecordFault::CutShort, "the text is cut short"); };
  FileStamp stamp;
  if (!Stamp(path, stamp)) return unreadable();
  const uintmax_t size = stamp.size;
  if (size > MAX_SAVE_TEXT_BYTES)
    return fail(RecordFault::TooLarge,
                "larger than " + std::to_string(MAX_SAVE_TEXT_BYTES) + " bytes");
  std::ifstream in(path, std::ios::binary);
  if (!in) return unreadable();
  // Most heads are a few hundred bytes; the objective lists before the dates may be long.
  for (size_t bytes : {size_t{16384}, MISSION_HEAD_BYTES}) {
    const size_t want = static_cast<size_t>(std::min<uintmax_t>(size, bytes));
    const std::string head = ReadSpan(in, 0, want);
    if (head.size() != want) return unreadable();
    MissionListing listing;
    RecordProblem fault;
    const HeadScanner::Result r = HeadScanner(head, listing).Run(&fault);
    if (r == HeadScanner::Result::Corrupt) {
      if (why) *why = std::move(fault);
      return std::nullopt;
    }
    if (r == HeadScanner::Result::NeedMore) {
      if (want == size) return cutShort();
      if (bytes == MISSION_HEAD_BYTES) break;
      continue;
    }
    // The rest is read when the mission is chosen; a text that stops before its closing
    // brace (a download or a copy cut off) is caught here already.
    const size_t tail = static_cast<size_t>(std::min<uintmax_t>(size, 64));
    const std::string end = want == size ? head : ReadSpan(in, size - tail, tail);
    const size_t last = end.find_last_not_of(" \t\r\n");
    if (last == std::string::npos || end[last] != '}') return cutShort();
    return listing;
  }
  // Not written as the game writes it: the whole record says.
  const std::optional<std::string> text = Files::ReadAllText(path, MAX_SAVE_TEXT_BYTES);
  if (!text) return unreadable();
  SaveFileReadResult read = SaveFileFromText(*text);
  RecordProblem problem{read.Fault, read.Field, read.Error};
  if (read.Ok) problem = SaveFileLimitsFault(read.File);
  if (!problem.Ok()) {
    if (why) *why = std::move(problem);
    return std::nullopt;
  }
  return MissionListing{read.File.CustomMissionName, read.File.CustomMissionDescription,
                        read.File.Date, read.File.DateModified};
}

std::optional<SaveFile> ReadMissionFile(const std::string& path, RecordProblem* why,
                                        bool keepBadDate) {
  Log::Info("Reading mission " + path);
  std::string failure;
  const std::optional<std::string> text = Files::ReadAllText(path, MAX_SAVE_TEXT_BYTES, &failure);
  if (!text) {
    const RecordFault kind =
        Files::TooLarge(failure) ? RecordFault::TooLarge : RecordFault::Unreadable;
    failure = Files::ReadFailure(failure);
    Log::Warning("Cannot read mission " + path + ": " + failure);
    if (why) *why = {kind, "", failure};
    return std::nullopt;
  }
  SaveFileReadResult read = SaveFileFromText(*text);
  RecordProblem problem{read.Fault, read.Field, read.Error};
  if (read.Ok)
    problem = keepBadDate ? SaveFileLimitsFault(read.File) : SaveFileRecordFault(read.File);
  if (!problem.Ok()) {
    Log::Warning("Cannot parse mission " + path + ": " + problem.Message);
    if (why) *why = std::move(problem);
    return std::nullopt;
  }
  return std::move(read.File);
}

std::string MissionFaultText(const RecordProblem& fault) {
  // What a player reads of each kind; a value out of range is named by its field and whose
  // it is ("a division's Experience is out of range").
  static constexpr std::pair<RecordFault, std::string_view> WORDS[] = {
      {RecordFault::Unreadable, "the file cannot be read"},
      {RecordFault::TooLarge, "the file is too large"},
      {RecordFault::CutShort, "the file is cut short"},
      {RecordFault::NotRecord, "it is not a mission file"},
      {RecordFault::BadDate, "its start date does not read"}};
  for (const auto& [kind, words] : WORDS)
    if (kind == fault.Kind) return std::string(words);
  const std::string& path = fault.Field;
  // A field the game does not know of cannot be named to the player.
  if (fault.Kind != RecordFault::OutOfRange || path.empty()) return "it is not a mission file";
  static constexpr std::pair<std::string_view, std::string_view> OWNERS[] = {
      {"Divisions[", "a division's "},
      {"Squadrons[", "a squadron's "},
      {"Taskforces[", "a task force's "},
      {"Ships[", "a ship's "},
      {"Locations[", "a location's "}};
  std::string owner = "its ";
  for (const auto& [list, words] : OWNERS)
    if (path.starts_with(list)) owner = words;
  // The field's own name, without its record or its place in a list: "Divisions[2].Experience"
  // and "MinesPresent[1]" give "Experience" and "MinesPresent".
  const size_t dot = path.find_last_of('.');
  std::string name = path.substr(dot == std::string::npos ? 0 : dot + 1);
  if (const size_t bracket = name.find('['); bracket != std::string::npos) name.resize(bracket);
  if (name.empty()) return "it is not a mission file";
  return owner + name + " is out of range";
}

std::string DamagedMissionText(const RecordProblem& fault) {
  return "This mission file is damaged: " + MissionFaultText(fault) + ".";
}

std::string GeneralDateTimeText(const Date& d, Culture culture) {
  char buf[64];
  if (culture == Culture::Spanish) {
    std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d", d.Day, d.Month, d.Year, d.Hour,
                  d.Minute, d.Second);
  } else {
    const int hour12 = d.Hour % 12 == 0 ? 12 : d.Hour % 12;
    std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", d.Month, d.Day, d.Year, hour12,
                  d.Minute, d.Second, d.Hour < 12 ? "AM" : "PM");
  }
  return buf;
}

CustomMissions::CustomMissions(MenuManager& menu) : menu_(menu) {
  CustomMissionDropdown = Entries({SELECT_MISSION_ENTRY});
  MissionEditorDropdown = Entries({CREATE_NEW_ENTRY});
  CustomMissionTeamSelectDropdown =
      Entries({"Axis", "Allies", MenuManager::HOTSEAT_ENTRY}, MenuManager::ENTRY_ALLIES);
  CustomMissionNationDropdownValues = {-1, -1, -1};
  CustomMissionDifficultyDropdown = Entries({"Easy", "Medium", "Hard"}, 1);
}

bool CustomMissions::IsMissionFileName(std::string_view name) {
  if (name.empty() || name.size() > MAX_LISTED_FILE_NAME) return false;
  if (name.find("dvm") == std::string_view::npos) return false;
  if (name.front() == '.') return false;
  for (const char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7f || c == '/' || c == '\\') return false;
  }
  return true;
}

std::string CustomMissions::PathOf(const std::string& file) const {
  return Files::DataFolder() + "/" + file;
}

// --- the lists ---

std::vector<CustomMissions::ListEntry> CustomMissions::ReadMissionList(bool forPlay) {
  std::vector<ListEntry> entries;
  std::map<std::string, Cached> listed;
  for (const std::string& name : Files::List(Files::DataFolder())) {
    if (name.find("dvm") == std::string::npos || IsTemporaryName(name)) continue;
    if (!IsMissionFileName(name)) {
      Log::Warning("Mission file name refused: " + name.substr(0, 40));
      continue;
    }
    const std::string path = PathOf(name);
    Log::Info("Reading mission " + path);
    // Stamped before it is read: a file changed meanwhile is read again next time.
    Cached file;
    const bool stamped = Stamp(path, file.stamp);
    const auto before = listed_.find(name);
    if (stamped && before != listed_.end() && before->second.stamp == file.stamp &&
        before->second.settled) {
      file = before->second;
    } else {
      RecordProblem why;
      file.listing = ReadMissionListing(path, &why);
      if (!file.listing) Log::Warning("Cannot read mission " + path + ": " + why.Message);
      file.settled = stamped && Settled(file.stamp);
    }
    if (stamped) listed[name] = file;
    // A name longer than a player can type, or a text cut short, is a file from elsewhere
    // that the game will not play: it is not listed.
    if (!file.listing) {
      Log::Warning("Corrupt mission file " + name);
      continue;
    }
    // A mission whose date does not read cannot be played; the editor mends it.
    if (forPlay && !file.playable) continue;
    entries.push_back({file.listing->CustomMissionName, name});
  }
  listed_ = std::move(listed);
  return entries;
}

void CustomMissions::MarkCorrupt(const std::string& file, bool editable) {
  Log::Warning("Corrupt mission file " + file);
  Cached c;
  if (const auto known = listed_.find(file); editable && known != listed_.end()) {
    c.listing = known->second.listing;
    c.playable = false;
  }
  // Kept by its stamp even when just changed: the list reads only heads, and this verdict
  // came from the whole file. At worst a file mended within the same tick stays out until it
  // changes again; it is never shown for what it no longer holds.
  if (Stamp(PathOf(file), c.stamp)) {
    c.settled = true;
    listed_[file] = c;
  }
}

void CustomMissions::SetupCustomMissionList() {
  CustomMissionDropdown.options = {SELECT_MISSION_ENTRY};
  CustomMissionFilenames.clear();
  for (ListEntry& e : ReadMissionList(true)) {
    CustomMissionDropdown.options.push_back(std::move(e.text));
    CustomMissionFilenames.push_back(std::move(e.file));
  }
  if (CustomMissionDropdown.value >= static_cast<int>(CustomMissionDropdown.options.size()))
    CustomMissionDropdown.value = 0;
  if (CustomMissionDropdown.value == 0) CustomMissionPlayable = true;
}

void CustomMissions::SetupMissionEditorList() {
  MissionEditorDropdown.options = {CREATE_NEW_ENTRY};
  MissionEditorFilenames.clear();
  for (ListEntry& e : ReadMissionList(false)) {
    MissionEditorDropdown.options.push_back(std::move(e.text));
    MissionEditorFilenames.push_back(std::move(e.file));
  }
  if (MissionEditorDropdown.value >= static_cast<int>(MissionEditorDropdown.options.size()))
    MissionEditorDropdown.value = 0;
  if (MissionEditorDropdown.value == 0) EditorMissionUsable = true;
}

void CustomMissions::ShowCustomMissions() {
  if (HideAllPanels) HideAllPanels();
  MissionEditorPanelVisible = false;
  CustomMissionPanelVisible = true;
  SetupCustomMissionList();
}

void CustomMissions::ShowMissionEditorPanel() {
  if (HideAllPanels) HideAllPanels();
  CustomMissionPanelVisible = false;
  MissionEditorPanelVisible = true;
  SetupMissionEditorList();
}

void CustomMissions::ChooseCustomMission(int value) {
  CustomMissionDropdown.value = value;
  SelectCustomMission();
}

void CustomMissions::ChooseMissionEditorMission(int value) {
  MissionEditorDropdown.value = value;
  SelectMissionEditorMission();
}

// --- the custom-mission list ---

void CustomMissions::SelectCustomMission() {
  const int value = CustomMissionDropdown.value;
  if (value <= 0 || value > static_cast<int>(CustomMissionFilenames.size())) {
    CustomMissionDate.clear();
    CustomMissionDescription.clear();
    CustomMissionPlayable = true;
    return;
  }
  const std::string& file = CustomMissionFilenames[static_cast<size_t>(value - 1)];
  const std::string path = PathOf(file);
  // A mission that no longer reads cannot be started in place of the one chosen before it,
  // nor show that one's details.
  menu_.SelectedCustomMissionFilename.clear();
  CustomMissionDate.clear();
  CustomMissionDescription.clear();
  CustomMissionPlayable = true;
  RecordProblem why;
  const std::optional<SaveFile> record = ReadMissionFile(path, &why, true);
  const std::optional<Date> date = record ? Date::ParseInvariant(record->Date) : std::nullopt;
  if (!record || !date) {
    // The list read only its head; the whole of it does not read, or its date does not. The
    // player is told, as a damaged save slot tells it, and Play has nothing to start.
    if (record) why = SaveFileRecordFault(*record);
    ShowDamaged(file, why, record.has_value());
    return;
  }
  Log::Info("Parsing " + record->Date);
  CustomMissionDate = date->ToLongString(TextFormat::DeviceCulture);
  CustomMissionDescription = record->CustomMissionDescription;
  menu_.SelectedCustomMissionFilename = path;
  CustomMissionTeamSelectDropdown.options =
      GetAllowedCustomMissionNationalities(*record, "Axis", "Allies");
  // The choice stays where it was, unless the new mission offers fewer entries.
  if (CustomMissionTeamSelectDropdown.value >=
      static_cast<int>(CustomMissionTeamSelectDropdown.options.size()))
    CustomMissionTeamSelectDropdown.value = MenuManager::ENTRY_ALLIES;
}

std::vector<std::string> CustomMissions::GetAllowedCustomMissionNationalities(
    const SaveFile& SaveData, const std::string& AxisName, const std::string& AlliesName) {
  std::vector<std::string> entries{AxisName, AlliesName, MenuManager::HOTSEAT_ENTRY};
  CustomMissionNationDropdownValues = {-1, -1, -1};
  std::array<bool, Nations::NATION_COUNT> marked{};
  auto mark = [&marked](int n) {
    if (Nations::IsNation(n)) marked[static_cast<size_t>(n)] = true;
  };
  for (const DivisionSave& d : SaveData.Divisions) mark(d.Nationality);
  for (const SquadronSave& s : SaveData.Squadrons) mark(s.Nationality);
  for (const TaskforceSave& t : SaveData.Taskforces) mark(t.Nationality);
  if (SaveData.Locations)
    for (const LocationSave& l : *SaveData.Locations) mark(l.Nationality);
  for (int n = 0; n < Nations::NATION_COUNT; ++n) {
    if (!marked[static_cast<size_t>(n)]) continue;
    entries.push_back(Nations::GetName(n));
    CustomMissionNationDropdownValues.push_back(n);
  }
  return entries;
}

void CustomMissions::ShowDamaged(const std::string& file, const RecordProblem& why, bool editable) {
  MarkCorrupt(file, editable);
  menu_.SelectedCustomMissionFilename.clear();
  CustomMissionDate = DAMAGED_MISSION;
  CustomMissionDescription = DamagedMissionText(why);
  CustomMissionPlayable = false;
}

void CustomMissions::StartCustomMission() {
  const int value = CustomMissionDropdown.value;
  if (value <= 0) return;
  const std::string path = menu_.SelectedCustomMissionFilename;
  if (path.empty()) return;
  RecordProblem why;
  const std::optional<SaveFile> record = ReadMissionFile(path, &why);
  if (!record) {
    // Damaged since it was chosen: the panel says so as it does for one damaged before, and
    // nothing starts. The file's name is the one chosen, whatever the list shows since.
    const std::string file = path.substr(path.find_last_of('/') + 1);
    ShowDamaged(file, why, why.Kind == RecordFault::BadDate);
    return;
  }
  SandboxManager::SandboxEnabled = false;
  GameLogic::NewGame = false;
  GameLogic::Difficulty = CustomMissionDifficultyDropdown.value;
  const int e = CustomMissionTeamSelectDropdown.value;
  const int n = e >= 0 && e < static_cast<int>(CustomMissionNationDropdownValues.size())
                    ? CustomMissionNationDropdownValues[static_cast<size_t>(e)]
                    : -1;
  MenuManager::AssignPlayers(e, n);
  GameLogic::Campaign = record->CampaignName;
  Log::Info("Set campaign to " + record->CampaignName);
  menu_.CustomMissionSelected = true;
  menu_.ShowSaveSlots("Select Save Slot");
}

// --- the mission-editor list ---

std::optional<std::string> CustomMissions::SelectedEditorMissionPath() const {
  const int value = MissionEditorDropdown.value;
  if (value <= 0 || value > static_cast<int>(MissionEditorFilenames.size())) return std::nullopt;
  return PathOf(MissionEditorFilenames[static_cast<size_t>(value - 1)]);
}

void CustomMissions::SelectMissionEditorMission() {
  const std::optional<std::string> path = SelectedEditorMissionPath();
  SelectedMissionDetails.clear();
  EditorMissionUsable = true;
  if (!path) return;
  RecordProblem why;
  // A date that does not read is the editor's to mend: such a mission is opened, its start
  // month the editor's own until one is chosen.
  const std::optional<SaveFile> record = ReadMissionFile(*path, &why, true);
  if (!record) {
    const std::string& file =
        MissionEditorFilenames[static_cast<size_t>(MissionEditorDropdown.value - 1)];
    MarkCorrupt(file);
    std::string fault = MissionFaultText(why) + ".";
    fault.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(fault.front())));
    SelectedMissionDetails = "File: " + file + "\n" + DAMAGED_MISSION + "\n" + fault;
    EditorMissionUsable = false;
    return;
  }
  const Culture culture = TextFormat::DeviceCulture;
  std::string created = "Unknown";
  if (const std::optional<int64_t> seconds = Files::CreationTime(*path))
    if (const std::optional<Date> local = LocalDateOf(*seconds))
      created = GeneralDateTimeText(*local, culture);
  std::string modified = "Unknown";
  if (const std::optional<Date> parsed = Date::ParseInvariant(record->DateModified))
    modified = GeneralDateTimeText(*parsed, culture);
  else
    Log::Warning("Bad date format " + record->DateModified);
  const std::string& file =
      MissionEditorFilenames[static_cast<size_t>(MissionEditorDropdown.value - 1)];
  SelectedMissionDetails =
      "File: " + file + "\nCreated: " + created + "\nLast Modified: " + modified;
}

void CustomMissions::DeleteSelectedCustomMission() {
  const int value = MissionEditorDropdown.value;
  if (value <= 0 || value > static_cast<int>(MissionEditorFilenames.size())) return;
  PendingDeleteFilename = MissionEditorFilenames[static_cast<size_t>(value - 1)];
  DeleteConfirmText = "Delete the mission \"" +
                      MissionEditorDropdown.options[static_cast<size_t>(value)] +
                      "\"? This cannot be undone.";
  DeleteConfirmVisible = true;
}

void CustomMissions::CancelDeleteMission() {
  DeleteConfirmVisible = false;
  DeleteConfirmText.clear();
  PendingDeleteFilename.clear();
}

void CustomMissions::ConfirmDeleteMission() {
  const std::string file = PendingDeleteFilename;
  CancelDeleteMission();
  if (file.empty()) return;
  // The name came from the folder's own listing, but it is checked again where it is used:
  // only a plain mission file inside the data folder is ever removed.
  if (!IsMissionFileName(file)) {
    Log::Error("Refused to delete " + file.substr(0, 40) + ": not a mission file name");
    return;
  }
  const std::string path = PathOf(file);
  Log::Info("Deleting mission " + path);
  if (!Files::Delete(path)) Log::Warning("Mission " + path + " was already gone");
  SelectedMissionDetails.clear();
  SetupMissionEditorList();
  MissionEditorDropdown.value = 0;
  EditorMissionUsable = true;
}

}  // namespace ironstrait
