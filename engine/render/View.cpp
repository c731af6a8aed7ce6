/*
 * Empties a view for its next picture; target, colour, matrix and sun keep their old values.
 */
#include "engine/render/View.h"

namespace engine {

void View::Clear() {
    shadowMap.reset();
    batched.clear();
    indices.clear();
    for (std::vector<MeshDraw>* draws : {&casters, &solid, &glassy, &faded, &shownThrough}) draws->clear();
    for (DrawList* list : {&decals, &painted, &onTop, &overlay}) list->Clear();
}

} // namespace engine
