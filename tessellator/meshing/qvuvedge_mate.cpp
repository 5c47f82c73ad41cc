// A use takes over the 3D points of its mate on the neighbouring face.
#include "tessellator/meshing/qvuvedge.h"

namespace QvTess {

int32_t CQvUvEdge::TessellateUsingMateTessPoints(const QvTessOption*, const QvTessCrit*)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvUvEdge::TessellateUsingMateTessPoints", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
