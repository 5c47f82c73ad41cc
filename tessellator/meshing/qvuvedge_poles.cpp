// Repairs a use makes around its tessellation: the gap towards the next use,
// the collapse of a pole use, the snapping of inserted boundary points.
#include "tessellator/meshing/qvuvedge.h"

namespace QvTess {

void CQvUvEdge::CheckGapBetweenNextUv(double, double)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvUvEdge::FixTessAtPole(int32_t, int32_t*)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvUvEdge::AddToSnap(int32_t)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

bool CQvUvEdge::SnapInsertedPnts()
{
    throw QV_ERR_INTERNAL;  // not built yet
}

}  // namespace QvTess
