/*
 * Replaces a run of neighbouring uv-curves in a loop by one uv-curve of a new edge, and does the
 * same to the partner run when a second face shares the edges. The work goes in three stages: the
 * runs are collected and checked, one curve from the run's start to its end is made, and only then
 * is the body changed. The curve comes from a uv line, a chord or the joined old curves, each
 * later way serving when the earlier does not apply or fails. The vertices and the finished edge
 * are in place before an old uv-curve is deleted. Helpers raise the step's code, while the tries
 * that have a fallback only warn and return null.
 */
#include "vuq_topology/face_extension/temporary_loop/ax_SimplifyUvcOnSameFaceBy1Edge.h"

#include "vuq_topology/edge_sequence/KtpStepError.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/body_marks/ax_mrgvtx.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateCurve.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_geometry/check/gm_ProjectCrvOntoSrf.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/check/curve/gm_ForceToConnect2Nbs.h"
#include "vuq_geometry/check/mcApNb36.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_intersect/recalculation/int_ReCalcInt2Srf.h"
#include "vuq_topology/illegal_face/ax_CheckOnNbs4SliverFace.h"
#include "vuq_uv/range_gap/ax_CalculateCurveFromUV.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nw/nw_conic.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

const char* const NAME = "ax_SimplifyUvcOnSameFaceBy1Edge";

// Only a failing call raises; a null face read without error is returned as it is.
AX_ELEMENT* st_Face(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* p = nullptr;
    if (ax_GetUvcFace(pzUvc, &p) != 0)
        KTP_RAISE(11, "ax_GetUvcFace");
    return p;
}

// The first other use of the uv-curve's edge, after it in the edge's
// order, that belongs to a face; null when there is none.
AX_ELEMENT* st_FindPairUvc(AX_ELEMENT* pzUvc)
{
    // The uses of an edge form a ring. The walk ends when it is back at the start, so an edge with
    // a single use gives null at the first step, and a null link is an error.
    AX_ELEMENT* p = pzUvc;
    for (;;) {
        if (ax_GetUvcNextInEdge(p, &p) != 0 || p == nullptr)
            KTP_RAISE(11, "st_FindPairUvc");
        if (p == pzUvc)
            return nullptr;
        AX_ELEMENT* pzFace = nullptr;
        // A use without a readable face is passed over instead of raising, so the search goes on
        // to the next one.
        if (ax_GetUvcFace(p, &pzFace) == 0 && pzFace != nullptr)
            return p;
    }
}

// Copies the collected uv-curves into a vector in loop order and releases the array at once, so
// callers have nothing to free. A null array gives an empty run.
std::vector<AX_ELEMENT*> st_Run(AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    if (ax_GetAllUvcBetween2Uvc(pzFirst, pzLast, &n, &ap) != 0)
        KTP_RAISE(23, "ax_GetAllUvcBetween2Uvc");
    std::vector<AX_ELEMENT*> v(ap, ap + (ap != nullptr ? n : 0));
    void* pv = ap;
    ax_free(&pv);
    return v;
}

// A collected run of one loop replaced by a uv-curve of the new edge (none
// without one) with the given sense, made before the run is deleted so
// that the loop never empties.
void st_ReplaceTrimmingEdgeByNewEdge(const std::vector<AX_ELEMENT*>& vRun, AX_ELEMENT* pzNewEdge, int iSense,
                                     int iCode)
{
    // Without a new edge, when the run was too short for one, the old uv-curves are only deleted.
    if (pzNewEdge != nullptr) {
        AX_ELEMENT* pzTSur = nullptr;
        // The trimmed surface is read from the old run, so this has to come before the deletion
        // below.
        if (ax_GetUvcTSur(vRun.front(), &pzTSur) != 0 || pzTSur == nullptr)
            KTP_RAISE(iCode, "ax_GetUvcTSur");
        AX_ELEMENT* pzNew = nullptr;
        if (ax_adduv2(pzTSur, pzNewEdge, nullptr, iSense, -1, 0, 0, 0, nullptr, nullptr, &pzNew) != 0 ||
            pzNew == nullptr)
            KTP_RAISE(iCode, "ax_adduv2");
        // Placed behind the run's last member, the new uv-curve ends up in the run's place: x, a,
        // b, y becomes x, a, b, new, y and, after the deletion, x, new, y.
        if (ax_InsertAfterUvc(vRun.back(), pzNew) != 0) {
            // The uv-curve did not get into the loop, so it is deleted again. If that fails too,
            // the error is dealt with here and the failed insertion is still the one raised.
            if (ax_deluvc(1, pzNew) != 0)
                ax_ErrorClearHere(NAME, iCode, "ax_deluvc");
            KTP_RAISE(iCode, "ax_InsertUvcAfter");
        }
    }
    for (AX_ELEMENT* pzUvc : vRun)
        if (ax_deluvc(1, pzUvc) != 0)
            KTP_RAISE(iCode, "ax_deluvc");
}

ZB_TOL st_Tol(const double adTole[3])
{
    return ZB_TOL{adTole[0], adTole[1], adTole[2]};
}

// The 3D curve of the straight line in face 1's parameter space between
// the uv points of the run's end vertices; null when it cannot be made
// (logged), so that the other ways are tried.
NW_CURVE* st_CalculateNbcFromUvLine(const double adTole[3], AX_ELEMENT* pzFace, AX_ELEMENT* pzStart,
                                    AX_ELEMENT* pzEnd)
{
    static const char* const acName = "st_CalculateNbcFromUvLine";
    double dGap = 0, adUv0[2] = {0, 0}, adUv1[2] = {0, 0};
    // The uv points come as a by-product of measuring the distance from each vertex to the
    // surface; the distance itself is not used.
    if (ax_GetVertexSurfGap2(pzStart, pzFace, &dGap, adUv0) != 0 || ax_GetVertexSurfGap2(pzEnd, pzFace, &dGap, adUv1) != 0) {
        ax_Warn(acName, 99, "ax_GetVertexSurfGap2");
        return nullptr;
    }
    // The parameter line is made as an ordinary curve with its third coordinate 0.
    const double a[3] = {adUv0[0], adUv0[1], 0}, b[3] = {adUv1[0], adUv1[1], 0};
    const ZB_TOL zTol = st_Tol(adTole);
    grh::CurveHolder zUv;
    if (nwCvLnNb(&zTol, 0, a, b, &zUv.p) != 0 || zUv.p == nullptr) {
        ax_Warn(acName, 99, "nwCvLnNb");
        return nullptr;
    }
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr) {
        ax_Warn(acName, 99, "ax_GetFaceSurfGeometryPtr");
        return nullptr;
    }
    NW_CURVE* pz3D = nullptr;
    if (ax_CalculateCurveFromUV(adTole, adTole[2], pzSurface, zUv.p, &pz3D, nullptr, nullptr) != 0 || pz3D == nullptr) {
        // A curve may have been made before the call failed, so it is released before the null
        // return.
        nwFreNbs(&pz3D);
        ax_Warn(acName, 99, "ax_CalculateCurveFromUV");
        return nullptr;
    }
    return pz3D;
}

// The 3D curves of the run joined in loop order.
NW_CURVE* st_Connect3DNbs(const double adTole[3], const std::vector<AX_ELEMENT*>& vRun)
{
    grh::CurveHolder zJoined;
    for (AX_ELEMENT* pzUvc : vRun) {
        NW_CURVE* pz = nullptr;
        if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz) != 0 || pz == nullptr)
            KTP_RAISE(13, "ax_GetUvc3DCurveGeometryPtr");
        if (zJoined.p == nullptr) {
            // The first curve is copied because the pointer leads to the edge's own geometry,
            // while the joined curve is later handed to the caller.
            if (nwCpyNbs(pz, &zJoined.p) != 0 || zJoined.p == nullptr)
                KTP_RAISE(13, "nwCpyNbs");
            continue;
        }
        grh::CurveHolder zNext;
        if (gm_ForceToConnect2Nbs(adTole, zJoined.p, pz, &zNext.p) != 0 || zNext.p == nullptr)
            KTP_RAISE(13, "gm_ForceToConnect2Nbs");
        // After the swap zNext holds the shorter joined curve of the last pass and releases it at
        // the end of this one. A raise in between loses nothing either, as both curves are in
        // holders.
        std::swap(zJoined.p, zNext.p);
    }
    NW_CURVE* p = zJoined.p;
    // Clearing the holder passes the curve to the caller; otherwise it would be released on
    // return.
    zJoined.p = nullptr;
    return p;
}

// The joined curve of the run, straightened when it can stand as one
// straight curve, else approximated with fewer control points, else
// itself.
NW_CURVE* st_CreateApproximatedNbc(const double adTole[3], const std::vector<AX_ELEMENT*>& vRun)
{
    grh::CurveHolder zJoined;
    zJoined.p = st_Connect3DNbs(adTole, vRun);
    // Only the third tolerance is widened: 0.001 becomes 0.01. It serves both the straightness
    // check and the approximation, while joining and reading the ends keep the given values.
    const double adLoose[3] = {adTole[0], adTole[1], 10.0 * adTole[2]};
    int bRemovable = 0;
    // A failed check counts as not straight, so the approximation below is still tried.
    if (ax_CheckRemovableOneNbc4SliverFace(adTole, adLoose[2], zJoined.p, &bRemovable) != 0) {
        ax_Warn(NAME, 13, "ax_CheckRemovableOneNbc4SliverFace");
        bRemovable = 0;
    }
    if (bRemovable) {
        // Both ends lie one after the other in P, the start in the first three numbers and the end
        // in the last three, so P can serve directly as the two control points.
        double P[6];
        if (gm_GetNbcTerminals(adTole, zJoined.p, 0, P, P + 3, nullptr, nullptr) != 0)
            KTP_RAISE(13, "gm_GetNbcTerminals");
        // Order 2 with two control points needs four knots; 0, 0, 1, 1 gives a straight line with
        // the parameter from 0 to 1.
        const double adKnot[4] = {0, 0, 1, 1};
        NW_CURVE* pzLine = nullptr;
        if (nwStNURB(2, 2, P, adKnot, &pzLine) != 0 || pzLine == nullptr) {
            nwFreNbs(&pzLine);
            KTP_RAISE(13, "nwStNURB");
        }
        return pzLine;
    }
    NW_CURVE* pzApprox = nullptr;
    if (mcApNb36(adLoose, zJoined.p, &pzApprox) == 0 && pzApprox != nullptr)
        return pzApprox;
    nwFreNbs(&pzApprox);
    // A failed approximation is no reason to give up, as the joined curve still follows the run.
    ax_Warn(NAME, 13, "mcApNb36");
    NW_CURVE* p = zJoined.p;
    zJoined.p = nullptr;
    return p;
}

// The curve turned, when needed, to run from P0 towards P1.
void st_OrientFromTo(const double adTole[3], const double P0[3], const double P1[3], grh::CurveHolder* pzCurve)
{
    double A[3], B[3];
    if (gm_GetNbcTerminals(adTole, pzCurve->p, 0, A, B, nullptr, nullptr) != 0)
        KTP_RAISE(21, "gm_GetNbcTerminals");
    auto d2 = [](const double* x, const double* y) {
        return (x[0] - y[0]) * (x[0] - y[0]) + (x[1] - y[1]) * (x[1] - y[1]) + (x[2] - y[2]) * (x[2] - y[2]);
    };
    // Compares the sums of squared end distances for both directions. With P0 = (0, 0, 0), P1 =
    // (4, 0, 0) and a curve from P1 to P0 the sums are 32 and 0, so it is turned. When they are
    // equal, as for a closed curve, it stays as it is.
    if (d2(A, P0) + d2(B, P1) <= d2(A, P1) + d2(B, P0))
        return;
    grh::CurveHolder zRev;
    if (nwRevNbs(pzCurve->p, &zRev.p) != 0 || zRev.p == nullptr)
        KTP_RAISE(21, "nwRevNbs");
    std::swap(pzCurve->p, zRev.p);
}

} // namespace

int ax_SimplifyUvcOnSameFaceBy1Edge(const double adTole[3], AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast, int* pbChanged,
                                    AX_ELEMENT** ppzNewEdge)
{
    return KTP_STEP_GUARD(NAME, [&] {
        if (pbChanged == nullptr)
            KTP_RAISE(1, "NULL pointer");
        *pbChanged = 0;
        if (ppzNewEdge != nullptr)
            *ppzNewEdge = nullptr;
        AX_ELEMENT* pzFace1 = st_Face(pzFirst);
        // The first uv-curve alone decides whether the run is shared: without a partner in a face,
        // pzFace2 stays null and the run is treated as free.
        AX_ELEMENT* pzPairFirst = st_FindPairUvc(pzFirst);
        AX_ELEMENT* pzFace2 = pzPairFirst != nullptr ? st_Face(pzPairFirst) : nullptr;
        // Every uv-curve on face 1 with, for a shared run, its partner on
        // face 2.
        auto related = [&](AX_ELEMENT* pzUvc, AX_ELEMENT** ppzPair) {
            if (st_Face(pzUvc) != pzFace1)
                return false;
            // For a free run lying on face 1 is enough, and *ppzPair keeps the caller's null.
            if (pzFace2 == nullptr)
                return true;
            *ppzPair = st_FindPairUvc(pzUvc);
            return *ppzPair != nullptr && st_Face(*ppzPair) == pzFace2;
        };
        AX_ELEMENT* pzPairLast = nullptr;
        // The last uv-curve is tested before the run is collected, since the walk needs both ends
        // on one face. This also yields the partner that bounds the other run.
        if (!related(pzLast, &pzPairLast)) {
            ax_ErrorPushHere(NAME, -1, "Related to different face");
            return -1;
        }
        const std::vector<AX_ELEMENT*> vRun = st_Run(pzFirst, pzLast);
        std::set<AX_ELEMENT*> sPair;
        for (AX_ELEMENT* pzUvc : vRun) {
            AX_ELEMENT* pzPair = nullptr;
            if (!related(pzUvc, &pzPair)) {
                ax_ErrorPushHere(NAME, -2, "Related to different face");
                return -2;
            }
            sPair.insert(pzPair);
        }
        // The partner run is collected and checked before anything changes:
        // it must be the partners of the run, no more and no less.
        int iSense = 1;
        std::vector<AX_ELEMENT*> vPairRun;
        if (pzFace2 != nullptr) {
            int d1 = 0, d2 = 0;
            if (ax_getdir(pzFirst, &d1) != 0 || ax_getdir(pzPairFirst, &d2) != 0)
                KTP_RAISE(11, "ax_getdir");
            // With equal senses both loops pass the edges in the same order; with opposite senses
            // the partner run starts at the partner of the last uv-curve. If face 1 uses e1, e2
            // forwards and face 2 uses e2, e1 backwards, iSense is -1 and the partner run goes
            // from e2 to e1.
            iSense = d1 == d2 ? 1 : -1;
            vPairRun = iSense == 1 ? st_Run(pzPairFirst, pzPairLast) : st_Run(pzPairLast, pzPairFirst);
            // Both tests are needed: the set finds a wrong member, the size a partner counted
            // twice. An extra uv-curve between two partners gives three against two and is
            // refused.
            if (vPairRun.size() != vRun.size() ||
                std::set<AX_ELEMENT*>(vPairRun.begin(), vPairRun.end()) != sPair) {
                ax_ErrorPushHere(NAME, -2, "Related to different face");
                return -2;
            }
        }
        int nLoop = 0;
        if (ax_GetFaceAllLoop(pzFace1, &nLoop, nullptr) != 0)
            KTP_RAISE(13, "ax_GetFaceAllLoop");
        NF_SURFACE* pzSurface1 = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace1, &pzSurface1) != 0 || pzSurface1 == nullptr)
            KTP_RAISE(14, "ax_GetFaceSurfGeometryPtr");
        double dTol0 = 0, dShort = 0;
        if (ax_GetTolByIndex(0, &dTol0) != 0 || ax_GetTolByIndex(5, &dShort) != 0)
            KTP_RAISE(15, "ax_GetTolByIndex");
        int iU = 0, iV = 0;
        if (gm_CheckNbfOpnCls(adTole, dTol0, pzSurface1, &iU, &iV) != 0)
            KTP_RAISE(16, "gm_CheckNbfOpnCls");
        // On a closed surface a run may go right round and end where it began, where a straight
        // chord would have no length. The joined old curves keep the course of the run.
        const bool bApproximate = nLoop > 1 || iU == 1 || iU == 2 || iV == 1 || iV == 2;
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        double P0[3], P1[3];
        // The start comes from the first uv-curve and the end from the last, both in loop
        // direction, so P0 to P1 is the way face 1 passes the run.
        if (ax_GetUvcInfoInLoop(pzFirst, nullptr, nullptr, &pzStart, nullptr, P0, nullptr) != 0 ||
            ax_GetUvcInfoInLoop(pzLast, nullptr, nullptr, nullptr, &pzEnd, nullptr, P1) != 0)
            KTP_RAISE(13, "st_CreateLineNbc");
        grh::CurveHolder zFirstCurve, zCurve;
        if (pzFace2 == nullptr) {
            // The depth of the error stack is noted so that entries made during a successful try
            // can be dropped without touching older ones. After a failed try its warnings stay.
            int32_t nKeep = 0;
            erGetNum(&nKeep);
            // Only a free run takes this way: a curve made from face 1's parameters need not lie
            // on face 2.
            zCurve.p = st_CalculateNbcFromUvLine(adTole, pzFace1, pzStart, pzEnd);
            if (zCurve.p != nullptr)
                erClearTo(nKeep);
        }
        if (zCurve.p == nullptr) {
            if (bApproximate) {
                zFirstCurve.p = st_CreateApproximatedNbc(adTole, vRun);
                st_OrientFromTo(adTole, P0, P1, &zFirstCurve);
            } else {
                const ZB_TOL zTol = st_Tol(adTole);
                if (nwCvLnNb(&zTol, 0, P0, P1, &zFirstCurve.p) != 0 || zFirstCurve.p == nullptr)
                    KTP_RAISE(13, "st_CreateLineNbc");
            }
            double t0 = 0, t1 = 0;
            int bShort = 0;
            // A short first curve leaves zCurve null, and that is the sign further down to merge
            // the vertices instead of making an edge.
            if (gm_GetCurveParamRange(zFirstCurve.p, &t0, &t1) != 0 ||
                gm_IsShortCurve(adTole, dShort, zFirstCurve.p, 1, t0, t1, &bShort, nullptr, nullptr) != 0)
                KTP_RAISE(21, "gm_IsShortCurve");
            if (!bShort) {
                if (pzFace2 == nullptr) {
                    if (gm_ProjectCrvOntoSrf(adTole, zFirstCurve.p, pzSurface1, nullptr, &zCurve.p) != 0 ||
                        zCurve.p == nullptr)
                        KTP_RAISE(21, "gm_ProjectCrvOntoSrf");
                } else {
                    NF_SURFACE* pzSurface2 = nullptr;
                    if (ax_GetFaceSurfGeometryPtr(pzFace2, &pzSurface2) != 0 || pzSurface2 == nullptr)
                        KTP_RAISE(21, "ax_GetFaceSurfGeometryPtr");
                    grh::SurfaceHolder zNew1, zNew2;
                    // The first curve shows where the intersection is wanted. The two surfaces
                    // handed back are held only to be released; the faces keep their own.
                    if (int_ReCalcInt2Srf(adTole, zFirstCurve.p, pzSurface1, pzSurface2, nullptr, nullptr, &zCurve.p,
                                          &zNew1.p, &zNew2.p) != 0 ||
                        zCurve.p == nullptr)
                        KTP_RAISE(21, "int_ReCalcInt2Srf");
                }
                // Projection and intersection need not keep the direction, while face 1 gets the
                // new edge with sense 1 and so needs it to run from P0 to P1.
                st_OrientFromTo(adTole, P0, P1, &zCurve);
            }
        }
        AX_ELEMENT* pzNewEdge = nullptr;
        if (zCurve.p == nullptr) {
            // A run that closes on itself has one vertex at both ends and nothing to merge.
            if (pzStart != pzEnd && ax_mrgvtx(pzStart, &pzEnd) != 0)
                KTP_RAISE(22, "ax_mrgvtx");
        } else {
            int iMax = 0;
            if (ax_mxegid2(&iMax) != 0)
                KTP_RAISE(22, "ax_mxegid2");
            AX_ELEMENT* pzCurveElement = nullptr;
            if (ax_crecrv(0, 1, 0, -1, 0, 0, 0, zCurve.p, &pzCurveElement) != 0 || pzCurveElement == nullptr)
                KTP_RAISE(22, "ax_crecrv");
            // The id is one above the highest in use: after 41 the new edge gets 42. When no edge
            // can be made, the curve element just created is removed before the error is raised.
            if (ax_creedg(iMax + 1, pzCurveElement, &pzNewEdge) != 0 || pzNewEdge == nullptr) {
                if (ax_delcrv(&pzCurveElement) != 0)
                    ax_ErrorClearHere(NAME, 22, "ax_delcrv");
                KTP_RAISE(22, "pzNewEdge");
            }
            // The start vertex goes first, in keeping with the direction of the curve.
            if (ax_AttachVertexToEdge(pzNewEdge, pzStart, pzEnd) != 0) {
                if (ax_deledg(&pzNewEdge) != 0)
                    ax_ErrorClearHere(NAME, 22, "ax_deledg");
                KTP_RAISE(22, "ax_AttachVertexToEdge");
            }
        }
        st_ReplaceTrimmingEdgeByNewEdge(vRun, pzNewEdge, 1, 23);
        // The same edge closes the gap in face 2, forwards or backwards as found above. The error
        // code tells the two cases apart.
        if (pzFace2 != nullptr)
            st_ReplaceTrimmingEdgeByNewEdge(vPairRun, pzNewEdge, iSense, iSense == 1 ? 24 : 25);
        // The flag below is set after the last step, so a raise on the way leaves it 0.
        if (ppzNewEdge != nullptr)
            *ppzNewEdge = pzNewEdge;
        *pbChanged = 1;
        return 0;
    });
}
