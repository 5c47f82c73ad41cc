/*
 * Removes a strip at a surface boundary that has folded back over the surface, by cutting the
 * surface at a knot line behind the fold and extending it again by the length lost. The body walk
 * visits each TSur; its step tries the boundaries 1 to 4 in turn, with a check that finds the fold
 * and gives cut and length, a retrim that builds a new surface, and a fit test against all faces
 * before the new surface is installed. Each boundary sees the result of the ones before it. The
 * faces are trimmed anew once, after the last boundary.
 */
#include "vuq_cleaner/face_surface_repair/ax_RetrimSurfaceBoundaryWithReversalAll.h"

#include "gr_geometry/extension_vertex/gr_GetNbfCptCrv.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/face_surface_repair/st_BreakLogForBdf.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_TrimSurfaceByParameter.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/gm_CheckNbfOpnClsForDiv.h"
#include "vuq_geometry/check/gm_ExtendSurfaceAtOneBoundaryEnough.h"
#include "vuq_geometry/check/routine_entry/gm_GetNbfGreville.h"
#include "vuq_geometry/interface/fitting/gm_CalPlanePoint.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_TurnNbf.h"
#include "vuq_heal/primitives/surface_fit/hl_IsGoodSurfaceForFace.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_uv/ax_ModifyPlaneSizeOfTSur.h"
#include "vuq_uv/ax_trmsrf.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

// A normal turned by more than 120 degrees has turned over.
constexpr double ST_TURNED_OVER = 120.0 / 57.29577951308232;
// How far into the range the widened search looks for further knot lines.
constexpr double ST_WIDE_SEARCH_LIMIT = 0.15;
// At a pole the first column's abscissa stands in by this share of the
// second's; a cut closer to a pole than the limit goes 1.5 times as far.
constexpr double ST_POLE_COLUMN_SHARE = 0.1;
constexpr double ST_POLE_NEAR_CUT = 0.01;
constexpr double ST_POLE_CUT_FACTOR = 1.5;
constexpr double ST_FOLD_FACTOR = 1.5;

enum : int32_t { ST_CAD_WIDE_SEARCH = 114, ST_CAD_BDF = 147 };
enum : int { ST_TOL_COINCIDENCE = 0, ST_TOL_SIX = 6 };
// Surface types the step works on: general NURBS, unknown, tabulated cylinder.
enum : int { ST_TYPE_NURBS = 0, ST_TYPE_UNKNOWN = -1, ST_TYPE_TABCYL = 7, ST_TYPE_PLANE = 1 };
enum : int { ST_OPEN = 0 };
// The extension mode of the re-extension.
enum : int { ST_EXTEND_MODE = 2 };

// Takes the getter as a parameter so that both ids share one way of failing: the error is cleared
// and 0 comes back. As 0 equals neither of the ids tested for, the special branches then stay off.
int32_t st_CadId(int (*pfGet)(const _AX_MODEL*, int32_t*), const char* acGetter)
{
    int32_t i = 0;
    if (const int iRc = pfGet(ax_GetModel(), &i)) {
        ax_ErrorClear("st_CheckNbfCptReversalOneBoundary", iRc, acGetter, __FILE__, __LINE__);
        return 0;
    }
    return i;
}

// Pole codes: 1 is a pole at the start, 2 at the end, 3 at both.
bool st_HasStart(int iPole)
{
    return iPole == 1 || iPole == 3;
}
bool st_HasEnd(int iPole)
{
    return iPole == 2 || iPole == 3;
}

// The unit normal at (u, v): 0 made, 1 evaluation failed, 2 no normal.
int st_UnitNormal(const double adTol[3], NF_SURFACE* pzSurface, double u, double v, double adPoint[3],
                  double adNormal[3])
{
    double su[3] = {0, 0, 0}, sv[3] = {0, 0, 0};
    if (ax_sfvect(adTol, 1, u, v, pzSurface, adPoint, su, sv) != 0)
        return 1;
    // The cross product of the two derivatives. Where one of them vanishes, as at a pole, or both
    // run the same way, it has no usable length and the answer is 2, which callers treat as a
    // point to skip rather than as a failure.
    const double n[3] = {su[1] * sv[2] - su[2] * sv[1], su[2] * sv[0] - su[0] * sv[2], su[0] * sv[1] - su[1] * sv[0]};
    return hxVecUnt(adTol[1], n, adNormal) != 0 ? 2 : 0;
}

// The copy that has boundary iBnd at its u start.
int st_TurnToUStart(const char* acName, int iBnd, const NF_SURFACE* pzSurface, grh::SurfaceHolder* pzCopy)
{
    // Boundaries 1 and 2 are the u start and end, 3 and 4 the v start and end. Thanks to the turn,
    // the search has to be written for the u start alone. Turning may flip the normals of the
    // copy, which does no harm because they are compared only with one another.
    switch (iBnd) {
    case 1:
        if (const int iRc = nfCpyNbf(pzSurface, &pzCopy->p))
            return st_StepFail(acName, 11, iRc, "nfCpyNbf");
        return 0;
    case 2:
        if (const int iRc = gm_TurnNbf(GM_TURN_REVERSE_U, pzSurface, &pzCopy->p))
            return st_StepFail(acName, 12, iRc, "gm_TurnNbf");
        return 0;
    case 3:
        if (const int iRc = gm_TurnNbf(GM_TURN_EXCHANGE_UV, pzSurface, &pzCopy->p))
            return st_StepFail(acName, 13, iRc, "gm_TurnNbf");
        return 0;
    default: {
        // Order matters: reversing v brings the v end to the v start, and the exchange then makes
        // that the u start. Exchanged first, the reversal would act on the former u direction.
        grh::SurfaceHolder zReversed;
        if (const int iRc = gm_TurnNbf(GM_TURN_REVERSE_V, pzSurface, &zReversed.p))
            return st_StepFail(acName, 14, iRc, "gm_TurnNbf");
        if (const int iRc = gm_TurnNbf(GM_TURN_EXCHANGE_UV, zReversed.p, &pzCopy->p))
            return st_StepFail(acName, 15, iRc, "gm_TurnNbf");
        return 0;
    }
    }
}

// The surface trimmed to the range with boundary iBnd at dParam and extended
// again across it by dLength. The extension's negative answer comes back
// as it is.
int st_RetrimSurface(const double adTol[3], int iBnd, NF_SURFACE* pzSurface, double dParam, int iMode,
                     double dLength, NF_SURFACE** ppzOut)
{
    static const char* const acName = "st_RetrimSurface";
    double a[4] = {0, 0, 0, 0};
    if (const int iRc = gm_GetSurfParamRange(pzSurface, &a[0], &a[1], &a[2], &a[3]))
        return st_StepFail(acName, 12, iRc, "gm_GetSurfParamRange");
    // Must come before the line below, which uses iBnd as an index.
    if (iBnd < 1 || iBnd > 4)
        return ax_Fail(acName, 20, "Invalid Boundary");
    // The array holds u start, u end, v start, v end in boundary order. For boundary 3 on the unit
    // square with dParam 0.2 it becomes 0, 1, 0.2, 1.
    a[iBnd - 1] = dParam;
    grh::SurfaceHolder zTrimmed;
    if (const int iRc = ax_GetTrimmedSurface(adTol, pzSurface, a[0], a[1], a[2], a[3], &zTrimmed.p))
        return st_StepFail(acName, 21, iRc, "ax_GetTrimmedSurface");
    NF_SURFACE* pzOut = nullptr;
    // A negative code means that no extension was made and lets the caller go on with the next
    // boundary; a positive one is a failure. *ppzOut is written on success alone.
    const int iRc = gm_ExtendSurfaceAtOneBoundaryEnough(adTol, zTrimmed.p, iBnd, dLength, iMode, &pzOut, nullptr);
    if (iRc < 0)
        return iRc;
    if (iRc > 0 || pzOut == nullptr)
        return st_StepFail(acName, 22, iRc, "gm_ExtendSurfaceAtOneBoundaryEnough");
    *ppzOut = pzOut;
    return 0;
}

}  // namespace

// The copy has the boundary at its u start. The fold sits in front of a
// knot line H: some column before H has its normal turned over against the
// normal on H and lies in H's tangent plane, while the surface behind H
// (up to the next knot line) still faces the same way as on H.
int st_CheckNbfCptReversalOneBoundary(const double adTol[3], int iBnd, const NF_SURFACE* pzSurface, double dFold,
                                      int* pbReversed, double* pdParam, double* pdLength)
{
    static const char* const acName = "st_CheckNbfCptReversalOneBoundary";
    if (pbReversed == nullptr || pdParam == nullptr || pdLength == nullptr || adTol == nullptr ||
        pzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        *pbReversed = 0;
        const int32_t iOrg = st_CadId(ax_GetModelOrgCadId, "ax_GetModelOrgCadId");
        const int32_t iDst = st_CadId(ax_GetModelDstCadId, "ax_GetModelDstCadId");
        // Both ids must match for the search to go past the first inner knot line.
        const bool bWide = iOrg == ST_CAD_WIDE_SEARCH && iDst == ST_CAD_WIDE_SEARCH;
        grh::SurfaceHolder zCopy;
        if (const int iRc = st_TurnToUStart(acName, iBnd, pzSurface, &zCopy))
            return iRc;
        int32_t nU = 0, nV = 0;
        if (const int iRc = nfGetInt(zCopy.p, nullptr, nullptr, &nU, &nV, nullptr, nullptr))
            return st_StepFail(acName, 16, iRc, "nfGetInt");
        int nKnot = 0;
        KutAxBlock<double> zKnot;
        if (const int iRc = gm_GetNbfKnots(adTol[1], zCopy.p, 0, &nKnot, zKnot.Out()))
            return st_StepFail(acName, 12, iRc, "gm_GetNbfKnots");
        // Two knots are the ends of the range, with no inner knot line to cut at.
        if (nKnot < 3)
            return 0;
        const double* k = zKnot.Get();
        const double u0 = k[0];
        int uPole = 0, vPole = 0;
        int iFound = -1;
        // The first inner line is tested wherever it lies; later ones just in the wide search and
        // near the start. With knots 0, 0.1, 0.14, 0.3, 1 the wide search tries 0.1 and 0.14 and
        // stops at 0.3, the normal one tries 0.1 alone. The last knot is left out, so k[i + 1]
        // always exists.
        for (int i = 1; i < nKnot - 1 && iFound < 0; ++i) {
            const double H = k[i];
            if (i >= 2 && !(bWide && H - u0 <= ST_WIDE_SEARCH_LIMIT))
                break;
            if (const int iRc = gm_CheckNbfPole(adTol, zCopy.p, &uPole, &vPole))
                return st_StepFail(acName, 21, iRc, "gm_CheckNbfPole");
            // A row lying on a pole has shrunk to a point and gives no normal. With five rows and
            // poles at both ends, rows 1 to 3 are tested.
            const int32_t jFirst = st_HasStart(vPole) ? 1 : 0;
            const int32_t jEnd = st_HasEnd(vPole) ? nV - 1 : nV;
            for (int32_t j = jFirst; j < jEnd && iFound < 0; ++j) {
                double g[2] = {0, 0};
                const int32_t aiRow[2] = {-1, j};
                if (const int iRc = gm_GetNbfGreville(zCopy.p, aiRow, g))
                    return st_StepFail(acName, 31, iRc, "gm_GetNbfGreville");
                const double v = g[1];
                double P[3], N1[3];
                // The normal on H is the reference for the whole row. A failed evaluation ends the
                // check, while a missing normal merely drops this row.
                const int iN1 = st_UnitNormal(adTol, zCopy.p, H, v, P, N1);
                if (iN1 == 1)
                    return ax_Fail(acName, 31, "ax_sfvect");
                if (iN1 != 0)
                    continue;
                double Q[3], N2[3];
                // If the surface turns over again behind H, then H does not border a sound part
                // and the row proves nothing. A normal that cannot be made at the next knot line
                // does not rule the row out.
                if (st_UnitNormal(adTol, zCopy.p, k[i + 1], v, Q, N2) == 0 && hxVecAng(adTol[1], N1, N2) > ST_TURNED_OVER)
                    continue;
                // Each control point is judged at its Greville abscissa, the parameter where it
                // has its main influence on the surface.
                for (int32_t c = 0; c < nU; ++c) {
                    const int32_t aiCpt[2] = {c, j};
                    if (const int iRc = gm_GetNbfGreville(zCopy.p, aiCpt, g))
                        return st_StepFail(acName, 32, iRc, "gm_GetNbfGreville");
                    double u = g[0];
                    // At a pole the first column has no normal of its own, so a place just beside
                    // it is used. In a range from 0 with the second column at 0.2, that is u =
                    // 0.02.
                    if (c == 0 && st_HasStart(uPole) && nU > 1) {
                        const int32_t aiSecond[2] = {1, j};
                        if (const int iRc = gm_GetNbfGreville(zCopy.p, aiSecond, g))
                            return st_StepFail(acName, 31, iRc, "gm_GetNbfGreville");
                        u = ST_POLE_COLUMN_SHARE * g[0];
                    }
                    // Columns on H or behind it belong to the part that will be kept.
                    if (u > H - adTol[1])
                        continue;
                    double R[3], N3[3];
                    const int iN3 = st_UnitNormal(adTol, zCopy.p, u, v, R, N3);
                    if (iN3 == 1)
                        return ax_Fail(acName, 33, "ax_sfvect");
                    if (iN3 != 0 || hxVecAng(adTol[1], N1, N3) <= ST_TURNED_OVER)
                        continue;
                    double F[3], dDist = 0.0;
                    // A turned normal alone could also come from a surface that really bends
                    // round. Lying within dFold of the tangent plane at P shows that the strip has
                    // folded back flat. One such column is enough, and iFound then ends all the
                    // loops.
                    if (gm_CalPlanePoint(R, P, N1, F, &dDist) == 0 && dDist < dFold) {
                        iFound = i;
                        break;
                    }
                }
            }
        }
        // No fold: *pbReversed stays 0, and the parameter and length are not written.
        if (iFound < 0)
            return 0;
        double H = k[iFound];
        double dFactor = 1.0;
        // With a pole at the start the cut may go further in: to the next knot line for
        // ST_CAD_BDF, and half as far again when it would lie very close to the pole. A cut at
        // 0.004 becomes one at 0.006.
        if (st_HasStart(uPole)) {
            if (iDst == ST_CAD_BDF && nKnot > 1)
                H = k[iFound + 1];
            if (H - u0 < ST_POLE_NEAR_CUT)
                dFactor = ST_POLE_CUT_FACTOR;
        }
        double dStart = 0.0, dEnd = 0.0;
        if (const int iRc = gm_GetSurfParamRange(zCopy.p, &dStart, &dEnd, nullptr, nullptr))
            return st_StepFail(acName, 40, iRc, "gm_GetSurfParamRange");
        // Measured from the start of the range, so that a range not
        // starting at 0 is cut where its knot line is.
        const double dCut = dFactor * (H - dStart);
        // Turns the cut back into a parameter of the surface as passed in. Boundaries 2 and 4 were
        // searched on a reversed copy, so their cut counts from the end. With range 2 to 3, H =
        // 2.2 and factor 1, the cut is 0.2: boundary 1 gives 2.2 and boundary 2 gives 2.8. This
        // relies on the reversal keeping the range.
        const double dParam = iBnd == 1 || iBnd == 3 ? dStart + dCut : dEnd - dCut;
        const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
        double dLength = 0.0;
        // The longest row between the start and H sets the length, so that the extension makes up
        // for the strip where it was widest. A row that cannot be measured is left out. The length
        // is scaled below by the same factor as the cut.
        for (int32_t j = 0; j < nV; ++j) {
            grh::CurveHolder zRow;
            if (const int iRc = gr_GetNbfCptCrv(zCopy.p, 1, j, &zRow.p))
                return st_StepFail(acName, 41, iRc, "gm_GetNbfCptCrv");
            double d = 0.0;
            if (const int iRc = nwLenNbs(&zTol, dStart, H, zRow.p, &d)) {
                ax_ErrorClear(acName, iRc, "nwLenNbs", __FILE__, __LINE__);
                continue;
            }
            dLength = std::max(dLength, d);
        }
        *pbReversed = 1;
        *pdParam = dParam;
        *pdLength = dFactor * dLength;
        return 0;
    });
}

// Does the repair for one TSur. A boundary whose retrim is refused or does not fit the faces is
// logged and keeps its present geometry while the next one is tried; a positive code from a callee
// ends the step.
int st_RetrimSurfaceBoundaryWithCptReversal(AX_ELEMENT* pzTSur)
{
    static const char* const acName = "st_RetrimSurfaceBoundaryWithCptReversal";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        if (const int iRc = ax_StepTSurForbidden(acName, AX_STEP_RC_FORBID_MARK, pzTSur))
            return iRc;
        int32_t iDst = 0;
        if (const int iRc = ax_GetModelDstCadId(ax_GetModel(), &iDst)) {
            ax_ErrorClear(acName, iRc, "ax_GetModelDstCadId", __FILE__, __LINE__);
            // With 0 the plane resizing below is left out, and the repair itself goes on.
            iDst = 0;
        }
        double adTol[3] = {0, 0, 0};
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 1, iRc, "ax_GetTol");
        double dTol0 = 0.0, dTol6 = 0.0;
        if (const int iRc = ax_GetTolByIndex(ST_TOL_COINCIDENCE, &dTol0))
            return st_StepFail(acName, 2, iRc, "ax_GetTolByIndex");
        if (const int iRc = ax_GetTolByIndex(ST_TOL_SIX, &dTol6))
            return st_StepFail(acName, 3, iRc, "ax_GetTolByIndex");
        // The larger tolerance decides: 0.01 and 0.02 give a fold distance of 0.03. The same value
        // later serves as the tolerance of the fit test.
        const double dFold = ST_FOLD_FACTOR * std::max(dTol0, dTol6);
        NF_SURFACE* pzGeometry = nullptr;
        if (const int iRc = ax_GetTSurGeometryPtr(pzTSur, &pzGeometry); iRc != 0 || pzGeometry == nullptr)
            return st_StepFail(acName, 4, iRc, "ax_GetTSurGeometryPtr");
        int iType = 0;
        if (const int iRc = ac_GetNbfType(pzGeometry, &iType))
            return st_StepFail(acName, 5, iRc, "ac_GetNbfType");
        // Other types, a plane for instance, are left as they are.
        if (iType != ST_TYPE_NURBS && iType != ST_TYPE_UNKNOWN && iType != ST_TYPE_TABCYL)
            return 0;
        int iU = 0, iV = 0;
        if (const int iRc = gm_CheckNbfOpnClsForDiv(adTol, pzGeometry, &iU, &iV))
            return st_StepFail(acName, 6, iRc, "gm_CheckNbfOpnClsForDiv");
        // On a surface closed in a direction, opposite boundaries meet. Cutting back and extending
        // one of them would open the seam.
        if (iU != ST_OPEN || iV != ST_OPEN)
            return 0;
        AX_ELEMENT* pzSurface = nullptr;
        if (const int iRc = ax_GetTSurSurface(pzTSur, &pzSurface); iRc != 0 || pzSurface == nullptr)
            return st_StepFail(acName, 11, iRc, "ax_GetTSurSurface");
        // Every face on the surface must keep its edges on it, not only
        // the first; a surface without faces has nothing to fit.
        int nFace = 0;
        // Taken once and used twice: for the fit test at each boundary and for the final trimming.
        KutAxBlock<AX_ELEMENT*> zFace;
        if (const int iRc = ax_GetTSurAllFace(pzTSur, &nFace, zFace.Out()))
            return st_StepFail(acName, 12, iRc, "ax_GetTSurAllFace");
        if (nFace <= 0)
            return 0;
        // Read at the first reversal, before anything changed: the sample
        // point recomputes the face's UV curves, which a surface without a
        // reversal keeps as they are.
        std::optional<StBreakLogForBdf> zLog;
        bool bInstalled = false;
        for (int iBnd = 1; iBnd <= 4; ++iBnd) {
            // Fetched anew in each round because an earlier boundary may have replaced the
            // geometry, and the next fold must be looked for on the surface as it is now.
            if (const int iRc = ax_GetTSurGeometryPtr(pzTSur, &pzGeometry); iRc != 0 || pzGeometry == nullptr)
                return st_StepFail(acName, 20, iRc, "ax_GetTSurGeometryPtr");
            int bReversed = 0;
            double dParam = 0.0, dLength = 0.0;
            if (const int iRc =
                    st_CheckNbfCptReversalOneBoundary(adTol, iBnd, pzGeometry, dFold, &bReversed, &dParam, &dLength))
                return st_StepFail(acName, 22, iRc, "st_CheckNbfCptReversalOneBoundary");
            if (!bReversed)
                continue;
            if (!zLog)
                zLog.emplace(acName, pzTSur);
            grh::SurfaceHolder zNew;
            // Builds a separate surface held by zNew. The element keeps its present one until the
            // fit test has passed, so giving up here needs no undoing.
            const int iRetrim = st_RetrimSurface(adTol, iBnd, pzGeometry, dParam, ST_EXTEND_MODE, dLength, &zNew.p);
            if (iRetrim < 0) {
                zLog->Write(false, "RetrimSurfaceBoundaryReversal", "FailedToRetrimSurfaceBoundaryReversal");
                continue;
            }
            if (iRetrim > 0) {
                zLog->Write(false, "RetrimSurfaceBoundaryReversal", "FailedToRetrimSurfaceBoundaryReversal");
                return st_StepFail(acName, 23, iRetrim, "st_RetrimSurface");
            }
            // A surface may carry several faces, and one that no longer fits is enough to reject
            // the new geometry.
            bool bGood = true;
            for (int f = 0; f < nFace && bGood; ++f) {
                int b = 0;
                if (const int iRc = hl_IsGoodSurfaceForFace(adTol, dFold, zFace[f], zNew.p, &b))
                    return st_StepFail(acName, 24, iRc, "hl_IsGoodSurfaceForFace");
                bGood = b != 0;
            }
            if (!bGood) {
                zLog->Write(false, "RetrimSurfaceBoundaryReversal", "FailedToRetrimSurfaceBoundaryReversal");
                continue;
            }
            // Again a positive code is a failure and a negative one a refusal, which is logged
            // before the next boundary is tried.
            if (const int iRc = ax_ReplaceSurfaceGeometry2(pzSurface, zNew.p, AX_UV_MODE_RESET); iRc > 0)
                return st_StepFail(acName, 25, iRc, "ax_ReplaceSurfaceGeometry");
            else if (iRc < 0) {
                zLog->Write(false, "RetrimSurfaceBoundaryReversal", "FailedToRetrimSurfaceBoundaryReversal");
                continue;
            }
            // The type test at the top let no plane through, but cutting off the fold can leave a
            // surface that is one. A failed resizing is cleared, and the new surface stays
            // installed.
            if (iDst == ST_CAD_BDF) {
                int iNewType = 0;
                if (const int iRc = ac_GetNbfType(zNew.p, &iNewType))
                    return st_StepFail(acName, 26, iRc, "ac_GetNbfType");
                if (iNewType == ST_TYPE_PLANE) {
                    if (const int iRc = ax_ModifyPlaneSize(adTol, pzTSur))
                        ax_ErrorClear(acName, iRc, "ax_ModifyPlaneSize", __FILE__, __LINE__);
                }
            }
            zLog->Write(true, "RetrimSurfaceBoundaryReversal", "FailedToRetrimSurfaceBoundaryReversal");
            bInstalled = true;
        }
        // Without a new surface the faces are not trimmed again and stay as they were.
        if (!bInstalled)
            return 0;
        // Waits until all four boundaries are done, so each face is trimmed once, on the final
        // surface. Done inside the loop, the work would be repeated after each replacement.
        for (int f = 0; f < nFace; ++f) {
            if (const int iRc = ax_trmsrf2(zFace[f], AX_TRMSRF_MODE_FINISH))
                return st_StepFail(acName, 41, iRc, "ax_trmsrf2");
        }
        return 0;
    });
}

// The walk runs over the TSurs and not the faces, so a surface shared by several faces is treated
// once. The step reads its tolerances and ids through calls that take no body, so the body must be
// current and zCurrent has to outlive the walk.
int ax_RetrimSurfaceBoundaryWithReversalInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_RetrimSurfaceBoundaryWithReversalInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        const StBodyCurrent zCurrent(pzBody);
        if (!zCurrent.Ok())
            return ax_Fail(acName, 1, "ax_SetCurrentBody");
        return st_WalkDone(acName, "ax_DoForAllByTablePB",
                           ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_TSUR, st_RetrimSurfaceBoundaryWithCptReversal,
                                                AX_WALK_GO_ON, AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO));
    });
}

// Needs no current body beforehand, since the function passed on sets each one itself.
int ax_RetrimSurfaceBoundaryWithReversalAll()
{
    return st_ForEachLoadedBody(ax_RetrimSurfaceBoundaryWithReversalInBody);
}
