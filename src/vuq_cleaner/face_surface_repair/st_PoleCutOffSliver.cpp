/*
 * Cleans up two kinds of trouble where a surface closes in on a pole or a rotation axis. One path
 * takes a sliver face, adds at most one sliver neighbour, checks that the edges facing other
 * surfaces hug a pole or axis, then merges the nearby vertices into one point and deletes the
 * edges and faces. The other path finds a cone face with a small circular opening near its axis
 * and closes it with a new plane face in the same shell. Both run their geometric tests before
 * they edit topology, and mostly return 0 without a change when a test does not hold. Nonzero
 * codes stand for failures, except in the seam walk, where a special code means a jump was found.
 */
#include "vuq_cleaner/face_surface_repair/st_PoleCutOffSliver.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/body_model/ax_GetPointData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/face_surface_repair/st_PoleCutOff.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_geometry/check/routine_entry/gm_CrvIsCircle.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/query/surface/gm_IsPointOnSeam.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_ModifyPlaneSizeOfTSur.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlvxeg.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_recognize.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

// Finds which sides of the surface collapse to a point and evaluates that point for each. The four
// slots run in the order low V, high V, low U, high U, and callers must read abFlag before they
// use a row of aadPoint. st_IsEdgeNearAxis uses this for surface types that have no rotation axis.
int st_GetNbfDegenPnt(const double adRec[3], const double adPole[3], NF_SURFACE* pzSurface, int abFlag[4],
                      double aadPoint[4][3])
{
    static const char* const acName = "st_GetNbfDegenPnt";
    int iU = 0, iV = 0;
    if (gm_CheckNbfPole(adPole, pzSurface, &iU, &iV) != 0)
        return ax_Fail(acName, 11, "gm_CheckNbfPole");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, 12, "gm_GetSurfParamRange");
    // Negative results are cut to 0 because the next lines test bits: -1 has all its bits set, so
    // without this both sides would be flagged as collapsed.
    const int iUFlag = iU > 0 ? iU : 0, iVFlag = iV > 0 ? iV : 0;
    abFlag[0] = (iVFlag & 1) != 0;
    abFlag[1] = (iVFlag & 2) != 0;
    abFlag[2] = (iUFlag & 1) != 0;
    abFlag[3] = (iUFlag & 2) != 0;
    // Rows match the order of abFlag. With iV = 2 only abFlag[1] is set and the point is taken at
    // (u0, v1). A collapsed side gives the same point all along its length, so one parameter pair
    // per side is enough.
    const double aadUV[4][2] = {{u0, v0}, {u0, v1}, {u0, v0}, {u1, v0}};
    for (int k = 0; k < 4; ++k) {
        // A side that is not collapsed keeps the origin as a filler, which is not a surface point.
        std::fill(aadPoint[k], aadPoint[k] + 3, 0.0);
        if (abFlag[k] && ax_sfvect(adRec, 0, aadUV[k][0], aadUV[k][1], pzSurface, aadPoint[k], nullptr, nullptr) != 0)
            return ax_Fail(acName, 13, "ax_sfvect");
    }
    return 0;
}

// Decides whether the whole edge curve lies within t of a pole or the rotation axis of pzFace, and
// hands back the point to merge into. It compares the largest distance, not the smallest, so an
// edge that only touches the axis at one end does not pass. adPolePoint is written only when
// *pbNear becomes 1.
int st_IsEdgeNearAxis(const double adRec[3], const double adPole[3], double t, AX_ELEMENT* pzEdge,
                      AX_ELEMENT* pzFace, int* pbNear, double adPolePoint[3])
{
    static const char* const acName = "st_IsEdgeNearAxis";
    if (pbNear == nullptr || adPolePoint == nullptr)
        return ax_Fail(acName, 1, "NULL output");
    *pbNear = 0;
    NF_SURFACE* pzSurface = nullptr;
    int iRc = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface);
    if (iRc != 0 || pzSurface == nullptr)
        return st_StepFail(acName, 11, iRc, "ax_GetFaceSurfGeometryPtr");
    NW_CURVE* pzCurve = nullptr;
    if ((iRc = ax_GetEdgeGeometryPtr(pzEdge, &pzCurve)) != 0 || pzCurve == nullptr)
        return st_StepFail(acName, 12, iRc, "ax_GetEdgeGeometryPtr");
    int iType = -1;
    if ((iRc = ac_GetNbfType(pzSurface, &iType)) != 0)
        return st_StepFail(acName, 23, iRc, "ac_GetNbfType");

    // Types without an axis are measured against their collapsed sides instead. A surface with no
    // such side falls through the loop and is reported as not near.
    if (!st_IsAxialType(iType)) {
        int abFlag[4] = {0, 0, 0, 0};
        double aadPoint[4][3];
        if ((iRc = st_GetNbfDegenPnt(adRec, adPole, pzSurface, abFlag, aadPoint)) != 0)
            return st_StepFail(acName, 51, iRc, "st_GetNbfDegenPnt");
        for (int k = 0; k < 4; ++k) {
            if (!abFlag[k])
                continue;
            double d = -1.0;
            if ((iRc = st_CalcMaxDistFromPnt(adRec, t, pzCurve, aadPoint[k], &d)) != 0)
                return st_StepFail(acName, 21, iRc, "st_CalcMaxDistFromPnt");
            // The comparison is strict: with t = 0.01, a largest distance of exactly 0.01 is not
            // near. The first side that passes wins, so the slot order decides when two poles are
            // both within reach.
            if (d < t) {
                *pbNear = 1;
                std::copy(aadPoint[k], aadPoint[k] + 3, adPolePoint);
                return 0;
            }
        }
        return 0;
    }

    int bHas = 0;
    if ((iRc = ac_CheckNbfAnalytic(pzSurface, &bHas)) != 0)
        return st_StepFail(acName, 11, iRc, "ac_CheckNbfAnalytic");
    // The axis is read from the analytic form, so that form must be attached before
    // st_GetRotationAxis runs. A negative result is an ordinary "no", while a positive one is a
    // failure.
    if (!bHas) {
        iRc = gm_AttachAnalyticSurface(adRec, pzSurface);
        if (iRc < 0) {
            // No axis to measure from: not near.
            ax_Warn(acName, iRc, "gm_AttachAnalyticSurface");
            return 0;
        }
        if (iRc > 0)
            return st_StepFail(acName, 12, iRc, "gm_AttachAnalyticSurface");
    }
    double adOrigin[3] = {0, 0, 0}, adDir[3] = {0, 0, 0};
    if (const int iAxis = st_GetRotationAxis(acName, pzSurface, iType, adOrigin, adDir))
        return iAxis;
    // adFoot comes back from the same measurement as d, and becomes the merge point only if the
    // edge passes.
    double d = -1.0, adFoot[3] = {0, 0, 0};
    if ((iRc = st_CalcMaxDistFromAxis(adRec, t, pzCurve, adOrigin, adDir, &d, adFoot)) != 0)
        return st_StepFail(acName, 21, iRc, "st_CalcMaxDistFromAxis");
    if (d < t) {
        *pbNear = 1;
        std::copy(adFoot, adFoot + 3, adPolePoint);
    }
    return 0;
}

// Builds the set to remove: pzFace first, then the first neighbour across its outer loop that is
// also a sliver at dTol. The count is therefore 0, 1 or 2, which is what
// st_RemoveSliverFaceAroundPole accepts once its caller has filtered out 0. On success the array
// passes to the caller through Detach; for an empty set the outputs stay 0 and null.
int st_CollectSliverFaceSet(const double adRec[3], double dTol, AX_ELEMENT* pzFace, int* pnFace,
                            AX_ELEMENT*** pppzFace)
{
    static const char* const acName = "st_CollectSliverFaceSet";
    (void)adRec;
    *pnFace = 0;
    *pppzFace = nullptr;
    int nEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    int iRc = ax_CollectNonDegenEdgeInOuterLoop(pzFace, &nEdge, zEdge.Out());
    if (iRc != 0)
        return st_StepFail(acName, 11, iRc, "ax_CollectNonDegenEdgeInOuterLoop");
    void* pv = nullptr;
    // At least two slots are reserved, for the face and one neighbour, so a loop with no edge or
    // one edge still has room for both.
    if (ax_calloc(static_cast<size_t>(std::max(nEdge, 2)), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 20, "ax_calloc");
    KutAxBlock<AX_ELEMENT*> zSet(static_cast<AX_ELEMENT**>(pv));
    zSet[0] = pzFace;
    int n = 1;
    // With fewer than two edges the search is skipped and the set is pzFace alone. The n == 1 test
    // ends the search at the first sliver found, so edges after it are not looked at and their
    // number of uses is not checked here.
    for (int i = 0; nEdge > 1 && i < nEdge && n == 1; ++i) {
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvc;
        if ((iRc = ax_GetEdgeAllUvc(zEdge[i], &nUvc, zUvc.Out())) != 0)
            return st_StepFail(acName, 12, iRc, "ax_GetEdgeAllUvc");
        if (nUvc != 2)
            return 0;  // an empty set: free or non-manifold edge
        for (int j = 0; j < nUvc && n == 1; ++j) {
            AX_ELEMENT* pzOther = nullptr;
            if ((iRc = ax_GetUvcFace(zUvc[j], &pzOther)) != 0 || pzOther == nullptr)
                return st_StepFail(acName, 21, iRc, "ax_GetUvcFace");
            // One of the two uses normally belongs to pzFace itself. On a seam edge both do, and
            // such an edge offers no neighbour.
            if (pzOther == pzFace)
                continue;
            int bSliver = 0;
            if ((iRc = ax_IsSliverFace2(0, dTol, pzOther, &bSliver, nullptr, nullptr, nullptr, nullptr, nullptr)) !=
                0)
                return st_StepFail(acName, 21, iRc, "ax_IsSliverFace2");
            if (bSliver)
                zSet[n++] = pzOther;
        }
    }
    *pnFace = n;
    *pppzFace = zSet.Detach();
    return 0;
}

namespace {

// What the removal will do to one end of a recorded edge.
struct EdgeEnd {
    // Id of the vertex at this end, filled in while the vertex positions are tested.
    int32_t iVertex = 0;
    // True when the vertex lies within t of the merge point and will be placed there; false when
    // the end is only taken off its vertex.
    bool bMove = false;
};
// Holds ids, not pointers, because editing one edge can remove elements that a later entry refers
// to. azEnd[0] is the start and azEnd[1] the end, in the order ax_GetEdgeVertices returns them.
struct RecordedEdge {
    int32_t iEdge = 0;
    EdgeEnd azEnd[2];
};

}  // namespace

// Removes one or two sliver faces by pulling the vertices near the pole to a common point P, then
// deleting edges and faces. It returns 0 both when the work is done and when a test turns it down;
// only *pbDone tells these apart, and pbDone may be null. The value 1 is set after the last
// deletion, so a failure midway leaves it at 0.
int st_RemoveSliverFaceAroundPole(const double adRec[3], double t, int nFace, AX_ELEMENT* const* apzFace,
                                  int* pbDone)
{
    static const char* const acName = "st_RemoveSliverFaceAroundPole";
    if (pbDone != nullptr)
        *pbDone = 0;
    if ((nFace != 1 && nFace != 2) || apzFace == nullptr)
        return ax_Fail(acName, 1, "Invalid input number of faces");
    double dTol0 = 0.0;
    int iRc = ax_GetTolByIndex(0, &dTol0);
    if (iRc != 0)
        return st_StepFail(acName, 2, iRc, "ax_GetTolByIndex");
    double adPole[3];
    st_PoleRecord(adRec, dTol0, adPole);

    // Every test first: the near tests of the edges, then the vertices and
    // their points; the body changes only once all have passed.
    std::vector<int32_t> viFace;
    std::vector<RecordedEdge> vzEdge;
    double adSum[3] = {0, 0, 0};
    int nNear = 0;
    // Face ids are read while the pointers are still valid, since the faces are looked up again
    // only after the edges have been deleted.
    for (int f = 0; f < nFace; ++f) {
        int32_t iId = 0;
        if (ax_getidx(apzFace[f], &iId) != 0)
            return ax_Fail(acName, 3, "ax_getidx");
        viFace.push_back(iId);
    }
    for (int f = 0; f < nFace; ++f) {
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        if ((iRc = ax_CollectNonDegenEdgeInOuterLoop(apzFace[f], &nEdge, zEdge.Out())) != 0)
            return st_StepFail(acName, 11, iRc, "ax_CollectNonDegenEdgeInOuterLoop");
        for (int i = 0; i < nEdge; ++i) {
            AX_ELEMENT* pzEdge = zEdge[i];
            int nUvc = 0;
            KutAxBlock<AX_ELEMENT*> zUvc;
            if ((iRc = ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out())) != 0)
                return st_StepFail(acName, 12, iRc, "ax_GetEdgeAllUvc");
            // An edge without exactly two uses turns the whole removal down, not just that edge.
            // Nothing has been edited at this point.
            if (nUvc != 2)
                return 0;
            RecordedEdge z;
            if (ax_getidx(pzEdge, &z.iEdge) != 0)
                return ax_Fail(acName, 4, "ax_getidx");
            for (int j = 0; j < nUvc; ++j) {
                AX_ELEMENT* pzOther = nullptr;
                if ((iRc = ax_GetUvcFace(zUvc[j], &pzOther)) != 0 || pzOther == nullptr)
                    return st_StepFail(acName, 13, iRc, "ax_GetUvcFace");
                // Only surfaces outside the set are measured. An edge shared by the two slivers
                // has both uses inside it, so it adds no point to the sum, yet it is still
                // recorded for deletion below.
                if (std::find(apzFace, apzFace + nFace, pzOther) != apzFace + nFace)
                    continue;
                int bNear = 0;
                double adP[3] = {0, 0, 0};
                if ((iRc = st_IsEdgeNearAxis(adRec, adPole, t, pzEdge, pzOther, &bNear, adP)) != 0)
                    return st_StepFail(acName, 14, iRc, "st_IsEdgeNearAxis");
                // One edge that is too far from the neighbour's pole or axis is enough to leave
                // the body untouched.
                if (!bNear)
                    return 0;
                for (int k = 0; k < 3; ++k)
                    adSum[k] += adP[k];
                ++nNear;
            }
            // An edge between the two slivers turns up in both outer loops. Recording it once by
            // id keeps the edits from handling it twice.
            if (std::none_of(vzEdge.begin(), vzEdge.end(), [&](const RecordedEdge& e) { return e.iEdge == z.iEdge; }))
                vzEdge.push_back(z);
        }
    }
    if (nNear == 0)
        return 0;  // no edge seen from outside the set: nothing to merge into
    double P[3];
    // P is the mean of the points found by the near tests. Two neighbours giving z = 0 and z =
    // 0.002 on the same axis lead to z = 0.001. The division is covered by the nNear test above.
    for (int k = 0; k < 3; ++k)
        P[k] = adSum[k] / nNear;
    for (RecordedEdge& z : vzEdge) {
        AX_ELEMENT* pzEdge = nullptr;
        if ((iRc = ax_ckegid(z.iEdge, &pzEdge)) != 0 || pzEdge == nullptr)
            return st_StepFail(acName, 21, iRc, "ax_ckegid");
        AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
        if ((iRc = ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1])) != 0)
            return st_StepFail(acName, 21, iRc, "ax_GetEdgeVertices");
        for (int e = 0; e < 2; ++e) {
            if (apzVertex[e] == nullptr)
                return ax_Fail(acName, 21, "ax_GetEdgeVertices");
            AX_ELEMENT* pzPoint = nullptr;
            if ((iRc = ax_GetVertexPoint(apzVertex[e], &pzPoint)) != 0 || pzPoint == nullptr)
                return st_StepFail(acName, 22, iRc, "ax_GetVertexPoint");
            double adV[3] = {0, 0, 0};
            if ((iRc = ax_GetPointGeometry(pzPoint, adV)) != 0)
                return st_StepFail(acName, 23, iRc, "ax_GetPointGeometry");
            if (ax_getidx(apzVertex[e], &z.azEnd[e].iVertex) != 0)
                return ax_Fail(acName, 21, "ax_getidx");
            const double d = std::sqrt((adV[0] - P[0]) * (adV[0] - P[0]) + (adV[1] - P[1]) * (adV[1] - P[1]) +
                                       (adV[2] - P[2]) * (adV[2] - P[2]));
            // Distance is measured from the vertex to P itself, not to the axis. With t = 0.01, a
            // vertex 0.004 from P moves, while one that lies on the axis but 0.5 further along it
            // stays where it is.
            z.azEnd[e].bMove = d < t;
        }
    }

    // The edits, each element found again by its id.
    for (const RecordedEdge& z : vzEdge) {
        for (int e = 0; e < 2; ++e) {
            const StErrorMark zMark;
            AX_ELEMENT* pzEdge = nullptr;
            // An edge that can no longer be found is an expected outcome of earlier edits, so the
            // error mark is dropped and both of its ends are skipped.
            if (ax_ckegid(z.iEdge, &pzEdge) != 0 || pzEdge == nullptr) {
                zMark.Drop();
                break;
            }
            // The vertex is looked up by its own id, because several recorded edges can share it
            // and it may be gone by the time the second one is reached.
            if (z.azEnd[e].bMove) {
                AX_ELEMENT* pzVertex = nullptr;
                if (ax_ckvxid(z.azEnd[e].iVertex, &pzVertex) != 0 || pzVertex == nullptr) {
                    zMark.Drop();  // merged away already
                    continue;
                }
                if ((iRc = ax_ReplaceVertexGeometry(pzVertex, P)) != 0)
                    return st_StepFail(acName, 24, iRc, "ax_ReplaceVertexGeometry");
                continue;
            }
            AX_ELEMENT* pzVxe = nullptr;
            // An end that stays put has its vertex-to-edge link handed to ax_dlvxeg instead. The
            // link is fetched from the start or end according to e, matching the index used when
            // azEnd was filled.
            iRc = e == 0 ? ax_GetEdgeStartVtxEdg(pzEdge, &pzVxe) : ax_GetEdgeEndVtxEdg(pzEdge, &pzVxe);
            if (iRc != 0)
                return st_StepFail(acName, 25, iRc, e == 0 ? "ax_GetEdgeStartVtxEdg" : "ax_GetEdgeEndVtxEdg");
            if (pzVxe != nullptr && (iRc = ax_dlvxeg(&pzVxe)) != 0)
                return st_StepFail(acName, 25, iRc, "ax_dlvxeg");
        }
    }
    // Edges go only after the ends of all recorded edges have been handled, since the loop above
    // needs them to reach their vertex links.
    for (const RecordedEdge& z : vzEdge) {
        const StErrorMark zMark;
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_ckegid(z.iEdge, &pzEdge) != 0 || pzEdge == nullptr) {
            zMark.Drop();
            continue;
        }
        if ((iRc = ax_dlega2(0, 0, pzEdge)) != 0)
            return st_StepFail(acName, 26, iRc, "ax_dlega2");
    }
    // Faces come last. One that has already disappeared along with its edges is passed over, not
    // treated as a failure.
    for (int32_t iId : viFace) {
        const StErrorMark zMark;
        AX_ELEMENT* pzFace = nullptr;
        if (ax_cmoxid(iId, &pzFace) != 0 || pzFace == nullptr) {
            zMark.Drop();
            continue;
        }
        if ((iRc = ax_delfac(0, pzFace)) != 0)
            return st_StepFail(acName, 27, iRc, "ax_delfac");
    }
    if (pbDone != nullptr)
        *pbDone = 1;
    return 0;
}

// Entry step for a single face: checks that the face may be changed, tests it as a sliver, gathers
// the set and runs the removal. A removal that is turned down also returns 0, as no done flag is
// asked for.
int st_RemoveSliverFaceAroundPoleBRDG(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_RemoveSliverFaceAroundPoleBRDG";
    if (const int iRc = ax_StepFaceForbidden(acName, AX_STEP_RC_FORBID_MARK, pzFace))
        return iRc;
    double adRec[3] = {0, 0, 0};
    if (ax_GetTol(adRec) != 0)
        return ax_Fail(acName, 11, "ax_GetTol");
    double dTol6 = 0.0, dTol0 = 0.0;
    int iRc = ax_GetTolByIndex(6, &dTol6);
    if (iRc != 0)
        return st_StepFail(acName, 11, iRc, "ax_GetTolByIndex");
    if ((iRc = ax_GetTolByIndex(0, &dTol0)) != 0)
        return st_StepFail(acName, 12, iRc, "ax_GetTolByIndex");
    // The larger tolerance governs: with 0.001 and 0.005, t is 0.005 and the sliver tests use
    // 0.01. Two points at the same height that each lie within t of one axis are less than 2t
    // apart, which is why the sliver tests take twice the value used for nearness.
    const double t = std::max(dTol0, dTol6);
    int bSliver = 0;
    if ((iRc = ax_IsSliverFace2(0, 2.0 * t, pzFace, &bSliver, nullptr, nullptr, nullptr, nullptr, nullptr)) != 0)
        return st_StepFail(acName, 21, iRc, "ax_IsSliverFace2");
    if (!bSliver)
        return 0;
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zSet;
    if ((iRc = st_CollectSliverFaceSet(adRec, 2.0 * t, pzFace, &nFace, zSet.Out())) != 0)
        return st_StepFail(acName, 40, iRc, "st_CollectSliverFaceSet");
    // An empty set means a free or non-manifold edge was met, and the step then ends without a
    // change.
    if (nFace >= 1 && (iRc = st_RemoveSliverFaceAroundPole(adRec, t, nFace, zSet.Get(), nullptr)) != 0)
        return st_StepFail(acName, 41, iRc, "st_RemoveSliverFaceAroundPole");
    return 0;
}

// Closes the small end of a cone with a plane face. The gates run from cheap to costly: one shell,
// cone type, closed in a direction with no pole, exactly one short boundary near the axis, that
// boundary a closed circle, a seam jump in the loop, and exactly one edge on the boundary. Missing
// any of them returns 0 and adds no cap.
int st_InsertPlaneOnHoleOfTruncatedCone(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_InsertPlaneOnHoleOfTruncatedCone";
    // The cone's UV curves are computed afresh and its loop loses them.
    if (const int iForbid = ax_StepFaceForbidden(acName, AX_STEP_RC_FORBID_MARK, pzFace))
        return iForbid;
    double adRec[3] = {0, 0, 0};
    int iRc = ax_GetTol(adRec);
    if (iRc != 0)
        return st_StepFail(acName, 1, iRc, "ax_GetTol");
    double dTol0 = 0.0, dTol6 = 0.0;
    if ((iRc = ax_GetTolByIndex(0, &dTol0)) != 0)
        return st_StepFail(acName, 2, iRc, "ax_GetTolByIndex");
    if ((iRc = ax_GetTolByIndex(6, &dTol6)) != 0)
        return st_StepFail(acName, 3, iRc, "ax_GetTolByIndex");
    const double T = st_PoleTolerance(dTol0, dTol6);
    int nShell = 0;
    KutAxBlock<AX_ELEMENT*> zShell;
    if ((iRc = ax_GetFaceRelatedShell(pzFace, &nShell, zShell.Out())) != 0)
        return st_StepFail(acName, 4, iRc, "ax_GetFaceRelatedShell");
    // The cap is later added to zShell[0], so the face must belong to exactly one shell for the
    // choice to be unambiguous.
    if (nShell != 1)
        return 0;
    NF_SURFACE* pzSurface = nullptr;
    if ((iRc = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface)) != 0 || pzSurface == nullptr)
        return st_StepFail(acName, 11, iRc, "ax_GetFaceSurfGeometryPtr");
    int iType = -1;
    if ((iRc = ac_GetNbfType(pzSurface, &iType)) != 0)
        return st_StepFail(acName, 12, iRc, "ac_GetNbfType");
    if (iType != NF_TYPE_CONE)
        return 0;
    int iClsU = 0, iClsV = 0, iPoleU = 0, iPoleV = 0;
    if ((iRc = ac_GetNbfOpnCls(pzSurface, 0, &iClsU)) != 0)
        return st_StepFail(acName, 13, iRc, "ac_GetNbfOpnCls");
    if ((iRc = ac_GetNbfOpnCls(pzSurface, 1, &iClsV)) != 0)
        return st_StepFail(acName, 14, iRc, "ac_GetNbfOpnCls");
    if ((iRc = ac_GetNbfPoleFlag(pzSurface, 0, &iPoleU)) != 0)
        return st_StepFail(acName, 15, iRc, "ac_GetNbfPoleFlag");
    if ((iRc = ac_GetNbfPoleFlag(pzSurface, 1, &iPoleV)) != 0)
        return st_StepFail(acName, 16, iRc, "ac_GetNbfPoleFlag");
    // Codes 1 and 2 both count as closed. A nonzero pole flag means the cone already runs to a
    // point on that side, so it has no opening to cap.
    const bool bClosed = iClsU == 1 || iClsU == 2 || iClsV == 1 || iClsV == 2;
    if (!bClosed || iPoleU != 0 || iPoleV != 0)
        return 0;
    StPoleBoundaries zBnd;
    int iFailed = -1;
    if ((iRc = st_ReadPoleBoundaries(adRec, T, 0.0, pzSurface, &zBnd, &iFailed)) != 0)
        return ax_Fail(acName, iRc == ST_POLE_BND_CURVE ? 17 : 18,
                       iRc == ST_POLE_BND_CURVE ? "ac_GetNbfBndCrv" : "ax_CalculateCurveLengthByPassPoints");
    // A negative result is taken as "not applicable" and ends the step quietly; only a positive
    // one is passed on as a failure.
    iRc = st_IsBoundaryNearAxis(adRec, T, pzSurface, iType, zBnd.apzCurve, &zBnd.abShort);
    if (iRc < 0)
        return 0;
    if (iRc > 0)
        return st_StepFail(acName, 19, iRc, "st_IsBoundaryNearAxis");
    int nShort = 0, iShort = -1;
    for (int k = 0; k < 4; ++k)
        if (zBnd.abShort[k]) {
            ++nShort;
            iShort = k;
        }
    // With no short boundary there is nothing to close, and with two or more it would be unclear
    // which one iShort stands for.
    if (nShort != 1)
        return 0;
    const ZB_TOL zTol{adRec[0], adRec[1], adRec[2]};
    int bCircle = 0;
    if ((iRc = nwApNbCr(&zTol, adRec[2], zBnd.apzCurve[iShort], &bCircle, nullptr)) != 0)
        return st_StepFail(acName, 20, iRc, "nwApNbCr");
    if (!bCircle)
        return 0;
    NW_CURVE* pzCopy = nullptr;
    if ((iRc = nwCpyNbs(zBnd.apzCurve[iShort], &pzCopy)) != 0 || pzCopy == nullptr)
        return st_StepFail(acName, 21, iRc, "nwCpyNbs");
    int iCls = 0;
    iRc = gm_CheckNbcOpnCls(adRec, dTol0, pzCopy, &iCls);
    // Freed before the result is examined, so the copy is released on the failure path as well.
    nwFreNbs(&pzCopy);
    if (iRc != 0)
        return st_StepFail(acName, 22, iRc, "gm_CheckNbcOpnCls");
    if (iCls != 1 && iCls != 2)
        return 0;

    // The UV curves computed afresh: a loop that crosses the seam without a
    // seam edge jumps from one side of the parameter range to the other.
    if ((iRc = ax_CreateUVCurveOnFace(adRec, adRec[2], pzFace)) != 0)
        return st_StepFail(acName, 31, iRc, "ax_CreateUVCurveOnFace");
    AX_ELEMENT* pzLoop = nullptr;
    if ((iRc = ax_GetFaceFirstOuterLoop(pzFace, &pzLoop)) != 0 || pzLoop == nullptr)
        return st_StepFail(acName, 32, iRc, "ax_GetFaceFirstOuterLoop");
    // The walk stops at the first negative code, which is how the callback reports a jump. Zero
    // means that no pair of neighbouring curves jumps, so the loop already handles the seam and no
    // cap is added.
    iRc = ax_DoForAll(pzLoop, AX_LIST_LOOP_UVC, st_IsExistSeamJumpBetweenUVCurves, AX_WALK_STOP_ON_NEGATIVE);
    if (iRc > 0)
        return st_StepFail(acName, 33, iRc, "st_IsExistSeamJumpBetweenUVCurves");
    if (iRc == 0)
        return 0;

    // The one UV curve U of the loop whose edge E runs along the short
    // boundary.
    AX_ELEMENT* pzU = nullptr;
    AX_ELEMENT* pzE = nullptr;
    int nOn = 0, nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if ((iRc = ax_GetLoopAllUVc(pzLoop, &nUvc, zUvc.Out())) != 0)
        return st_StepFail(acName, 34, iRc, "ax_GetLoopAllUVc");
    for (int i = 0; i < nUvc; ++i) {
        AX_ELEMENT* pzUvc = zUvc[i];
        AX_ELEMENT* pzEdge = nullptr;
        if ((iRc = ax_GetUvcEdge(pzUvc, &pzEdge)) != 0 || pzEdge == nullptr)
            return st_StepFail(acName, 34, iRc, "ax_GetUvcEdge");
        NW_CURVE* pzCurve = nullptr;
        if ((iRc = ax_GetEdgeGeometryPtr(pzEdge, &pzCurve)) != 0 || pzCurve == nullptr)
            return st_StepFail(acName, 35, iRc, "ax_GetEdgeGeometryPtr");
        int bOn = 0;
        if ((iRc = gm_CheckOnNbs2(adRec, dTol0, pzCurve, zBnd.apzCurve[iShort], &bOn, nullptr, nullptr)) != 0)
            return st_StepFail(acName, 36, iRc, "gm_CheckOnNbs2");
        if (bOn) {
            // pzU and pzE are overwritten on each hit and mean something only when the count ends
            // at 1. A circle split into two arcs gives two hits and is left alone.
            ++nOn;
            pzU = pzUvc;
            pzE = pzEdge;
        }
    }
    if (nOn != 1)
        return 0;
    NW_CURVE* pzECurve = nullptr;
    if ((iRc = ax_GetEdgeGeometryPtr(pzE, &pzECurve)) != 0 || pzECurve == nullptr)
        return st_StepFail(acName, 42, iRc, "ax_GetEdgeGeometryPtr");
    int32_t bEdgeCircle = 0;
    double adC[3] = {0, 0, 0}, A[3] = {0, 0, 0}, B[3] = {0, 0, 0}, dRadius = 0.0, dAlpha = 0.0;
    if ((iRc = gm_CrvIsCircle(adRec, pzECurve, &bEdgeCircle, adC, A, B, &dRadius, &dAlpha)) != 0)
        return st_StepFail(acName, 43, iRc, "gm_CrvIsCircle");
    // Unlike the gates above, this is a failure: the edge was just found to lie on a boundary
    // recognised as a circle, so a different answer here is a contradiction and not a face to
    // skip.
    if (!bEdgeCircle)
        return ax_Fail(acName, 44, "boundary is not circle");

    int s = 0;
    if ((iRc = ax_GetUvcDirectionFlag(pzU, &s)) != 0)
        return st_StepFail(acName, 61, iRc, "ax_GetUvcDirectionFlag");
    const double N[3] = {s == 1 ? B[0] : -B[0], s == 1 ? B[1] : -B[1], s == 1 ? B[2] : -B[2]};
    const double adNormal[3] = {A[1] * N[2] - A[2] * N[1], A[2] * N[0] - A[0] * N[2], A[0] * N[1] - A[1] * N[0]};
    NF_PLANE* pzPlane = nullptr;
    if ((iRc = ac_CreatePlane(adC, A, N, adNormal, 0.0, 1.0, 0.0, 1.0, &pzPlane)) != 0 || pzPlane == nullptr)
        return st_StepFail(acName, 62, iRc, "ac_CreatePlane");
    grh::SurfaceHolder zPlaneNbf;
    iRc = gm_CnvPlaneToNURB(pzPlane, &zPlaneNbf.p);
    void* pvPlane = pzPlane;
    // The analytic plane is needed only for the conversion, so it is freed before the result is
    // checked and does not leak on failure.
    nfFreGeo(&pvPlane);
    if (iRc != 0 || zPlaneNbf.p == nullptr)
        return st_StepFail(acName, 63, iRc, "gm_CnvPlaneToNURB");
    NF_SURFACE* const pzPlaneNbf = zPlaneNbf.p;

    // The cap: a plane face whose one loop runs along E against the cone.
    AX_ELEMENT* pzTSur = nullptr;
    if ((iRc = ax_GetFaceTSur(pzFace, &pzTSur)) != 0 || pzTSur == nullptr)
        return st_StepFail(acName, 64, iRc, "ax_GetFaceTSur");
    AX_ELEMENT* pzNewTSur = nullptr;
    if ((iRc = ax_CopyTSurAndSurfaceSkeleton(pzTSur, pzPlaneNbf, &pzNewTSur)) != 0 || pzNewTSur == nullptr)
        return st_StepFail(acName, 65, iRc, "ax_CopyTSurAndSurfaceSkeleton");
    AX_ELEMENT* pzCap = nullptr;
    if ((iRc = ax_CopyFaceSkeleton(pzFace, pzNewTSur, &pzCap)) != 0 || pzCap == nullptr)
        return st_StepFail(acName, 66, iRc, "ax_CopyFaceSkeleton");
    int iLoopId = 0;
    AX_ELEMENT* pzCapLoop = nullptr;
    // The new loop takes the id after the one returned, for example 42 after 41, so that it does
    // not share an id with an existing loop.
    if ((iRc = ax_mxlpid2(&iLoopId)) != 0 || (iRc = ax_addlop2(pzCap, iLoopId + 1, &pzCapLoop)) != 0 ||
        pzCapLoop == nullptr)
        return st_StepFail(acName, 67, iRc, "ax_addlop2");
    AX_ELEMENT* pzCapUvc = nullptr;
    // The cap uses the same edge E as the cone but with the opposite direction flag: -1 when the
    // cone's is 1, otherwise 1. Two faces that meet in a consistently oriented shell run along
    // their common edge in opposite directions.
    if ((iRc = ax_adduv2(pzNewTSur, pzE, nullptr, s == 1 ? -1 : 1, -1, -1, -1, -1, nullptr, nullptr, &pzCapUvc)) !=
            0 ||
        pzCapUvc == nullptr)
        return st_StepFail(acName, 68, iRc, "ax_adduv2");
    if ((iRc = ax_atlpuv2(pzCapLoop, pzCapUvc)) != 0)
        return st_StepFail(acName, 69, iRc, "ax_atlpuv2");
    // The plane was created with the ranges 0 to 1, which have nothing to do with the size of the
    // circle. Resizing waits until the loop is attached, because the loop is what gives the plane
    // its extent.
    if ((iRc = ax_ModifyPlaneSize(adRec, pzNewTSur)) != 0)
        return st_StepFail(acName, 72, iRc, "ax_ModifyPlaneSize");
    if ((iRc = ax_addtfc(pzCap, zShell[0], 1, nullptr)) != 0)
        return st_StepFail(acName, 73, iRc, "ax_addtfc");

    // The cone's UV geometry is computed again later.
    if ((iRc = ax_DoForAll(pzLoop, AX_LIST_LOOP_UVC, ax_RemoveUvc2DGeometry, AX_WALK_GO_ON)) != 0)
        return st_StepFail(acName, 92, iRc, "ax_RemoveUvc2DGeometry");
    return 0;
}

// Callback for a walk over a loop: looks at the junction between pzUvc and its successor in
// parameter space. It returns 0 for no jump and AX_RC_NOT_RECOGNISED for a jump, which the caller
// must read as a finding and not as an error. Both curves need their 2D geometry beforehand.
int st_IsExistSeamJumpBetweenUVCurves(AX_ELEMENT* pzUvc)
{
    static const char* const acName = "st_IsExistSeamJumpBetweenUVCurves";
    double adRec[3] = {0, 0, 0};
    int iRc = ax_GetTol(adRec);
    if (iRc != 0)
        return st_StepFail(acName, 1, iRc, "ax_GetTol");
    NF_SURFACE* pzSurface = nullptr;
    if ((iRc = ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface)) != 0 || pzSurface == nullptr)
        return st_StepFail(acName, 2, iRc, "ax_GetUvcSurfaceGeometryPtr");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if ((iRc = gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1)) != 0)
        return st_StepFail(acName, 3, iRc, "gm_GetSurfParamRange");
    AX_ELEMENT* pzNext = nullptr;
    if ((iRc = ax_GetUvcNextInLoop(pzUvc, &pzNext)) != 0 || pzNext == nullptr)
        return st_StepFail(acName, 4, iRc, "ax_GetUvcNextInLoop");
    int iClsU = 0, iClsV = 0;
    if ((iRc = ac_GetNbfOpnCls(pzSurface, 0, &iClsU)) != 0)
        return st_StepFail(acName, 5, iRc, "ac_GetNbfOpnCls");
    if ((iRc = ac_GetNbfOpnCls(pzSurface, 1, &iClsV)) != 0)
        return st_StepFail(acName, 6, iRc, "ac_GetNbfOpnCls");
    const bool bU = iClsU == 1 || iClsU == 2, bV = iClsV == 1 || iClsV == 2;
    // Exactly one closed direction is required, since the seam test takes a single direction. A
    // surface closed both ways, such as a full torus, or in neither way reports no jump.
    if (bU == bV)
        return 0;
    const int iDir = bU ? 0 : 1;

    // The 2D point of the junction on each side: the curve's end (its start
    // when it runs backwards), the successor's start (its end likewise).
    double aadUv[2][2];
    AX_ELEMENT* apz[2] = {pzUvc, pzNext};
    for (int i = 0; i < 2; ++i) {
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if ((iRc = ax_GetUvc2DCurveGeometryPtr(apz[i], &iStatus, &pz2D)) != 0)
            return st_StepFail(acName, 11, iRc, "ax_GetUvc2DCurveGeometryPtr");
        if (iStatus == 0 || pz2D == nullptr)
            return ax_Fail(acName, 12, "no uvc curve");
        int iFlag = 0;
        if ((iRc = ax_GetUvcDirectionFlag(apz[i], &iFlag)) != 0)
            return st_StepFail(acName, 13, iRc, "ax_GetUvcDirectionFlag");
        // For pzUvc the junction is where it finishes, for the successor where it begins. With
        // flag -1 the curve is run backwards, so the choice flips: a reversed pzUvc gives its
        // start parameter and a reversed successor its end parameter.
        const bool bEnd = i == 0 ? iFlag != -1 : iFlag == -1;
        double t = 0.0;
        if ((iRc = bEnd ? ac_GetNbcEndParam(pz2D, &t) : ac_GetNbcStartParam(pz2D, &t)) != 0)
            return st_StepFail(acName, bEnd ? 15 : 14, iRc, bEnd ? "ac_GetNbcEndParam" : "ac_GetNbcStartParam");
        const ZB_TOL zTol{adRec[0], adRec[1], adRec[2]};
        double adP[3] = {0, 0, 0};
        if ((iRc = nwGtPtVc(&zTol, 0, t, pz2D, adP, nullptr, nullptr)) != 0)
            return st_StepFail(acName, 16, iRc, "nwGtPtVc");
        // Points slightly outside the range are pulled back to its border, so the surface is
        // evaluated and tested against the seam inside its domain.
        aadUv[i][0] = std::min(std::max(adP[0], u0), u1);
        aadUv[i][1] = std::min(std::max(adP[1], v0), v1);
    }
    // Neighbouring curves normally meet at the same parameters. On a U range of 0 to 6.28 the
    // limit is about 5.65, so a step from 6.27 to 0.01 counts as a jump, while a step from 3.0 to
    // 3.1 does not. A large step in either direction is enough to go on.
    if (std::fabs(aadUv[0][0] - aadUv[1][0]) < 0.9 * (u1 - u0) &&
        std::fabs(aadUv[0][1] - aadUv[1][1]) < 0.9 * (v1 - v0))
        return 0;
    // A large step alone does not prove a seam crossing, so both junction points must also lie on
    // the seam; one that is off it cancels the finding.
    for (int i = 0; i < 2; ++i) {
        double adP[3] = {0, 0, 0};
        if ((iRc = ax_sfvect(adRec, 0, aadUv[i][0], aadUv[i][1], pzSurface, adP, nullptr, nullptr)) != 0)
            return st_StepFail(acName, 16, iRc, "ax_sfvect");
        int iSide = 0;
        if ((iRc = gm_IsPointOnSeam(adRec, pzSurface, iDir, aadUv[i], adP, &iSide)) != 0)
            return st_StepFail(acName, 21, iRc, "gm_IsPointOnSeam");
        if (iSide == 0)
            return 0;
    }
    return AX_RC_NOT_RECOGNISED;
}
