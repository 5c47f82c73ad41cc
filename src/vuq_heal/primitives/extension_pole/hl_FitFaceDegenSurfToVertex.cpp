/*
 * Refits a free-form face surface with a pole so that the pole side runs into a vertex of the face
 * that is near the pole but off the surface. A record is filled with the surface's poles, and a
 * walk over the outer loop adds the nearest such vertex for each. Each vertex found becomes a
 * point curve, edge curves of other sides may join it, and a surface is fitted to them. The fit is
 * checked against the face, corrected for smoothness if asked, and put in place of the old
 * surface, after which the uv curves are computed again.
 */
#include "vuq_heal/primitives/extension_pole/hl_FitFaceDegenSurfToVertex.h"
#include "vuq_heal/primitives/extension_pole/st_RecomputeTSurFaceUvc.h"

#include "vuq_heal/primitives/surface_fit/ax_GetFaceFullBndUvc.h"
#include "vuq_heal/primitives/surface_fit/hl_CalcNewNbf2KeepG1Continuity.h"
#include "vuq_heal/primitives/surface_fit/hl_FitSurfToBndCrv.h"
#include "vuq_heal/primitives/surface_fit/hl_IsGoodSurfaceForFace.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_TrimSurfaceByParameter.h"
#include "vuq_element/element_ops/brep_records/ax_HandleLargeMdfElm.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/fitting/gm_MaintainDegenCpt.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const char* const NAME = "hl_FitFaceDegenSurfToVertex";
constexpr int CREATE_STATUS_LEFT_ALONE = 3;
constexpr int MSG_INFO = 1;
// Widens the largest vertex gap by one per cent to leave room for rounding: a gap of 0.03 gives a
// limit of 0.0303.
constexpr double GAP_MARGIN = 1.01;
// 1 makes a failed smoothness correction an error; 3 skips the correction and leaves continuity to
// the replacement call. A value outside the three, such as 2, tries the correction and goes on
// with the plain fit if it fails.
enum { G1_NONE = 0, G1_MUST_HOLD = 1, G1_BY_REPLACEMENT = 3 };

// Slot k: 0 the v-begin side, 1 v-end, 2 u-begin, 3 u-end.
struct FacePoleRecord {
    double adTol[3] = {0, 0, 0};
    // Both get the same value but limit different distances: a vertex counts only if its gap from
    // the surface is above dGapTol and its surface point is closer to a pole than dSearch.
    double dGapTol = 0.0, dSearch = 0.0;
    AX_ELEMENT* pzFace = nullptr;
    // Borrowed from the face's TSur and used for the search; the fit reads the pointer again after
    // the surface is unshared.
    NF_SURFACE* pzSurface = nullptr;
    // 1 where that side of the surface is a pole. The pole points below are computed for such
    // slots only.
    int aiSlot[4] = {0, 0, 0, 0};
    double aadPole[4][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    // How far the slot's vertex lies off the surface, from which the limit for the new surface is
    // made. The distance to the pole is in adNearest.
    double adVertexGap[4] = {0, 0, 0, 0};
    double adNearest[4] = {1e20, 1e20, 1e20, 1e20};
    // Null where no vertex qualified; that slot then gets no point curve.
    AX_ELEMENT* apzVertex[4] = {nullptr, nullptr, nullptr, nullptr};
};

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The surface's own side (1 u-begin, 2 u-end, 3 v-begin, 4 v-end) of a slot.
int st_SideOfSlot(int k)
{
    // Slots count the v sides first, the surface's own numbering the u sides: slot 2, u-begin, is
    // side 1.
    static const int aiSide[4] = {3, 4, 1, 2};
    return aiSide[k];
}

// -1 no pole, -2 closed or periodic, -3 not free-form: nothing to do.
int st_InitFacePoleData(AX_ELEMENT* pzFace, FacePoleRecord* pzRec)
{
    static const char* const acName = "st_InitFacePoleData";
    double dTol0 = 0.0, dTol11 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(acName, 1, "ax_GetTolByIndex");
    if (ax_GetTolByIndex(11, &dTol11) != 0)
        return ax_Fail(acName, 2, "ax_GetTolByIndex");
    if (ax_GetTol(pzRec->adTol) != 0)
        return ax_Fail(acName, 3, "ax_GetTol");
    // The larger tolerance serves for both: with 0.01 and 0.02, a vertex 0.015 off the surface is
    // passed over and one 0.03 off is looked at.
    pzRec->dGapTol = pzRec->dSearch = std::max(dTol0, dTol11);
    pzRec->pzFace = pzFace;
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 21, "ax_GetFaceTSur");
    if (ax_GetTSurGeometryPtr(pzTSur, &pzRec->pzSurface) != 0 || pzRec->pzSurface == nullptr)
        return ax_Fail(acName, 31, "ax_GetTSurGeometryPtr");
    int iUPole = 0, iVPole = 0;
    if (gm_CheckNbfPole(pzRec->adTol, pzRec->pzSurface, &iUPole, &iVPole) != 0)
        return ax_Fail(acName, 2, "gm_CheckNbfPole");
    if (iUPole == 0 && iVPole == 0)
        return -1;
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnCls(pzRec->adTol, pzRec->adTol[2], pzRec->pzSurface, &iU, &iV) != 0)
        return ax_Fail(acName, 11, "gm_CheckNbfOpnCls");
    // Closed in either direction is enough to leave the face alone, even with a pole, as on a full
    // sphere.
    if (iU != 0 || iV != 0)
        return -2;
    int iType = -1;
    if (ac_GetNbfType(pzRec->pzSurface, &iType) != 0)
        return ax_Fail(acName, 12, "ac_GetNbfType");
    if (iType != 0)
        return -3;
    // Value 1 in a pole flag marks the begin side and 2 the end side: iVPole = 3 with iUPole = 0
    // sets slots 0 and 1.
    pzRec->aiSlot[0] = (iVPole & 1) != 0;
    pzRec->aiSlot[1] = (iVPole & 2) != 0;
    pzRec->aiSlot[2] = (iUPole & 1) != 0;
    pzRec->aiSlot[3] = (iUPole & 2) != 0;
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzRec->pzSurface, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, 13, "gm_GetSurfParamRange");
    // A pole side is a single point in space, so one corner on it gives the pole. Slots 0 and 2
    // both use the corner (u0, v0).
    const double aadAt[4][2] = {{u0, v0}, {u0, v1}, {u0, v0}, {u1, v0}};
    for (int k = 0; k < 4; ++k)
        if (pzRec->aiSlot[k] &&
            ax_sfvect(pzRec->adTol, 0, aadAt[k][0], aadAt[k][1], pzRec->pzSurface, pzRec->aadPole[k], nullptr,
                      nullptr) != 0)
            return ax_Fail(acName, 24, "ax_sfvect");
    return 0;
}

// An outer-loop vertex off the surface near a pole becomes that pole's
// vertex when its surface point is the nearest to the pole so far.
int st_GetPoleGapVtx(AX_ELEMENT* pzUvc, int64_t lData)
{
    static const char* const acName = "st_GetPoleGapVtx";
    FacePoleRecord& z = *reinterpret_cast<FacePoleRecord*>(lData);
    int bDegen = 0;
    if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
        return ax_Fail(acName, 11, "ax_CheckUvcDegen");
    // A degenerate uv curve has no length in space; vertices are looked at only through the other
    // curves of the loop.
    if (bDegen)
        return 0;
    AX_ELEMENT* pzVertex = nullptr;
    if (ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, &pzVertex, nullptr, nullptr, nullptr) != 0 ||
        pzVertex == nullptr)
        return ax_Fail(acName, 12, "ax_GetUvcInfoInLoop");
    int bFound = 0;
    double dGap = 0.0, adUv[2] = {0, 0};
    if (ax_GetVertexSurfGap(pzVertex, z.pzFace, &bFound, &dGap, adUv) != 0)
        return ax_Fail(acName, 21, "ax_GetVertexSurfGap");
    // A gap not yet recorded for this vertex and face is supplied by this call, so dGap and adUv
    // are set before they are read below.
    if (!bFound && ax_SetVertexSurfGap(pzVertex, z.pzFace, &dGap, adUv) != 0)
        return ax_Fail(acName, 22, "ax_SetVertexSurfGap");
    // A vertex within tolerance needs no fit. Written as a negated test so that a gap that is not
    // a number leaves here too.
    if (!(dGap > z.dGapTol))
        return 0;
    double p[3] = {0, 0, 0};
    if (ax_sfvect(z.adTol, 0, adUv[0], adUv[1], z.pzSurface, p, nullptr, nullptr) != 0)
        return ax_Fail(acName, 23, "ax_sfvect");
    // The loop does not stop at the first match, so one vertex can serve two poles if it is within
    // reach of both.
    for (int k = 0; k < 4; ++k) {
        if (!z.aiSlot[k])
            continue;
        const double d = st_Dist(z.aadPole[k], p);
        // Strict tests: of two vertices equally near, the one met first stays. With dSearch 0.02,
        // surface points at 0.015 and then 0.006 from the pole leave the second recorded, and a
        // later one at 0.01 changes nothing.
        if (d < z.dSearch && d < z.adNearest[k]) {
            z.adNearest[k] = d;
            z.adVertexGap[k] = dGap;
            z.apzVertex[k] = pzVertex;
        }
    }
    return 0;
}

// The point curve at the vertex: order 2, both control points there.
int st_CreateDgnCrvOnVertex(AX_ELEMENT* pzVertex, na::CurveHolder* pzOut, double adAt[3])
{
    // The position also goes back to the caller, which uses it to pick the edge curves that meet
    // the vertex.
    if (ax_GetVertexGeometry(pzVertex, adAt) != 0)
        return 1;
    // Space curves keep four numbers a point, the weight too.
    const double adCpnt[8] = {adAt[0], adAt[1], adAt[2], 1.0, adAt[0], adAt[1], adAt[2], 1.0};
    // Two control points of order 2 need four knots. The parameter runs from 0 to 1 although the
    // point does not move.
    const double adKnot[4] = {0, 0, 1, 1};
    return nwStNURB2(2, 2, adCpnt, adKnot, 3, 0, pzOut->Out()) != 0 ? 2 : 0;
}

// A copy of the uv curve's 3D curve run the way the surface's side runs.
int st_BoundaryCopy(const double adTol[3], NF_SURFACE* pzSurface, int iSlot, AX_ELEMENT* pzUvc,
                    const double adVertex[3], na::CurveHolder* pzOut)
{
    // Codes 14 to 16 are errors that the caller returns as they are; -1 means the curve is not
    // wanted and leaves pzOut unfilled.
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
        return 14;
    double s[3], e[3];
    if (gm_GetNbcTerminals(adTol, pzCurve, 0, s, e, nullptr, nullptr) != 0)
        return 15;
    // A curve with neither end within adTol[2] of the vertex is not used, and its side goes into
    // the fit without a curve.
    if (!(st_Dist(s, adVertex) < adTol[2] || st_Dist(e, adVertex) < adTol[2]))
        return -1;
    NW_CURVE* pzSide = nullptr;
    double b[3] = {0, 0, 0}, be[3] = {0, 0, 0};
    // If the side's own curve or its ends cannot be had, the copy keeps the direction of the edge
    // curve.
    const bool bSide = ac_GetNbfBndCrv(pzSurface, st_SideOfSlot(iSlot), &pzSide, nullptr) == 0 && pzSide != nullptr &&
                       gm_GetNbcTerminals(adTol, pzSide, 0, b, be, nullptr, nullptr) == 0;
    // Compares the summed end distances for both directions. For a side from (0,0,0) to (1,0,0)
    // and a curve from (1,0,0) to (0,0,0), reversed gives 0 and unreversed 2, so the copy is
    // reversed. Equal sums keep the direction.
    const bool bReverse = bSide && st_Dist(e, b) + st_Dist(s, be) < st_Dist(s, b) + st_Dist(e, be);
    if ((bReverse ? nwRevNbs(pzCurve, pzOut->Out()) : nwCpyNbs(pzCurve, pzOut->Out())) != 0)
        return 16;
    return 0;
}

} // namespace

// Returns 0 both when the surface was replaced and when the face was left alone; *pbModified tells
// the two apart. Positive codes name the failing step, 99 an exception.
int hl_FitFaceDegenSurfToVertex(AX_ELEMENT* pzFace, int iKeepG1, int* pbModified)
{
    return KXU_GUARD_RC(NAME, 99, [&]() -> int {
        if (pbModified != nullptr)
            *pbModified = 0;
        int iStatus = 0;
        if (ax_GetFaceCreateStatus(pzFace, &iStatus) != 0)
            return ax_Fail(NAME, 10, "ax_GetFaceCreateStatus");
        if (iStatus == CREATE_STATUS_LEFT_ALONE)
            return 0;
        FacePoleRecord z;
        // Negative codes say that the surface is not of the kind handled, which is no error;
        // positive ones all become 11.
        if (const int iRc = st_InitFacePoleData(pzFace, &z)) {
            if (iRc < 0)
                return 0;
            return ax_Fail(NAME, 11, "st_InitFacePoleData");
        }
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
            return ax_Fail(NAME, 12, "ax_GetFaceFirstOuterLoop");
        // The record's address travels as an integer that st_GetPoleGapVtx turns back into a
        // pointer, so z has to live until the walk ends.
        if (ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_GetPoleGapVtx, 1, reinterpret_cast<int64_t>(&z)) != 0)
            return ax_Fail(NAME, 13, "st_GetPoleGapVtx");

        // One holder for each side, in the slot order of the record.
        na::CurveHolder azCurve[4];
        double g = 0.0, adLast[3] = {0, 0, 0};
        bool bAny = false;
        for (int k = 0; k < 4; ++k) {
            if (z.apzVertex[k] == nullptr)
                continue;
            if (st_CreateDgnCrvOnVertex(z.apzVertex[k], &azCurve[k], adLast) != 0)
                return ax_Fail(NAME, 15, "st_CreateDgnCrvOnVertex");
            // One limit serves the whole surface, so the largest gap counts: 0.02 and 0.03 give
            // 0.03.
            g = std::max(g, z.adVertexGap[k]);
            bAny = true;
        }
        // Leaves before the base surface is unshared, so a face without such a vertex keeps it as
        // it was.
        if (!bAny)
            return 0;
        AX_ELEMENT* apzUvc[4] = {nullptr, nullptr, nullptr, nullptr};
        int32_t nKeep = 0;
        // The error count before the steps that may refuse; clearing back to it drops their
        // entries and keeps the earlier ones.
        erGetNum(&nKeep);
        const int iFull = ax_GetFaceFullBndUvc(pzFace, apzUvc);
        if (iFull > 0)
            return ax_Fail(NAME, 12, "ax_GetFaceFullBndUvc");
        if (iFull < 0) {
            // Two uv curves on one side: no side curve is taken from them.
            erClearTo(nKeep);
            std::fill(apzUvc, apzUvc + 4, nullptr);
        }
        for (int k = 0; k < 4; ++k) {
            // A point curve set above wins over the edge curve of the same side; sides without a
            // full uv curve are passed over.
            if (azCurve[k].Get() != nullptr || apzUvc[k] == nullptr)
                continue;
            const int iRc = st_BoundaryCopy(z.adTol, z.pzSurface, k, apzUvc[k], adLast, &azCurve[k]);
            if (iRc > 0)
                return ax_Fail(NAME, iRc, "ax_GetUvc3DCurveGeometryPtr");
        }

        AX_ELEMENT* pzTSur = nullptr;
        // The base surface may be shared with other faces, which would otherwise change along with
        // this one. The geometry is read again from the TSur returned here, since z.pzSurface was
        // taken before the call.
        if (ax_UnshareBaseSurface(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            return ax_Fail(NAME, 21, "ax_UnshareBaseSurface");
        int32_t iFaceId = 0, iTSurId = 0;
        ax_getidx(pzFace, &iFaceId);
        ax_getidx(pzTSur, &iTSurId);
        char acText[128];
        if (ax_GetDebugLevel() > 5) {
            std::snprintf(acText, sizeof acText, "  modifying base surface of face[%ld]", static_cast<long>(iFaceId));
            ax_ShowMessageString(MSG_INFO, 6, acText);
        }
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(NAME, 31, "ax_GetTSurGeometryPtr");
        // The holders keep the curves while the fit borrows them, so azCurve must outlive the
        // call. A null marks a side without a curve.
        NW_CURVE* apzFit[4] = {azCurve[0].Get(), azCurve[1].Get(), azCurve[2].Get(), azCurve[3].Get()};
        na::SurfaceHolder zNew;
        const int iFit = hl_FitSurfToBndCrv(z.adTol, pzSurface, apzFit, zNew.Out());
        if (iFit > 0)
            return ax_Fail(NAME, 34, "hl_FitSurfToBndCrv");
        // A negative result is a refusal, not a failure: its error entries are dropped and the
        // face keeps its surface.
        if (iFit < 0 || zNew.Get() == nullptr) {
            erClearTo(nKeep);
            return 0;
        }
        int iUPole = 0, iVPole = 0;
        // The pole flags are taken from the old surface and applied to the fitted one, so the
        // sides to keep degenerate are those the face had before, whatever the fit made of them.
        // This includes poles for which no vertex was found.
        if (gm_CheckNbfPole(z.adTol, pzSurface, &iUPole, &iVPole) != 0)
            return ax_Fail(NAME, 35, "gm_CheckNbfPole");
        if (gm_MaintainDegenCpt(z.adTol, iUPole, iVPole, zNew.Get()) != 0)
            return ax_Fail(NAME, 36, "gm_MaintainDegenCpt");
        int bGood = 0;
        if (hl_IsGoodSurfaceForFace(z.adTol, g * GAP_MARGIN, pzFace, zNew.Get(), &bGood) != 0)
            return ax_Fail(NAME, 37, "hl_IsGoodSurfaceForFace");
        // A fit that does not suit the face is dropped without an error.
        if (!bGood)
            return 0;
        if (iKeepG1 != G1_NONE && iKeepG1 != G1_BY_REPLACEMENT) {
            double dAngleTol = 0.0;
            if (ax_GetTolByIndex(3, &dAngleTol) != 0)
                return ax_Fail(NAME, 41, "ax_GetTolByIndex");
            int bBroken = 0;
            na::SurfaceHolder zG1;
            const int iRc = hl_CalcNewNbf2KeepG1Continuity(z.adTol, 0, 0.0, dAngleTol, pzFace, zNew.Get(), &bBroken,
                                                           zG1.Out(), nullptr, nullptr);
            if (iRc > 0) {
                // Under G1_MUST_HOLD a failed correction ends the call before the replacement.
                // Otherwise the error is cleared and the plain fit goes on.
                if (iKeepG1 == G1_MUST_HOLD)
                    return ax_Fail(NAME, 42, "hl_CalcNewNbf2KeepG1Continuity");
                ax_ErrorClear(NAME, 43, "hl_CalcNewNbf2KeepG1Continuity", __FILE__, __LINE__);
            } else if (iRc < 0) {
                // A negative code is not a failure in any mode: the plain fit goes on, under
                // G1_MUST_HOLD too.
                erClearTo(nKeep);
            } else if (bBroken && zG1.Get() != nullptr) {
                // The corrected surface changes owner: Release gives it up from zG1, so that only
                // zNew frees it.
                zNew.Reset(zG1.Release());
            }
        }
        AX_ELEMENT* pzSurfaceElement = nullptr;
        if (ax_GetTSurSurface(pzTSur, &pzSurfaceElement) != 0 || pzSurfaceElement == nullptr)
            return ax_Fail(NAME, 51, "ax_GetTSurSurface");
        // G1_BY_REPLACEMENT skipped the correction above, so its continuity test is asked for here
        // by the flag; the other modes pass 0.
        const int iReplace = ax_ReplaceSurfaceGeometry4(pzSurfaceElement, zNew.Get(), AX_UV_MODE_RESET,
                                                        iKeepG1 == G1_BY_REPLACEMENT ? AX_SURF_CHECK_CONTINUITY_ALSO : 0,
                                                        0, 0);
        if (iReplace < 0)
            return 0;  // refused: the face keeps its surface
        if (iReplace > 0)
            return ax_Fail(NAME, 52, "ax_ReplaceSurfaceGeometry4");
        if (ax_GetDebugLevel() > 5) {
            std::snprintf(acText, sizeof acText, "  TSur[%ld] of Face[%ld] has been modified.",
                          static_cast<long>(iTSurId), static_cast<long>(iFaceId));
            ax_ShowMessageString(MSG_INFO, 6, acText);
        }
        // The replacement dropped the uv geometry of the face.
        if (st_RecomputeTSurFaceUvc(pzTSur) != 0)
            return ax_Fail(NAME, 53, "ax_stfcpu");
        // The new surface and its uv curves are already in place, so a failed mark is cleared and
        // does not fail the call.
        if (ax_MarkLargeMdfElm(pzTSur, g * GAP_MARGIN) != 0)
            ax_ErrorClear(NAME, 54, "ax_MarkLargeMdfElm", __FILE__, __LINE__);
        // Set last, once the surface is replaced and the uv curves are computed.
        if (pbModified != nullptr)
            *pbModified = 1;
        return 0;
    });
}
