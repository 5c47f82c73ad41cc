#include "tessellator/meshing/qvbody.h"

namespace QvTess {

int32_t CQvBody::GetPntCntOnArc(const QvTessOption*, const QvTessCrit*, double, double) const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvBody::GetArcInfo(const EvCurve*, const void*, double&, double&) const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

EvStatus CQvBody::DistanceToLineSegment(double, const EvPoint3&, const EvPoint3&, const EvPoint3&, double&) const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

}  // namespace QvTess
