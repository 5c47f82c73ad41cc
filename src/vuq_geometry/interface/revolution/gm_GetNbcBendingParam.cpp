/*
 * Finds the bends of a curve by walking its sampled tangents against a reference direction that
 * moves only when a bend is recorded. The public function wraps st_Bending and turns exceptions
 * into code 99. st_Bending takes parameters and derivatives from st_Sample, collects the bends in
 * a buffer it owns, and hands that buffer over once no step can fail any more.
 */
#include "vuq_geometry/interface/revolution/gm_GetNbcBendingParam.h"

#include "vuq_geometry/check/mesh/gm_IsPointNearFromCurve.h"

#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <exception>
#include <vector>

namespace {

const char* const s_acName = "gm_GetNbcBendingParam";

// Owns one ax_ buffer, so every early return releases it. Copying is disabled because two owners
// would free the same memory.
struct st_Params {
    double* p = nullptr;
    st_Params() = default;
    st_Params(const st_Params&) = delete;
    st_Params& operator=(const st_Params&) = delete;
    ~st_Params() { ax_free(reinterpret_cast<void**>(&p)); }
};

// Sample parameters and first derivatives. 0; 1 sampling.
int st_Sample(const NW_CURVE* pzCurve, std::vector<double>& aT, std::vector<double>& aD1)
{
    st_Params zParams, zPoints, zFirst;
    int n = 0;
    // The sampler prepares the curve's polynomial form; the geometry stays.
    if (gm_GenerateSamplePointForCurve(const_cast<NW_CURVE*>(pzCurve), 2, &n, &zParams.p, &zPoints.p, &zFirst.p,
                                       nullptr) != 0)
        return 1;
    aT.assign(zParams.p, zParams.p + n);
    // Three values per sample: the derivative of sample i starts at index 3 * i.
    aD1.assign(zFirst.p, zFirst.p + 3 * static_cast<size_t>(n));
    return 0;
}

int st_Bending(const double adTol[3], double dAngle, const NW_CURVE* pzCurve, int* pnBends, double** ppdBends,
               double* pdTotal)
{
    if (pnBends == nullptr)
        return ax_Fail(s_acName, 1, "NULL pointer");
    *pnBends = 0;
    if (ppdBends != nullptr)
        *ppdBends = nullptr;
    if (pdTotal != nullptr)
        *pdTotal = 0.0;
    if (adTol == nullptr || pzCurve == nullptr)
        return ax_Fail(s_acName, 1, "NULL pointer");
    const double Z = adTol[1];
    std::vector<double> aT, aD1;
    if (st_Sample(pzCurve, aT, aD1) != 0)
        return ax_Fail(s_acName, 31, "gm_GenerateSamplePointForCurve");
    const int n = static_cast<int>(aT.size());
    if (n <= 1)
        return ax_Fail(s_acName, 32, "invalid num of sample points");
    st_Params zBends;
    // n slots are enough, since at most the n - 2 inner samples can be bends.
    if (ax_calloc(static_cast<size_t>(n), sizeof(double), reinterpret_cast<void**>(&zBends.p)) != 0)
        return ax_Fail(s_acName, 33, "ax_calloc");
    double R[3], T[3];
    if (hxVecUnt(Z, &aD1[0], R) != 0)
        return ax_Fail(s_acName, 34, "zero tangent");
    int nBends = 0;
    double dTotal = 0.0;
    for (int i = 1; i <= n - 2; ++i) {
        if (hxVecUnt(Z, &aD1[3 * i], T) != 0)
            return ax_Fail(s_acName, 41, "zero tangent");
        double dPhi = 0.0;
        if (hxVecRad(Z, R, T, &dPhi) != 0)
            return ax_Fail(s_acName, 42, "hxVecRad");
        // The slack Z lets a turn equal to the limit count. With a limit of 20 degrees and
        // tangents at 0, 8, 16, 24 and 40 degrees, only 24 is a bend: 40 is just 16 past the new
        // reference.
        if (dPhi > dAngle - Z) {
            zBends.p[nBends++] = aT[i];
            // The reference moves only here, so small turns between samples add up until they
            // reach the limit.
            R[0] = T[0], R[1] = T[1], R[2] = T[2];
            // The total sums the turns from one reference to the next. A swing below the limit
            // that comes back before the next bend adds nothing.
            dTotal += dPhi;
        }
    }
    // The remaining turn needs the last tangent, so a zero tangent there is an error only when the
    // total is asked for.
    if (pdTotal != nullptr) {
        if (hxVecUnt(Z, &aD1[3 * (n - 1)], T) != 0)
            return ax_Fail(s_acName, 51, "zero tangent");
        double dPhi = 0.0;
        if (hxVecRad(Z, R, T, &dPhi) != 0)
            return ax_Fail(s_acName, 52, "hxVecRad");
        dTotal += dPhi;
    }
    *pnBends = nBends;
    if (ppdBends != nullptr) {
        *ppdBends = zBends.p;
        // The caller owns the buffer now. Clearing the member keeps the destructor from freeing
        // it.
        zBends.p = nullptr;
    }
    if (pdTotal != nullptr)
        *pdTotal = dTotal;
    return 0;
}

} // namespace

int gm_GetNbcBendingParam(const double adTol[3], double dAngle, const NW_CURVE* pzCurve, int* pnBends,
                          double** ppdBends, double* pdTotal)
{
    try {
        return st_Bending(adTol, dAngle, pzCurve, pnBends, ppdBends, pdTotal);
    } catch (const std::exception& e) {
        ax_ErrorPush(s_acName, 99, e.what(), __FILE__, __LINE__);
    } catch (...) {
        ax_ErrorPush(s_acName, 99, "exception", __FILE__, __LINE__);
    }
    if (pnBends != nullptr)
        *pnBends = 0;
    if (ppdBends != nullptr)
        ax_free(reinterpret_cast<void**>(ppdBends));
    return 99;
}
