// How a use is tessellated: seam copy, mate points, pole ends, arcs by
// count, or adaptive subdivision of its uv curve.
#include "tessellator/meshing/qvuvedge.h"

namespace QvTess {

int CQvUvEdge::Tessellate(const QvTessOption*, bool)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvUvEdge::Tessellate(int, int32_t)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

}  // namespace QvTess
