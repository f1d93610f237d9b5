/*
 * Runs the real editor scene for a test and gives it short helpers for reading and working the
 * controls. SetUp resets the static state and switches the editor on, a test then calls Open, and
 * the helpers reach the editor and its layout through the scene held in s. They dereference s, so
 * Open, or a test that fills s by itself, has to come first. The Add helpers write straight to the
 * unit tables and refresh no text, so a test rebuilds the text afterwards.
 */
#pragma once
// The editor over a map, stepped frame by frame without a window: the fixture world map of
// tests/data/editor (places along the equator at known distances from "Centre") or the
// game's own world map.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalogues/air_ground/aircraft_dictionary.h"
#include "catalogues/air_ground/division_dictionary.h"
#include "editor/editor_scene.h"
#include "platform/data_root.h"
#include "platform/log.h"
#include "session/reset_all_statics.h"
#include "world/division.h"
#include "world/localisation_manager.h"
#include "world/location.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/unit_manager.h"

namespace ironstrait::testing {

inline std::string EditorFixtureMaps() {
  return std::string(IRONSTRAIT_SOURCE_DIR) + "/tests/data/editor";
}

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllStatics();
    MissionEditor::ResetStatics();
    // Set after both resets, so that neither can undo it. A test that wants the editor hidden
    // clears it again before the scene opens.
    MissionEditor::MissionEditorEnabled = true;
    texts.SetLanguage();
  }
  void TearDown() override {
    MissionEditor::ResetStatics();
    Log::Enabled = true;
  }

  // Creates the editor and runs its first frame (the scene start).
  void Open(const std::string& mapFolder = EditorFixtureMaps(),
            const std::string& layout = "ui/editor.json") {
    s = std::make_unique<EditorScene>();
    std::string error;
    ASSERT_TRUE(s->Open(DataRoot::Path(layout), mapFolder, &error)) << error;
    std::string missing;
    // Joined into one string, so that a failure names every missing reference at once.
    for (const std::string& m : s->editor->MissingReferences()) missing += m + " ";
    EXPECT_EQ(missing, "");
    s->Frame();
  }
  MissionEditor& ed() { return *s->editor; }
  Location* at(const std::string& name) { return ed().GetLocationByName(name); }
  template <class T>
  T* find(const char* name) {
    return s->layout->Find<T>(name);
  }
  // Reads the object's own active flag, not its parents', and a name the layout lacks counts as
  // not shown.
  bool shown(const char* name) {
    SceneObject* o = s->layout->FindObject(name);
    return o && o->ActiveSelf();
  }
  // Runs the listeners directly, with no hit test or check that the button is visible. It returns
  // void because ASSERT macros need that.
  void click(const char* name) {
    Button* b = find<Button>(name);
    ASSERT_NE(b, nullptr) << name;
    b->onClick.Invoke();
  }
  // Chooses an entry as a player would: the control's listeners run.
  void choose(const char* dropdown, int entry) {
    Dropdown* d = find<Dropdown>(dropdown);
    ASSERT_NE(d, nullptr) << dropdown;
    ASSERT_LT(entry, static_cast<int>(d->options.size())) << dropdown;
    d->SetValue(entry);
  }
  std::vector<std::string> options(const char* dropdown) {
    std::vector<std::string> out;
    if (Dropdown* d = find<Dropdown>(dropdown))
      for (const auto& o : d->options) out.push_back(o.text);
    return out;
  }
  int included() {
    int n = 0;
    for (bool b : ed().locationEnabled) n += b ? 1 : 0;
    return n;
  }
  // Units placed straight into the editor's tables, as the unit commands do.
  Division* AddDivision(int slot, Location* l, int team, int men, int tanks = 0, int guns = 0) {
    auto d =
        UnitManager::New<Division>("Test Division", l, team == 0 ? 0 : 1,
                                   DivisionDictionary::DvnType[0], men, tanks, guns, false, 0.0f);
    d->Team = team;
    // Index repeats the slot, so the unit and its place in the table agree.
    d->Index = slot;
    ed().dvn[size_t(slot)] = d;
    return ed().dvn[size_t(slot)];
  }
  Squadron* AddSquadron(int slot, Location* l, int team, int aircraft) {
    auto q = UnitManager::New<Squadron>("Test Squadron", l, team == 0 ? 0 : 1,
                                        AircraftDictionary::AcType[0], aircraft, 10.0f, false);
    q->Team = team;
    q->Index = slot;
    ed().sqn[size_t(slot)] = q;
    return ed().sqn[size_t(slot)];
  }
  TaskForce* AddTaskForce(int slot, Location* l, int team) {
    // The force has no ships, which the information text reports as "None".
    auto t = UnitManager::New<TaskForce>("Test Force", l, team == 0 ? 0 : 1, std::vector<Ship*>{});
    t->Team = team;
    t->Index = slot;
    ed().tf[size_t(slot)] = t;
    return ed().tf[size_t(slot)];
  }

  // Declared before s, so it is destroyed after the scene.
  LocalisationManager texts;
  std::unique_ptr<EditorScene> s;
};

}  // namespace ironstrait::testing
