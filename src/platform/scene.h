#pragma once
// The retained scene: a tree of named objects with components, found by name or tag,
// shown and hidden, instantiated from templates and destroyed. The headless frame loop
// here is what tests step; the game program drives the same loop and draws it.
//
// The order of the per-frame calls, the same every frame:
//   1. created:     Awake() on each component that has not had it yet (objects active in
//                   the hierarchy), in tree order; every Awake of a frame runs before any
//                   Start of it;
//   2. started:     Start() on each of those components, in tree order;
//   3. per frame:   Update() on every started component of an active object;
//   4. after:       LateUpdate() on the same components (cameras follow what moved);
//   5. the actions that waited for this frame (NextFrame), then pending destructions;
//   6. shown:       the frame is drawn (the game program's renderer, after Step returns).
// Objects and components made during a frame join from the next one.
//
// Threads: a tree (a scene, or a template with its children) is used by one thread at a time,
// and separate trees may be built, changed and thrown away on separate threads at once; each
// keeps its own counts of changes. Frames are stepped on one thread only (FrameDeltaTime is the
// running frame's).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ironstrait {

struct Vector3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const Vector3&) const = default;
};

struct Colour {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Colour&) const = default;
};

class SceneObject;
class Scene;

class Component {
 public:
  Component() = default;
  Component(const Component&) = default;
  // Assigning one component's values over another keeps the target's owner and frame state:
  // a layout fills a new component by assignment, and it must stay on its object.
  Component& operator=(const Component&) { return *this; }
  virtual ~Component() = default;
  SceneObject* Owner() const { return owner_; }
  // Called once, at the beginning of the first frame in which the owner is active, before
  // any Start of that frame.
  virtual void Awake() {}
  // Called once, before the first frame in which the owner is active.
  virtual void Start() {}
  // Called every frame while the owner is active in the hierarchy.
  virtual void Update() {}
  // Called every frame after every Update.
  virtual void LateUpdate() {}
  // A copy for Instantiate; the owner is set by the caller.
  virtual std::unique_ptr<Component> Clone() const = 0;

 private:
  friend class SceneObject;
  friend class Scene;
  SceneObject* owner_ = nullptr;
  bool awoken_ = false;
  bool started_ = false;
};

class SceneObject {
 public:
  explicit SceneObject(std::string name = "") : Name(std::move(name)) {}
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  std::string Name;
  std::string Tag;
  Vector3 LocalPosition;
  Vector3 LocalScale{1, 1, 1};
  // Anticlockwise turn about the view axis, in degrees.
  float LocalRotation = 0;
  // The object set a camera draws (see render/layers.h); children do not inherit it.
  int Layer = 0;

  // Moves the object by (dx, dy) along its own axes (turned by its rotation, not scaled).
  void Translate(float dx, float dy);

  bool ActiveSelf() const { return active_; }
  // Whether Destroy was called on this object or one above it (it goes at the frame's end).
  bool IsDestroyed() const;
  bool ActiveInHierarchy() const;
  void SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    ++Top().hierarchyChanges_;
  }

  SceneObject* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
  SceneObject* AddChild(std::string name);
  // The first direct child with this name, or nullptr.
  SceneObject* FindChild(std::string_view name) const;
  // The first object with this name anywhere below this one (depth first, in order).
  SceneObject* FindDescendant(std::string_view name) const;

  // The object's position in the world: its offset turned and stretched by its parents'.
  Vector3 WorldPosition() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Scene;
  bool active_ = true;
  bool destroyed_ = false;
  // The object at the top of this one's tree (a scene's root, or a template's own top).
  SceneObject& Top() {
    SceneObject* o = this;
    while (o->parent_ != nullptr) o = o->parent_;
    return *o;
  }
  // Kept by the top object of a tree for the whole tree. Each tree counts its own, so that a
  // scene built and thrown away on another thread (the sharing service's checks) neither
  // races with the scenes on screen nor makes their frames walk their trees again.
  // Counts the switches and destructions of the tree's objects, so that a frame knows when an
  // object's standing in the hierarchy may have changed since it last looked.
  uint64_t hierarchyChanges_ = 0;
  // Counts the objects added to and removed from the tree, so that a frame knows when the
  // tree it walked before is still the one there.
  uint64_t structureChanges_ = 0;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

class Scene {
 public:
  Scene();
  SceneObject& Root() { return *root_; }

  SceneObject* Create(std::string name, SceneObject* parent = nullptr);
  // A deep copy of a template (its children and components) under parent (the root
  // when null); active like the template.
  SceneObject* Instantiate(const SceneObject& templ, SceneObject* parent = nullptr);
  // Removed at the end of the current frame (at once when no frame is running).
  void Destroy(SceneObject* object);

  // The first active object with this name, searching the whole tree in order. Objects
  // waiting to be destroyed are never found.
  SceneObject* Find(std::string_view name) const;
  SceneObject* FindWithTag(std::string_view tag) const;
  std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;

  // Runs one frame: start calls for new components, update calls, then the actions
  // that waited for this frame, then pending destructions.
  void Step();
  // Runs `action` at the end of the next frame (a one-frame wait): asked between frames, it
  // runs at the end of the coming Step; asked during a frame, at the end of the one after.
  void NextFrame(std::function<void()> action);
  // Frames completed so far.
  long long FrameCount() const { return frame_; }
  // The seconds the current frame stands for (set by whoever paces the frames; a paced
  // loop at 30 frames per second gives 1/30).
  float DeltaTime = 1.0f / 30.0f;
  // The DeltaTime of the scene whose frame is running (for components, which do not know
  // their scene); 1/30 between frames.
  static float FrameDeltaTime() { return frameDeltaTime_; }
  // Seconds of frames completed so far.
  double Time() const { return time_; }

 private:
  struct Waiting {
    long long frame;  // runs at the end of the frame with this number
    std::function<void()> action;
  };
  static std::unique_ptr<SceneObject> CopyTree(const SceneObject& source);
  bool InThisScene(const SceneObject* object) const;
  void RemoveNow(SceneObject* object);
  void RunPendingDestructions();

  std::unique_ptr<SceneObject> root_;
  std::vector<Waiting> waiting_;
  std::vector<SceneObject*> pendingDestroy_;
  bool inFrame_ = false;
  long long frame_ = 0;
  // The objects in tree order as the last frame found them, each with its parent's place and
  // the place just past its subtree; still right while the root's structureChanges_ is
  // treeAt_.
  struct Tree {
    std::vector<SceneObject*> objects;
    std::vector<int> parents;
    std::vector<size_t> ends;
  };
  Tree tree_;
  uint64_t treeAt_ = 0;
  bool treeKnown_ = false;
  double time_ = 0;
  static inline float frameDeltaTime_ = 1.0f / 30.0f;
};

// Scenes by name. Each name has a builder that fills a fresh scene, in steps when it is
// large: Load(name) swaps at once; LoadAsync(name) builds one step per frame of Update and
// swaps when the last step is done, reporting its progress on the way. State kept outside
// the scene (static fields) survives a load; the objects of the old scene do not.
class SceneManager {
 public:
  // One step of building a scene; returns the share done so far, 0..1 (1 = complete).
  using LoadStep = std::function<float(Scene& scene)>;
  // Makes the steps for building a scene: called once per load, on a fresh scene.
  using Builder = std::function<LoadStep(Scene& scene)>;

  class LoadOperation {
   public:
    const std::string& Name() const { return name_; }
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }

   private:
    friend class SceneManager;
    std::string name_;
    float progress_ = 0;
    bool done_ = false;
  };

  void Register(std::string name, Builder builder);
  bool Has(std::string_view name) const;
  // Builds `name` in full and makes it current (a load in progress is dropped). Asked during
  // the current scene's frame, the new scene takes over when that frame ends. Unknown names
  // are logged and change nothing.
  bool Load(std::string_view name);
  // Starts building `name` over the coming frames; the current scene keeps running until
  // it is ready. A load asked while another runs replaces it. Null for an unknown name.
  // The operation stays readable after the load ends (done, progress 1).
  std::shared_ptr<const LoadOperation> LoadAsync(std::string_view name);
  // The load in progress, or null.
  std::shared_ptr<const LoadOperation> Loading() const { return loading_ ? loading_->op : nullptr; }

  // One frame: a step of the load in progress (swapping the scene in when it completes),
  // then the current scene's Step.
  void Update();

  Scene* Current() { return current_.get(); }
  const std::string& CurrentName() const { return currentName_; }
  // Called after each swap with the new scene (the game program points its renderer there).
  std::function<void(Scene&, const std::string&)> OnSceneLoaded;

 private:
  struct Pending {
    std::shared_ptr<LoadOperation> op;
    std::unique_ptr<Scene> scene;
    LoadStep step;
  };
  void Swap(std::unique_ptr<Scene> scene, const std::string& name);

  std::vector<std::pair<std::string, Builder>> builders_;
  std::unique_ptr<Scene> current_;
  std::string currentName_;
  std::unique_ptr<Pending> loading_;
  bool stepping_ = false;
  std::unique_ptr<Scene> deferred_;  // built during a frame, swapped in at its end
  std::string deferredName_;
};

}  // namespace ironstrait
