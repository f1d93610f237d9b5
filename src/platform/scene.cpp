#include "platform/scene.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace ironstrait {

namespace {

// The objects below and including `object` in tree order, each with its parent's index and
// the index just past its own subtree.
void CollectTree(SceneObject* object, int parent, std::vector<SceneObject*>& out,
                 std::vector<int>& parents, std::vector<size_t>& ends) {
  const size_t me = out.size();
  out.push_back(object);
  parents.push_back(parent);
  ends.push_back(0);
  for (const auto& child : object->Children())
    CollectTree(child.get(), static_cast<int>(me), out, parents, ends);
  ends[me] = out.size();
}

template <class Match>
SceneObject* FindFirstActive(const SceneObject& from, const Match& match) {
  for (const auto& child : from.Children()) {
    SceneObject* c = child.get();
    if (c->IsDestroyed() || !c->ActiveSelf()) continue;
    if (match(*c)) return c;
    if (SceneObject* found = FindFirstActive(*c, match)) return found;
  }
  return nullptr;
}

template <class Match>
void FindAllActive(const SceneObject& from, const Match& match, std::vector<SceneObject*>& out) {
  for (const auto& child : from.Children()) {
    SceneObject* c = child.get();
    if (c->IsDestroyed() || !c->ActiveSelf()) continue;
    if (match(*c)) out.push_back(c);
    FindAllActive(*c, match, out);
  }
}

}  // namespace

bool SceneObject::IsDestroyed() const {
  for (const SceneObject* o = this; o != nullptr; o = o->parent_)
    if (o->destroyed_) return true;
  return false;
}

bool SceneObject::ActiveInHierarchy() const {
  for (const SceneObject* o = this; o != nullptr; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

SceneObject* SceneObject::AddChild(std::string name) {
  auto child = std::make_unique<SceneObject>(std::move(name));
  child->parent_ = this;
  children_.push_back(std::move(child));
  ++Top().structureChanges_;
  return children_.back().get();
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
  for (const auto& child : children_)
    if (!child->destroyed_ && child->Name == name) return child.get();
  return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->destroyed_) continue;
    if (child->Name == name) return child.get();
    if (SceneObject* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

void SceneObject::Translate(float dx, float dy) {
  const float rad = LocalRotation * 3.14159265358979f / 180.0f;
  const float c = std::cos(rad), s = std::sin(rad);
  LocalPosition.x += c * dx - s * dy;
  LocalPosition.y += s * dx + c * dy;
}

Vector3 SceneObject::WorldPosition() const {
  if (parent_ == nullptr) return LocalPosition;
  // Each parent stretches the offset by its scale, then turns it by its rotation, then
  // adds its own offset; up the chain to the top.
  Vector3 p = LocalPosition;
  for (const SceneObject* q = parent_; q != nullptr; q = q->parent_) {
    const float sx = p.x * q->LocalScale.x, sy = p.y * q->LocalScale.y;
    float rx = sx, ry = sy;
    if (q->LocalRotation != 0) {
      const float rad = q->LocalRotation * 3.14159265358979f / 180.0f;
      const float c = std::cos(rad), s = std::sin(rad);
      rx = c * sx - s * sy;
      ry = s * sx + c * sy;
    }
    p = Vector3{q->LocalPosition.x + rx, q->LocalPosition.y + ry,
                q->LocalPosition.z + p.z * q->LocalScale.z};
  }
  return p;
}

Scene::Scene() : root_(std::make_unique<SceneObject>("")) {}

SceneObject* Scene::Create(std::string name, SceneObject* parent) {
  SceneObject* under = parent != nullptr ? parent : root_.get();
  return under->AddChild(std::move(name));
}

std::unique_ptr<SceneObject> Scene::CopyTree(const SceneObject& source) {
  auto copy = std::make_unique<SceneObject>(source.Name);
  copy->Tag = source.Tag;
  copy->LocalPosition = source.LocalPosition;
  copy->LocalScale = source.LocalScale;
  copy->LocalRotation = source.LocalRotation;
  copy->Layer = source.Layer;
  copy->active_ = source.active_;
  for (const auto& component : source.components_) {
    std::unique_ptr<Component> clone = component->Clone();
    if (!clone) continue;
    clone->owner_ = copy.get();
    clone->awoken_ = false;  // a copy gets its own created and start calls
    clone->started_ = false;
    copy->components_.push_back(std::move(clone));
  }
  for (const auto& child : source.children_) {
    if (child->destroyed_) continue;
    std::unique_ptr<SceneObject> c = CopyTree(*child);
    c->parent_ = copy.get();
    copy->children_.push_back(std::move(c));
  }
  return copy;
}

SceneObject* Scene::Instantiate(const SceneObject& templ, SceneObject* parent) {
  // The whole copy is made before it is attached, so a template may be copied under
  // itself without the copy seeing its own new children.
  std::unique_ptr<SceneObject> copy = CopyTree(templ);
  SceneObject* under = parent != nullptr ? parent : root_.get();
  copy->parent_ = under;
  under->children_.push_back(std::move(copy));
  ++under->Top().structureChanges_;
  return under->children_.back().get();
}

bool Scene::InThisScene(const SceneObject* object) const {
  const SceneObject* o = object;
  while (o->parent_ != nullptr) o = o->parent_;
  return o == root_.get();
}

void Scene::RemoveNow(SceneObject* object) {
  SceneObject* parent = object->parent_;
  auto& siblings = parent->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [object](const auto& child) { return child.get() == object; });
  if (it != siblings.end()) siblings.erase(it);
  ++parent->Top().structureChanges_;
}

void Scene::Destroy(SceneObject* object) {
  if (object == nullptr) return;
  if (object == root_.get()) {
    Log::Warning("Scene: the root object cannot be destroyed");
    return;
  }
  if (!InThisScene(object)) {
    Log::Warning("Scene: cannot destroy an object that is not in this scene: " + object->Name);
    return;
  }
  if (!inFrame_) {
    RemoveNow(object);
    return;
  }
  if (object->destroyed_) return;
  object->destroyed_ = true;
  ++root_->hierarchyChanges_;
  pendingDestroy_.push_back(object);
}

void Scene::RunPendingDestructions() {
  while (!pendingDestroy_.empty()) {
    std::vector<SceneObject*> pending;
    pending.swap(pendingDestroy_);
    // An object whose ancestor also goes is removed with it; touching it afterwards
    // would reach freed memory, so pick out the topmost ones before removing any.
    std::vector<SceneObject*> topmost;
    for (SceneObject* p : pending) {
      bool covered = false;
      for (const SceneObject* a = p->parent_; a != nullptr && !covered; a = a->parent_)
        covered = a->destroyed_;
      if (!covered) topmost.push_back(p);
    }
    for (SceneObject* p : topmost) RemoveNow(p);
  }
}

SceneObject* Scene::Find(std::string_view name) const {
  return FindFirstActive(*root_, [name](const SceneObject& o) { return o.Name == name; });
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
  return FindFirstActive(*root_, [tag](const SceneObject& o) { return o.Tag == tag; });
}

std::vector<SceneObject*> Scene::FindAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  FindAllActive(
      *root_, [tag](const SceneObject& o) { return o.Tag == tag; }, out);
  return out;
}

void Scene::Step() {
  if (inFrame_) {
    Log::Error("Scene: a frame cannot be stepped from inside a frame");
    return;
  }
  inFrame_ = true;
  frameDeltaTime_ = DeltaTime;

  // The frame works on the objects and components that exist as it begins; anything
  // created during it joins from the next frame, and destructions wait for its end, so
  // nothing in these lists is freed while they are walked.
  // The tree is walked again only when objects were added or removed since the last frame.
  if (!treeKnown_ || treeAt_ != root_->structureChanges_) {
    tree_.objects.clear();
    tree_.parents.clear();
    tree_.ends.clear();
    CollectTree(root_.get(), -1, tree_.objects, tree_.parents, tree_.ends);
    treeAt_ = root_->structureChanges_;
    treeKnown_ = true;
  }
  const std::vector<SceneObject*>& objects = tree_.objects;
  const std::vector<int>& parents = tree_.parents;  // each parent's place (-1: the root)
  const std::vector<size_t>& ends = tree_.ends;     // the place just past each subtree

  // Each phase visits the objects in tree order; an object switched off or destroyed
  // earlier in the frame is skipped from then on.
  // An object is live when it and every object above it are active and not destroyed. A
  // phase works that out from its parent's answer (the parent comes first in tree order),
  // so long as nothing was switched or destroyed since the parent's; else it walks up.
  // Below an object that is not live nothing is, and nothing there runs to change that:
  // the phase passes over its subtree (most of the map's objects are in switched-off
  // styles).
  std::vector<char> live(objects.size());
  auto each = [&](auto&& call) {
    uint64_t seen = root_->hierarchyChanges_;
    size_t freshFrom = 0;  // answers from here on are as the hierarchy now stands
    for (size_t k = 0; k < objects.size(); ++k) {
      SceneObject* o = objects[k];
      if (seen != root_->hierarchyChanges_) {
        seen = root_->hierarchyChanges_;
        freshFrom = k;
      }
      const int p = parents[k];
      const bool above = p < 0 || (static_cast<size_t>(p) >= freshFrom
                                       ? live[static_cast<size_t>(p)] != 0
                                       : !objects[static_cast<size_t>(p)]->IsDestroyed() &&
                                             objects[static_cast<size_t>(p)]->ActiveInHierarchy());
      live[k] = above && !o->destroyed_ && o->active_;
      if (!live[k]) {
        k = ends[k] - 1;
        continue;
      }
      const size_t count = o->components_.size();
      if (count == 0) continue;
      bool alive = live[k] != 0;
      uint64_t mine = seen;
      for (size_t i = 0; i < count; ++i) {
        if (mine != root_->hierarchyChanges_) {
          mine = root_->hierarchyChanges_;
          alive = !o->IsDestroyed() && o->ActiveInHierarchy();
        }
        if (!alive) break;
        call(o->components_[i].get());
      }
    }
  };
  each([](Component* c) {
    if (c->awoken_) return;
    c->awoken_ = true;
    c->Awake();
  });
  each([](Component* c) {
    if (c->started_) return;
    c->started_ = true;
    c->Start();
  });
  each([](Component* c) {
    if (c->started_) c->Update();
  });
  each([](Component* c) {
    if (c->started_) c->LateUpdate();
  });

  std::vector<Waiting> due;
  std::vector<Waiting> later;
  for (Waiting& w : waiting_) (w.frame <= frame_ ? due : later).push_back(std::move(w));
  waiting_ = std::move(later);
  for (Waiting& w : due)
    if (w.action) w.action();

  RunPendingDestructions();
  ++frame_;
  time_ += DeltaTime;
  inFrame_ = false;
}

void Scene::NextFrame(std::function<void()> action) {
  waiting_.push_back(Waiting{inFrame_ ? frame_ + 1 : frame_, std::move(action)});
}

void SceneManager::Register(std::string name, Builder builder) {
  for (auto& [n, b] : builders_)
    if (n == name) {
      b = std::move(builder);
      return;
    }
  builders_.emplace_back(std::move(name), std::move(builder));
}

bool SceneManager::Has(std::string_view name) const {
  for (const auto& entry : builders_)
    if (entry.first == name) return true;
  return false;
}

bool SceneManager::Load(std::string_view name) {
  for (const auto& [n, builder] : builders_) {
    if (n != name) continue;
    auto scene = std::make_unique<Scene>();
    LoadStep step = builder(*scene);
    // A step that never reaches 1 must not hang the program: a bounded number of steps.
    for (int i = 0; step && i < 1000000; i++)
      if (step(*scene) >= 1) break;
    loading_.reset();
    Swap(std::move(scene), n);
    return true;
  }
  Log::Error("Scene not found: " + std::string(name));
  return false;
}

std::shared_ptr<const SceneManager::LoadOperation> SceneManager::LoadAsync(std::string_view name) {
  for (const auto& [n, builder] : builders_) {
    if (n != name) continue;
    auto pending = std::make_unique<Pending>();
    pending->op = std::make_shared<LoadOperation>();
    pending->op->name_ = n;
    pending->scene = std::make_unique<Scene>();
    pending->step = builder(*pending->scene);
    loading_ = std::move(pending);
    return loading_->op;
  }
  Log::Error("Scene not found: " + std::string(name));
  return nullptr;
}

void SceneManager::Swap(std::unique_ptr<Scene> scene, const std::string& name) {
  if (stepping_) {
    // Asked from inside the current scene's frame (a menu button loading the game): the
    // scene whose frame is running must outlive it, so the swap waits for the frame's end.
    deferred_ = std::move(scene);
    deferredName_ = name;
    return;
  }
  // The pace of the frames carries over to the new scene.
  if (current_) scene->DeltaTime = current_->DeltaTime;
  current_ = std::move(scene);
  currentName_ = name;
  if (OnSceneLoaded) OnSceneLoaded(*current_, currentName_);
}

void SceneManager::Update() {
  if (loading_) {
    const float progress = loading_->step ? loading_->step(*loading_->scene) : 1.0f;
    // Progress only rises, and stays short of 1 until the scene is swapped in.
    loading_->op->progress_ = std::clamp(std::max(progress, loading_->op->progress_), 0.0f, 1.0f);
    if (progress >= 1) {
      std::unique_ptr<Pending> done = std::move(loading_);
      done->op->progress_ = 1;
      done->op->done_ = true;
      Swap(std::move(done->scene), done->op->name_);
    }
  }
  if (current_) {
    stepping_ = true;
    current_->Step();
    stepping_ = false;
  }
  if (deferred_) {
    std::unique_ptr<Scene> next = std::move(deferred_);
    Swap(std::move(next), deferredName_);
  }
}

}  // namespace ironstrait
