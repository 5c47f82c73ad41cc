#include "tessellator/meshing/qvloop.h"

#include "tessellator/meshing/qvuvedge.h"

#include <limits>

namespace QvTess {

CQvLoop::CQvLoop()
    : m_pFace(nullptr),
      m_bDegenerate(false),
      m_uvBox{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
              -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()},
      m_bUvReady(true)
{
}

CQvLoop::~CQvLoop()
{
    try {
        m_uvEdges.clear();
        m_segmentRtree.clear();
    } catch (...) {
        Absorb("CQvLoop::~CQvLoop", __FILE__, __LINE__);
    }
}

void CQvLoop::Init(AX_ELEMENT*, CQvFace*)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvLoop::Tessellate(const QvTessOption*, bool)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvLoop::SaveTempTessResult()
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvLoop::CleanUp()
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvLoop::CheckUvEdgeGap(double, double)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvLoop::FixTessAtPoles(QvTriangleList&)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvLoop::SnapInsertedPnts()
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvLoop::UpdateUvBox()
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvLoop::UpdateBndPntMap()
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvLoop::RemoveUvEdges(const std::set<CQvUvEdge*>&)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

std::vector<CQvUvEdge*> CQvLoop::GetUvEdgeArray()
{
    std::vector<CQvUvEdge*> vEdges;
    vEdges.reserve(m_uvEdges.size());
    for (CQvUvEdge& e : m_uvEdges) {
        vEdges.push_back(&e);
    }
    return vEdges;
}

int CQvLoop::GetLoopTessPointNum() const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

int CQvLoop::GetLoopTempTessPointNum() const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

int CQvLoop::GetNumLinearEdges() const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

int CQvLoop::Count3dPoint(int32_t) const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

int64_t CQvLoop::GetIndexInLoop(const TessPoint*) const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvLoop::GetAllPointCoord(std::set<double>&, std::set<double>&) const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

AX_ELEMENT* CQvLoop::GetVUQTFace() const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

bool CQvLoop::IsUsedPointInMateTessellatedLoop(const TessPoint*) const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

bool CQvLoop::IsInner() const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

}  // namespace QvTess
