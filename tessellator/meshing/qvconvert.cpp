#include "tessellator/meshing/qvconvert.h"

#include "tessellator/meshing/qvtessellator.h"

namespace QvTess {

int32_t ConvertNlibCurve(const NW_CURVE*, EvCurve*, EvBlockPool*)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

bool ConvertNlibSurface(const NF_SURFACE*, EvSurface*, EvBlockPool*)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

}  // namespace QvTess
