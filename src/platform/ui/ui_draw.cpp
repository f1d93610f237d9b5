#include <algorithm>

#include "platform/ui/ui_painter.h"
#include "platform/ui/widgets.h"

namespace ironstrait {

namespace {

Colour Times(Colour c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

Rect FitAspect(const Rect& r, float aspect) {
  if (aspect <= 0 || r.width <= 0 || r.height <= 0) return r;
  if (r.width / r.height > aspect) {
    const float w = r.height * aspect;
    return {r.x + (r.width - w) / 2, r.y, w, r.height};
  }
  const float h = r.width / aspect;
  return {r.x, r.y + (r.height - h) / 2, r.width, h};
}

void DrawFrame(const Rect& px, float w, Colour c, UiPainter& painter) {
  painter.FillRect({px.x, px.y, px.width, w}, c);
  painter.FillRect({px.x, px.y + px.height - w, px.width, w}, c);
  painter.FillRect({px.x, px.y, w, px.height}, c);
  painter.FillRect({px.x + px.width - w, px.y, w, px.height}, c);
}

// How far a field's text moves left so that its caret stays in the box (interface units).
float CaretShift(const Label& label, const TextField& field, float width) {
  const float before =
      UiTextMeasure().Width(field.text().substr(0, field.caret()), label.fontSize, label.bold);
  const float room = width - 10;  // the caret's own width stays inside the box
  return before > room ? room - before : 0;
}

// The hint that a view has more than it shows: a fade into the view's own colour at each
// edge with content beyond it (shallower as the hidden part shrinks), and the bar's track and
// thumb at the right edge. While the hint fades out after the content came to fit, the
// thumb fills the track.
void DrawScrollHint(const ScrollView& view, const Image* face, const Rect& px, float scale,
                    UiPainter& painter) {
  const float alpha = view.HintAlpha();
  if (alpha <= 0) return;
  if (face && face->enabled && face->sprite.empty() && face->color.a > 0) {
    constexpr int strips = 8;
    auto fade = [&](float hidden, bool bottom) {
      const float depth = std::min(view.hintFade, hidden) * scale;
      if (depth < 1) return;
      const float h = depth / strips;
      for (int i = 0; i < strips; ++i) {
        // Strip 0 lies on the edge and is the most opaque.
        Colour c = face->color;
        c.a *= alpha * 0.85f * (1 - static_cast<float>(i) / strips);
        const float y = bottom ? px.y + px.height - (i + 1) * h : px.y + i * h;
        painter.FillRect({px.x, y, px.width, h}, c);
      }
    };
    fade(view.HiddenAbove(), false);
    fade(view.HiddenBelow(), true);
  }
  ScrollThumb thumb = view.Thumb();
  if (!thumb.shown) thumb = {true, 0, px.height / scale};
  const float w = std::max(2.0f, view.hintWidth * scale);
  const float x = px.x + px.width - view.hintInset * scale - w;
  painter.FillRect({x, px.y, w, px.height}, Colour{0.12f, 0.16f, 0.21f, 0.12f * alpha});
  painter.FillRect({x, px.y + thumb.top * scale, w, thumb.height * scale},
                   Colour{0.12f, 0.16f, 0.21f, 0.6f * alpha});
}

// `field`: the text field being edited that shows this label's text (it keeps its caret seen).
void DrawLabel(const Label& label, const Rect& px, float scale, UiPainter& painter,
               float alphaScale, const TextField* field) {
  if (!label.enabled || label.text.empty()) return;
  const float width = px.width / scale;
  const TextLayout& laidOut = label.Layout(UiTextMeasure(), width);
  // A one-line label never spills past its box over its neighbours: a text too long for it
  // ends in an ellipsis, except in a field being edited, which scrolls to keep its caret seen.
  const bool clip = !label.wordWrap;
  const TextLayout fitted =
      clip && !field ? FitToWidth(laidOut, width, label.fontSize, label.bold, UiTextMeasure())
                     : TextLayout{};
  const TextLayout& layout = clip && !field ? fitted : laidOut;
  const float shift = field ? CaretShift(label, *field, width) * scale : 0;
  if (clip) painter.PushClip(px);
  float top = 0;
  if (label.vAlign == TextVAlign::Middle) top = (px.height / scale - layout.height) / 2;
  if (label.vAlign == TextVAlign::Bottom) top = px.height / scale - layout.height;
  Colour c = label.color;
  c.a *= alphaScale;
  if (c.a <= 0) return;
  if (label.backing.a > 0 && !layout.runs.empty()) {
    float left = layout.runs.front().x, right = left;
    for (const TextRun& run : layout.runs) {
      left = std::min(left, run.x);
      right = std::max(right, run.x + run.width);
    }
    const float pad = label.backingPad;
    Colour plate = label.backing;
    plate.a *= c.a;
    painter.FillRect({px.x + (left - pad) * scale + shift, px.y + (top - pad) * scale,
                      (right - left + 2 * pad) * scale, (layout.height + 2 * pad) * scale},
                     plate);
  }
  for (const TextRun& run : layout.runs) {
    const float x = px.x + run.x * scale + shift, y = px.y + (top + run.top) * scale;
    painter.DrawText(run.text, x, y, label.fontSize * scale, c, label.bold);
    if (run.underline) {
      const float thickness = std::max(1.0f, label.fontSize * scale * 0.07f);
      painter.FillRect({x, y + label.fontSize * scale * 1.02f, run.width * scale, thickness}, c);
    }
  }
  if (clip) painter.PopClip();
}

void DrawObject(const SceneObject& o, const Canvas& canvas, UiPainter& painter) {
  if (!o.ActiveSelf() || o.IsDestroyed()) return;
  const RectTransform* rt = o.GetComponent<RectTransform>();
  const float scale = canvas.ScaleFactor();
  const Rect px = rt ? canvas.ToScreen(rt->WorldRect()) : Rect{};
  const Selectable* sel = o.GetComponent<Selectable>();
  const float dim = sel && !sel->interactable ? 0.5f : 1.0f;
  if (rt) {
    if (const Image* img = o.GetComponent<Image>(); img && img->enabled) {
      Colour c = img->color;
      if (sel && sel->Pressed()) c = Times(c, 0.82f);
      c.a *= dim;
      if (c.a > 0) {
        if (img->sprite.empty()) {
          painter.FillRect(px, c);
        } else {
          const Rect r =
              img->preserveAspect ? FitAspect(px, painter.SpriteAspect(img->sprite)) : px;
          painter.DrawSprite(img->sprite, r, c);
        }
      }
    }
    if (const Label* label = o.GetComponent<Label>()) {
      // A label inside a widget dims with it; a field being edited shows its text's end.
      float a = 1;
      const TextField* editing = nullptr;
      for (const SceneObject* p = o.Parent(); p != nullptr; p = p->Parent()) {
        if (const Selectable* s = p->GetComponent<Selectable>(); s && !s->interactable) a = 0.5f;
        if (const TextField* f = p->GetComponent<TextField>();
            f && f->IsEditing() && o.Name == "Text")
          editing = f;
      }
      DrawLabel(*label, px, scale, painter, a, editing);
    }
  }
  const bool clip = rt && rt->clipChildren;
  if (clip) painter.PushClip(px);
  for (const auto& child : o.Children()) DrawObject(*child, canvas, painter);
  if (clip) painter.PopClip();
  if (!rt) return;
  if (const ScrollView* view = o.GetComponent<ScrollView>())
    DrawScrollHint(*view, o.GetComponent<Image>(), px, scale, painter);
  if (o.GetComponent<Dropdown>() != nullptr) {
    // The fold-out mark at the right end.
    const float size = std::min(px.height * 0.5f, 40 * scale);
    painter.DrawText("\xE2\x96\xBC", px.x + px.width - size * 1.6f,
                     px.y + (px.height - size * 1.2f) / 2, size, Colour{0.2f, 0.2f, 0.2f, dim},
                     false);
  }
  if (const TextField* f = o.GetComponent<TextField>(); f && f->IsEditing()) {
    // The caret, where the next character goes.
    const SceneObject* t = o.FindDescendant("Text");
    const Label* l = t ? t->GetComponent<Label>() : nullptr;
    const RectTransform* trt = t ? t->GetComponent<RectTransform>() : nullptr;
    if (l && trt) {
      const Rect tp = canvas.ToScreen(trt->WorldRect());
      const float before =
          UiTextMeasure().Width(f->text().substr(0, f->caret()), l->fontSize, l->bold);
      const float x = tp.x + before * scale + CaretShift(*l, *f, tp.width / scale) * scale;
      const float lineH = UiTextMeasure().LineHeight(l->fontSize) * scale;
      float top = tp.y;
      if (l->vAlign == TextVAlign::Middle) top = tp.y + (tp.height - lineH) / 2;
      painter.FillRect(
          {std::min(x, tp.x + tp.width - 2 * scale), top, std::max(2.0f, 4 * scale), lineH},
          l->color);
    }
  }
  if (o.GetComponent<TextField>() && o.GetComponent<TextField>()->IsEditing()) {
    // A thin frame shows which field takes the keyboard.
    DrawFrame(px, std::max(2.0f, 4 * scale), Colour{0.29f, 0.42f, 0.30f, 1}, painter);
  }
  if (const Toggle* t = o.GetComponent<Toggle>()) {
    // A tick box's edge, so an empty box reads as one.
    DrawFrame(px, std::max(2.0f, 5 * scale),
              Colour{0.23f, 0.21f, 0.17f, t->interactable ? 1.0f : 0.5f}, painter);
  }
}

}  // namespace

void DrawCanvas(const Canvas& canvas, UiPainter& painter) {
  if (canvas.Owner() == nullptr) return;
  SetUiTextScale(canvas.ScaleFactor());
  DrawObject(*canvas.Owner(), canvas, painter);
}

}  // namespace ironstrait
