#include "tessellator/meshing/qvface.h"

namespace QvTess {

void CQvFace::SplitTri(int32_t, int32_t, const TessPointRef&)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvFace::DeleteTri(int32_t)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvFace::AddTessPoly(int32_t, const int32_t (*)[3], int32_t*)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvFace::ReplaceTriPnt(int32_t, int32_t, const TessPointRef&, bool, int32_t (*)[3])
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvFace::RemoveUnwantedPointFromLoopPoly()
{
    throw QV_ERR_INTERNAL;  // not built yet
}

}  // namespace QvTess
