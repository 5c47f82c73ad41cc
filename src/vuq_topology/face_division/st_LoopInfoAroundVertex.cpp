/*
 * Finds the loops that pass through a vertex and measures, for each passage, how far apart the two
 * edge curves end where the loop arrives and leaves. CreateLoopTableRelatedToVertex comes first
 * and yields the loop table, in which a loop may be repeated. CreateLoopInfoData turns each entry
 * into a record through SetLoopInfoData, which calls st_SetLoopDistance for the points and
 * distances, and then links records that share an edge. SortInfoTableByDistance can afterwards
 * reorder the records by gap, and FreeLoopInfoTable releases them. Functions report failure by a
 * nonzero code that is also pushed on the error stack.
 */
#include "vuq_topology/face_division/st_LoopInfoAroundVertex.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/factory/ax_CollectEdgesAroundVertex.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_utility/KutAutoPtr.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"

#include <algorithm>
#include <cmath>

namespace {

// Hands the code back so that a caller can log and return in one statement. The line number comes
// in as an argument because __LINE__ expanded here would name this helper instead of the failing
// call.
int Fail(const char* acFunction, int iCode, const char* acComment, int iLine)
{
    ax_ErrorPush(acFunction, iCode, acComment, __FILE__, iLine);
    return iCode;
}

double Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Frees the array but not the elements it lists. ax_free takes a void**, so it works on a local
// copy and the caller's pointer has to be cleared separately.
void FreeArray(AX_ELEMENT*** pppz)
{
    void* pv = *pppz;
    ax_free(&pv);
    *pppz = nullptr;
}

void FreeInfo(LOOP_INFO** ppzInfo)
{
    void* pv = *ppzInfo;
    ax_free(&pv);
    *ppzInfo = nullptr;
}

// How many edge terminals of the loop are the vertex; a closed edge at the
// vertex counts twice.
int CountTerminalsAtVertex(AX_ELEMENT* pzVertex, AX_ELEMENT* pzLoop, int* pnTerminal)
{
    // Errors are logged under the name of the calling function, and codes 8 and 9 belong to that
    // function's list of return codes.
    static const char* const acFn = "CreateLoopTableRelatedToVertex";
    *pnTerminal = 0;
    int nEdge = 0;
    AX_ELEMENT** ppzEdge = nullptr;
    if (ax_GetLoopAllEdge(pzLoop, &nEdge, &ppzEdge) != 0)
        return Fail(acFn, 8, "ax_GetLoopAllEdge Error", __LINE__);
    int iRc = 0;
    for (int i = 0; i < nEdge; ++i) {
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        if (ax_GetEdgeVertices(ppzEdge[i], &pzStart, &pzEnd) != 0) {
            iRc = Fail(acFn, 9, "ax_GetEdgeVertices Error", __LINE__);
            break;
        }
        *pnTerminal += (pzStart == pzVertex ? 1 : 0) + (pzEnd == pzVertex ? 1 : 0);
    }
    // Reached after a break as well, so the edge array is released on both paths.
    FreeArray(&ppzEdge);
    return iRc;
}

// The terminal of the edge's curve that lies at the vertex (1 start, 2 end).
int TerminalPoint(const double adTol[3], AX_ELEMENT* pzEdge, int iEnd, const double adVertex[3], int iCodeBase,
                  double adPoint[3], double* pdDistance)
{
    // The codes run from iCodeBase to iCodeBase + 4. The caller passes 2 for the first edge and 7
    // for the second, so 2 to 6 and 7 to 11 tell which side failed and at which step.
    static const char* const acFn = "st_SetLoopDistance";
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return Fail(acFn, iCodeBase, "ax_GetEdgeGeometryPtr Error", __LINE__);
    double t = 0.0;
    if (iEnd == 1) {
        if (ac_GetNbcStartParam(pzCurve, &t) != 0)
            return Fail(acFn, iCodeBase + 1, "ac_GetNbcStartParam Error", __LINE__);
    } else if (iEnd == 2) {
        if (ac_GetNbcEndParam(pzCurve, &t) != 0)
            return Fail(acFn, iCodeBase + 2, "ac_GetNbcEndParam Error", __LINE__);
    } else {
        // An undetermined end (-1) in the record arrives here and becomes an error, so no distance
        // is computed from an arbitrary terminal.
        return Fail(acFn, iCodeBase + 3, "Direction Error", __LINE__);
    }
    if (ax_gtptvc(adTol, 0, t, pzCurve, adPoint, nullptr, nullptr) != 0)
        return Fail(acFn, iCodeBase + 4, "ax_gtptvc Error", __LINE__);
    *pdDistance = Distance(adPoint, adVertex);
    return 0;
}

// Links the record's side (its first or second edge) with the earlier
// record k that uses the same edge.
void LinkSide(LOOP_INFO* pzInfo, bool bFirst, LOOP_INFO* pzOther)
{
    AX_ELEMENT* pzEdge = bFirst ? pzInfo->pzFirstEdge : pzInfo->pzSecondEdge;
    LOOP_INFO*& pzLink = bFirst ? pzInfo->pzFirstLink : pzInfo->pzSecondLink;
    // Both directions are set together. If the new record leaves on the edge on which record k
    // arrives, the new record's second link is k and k's first link is the new record. The link in
    // k is overwritten without a check: with three records on one edge, the first ends up pointing
    // to the third.
    if (pzEdge == pzOther->pzFirstEdge) {
        pzLink = pzOther;
        pzOther->pzFirstLink = pzInfo;
    } else if (pzEdge == pzOther->pzSecondEdge) {
        pzLink = pzOther;
        pzOther->pzSecondLink = pzInfo;
    }
}

} // namespace

// Walks the uv-curves of each edge at the vertex, so a loop is met once for every uv-curve it has
// there and the repeats must be filtered. The outputs are reset first and filled at the very end,
// so a failed call leaves the caller nothing to free.
int CreateLoopTableRelatedToVertex(AX_ELEMENT* pzVertex, int* pnLoop, AX_ELEMENT*** pppzLoop)
{
    static const char* const acFn = "CreateLoopTableRelatedToVertex";
    if (pnLoop == nullptr || pppzLoop == nullptr)
        return Fail(acFn, 1, "NULL pointer", __LINE__);
    *pnLoop = 0;
    *pppzLoop = nullptr;

    int nEdge = 0;
    AX_ELEMENT** ppzEdge = nullptr;
    if (ax_CollectAllNonDegenEdgesAroundVertex(pzVertex, &nEdge, &ppzEdge) != 0)
        return Fail(acFn, 1, "ax_CollectAllNonDegenEdgesAroundVertex Error", __LINE__);

    int iRc = 0;
    int nUvcSum = 0;
    for (int i = 0; i < nEdge; ++i) {
        int nUvc = 0;
        if (ax_GetEdgeNumUvc(ppzEdge[i], &nUvc) != 0) {
            iRc = Fail(acFn, 2, "ax_GetEdgeNumUvc Error", __LINE__);
            break;
        }
        nUvcSum += nUvc;
    }
    // Without uv-curves, as at a vertex that has just wire edges, this is a success with no table:
    // the count stays 0 and the pointer null.
    if (iRc != 0 || nUvcSum == 0) {
        FreeArray(&ppzEdge);
        return iRc;
    }

    void* pv = nullptr;
    if (ax_calloc(2 * static_cast<size_t>(nUvcSum), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr) {
        FreeArray(&ppzEdge);
        return Fail(acFn, 3, "ax_calloc Error", __LINE__);
    }
    AX_ELEMENT** ppzLoop = static_cast<AX_ELEMENT**>(pv);
    // One visit to a uv-curve appends at most one entry. The check against nRoom below keeps the
    // writes inside the array even if a ring yields more uv-curves than were counted.
    const int nRoom = 2 * nUvcSum;
    int nLoop = 0;

    for (int i = 0; i < nEdge && iRc == 0; ++i) {
        AX_ELEMENT* pzFirst = nullptr;
        if (ax_GetEdgeFirstUvc(ppzEdge[i], &pzFirst) != 0) {
            iRc = Fail(acFn, 4, "ax_GetEdgeFirstUvc Error", __LINE__);
            break;
        }
        AX_ELEMENT* pzUvc = pzFirst;
        // The uv-curves of an edge form a ring; the count bounds a broken one.
        for (int nStep = 0; pzUvc != nullptr && nStep <= nUvcSum; ++nStep) {
            AX_ELEMENT* pzLoop = nullptr;
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0) {
                iRc = Fail(acFn, 5, "ax_GetUvcLoop Error", __LINE__);
                break;
            }
            if (pzLoop != nullptr && ax_GetLoopFace(pzLoop, &pzFace) != 0) {
                iRc = Fail(acFn, 6, "ax_GetLoopFace Error", __LINE__);
                break;
            }
            // A uv-curve without a loop, or whose loop has no face, contributes nothing.
            if (pzLoop != nullptr && pzFace != nullptr) {
                const int nSeen = static_cast<int>(std::count(ppzLoop, ppzLoop + nLoop, pzLoop));
                bool bAppend = nSeen == 0;
                if (!bAppend) {
                    int iStatus = 0;
                    if (ax_GetFaceCreateStatus(pzFace, &iStatus) != 0) {
                        iRc = Fail(acFn, 7, "ax_GetFaceCreateStatus Error", __LINE__);
                        break;
                    }
                    if (iStatus == 3) {
                        int nTerminal = 0;
                        if ((iRc = CountTerminalsAtVertex(pzVertex, pzLoop, &nTerminal)) != 0)
                            break;
                        // One entry per two terminals. A bow tie with four terminals at the vertex
                        // is met four times: with one entry 2 < 4 adds a second, with two entries
                        // 4 < 4 adds no more. An ordinary corner has two terminals and stays at
                        // one entry.
                        bAppend = nTerminal > 2 && 2 * nSeen < nTerminal;
                    }
                }
                if (bAppend && nLoop < nRoom)
                    ppzLoop[nLoop++] = pzLoop;
            }
            AX_ELEMENT* pzNext = nullptr;
            if (ax_GetUvcNextInEdge(pzUvc, &pzNext) != 0) {
                iRc = Fail(acFn, 8, "ax_GetUvcNextInEdge Error", __LINE__);
                break;
            }
            // Coming back to the first uv-curve closes the ring and ends the walk.
            pzUvc = pzNext == pzFirst ? nullptr : pzNext;
        }
    }
    FreeArray(&ppzEdge);
    if (iRc != 0) {
        FreeArray(&ppzLoop);
        return iRc;
    }
    *pnLoop = nLoop;
    *pppzLoop = ppzLoop;
    return 0;
}

// Walks the loop from its first non-degenerate uv-curve and counts arrivals at the vertex. In a
// bow tie of edges 0 to 5, all run forward from the vertex and walked from edge 0, passage 0
// arrives on edge 2 and leaves on 3, while passage 1 arrives on 5 and leaves on 0.
int SetLoopInfoData(AX_ELEMENT* pzVertex, AX_ELEMENT* pzLoop, int iOccurrence, LOOP_INFO** ppzInfo)
{
    static const char* const acFn = "SetLoopInfoData";
    if (ppzInfo == nullptr)
        return Fail(acFn, 1, "NULL pointer", __LINE__);
    AX_ELEMENT* pzFirstUvc = nullptr;
    if (ax_GetNonDegenUvcFirstInLoop(pzLoop, &pzFirstUvc) != 0)
        return Fail(acFn, 1, "ax_GetNonDegenUvcFirstInLoop Error", __LINE__);
    if (pzFirstUvc == nullptr)
        return Fail(acFn, 2, "Null FirstUvc in Loop", __LINE__);

    int nPassage = 0;
    AX_ELEMENT* pzUvc = pzFirstUvc;
    do {
        AX_ELEMENT* pzEdge = nullptr;
        int iFlag = 0;
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
            return Fail(acFn, 3, "ax_GetUvcEdge Error", __LINE__);
        if (ax_GetUvcDirectionFlag(pzUvc, &iFlag) != 0)
            return Fail(acFn, 4, "ax_GetUvcDirectionFlag Error", __LINE__);
        if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
            return Fail(acFn, 5, "ax_GetEdgeVertices Error", __LINE__);
        // A uv-curve run forward (1) arrives at its edge's end vertex, one run backward (-1) at
        // the start vertex. Any other flag gives null and cannot match.
        AX_ELEMENT* pzArrival = iFlag == 1 ? pzEnd : iFlag == -1 ? pzStart : nullptr;
        // The count goes up only when the vertex matches, because the earlier conditions
        // short-circuit. The order of the tests matters.
        if (pzArrival != nullptr && pzArrival == pzVertex && nPassage++ == iOccurrence) {
            void* pv = nullptr;
            // The links are not set in this function. CreateLoopInfoData reads null as "not linked
            // yet", so it depends on the record starting out zeroed.
            if (ax_calloc(1, sizeof(LOOP_INFO), &pv) != 0 || pv == nullptr)
                return Fail(acFn, 6, "ax_calloc Error", __LINE__);
            LOOP_INFO* pzInfo = static_cast<LOOP_INFO*>(pv);
            int iRc = 0;
            if (ax_GetLoopFace(pzLoop, &pzInfo->pzFace) != 0)
                iRc = Fail(acFn, 61, "ax_GetLoopFace Error", __LINE__);
            pzInfo->pzLoop = pzLoop;
            pzInfo->pzFirstUvc = pzUvc;
            pzInfo->pzFirstEdge = pzEdge;
            pzInfo->iFirstEnd = iFlag == 1 ? 2 : iFlag == -1 ? 1 : -1;
            AX_ELEMENT* pzSecond = nullptr;
            int iSecondFlag = 0;
            // From here each step runs only if the previous ones succeeded, so that every failure
            // ends at the one place that frees the new record.
            if (iRc == 0 && ax_GetNonDegenUvcNextInLoop(pzUvc, &pzSecond) != 0)
                iRc = Fail(acFn, 7, "ax_GetNonDegenUvcNextInLoop Error", __LINE__);
            if (iRc == 0 && ax_GetUvcEdge(pzSecond, &pzInfo->pzSecondEdge) != 0)
                iRc = Fail(acFn, 8, "ax_GetUvcEdge Error", __LINE__);
            if (iRc == 0 && ax_GetUvcDirectionFlag(pzSecond, &iSecondFlag) != 0)
                iRc = Fail(acFn, 9, "ax_GetUvcDirectionFlag Error", __LINE__);
            if (iRc == 0) {
                pzInfo->pzSecondUvc = pzSecond;
                // The mirror image of iFirstEnd: the loop leaves here, so a forward uv-curve
                // touches the vertex with its edge's start (1) and a backward one with its end
                // (2).
                pzInfo->iSecondEnd = iSecondFlag == 1 ? 1 : iSecondFlag == -1 ? 2 : -1;
                if ((iRc = st_SetLoopDistance(pzVertex, pzInfo)) != 0)
                    ax_ErrorPush(acFn, iRc, "SetLoopDistance Error", __FILE__, __LINE__);
            }
            if (iRc != 0) {
                FreeInfo(&pzInfo);
                return iRc;
            }
            // The old record is released only once the new one is complete, so a failure leaves
            // the caller's record as it was.
            FreeInfo(ppzInfo);
            *ppzInfo = pzInfo;
            return 0;
        }
        AX_ELEMENT* pzNext = nullptr;
        if (ax_GetNonDegenUvcNextInLoop(pzUvc, &pzNext) != 0)
            return Fail(acFn, 10, "ax_GetNonDegenUvcNextInLoop Error", __LINE__);
        pzUvc = pzNext;
    } while (pzUvc != nullptr && pzUvc != pzFirstUvc);
    ax_ErrorPush(acFn, -1, "cannot find the vertex in the table", __FILE__, __LINE__);
    return -1;
}

// Needs both edges and both end markers already set in the record.
int st_SetLoopDistance(AX_ELEMENT* pzVertex, LOOP_INFO* pzInfo)
{
    static const char* const acFn = "st_SetLoopDistance";
    double adVertex[3] = {0, 0, 0};
    if (pzInfo == nullptr || ax_GetVertexGeometry(pzVertex, adVertex) != 0)
        return Fail(acFn, 1, "ax_GetVertexGeometry Error", __LINE__);
    double adTol[3] = {0, 0, 0};
    if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
        return Fail(acFn, 1, "ax_GetModelCalcTolerances Error", __LINE__);
    int iRc = TerminalPoint(adTol, pzInfo->pzFirstEdge, pzInfo->iFirstEnd, adVertex, 2, pzInfo->adFirstPoint,
                            &pzInfo->dFirstDistance);
    if (iRc == 0)
        iRc = TerminalPoint(adTol, pzInfo->pzSecondEdge, pzInfo->iSecondEnd, adVertex, 7, pzInfo->adSecondPoint,
                            &pzInfo->dSecondDistance);
    if (iRc != 0)
        return iRc;
    // Measured between the two curve ends, not through the vertex: ends at (0.02, -0.05, 0) and
    // (0, 0, 0) give about 0.054, and two ends that coincide away from the vertex give 0.
    pzInfo->dGap = Distance(pzInfo->adFirstPoint, pzInfo->adSecondPoint);
    return 0;
}

int CreateLoopInfoData(AX_ELEMENT* pzVertex, int nLoop, AX_ELEMENT** ppzLoop, LOOP_INFO*** pppzInfo)
{
    static const char* const acFn = "CreateLoopInfoData";
    if (pppzInfo == nullptr || nLoop < 0 || (nLoop > 0 && ppzLoop == nullptr))
        return Fail(acFn, 1, "NULL pointer", __LINE__);
    // An existing table must have room for nLoop pointers. Refilling puts record i back at loop
    // entry i, which undoes an earlier sort, and pointers to the old records become invalid.
    if (*pppzInfo == nullptr && nLoop > 0) {
        void* pv = nullptr;
        if (ax_calloc(static_cast<size_t>(nLoop), sizeof(LOOP_INFO*), &pv) != 0 || pv == nullptr)
            return Fail(acFn, 1, "ax_calloc Error", __LINE__);
        *pppzInfo = static_cast<LOOP_INFO**>(pv);
    }
    LOOP_INFO** ppzInfo = *pppzInfo;
    for (int i = 0; i < nLoop; ++i) {
        // Earlier entries of the same loop give the passage number: a table A, B, A yields 0, 0,
        // 1.
        const int iOccurrence = static_cast<int>(std::count(ppzLoop, ppzLoop + i, ppzLoop[i]));
        if (SetLoopInfoData(pzVertex, ppzLoop[i], iOccurrence, &ppzInfo[i]) != 0) {
            // This also frees a table that the caller passed in, and sets the caller's pointer to
            // null.
            FreeLoopInfoTable(nLoop, pppzInfo);
            return Fail(acFn, 1, "SetLoopInfoData Error", __LINE__);
        }
        LOOP_INFO* pzInfo = ppzInfo[i];
        // Links reach back to records before i only. During a refill the later entries are still
        // old records waiting to be freed.
        for (int k = 0; k < i; ++k) {
            if (pzInfo->pzFirstLink == nullptr)
                LinkSide(pzInfo, true, ppzInfo[k]);
            if (pzInfo->pzSecondLink == nullptr)
                LinkSide(pzInfo, false, ppzInfo[k]);
        }
    }
    return 0;
}

// Links point to records rather than table places, so they survive sorting, but the records no
// longer line up with the loop table.
int SortInfoTableByDistance(int nInfo, LOOP_INFO** ppzInfo)
{
    if (ppzInfo == nullptr || nInfo < 2)
        return 0;
    // Stable, so that equal gaps keep the table's order and no result hangs
    // on where the records were allocated.
    std::stable_sort(ppzInfo, ppzInfo + nInfo,
                     [](const LOOP_INFO* a, const LOOP_INFO* b) { return a->dGap > b->dGap; });
    return 0;
}

// nInfo must be the table's full count, or the remaining records are not released. A second call
// finds a null table and returns at once.
void FreeLoopInfoTable(int nInfo, LOOP_INFO*** pppzInfo)
{
    if (pppzInfo == nullptr || *pppzInfo == nullptr)
        return;
    for (int i = 0; i < nInfo; ++i)
        FreeInfo(&(*pppzInfo)[i]);
    void* pv = *pppzInfo;
    ax_free(&pv);
    *pppzInfo = nullptr;
}
