#include "vuq_simplify/face_merge/sp_CalcConnectedSurfaceFromSurfsWithSameIsopara.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_eval_entries.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/construction/nfConNbf.h"
#include "nurbs/nf/nf_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_tolerance.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_apx/knot_removal/ax_RemoveKnotsFromSurface.h"
#include "vuq_geometry/check/gm_CheckNbfOpnClsForDiv.h"
#include "vuq_geometry/check/routine_entry/gm_CheckSelfIntSurf.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_simplify/face_merge/sp_AreConnectableSurfacesWithSameIsopara.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>

namespace {

using na::SurfaceHolder;

const char* const s_acName = "sp_CalcConnectedSurfaceFromSurfsWithSameIsopara";

// Analytic kinds that carry no form.
enum : int { ST_KIND_UNKNOWN = -1, ST_KIND_GENERAL = 0 };

// Brings both surfaces to common orders and Bezier knots along the joint and
// makes their joining control points the same.
int st_AdjustBoundaryOfNbf4Connection(const double[3], double, NF_SURFACE*, int, NF_SURFACE*, int, int,
                                      SurfaceHolder*, SurfaceHolder*)
{
    return AX_NOT_AVAILABLE("st_AdjustBoundaryOfNbf4Connection");
}

// Directions (0 to 2) in which a surface is closed; its flags are decided
// on a copy, so the caller's surface keeps its own.
int st_CountClosedDirections(const double adTol[3], double dTol, const NF_SURFACE* pzS, int* pnClosed)
{
    SurfaceHolder zCopy;
    if (nfCpyNbf(pzS, zCopy.Out()) != 0 || zCopy.Get() == nullptr)
        return ax_Fail("st_CountClosedDirections", 21, "nfCpyNbf");
    const double adDivTol[3] = {adTol[0], adTol[1], dTol};
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnClsForDiv(adDivTol, zCopy.Get(), &iU, &iV) != 0)
        return ax_Fail("st_CountClosedDirections", 21, "gm_CheckNbfOpnClsForDiv");
    *pnClosed = ((iU == 1 || iU == 2) ? 1 : 0) + ((iV == 1 || iV == 2) ? 1 : 0);
    return 0;
}

// The join in the order the connection asks: the part of the second surface
// first when it lies below the joint.
int st_Join(const ZB_TOL& zTol, int iConnect, const NF_SURFACE* pzFirst, const NF_SURFACE* pzKept,
            SurfaceHolder* pzJoined)
{
    if (iConnect == SP_CONNECT_BELOW)
        return nfConNbf(&zTol, pzKept, pzFirst, pzJoined->Out());
    return nfConNbf(&zTol, pzFirst, pzKept, pzJoined->Out());
}

}  // namespace

int sp_CalcConnectedSurfaceFromSurfsWithSameIsopara(const double adTol[3], double dTol, NF_SURFACE* pzSrf0,
                                                    NF_SURFACE* pzSrf1, int iBnd, int iIsoDir, double dIsoParam,
                                                    int iConnect, int iFit, NF_SURFACE** ppzResult)
{
    return KXU_GUARD_RC(s_acName, 99, [&]() -> int {
        if (adTol == nullptr || pzSrf0 == nullptr || pzSrf1 == nullptr || ppzResult == nullptr)
            return ax_Fail(s_acName, 1, "NULL pointer");
        *ppzResult = nullptr;
        if (iConnect == SP_CONNECT_ON) {
            if (nfCpyNbf(pzSrf1, ppzResult) != 0 || *ppzResult == nullptr)
                return ax_Fail(s_acName, 1, "nfCpyNbf");
            return 0;
        }
        if (iConnect != SP_CONNECT_BELOW && iConnect != SP_CONNECT_ABOVE)
            return SP_CONNECTED_SURFACE_REFUSED;
        if (iIsoDir != SP_ISO_CONST_U && iIsoDir != SP_ISO_CONST_V)
            return ax_Fail(s_acName, 2, "Illegal UV flag");
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        if (gn_GetSurfParamRange(pzSrf1, &u0, &u1, &v0, &v1) != 0)
            return ax_Fail(s_acName, 2, "gn_GetSurfParamRange");
        const double dLo = iIsoDir == SP_ISO_CONST_U ? u0 : v0;
        const double dHi = iIsoDir == SP_ISO_CONST_U ? u1 : v1;

        // The NURBS routines below read the thread's tolerances.
        NfThreadTolGuard zTolGuard;
        if (nfSetTol(adTol, adTol[2]) != 0)
            return ax_Fail(s_acName, 2, "nfSetTol");

        // The part of the second surface beyond the common curve.
        const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
        SurfaceHolder zBelow, zAbove, zKept;
        if (nfBrkNb2(&zTol, iIsoDir, dIsoParam, pzSrf1, zBelow.Out(), zAbove.Out()) == 0 &&
            (iConnect == SP_CONNECT_BELOW ? zBelow.Get() : zAbove.Get()) != nullptr) {
            zKept.Reset(iConnect == SP_CONNECT_BELOW ? zBelow.Release() : zAbove.Release());
        } else {
            const double dGap = iConnect == SP_CONNECT_BELOW ? dIsoParam - dLo : dHi - dIsoParam;
            if (std::fabs(dGap) < adTol[1] || dGap < 0.0) {
                erClear();
                return SP_CONNECTED_SURFACE_REFUSED;
            }
            // The curve is an end of the second surface: all of it is kept.
            erClear();
            if (nfCpyNbf(pzSrf1, zKept.Out()) != 0 || zKept.Get() == nullptr)
                return ax_Fail(s_acName, 11, "nfCpyNbf");
        }
        if (ax_NormalizeSurface(zKept.Get()) != 0)
            ax_Warn(s_acName, 0, "ax_NormalizeSurface");
        if (ac_PrepareNbfPolynomial(zKept.Get()) != 0)
            ax_Warn(s_acName, 0, "ac_PrepareNbfPolynomial");
        int iKind1 = ST_KIND_UNKNOWN;
        if (ac_GetNbfType(pzSrf1, &iKind1) == 0 && iKind1 != ST_KIND_UNKNOWN && iKind1 != ST_KIND_GENERAL)
            ac_SetNbfType(zKept.Get(), iKind1);

        SurfaceHolder zFirst;
        if (nfCpyNbf(pzSrf0, zFirst.Out()) != 0 || zFirst.Get() == nullptr)
            return ax_Fail(s_acName, 21, "nfCpyNbf");
        if (ac_PrepareNbfPolynomial(zFirst.Get()) != 0)
            ax_Warn(s_acName, 0, "ac_PrepareNbfPolynomial");
        if (iFit != 0) {
            SurfaceHolder zFirstAdj, zKeptAdj;
            if (st_AdjustBoundaryOfNbf4Connection(adTol, dTol, zFirst.Get(), iBnd, zKept.Get(), iIsoDir, iConnect,
                                                  &zFirstAdj, &zKeptAdj) != 0)
                return ax_Fail(s_acName, 22, "st_AdjustBoundaryOfNbf4Connection");
            zFirst.Reset(zFirstAdj.Release());
            zKept.Reset(zKeptAdj.Release());
        }

        // The join may leave the surfaces up to both fit tolerances and the
        // caller's distance apart.
        const ZB_TOL zJoinTol = {2.0 * adTol[2] + dTol, adTol[1], adTol[2]};
        SurfaceHolder zJoined;
        if (st_Join(zJoinTol, iConnect, zFirst.Get(), zKept.Get(), &zJoined) != 0 || zJoined.Get() == nullptr) {
            // A join whose boundaries lie apart is no join either.
            erClear();
            if (st_Join(zJoinTol, iConnect, pzSrf0, zKept.Get(), &zJoined) != 0 || zJoined.Get() == nullptr) {
                erClear();
                return SP_CONNECTED_SURFACE_REFUSED;
            }
        }

        int nClosed0 = 0, nClosedJoined = 0;
        if (st_CountClosedDirections(adTol, dTol, pzSrf0, &nClosed0) != 0 ||
            st_CountClosedDirections(adTol, dTol, zJoined.Get(), &nClosedJoined) != 0)
            return ax_Fail(s_acName, 21, "gm_CheckNbfOpnClsForDiv");
        if (nClosedJoined > nClosed0)
            return SP_CONNECTED_SURFACE_REFUSED;

        int bSelfInt = 0;
        double adUv[4] = {0, 0, 0, 0};
        if (gm_CheckSelfIntSurf2(adTol, dTol, zJoined.Get(), &bSelfInt, adUv) != 0) {
            ax_Warn(s_acName, 0, "gm_CheckSelfIntSurf2_opt");
            *ppzResult = zJoined.Release();
            return 0;
        }
        if (bSelfInt != 0)
            return SP_CONNECTED_SURFACE_SELF_INTERSECTING;

        int nURemoved = 0, nVRemoved = 0;
        SurfaceHolder zReduced;
        if (ax_RemoveKnotsFromSurface(adTol, zJoined.Get(), &nURemoved, &nVRemoved, zReduced.Out()) != 0)
            return ax_Fail(s_acName, 23, "ax_RemoveKnotsFromSurface");
        if ((nURemoved > 0 || nVRemoved > 0) && zReduced.Get() != nullptr)
            zJoined.Reset(zReduced.Release());

        int iKind0 = 0;
        if (ac_GetNbfType(pzSrf0, &iKind0) != 0)
            return ax_Fail(s_acName, 31, "ac_GetNbfType");
        if (ac_GetNbfType(pzSrf1, &iKind1) != 0)
            return ax_Fail(s_acName, 32, "ac_GetNbfType");
        if (iKind0 == iKind1 && iKind0 != ST_KIND_UNKNOWN) {
            int iFound = ST_KIND_UNKNOWN;
            if (iKind0 != ST_KIND_GENERAL) {
                const ZB_TOL zApTol = {adTol[0], adTol[1], adTol[2]};
                if (nfApNfAn(&zApTol, adTol[2], zJoined.Get(), &iFound, nullptr, nullptr, nullptr) != 0) {
                    ax_Warn(s_acName, 0, "nfApNfAn");
                    iFound = ST_KIND_UNKNOWN;
                }
            }
            if ((iKind0 == ST_KIND_GENERAL || iFound == iKind0) && ac_SetNbfType(zJoined.Get(), iKind0) != 0)
                return ax_Fail(s_acName, 33, "ac_SetNbfType");
        }
        *ppzResult = zJoined.Release();
        return 0;
    });
}
