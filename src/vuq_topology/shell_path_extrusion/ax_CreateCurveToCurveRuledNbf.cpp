/*
 * Builds a ruled surface from two curves through a chain of library steps, or from a point and a
 * curve by writing the control net directly. Holders own the intermediate curves and surfaces, so
 * a raise at a later step frees them and the guard returns 99. The out pointer is nulled first and
 * filled by the final release, so the caller gets a finished surface or none.
 */
#include "vuq_topology/shell_path_extrusion/ax_CreateCurveToCurveRuledNbf.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_apx/approximation/ax_ApproximateNbf.h"
#include "vuq_geometry/check/mcApNb36.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcRational.h"
#include "vuq_geometry/interface/query/surface/gm_CheckNbfRational.h"
#include "vuq_utility/KutAutoPtr.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/construction/sfMkSameCrv.h"
#include "nurbs/construction/xfFitNb2.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cstddef>
#include <cstdint>

namespace {

const int RC_EXCEPTION = 99;
const char* const s_acCurveToCurve = "ax_CreateCurveToCurveRuledNbf";
const char* const s_acPointToCurve = "ax_CreatePointToCurveRuledNbf";

const ZB_TOL* st_Zb(const double adTol[3]) { return reinterpret_cast<const ZB_TOL*>(adTol); }

// The curve with fewer control points when the approximation gives one, a
// plain copy otherwise: the approximation only thins the net, so its
// failure is no reason to stop.
void st_WorkingCurve(const double adTol[3], NW_CURVE* pzCurve, grh::CurveHolder& zOut)
{
    const int iRc = mcApNb36(adTol, pzCurve, &zOut.p);
    // Both 0 and -1 count as no error, and either may leave zOut empty, in which case the copy
    // below fills it.
    if (iRc != 0 && iRc != -1) {
        ax_ErrorClear(s_acCurveToCurve, iRc, "mcApNb36", __FILE__, __LINE__);
        zOut.Reset();
    }
    // The holder frees what it holds, so it must get a copy and not the caller's own curve.
    if (zOut.p == nullptr && nwCpyNbs(pzCurve, &zOut.p) != 0)
        AX_RAISE("nwCpyNbs");
}

} // namespace

int ax_CreateCurveToCurveRuledNbf(const double adTol[3], NW_CURVE* pzCurve1, NW_CURVE* pzCurve2, NF_SURFACE** ppzNbf)
{
    return KXU_GUARD_RC(s_acCurveToCurve, RC_EXCEPTION, [&] {
        AX_CHECK(ppzNbf != 0);
        *ppzNbf = nullptr;
        AX_CHECK(adTol != 0);
        AX_CHECK(pzCurve1 != 0 && pzCurve2 != 0);

        grh::CurveHolder zWork1, zWork2;
        st_WorkingCurve(adTol, pzCurve1, zWork1);
        st_WorkingCurve(adTol, pzCurve2, zWork2);

        grh::CurveHolder zSame1, zSame2;
        // The thinned curves may differ in order and knots, so they are matched only after both
        // have been approximated.
        if (sfMkSameCrv(st_Zb(adTol), zWork1.p, zWork2.p, &zSame1.p, &zSame2.p) != 0)
            AX_RAISE("sfMkSameCrv");

        grh::SurfaceHolder zRuled;
        if (xfFitNb2(st_Zb(adTol), zSame1.p, zSame2.p, &zRuled.p) != 0 || zRuled.p == nullptr)
            AX_RAISE("xfFitNb2");

        grh::SurfaceHolder zApprox;
        const int iApx = mkApNb38(adTol, zRuled.p, &zApprox.p);
        // A failed fit is cleared, not raised, because the ruled surface is already a usable
        // result.
        if (iApx != 0 && iApx != -1) {
            ax_ErrorClear(s_acCurveToCurve, iApx, "mkApNb38", __FILE__, __LINE__);
            if (zApprox.p != nullptr)
                nfFreNbf(&zApprox.p);
        }
        // When the approximation hands back the ruled surface itself, freeing that one here would
        // leave a dangling result.
        if (zApprox.p != nullptr && zApprox.p != zRuled.p) {
            nfFreNbf(&zRuled.p);
            zRuled.p = zApprox.Release();
        }
        // This matters when both holders point to one surface: without it the surface would be
        // freed twice.
        zApprox.p = nullptr;

        if (gm_CheckNbfRational2(adTol, zRuled.p, 0, nullptr, nullptr) != 0)
            AX_RAISE("gm_CheckNbfRational2");
        *ppzNbf = zRuled.Release();
        return 0;
    });
}

int ax_CreatePointToCurveRuledNbf(double dTol, const double adPoint[3], NW_CURVE* pzCurve, NF_SURFACE** ppzNbf)
{
    return KXU_GUARD_RC(s_acPointToCurve, RC_EXCEPTION, [&] {
        AX_CHECK(ppzNbf != 0);
        *ppzNbf = nullptr;
        AX_CHECK(adPoint != 0);
        AX_CHECK(pzCurve != 0);

        int32_t iOrder = 0, nPoint = 0, nKnot = 0;
        // The counts size the buffers below, so they must be positive before anything is
        // allocated.
        if (nwGetInt(pzCurve, &iOrder, &nPoint, &nKnot) != 0 || nPoint < 1 || nKnot < 1)
            AX_RAISE("nwGetInt");
        int iRational = -1;
        if (gm_CheckNbcRational(dTol, pzCurve, &iRational) != 0)
            AX_RAISE("gm_CheckNbcRational");

        const size_t n = static_cast<size_t>(nPoint);
        KutAutoPtr<double> zKnot(static_cast<size_t>(nKnot));
        // Two rows of n homogeneous points, four doubles each, the apex row first. For n = 3 that
        // makes 24 doubles, with the curve row starting at 12.
        KutAutoPtr<double> zNet(2 * 4 * n);
        double* const adApex = zNet.Get();
        double* const adCurve = zNet.Get() + 4 * n;
        if (nwGetDbl(pzCurve, adCurve, zKnot.Get()) != 0)
            AX_RAISE("nwGetDbl");
        // The points are homogeneous, so the apex takes each weight along:
        // every ruling then keeps the weight of its curve point.
        for (size_t i = 0; i < n; ++i) {
            const double w = adCurve[4 * i + 3];
            // With w = 0.5 and the apex (0, 0, 10) the stored point is (0, 0, 5, 0.5), which
            // divides back to the apex.
            for (int k = 0; k < 3; ++k)
                adApex[4 * i + k] = w * adPoint[k];
            adApex[4 * i + 3] = w;
        }

        // Two points of order 2 need four knots, and the doubled ends put u = 0 exactly on the
        // apex row and u = 1 on the curve row.
        const double adKnotU[4] = {0.0, 0.0, 1.0, 1.0};
        grh::SurfaceHolder zSurface;
        if (nfStNURB(2, iOrder, 2, nPoint, zNet.Get(), adKnotU, zKnot.Get(), &zSurface.p) != 0 ||
            zSurface.p == nullptr)
            AX_RAISE("nfStNURB");
        // The two rows carry equal weights, so nothing is rational along u; v takes the flag found
        // for the curve.
        if (ac_SetNbfRationalFlag(zSurface.p, 0, 0) != 0 || ac_SetNbfRationalFlag(zSurface.p, 1, iRational) != 0)
            AX_RAISE("ac_SetNbfRationalFlag");
        *ppzNbf = zSurface.Release();
        return 0;
    });
}
