/*
 * Straightens the boundary of a body whose faces are planes across the main axes: edges and
 * vertices are pulled onto the face planes, oblique edges are split at a corner, line ends are put
 * where two planes meet, and vertex coordinates are rounded. Most steps come as a pair, one
 * function for a single element and one that lists the body's elements first and then visits them.
 * In such pairs a failing element is logged and the visit goes on, so a result of 0 does not mean
 * that each element was cleaned. Element arrays and new curves are held by small owners that free
 * them also when a step raises.
 */
#include "vuq_simplify/cuboid_approximation/faces_features/KspACGeometricCleanUps.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_AdjustVertexAll.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/heal_helper/ax_CreateElement.h"
#include "vuq_element/qox3_interface/ax_delshl.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_simplify/cuboid_utilities/GetFacePlaneDataFromNbf.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/fillet_removal/sp_DivideSelfIntOpenFaceInBody.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Owns an element array handed out by the kernel and frees it at the end of the scope. The
// elements themselves belong to the model and are not freed.
struct StArray {
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    StArray() = default;
    StArray(const StArray&) = delete;
    StArray& operator=(const StArray&) = delete;
    ~StArray()
    {
        void* pv = apz;
        ax_free(&pv);
    }
    // Gives access to the stored entries themselves, so a loop by reference can have an entry
    // overwritten, as st_CleanEdgeDirectionAllInBody does.
    AX_ELEMENT** begin() const { return apz; }
    // A null array or a count below one makes an empty range, so loops need no test of their own.
    AX_ELEMENT** end() const { return apz + (apz != nullptr && n > 0 ? n : 0); }
};

// Owns a curve built here; it is freed after the replacing call as well as on a raise.
struct StCurve {
    NW_CURVE* p = nullptr;
    StCurve() = default;
    StCurve(const StCurve&) = delete;
    StCurve& operator=(const StCurve&) = delete;
    ~StCurve() { nwFreNbs(&p); }
};

// The array is filled into the caller's owner, so it is freed even when the call hands one out and
// then reports a failure.
void st_AllOf(AX_ELEMENT* pzParent, int iListType, StArray& zOut)
{
    if (ax_GetAllElement(pzParent, iListType, &zOut.n, &zOut.apz) != 0)
        AX_RAISE("ax_GetAllElement");
}

// The second calculation tolerance.
double st_Tol()
{
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        AX_RAISE("ax_GetTol");
    return adTol[1];
}

// An element pointer is cast through the record head to the body record that some kernel calls ask
// for. Valid for a body element and nothing else, which is not checked here.
_AX_BODY* st_BodyRecord(AX_ELEMENT* pzBody)
{
    return static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(pzBody));
}

// The first and last control points in Cartesian form.
void st_EndControlPoints(AX_ELEMENT* pzEdge, double dWTol, double adFirst[3], double adLast[3])
{
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    int nCpt = 0;
    if (ac_GetNbcNumCpt(pzCurve, &nCpt) != 0 || nCpt < 1)
        AX_RAISE("ac_GetNbcNumCpt");
    if (ac_GetNbcCptOrd(dWTol, pzCurve, 0, adFirst) != 0 || ac_GetNbcCptOrd(dWTol, pzCurve, nCpt - 1, adLast) != 0)
        AX_RAISE("ac_GetNbcCptOrd");
}

// Every component but the primary one within t0.
bool st_IsAxisParallel(const double ad[3], int ePrimary, double dT0)
{
    // The limit applies to the lengths of the other components and not to an angle: (10, 0.5, 0)
    // is oblique for any limit below 0.5, however long the edge is. A zero vector passes, so an
    // edge whose first and last points coincide counts as parallel and is left alone.
    for (int e = 0; e < 3; ++e)
        if (e != ePrimary && std::fabs(ad[e]) > dT0)
            return false;
    return true;
}

// Builds a straight curve from a to b with the model's current tolerances; the caller's owner
// receives it.
void st_Line(const double a[3], const double b[3], StCurve& zOut)
{
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        AX_RAISE("ax_GetTol");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    if (nwCvLnNb(&zTol, 0, a, b, &zOut.p) != 0 || zOut.p == nullptr)
        AX_RAISE("nwCvLnNb");
}

// The vertex and the two edges of a corner, taken back unless the step
// reached the point where the old edge's uv-curves are replaced.
struct StCornerUndo {
    // Filled in step by step; an entry that is still null has not been created and is passed over
    // when undoing.
    AX_ELEMENT* pzVertex = nullptr;
    AX_ELEMENT* apzEdge[2] = {nullptr, nullptr};
    bool bArmed = true;
    StCornerUndo() = default;
    StCornerUndo(const StCornerUndo&) = delete;
    StCornerUndo& operator=(const StCornerUndo&) = delete;
    ~StCornerUndo()
    {
        if (!bArmed)
            return;
        // The edges go first, because they may already be attached to the vertex.
        for (AX_ELEMENT*& pzEdge : apzEdge)
            if (pzEdge != nullptr)
                ax_deledg(&pzEdge);
        if (pzVertex != nullptr)
            ax_delvtx(&pzVertex);
    }
};

} // namespace

// Hands each shell of the body to ax_delshl without a test of its own. The shells are listed
// beforehand, so the loop does not walk the body's list while the calls may change it. A non-zero
// result is logged and the next shell follows.
int st_CleanDirtyShells(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_CleanDirtyShells";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzBody != nullptr);
        StArray zShell;
        st_AllOf(pzBody, AX_LIST_BODY_SHELL, zShell);
        for (AX_ELEMENT* pzShell : zShell)
            if (const int iRc = ax_delshl(pzShell))
                ax_Warn(acName, iRc, "ax_delshl");
        return 0;
    });
}

// Sets the coordinate on eAxis to dValue for the curves and vertices round the face, leaving the
// other two coordinates alone. The edges are shared with neighbouring faces, whose surfaces are
// not touched here. A failure ends the walk with 99, and edges already moved stay moved.
int st_CleanEdgeAndVertexPosOnFace(AX_ELEMENT* pzFace, int eAxis, double dValue)
{
    return KXU_GUARD_RC("st_CleanEdgeAndVertexPosOnFace", 99, [&] {
        AX_CHECK(pzFace != nullptr && eAxis >= 0 && eAxis <= 2);
        const double dTol = st_Tol();
        StArray zLoop;
        if (ax_GetFaceAllLoop(pzFace, &zLoop.n, &zLoop.apz) != 0)
            AX_RAISE("ax_GetFaceAllLoop");
        for (AX_ELEMENT* pzLoop : zLoop) {
            StArray zUvc;
            if (ax_GetLoopAllUVc(pzLoop, &zUvc.n, &zUvc.apz) != 0)
                AX_RAISE("ax_GetLoopAllUVc");
            for (AX_ELEMENT* pzUvc : zUvc) {
                NW_CURVE* pzCurve = nullptr;
                if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
                    AX_RAISE("ax_GetUvc3DCurveGeometryPtr");
                int32_t iOrder = 0, nPoint = 0, nKnot = 0;
                if (nwGetInt(pzCurve, &iOrder, &nPoint, &nKnot) != 0 || nPoint < 1 || nKnot < 1)
                    AX_RAISE("nwGetInt");
                std::vector<double> vPoint(4 * static_cast<size_t>(nPoint)), vKnot(static_cast<size_t>(nKnot));
                if (nwGetDbl(pzCurve, vPoint.data(), vKnot.data()) != 0)
                    AX_RAISE("nwGetDbl");
                int nChange = 0;
                for (int32_t i = 0; i < nPoint; ++i) {
                    double* ad = &vPoint[4 * static_cast<size_t>(i)];
                    // Control points are stored weighted, so the target is scaled by the point's
                    // weight: value 1.5 with weight 2 is stored as 3. The difference is compared
                    // in this weighted form as well.
                    const double dTarget = dValue * ad[3];
                    if (std::fabs(dTarget - ad[eAxis]) > dTol) {
                        ad[eAxis] = dTarget;
                        ++nChange;
                    }
                }
                // A curve is rebuilt only when at least one of its points was off. An edge met a
                // second time, through another uv-curve of the same face, then has nothing left to
                // change.
                if (nChange > 0) {
                    StCurve zNew;
                    if (nwStNURB(iOrder, nPoint, vPoint.data(), vKnot.data(), &zNew.p) != 0 || zNew.p == nullptr)
                        AX_RAISE("nwStNURB");
                    AX_ELEMENT* pzEdge = nullptr;
                    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
                        AX_RAISE("ax_GetUvcEdge");
                    if (ax_ReplaceEdgeGeometry(pzEdge, zNew.p) != 0)
                        AX_RAISE("ax_ReplaceEdgeGeometry");
                }
                // Only the last vertex of each uv-curve is looked at. In a closed loop it is the
                // first vertex of the next one, so going round the loop reaches each vertex.
                int iDir = 0;
                AX_ELEMENT *pzEdge = nullptr, *pzFirst = nullptr, *pzLast = nullptr;
                double adStart[3], adEnd[3];
                if (ax_GetUvcInfoInLoop(pzUvc, &iDir, &pzEdge, &pzFirst, &pzLast, adStart, adEnd) != 0 ||
                    pzLast == nullptr)
                    AX_RAISE("ax_GetUvcInfoInLoop");
                double adPoint[3];
                if (ax_GetVertexGeometry(pzLast, adPoint) != 0)
                    AX_RAISE("ax_GetVertexGeometry");
                if (std::fabs(adPoint[eAxis] - dValue) > dTol) {
                    adPoint[eAxis] = dValue;
                    if (ax_ReplaceVertexGeometry(pzLast, adPoint) != 0)
                        AX_RAISE("ax_ReplaceVertexGeometry");
                }
            }
        }
        return 0;
    });
}

// Takes each face's own plane position as the target for its boundary. A vertex where an x, a y
// and a z plane meet gets one coordinate from each face: (3.1, 2.2, 0.9) between x = 3, y = 2 and
// z = 1 ends at (3, 2, 1).
int st_CleanEdgeAndVertexPosOnFaceAllInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_CleanEdgeAndVertexPosOnFaceAllInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzBody != nullptr);
        StArray zFace;
        st_AllOf(pzBody, AX_LIST_BODY_FACE, zFace);
        for (AX_ELEMENT* pzFace : zFace) {
            int eAxis = -1;
            double adOrigin[3] = {0, 0, 0};
            // Without plane data there is neither an axis nor a target, so the face is skipped
            // with a warning.
            if (const int iRc = GetFacePlaneDataFromNbf(pzFace, &eAxis, nullptr, adOrigin)) {
                ax_Warn(acName, iRc, "Util::GetFacePlaneDataFromNbf");
                continue;
            }
            if (const int iRc = st_CleanEdgeAndVertexPosOnFace(pzFace, eAxis, adOrigin[eAxis]))
                ax_Warn(acName, iRc, "st_CleanEdgeAndVertexPosOnFace");
        }
        // Runs once after the faces are done, when the edges and vertices have their new
        // positions.
        if (const int iRc = ax_AdjustVertexInBody(pzBody))
            ax_Warn(acName, iRc, "ax_AdjustVertexInBody");
        return 0;
    });
}

// An oblique edge between two faces of one axis plane becomes two
// axis-parallel line edges through a corner, so that every edge of the
// approximated body runs along a main axis.
int st_CleanEdgeDirection(AX_ELEMENT* pzBody, AX_ELEMENT** ppzEdgeIn)
{
    // On success *ppzEdgeIn is null if the edge was replaced and unchanged if there was nothing to
    // do; both return 0, so the pointer is what tells the caller. After a replacement the old
    // element must not be used any more.
    return KXU_GUARD_RC("st_CleanEdgeDirection", 99, [&] {
        AX_CHECK(ppzEdgeIn);
        AX_CHECK(pzBody != nullptr && *ppzEdgeIn != nullptr);
        AX_ELEMENT* const pzEdge = *ppzEdgeIn;
        const double dWTol = st_Tol();
        double dT0 = 0.0;
        if (ax_GetTolByIndex(0, &dT0) != 0)
            AX_RAISE("ax_GetTolByIndex");

        double adFirst[3], adLast[3];
        st_EndControlPoints(pzEdge, dWTol, adFirst, adLast);
        const double adD[3] = {adLast[0] - adFirst[0], adLast[1] - adFirst[1], adLast[2] - adFirst[2]};
        // Already along a main axis, or closed on itself: nothing to split.
        if (st_IsAxisParallel(adD, st_GetPrimaryDirectionOfVector(adD), dT0))
            return 0;

        StArray zUvc;
        if (ax_GetEdgeAllUvc(pzEdge, &zUvc.n, &zUvc.apz) != 0)
            AX_RAISE("ax_GetEdgeAllUvc");
        // The replacement needs exactly one uv-curve on each of two sides; free edges and edges
        // with more uses are left as they are.
        if (zUvc.n != 2 || zUvc.apz == nullptr)
            return 0;
        AX_ELEMENT* apzUvc[2] = {zUvc.apz[0], zUvc.apz[1]};
        AX_ELEMENT* apzTSur[2] = {nullptr, nullptr};
        int aiDir[2] = {0, 0}, aeAxis[2] = {-1, -1};
        // Everything needed from both sides is gathered before the model is changed, so a failure
        // in this loop leaves the body as it was.
        for (int k = 0; k < 2; ++k) {
            AX_ELEMENT *pzLoop = nullptr, *pzFace = nullptr;
            if (ax_GetUvcLoop(apzUvc[k], &pzLoop) != 0 || pzLoop == nullptr)
                AX_RAISE("ax_GetUvcLoop");
            if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
                AX_RAISE("ax_GetLoopFace");
            if (ax_GetFaceTSur(pzFace, &apzTSur[k]) != 0 || apzTSur[k] == nullptr)
                AX_RAISE("ax_GetFaceTSur");
            if (GetFacePlaneDataFromNbf(pzFace, &aeAxis[k], nullptr, nullptr) != 0)
                AX_RAISE("Util::GetFacePlaneDataFromNbf");
            if (ax_getdir(apzUvc[k], &aiDir[k]) != 0)
                AX_RAISE("ax_getdir");
        }
        // Between planes of different axes a corner would leave at least one of the planes, so
        // such an edge is not split here.
        if (aeAxis[0] != aeAxis[1])
            return 0;

        // The in-plane axes of the basic plane of the axis.
        const int eO = (aeAxis[0] + 1) % 3, eU = (aeAxis[0] + 2) % 3;
        // The two candidate corners of the rectangle that has the edge as its diagonal. For axis
        // z, from (0, 0, 1) to (3, 2, 1), eO is x and eU is y: adC0 is (3, 0, 1), going along x
        // first, and adC1 is (0, 2, 1), going along y first.
        double adC0[3] = {adFirst[0], adFirst[1], adFirst[2]}, adC1[3] = {adFirst[0], adFirst[1], adFirst[2]};
        adC0[eO] = adLast[eO];
        adC1[eU] = adLast[eU];
        // The sense in which the edge advances along each in-plane axis, which is also the sense
        // of the first leg towards adC0 and towards adC1.
        const int iSO = adLast[eO] > adFirst[eO] ? 1 : -1, iSU = adLast[eU] > adFirst[eU] ? 1 : -1;

        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0 || pzStart == nullptr || pzEnd == nullptr)
            AX_RAISE("ax_GetEdgeVertices");
        StArray zAtStart;
        if (ax_GetVertexAllEdge(pzStart, &zAtStart.n, &zAtStart.apz) != 0)
            AX_RAISE("ax_GetVertexAllEdge");
        // Stands when no other edge at the start vertex decides; otherwise the first edge that
        // qualifies does.
        const double* adCorner = adC0;
        for (AX_ELEMENT* pzOther : zAtStart) {
            if (pzOther == pzEdge)
                continue;
            double adF[3], adL[3];
            st_EndControlPoints(pzOther, dWTol, adF, adL);
            AX_ELEMENT *pzOtherStart = nullptr, *pzOtherEnd = nullptr;
            if (ax_GetEdgeVertices(pzOther, &pzOtherStart, &pzOtherEnd) != 0)
                AX_RAISE("ax_GetEdgeVertices");
            // The direction is always taken as leaving the start vertex, so an edge that ends
            // there is reversed.
            const bool bFromStart = pzOtherStart == pzStart;
            double adV[3];
            for (int e = 0; e < 3; ++e)
                adV[e] = bFromStart ? adL[e] - adF[e] : adF[e] - adL[e];
            const int eF = st_GetPrimaryDirectionOfVector(adV);
            // Edges out of the plane, or oblique ones, say nothing about the corner.
            if ((eF != eO && eF != eU) || !st_IsAxisParallel(adV, eF, dT0))
                continue;
            const int iS = eF == eO ? iSO : iSU;
            // An edge that leaves the other way does not count. In the example above, an edge from
            // (0, 0, 1) to (0, 5, 1) runs along y in the same sense, so adC1 is taken; one to (0,
            // -5, 1) is passed over.
            if ((iS > 0) != (adV[eF] > 0.0))
                continue;
            adCorner = eF == eU ? adC1 : adC0;
            break;
        }

        // The corner vertex and the two edges; none of it stays when a
        // creation fails.
        _AX_BODY* const pzBodyRec = st_BodyRecord(pzBody);
        // New elements are numbered after the highest index in use. The edge maximum is read once
        // before either edge exists, hence + 1 and + 2 below.
        int32_t iMaxVertex = 0, iMaxEdge = 0;
        if (ax_GetBodyMaxElementIndex(pzBodyRec, AX_TYPE_VERTEX, &iMaxVertex) != 0)
            AX_RAISE("ax_GetBodyMaxElementIndex");
        StCornerUndo zUndo;
        if (ax_addvtx(iMaxVertex + 1, 0, 1, 1, 1, 1, adCorner, &zUndo.pzVertex) != 0 || zUndo.pzVertex == nullptr)
            AX_RAISE("ax_addvtx");
        if (ax_GetBodyMaxElementIndex(pzBodyRec, AX_TYPE_EDGE, &iMaxEdge) != 0)
            AX_RAISE("ax_GetBodyMaxElementIndex");
        if (ax_CreateEdgeOfLineWith2Points(iMaxEdge + 1, 0, 1, 1, 1, 1, 1, adFirst, adCorner, &zUndo.apzEdge[0]) != 0 ||
            zUndo.apzEdge[0] == nullptr ||
            ax_CreateEdgeOfLineWith2Points(iMaxEdge + 2, 0, 1, 1, 1, 1, 1, adCorner, adLast, &zUndo.apzEdge[1]) != 0 ||
            zUndo.apzEdge[1] == nullptr)
            AX_RAISE("ax_CreateEdgeOfLineWith2Points");
        // The vertices follow the order of the points the lines were built from, start to corner
        // and corner to end, so that each edge's direction agrees with its vertices.
        if (ax_AttachVertexToEdge(zUndo.apzEdge[0], pzStart, zUndo.pzVertex) != 0 ||
            ax_AttachVertexToEdge(zUndo.apzEdge[1], zUndo.pzVertex, pzEnd) != 0)
            AX_RAISE("ax_AttachVertexToEdge");
        AX_ELEMENT* const pzE1 = zUndo.apzEdge[0];
        AX_ELEMENT* const pzE2 = zUndo.apzEdge[1];
        zUndo.bArmed = false;

        for (int k = 0; k < 2; ++k) {
            // The new uv-curves must follow the loop's own sense. A side that runs along the old
            // edge passes the first leg and then the second; a side that runs against it comes
            // from the end vertex and meets the second leg first.
            AX_ELEMENT* const apzNew[2] = {aiDir[k] >= 0 ? pzE1 : pzE2, aiDir[k] >= 0 ? pzE2 : pzE1};
            for (AX_ELEMENT* pzNewEdge : apzNew) {
                AX_ELEMENT* pzNewUvc = nullptr;
                if (ax_adduv2(apzTSur[k], pzNewEdge, nullptr, aiDir[k], -1, 0, 0, 0, nullptr, nullptr, &pzNewUvc) !=
                        0 ||
                    pzNewUvc == nullptr)
                    AX_RAISE("ax_adduv2");
                // Each is inserted directly before the old uv-curve, so the list reads first,
                // second, old, and the loop stays in order.
                if (ax_InsertBefore(pzNewUvc, apzUvc[k], AX_LIST_LOOP_UVC) != 0)
                    AX_RAISE("ax_InsertBefore");
            }
            // The old uv-curve goes last, because it marks the place for both insertions.
            if (ax_deluvc(1, apzUvc[k]) != 0)
                AX_RAISE("ax_deluvc");
        }
        // The old edge must go: left behind without uv-curves it would be
        // a stray edge of the body, so a refusal fails the step.
        if (ax_dlegal(pzEdge) != 0)
            AX_RAISE("ax_dlegal");
        *ppzEdgeIn = nullptr;
        return 0;
    });
}

// The edges are listed before the loop, so the ones created during it are not visited.
int st_CleanEdgeDirectionAllInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_CleanEdgeDirectionAllInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzBody != nullptr);
        StArray zEdge;
        st_AllOf(pzBody, AX_LIST_BODY_EDGE, zEdge);
        bool bReplaced = false;
        for (AX_ELEMENT*& pzEntry : zEdge) {
            if (const int iRc = st_CleanEdgeDirection(pzBody, &pzEntry))
                ax_Warn(acName, iRc, "st_CleanEdgeDirection");
            // A null entry is the mark st_CleanEdgeDirection leaves for a replaced edge.
            if (pzEntry == nullptr)
                bReplaced = true;
        }
        // Moving a boundary out to a corner can make a face's outline touch or cross itself, so
        // the open faces are divided once at the end, and not at all if no edge was replaced.
        if (bReplaced)
            if (const int iRc = sp_DivideSelfIntOpenFaceInBody(st_BodyRecord(pzBody), 2))
                ax_Warn(acName, iRc, "sp_DivideSelfIntOpenFaceInBody");
        return 0;
    });
}

// Turns each edge between two planes of different axes into a straight line lying in both. Unlike
// the other passes over a body, the first failure ends this one with 99, and edges already
// replaced stay so. Vertices are not moved here.
int st_CleanNbcTermCodAllInBody(AX_ELEMENT* pzBody)
{
    return KXU_GUARD_RC("st_CleanNbcTermCodAllInBody", 99, [&] {
        AX_CHECK(pzBody != nullptr);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        StArray zEdge;
        st_AllOf(pzBody, AX_LIST_BODY_EDGE, zEdge);
        for (AX_ELEMENT* pzEdge : zEdge) {
            StArray zFace;
            if (ax_GetEdgeAllFace(pzEdge, &zFace.n, &zFace.apz) != 0)
                AX_RAISE("ax_GetEdgeAllFace");
            // A line where two planes meet needs exactly two faces.
            if (zFace.n != 2 || zFace.apz == nullptr)
                continue;
            int aeAxis[2] = {-1, -1};
            double aadOrigin[2][3] = {{0, 0, 0}, {0, 0, 0}};
            for (int k = 0; k < 2; ++k)
                if (GetFacePlaneDataFromNbf(zFace.apz[k], &aeAxis[k], nullptr, aadOrigin[k]) != 0)
                    AX_RAISE("Util::GetFacePlaneDataFromNbf");
            // Planes of one axis are parallel or the same, so they define no line.
            if (aeAxis[0] == aeAxis[1])
                continue;
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            double adStart[3], adEnd[3];
            if (gm_GetNbcTerminals(adTol, pzCurve, 0, adStart, adEnd, nullptr, nullptr) != 0)
                AX_RAISE("gm_GetNbcTerminals");
            // Each plane fixes one coordinate of both ends and the third is kept from the curve.
            // Between x = 3 and z = 1, the ends (2.9, 0, 1.1) and (3, 2, 1) become (3, 0, 1) and
            // (3, 2, 1).
            for (int k = 0; k < 2; ++k) {
                adStart[aeAxis[k]] = aadOrigin[k][aeAxis[k]];
                adEnd[aeAxis[k]] = aadOrigin[k][aeAxis[k]];
            }
            StCurve zLine;
            st_Line(adStart, adEnd, zLine);
            if (ax_ReplaceEdgeGeometry(pzEdge, zLine.p) != 0)
                AX_RAISE("ax_ReplaceEdgeGeometry");
        }
        return 0;
    });
}

// Rounds the vertex's point and writes it back, even when rounding changed nothing. The curves of
// the edges that meet there are not adjusted.
int st_CleanVertexCod(AX_ELEMENT* pzVertex, int nDigit)
{
    return KXU_GUARD_RC("st_CleanVertexCod", 99, [&] {
        AX_CHECK(pzVertex != nullptr);
        double adPoint[3];
        if (ax_GetVertexGeometry(pzVertex, adPoint) != 0)
            AX_RAISE("ax_GetVertexGeometry");
        if (st_Round3DCod(nDigit, adPoint) != 0)
            AX_RAISE("st_Round3DCod");
        if (ax_ReplaceVertexGeometry(pzVertex, adPoint) != 0)
            AX_RAISE("ax_ReplaceVerteexGeometry");
        return 0;
    });
}

int st_CleanVertexCodAllInBody(AX_ELEMENT* pzBody, int nDigit)
{
    static const char* const acName = "st_CleanVertexCodAllInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Fewer than one digit switches the rounding off. This comes before the check of the body,
        // so a null body is accepted in that case.
        if (nDigit < 1)
            return 0;
        AX_CHECK(pzBody != nullptr);
        StArray zVertex;
        st_AllOf(pzBody, AX_LIST_BODY_VERTEX, zVertex);
        for (AX_ELEMENT* pzVertex : zVertex)
            if (const int iRc = st_CleanVertexCod(pzVertex, nDigit))
                ax_Warn(acName, iRc, "st_CleanVertexCod");
        return 0;
    });
}

// Rounds both end vertices of an edge and makes its curve end at the rounded points. The first
// vertex is matched with the start of the curve and the second with its end.
int st_CleanVertexCodOfFreeEdge(AX_ELEMENT* pzEdge, int nDigit)
{
    static const char* const acName = "st_CleanVertexCodOfFreeEdge";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzEdge != nullptr);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        const double dTol = adTol[1];
        AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
        if (ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1]) != 0 || apzVertex[0] == nullptr ||
            apzVertex[1] == nullptr)
            AX_RAISE("ax_GetEdgeVertices");
        // Compares coordinate by coordinate, not by distance: two points differ as soon as one
        // coordinate is off by more than the tolerance.
        auto differs = [dTol](const double a[3], const double b[3]) {
            return std::fabs(a[0] - b[0]) > dTol || std::fabs(a[1] - b[1]) > dTol || std::fabs(a[2] - b[2]) > dTol;
        };
        double aadRounded[2][3];
        for (int k = 0; k < 2; ++k) {
            double adPoint[3];
            if (ax_GetVertexGeometry(apzVertex[k], adPoint) != 0)
                AX_RAISE("ax_GetVertexGeometry");
            for (int e = 0; e < 3; ++e)
                aadRounded[k][e] = adPoint[e];
            if (st_Round3DCod(nDigit, aadRounded[k]) != 0)
                AX_RAISE("st_Round3DCod");
            // A change within the tolerance is not written to the vertex. A failed replacement is
            // only logged, and the curve below is still fitted to the rounded points.
            if (differs(adPoint, aadRounded[k]))
                if (const int iRc = ax_ReplaceVertexGeometry(apzVertex[k], aadRounded[k]))
                    ax_Warn(acName, iRc, "ax_ReplaceVertexGeometry");
        }
        AX_ELEMENT* pzCurveElement = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurveElement) != 0 || pzCurveElement == nullptr)
            AX_RAISE("ax_GetEdgeCurve");
        NW_CURVE* pzNbcOrg = nullptr;
        if (ax_GetCurveGeometryPtr(pzCurveElement, &pzNbcOrg) != 0 || pzNbcOrg == nullptr)
            AX_RAISE("pzNbcOrg");
        double adStart[3], adEnd[3];
        if (gm_GetNbcTerminals(adTol, pzNbcOrg, 0, adStart, adEnd, nullptr, nullptr) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        // A curve that already ends at the rounded points keeps its shape; otherwise it is
        // replaced by the straight line between them, whatever its form was.
        if (differs(adStart, aadRounded[0]) || differs(adEnd, aadRounded[1])) {
            StCurve zLine;
            st_Line(aadRounded[0], aadRounded[1], zLine);
            if (ax_ReplaceCurveGeometry(pzCurveElement, zLine.p) != 0)
                AX_RAISE("ax_ReplaceCurveGeometry");
        }
        return 0;
    });
}
