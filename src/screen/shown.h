#pragma once
// Showing and hiding the game screen's bound objects. A name the layout lacks is bound as
// null (and logged once, at binding), so showing or hiding it passes over it.
#include "platform/scene.h"

namespace ironstrait {

inline void Show(SceneObject* o) {
  if (o) o->SetActive(true);
}
inline void Hide(SceneObject* o) {
  if (o) o->SetActive(false);
}

}  // namespace ironstrait
