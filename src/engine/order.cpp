/*
 * Wraps a scene object as an arrow, accepting a null object.
 */
#include "engine/order.h"

namespace ironstrait {

OrderArrowEntity::OrderArrowEntity(SceneObject* g)
    : gObj(g), ArrowAnimator(g ? g->GetComponent<ironstrait::ArrowAnimator>() : nullptr) {}

}  // namespace ironstrait
