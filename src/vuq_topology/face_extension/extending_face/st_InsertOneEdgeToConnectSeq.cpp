/*
 * Joins edge groups lying on one surface, two at a time, so that repeated calls bring them
 * together in a single group. A join searches the ordered pairs of groups for the terminal vertex
 * of one that is closest to the other, measured along a curve on the surface, and falls back to a
 * route between seam vertices if no pair gives a candidate. The winning point is turned into a
 * vertex of the receiving group, by splitting an edge where needed, and the two vertices are
 * merged or linked by an edge. Last, the moving group's edges change over and its entry leaves the
 * list.
 */
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceEdgeGroup.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/body_marks/ax_mrrkdx.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateCurve.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/factory/ax_CollectEdgesAroundVertex.h"
#include "vuq_geometry/check/mcApNb36.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_CreateLineNbc.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_IsVertexOnSeam.h"
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceSupport.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_length.h"

#include <algorithm>
#include <limits>
#include <string>

namespace vuq {

namespace {

const int RC_FAILED = 99;
// Kept apart from a failure: the join raises on codes above zero, while -1 just says that the seam
// route does not apply.
const int RC_NOT_APPLICABLE = -1;

// A join candidate: from the vertex to the point of the edge.
struct st_Candidate {
    AX_ELEMENT* pzVertex = nullptr;
    AX_ELEMENT* pzEdge = nullptr;
    // Owned here, so a candidate that loses frees its curve; moving the candidate hands the curve
    // on.
    exface::CurvePtr pzCurve;
    double dParam = 0.0;
    exface::Point zPoint{};
    // Length of the curve on the surface. In a search the best candidate first holds the bound to
    // beat.
    double dDist = 0.0;
    // The value -1 means a point inside the edge, which then has to be split; 0 means its start
    // vertex, and other values are taken as its end vertex.
    int iTerminal = -1;
};

// The first terminal vertex of the group on the surface's seam, or null.
AX_ELEMENT* st_SeamTerminal(const double adTol[3], NF_SURFACE* pzSurface, AX_ELEMENT* pzGroup)
{
    std::vector<AX_ELEMENT*> vpzVertex;
    if (st_GetEdgeGroupTerminalVertex(pzGroup, &vpzVertex) != 0)
        AX_RAISE("st_GetEdgeGroupTerminalVertex");
    for (AX_ELEMENT* pzVertex : vpzVertex)
        if (ax_IsVertexOnSeam(adTol, pzSurface, pzVertex))
            return pzVertex;
    return nullptr;
}

// Copies out the parts the caller asked for; a null output is skipped. The curve passes to the
// caller through release(). If ppzCurve is null, it stays in z and is freed with it. A candidate
// that was not filled writes null handles and the distance it started with.
void st_WriteCandidate(st_Candidate& z, AX_ELEMENT** ppzVertex, AX_ELEMENT** ppzEdge, NW_CURVE** ppzCurve,
                       double* pdParam, double adPoint[3], double* pdDist, int* piTerminal)
{
    if (ppzVertex != nullptr)
        *ppzVertex = z.pzVertex;
    if (ppzEdge != nullptr)
        *ppzEdge = z.pzEdge;
    if (pdParam != nullptr)
        *pdParam = z.dParam;
    if (adPoint != nullptr)
        std::copy(z.zPoint.begin(), z.zPoint.end(), adPoint);
    if (pdDist != nullptr)
        *pdDist = z.dDist;
    if (piTerminal != nullptr)
        *piTerminal = z.iTerminal;
    if (ppzCurve != nullptr)
        *ppzCurve = z.pzCurve.release();
}

// Membership is a set: a connecting edge reused from the moving group is
// attached to the receiving group before the moving edges follow it.
void st_Attach(AX_ELEMENT* pzElement, AX_ELEMENT* pzGroup)
{
    const int iRc = ax_AttachAttribute(pzElement, pzGroup);
    if (iRc != 0 && iRc != AX_ATTACH_ALREADY)
        AX_RAISE("ax_AttachAttribute");
}

} // namespace

// Projects the vertex and the point onto the surface, draws a straight line between the two
// parameter pairs and maps it back to a curve on the surface, whose length is the distance. The
// curve follows that parameter line, so it may be longer than the shortest way over the surface.
// The caller owns *ppzCurve, which is set even when the distance is 0.
int st_CalcDistAndCreateNbcOnSurface(const double adTol[3], NF_SURFACE* pzSurface, AX_ELEMENT* /*pzEdge*/,
                                     double /*dParam*/, const double adPoint[3], AX_ELEMENT* pzVertex, double* pdDist,
                                     NW_CURVE** ppzCurve)
{
    return KXU_GUARD_RC("st_CalcDistAndCreateNbcOnSurface", RC_FAILED, [&] {
        const double dTol0 = exface::ModelTol(0);
        // The vertex must carry a real edge: a lone or pole vertex is no end
        // of an intersection piece.
        const std::vector<AX_ELEMENT*> vpzEdge = st_Collect(
            "ax_GetVertexAllEdge", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetVertexAllEdge(pzVertex, pn, papz); });
        const int nEdge = static_cast<int>(vpzEdge.size());
        AX_CHECK(nEdge > 0);
        // One non-degenerate curve is enough; edges with no curve or a degenerate one do not
        // count.
        bool bRealEdge = false;
        for (AX_ELEMENT* pzAround : vpzEdge) {
            AX_ELEMENT* pzCurveElem = nullptr;
            if (ax_GetEdgeCurve(pzAround, &pzCurveElem) != 0)
                AX_RAISE("ax_GetEdgeCurve");
            int iDegen = 0;
            if (pzCurveElem != nullptr && ax_GetCurveDegenFlag(pzCurveElem, &iDegen) != 0)
                AX_RAISE("ax_GetCurveDegenFlag");
            if (pzCurveElem != nullptr && iDegen == 0)
                bRealEdge = true;
        }
        if (!bRealEdge)
            AX_RAISE("apzEdge[1]");

        const exface::Point zFrom = exface::VertexPoint(pzVertex);
        // The third coordinate stays 0, so that both arrays can serve as end points of a line in
        // the parameter plane.
        double adUv0[3] = {0.0, 0.0, 0.0}, adUv1[3] = {0.0, 0.0, 0.0};
        double adFoot[3], dGap = 0.0;
        int iStatus = 0;
        if (nfSfPrp0(pzSurface, zFrom.data(), adFoot, &adUv0[0], &adUv0[1], &dGap, &iStatus) > 0 ||
            nfSfPrp0(pzSurface, adPoint, adFoot, &adUv1[0], &adUv1[1], &dGap, &iStatus) > 0)
            AX_RAISE("nfSfPrp0");

        NW_CURVE* pzLine = nullptr;
        if (gm_CreateLineNbc(adUv0, adUv1, &pzLine) != 0)
            AX_RAISE("gm_CreateLineNbc");
        // Held at once, so that an exception in the steps below still frees it.
        exface::CurvePtr pzLineHeld(pzLine);
        NW_CURVE* pzOnSurface = nullptr;
        if (ax_CalculateUV3DGeometryFromUV(adTol, pzLine, pzSurface, &pzOnSurface) != 0 || pzOnSurface == nullptr)
            AX_RAISE("ax_CalculateUV3DGeometryFromUV");
        exface::CurvePtr pzK(pzOnSurface);

        double t0 = 0.0, t1 = 1.0, dLen = 0.0;
        if (gm_GetCurveParamRange(pzK.get(), &t0, &t1) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
        if (nwLenNbs2(&zTol, t0, t1, pzK.get(), &dLen) != 0)
            AX_RAISE("nwLenNbs2");

        // Below the tolerance the distance becomes exactly 0. The searches compare with a strict
        // less-than, so no later candidate can replace this one, and the join merges the vertices.
        // With a tolerance of 0.01, a length of 0.004 gives 0 while a length of 0.01 stays as it
        // is.
        if (dLen < dTol0) {
            *pdDist = 0.0;
        } else {
            *pdDist = dLen;
            NW_CURVE* pzReduced = nullptr;
            const int iRc = mcApNb36(adTol, pzK.get(), &pzReduced);
            // The replacement is optional. With code 0 or -1 and a curve, it takes the place of
            // the original, which reset() frees; otherwise the original goes out after a warning.
            // The distance was measured before this step and is not taken again.
            if ((iRc == 0 || iRc == -1) && pzReduced != nullptr) {
                pzK.reset(pzReduced);
            } else {
                if (pzReduced != nullptr)
                    nwFreNbs(&pzReduced);
                ax_Warn("st_CalcDistAndCreateNbcOnSurface", iRc, "mcApNb36");
            }
        }
        *ppzCurve = pzK.release();
        return 0;
    });
}

// Tries the terminals of pzFromGroup against the edges of pzToGroup and keeps the one with the
// shortest curve on the surface. Swapping the groups can change the result, because the point in
// pzToGroup may fall inside an edge. If nothing beats dBound, the call still returns 0, with null
// handles and *pdDist equal to dBound, so the caller has to compare distances to see whether there
// is a result.
int st_CalcNearestPointBetweenEdgeGroups(const double adTol[3], AX_ELEMENT* pzFromGroup, AX_ELEMENT* pzToGroup,
                                         NF_SURFACE* pzSurface, double dBound, AX_ELEMENT** ppzVertex,
                                         AX_ELEMENT** ppzEdge, NW_CURVE** ppzCurve, double* pdParam,
                                         double adPoint[3], double* pdDist, int* piTerminal)
{
    return KXU_GUARD_RC("st_CalcNearestPointBetweenEdgeGroups", RC_FAILED, [&] {
        std::vector<AX_ELEMENT*> vpzVertex;
        if (st_GetEdgeGroupTerminalVertex(pzFromGroup, &vpzVertex) != 0)
            AX_RAISE("st_GetEdgeGroupTerminalVertex");
        st_Candidate zBest;
        zBest.dDist = dBound;
        for (AX_ELEMENT* pzVertex : vpzVertex) {
            // A point on the seam has two parameter positions, and a line drawn from its
            // projection could run the long way round. Such vertices are left to
            // st_CalcNearestPointAtSeam.
            if (ax_IsVertexOnSeam(adTol, pzSurface, pzVertex))
                continue;
            const exface::Point zP = exface::VertexPoint(pzVertex);
            st_Candidate z;
            z.pzVertex = pzVertex;
            double dStraight = 0.0;
            if (st_CalcNearestPointOnEdgeGroup(pzToGroup, zP.data(), &z.pzEdge, &z.dParam, z.zPoint.data(),
                                               &dStraight, &z.iTerminal) != 0)
                AX_RAISE("st_CalcNearestPointOnEdgeGroup");
            // The straight distance bounds the distance along the surface.
            if (!(dStraight < zBest.dDist))
                continue;
            NW_CURVE* pzCurve = nullptr;
            if (st_CalcDistAndCreateNbcOnSurface(adTol, pzSurface, z.pzEdge, z.dParam, z.zPoint.data(), pzVertex,
                                                 &z.dDist, &pzCurve) != 0)
                AX_RAISE("st_CalcDistAndCreateNbcOnSurface");
            z.pzCurve.reset(pzCurve);
            // Strict, so that of two equal candidates the earlier terminal stays.
            if (z.dDist < zBest.dDist)
                zBest = std::move(z);
        }
        st_WriteCandidate(zBest, ppzVertex, ppzEdge, ppzCurve, pdParam, adPoint, pdDist, piTerminal);
        return 0;
    });
}

// Joins two groups from seam vertex to seam vertex. It applies to exactly two groups on a closed
// surface, with a seam terminal in both; otherwise it returns -1 and writes no output.
int st_CalcNearestPointAtSeam(const double adTol[3], NF_SURFACE* pzSurface, AX_ELEMENT* const* apzGroup,
                              const std::vector<int32_t>& viGroup, AX_ELEMENT** ppzVertex, AX_ELEMENT** ppzEdge,
                              NW_CURVE** ppzCurve, double* pdParam, double adPoint[3], double* pdDist,
                              int* piTerminal, int aiPos[2])
{
    return KXU_GUARD_RC("st_CalcNearestPointAtSeam", RC_FAILED, [&] {
        if (viGroup.size() != 2)
            return RC_NOT_APPLICABLE;
        int iU = 0, iV = 0;
        if (gm_CheckNbfOpnCls(adTol, adTol[2], pzSurface, &iU, &iV) != 0)
            AX_RAISE("gm_CheckNbfOpnCls");
        // Closed in one direction is enough, and the codes 1 and 2 both count as closed.
        const bool bClosed = iU == 1 || iU == 2 || iV == 1 || iV == 2;
        if (!bClosed)
            return RC_NOT_APPLICABLE;
        AX_ELEMENT* pzGroupA = apzGroup[viGroup[0]];
        AX_ELEMENT* pzGroupB = apzGroup[viGroup[1]];
        AX_ELEMENT* pzSeamA = st_SeamTerminal(adTol, pzSurface, pzGroupA);
        AX_ELEMENT* pzSeamB = st_SeamTerminal(adTol, pzSurface, pzGroupB);
        if (pzSeamA == nullptr || pzSeamB == nullptr)
            return RC_NOT_APPLICABLE;

        st_Candidate z;
        z.pzVertex = pzSeamA;
        const exface::Point zB = exface::VertexPoint(pzSeamB);
        // The second seam vertex is looked up in its own group to get the edge, parameter and
        // terminal number that the join works with. The distance of this lookup is not asked for,
        // as the one wanted runs from pzSeamA.
        if (st_CalcNearestPointOnEdgeGroup(pzGroupB, zB.data(), &z.pzEdge, &z.dParam, z.zPoint.data(), nullptr,
                                           &z.iTerminal) != 0)
            AX_RAISE("st_CalcNearestPointOnEdgeGroup");
        NW_CURVE* pzCurve = nullptr;
        if (st_CalcDistAndCreateNbcOnSurface(adTol, pzSurface, z.pzEdge, z.dParam, z.zPoint.data(), pzSeamA,
                                             &z.dDist, &pzCurve) != 0)
            AX_RAISE("st_CalcDistAndCreateNbcOnSurface");
        z.pzCurve.reset(pzCurve);
        st_WriteCandidate(z, ppzVertex, ppzEdge, ppzCurve, pdParam, adPoint, pdDist, piTerminal);
        if (aiPos != nullptr) {
            // These are positions in viGroup, not group numbers: the first entry moves and the
            // second receives.
            aiPos[0] = 0;
            aiPos[1] = 1;
        }
        return 0;
    });
}

// Provides a vertex at dParam, splitting the edge unless the point is too near an end. After a
// split *ppzEdge is null and the pieces come back as first and second. Without one *ppzEdge is
// unchanged and the whole edge is returned as one piece, the other being null: as second if the
// start vertex was taken, as first if the end vertex was.
int st_BreakEdge(double dTol, AX_ELEMENT** ppzEdge, double dParam, AX_ELEMENT** ppzVertex, bool* pbBroken,
                 AX_ELEMENT** ppzFirst, AX_ELEMENT** ppzSecond)
{
    return KXU_GUARD_RC("st_BreakEdge", RC_FAILED, [&] {
        AX_CHECK(ppzEdge != 0);
        AX_ELEMENT* pzEdge = *ppzEdge;
        AX_ELEMENT *pzFirst = nullptr, *pzSecond = nullptr, *pzVertex = nullptr;
        bool bBroken = false;
        const int iRc = ax_Break1EdgeTo2_2(pzEdge, dParam, dTol, &pzFirst, &pzSecond);
        if (iRc == 0) {
            // The new vertex is where the first piece ends. The caller's handle is cleared
            // afterwards because the split uses up the old edge.
            if (ax_GetEdgeEndVertex(pzFirst, &pzVertex) != 0)
                AX_RAISE("ax_GetEdgeEndVertex");
            *ppzEdge = nullptr;
            bBroken = true;
        } else if (iRc == -1) {
            // Too near an end to split: that end's vertex stands for the point.
            double t0 = 0.0, t1 = 0.0;
            if (gm_GetCurveParamRange(exface::EdgeCurve(pzEdge), &t0, &t1) != 0)
                AX_RAISE("gm_GetCurveParamRange");
            pzFirst = pzSecond = nullptr;
            // Compared by parameter, not by length, and a tie goes to the end vertex. On a range
            // of 0 to 1, 0.004 takes the start, 0.996 the end, and 0.5 on an edge too short to
            // split also the end.
            if (std::fabs(dParam - t0) < std::fabs(dParam - t1)) {
                if (ax_GetEdgeStartVertex(pzEdge, &pzVertex) != 0)
                    AX_RAISE("ax_GetEdgeStartVertex");
                pzSecond = pzEdge;
            } else {
                if (ax_GetEdgeEndVertex(pzEdge, &pzVertex) != 0)
                    AX_RAISE("ax_GetEdgeEndVertex");
                pzFirst = pzEdge;
            }
        } else {
            AX_RAISE("ax_Break1EdgeTo2_2");
        }
        if (ppzVertex != nullptr)
            *ppzVertex = pzVertex;
        if (pbBroken != nullptr)
            *pbBroken = bBroken;
        if (ppzFirst != nullptr)
            *ppzFirst = pzFirst;
        if (ppzSecond != nullptr)
            *ppzSecond = pzSecond;
        return 0;
    });
}

// Returns an edge along pzCurve between the vertices, and reuses one that already joins them along
// the same curve. The result may therefore belong to a group already, and callers must not take it
// for new. If either vertex is null, the search for an existing edge is skipped and that end stays
// open.
int st_CreateEdgeFromCurveOnSurf(const double adTol[3], AX_ELEMENT* pzVertex1, AX_ELEMENT* pzVertex2,
                                 NW_CURVE* pzCurve, AX_ELEMENT* pzTemplateCurve, AX_ELEMENT** ppzEdge)
{
    return KXU_GUARD_RC("st_CreateEdgeFromCurveOnSurf", RC_FAILED, [&] {
        AX_CHECK(ppzEdge != 0);
        if (pzVertex1 != nullptr && pzVertex2 != nullptr) {
            auto fnAround = [](AX_ELEMENT* pzVertex) {
                std::vector<AX_ELEMENT*> v = st_Collect("ax_CollectAllNonDegenEdgesAroundVertex",
                                                        [&](int* pn, AX_ELEMENT*** papz) {
                                                            return ax_CollectAllNonDegenEdgesAroundVertex(pzVertex, pn,
                                                                                                          papz);
                                                        });
                // set_intersection needs both lists sorted by the comparator it is given, which
                // here goes by element id.
                std::sort(v.begin(), v.end(), KelCompareIdElementPtr());
                return v;
            };
            const std::vector<AX_ELEMENT*> v1 = fnAround(pzVertex1);
            const std::vector<AX_ELEMENT*> v2 = fnAround(pzVertex2);
            std::vector<AX_ELEMENT*> vCommon;
            std::set_intersection(v1.begin(), v1.end(), v2.begin(), v2.end(), std::back_inserter(vCommon),
                                  KelCompareIdElementPtr());
            for (AX_ELEMENT* pzEdge : vCommon) {
                int bDuplicate = 0;
                // An edge that cannot be compared is passed over with a warning, so a failure here
                // costs a possible reuse but not the join.
                if (gm_CheckDuplicateNbs(adTol, adTol[2], exface::EdgeCurve(pzEdge), pzCurve, &bDuplicate) != 0) {
                    ax_Warn("st_CreateEdgeFromCurveOnSurf", 0, "gm_CheckDuplicateNbs");
                    continue;
                }
                if (bDuplicate != 0) {
                    *ppzEdge = pzEdge;
                    return 0;
                }
            }
        }

        int iMaxId = 0;
        if (ax_mxegid2(&iMaxId) != 0)
            AX_RAISE("ax_mxegid2");
        AX_ELEMENT* pzCurveElem = nullptr;
        if (pzTemplateCurve == nullptr) {
            if (ax_CreateCurve(0, 1, 1, 0, 0, 0, 0, pzCurve, &pzCurveElem) != 0 || pzCurveElem == nullptr)
                AX_RAISE("ax_CreateCurve");
        } else if (ax_CopyCurveSkeleton(pzTemplateCurve, 0, pzCurve, &pzCurveElem) != 0 || pzCurveElem == nullptr) {
            AX_RAISE("ax_crecrv");
        }
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_creedg(iMaxId + 1, pzCurveElem, &pzEdge) != 0 || pzEdge == nullptr) {
            // The curve element was not taken over.
            if (ax_delcrv(&pzCurveElem) != 0)
                ax_Warn("st_CreateEdgeFromCurveOnSurf", 0, "ax_delcrv");
            AX_RAISE("ax_creedg");
        }
        if (ax_AttachVertexToEdge(pzEdge, pzVertex1, pzVertex2) != 0) {
            // The edge is taken back, so that a failed call does not leave one without its
            // vertices.
            if (ax_deledg(&pzEdge) != 0)
                ax_Warn("st_CreateEdgeFromCurveOnSurf", 0, "ax_deledg");
            AX_RAISE("ax_AttachVertexToEdge");
        }
        *ppzEdge = pzEdge;
        return 0;
    });
}

// Performs one join: one of the groups listed in *pviGroup is emptied into another, and its entry
// is removed. With n entries, n - 1 successful calls leave one. The entries are indexes into
// apzGroup, which itself is not changed. pzOutGroup collects the connecting edges and gets none
// when two vertices merge. The entry comes off last, so a failing call leaves the list as it was.
int st_InsertOneEdgeToConnectSeq(const double adTol[3], NF_SURFACE* pzSurface, AX_ELEMENT* const* apzGroup,
                                 std::vector<int32_t>* pviGroup, AX_ELEMENT* pzOutGroup)
{
    return KXU_GUARD_RC("st_InsertOneEdgeToConnectSeq", RC_FAILED, [&] {
        AX_CHECK(pviGroup != 0);
        std::vector<int32_t>& viGroup = *pviGroup;
        const double dTol0 = exface::ModelTol(0);

        st_Candidate zBest;
        zBest.dDist = std::numeric_limits<double>::infinity();
        int iErase = -1, iReceive = -1;
        // Group i receives and group j moves. Both orders are tried because the moving side
        // contributes a terminal, while the receiving side may be met inside an edge. Ends at x =
        // 1 and x = 1.5 are 0.5 apart in both orders; the strict comparison keeps the first pair,
        // i = 0 and j = 1, so the second group moves.
        for (size_t i = 0; i < viGroup.size(); ++i) {
            for (size_t j = 0; j < viGroup.size(); ++j) {
                if (i == j)
                    continue;
                st_Candidate z;
                NW_CURVE* pzCurve = nullptr;
                // The best distance so far goes in as the bound. On a plane, take a receiving edge
                // from (0,0,0) to (2,0,0) and a moving one from (1,1,0) to (1,3,0). The first pair
                // gives 1; in the reverse pair both ends are about 1.41 away, so no curve is built
                // for them.
                if (st_CalcNearestPointBetweenEdgeGroups(adTol, apzGroup[viGroup[j]], apzGroup[viGroup[i]], pzSurface,
                                                         zBest.dDist, &z.pzVertex, &z.pzEdge, &pzCurve, &z.dParam,
                                                         z.zPoint.data(), &z.dDist, &z.iTerminal) != 0)
                    AX_RAISE("st_CalcNearestPointBetweenEdgeGroups");
                z.pzCurve.reset(pzCurve);
                if (z.dDist < zBest.dDist) {
                    zBest = std::move(z);
                    iErase = static_cast<int>(j);
                    iReceive = static_cast<int>(i);
                }
            }
        }
        if (iErase < 0) {
            int aiPos[2] = {-1, -1};
            NW_CURVE* pzCurve = nullptr;
            const int iRc = st_CalcNearestPointAtSeam(adTol, pzSurface, apzGroup, viGroup, &zBest.pzVertex,
                                                      &zBest.pzEdge, &pzCurve, &zBest.dParam, zBest.zPoint.data(),
                                                      &zBest.dDist, &zBest.iTerminal, aiPos);
            // Taken over before the return code is looked at, so that the raise below does not
            // lose the curve.
            zBest.pzCurve.reset(pzCurve);
            if (iRc > 0)
                AX_RAISE("st_CalcNearestPointAtSeam");
            if (iRc == 0) {
                iErase = aiPos[0];
                iReceive = aiPos[1];
            }
        }
        // A list with a single entry stops here, as does one where the seam route did not apply.
        // The model has not been touched up to this point.
        AX_CHECK(iErase >= 0);
        AX_ELEMENT* pzMoving = apzGroup[viGroup[static_cast<size_t>(iErase)]];
        AX_ELEMENT* pzReceiving = apzGroup[viGroup[static_cast<size_t>(iReceive)]];

        AX_ELEMENT* pzTarget = nullptr;
        // A point inside the edge needs a vertex first. After a split zBest.pzEdge no longer names
        // an existing edge, so the steps below must go by pzTarget.
        if (zBest.iTerminal == -1) {
            AX_ELEMENT* pzEdge = zBest.pzEdge;
            if (st_BreakEdge(dTol0, &pzEdge, zBest.dParam, &pzTarget, nullptr, nullptr, nullptr) != 0)
                AX_RAISE("st_BreakEdge");
        } else {
            AX_ELEMENT* apzVtx[2] = {nullptr, nullptr};
            exface::EdgeVertices(zBest.pzEdge, &apzVtx[0], &apzVtx[1], "ax_GetEdgeVertices");
            pzTarget = apzVtx[zBest.iTerminal == 0 ? 0 : 1];
        }

        // Ends at x = 1 and x = 1.005 with a tolerance of 0.01 have distance 0, so their vertices
        // merge and no edge is made. The moving group's vertex is the one that survives. If both
        // sides already share the vertex, there is nothing to merge.
        if (zBest.dDist < dTol0) {
            if (pzTarget != zBest.pzVertex && ax_mrrkdx(zBest.pzVertex, &pzTarget) != 0)
                AX_RAISE("ax_mrrkdx");
        } else {
            AX_ELEMENT* pzNew = nullptr;
            if (st_CreateEdgeFromCurveOnSurf(adTol, zBest.pzVertex, pzTarget, zBest.pzCurve.get(), nullptr, &pzNew) !=
                0)
                AX_RAISE("st_CreateEdgeFromCurveOnSurf");
            // The link goes into both groups: the output group records it as a connecting edge,
            // and the receiving group needs it to hang together with the edges that follow.
            st_Attach(pzNew, pzOutGroup);
            st_Attach(pzNew, pzReceiving);
        }

        // Read into a list of its own, because the loop takes edges out of pzMoving while it runs.
        std::vector<AX_ELEMENT*> vpzMoved;
        if (st_GetEdgeGroupEdges(pzMoving, &vpzMoved) != 0)
            AX_RAISE("st_GetEdgeGroupEdges");
        for (AX_ELEMENT* pzEdge : vpzMoved) {
            if (ax_SeparateAttribute(pzEdge, pzMoving, nullptr) != 0)
                AX_RAISE("ax_SeparateAttribute");
            st_Attach(pzEdge, pzReceiving);
        }
        // Positions behind iErase move down by one, so iErase and iReceive do not hold beyond this
        // point. If the first group moves into the second, the list {0, 1} becomes {1}.
        viGroup.erase(viGroup.begin() + iErase);
        return 0;
    });
}

} // namespace vuq
