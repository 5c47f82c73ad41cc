/*
 * Tells whether a vertex, trimmed surface, face or edge counts as modified, by testing its own
 * modification counter and then that of the geometry it holds. With the neighbour flag set, a face
 * also looks at the edges of its loops and an edge at the faces that use it. The edge and face
 * checks reach each other, the face by way of st_CheckLoopIsModified, but each passes 0 as the
 * neighbour flag, which ends the recursion after one level. The search stops at the first
 * modification found. The answer comes back through pbModified, while the return value is only 0
 * or an error code.
 */
#include "vuq_element/heal_helper/ax_CheckElementIsModified.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/body_model/ax_GetPointData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// The counter of an element or holder above 0; false with *piRc set when
// it cannot be read.
template <class F>
bool st_Counter(F&& fnRead, AX_ELEMENT* pz, int iCode, int* piRc, bool* pbModified)
{
    int n = 0;
    // On a failed read the flag keeps its old value and only the caller's code is set. A counter
    // of 3 gives true, 0 gives false.
    if (fnRead(pz, &n) != 0) {
        *piRc = iCode;
        return false;
    }
    *pbModified = n > 0;
    return true;
}

// Declared ahead because the face check calls it while its body calls the edge check. Reopening
// the unnamed namespace further down defines this same function.
int st_CheckLoopIsModified(AX_ELEMENT* pzLoop, int* pbModified);

} // namespace

// The vertex's own counter settles the matter when it is above 0; the point is looked up only
// otherwise. A vertex without a point is judged by its own counter alone.
int ax_CheckVertexIsModified(AX_ELEMENT* pzVertex, int* pbModified)
{
    static const char* const acName = "ax_CheckVertexIsModified";
    if (pbModified == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbModified = 0;
    int iRc = 0;
    bool b = false;
    if (!st_Counter(ax_GetVertexAllModifyNum, pzVertex, 11, &iRc, &b))
        return ax_Fail(acName, iRc, "ax_GetVertexAllModifyNum");
    if (!b) {
        AX_ELEMENT* pzPoint = nullptr;
        if (ax_GetVertexPoint(pzVertex, &pzPoint) != 0)
            return ax_Fail(acName, 12, "ax_GetVertexPoint");
        // The short-circuit keeps a missing point from being read and from counting as an error.
        if (pzPoint != nullptr && !st_Counter(ax_GetPointAllModifyNum, pzPoint, 13, &iRc, &b))
            return ax_Fail(acName, iRc, "ax_GetPointAllModifyNum");
    }
    *pbModified = b ? 1 : 0;
    return 0;
}

int ax_CheckTSurIsModified(AX_ELEMENT* pzTSur, int* pbModified)
{
    static const char* const acName = "ax_CheckTSurIsModified";
    if (pbModified == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int iRc = 0;
    bool b = false;
    if (!st_Counter(ax_GetTSurAllModifyNum, pzTSur, 11, &iRc, &b))
        return ax_Fail(acName, iRc, "ax_GetTSurAllModifyNum");
    if (!b) {
        AX_ELEMENT* pzSurface = nullptr;
        if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0)
            return ax_Fail(acName, 12, "ax_GetTSurSurface");
        if (pzSurface != nullptr && !st_Counter(ax_GetSurfAllModifyNum, pzSurface, 13, &iRc, &b))
            return ax_Fail(acName, iRc, "ax_GetSurfAllModifyNum");
    }
    // Writes only a 1 and otherwise leaves the flag as it was. ax_CheckFaceIsModified clears the
    // flag before it calls.
    if (b)
        *pbModified = 1;
    return 0;
}

// Goes from the cheapest test to the widest: the face's counter, its trimmed surface with the
// surface below, then the loops. If only a point at one of its corners was modified, the answer is
// 1 with bNeighbour set and 0 without.
int ax_CheckFaceIsModified(AX_ELEMENT* pzFace, int bNeighbour, int* pbModified)
{
    static const char* const acName = "ax_CheckFaceIsModified";
    if (pbModified == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbModified = 0;
    int iRc = 0;
    bool b = false;
    if (!st_Counter(ax_GetFaceAllModifyNum, pzFace, 11, &iRc, &b))
        return ax_Fail(acName, iRc, "ax_GetFaceAllModifyNum");
    if (b) {
        *pbModified = 1;
        return 0;
    }
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0)
        return ax_Fail(acName, 21, "ax_GetFaceTSur");
    // The caller's flag is handed straight down, so a hit in the trimmed surface is already the
    // answer tested next.
    if (pzTSur != nullptr && ax_CheckTSurIsModified(pzTSur, pbModified) != 0)
        return ax_Fail(acName, 22, "ax_CheckTSurIsModified");
    if (*pbModified == 1 || bNeighbour == 0)
        return 0;
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetFaceFirstLoop(pzFace, &pzFirst) != 0)
        return ax_Fail(acName, 31, "ax_GetFaceFirstLoop");
    AX_ELEMENT* pzLoop = pzFirst;
    // Copes with both a list that ends in null and a ring that returns to its first loop. A face
    // without loops skips the walk and stays unmodified.
    while (pzLoop != nullptr) {
        if (st_CheckLoopIsModified(pzLoop, pbModified) != 0)
            return ax_Fail(acName, 32, "st_CheckLoopIsModified");
        // The return has to come before the next loop is checked, since st_CheckLoopIsModified
        // clears the flag on entry and would wipe out this hit.
        if (*pbModified == 1)
            return 0;
        if (ax_GetLoopNextInFace(pzLoop, &pzLoop) != 0)
            return ax_Fail(acName, 33, "ax_GetLoopNextInFace");
        if (pzLoop == pzFirst)
            break;
    }
    return 0;
}

// An edge's vertices belong to the basic check and are tested even when bNeighbour is 0. Only the
// faces around it depend on the flag.
int ax_CheckEdgeIsModified(AX_ELEMENT* pzEdge, int bNeighbour, int* pbModified)
{
    static const char* const acName = "ax_CheckEdgeIsModified";
    if (pbModified == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbModified = 0;
    int iRc = 0;
    bool b = false;
    if (!st_Counter(ax_GetEdgeAllModifyNum, pzEdge, 11, &iRc, &b))
        return ax_Fail(acName, iRc, "ax_GetEdgeAllModifyNum");
    if (!b) {
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0)
            return ax_Fail(acName, 12, "ax_GetEdgeCurve");
        if (pzCurve != nullptr && !st_Counter(ax_GetCurveAllModifyNum, pzCurve, 13, &iRc, &b))
            return ax_Fail(acName, iRc, "ax_GetCurveAllModifyNum");
    }
    if (b) {
        *pbModified = 1;
        return 0;
    }
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
        return ax_Fail(acName, 21, "ax_GetEdgeVertices");
    // Separate codes tell a failure at the start vertex (22) from one at the end vertex (23).
    const int aiCode[2] = {22, 23};
    AX_ELEMENT* apzVertex[2] = {pzStart, pzEnd};
    for (int i = 0; i < 2; ++i) {
        // An edge may lack a vertex.
        if (apzVertex[i] == nullptr)
            continue;
        if (ax_CheckVertexIsModified(apzVertex[i], pbModified) != 0)
            return ax_Fail(acName, aiCode[i], "ax_CheckVertexIsModified");
        // Leaving at once keeps the hit, because the check of the second vertex would reset the
        // flag to 0.
        if (*pbModified == 1)
            return 0;
    }
    if (bNeighbour == 0)
        return 0;
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetEdgeFirstUvc(pzEdge, &pzFirst) != 0)
        return ax_Fail(acName, 41, "ax_GetEdgeFirstUvc");
    AX_ELEMENT* pzUvc = pzFirst;
    do {
        AX_ELEMENT* pzLoop = nullptr;
        // In this walk a uv-curve without a loop, or a loop without a face, is an error and not
        // something to pass over.
        if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr)
            return ax_Fail(acName, 42, "ax_GetUvcLoop");
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(acName, 43, "ax_GetLoopFace");
        // The faces' own loops stay out: the check goes one level deep.
        if (ax_CheckFaceIsModified(pzFace, 0, pbModified) != 0)
            return ax_Fail(acName, 44, "ax_CheckFaceIsModified");
        // As with the vertices, the next face's check would clear the flag, so a hit must end the
        // walk here.
        if (*pbModified == 1)
            return 0;
        if (ax_GetUvcNextInEdge(pzUvc, &pzUvc) != 0)
            return ax_Fail(acName, 45, "ax_GetUvcNextInEdge");
    } while (pzUvc != nullptr && pzUvc != pzFirst);
    return 0;
}

namespace {

// A loop has no counter of its own in this check; it is modified when one of its edges is. An
// empty loop gives 0.
int st_CheckLoopIsModified(AX_ELEMENT* pzLoop, int* pbModified)
{
    static const char* const acName = "st_CheckLoopIsModified";
    *pbModified = 0;
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0)
        return ax_Fail(acName, 11, "ax_GetLoopFirstUvc");
    AX_ELEMENT* pzUvc = pzFirst;
    while (pzUvc != nullptr) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
            return ax_Fail(acName, 21, "ax_GetUvcEdge");
        // The neighbour flag is 0, so the edge looks at its curve and vertices but not at the
        // faces around it. Otherwise the walk would lead back to the face it started from. A
        // uv-curve without an edge is passed over.
        if (pzEdge != nullptr && ax_CheckEdgeIsModified(pzEdge, 0, pbModified) != 0)
            return ax_Fail(acName, 22, "ax_CheckEdgeIsModified");
        if (*pbModified == 1)
            return 0;
        if (ax_GetUvcNextInLoop(pzUvc, &pzUvc) != 0)
            return ax_Fail(acName, 23, "ax_GetUvcNextInLoop");
        // Ends the walk on a ring; the loop condition ends it on a list closed by null.
        if (pzUvc == pzFirst)
            break;
    }
    return 0;
}

} // namespace
