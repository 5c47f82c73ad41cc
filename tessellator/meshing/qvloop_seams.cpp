#include "tessellator/meshing/qvloop.h"

#include "tessellator/meshing/qvuvedge.h"

namespace QvTess {

bool CQvLoop::CreateUv(std::pair<CQvUvEdge*, CQvUvEdge*>&)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvLoop::GetPoleStatus(int*, int32_t*)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

}  // namespace QvTess
