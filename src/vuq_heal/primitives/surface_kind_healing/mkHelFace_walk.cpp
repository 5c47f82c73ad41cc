/*
 * Walks a face's loops and each loop's uv-curves, and calls the edge healers set in MK_HEL_DATA.
 * HealLoopsOfFace starts the loop visitor, which calls the one-edge healer itself or goes through
 * HealEdgesOfLoop to the edge visitor. Both visitors grow the mark arrays just before a healer
 * runs and fetch the array pointers afterwards. A healer's own failure is logged and not returned
 * to the walk.
 */
#include "vuq_heal/primitives/surface_kind_healing/mkHelFace_internal.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <new>

namespace {

constexpr int kGrowAlloc = 1;
constexpr int kGrowEdge = 3;
constexpr int kGrowSurface = 4;

int st_GrowTo(_AX_BODY* pzBody, int iType, std::vector<int16_t>* pv)
{
    int32_t iMax = 0;
    if (ax_GetBodyMaxElementIndex(pzBody, iType, &iMax) != 0)
        return iType == AX_TYPE_EDGE ? kGrowEdge : kGrowSurface;
    // Ids index the array directly, so a largest id of 12 needs 13 entries; a negative maximum
    // still gives one entry.
    const size_t n = static_cast<size_t>(std::max(iMax, 0)) + 1;
    // The array never shrinks and new entries start at 0, so marks set by earlier healers survive
    // each growth.
    if (pv->size() < n) {
        try {
            pv->resize(n, 0);
        } catch (const std::bad_alloc&) {
            return kGrowAlloc;
        }
    }
    return 0;
}

// A healer's answer: failures are logged, refusals (negative) are nothing
// done and leave no record behind.
void st_Report(const char* acVisitor, const char* acHealer, int32_t nStackBefore, int iRc)
{
    if (iRc > 0)
        ax_Warn(acVisitor, iRc, acHealer);
    else if (iRc < 0)
        erClearTo(nStackBefore);
}

int32_t st_StackDepth()
{
    int32_t n = 0;
    erGetNum(&n);
    return n;
}

// The edge healers get the arrays only after they cover every id of the
// body; a growth that fails skips the healer.
int st_GrowMarks(mkhel::MK_HEL_DATA* d, const char* acVisitor)
{
    if (d->pzMarks == nullptr)
        return 0;
    // Growing may move the arrays, so pointers taken before this call must not be used after it.
    if (const int iRc = d->pzMarks->Grow())
        return ax_Fail(acVisitor, iRc, "MkHelMarks::Grow");
    return 0;
}

int16_t* st_EdgeMarks(mkhel::MK_HEL_DATA* d) { return d->pzMarks != nullptr ? d->pzMarks->EdgeMarks() : nullptr; }
int16_t* st_SurfaceMarks(mkhel::MK_HEL_DATA* d)
{
    return d->pzMarks != nullptr ? d->pzMarks->SurfaceMarks() : nullptr;
}

constexpr const char* kEdgeVisitor = "st_HealEdgeOnFace";
constexpr const char* kLoopVisitor = "st_HealLoopOnFace";

// One uv-curve: its edge and the edge of the next uv-curve of the loop go to
// the two-edge healer, which heals both and their common vertex. The last
// uv-curve is paired with the first.
int st_HealEdgeOnFace(AX_ELEMENT* pzUvc, int64_t lData)
{
    auto* d = reinterpret_cast<mkhel::MK_HEL_DATA*>(lData);
    AX_ELEMENT *pzNext = nullptr, *pzEdge = nullptr, *pzNextEdge = nullptr;
    if (ax_GetUvcNextInLoop(pzUvc, &pzNext) != 0)
        return ax_Fail(kEdgeVisitor, 11, "ax_GetUvcNextInLoop");
    // A uv-curve without successor has no second edge to pair with.
    if (pzNext == nullptr)
        return 0;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
        return ax_Fail(kEdgeVisitor, 12, "ax_GetUvcEdge");
    if (ax_GetUvcEdge(pzNext, &pzNextEdge) != 0)
        return ax_Fail(kEdgeVisitor, 13, "ax_GetUvcEdge");
    if (pzEdge == nullptr || pzNextEdge == nullptr)
        return 0;
    if (const int iRc = st_GrowMarks(d, kEdgeVisitor))
        return iRc;
    const int32_t n = st_StackDepth();
    // bSelfInt arrives in the healer as bSkipFreeEdges and iMode as bHealMarked. In a loop of
    // edges A, B, C the calls get (A, B), (B, C) and (C, A), so each edge comes first once.
    const int iRc = d->pfTwo(d->adTol, pzEdge, pzNextEdge, d->pzFace, d->bSelfInt, d->iMode, st_EdgeMarks(d),
                             st_SurfaceMarks(d));
    st_Report(kEdgeVisitor, d->acTwo, n, iRc);
    return 0;
}

// One loop: a loop of one uv-curve goes to the one-edge healer, a longer
// one through the edge visitor.
int st_HealLoopOnFace(AX_ELEMENT* pzLoop, int64_t lData)
{
    auto* d = reinterpret_cast<mkhel::MK_HEL_DATA*>(lData);
    AX_ELEMENT *pzFirst = nullptr, *pzNext = nullptr;
    if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0)
        return ax_Fail(kLoopVisitor, 11, "ax_GetLoopFirstUvc");
    if (pzFirst == nullptr)
        return 0;
    if (ax_GetUvcNextInLoop(pzFirst, &pzNext) != 0)
        return ax_Fail(kLoopVisitor, 11, "ax_GetUvcNextInLoop");
    if (pzNext == nullptr)
        return 0;
    // The uv-curves form a ring, so a loop of one has itself as successor.
    if (pzNext == pzFirst) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzFirst, &pzEdge) != 0)
            return ax_Fail(kLoopVisitor, 12, "ax_GetUvcEdge");
        if (pzEdge == nullptr || d->pfOne == nullptr)
            return 0;
        if (const int iRc = st_GrowMarks(d, kLoopVisitor))
            return iRc;
        const int32_t n = st_StackDepth();
        const int iRc = d->pfOne(d->adTol, pzEdge, d->pzFace, d->bSelfInt, st_EdgeMarks(d), st_SurfaceMarks(d));
        st_Report(kLoopVisitor, d->acOne, n, iRc);
        return 0;
    }
    // A failed edge walk is only logged, which keeps it from being reported as a failure of the
    // loop walk.
    if (const int iRc = mkhel::HealEdgesOfLoop(pzLoop, d))
        ax_Warn(kLoopVisitor, iRc, "ax_DoForAllWithDataByTableCheck");
    return 0;
}

} // namespace

int MkHelMarks::Grow()
{
    // Without a body the arrays stay empty and the mark queries answer 0.
    if (m_pzBody == nullptr)
        return 0;
    if (const int iRc = st_GrowTo(m_pzBody, AX_TYPE_EDGE, &m_vEdge))
        return iRc;
    return st_GrowTo(m_pzBody, AX_TYPE_TSUR, &m_vSurface);
}

int16_t MkHelMarks::EdgeMark(int32_t iId) const
{
    // The sign is tested before the cast, since a negative id would turn into a huge index.
    return iId >= 0 && static_cast<size_t>(iId) < m_vEdge.size() ? m_vEdge[static_cast<size_t>(iId)] : 0;
}

int16_t MkHelMarks::SurfaceMark(int32_t iId) const
{
    return iId >= 0 && static_cast<size_t>(iId) < m_vSurface.size() ? m_vSurface[static_cast<size_t>(iId)] : 0;
}

namespace mkhel {

int HealLoopsOfFace(MK_HEL_DATA* pzData)
{
    // The visitors take their data as a 64-bit integer, so the pointer is cast here and cast back
    // there.
    if (ax_DoForAllWithDataByTable(pzData->pzFace, AX_LIST_FACE_LOOP, st_HealLoopOnFace, 0,
                                   reinterpret_cast<int64_t>(pzData)) != 0)
        return ax_Fail(pzData->acName, 11, "ax_DoForAllWithDataByTable");
    return 0;
}

int HealEdgesOfLoop(AX_ELEMENT* pzLoop, MK_HEL_DATA* pzData)
{
    return ax_DoForAllWithDataByTableCheck(pzLoop, AX_LIST_LOOP_UVC, st_HealEdgeOnFace, 0,
                                           reinterpret_cast<int64_t>(pzData));
}

} // namespace mkhel
