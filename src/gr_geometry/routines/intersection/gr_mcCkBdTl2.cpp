/*
 * Finds which boundary of a surface a curve runs along. It determines closedness, extracts the
 * curve's distinct knots, end points and the surface corners, and adapts the test tolerance to
 * short closed boundaries. Each non-degenerate boundary is then tested with these shared values,
 * and the nearest fit wins. Closedness matters again at the end, where a tie between opposite
 * boundaries of a closed direction is not ambiguous.
 */
#include "gr_geometry/routines/intersection/gr_mcCkBdTl2.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"

#include "gr_geometry/routines/evaluation/ax_CheckOneSegCurveLengthIsSmall.h"
#include "gr_geometry/routines/evaluation/gr_CheckNbcFlagAll.h"
#include "gr_geometry/routines/intersection/gr_CheckNbcOpnClsForDiv.h"
#include "gr_geometry/routines/evaluation/gr_CheckNbfFlagAll.h"
#include "gr_geometry/routines/intersection/gr_CrvIsOnSrfBoundary2.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"
#include "gr_geometry/routines/intersection/gr_ReSetKnot.h"
#include "gr_geometry/routines/intersection/gr_CheckNbfOpnClsForDiv.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_tolerance.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const NAME = "mcCkBdTl2";

using st_SavedTol = grh::SavedTolerances;

// Owns the knot buffer and frees it on every return. The raw pointer is needed because
// gr_ReSetKnot takes its address.
struct st_Knots {
    double* p = nullptr;
    ~st_Knots() { ts_free(reinterpret_cast<void**>(&p)); }
};

// The start value -1 counts as not closed, so a failed closedness test acts like an open
// direction.
bool st_Closed(int i)
{
    return i == 1 || i == 2;
}

// Degenerate flags of the four boundaries (boundary-curve numbering) and the
// tolerance of the boundary tests: closed boundary curves lower it to a tenth
// of their length, never below a tenth of the fitting value.
int st_CheckSurfaceBoundary(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol0, double dTol3,
                            double e, NF_SURFACE* pzSurface, int32_t iPoleMode, int aiDegen[4], double* pdTol)
{
    static const char* const LOCAL = "st_CheckSurfaceBoundary";
    *pdTol = e;
    if (gr_mkCkDgNf(adTol, pzSurface, &aiDegen[0], &aiDegen[1], &aiDegen[2], &aiDegen[3]) != 0) {
        gr_ErrorPush(LOCAL, 1, "gr_mkCkDgNf", __FILE__, __LINE__);
        return 1;
    }
    int32_t iU = -1, iV = -1;
    if (gr_CheckNbfOpnClsForDiv_opt(pzCtx, adTol, dTol0, dTol3, pzSurface, iPoleMode, &iU, &iV) != 0) {
        gr_ErrorPush(LOCAL, 10, "gr_CheckNbfOpnClsForDiv_opt", __FILE__, __LINE__);
        return 10;
    }
    // With both directions open the tolerance stays as given; only the degenerate flags were
    // needed.
    if (!st_Closed(iU) && !st_Closed(iV))
        return 0;
    for (int k = 0; k < 4; ++k) {
        if (aiDegen[k] != 0)
            continue;
        NW_CURVE* pzB = nullptr;
        int iDeg = 0;
        if (ac_GetNbfBndCrv(pzSurface, k + 1, &pzB, &iDeg) != 0 || pzB == nullptr) {
            gr_ErrorPush(LOCAL, 20, "ac_GetNbfBndCrv", __FILE__, __LINE__);
            return 20;
        }
        if (iDeg != 0)
            continue;
        int iCls = -1;
        if (gr_CheckNbcOpnCls(adTol, adTol[2], pzB, &iCls) != 0) {
            gr_ErrorPush(LOCAL, 21, "gr_CheckNbcOpnCls", __FILE__, __LINE__);
            return 21;
        }
        if (!st_Closed(iCls))
            continue;
        double L = 0;
        if (gr_CalculateCurveLengthByPassPoints(adTol, pzB, &L) != 0) {
            gr_ErrorPush(LOCAL, 30, "gr_CalculateCurveLengthByPassPoints", __FILE__, __LINE__);
            return 30;
        }
        // With e 0.001 and a closed boundary of length 0.005, e drops to 0.0005. A length of 0.02
        // would give 0.002 and leave e alone.
        e = std::min(e, L / 10.0);
        // Further boundaries could only lower e, so once it is under the floor the result is
        // settled.
        if (adTol[2] / 10.0 > e) {
            *pdTol = adTol[2] / 10.0;
            return 0;
        }
    }
    *pdTol = e;
    return 0;
}

} // namespace

int mcCkBdTl2(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol0, double dTol3, double dTol,
              double dMaxDist, NF_SURFACE* pzSurface, NW_CURVE* pzCurve, int32_t iPoleMode, int32_t* piFlag)
{
    if (piFlag == nullptr || adTol == nullptr || pzCurve == nullptr || pzSurface == nullptr) {
        gr_ErrorPush(NAME, 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    *piFlag = 0;
    // Must be constructed before grh::SetTolerances below, so that it holds the caller's values.
    // The closedness tests in between still run under those.
    const st_SavedTol zSaved;
    int iPerU = -1, iPerV = -1;
    bool bPerFailed = false;
    if (int iRc = gr_CheckNbfOpnClsKeepPeriodic(adTol, dTol0, pzSurface, &iPerU, &iPerV)) {
        // A failure here is not fatal: the error is cleared and the second closedness test takes
        // over.
        gr_ErrorClear(NAME, iRc, "gr_CheckNbfOpnClsKeepPeriodic", __FILE__, __LINE__);
        iPerU = iPerV = -1;
        bPerFailed = true;
    }
    int32_t iDivU = -1, iDivV = -1;
    // The second test is needed only if the first failed or found neither direction closed. Its
    // own failure is cleared as well.
    if (bPerFailed || (!st_Closed(iPerU) && !st_Closed(iPerV)))
        if (int iRc = gr_CheckNbfOpnClsForDiv_opt(pzCtx, adTol, dTol0, dTol3, pzSurface, iPoleMode, &iDivU, &iDivV))
            gr_ErrorClear(NAME, iRc, "gr_CheckNbfOpnClsForDiv_opt", __FILE__, __LINE__);
    const bool bClsU = st_Closed(iPerU) || st_Closed(iDivU), bClsV = st_Closed(iPerV) || st_Closed(iDivV);

    if (int iRc = grh::SetTolerances(adTol)) {
        gr_ErrorPush(NAME, iRc, "nfSetTol", __FILE__, __LINE__);
        return iRc;
    }
    int32_t nOrd = 0, nCpt = 0, nKnot = 0;
    if (int iRc = nwGetInt(pzCurve, &nOrd, &nCpt, &nKnot)) {
        gr_ErrorPush(NAME, iRc, "nwGetInt", __FILE__, __LINE__);
        return iRc;
    }
    // These conditions keep the indices nOrd - 1 and nCpt inside the knot vector and the break
    // count n at 2 or more.
    if (nOrd < 1 || nCpt < nOrd || nKnot != nOrd + nCpt) {
        gr_ErrorPush(NAME, 2, "nwGetInt", __FILE__, __LINE__);
        return 2;
    }
    std::vector<double> vdCpt(static_cast<size_t>(nCpt) * 4), vdKnot(static_cast<size_t>(nKnot));
    if (int iRc = nwGetDbl(pzCurve, vdCpt.data(), vdKnot.data())) {
        gr_ErrorPush(NAME, iRc, "nwGetDbl", __FILE__, __LINE__);
        return iRc;
    }
    const double t0 = vdKnot[nOrd - 1], t1 = vdKnot[nCpt];
    st_Knots zKnot;
    // The parameter range spans the knots nOrd - 1 to nCpt inclusive. Order 4 with 6 points has 10
    // knots, of which 3 to 6 are copied: 6 - 4 + 2 = 4.
    int32_t n = nCpt - nOrd + 2;
    if (ts_calloc(static_cast<size_t>(n), sizeof(double), reinterpret_cast<void**>(&zKnot.p)) != 0) {
        gr_ErrorPush(NAME, 2, "ts_calloc", __FILE__, __LINE__);
        return 2;
    }
    std::copy(vdKnot.begin() + (nOrd - 1), vdKnot.begin() + nCpt + 1, zKnot.p);
    if (int iRc = gr_ReSetKnot(&n, &zKnot.p)) {
        gr_ErrorPush(NAME, iRc, "gr_ReSetKnot", __FILE__, __LINE__);
        return iRc;
    }
    // gr_ReSetKnot may change both the count and the buffer, so the last entry is set again to the
    // exact end of the curve.
    zKnot.p[n - 1] = t1;
    // An error here is cleared and the evaluation goes on with the curve.
    if (int iRc = ac_PrepareNbcPolynomial(pzCurve))
        gr_ErrorClear(NAME, iRc, "ac_PrepareNbcPolynomial", __FILE__, __LINE__);
    double S[3], E[3];
    if (int iRc = nwCvVect(pzCurve, t0, 0, S, nullptr)) {
        gr_ErrorPush(NAME, iRc, "nwCvVect", __FILE__, __LINE__);
        return iRc;
    }
    if (int iRc = nwCvVect(pzCurve, t1, 0, E, nullptr)) {
        gr_ErrorPush(NAME, iRc, "nwCvVect", __FILE__, __LINE__);
        return iRc;
    }
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (int iRc = gr_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1)) {
        gr_ErrorPush(NAME, iRc, "gr_GetSurfParamRange", __FILE__, __LINE__);
        return iRc;
    }
    double C[4][3]; // (u0, v0), (u1, v0), (u0, v1), (u1, v1)
    const double au[4] = {u0, u1, u0, u1}, av[4] = {v0, v0, v1, v1};
    for (int k = 0; k < 4; ++k)
        if (int iRc = nfSfVect(pzSurface, au[k], av[k], 0, C[k], nullptr, nullptr)) {
            gr_ErrorPush(NAME, iRc, "nfSfVect", __FILE__, __LINE__);
            return iRc;
        }
    int aiDegen[4] = {0, 0, 0, 0};
    // Receives the tolerance for the boundary tests, possibly reduced; dTol itself stays
    // unchanged.
    double t = dTol;
    if (int iRc = st_CheckSurfaceBoundary(pzCtx, adTol, dTol0, dTol3, dTol, pzSurface, iPoleMode, aiDegen, &t)) {
        gr_ErrorPush(NAME, iRc, "st_CheckSurfaceBoundary", __FILE__, __LINE__);
        return iRc;
    }

    // Boundary-curve numbers in test order with their corner pairs.
    struct {
        int iBnd;
        int c0, c1;
    } const aTest[4] = {{3, 0, 1}, {4, 2, 3}, {1, 0, 2}, {2, 1, 3}};
    const double pnt = adTol[0];
    int32_t iFlag = 0;
    // Distance of the best boundary so far; negative means that there is none to compare with yet.
    double w = -1.0;
    bool bAmb = false;
    for (const auto& b : aTest) {
        // Boundary numbers start at 1, the flag array at 0.
        if (aiDegen[b.iBnd - 1] != 0)
            continue;
        int32_t k = 0;
        double d = -1.0;
        if (int iRc = gr_CrvIsOnSrfBoundary2(pzCtx, adTol, dTol0, dTol3, t, dMaxDist, pzCurve, n, zKnot.p,
                                             2 * nOrd, S, E, pzSurface, iPoleMode, b.iBnd, C[b.c0], C[b.c1], &k,
                                             &d)) {
            gr_ErrorPush(NAME, iRc, "gr_CrvIsOnSrfBoundary2", __FILE__, __LINE__);
            return iRc;
        }
        if (k == 0)
            continue;
        // Two distances tie when they differ by less than the point tolerance: with pnt 1e-6,
        // 0.0004 and 0.0004005 tie. A best distance of exactly 0 never ties.
        const bool bTie = w > 0.0 && std::fabs(w - d) < pnt;
        // Strictly smaller is required, so of two equal distances the boundary tested first keeps
        // its flag.
        const bool bBetter = w < 0.0 || w > d;
        // A k of 1 selects the partial flag and other nonzero values the whole one; for boundary 3
        // that is 11 or 1.
        switch (b.iBnd) {
        case 3: // v-start
            iFlag = k == 1 ? 11 : 1;
            // This boundary is tested first, so nothing is compared. A negative distance leaves w
            // negative, and the next boundary that fits then replaces this flag.
            w = d < -1.0 ? -1.0 : d;
            break;
        case 4: // v-end
            // On a surface closed in v the two v boundaries coincide at the seam, so their tie is
            // no ambiguity.
            if (bTie && (iFlag == 11 || iFlag == 1))
                bAmb = !bClsV;
            if (bBetter) {
                iFlag = k == 1 ? 12 : 2;
                w = d;
            }
            break;
        case 1: // u-start
            // Any earlier flag belongs to a v boundary, so a tie here means a curve near a corner
            // that fits both directions.
            if (bTie)
                bAmb = true;
            if (bBetter) {
                // An earlier ambiguity survives only if the new distance is practically the old
                // one. If two boundaries tied at 0.0005 and this one has 0.0001, the gap of 0.0004
                // exceeds a pnt of 1e-6 and the ambiguity is dropped.
                if (bAmb && w > 0.0)
                    bAmb = w - d <= pnt;
                iFlag = k == 1 ? 13 : 3;
                w = d;
            }
            break;
        default: // u-end
            // As for the v pair: a tie between u-start and u-end counts only if the surface is
            // open in u.
            if (bTie && (iFlag == 13 || iFlag == 3) && !bClsU)
                bAmb = true;
            if (bBetter) {
                if (bAmb && w > 0.0)
                    bAmb = w - d <= pnt;
                iFlag = k == 1 ? 14 : 4;
                w = d;
            }
            break;
        }
    }
    *piFlag = bAmb ? -1 : iFlag;
    return 0;
}

int mcCkBdTl2(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol0, double dTol3, double dTol,
              NF_SURFACE* pzSurface, NW_CURVE* pzCurve, int32_t* piFlag)
{
    return mcCkBdTl2(pzCtx, adTol, dTol0, dTol3, dTol, -1.0, pzSurface, pzCurve, 0, piFlag);
}

int mcCkBdTl2(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol0, double dTol3,
              NF_SURFACE* pzSurface, NW_CURVE* pzCurve, int32_t* piFlag)
{
    // A fitting value of 0.001 gives 0.005, while 0.004 would give 0.02 and is capped at 0.01.
    // Null tolerances are caught here only to avoid reading them; the full overload then returns
    // 1.
    const double dTol = adTol != nullptr ? std::min(5.0 * adTol[2], 0.01) : 0.01;
    return mcCkBdTl2(pzCtx, adTol, dTol0, dTol3, dTol, -1.0, pzSurface, pzCurve, 0, piFlag);
}
