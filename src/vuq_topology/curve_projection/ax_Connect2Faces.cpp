/*
 * Merges two faces with a common edge into one face on a target surface. The connect step checks
 * the shared edges, parts them from other faces, and hands the first one with its two UV curves to
 * the splice. The splice gives one face the target surface, puts the rest of the other face's loop
 * in place of the shared UV curve, moves the inner loops over and deletes the other face.
 * Afterwards the shared edge is cleaned up and, on request, curves are joined at its old vertices.
 * Those elements are found again by id, because the splice may delete them.
 */
#include "vuq_topology/curve_projection/ax_Connect2Faces.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyElementProperties.h"
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_RemoveUvGeometry.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_TrimSurfaceByParameter.h"
#include "vuq_element/brep_edit/face_geometry/st_BodyElementById.h"
#include "vuq_element/factory/ax_GetEdgeUvcCorresponding2Face.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_scstpt.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/query/surface/gm_TurnNbf.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/illegal_face/ax_Connect2Curves.h"
#include "vuq_topology/illegal_face/ax_RemoveInnerSeamInFace.h"
#include "vuq_topology/illegal_face/ax_UnstitchGapEdgeInFace.h"
#include "vuq_uv/ax_ReverseFace.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/ax_trmsrf.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace {

const char* const NAME_SPLICE = "ax_CreateConnectedFace";
const char* const NAME_CONNECT = "st_Connect2Faces";

enum : int { TOL_COINCIDENCE = 0 };
// How the target surface relates to the working pair: it agrees or
// disagrees with the kept face, or with the other face.
enum : int { REL_DISAGREES_KEPT = 0, REL_AGREES_KEPT = 1, REL_DISAGREES_OTHER = 10, REL_AGREES_OTHER = 11 };

// Lets a surface be held by a unique_ptr, so that each early return in the splice frees the
// working copy.
struct st_SurfaceFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
using st_Surface = std::unique_ptr<NF_SURFACE, st_SurfaceFree>;

// 0 stands for no id, whether the element is null or its index cannot be read; a caller that must
// tell the two apart tests the pointer as well.
int32_t st_IdOf(AX_ELEMENT* pz)
{
    int32_t iId = 0;
    if (pz == nullptr || ax_getidx(pz, &iId) != 0)
        return 0;
    return iId;
}

double st_Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The face's surface at its parameter minimum corner against the target's
// four corners: the first within the fit tolerance decides by the normals.
// *pbMatch 0 when none lies there.
int st_TakePointAtOrigin(const double adTol[3], AX_ELEMENT* pzFace, NF_SURFACE* pzNbf, bool* pbMatch, bool* pbSame)
{
    *pbMatch = false;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return 1;
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0, a0 = 0, a1 = 0, b0 = 0, b1 = 0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0 || gm_GetSurfParamRange(pzNbf, &a0, &a1, &b0, &b1) != 0)
        return 2;
    const double adUv[2] = {u0, v0};
    double adP[3], adN[3];
    if (gm_GetVectorsOnSrf(adTol, pzSurface, adUv, adP, nullptr, nullptr, adN) != 0)
        return 3;
    // All four corners are tried because the target may run differently in u and v from the face's
    // own surface, so the same 3D corner can sit at another end of the ranges.
    const double aadCorner[4][2] = {{a0, b0}, {a0, b1}, {a1, b0}, {a1, b1}};
    for (const auto& adCorner : aadCorner) {
        double adQ[3], adM[3];
        // A corner where the vectors cannot be computed is passed over and its error cleared, so
        // that it does not linger as a failure of the whole check.
        if (gm_GetVectorsOnSrf(adTol, pzNbf, adCorner, adQ, nullptr, nullptr, adM) != 0) {
            erClear();
            continue;
        }
        const double ad[3] = {adQ[0] - adP[0], adQ[1] - adP[1], adQ[2] - adP[2]};
        // *pbSame is written only together with a match; the caller must look at *pbMatch first.
        if (std::sqrt(st_Dot(ad, ad)) < adTol[2]) {
            *pbMatch = true;
            *pbSame = st_Dot(adN, adM) > 0.0;
            return 0;
        }
    }
    return 0;
}

// The start vertex of the first UV curve of the face's first loop, with
// its (u, v) on the face.
int st_GetPointOnFace(AX_ELEMENT* pzFace, double adPoint[3], double adUv[2])
{
    AX_ELEMENT* pzLoop = nullptr;
    AX_ELEMENT* pzUvc = nullptr;
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || ax_GetLoopFirstUvc(pzLoop, &pzUvc) != 0 ||
        ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return 1;
    // An unreadable direction is taken as 1, along the edge.
    int iDir = 1;
    if (ax_getdir(pzUvc, &iDir) != 0)
        iDir = 1;
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
        return 2;
    // A UV curve that runs against its edge (-1) starts where the edge ends.
    AX_ELEMENT* pzVertex = iDir == -1 ? pzEnd : pzStart;
    double dGap = 0;
    // The gap call is made for the (u, v) it delivers; the gap itself is not used.
    if (pzVertex == nullptr || ax_GetVertexGeometry(pzVertex, adPoint) != 0 ||
        ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, adUv) != 0)
        return 3;
    return 0;
}

// Finds out whether the target's normal goes with the kept or the other face, in three tries: a
// corner of the kept face's surface on a target corner, then a corner of the other's, and last a
// vertex of the kept face projected onto the target. The first two need no projection but work
// only when surface corners coincide, as when the target is one face's own geometry. The last try
// gives a relation to the kept face only.
int st_CheckSameOrientation(const double adTol[3], double dTol, AX_ELEMENT* pzKept, AX_ELEMENT* pzOther,
                            NF_SURFACE* pzNbf, int* piRelation)
{
    static const char* const FN = "st_CheckSameOrientation";
    bool bMatch = false, bSame = false;
    if (st_TakePointAtOrigin(adTol, pzKept, pzNbf, &bMatch, &bSame) != 0)
        return ax_Fail(FN, 1, "st_TakePointAtOrigin");
    if (bMatch) {
        *piRelation = bSame ? REL_AGREES_KEPT : REL_DISAGREES_KEPT;
        return 0;
    }
    if (st_TakePointAtOrigin(adTol, pzOther, pzNbf, &bMatch, &bSame) != 0)
        return ax_Fail(FN, 2, "st_TakePointAtOrigin");
    if (bMatch) {
        *piRelation = bSame ? REL_AGREES_OTHER : REL_DISAGREES_OTHER;
        return 0;
    }
    double adP[3], adUv[2];
    if (st_GetPointOnFace(pzKept, adP, adUv) != 0)
        return ax_Fail(FN, 3, "st_GetPointOnFace");
    // For the projection the caller's dTol takes the place of the third tolerance.
    const double adTolGiven[3] = {adTol[0], adTol[1], dTol};
    double adFoot[3], u = 0, v = 0, dExtra = 0;
    if (ax_scstpt(adTolGiven, adP, pzNbf, adFoot, &u, &v, &dExtra) != 0)
        return ax_Fail(FN, 4, "ax_scstpt");
    double uu = u, vv = v, dDist = 0;
    int iBoundary = 0;
    // The parameters found by ax_scstpt are the starting point for this refinement. Only a
    // positive code counts as failure here.
    if (nfSfPrp1(pzNbf, adP, u, v, adFoot, &uu, &vv, &dDist, &iBoundary) > 0)
        return ax_Fail(FN, 5, "nfSfPrp1");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzKept, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(FN, 6, "ax_GetFaceSurfGeometryPtr");
    double adN[3], adM[3];
    const double adTarget[2] = {uu, vv};
    // The two normals belong to the same place in space but each to its own parameters: adUv on
    // the kept surface, adTarget on the new one. A dot product of zero counts as disagreeing.
    if (gm_GetVectorsOnSrf(adTol, pzSurface, adUv, nullptr, nullptr, nullptr, adN) != 0 ||
        gm_GetVectorsOnSrf(adTol, pzNbf, adTarget, nullptr, nullptr, nullptr, adM) != 0)
        return ax_Fail(FN, 7, "gm_GetVectorsOnSrf");
    *piRelation = st_Dot(adN, adM) > 0.0 ? REL_AGREES_KEPT : REL_DISAGREES_KEPT;
    return 0;
}

// A copy of the UV curve's use of its edge, placed next to the anchor:
// appended (and made the anchor) without one, after it when reversing,
// before it otherwise; copies next to one anchor keep the loop order, or
// reverse it when reversing. A degenerate UV curve is not copied.
int st_InsertNewUvc(AX_ELEMENT* pzUvc, AX_ELEMENT* pzTSur, AX_ELEMENT** ppzAnchor, AX_ELEMENT* pzLoop, bool bReverse)
{
    static const char* const FN = "st_InsertNewUvc";
    int bDegen = 0;
    if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
        return ax_Fail(FN, 1, "ax_CheckUvcDegen");
    // The anchor is left as it was, so if the first curves are degenerate and there is no anchor
    // yet, the first one really copied becomes it.
    if (bDegen)
        return 0;
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(FN, 11, "ax_GetUvcEdge");
    int iDir = 0;
    if (ax_getdir(pzUvc, &iDir) != 0)
        return ax_Fail(FN, 12, "ax_getdir");
    // A chain walked backwards passes each edge the other way, so the direction is turned along
    // with the order.
    if (bReverse)
        iDir = iDir == 1 ? -1 : 1;
    AX_ELEMENT* pzNew = nullptr;
    if (ax_adduv2(pzTSur, pzEdge, nullptr, iDir, -1, 0, 0, 0, nullptr, nullptr, &pzNew) != 0 || pzNew == nullptr)
        return ax_Fail(FN, 13, "ax_adduv2");
    // The anchor stays put while copies gather next to it. Copies of B, C, D before anchor A give
    // B C D A; after it they give A D C B. Without an anchor B is appended and becomes it, and the
    // others before B give C D B, which is B C D again going round the loop.
    if (*ppzAnchor == nullptr) {
        if (ax_atlpuv2(pzLoop, pzNew) != 0)
            return ax_Fail(FN, 21, "ax_atlpuv2");
        *ppzAnchor = pzNew;
    } else if (bReverse) {
        if (ax_InsertAfterUvc(*ppzAnchor, pzNew) != 0)
            return ax_Fail(FN, 22, "ax_InsertAfterUvc");
    } else if (ax_InsertBeforeUvc(*ppzAnchor, pzNew) != 0) {
        return ax_Fail(FN, 23, "ax_InsertBeforeUvc");
    }
    return 0;
}

// The other face's loops after its first go over to the kept face,
// reversed unless bKeepDirection.
int st_MoveInnerLoops(AX_ELEMENT* pzKept, AX_ELEMENT* pzOther, bool bKeepDirection)
{
    static const char* const FN = "st_MoveInnerLoops";
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzKept, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(FN, 1, "ax_GetFaceTSur");
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetAllElement(pzOther, AX_LIST_FACE_LOOP, &n, &apz);
    const std::vector<AX_ELEMENT*> vLoop = st_Take(n, apz);
    if (iRc != 0)
        return ax_Fail(FN, 11, "ax_GetAllElement");
    // The vector is a snapshot, so taking loops out of the face's list does not disturb the walk.
    // Index 0 is skipped, as the first loop is not moved.
    for (size_t i = 1; i < vLoop.size(); ++i) {
        int bEmpty = 0;
        if (ax_RemoveFromList(vLoop[i], AX_LIST_FACE_LOOP, &bEmpty) != 0)
            return ax_Fail(FN, 12, "ax_RemoveFromList");
        if (ax_PushBack(vLoop[i], pzKept, AX_LIST_FACE_LOOP) != 0)
            return ax_Fail(FN, 13, "ax_PushBack");
        // The UV geometry was made for the other face's surface and does not fit the kept face's,
        // so it goes before the UV curves are tied to the new trimmed surface.
        if (ax_RemoveLoopUvGeometry(vLoop[i]) != 0)
            return ax_Fail(FN, 14, "ax_RemoveLoopUvGeometry");
        int m = 0;
        AX_ELEMENT** apzUvc = nullptr;
        const int iRcUvc = ax_GetAllElement(vLoop[i], AX_LIST_LOOP_UVC, &m, &apzUvc);
        const std::vector<AX_ELEMENT*> vUvc = st_Take(m, apzUvc);
        if (iRcUvc != 0)
            return ax_Fail(FN, 15, "ax_GetAllElement");
        for (AX_ELEMENT* pzUvc : vUvc)
            if (ax_SetUvcTSur(pzUvc, pzTSur) != 0)
                return ax_Fail(FN, 15, "ax_SetUvcTSur");
        // Loops keep the face on one fixed side. When the two faces disagree in orientation, a
        // hole taken over as it is would have the face on its wrong side.
        if (!bKeepDirection && ax_ReverseLoop(vLoop[i]) != 0)
            return ax_Fail(FN, 16, "ax_ReverseLoop");
    }
    return 0;
}

// The kept face's loops without UV curves, apart from its first.
int st_DeleteEmptyLoops(AX_ELEMENT* pzFace)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetAllElement(pzFace, AX_LIST_FACE_LOOP, &n, &apz);
    const std::vector<AX_ELEMENT*> vLoop = st_Take(n, apz);
    if (iRc != 0)
        return ax_Fail("st_DeleteEmptyLoops", 1, "ax_GetAllElement");
    for (size_t i = 1; i < vLoop.size(); ++i) {
        int nUvc = 0;
        // A null array asks for the count alone.
        if (ax_GetAllElement(vLoop[i], AX_LIST_LOOP_UVC, &nUvc, nullptr) != 0)
            return ax_Fail("st_DeleteEmptyLoops", 2, "ax_GetAllElement");
        if (nUvc == 0 && ax_dellop(1, vLoop[i]) != 0)
            return ax_Fail("st_DeleteEmptyLoops", 3, "ax_dellop");
    }
    return 0;
}

// There is no return code for a list that cannot be read; callers therefore run this under a
// KXU_GUARD_RC.
std::vector<AX_ELEMENT*> st_UvcsOfLoop(AX_ELEMENT* pzLoop)
{
    return st_Collect("ax_GetAllElement",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, pn, papz); });
}

// Does the merge itself. apzUvc[i] must be the use of one common edge by apzFace[i]. On success
// the kept face's slot in apzFace holds the result and the other slot is null. Edits made before a
// failure are not taken back.
int st_CreateConnectedFace(const double adTol[3], double dTol, AX_ELEMENT* apzFace[2], AX_ELEMENT* apzUvc[2],
                           int iOrientMode, int bTrim, NF_SURFACE* pzNbf, AX_ELEMENT* pzAbsorbed,
                           AX_ELEMENT** ppzNewFace)
{
    const char* const FN = NAME_SPLICE;
    if (ppzNewFace == nullptr)
        return ax_Fail(FN, 1, "NULL output");
    *ppzNewFace = nullptr;
    if (apzFace == nullptr || apzUvc == nullptr || apzFace[0] == nullptr || apzFace[1] == nullptr ||
        apzUvc[0] == nullptr || apzUvc[1] == nullptr || pzNbf == nullptr)
        return ax_Fail(FN, 1, "NULL input");
    // The target is the caller's (and may be a face's own geometry): the
    // kept face gets a copy.
    NF_SURFACE* pzCopy = nullptr;
    if (nfCpyNbf(pzNbf, &pzCopy) != 0)
        return ax_Fail(FN, 31, "nfCpyNbf");
    st_Surface zTarget(pzCopy);

    // The order: a face that surrounds the other through a hole keeps it.
    bool abOuter[2];
    for (int i = 0; i < 2; ++i) {
        AX_ELEMENT* pzFirst = nullptr;
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstLoop(apzFace[i], &pzFirst) != 0 || ax_GetUvcLoop(apzUvc[i], &pzLoop) != 0)
            return ax_Fail(FN, 11, "st_CheckFaceOrder");
        // True when the shared edge lies on the face's first loop, false when it lies on one of
        // its later loops.
        abOuter[i] = pzLoop == pzFirst;
    }
    int k = 0;
    // If the shared edge is on the first loop of face 0 but on a later loop of face 1, then k = 1
    // and face 1 is kept, even if it is the one to be absorbed. Otherwise face 0 is kept, unless
    // it is the absorbed one.
    if (abOuter[0] != abOuter[1])
        k = abOuter[0] ? 1 : 0;
    else
        k = pzAbsorbed == apzFace[0] ? 1 : 0;
    const bool bSwapped = k == 1;
    AX_ELEMENT* const pzKept = apzFace[k];
    AX_ELEMENT* const pzOther = apzFace[1 - k];
    AX_ELEMENT* const pzUvcKept = apzUvc[k];
    AX_ELEMENT* const pzUvcOther = apzUvc[1 - k];

    // The modes speak of the caller's first and second face, the relation of kept and other. After
    // a swap the first face is the other one, so the two have to be translated.
    int iRelation = REL_AGREES_KEPT;
    if (iOrientMode == AX_CONNECT_ORIENT_FIRST)
        iRelation = bSwapped ? REL_AGREES_OTHER : REL_AGREES_KEPT;
    else if (iOrientMode == AX_CONNECT_ORIENT_SECOND)
        iRelation = bSwapped ? REL_AGREES_KEPT : REL_AGREES_OTHER;
    else if (st_CheckSameOrientation(adTol, dTol, pzKept, pzOther, zTarget.get(), &iRelation) != 0)
        return ax_Fail(FN, 12, "st_CheckSameOrientation");

    AX_ELEMENT* pzTSur = nullptr;
    // This comes before the trimmed surface and its surface are read, because the geometry is
    // replaced below and must then belong to this face alone.
    if (ax_UnshareBaseSurface(pzKept, nullptr) != 0)
        return ax_Fail(FN, 13, "ax_UnshareBaseSurface");
    if (ax_GetFaceTSur(pzKept, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(FN, 14, "ax_GetFaceTSur");
    AX_ELEMENT* pzSurface = nullptr;
    if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(FN, 15, "ax_GetTSurSurface");
    // Both directions are read now, since the kept UV curve is deleted before the last use made of
    // them.
    int d0 = 0, d1 = 0;
    if (ax_getdir(pzUvcKept, &d0) != 0 || ax_getdir(pzUvcOther, &d1) != 0)
        return ax_Fail(FN, 16, "ax_getdir");

    // Two faces agree in orientation when they walk their common edge opposite ways, d0 != d1. A
    // relation to the other face is carried over to the kept one by this: if the target agrees
    // with the other face and d0 = d1 = 1, the faces disagree, so the target is against the kept
    // face and must be turned.
    bool bReverse = false;
    switch (iRelation) {
    case REL_AGREES_KEPT: bReverse = false; break;
    case REL_DISAGREES_KEPT: bReverse = true; break;
    case REL_DISAGREES_OTHER: bReverse = d0 != d1; break;
    case REL_AGREES_OTHER: bReverse = d0 == d1; break;
    default: return ax_Fail(FN, 17, "internal error");
    }
    if (bReverse) {
        NF_SURFACE* pzTurned = nullptr;
        // Reversing u alone flips the normal, the cross product of the u and v derivatives, while
        // the surface covers the same points.
        if (gm_TurnNbf(GM_TURN_REVERSE_U, zTarget.get(), &pzTurned) != 0)
            return ax_Fail(FN, 33, "gm_TurnNbf");
        zTarget.reset(pzTurned);
    }
    if (ax_NormalizeSurface(zTarget.get()) != 0)
        return ax_Fail(FN, bReverse ? 34 : 31, "ax_NormalizeSurface");
    if (ax_ReplaceSurfaceGeometry(pzSurface, zTarget.get()) != 0)
        return ax_Fail(FN, bReverse ? 35 : 32, "ax_ReplaceSurfaceGeometry");

    AX_ELEMENT* pzLoopOther = nullptr;
    if (ax_GetUvcLoop(pzUvcOther, &pzLoopOther) != 0 || pzLoopOther == nullptr)
        return ax_Fail(FN, 36, "ax_GetUvcLoop");
    // The list is taken as a snapshot with the place of the shared UV curve in it; the copying and
    // the search for degenerate edges both walk round from there.
    const std::vector<AX_ELEMENT*> vOther = st_UvcsOfLoop(pzLoopOther);
    const auto itOther = std::find(vOther.begin(), vOther.end(), pzUvcOther);
    if (itOther == vOther.end())
        return ax_Fail(FN, 37, "internal error");
    AX_ELEMENT* pzLoopKept = nullptr;
    if (ax_GetUvcLoop(pzUvcKept, &pzLoopKept) != 0 || pzLoopKept == nullptr)
        return ax_Fail(FN, 41, "ax_GetUvcLoop");

    // The kept loop walks the shared edge one way; the other loop's way
    // round from the end of its shared UV curve to its start takes the
    // place of the kept UV curve, in reverse when the two loops walk the
    // edge the same way (the faces disagree in orientation).
    const bool bSame = d0 == d1;
    const std::vector<AX_ELEMENT*> vKept = st_UvcsOfLoop(pzLoopKept);
    const auto itKept = std::find(vKept.begin(), vKept.end(), pzUvcKept);
    if (itKept == vKept.end())
        return ax_Fail(FN, 42, "internal error");
    // With a kept loop a S b and another loop S p q, opposite directions take b as anchor and
    // inserting before it gives a p q b. Equal directions take a, and inserting after it gives a q
    // p b with p and q reversed. The anchor is chosen before S is deleted, while its neighbours
    // can still be read. A loop of S alone has no anchor.
    AX_ELEMENT* pzAnchor = nullptr;
    if (vKept.size() > 1) {
        const size_t iKept = static_cast<size_t>(itKept - vKept.begin());
        pzAnchor = bSame ? vKept[(iKept + vKept.size() - 1) % vKept.size()] : vKept[(iKept + 1) % vKept.size()];
    }
    if (ax_deluvc(1, pzUvcKept) != 0)
        return ax_Fail(FN, bSame ? 43 : 46, "ax_deluvc");
    const size_t iOther = static_cast<size_t>(itOther - vOther.begin());
    // Starts behind the shared UV curve and wraps round, leaving that curve out: with four curves
    // and the shared one at 2, the order is 3, 0, 1.
    for (size_t j = 1; j < vOther.size(); ++j)
        if (st_InsertNewUvc(vOther[(iOther + j) % vOther.size()], pzTSur, &pzAnchor, pzLoopKept, bSame) != 0)
            return ax_Fail(FN, bSame ? 44 : 47, "st_InsertNewUvc");

    // The inner loops follow the same rule as the spliced chain: the direction is kept when the
    // two faces walk the shared edge opposite ways.
    if (st_MoveInnerLoops(pzKept, pzOther, !bSame) != 0)
        return ax_Fail(FN, 51, "st_MoveInnerLoops");
    if (ax_CopyNonAssemblyAttribute(pzOther, pzKept) != 0)
        return ax_Fail(FN, 54, "ax_CopyNonAssemblyAttribute");
    // The face meant to survive is the other one: the kept face takes its
    // looks.
    if (pzAbsorbed != nullptr && pzKept == pzAbsorbed && ax_CopyElementProperties(pzOther, pzKept) != 0)
        return ax_Fail(FN, 54, "ax_CopyElementProperties");
    // The degenerate edges of the other loop are not carried over: those
    // that no other face uses would be left behind without any use.
    std::vector<AX_ELEMENT*> vDropped;
    // The edges are noted before ax_delfac, as the UV curves that lead to them go with the face.
    // One edge can be met twice in the loop, so it is entered once only.
    for (size_t j = 1; j < vOther.size(); ++j) {
        AX_ELEMENT* pzUvc = vOther[(iOther + j) % vOther.size()];
        int bDegen = 0;
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_CheckUvcDegen(pzUvc, &bDegen) == 0 && bDegen != 0 && ax_GetUvcEdge(pzUvc, &pzEdge) == 0 &&
            pzEdge != nullptr && std::find(vDropped.begin(), vDropped.end(), pzEdge) == vDropped.end())
            vDropped.push_back(pzEdge);
    }
    if (ax_delfac(0, pzOther) != 0)
        return ax_Fail(FN, 52, "ax_delfac");
    // The caller's array must not go on pointing at the deleted face.
    apzFace[1 - k] = nullptr;
    for (AX_ELEMENT* pzEdge : vDropped) {
        int nLeft = 0;
        // Counted only after the other face is gone, so that its own uses no longer keep the edge
        // alive. Trouble here is a warning, since the merged face does not depend on it.
        if (ax_GetEdgeNumUvc(pzEdge, &nLeft) == 0 && nLeft == 0 && ax_dlegal(pzEdge) != 0)
            ax_Warn(FN, 52, "ax_dlegal");
    }
    if (st_DeleteEmptyLoops(pzKept) != 0)
        return ax_Fail(FN, 55, "st_DeleteEmptyLoops");

    AX_ELEMENT* pzResult = pzKept;
    {
        AX_ELEMENT* pzFace = pzKept;
        int bRemoved = 0, nFace = 0;
        AX_ELEMENT** apzFaceOut = nullptr;
        // The splice removes one shared edge. If the faces had another in the same two loops, the
        // merged loop now walks it twice, once from each side, and this step takes such pairs out.
        // It may replace the face: a null pzFace with exactly one face handed out makes that one
        // the result. A failure only warns and the spliced face stands.
        const int iRc = ax_RemoveBridgeInFace(&pzFace, AX_BRIDGE_LOOP_ONLY, &bRemoved, &nFace, &apzFaceOut);
        const std::vector<AX_ELEMENT*> vFace = st_Take(nFace, apzFaceOut);
        if (iRc != 0)
            ax_Warn(FN, iRc, "ax_RemoveBridgeInFace");
        else if (pzFace == nullptr && vFace.size() == 1)
            pzResult = vFace[0];
    }
    // The status is reset whether or not trimming follows. A failed trim is only a warning, so
    // code 0 does not tell that the face has been trimmed.
    if (ax_SetFaceTrimStatus(pzResult, 0) != 0)
        return ax_Fail(FN, 53, "ax_SetFaceTrimStatus");
    if (bTrim) {
        if (const int iRc = ax_trmsrf(pzResult); iRc != 0)
            ax_Warn(FN, iRc, "ax_trmsrf");
    }
    apzFace[k] = pzResult;
    *ppzNewFace = pzResult;
    return 0;
}

std::vector<AX_ELEMENT*> st_EdgeUvcs(AX_ELEMENT* pzEdge)
{
    return st_Collect("ax_GetEdgeAllUvc", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllUvc(pzEdge, pn, papz); });
}

// Code 0 does not yet mean merged. The same face twice, no common edge, an edge with other than
// two uses when bNonManifold is 0, and faces bounded by shared edges alone all return 0 with
// *pbConnected 0 and the model unchanged.
int st_Connect2Faces(AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2, int bNonManifold, int bJoin, NF_SURFACE* pzNbf,
                     AX_ELEMENT* pzAbsorbed, int* pbConnected, AX_ELEMENT** ppzNewFace)
{
    const char* const FN = NAME_CONNECT;
    return KXU_GUARD_RC(FN, 99, [&]() -> int {
        if (pzFace1 == nullptr || pzFace2 == nullptr || pbConnected == nullptr || ppzNewFace == nullptr)
            return ax_Fail(FN, 1, "null pointer");
        *pbConnected = 0;
        *ppzNewFace = nullptr;
        if (pzFace1 == pzFace2)
            return 0;
        int nShared = 0;
        AX_ELEMENT** apzShared = nullptr;
        const int iRcShared = ax_GetFaceFaceCommonEdges(pzFace1, pzFace2, &nShared, &apzShared);
        const std::vector<AX_ELEMENT*> vShared = st_Take(nShared, apzShared);
        if (iRcShared != 0)
            return ax_Fail(FN, 2, "ax_GetFaceFaceCommonEdges");
        if (vShared.empty())
            return 0;
        // The faces' body, not the current one, is where the shared edge and
        // its vertices are found again after the merge.
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzFace1, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(FN, 4, "ax_GetElementBody");

        // Every shared edge checked before any is changed.
        std::vector<std::vector<AX_ELEMENT*>> vvUvc;
        for (AX_ELEMENT* pzEdge : vShared) {
            std::vector<AX_ELEMENT*> vUvc;
            // The inner guard gives a failed listing its own code 3 instead of the 99 of the guard
            // around the whole function.
            if (KXU_GUARD_RC(FN, 3, [&] {
                    vUvc = st_EdgeUvcs(pzEdge);
                    return 0;
                }) != 0)
                return ax_Fail(FN, 3, "ax_GetEdgeAllUvc");
            // An edge where three faces meet has three UV curves and ends the call here, unless
            // bNonManifold allows such edges to be parted below.
            if (!bNonManifold && vUvc.size() != 2)
                return 0;
            vvUvc.push_back(vUvc);
        }
        // Two faces bounded by their shared edges alone leave no boundary
        // to merge: the splice would empty the kept loop and both would go.
        bool bOnlyShared = true;
        if (KXU_GUARD_RC(FN, 3, [&] {
                const std::set<AX_ELEMENT*> zShared(vShared.begin(), vShared.end());
                for (AX_ELEMENT* pzFace : {pzFace1, pzFace2})
                    for (AX_ELEMENT* pzLoop : st_Collect("ax_GetAllElement", [&](int* pn, AX_ELEMENT*** papz) {
                             return ax_GetAllElement(pzFace, AX_LIST_FACE_LOOP, pn, papz);
                         }))
                        for (AX_ELEMENT* pzLoopUvc : st_UvcsOfLoop(pzLoop)) {
                            AX_ELEMENT* pzEdge = nullptr;
                            if (ax_GetUvcEdge(pzLoopUvc, &pzEdge) != 0)
                                return 1;
                            // One edge outside the shared set is enough, and the return leaves all
                            // the loops at once. Two discs that share their whole rim never get
                            // here and keep bOnlyShared true.
                            if (zShared.count(pzEdge) == 0) {
                                bOnlyShared = false;
                                return 0;
                            }
                        }
                return 0;
            }) != 0)
            return ax_Fail(FN, 3, "ax_GetUvcEdge");
        if (bOnlyShared)
            return 0;
        // Leaves only the two faces on each shared edge. If faces F3 and F4 use it too, F3's UV
        // curve is unstitched onto a new edge and F4's is then moved to that same edge, so F3 and
        // F4 stay connected with each other.
        for (const std::vector<AX_ELEMENT*>& vUvc : vvUvc) {
            AX_ELEMENT* pzNewEdge = nullptr;
            for (AX_ELEMENT* pzUvc : vUvc) {
                AX_ELEMENT* pzFace = nullptr;
                if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
                    return ax_Fail(FN, 3, "ax_GetUvcFace");
                if (pzFace == pzFace1 || pzFace == pzFace2)
                    continue;
                if (pzNewEdge == nullptr) {
                    if (ax_UnstitchEdgeTopology(pzUvc, &pzNewEdge) != 0 || pzNewEdge == nullptr)
                        return ax_Fail(FN, 5, "ax_UnstitchEdgeTopology");
                    continue;
                }
                int bEmpty = 0;
                if (ax_RemoveFromList(pzUvc, AX_LIST_EDGE_UVC, &bEmpty) != 0)
                    return ax_Fail(FN, 6, "ax_RemoveFromList");
                // The uses of the two faces remain on the edge, so its list cannot run empty here.
                if (bEmpty)
                    return ax_Fail(FN, 7, "internal error");
                if (ax_PushBack(pzUvc, pzNewEdge, AX_LIST_EDGE_UVC) != 0)
                    return ax_Fail(FN, 8, "ax_PushBack");
            }
        }

        // The id is kept, not the pointer, because the edge may be gone after the splice.
        const int32_t iFirstEdge = st_IdOf(vShared.front());
        if (iFirstEdge == 0)
            return ax_Fail(FN, 11, "ax_getidx");
        std::set<int32_t> zVertexId;
        for (AX_ELEMENT* pzEdge : vShared) {
            AX_ELEMENT* pzStart = nullptr;
            AX_ELEMENT* pzEnd = nullptr;
            if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
                return ax_Fail(FN, 12, "ax_GetEdgeVertices");
            for (AX_ELEMENT* pzVertex : {pzStart, pzEnd}) {
                // An end without a vertex is tolerated and gives 0; an existing vertex whose id
                // cannot be read is a failure. The set holds a vertex common to two shared edges
                // once, so it is joined once.
                const int32_t iId = st_IdOf(pzVertex);
                if (pzVertex != nullptr && iId == 0)
                    return ax_Fail(FN, 13, "ax_getidx");
                if (iId != 0)
                    zVertexId.insert(iId);
            }
        }
        AX_ELEMENT* apzFace[2] = {pzFace1, pzFace2};
        AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
        // Only the first shared edge is spliced; further ones are left to the bridge removal
        // inside the splice.
        for (int i = 0; i < 2; ++i)
            if (ax_GetEdgeUvcCorresponding2Face(vShared.front(), apzFace[i], &apzUvc[i]) != 0 || apzUvc[i] == nullptr)
                return ax_Fail(FN, 14, "ax_GetEdgeUvcCorresponding2Face");
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(FN, 15, "ax_GetTol");
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(TOL_COINCIDENCE, &dTol0) != 0)
            return ax_Fail(FN, 16, "ax_GetTolByIndex");
        // Without a target the first face's own surface serves. The splice works on a copy, so
        // that geometry may be replaced while it is in use as the source.
        NF_SURFACE* pzTarget = pzNbf;
        if (pzTarget == nullptr && (ax_GetFaceSurfGeometryPtr(pzFace1, &pzTarget) != 0 || pzTarget == nullptr))
            return ax_Fail(FN, 17, "ax_GetFaceSurfGeometryPtr");

        AX_ELEMENT* pzNew = nullptr;
        // The mode takes the target as agreeing with pzFace1 without checking it, so a surface
        // passed in must have its normal on the same side as that face.
        if (st_CreateConnectedFace(adTol, dTol0, apzFace, apzUvc, AX_CONNECT_ORIENT_FIRST, 0, pzTarget, pzAbsorbed,
                                   &pzNew) != 0)
            return ax_Fail(FN, 21, "ax_CreateConnectedFace");
        *pbConnected = 1;
        *ppzNewFace = pzNew;
        // The outputs are already set, so a failure here returns 22 with *pbConnected 1 and the
        // new face. An edge no longer found in the body needs no cleaning.
        if (AX_ELEMENT* pzEdge = st_FindInBody(pzBody, AX_TYPE_EDGE, iFirstEdge); pzEdge != nullptr && ax_dlegal(pzEdge) != 0)
            return ax_Fail(FN, 22, "ax_dlegal");
        if (bJoin) {
            // The edges are judged by their UV curves on the new surface.
            if (const int iRc = ax_stfcpu(pzNew); iRc != 0)
                ax_Warn(FN, iRc, "ax_stfcpu");
            // Vertices that went with the merge are skipped. A vertex whose curves cannot be
            // joined gives a warning and the others are still tried, as the merged face is
            // complete without it.
            for (int32_t iId : zVertexId) {
                AX_ELEMENT* pzVertex = st_FindInBody(pzBody, AX_TYPE_VERTEX, iId);
                if (pzVertex == nullptr)
                    continue;
                int bJoined = 0;
                if (const int iRc = ax_Connect2Curves(pzVertex, -1.0, AX_CONNECT_KIND_TANGENT, 0, 0, 0, 0, 0, 0, 0,
                                                      0, &bJoined, nullptr);
                    iRc != 0)
                    ax_Warn(FN, iRc, "ax_Connect2Curves");
            }
        }
        return 0;
    });
}

} // namespace

int ax_CreateConnectedFace(const double adTol[3], double dTol, AX_ELEMENT* apzFace[2], AX_ELEMENT* apzUvc[2],
                           int iOrientMode, int bTrim, NF_SURFACE* pzNbf, AX_ELEMENT* pzAbsorbed,
                           AX_ELEMENT** ppzNewFace)
{
    return KXU_GUARD_RC(NAME_SPLICE, 99, [&] {
        return st_CreateConnectedFace(adTol, dTol, apzFace, apzUvc, iOrientMode, bTrim, pzNbf, pzAbsorbed,
                                      ppzNewFace);
    });
}

// No face is named as the absorbed one, so pzFace1 is kept unless the shared edge is on its first
// loop and on a later loop of pzFace2.
int ax_Connect2Faces(AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2, int bNonManifold, int bJoin, NF_SURFACE* pzNbf,
                     int* pbConnected, AX_ELEMENT** ppzNewFace)
{
    return st_Connect2Faces(pzFace1, pzFace2, bNonManifold, bJoin, pzNbf, nullptr, pbConnected, ppzNewFace);
}

// The neighbour goes in as the first face, so its surface becomes the target and its orientation
// rules. pzFace is named as the absorbed one: should it have to be kept because it surrounds the
// neighbour, it takes over the neighbour's properties. Edges with more than two uses are not
// accepted.
int ax_MergeFaceToNeighborFace(AX_ELEMENT* pzFace, AX_ELEMENT* pzNeighbor, int bJoin, int* pbConnected,
                               AX_ELEMENT** ppzNewFace)
{
    return KXU_GUARD_RC("ax_MergeFaceToNeighborFace", 99, [&]() -> int {
        if (pzFace == nullptr || pzNeighbor == nullptr)
            return ax_Fail("ax_MergeFaceToNeighborFace", 1, "null pointer");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzNeighbor, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail("ax_MergeFaceToNeighborFace", 17, "ax_GetFaceSurfGeometryPtr");
        return st_Connect2Faces(pzNeighbor, pzFace, 0, bJoin, pzSurface, pzFace, pbConnected, ppzNewFace);
    });
}
