/*
 * Counts how often a surface's iso-parameter curves change their bend, by cutting curves at
 * sampled parameters and searching each for inflections. The analytic types leave early with
 * nothing; otherwise st_GetSamples picks the parameters and marks off poles, ax_nbsuvv cuts the
 * curve and the curve routine finds its points. Two of the entries work by patch through
 * st_GetNbfInfPntInfoInPatch, the third takes whole iso-curves. Results gather in vectors and
 * reach the caller's pointers only once every wanted array is allocated, so a failure leaves those
 * pointers null.
 */
#include "vuq_geometry/check/inflection/gm_GetNbfInflection.h"

#include "vuq_geometry/gm_Guard.h"

#include "vuq_geometry/check/ax_nbsuvv.h"
#include "vuq_geometry/check/inflection/gm_GetNbcInflectionPoints.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_record.h"

#include <exception>
#include <vector>

namespace {

const char* const NAME = "gm_GetNbfInflection";

// Types 1 to 5 and 8 end a query with success and a count of 0 before any sampling; the others,
// such as 6 and 7, are sampled.
bool st_IsSmoothAnalytic(int iType)
{
    return (iType >= 1 && iType <= 5) || iType == 8;
}

// Frees its array on scope exit, which covers the many early returns below. A copy would hold the
// same pointer and free it twice, so pass only .p on.
template <class T>
struct Array {
    T* p = nullptr;
    ~Array() { ax_free(reinterpret_cast<void**>(&p)); }
};

// A list handed out: room for 64, doubled until all fit.
template <class T>
int st_HandOut(const std::vector<T>& v, T** pp)
{
    if (pp == nullptr)
        return 0;
    // Capacity doubles from 64 until the list fits: 79 entries get room for 128. The caller must
    // go by the count, not by the size of the block.
    size_t nCap = 64;
    while (nCap < v.size())
        nCap *= 2;
    T* p = nullptr;
    if (ax_calloc(nCap, sizeof(T), reinterpret_cast<void**>(&p)) != 0 || p == nullptr)
        return 1;
    for (size_t i = 0; i < v.size(); ++i)
        p[i] = v[i];
    *pp = p;
    return 0;
}

// Parallel vectors: entry i of each describes the same point, so they must grow together.
struct PointList {
    std::vector<int> vDir;
    std::vector<double> vU, vV;
};

// Sample parameters of both directions, with pole samples marked off.
struct Samples {
    std::vector<double> vU, vV;
    size_t u0 = 0, u1 = 0, v0 = 0, v1 = 0;  // the samples kept: [u0, u1), [v0, v1)
};

// Returns 1 when the pole check fails and 2 when sampling fails; both callers turn these into
// codes of their own.
int st_GetSamples(const double adTol[3], NF_SURFACE* pz, Samples* ps)
{
    int iUPole = 0, iVPole = 0;
    if (gm_CheckNbfPole(adTol, pz, &iUPole, &iVPole) != 0)
        return 1;
    int32_t nU = 0, nV = 0;
    Array<double> zU, zV;
    if (gm_SamplePointsOnSurface(adTol[1], pz, pz->uord, pz->vord, &nU, &zU.p, &nV, &zV.p) != 0)
        return 2;
    ps->vU.assign(zU.p, zU.p + nU);
    ps->vV.assign(zV.p, zV.p + nV);
    // A pole flag of 1 or 3 drops the first sample, 2 or 3 the last. Nine u samples with flag 1
    // leave [1, 9), eight curves. With no samples at all the range is [1, 0) or [0, 0), and the
    // loops over it do not run.
    ps->u0 = (iUPole == 1 || iUPole == 3) ? 1 : 0;
    ps->u1 = ps->vU.size() - ((iUPole == 2 || iUPole == 3) && !ps->vU.empty() ? 1 : 0);
    ps->v0 = (iVPole == 1 || iVPole == 3) ? 1 : 0;
    ps->v1 = ps->vV.size() - ((iVPole == 2 || iVPole == 3) && !ps->vV.empty() ? 1 : 0);
    return 0;
}

// Owns one iso-curve for a single loop turn, so each is freed before the next is cut, also on an
// error return.
struct CurveOwner {
    NW_CURVE* p = nullptr;
    ~CurveOwner() { nwFreNbs(&p); }
};

// The inflection points of the sampled iso-curves through patch (j, k);
// the largest count on one iso-curve and its direction.
int st_GetNbfInfPntInfoInPatch(const double adTol[3], NF_SURFACE* pz, int j, int k, int* pnMax, int* piMaxDir,
                               PointList* pList)
{
    *pnMax = 0;
    *piMaxDir = -1;
    int iType = 0;
    if (ac_GetNbfType(pz, &iType) != 0)
        return 1;
    if (st_IsSmoothAnalytic(iType))
        return 0;
    Samples zs;
    const int iSamples = st_GetSamples(adTol, pz, &zs);
    if (iSamples != 0)
        return iSamples == 1 ? 2 : 4;
    int nKu = 0, nKv = 0;
    Array<double> zKu, zKv;
    if (gm_GetNbfKnots(adTol[1], pz, 0, &nKu, &zKu.p) != 0)
        return 5;
    if (gm_GetNbfKnots(adTol[1], pz, 1, &nKv, &zKv.p) != 0)
        return 6;
    // An index pair is valid only if both spans have an upper knot: 3 distinct knots allow j = 0
    // and 1. This must come before adK[iSpan + 1] is read below.
    if (j < 0 || k < 0 || j + 1 >= nKu || k + 1 >= nKv)
        return 5;
    const double z = adTol[1];
    for (int d = 0; d < 2; ++d) {
        const std::vector<double>& vt = d == 0 ? zs.vU : zs.vV;
        const size_t i0 = d == 0 ? zs.u0 : zs.v0, i1 = d == 0 ? zs.u1 : zs.v1;
        const double* adK = d == 0 ? zKu.p : zKv.p;
        // The fixed parameter must lie in the patch's span of direction d, while the iso-curve
        // runs in the other direction and is searched only in that span.
        const int iSpan = d == 0 ? j : k, iOther = d == 0 ? k : j;
        for (size_t i = i0; i < i1; ++i) {
            const double t = vt[i];
            // Samples on the patch's sides, within the coincidence tolerance, are left out: over
            // [0, 1] with samples 0, 0.5 and 1 only 0.5 is used. The break below relies on
            // ascending samples.
            if (t < adK[iSpan] + z)
                continue;
            if (t > adK[iSpan + 1] - z)
                break;
            CurveOwner zIso;
            if (ax_nbsuvv(adTol, d == 0 ? 1 : 2, t, pz, &zIso.p) != 0)
                return 11;
            int n = 0;
            double* pd = nullptr;
            if (gm_GetNbcInflectionPointsInSeg(zIso.p, iOther, &n, &pd) != 0)
                return 12;
            if (pList != nullptr)
                for (int m = 0; m < n; ++m) {
                    // The fixed parameter t goes to the side of direction d and the point found on
                    // the curve to the other, so vU and vV hold surface parameters either way.
                    pList->vDir.push_back(d);
                    pList->vU.push_back(d == 0 ? t : pd[m]);
                    pList->vV.push_back(d == 0 ? pd[m] : t);
                }
            // Freed even when n is 0, since the curve search may hand over an array whose points
            // were all dropped.
            ax_free(reinterpret_cast<void**>(&pd));
            // Strictly greater, so on a tie the earlier curve stays; with 2 inflections in both
            // directions the result is direction 0.
            if (n > *pnMax) {
                *pnMax = n;
                *piMaxDir = d;
            }
        }
    }
    return 0;
}

} // namespace

int gm_GetNbfInflection(const double adTol[3], NF_SURFACE* pzSurface, int iLimit, int* pnCount,
                        int** ppiPatchIndices, int** ppiDirections, int** ppiCounts)
{
    return GM_GUARD(NAME, [&] {
        for (int** pp : {ppiPatchIndices, ppiDirections, ppiCounts})
            if (pp != nullptr)
                *pp = nullptr;
        if (pnCount == nullptr || ppiDirections == nullptr || ppiCounts == nullptr || adTol == nullptr ||
            pzSurface == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        *pnCount = 0;
        int iType = 0;
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            return ax_Fail(NAME, 2, "ac_GetNbfType");
        if (st_IsSmoothAnalytic(iType))
            return 0;
        int nKu = 0, nKv = 0;
        Array<double> zKu, zKv;
        if (gm_GetNbfKnots(adTol[1], pzSurface, 0, &nKu, &zKu.p) != 0)
            return ax_Fail(NAME, 11, "gm_GetNbfKnots");
        if (gm_GetNbfKnots(adTol[1], pzSurface, 1, &nKv, &zKv.p) != 0)
            return ax_Fail(NAME, 12, "gm_GetNbfKnots");
        std::vector<int> vIdx, vDir, vCount;
        for (int j = 0; j + 1 < nKu; ++j)
            for (int k = 0; k + 1 < nKv; ++k) {
                // Each patch call samples the surface and fetches its knots anew, so the cost
                // grows with the number of patches.
                int nMax = 0, iDir = -1;
                if (st_GetNbfInfPntInfoInPatch(adTol, pzSurface, j, k, &nMax, &iDir, nullptr) != 0)
                    return ax_Fail(NAME, 21, "st_GetNbfInfPntInfoInPatch");
                if (nMax > iLimit) {
                    // Two indices per patch against one direction and one count: patch i has its
                    // pair at 2 * i and 2 * i + 1, and the count returned is that of vDir.
                    vIdx.insert(vIdx.end(), {j, k});
                    vDir.push_back(iDir);
                    vCount.push_back(nMax);
                }
            }
        if (vDir.empty())
            return 0;
        int* apiOut[3] = {nullptr, nullptr, nullptr};
        const std::vector<int>* apv[3] = {&vIdx, &vDir, &vCount};
        for (int a = 0; a < 3; ++a) {
            // The index pairs are optional, so their slot simply stays null; the other two were
            // checked on entry.
            if (a == 0 && ppiPatchIndices == nullptr)
                continue;
            if (ax_calloc(apv[a]->size(), sizeof(int), reinterpret_cast<void**>(&apiOut[a])) != 0 ||
                apiOut[a] == nullptr) {
                // Gives back the arrays already filled; slots not yet reached are still null.
                for (int*& p : apiOut)
                    ax_free(reinterpret_cast<void**>(&p));
                return ax_Fail(NAME, 31 + a, "ax_calloc");
            }
            for (size_t i = 0; i < apv[a]->size(); ++i)
                apiOut[a][i] = (*apv[a])[i];
        }
        if (ppiPatchIndices != nullptr)
            *ppiPatchIndices = apiOut[0];
        *ppiDirections = apiOut[1];
        *ppiCounts = apiOut[2];
        *pnCount = static_cast<int>(vDir.size());
        return 0;
    });
}

int gm_GetNbfInflection(const double adTol[3], NF_SURFACE* pzSurface, int j, int k, int* pnCount, int** ppiDirections,
                        double** ppdUs, double** ppdVs)
{
    return GM_GUARD(NAME, [&] {
        if (ppiDirections != nullptr)
            *ppiDirections = nullptr;
        for (double** pp : {ppdUs, ppdVs})
            if (pp != nullptr)
                *pp = nullptr;
        if (pnCount == nullptr || adTol == nullptr || pzSurface == nullptr) {
            ax_ErrorPush(NAME, 0, "NULL pointer", __FILE__, __LINE__);
            return 1;
        }
        *pnCount = 0;
        PointList z;
        int nMax = 0, iDir = -1;
        if (st_GetNbfInfPntInfoInPatch(adTol, pzSurface, j, k, &nMax, &iDir, &z) != 0)
            return ax_Fail(NAME, 2, "st_GetNbfInfPntInfoInPatch");
        if (z.vDir.empty())
            return 0;
        int* piDir = nullptr;
        double *pdU = nullptr, *pdV = nullptr;
        // A null target makes st_HandOut skip that array and report success, so unwanted lists
        // cost nothing. The locals keep a partial result from the caller until all three have
        // passed.
        if (st_HandOut(z.vDir, ppiDirections != nullptr ? &piDir : nullptr) != 0 ||
            st_HandOut(z.vU, ppdUs != nullptr ? &pdU : nullptr) != 0 ||
            st_HandOut(z.vV, ppdVs != nullptr ? &pdV : nullptr) != 0) {
            ax_free(reinterpret_cast<void**>(&piDir));
            ax_free(reinterpret_cast<void**>(&pdU));
            ax_free(reinterpret_cast<void**>(&pdV));
            return ax_Fail(NAME, 2, "st_AddErrorPntToList");
        }
        if (ppiDirections != nullptr)
            *ppiDirections = piDir;
        if (ppdUs != nullptr)
            *ppdUs = pdU;
        if (ppdVs != nullptr)
            *ppdVs = pdV;
        *pnCount = static_cast<int>(z.vDir.size());
        return 0;
    });
}

// Counts over the full length of each iso-curve, so samples lying on knots are used here, unlike
// in the patch queries.
int gm_GetNbfInflection(const double adTol[3], NF_SURFACE* pzSurface, int iLimit, int* pnCount, int** ppiDirections,
                        double** ppdParams, int** ppiCounts)
{
    return GM_GUARD(NAME, [&] {
        if (ppiDirections != nullptr)
            *ppiDirections = nullptr;
        if (ppdParams != nullptr)
            *ppdParams = nullptr;
        if (ppiCounts != nullptr)
            *ppiCounts = nullptr;
        if (pnCount == nullptr || ppiDirections == nullptr || ppdParams == nullptr || ppiCounts == nullptr ||
            adTol == nullptr || pzSurface == nullptr) {
            ax_ErrorPush(NAME, 0, "NULL pointer", __FILE__, __LINE__);
            return 1;
        }
        *pnCount = 0;
        int iType = 0;
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            return ax_Fail(NAME, 2, "ac_GetNbfType");
        if (st_IsSmoothAnalytic(iType))
            return 0;
        Samples zs;
        const int iSamples = st_GetSamples(adTol, pzSurface, &zs);
        if (iSamples != 0)
            return ax_Fail(NAME, iSamples == 1 ? 3 : 14, iSamples == 1 ? "gm_CheckNbfPole" : "gm_SamplePointsOnSurface");
        std::vector<int> vDir, vCount;
        std::vector<double> vParam;
        for (int d = 0; d < 2; ++d) {
            const std::vector<double>& vt = d == 0 ? zs.vU : zs.vV;
            for (size_t i = d == 0 ? zs.u0 : zs.v0; i < (d == 0 ? zs.u1 : zs.v1); ++i) {
                CurveOwner zIso;
                // The direction shifts the codes by 10: a failed cut gives 21 at fixed u and 31 at
                // fixed v, a failed count 22 and 32.
                if (ax_nbsuvv(adTol, d == 0 ? 1 : 2, vt[i], pzSurface, &zIso.p) != 0)
                    return ax_Fail(NAME, 21 + 10 * d, "ax_nbsuvv");
                int n = 0;
                // Only the number matters here, so no parameter array is requested and none has to
                // be freed.
                if (gm_GetNbcInflectionPoints(zIso.p, &n, nullptr) != 0)
                    return ax_Fail(NAME, 22 + 10 * d, "gm_GetNbcInflectionPoints");
                if (n > iLimit) {
                    vDir.push_back(d);
                    vParam.push_back(vt[i]);
                    vCount.push_back(n);
                }
            }
        }
        if (vDir.empty())
            return 0;
        int *piDir = nullptr, *piCount = nullptr;
        double* pdParam = nullptr;
        if (st_HandOut(vDir, &piDir) != 0 || st_HandOut(vParam, &pdParam) != 0 || st_HandOut(vCount, &piCount) != 0) {
            ax_free(reinterpret_cast<void**>(&piDir));
            ax_free(reinterpret_cast<void**>(&pdParam));
            ax_free(reinterpret_cast<void**>(&piCount));
            return ax_Fail(NAME, 23, "st_AddErrorIsoToList");
        }
        *ppiDirections = piDir;
        *ppdParams = pdParam;
        *ppiCounts = piCount;
        *pnCount = static_cast<int>(vDir.size());
        return 0;
    });
}
