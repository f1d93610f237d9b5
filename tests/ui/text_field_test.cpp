// Text fields: a tap starts editing through the platform's text input, typed text and
// backspace edit, return (or a tap elsewhere) ends editing with one end-of-editing event,
// escape restores the text, a read-only field never edits, and shortcuts stay off while a
// field takes the keyboard.
#include <gtest/gtest.h>

#include "platform/input/input_actions.h"
#include "ui_harness.h"

namespace ironstrait {
namespace {

using testing::UiHarness;

class FakeTextInput : public TextInputService {
 public:
  FakeTextInput() { SetTextInputService(this); }
  ~FakeTextInput() override { SetTextInputService(nullptr); }
  void Start(const Rect& r) override {
    ++starts;
    at = r;
  }
  void Stop() override { ++stops; }
  std::string ClipboardText() const override { return clipboard; }
  int starts = 0, stops = 0;
  Rect at;
  std::string clipboard;
};

struct FieldFixture {
  UiHarness ui;
  FakeTextInput platform;
  TextField* field = nullptr;
  std::vector<std::string> ended, changed;
  FieldFixture() {
    field = ui.layout->Find<TextField>("NameField");
    field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
    field->onValueChanged.AddListener([this](const std::string& t) { changed.push_back(t); });
    ui.Frame();
  }
  std::string Shown() {
    return ui.layout->FindObject("NameField")->FindChild("Text")->GetComponent<Label>()->text;
  }
  bool PlaceholderShown() {
    return ui.layout->FindObject("NameField")->FindChild("Placeholder")->ActiveSelf();
  }
};

TEST(TextFieldWidget, EditsAndEndsEditing) {
  FieldFixture f;
  EXPECT_TRUE(f.PlaceholderShown());
  f.ui.Tap(f.ui.Centre("NameField"));
  ASSERT_TRUE(f.field->IsEditing());
  EXPECT_EQ(f.platform.starts, 1);
  EXPECT_EQ(f.platform.at, f.ui.ScreenRect("NameField"));  // the keyboard keeps it in view
  EXPECT_TRUE(f.ui.events.IsEditingText());

  f.ui.PushText("Coral Sé");
  f.ui.Frame();
  f.ui.PushText("a\n");  // a line break is not part of a one-line name
  f.ui.PushKey(SDL_KEYDOWN, SDLK_BACKSPACE);
  f.ui.PushKey(SDL_KEYUP, SDLK_BACKSPACE);
  f.ui.Frame();
  f.ui.PushKey(SDL_KEYDOWN, SDLK_BACKSPACE);  // takes the two-byte "é" whole
  f.ui.Frame();
  EXPECT_EQ(f.field->text(), "Coral S");
  EXPECT_EQ(f.Shown(), "Coral S");
  EXPECT_FALSE(f.PlaceholderShown());
  EXPECT_TRUE(f.ended.empty());

  f.ui.PushKey(SDL_KEYDOWN, SDLK_RETURN);
  f.ui.Frame();
  EXPECT_FALSE(f.field->IsEditing());
  EXPECT_EQ(f.ended, std::vector<std::string>{"Coral S"});
  EXPECT_EQ(f.platform.stops, 1);
  EXPECT_EQ(f.changed, (std::vector<std::string>{"Coral Sé", "Coral Séa", "Coral Sé", "Coral S"}));
}

TEST(TextFieldWidget, ATapElsewhereEndsEditingAndEscapeRestores) {
  FieldFixture f;
  f.field->SetTextWithoutNotify("Midway");
  f.ui.Tap(f.ui.Centre("NameField"));
  f.ui.PushText(" Atoll");
  f.ui.Frame();
  f.ui.Tap(f.ui.Centre("Title"));  // the panel, not the field
  EXPECT_FALSE(f.field->IsEditing());
  EXPECT_EQ(f.ended, std::vector<std::string>{"Midway Atoll"});

  f.ui.Tap(f.ui.Centre("NameField"));
  f.ui.PushText("xyz");
  f.ui.PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
  f.ui.Frame();
  EXPECT_FALSE(f.field->IsEditing());
  EXPECT_EQ(f.field->text(), "Midway Atoll");
  EXPECT_EQ(f.ended.size(), 2u);
}

TEST(TextFieldWidget, ReadOnlyFieldsDoNotEditAndLimitsHold) {
  FieldFixture f;
  f.field->readOnly = true;
  f.ui.Tap(f.ui.Centre("NameField"));
  EXPECT_FALSE(f.field->IsEditing());
  EXPECT_EQ(f.platform.starts, 0);
  // Switched back to editable, it takes at most its limit (40 bytes), never half a character.
  f.field->readOnly = false;
  f.ui.Tap(f.ui.Centre("NameField"));
  f.ui.PushText(std::string(20, 'x'));  // an SDL text event holds at most 31 bytes
  f.ui.PushText(std::string(19, 'x'));
  f.ui.PushText("é");
  f.ui.Frame();
  EXPECT_EQ(f.field->text(), std::string(39, 'x'));
  // Made read-only while editing: the edit ends at the next frame.
  f.field->readOnly = true;
  f.ui.Frame();
  EXPECT_FALSE(f.field->IsEditing());
  EXPECT_EQ(f.ended.size(), 1u);
}

TEST(TextFieldWidget, TheCaretMovesAndEditsInPlace) {
  FieldFixture f;
  f.field->SetTextWithoutNotify("Coral");
  f.ui.Tap(f.ui.Centre("NameField"));
  EXPECT_EQ(f.field->caret(), 5u);
  f.ui.PushKey(SDL_KEYDOWN, SDLK_HOME);
  f.ui.PushText("Sé ");
  f.ui.Frame();
  EXPECT_EQ(f.field->text(), "Sé Coral");
  f.ui.PushKey(SDL_KEYDOWN, SDLK_LEFT);  // back over the space and the two-byte "é"
  f.ui.PushKey(SDL_KEYDOWN, SDLK_LEFT);
  f.ui.PushKey(SDL_KEYDOWN, SDLK_DELETE);
  f.ui.Frame();
  EXPECT_EQ(f.field->text(), "S Coral");
  EXPECT_EQ(f.field->caret(), 1u);
  f.ui.PushKey(SDL_KEYDOWN, SDLK_END);
  f.ui.PushKey(SDL_KEYDOWN, SDLK_BACKSPACE);
  f.ui.PushKey(SDL_KEYDOWN, SDLK_RIGHT);  // already at the end
  f.ui.Frame();
  EXPECT_EQ(f.field->text(), "S Cora");
  EXPECT_EQ(f.field->caret(), 6u);
}

// Ctrl+V pastes the clipboard at the caret, as typing would (a line break dropped, the limit
// held); a V without Ctrl is left to text input, and an empty clipboard pastes nothing.
TEST(TextFieldWidget, CtrlVPastesTheClipboardAtTheCaret) {
  FieldFixture f;
  f.field->SetTextWithoutNotify("code: ");
  f.ui.Tap(f.ui.Centre("NameField"));
  f.platform.clipboard = "K7W2Q\n";
  f.ui.PushKey(SDL_KEYDOWN, SDLK_v, false, KMOD_LCTRL);
  f.ui.Frame();
  EXPECT_EQ(f.field->text(), "code: K7W2Q");
  EXPECT_EQ(f.field->caret(), 11u);
  f.ui.PushKey(SDL_KEYDOWN, SDLK_v);
  f.ui.Frame();
  EXPECT_EQ(f.field->text(), "code: K7W2Q");
  f.platform.clipboard.clear();
  f.ui.PushKey(SDL_KEYDOWN, SDLK_v, false, KMOD_LCTRL);
  f.ui.Frame();
  EXPECT_EQ(f.field->text(), "code: K7W2Q");
  f.platform.clipboard = std::string(60, 'y');
  f.ui.PushKey(SDL_KEYDOWN, SDLK_HOME);
  f.ui.PushKey(SDL_KEYDOWN, SDLK_v, false, KMOD_RCTRL);
  f.ui.Frame();
  EXPECT_EQ(f.field->text(), std::string(29, 'y') + "code: K7W2Q");
}

TEST(TextFieldWidget, TheLimitCutsOnlyWholeCharacters) {
  FieldFixture f;
  f.field->characterLimit = 4;
  struct Case {
    const char* text;
    const char* kept;
  };
  const Case cases[] = {{"abcdef", "abcd"},
                        {"abé", "abé"},
                        {"abcé", "abc"},
                        {"abéz", "abé"},
                        {"a\xE2\x82\xAC", "a\xE2\x82\xAC"},
                        {"ab\xE2\x82\xAC", "ab"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    f.field->SetTextWithoutNotify(c.text);
    EXPECT_EQ(f.field->text(), c.kept);
  }
}

TEST(TextFieldWidget, ShortcutsWaitWhileAFieldTakesTheKeyboard) {
  FieldFixture f;
  InputActions actions;
  ASSERT_TRUE(actions.LoadText(R"({"actions": [{"name": "AirTab", "keys": ["a"]}]})", "b.json").Ok);
  int runs = 0;
  actions.Bind("AirTab", [&](const ActionContext& c) {
    if (c.started()) ++runs;
  });
  auto frame = [&] {
    f.ui.Frame();
    actions.Enabled = !f.ui.events.IsEditingText();
    actions.Update(f.ui.input);
  };
  f.ui.Tap(f.ui.Centre("NameField"));
  f.ui.PushKey(SDL_KEYDOWN, SDLK_a);
  f.ui.PushText("a");
  frame();
  f.ui.PushKey(SDL_KEYUP, SDLK_a);
  frame();
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(f.field->text(), "a");
  f.ui.PushKey(SDL_KEYDOWN, SDLK_RETURN);
  frame();
  f.ui.PushKey(SDL_KEYDOWN, SDLK_a);
  frame();
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace ironstrait
