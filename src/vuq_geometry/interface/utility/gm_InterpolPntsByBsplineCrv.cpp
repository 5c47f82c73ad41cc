/*
 * Passes a curve through a row of points given as triples. gm_InterpolatePointByCrv measures the
 * inner points against the line from first to last: if all are close enough it builds that line,
 * otherwise it calls gm_InterpolPntsByBsplineCrv for a cubic Bessel curve. That function checks
 * its input and then either interpolates directly or works out parameters first and fits a cubic
 * spline to them. Failed checks and calls are pushed on the error stack and returned as a code.
 */
#include "vuq_geometry/interface/utility/gm_InterpolPntsByBsplineCrv.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/construction/nw_interp.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_geometry/check/gm_CalcDistFromPointToLine2.h"
#include "vuq_geometry/interface/utility/gm_CreateLineNbc.h"
#include "vuq_geometry/interface/utility/gm_InterpolatePointByCubicSpline.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {

int st_Fail(const char* acName, int iCode, const char* acText)
{
    erPush(acName, static_cast<uint32_t>(iCode), acText);
    return iCode;
}

// Turns a failed allocation into false, so that each caller can report it under its own code (31
// or 32).
bool st_Allocate(std::vector<double>* pv, size_t n)
{
    try {
        pv->assign(n, 0.0);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// Hands the curve to the caller when it asked for it, else frees it.
void st_HandOut(NW_CURVE* pzCurve, NW_CURVE** ppzCurve)
{
    // A null ppzCurve is therefore allowed: the curve is still built, and the return code tells
    // whether that worked.
    if (ppzCurve != nullptr)
        *ppzCurve = pzCurve;
    else
        nwFreNbs(&pzCurve);
}

} // namespace

int gm_InterpolPntsByBsplineCrv(const double adTol[3], const double* adPoints, int n, int iMethod, int iOrder,
                                NW_CURVE** ppzCurve)
{
    const char* const acName = "gm_InterpolPntsByBsplineCrv";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (adPoints == nullptr)
            return st_Fail(acName, 11, "invalid input: NULL array of sampling points ");
        if (n < 2)
            return st_Fail(acName, 12, "invalid input: too few passing points ");
        if (iOrder < 2)
            return st_Fail(acName, 13, "invalid input: the order must be at least 2");
        // This holds for both methods, so a cubic Bessel request with 3 points and order 4 is
        // refused with 14 as well.
        if (n < iOrder)
            return st_Fail(acName, 14,
                           "invalid input: number of passing points must be no less than the order of interpolating "
                           "curve ");
        if (adTol == nullptr)
            return st_Fail(acName, 11, "NULL pointer");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        NW_CURVE* pzCurve = nullptr;
        // Every method value other than the cubic Bessel one takes this branch.
        if (iMethod != GM_INTERPOL_CUBIC_BESSEL) {
            if (nwCvInterp(&zTol, iOrder, n, adPoints, &pzCurve) != 0)
                return st_Fail(acName, 21, "nwCvInterp");
            st_HandOut(pzCurve, ppzCurve);
            return 0;
        }
        std::vector<double> vQuad, vT;
        if (!st_Allocate(&vQuad, 4 * static_cast<size_t>(n)))
            return st_Fail(acName, 31, "ax_calloc");
        if (!st_Allocate(&vT, static_cast<size_t>(n)))
            return st_Fail(acName, 32, "ax_calloc");
        // The spline takes weighted points of four doubles, here with weight 1: point 2 moves from
        // entries 6 to 8 to entries 8 to 10, its weight to 11.
        for (int i = 0; i < n; ++i) {
            std::copy(adPoints + 3 * i, adPoints + 3 * i + 3, vQuad.begin() + 4 * i);
            vQuad[4 * i + 3] = 1.0;
        }
        if (nwParamPnts(&zTol, iOrder, n, adPoints, vT.data()) != 0)
            return st_Fail(acName, 33, "nwParamPnts");
        if (gm_InterpolatePointByCubicSpline(n, vQuad.data(), vT.data(), &pzCurve) != 0)
            return st_Fail(acName, 34, "gm_InterpolatePointByCubicSpline");
        st_HandOut(pzCurve, ppzCurve);
        return 0;
    });
}

int gm_InterpolatePointByCrv(const double adTol[3], int n, const double* adPoints, NW_CURVE** ppzCurve)
{
    const char* const acName = "gm_InterpolatePointByCrv";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (n < 2)
            return st_Fail(acName, 1, "iNumPnts < 2");
        if (adTol == nullptr || adPoints == nullptr)
            return st_Fail(acName, 1, "NULL pointer");
        const double* adFirst = adPoints;
        const double* adLast = adPoints + 3 * (n - 1);
        // The first point farther off than adTol[2] settles the choice. With n = 2 there are no
        // inner points and the line follows at once.
        for (int i = 1; i + 1 < n; ++i) {
            double dDist = 0.0;
            if (gm_CalcDistFromPointToLine2(adTol[1], adFirst, adLast, adPoints + 3 * i, nullptr, nullptr, nullptr,
                                            &dDist) != 0)
                return st_Fail(acName, 13, "gm_CalcDistFromPointToLine2");
            if (dDist > adTol[2]) {
                // The order is capped at the number of points to pass the callee's check: 3 points
                // ask for order 3, 10 points for order 4.
                if (gm_InterpolPntsByBsplineCrv(adTol, adPoints, n, GM_INTERPOL_CUBIC_BESSEL, std::min(n, 4),
                                                ppzCurve) != 0)
                    return st_Fail(acName, 21, "gm_InterpolPntsByBsplineCrv");
                return 0;
            }
        }
        // The line meets only the first and last points exactly; inner points may lie up to
        // adTol[2] off it.
        NW_CURVE* pzLine = nullptr;
        if (gm_CreateLineNbc(adFirst, adLast, &pzLine) != 0)
            return st_Fail(acName, 13, "gm_CreateLineNbc");
        st_HandOut(pzLine, ppzCurve);
        return 0;
    });
}
