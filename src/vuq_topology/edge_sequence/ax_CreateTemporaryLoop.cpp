#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"

#include "vuq_topology/seam_pole/ax_CompleteUvcConnectionInFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

enum : int {
    AX_TL_NO_EDGES = -1,
    AX_TL_NULL = 1,
    AX_TL_ADD_LOOP = 11,
    AX_TL_ADD_UVC = 12,
    AX_TL_APPEND_UVC = 13,
    AX_TL_SINGLE_VERTICES = 20,
    AX_TL_DIRECTIONS = 21,
    AX_TL_FIRST_VERTICES = 22,
    AX_TL_LAST_VERTICES = 31,
    AX_TL_INTERNAL = 99,
};

// Codes of one end of the chain: reading the end uv-curve, setting its
// flag, reading its neighbour, setting the neighbour's flag.
struct EndCodes {
    int iVertices, iRead, iSet, iReadNext, iSetNext;
};
constexpr EndCodes kFirstEnd = {AX_TL_FIRST_VERTICES, 23, 24, 25, 26};
constexpr EndCodes kLastEnd = {AX_TL_LAST_VERTICES, 32, 33, 34, 35};

// A loop that a failure leaves is deleted with its uv-curves, so that no
// faceless loop stays in the body; the caller gets a null handle.
class FailedLoopDeleter {
public:
    explicit FailedLoopDeleter(AX_ELEMENT** ppzLoop) : m_ppzLoop(ppzLoop) {}
    FailedLoopDeleter(const FailedLoopDeleter&) = delete;
    FailedLoopDeleter& operator=(const FailedLoopDeleter&) = delete;
    ~FailedLoopDeleter()
    {
        if (m_bKeep || *m_ppzLoop == nullptr)
            return;
        if (ax_dellop(1, *m_ppzLoop) != 0)
            ax_Warn("ax_CreateTemporaryLoop2", 0, "ax_dellop");
        *m_ppzLoop = nullptr;
    }
    void Keep() { m_bKeep = true; }

private:
    AX_ELEMENT** m_ppzLoop;
    bool m_bKeep = false;
};

// One vertex; a missing vertex meets nothing.
bool st_Same(const AX_ELEMENT* a, const AX_ELEMENT* b)
{
    return a != nullptr && a == b;
}

// The flags of two neighbours from the vertex they share, tested start to
// start, start to end, end to start, end to end; false when they share none.
bool st_PairDirections(AX_ELEMENT* s0, AX_ELEMENT* e0, AX_ELEMENT* s1, AX_ELEMENT* e1, int* piFirst, int* piSecond)
{
    if (st_Same(s0, s1))
        *piFirst = -1, *piSecond = 1;
    else if (st_Same(s0, e1))
        *piFirst = -1, *piSecond = -1;
    else if (st_Same(e0, s1))
        *piFirst = 1, *piSecond = 1;
    else if (st_Same(e0, e1))
        *piFirst = 1, *piSecond = -1;
    else
        return false;
    return true;
}

// Sets the flags of one end pair of an open chain. 0 done, -1 the pair
// shares no vertex (the early stop), else the failing step's code.
int st_SetEndPair(AX_ELEMENT* pzLoop, AX_ELEMENT* pzEdge0, AX_ELEMENT* pzEdge1, bool bLast)
{
    static const char* const acName = "ax_CreateTemporaryLoop2";
    const EndCodes& c = bLast ? kLastEnd : kFirstEnd;
    AX_ELEMENT *s0 = nullptr, *e0 = nullptr, *s1 = nullptr, *e1 = nullptr;
    if (ax_GetEdgeVertices(pzEdge0, &s0, &e0) != 0 || ax_GetEdgeVertices(pzEdge1, &s1, &e1) != 0)
        return ax_Fail(acName, c.iVertices, "ax_GetEdgeVertices");
    int iFirst = 0, iSecond = 0;
    if (!st_PairDirections(s0, e0, s1, e1, &iFirst, &iSecond))
        return -1;
    // The first end: the loop's first uv-curve and the one after it. The
    // last end: the loop's last uv-curve and the one before it.
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0 || pzFirst == nullptr)
        return ax_Fail(acName, c.iRead, "ax_GetLoopFirstUvc");
    AX_ELEMENT* pzEnd = pzFirst;
    if (bLast && (ax_GetUvcPrevInLoop(pzFirst, &pzEnd) != 0 || pzEnd == nullptr))
        return ax_Fail(acName, c.iRead, "ax_GetUvcPrevInLoop");
    if (ax_SetUvcDirectionFlag(pzEnd, bLast ? iSecond : iFirst) != 0)
        return ax_Fail(acName, c.iSet, "ax_SetUvcDirectionFlag");
    AX_ELEMENT* pzNear = nullptr;
    const int iRc = bLast ? ax_GetUvcPrevInLoop(pzEnd, &pzNear) : ax_GetUvcNextInLoop(pzEnd, &pzNear);
    if (iRc != 0 || pzNear == nullptr)
        return ax_Fail(acName, c.iReadNext, bLast ? "ax_GetUvcPrevInLoop" : "ax_GetUvcNextInLoop");
    if (ax_SetUvcDirectionFlag(pzNear, bLast ? iFirst : iSecond) != 0)
        return ax_Fail(acName, c.iSetNext, "ax_SetUvcDirectionFlag");
    return 0;
}

int st_CreateTemporaryLoop(int nCount, AX_ELEMENT** apzEdge, AX_ELEMENT* pzTSur, AX_ELEMENT** ppzLoop,
                           int* pbOpen)
{
    static const char* const acName = "ax_CreateTemporaryLoop2";
    if (nCount < 1)
        return AX_TL_NO_EDGES;
    if (apzEdge == nullptr || ppzLoop == nullptr)
        return ax_Fail(acName, AX_TL_NULL, "NULL pointer");
    *ppzLoop = nullptr;
    FailedLoopDeleter zDeleter(ppzLoop);
    if (ax_addlop2(nullptr, -1, ppzLoop) != 0 || *ppzLoop == nullptr)
        return ax_Fail(acName, AX_TL_ADD_LOOP, "ax_addlop2");
    for (int i = 0; i < nCount; ++i) {
        AX_ELEMENT* pzUvc = nullptr;
        if (ax_adduv2(pzTSur, apzEdge[i], nullptr, 0, -1, 0, 0, 0, nullptr, nullptr, &pzUvc) != 0)
            return ax_Fail(acName, AX_TL_ADD_UVC, "ax_adduv2");
        if (ax_atlpuv2(*ppzLoop, pzUvc) != 0) {
            // Not in the loop yet, so the loop's deletion would miss it.
            if (ax_deluvc(1, pzUvc) != 0)
                ax_Warn(acName, 0, "ax_deluvc");
            return ax_Fail(acName, AX_TL_APPEND_UVC, "ax_atlpuv2");
        }
    }

    int bClosed = 0;
    if (nCount == 1) {
        AX_ELEMENT *s = nullptr, *e = nullptr;
        if (ax_GetEdgeVertices(apzEdge[0], &s, &e) != 0)
            return ax_Fail(acName, AX_TL_SINGLE_VERTICES, "ax_GetEdgeVertices");
        bClosed = st_Same(s, e) ? 1 : 0;
    } else if (ax_AreTerminalEdgesOfClosedLoop(apzEdge[0], apzEdge[nCount - 1], nCount, &bClosed) != 0) {
        return ax_Fail(acName, AX_TL_DIRECTIONS, "ax_AreTerminalEdgesOfClosedLoop");
    }

    // The end uv-curves of an open chain have one neighbour only: their
    // flags come from the vertex they share with it.
    if (bClosed == 0 && nCount >= 2) {
        for (bool bLast : {false, true}) {
            const int i0 = bLast ? nCount - 2 : 0;
            const int iRc = st_SetEndPair(*ppzLoop, apzEdge[i0], apzEdge[i0 + 1], bLast);
            if (iRc == -1) {
                // Disconnected ends: what is set stays, the chain is open.
                zDeleter.Keep();
                if (pbOpen != nullptr)
                    *pbOpen = 1;
                return 0;
            }
            if (iRc != 0)
                return iRc;
        }
    }
    if (ax_CheckUvcDirectionSimple(*ppzLoop) != 0)
        return ax_Fail(acName, AX_TL_DIRECTIONS, "ax_CheckUvcDirectionSimple");
    zDeleter.Keep();
    if (pbOpen != nullptr)
        *pbOpen = bClosed != 0 ? 0 : 1;
    return 0;
}

} // namespace

int ax_CreateTemporaryLoop2(int nCount, AX_ELEMENT** apzEdge, AX_ELEMENT* pzTSur, AX_ELEMENT** ppzLoop,
                            int* pbOpen)
{
    return KXU_GUARD_RC("ax_CreateTemporaryLoop2", static_cast<int>(AX_TL_INTERNAL),
                        [&] { return st_CreateTemporaryLoop(nCount, apzEdge, pzTSur, ppzLoop, pbOpen); });
}

int ax_CreateTemporaryLoop(int nCount, AX_ELEMENT** apzEdge, AX_ELEMENT** ppzLoop, int* pbOpen)
{
    return ax_CreateTemporaryLoop2(nCount, apzEdge, nullptr, ppzLoop, pbOpen);
}

int ax_AreTerminalEdgesOfClosedLoop(AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast, int nCount, int* pbClosed)
{
    static const char* const acName = "ax_AreTerminalEdgesOfClosedLoop";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_TL_INTERNAL), [&] {
        if (pbClosed == nullptr)
            return ax_Fail(acName, AX_TL_NULL, "NULL pointer");
        *pbClosed = 0;
        AX_ELEMENT *s1 = nullptr, *e1 = nullptr, *s2 = nullptr, *e2 = nullptr;
        if (ax_GetEdgeVertices(pzFirst, &s1, &e1) != 0)
            return ax_Fail(acName, 11, "ax_GetEdgeVertices");
        if (nCount == 1) {
            *pbClosed = st_Same(s1, e1) ? 1 : 0;
            return 0;
        }
        if (ax_GetEdgeVertices(pzLast, &s2, &e2) != 0)
            return ax_Fail(acName, 11, "ax_GetEdgeVertices");
        if (nCount == 2)
            *pbClosed = (st_Same(s1, s2) && st_Same(e1, e2)) || (st_Same(s1, e2) && st_Same(e1, s2)) ? 1 : 0;
        else
            *pbClosed = st_Same(s1, s2) || st_Same(s1, e2) || st_Same(e1, s2) || st_Same(e1, e2) ? 1 : 0;
        return 0;
    });
}
