#include "tessellator/meshing/qvface.h"

namespace QvTess {

void CQvFace::TriangulatePolygon(const QvTessOption*, QvTriangleList&)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvFace::InitDelaunay(triangulateio&)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvFace::FreeDelaunay(triangulateio&) noexcept
{
}

void CQvFace::RecoverDelaunay(const triangulateio&, int32_t*)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvFace::RemoveDegenTriangles(const int32_t*, triangulateio&)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvFace::AddTessPoly(int32_t, int32_t, const int32_t*, int32_t, const int32_t*, QvTriangleList&)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

int32_t CQvFace::BoundaryPnt(int32_t)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

}  // namespace QvTess
