#include "vuq_geometry/check/ax_ckktdp.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "vecmath/hx_vector.h"

#include "nurbs/zb/zb_construct.h"

#include <cmath>
#include <vector>

namespace {

// The control point i as a 3D point.
void PointOf(const std::vector<double>& v, int i, double p[3])
{
    const double w = v[4 * i + 3] != 0.0 ? v[4 * i + 3] : 1.0;
    for (int k = 0; k < 3; ++k)
        p[k] = v[4 * i + k] / w;
}

// The derivatives on both sides of the knot whose run of multiplicity
// k - 1 ends at knot index j: the control point c = j - (k - 1) lies on the
// curve and the legs beside it carry the one-sided derivatives. The angle
// between them in degrees, -1 when one is shorter than e; *pbKink against
// the tolerance.
void st_chkcsp(double e, double dTolDeg, const std::vector<double>& vPoint, const std::vector<double>& vKnot, int j,
               int k, bool* pbKink, double* pdAngle)
{
    const int c = j - (k - 1);
    double a[3], b[3], q[3];
    PointOf(vPoint, c - 1, a);
    PointOf(vPoint, c, b);
    PointOf(vPoint, c + 1, q);
    const double wa = vPoint[4 * (c - 1) + 3], wb = vPoint[4 * c + 3], wq = vPoint[4 * (c + 1) + 3];
    const double t = vKnot[static_cast<size_t>(j)];
    const double dL = t - vKnot[static_cast<size_t>(c - 1 + 1)], dR = vKnot[static_cast<size_t>(c + k)] - t;
    double u[3], v[3];
    for (int m = 0; m < 3; ++m) {
        u[m] = (k - 1) / (dL > 0.0 ? dL : 1.0) * (wa != 0.0 && wb != 0.0 ? wa / wb : 1.0) * (b[m] - a[m]);
        v[m] = (k - 1) / (dR > 0.0 ? dR : 1.0) * (wq != 0.0 && wb != 0.0 ? wq / wb : 1.0) * (q[m] - b[m]);
    }
    const auto Len = [](const double x[3]) { return std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]); };
    double dRad = 0.0;
    if (Len(u) < e || Len(v) < e || hxVecRad(e, u, v, &dRad) != 0) {
        *pbKink = true;
        *pdAngle = -1.0;
        return;
    }
    *pdAngle = dRad * 180.0 / M_PI;
    *pbKink = *pdAngle > dTolDeg;
}

// The end tangent of a periodic curve against its start tangent. 0; 3, 5
// a parameter; 4, 6 a derivative.
int st_CheckPeriodicTerminal(const double adTol[3], double dTolDeg, NW_CURVE* pzCurve, bool* pbKink, double* pdParam,
                             double* pdAngle)
{
    const double s = pzCurve->knot[pzCurve->mord - 1], e = pzCurve->knot[pzCurve->ncpnt];
    double p[3], d0[3], d1[3];
    if (ax_gtptvc(adTol, 1, s, pzCurve, p, d0, nullptr) != 0)
        return 4;
    if (ax_gtptvc(adTol, 1, e, pzCurve, p, d1, nullptr) != 0)
        return 6;
    *pdParam = e;
    double dRad = 0.0;
    if (hxVecRad(adTol[1], d1, d0, &dRad) != 0) {
        *pbKink = true;
        *pdAngle = -1.0;
        return 0;
    }
    *pdAngle = dRad * 57.29577951308232;
    *pbKink = *pdAngle > dTolDeg;
    return 0;
}

void st_Free(double** pp)
{
    void* pv = *pp;
    ax_free(&pv);
    *pp = nullptr;
}

} // namespace

int ax_ckktdp(const double adTol[3], NW_CURVE* pzCurve, int* pnKink, double** ppdParam, int* pnC0,
              double** ppdAngle)
{
    static const char* const NAME = "ax_ckktdp";
    if (adTol == nullptr || pzCurve == nullptr || pnKink == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pnKink = 0;
    if (ppdParam != nullptr)
        *ppdParam = nullptr;
    if (ppdAngle != nullptr)
        *ppdAngle = nullptr;
    if (pnC0 != nullptr)
        *pnC0 = 0;
    double dTolDeg = 0.0;
    if (ax_GetTolByIndex(3, &dTolDeg) != 0)
        return ax_Fail(NAME, 4, "ax_GetModelTolerance");
    const double dSpecial = ax_GetAngleTolCheckCurveCusp(ax_GetModel());
    if (dSpecial > 0.0)
        dTolDeg = dSpecial;
    int32_t k = 0, n = 0, nKnot = 0;
    if (nwGetInt(pzCurve, &k, &n, &nKnot) != 0 || k < 2 || n < k)
        return ax_Fail(NAME, 2, "nwGetInt");
    std::vector<double> vPoint(4 * static_cast<size_t>(n)), vKnot(static_cast<size_t>(nKnot));
    if (nwGetDbl(pzCurve, vPoint.data(), vKnot.data()) != 0)
        return ax_Fail(NAME, 2, "ac_GetNbcKnot");
    void* pvP = nullptr;
    void* pvA = nullptr;
    if (ax_calloc(static_cast<size_t>(nKnot), sizeof(double), &pvP) != 0 ||
        ax_calloc(static_cast<size_t>(nKnot), sizeof(double), &pvA) != 0) {
        ax_free(&pvP);
        return ax_Fail(NAME, 3, "memory allocation");
    }
    double* adParam = static_cast<double*>(pvP);
    double* adAngle = static_cast<double*>(pvA);
    int nKink = 0, nC0 = 0;
    // Runs of equal knots from the first interior knot; knot[n], the end,
    // closes the last run.
    double dPrev = vKnot[static_cast<size_t>(k)];
    int j = 1;
    for (int i = k + 1; i <= n; ++i) {
        if (vKnot[static_cast<size_t>(i)] - dPrev < adTol[1]) {
            ++j;
            continue;
        }
        if (j == k - 1 && i < n + 1 && dPrev < vKnot[static_cast<size_t>(n)]) {
            ++nC0;
            bool bKink = false;
            double dAngle = 0.0;
            st_chkcsp(adTol[1], dTolDeg, vPoint, vKnot, i - 1, k, &bKink, &dAngle);
            if (bKink) {
                adParam[nKink] = dPrev;
                adAngle[nKink] = dAngle;
                ++nKink;
            }
        }
        dPrev = vKnot[static_cast<size_t>(i)];
        j = 1;
    }
    int iCls = 0;
    if (ac_GetNbcOpnCls(pzCurve, &iCls) != 0) {
        st_Free(&adParam);
        st_Free(&adAngle);
        return ax_Fail(NAME, 2, "ac_GetNbcOpnCls");
    }
    if (iCls == 2) {
        bool bKink = false;
        double t = 0.0, dAngle = 0.0;
        if (st_CheckPeriodicTerminal(adTol, dTolDeg, pzCurve, &bKink, &t, &dAngle) != 0) {
            st_Free(&adParam);
            st_Free(&adAngle);
            return ax_Fail(NAME, 5, "st_CheckPeriodic");
        }
        if (bKink && nKink < nKnot) {
            adParam[nKink] = t;
            adAngle[nKink] = dAngle;
            ++nKink;
        }
    }
    *pnKink = nKink;
    if (pnC0 != nullptr)
        *pnC0 = nC0;
    if (ppdParam != nullptr)
        *ppdParam = adParam;
    else
        st_Free(&adParam);
    if (ppdAngle != nullptr)
        *ppdAngle = adAngle;
    else
        st_Free(&adAngle);
    return 0;
}

// At a knot of multiplicity order - 1 the control point there lies on the
// curve, and the legs of the control polygon beside it give the directions
// into and out of the knot.
int ax_ckktdp(const double adTol[3], double dAngleDeg, const NW_CURVE* pzCurve, int* pnCusp)
{
    static const char* const NAME = "ax_ckktdp";
    if (adTol == nullptr || pzCurve == nullptr || pnCusp == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pnCusp = 0;
    int32_t k = 0, n = 0, nKnot = 0;
    if (nwGetInt(pzCurve, &k, &n, &nKnot) != 0 || k < 2 || n < k)
        return ax_Fail(NAME, 2, "nwGetInt");
    std::vector<double> vPoint(4 * static_cast<size_t>(n)), vKnot(static_cast<size_t>(nKnot));
    if (nwGetDbl(pzCurve, vPoint.data(), vKnot.data()) != 0)
        return ax_Fail(NAME, 2, "nwGetDbl");
    if (dAngleDeg <= 0.0 && ax_GetTolByIndex(3, &dAngleDeg) != 0)
        return ax_Fail(NAME, 2, "ax_GetTolByIndex");
    const double dCos = std::cos(dAngleDeg * M_PI / 180.0);
    for (int i = k; i < n;) {
        int j = i;
        while (j + 1 < n && std::fabs(vKnot[j + 1] - vKnot[i]) <= adTol[1])
            ++j;
        const int nMult = j - i + 1;
        // Control point j - (k - 1) lies on the curve at the knot.
        if (nMult >= k - 1) {
            const int c = j - (k - 1);
            if (c >= 1 && c + 1 < n) {
                double a[3], b[3], q[3];
                PointOf(vPoint, c - 1, a);
                PointOf(vPoint, c, b);
                PointOf(vPoint, c + 1, q);
                double u[3], v[3], lu = 0.0, lv = 0.0, dot = 0.0;
                for (int m = 0; m < 3; ++m) {
                    u[m] = b[m] - a[m];
                    v[m] = q[m] - b[m];
                    lu += u[m] * u[m];
                    lv += v[m] * v[m];
                    dot += u[m] * v[m];
                }
                lu = std::sqrt(lu);
                lv = std::sqrt(lv);
                // A vanishing leg is a vanishing derivative on that side:
                // the direction there is unknown, and the knot counts.
                if (lu <= adTol[1] || lv <= adTol[1] || dot / (lu * lv) < dCos)
                    ++*pnCusp;
            }
        }
        i = j + 1;
    }
    return 0;
}
