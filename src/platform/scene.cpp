#include "platform/scene.h"

#include <algorithm>

#include "platform/log.h"

namespace ironstrait {

namespace {

// Objects that searches and frames may see: not destroyed, and active when asked.
void Collect(SceneObject* object, std::vector<SceneObject*>& out) {
  out.push_back(object);
  for (const auto& child : object->Children()) Collect(child.get(), out);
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

Vector3 SceneObject::WorldPosition() const {
  if (parent_ == nullptr) return LocalPosition;
  // The parents' scales multiply down the chain and stretch this object's offset.
  Vector3 scale{1, 1, 1};
  for (const SceneObject* p = parent_; p != nullptr; p = p->parent_) {
    scale.x = scale.x * p->LocalScale.x;
    scale.y = scale.y * p->LocalScale.y;
    scale.z = scale.z * p->LocalScale.z;
  }
  const Vector3 base = parent_->WorldPosition();
  return Vector3{base.x + LocalPosition.x * scale.x, base.y + LocalPosition.y * scale.y,
                 base.z + LocalPosition.z * scale.z};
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
  copy->active_ = source.active_;
  for (const auto& component : source.components_) {
    std::unique_ptr<Component> clone = component->Clone();
    if (!clone) continue;
    clone->owner_ = copy.get();
    clone->started_ = false;  // a copy gets its own start call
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

  // The frame works on the objects and components that exist as it begins; anything
  // created during it joins from the next frame, and destructions wait for its end, so
  // nothing in these lists is freed while they are walked.
  std::vector<SceneObject*> objects;
  Collect(root_.get(), objects);

  for (SceneObject* o : objects) {
    const size_t count = o->components_.size();
    for (size_t i = 0; i < count; ++i) {
      if (o->IsDestroyed() || !o->ActiveInHierarchy()) break;
      Component* c = o->components_[i].get();
      if (c->started_) continue;
      c->started_ = true;
      c->Start();
    }
  }

  for (SceneObject* o : objects) {
    const size_t count = o->components_.size();
    for (size_t i = 0; i < count; ++i) {
      if (o->IsDestroyed() || !o->ActiveInHierarchy()) break;
      Component* c = o->components_[i].get();
      if (c->started_) c->Update();
    }
  }

  std::vector<Waiting> due;
  std::vector<Waiting> later;
  for (Waiting& w : waiting_) (w.frame <= frame_ ? due : later).push_back(std::move(w));
  waiting_ = std::move(later);
  for (Waiting& w : due)
    if (w.action) w.action();

  RunPendingDestructions();
  ++frame_;
  inFrame_ = false;
}

void Scene::NextFrame(std::function<void()> action) {
  waiting_.push_back(Waiting{inFrame_ ? frame_ + 1 : frame_, std::move(action)});
}

}  // namespace ironstrait
