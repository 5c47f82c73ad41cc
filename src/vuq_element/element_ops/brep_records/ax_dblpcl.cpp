/*
 * Looks for a gap in a loop by walking its ring of uv-curves and comparing vertices. Each uv-curve
 * is reduced to its edge and its start and end vertices in loop direction; the end of one must be
 * the start of the next. The walk stops at the first mismatch and reports the two edge ids, or
 * ends without a find once the joint back to the first uv-curve has been checked.
 */
#include "vuq_element/element_ops/brep_records/ax_dblpcl.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

const int RC_INTERNAL = 99;
const int RC_NO_DIRECTION = 1;

struct st_UvcEnds {
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
};

// The edge of a uv-curve and its start and end vertices in loop direction.
// 0; 1 "Direction is not set"; else the failing callee's code.
int st_GetVerticesOfUVC(AX_ELEMENT* pzUvc, st_UvcEnds* pzEnds)
{
    static const char* const acName = "st_GetVerticesOfUVC";
    int iDirection = 0;
    // The comma expression records the error at this level and then returns the callee's code, not
    // the result of the recording call.
    if (const int iRc = ax_GetUvcDirectionFlag(pzUvc, &iDirection))
        return ax_ErrorPushHere(acName, iRc, "ax_GetUvcDirectionFlag"), iRc;
    if (iDirection != 1 && iDirection != -1)
        return ax_Fail(acName, RC_NO_DIRECTION, "Direction is not set");
    if (const int iRc = ax_GetUvcEdge(pzUvc, &pzEnds->pzEdge))
        return ax_ErrorPushHere(acName, iRc, "ax_GetUvcEdge"), iRc;
    AX_ELEMENT* pzEdgeStart = nullptr;
    AX_ELEMENT* pzEdgeEnd = nullptr;
    if (const int iRc = ax_GetEdgeStartVertex(pzEnds->pzEdge, &pzEdgeStart))
        return ax_ErrorPushHere(acName, iRc, "ax_GetEdgeStartVertex"), iRc;
    if (const int iRc = ax_GetEdgeEndVertex(pzEnds->pzEdge, &pzEdgeEnd))
        return ax_ErrorPushHere(acName, iRc, "ax_GetEdgeEndVertex"), iRc;
    // An edge from A to B gives start A and end B with direction 1, but start B and end A with
    // direction -1. Without this swap, properly joined uv-curves of opposite directions would look
    // open.
    pzEnds->pzStart = iDirection == 1 ? pzEdgeStart : pzEdgeEnd;
    pzEnds->pzEnd = iDirection == 1 ? pzEdgeEnd : pzEdgeStart;
    return 0;
}

} // namespace

int ax_dblpcl(AX_ELEMENT* pzLoop, int* pbFound, int32_t* piEdgeId1, int32_t* piEdgeId2)
{
    static const char* const acName = "ax_dblpcl";
    return KXU_GUARD_RC(acName, RC_INTERNAL, [&] {
        if (pbFound == nullptr || piEdgeId1 == nullptr || piEdgeId2 == nullptr)
            return ax_Fail(acName, RC_INTERNAL, "NULL pointer");
        *pbFound = 0;
        AX_ELEMENT* pzFirst = nullptr;
        if (const int iRc = ax_GetLoopFirstUvc(pzLoop, &pzFirst))
            return ax_ErrorPushHere(acName, iRc, "ax_GetLoopFirstUvc"), iRc;
        if (pzFirst == nullptr)
            return 0;
        st_UvcEnds zPrevious;
        if (const int iRc = st_GetVerticesOfUVC(pzFirst, &zPrevious))
            return ax_ErrorPushHere(acName, iRc, "st_GetVerticesOfUVC"), iRc;
        AX_ELEMENT* pzCurrent = pzFirst;
        // A ring: the walk ends back at the first uv-curve, whose joint with
        // the last one is checked on the way in.
        for (;;) {
            AX_ELEMENT* pzNext = nullptr;
            if (const int iRc = ax_GetUvcNextInLoop(pzCurrent, &pzNext))
                return ax_ErrorPushHere(acName, iRc, "ax_GetUvcNextInLoop"), iRc;
            // A uv-curve that is its own successor, or has none, leaves no joint to compare.
            if (pzNext == nullptr || pzNext == pzCurrent)
                return 0;
            st_UvcEnds zNext;
            if (const int iRc = st_GetVerticesOfUVC(pzNext, &zNext))
                return ax_ErrorPushHere(acName, iRc, "st_GetVerticesOfUVC"), iRc;
            // Vertices are compared by pointer, so two different vertex elements at the same
            // position count as a gap.
            if (zNext.pzStart != zPrevious.pzEnd) {
                // Both ids are read into locals before any output is written, so a failed read
                // leaves the found flag at 0 and the caller's ids unchanged.
                int32_t iId1 = 0, iId2 = 0;
                if (const int iRc = ax_getidx(zPrevious.pzEdge, &iId1))
                    return ax_ErrorPushHere(acName, iRc, "ax_getidx"), iRc;
                if (const int iRc = ax_getidx(zNext.pzEdge, &iId2))
                    return ax_ErrorPushHere(acName, iRc, "ax_getidx"), iRc;
                *pbFound = 1;
                *piEdgeId1 = iId1;
                *piEdgeId2 = iId2;
                return 0;
            }
            // This test must follow the vertex comparison. With uv-curves a, b and c the joints
            // a-b, b-c and c-a are compared; testing first would skip c-a.
            if (pzNext == pzFirst)
                return 0;
            zPrevious = zNext;
            pzCurrent = pzNext;
        }
    });
}
