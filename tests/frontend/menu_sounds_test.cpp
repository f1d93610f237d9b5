// The interface sounds share one source, so a new sound cuts the one playing and starts from
// its beginning; the committed sounds and music tracks read as clips; the picture tutorial
// steps on each press and hands back to the menu after its last picture; the chat link goes
// only through the platform's web-address opener.
#include <gtest/gtest.h>

#include "frontend/menu_tutorial.h"
#include "frontend/ui_audio.h"
#include "platform/audio/audio.h"
#include "platform/data_root.h"
#include "platform/device/device.h"
#include "platform/files.h"

namespace ironstrait::testing {
namespace {

class MenuSoundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Audio::ResetStatics();
    auto b = std::make_unique<HeadlessAudioBackend>();
    backend = b.get();
    Audio::SetBackend(std::move(b));
  }
  void TearDown() override {
    Audio::SetBackend(nullptr);
    Audio::ResetStatics();
    DeviceServices::SetCurrent(nullptr);
  }
  HeadlessAudioBackend* backend = nullptr;
};

TEST_F(MenuSoundsTest, EachSoundCutsTheLastOnTheOneSource) {
  Scene scene;
  SceneObject* o = scene.Create("UA");
  auto* ua = o->AddComponent<UIAudio>();
  ua->Button = MakeTone("button", 660, 0.2f);
  ua->Click = MakeTone("click", 880, 0.2f);
  ua->Select = MakeTone("select", 990, 0.2f);
  ua->End = MakeTone("end", 440, 0.2f);
  scene.Step();  // wakes the component, which takes a source on its object
  ASSERT_NE(ua->a, nullptr);
  EXPECT_EQ(o->GetComponent<AudioSource>(), ua->a);

  ua->PlayClickSound();
  ua->PlaySelectSound();
  ua->PlaySelectSound();
  ua->PlayButtonSound();
  ua->PlayEndSound();
  std::vector<std::string> played;
  int stops = 0;
  for (const auto& r : backend->Log()) {
    if (r.action == "play") {
      played.push_back(r.clip);
      EXPECT_EQ(r.sample, 0) << r.clip << " starts from its beginning";
    }
    if (r.action == "stop") stops++;
  }
  EXPECT_EQ(played, (std::vector<std::string>{"click", "select", "select", "button", "end"}));
  EXPECT_GE(stops, 4) << "each new sound stops the one before";
  EXPECT_TRUE(ua->a->isPlaying());
  EXPECT_EQ(ua->a->clip, ua->End);
}

TEST_F(MenuSoundsTest, MissingSoundsStaySilentAndCommittedOnesRead) {
  Scene scene;
  auto* ua = scene.Create("UA")->AddComponent<UIAudio>();
  ua->PlayButtonSound();  // nothing loaded: no clip, nothing plays, no crash
  for (const auto& r : backend->Log()) EXPECT_NE(r.action, "play") << r.clip;

  Audio::SoundFolder = DataRoot::Path("sound");
  ua->LoadSounds();
  for (const auto& clip : {ua->Button, ua->Click, ua->Select, ua->End}) {
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->length(), 0.02f);
    EXPECT_LT(clip->length(), 1.0f) << clip->name << " is a short interface sound";
  }
  for (const char* track : {"menu", "march", "nocturne"}) {
    SCOPED_TRACE(track);
    const auto bytes =
        Files::ReadAllText(DataRoot::Path(std::string("sound/music/") + track + ".wav"));
    ASSERT_TRUE(bytes.has_value());
    std::string error;
    const auto clip = ReadWav(track, *bytes, &error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_GT(clip->length(), 8.0f);
    EXPECT_LT(clip->length(), 30.0f);
  }
}

// A tutorial of three pictures: each press shows the next, the fourth returns to the menu,
// and a later start shows the first again.
TEST_F(MenuSoundsTest, TutorialStepsOnPressesAndReturnsAfterTheLast) {
  Scene scene;
  SceneObject* panel = scene.Create("TutorialObject");
  auto* picture = scene.Create("TutorialImage", panel)->AddComponent<Image>();
  auto* tutorial = panel->AddComponent<TutorialManager>();
  tutorial->TutorialImage = {"a", "b", "c"};
  tutorial->CurrentImage = picture;
  int menus = 0;
  tutorial->ShowMenu = [&] {
    menus++;
    panel->SetActive(false);
  };
  Input input;
  tutorial->FrameInput = &input;
  auto frame = [&](bool press) {
    input.BeginFrame();
    if (press) {
      InputEvent down;
      down.kind = InputEvent::Kind::MouseButtonDown;
      down.button = 0;
      input.Feed(down);
    }
    scene.Step();
    if (press) {
      input.BeginFrame();
      InputEvent up;
      up.kind = InputEvent::Kind::MouseButtonUp;
      up.button = 0;
      input.Feed(up);
      scene.Step();
    }
  };
  tutorial->StartTutorial();
  frame(false);
  EXPECT_EQ(picture->sprite, "a");
  frame(true);
  EXPECT_EQ(picture->sprite, "b");
  frame(false);
  EXPECT_EQ(picture->sprite, "b") << "no press, no step";
  frame(true);
  EXPECT_EQ(picture->sprite, "c");
  EXPECT_EQ(menus, 0);
  frame(true);
  EXPECT_EQ(menus, 1);
  EXPECT_EQ(tutorial->CurrentScreen, 0);
  frame(true);  // hidden: presses no longer reach it
  EXPECT_EQ(menus, 1);
  panel->SetActive(true);
  tutorial->StartTutorial();
  EXPECT_EQ(picture->sprite, "a");
}

TEST_F(MenuSoundsTest, ChatLinkOpensOnlyThroughTheWebOpener) {
  auto d = std::make_unique<HeadlessDevice>();
  HeadlessDevice* device = d.get();
  DeviceServices::SetCurrent(std::move(d));
  EXPECT_TRUE(DeviceServices::IsWebAddress(DiscordLink::INVITATION));
  DiscordLink link;
  EXPECT_TRUE(link.Open());
  EXPECT_EQ(device->opened, std::vector<std::string>{DiscordLink::INVITATION});
}

}  // namespace
}  // namespace ironstrait::testing
