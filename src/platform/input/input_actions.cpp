/*
 * Loads named keyboard shortcuts from JSON and runs their handlers on key presses and releases.
 * LoadText checks the whole list before it replaces the current one, Bind attaches handlers by
 * name, and Update matches a frame's key events against the bindings. Load before binding: a
 * handler for a name that is not loaded is dropped.
 */
#include "platform/input/input_actions.h"

#include "platform/files.h"
#include "platform/input/key_names.h"
#include "platform/json.h"
#include "platform/log.h"

namespace ironstrait {

namespace {
// The error texts in LoadText spell out these limits as 256, 8 and 64, so change both together.
constexpr size_t kMaxActions = 256;
constexpr size_t kMaxKeysPerAction = 8;
constexpr size_t kMaxNameLength = 64;

bool Matches(const InputActions::KeyBinding& b, const InputEvent& e) {
  return b.key == e.key && b.ctrl == e.ctrl && b.shift == e.shift && b.alt == e.alt;
}
}  // namespace

// Strips modifiers from the front until what is left is the key. "ctrl++" gives ctrl and the key
// "+", and "keypad +" stays whole because its plus comes last. Modifiers may come in any order, in
// lower case only. `out` is reset even when the result is false.
bool InputActions::ParseKey(const std::string& text, KeyBinding& out) {
  out = KeyBinding{};
  std::string rest = text;
  for (;;) {
    const size_t plus = rest.find('+');
    // A lone "+" or a trailing "+" is the plus key itself.
    if (plus == std::string::npos || plus == 0 || plus + 1 == rest.size()) break;
    const std::string mod = rest.substr(0, plus);
    if (mod == "ctrl")
      out.ctrl = true;
    else if (mod == "shift")
      out.shift = true;
    else if (mod == "alt")
      out.alt = true;
    else
      return false;
    rest = rest.substr(plus + 1);
  }
  if (rest.empty() || rest.size() > kMaxNameLength) return false;
  out.key = rest;
  return true;
}

InputActions::LoadResult InputActions::LoadFile(const std::string& path) {
  std::string why;
  const auto text = Files::ReadAllText(path, Files::MAX_READ_BYTES, &why);
  if (!text) return {false, path + ": " + Files::ReadFailure(why)};
  return LoadText(*text, path);
}

// Entries gather in `loaded`, and each failure returns before the members are touched, so a bad
// file leaves the earlier bindings working.
InputActions::LoadResult InputActions::LoadText(const std::string& text,
                                                const std::string& source) {
  auto fail = [&](const std::string& why) { return LoadResult{false, source + ": " + why}; };
  const JsonParseResult parsed = ParseJson(text);
  if (!parsed.Ok) return fail(parsed.Error);
  const Json& root = parsed.Value;
  if (!root.is_object() || !root.contains("actions") || !root["actions"].is_array())
    return fail("expected an object with an \"actions\" array");
  const Json& list = root["actions"];
  if (list.size() > kMaxActions) return fail("more than 256 actions");
  std::vector<Action> loaded;
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& a = list[i];
    const std::string where = "action " + std::to_string(i);
    if (!a.is_object() || !a.contains("name") || !a["name"].is_string())
      return fail(where + ": \"name\" must be a string");
    Action action;
    action.name = a["name"].get<std::string>();
    if (action.name.empty() || action.name.size() > kMaxNameLength)
      return fail(where + ": \"name\" must have 1 to 64 characters");
    for (const Action& other : loaded)
      if (other.name == action.name)
        return fail(where + ": \"" + action.name + "\" is named twice");
    if (!a.contains("keys") || !a["keys"].is_array() || a["keys"].empty() ||
        a["keys"].size() > kMaxKeysPerAction)
      return fail(where + " (" + action.name + "): \"keys\" must list 1 to 8 keys");
    for (const Json& k : a["keys"]) {
      KeyBinding binding;
      if (!k.is_string() || !ParseKey(k.get<std::string>(), binding))
        return fail(where + " (" + action.name + "): a key is not a key name");
      // A name no key has ("retrun") reads, and leaves the shortcut dead.
      if (!KnownKeyName(binding.key))
        return fail(where + " (" + action.name + "): \"" + binding.key + "\" is not a key name");
      action.keys.push_back(binding);
    }
    loaded.push_back(std::move(action));
  }
  // Handlers bound before a reload stay with their actions.
  for (Action& a : loaded)
    if (Action* old = Find(a.name)) a.handlers = std::move(old->handlers);
  // The handlers have to be moved before this line, since Find searches the old list. Handlers of
  // an action that the new bindings no longer name go away with it.
  actions_ = std::move(loaded);
  misses_.clear();
  source_ = source;
  return {true, ""};
}

// The pointer leads into `actions_` and is good only until the next successful load.
InputActions::Action* InputActions::Find(const std::string& name) {
  for (Action& a : actions_)
    if (a.name == name) return &a;
  return nullptr;
}
const InputActions::Action* InputActions::Find(const std::string& name) const {
  for (const Action& a : actions_)
    if (a.name == name) return &a;
  return nullptr;
}

void InputActions::Bind(const std::string& action, Handler handler) {
  Action* a = Find(action);
  if (a == nullptr) {
    Log::Warning("Input action \"" + action + "\" is not in " + source_);
    misses_.push_back("no action \"" + action + "\"");
    return;
  }
  a->handlers.push_back(std::move(handler));
}

void InputActions::Run(Action& action, ActionContext::Phase phase) {
  const ActionContext context{action.name, phase};
  // A handler may bind more handlers: iterate over a copy.
  const std::vector<Handler> handlers = action.handlers;
  for (const Handler& h : handlers) h(context);
}

// Presses are handled before releases, so a key tapped within one frame runs Started, Performed
// and Canceled in that order.
void InputActions::Update(const Input& input) {
  if (!Enabled) return;
  for (const InputEvent& e : input.KeyEvents()) {
    if (e.repeat) continue;
    for (Action& a : actions_) {
      for (const KeyBinding& b : a.keys) {
        if (!Matches(b, e)) continue;
        a.pressed = true;
        Run(a, ActionContext::Phase::Started);
        Run(a, ActionContext::Phase::Performed);
        // One event starts an action at most once, even if two of its bindings match. Other
        // actions with the same key still get their turn.
        break;
      }
    }
  }
  for (Action& a : actions_) {
    if (!a.pressed) continue;
    bool released = false;
    // Modifiers are not compared on release: "ctrl+e" is cancelled when "e" comes up, whether or
    // not ctrl is still down. With several keys bound, the release of any one of them cancels the
    // action.
    for (const KeyBinding& b : a.keys)
      if (input.GetKeyUp(b.key)) released = true;
    if (released) {
      a.pressed = false;
      Run(a, ActionContext::Phase::Canceled);
    }
  }
}

}  // namespace ironstrait
