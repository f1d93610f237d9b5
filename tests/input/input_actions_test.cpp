// Named actions from the bindings file: the game's file names its 32 shortcuts and the language
// key, a key press starts its action once (repeats start nothing), the release cancels it,
// modifiers must match, a handler for a name the file lacks is logged with the file's name, and a
// bad file is refused with a message naming the file and the entry.
#include "platform/input/input_actions.h"

#include <gtest/gtest.h>

#include "platform/log.h"

namespace ironstrait {
namespace {

InputEvent KeyDown(const std::string& key, bool repeat = false, bool ctrl = false,
                   bool shift = false) {
  InputEvent e;
  e.kind = InputEvent::Kind::KeyDown;
  e.key = key;
  e.repeat = repeat;
  e.ctrl = ctrl;
  e.shift = shift;
  return e;
}
InputEvent KeyUp(const std::string& key) {
  InputEvent e;
  e.kind = InputEvent::Kind::KeyUp;
  e.key = key;
  return e;
}

TEST(BindingsFile, TheGamesFileNamesEveryShortcut) {
  InputActions actions;
  const auto r = actions.LoadFile(std::string(IRONSTRAIT_SOURCE_DIR) + "/data/input/bindings.json");
  ASSERT_TRUE(r.Ok) << r.Error;
  // The 32 shortcuts, the debug key that switches the language and Escape's Back.
  EXPECT_EQ(actions.Actions().size(), 34u);
  for (const char* name : {"SwitchLanguage",
                           "Back",
                           "SelectNextBase",
                           "SelectPreviousBase",
                           "SelectNextBaseNorth",
                           "SelectNextBaseEast",
                           "SelectNextBaseSouth",
                           "SelectNextBaseWest",
                           "EndTurn",
                           "SelectAll",
                           "SelectInfantry",
                           "SelectArmour",
                           "SelectParatroopers",
                           "SelectFighters",
                           "SelectLightBombers",
                           "SelectLevelBombers",
                           "SelectRecon",
                           "SelectSurface",
                           "SelectSubmarines",
                           "SelectCarriers",
                           "SelectBattleships",
                           "LandTab",
                           "AirTab",
                           "SeaTab",
                           "InfoTab",
                           "Order1",
                           "Order5",
                           "Order9"})
    EXPECT_TRUE(actions.Has(name)) << name;
  // No key starts two actions.
  std::vector<std::string> seen;
  for (const auto& a : actions.Actions())
    for (const auto& k : a.keys) {
      const std::string id = std::string(k.ctrl ? "ctrl+" : "") + (k.shift ? "shift+" : "") +
                             (k.alt ? "alt+" : "") + k.key;
      EXPECT_EQ(std::count(seen.begin(), seen.end(), id), 0) << id;
      seen.push_back(id);
    }
}

TEST(NamedActions, OnePressRunsTheStartedPhaseOnce) {
  InputActions actions;
  ASSERT_TRUE(actions
                  .LoadText(R"({"actions": [{"name": "EndTurn", "keys": ["return", "keypad enter"]},
                                            {"name": "SelectAll", "keys": ["ctrl+a"]},
                                            {"name": "AirTab", "keys": ["a"]}]})",
                            "b.json")
                  .Ok);
  std::vector<std::string> heard;
  for (const char* name : {"EndTurn", "SelectAll", "AirTab"})
    actions.Bind(name, [&heard](const ActionContext& c) {
      const char* phase = c.started() ? "started" : c.performed() ? "performed" : "canceled";
      heard.push_back(c.action + " " + phase);
    });
  int started = 0;
  actions.Bind("EndTurn", [&](const ActionContext& c) {
    if (c.started()) ++started;
  });

  Input input;
  auto frame = [&](std::vector<InputEvent> events) {
    input.BeginFrame();
    for (const auto& e : events) input.Feed(e);
    actions.Update(input);
  };
  frame({KeyDown("return")});
  frame({KeyDown("return", true)});
  frame({KeyDown("return", true)});
  frame({KeyUp("return")});
  EXPECT_EQ(started, 1);
  EXPECT_EQ(heard,
            (std::vector<std::string>{"EndTurn started", "EndTurn performed", "EndTurn canceled"}));
  heard.clear();
  frame({KeyDown("a", false, true)});  // ctrl+a is SelectAll, not the air tab
  frame({KeyUp("a")});
  frame({KeyDown("a")});
  frame({KeyDown("keypad enter")});
  EXPECT_EQ(heard,
            (std::vector<std::string>{"SelectAll started", "SelectAll performed",
                                      "SelectAll canceled", "AirTab started", "AirTab performed",
                                      "EndTurn started", "EndTurn performed"}));
  EXPECT_EQ(started, 2);
  // Disabled (a text field has the keyboard): nothing runs.
  actions.Enabled = false;
  frame({KeyDown("return")});
  EXPECT_EQ(started, 2);
}

TEST(NamedActions, UnknownNamesAndBadFiles) {
  InputActions actions;
  ASSERT_TRUE(actions
                  .LoadText(R"({"actions": [{"name": "EndTurn", "keys": ["return"]}]})",
                            "data/input/bindings.json")
                  .Ok);
  LogCapture log;
  actions.Bind("Fire", [](const ActionContext&) {});
  EXPECT_EQ(log.Count("Input action \"Fire\" is not in data/input/bindings.json"), 1);

  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"{}", "k.json: expected an object with an \"actions\" array"},
      {R"({"actions": [{"keys": ["a"]}]})", "k.json: action 0: \"name\" must be a string"},
      {R"({"actions": [{"name": "A", "keys": []}]})",
       "k.json: action 0 (A): \"keys\" must list 1 to 8 keys"},
      {R"({"actions": [{"name": "A", "keys": ["hyper+a"]}]})",
       "k.json: action 0 (A): a key is not a key name"},
      {R"({"actions": [{"name": "A", "keys": ["return", "ctrl+retrun"]}]})",
       "k.json: action 0 (A): \"retrun\" is not a key name"},
      {R"({"actions": [{"name": "A", "keys": ["a"]}, {"name": "A", "keys": ["b"]}]})",
       "k.json: action 1: \"A\" is named twice"},
      {"{\"actions\": [", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto r = actions.LoadText(c.text, "k.json");
    EXPECT_FALSE(r.Ok);
    if (c.error) {
      EXPECT_EQ(r.Error, c.error);
    }
    EXPECT_TRUE(actions.Has("EndTurn"));  // a refused file leaves the bindings as they were
  }
  // "+" alone, or at the end, is the plus key.
  InputActions::KeyBinding b;
  ASSERT_TRUE(InputActions::ParseKey("ctrl++", b));
  EXPECT_TRUE(b.ctrl);
  EXPECT_EQ(b.key, "+");
}

}  // namespace
}  // namespace ironstrait
