// Scenes by name and the frame's update order: every created call before any start call,
// then per-frame and after-frame calls; a scene built over several frames while the old one
// keeps running, with progress that only rises; unknown names logged and harmless; and state
// kept in static fields surviving a load while the old scene's objects do not.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "platform/scene.h"

namespace ironstrait {
namespace {

class Journal : public Component {
 public:
  Journal(std::vector<std::string>* out, std::string name) : out_(out), name_(std::move(name)) {}
  void Awake() override { out_->push_back("created " + name_); }
  void Start() override { out_->push_back("started " + name_); }
  void Update() override { out_->push_back("frame " + name_); }
  void LateUpdate() override { out_->push_back("after " + name_); }
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Journal>(out_, name_);
  }

 private:
  std::vector<std::string>* out_;
  std::string name_;
};

TEST(SceneOrder, CreatedThenStartedThenPerFrameThenAfter) {
  std::vector<std::string> j;
  Scene scene;
  scene.Create("A")->AddComponent<Journal>(&j, "a");
  scene.Create("B")->AddComponent<Journal>(&j, "b");
  scene.NextFrame([&j] { j.push_back("waited"); });
  scene.Step();
  EXPECT_EQ(j, (std::vector<std::string>{"created a", "created b", "started a", "started b",
                                         "frame a", "frame b", "after a", "after b", "waited"}));
  j.clear();
  scene.Step();
  EXPECT_EQ(j, (std::vector<std::string>{"frame a", "frame b", "after a", "after b"}));
  // An inactive object's components are created when it is first shown.
  j.clear();
  SceneObject* hidden = scene.Create("C");
  hidden->SetActive(false);
  hidden->AddComponent<Journal>(&j, "c");
  scene.Step();
  EXPECT_EQ(j.size(), 4u);
  hidden->SetActive(true);
  j.clear();
  scene.Step();
  EXPECT_EQ(j.front(), "created c");
  EXPECT_EQ(j[1], "started c");
}

TEST(SceneOrder, TimeAdvancesByTheFramesDeltaTime) {
  Scene scene;
  scene.DeltaTime = 0.25f;
  scene.Step();
  scene.Step();
  EXPECT_DOUBLE_EQ(scene.Time(), 0.5);
  EXPECT_FLOAT_EQ(Scene::FrameDeltaTime(), 0.25f);
}

struct Kept {
  static inline int Value = 0;
};

TEST(SceneManager, LoadsByNameAtOnceOrOverSeveralFrames) {
  std::vector<std::string> j;
  SceneManager scenes;
  std::vector<std::string> loaded;
  scenes.OnSceneLoaded = [&loaded](Scene&, const std::string& name) { loaded.push_back(name); };
  scenes.Register("Menu", [&j](Scene& s) -> SceneManager::LoadStep {
    s.Create("MenuObject")->AddComponent<Journal>(&j, "menu");
    return nullptr;
  });
  // Three steps: one piece each.
  scenes.Register("Game", [&j](Scene&) -> SceneManager::LoadStep {
    auto pieces = std::make_shared<int>(0);
    return [pieces, &j](Scene& s) {
      s.Create("Piece" + std::to_string(*pieces))->AddComponent<Journal>(&j, "piece");
      return static_cast<float>(++*pieces) / 3.0f;
    };
  });
  ASSERT_TRUE(scenes.Load("Menu"));
  EXPECT_EQ(scenes.CurrentName(), "Menu");
  Kept::Value = 7;

  const auto op = scenes.LoadAsync("Game");
  ASSERT_NE(op, nullptr);
  std::vector<float> progress;
  for (int frame = 0; frame < 2; frame++) {
    j.clear();
    scenes.Update();
    progress.push_back(op->Progress());
    // The menu keeps running while the game builds.
    EXPECT_EQ(scenes.CurrentName(), "Menu");
    EXPECT_NE(std::find(j.begin(), j.end(), "frame menu"), j.end());
    EXPECT_FALSE(op->IsDone());
  }
  j.clear();
  scenes.Update();
  EXPECT_TRUE(op->IsDone());
  EXPECT_FLOAT_EQ(op->Progress(), 1);
  EXPECT_EQ(scenes.Loading(), nullptr);
  EXPECT_EQ(scenes.CurrentName(), "Game");
  EXPECT_NEAR(progress[0], 1.0f / 3, 1e-6);
  EXPECT_NEAR(progress[1], 2.0f / 3, 1e-6);
  // The swapped-in scene runs its first frame at once; the menu's objects are gone.
  EXPECT_EQ(std::count(j.begin(), j.end(), "started piece"), 3);
  EXPECT_EQ(std::count(j.begin(), j.end(), "frame menu"), 0);
  EXPECT_NE(scenes.Current()->Find("Piece2"), nullptr);
  EXPECT_EQ(scenes.Current()->Find("MenuObject"), nullptr);
  EXPECT_EQ(Kept::Value, 7);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Menu", "Game"}));
}

TEST(SceneManager, ProgressNeverFallsAndALaterLoadReplacesAnEarlierOne) {
  SceneManager scenes;
  // A builder that reports 0.6, then 0.2 (a slower estimate), then done.
  scenes.Register("Wobbly", [](Scene&) -> SceneManager::LoadStep {
    auto n = std::make_shared<int>(0);
    return [n](Scene&) {
      const float steps[] = {0.6f, 0.2f, 1.0f};
      return steps[(*n)++];
    };
  });
  scenes.Register("Quick", [](Scene& s) -> SceneManager::LoadStep {
    s.Create("QuickObject");
    return nullptr;
  });
  const auto wobbly = scenes.LoadAsync("Wobbly");
  scenes.Update();
  scenes.Update();
  EXPECT_FLOAT_EQ(wobbly->Progress(), 0.6f);
  const auto quick = scenes.LoadAsync("Quick");
  scenes.Update();
  EXPECT_TRUE(quick->IsDone());
  EXPECT_FALSE(wobbly->IsDone());
  EXPECT_EQ(scenes.CurrentName(), "Quick");
}

// Calls a function on its first update.
class OnUpdate : public Component {
 public:
  explicit OnUpdate(std::function<void()> f) : f_(std::move(f)) {}
  void Update() override {
    if (f_) std::exchange(f_, nullptr)();
  }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<OnUpdate>(f_); }

 private:
  std::function<void()> f_;
};

TEST(SceneManager, ALoadAskedDuringAFrameWaitsForItsEnd) {
  // A menu button loads the game from inside the menu's frame: the menu's frame runs to its
  // end (its later objects still update) before the game takes over.
  std::vector<std::string> j;
  SceneManager scenes;
  scenes.Register("Menu", [&j, &scenes](Scene& s) -> SceneManager::LoadStep {
    s.Create("Button")->AddComponent<OnUpdate>([&scenes] { scenes.Load("Game"); });
    s.Create("After")->AddComponent<Journal>(&j, "after the button");
    return nullptr;
  });
  scenes.Register("Game", [&j](Scene& s) -> SceneManager::LoadStep {
    s.Create("Game")->AddComponent<Journal>(&j, "game");
    return nullptr;
  });
  ASSERT_TRUE(scenes.Load("Menu"));
  scenes.Update();
  EXPECT_EQ(scenes.CurrentName(), "Game");
  EXPECT_NE(std::find(j.begin(), j.end(), "after after the button"), j.end());
  EXPECT_EQ(std::count(j.begin(), j.end(), "started game"), 0);
  j.clear();
  scenes.Update();
  EXPECT_EQ(j.front(), "created game");
}

TEST(SceneManager, UnknownNamesAreLoggedAndChangeNothing) {
  LogCapture log;
  SceneManager scenes;
  scenes.Register("Menu", [](Scene&) -> SceneManager::LoadStep { return nullptr; });
  ASSERT_TRUE(scenes.Load("Menu"));
  EXPECT_FALSE(scenes.Load("Editor"));
  EXPECT_EQ(scenes.LoadAsync("Replay"), nullptr);
  EXPECT_EQ(log.Count("Scene not found: Editor"), 1);
  EXPECT_EQ(log.Count("Scene not found: Replay"), 1);
  EXPECT_EQ(scenes.CurrentName(), "Menu");
  EXPECT_EQ(scenes.Loading(), nullptr);
}

}  // namespace
}  // namespace ironstrait
