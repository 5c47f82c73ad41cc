#include "tessellator/meshing/qvface.h"

namespace QvTess {

bool CQvFace::InAreaCk(double, double)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

bool CQvFace::IntersectBoundaryNotAtEnds(int32_t, int32_t)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

bool CQvFace::IsOnTheSameEdge(int32_t, int32_t)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

int32_t CQvFace::GetNumLinearEdges()
{
    throw QV_ERR_INTERNAL;  // not built yet
}

UvPatch* CQvFace::GetRect(int32_t, int32_t&, int32_t&, int32_t&)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

UvPatch* CQvFace::GetRectPatch(int32_t, int32_t, int32_t&, int32_t&, int32_t*)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

bool CQvFace::InCone(int32_t, const double (*)[2], int32_t, int32_t, int32_t, int32_t, bool, double)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

}  // namespace QvTess
