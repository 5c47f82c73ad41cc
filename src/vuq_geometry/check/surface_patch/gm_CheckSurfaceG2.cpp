/*
 * Walks the interior knot lines of one direction and compares, at samples along each line, the
 * normals and the curvatures of the two patches that meet there. The entry function picks the
 * knots worth measuring, the patch routine samples one line and keeps its extremes, and a small
 * rating function turns each sample into a number. Results gather in vectors and reach the
 * caller's arrays only at the end.
 */
#include "vuq_geometry/check/surface_patch/gm_CheckSurfaceG2.h"

#include "vuq_geometry/check/surface_patch/st_PatchNet.h"
#include "vuq_geometry/interface/query/surface/gm_CalcNbfCurvature.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/na_surface_diff.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct KnotArray {
    double* p = nullptr;
    ~KnotArray() { ax_free(reinterpret_cast<void**>(&p)); }
};

// Rates one sample. Curvatures of 0.5 and 0.25 mean radii 2 and 4, mean 3, so the measure is 2 /
// 3. Curvatures of 0.5 and -0.5 give 4 / 2 = 2, the most the quotient can reach. A curvature of
// size z or less counts as flat, which also keeps the divisions away from zero.
double st_Measure(double dAngle, double dAngleTol, double k1, double k2, double z)
{
    if (dAngle > dAngleTol)
        return 10.0;
    const bool b1 = std::fabs(k1) > z, b2 = std::fabs(k2) > z;
    if (b1 && b2) {
        const double U = (std::fabs(1.0 / k1) + std::fabs(1.0 / k2)) * 0.5;
        return U <= z ? 0.0 : std::fabs(1.0 / k1 - 1.0 / k2) / U;
    }
    return b1 || b2 ? 2.0 : 0.0;
}

// 0 measured, -1 nothing could be measured, else a code.
int st_CheckSurfaceG2Patch(const double adTol[3], double dAngleTol, NF_SURFACE* pz, int iDir, const double* pdK,
                           int nK, int i, double* pdMin, double* pdMax)
{
    const char* const acName = "st_CheckSurfaceG2Patch";
    // Both neighbouring knots are read below, so i must be an interior index.
    if (i <= 0 || i >= nK - 1)
        return ax_Fail(acName, 1, "Invalid Index");
    const int kOther = iDir == 0 ? pz->vord : pz->uord;
    if (kOther < 1)
        return ax_Fail(acName, 2, "nfGetInt");
    int nO = 0;
    KnotArray zO;
    if (gm_GetNbfKnots(adTol[1], pz, 1 - iDir, &nO, &zO.p) != 0)
        return ax_Fail(acName, 11, "gm_GetNbfKnots");
    const double adDir[3] = {iDir == 0 ? 1.0 : 0.0, iDir == 0 ? 0.0 : 1.0, 0.0};
    // Midpoints of the spans on either side of the line; they serve only to find the indices of
    // the two patches.
    const double dBefore = 0.5 * (pdK[i - 1] + pdK[i]), dAfter = 0.5 * (pdK[i] + pdK[i + 1]);
    const int m = 2 * kOther;
    // dMin starts at 2, so a line that is a crease at every sample reports 2 and 10.
    double dMin = 2.0, dMax = 0.0;
    bool bAny = false;
    for (int s = 0; s + 1 < nO; ++s) {
        const double dMid = 0.5 * (zO.p[s] + zO.p[s + 1]);
        int32_t aaiPatch[2][2];
        double dLocU = 0.0, dLocV = 0.0;
        for (int e = 0; e < 2; ++e) {
            const double t = e == 0 ? dBefore : dAfter;
            if (nfGetIsPol(pz, iDir == 0 ? t : dMid, iDir == 0 ? dMid : t, &aaiPatch[e][0], &aaiPatch[e][1], &dLocU,
                           &dLocV) != 0)
                return ax_Fail(acName, 21 + e, "nfGetIsPol");
        }
        // The end of a span is the start of the next one, so only the last span also takes a = 1.
        // With order 2 across, m is 4 and the samples are 0, 0.25, 0.5 and 0.75, plus 1 in the
        // last span.
        const int nJ = s + 2 == nO ? m : m - 1;
        for (int j = 0; j <= nJ; ++j) {
            const double a = double(j) / m;
            double aadN[2][3], adK[2];
            bool bSkip = false;
            for (int e = 0; e < 2 && !bSkip; ++e) {
                // In patch coordinates the shared line is the end (1) of the patch before it and
                // the start (0) of the patch after it.
                const double c = e == 0 ? 1.0 : 0.0;
                const double adUv[2] = {iDir == 0 ? c : a, iDir == 0 ? a : c};
                const int iRc = gm_CalcNbfCurvaturePatch(adTol, pz, aaiPatch[e], adUv, GM_CURV_PARAMETER_DIRECTION,
                                                         adDir, aadN[e], nullptr, nullptr, nullptr, nullptr, &adK[e]);
                // A positive code ends the measurement; a negative one only drops this sample, on
                // both sides.
                if (iRc > 0)
                    return ax_Fail(acName, 31 + e, "gm_CalcNbfCurvaturePatch");
                if (iRc < 0)
                    bSkip = true;
            }
            if (bSkip)
                continue;
            double dAngle = 0.0;
            // Where a normal is too short or the angle cannot be formed, the angle counts as 0 and
            // the curvatures alone decide.
            if (patchnet::Len(aadN[0]) > adTol[1] && patchnet::Len(aadN[1]) > adTol[1] &&
                hxVecRad(adTol[1], aadN[0], aadN[1], &dAngle) != 0)
                dAngle = 0.0;
            const double q = st_Measure(dAngle, dAngleTol, adK[0], adK[1], adTol[1]);
            dMin = std::min(dMin, q);
            dMax = std::max(dMax, q);
            bAny = true;
        }
    }
    if (!bAny)
        return -1;
    *pdMin = dMin;
    *pdMax = dMax;
    return 0;
}

} // namespace

int gm_CheckSurfaceG2(const double adTol[3], double dAngleTol, NF_SURFACE* pzSurface, int iDirection, int* pnCount,
                      double** ppdKnots, double** ppdMin, double** ppdMax)
{
    const char* const acName = "gm_CheckSurfaceG2";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        for (double** pp : {ppdKnots, ppdMin, ppdMax})
            if (pp != nullptr)
                *pp = nullptr;
        if (pnCount == nullptr || adTol == nullptr || pzSurface == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pnCount = 0;
        if (iDirection != 0 && iDirection != 1)
            return ax_Fail(acName, 2, "Invalid Direction");
        if (ac_PrepareNbfPolynomial(pzSurface) != 0)
            ax_Warn(acName, 11, "ac_PrepareNbfPolynomial");
        int k = 0;
        if (ac_GetNbfOrder(pzSurface, iDirection, &k) != 0)
            return ax_Fail(acName, 12, "ac_GetNbfOrder");
        int nK = 0;
        KnotArray zK;
        if (gm_GetNbfKnots(adTol[1], pzSurface, iDirection, &nK, &zK.p) != 0)
            return ax_Fail(acName, 13, "gm_GetNbfKnots");
        const ZB_TOL zTol = patchnet::Tol(adTol);
        std::vector<double> avOut[3];
        for (int i = 1; i + 1 < nK; ++i) {
            int32_t nMult = 0;
            if (nfSchMnt(&zTol, iDirection, zK.p[i], pzSurface, &nMult) != 0)
                return ax_Fail(acName, 21, "nwSchMnt");
            // A knot of multiplicity m leaves k - 1 - m continuous derivatives. In order 4 a
            // simple knot still has two, so measuring starts at multiplicity 2.
            if (nMult < k - 2)
                continue;
            double dMin = 0.0, dMax = 0.0;
            const int iRc = st_CheckSurfaceG2Patch(adTol, dAngleTol, pzSurface, iDirection, zK.p, nK, i, &dMin, &dMax);
            if (iRc > 0)
                return ax_Fail(acName, 22, "st_CheckSurfaceG2Patch");
            if (iRc < 0)
                continue;
            avOut[0].push_back(zK.p[i]);
            avOut[1].push_back(dMin);
            avOut[2].push_back(dMax);
        }
        const int n = static_cast<int>(avOut[0].size());
        if (n == 0)
            return 0;
        double* apd[3] = {nullptr, nullptr, nullptr};
        double** aapp[3] = {ppdKnots, ppdMin, ppdMax};
        // All requested arrays are allocated before one is handed out, so a failure frees them all
        // and the caller's pointers stay null.
        for (int a = 0; a < 3; ++a)
            if (aapp[a] != nullptr && ax_calloc(n, sizeof(double), reinterpret_cast<void**>(&apd[a])) != 0) {
                for (double*& p : apd)
                    ax_free(reinterpret_cast<void**>(&p));
                return ax_Fail(acName, 13 + a, "ax_calloc");
            }
        for (int a = 0; a < 3; ++a)
            if (aapp[a] != nullptr) {
                std::copy(avOut[a].begin(), avOut[a].end(), apd[a]);
                *aapp[a] = apd[a];
            }
        *pnCount = n;
        return 0;
    });
}
