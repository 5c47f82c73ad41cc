// The tessellation points of a use: temporary points, saved points, and the
// walk, insertion and removal that keep neighbouring uses joined.
#include "tessellator/meshing/qvuvedge.h"

namespace QvTess {

void CQvUvEdge::AddTempTessPoint(const double[2], int32_t)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvUvEdge::SaveTempTessResultForInternalUse()
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvUvEdge::MergeTempTerminalWithNextUv()
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvUvEdge::MergeTerminalImpl(bool)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

CQvUvEdge* CQvUvEdge::GetNextTessellatedUvImpl(CQvUvEdge*, bool, bool, bool)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

TessPoint* CQvUvEdge::GetNextTessPoint(TessPoint*)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

TessPoint* CQvUvEdge::GetPrevTessPoint(TessPoint*)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

TessPoint* CQvUvEdge::InsertTessPoint(TessPoint*, const double[2], bool)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

TessPoint* CQvUvEdge::InsertTessPoint(TessPoint*, int32_t, bool)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

TessPointPos CQvUvEdge::RemoveTessPoint(TessPoint*, bool)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

TessPoint* CQvUvEdge::FindPointBy3DNdx(int32_t)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvUvEdge::GetTessPoints(int32_t&, TessPointRef**)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvUvEdge::GetTessPoints(int32_t&, int32_t**, EvPoint3**)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvUvEdge::GetTessPoints(int32_t&, double**)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

}  // namespace QvTess
