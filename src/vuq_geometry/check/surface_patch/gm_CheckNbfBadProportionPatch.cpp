/*
 * Lists the knot-span patches of a NURBS surface that are much longer in one parameter direction
 * than in the other. Iso-curves are first cut at the distinct knots and span middles in both
 * directions. Each patch is then judged by three part lengths along u and three along v, taken
 * from the curves that bound and halve it. Patches past the ratio go into growing arrays, which
 * are passed to the caller after each append, so an error return part way still leaves the caller
 * owning what was found.
 */
#include "vuq_geometry/check/surface_patch/gm_CheckNbfBadProportionPatch.h"

#include "vuq_geometry/check/surface_patch/st_PatchNet.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "gr_geometry/routines/evaluation/ax_CheckOneSegCurveLengthIsSmall.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_construct.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The four arrays run in parallel and share the capacity nCap. There is no destructor because the
// arrays end up with the caller.
struct List {
    int* piU = nullptr;
    int* piV = nullptr;
    int* piDir = nullptr;
    double* pdRatio = nullptr;
    int nCap = 0;
};

// Leaves the old block allocated when it replaces *pp, so the caller must still hold the old
// pointer and free it. On failure *pp is unchanged.
template <class T>
int st_Grow(T** pp, int nOld, int nNew)
{
    T* p = nullptr;
    if (ax_calloc(nNew, sizeof(T), reinterpret_cast<void**>(&p)) != 0)
        return 1;
    if (nOld > 0)
        std::copy(*pp, *pp + nOld, p);
    *pp = p;
    return 0;
}

// Appends one patch; on a failed growth the previous arrays stay.
int st_AddErrorPatchToList(int* pnCount, List* pz, int iu, int iv, int iDir, double dRatio)
{
    const char* const acName = "st_AddErrorPatchToList";
    if (pnCount == nullptr || pz == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // Capacity goes 0, 64, 128 and so on. The error base tells the first allocation (11) from a
    // later growth (21).
    if (*pnCount >= pz->nCap) {
        const int nNew = pz->nCap == 0 ? 64 : 2 * pz->nCap, iBase = pz->nCap == 0 ? 11 : 21;
        // Growth works on a copy of the struct, so *pz keeps its valid old arrays until all four
        // new ones exist.
        List z = *pz;
        if (st_Grow(&z.piU, *pnCount, nNew) != 0)
            return ax_Fail(acName, iBase, "ax_calloc");
        if (st_Grow(&z.piV, *pnCount, nNew) != 0) {
            ax_free(reinterpret_cast<void**>(&z.piU));
            return ax_Fail(acName, iBase + 1, "ax_calloc");
        }
        if (st_Grow(&z.piDir, *pnCount, nNew) != 0 || st_Grow(&z.pdRatio, *pnCount, nNew) != 0) {
            ax_free(reinterpret_cast<void**>(&z.piU));
            ax_free(reinterpret_cast<void**>(&z.piV));
            // If piDir itself failed to grow, z.piDir is still the old array that *pz uses, and
            // freeing it would leave *pz dangling. It differs only when pdRatio was the one that
            // failed.
            if (z.piDir != pz->piDir)
                ax_free(reinterpret_cast<void**>(&z.piDir));
            return ax_Fail(acName, iBase + 2, "ax_calloc");
        }
        ax_free(reinterpret_cast<void**>(&pz->piU));
        ax_free(reinterpret_cast<void**>(&pz->piV));
        ax_free(reinterpret_cast<void**>(&pz->piDir));
        ax_free(reinterpret_cast<void**>(&pz->pdRatio));
        *pz = z;
        pz->nCap = nNew;
    }
    pz->piU[*pnCount] = iu;
    pz->piV[*pnCount] = iv;
    pz->piDir[*pnCount] = iDir;
    pz->pdRatio[*pnCount] = dRatio;
    ++*pnCount;
    return 0;
}

// Frees the knot values on every way out of the check, early error returns included.
struct KnotArray {
    double* p = nullptr;
    ~KnotArray() { ax_free(reinterpret_cast<void**>(&p)); }
};

} // namespace

int gm_CheckNbfBadAspectPatch(const double adTol[3], NF_SURFACE* pzSurface, double dRatio, int* pnCount,
                              int** ppiUSpans, int** ppiVSpans, int** ppiDirections, double** ppdRatios)
{
    const char* const acName = "gm_CheckNbfBadAspectPatch";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // Outputs are cleared before the null test, so a refused call still resets those that were
        // passed.
        if (pnCount != nullptr)
            *pnCount = 0;
        for (int** pp : {ppiUSpans, ppiVSpans, ppiDirections})
            if (pp != nullptr)
                *pp = nullptr;
        if (ppdRatios != nullptr)
            *ppdRatios = nullptr;
        if (adTol == nullptr || pzSurface == nullptr || pnCount == nullptr || ppiUSpans == nullptr ||
            ppiVSpans == nullptr || ppiDirections == nullptr || ppdRatios == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // Written as a negated comparison so that a NaN ratio is refused too.
        if (!(dRatio >= 1.0))
            return ax_Fail(acName, 2, "invalid threshold ratio");
        // The orders are passed on to the length routine: kv for curves running along v, ku for
        // those along u.
        int32_t ku = 0, kv = 0;
        if (nfGetInt(pzSurface, &ku, &kv, nullptr, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, 11, "nfGetInt");
        int nKu = 0, nKv = 0;
        KnotArray zKu, zKv;
        if (gm_GetNbfKnots(adTol[1], pzSurface, 0, &nKu, &zKu.p) != 0)
            return ax_Fail(acName, 12, "gm_GetNbfKnots");
        if (gm_GetNbfKnots(adTol[1], pzSurface, 1, &nKv, &zKv.p) != 0)
            return ax_Fail(acName, 13, "gm_GetNbfKnots");
        // Fewer than two distinct knots in a direction leave no span to measure, which gives an
        // empty list and no error.
        if (nKu < 2 || nKv < 2)
            return 0;
        const ZB_TOL zTol = patchnet::Tol(adTol);
        // Iso-curves at every distinct knot and span middle: index 2 i at
        // knot i, 2 i + 1 in the middle of span i.
        auto Iso = [&](int iDir, const double* pdK, int nK, std::vector<na::CurveHolder>* pv) -> bool {
            *pv = std::vector<na::CurveHolder>(2 * nK - 1);
            // For knots 0, 0.5 and 1 this makes five curves, at 0, 0.25, 0.5, 0.75 and 1.
            // Neighbouring spans share the curve at their common knot.
            for (int i = 0; i < 2 * nK - 1; ++i) {
                const double t = i % 2 == 0 ? pdK[i / 2] : 0.5 * (pdK[i / 2] + pdK[i / 2 + 1]);
                if (nfNbsUvv(&zTol, iDir == 0 ? 1 : 2, iDir == 0 ? t : 0.0, iDir == 0 ? 0.0 : t, pzSurface,
                             (*pv)[i].Out()) != 0)
                    return false;
            }
            return true;
        };
        std::vector<na::CurveHolder> vAlongV, vAlongU;
        if (!Iso(0, zKu.p, nKu, &vAlongV))
            return ax_Fail(acName, 22, "nfNbsUvv");
        if (!Iso(1, zKv.p, nKv, &vAlongU))
            return ax_Fail(acName, 26, "nfNbsUvv");
        List zList;
        int nCount = 0;
        // Must run after each append, since growth frees the old arrays and would leave the
        // caller's pointers stale. It also covers the length failures below, which return without
        // calling it.
        auto HandOut = [&]() {
            *pnCount = nCount;
            *ppiUSpans = zList.piU;
            *ppiVSpans = zList.piV;
            *ppiDirections = zList.piDir;
            *ppdRatios = zList.pdRatio;
        };
        for (int j = 0; j + 1 < nKu; ++j)
            for (int c = 0; c + 1 < nKv; ++c) {
                double adV[3], adU[3];
                // e = 0, 1, 2 takes the curve at the start, middle and end of the span, each
                // measured between the two knots that bound the patch in the other direction.
                for (int e = 0; e < 3; ++e) {
                    if (gr_CalculatePartCurveLengthByPassPoints(adTol, vAlongV[2 * j + e].Get(), zKv.p[c],
                                                                zKv.p[c + 1], kv, &adV[e]) != 0)
                        return ax_Fail(acName, 41, "ax_CheckOneSegCurveLengthIsSmall");
                    if (gr_CalculatePartCurveLengthByPassPoints(adTol, vAlongU[2 * c + e].Get(), zKu.p[j],
                                                                zKu.p[j + 1], ku, &adU[e]) != 0)
                        return ax_Fail(acName, 42, "ax_CheckOneSegCurveLengthIsSmall");
                }
                const double dMinV = *std::min_element(adV, adV + 3), dMaxV = *std::max_element(adV, adV + 3);
                const double dMinU = *std::min_element(adU, adU + 3), dMaxU = *std::max_element(adU, adU + 3);
                int iDir = -1;
                double q = 0.0;
                // The shortest length one way must beat the longest the other way, so a patch long
                // on one side only is not listed. The first test also keeps the divisor above
                // zero. A 10 x 1 patch gives q = 0.1: below 1/5, so listed for ratio 5, but not
                // below 1/12 for ratio 12.
                if (dMinV > dMaxU && dMaxU / dMinV < 1.0 / dRatio) {
                    iDir = 1;
                    q = dMaxU / dMinV;
                } else if (dMinU > dMaxV && dMaxV / dMinU < 1.0 / dRatio) {
                    iDir = 0;
                    q = dMaxV / dMinU;
                }
                if (iDir < 0)
                    continue;
                // The span indices are looked up at the patch middle, where the parameters lie
                // strictly between knots and so belong to one span.
                int32_t iu = 0, iv = 0;
                if (nfGetIs(&zTol, 0, 0.5 * (zKu.p[j] + zKu.p[j + 1]), 0.5 * (zKv.p[c] + zKv.p[c + 1]), &iu, &iv,
                            pzSurface) != 0) {
                    HandOut();
                    return ax_Fail(acName, iDir == 1 ? 51 : 53, "nfGetIs");
                }
                const int iRc = st_AddErrorPatchToList(&nCount, &zList, iu, iv, iDir, q);
                HandOut();
                // The outputs are already set at this point, so patches listed before a failed
                // growth still reach the caller.
                if (iRc != 0)
                    return ax_Fail(acName, iDir == 1 ? 52 : 54, "st_AddErrorPatchToList");
            }
        return 0;
    });
}
