/*
 * Repairs the 3D curves of edges so that they lie on the surfaces of the faces they bound.
 * RunMember drives one healing member over one edge: it filters out edges that are not to be
 * healed, sends free edges to the member's fFree and shared ones to its fShared, and turns the
 * outcome into status values and marks. The two-surface healers load their input through ReadSides
 * into an EdgeSides, and those that build a new curve write it back through Store. Edge and
 * surface status arrays are indexed by element index; for edges, 0 means not yet handled, 1
 * handled and 2 changed.
 */
#include "vuq_heal/primitives/surface_kind_healing/hl_EdgeHealerFrame.h"

#include "vuq_heal/primitives/surface_kind_healing/hl_HealEdgeOnPartialBoundary.h"
#include "vuq_heal/primitives/surface_kind_healing/hl_HealEdgeOnSplSpl3.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge4.h"
#include "vuq_heal/primitives/edge_repair/hl_ValidateReplacingEdgeGeom.h"
#include "vuq_heal/primitives/surface_kind_healing/st_CheckEdgeOnTwoSides.h"

#include "mox_utility/base/KxuLocale.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckGapOfUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkEdgeFailToRecalcIntAttr.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_element/factory/ax_MarkRemovableEdge.h"
#include "vuq_element/qox3_interface/ax_GetUvcVtxPrm.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/gm_ProjectCrvOntoSrf.h"
#include "vuq_geometry/check/mcPrCvPl.h"
#include "vuq_geometry/interface/query/curve/ax_CheckDuplicateNbs.h"
#include "vuq_intersect/recalculation/int_SetUpSurfaceData.h"
#include "vuq_intersect/recalculation/int_SetupCurveData.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/zb/er_stack.h"

namespace hlheal {

namespace {

// Outcomes rather than errors, negative to stay apart from the codes built on positive callee
// codes. kNoGeometry says that no usable replacement came out, kRefit that a surface has to be
// fitted before the intersection can be recalculated.
constexpr int kNoGeometry = -100;
constexpr int kRefit = -200;

// Packs the callee's code and the step into one number: callee code 3 at step 12 gives 312. The
// two can be told apart only while steps stay below 100.
int Composite(int iCallee, int iStep) { return iCallee * 100 + iStep; }

void ShowEdgeMessage(const char* acMember, AX_ELEMENT* pzEdge, const char* acWhat)
{
    int32_t iId = 0;
    ax_getidx(pzEdge, &iId);
    char acText[256];
    mog_sprintf(acText, "(%s) Edge[%ld] : %s", acMember, static_cast<long>(iId), acWhat);
    ax_ShowMessageString(AX_MESSAGE_INFO, 1, acText);
}

// *pbMissing 1 when either uv-curve has no trimmed surface.
int st_HasUvcWithoutTSur(AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, int* pbMissing)
{
    *pbMissing = 0;
    for (AX_ELEMENT* pzUvc : {pzUvc1, pzUvc2}) {
        AX_ELEMENT* pzTSur = nullptr;
        // The factor is ten here, and RunMember wraps the result once more: callee code 2 becomes
        // 21, and with a step of 8 it leaves RunMember as 2108.
        if (const int iRc = ax_GetUvcTSur(pzUvc, &pzTSur))
            return iRc * 10 + 1;
        // The loop goes on after a hit, so a failing query on the second uv-curve is still
        // reported.
        if (pzTSur == nullptr)
            *pbMissing = 1;
    }
    return 0;
}

// What a two-surface healer reads of the edge: its curve, the face's
// surface and uv-curve, the other uv-curve and its surface.
struct EdgeSides {
    AX_ELEMENT* pzCurveElement = nullptr;
    NW_CURVE* pzCurve = nullptr;
    AX_ELEMENT *pzFaceTSur = nullptr, *pzFaceSurfElement = nullptr;
    NF_SURFACE* pzFaceSurf = nullptr;
    AX_ELEMENT *pzOnFace = nullptr, *pzOther = nullptr;
    AX_ELEMENT *pzOtherTSur = nullptr, *pzOtherSurfElement = nullptr;
    // Stays null when bSameSurface is set, because ReadSides returns before loading it. Callers
    // must test that flag before they use this surface.
    NF_SURFACE* pzOtherSurf = nullptr;
    double adUvOnFace[2] = {0, 0}, adUvOther[2] = {0, 0};
    // -1 stands for a side that is not known; HealEdgeOnFullBndSurface works the flag out in that
    // case.
    int iFlagOnFace = -1, iFlagOther = -1;
    bool bSameSurface = false;
};

// Codes: curve 1, face tsur 12, face surface 2, uv-curve tsurs 3, start
// parameters 13, flags 4, other surface 5 (the member's own numbering).
int ReadSides(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, AX_ELEMENT* pzUvcA, AX_ELEMENT* pzUvcB, EdgeSides* pz,
              const int aiStep[7])
{
    if (const int iRc = int_SetupCurveData(pzEdge, &pz->pzCurveElement, &pz->pzCurve))
        return Composite(iRc, aiStep[0]);
    // A null element under a success code counts as callee code 1, so at step 12 it yields 112.
    // Without this the caller would get a bare 12, as if the callee had returned 0.
    if (const int iRc = ax_GetFaceTSur(pzFace, &pz->pzFaceTSur); iRc != 0 || pz->pzFaceTSur == nullptr)
        return Composite(iRc != 0 ? iRc : 1, aiStep[1]);
    if (const int iRc = int_SetUpSurfaceData(pz->pzFaceTSur, &pz->pzFaceSurfElement, &pz->pzFaceSurf))
        return Composite(iRc, aiStep[2]);
    AX_ELEMENT *pzTSurA = nullptr, *pzTSurB = nullptr;
    if (ax_GetUvcTSur(pzUvcA, &pzTSurA) != 0 || ax_GetUvcTSur(pzUvcB, &pzTSurB) != 0)
        return Composite(1, aiStep[3]);
    pz->bSameSurface = pzTSurA == pzTSurB;
    // Only A is compared with the face: if its trimmed surface is the face's, A is the face side,
    // otherwise B is. When both uv-curves lie on the face's own surface, A is the face side.
    const bool bAOnFace = pzTSurA == pz->pzFaceTSur;
    pz->pzOnFace = bAOnFace ? pzUvcA : pzUvcB;
    pz->pzOther = bAOnFace ? pzUvcB : pzUvcA;
    pz->pzOtherTSur = bAOnFace ? pzTSurB : pzTSurA;
    if (ax_GetUvcStartVtxPrm(pz->pzOnFace, pz->adUvOnFace) != 0 || ax_GetUvcStartVtxPrm(pz->pzOther, pz->adUvOther) != 0)
        return Composite(1, aiStep[4]);
    if (ax_GetUvcBndFlag(pz->pzOnFace, &pz->iFlagOnFace) != 0 || ax_GetUvcBndFlag(pz->pzOther, &pz->iFlagOther) != 0)
        return Composite(1, aiStep[5]);
    if (pz->bSameSurface)
        return 0;
    if (const int iRc = int_SetUpSurfaceData(pz->pzOtherTSur, &pz->pzOtherSurfElement, &pz->pzOtherSurf))
        return Composite(iRc, aiStep[6]);
    return 0;
}

// Flags 1 to 4 each name one side of the surface. Other values, -1 included, mean that the
// uv-curve is not known to run along a side.
bool IsSide(int iFlag) { return iFlag >= 1 && iFlag <= 4; }

// The new curve (and surface) stored: the flags written back, the gap marks
// cleared unless a refit is due.
int Store(const EdgeSides& z, NW_CURVE* pzNew, NF_SURFACE* pzNewOther, int iFlagOnFace, int iFlagOther, bool bRefit,
          bool bKeepG1Check, int16_t* asSurfStatus, AX_ELEMENT* pzStatusTSur, int iGapStep, int iFlagStep)
{
    // The second form also takes the G1 continuity switch. Callers choose it through bKeepG1Check,
    // which is false only for ReIntersect::InlineAnalytic.
    const int iStore = bKeepG1Check ? ax_ReplaceCurveGeometry2(z.pzCurveElement, pzNew,
                                                               ax_GetSwitch(AX_SW_KEEP_G1_CONTINUITY, nullptr) != 0)
                                    : ax_ReplaceCurveGeometry(z.pzCurveElement, pzNew);
    if (iStore != 0)
        return kNoGeometry;
    // With a refit due, the new other surface is not stored and the gap marks are left to the
    // caller, so the edge can go on showing its gap. The curve and the flags are written all the
    // same.
    if (!bRefit) {
        // Only a positive result counts as a failure here; zero and negative results go on.
        if (pzNewOther != nullptr && ax_ReplaceSurfaceGeometry(z.pzOtherSurfElement, pzNewOther) > 0)
            return kNoGeometry;
        if (const int iRc = ax_SetGapUvc(z.pzOnFace, AX_GAP_CHECKED, nullptr))
            return Composite(iRc, iGapStep);
        if (const int iRc = ax_SetGapUvc(z.pzOther, AX_GAP_CHECKED, nullptr))
            return Composite(iRc, iGapStep);
    }
    if (const int iRc = ax_SetUvcBndFlag(z.pzOnFace, iFlagOnFace))
        return Composite(iRc, iFlagStep);
    if (const int iRc = ax_SetUvcBndFlag(z.pzOther, iFlagOther))
        return Composite(iRc, iFlagStep);
    // The caller names the surface that gets the 2: HealEdgeBySplSpl passes the other trimmed
    // surface, HealEdgeOnTrimmedSurface the face's.
    SetStatus(asSurfStatus, pzStatusTSur, 2);
    return 0;
}

} // namespace

// Does nothing if the array or element is null, or if the index can't be read or is negative, so
// callers may pass a null array when they keep no status. The array must reach up to the highest
// element index in use.
void SetStatus(int16_t* as, AX_ELEMENT* pz, int16_t iValue)
{
    int32_t iId = -1;
    if (as != nullptr && pz != nullptr && ax_getidx(pz, &iId) == 0 && iId >= 0)
        as[iId] = iValue;
}

// Returns 0 for skipped edges and also, for shared edges, when healing ends in kNoGeometry or,
// except under Plane1, kRefit, so that one edge without a solution does not look like an error.
// Other failures are packed with the member's own step numbers from zSteps, while the code of
// fFree is passed on as it is. A forbidden edge gives kNoGeometry before any status or mark is
// written.
int RunMember(const Member& m, AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, int bSkipFreeEdges,
              int bHealMarked, int16_t* asEdgeStatus)
{
    const Steps& s = m.zSteps;
    int bForbid = 0, iForbidType = 0;
    if (const int iRc = ax_EdgeIsForbidChange(pzEdge, &bForbid, &iForbidType))
        return Composite(iRc, s.iForbid);
    if (bForbid != 0)
        return kNoGeometry;
    AX_ELEMENT* pzCurve = nullptr;
    if (const int iRc = ax_GetEdgeCurve(pzEdge, &pzCurve); iRc != 0 || pzCurve == nullptr)
        return Composite(iRc != 0 ? iRc : 1, s.iCurve);
    int iDegen = 0;
    if (const int iRc = ax_GetCurveDegenFlag(pzCurve, &iDegen))
        return Composite(iRc, s.iDegen);
    // A degenerate curve is left alone, and its status is not touched.
    if (iDegen == 1)
        return 0;
    int32_t iId = -1;
    if (const int iRc = ax_getidx(pzEdge, &iId))
        return Composite(iRc, s.iId);
    AX_ELEMENT *pzFirst = nullptr, *pzNext = nullptr;
    // An edge without any uv-curve gives 114 under the Trimmed rule; other rules, and a failing
    // call under any rule, use iFirstUvc as the step.
    if (const int iRc = ax_GetEdgeFirstUvc(pzEdge, &pzFirst); iRc != 0 || pzFirst == nullptr)
        return Composite(iRc != 0 ? iRc : 1, pzFirst == nullptr && iRc == 0 && m.eRule == Rule::Trimmed ? 14
                                                                                                       : s.iFirstUvc);
    if (const int iRc = ax_GetUvcNextInEdge(pzFirst, &pzNext); iRc != 0 || pzNext == nullptr)
        return Composite(iRc != 0 ? iRc : 1, s.iNextUvc);
    AX_ELEMENT* pzOnFace = nullptr;
    // Only members with bPair look for the uv-curve on the given face. For the others pzOnFace
    // stays null, which also switches off the test for earlier failures and the failure mark
    // below. If both uv-curves belong to the face, the first one wins.
    if (m.bPair) {
        for (AX_ELEMENT* pzUvc : {pzFirst, pzNext}) {
            AX_ELEMENT* pzUvcFace = nullptr;
            if (const int iRc = ax_GetUvcFace(pzUvc, &pzUvcFace))
                return Composite(iRc, s.iFaceOfUvc);
            if (pzUvcFace == pzFace && pzOnFace == nullptr)
                pzOnFace = pzUvc;
        }
    }
    int bMissing = 0;
    if (const int iRc = st_HasUvcWithoutTSur(pzFirst, pzNext, &bMissing))
        return Composite(iRc, s.iTSurTest);
    // Without a trimmed surface on each uv-curve there is no surface to heal against. The edge is
    // skipped with its status unchanged.
    if (bMissing != 0)
        return 0;
    auto status = [&](int16_t iValue) {
        if (asEdgeStatus != nullptr && iId >= 0)
            asEdgeStatus[iId] = iValue;
    };

    // The uv-curves of an edge form a ring, so a next that equals the first means a single
    // uv-curve, a free edge. This branch comes before the status test, so a free edge is handled
    // on every call, even if its status is already set.
    if (pzNext == pzFirst) {
        if (bSkipFreeEdges != 0 && !m.bIgnoreSkipFlag) {
            status(1);
            return 0;
        }
        int bHealed = 0;
        const int iRc = m.fFree(pzFirst, &bHealed);
        // Written before iRc is returned, so an edge whose free healing failed carries a status as
        // well.
        status(bHealed != 0 ? 2 : 1);
        return iRc;
    }

    // A shared edge can be reached from more than one face. A status left by an earlier visit
    // keeps it from being healed again.
    if (asEdgeStatus != nullptr && iId >= 0 && asEdgeStatus[iId] != 0)
        return 0;
    if (pzOnFace != nullptr) {
        int bMarked = 0;
        if (const int iRc = ax_IsMarkUvcFailToRecalcIntAttr(pzOnFace, &bMarked))
            return Composite(iRc, s.iFailQuery);
        // The mark comes from an earlier failed recalculation, and such an edge is tried again
        // only if bHealMarked asks for it. Under Trimmed the status stays 0, so a later call with
        // the same array still gets past the status test above.
        if (bMarked != 0 && bHealMarked == 0) {
            if (m.eRule != Rule::Trimmed)
                status(1);
            return 0;
        }
    }
    int bHealed = 0;
    if (m.eRule == Rule::FullBnd) {
        // Each consecutive pair of the edge's ring of uv-curves.
        AX_ELEMENT* pzA = pzFirst;
        // For a ring u1, u2, u3 the calls are (u1, u2) and (u2, u3). The closing pair (u3, u1) is
        // left out, so an edge with two uv-curves is handled once and not twice.
        while (true) {
            AX_ELEMENT* pzB = nullptr;
            if (const int iRc = ax_GetUvcNextInEdge(pzA, &pzB); iRc != 0 || pzB == nullptr)
                return Composite(iRc != 0 ? iRc : 1, s.iNextUvc);
            if (pzB == pzFirst)
                break;
            const int iRc = m.fShared(pzOnFace, pzA, pzB, &bHealed);
            // kNoGeometry and kRefit are negative and pass here without a message or mark; only a
            // positive code ends the walk.
            if (iRc > 0)
                return Composite(iRc, s.iSharedOp);
            pzA = pzB;
        }
        // Set to 1 whatever the pairs returned; bHealed is not consulted under this rule.
        status(1);
        return 0;
    }
    // These rules hand over the first two uv-curves only; a third one in the ring is not looked
    // at.
    const int iRc = m.fShared(pzOnFace, pzFirst, pzNext, &bHealed);
    // A missing replacement is reported and marked, and the edge then counts as handled. The gap
    // mark goes on the edge; the failure mark goes on the face's uv-curve and makes the bMarked
    // test above skip the edge next time. Plane1 sets no failure mark.
    if (iRc == kNoGeometry) {
        if (m.eRule == Rule::Plane1) {
            ax_Warn(m.acName, iRc, "shared-edge healing");
        } else {
            ShowEdgeMessage(m.acName, pzEdge, "failed to recalculate intersection curve between 2 surfaces");
            // Drops what the failed geometry calls left on the error stack, so that it is not
            // taken for an error of a later step. Analytic keeps the stack.
            if (m.eRule != Rule::Analytic)
                erClear();
        }
        if (const int iMark = ax_MarkEdgeSurfGap(pzEdge))
            return Composite(iMark, s.iMarkGap);
        if (m.eRule != Rule::Plane1 && pzOnFace != nullptr)
            if (const int iMark = ax_MarkEdgeFailToRecalcIntAttr(pzOnFace, nullptr))
                return Composite(iMark, s.iFailSet);
        if (m.eRule != Rule::Trimmed)
            status(1);
        return 0;
    }
    if (iRc == kRefit && m.eRule != Rule::Plane1) {
        ShowEdgeMessage(m.acName, pzEdge,
                        "surface should be fit to recalculate intersection curve between 2 surfaces");
        erClear();
        // Trimmed counts a refit as a change even with bHealed at 0, which is how
        // HealEdgeOnTrimmedSurface reports a gap found between the edge and two surface sides.
        // Other rules go by bHealed.
        status(m.eRule == Rule::Trimmed || bHealed != 0 ? 2 : 1);
        return 0;
    }
    if (iRc != 0)
        return Composite(iRc, s.iSharedOp);
    status(bHealed != 0 ? 2 : 1);
    return 0;
}

// Error codes are the callee's code times ten plus a step, so code 2 from mcCkCvPl gives 26. The
// gap mark is set from the check before the projection is tried; if that yields no curve, the
// uv-curve keeps AX_GAP_FOUND and kNoGeometry is returned. A curve already within tolerance of the
// plane returns 0 with *pbHealed at 0.
int ProjectCurveOntoPlane(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, int* pbHealed)
{
    const char* const acName = "hl_ProjectCurveOntoPlane";
    *pbHealed = 0;
    AX_ELEMENT* pzCurveElement = nullptr;
    NW_CURVE* pzCurve = nullptr;
    if (const int iRc = int_SetupCurveData(pzEdge, &pzCurveElement, &pzCurve))
        return ax_Fail(acName, iRc * 10 + 1, "int_SetupCurveData");
    AX_ELEMENT *pzTSur = nullptr, *pzSurfElement = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    NF_PLANE* pzPlane = nullptr;
    if (const int iRc = int_SetupPlanarSurfaceData(pzFace, &pzTSur, &pzSurfElement, &pzSurface, &pzPlane))
        return ax_Fail(acName, iRc * 10 + 2, "int_SetupPlanarSurfaceData");
    AX_ELEMENT* pzUvc = nullptr;
    if (const int iRc = ax_GetEdgeFirstUvc(pzEdge, &pzUvc); iRc != 0 || pzUvc == nullptr)
        return ax_Fail(acName, (iRc != 0 ? iRc : 1) * 10 + 3, "ax_GetEdgeFirstUvc");
    int bInPlane = 0, iSpan = 0;
    if (const int iRc = mcCkCvPl(adTol, pzCurve, pzPlane, &bInPlane, &iSpan))
        return ax_Fail(acName, iRc * 10 + 6, "mcCkCvPl");
    if (const int iRc = ax_SetGapUvc(pzUvc, bInPlane != 0 ? AX_GAP_CHECKED : AX_GAP_FOUND, nullptr))
        return ax_Fail(acName, iRc * 10 + 4, "ax_SetGapUvc");
    if (bInPlane != 0)
        return 0;
    na::CurveHolder zNew;
    if (mcPrCvPl(adTol, pzCurve, pzPlane, zNew.Out()) != 0 || zNew.Get() == nullptr)
        return kNoGeometry;
    if (const int iRc = ax_ReplaceCurveGeometry(pzCurveElement, zNew.Get()))
        return ax_Fail(acName, iRc * 10 + 5, "ax_ReplaceCurveGeometry");
    if (const int iRc = ax_SetGapUvc(pzUvc, AX_GAP_CHECKED, nullptr))
        return ax_Fail(acName, iRc * 10 + 4, "ax_SetGapUvc");
    *pbHealed = 1;
    return 0;
}

// Projects only an edge that hl_IsBadFreeEdge reports as bad; a good one returns 0 with *pbHealed
// at 0. Callee codes are passed on unscaled, and missing geometry gives 1. With bWithStart the
// uv-curve's start parameters go to the projection, otherwise a null pointer does.
int ProjectBadFreeEdge(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, AX_ELEMENT* pzUvc,
                       bool bWithStart, int* pbHealed)
{
    (void)pzFace;
    *pbHealed = 0;
    int bBad = 0;
    if (const int iRc = hl_IsBadFreeEdge(adTol, -1.0, pzEdge, &bBad))
        return iRc;
    if (bBad != 1)
        return 0;
    NF_SURFACE* pzSurface = nullptr;
    NW_CURVE* pzCurve = nullptr;
    AX_ELEMENT* pzCurveElement = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr ||
        ax_GetEdgeCurve(pzEdge, &pzCurveElement) != 0 || ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 ||
        pzCurve == nullptr)
        return 1;
    double adUv[2] = {0, 0};
    if (bWithStart && ax_GetUvcStartVtxPrm(pzUvc, adUv) != 0)
        return 1;
    na::CurveHolder zNew;
    if (const int iRc = gm_ProjectCrvOntoSrf(adTol, pzCurve, pzSurface, bWithStart ? adUv : nullptr, zNew.Out()))
        return iRc;
    if (zNew.Get() == nullptr)
        return 1;
    if (const int iRc = ax_ReplaceCurveGeometry2(pzCurveElement, zNew.Get(),
                                                 ax_GetSwitch(AX_SW_KEEP_G1_CONTINUITY, nullptr) != 0))
        return iRc;
    if (const int iRc = ax_SetGapUvc(pzUvc, AX_GAP_CHECKED, nullptr))
        return iRc;
    *pbHealed = 1;
    return 0;
}

// Replaces the curve of a bad edge by a new one computed from its two surfaces. eKind decides the
// step numbers, whether the new curve is validated, and how a refit ends: Validated returns kRefit
// with *pbHealed 1, InlineTrimmed kRefit with 0, and InlineAnalytic returns 0 with 1.
int HealEdgeBySplSpl(const double adTol[3], ReIntersect eKind, AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace,
                     AX_ELEMENT* pzUvcA, AX_ELEMENT* pzUvcB, int16_t* asSurfStatus, int* pbHealed)
{
    const bool bInline = eKind != ReIntersect::Validated;
    *pbHealed = 0;
    EdgeSides z;
    // Steps in the order ReadSides uses them, from the curve to the other surface. Code 2 from
    // int_SetupCurveData gives 223 for the inline kinds and 201 for Validated.
    static const int aiInline[7] = {23, 24, 25, 26, 31, 27, 25};
    static const int aiOwn[7] = {1, 12, 2, 3, 13, 4, 5};
    if (const int iRc = ReadSides(pzEdge, pzFace, pzUvcA, pzUvcB, &z, bInline ? aiInline : aiOwn))
        return iRc;
    // Must come before the surfaces are used, since z.pzOtherSurf is null in this case.
    if (z.bSameSurface)
        return 0;
    int bBad = 0;
    if (hl_IsBadEdge4(adTol, -1.0, ax_GetSwitch(AX_SW_USE_UV3D_IN_HEALING, nullptr), 0, pzEdge, &bBad) != 0)
        return 51;
    if (bBad != 1)
        return 0;
    int iForm = -1;
    if (const int iRc = ac_GetNbfType(z.pzOtherSurf, &iForm))
        return Composite(iRc, 28);
    // The inline kinds turn these two forms down with a plain 1, while Validated passes them on to
    // the healer.
    if (bInline && (iForm == 1 || iForm == 8))
        return 1;
    // The healer may change the flags, so it gets copies. The stored flags change only when Store
    // writes the copies back, and a failure before that leaves them as they were.
    int iFlagOnFace = z.iFlagOnFace, iFlagOther = z.iFlagOther;
    NW_CURVE* pzNew = nullptr;
    NF_SURFACE* pzNewOther = nullptr;
    const int iHeal = hl_HealEdgeOnSplSpl2(adTol, z.pzCurve, z.pzFaceSurf, z.pzOtherSurf, z.adUvOnFace, z.adUvOther,
                                           iForm, &iFlagOnFace, &iFlagOther, &pzNew, &pzNewOther);
    // The raw results go into holders at once, ahead of the many returns below.
    na::CurveHolder zNew(pzNew);
    na::SurfaceHolder zNewOther(pzNewOther);
    const bool bRefit = iHeal == kRefit;
    if (bRefit) {
        if (const int iRc = ax_SetGapUvc(z.pzOnFace, AX_GAP_FOUND, nullptr))
            return Composite(iRc, bInline ? 33 : 14);
    } else if (iHeal != 0 || zNew.Get() == nullptr) {
        // Validated leaves the marking to RunMember, which marks the edge when it receives
        // kNoGeometry. The inline kinds mark the gap here and pass on the healer's own code;
        // kNoGeometry steps in if the healer reported success without giving a curve.
        if (!bInline)
            return kNoGeometry;
        if (const int iRc = ax_MarkEdgeSurfGap(pzEdge))
            return Composite(iRc, 32);
        return iHeal != 0 ? iHeal : kNoGeometry;
    }
    // Runs before Store, so a rejected curve leaves the element's geometry, flags and surface
    // untouched.
    if (!bInline) {
        int bReject = 0;
        const int bNoExtension = ax_GetSwitch(AX_SW_EXTEND_SURF, nullptr) == 0 ? 1 : 0;
        if (const int iRc = hl_ValidateReplacingEdgeGeom(
                adTol, pzEdge, zNew.Get(), ax_GetSwitch(AX_SW_AVOID_LOOP_SELFINT_CREATION, nullptr), bNoExtension, 0,
                &bReject))
            return Composite(iRc, 15);
        if (bReject != 0)
            return kNoGeometry;
    }
    if (const int iRc = Store(z, zNew.Get(), zNewOther.Get(), iFlagOnFace, iFlagOther, bRefit,
                              eKind != ReIntersect::InlineAnalytic, asSurfStatus, z.pzOtherTSur, bInline ? 32 : 14,
                              bInline ? 27 : 4))
        return iRc;
    if (bRefit && eKind == ReIntersect::InlineTrimmed)
        return kRefit;
    *pbHealed = 1;
    return bRefit && eKind == ReIntersect::Validated ? kRefit : 0;
}

// Works in two ways. If either uv-curve does not run along a surface side, a new curve is computed
// and stored; if both do, no geometry changes and only the gap marks are set, from a comparison of
// the edge with the two sides. An edge already marked removable is left alone.
int HealEdgeOnTrimmedSurface(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, AX_ELEMENT* pzUvcA,
                             AX_ELEMENT* pzUvcB, int bHealMarked, int bCheck, int16_t* asSurfStatus, int* pbHealed)
{
    *pbHealed = 0;
    int bRemovable = 0;
    if (ax_EdgeIsMarkedRemovable(pzEdge, &bRemovable) != 0)
        return kNoGeometry;
    if (bRemovable != 0)
        return 0;
    EdgeSides z;
    static const int aiStep[7] = {1, 12, 2, 3, 13, 4, 5};
    if (const int iRc = ReadSides(pzEdge, pzFace, pzUvcA, pzUvcB, &z, aiStep))
        return iRc;
    if (z.bSameSurface)
        return 0;
    int iForm = -1;
    if (ac_GetNbfType(z.pzOtherSurf, &iForm) != 0)
        return kNoGeometry;

    // One flag outside 1 to 4 is enough to come here: flags 3 and -1 take this branch, 3 and 1 the
    // comparison further down.
    if (!IsSide(z.iFlagOnFace) || !IsSide(z.iFlagOther)) {
        int bHealedOnSide = 0, bReplaced = 0;
        if (hl_HealEdgeOnPartialBoundary(adTol, pzUvcA, pzUvcB, &bHealedOnSide, &bReplaced) != 0)
            return kNoGeometry;
        if (bHealedOnSide != 0) {
            SetStatus(asSurfStatus, z.pzFaceTSur, 2);
            *pbHealed = 1;
            return 0;
        }
        if (bReplaced != 0) {
            // The partial healing can replace the curve without curing the edge. The curve pointer
            // and flags in z then date from before the change and are read again before the
            // intersection.
            if (const int iRc = int_SetupCurveData(pzEdge, &z.pzCurveElement, &z.pzCurve))
                return Composite(iRc, 1);
            if (ax_GetUvcBndFlag(z.pzOnFace, &z.iFlagOnFace) != 0 || ax_GetUvcBndFlag(z.pzOther, &z.iFlagOther) != 0)
                return Composite(1, 4);
        }
        int iFlagOnFace = z.iFlagOnFace, iFlagOther = z.iFlagOther;
        NW_CURVE* pzNew = nullptr;
        NF_SURFACE* pzNewOther = nullptr;
        const int iHeal = hl_HealEdgeOnSplSpl3(adTol, z.pzCurve, z.pzFaceSurf, z.pzOtherSurf, z.adUvOnFace,
                                               z.adUvOther, iForm, &iFlagOnFace, &iFlagOther, bCheck, &pzNew,
                                               &pzNewOther);
        na::CurveHolder zNew(pzNew);
        na::SurfaceHolder zNewOther(pzNewOther);
        // A vanishing edge must bring a curve too, because the validation below is given one in
        // every case.
        if ((iHeal != 0 && iHeal != HL_HEAL_VANISHES && iHeal != kRefit) || zNew.Get() == nullptr)
            return kNoGeometry;
        const bool bVanishes = iHeal == HL_HEAL_VANISHES;
        int bReject = 0;
        const int bNoExtension = ax_GetSwitch(AX_SW_EXTEND_SURF, nullptr) == 0 ? 1 : 0;
        if (const int iRc = hl_ValidateReplacingEdgeGeom(
                adTol, pzEdge, zNew.Get(), ax_GetSwitch(AX_SW_AVOID_LOOP_SELFINT_CREATION, nullptr), bNoExtension, 0,
                &bReject)) {
            // For a vanishing edge an error in the validation is dropped together with its stack
            // entries, as the curve won't be stored. An explicit reject still counts.
            if (!bVanishes)
                return Composite(iRc, 17);
            erClear();
        }
        if (bReject != 0)
            return kNoGeometry;
        if (bVanishes) {
            // A vanishing edge gets no new geometry. With bHealMarked it is marked removable, so
            // the next call stops at the test at the top; otherwise nothing is recorded. *pbHealed
            // stays 0 either way.
            if (bHealMarked != 0)
                if (const int iRc = ax_MarkRemovableEdge(pzEdge))
                    return Composite(iRc, 16);
            return 0;
        }
        const bool bRefit = iHeal == kRefit;
        if (const int iRc = Store(z, zNew.Get(), zNewOther.Get(), iFlagOnFace, iFlagOther, bRefit, true,
                                  asSurfStatus, z.pzFaceTSur, 14, 15))
            return iRc;
        *pbHealed = 1;
        // Store leaves the gap marks alone when a refit is due, so the gap is recorded here, on
        // the other uv-curve. HealEdgeBySplSpl records it on the face's uv-curve instead.
        if (bRefit) {
            if (const int iRc = ax_SetGapUvc(z.pzOther, AX_GAP_FOUND, nullptr))
                return Composite(iRc, 14);
            return kRefit;
        }
        return 0;
    }

    // Forms 1 to 7 end here; other values, 0 and 8 among them, go on to the comparison.
    if (iForm >= 1 && iForm <= 7)
        return kNoGeometry;
    int bGapOnFace = 0, bGapOther = 0;
    if (st_CheckEdgeOnTwoSides(adTol, z.pzCurve, z.pzFaceSurf, z.pzOtherSurf, z.iFlagOnFace, z.iFlagOther,
                               &bGapOnFace, &bGapOther) != 0)
        return kNoGeometry;
    // Both marks are written each time, gap or not, so results of an earlier run don't linger.
    if (const int iRc = ax_SetGapUvc(z.pzOnFace, bGapOnFace, nullptr))
        return Composite(iRc, 14);
    if (const int iRc = ax_SetGapUvc(z.pzOther, bGapOther, nullptr))
        return Composite(iRc, 14);
    SetStatus(asSurfStatus, z.pzFaceTSur, 2);
    SetStatus(asSurfStatus, z.pzOtherTSur, 2);
    // *pbHealed is still 0 here, so kRefit is the only sign of a gap that the caller gets. Both
    // surfaces have status 2 by now even if no gap was found.
    return bGapOnFace != 0 || bGapOther != 0 ? kRefit : 0;
}

namespace {

// The boundary flag of a uv-curve whose 3D curve duplicates a side curve.
int st_CalcUvcBnd(AX_ELEMENT* pzUvc, int* piFlag)
{
    NW_CURVE* pz3D = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz3D) != 0 || pz3D == nullptr)
        return 11;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        return 12;
    // Side numbers and boundary flags count differently: side 1 has flag 3, side 2 flag 4, side 3
    // flag 1 and side 4 flag 2. Entry 0 is filler, as sides start at 1.
    static const int aiFlagOfSide[5] = {0, 3, 4, 1, 2};
    for (int iSide = 1; iSide <= 4; ++iSide) {
        NW_CURVE* pzSide = nullptr;
        int bDegenerate = 0;
        if (ac_GetNbfBndCrv(pzSurface, iSide, &pzSide, &bDegenerate) != 0 || pzSide == nullptr)
            return 21;
        // A degenerate side ends the search: if side 2 is degenerate, sides 3 and 4 are not
        // compared.
        if (bDegenerate != 0)
            break;
        int bDuplicate = 0;
        if (ax_CheckDuplicateNbs2(pz3D, pzSide, &bDuplicate) != 0)
            return 31;
        // The first matching side wins, and its flag is stored on the uv-curve as well as
        // returned, so later reads find it.
        if (bDuplicate > 0) {
            *piFlag = aiFlagOfSide[iSide];
            return ax_SetUvcBndFlag(pzUvc, *piFlag) != 0 ? 41 : 0;
        }
    }
    // Without a match *piFlag keeps the value it came with. For HealEdgeOnFullBndSurface that is
    // -1, which its side test then rejects.
    return 0;
}

} // namespace

// Only compares and marks: the curve and both surfaces stay as they are, and no healed flag is
// returned. Steps 2 for the face's surface and the other surface are shared, so a code ending in
// 02 can mean either.
int HealEdgeOnFullBndSurface(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, AX_ELEMENT* pzUvcA,
                             AX_ELEMENT* pzUvcB, int16_t* asSurfStatus)
{
    EdgeSides z;
    static const int aiStep[7] = {1, 7, 2, 3, 11, 4, 2};
    if (const int iRc = ReadSides(pzEdge, pzFace, pzUvcA, pzUvcB, &z, aiStep))
        return iRc;
    // Only the face side's flag is worked out when unknown; the other one goes into the comparison
    // as it was read.
    if (z.iFlagOnFace == -1)
        if (const int iRc = st_CalcUvcBnd(z.pzOnFace, &z.iFlagOnFace))
            return iRc;
    // This comes before the same-surface test, so an edge with one surface on both sides also
    // needs a valid side flag. The 9 is positive and would end the ring walk in RunMember, unlike
    // kNoGeometry and kRefit.
    if (!IsSide(z.iFlagOnFace))
        return 9;
    if (z.bSameSurface)
        return 0;
    int bBad = 0;
    if (hl_IsBadEdge4(adTol, -1.0, ax_GetSwitch(AX_SW_USE_UV3D_IN_HEALING, nullptr), 0, pzEdge, &bBad) != 0)
        return 51;
    if (bBad != 1)
        return 0;
    int bGapOnFace = 0, bGapOther = 0;
    if (st_CheckEdgeOnTwoSides(adTol, z.pzCurve, z.pzFaceSurf, z.pzOtherSurf, z.iFlagOnFace, z.iFlagOther,
                               &bGapOnFace, &bGapOther) != 0)
        return kNoGeometry;
    if (ax_SetGapUvc(z.pzOnFace, bGapOnFace, nullptr) != 0 || ax_SetGapUvc(z.pzOther, bGapOther, nullptr) != 0)
        return Composite(1, 10);
    SetStatus(asSurfStatus, z.pzFaceTSur, 2);
    SetStatus(asSurfStatus, z.pzOtherTSur, 2);
    // Either gap is enough for kRefit; 0 means that the edge fits both sides.
    return bGapOnFace != 0 || bGapOther != 0 ? kRefit : 0;
}

} // namespace hlheal
