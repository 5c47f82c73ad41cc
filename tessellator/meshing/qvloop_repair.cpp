#include "tessellator/meshing/qvloop.h"

#include "tessellator/meshing/qvuvedge.h"

namespace QvTess {

bool CQvLoop::SelfIntersect(const QvTessOption*)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

}  // namespace QvTess
