// Representation changes of the G1 fit's work surface: refinement before the
// iteration, periodic knot removal, knot insertion at the worst point and
// the pole and closed flags every fitted surface inherits.
#include "vuq_heal/primitives/surface_fit/hl_FitSurfToG1Constraints_internal.h"

#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_apx/approximation/ax_ApproximateNbf.h"
#include "vuq_apx/knot_removal/ax_RemoveKnotsFromSurface.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_geometry/interface/fitting/gm_MaintainDegenCpt.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_elevate.h"
#include "nurbs/nf/nf_insert.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_construct.h"

namespace hl_g1fit {

namespace {

// The fit keeps at most this many knots removed between two resets, so that
// removal and insertion cannot undo each other for ever.
constexpr int MAX_REMOVED_KNOTS = 24;
// Order is degree plus one, so 4 means cubic. A bilinear patch of order 2 x 2 is raised to 4 x 4,
// while a direction of order 6 is left alone.
constexpr int MIN_FIT_ORDER = 4;

ZB_TOL ZbTol(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

// gm_MaintainDegenCpt knows flags 0 to 3 only; an unknown flag collapses nothing.
int PoleForCollapse(int iFlag)
{
    return iFlag >= 0 && iFlag <= 3 ? iFlag : 0;
}

} // namespace

// Fills aiFlags as pole u, pole v, closed u, closed v. st_SetNbfFlags_2 reads the same layout, so
// the array can be carried from one surface to another unchanged. On a failure the entries read
// before it may already be overwritten.
int st_GetNbfFlags_2(const NF_SURFACE* pzSurface, int aiFlags[4])
{
    static const char* const acName = "st_GetNbfFlags_2";
    if (ac_GetNbfPoleFlags(pzSurface, &aiFlags[0], &aiFlags[1]) != 0)
        return ax_Fail(acName, 15, "ac_GetNbfPoleFlags");
    if (ac_GetNbfOpnCls(pzSurface, 0, &aiFlags[2]) != 0)
        return ax_Fail(acName, 25, "ac_GetNbfOpnCls");
    if (ac_GetNbfOpnCls(pzSurface, 1, &aiFlags[3]) != 0)
        return ax_Fail(acName, 35, "ac_GetNbfOpnCls");
    return 0;
}

// Reads through a pointer to the face's own geometry without copying it, so nothing is released
// here.
int st_GetNbfFlags(AX_ELEMENT* pzFace, int aiFlags[4])
{
    static const char* const acName = "st_GetNbfFlags";
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceSurfGeometryPtr");
    const int iRc = st_GetNbfFlags_2(pzSurface, aiFlags);
    return iRc == 0 ? 0 : ax_Fail(acName, iRc, "st_GetNbfFlags_2");
}

// Edits the surface in place, flag by flag. A failure part way leaves the flags written so far, so
// a caller that needs the old state must keep its own copy.
int st_SetNbfFlags_2(const double adTol[3], NF_SURFACE* pzSurface, const int aiFlags[4])
{
    static const char* const acName = "st_SetNbfFlags_2";
    if (ac_SetNbfPoleFlag(pzSurface, 0, aiFlags[0]) != 0)
        return ax_Fail(acName, 27, "ac_SetNbfPoleFlag");
    if (ac_SetNbfPoleFlag(pzSurface, 1, aiFlags[1]) != 0)
        return ax_Fail(acName, 35, "ac_SetNbfPoleFlag");
    if (ac_SetNbfCloseFlag(pzSurface, 0, aiFlags[2]) != 0)
        return ax_Fail(acName, 45, "ac_SetNbfCloseFlag");
    if (ac_SetNbfCloseFlag(pzSurface, 1, aiFlags[3]) != 0)
        return ax_Fail(acName, 55, "ac_SetNbfCloseFlag");
    // This step changes geometry, not only marks: with a pole flag of 1 in u, the control points
    // along the u-start side end up on one point. The flags stored above keep their raw values;
    // only the collapse gets the restricted ones.
    if (gm_MaintainDegenCpt(adTol, PoleForCollapse(aiFlags[0]), PoleForCollapse(aiFlags[1]), pzSurface) != 0)
        return ax_Fail(acName, 56, "gm_MaintainDegenCpt");
    return 0;
}

// Writes straight into the face's geometry, unlike the refinement, knot removal and knot insertion
// below, which work on a copy and swap it in at the end.
int st_SetNbfFlags(const double adTol[3], AX_ELEMENT* pzFace, const int aiFlags[4])
{
    static const char* const acName = "st_SetNbfFlags";
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 25, "ax_GetFaceSurfGeometryPtr");
    const int iRc = st_SetNbfFlags_2(adTol, pzSurface, aiFlags);
    return iRc == 0 ? 0 : ax_Fail(acName, iRc, "st_SetNbfFlags_2");
}

// Goes from the face through its TSur to the surface element and replaces the geometry there. The
// surface passed in stays with the caller, whose holder still has it after the call.
int st_ReplaceFaceSurfaceGeometry(AX_ELEMENT* pzFace, const NF_SURFACE* pzSurface)
{
    static const char* const acName = "st_ReplaceFaceSurfaceGeometry";
    AX_ELEMENT* pzTSur = nullptr;
    AX_ELEMENT* pzSurfElm = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 15, "ax_GetFaceTSur");
    if (ax_GetTSurSurface(pzTSur, &pzSurfElm) != 0 || pzSurfElm == nullptr)
        return ax_Fail(acName, 17, "ax_GetTSurSurface");
    const int iRc = ax_ReplaceSurfaceGeometry(pzSurfElm, pzSurface);
    return iRc == 0 ? 0 : ax_Fail(acName, 135, "ax_ReplaceSurfaceGeometry");
}

// Polynomial, at least cubic both ways and without redundant knots, so that
// moving a block of control points has room to bend the surface.
int st_RefineBaseSurface_2(const double adTol[3], NF_SURFACE** ppzSurface, int bApprox, int* pbPolynomial)
{
    static const char* const acName = "st_RefineBaseSurface_2";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        const ZB_TOL zTol = ZbTol(adTol);
        // All steps work on this copy, so each failure return before the final swap leaves the
        // caller's surface as it was.
        na::SurfaceHolder zWork;
        if (nfCpyNbf(*ppzSurface, zWork.Out()) != 0)
            return ax_Fail(acName, 35, "nfCpyNbf");
        if (ax_NormalizeSurface(zWork.Get()) != 0)
            return ax_Fail(acName, 45, "ax_NormalizeSurface");
        if (ac_PrepareNbfPolynomial(zWork.Get()) != 0)
            ax_Warn(acName, 0, "ac_PrepareNbfPolynomial");
        // The control point counts before any approximation, kept as the limit an approximated
        // surface must not exceed.
        int32_t nu = 0, nv = 0;
        if (nfGetInt(zWork.Get(), nullptr, nullptr, &nu, &nv, nullptr, nullptr) != 0)
            return ax_Fail(acName, 53, "nfGetInt");
        int bRatU = 0, bRatV = 0;
        if (ac_GetNbfRational(zWork.Get(), 0, &bRatU) != 0)
            return ax_Fail(acName, 55, "ac_GetNbfRational");
        if (ac_GetNbfRational(zWork.Get(), 1, &bRatV) != 0)
            return ax_Fail(acName, 57, "ac_GetNbfRational");
        // Taken before the approximation and the order raising, so the value handed back describes
        // the surface that came in, not the result. Being rational in one direction is enough to
        // make it 0.
        const int bPolynomial = !bRatU && !bRatV;
        // Also switches the knot removal further down. A polynomial surface with bApprox 0
        // therefore only has its orders raised and its type reset.
        const bool bSimplify = bApprox || !bPolynomial;
        if (bSimplify) {
            na::SurfaceHolder zApx;
            // Only a positive code is a failure. A negative one means going on with the surface as
            // it is.
            const int iRc = mkApNb38(adTol, zWork.Get(), zApx.Out());
            if (iRc > 0)
                return ax_Fail(acName, 67, "mkApNb38");
            // A rational surface goes on as it is: the move rebuilds it with
            // unit weights anyway.
            if (iRc == 0 && bPolynomial && zApx.Get() != nullptr) {
                int32_t nuA = 0, nvA = 0;
                if (nfGetInt(zApx.Get(), nullptr, nullptr, &nuA, &nvA, nullptr, nullptr) != 0)
                    return ax_Fail(acName, 71, "nfGetInt");
                // Neither direction may grow, whatever the total. Against 6 x 5 control points, 6
                // x 4 is accepted, but 4 x 7 is refused although 28 is fewer than 30.
                if (nuA <= nu && nvA <= nv)
                    zWork.Reset(zApx.Release());
            }
        }
        for (int iDir = 0; iDir < 2; ++iDir) {
            int32_t ku = 0, kv = 0;
            // Read again on each pass, because the u pass may have put a raised surface into
            // zWork.
            if (nfGetInt(zWork.Get(), &ku, &kv, nullptr, nullptr, nullptr, nullptr) != 0)
                return ax_Fail(acName, 82, "nfGetInt");
            if ((iDir == 0 ? ku : kv) >= MIN_FIT_ORDER)
                continue;
            na::SurfaceHolder zRaised;
            if (nfDupNbf(&zTol, iDir, MIN_FIT_ORDER, zWork.Get(), zRaised.Out()) != 0 || zRaised.Get() == nullptr)
                return ax_Fail(acName, 83, "nfDupNbf");
            zWork.Reset(zRaised.Release());
        }
        // Comes after the raising so that redundant knots are judged at the final orders. If none
        // were removed, zWork stays as it is.
        if (bSimplify) {
            int nRemU = 0, nRemV = 0;
            na::SurfaceHolder zReduced;
            if (ax_RemoveKnotsFromSurface(adTol, zWork.Get(), &nRemU, &nRemV, zReduced.Out()) != 0)
                return ax_Fail(acName, 88, "ax_RemoveKnotsFromSurface");
            if ((nRemU > 0 || nRemV > 0) && zReduced.Get() != nullptr)
                zWork.Reset(zReduced.Release());
        }
        // Type 0 is the general form. Control points are going to be moved freely, and a special
        // shape type would not survive that.
        if (ac_SetNbfType(zWork.Get(), 0) != 0)
            return ax_Fail(acName, 91, "ac_SetNbfType");
        // The only place where the caller's pointer changes: the old surface is freed and the
        // finished copy takes its place.
        nfFreNbf(ppzSurface);
        *ppzSurface = zWork.Release();
        if (pbPolynomial != nullptr)
            *pbPolynomial = bPolynomial;
        return 0;
    });
}

int st_RefineBaseSurface(const double adTol[3], AX_ELEMENT* pzFace, int bApprox, int* pbPolynomial)
{
    static const char* const acName = "st_RefineBaseSurface";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        na::SurfaceHolder zWork;
        if (ax_CopyFaceSurfGeometry(pzFace, zWork.Out()) != 0 || zWork.Get() == nullptr)
            return ax_Fail(acName, 35, "ax_CopyFaceSurfGeometry");
        // The callee frees the surface it is given and stores a new one in the pointer, so the
        // holder must let go first. It takes back whatever the pointer holds before the return
        // code is looked at, so the copy has an owner on failure too.
        NF_SURFACE* pzSurface = zWork.Release();
        const int iRc = st_RefineBaseSurface_2(adTol, &pzSurface, bApprox, pbPolynomial);
        zWork.Reset(pzSurface);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "st_RefineBaseSurface_2");
        // The face is touched only here, after the refinement has succeeded.
        if (st_ReplaceFaceSurfaceGeometry(pzFace, zWork.Get()) != 0)
            return ax_Fail(acName, 135, "st_ReplaceFaceSurfaceGeometry");
        return 0;
    });
}

// Acts in rounds 4, 8, 12 and so on. pnRemovedKnots is a running count that the caller must carry
// from round to round; pnURemoved and pnVRemoved report only what this call really took out.
int st_RemoveKnots_2(const double adTol[3], int iRound, int* pnRemovedKnots, NF_SURFACE** ppzSurface,
                     int* pnURemoved, int* pnVRemoved)
{
    static const char* const acName = "st_RemoveKnots_2";
    *pnURemoved = *pnVRemoved = 0;
    if (iRound <= 0 || iRound % 4 != 0)
        return 0;
    int nu = 0, nv = 0;
    na::SurfaceHolder zReduced;
    if (ax_RemoveKnotsFromSurface(adTol, *ppzSurface, &nu, &nv, zReduced.Out()) != 0)
        return ax_Fail(acName, 35, "ax_RemoveKnotsFromSurface");
    if ((nu > 0 || nv > 0) && zReduced.Get() != nullptr) {
        *pnRemovedKnots += nu + nv;
        // The count is raised before the test, so it also includes knots whose removal is then
        // refused. With 20 before and 2 found, 22 passes and the reduced surface is taken. With 22
        // before, 24 is not below the cap: the surface stays, both outputs stay 0, and the count
        // blocks further removals until the reset.
        if (*pnRemovedKnots < MAX_REMOVED_KNOTS) {
            nfFreNbf(ppzSurface);
            *ppzSurface = zReduced.Release();
            *pnURemoved = nu;
            *pnVRemoved = nv;
        }
    }
    // Resets after the cap test, so this round is still judged by the old count: in round 24 with
    // 30 counted, nothing is removed and the count then drops to 0. Multiples of 12 are also
    // multiples of 4, so the early return above does not skip them.
    if (iRound % 12 == 0)
        *pnRemovedKnots = 0;
    return 0;
}

int st_RemoveKnots(const double adTol[3], int iRound, int* pnRemovedKnots, AX_ELEMENT* pzFace, int* pnURemoved,
                   int* pnVRemoved)
{
    static const char* const acName = "st_RemoveKnots";
    *pnURemoved = *pnVRemoved = 0;
    // The same test as in st_RemoveKnots_2, made here first to save copying the surface in rounds
    // that do nothing.
    if (iRound <= 0 || iRound % 4 != 0)
        return 0;
    na::SurfaceHolder zWork;
    if (ax_CopyFaceSurfGeometry(pzFace, zWork.Out()) != 0 || zWork.Get() == nullptr)
        return ax_Fail(acName, 15, "ax_CopyFaceSurfGeometry");
    NF_SURFACE* pzSurface = zWork.Release();
    const int iRc = st_RemoveKnots_2(adTol, iRound, pnRemovedKnots, &pzSurface, pnURemoved, pnVRemoved);
    zWork.Reset(pzSurface);
    if (iRc != 0)
        return ax_Fail(acName, 35, "st_RemoveKnots_2");
    // Without a removal the face keeps its geometry and no replacement is made.
    if ((*pnURemoved > 0 || *pnVRemoved > 0) && st_ReplaceFaceSurfaceGeometry(pzFace, zWork.Get()) != 0)
        return ax_Fail(acName, 45, "st_ReplaceFaceSurfaceGeometry");
    return 0;
}

// Returns the knots that bound a span, at iSpan and iSpan + 1. iDir counts from 1 here, with 1 for
// u and anything else taken as v, while ac_GetNbfKnot counts from 0. Either output may be null if
// it is not wanted.
int st_GetTerminalKnotsBySegmId(const NF_SURFACE* pzSurface, int iSpan, int iDir, double* pdStart, double* pdEnd)
{
    static const char* const acName = "st_GetTerminalKnotsBySegmId";
    const int iUV = iDir == 1 ? 0 : 1;
    if (pdStart != nullptr && ac_GetNbfKnot(pzSurface, iUV, iSpan, pdStart) != 0)
        return ax_Fail(acName, 55, "ac_GetNbfKnot");
    if (pdEnd != nullptr && ac_GetNbfKnot(pzSurface, iUV, iSpan + 1, pdEnd) != 0)
        return ax_Fail(acName, 65, "ac_GetNbfKnot");
    return 0;
}

// Gives the middle of the span: for knots 0.25 and 0.5 it is 0.375. The span must have a length,
// since for two equal knots the result would be that knot again.
int st_CalcInsertionValue(const NF_SURFACE* pzSurface, int iDir, int iSpan, double* pdValue)
{
    double a = 0, b = 0;
    if (st_GetTerminalKnotsBySegmId(pzSurface, iSpan, iDir, &a, &b) != 0)
        return ax_Fail("st_CalcInsertionValue", 25, "st_GetTerminalKnotsBySegmId");
    *pdValue = (a + b) * 0.5;
    return 0;
}

// Adds one knot in u and one in v, halving the spans that contain the worst point. A 4 x 4 net
// becomes 5 x 5, which gives the next move more control points near the trouble.
int st_InsertKnots2(const double adTol[3], const double adFitTol[3], NF_SURFACE** ppzSurface, double dG0Gap,
                    double /*dG1Angle*/, const Uv& zG0Worst, const Uv& zG1Worst)
{
    static const char* const acName = "st_InsertKnots2";
    const ZB_TOL zTol = ZbTol(adTol);
    // Position comes before tangency. With a G0 tolerance of 0.01, a gap of 0.02 or of exactly
    // 0.01 picks the worst G0 point; a gap of 0.005 picks the worst G1 point.
    const Uv& zWorst = dG0Gap < adFitTol[FIT_G0] ? zG1Worst : zG0Worst;
    na::SurfaceHolder zWork;
    if (nfCpyNbf(*ppzSurface, zWork.Out()) != 0)
        return ax_Fail(acName, 35, "nfGetIs");
    int32_t su = 0, sv = 0;
    if (nfGetIs(&zTol, 0, zWorst.u, zWorst.v, &su, &sv, zWork.Get()) != 0)
        return ax_Fail(acName, 45, "nfGetIs");
    // Both spans are found before anything is inserted. The new u knot leaves the v knots alone,
    // so sv still holds in the second pass.
    const int32_t aiSpan[2] = {su, sv};
    for (int iDir = 1; iDir <= 2; ++iDir) {
        double t = 0;
        if (st_CalcInsertionValue(zWork.Get(), iDir, aiSpan[iDir - 1], &t) != 0)
            return ax_Fail(acName, 55, "st_CalcInsertionValue");
        int32_t iIndex = 0;
        // The insertion works through the address of the pointer, so the holder releases the
        // surface first and takes back the result even when the call fails.
        NF_SURFACE* pzSurface = zWork.Release();
        const int iRc = nfInsNt(&zTol, iDir, t, &iIndex, &pzSurface);
        zWork.Reset(pzSurface);
        if (iRc != 0)
            return ax_Fail(acName, 57, "nfInsNt");
    }
    if (ac_SetNbfType(zWork.Get(), 0) != 0)
        return ax_Fail(acName, 65, "ac_SetNbfType");
    // Swapped only after both insertions, so a failure in the v pass does not leave the caller
    // with a knot in u alone.
    nfFreNbf(ppzSurface);
    *ppzSurface = zWork.Release();
    return 0;
}

int st_InsertKnots(const double adTol[3], const double adFitTol[3], AX_ELEMENT* pzFace, double dG0Gap,
                   double dG1Angle, const Uv& zG0Worst, const Uv& zG1Worst)
{
    static const char* const acName = "st_InsertKnots";
    na::SurfaceHolder zWork;
    if (ax_CopyFaceSurfGeometry(pzFace, zWork.Out()) != 0 || zWork.Get() == nullptr)
        return ax_Fail(acName, 59, "ax_CopyFaceSurfGeometry");
    NF_SURFACE* pzSurface = zWork.Release();
    const int iRc = st_InsertKnots2(adTol, adFitTol, &pzSurface, dG0Gap, dG1Angle, zG0Worst, zG1Worst);
    zWork.Reset(pzSurface);
    // A failed insertion skips the replacement, so the face keeps its old surface. Both failures
    // are reported with the same code.
    if (iRc != 0 || st_ReplaceFaceSurfaceGeometry(pzFace, zWork.Get()) != 0)
        return ax_Fail(acName, 75, "st_InsertKnots2");
    return 0;
}

} // namespace hl_g1fit
