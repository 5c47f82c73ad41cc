#include "tessellator/meshing/qvloop.h"

#include "tessellator/meshing/qvuvedge.h"

namespace QvTess {

void CQvLoop::GetInteriorPoint(double*) const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

}  // namespace QvTess
