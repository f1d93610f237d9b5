#pragma once
// The retained scene: a tree of named objects with components, found by name or tag,
// shown and hidden, instantiated from templates and destroyed. Components get a start
// call before their first frame and an update call every frame. The headless frame
// loop here is what tests step; the SDL front end drives the same loop and draws it.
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
  virtual ~Component() = default;
  SceneObject* Owner() const { return owner_; }
  // Called once, before the first frame in which the owner is active.
  virtual void Start() {}
  // Called every frame while the owner is active in the hierarchy.
  virtual void Update() {}
  // A copy for Instantiate; the owner is set by the caller.
  virtual std::unique_ptr<Component> Clone() const = 0;

 private:
  friend class SceneObject;
  friend class Scene;
  SceneObject* owner_ = nullptr;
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

  bool ActiveSelf() const { return active_; }
  // Whether Destroy was called on this object or one above it (it goes at the frame's end).
  bool IsDestroyed() const;
  bool ActiveInHierarchy() const;
  void SetActive(bool active) { active_ = active; }

  SceneObject* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
  SceneObject* AddChild(std::string name);
  // The first direct child with this name, or nullptr.
  SceneObject* FindChild(std::string_view name) const;
  // The first object with this name anywhere below this one (depth first, in order).
  SceneObject* FindDescendant(std::string_view name) const;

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
};

}  // namespace ironstrait
