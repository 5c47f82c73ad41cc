#include "tessellator/meshing/qvloop.h"

#include "tessellator/meshing/qvuvedge.h"

namespace QvTess {

bool CQvLoop::IntersectBoundaryNotAtEnds(int32_t, int32_t) const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

bool CQvLoop::IntersectWithBoundary(int32_t, int32_t, int*, double*, TessPoint**, double*, double (*)[2]) const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

}  // namespace QvTess
