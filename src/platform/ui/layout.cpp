/*
 * Turns a JSON description of a screen into live scene objects and answers name look-ups on the
 * result. FromText parses the text, then runs Builder over the same tree twice: a first pass that
 * just reads and checks, and a second that creates the objects. Faults travel as exceptions and
 * leave FromText as an error string with a null result. Afterwards Layout finds objects by name
 * and keeps two lists as it goes, the look-ups that failed and the names of controls meant to be
 * pressed, which PressFaults measures at the reference resolution.
 */
#include "platform/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "platform/files.h"
#include "platform/json.h"

namespace ironstrait {

namespace {

// The root is depth 0 and depth 48 still passes. The limit bounds the recursion of Node, so a
// deeply nested file ends in a message and not in an exhausted stack.
constexpr int kMaxDepth = 48;
constexpr int kMaxNodes = 20000;
// Counted in bytes, so a text with multi-byte characters reaches it sooner than its character
// count suggests.
constexpr size_t kMaxText = 64 * 1024;
constexpr float kMaxCoordinate = 100000;

// Carries a message from a failed check up to the catch in FromText, through however many levels
// of Node are open.
struct Fault {
  std::string message;
};

// Gives -1 for a character that is no hex digit, which ParseColour tests before combining two
// digits.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Walks a node tree in one of two modes. With build false it reads and checks fields and leaves
// the scene alone; with build true it does the same reads and also creates objects. Both modes
// must read the same fields, or the build pass could meet a fault the check pass missed and stop
// with part of the tree made.
class Builder {
 public:
  Builder(Scene& scene, bool build) : scene_(scene), build_(build) {}

  // Checks (and, when building, creates) one node and its children.
  SceneObject* Node(const Json& j, SceneObject* parent, const std::string& path, int depth) {
    if (depth > kMaxDepth) throw Fault{path + ": nested more than 48 deep"};
    if (++count_ > kMaxNodes) throw Fault{"more than 20000 objects"};
    if (!j.is_object()) throw Fault{path + ": a node must be an object"};
    const std::string name = String(j, "name", path, "");
    if (name.empty()) throw Fault{path + ": \"name\" must be a non-empty string"};
    const std::string here = path.empty() ? name : path + "/" + name;
    const std::string type = String(j, "type", here, "empty");
    // A name added here passes the check but creates nothing special by itself; it also needs its
    // own branch further down, and a decision on the raycast and image defaults.
    static const char* kTypes[] = {"empty",    "panel",  "image",  "label",     "button", "toggle",
                                   "dropdown", "slider", "scroll", "textfield", "list"};
    bool known = false;
    for (const char* t : kTypes) known = known || type == t;
    if (!known) throw Fault{here + ": unknown type \"" + type + "\""};

    // Both stay null in the check pass, so each use below depends on build_ or comes after the
    // early return.
    SceneObject* o = nullptr;
    RectTransform* rt = nullptr;
    if (build_) {
      o = parent ? parent->AddChild(name) : scene_.Create(name);
      rt = o->AddComponent<RectTransform>();
      o->Tag = String(j, "tag", here, "");
      o->SetActive(Bool(j, "active", here, true));
    } else {
      // The results are dropped; the calls are made so that a wrongly typed "tag" or "active" is
      // found in the check pass too.
      String(j, "tag", here, "");
      Bool(j, "active", here, true);
    }
    // A scratch transform that belongs to no object. It lets both passes run the same geometry
    // code, and the build pass then copies its fields to the real component.
    RectTransform r;
    r.anchorMin = Vec(j, "anchorMin", here, r.anchorMin);
    r.anchorMax = Vec(j, "anchorMax", here, r.anchorMax);
    r.pivot = Vec(j, "pivot", here, r.pivot);
    // With no size given, a stretched axis fills its anchors; a fixed one is 100 units.
    const Vector2 defaultSize{r.anchorMin.x != r.anchorMax.x ? 0.0f : 100.0f,
                              r.anchorMin.y != r.anchorMax.y ? 0.0f : 100.0f};
    r.sizeDelta = Vec(j, "size", here, defaultSize);
    r.anchoredPosition = Vec(j, "anchoredPosition", here, r.anchoredPosition);
    // Offsets go last because they rewrite sizeDelta and anchoredPosition. Giving just "offsetMin"
    // moves the lower left corner and leaves the upper right one where "size" and
    // "anchoredPosition" put it; giving both overrides those two keys entirely.
    if (j.contains("offsetMin")) r.SetOffsetMin(Vec(j, "offsetMin", here, {}));
    if (j.contains("offsetMax")) r.SetOffsetMax(Vec(j, "offsetMax", here, {}));
    r.fitHeight = Bool(j, "fitHeight", here, false);
    // Labels, lists and empty objects ignore the pointer unless "raycast" says otherwise, so a
    // caption stretched over a button does not become a target of its own.
    const bool pictureLike = type != "empty" && type != "label" && type != "list";
    r.raycastTarget = Bool(j, "raycast", here, pictureLike);
    r.clipChildren = Bool(j, "clip", here, type == "scroll");
    if (rt) {
      Component* keepOwner = rt;
      (void)keepOwner;
      rt->anchorMin = r.anchorMin;
      rt->anchorMax = r.anchorMax;
      rt->pivot = r.pivot;
      rt->sizeDelta = r.sizeDelta;
      rt->anchoredPosition = r.anchoredPosition;
      rt->fitHeight = r.fitHeight;
      rt->raycastTarget = r.raycastTarget;
      rt->clipChildren = r.clipChildren;
    }

    // The picture or background.
    Colour defaultColour{1, 1, 1, 1};
    if (type == "button" || type == "dropdown" || type == "textfield")
      defaultColour = {0.93f, 0.90f, 0.82f, 1};
    if (type == "toggle") defaultColour = {0.98f, 0.97f, 0.93f, 1};
    if (type == "slider") defaultColour = {0.75f, 0.72f, 0.64f, 1};
    // Read for labels as well, though the picture does not use it there; the colour is then
    // checked whatever the type.
    const Colour colour = ColourField(j, "color", here, defaultColour);
    const std::string sprite = String(j, "sprite", here, "");
    const bool preserve = Bool(j, "preserveAspect", here, false);
    const bool hasImage = type != "empty" && type != "label" && type != "list";
    // A label's "color" is its text's; an empty object given a colour or picture shows it.
    const bool showsPicture =
        type != "label" && (hasImage || j.contains("color") || j.contains("sprite"));
    if (build_ && showsPicture) {
      {
        Image* img = o->AddComponent<Image>();
        img->color = colour;
        img->sprite = sprite;
        img->preserveAspect = preserve;
      }
    }

    // Text settings, used by labels and by the labels widgets make for themselves.
    Label text;
    text.text = String(j, "text", here, "");
    text.fontSize = Number(j, "fontSize", here, 48, 1, 1000);
    text.color = ColourField(j, "textColor", here, text.color);
    // Runs after "textColor" and takes its result as the fallback, so for a label that gives both
    // keys "color" wins.
    if (type == "label") text.color = ColourField(j, "color", here, text.color);
    // Labels start at the top left and wrap, as running text does; captions inside widgets default
    // to the middle and stay on one line.
    const std::string align = String(j, "align", here, type == "label" ? "left" : "center");
    if (align == "left")
      text.align = TextAlign::Left;
    else if (align == "center")
      text.align = TextAlign::Center;
    else if (align == "right")
      text.align = TextAlign::Right;
    else
      throw Fault{here + ": \"align\" must be left, center or right"};
    const std::string valign = String(j, "valign", here, type == "label" ? "top" : "middle");
    if (valign == "top")
      text.vAlign = TextVAlign::Top;
    else if (valign == "middle")
      text.vAlign = TextVAlign::Middle;
    else if (valign == "bottom")
      text.vAlign = TextVAlign::Bottom;
    else
      throw Fault{here + ": \"valign\" must be top, middle or bottom"};
    text.wordWrap = Bool(j, "wrap", here, type == "label");
    text.richText = Bool(j, "rich", here, true);
    text.bold = Bool(j, "bold", here, false);
    text.lineSpacing = Number(j, "lineSpacing", here, 1, 0.5, 2);
    text.lineJoin = String(j, "lineJoin", here, "");
    // Tested before Number, which would accept 2.5 and let the cast cut it to 2.
    if (j.contains("textId") && !j["textId"].is_number_integer())
      throw Fault{here + ": \"textId\" must be a whole number"};
    // The fallback -1 lies outside the 0 to 999 a file may give, so an absent id cannot be
    // mistaken for a given one.
    text.textId = static_cast<int>(Number(j, "textId", here, -1, 0, 999));

    const bool interactable = Bool(j, "interactable", here, true);
    if (type == "label" && build_) *o->AddComponent<Label>() = text;
    if (type == "button" && build_) o->AddComponent<Button>()->interactable = interactable;
    if (type == "toggle") {
      const bool on = Bool(j, "isOn", here, false);
      if (build_) {
        Toggle* t = o->AddComponent<Toggle>();
        t->interactable = interactable;
        // Set before the children are made, because a Checkmark added further down takes its
        // visibility from isOn().
        t->SetIsOnWithoutNotify(on);
      }
    }
    // Options and the widget settings after them are read whatever the node's type, so a malformed
    // value is reported even on a node that has no use for it.
    std::vector<Dropdown::OptionData> options;
    if (j.contains("options")) {
      const Json& list = j["options"];
      if (!list.is_array() || list.size() > 1000)
        throw Fault{here + ": \"options\" must be a list of at most 1000 entries"};
      for (const Json& e : list) {
        if (e.is_string()) {
          // A plain string is short for an entry with that text and no image name.
          options.push_back({Text(e, here + ": an option"), ""});
        } else if (e.is_object()) {
          options.push_back(
              {String(e, "text", here + " option", ""), String(e, "image", here + " option", "")});
        } else {
          throw Fault{here + ": an option must be a text or {\"text\", \"image\"}"};
        }
      }
    }
    const float minV = Number(j, "min", here, 0, -kMaxCoordinate, kMaxCoordinate);
    const float maxV = Number(j, "max", here, 1, -kMaxCoordinate, kMaxCoordinate);
    const float value = Number(j, "value", here, 0, -kMaxCoordinate, kMaxCoordinate);
    // Equal bounds pass, and other types skip the test because they have no use for the range.
    if (type == "slider" && maxV < minV) throw Fault{here + ": \"max\" is below \"min\""};
    const float spacing = Number(j, "spacing", here, 0, 0, kMaxCoordinate);
    // Packed in file order: padLR holds left in x and right in y, padTB holds top in x and bottom
    // in y.
    Vector2 padLR, padTB;
    if (j.contains("padding")) {
      const Json& p = j["padding"];
      if (!p.is_array() || p.size() != 4 || !p[0].is_number() || !p[1].is_number() ||
          !p[2].is_number() || !p[3].is_number())
        throw Fault{here + ": \"padding\" must be four numbers"};
      padLR = {Finite(p[0], here), Finite(p[1], here)};
      padTB = {Finite(p[2], here), Finite(p[3], here)};
    }
    const float sensitivity = Number(j, "scrollSensitivity", here, 120, 0, kMaxCoordinate);
    const float hintFade = Number(j, "hintFade", here, 48, 0, kMaxCoordinate);
    const std::string contentName = String(j, "content", here, "Content");
    const bool readOnly = Bool(j, "readOnly", here, false);
    const float limit = Number(j, "characterLimit", here, 200, 0, 100000);
    const std::string placeholder = String(j, "placeholder", here, "");
    const bool wholeNumbers = Bool(j, "wholeNumbers", here, false);

    // Children given by the layout come first; widgets add what is still missing.
    std::vector<std::string> childNames;
    if (j.contains("children")) {
      const Json& kids = j["children"];
      if (!kids.is_array()) throw Fault{here + ": \"children\" must be a list"};
      for (const Json& k : kids) {
        // In the check pass o is null and so is the result; the children are checked without a
        // parent. In the build pass they are created here, ahead of the widget components, so the
        // searches below can find them.
        SceneObject* c = Node(k, o, here, depth + 1);
        // Must follow the Node call, which has proved that k is an object with a non-empty string
        // name; value() would throw on another shape, with a message that lacks the node's path.
        childNames.push_back(k.value("name", ""));
        (void)c;
      }
    }
    // Looks at direct children by the names in the file, so a "Label" nested deeper does not stop
    // a widget from adding its own.
    auto has = [&](const char* n) {
      for (const std::string& s : childNames)
        if (s == n) return true;
      return false;
    };
    // The check pass ends here. Code below throws no Fault, so a new check on the file's values
    // belongs above this line, where it runs before the scene has changed.
    if (!build_) return nullptr;

    // Adds a label stretched over its parent. oMin pushes the lower left corner in and oMax, given
    // as negative numbers, the upper right: {16, 8} with {-16, -8} leaves 16 units free at each
    // side and 8 above and below.
    auto addLabel = [&](const char* childName, Label l, Vector2 oMin, Vector2 oMax) {
      SceneObject* c = o->AddChild(childName);
      RectTransform* crt = c->AddComponent<RectTransform>();
      crt->SetAnchorsAndOffsets({0, 0}, {1, 1}, oMin, oMax);
      *c->AddComponent<Label>() = l;
      return c;
    };
    if (type == "button" && !has("Label") && j.contains("text"))
      addLabel("Label", text, {16, 8}, {-16, -8});
    if (type == "toggle" && !has("Checkmark")) {
      SceneObject* c = o->AddChild("Checkmark");
      RectTransform* crt = c->AddComponent<RectTransform>();
      // Anchored by fractions and with no offsets, the mark covers the middle 60 percent of the
      // toggle in both directions and follows its size.
      crt->SetAnchorsAndOffsets({0.2f, 0.2f}, {0.8f, 0.8f}, {}, {});
      c->AddComponent<Image>()->color = {0.20f, 0.33f, 0.22f, 1};
      c->SetActive(o->GetComponent<Toggle>()->isOn());
    }
    if (type == "dropdown") {
      Dropdown* d = o->AddComponent<Dropdown>();
      d->interactable = interactable;
      if (!has("Image")) {
        SceneObject* c = o->AddChild("Image");
        RectTransform* crt = c->AddComponent<RectTransform>();
        crt->SetAnchorsAndOffsets({0, 0}, {0, 1}, {12, 12}, {12, -12});
        // Makes the picture square when the dropdown has a fixed height: at 100 units the insets
        // of 12 above and below leave a height of 76, and 100 - 24 gives a width of 76. The max
        // keeps the width from turning negative when "size" has a height under 24.
        crt->sizeDelta.x = std::max(0.0f, r.sizeDelta.y - 24);
        c->AddComponent<Image>()->preserveAspect = true;
        c->SetActive(false);
      }
      if (!has("Label")) {
        Label l = text;
        // text.align already holds the default for this type, centre, so the file has to be asked
        // whether an alignment was really given; without one the caption goes left.
        l.align = j.contains("align") ? text.align : TextAlign::Left;
        // An entry's text (a nation's, a mission's name) as written, on two lines when long.
        l.wordWrap = true;
        l.vAlign = TextVAlign::Middle;
        l.richText = false;
        addLabel("Label", l, {24, 0}, {-88, 0});
      }
      d->options = options;
      // The options are in place before the value is set. The cast drops a fraction, so 2.7 is
      // passed on as 2.
      d->SetValueWithoutNotify(static_cast<int>(value));
    }
    if (type == "slider") {
      if (!has("Fill")) {
        SceneObject* c = o->AddChild("Fill");
        // Both x anchors sit at 0 and the offsets are zero, so Fill begins as a strip of no width
        // along the left edge, as high as the slider.
        c->AddComponent<RectTransform>()->SetAnchorsAndOffsets({0, 0}, {0, 1}, {}, {});
        c->AddComponent<Image>()->color = {0.29f, 0.42f, 0.30f, 1};
      }
      if (!has("Handle")) {
        SceneObject* c = o->AddChild("Handle");
        RectTransform* crt = c->AddComponent<RectTransform>();
        crt->anchorMin = {0, 0};
        crt->anchorMax = {0, 1};
        // The x part is the full width of 48, as the x anchors coincide. The y part is added to
        // the slider's height, because the y anchors are stretched, so the handle stands 24 units
        // taller than the slider.
        crt->sizeDelta = {48, 24};
        c->AddComponent<Image>()->color = {0.22f, 0.20f, 0.16f, 1};
      }
      Slider* s = o->AddComponent<Slider>();
      s->interactable = interactable;
      s->wholeNumbers = wholeNumbers;
      // Rounding and bounds are in place before the value arrives, and Fill and Handle already
      // exist, so the setter works on a complete slider.
      s->SetBounds(minV, maxV);
      s->SetValueWithoutNotify(value);
    }
    if (type == "scroll") {
      ScrollView* sv = o->AddComponent<ScrollView>();
      sv->scrollSensitivity = sensitivity;
      sv->hintFade = hintFade;
      sv->contentName = contentName;
      // Searches at any depth, unlike has(), so a layout may put the content inside another panel.
      if (o->FindDescendant(contentName) == nullptr) {
        SceneObject* c = o->AddChild(contentName);
        RectTransform* crt = c->AddComponent<RectTransform>();
        // Pinned to the view's top edge with the pivot at its own top, so the content grows
        // downward as entries are added. The zero height is a start value: fitHeight makes each
        // layout pass replace it with what the list needs.
        crt->anchorMin = {0, 1};
        crt->anchorMax = {1, 1};
        crt->pivot = {0.5f, 1};
        crt->sizeDelta = {0, 0};
        crt->fitHeight = true;
        c->AddComponent<VerticalList>();
      }
    }
    if (type == "textfield") {
      if (!has("Placeholder")) {
        Label l = text;
        l.text = placeholder;
        l.wordWrap = false;
        l.richText = false;
        l.align = j.contains("align") ? text.align : TextAlign::Left;
        // The hint keeps the field's text colour and is told apart from typed text by its lower
        // opacity.
        l.color.a = 0.45f;
        addLabel("Placeholder", l, {24, 0}, {-24, 0});
      }
      if (!has("Text")) {
        Label l = text;
        // Starts empty because the initial text goes through the field itself, below.
        l.text.clear();
        l.wordWrap = false;
        l.richText = false;
        l.align = j.contains("align") ? text.align : TextAlign::Left;
        addLabel("Text", l, {24, 0}, {-24, 0});
      }
      TextField* f = o->AddComponent<TextField>();
      f->interactable = interactable;
      f->readOnly = readOnly;
      f->characterLimit = static_cast<size_t>(limit);
      // Comes last, once the character limit is set and the Text and Placeholder children exist.
      f->SetTextWithoutNotify(text.text);
    }
    if (type == "list") {
      VerticalList* l = o->AddComponent<VerticalList>();
      l->spacing = spacing;
      l->paddingLeft = padLR.x;
      l->paddingRight = padLR.y;
      l->paddingTop = padTB.x;
      l->paddingBottom = padTB.y;
    }
    return o;
  }

 private:
  // `where` must already name the node and the field, as the message is built by appending to it.
  std::string Text(const Json& v, const std::string& where) {
    if (!v.is_string()) throw Fault{where + " must be a text"};
    std::string s = v.get<std::string>();
    if (s.size() > kMaxText) throw Fault{where + " is longer than 65536 bytes"};
    return s;
  }
  // The fallback stands in for an absent key alone. A key given as null counts as present and
  // fails the type check, and the same holds for the other readers below.
  std::string String(const Json& j, const char* key, const std::string& where,
                     const std::string& fallback) {
    if (!j.contains(key)) return fallback;
    return Text(j[key], where + ": \"" + key + "\"");
  }
  bool Bool(const Json& j, const char* key, const std::string& where, bool fallback) {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_boolean()) throw Fault{where + ": \"" + key + "\" must be true or false"};
    return j[key].get<bool>();
  }
  float Finite(const Json& v, const std::string& where) {
    const double d = v.get<double>();
    // Tested as a double before the narrowing, so a number such as 1e300 is refused and does not
    // turn into a float infinity that would spread through the layout sums.
    if (!std::isfinite(d) || std::fabs(d) > kMaxCoordinate)
      throw Fault{where + ": a number is out of range"};
    return static_cast<float>(d);
  }
  // The range applies to a value from the file and not to the fallback, which is how "textId" can
  // default to -1 with a range of 0 to 999.
  float Number(const Json& j, const char* key, const std::string& where, float fallback, float lo,
               float hi) {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number()) throw Fault{where + ": \"" + key + "\" must be a number"};
    const double d = j[key].get<double>();
    if (!std::isfinite(d) || d < lo || d > hi)
      throw Fault{where + ": \"" + key + "\" is out of range"};
    return static_cast<float>(d);
  }
  Vector2 Vec(const Json& j, const char* key, const std::string& where, Vector2 fallback) {
    if (!j.contains(key)) return fallback;
    const Json& v = j[key];
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
      throw Fault{where + ": \"" + key + "\" must be two numbers"};
    return {Finite(v[0], where), Finite(v[1], where)};
  }
  Colour ColourField(const Json& j, const char* key, const std::string& where, Colour fallback) {
    if (!j.contains(key)) return fallback;
    Colour c;
    if (!j[key].is_string() || !ParseColour(j[key].get<std::string>(), c))
      throw Fault{where + ": \"" + key + "\" must be #RRGGBB or #RRGGBBAA"};
    return c;
  }

  Scene& scene_;
  bool build_;
  // Counts nodes over the whole tree, not per level. Each pass has its own Builder and so starts
  // from zero.
  int count_ = 0;
};

}  // namespace

// Leaves `out` untouched on failure. "#FF8000" gives 255/255 = 1, 128/255, about 0.502, and 0.
bool ParseColour(std::string_view t, Colour& out) {
  if ((t.size() != 7 && t.size() != 9) || t[0] != '#') return false;
  // The fourth entry is the alpha, which stays at 1 when the text has six digits.
  float v[4] = {1, 1, 1, 1};
  // Steps over digit pairs: length 7 gives i = 0 to 2 and length 9 gives 0 to 3, so v is never
  // overrun and t[2 + i * 2] stays inside the text.
  for (size_t i = 0; i * 2 + 1 < t.size(); ++i) {
    const int hi = HexDigit(t[1 + i * 2]), lo = HexDigit(t[2 + i * 2]);
    if (hi < 0 || lo < 0) return false;
    v[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

// Reads the file and hands the text on; the path also serves as the name that messages and File()
// show.
std::unique_ptr<Layout> Layout::Load(Scene& scene, const std::string& path, std::string* error,
                                     SceneObject* parent) {
  std::string why;
  const auto text = Files::ReadAllText(path, Files::MAX_READ_BYTES, &why);
  if (!text) {
    if (error) *error = path + ": " + Files::ReadFailure(why);
    return nullptr;
  }
  return FromText(scene, *text, path, error, parent);
}

std::unique_ptr<Layout> Layout::FromText(Scene& scene, const std::string& text,
                                         const std::string& file, std::string* error,
                                         SceneObject* parent) {
  // Puts the file's name before the reason and gives the null result, so a failure can be reported
  // in one return statement. Callers may pass a null `error`.
  auto fail = [&](const std::string& why) -> std::unique_ptr<Layout> {
    if (error) *error = file + ": " + why;
    return nullptr;
  };
  const JsonParseResult parsed = ParseJson(text);
  if (!parsed.Ok) return fail(parsed.Error);
  const Json& doc = parsed.Value;
  if (!doc.is_object() || !doc.contains("root")) return fail("expected an object with a \"root\"");
  // These hold when "canvas" or one of its keys is absent; a match of 0 scales by the width.
  Vector2 reference{1080, 1920};
  float match = 0;
  try {
    if (doc.contains("canvas")) {
      const Json& c = doc["canvas"];
      if (!c.is_object()) throw Fault{"\"canvas\" must be an object"};
      if (c.contains("referenceResolution")) {
        const Json& r = c["referenceResolution"];
        // Written as negated comparisons so that a value that compares false with everything is
        // refused too. The lower bound of 1 keeps the scale's divisor away from zero.
        if (!r.is_array() || r.size() != 2 || !r[0].is_number() || !r[1].is_number() ||
            !(r[0].get<double>() >= 1 && r[0].get<double>() <= 100000) ||
            !(r[1].get<double>() >= 1 && r[1].get<double>() <= 100000))
          throw Fault{"canvas: \"referenceResolution\" must be two numbers from 1 to 100000"};
        reference = {r[0].get<float>(), r[1].get<float>()};
      }
      if (c.contains("match")) {
        if (!c["match"].is_number() || !(c["match"].get<double>() >= 0) ||
            !(c["match"].get<double>() <= 1))
          throw Fault{"canvas: \"match\" must be a number from 0 to 1"};
        match = c["match"].get<float>();
      }
    }
    // Check the whole tree before building any of it: a bad file leaves no half screen.
    Builder check(scene, false);
    check.Node(doc["root"], nullptr, "", 0);
    Builder build(scene, true);
    auto layout = std::unique_ptr<Layout>(new Layout());
    layout->file_ = file;
    // The empty path makes messages start at the root's own name. The finished tree hangs under
    // `parent`, or in the scene itself when that is null.
    layout->root_ = build.Node(doc["root"], parent, "", 0);
    Canvas* canvas = layout->root_->AddComponent<Canvas>();
    canvas->referenceResolution = reference;
    canvas->matchWidthOrHeight = match;
    canvas->scene = &scene;
    // Start calls ran by hand: widgets show their state from the first frame on.
    canvas->ForceUpdateLayout();
    return layout;
  } catch (const Fault& f) {
    return fail(f.message);
  } catch (const Json::exception& e) {
    // Reached when a JSON accessor throws by itself; the message then carries the library's words
    // and the file's name, but no node path.
    return fail(e.what());
  }
}

// The root is compared first, then its descendants. Each failed call logs and adds to misses_
// again, so asking twice for one missing name leaves two entries.
SceneObject* Layout::FindObject(std::string_view name) const {
  SceneObject* o = nullptr;
  if (root_ != nullptr) o = root_->Name == name ? root_ : root_->FindDescendant(name);
  if (o == nullptr) {
    Log::Warning("Layout " + file_ + ": no object named \"" + std::string(name) + "\"");
    misses_.push_back("no object named \"" + std::string(name) + "\"");
  }
  return o;
}

namespace {
// Counts the object itself and those below it. Hidden ones count, as a look-up by name can return
// them; destroyed ones and what hangs under them do not.
int CountNamed(const SceneObject& o, std::string_view name) {
  int n = o.Name == name ? 1 : 0;
  for (const auto& child : o.Children())
    if (!child->IsDestroyed()) n += CountNamed(*child, name);
  return n;
}
}  // namespace

// Called by Find for Selectable types once the object was found, and before the component check.
// It is const because Find is, which is why pressed_ is mutable.
void Layout::NotePressed(std::string_view name) const {
  if (std::find(pressed_.begin(), pressed_.end(), name) == pressed_.end())
    pressed_.emplace_back(name);
}

// Measures at the reference resolution through PlacedRect, so the result depends neither on the
// current screen size nor on when the last layout pass ran.
std::vector<std::string> Layout::PressFaults() const {
  std::vector<std::string> faults;
  if (root_ == nullptr) return faults;
  const Canvas* canvas = GetCanvas();
  const Vector2 size = canvas ? canvas->referenceResolution : Vector2{1080, 1920};
  for (const std::string& name : pressed_) {
    SceneObject* o = root_->Name == name ? root_ : root_->FindDescendant(name);
    const RectTransform* rt = o ? o->GetComponent<RectTransform>() : nullptr;
    // Find notes a name after finding its object, so a null here means the object has gone since
    // or has no rect transform; neither is reported.
    if (rt == nullptr) continue;
    const int named = CountNamed(*root_, name);
    const std::string quoted = "\"" + name + "\"";
    const std::string first =
        named > 1 ? " (the first of " + std::to_string(named) + " objects of that name)" : "";
    const Rect r = PlacedRect(*o, size);
    // The negated test catches negative sizes, which insets larger than the parent can produce, as
    // well as zero. A name gets at most one fault, in the order size, raycast, shared name.
    if (!(r.width > 0) || !(r.height > 0))
      faults.push_back(quoted + first + " has no size: no press can reach it");
    else if (!rt->raycastTarget)
      faults.push_back(quoted + first + " does not take presses (\"raycast\" is false)");
    else if (named > 1)
      faults.push_back(quoted + " names " + std::to_string(named) +
                       " objects: a press on any but the first does nothing");
  }
  return faults;
}

}  // namespace ironstrait
