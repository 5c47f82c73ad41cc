/*
 * Finds neighbouring knot curves of a surface that lie closer together than the fitting tolerance,
 * first in u and then in v. For each direction st_SearchOneDirection extracts the curve at every
 * distinct knot and measures it against the next one; the hits collect in an st_Result, which
 * st_HandOut copies into arrays for the caller. Both searches finish before anything is handed
 * out, so a failed search leaves both counts at zero.
 */
#include "vuq_geometry/interface/query/mkCheckNarrowPatch.h"

#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/interface/query/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

const char* const s_acName = "mkCheckNarrowPatch2";

// Lets every early return of the search release the curves extracted so far.
struct st_CurveDeleter {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using st_CurvePtr = std::unique_ptr<NW_CURVE, st_CurveDeleter>;

// Parallel lists: vi[n] is the index of the first curve of a close pair and vd[n] the distance of
// that pair.
struct st_Result {
    std::vector<int> vi;
    std::vector<double> vd;
};

// Compares start with start and end with end, so both curves are taken to run the same way. False
// means that an evaluation failed; the answer itself is in *pbApart.
bool st_EndsApart(const ZB_TOL& zTol, const NW_CURVE* a, const NW_CURVE* b, bool* pbApart)
{
    // The valid range runs from knot[mord - 1] to knot[ncpnt]: knot[3] to knot[6] for order 4 with
    // 6 control points.
    const double adA[2] = {a->knot[a->mord - 1], a->knot[a->ncpnt]};
    const double adB[2] = {b->knot[b->mord - 1], b->knot[b->ncpnt]};
    *pbApart = false;
    for (int k = 0; k < 2; ++k) {
        double p[3], q[3];
        if (nwGtPtVc(&zTol, 0, adA[k], a, p, nullptr, nullptr) != 0 ||
            nwGtPtVc(&zTol, 0, adB[k], b, q, nullptr, nullptr) != 0)
            return false;
        if (std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2])) >
            zTol.fittol)
            *pbApart = true;
    }
    return true;
}

// Direction 0: the curves of fixed u at the distinct u knots.
int st_SearchOneDirection(const double adTol[3], const NF_SURFACE* pz, int iDir, int iKind, st_Result* pzOut)
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const double* adKnot = iDir == 0 ? pz->uknot : pz->vknot;
    const int32_t iOrd = iDir == 0 ? pz->uord : pz->vord;
    const int32_t nCpnt = iDir == 0 ? pz->ucpnt : pz->vcpnt;
    double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
    if (gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1) != 0)
        return 11;
    std::vector<double> vKnot;
    // A knot counts only when it lies more than undflw above the last one kept, or a multiple knot
    // would pair a curve with itself. For order 4 with 6 control points, knots 0 0 0 0 1 1 2 2 2 2
    // give 0, 1, 2 and so two pairs.
    for (int32_t i = iOrd - 1; i <= nCpnt; ++i)
        if (vKnot.empty() || adKnot[i] - vKnot.back() > zTol.undflw)
            vKnot.push_back(adKnot[i]);
    std::vector<st_CurvePtr> vIso;
    for (double t : vKnot) {
        NW_CURVE* pzIso = nullptr;
        const int iRc = iDir == 0 ? nfcNbsUvv(&zTol, 1, t, v0, pz, &pzIso) : nfcNbsUvv(&zTol, 2, u0, t, pz, &pzIso);
        // Wrapped before the code is tested, so that a curve left by a failed call is freed too.
        vIso.emplace_back(pzIso);
        if (iRc != 0 || pzIso == nullptr)
            return 12;
    }
    for (size_t i = 0; i + 1 < vIso.size(); ++i) {
        NW_CURVE* a = vIso[i].get();
        NW_CURVE* b = vIso[i + 1].get();
        if (iKind == MK_NARROW_MAXIMUM) {
            bool bApart = false;
            if (!st_EndsApart(zTol, a, b, &bApart))
                return 21;
            // In the maximum kind, matching ends more than fittol apart rule the pair out before
            // any distance is computed.
            if (bApart)
                continue;
        }
        const int iMode = iKind == MK_NARROW_MAXIMUM ? GM_DIST_MAXIMUM : GM_DIST_MINIMUM;
        double d = 0.0;
        if (gm_CalcDistBetweenTwoNbc3(adTol, zTol.fittol, 1, a, b, iMode, &d, nullptr, nullptr, nullptr) != 0)
            return 22;
        if (!(d < zTol.fittol))
            continue;
        // The maximum is taken both ways, since the farthest point of a from b need not match that
        // of b from a. With fittol 0.02, 0.01 one way and 0.03 back give 0.03, and the pair is
        // dropped.
        if (iKind == MK_NARROW_MAXIMUM) {
            double dBack = 0.0;
            if (gm_CalcDistBetweenTwoNbc3(adTol, zTol.fittol, 1, b, a, iMode, &dBack, nullptr, nullptr, nullptr) != 0)
                return 23;
            d = std::fmax(d, dBack);
            if (!(d < zTol.fittol))
                continue;
        }
        // The index counts distinct knots, not places in the surface's knot array: with 0, 1, 2
        // kept, index 1 is the strip from 1 to 2.
        pzOut->vi.push_back(static_cast<int>(i));
        pzOut->vd.push_back(d);
    }
    return 0;
}

// Hands the result of one direction out.
int st_HandOut(const st_Result& z, int* pn, int** ppi, double** ppd)
{
    *pn = static_cast<int>(z.vi.size());
    // Without hits the caller's array pointers are not written, so the count must be looked at
    // first.
    if (z.vi.empty())
        return 0;
    void* pvI = nullptr;
    void* pvD = nullptr;
    // A null ppi or ppd declines that array. Both allocations come before either output is
    // written, so a failure hands out neither.
    if ((ppi != nullptr && ax_calloc(z.vi.size(), sizeof(int), &pvI) != 0) ||
        (ppd != nullptr && ax_calloc(z.vd.size(), sizeof(double), &pvD) != 0)) {
        ax_free(&pvI);
        ax_free(&pvD);
        return 1;
    }
    if (ppi != nullptr) {
        std::memcpy(pvI, z.vi.data(), z.vi.size() * sizeof(int));
        *ppi = static_cast<int*>(pvI);
    }
    if (ppd != nullptr) {
        std::memcpy(pvD, z.vd.data(), z.vd.size() * sizeof(double));
        *ppd = static_cast<double*>(pvD);
    }
    return 0;
}

} // namespace

int mkCheckNarrowPatch2(const double adTol[3], const NF_SURFACE* pzSurface, int iKind, int* pnU, int** ppiU,
                        double** ppdU, int* pnV, int** ppiV, double** ppdV)
{
    if (adTol == nullptr || pzSurface == nullptr || pnU == nullptr || pnV == nullptr) {
        ax_ErrorPush(s_acName, 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    if (iKind != MK_NARROW_MINIMUM && iKind != MK_NARROW_MAXIMUM) {
        ax_ErrorPush(s_acName, 4, "Invalid parameter flag", __FILE__, __LINE__);
        return 4;
    }
    *pnU = *pnV = 0;
    st_Result zU, zV;
    // The search's own codes end here: any failure becomes 11 for u and 12 for v.
    if (st_SearchOneDirection(adTol, pzSurface, 0, iKind, &zU) != 0) {
        ax_ErrorPush(s_acName, 11, "st_CheckNarrowPatchInU", __FILE__, __LINE__);
        return 11;
    }
    if (st_SearchOneDirection(adTol, pzSurface, 1, iKind, &zV) != 0) {
        ax_ErrorPush(s_acName, 12, "st_CheckNarrowPatchInV", __FILE__, __LINE__);
        return 12;
    }
    if (st_HandOut(zU, pnU, ppiU, ppdU) != 0) {
        *pnU = 0;
        ax_ErrorPush(s_acName, 11, "ax_calloc", __FILE__, __LINE__);
        return 11;
    }
    if (st_HandOut(zV, pnV, ppiV, ppdV) != 0) {
        // Nothing is handed out on failure.
        if (ppiU != nullptr && *pnU != 0) {
            // The u arrays were already handed out and must be taken back. The test on *pnU
            // matters because with a zero count *ppiU still holds the caller's own value, which
            // must not be freed.
            void* pv = *ppiU;
            ax_free(&pv);
            *ppiU = nullptr;
        }
        if (ppdU != nullptr && *pnU != 0) {
            void* pv = *ppdU;
            ax_free(&pv);
            *ppdU = nullptr;
        }
        *pnU = *pnV = 0;
        ax_ErrorPush(s_acName, 12, "ax_calloc", __FILE__, __LINE__);
        return 12;
    }
    return 0;
}
