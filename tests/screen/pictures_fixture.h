#pragma once
// A campaign's game screen in an offscreen window, as the picture tests take it: every
// static at its start-up value, the language set, the campaign started and its map built.
// The frames are drawn by `DrawFrames`; the driver and the window are let go in order.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game_driver.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/sdl/sdl_window.h"
#include "screen/ui_manager.h"
#include "session/reset_all_statics.h"
#include "support/offscreen_window.h"
#include "support/picture_frames.h"
#include "world/localisation_manager.h"

namespace ironstrait::testing {

class PictureGame {
 public:
  ~PictureGame() {
    driver.reset();
    window.reset();
    GameDriver::FrameInput = nullptr;
    Log::Enabled = true;
  }

  // Call under ASSERT_NO_FATAL_FAILURE: a window that does not open or a campaign that does
  // not start ends the test.
  void Start(int width, int height, const std::string& campaign) {
    ResetAllStatics();
    UIManager::ResetStatics();
    texts_.SetLanguage();
    window = std::make_unique<SdlWindow>(OffscreenWindowSettings(width, height));
    ASSERT_TRUE(window->Ok()) << window->Error();
    driver = std::make_unique<GameDriver>();
    GameDriver::FrameInput = &input;
    ASSERT_TRUE(driver->StartCampaign(campaign, *window).Ok) << campaign;
    driver->BuildMap();
  }

  // `frames` frames of the screen, the last saved at `file` unless it is empty.
  void Draw(int frames, const std::string& file) {
    DrawFrames(*window, input, *driver, frames, file);
  }
  UIManager& ui() { return *driver->Screen(); }

  std::unique_ptr<SdlWindow> window;
  Input input;
  std::unique_ptr<GameDriver> driver;

 private:
  LocalisationManager texts_;
};

}  // namespace ironstrait::testing
