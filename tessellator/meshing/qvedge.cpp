#include "tessellator/meshing/qvedge.h"

#include "tessellator/evaluation/ev_storage.h"

namespace QvTess {

CQvEdge::CQvEdge()
    : m_pzEdge(nullptr),
      m_pCurve(nullptr),
      m_nCurveType(0),
      m_bClosed(false),
      m_nOrder(0),
      m_nNumCpt(0),
      m_nlibCurve{nullptr, -1, nullptr},
      m_bSkipStitch(true)
{
}

CQvEdge::~CQvEdge()
{
    try {
        CleanUp();
        ReleaseParamScratch();
    } catch (...) {
        Absorb("CQvEdge::~CQvEdge", __FILE__, __LINE__);
    }
}

void CQvEdge::CleanUp()
{
    // Iterative: the chain may be long after many replacements.
    UvEdgeNode* pzNode = m_uvEdgeList.pNext;
    m_uvEdgeList.pNext = nullptr;
    while (pzNode != nullptr) {
        UvEdgeNode* pzNext = pzNode->pNext;
        delete pzNode;
        pzNode = pzNext;
    }
}

void CQvEdge::OnStartRetrieveTess()
{
    ReleaseParamScratch();
}

void CQvEdge::Init(AX_ELEMENT* /*pzEdge*/)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvEdge::Init", __FILE__, __LINE__);
    }
}

void CQvEdge::AddUvEdge(CQvUvEdge* pUvEdge)
{
    try {
        if (m_uvEdgeList.pUvEdge == nullptr) {
            m_uvEdgeList.pUvEdge = pUvEdge;
            return;
        }
        UvEdgeNode* pzNode = new UvEdgeNode;
        pzNode->pUvEdge = pUvEdge;
        pzNode->pNext = m_uvEdgeList.pNext;
        m_uvEdgeList.pNext = pzNode;
    } catch (...) {
        PassOn("CQvEdge::AddUvEdge", __FILE__, __LINE__);
    }
}

void CQvEdge::ReplaceUvEdge(CQvUvEdge* pOld, CQvUvEdge* pNew)
{
    try {
        for (UvEdgeNode* pzNode = &m_uvEdgeList; pzNode != nullptr; pzNode = pzNode->pNext) {
            if (pzNode->pUvEdge == pOld) {
                pzNode->pUvEdge = pNew;
                return;
            }
        }
        if (pNew != nullptr) {
            AddUvEdge(pNew);
        }
    } catch (...) {
        PassOn("CQvEdge::ReplaceUvEdge", __FILE__, __LINE__);
    }
}

std::vector<CQvUvEdge*> CQvEdge::GetUvEdges() const
{
    try {
        std::vector<CQvUvEdge*> vUses;
        for (const UvEdgeNode* pzNode = &m_uvEdgeList; pzNode != nullptr; pzNode = pzNode->pNext) {
            if (pzNode->pUvEdge != nullptr) {
                vUses.push_back(pzNode->pUvEdge);
            }
        }
        return vUses;
    } catch (...) {
        PassOn("CQvEdge::GetUvEdges", __FILE__, __LINE__);
    }
}

CQvUvEdge** CQvEdge::GetUvEdges(int32_t* pnCount) const
{
    try {
        *pnCount = 0;
        const std::vector<CQvUvEdge*> vUses = GetUvEdges();
        if (vUses.empty()) {
            return nullptr;
        }
        CQvUvEdge** apUses = new CQvUvEdge*[vUses.size()];
        for (size_t i = 0; i < vUses.size(); ++i) {
            apUses[i] = vUses[i];
        }
        *pnCount = static_cast<int32_t>(vUses.size());
        return apUses;
    } catch (...) {
        PassOn("CQvEdge::GetUvEdges", __FILE__, __LINE__);
    }
}

CQvUvEdge* CQvEdge::GetMostSubdividedUvEdge() const
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvEdge::GetMostSubdividedUvEdge", __FILE__, __LINE__);
    }
}

bool CQvEdge::Repeated() const
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvEdge::Repeated", __FILE__, __LINE__);
    }
}

void CQvEdge::DoNotSkipStitch(CQvUvEdge* /*pCaller*/)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvEdge::DoNotSkipStitch", __FILE__, __LINE__);
    }
}

void CQvEdge::GetVUQStartEndVtxPtr(AX_ELEMENT** /*ppzStart*/, AX_ELEMENT** /*ppzEnd*/) const
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvEdge::GetVUQStartEndVtxPtr", __FILE__, __LINE__);
    }
}

void CQvEdge::GetStartEndXyz(EvPoint3* /*pzStart*/, EvPoint3* /*pzEnd*/) const
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvEdge::GetStartEndXyz", __FILE__, __LINE__);
    }
}

void CQvEdge::GetArcInfo(void* /*pReserved*/, double* /*pdRadius*/, double* /*pdSweep*/) const
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvEdge::GetArcInfo", __FILE__, __LINE__);
    }
}

void CQvEdge::CopyNlibCurve(EvCurve* pzTarget, EvBlockPool* pzPool) const
{
    try {
        U_CUREMK(pzTarget);
        if (U_CURCOP(&m_nlibCurve, pzTarget, pzPool) != 0) {
            throw QV_ERR_EV_RECORD;
        }
    } catch (...) {
        PassOn("CQvEdge::CopyNlibCurve", __FILE__, __LINE__);
    }
}

EvStatus CQvEdge::FindClosest(const EvCurve* /*pzCurve*/, EvCurveSampleCache* /*pzCache*/, double /*dLimit*/,
                              const EvPoint3& /*zPoint*/, double* /*pdT*/, EvPoint3* /*pzFoot*/,
                              EvBlockPool* /*pzPool*/) const
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvEdge::FindClosest", __FILE__, __LINE__);
    }
}

bool CQvEdge::SnapToBoundary(CQvFace* /*pzFace*/, EvCurveSampleCache* /*pzCache*/, double /*dLimit*/,
                             const double /*adUv*/[2], const EvPoint3& /*zXyz*/, double /*adUvOut*/[2],
                             EvPoint3* /*pzXyzOut*/) const
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvEdge::SnapToBoundary", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
