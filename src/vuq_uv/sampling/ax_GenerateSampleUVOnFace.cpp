/*
 * Samples a trimmed face in UV by laying iso lines across it and keeping the surface's sample
 * parameters that fall inside. The box of the face's first loop selects the direction and limits
 * the iso values. Along a line, paired loop crossings give the inside stretches; if the crossings
 * are uncertain, the samples are tested one by one. The points are gathered in one vector and
 * copied out at the end, so the caller's count and pointer are written only on success.
 */
#include "vuq_uv/sampling/ax_GenerateSampleUVOnFace.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_GenerateSamplingPointsOnFace2.h"
#include "vuq_uv/ax_cluvmm.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/query/ax_CheckUvPntIsInFace.h"
#include "vuq_uv/query/ax_GetUvTolForFace.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_construct.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

const char* const NAME = "ax_GenerateSampleUVOnFace2";

// Samples per knot span in one direction (0 u, 1 v): the order, three times
// that for a rational direction.
int st_GetSampleNumInOneSegment(const NF_SURFACE* pzSurface, int iDir, int* pnCount)
{
    static const char* const NAME_NUM = "st_GetSampleNumInOneSegment";
    if (pzSurface == nullptr || pnCount == nullptr)
        return ax_Fail(NAME_NUM, 1, "Null pointer");
    int32_t iu = 0, iv = 0, nu = 0, nv = 0, ku = 0, kv = 0;
    if (nfGetInt(pzSurface, &iu, &iv, &nu, &nv, &ku, &kv) != 0)
        return ax_Fail(NAME_NUM, 2, "nfGetInt");
    // Rationality is read for the requested direction alone: order 4 gives 4 samples per span, or
    // 12 if that direction is rational.
    int iRational = 0;
    if (ac_GetNbfRational(pzSurface, iDir, &iRational) != 0)
        return ax_Fail(NAME_NUM, 3, "ac_GetNbfRational");
    *pnCount = (iDir == 0 ? iu : iv) * (iRational == 1 ? 3 : 1);
    return 0;
}

// The surface's sample parameters in one direction, per-span count given.
int st_Samples(const double adTol[3], NF_SURFACE* pzSurface, int iDir, int nPerSpan, std::vector<double>* pv)
{
    int32_t nU = 0, nV = 0;
    double* pdU = nullptr;
    double* pdV = nullptr;
    // The call samples both directions together, so the one not wanted is asked for a single
    // sample per span and its array is then dropped.
    const int iRc = gm_SamplePointsOnSurface_opt(adTol[1], pzSurface, 0, iDir == 0 ? nPerSpan : 1,
                                                 iDir == 1 ? nPerSpan : 1, &nU, &pdU, &nV, &pdV);
    if (iRc == 0) {
        if (iDir == 0)
            pv->assign(pdU, pdU + nU);
        else
            pv->assign(pdV, pdV + nV);
    }
    // Both arrays are freed on failure as well as on success, after the wanted one has been
    // copied.
    void* p = pdU;
    ax_free(&p);
    p = pdV;
    ax_free(&p);
    return iRc;
}

int st_GenerateSampleUVOnFace(const double adTol[3], const double adUvTol[2], AX_ELEMENT* pzFace, NF_SURFACE* pzSurface,
                              int bIncludeBoundary, int iDir, const std::vector<double>& vIso,
                              std::vector<std::array<double, 2>>* pvSample)
{
    static const char* const NAME_GEN = "st_GenerateSampleUVOnFace";
    // Lines with a fixed value in iDir run in the other direction, so the count and the sample
    // parameters are taken from there.
    const int iAlong = iDir == 0 ? 1 : 0;
    int nPerSpan = 0;
    if (st_GetSampleNumInOneSegment(pzSurface, iAlong, &nPerSpan) != 0)
        return ax_Fail(NAME_GEN, 1, "st_GetSampleNumInOneSegment");
    std::vector<double> vS;
    // An empty list is refused because its first and last values are read for the pairs below.
    if (st_Samples(adTol, pzSurface, iAlong, nPerSpan, &vS) != 0 || vS.empty())
        return ax_Fail(NAME_GEN, 2, "gm_SamplePointsOnSurface_opt");
    const double dUvTol = adUvTol[0];
    for (double t : vIso) {
        std::vector<double> vHits, vW;
        const int iRc = ax_CalcIntUvIsoLineAndUvcsInFace(adTol, 1, pzFace, iDir, t, &vHits);
        if (iRc > 0)
            return ax_Fail(NAME_GEN, 3, "ax_CalcIntUvIsoLineAndUvcsInFace");
        if (iRc == 0) {
            // Hits are taken two at a time as the entry into and exit from the face.
            for (size_t p = 0; p + 1 < vHits.size(); p += 2) {
                double a = vHits[p], b = vHits[p + 1];
                // A stretch starting at or after the last sample adds no points, only a warning;
                // the next test does the same for one ending at or before the first sample.
                if (a >= vS.back()) {
                    ax_Warn(NAME_GEN, 0, "invalid adIntParam[0]");
                    continue;
                }
                if (b <= vS.front()) {
                    ax_Warn(NAME_GEN, 0, "invalid adIntParam[1]");
                    continue;
                }
                // The ends can become samples themselves further down, so they are first limited
                // to the sampled range.
                if (bIncludeBoundary != 0) {
                    a = std::max(a, vS.front());
                    b = std::min(b, vS.back());
                }
                std::vector<double> vPair;
                for (double s : vS)
                    if (a <= s && s <= b)
                        vPair.push_back(s);
                // A stretch that falls between two samples still gets one point. With samples 0,
                // 0.5, 1 and the stretch [0.6, 0.9], that point is 0.75.
                if (vPair.empty())
                    vPair.push_back(0.5 * (a + b));
                if (bIncludeBoundary != 0) {
                    // An end is added only if the nearest kept sample is farther away than the
                    // tolerance, which avoids near duplicates. For the stretch [0, 0.25] and
                    // samples 0, 0.5, 1, the sample 0 already serves as the start and 0.25 is
                    // appended.
                    if (vPair.front() > a + dUvTol)
                        vPair.insert(vPair.begin(), a);
                    if (vPair.back() < b - dUvTol)
                        vPair.push_back(b);
                }
                vW.insert(vW.end(), vPair.begin(), vPair.end());
            }
        } else {
            // Odd or uncertain crossings: each along-sample by a ray to a
            // point beyond the range on the farther iso side.
            double dTol0 = 0;
            if (ax_GetTolByIndex(0, &dTol0) != 0)
                return ax_Fail(NAME_GEN, 11, "ax_GetTolByIndex");
            double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
            if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
                return ax_Fail(NAME_GEN, 12, "gm_GetSurfParamRange");
            const double isoMin = iDir == 0 ? u0 : v0, isoMax = iDir == 0 ? u1 : v1;
            const double alMin = iDir == 0 ? v0 : u0, alMax = iDir == 0 ? v1 : u1;
            // In [0, 1] a line at 0.75 puts the reference at -0.1 and one at 0.25 puts it at 1.1.
            // At 0.5 the distances are equal and the lower side is taken.
            const double dRefIso = (isoMax - t <= t - isoMin) ? isoMin - 0.1 : isoMax + 0.1;
            const double dRefAlong = 0.5 * (alMin + alMax);
            const double adRef[3] = {iDir == 0 ? dRefIso : dRefAlong, iDir == 0 ? dRefAlong : dRefIso, 0};
            for (double s : vS) {
                const double adPnt[3] = {iDir == 0 ? t : s, iDir == 0 ? s : t, 0};
                char cOn = 0;
                int nCount = 0;
                if (ax_CalcNumIntUvLineAndLoopWithRetry(adTol, dTol0, adUvTol, pzFace, adPnt, adRef, &cOn, &nCount) !=
                    0)
                    return ax_Fail(NAME_GEN, 13, "ax_CalcNumIntUvLineAndLoopWithRetry");
                // An odd number of crossings means inside. For a sample on the boundary the count
                // is ignored and the caller's choice decides. No stretch ends or midpoints are
                // added in this branch, so a line may contribute nothing.
                if ((cOn == 0 && nCount % 2 == 1) || (cOn != 0 && bIncludeBoundary != 0))
                    vW.push_back(s);
            }
        }
        // Points are stored as (u, v) whichever direction the line has.
        for (double w : vW)
            pvSample->push_back(iDir == 0 ? std::array<double, 2>{t, w} : std::array<double, 2>{w, t});
    }
    return 0;
}

int st_Generate(const double adTol[3], AX_ELEMENT* pzFace, int bIncludeBoundary, int* pnCount, double** ppdUv)
{
    if (adTol == nullptr || pzFace == nullptr || pnCount == nullptr || ppdUv == nullptr)
        return ax_Fail(NAME, 13, "Null pointer");
    double adUvTol[2] = {0, 0};
    if (ax_GetUvTolForFace(pzFace, adUvTol) != 0)
        return ax_Fail(NAME, 1, "ax_GetUvTolForFace");
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(NAME, 2, "ax_GetFaceFirstLoop");
    if (ax_stfcpu(pzFace) != 0)
        return ax_Fail(NAME, 3, "ax_stfcpu");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    // The box is taken without a margin, so that the iso values chosen from it do not reach beyond
    // the loop.
    if (ax_cluvmm2(adTol, pzLoop, 0.0, AX_UVMM_MODE_NO_MARGIN, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(NAME, 4, "ax_cluvmm");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 5, "ax_GetFaceSurfGeometryPtr");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int32_t iu0 = 0, iv0 = 0, iu1 = 0, iv1 = 0;
    if (nfGetIs(&zTol, 0, u0, v0, &iu0, &iv0, pzSurface) != 0)
        return ax_Fail(NAME, 6, "nfGetIs");
    if (nfGetIs(&zTol, 0, u1, v1, &iu1, &iv1, pzSurface) != 0)
        return ax_Fail(NAME, 7, "nfGetIs");
    // The iso values go in the direction with the larger index difference between the box corners,
    // and a tie goes to u. Differences of 2 in u and 5 in v give direction 1, lines of constant v.
    const int iDir = (iu1 - iu0) < (iv1 - iv0) ? 1 : 0;
    const double dMin = iDir == 1 ? v0 : u0, dMax = iDir == 1 ? v1 : u1;
    int nPerSpan = 0;
    if (st_GetSampleNumInOneSegment(pzSurface, iDir, &nPerSpan) != 0)
        return ax_Fail(NAME, 11, "st_GetSampleNumInOneSegment");
    std::vector<double> vAll, vIso;
    if (st_Samples(adTol, pzSurface, iDir, nPerSpan, &vAll) != 0)
        return ax_Fail(NAME, 12, "gm_SamplePointsOnSurface_opt");
    for (double s : vAll)
        if (dMin <= s && s <= dMax)
            vIso.push_back(s);
    // A face lying between two iso values still gets one line. With samples 0, 0.5, 1 and a box
    // from 0.1 to 0.4, it runs at 0.25.
    if (vIso.empty())
        vIso.push_back(0.5 * (dMin + dMax));
    std::vector<std::array<double, 2>> vSample;
    if (st_GenerateSampleUVOnFace(adTol, adUvTol, pzFace, pzSurface, bIncludeBoundary, iDir, vIso, &vSample) != 0)
        return ax_Fail(NAME, 15, "st_GenerateSampleUVOnFace");
    void* p = nullptr;
    // Finding no samples is a success with count 0 and a null pointer.
    if (!vSample.empty()) {
        if (ax_calloc(2 * vSample.size(), sizeof(double), &p) != 0)
            return ax_Fail(NAME, 17, "ax_calloc");
        // The pairs are packed as u0, v0, u1, v1, so point i starts at index 2i.
        for (size_t i = 0; i < vSample.size(); ++i)
            std::copy(vSample[i].begin(), vSample[i].end(), static_cast<double*>(p) + 2 * i);
    }
    *pnCount = static_cast<int>(vSample.size());
    *ppdUv = static_cast<double*>(p);
    return 0;
}

} // namespace

int ax_GenerateSampleUVOnFace2(const double adTol[3], AX_ELEMENT* pzFace, int bIncludeBoundary, int* pnCount,
                               double** ppdUv)
{
    return KXU_GUARD_RC(NAME, 99, [&] { return st_Generate(adTol, pzFace, bIncludeBoundary, pnCount, ppdUv); });
}

// Adds no ends of stretches, although a surface sample that coincides with a certain crossing is
// still kept, because the stretch test includes both ends.
int ax_GenerateSampleUVOnFace(const double adTol[3], AX_ELEMENT* pzFace, int* pnCount, double** ppdUv)
{
    return ax_GenerateSampleUVOnFace2(adTol, pzFace, 0, pnCount, ppdUv);
}
