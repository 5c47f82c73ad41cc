#include "tessellator/meshing/qvface.h"

namespace QvTess {

int32_t CQvFace::GetXyzPnt(int32_t, EvPoint3&)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

int32_t CQvFace::GetPnt(int32_t, double&, double&, int32_t&, EvPoint3&)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvFace::GetTessPnt(int32_t, double*, EvPoint3*, EvPoint3*)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

EvStatus CQvFace::FindClosest(const EvPoint3&, double&, double&, EvPoint3&, EvSurfacePatchCache*)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvFace::SnapToSurface(double, double, const EvPoint3&, double&, double&, EvPoint3&)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

}  // namespace QvTess
