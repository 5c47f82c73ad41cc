/*
 * Walks over the knot spans in u and v, asks the degeneracy test which patch boundaries look
 * collapsed, and measures the true arc length of those along an iso-curve. A patch is kept when at
 * least one such length falls inside the caller's window. Results gather in three vectors that
 * grow in step and are copied to the caller's arrays only at the end, so a failed run hands out no
 * array. The public function wraps this work to turn exceptions into a return code.
 */
#include "vuq_geometry/check/surface_shape/gm_CheckSurfacePatchDgn.h"

#include "vuq_geometry/check/ax_nbsuvv.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "vuq_geometry/interface/query/surface/gr_CheckDgnOfSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/zb_record.h"

#include <exception>
#include <vector>

namespace {

const char* const NAME = "gm_CheckSurfacePatchDgn";

// Releases the knot array on every way out, including early error returns and exceptions.
template <class T>
struct Array {
    T* p = nullptr;
    ~Array() { ax_free(reinterpret_cast<void**>(&p)); }
};

// Arc length over [t0, t1] of the iso-curve u = value (direction 1) or
// v = value (direction 2).
int st_CalcCurveLength(const double adTol[3], NF_SURFACE* pz, int iDirection, double dValue, double t0, double t1,
                       double* pdLength)
{
    NW_CURVE* pzIso = nullptr;
    if (ax_nbsuvv(adTol, iDirection, dValue, pz, &pzIso) != 0)
        return ax_Fail("st_CalcCurveLength", 2, "nfNbsUvv");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const int iLen = nwLenNbs(&zTol, t0, t1, pzIso, pdLength);
    // Freed before the result is looked at, so a failed measurement does not leak the iso-curve.
    nwFreNbs(&pzIso);
    return iLen != 0 ? ax_Fail("st_CalcCurveLength", 3, "nwLenNbs") : 0;
}

template <class T>
int st_HandOut(const std::vector<T>& v, T** pp)
{
    // A null target means the caller does not want this array, which counts as success.
    if (pp == nullptr)
        return 0;
    T* p = nullptr;
    if (ax_calloc(v.size(), sizeof(T), reinterpret_cast<void**>(&p)) != 0 || p == nullptr)
        return 1;
    for (size_t i = 0; i < v.size(); ++i)
        p[i] = v[i];
    *pp = p;
    return 0;
}

int st_Main(const double adTol[3], const double adWindow[2], NF_SURFACE* pz, int* pnCount, int** ppiIdx,
            double** ppdLen, int** ppiKind)
{
    // Cleared ahead of the pointer check, so even return 1 leaves the optional arrays null.
    if (ppiIdx != nullptr)
        *ppiIdx = nullptr;
    if (ppdLen != nullptr)
        *ppdLen = nullptr;
    if (ppiKind != nullptr)
        *ppiKind = nullptr;
    if (pnCount == nullptr || adTol == nullptr || adWindow == nullptr || pz == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pnCount = 0;
    int ku = 0, kv = 0;
    if (ac_GetNbfOrder(pz, 0, &ku) != 0)
        return ax_Fail(NAME, 12, "ac_GetNbfOrder");
    if (ac_GetNbfOrder(pz, 1, &kv) != 0)
        return ax_Fail(NAME, 13, "ac_GetNbfOrder");
    int nu = 0, nv = 0;
    Array<double> zU, zV;
    if (gm_GetNbfKnots(adTol[1], pz, 0, &nu, &zU.p) != 0)
        return ax_Fail(NAME, 16, "gm_GetNbfKnots");
    if (gm_GetNbfKnots(adTol[1], pz, 1, &nv, &zV.p) != 0)
        return ax_Fail(NAME, 17, "gm_GetNbfKnots");
    if (nu < 2 || nv < 2)
        return 0;
    // Failure here is only a warning; the patches are examined all the same.
    if (ac_PrepareNbfPolynomial(pz) != 0)
        ax_Warn(NAME, 0, "ac_PrepareNbfPolynomial");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    std::vector<int> vIdx, vKind;
    std::vector<double> vLen;
    for (int i = 1; i < nu; ++i) {
        int32_t nMult = 0;
        if (nfSchMnt(&zTol, 0, zU.p[i], pz, &nMult) != 0)
            return ax_Fail(NAME, 31, "nfSchMnt");
        // The knot at the span's upper end decides. A cubic (order 4) needs multiplicity 2 or more
        // there, while at order 2 the limit is 0 and no span is skipped.
        if (nMult < ku - 2)
            continue;
        const double u0 = zU.p[i - 1], u1 = zU.p[i];
        for (int j = 1; j < nv; ++j) {
            if (nfSchMnt(&zTol, 1, zV.p[j], pz, &nMult) != 0)
                return ax_Fail(NAME, 32, "nfSchMnt");
            if (nMult < kv - 2)
                continue;
            const double v0 = zV.p[j - 1], v1 = zV.p[j];
            // The u test fills the first two lengths and the v test the last two, matching the
            // boundary order below.
            double adLen[4];
            int aiKind[2] = {0, 0};
            if (gr_CheckDgnOfNbf2(adTol, 0, 1, u0, u1, v0, v1, pz, adLen, &aiKind[0]) != 0)
                return ax_Fail(NAME, 33, "gr_CheckDgnOfNbf3");
            if (gr_CheckDgnOfNbf2(adTol, 1, 1, u0, u1, v0, v1, pz, adLen + 2, &aiKind[1]) != 0)
                return ax_Fail(NAME, 34, "gr_CheckDgnOfNbf3");
            // Boundary b: u = u0, u = u1, v = v0, v = v1.
            const double adValue[4] = {u0, u1, v0, v1};
            bool bMarked = false;
            for (int b = 0; b < 4; ++b) {
                // b / 2 picks the direction and b % 2 the bit: b = 3 tests value 2 in aiKind[1],
                // the boundary v = v1.
                if ((aiKind[b / 2] & (1 << (b % 2))) == 0)
                    continue;
                double dLen = 0.0;
                if (st_CalcCurveLength(adTol, pz, b < 2 ? 1 : 2, adValue[b], b < 2 ? v0 : u0, b < 2 ? v1 : u1,
                                       &dLen) != 0)
                    return ax_Fail(NAME, 22, "st_CalcCurveLength");
                // Both limits are exclusive, so a true pole of length 0 stays out even with a
                // lower limit of 0. Window (1e-5, 1e-2) takes 0.0005 and rejects 1e-6. Other
                // boundaries keep the length written by the degeneracy test.
                if (adWindow[0] < dLen && dLen < adWindow[1]) {
                    adLen[b] = dLen;
                    bMarked = true;
                }
            }
            if (!bMarked)
                continue;
            // Each patch adds 2 indices, 2 kinds and 4 lengths, and the final count is taken from
            // the kinds. The kinds also keep flagged boundaries whose length missed the window.
            vIdx.insert(vIdx.end(), {i - 1, j - 1});
            vKind.insert(vKind.end(), {aiKind[0], aiKind[1]});
            vLen.insert(vLen.end(), adLen, adLen + 4);
        }
    }
    if (vKind.empty())
        return 0;
    int *piIdx = nullptr, *piKind = nullptr;
    double* pdLen = nullptr;
    // The length copy is tried only after the index copy has succeeded, so on failure the indices
    // are all there is to free.
    if (st_HandOut(vIdx, ppiIdx != nullptr ? &piIdx : nullptr) != 0 ||
        st_HandOut(vLen, ppdLen != nullptr ? &pdLen : nullptr) != 0) {
        ax_free(reinterpret_cast<void**>(&piIdx));
        return ax_Fail(NAME, 21, "ax_calloc");
    }
    if (st_HandOut(vKind, ppiKind != nullptr ? &piKind : nullptr) != 0) {
        ax_free(reinterpret_cast<void**>(&piIdx));
        ax_free(reinterpret_cast<void**>(&pdLen));
        return ax_Fail(NAME, 22, "ax_calloc");
    }
    if (ppiIdx != nullptr)
        *ppiIdx = piIdx;
    if (ppdLen != nullptr)
        *ppdLen = pdLen;
    if (ppiKind != nullptr)
        *ppiKind = piKind;
    *pnCount = static_cast<int>(vKind.size() / 2);
    return 0;
}

} // namespace

int gm_CheckSurfacePatchDgn(const double adTol[3], const double adWindow[2], NF_SURFACE* pzSurface, int* pnCount,
                            int** ppiPatchIndices, double** ppdLengths, int** ppiKinds)
{
    try {
        return st_Main(adTol, adWindow, pzSurface, pnCount, ppiPatchIndices, ppdLengths, ppiKinds);
    } catch (const std::exception& e) {
        return ax_Fail(NAME, 99, e.what());
    } catch (...) {
        return ax_Fail(NAME, 99, "exception");
    }
}
