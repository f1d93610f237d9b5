// The scene: finding objects by name and tag, positions through scaled parents, deep
// copies with their own components, destruction deferred to the end of a frame, and
// start calls that always come before a component's first update; trees built on other
// threads meanwhile leave a scene's frames alone.
#include "platform/scene.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/log.h"
#include "platform/scene_components.h"

namespace ironstrait {
namespace {

// Writes "start <name>" and "update <name>" into a shared journal.
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>* journal, std::string name)
      : journal_(journal), name_(std::move(name)) {}
  void Start() override { journal_->push_back("start " + name_); }
  void Update() override { journal_->push_back("update " + name_); }
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Recorder>(journal_, name_ + " copy");
  }

 private:
  std::vector<std::string>* journal_;
  std::string name_;
};

// The journal's update lines, in order.
std::vector<std::string> Updates(const std::vector<std::string>& journal) {
  std::vector<std::string> updates;
  for (const std::string& line : journal)
    if (line.rfind("update ", 0) == 0) updates.push_back(line);
  return updates;
}

// Runs a piece of code on its first update (or on every one).
class Hook : public Component {
 public:
  explicit Hook(std::function<void()> action, bool everyFrame = false)
      : action_(std::move(action)), everyFrame_(everyFrame) {}
  void Update() override {
    if (done_ && !everyFrame_) return;
    done_ = true;
    action_();
  }
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Hook>(action_, everyFrame_);
  }

 private:
  std::function<void()> action_;
  bool everyFrame_;
  bool done_ = false;
};

TEST(SceneFind, ByNameAndTagAmongActiveObjects) {
  Scene scene;
  SceneObject* hidden = scene.Create("Hidden");
  SceneObject* ui = scene.Create("UI");
  SceneObject* inner = scene.Create("Button", hidden);
  SceneObject* button = scene.Create("Button", ui);
  hidden->SetActive(false);
  inner->Tag = "Marker";
  button->Tag = "Marker";
  SceneObject* second = scene.Create("Second", ui);
  second->Tag = "Marker";

  EXPECT_EQ(scene.Find("UI"), ui);
  EXPECT_EQ(scene.Find("Button"), button);  // the one under the inactive object is skipped
  EXPECT_EQ(scene.Find("Hidden"), nullptr);
  EXPECT_EQ(scene.Find("Nothing"), nullptr);
  EXPECT_EQ(scene.FindWithTag("Marker"), button);
  EXPECT_EQ(scene.FindAllWithTag("Marker"), (std::vector<SceneObject*>{button, second}));
  EXPECT_TRUE(scene.FindAllWithTag("None").empty());

  hidden->SetActive(true);
  EXPECT_EQ(scene.Find("Button"), inner);  // tree order: the earlier branch wins
  EXPECT_EQ(scene.FindAllWithTag("Marker"), (std::vector<SceneObject*>{inner, button, second}));
}

TEST(SceneFind, ChildrenAndDescendantsIncludeInactive) {
  Scene scene;
  SceneObject* panel = scene.Create("Panel");
  SceneObject* tabs = scene.Create("Tabs", panel);
  SceneObject* deep = scene.Create("Label", tabs);
  SceneObject* later = scene.Create("Label", panel);
  tabs->SetActive(false);

  EXPECT_EQ(panel->FindChild("Tabs"), tabs);
  EXPECT_EQ(panel->FindChild("Label"), later);      // direct children only
  EXPECT_EQ(panel->FindDescendant("Label"), deep);  // depth first, in order
  EXPECT_EQ(panel->FindDescendant("Missing"), nullptr);
  EXPECT_FALSE(deep->ActiveInHierarchy());
  EXPECT_TRUE(deep->ActiveSelf());
  EXPECT_TRUE(later->ActiveInHierarchy());
  EXPECT_EQ(deep->Parent(), tabs);
}

TEST(SceneTransform, WorldPositionScalesByEveryParent) {
  Scene scene;
  SceneObject* map = scene.Create("Map");
  map->LocalPosition = {10, 20, 0};
  map->LocalScale = {2, 3, 1};
  SceneObject* base = scene.Create("Base", map);
  base->LocalPosition = {1, 1, 5};
  base->LocalScale = {0.5f, 2, 1};
  SceneObject* label = scene.Create("Label", base);
  label->LocalPosition = {4, 1, 0};

  EXPECT_EQ(map->WorldPosition(), (Vector3{10, 20, 0}));
  EXPECT_EQ(base->WorldPosition(), (Vector3{12, 23, 5}));
  // Scale 2 * 0.5 on x, 3 * 2 on y.
  EXPECT_EQ(label->WorldPosition(), (Vector3{16, 29, 5}));
}

TEST(SceneInstantiate, DeepCopyWithClonedComponents) {
  Scene scene;
  std::vector<std::string> journal;
  SceneObject* templ = scene.Create("Marker");
  templ->Tag = "Base";
  templ->LocalPosition = {3, 4, 0};
  auto* sprite = templ->AddComponent<SpriteRenderer>();
  sprite->Sprite = "airfield";
  sprite->SortingOrder = 5;
  SceneObject* child = scene.Create("Name", templ);
  child->AddComponent<TextLabel>()->Text = "Rabaul";
  child->AddComponent<Recorder>(&journal, "label");
  SceneObject* off = scene.Create("Damage", templ);
  off->SetActive(false);

  SceneObject* holder = scene.Create("Holder");
  SceneObject* copy = scene.Instantiate(*templ, holder);
  ASSERT_NE(copy, templ);
  EXPECT_EQ(copy->Parent(), holder);
  EXPECT_EQ(copy->Name, "Marker");
  EXPECT_EQ(copy->Tag, "Base");
  EXPECT_EQ(copy->LocalPosition, (Vector3{3, 4, 0}));
  ASSERT_EQ(copy->Children().size(), 2u);
  EXPECT_FALSE(copy->FindChild("Damage")->ActiveSelf());

  auto* copiedSprite = copy->GetComponent<SpriteRenderer>();
  ASSERT_NE(copiedSprite, nullptr);
  EXPECT_NE(copiedSprite, sprite);
  EXPECT_EQ(copiedSprite->Owner(), copy);
  EXPECT_EQ(copiedSprite->Sprite, "airfield");
  EXPECT_EQ(copiedSprite->SortingOrder, 5);
  copiedSprite->Sprite = "port";
  EXPECT_EQ(sprite->Sprite, "airfield");  // the copy is independent
  SceneObject* copiedChild = copy->FindChild("Name");
  EXPECT_EQ(copiedChild->GetComponent<TextLabel>()->Text, "Rabaul");
  EXPECT_EQ(copiedChild->GetComponent<TextLabel>()->Owner(), copiedChild);

  // A template that already started still gives its copy a start of its own.
  scene.Step();
  journal.clear();
  scene.Instantiate(*templ);
  scene.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"start label copy", "update label",
                                               "update label copy", "update label copy"}));
}

TEST(SceneInstantiate, CopyUnderItselfCopiesOnlyTheOriginal) {
  Scene scene;
  SceneObject* templ = scene.Create("Group");
  scene.Create("A", templ);
  SceneObject* copy = scene.Instantiate(*templ, templ);
  EXPECT_EQ(copy->Parent(), templ);
  EXPECT_EQ(templ->Children().size(), 2u);
  ASSERT_EQ(copy->Children().size(), 1u);
  EXPECT_EQ(copy->Children()[0]->Name, "A");
}

TEST(SceneFrame, StartComesOnceBeforeFirstUpdate) {
  Scene scene;
  std::vector<std::string> journal;
  SceneObject* a = scene.Create("A");
  a->AddComponent<Recorder>(&journal, "a");
  SceneObject* b = scene.Create("B");
  b->AddComponent<Recorder>(&journal, "b");
  b->SetActive(false);

  scene.Step();
  scene.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"start a", "update a", "update a"}));

  // An inactive object starts only once it is shown.
  journal.clear();
  b->SetActive(true);
  scene.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"start b", "update a", "update b"}));
  EXPECT_EQ(scene.FrameCount(), 3);
}

TEST(SceneFrame, ObjectsCreatedDuringFrameJoinNextFrame) {
  Scene scene;
  std::vector<std::string> journal;
  SceneObject* spawner = scene.Create("Spawner");
  int spawned = 0;
  spawner->AddComponent<Hook>(
      [&] {
        // Enough new siblings to make the child list grow and move in memory.
        for (int i = 0; i < 50; ++i) scene.Create("Spawned");
        SceneObject* one = scene.Create("Recorded", spawner);
        one->AddComponent<Recorder>(&journal, "new" + std::to_string(spawned++));
        spawner->AddComponent<Recorder>(&journal, "late");
      },
      false);

  scene.Step();
  EXPECT_TRUE(journal.empty());
  scene.Step();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"start late", "start new0", "update late", "update new0"}));
}

// Between frames the tree may grow and shrink in every way it can; each frame runs what is
// there when it begins, and nothing that is gone.
TEST(SceneFrame, TreeChangedBetweenFramesIsWhatTheNextFrameRuns) {
  Scene scene;
  std::vector<std::string> journal;
  SceneObject* a = scene.Create("A");
  a->AddComponent<Recorder>(&journal, "a");
  scene.Step();
  SceneObject* b = scene.Create("B", a);  // a child added
  b->AddComponent<Recorder>(&journal, "b");
  scene.Step();
  SceneObject* copy = scene.Instantiate(*a);  // a copy of a subtree
  scene.Step();
  scene.Destroy(b);  // outside a frame: gone at once
  scene.Step();
  scene.Destroy(copy);
  scene.Step();
  EXPECT_EQ(Updates(journal),
            (std::vector<std::string>{"update a", "update a", "update b", "update a", "update b",
                                      "update a copy", "update b copy", "update a", "update a copy",
                                      "update b copy", "update a"}));
}

TEST(SceneFrame, DestroyDuringFrameWaitsForItsEnd) {
  Scene scene;
  std::vector<std::string> journal;
  SceneObject* parent = scene.Create("Parent");
  SceneObject* child = scene.Create("Child", parent);
  child->AddComponent<Recorder>(&journal, "child");
  SceneObject* killer = scene.Create("Killer");
  scene.Create("Keeper");

  size_t childrenDuringFrame = 0;
  bool foundDuringFrame = true;
  killer->AddComponent<Hook>([&] {
    scene.Destroy(child);
    scene.Destroy(parent);  // both the child and its parent: the child goes with it
    scene.Destroy(parent);  // twice is harmless
    childrenDuringFrame = scene.Root().Children().size();
    foundDuringFrame = scene.Find("Parent") != nullptr;
  });

  scene.Step();
  EXPECT_EQ(childrenDuringFrame, 3u);  // still there until the frame ends
  EXPECT_FALSE(foundDuringFrame);      // but no longer found
  ASSERT_EQ(scene.Root().Children().size(), 2u);
  EXPECT_EQ(scene.Root().Children()[0]->Name, "Killer");
  EXPECT_EQ(scene.Find("Child"), nullptr);
  // The child was started and updated before the killer ran (tree order), never after.
  EXPECT_EQ(journal, (std::vector<std::string>{"start child", "update child"}));
}

TEST(SceneFrame, DestroyedObjectGetsNoMoreUpdatesThatFrame) {
  Scene scene;
  std::vector<std::string> journal;
  SceneObject* victim = nullptr;
  scene.Create("Killer")->AddComponent<Hook>([&] { scene.Destroy(victim); });
  victim = scene.Create("Victim");
  victim->AddComponent<Recorder>(&journal, "victim");
  scene.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"start victim"}));
  EXPECT_EQ(scene.Root().Children().size(), 1u);
}

// A component that switches off or destroys an object mid-frame: that object's components
// still to come, on it or below it, are skipped from then on, and nothing else is. One that
// switches on an object that was off lets the started components below it run in the same
// frame once their turn comes.
TEST(SceneFrame, SwitchedOffOrDestroyedMidFrameSkipsTheRest) {
  struct Case {
    const char* what;
    std::function<void(Scene&, SceneObject* self, SceneObject* parent, SceneObject* other)> act;
    std::vector<std::string> updates;
    bool parentStartsOff = false;
  };
  const std::vector<Case> cases = {
      {"switches its own object off",
       [](Scene&, SceneObject* self, SceneObject*, SceneObject*) { self->SetActive(false); },
       {"update b"}},
      {"destroys its own object",
       [](Scene& s, SceneObject* self, SceneObject*, SceneObject*) { s.Destroy(self); },
       {"update b"}},
      {"switches a later object's parent off",
       [](Scene&, SceneObject*, SceneObject* parent, SceneObject*) { parent->SetActive(false); },
       {"update a"}},
      {"destroys a later object's parent",
       [](Scene& s, SceneObject*, SceneObject* parent, SceneObject*) { s.Destroy(parent); },
       {"update a"}},
      {"switches the parent off and on again",
       [](Scene&, SceneObject*, SceneObject* parent, SceneObject*) {
         parent->SetActive(false);
         parent->SetActive(true);
       },
       {"update a", "update b"}},
      {"switches an unrelated object off",
       [](Scene&, SceneObject*, SceneObject*, SceneObject* other) { other->SetActive(false); },
       {"update a", "update b"}},
      {"switches a later object's parent on",
       [](Scene&, SceneObject*, SceneObject* parent, SceneObject*) { parent->SetActive(true); },
       {"update a", "update b"},
       true},
      {"leaves a later object's parent off",
       [](Scene&, SceneObject*, SceneObject*, SceneObject* other) { other->SetActive(false); },
       {"update a"},
       true},
      {"switches a later object's parent on and destroys it",
       [](Scene& s, SceneObject*, SceneObject* parent, SceneObject*) {
         parent->SetActive(true);
         s.Destroy(parent);
       },
       {"update a"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene scene;
    std::vector<std::string> journal;
    SceneObject* self = scene.Create("Self");
    SceneObject* parent = scene.Create("Parent");
    SceneObject* middle = scene.Create("Middle", parent);
    SceneObject* child = scene.Create("Child", middle);
    SceneObject* other = scene.Create("Other");
    if (c.parentStartsOff) {
      // Started in a frame of their own, then the parent goes off before the frame at test.
      child->AddComponent<Recorder>(&journal, "b");
      scene.Step();
      parent->SetActive(false);
      journal.clear();
    }
    // The hook comes first on its object, so it acts before "a" updates.
    self->AddComponent<Hook>([&] { c.act(scene, self, parent, other); });
    self->AddComponent<Recorder>(&journal, "a");
    if (!c.parentStartsOff) child->AddComponent<Recorder>(&journal, "b");
    scene.Step();
    EXPECT_EQ(Updates(journal), c.updates);
  }
}

// The same from inside the subtree: a component on an object above the one to come switches
// their common ancestor off (or destroys it), and what comes below is skipped.
TEST(SceneFrame, AncestorSwitchedOffFromInsideItsSubtreeSkipsTheRest) {
  struct Case {
    const char* what;
    std::function<void(Scene&, SceneObject* top)> act;
    std::vector<std::string> updates;
  };
  const std::vector<Case> cases = {
      {"switches the top off", [](Scene&, SceneObject* top) { top->SetActive(false); }, {}},
      {"destroys the top", [](Scene& s, SceneObject* top) { s.Destroy(top); }, {}},
      {"switches the top off and on",
       [](Scene&, SceneObject* top) {
         top->SetActive(false);
         top->SetActive(true);
       },
       {"update deep"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene scene;
    std::vector<std::string> journal;
    SceneObject* top = scene.Create("Top");
    SceneObject* actor = scene.Create("Actor", top);
    SceneObject* deep = scene.Create("Deep", scene.Create("Between", actor));
    actor->AddComponent<Hook>([&] { c.act(scene, top); });
    deep->AddComponent<Recorder>(&journal, "deep");
    scene.Step();
    EXPECT_EQ(Updates(journal), c.updates);
  }
}

TEST(SceneFrame, DestroyOutsideFrameIsImmediateAndRootIsRefused) {
  Scene scene;
  SceneObject* a = scene.Create("A");
  scene.Create("B", a);
  scene.Destroy(a);
  EXPECT_TRUE(scene.Root().Children().empty());
  EXPECT_EQ(scene.Find("B"), nullptr);

  LogCapture capture;
  scene.Destroy(&scene.Root());
  scene.Destroy(nullptr);
  SceneObject loose("Loose");
  scene.Destroy(&loose);
  EXPECT_EQ(capture.Lines().size(), 2u);
  EXPECT_EQ(scene.Create("C")->Parent(), &scene.Root());
}

TEST(SceneFrame, NextFrameWaitsOneFrame) {
  Scene scene;
  std::vector<std::string> journal;
  scene.NextFrame([&] { journal.push_back("asked between frames"); });
  scene.Create("Asker")->AddComponent<Hook>([&] {
    scene.NextFrame([&] {
      journal.push_back("asked in frame 0");
      scene.NextFrame([&] { journal.push_back("asked by a waiting action"); });
    });
  });
  scene.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"asked between frames"}));
  scene.Step();
  EXPECT_EQ(journal.back(), "asked in frame 0");
  scene.Step();
  EXPECT_EQ(journal.back(), "asked by a waiting action");
  EXPECT_EQ(journal.size(), 3u);
}

TEST(SceneFrame, WaitingActionMayDestroy) {
  Scene scene;
  SceneObject* target = scene.Create("Target");
  scene.NextFrame([&] { scene.Destroy(target); });
  scene.Step();
  EXPECT_TRUE(scene.Root().Children().empty());
}

}  // namespace
}  // namespace ironstrait

namespace ironstrait {
namespace {

// A value type component, filled by assignment as a layout fills its widgets.
class Value : public Component {
 public:
  int v = 0;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Value>(*this); }
};

// Assigning another component's values over one keeps it on its object and keeps its frame
// state: it is started once, and still knows its owner.
TEST(SceneComponent, AssignmentKeepsTheOwnerAndTheFrameState) {
  Scene scene;
  SceneObject* o = scene.Create("Holder");
  Value* c = o->AddComponent<Value>();
  scene.Step();
  Value loose;
  loose.v = 7;
  *c = loose;
  EXPECT_EQ(c->v, 7);
  EXPECT_EQ(c->Owner(), o);
  EXPECT_EQ(loose.Owner(), nullptr);
}

// The sharing service builds a scratch tree of places for each check on a pool of threads while
// the menu's scene runs its frames: each tree counts its own changes, so neither disturbs the
// other, and the scene on screen runs just what it holds.
TEST(SceneThreads, TreesBuiltOnOtherThreadsLeaveAFrameAlone) {
  Scene scene;
  std::vector<std::string> journal;
  SceneObject* shown = scene.Create("Shown");
  shown->AddComponent<Recorder>(&journal, "shown");
  SceneObject* hidden = scene.Create("Hidden");
  hidden->AddComponent<Recorder>(&journal, "hidden");
  hidden->SetActive(false);

  std::atomic<bool> stop{false};
  std::vector<std::thread> builders;
  for (int t = 0; t < 4; t++)
    builders.emplace_back([&stop] {
      while (!stop) {
        Scene scratch;
        SceneObject* parent = scratch.Create("Locations");
        for (int i = 0; i < 20; i++) parent->AddChild("Place")->SetActive(i % 2 == 0);
        scratch.Destroy(parent->Children().front().get());
        scratch.Instantiate(*parent);
      }
    });
  constexpr int kFrames = 200;
  for (int i = 0; i < kFrames; i++) scene.Step();
  stop = true;
  for (std::thread& th : builders) th.join();
  EXPECT_EQ(Updates(journal), std::vector<std::string>(kFrames, "update shown"));
}

}  // namespace
}  // namespace ironstrait
