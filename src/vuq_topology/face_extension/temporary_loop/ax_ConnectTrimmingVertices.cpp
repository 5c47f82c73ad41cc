/*
 * Joins the trimming vertices of two try positions by a new edge and records the edges and
 * uv-curves the join uses; a separate query tells whether a curve crosses the seam of a closed
 * surface. The main function finds the face across the uv-curve before the second key, has the
 * simple step make one edge, and then fills the caller's record. The simple step may instead merge
 * the vertices or ask for two edges, which a second routine makes and records in a chain of two.
 * Negative results of the simple step are outcomes, positive ones failures.
 */
#include "vuq_topology/face_extension/temporary_loop/ax_ConnectTrimmingVertices.h"

#include "vuq_topology/edge_sequence/KtpStepError.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_topology/face_extension/temporary_loop/ax_IsLineGoingInsideOfFace.h"
#include "vuq_topology/face_extension/temporary_loop/ax_IsUShapeCurves.h"
#include "vuq_topology/face_extension/temporary_loop/st_CalcProjectedLine.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/body_marks/ax_mrrkdx.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateCurve.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_uv/query/ax_CheckLoopIncludeUVPnt.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"

#include <cmath>

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/itCCbisrch.h"
#include "nurbs/zb/er_stack.h"

#include <vector>

// Collects the seams of the closed directions and searches for the closest approach of the curve
// to each. A seam counts as crossed when that distance is below D and neither end of the curve
// lies within D of the seam. With D = 0.01, a curve that passes at 0.002 but starts 0.005 from the
// seam does not cross it.
int ax_IsCurveCrossingSeamOfNbf(const double adTol[3], NF_SURFACE* pzSurface, NW_CURVE* pzCurve,
                                bool* pbIsCrossingSeam)
{
    static const char* const NAME = "ax_IsCurveCrossingSeamOfNbf";
    return KXU_GUARD_RC(NAME, 99, [&] {
        AX_CHECK(pbIsCrossingSeam);
        *pbIsCrossingSeam = false;
        double D = 0;
        if (ax_GetTolByIndex(0, &D) != 0)
            AX_RAISE("ax_GetTolByIndex");
        int iU = 0, iV = 0;
        if (gm_CheckNbfOpnCls(adTol, D, pzSurface, &iU, &iV) != 0)
            AX_RAISE("gm_CheckNbfOpnCls");
        // The seams: the low-end boundary of each closed direction.
        std::vector<NW_CURVE*> vpzSeam;
        // Each pair holds a direction's closed flag and the boundary number to fetch for it. Flags
        // other than 1 and 2 mean there is no seam in that direction.
        for (const auto& z : {std::make_pair(iU, 1), std::make_pair(iV, 3)}) {
            if (z.first != 1 && z.first != 2)
                continue;
            NW_CURVE* pzSeam = nullptr;
            int iDegen = 0;
            if (ac_GetNbfBndCrv(pzSurface, z.second, &pzSeam, &iDegen) != 0)
                AX_RAISE("ac_GetNbfBndCrv");
            // A boundary reported as degenerate is left out of the seams to be tested.
            if (pzSeam != nullptr && iDegen == 0)
                vpzSeam.push_back(pzSeam);
        }
        // An open surface ends here with the answer false, before the curve itself is looked at.
        if (vpzSeam.empty())
            return 0;
        double adTerm[2][3];
        if (gm_GetNbcTerminals(adTol, pzCurve, 0, adTerm[0], adTerm[1], nullptr, nullptr) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        for (NW_CURVE* pzSeam : vpzSeam) {
            IT_CC_RESULT zRes;
            itInitCCResult(&zRes);
            // A failed search is only logged, so this seam adds nothing to the answer and the
            // others are still tested.
            if (itCrvCrv(&zTol, D, 1, pzCurve, pzSeam, &zRes) != 0) {
                ax_Warn(NAME, 0, "itCrvCrv");
                continue;
            }
            // Written as a negation so that a distance that is not a number is passed over as
            // well.
            if (!(zRes.dist < D))
                continue;
            // A touch at one of the curve's own ends is no crossing.
            bool bEndOnSeam = false;
            for (const double* adPoint : adTerm) {
                double dDist = 0;
                if (ax_cvprp0(adTol, adTol[0], pzSeam, adPoint, nullptr, nullptr, &dDist) != 0) {
                    ax_Warn(NAME, 0, "ax_cvprp0");
                    continue;
                }
                if (dDist < D)
                    bEndOnSeam = true;
            }
            // One crossed seam settles the answer. If an end lies on this seam, the other seam can
            // still be crossed, so the loop goes on.
            if (!bEndOnSeam) {
                *pbIsCrossingSeam = true;
                return 0;
            }
        }
        return 0;
    });
}

namespace {

const char* const NAME = "ax_ConnectTrimmingVertices2";
const char* const SIMPLE = "st_CalculateSimpleConnectingEdge";
const char* const TWO_AREAS = "st_Add2Areas4Modification";

// Results of the simple connecting edge besides 0 (edge made) and codes.
enum : int {
    // Negative values keep these outcomes apart from the positive failure codes, so that callers
    // can test for a failure with a plain "> 0".
    ST_VERTICES_MERGED = -1,
    ST_TWO_AREA_CASE = -2,
};

using grh::CurveHolder;

double st_Dist(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The end vertex has priority and the start vertex stands in for it. The result is null when the
// try position has neither, which callers must check.
AX_ELEMENT* st_TrimmingVertex(const AX_INT_TRY_POS* pz)
{
    return pz->pzEndVertex != nullptr ? pz->pzEndVertex : pz->pzStartVertex;
}

// The uv-curve of the same edge in the neighbouring face, or null for a
// free edge.
AX_ELEMENT* st_Partner(AX_ELEMENT* pzUvc, int iCode)
{
    AX_ELEMENT* pzNext = nullptr;
    // The uv-curves of an edge form a ring, so a next one equal to pzUvc means that the edge has
    // no second use. A failed lookup does not return: it raises iCode into the guard of the
    // calling function.
    if (ax_GetUvcNextInEdge(pzUvc, &pzNext) != 0)
        KTP_RAISE(iCode, "ax_GetUvcNextInEdge");
    return pzNext == pzUvc ? nullptr : pzNext;
}

// An edge from pzV1 to pzV2 on a copy of the curve, with the next free id.
AX_ELEMENT* st_CreateEdge(NW_CURVE* pzCurve, AX_ELEMENT* pzV1, AX_ELEMENT* pzV2)
{
    // The largest id is read before anything is created, and the edge gets the one above it: with
    // a largest id of 41 the new edge is 42.
    int iMax = 0;
    if (ax_mxegid2(&iMax) != 0)
        KTP_RAISE(31, "ax_mxegid2");
    AX_ELEMENT* pzCurveElement = nullptr;
    if (ax_crecrv(0, 1, 1, -1, 0, 0, 0, pzCurve, &pzCurveElement) != 0 || pzCurveElement == nullptr)
        KTP_RAISE(32, "ax_crecrv");
    AX_ELEMENT* pzEdge = nullptr;
    // No edge refers to the curve element yet, so it would be left behind in the model if it were
    // not deleted before the failure is raised. A failed deletion is cleared here so that code 33
    // remains the reported one.
    if (ax_creedg(iMax + 1, pzCurveElement, &pzEdge) != 0 || pzEdge == nullptr) {
        if (ax_delcrv(&pzCurveElement) != 0)
            ax_ErrorClearHere(SIMPLE, 33, "ax_delcrv");
        KTP_RAISE(33, "ax_creedg");
    }
    // An edge without its vertices must not stay in the model, so it is deleted before the raise.
    if (ax_AttachVertexToEdge(pzEdge, pzV1, pzV2) != 0) {
        if (ax_deledg(&pzEdge) != 0)
            ax_ErrorClearHere(SIMPLE, 34, "ax_deledg");
        KTP_RAISE(34, "ax_AttachVertexToEdge");
    }
    return pzEdge;
}

// The distance of the two points, measured between their feet on the
// surface when they lie apart by dShort or more; the feet's parameters then
// go into adUv1 and adUv2 (*pbUv set). 0; 1, 11, 12 with a record.
int st_CheckDistanceBetweenVertices(const double adTole[3], double dShort, const double adP1[3],
                                    const double adP2[3], NF_SURFACE* pzSurface, double* pdDist, double adUv1[2],
                                    double adUv2[2], bool* pbUv)
{
    return KTP_STEP_GUARD("st_CheckDistanceBetweenVertices", [&] {
        *pbUv = false;
        *pdDist = st_Dist(adP1, adP2);
        // Close points return early with *pbUv false. adUv1 and adUv2 are then untouched and must
        // not be used.
        if (*pdDist < dShort)
            return 0;
        // The projection calls take no tolerance argument and work with the one set for the
        // thread, so it has to be set before them. The guard object is created ahead of the change
        // in order to cover every way out.
        NfThreadTolGuard zRestore;
        if (nfSetTol(adTole, adTole[2]) != 0)
            KTP_RAISE(1, "nfSetTol");
        double F1[3], F2[3], d = 0;
        int iStatus = 0;
        // Measuring between the feet ignores offsets from the surface. Two points 2 apart, one
        // straight above the other over a plane, have the same foot and get the distance 0, which
        // the caller then treats as one vertex.
        if (nfSfPrp0(pzSurface, adP1, F1, &adUv1[0], &adUv1[1], &d, &iStatus) > 0)
            KTP_RAISE(11, "nfSfPrp0");
        if (nfSfPrp0(pzSurface, adP2, F2, &adUv2[0], &adUv2[1], &d, &iStatus) > 0)
            KTP_RAISE(12, "nfSfPrp0");
        *pbUv = true;
        *pdDist = st_Dist(F1, F2);
        return 0;
    });
}

// *pbCross: the curve comes closer than dDist to the edge's curve at a
// place not within dDist of the edge's end. A failed closest-approach
// search is logged and counts as no crossing. 0; 11, 12 with a record.
int st_CheckIntersectionWithIntCrv(const double adTole[3], double dDist, NW_CURVE* pzCurve, AX_ELEMENT* pzEdge,
                                   bool* pbCross)
{
    static const char* const acName = "st_CheckIntersectionWithIntCrv";
    return KTP_STEP_GUARD(acName, [&] {
        *pbCross = false;
        NW_CURVE* pzEdgeCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzEdgeCurve) != 0 || pzEdgeCurve == nullptr)
            KTP_RAISE(11, "ax_GetEdgeGeometryPtr");
        double S[3], E[3];
        if (gm_GetNbcTerminals(adTole, pzEdgeCurve, 0, S, E, nullptr, nullptr) != 0)
            KTP_RAISE(12, "gm_GetNbcTerminals");
        const ZB_TOL zTol{adTole[0], adTole[1], adTole[2]};
        IT_CC_RESULT zRes;
        itInitCCResult(&zRes);
        // The edge curve's start point S goes into the search, while its end E is kept for the
        // test below. With dDist = 0.01, a closest approach of 0.002 is a crossing if it lies 5
        // away from E, but only a touch if it lies 0.004 from E.
        if (itCrvCr2(&zTol, S, pzEdgeCurve, pzCurve, &zRes) != 0) {
            ax_Warn(acName, 0, "itCrvCr2");
            return 0;
        }
        *pbCross = zRes.dist < dDist && !(st_Dist(zRes.pnt1, E) < dDist);
        return 0;
    });
}

// *pbOut: the curve's middle point, projected onto the face's surface,
// lies outside the face.
void st_IsMiddlePointOutOfFace(const double adTole[3], NW_CURVE* pzCurve, AX_ELEMENT* pzFace, NF_SURFACE* pzSurface,
                               bool* pbIsOutOfFace)
{
    // Failures are raised and not returned, so this must be called inside a guard.
    AX_CHECK(pbIsOutOfFace);
    *pbIsOutOfFace = false;
    double t0 = 0, t1 = 0;
    if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
        AX_RAISE("gm_GetCurveParamRange");
    double P[3];
    // The middle is taken in the parameter and not in length: a range of 2 to 6 is evaluated at 4.
    if (ax_gtptvc(adTole, 0, 0.5 * (t0 + t1), pzCurve, P, nullptr, nullptr) != 0)
        AX_RAISE("ax_gtptvc");
    double F[3], adUv[2] = {0, 0}, d = 0;
    int iStatus = 0;
    if (nfSfPrp0(pzSurface, P, F, &adUv[0], &adUv[1], &d, &iStatus) > 0)
        AX_RAISE("nfSfPrp0");
    int iIn = 0;
    // The point is tested by its surface parameters, hence the projection before this. Only the
    // result 0 counts as outside.
    if (ax_CheckUvPntIsInFaceRoughly(adTole, adUv, pzFace, &iIn) != 0)
        AX_RAISE("ax_CheckUvPntIsInFaceRoughly");
    *pbIsOutOfFace = iIn == 0;
}

// *pbIsDividedNewArea: the run between the try positions is U-shaped, the
// curve enters the face at both ends and its middle lies outside the face,
// so that one edge would leave the face's area on the wrong side. 0; 99.
int st_IsCase2Modify2Area(const double adTole[3], AX_ELEMENT* pzFace, const AX_INT_TRY_POS* pzT1,
                          const AX_INT_TRY_POS* pzT2, NW_CURVE* pzCurve, bool* pbIsDividedNewArea)
{
    // The tests build on each other, and the first one that fails ends the check with the answer
    // false and code 0. A non-zero code means that a query failed, which the caller treats as "not
    // this case".
    return KXU_GUARD_RC("st_IsCase2Modify2Area", 99, [&] {
        AX_CHECK(pbIsDividedNewArea);
        *pbIsDividedNewArea = false;
        AX_ELEMENT* pzBefore = nullptr;
        // The run stops one uv-curve before the second key, because that key already lies beyond
        // the gap being bridged.
        if (ax_GetUvcPrevInLoop(pzT2->pzKeyUvc, &pzBefore) != 0 || pzBefore == nullptr)
            AX_RAISE("ax_GetUvcPrevInLoop");
        int nUvc = 0;
        AX_ELEMENT** apzUvc = nullptr;
        if (ax_GetAllUvcBetween2Uvc(pzT1->pzKeyUvc, pzBefore, &nUvc, &apzUvc) != 0)
            AX_RAISE("ax_GetAllUvcBetween2Uvc");
        int bU = 0;
        const int iRc = ax_IsUShapeCurves(adTole, nUvc, apzUvc, &bU);
        // The array is freed before the result is looked at, so that a failed shape test does not
        // leak it.
        void* pv = apzUvc;
        ax_free(&pv);
        if (iRc != 0)
            AX_RAISE("ax_IsUShapeCurves");
        if (!bU)
            return 0;
        int bIn = 0;
        // Only a positive result is a failure here; with a negative one the decision rests on bIn.
        const int iIn = ax_IsLineGoingInsideOfFace(adTole, pzFace, pzT1, pzT2, pzCurve, &bIn);
        if (iIn > 0)
            AX_RAISE("ax_IsLineGoingInsideOfFace");
        if (!bIn)
            return 0;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        bool bOut = false;
        st_IsMiddlePointOutOfFace(adTole, pzCurve, pzFace, pzSurface, &bOut);
        *pbIsDividedNewArea = bOut;
        return 0;
    });
}

// The connecting curve between two points: on the face's surface when
// there is a face, else the straight segment.
void st_Connect(const double adTole[3], NF_SURFACE* pzSurface, const double adP1[3], const double adP2[3],
                const double* adUv1, const double* adUv2, int iMode, int iCode, CurveHolder* pzCurve)
{
    // The new curve is built in a holder of its own and handed over at the end. If building it
    // raises, pzCurve still holds the curve it had.
    CurveHolder zNew;
    if (pzSurface == nullptr) {
        const ZB_TOL zTol{adTole[0], adTole[1], adTole[2]};
        if (nwCvLnNb(&zTol, 0, adP1, adP2, &zNew.p) != 0 || zNew.p == nullptr)
            KTP_RAISE(iCode, "nwCvLnNb");
    } else if (st_CalculateProjectedLine(adTole, adP1, adP2, pzSurface, adUv1, adUv2, iMode, &zNew.p) != 0 ||
               zNew.p == nullptr) {
        KTP_RAISE(iCode, "st_CalculateProjectedLine");
    }
    pzCurve->Take(zNew);
}

// The edge between the trimming vertices of the two try positions on the
// face (null: along a free edge). 0 edge made; ST_VERTICES_MERGED;
// ST_TWO_AREA_CASE (no edge); a code with a record.
int st_CalculateSimpleConnectingEdge(const double adTole[3], double dTol, AX_ELEMENT* pzFace,
                                     AX_INT_TRY_POS* pzT1, AX_INT_TRY_POS* pzT2, int iMode, QVector* pzCurveData,
                                     AX_ELEMENT** ppzEdge, bool* pbMoved1, bool* pbMoved2)
{
    // Works in a fixed order: measure the gap, merge if it is short, build the curve, move its
    // ends off crossed intersection edges, check for the two-area case, and create the edge last.
    // *ppzEdge is written only when an edge is made, so the caller must preset it.
    return KTP_STEP_GUARD(SIMPLE, [&] {
        if (ppzEdge == nullptr)
            KTP_RAISE(1, "NULL pointer");
        *pbMoved1 = *pbMoved2 = false;
        double L = 0;
        if (ax_GetTolByIndex(5, &L) != 0)
            KTP_RAISE(2, "ax_GetTolByIndex");
        AX_ELEMENT* pzV1 = st_TrimmingVertex(pzT1);
        if (pzV1 == nullptr)
            KTP_RAISE(2, "NULL pointer for vertex");
        AX_ELEMENT* pzV2 = st_TrimmingVertex(pzT2);
        if (pzV2 == nullptr)
            KTP_RAISE(3, "NULL pointer for vertex");
        double P1[3], P2[3];
        if (ax_GetVertexGeometry(pzV1, P1) != 0)
            KTP_RAISE(11, "ax_GetVertexGeometry");
        if (ax_GetVertexGeometry(pzV2, P2) != 0)
            KTP_RAISE(12, "ax_GetVertexGeometry");
        NF_SURFACE* pzSurface = nullptr;
        if (pzFace != nullptr && (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr))
            KTP_RAISE(21, "ax_GetFaceSurfGeometryPtr");
        // The straight distance stands when there is no face; with a face the check may replace it
        // by the distance between the feet on the surface. bUv tells whether the parameters were
        // computed.
        double dDist = st_Dist(P1, P2), adUv1[2] = {0, 0}, adUv2[2] = {0, 0};
        bool bUv = false;
        if (pzSurface != nullptr &&
            st_CheckDistanceBetweenVertices(adTole, L, P1, P2, pzSurface, &dDist, adUv1, adUv2, &bUv) != 0)
            KTP_RAISE(22, "st_CheckDistanceBetweenVertices");
        // Vertices closer than L become one instead of being joined by a tiny edge. The field of
        // pzT2 that supplied pzV2 is then pointed at pzV1, since it would otherwise still name the
        // vertex that was merged away. If both are the same vertex already, the merge is skipped.
        if (dDist < L) {
            if (pzV1 != pzV2 && ax_mrrkdx(pzV1, &pzV2) != 0)
                KTP_RAISE(23, "ax_mrrkdx");
            (pzT2->pzEndVertex != nullptr ? pzT2->pzEndVertex : pzT2->pzStartVertex) = pzV1;
            // The cast is needed because the lambda's returns must all have the type int for its
            // result type to be deduced.
            return static_cast<int>(ST_VERTICES_MERGED);
        }
        CurveHolder zCurve;
        if (pzFace == nullptr) {
            // Without a face there is no surface to follow, so the join is a straight segment.
            // With one, the feet's parameters are passed on only if they were computed.
            st_Connect(adTole, nullptr, P1, P2, nullptr, nullptr, iMode, 24, &zCurve);
        } else if (st_CalcProjectedLine(adTole, dTol, pzFace, pzV1, pzV2, iMode, pzCurveData, bUv ? adUv1 : nullptr,
                                        bUv ? adUv2 : nullptr, &zCurve.p) != 0 ||
                   zCurve.p == nullptr) {
            KTP_RAISE(25, "st_CalcProjectedLine");
        }
        // Modes of 3 and above keep the curve as built. Below that, a curve that crosses the
        // intersection edge of a try position is attached to that edge's start vertex instead,
        // first for pzT1 and then for pzT2.
        if (iMode < 3) {
            bool bCross = false;
            if (pzT1->pzEdge != nullptr &&
                st_CheckIntersectionWithIntCrv(adTole, dTol, zCurve.p, pzT1->pzEdge, &bCross) != 0)
                KTP_RAISE(41, "st_CheckIntersectionWithIntCrv");
            if (bCross && pzT1->pzStartVertex != nullptr) {
                double Q[3];
                if (ax_GetVertexGeometry(pzT1->pzStartVertex, Q) != 0)
                    KTP_RAISE(42, "ax_GetVertexGeometry");
                // The end moves only if the new edge stays longer than L. With L = 0.01, a start
                // vertex 0.005 from P2 is refused and the crossing curve is kept.
                if (st_Dist(Q, P2) > L) {
                    pzV1 = pzT1->pzStartVertex;
                    for (int k = 0; k < 3; ++k)
                        P1[k] = Q[k];
                    // The parameters of the first point belong to the vertex just left and are
                    // withheld; those of the second point still hold.
                    st_Connect(adTole, pzSurface, P1, P2, nullptr, bUv ? adUv2 : nullptr, iMode, 43, &zCurve);
                    *pbMoved1 = true;
                }
            }
            // The second test runs on the curve as it is now, which may already have been rebuilt
            // from a moved first end.
            bCross = false;
            if (pzT2->pzEdge != nullptr &&
                st_CheckIntersectionWithIntCrv(adTole, dTol, zCurve.p, pzT2->pzEdge, &bCross) != 0)
                KTP_RAISE(41, "st_CheckIntersectionWithIntCrv");
            if (bCross && pzT2->pzStartVertex != nullptr) {
                double Q[3];
                if (ax_GetVertexGeometry(pzT2->pzStartVertex, Q) != 0)
                    KTP_RAISE(42, "ax_GetVertexGeometry");
                if (st_Dist(P1, Q) > L) {
                    pzV2 = pzT2->pzStartVertex;
                    for (int k = 0; k < 3; ++k)
                        P2[k] = Q[k];
                    // Neither pair of parameters is passed on: the second is out of date because
                    // P2 moved, and the first may be if pzT1 moved earlier.
                    st_Connect(adTole, pzSurface, P1, P2, nullptr, nullptr, iMode, 44, &zCurve);
                    *pbMoved2 = true;
                }
            }
        }
        // This looks at the final curve but comes before the edge is created, so the two-area
        // outcome leaves nothing in the model to undo.
        if (pzFace != nullptr) {
            bool bTwoAreas = false;
            // A failed check is only logged, and the single edge is made as usual.
            if (st_IsCase2Modify2Area(adTole, pzFace, pzT1, pzT2, zCurve.p, &bTwoAreas) != 0)
                ax_Warn(SIMPLE, 0, "st_IsCase2Modify2Area");
            else if (bTwoAreas)
                return static_cast<int>(ST_TWO_AREA_CASE);
        }
        *ppzEdge = st_CreateEdge(zCurve.p, pzV1, pzV2);
        return 0;
    });
}

// The face-side curve from pzFrom to pzTo made into an edge.
AX_ELEMENT* st_AreaEdge(const double adTole[3], double dTol, AX_ELEMENT* pzFace, AX_ELEMENT* pzFrom,
                        AX_ELEMENT* pzTo, int iMode, QVector* pzCurveData, const char* acFailure)
{
    // The end points come from the vertices and no parameters are given. The holder releases the
    // curve on return, which is possible because the edge is built on a copy.
    CurveHolder zCurve;
    if (st_CalcProjectedLine(adTole, dTol, pzFace, pzFrom, pzTo, iMode, pzCurveData, nullptr, nullptr, &zCurve.p) !=
            0 ||
        zCurve.p == nullptr)
        AX_RAISE(acFailure);
    return st_CreateEdge(zCurve.p, pzFrom, pzTo);
}

// The pointer is a copy, so the caller's own variable is not reset and must not be used
// afterwards.
void st_DeleteEdge(AX_ELEMENT* pzEdge)
{
    if (ax_deledg(&pzEdge) != 0)
        AX_RAISE("ax_deledg");
}

// The two-area case: pzT1's trimming vertex joined to the end of its key
// uv-curve, and the start of the uv-curve before pzT2's key joined to
// pzT2's trimming vertex, each with a record of its own (the second one
// chained behind pzInfo). 0; 99.
int st_Add2Areas4Modification(const double adTole[3], double dTol, AX_ELEMENT* pzFace, AX_INT_TRY_POS* pzT1,
                              AX_INT_TRY_POS* pzT2, int iMode, QVector* pzCurveData, AX_TRIMMING_INFO* pzInfo)
{
    return KXU_GUARD_RC(TWO_AREAS, 99, [&] {
        // The two halves are independent. Each needs both an end vertex and an intersection edge
        // at its try position, so one, both or neither may add an edge.
        if (pzT1->pzEndVertex != nullptr && pzT1->pzEdge != nullptr) {
            AX_ELEMENT* pzW = nullptr;
            if (ax_GetUvcInfoInLoop(pzT1->pzKeyUvc, nullptr, nullptr, nullptr, &pzW, nullptr, nullptr) != 0 ||
                pzW == nullptr)
                AX_RAISE("ax_GetUvcInfoInLoop");
            AX_ELEMENT* pzE1 =
                st_AreaEdge(adTole, dTol, pzFace, pzT1->pzEndVertex, pzW, iMode, pzCurveData, "st_CalcProjectedLine");
            // Without a partner the key uv-curve has no neighbour to be recorded for, so the edge
            // just made is deleted again and pzInfo stays as it was.
            AX_ELEMENT* pzKey = st_Partner(pzT1->pzKeyUvc, 0);
            if (pzKey != nullptr) {
                pzInfo->pzConnectEdge = pzE1;
                pzInfo->pzStartIntEdgeUsed = pzT1->pzEdge;
                pzInfo->pzEndIntEdgeUsed = nullptr;
                // The first area covers a single uv-curve, so first and last are the same. Its
                // closing edge uses only pzT1's intersection edge, and the end side is set to
                // null.
                pzInfo->pzFirstUvc = pzInfo->pzLastUvc = pzKey;
            } else {
                st_DeleteEdge(pzE1);
            }
        }
        if (pzT2->pzEndVertex != nullptr && pzT2->pzEdge != nullptr) {
            AX_ELEMENT* pzQ = nullptr;
            if (ax_GetUvcPrevInLoop(pzT2->pzKeyUvc, &pzQ) != 0 || pzQ == nullptr)
                AX_RAISE("ax_GetUvcPrevInLoop");
            AX_ELEMENT* pzW = nullptr;
            if (ax_GetUvcInfoInLoop(pzQ, nullptr, nullptr, &pzW, nullptr, nullptr, nullptr) != 0 || pzW == nullptr)
                AX_RAISE("ax_GetUvcInfoInLoop");
            AX_ELEMENT* pzE2 = st_AreaEdge(adTole, dTol, pzFace, pzW, pzT2->pzEndVertex, iMode, pzCurveData,
                                           "int_ConnecTrimmingVertices2");
            // As in the first half, the edge is kept only if the neighbouring face has a uv-curve
            // to record with it.
            AX_ELEMENT* pzQPartner = st_Partner(pzQ, 0);
            if (pzQPartner != nullptr) {
                // A chain left from an earlier call goes first.
                ax_ReleaseTrimmingInfo(1, pzInfo);
                void* pv = nullptr;
                // The edge exists before its record does, so a failed allocation has to delete it
                // or nothing would refer to it.
                if (ax_calloc(1, sizeof(AX_TRIMMING_INFO), &pv) != 0 || pv == nullptr) {
                    st_DeleteEdge(pzE2);
                    AX_RAISE("ax_calloc");
                }
                AX_TRIMMING_INFO* pzNext = static_cast<AX_TRIMMING_INFO*>(pv);
                pzNext->pzConnectEdge = pzE2;
                pzNext->pzStartIntEdgeUsed = nullptr;
                pzNext->pzEndIntEdgeUsed = pzT2->pzEdge;
                pzNext->pzFirstUvc = pzNext->pzLastUvc = pzQPartner;
                // The link and the flag are set together, after the new record is filled, so a
                // reader that follows bHasNext finds complete entries.
                pzInfo->pzNext = pzNext;
                pzInfo->bHasNext = 1;
            } else {
                st_DeleteEdge(pzE2);
            }
        }
        return 0;
    });
}

} // namespace

int ax_ConnectTrimmingVertices2(const double adTole[3], double dTol, AX_INT_TRY_POS* pzT1, AX_INT_TRY_POS* pzT2,
                                int iMode, AX_TRIMMING_INFO* pzInfo, QVector* pzCurveData)
{
    return KTP_STEP_GUARD(NAME, [&] {
        if (pzInfo == nullptr || pzT1 == nullptr || pzT2 == nullptr || adTole == nullptr)
            KTP_RAISE(1, "NULL pointer");
        // pzQ is the last uv-curve of the gap between the two keys. Its partner across the edge
        // decides which face the new edge is laid on.
        AX_ELEMENT* pzQ = nullptr;
        if (ax_GetUvcPrevInLoop(pzT2->pzKeyUvc, &pzQ) != 0 || pzQ == nullptr)
            KTP_RAISE(11, "ax_GetUvcPrevInLoop");
        AX_ELEMENT* pzQPartner = st_Partner(pzQ, 12);
        AX_ELEMENT* pzFace = nullptr;
        // Cleared first because a null loop is what marks a free edge further down; a value from
        // an earlier call would hide that.
        pzInfo->pzLoop = nullptr;
        if (pzQPartner != nullptr) {
            if (ax_GetUvcLoop(pzQPartner, &pzInfo->pzLoop) != 0 || pzInfo->pzLoop == nullptr)
                KTP_RAISE(13, "ax_GetUvcLoop");
            if (ax_GetLoopFace(pzInfo->pzLoop, &pzFace) != 0 || pzFace == nullptr)
                KTP_RAISE(14, "ax_GetLoopFace");
        }
        bool bMoved1 = false, bMoved2 = false, bTwoAreas = false;
        // A negative mode makes no edge and leaves pzConnectEdge as the caller set it, but the
        // rest of the record is still filled.
        if (iMode >= 0) {
            AX_ELEMENT* pzEdge = nullptr;
            const int iRc = st_CalculateSimpleConnectingEdge(adTole, dTol, pzFace, pzT1, pzT2, iMode, pzCurveData,
                                                             &pzEdge, &bMoved1, &bMoved2);
            if (iRc > 0)
                KTP_RAISE(15, SIMPLE);
            // Both negative outcomes give a null edge: merged vertices need none, and in the
            // two-area case the edges are made further down.
            pzInfo->pzConnectEdge = iRc == 0 ? pzEdge : nullptr;
            bTwoAreas = iRc == ST_TWO_AREA_CASE;
        }
        // Nothing more is recorded when pzT1 has both its flags at 0 or when the gap borders a
        // free edge. The fields below then keep the values they had on entry.
        if ((pzT1->fTryPos == 0 && pzT1->fTrimType == 0) || pzInfo->pzLoop == nullptr)
            return 0;
        int iDirQ = 0, iDirPartner = 0;
        if (ax_getdir(pzQ, &iDirQ) != 0)
            KTP_RAISE(31, "ax_getdir");
        if (ax_getdir(pzQPartner, &iDirPartner) != 0)
            KTP_RAISE(32, "ax_getdir");
        // Compares the directions of the two uv-curves of one edge. The result decides below at
        // which end the neighbour's run begins.
        pzInfo->fSameDirection = iDirQ == iDirPartner ? 1u : 0u;
        // The two-area routine fills the uv-curve and edge fields itself, so the single-edge
        // values below must not overwrite them.
        if (bTwoAreas) {
            if (st_Add2Areas4Modification(adTole, dTol, pzFace, pzT1, pzT2, iMode, pzCurveData, pzInfo) != 0)
                KTP_RAISE(33, TWO_AREAS);
            return 0;
        }
        // An intersection edge is unused when the connecting edge was moved to its start vertex.
        // Both fields are written each time, so with bMoved true the used one becomes null and the
        // other gets the edge, and no old value survives.
        auto setEdges = [](AX_ELEMENT* pzEdge, bool bMoved, AX_ELEMENT** ppzUsed, AX_ELEMENT** ppzNotUsed) {
            *ppzUsed = pzEdge != nullptr && !bMoved ? pzEdge : nullptr;
            *ppzNotUsed = pzEdge != nullptr && bMoved ? pzEdge : nullptr;
        };
        setEdges(pzT1->pzEdge, bMoved1, &pzInfo->pzStartIntEdgeUsed, &pzInfo->pzStartIntEdgeNotUsed);
        setEdges(pzT2->pzEdge, bMoved2, &pzInfo->pzEndIntEdgeUsed, &pzInfo->pzEndIntEdgeNotUsed);
        // From here the run needs a neighbour at both ends, so a free edge at pzT1's key is a
        // failure, unlike one at pzQ.
        AX_ELEMENT* pzKeyPartner = st_Partner(pzT1->pzKeyUvc, 23);
        if (pzKeyPartner == nullptr)
            KTP_RAISE(23, "ax_GetUvcNextInEdge");
        // The gap runs from pzT1's key to pzQ. With equal directions the neighbour's run has the
        // same order, key partner first; with opposite ones it is reversed, so pzQ's partner comes
        // first.
        pzInfo->pzFirstUvc = pzInfo->fSameDirection ? pzKeyPartner : pzQPartner;
        pzInfo->pzLastUvc = pzInfo->fSameDirection ? pzQPartner : pzKeyPartner;
        return 0;
    });
}

int ax_ConnectTrimmingVertices(const double adTole[3], double dTol, AX_INT_TRY_POS* pzT1, AX_INT_TRY_POS* pzT2,
                               AX_TRIMMING_INFO* pzInfo)
{
    // Mode 0 makes the edge and includes the crossing tests; no curve data is handed on.
    return ax_ConnectTrimmingVertices2(adTole, dTol, pzT1, pzT2, 0, pzInfo, nullptr);
}
