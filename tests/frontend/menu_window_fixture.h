#pragma once
// The menu screen in a window of SDL's offscreen driver, played with injected mouse clicks:
// the window in either orientation, the menu's layout with its controller bound, one frame
// of the interface at a time, the look-ups of controls by name, and the pictures of what it
// shows. A test binds what it needs between `LoadMenu` and `StartMenu`.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "frontend/menu_screen.h"
#include "frontend/screen_rotation.h"
#include "menu_fixture.h"
#include "platform/data_root.h"
#include "platform/device/device.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/screen_painter.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "platform/ui/interface_frame.h"
#include "support/offscreen_window.h"
#include "support/scratch_folder.h"

namespace ironstrait::testing {

class MenuWindowTest : public MenuTest {
 protected:
  using SRM = ScreenRotationManager;

  void SetUp() override {
    MenuTest::SetUp();
    SRM::ResetStatics();
    DeviceServices::SetCurrent(std::make_unique<HeadlessDevice>());
  }
  void TearDown() override {
    CloseMenu();
    feed.reset();
    window.reset();
    DeviceServices::SetCurrent(nullptr);
    SRM::ResetStatics();
    MenuTest::TearDown();
  }

  // A landscape window 1280 x 720, or a portrait one 720 x 1280, taking the input's events.
  void OpenWindow(bool portrait) {
    window = std::make_unique<SdlWindow>(
        OffscreenWindowSettings(portrait ? 720 : 1280, portrait ? 1280 : 720));
    ASSERT_TRUE(window->Ok()) << window->Error();
    feed = std::make_unique<SdlInput>(*window, input);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  // The menu closed and its window let go before a new one of the orientation asked for.
  void ReopenWindow(bool portrait) {
    CloseMenu();
    feed.reset();
    window.reset();
    OpenWindow(portrait);
  }
  // The layout of the orientation with the menu's controller bound to it, not yet started.
  void LoadMenu(bool portrait) {
    CloseMenu();
    scene = std::make_unique<Scene>();
    std::string error;
    layout = Layout::Load(
        *scene, DataRoot::Path(portrait ? "ui/menu_portrait.json" : "ui/menu.json"), &error);
    ASSERT_NE(layout, nullptr) << error;
    screen = layout->Root()->AddComponent<MenuScreen>();
    screen->Bind(*layout);
  }
  // The menu's start-up in the window, as the program brings it up, and its first frame.
  void StartMenu() {
    frame = std::make_unique<InterfaceFrame>(&window->Backend());
    frame->AddCanvas(layout->GetCanvas());
    screen->Startup();
    Frame();
  }
  virtual void CloseMenu() {
    frame.reset();
    layout.reset();
    scene.reset();
    screen = nullptr;
  }

  void Frame() {
    input.BeginFrame();
    window->PumpEvents();
    frame->Update(input, 1.0f / 30, window->PixelSize());
    scene->DeltaTime = 1.0f / 30;
    scene->Step();
  }
  SceneObject* Object(const std::string& name) {
    SceneObject* o = layout->Root()->FindDescendant(name);
    if (!o && layout->GetCanvas()) o = layout->GetCanvas()->Owner()->FindDescendant(name);
    return o;
  }
  // A mouse click on the centre of a control, laid out by one frame first: down in one
  // frame, up in the next.
  void Click(const std::string& name) {
    Frame();
    SceneObject* o = Object(name);
    ASSERT_NE(o, nullptr) << name;
    ASSERT_TRUE(o->ActiveInHierarchy()) << name << " is hidden";
    ClickCentre(o->GetComponent<RectTransform>()->ScreenRect(), [this] { Frame(); });
  }
  // Opens a dropdown with a click and clicks its entry; the list closes behind the choice.
  void Choose(const std::string& dropdown, int entry) {
    Click(dropdown);
    Click("Item " + std::to_string(entry));
    Dropdown* d = Object(dropdown)->GetComponent<Dropdown>();
    ASSERT_EQ(d->value(), entry) << dropdown;
    ASSERT_FALSE(d->IsExpanded());
  }
  bool Shown(const std::string& name) {
    SceneObject* o = Object(name);
    return o && o->ActiveInHierarchy();
  }
  std::string Text(const std::string& name) {
    SceneObject* o = Object(name);
    Label* l = o ? o->GetComponent<Label>() : nullptr;
    return l ? l->text : "<none>";
  }

  // Every control shown (button, dropdown or text field) lies inside the window and is at
  // least a touch target tall: 9 mm on a 6-inch phone, in units of the 1080-wide reference.
  void ExpectControlsFitTheScreen() {
    const Vector2i size = window->PixelSize();
    const float tap = 132 * layout->GetCanvas()->ScaleFactor() - 0.5f;
    std::vector<SceneObject*> stack{layout->Root()};
    int controls = 0;
    while (!stack.empty()) {
      SceneObject* o = stack.back();
      stack.pop_back();
      if (!o->ActiveSelf()) continue;
      for (const auto& c : o->Children()) stack.push_back(c.get());
      const bool control =
          o->GetComponent<Button>() || o->GetComponent<Dropdown>() || o->GetComponent<TextField>();
      if (!control) continue;
      controls++;
      const Rect r = o->GetComponent<RectTransform>()->ScreenRect();
      EXPECT_GE(r.x, -0.5f) << o->Name;
      EXPECT_GE(r.y, -0.5f) << o->Name;
      EXPECT_LE(r.x + r.width, size.x + 0.5f) << o->Name;
      EXPECT_LE(r.y + r.height, size.y + 0.5f) << o->Name;
      EXPECT_GE(r.height, tap) << o->Name;
    }
    EXPECT_GT(controls, 0);
  }

  // The interface as it stands, drawn and saved as `file` in a folder of its own (removed
  // after it), and in docs/ when IRONSTRAIT_DOCS_PICTURES is set.
  void Draw(const std::string& file) {
    auto& backend = static_cast<SdlBackend&>(window->Backend());
    backend.SetKeepFrames(true);
    DrawList list;
    SceneRenderer::Build(*scene, backend.OutputSize(), list);
    ScreenPainter paint(list, backend);
    frame->Draw(paint, backend);
    backend.Render(list);
    const ScratchFolder pictures("ironstrait-menu-picture");
    EXPECT_TRUE(backend.SaveScreenshot(pictures.File(file)));
    if (std::getenv("IRONSTRAIT_DOCS_PICTURES")) {
      EXPECT_TRUE(backend.SaveScreenshot(std::string(IRONSTRAIT_SOURCE_DIR) + "/docs/" + file));
    }
  }

  std::unique_ptr<SdlWindow> window;
  Input input;
  std::unique_ptr<SdlInput> feed;
  std::unique_ptr<Scene> scene;
  std::unique_ptr<Layout> layout;
  std::unique_ptr<InterfaceFrame> frame;
  MenuScreen* screen = nullptr;
};

}  // namespace ironstrait::testing
