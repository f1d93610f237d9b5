#include "input_script.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <utility>

#include "game_scenes.h"
#include "platform/device/device.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/render/components.h"
#include "platform/text_format.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets.h"
#include "screen/front_line_shading.h"
#include "screen/map_camera.h"
#include "screen/map_markers.h"
#include "screen/ui_manager.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/map_manager.h"
#include "world/utilities.h"

namespace ironstrait {

namespace {

struct Verb {
  const char* name;
  int names;     // leading word arguments (object names, files, keys)
  int numbers;   // numeric arguments after them
  int optional;  // how many of the numbers may be left out
  bool rest;     // the rest of the line is one text argument
};

// clang-format off
constexpr Verb VERBS[] = {
    {"frames", 0, 1, 0, false},
    {"wait-scene", 1, 1, 1, false},
    {"wait-visible", 1, 1, 1, false},
    {"click", 1, 0, 0, false},
    {"click-at", 0, 2, 0, false},
    {"tap", 1, 0, 0, false},
    {"tap-at", 0, 2, 0, false},
    {"hold", 1, 1, 0, false},
    {"drag", 0, 5, 0, false},
    {"swipe", 0, 5, 0, false},
    {"pinch", 0, 5, 0, false},
    {"wheel", 0, 3, 0, false},
    {"key", 1, 1, 1, false},
    {"type", 0, 0, 0, true},
    {"paste", 0, 0, 0, false},
    {"expect-text", 1, 0, 0, true},
    {"expect-listed", 1, 0, 0, true},
    {"wait-text", 1, 0, 0, true},
    {"expect-visible", 1, 0, 0, false},
    {"expect-hidden", 1, 0, 0, false},
    {"print", 1, 0, 0, false},
    {"screenshot", 1, 0, 0, false},
    {"cut-file", 1, 1, 0, false},
    {"tap-until", 2, 0, 0, false},
    {"choose", 1, 1, 0, false},
    {"click-base", 0, 0, 0, true},
    {"click-covered-base", 0, 0, 0, true},
    {"expect-whole", 1, 0, 0, false},
    {"expect-lines", 1, 1, 0, false},
    {"expect-fade", 1, 2, 0, false},
    {"expect-map", 1, 1, 1, false},
    {"quit", 0, 0, 0, false},
    {"expect-rect", 1, 8, 0, false},
    {"expect-viewport", 1, 4, 0, false},
    {"expect-entries-shown", 1, 1, 0, false},
    {"expect-lines-whole", 1, 0, 0, false},
    // --- the input flow's checks ---
    {"expect-picture", 2, 0, 0, false},
    {"dismiss", 1, 0, 0, false},
    // --- the editor's sliders and the presentation stream ---
    {"click-in", 1, 2, 0, false},
    {"print-presentation", 0, 1, 0, false},
};
// clang-format on

const Verb* FindVerb(const std::string& name) {
  for (const Verb& v : VERBS)
    if (name == v.name) return &v;
  return nullptr;
}

// The object of this name in the scene, shown or hidden; the first in tree order.
SceneObject* FindAny(SceneObject& from, const std::string& name) {
  if (from.Name == name && !from.IsDestroyed()) return &from;
  for (const auto& child : from.Children())
    if (SceneObject* found = FindAny(*child, name)) return found;
  return nullptr;
}

const Label* LabelOf(const SceneObject& o) {
  if (const Label* l = o.GetComponent<Label>()) return l;
  for (const auto& child : o.Children())
    if (const Label* l = LabelOf(*child)) return l;
  return nullptr;
}

// What the object shows as its text: a text field's own text (not its placeholder), else its
// label's; nothing when it has neither.
std::optional<std::string> TextOf(const SceneObject* o) {
  if (!o) return std::nullopt;
  if (const TextField* field = o->GetComponent<TextField>()) return field->text();
  if (const Label* label = LabelOf(*o)) return label->text;
  return std::nullopt;
}

bool Shows(const SceneObject* o) { return o && o->ActiveInHierarchy(); }

// Why the label's text does not show whole where it stands, or "" when it does: its box lies
// inside the window, its one line needs no ellipsis and its lines stay inside the box.
std::string CutShort(const SceneObject& o, Vector2i window) {
  const Label* label = LabelOf(o);
  const RectTransform* rt = label ? label->Owner()->GetComponent<RectTransform>() : nullptr;
  const Canvas* canvas = rt ? rt->GetCanvas() : nullptr;
  if (!canvas) return "has no label on a canvas";
  SetUiTextScale(canvas->ScaleFactor());
  const Rect box = rt->WorldRect();
  const TextLayout& text = label->Layout(UiTextMeasure(), box.width);
  const Rect px = rt->ScreenRect();
  if (px.x < -0.5f || px.y < -0.5f || px.xMax() > static_cast<float>(window.x) + 0.5f ||
      px.yMax() > static_cast<float>(window.y) + 0.5f)
    return "lies partly outside the window";
  if (text.width > box.width + 0.5f) return "is cut at its box's edge";
  if (text.height > box.height + 0.5f) return "has lines below its box";
  return "";
}

// How many lines the object's label lays its text out in, in its box; -1 with no label.
int LinesOf(const SceneObject& o) {
  const Label* label = LabelOf(o);
  const RectTransform* rt = label ? label->Owner()->GetComponent<RectTransform>() : nullptr;
  const Canvas* canvas = rt ? rt->GetCanvas() : nullptr;
  if (!canvas) return -1;
  SetUiTextScale(canvas->ScaleFactor());
  return label->Layout(UiTextMeasure(), rt->WorldRect().width).lineCount;
}

// Why a line of the label's text shows cut, or "" when every line that shows at all shows
// whole (and one at least does): its part on the screen is its box cut by every clipping
// ancestor (a scroll view's viewport) and by the window.
std::string LinesCut(const SceneObject& o, Vector2i window) {
  const Label* label = LabelOf(o);
  const RectTransform* rt = label ? label->Owner()->GetComponent<RectTransform>() : nullptr;
  const Canvas* canvas = rt ? rt->GetCanvas() : nullptr;
  if (!canvas) return "has no label on a canvas";
  float y0 = 0, y1 = static_cast<float>(window.y);
  for (const SceneObject* p = label->Owner()->Parent(); p; p = p->Parent()) {
    const RectTransform* prt = p->GetComponent<RectTransform>();
    if (!prt || !prt->clipChildren) continue;
    const Rect r = prt->ScreenRect();
    y0 = std::max(y0, r.y);
    y1 = std::min(y1, r.yMax());
  }
  const float scale = canvas->ScaleFactor();
  SetUiTextScale(scale);
  const Rect px = rt->ScreenRect();
  const TextLayout& text = label->Layout(UiTextMeasure(), px.width / scale);
  float top = 0;
  if (label->vAlign == TextVAlign::Middle) top = (px.height / scale - text.height) / 2;
  if (label->vAlign == TextVAlign::Bottom) top = px.height / scale - text.height;
  const float line = UiTextMeasure().LineHeight(label->fontSize) * scale;
  int whole = 0;
  float last = -1e9f;
  for (const TextRun& run : text.runs) {
    if (run.text.empty() || run.top == last) continue;
    last = run.top;
    // A pixel and a half at either edge of a line's box (its leading, where no ink lies) may
    // stand past the view's edge.
    const float a = px.y + (top + run.top) * scale, b = a + line, edge = 1.5f;
    if (b <= y0 + edge || a >= y1 - edge) continue;  // wholly out of sight
    if (a < y0 - edge || b > y1 + edge)
      return "shows the line \"" + run.text + "\" cut at its view's edge (" +
             std::to_string(static_cast<int>(a)) + " to " + std::to_string(static_cast<int>(b)) +
             " in a view from " + std::to_string(static_cast<int>(y0)) + " to " +
             std::to_string(static_cast<int>(y1)) + ")";
    whole++;
  }
  if (whole == 0) return "shows none of its lines";
  return "";
}

// How many entries of the scroll view that is or holds `list` show whole within the part of
// the view on the screen (the view's box cut to the window), and how many it has; -1 when
// `list` stands in no scroll view. The entries are the shown children of the view's content.
std::pair<int, int> EntriesShown(SceneObject& list, Vector2i window) {
  ScrollView* view = nullptr;
  for (SceneObject* o = &list; o && !view; o = o->Parent()) view = o->GetComponent<ScrollView>();
  SceneObject* content = view ? view->content() : nullptr;
  const RectTransform* vrt = view ? view->Owner()->GetComponent<RectTransform>() : nullptr;
  if (!content || !vrt) return {-1, 0};
  const Rect box = vrt->ScreenRect();
  const float x0 = std::max(box.x, 0.0f), y0 = std::max(box.y, 0.0f);
  const float x1 = std::min(box.xMax(), static_cast<float>(window.x));
  const float y1 = std::min(box.yMax(), static_cast<float>(window.y));
  int whole = 0, all = 0;
  for (const auto& child : content->Children()) {
    const RectTransform* rt = child->GetComponent<RectTransform>();
    if (!rt || !child->ActiveSelf() || child->IsDestroyed()) continue;
    all++;
    const Rect r = rt->ScreenRect();
    if (r.height > 0 && r.x >= x0 - 0.5f && r.y >= y0 - 0.5f && r.xMax() <= x1 + 0.5f &&
        r.yMax() <= y1 + 0.5f)
      whole++;
  }
  return {whole, all};
}

// Numbers as a check's message shows them: "(0.5, 0, -30.25)".
std::string Numbers(const float* v, size_t n) {
  std::string out = "(";
  for (size_t i = 0; i < n; i++) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", static_cast<double>(v[i]));
    out += (i ? ", " : "") + std::string(b);
  }
  return out + ")";
}

// --- expect-map: what the map shows, read from the live map and switches ---
std::string Point(Vector3 p) {
  char s[64];
  std::snprintf(s, sizeof s, "(%.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y));
  return s;
}

// "" when the map covers its places: they lie within the camera's bounds and the land drawn,
// the default view (and the reinforcement page's) is over their middle at their zoom, no
// zoom pins the view, and the port and source symbols are at marker scale.
std::string MapFitFault(const GameMap& map, const LocationManager& lman,
                        const MapCameraHome* review) {
  const MapCameraController* c = map.CameraControl;
  if (!c) return "the map has no camera";
  if (lman.location.empty()) return "the map has no places";
  for (const Location* l : lman.location) {
    const Vector3 p = l->Owner() ? l->Owner()->WorldPosition() : Vector3{};
    if (std::fabs(p.x) > c->MapSize[0] || std::fabs(p.y) > c->MapSize[1])
      return l->Name + " at " + Point(p) + " lies outside the camera's bounds " +
             Point({c->MapSize[0], c->MapSize[1], 0});
    const RectF& a = map.LandArea;
    if (p.x < a.x || p.x > a.x + a.w || p.y < a.y || p.y > a.y + a.h)
      return l->Name + " at " + Point(p) + " lies outside the land drawn";
    const SpriteRenderer* s =
        l->PortSymbol ? l->PortSymbol->GetComponent<SpriteRenderer>() : nullptr;
    if (s && !s->Sprite.empty() &&
        (s->Size.x != MarkerArt::PORT_SIZE || s->Size.y != MarkerArt::PORT_SIZE))
      return l->Name + "'s port symbol is " + std::to_string(s->Size.x) + " wide, not " +
             std::to_string(MarkerArt::PORT_SIZE);
  }
  const Vector3 home = lman.GetDefaultCameraPosition();
  auto away = [&home](Vector3 p) {
    return std::fabs(p.x - home.x) > 1e-4f || std::fabs(p.y - home.y) > 1e-4f;
  };
  if (away(c->DefaultPosition))
    return "the default view is at " + Point(c->DefaultPosition) + ", not over the places " +
           Point(home);
  if (review && away(review->DefaultPosition))
    return "the reinforcement page goes to " + Point(review->DefaultPosition) +
           ", not over the places " + Point(home);
  if (c->DefaultZoomLevel != static_cast<float>(lman.GetDefaultCameraZoom()))
    return "the default zoom is " + std::to_string(c->DefaultZoomLevel) + ", not the places' " +
           std::to_string(lman.GetDefaultCameraZoom());
  if (c->MapSize[0] < c->ZoomBounds[1] || c->MapSize[1] < c->ZoomBounds[1])
    return "the bounds " + Point({c->MapSize[0], c->MapSize[1], 0}) + " pin the view zoomed out";
  return "";
}

// "" when the map is drawn in `style`: its background, the front line over every land place
// when the style shades, and the damage pictures half transparent in the fading styles.
std::string MapStyleFault(const GameMap& map, const LocationManager& lman, int style) {
  if (MapManager::MAP_STYLE != style)
    return "the map style is " + std::to_string(MapManager::MAP_STYLE);
  if (!map.Manager || !map.Manager->Owner() || !map.Shading || !map.Shading->Owner())
    return "the map has no backgrounds";
  const auto& backgrounds = map.Manager->Owner()->Children();
  for (size_t i = 0; i < backgrounds.size(); i++)
    if (backgrounds[i]->ActiveSelf() != (static_cast<int>(i) == style % 3))
      return "background " + backgrounds[i]->Name +
             (backgrounds[i]->ActiveSelf() ? " shows" : " is hidden");
  size_t land = 0;
  for (const Location* l : lman.location)
    if (!l->Ocean) land++;
  const bool shaded = style > 2;
  if (map.Shading->Owner()->ActiveSelf() != shaded)
    return std::string("the front line ") + (shaded ? "is hidden" : "shows");
  if (shaded && (!map.Shading->Initialized || map.Shading->NonOceanLocations.size() != land))
    return "the front line covers " + std::to_string(map.Shading->NonOceanLocations.size()) +
           " of the " + std::to_string(land) + " land places";
  const bool faded = style == 1 || style == 3;
  for (const Location* l : lman.location)
    if (!l->Ocean && l->DamageSpriteRenderer && (l->DamageSpriteRenderer->Color.a == 0.5f) != faded)
      return l->Name + "'s damage is drawn at alpha " +
             std::to_string(l->DamageSpriteRenderer->Color.a);
  return "";
}

// "" when every place's name label shows (or none does) as the switch says.
std::string NamesFault(const LocationManager& lman, bool shown) {
  if (MapManager::SHOW_LABELS != shown)
    return std::string("the base names switch is ") + (MapManager::SHOW_LABELS ? "on" : "off");
  for (const Location* l : lman.location) {
    const SceneObject* label =
        l->ForceIconObject ? l->ForceIconObject->FindChild("Label") : nullptr;
    if (label && label->ActiveSelf() != shown)
      return l->Name + "'s name " + (shown ? "is hidden" : "shows");
  }
  return "";
}

// --- expect-map symbols-coloured: the force symbols in their sides' colours ---
std::string Rgb(Colour c) {
  char s[64];
  std::snprintf(s, sizeof s, "(%.2f, %.2f, %.2f)", static_cast<double>(c.r),
                static_cast<double>(c.g), static_cast<double>(c.b));
  return s;
}

// "" when every force symbol that shows (land, air and sea, both sides; the question marks
// of unknown forces aside) is tinted in one of its side's two colours (the player's, the
// computer ally's) from the screen's table, and at least one shows. `seen` gathers the
// tints each side is drawn in, Axis first.
std::string SymbolsFault(const LocationManager& lman, const std::array<Colour, 4>& team,
                         std::array<std::vector<Colour>, 2>& seen, std::array<int, 2>& shown) {
  for (const Location* l : lman.location) {
    struct Symbol {
      const SceneObject* o;
      const SpriteRenderer* r;
      int side;  // 0 Axis, 1 Allied
      const char* what;
    };
    const Symbol symbols[] = {
        {l->AlliedArmyObject, l->AlliedArmySpriteRenderer, 1, "Allied land"},
        {l->JapaneseArmyObject, l->AxisArmySpriteRenderer, 0, "Axis land"},
        {l->AlliedAirObject, l->AlliedAirSpriteRenderer, 1, "Allied air"},
        {l->JapaneseAirObject, l->AxisAirSpriteRenderer, 0, "Axis air"},
        {l->AlliedNavyObject, l->AlliedNavySpriteRenderer, 1, "Allied sea"},
        {l->JapaneseNavyObject, l->AxisNavySpriteRenderer, 0, "Axis sea"},
    };
    for (const Symbol& s : symbols) {
      if (!s.o || !s.r || !s.o->ActiveInHierarchy()) continue;
      if (s.r->Sprite == l->AlliedUnknownSprite || s.r->Sprite == l->AxisUnknownSprite) continue;
      const Colour player = team[static_cast<size_t>(s.side)];
      const Colour ally = team[static_cast<size_t>(s.side + 2)];
      const Colour c = s.r->Color;
      if (!(c == player) && !(c == ally))
        return l->Name + "'s " + s.what + " symbol is drawn in " + Rgb(c) + ", not " + Rgb(player) +
               " or " + Rgb(ally);
      auto& list = seen[static_cast<size_t>(s.side)];
      if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
      shown[static_cast<size_t>(s.side)]++;
    }
  }
  if (shown[0] + shown[1] == 0) return "no force symbol shows";
  return "";
}

}  // namespace

bool InputScript::Load(const std::string& text, std::string* error) {
  commands_.clear();
  next_ = 0;
  frame_ = 0;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    number++;
    std::istringstream words(line);
    Command c;
    c.line = number;
    if (!(words >> c.verb) || c.verb[0] == '#') continue;
    const Verb* verb = FindVerb(c.verb);
    const std::string at = "line " + std::to_string(number) + ": ";
    if (!verb) {
      *error = at + "unknown command \"" + c.verb + "\"";
      return false;
    }
    for (int i = 0; i < verb->names; i++) {
      std::string w;
      if (!(words >> w)) {
        *error = at + c.verb + " needs a name";
        return false;
      }
      c.args.push_back(w);
    }
    // tap-until takes any number of controls after the awaited one, dismiss any number.
    for (std::string w; (c.verb == "tap-until" || c.verb == "dismiss") && words >> w;)
      c.args.push_back(w);
    for (int i = 0; i < verb->numbers; i++) {
      std::string w;
      if (!(words >> w)) {
        if (i >= verb->numbers - verb->optional) break;
        *error = at + c.verb + " needs " + std::to_string(verb->numbers) + " numbers";
        return false;
      }
      char* end = nullptr;
      const float v = std::strtof(w.c_str(), &end);
      if (end != w.c_str() + w.size() || !std::isfinite(v) || std::fabs(v) > 1e6f) {
        *error = at + "\"" + w + "\" is not a number";
        return false;
      }
      c.numbers.push_back(v);
    }
    if (verb->rest) {
      std::string rest;
      std::getline(words >> std::ws, rest);
      if (rest.empty()) {
        *error = at + c.verb + " needs a text";
        return false;
      }
      c.args.push_back(rest);
    }
    std::string extra;
    if (words >> extra) {
      *error = at + "too many arguments to " + c.verb;
      return false;
    }
    commands_.push_back(std::move(c));
  }
  return true;
}

InputScript::State InputScript::Step(SceneManager& scenes, SdlWindow& window, SdlBackend& backend,
                                     std::string* message) {
  SdlInjector inject(window);
  // The interface of a game in progress lives in the game's own scene; the menu's in the
  // current one.
  const std::shared_ptr<GameDriver> game = GameStart::Active.lock();
  const std::shared_ptr<EditorDriver> editor = GameStart::ActiveEditor.lock();
  EditorScene* editorScene = editor ? editor->EditorScenePtr() : nullptr;
  Scene* scene = scenes.Current();
  if (scenes.CurrentName() == "Game" && game && game->GameScene())
    scene = game->GameScene();
  else if (scenes.CurrentName() == "Game" && editorScene)
    scene = &editorScene->scene;
  while (next_ < commands_.size()) {
    const Command& c = commands_[next_];
    const std::string& v = c.verb;
    const int k = frame_;
    const auto num = [&c](size_t i, float fallback = 0) {
      return i < c.numbers.size() ? c.numbers[i] : fallback;
    };
    const auto fail = [&](const std::string& why) {
      *message = "line " + std::to_string(c.line) + " (" + v + "): " + why;
      return State::Failed;
    };
    SceneObject* object = nullptr;
    if (!c.args.empty() && scene && v != "wait-scene" && v != "key" && v != "screenshot" &&
        v != "cut-file")
      object = FindAny(scene->Root(), c.args[0]);
    // The centre of the named object on the screen, for the commands that point at one.
    Vector2 centre{};
    // (found when the press starts: what the press itself does to the screen is the game's)
    if ((v == "click" || v == "tap" || v == "hold") && k > 0) {
      centre = pressedAt_;
    } else if (v == "click" || v == "tap" || v == "hold") {
      if (!Shows(object))
        return fail(c.args[0] + (object ? " is hidden" : " is not on the screen"));
      const RectTransform* rt = object->GetComponent<RectTransform>();
      if (!rt) return fail(c.args[0] + " is not an interface object");
      const Rect r = rt->ScreenRect();
      centre = {r.x + r.width / 2, r.y + r.height / 2};
      pressedAt_ = centre;
    } else if (v == "click-at" || v == "tap-at") {
      centre = {num(0), num(1)};
    } else if ((v == "click-base" || v == "click-covered-base") && k == 0) {
      // A place's marker where the map's camera shows it.
      // (on the game's map, or the editor's)
      const Location* place = nullptr;
      const Camera* camera = nullptr;
      const MapTapControl* taps = nullptr;
      if (game || editorScene) {
        for (const Location* l : game ? game->Locations() : editor->Locations())
          if (l && l->Name == c.args[0]) place = l;
        GameMap& map = game ? game->Map() : editorScene->map;
        camera = map.MapCamera;
        taps = map.Taps;
      }
      if (!place || !place->Owner() || !camera)
        return fail("no place " + c.args[0] + " on the map");
      const Vector3 p = place->Owner()->WorldPosition();
      pressedAt_ = camera->WorldToScreenPoint({p.x, p.y}, window.PixelSize());
      // A marker off the window cannot be clicked either: the click would land on whatever
      // the window's edge holds, or on nothing.
      const Vector2i px = window.PixelSize();
      if (pressedAt_.x < 0 || pressedAt_.y < 0 || pressedAt_.x >= static_cast<float>(px.x) ||
          pressedAt_.y >= static_cast<float>(px.y))
        return fail("the marker of " + c.args[0] + " lies outside the window, at " +
                    Point({pressedAt_.x, pressedAt_.y, 0}) + " of " + std::to_string(px.x) + "x" +
                    std::to_string(px.y));
      // A marker under a button or a panel cannot be clicked: the press would be the
      // interface's, and the session would go on with the wrong base. The check asks what the
      // press itself will ask, where the click will land (the window's mouse moves by whole
      // points), so a marker on a control's edge is judged as the click finds it.
      // click-covered-base is the click a player makes on a window over the marker.
      const Vector2 lands = inject.MouseLandsAt(pressedAt_.x, pressedAt_.y);
      const EventSystem* events = EventSystem::Current();
      const EventSystem::Landing landing =
          events ? events->PressLanding(lands) : EventSystem::Landing{};
      if (landing.taken && v == "click-base") {
        const SceneObject* over = landing.target ? landing.target : events->OpenModal();
        return fail("the marker of " + c.args[0] + " is under " + (over ? over->Name : "a window"));
      }
      if (!landing.taken && v == "click-covered-base")
        return fail("the marker of " + c.args[0] + " is under no interface object");
      // In the open, the map picks the marker under the press as it does for a player's.
      if (v == "click-base" && taps) {
        const Location* hit = taps->MarkerAt(lands);
        if (hit != place)
          return fail("the click on the marker of " + c.args[0] + " would land on " +
                      (hit ? hit->Name + "'s marker" : std::string("no marker")));
      }
      centre = pressedAt_;
    } else if (v == "click-base" || v == "click-covered-base") {
      centre = pressedAt_;
    }
    // click-in: a point of the control given as fractions of its box (0 0 its top left, 1 1
    // its bottom right), for a slider's end or a field's corner.
    if (v == "click-in" && k > 0) {
      centre = pressedAt_;
    } else if (v == "click-in") {
      const RectTransform* rt = Shows(object) ? object->GetComponent<RectTransform>() : nullptr;
      if (!rt) return fail(c.args[0] + (object ? " is hidden" : " is not on the screen"));
      const Rect r = rt->ScreenRect();
      pressedAt_ = {r.x + r.width * num(0), r.y + r.height * num(1)};
      centre = pressedAt_;
    }

    bool busy = false;  // the command takes this frame and goes on in the next
    // tap-until and dismiss: a finger put down on the first of the command's controls from
    // `from` on that shows; then a frame to let go, and one for the screen to answer.
    const auto pressFirstShown = [&](size_t from) {
      for (size_t i = from; i < c.args.size(); i++) {
        SceneObject* o = scene ? FindAny(scene->Root(), c.args[i]) : nullptr;
        const RectTransform* rt = Shows(o) ? o->GetComponent<RectTransform>() : nullptr;
        if (!rt) continue;
        const Rect r = rt->ScreenRect();
        pressedAt_ = {r.x + r.width / 2, r.y + r.height / 2};
        inject.Touch(1, pressedAt_.x, pressedAt_.y, SdlInjector::Finger::Down);
        return true;
      }
      return false;
    };
    const auto letGoOfTap = [&] {
      if (tapPhase_ == 1) inject.Touch(1, pressedAt_.x, pressedAt_.y, SdlInjector::Finger::Up);
      tapPhase_ = tapPhase_ == 1 ? 2 : 0;
      busy = true;
    };
    if (v == "frames") {
      busy = k < static_cast<int>(num(0));
    } else if (v == "wait-scene" || v == "wait-visible") {
      const bool there = v == "wait-scene" ? !scenes.Loading() && scenes.CurrentName() == c.args[0]
                                           : Shows(object);
      const int limit = static_cast<int>(num(0, v == "wait-scene" ? 600 : 300));
      if (!there && k >= limit)
        return fail(c.args[0] + " did not come up in " + std::to_string(limit) + " frames (" +
                    (scenes.Loading() ? "loading; " : "") + "the scene is " + scenes.CurrentName() +
                    ")");
      busy = !there;
    } else if (v == "click" || v == "click-at" || v == "click-base" || v == "click-covered-base") {
      if (k == 0) inject.MouseMove(centre.x, centre.y);
      if (k < 2) inject.MouseButton(centre.x, centre.y, k == 0);
      busy = k < 2;
    } else if (v == "tap" || v == "tap-at") {
      if (k < 2)
        inject.Touch(1, centre.x, centre.y,
                     k == 0 ? SdlInjector::Finger::Down : SdlInjector::Finger::Up);
      busy = k < 2;
    } else if (v == "hold") {
      const int held = std::max(1, static_cast<int>(std::lround(num(0) * 30)));
      if (k == 0) inject.Touch(1, centre.x, centre.y, SdlInjector::Finger::Down);
      if (k == held) inject.Touch(1, centre.x, centre.y, SdlInjector::Finger::Up);
      busy = k <= held;
    } else if (v == "drag" || v == "swipe" || v == "pinch") {
      const int n = std::max(1, static_cast<int>(num(4)));
      const float t = static_cast<float>(std::min(k, n)) / static_cast<float>(n);
      if (k <= n + 1) {
        const SdlInjector::Finger phase = k == 0       ? SdlInjector::Finger::Down
                                          : k == n + 1 ? SdlInjector::Finger::Up
                                                       : SdlInjector::Finger::Move;
        if (v == "pinch") {
          const float half = (num(2) + (num(3) - num(2)) * t) / 2;
          inject.Touch(1, num(0) - half, num(1), phase);
          inject.Touch(2, num(0) + half, num(1), phase);
        } else {
          const float x = num(0) + (num(2) - num(0)) * t, y = num(1) + (num(3) - num(1)) * t;
          if (v == "swipe") {
            inject.Touch(1, x, y, phase);
          } else {
            inject.MouseMove(x, y);
            if (phase != SdlInjector::Finger::Move)
              inject.MouseButton(x, y, phase == SdlInjector::Finger::Down);
          }
        }
      }
      busy = k <= n + 1;
    } else if (v == "tap-until") {
      // Tap whichever of the controls shows (the first listed first), let go, one frame for
      // the screen to answer; again until the awaited object shows. Frames with none of them
      // on the screen (a turn being resolved) pass without a tap.
      SceneObject* awaited = object;
      constexpr int LIMIT = 900;
      if (k >= LIMIT)
        return fail(c.args[0] + " did not come up in " + std::to_string(LIMIT) + " frames");
      if (tapPhase_ == 0) {
        if (Shows(awaited)) {
          busy = false;
        } else {
          if (pressFirstShown(1)) tapPhase_ = 1;
          busy = true;
        }
      } else {
        letGoOfTap();
      }
    } else if (v == "dismiss") {
      // Popups that stand over the screen (and keep every press from it): tap whichever of
      // the controls shows, a frame to let go and one for the screen, until none shows.
      constexpr int LIMIT = 300;
      if (k >= LIMIT)
        return fail("the controls still showed after " + std::to_string(LIMIT) + " frames");
      if (tapPhase_ == 0) {
        if (pressFirstShown(0)) tapPhase_ = 1;
        busy = tapPhase_ == 1;
      } else {
        letGoOfTap();
      }
    } else if (v == "choose") {
      // A click opens the dropdown; once its list is laid out, the entry is brought into the
      // list's shown part with the wheel, as a player scrolls to it, and clicked; then the
      // list must have closed on that entry.
      Dropdown* dropdown = object ? object->GetComponent<Dropdown>() : nullptr;
      const int wanted = static_cast<int>(num(0));
      const std::string entry = "entry " + std::to_string(wanted);
      if (k == 0) {
        const RectTransform* rt = Shows(object) ? object->GetComponent<RectTransform>() : nullptr;
        if (!rt) return fail(c.args[0] + " is not on the screen");
        if (!dropdown) return fail(c.args[0] + " is no dropdown");
        const Rect r = rt->ScreenRect();
        pressedAt_ = {r.x + r.width / 2, r.y + r.height / 2};
        chosenAt_ = -1;
        chooseStuck_ = 0;
        inject.MouseMove(pressedAt_.x, pressedAt_.y);
      }
      if (k == 0 || k == 1) inject.MouseButton(pressedAt_.x, pressedAt_.y, k == 0);
      if (k >= 3 && chosenAt_ < 0) {
        SceneObject* list = scene ? FindAny(scene->Root(), c.args[0] + " List") : nullptr;
        SceneObject* item = list ? FindAny(*list, "Item " + std::to_string(wanted)) : nullptr;
        const RectTransform* rt = Shows(item) ? item->GetComponent<RectTransform>() : nullptr;
        if (!rt) return fail(c.args[0] + " shows no " + entry);
        // The list's shown part: its viewport cut to the window.
        const SceneObject* port = item->Parent() ? item->Parent()->Parent() : nullptr;
        const RectTransform* prt = port ? port->GetComponent<RectTransform>() : nullptr;
        const Rect r = rt->ScreenRect();
        Rect view = prt ? prt->ScreenRect() : r;
        const Vector2i px = window.PixelSize();
        const float x0 = std::max(view.x, 0.0f), y0 = std::max(view.y, 0.0f);
        const float x1 = std::min(view.xMax(), static_cast<float>(px.x));
        const float y1 = std::min(view.yMax(), static_cast<float>(px.y));
        view = {x0, y0, x1 - x0, y1 - y0};
        const float top = r.y, bottom = r.yMax();
        if (top >= view.y - 0.5f && bottom <= view.yMax() + 0.5f) {
          pressedAt_ = {r.x + r.width / 2, r.y + r.height / 2};
          chosenAt_ = k;
        } else {
          // A notch up when the entry lies above the shown part, down when below; a few
          // notches that move nothing mean the list does not scroll there.
          chooseStuck_ = k > 3 && top == chooseLastTop_ ? chooseStuck_ + 1 : 0;
          if (chooseStuck_ >= 3 || k - 3 >= CHOOSE_SCROLL_LIMIT)
            return fail(c.args[0] + "'s " + entry +
                        " lies outside the list's shown part, and the list does not scroll to it");
          chooseLastTop_ = top;
          inject.MouseMove(view.x + view.width / 2, view.y + view.height / 2);
          inject.Wheel(view.x + view.width / 2, view.y + view.height / 2,
                       top < view.y ? 1.0f : -1.0f);
        }
      }
      if (chosenAt_ >= 0 && k == chosenAt_) inject.MouseMove(pressedAt_.x, pressedAt_.y);
      if (chosenAt_ >= 0 && (k == chosenAt_ || k == chosenAt_ + 1))
        inject.MouseButton(pressedAt_.x, pressedAt_.y, k == chosenAt_);
      if (chosenAt_ >= 0 && k == chosenAt_ + 3) {
        if (dropdown->IsExpanded())
          return fail(c.args[0] + "'s list stayed open after the click on its " + entry);
        if (dropdown->value() != wanted)
          return fail(c.args[0] + " holds entry " + std::to_string(dropdown->value()) +
                      " after the click on its " + entry);
      }
      busy = chosenAt_ < 0 || k < chosenAt_ + 3;
    } else if (v == "wheel") {
      if (k == 0) inject.Wheel(num(0), num(1), num(2));
      busy = k < 1;
    } else if (v == "key") {
      // Pressed and let go as many times as asked, a frame each way.
      const int times = std::max(1, static_cast<int>(num(0, 1)));
      if (k < 2 * times && !inject.Key(c.args[0], k % 2 == 0))
        return fail("no key is named " + c.args[0]);
      busy = k < 2 * times;
    } else if (v == "type" || v == "paste") {
      // What the clipboard holds goes into the field as a phone keyboard's paste hands it
      // over: as typed text.
      if (k == 0) {
        const std::string text = v == "type" ? c.args[0] : DeviceServices::Current().Clipboard();
        if (text.empty()) return fail(v == "type" ? "nothing to type" : "the clipboard is empty");
        inject.Text(text);
      }
      busy = k < 1;
    } else if (v == "expect-text") {
      const std::optional<std::string> text = TextOf(object);
      if (!text) return fail(c.args[0] + " shows no text");
      if (text->find(c.args[1]) == std::string::npos)
        return fail(c.args[0] + " shows \"" + *text + "\", not \"" + c.args[1] + "\"");
    } else if (v == "expect-listed") {
      // Any label under the object, shown or not: an entry further down a list counts.
      std::vector<std::string> seen;
      const std::function<bool(const SceneObject&)> holds = [&](const SceneObject& o) {
        if (const Label* l = o.GetComponent<Label>()) {
          if (l->text.find(c.args[1]) != std::string::npos) return true;
          if (!l->text.empty()) seen.push_back(l->text);
        }
        for (const auto& child : o.Children())
          if (holds(*child)) return true;
        return false;
      };
      if (!object) return fail(c.args[0] + " is not on the screen");
      if (!holds(*object))
        return fail("no label under " + c.args[0] + " holds \"" + c.args[1] + "\" (" +
                    std::to_string(seen.size()) + " labels)");
    } else if (v == "wait-text") {
      // A reply from elsewhere (the sharing service) comes in its own time: the wait is in
      // seconds, not frames.
      const auto now = std::chrono::steady_clock::now();
      if (k == 0) waitStart_ = now;
      const std::optional<std::string> text = TextOf(object);
      const bool there = text && text->find(c.args[1]) != std::string::npos;
      if (!there && now - waitStart_ > WAIT_TEXT_LIMIT)
        return fail(c.args[0] + (text ? " shows \"" + *text + "\"" : " shows no text") +
                    ", not \"" + c.args[1] + "\", after " +
                    std::to_string(WAIT_TEXT_LIMIT.count()) + " seconds");
      busy = !there;
    } else if (v == "expect-visible" || v == "expect-hidden") {
      if (Shows(object) != (v == "expect-visible"))
        return fail(c.args[0] + (Shows(object) ? " shows" : object ? " is hidden" : " is absent"));
    } else if (v == "expect-rect" || v == "expect-viewport") {
      // Where an interface object's anchors and offsets (min x, min y, max x, max y of each)
      // or a camera's viewport (x, y, width, height in fractions of the screen) stand.
      float got[8] = {};
      size_t n = 0;
      const RectTransform* rt = object ? object->GetComponent<RectTransform>() : nullptr;
      const Camera* camera = object ? object->GetComponent<Camera>() : nullptr;
      if (v == "expect-rect" && rt) {
        const Vector2 oMin = rt->offsetMin(), oMax = rt->offsetMax();
        const float r[] = {rt->anchorMin.x, rt->anchorMin.y, rt->anchorMax.x, rt->anchorMax.y,
                           oMin.x,          oMin.y,          oMax.x,          oMax.y};
        std::copy(std::begin(r), std::end(r), got);
        n = 8;
      } else if (v == "expect-viewport" && camera) {
        const float r[] = {camera->Rect.x, camera->Rect.y, camera->Rect.w, camera->Rect.h};
        std::copy(std::begin(r), std::end(r), got);
        n = 4;
      } else {
        return fail(c.args[0] +
                    (v == "expect-rect" ? " is not an interface object" : " carries no camera"));
      }
      for (size_t i = 0; i < n; i++) {
        // Fractions to a thousandth, interface units to half a unit.
        const float tolerance = v == "expect-rect" && i >= 4 ? 0.5f : 1e-3f;
        if (std::fabs(got[i] - c.numbers[i]) > tolerance)
          return fail(c.args[0] + " stands at " + Numbers(got, n) + ", not " +
                      Numbers(c.numbers.data(), n));
      }
    } else if (v == "expect-picture") {
      // An image's picture, by the name of its file in the art folder.
      const Image* image = object ? object->GetComponent<Image>() : nullptr;
      if (!image) return fail(c.args[0] + " shows no picture");
      if (image->sprite.find(c.args[1]) == std::string::npos)
        return fail(c.args[0] + " shows \"" + image->sprite + "\", not \"" + c.args[1] + "\"");
    } else if (v == "print") {
      const std::optional<std::string> text = TextOf(object);
      std::printf("script: %s: %s\n", c.args[0].c_str(), text ? text->c_str() : "");
    } else if (v == "expect-map") {
      // The game's map, or the editor's.
      GameMap* map = game ? &game->Map() : editorScene ? &editorScene->map : nullptr;
      const LocationManager* lman = game && game->Screen() ? game->Screen()->LocMan
                                    : editorScene          ? editorScene->lman
                                                           : nullptr;
      if (!map || !lman || !map->CameraObject || !map->CameraControl)
        return fail("no map on the screen");
      const std::string& what = c.args[0];
      const Vector3 at = map->CameraObject->LocalPosition;
      const float zoom = map->CameraControl->ZoomLevel;
      std::string fault;
      if (what == "fits")
        fault =
            MapFitFault(*map, *lman, game && game->Screen() ? &game->Screen()->MapCamera : nullptr);
      else if (what == "moved" || what == "zoomed")
        fault = !mapMarked_ ? "no earlier map check to compare with"
                : what == "moved" && at.x == mapMark_.x && at.y == mapMark_.y
                    ? "the view stayed at " + Point(at)
                : what == "zoomed" && zoom == mapMarkZoom_
                    ? "the zoom stayed at " + std::to_string(zoom)
                    : "";
      else if (what == "style")
        fault = MapStyleFault(*map, *lman, static_cast<int>(num(0)));
      else if (what == "names-shown" || what == "names-hidden")
        fault = NamesFault(*lman, what == "names-shown");
      else if (what == "symbols-coloured") {
        // Compared with the last such check too: a game continued from its slot draws its
        // sides in the colours the new game drew them in.
        std::array<std::vector<Colour>, 2> seen;
        std::array<int, 2> shown{};
        fault = !game || !game->Screen()
                    ? "no game screen"
                    : SymbolsFault(*lman, game->Screen()->TeamColour, seen, shown);
        if (fault.empty() && symbolsMarked_)
          for (size_t side = 0; side < 2; side++)
            for (const Colour& c : seen[side])
              if (std::find(symbols_[side].begin(), symbols_[side].end(), c) ==
                  symbols_[side].end())
                fault = std::string(side ? "Allied" : "Axis") + " symbols are drawn in " + Rgb(c) +
                        ", which the last check did not see";
        if (fault.empty()) {
          std::printf("script: symbols: %d Axis, %d Allied, in their sides' colours\n", shown[0],
                      shown[1]);
          symbolsMarked_ = true;
          symbols_ = seen;
        }
      } else if (what == "imperial" || what == "metric")
        fault = Utilities::USE_IMPERIAL == (what == "imperial")
                    ? ""
                    : std::string("units are ") + (Utilities::USE_IMPERIAL ? "imperial" : "metric");
      else
        return fail("no map check is named " + what);
      if (!fault.empty()) return fail(fault);
      // Each check marks the view, for the next "moved" or "zoomed" to compare with.
      mapMarked_ = true;
      mapMark_ = at;
      mapMarkZoom_ = zoom;
    } else if (v == "screenshot") {
      if (std::string why; !backend.SaveScreenshot(c.args[0], &why))
        return fail("could not write " + c.args[0] + ": " + why);
    } else if (v == "cut-file") {
      // Only a plain name of the data folder: a script reaches no file outside it.
      if (c.args[0].find('/') != std::string::npos || c.args[0].starts_with("."))
        return fail(c.args[0] + " is not a name in the data folder");
      const std::string path = Files::DataFolder() + "/" + c.args[0];
      const auto keep = static_cast<uintmax_t>(std::max(num(0), 0.0f));
      std::error_code e;
      const uintmax_t size = std::filesystem::file_size(path, e);
      if (!e && size <= keep)
        return fail(c.args[0] + " is only " + std::to_string(size) + " bytes long");
      if (!e) std::filesystem::resize_file(path, keep, e);
      if (e) return fail("could not cut " + c.args[0] + ": " + e.message());
    } else if (v == "expect-whole") {
      if (!Shows(object))
        return fail(c.args[0] + (object ? " is hidden" : " is not on the screen"));
      const std::string cut = CutShort(*object, window.PixelSize());
      if (!cut.empty()) return fail(c.args[0] + " \"" + TextOf(object).value_or("") + "\" " + cut);
    } else if (v == "expect-lines") {
      if (!Shows(object))
        return fail(c.args[0] + (object ? " is hidden" : " is not on the screen"));
      const int lines = LinesOf(*object);
      if (lines < 0) return fail(c.args[0] + " has no label on a canvas");
      if (lines != static_cast<int>(num(0)))
        return fail(c.args[0] + " \"" + TextOf(object).value_or("") + "\" shows in " +
                    std::to_string(lines) + " lines, not " +
                    std::to_string(static_cast<int>(num(0))));
    } else if (v == "expect-lines-whole") {
      if (!Shows(object))
        return fail(c.args[0] + (object ? " is hidden" : " is not on the screen"));
      const std::string cut = LinesCut(*object, window.PixelSize());
      if (!cut.empty()) return fail(c.args[0] + " " + cut);
    } else if (v == "expect-entries-shown") {
      if (!Shows(object))
        return fail(c.args[0] + (object ? " is hidden" : " is not on the screen"));
      const auto [whole, all] = EntriesShown(*object, window.PixelSize());
      if (whole < 0) return fail(c.args[0] + " is no list that scrolls");
      const int wanted = static_cast<int>(num(0));
      if (whole < wanted)
        return fail(c.args[0] + " shows " + std::to_string(whole) + " whole entries of " +
                    std::to_string(all) + ", not " + std::to_string(wanted));
    } else if (v == "expect-fade") {
      // The label (shown a few frames already) goes within GONE seconds from now, not a
      // quarter of a second sooner, and fades out over its last FADE seconds, fully opaque
      // before; in the frames' own time, which the game's fade counts. The clock's time is
      // written beside it.
      const Label* label = object ? LabelOf(*object) : nullptr;
      const auto now = std::chrono::steady_clock::now();
      if (k == 0) {
        if (!Shows(object) || !label) return fail(c.args[0] + " does not show");
        waitStart_ = now;
        fadeTime_ = 0;
        fadeStart_ = -1;
      } else {
        fadeTime_ += Scene::FrameDeltaTime();
      }
      const float fade = num(0), gone = num(1), frame = Scene::FrameDeltaTime() + 1e-3f;
      const bool shows = Shows(object) && label && label->color.a > 0;
      auto at = [&](float t) { return " after " + TextFormat::Float(t) + " s"; };
      if (shows && label->color.a < 0.999f && fadeStart_ < 0) fadeStart_ = fadeTime_;
      if (shows && fadeTime_ > gone + frame)
        return fail(c.args[0] + " still shows" + at(fadeTime_));
      if (!shows && fadeTime_ < gone - 0.25f) return fail(c.args[0] + " went" + at(fadeTime_));
      if (!shows && fadeStart_ < 0) return fail(c.args[0] + " went without fading");
      if (!shows && std::fabs(fadeTime_ - fadeStart_ - fade) > 2 * frame)
        return fail(c.args[0] + " faded over " + TextFormat::Float(fadeTime_ - fadeStart_) +
                    " s, not " + TextFormat::Float(fade));
      if (!shows)
        std::printf(
            "script: %s opaque for %.2f s and faded over %.2f s of frames (%.2f s by the "
            "clock)\n",
            c.args[0].c_str(), static_cast<double>(fadeStart_),
            static_cast<double>(fadeTime_ - fadeStart_),
            std::chrono::duration<double>(now - waitStart_).count());
      busy = shows;
    } else if (v == "click-in") {
      if (k == 0) inject.MouseMove(centre.x, centre.y);
      if (k < 2) inject.MouseButton(centre.x, centre.y, k == 0);
      busy = k < 2;
    } else if (v == "print-presentation") {
      // The presentation stream's next raw draws, peeked at (the stream stays where it is;
      // the simulation's is never read): runs seeded alike print alike.
      const int count = static_cast<int>(num(0));
      if (count < 1 || count > 64) return fail("prints 1 to 64 draws");
      std::string line;
      for (const uint64_t raw : PresentationRandom::Peek(static_cast<size_t>(count)))
        line += " " + std::to_string(raw);
      std::printf("script: presentation:%s\n", line.c_str());
      std::fflush(stdout);
    } else if (v == "quit") {
      next_++;
      return State::Quit;
    }
    if (busy) {
      frame_++;
      return State::Running;
    }
    next_++;
    frame_ = 0;
  }
  return State::Done;
}

}  // namespace ironstrait
