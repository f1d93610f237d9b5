#pragma once
// Named input actions: the keyboard shortcuts of the screens. A bindings file names each
// action and the keys that trigger it; a screen binds handlers to the names. A key press
// starts its action (phase Started, then Performed, in the same frame); a key's release
// cancels it. Held keys that repeat start nothing, so one press runs a handler that acts on
// Started exactly once.
//
// Bindings file (JSON): {"actions": [{"name": "EndTurn", "keys": ["return", "ctrl+e"]}, ...]}
// A key is a key name (see Input and key_names.h) with optional "ctrl+", "shift+" and "alt+"
// before it; the modifiers must match exactly, so "a" and "ctrl+a" are different bindings. A
// file naming a key no keyboard has is refused.
#include <functional>
#include <string>
#include <vector>

#include "platform/input/input.h"

namespace ironstrait {

struct ActionContext {
  enum class Phase { Started, Performed, Canceled };
  std::string action;
  Phase phase = Phase::Started;
  bool started() const { return phase == Phase::Started; }
  bool performed() const { return phase == Phase::Performed; }
  bool canceled() const { return phase == Phase::Canceled; }
};

class InputActions {
 public:
  using Handler = std::function<void(const ActionContext&)>;

  struct LoadResult {
    bool Ok = false;
    std::string Error;  // names the file and the entry
  };
  struct KeyBinding {
    std::string key;
    bool ctrl = false, shift = false, alt = false;
  };
  struct Action {
    std::string name;
    std::vector<KeyBinding> keys;
    std::vector<Handler> handlers;
    bool pressed = false;
  };

  LoadResult LoadFile(const std::string& path);
  LoadResult LoadText(const std::string& text, const std::string& source);

  // Adds a handler to a named action. An action the bindings lack is logged with the
  // bindings file's name, listed in Misses, and the handler is dropped.
  void Bind(const std::string& action, Handler handler);
  // The actions bound since the bindings were last loaded that they lack ("no action
  // \"EndTurn\""), in their order: a screen bound to the bindings tells from it whether every
  // shortcut it binds has a key.
  const std::vector<std::string>& Misses() const { return misses_; }
  bool Has(const std::string& action) const { return Find(action) != nullptr; }
  const std::vector<Action>& Actions() const { return actions_; }

  // Runs the handlers for this frame's key presses and releases. Does nothing while
  // disabled (a text field being edited takes the keyboard).
  void Update(const Input& input);
  bool Enabled = true;

  // Parses "ctrl+shift+a"; false when the text is not of that form (whether a key has the
  // name is KnownKeyName's to say).
  static bool ParseKey(const std::string& text, KeyBinding& out);

 private:
  Action* Find(const std::string& name);
  const Action* Find(const std::string& name) const;
  void Run(Action& action, ActionContext::Phase phase);

  std::vector<Action> actions_;
  std::vector<std::string> misses_;
  std::string source_ = "(no bindings loaded)";
};

}  // namespace ironstrait
