#include "platform/input/key_names.h"

#include <algorithm>
#include <array>

namespace ironstrait {

namespace {

// The names of the keys that are not one character, as SDL names them, in lower case and
// sorted: every key a keyboard, a keypad or a media panel can send.
// clang-format off
constexpr std::array<std::string_view, 178> NAMED_KEYS = {
    "ac back", "ac bookmarks", "ac forward", "ac home", "ac refresh", "ac search", "ac stop",
    "again", "alterase", "app1", "app2", "application", "audiofastforward", "audiomute",
    "audionext", "audioplay", "audioprev", "audiorewind", "audiostop", "backspace",
    "brightnessdown", "brightnessup", "calculator", "call", "cancel", "capslock", "clear",
    "clear / again", "computer", "copy", "crsel", "currencysubunit", "currencyunit", "cut",
    "decimalseparator", "delete", "displayswitch", "down", "eject", "end", "endcall", "escape",
    "execute", "exsel", "f1", "f10", "f11", "f12", "f13", "f14", "f15", "f16", "f17", "f18",
    "f19", "f2", "f20", "f21", "f22", "f23", "f24", "f3", "f4", "f5", "f6", "f7", "f8", "f9",
    "find", "help", "home", "insert", "kbdillumdown", "kbdillumtoggle", "kbdillumup", "keypad !",
    "keypad #", "keypad %", "keypad &", "keypad &&", "keypad (", "keypad )", "keypad *",
    "keypad +", "keypad +/-", "keypad ,", "keypad -", "keypad .", "keypad /", "keypad 0",
    "keypad 00", "keypad 000", "keypad 1", "keypad 2", "keypad 3", "keypad 4", "keypad 5",
    "keypad 6", "keypad 7", "keypad 8", "keypad 9", "keypad :", "keypad <", "keypad =",
    "keypad = (as400)", "keypad >", "keypad @", "keypad ^", "keypad a", "keypad b",
    "keypad backspace", "keypad binary", "keypad c", "keypad clear", "keypad clearentry",
    "keypad d", "keypad decimal", "keypad e", "keypad enter", "keypad f", "keypad hexadecimal",
    "keypad memadd", "keypad memclear", "keypad memdivide", "keypad memmultiply",
    "keypad memrecall", "keypad memstore", "keypad memsubtract", "keypad octal", "keypad space",
    "keypad tab", "keypad xor", "keypad {", "keypad |", "keypad ||", "keypad }", "left",
    "left alt", "left ctrl", "left gui", "left shift", "mail", "mediaselect", "menu",
    "modeswitch", "mute", "numlock", "oper", "out", "pagedown", "pageup", "paste", "pause",
    "power", "printscreen", "prior", "return", "right", "right alt", "right ctrl", "right gui",
    "right shift", "scrolllock", "select", "separator", "sleep", "softleft", "softright",
    "space", "stop", "sysreq", "tab", "thousandsseparator", "undo", "up", "volumedown",
    "volumeup", "www"};
// clang-format on
static_assert(std::is_sorted(NAMED_KEYS.begin(), NAMED_KEYS.end()), "looked up by halving");

// The length of the UTF-8 sequence that starts with `lead`, or 0 when it starts none.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

bool KnownKeyName(std::string_view name) {
  if (name.empty()) return false;
  const auto lead = static_cast<unsigned char>(name[0]);
  const size_t length = SequenceLength(lead);
  if (length == name.size()) {
    // One character: the key that types it, on any keyboard's layout. Letters are named in
    // lower case; control characters and the space have names of their own.
    if (length == 1) return lead > 0x20 && lead < 0x7F && !(lead >= 'A' && lead <= 'Z');
    for (size_t i = 1; i < length; i++)
      if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80) return false;
    return true;
  }
  return std::binary_search(NAMED_KEYS.begin(), NAMED_KEYS.end(), name);
}

}  // namespace ironstrait
