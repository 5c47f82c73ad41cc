/*
 * Dispatches on the number of faces at the edge. With one face the curve is projected onto the
 * surface; with two it is recomputed as their intersection, first on the surfaces as they are and,
 * if that fails, on extended ones. Each candidate curve is held apart from the model until it has
 * passed the closeness and position tests, then it replaces the old one and the edge boundary is
 * repaired if the ends moved. In the two-face case new surfaces are installed after the curve, so
 * a rejected curve leaves the old surfaces in place.
 */
#include "vuq_heal/primitives/edge_repair/hl_RepairOneEdge2.h"
#include "vuq_heal/primitives/edge_repair/hl_FreeRecords.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckGapOfUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/factory/ax_ClearTSurBoundaryFlag.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/gm_CalcEdgeTerminalMove.h"
#include "vuq_geometry/check/gm_ProjectCrvOntoSrf.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOn2Surf.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf3.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge4.h"
#include "vuq_heal/primitives/edge_repair/hl_ValidateEdgeNewPosition.h"
#include "vuq_heal/primitives/edge_repair/st_ExtendSurface.h"
#include "vuq_intersect/recalculation/int_ReCalcInt2Srf.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/range_gap/ax_RepairEdgeBoundary.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>

namespace {

const char* const NAME = "hl_RepairOneEdge";

using hl::List;
using hl::NewCurve;
using hl::NewSurface;

// The vertex's foot on the face's surface, computed and stored when missing.
int st_VertexParam(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace, double adUv[2], int iRead, int iCreate,
                   const char* acName)
{
    int bFound = 0;
    double dGap = 0.0;
    if (ax_GetVertexSurfGap(pzVertex, pzFace, &bFound, &dGap, adUv) != 0)
        return ax_Fail(acName, iRead, "ax_GetVertexSurfGap");
    if (!bFound && ax_SetVertexSurfGap(pzVertex, pzFace, &dGap, adUv) != 0)
        return ax_Fail(acName, iCreate, "ax_SetVertexSurfGap");
    return 0;
}

// The new curve must lie on the old one and the old one on it, within dTol.
int st_CheckNewCurveValidity(const double adTol[3], double dTol, NW_CURVE* pzOld, NW_CURVE* pzNew, int* pbValid)
{
    static const char* const acName = "st_CheckNewCurveValidity";
    *pbValid = 0;
    // A dTol below adTol[1] switches the test off and accepts the new curve unseen. The -1 passed
    // by hl_RepairOneEdge takes this way out.
    if (adTol[1] > dTol) {
        *pbValid = 1;
        return 0;
    }
    int bOn = 0;
    // One direction is not enough. If the new curve covered only the first half of the old one, it
    // would lie wholly on the old curve and pass here, while the reverse test below would fail on
    // the second half.
    if (gm_CheckOnNbs2(adTol, dTol, pzNew, pzOld, &bOn, nullptr, nullptr) != 0)
        return ax_Fail(acName, 1, "gm_CheckOnNbs2");
    if (!bOn)
        return 0;
    if (gm_CheckOnNbs2(adTol, dTol, pzOld, pzNew, &bOn, nullptr, nullptr) != 0)
        return ax_Fail(acName, 2, "gm_CheckOnNbs2");
    *pbValid = bOn;
    return 0;
}

// Returns 0 both when the curve was replaced and when it was left alone: change forbidden, already
// on the surface, too far from the old curve, or jumping the edge. A positive code means a call
// failed; codes from 24 on are raised at or after the replacement, so the model may already have
// changed.
int st_RepairEdgeOn1Face(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_RepairEdgeOn1Face";
    int bForbid = 0;
    if (ax_EdgeIsForbidChange(pzEdge, &bForbid) != 0)
        return ax_Fail(acName, 1, "ax_EdgeIsForbidChange");
    if (bForbid)
        return 0;
    // Model tolerance 0 decides whether the curve is already on the surface; dTol serves only for
    // comparing the new curve with the old.
    double dTol0 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(acName, 2, "ax_GetTolByIndex");
    AX_ELEMENT *pzVertex = nullptr, *pzCurveElement = nullptr;
    if (ax_GetEdgeStartVertex(pzEdge, &pzVertex) != 0 || pzVertex == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeStartVertex");
    if (ax_GetEdgeCurve(pzEdge, &pzCurveElement) != 0 || pzCurveElement == nullptr)
        return ax_Fail(acName, 12, "ax_GetEdgeCurve");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 13, "ax_GetEdgeGeometryPtr");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 14, "ax_GetFaceSurfGeometryPtr");
    double adUv[2] = {0, 0};
    // The start vertex's UV position on this surface is handed to both the on-surface check and
    // the projection, so it has to be known before either.
    if (const int iRc = st_VertexParam(pzVertex, pzFace, adUv, 15, 16, acName))
        return iRc;
    int bOn = 0;
    if (gm_CheckCurveOnSurf3(adTol, dTol0, pzCurve, pzSurface, nullptr, adUv, &bOn, nullptr) != 0)
        return ax_Fail(acName, 17, "gm_CheckCurveOnSurf3");
    if (bOn)
        return 0;
    NewCurve zNew;
    if (gm_ProjectCrvOntoSrf(adTol, pzCurve, pzSurface, adUv, &zNew.p) != 0 || zNew.p == nullptr)
        return ax_Fail(acName, 18, "gm_ProjectCrvOntoSrf");
    int bValid = 0;
    if (st_CheckNewCurveValidity(adTol, dTol, pzCurve, zNew.p, &bValid) != 0)
        return ax_Fail(acName, 21, "st_CheckNewCurveValidity");
    if (!bValid)
        return 0;
    int iState = HL_POSITION_ACCEPTABLE;
    if (hl_ValidateEdgeNewPosition(adTol, pzEdge, zNew.p, 0, 1, &pzFace, &iState) != 0)
        return ax_Fail(acName, 22, "hl_ValidateEdgeNewPosition");
    // Only this state vetoes the new curve; with any other state the replacement goes ahead.
    if (iState == HL_POSITION_JUMPS_EDGE)
        return 0;
    // Measured on the old curve, before it is replaced.
    double dStart = 0.0, dEnd = 0.0;
    if (gm_CalcEdgeTerminalMove(pzEdge, pzCurveElement, &dStart, &dEnd) != 0)
        return ax_Fail(acName, 23, "gm_CalcEdgeTerminalMove");
    if (ax_ReplaceCurveGeometry(pzCurveElement, zNew.p) != 0)
        return ax_Fail(acName, 24, "ax_ReplaceCurveGeometry");
    // The larger of the two end moves decides. With adTol[2] = 0.001 and moves of 0 and 0.002 the
    // boundary is repaired; with 0 and 0.0005 the call is skipped.
    if (std::max(dStart, dEnd) > adTol[2] && ax_RepairEdgeBoundary(adTol, pzEdge) != 0)
        return ax_Fail(acName, 25, "ax_RepairEdgeBoundary");
    return 0;
}

// Both surfaces extended and intersected again. Nothing is installed here:
// the caller installs apzSurface after it accepted the new curve. 0; -1
// nothing could be done; a positive code of the extension; 11
// int_ReCalcInt2Srf.
int st_RecoverByExtension(const double adTol[3], int bUv3d, NW_CURVE* pzCurve, NW_CURVE* const apzUv3d[2],
                          AX_ELEMENT* const apzUvc[2], NF_SURFACE* const apzFace[2], const double adUv1[2],
                          const double adUv2[2], NewCurve* pzNewCurve, NewSurface azSurface[2])
{
    static const char* const acName = "st_RecoverByExtension";
    const double adGap[2] = {-1.0, -1.0};
    const int aiBnd[2] = {-1, -1};
    NF_SURFACE* apzExt[2] = {nullptr, nullptr};
    int abExt[2] = {0, 0};
    const int iRc = st_ExtendSurface(adTol, bUv3d, pzCurve, apzUv3d, nullptr, nullptr, 2, apzFace, apzUvc, adGap,
                                     aiBnd, adUv1, adUv2, nullptr, 0, nullptr, apzExt, abExt);
    if (iRc != 0)
        return iRc < 0 ? -1 : iRc;
    // The extended surfaces get owners before the intersection runs, so the early return below
    // does not leak them.
    NewSurface azExt[2];
    azExt[0].Reset(apzExt[0]);
    azExt[1].Reset(apzExt[1]);
    NF_SURFACE* apzRefined[2] = {nullptr, nullptr};
    const int iInt = int_ReCalcInt2Srf(adTol, pzCurve, azExt[0].p, azExt[1].p, nullptr, nullptr, &pzNewCurve->p,
                                       &apzRefined[0], &apzRefined[1]);
    if (iInt != 0) {
        pzNewCurve->Reset();
        return iInt < 0 ? -1 : ax_Fail(acName, 11, "int_ReCalcInt2Srf");
    }
    // For each side a surface refined by the intersection wins over the merely extended one, and a
    // side with neither stays null. With apzRefined = {null, R} and abExt = {1, 0}, side 0 hands
    // back its extended surface and side 1 hands back R.
    for (int i = 0; i < 2; ++i) {
        if (apzRefined[i] != nullptr) {
            azSurface[i].Reset(apzRefined[i]);
        } else if (abExt[i]) {
            // Ownership moves to the caller's array. Without clearing azExt[i].p on the next line,
            // two owners would release the same surface.
            azSurface[i].Reset(azExt[i].p);
            azExt[i].p = nullptr;
        }
    }
    return 0;
}

// Returns 0 when the edge was repaired or needs no change, -1 when no usable curve could be had or
// the replacement refused it, and a positive code when a call failed. In the -1 cases the edge is
// marked through ax_MarkEdgeSurfGap first.
int st_RepairEdgeOn2Faces(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, AX_ELEMENT* const apzFace[2])
{
    static const char* const acName = "st_RepairEdgeOn2Faces";
    // Unlike the one-face repair, a forbidden change does not end the work here. It only skips the
    // block that replaces the curve; new surfaces are still installed at the end.
    int bForbid = 0;
    if (ax_EdgeIsForbidChange(pzEdge, &bForbid) != 0)
        return ax_Fail(acName, 1, "ax_EdgeIsForbidChange");
    List<AX_ELEMENT*> zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, &zUvc.n, &zUvc.p) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeAllUvc");
    // The extension needs one UV curve per side, so an edge with any other number is left as it
    // is.
    if (zUvc.n != 2 || zUvc.p == nullptr)
        return 0;
    const int bUv3d = ax_GetSwitch(AX_SW_USE_UV3D_IN_HEALING, nullptr) != 0 ? 1 : 0;
    int bBad = 0;
    if (hl_IsBadEdge4(adTol, -1.0, bUv3d, 0, pzEdge, &bBad) != 0)
        return ax_Fail(acName, 101, "hl_IsBadEdge4");
    if (bBad != 1)
        return 0;
    AX_ELEMENT *pzVertex = nullptr, *pzCurveElement = nullptr;
    if (ax_GetEdgeStartVertex(pzEdge, &pzVertex) != 0 || pzVertex == nullptr)
        return ax_Fail(acName, 21, "ax_GetEdgeStartVertex");
    if (ax_GetEdgeCurve(pzEdge, &pzCurveElement) != 0 || pzCurveElement == nullptr)
        return ax_Fail(acName, 22, "ax_GetEdgeCurve");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 23, "ax_GetEdgeGeometryPtr");
    // Two handles are kept per face: the geometry pointer feeds the calculations, while the
    // surface element is what receives the new geometry at the end.
    AX_ELEMENT* apzSurfaceElement[2] = {nullptr, nullptr};
    NF_SURFACE* apzSurface[2] = {nullptr, nullptr};
    double aadUv[2][2] = {{0, 0}, {0, 0}};
    for (int i = 0; i < 2; ++i) {
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(apzFace[i], &pzTSur) != 0 || pzTSur == nullptr)
            return ax_Fail(acName, 24, "ax_GetFaceTSur");
        if (ax_GetTSurSurface(pzTSur, &apzSurfaceElement[i]) != 0 || apzSurfaceElement[i] == nullptr)
            return ax_Fail(acName, 25, "ax_GetTSurSurface");
        if (ax_GetFaceSurfGeometryPtr(apzFace[i], &apzSurface[i]) != 0 || apzSurface[i] == nullptr)
            return ax_Fail(acName, 26, "ax_GetFaceSurfGeometryPtr");
    }
    // The error codes are spread by side: 31 and 32 for reading and storing on face 0, 33 and 34
    // on face 1.
    for (int i = 0; i < 2; ++i)
        if (const int iRc = st_VertexParam(pzVertex, apzFace[i], aadUv[i], 31 + 2 * i, 32 + 2 * i, acName))
            return iRc;
    int bOn = 0;
    if (gm_CheckCurveOn2Surf(adTol, pzCurve, apzSurface[0], apzSurface[1], aadUv[0], aadUv[1], &bOn) != 0)
        return ax_Fail(acName, 35, "gm_CheckCurveOn2Surf");
    // The curve already fits both surfaces, so neither it nor they are touched.
    if (bOn)
        return 0;

    NewCurve zNew;
    NewSurface azNew[2];
    bool bFromRecovery = false;
    {
        NF_SURFACE* apzNew[2] = {nullptr, nullptr};
        // The first attempt uses the surfaces as they stand. It may still return new surfaces
        // beside the curve, and these take the same route to installation as extended ones.
        const int iRc = int_ReCalcInt2Srf2(adTol, dTol, pzCurve, apzSurface[0], apzSurface[1], aadUv[0], aadUv[1], 1,
                                           &zNew.p, &apzNew[0], &apzNew[1]);
        azNew[0].Reset(apzNew[0]);
        azNew[1].Reset(apzNew[1]);
        // Any nonzero result, negative ones included, leads to the extension. Whatever the failed
        // attempt returned is dropped first, so that its pieces cannot mix with those of the
        // second attempt.
        if (iRc != 0) {
            zNew.Reset();
            azNew[0].Reset(nullptr);
            azNew[1].Reset(nullptr);
            NW_CURVE* apzUv3d[2] = {nullptr, nullptr};
            // The UV-3D curves are optional input. If one cannot be prepared or read, its slot
            // stays null and the extension goes on with a warning.
            if (bUv3d) {
                for (int i = 0; i < 2; ++i) {
                    int iStatus = 0;
                    if (ax_PrepareUV3D(zUvc.p[i]) != 0 ||
                        ax_GetUvcUVGeomDataPtr(zUvc.p[i], &iStatus, nullptr, &apzUv3d[i]) != 0) {
                        ax_Warn(acName, 0, "ax_PrepareUV3D");
                        apzUv3d[i] = nullptr;
                    }
                }
            }
            const int iRecover = st_RecoverByExtension(adTol, bUv3d, pzCurve, apzUv3d, zUvc.p, apzSurface, aadUv[0],
                                                       aadUv[1], &zNew, azNew);
            // Both attempts failed, so the edge is marked and keeps its geometry. Only a positive
            // result is logged, since -1 merely says that nothing could be done.
            if (iRecover != 0) {
                if (ax_MarkEdgeSurfGap(pzEdge) != 0)
                    return ax_Fail(acName, 36, "ax_MarkEdgeSurfGap");
                if (iRecover > 0)
                    ax_Warn(acName, iRecover, "st_RecoverByExtention");
                return -1;
            }
            // The second attempt succeeded, so the errors left by the first must not remain on the
            // stack and look like a failure of the repair.
            erClear();
            bFromRecovery = true;
        }
    }
    // Success without a curve means there is nothing to install; the model stays unchanged.
    if (zNew.p == nullptr)
        return 0;
    if (!bForbid) {
        int bValid = 0;
        if (st_CheckNewCurveValidity(adTol, dTol, pzCurve, zNew.p, &bValid) != 0)
            return ax_Fail(acName, 41, "st_CheckNewCurveValidity");
        // Leaving here also discards the new surfaces, because they have not been installed yet.
        // The same holds for the position test below.
        if (!bValid)
            return 0;
        int iState = HL_POSITION_ACCEPTABLE;
        if (hl_ValidateEdgeNewPosition(adTol, pzEdge, zNew.p, 0, 2, apzFace, &iState) != 0)
            return ax_Fail(acName, 42, "hl_ValidateEdgeNewPosition");
        if (iState == HL_POSITION_JUMPS_EDGE)
            return 0;
        const int bKeepG1 = ax_GetSwitch(AX_SW_KEEP_G1_CONTINUITY, nullptr) != 0 ? 1 : 0;
        const int iReplace = ax_ReplaceCurveGeometry2(pzCurveElement, zNew.p, bKeepG1);
        // A negative result is a refusal of the new curve, not an error: the edge is marked, the
        // surfaces stay as they were and the caller gets -1. Positive results are real failures
        // and become 43.
        if (iReplace < 0) {
            if (ax_MarkEdgeSurfGap(pzEdge) != 0)
                return ax_Fail(acName, 36, "ax_MarkEdgeSurfGap");
            return -1;
        }
        if (iReplace != 0)
            return ax_Fail(acName, 43, "ax_ReplaceCurveGeometry2");
        double dStart = 0.0, dEnd = 0.0;
        if (gm_CalcEdgeTerminalMove(pzEdge, pzCurveElement, &dStart, &dEnd) != 0)
            return ax_Fail(acName, 44, "gm_CalcEdgeTerminalMove");
        if (std::max(dStart, dEnd) > adTol[2] && ax_RepairEdgeBoundary(adTol, pzEdge) != 0)
            return ax_Fail(acName, 45, "ax_RepairEdgeBoundary");
    }
    // The surfaces go in last, once the curve they belong to was accepted.
    for (int i = 0; i < 2; ++i) {
        // A null entry means this side got no new surface and keeps its own.
        if (azNew[i].p == nullptr)
            continue;
        // The code tells which attempt the surface came from: 15 for the extension, 46 for the
        // direct intersection. A failure on side 1 comes after the curve, unless it was forbidden
        // to change, and any new surface of side 0 have already been replaced.
        if (ax_ReplaceSurfaceGeometry(apzSurfaceElement[i], azNew[i].p) != 0)
            return ax_Fail(acName, bFromRecovery ? 15 : 46, "ax_ReplaceSurfaceGeometry");
        // Boundary flags are cleared only for surfaces from the extension path; after a direct
        // intersection this step is skipped.
        if (bFromRecovery && ax_ClearSurfBoundaryFlag(apzSurfaceElement[i]) != 0)
            return ax_Fail(acName, 20, "ax_ClearSurfBoundaryFlag");
    }
    return 0;
}

}  // namespace

// Returns 0 when repaired or left alone, -1 when a two-face edge could not be repaired, 1 for a
// null adTol or a failed face query, and 22 for any failure inside either repair. The detailed
// inner codes are not passed on. An edge with no face or with three or more matches neither branch
// and gives 0 unchanged.
int hl_RepairOneEdge2(const double adTol[3], double dTol, AX_ELEMENT* pzEdge)
{
    List<AX_ELEMENT*> zFace;
    if (adTol == nullptr || ax_GetEdgeAllFace(pzEdge, &zFace.n, &zFace.p) != 0)
        return ax_Fail(NAME, 1, "ax_GetEdgeAllFace");
    if (zFace.n == 1) {
        if (st_RepairEdgeOn1Face(adTol, dTol, pzEdge, zFace.p[0]) != 0)
            return ax_Fail(NAME, 22, "st_RepairEdgeOn1Face");
        return 0;
    }
    if (zFace.n == 2) {
        const int iRc = st_RepairEdgeOn2Faces(adTol, dTol, pzEdge, zFace.p);
        // An edge that could not be repaired is an expected outcome, so the error stack is emptied
        // and only the -1 tells the caller.
        if (iRc < 0) {
            erClear();
            return -1;
        }
        if (iRc > 0)
            return ax_Fail(NAME, 22, "st_RepairEdgeOn2Faces");
    }
    return 0;
}
