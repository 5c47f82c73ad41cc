/*
 * Looks for a counterexample: a point on the face farther than half the width from every boundary
 * curve. The first such point ends the search with "no sliver"; finding none among the samples
 * gives "sliver". The UV box, the sampled boundary curves and the polyline cache are made first
 * and shared by both searches. Grid points over the box come first, and lines across the face take
 * over when too few grid points land on it. Both searches judge their points through the same
 * test.
 */
#include "vuq_topology/face_shell_check/ax_IsSliverFaceNarrowEverywhere.h"

#include "vuq_topology/face_division/st_AxArray.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/check/mesh/gm_IsPointNearFromCurve.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_QVector.h"
#include "vuq_uv/ax_GenerateSamplingPointsOnFace2.h"
#include "vuq_uv/ax_cluvmm.h"
#include "vuq_uv/query/ax_CheckLoopIncludeUVPnt.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const NAME = "ax_IsSliverFaceNarrowEverywhere";
const int AX_RC_EXCEPTION = 99;
// Serves twice: as the number of points on the face that settles the grid search, and as the grid
// index that must be passed before the face's share of its box is judged.
const long GRID_LIMIT = 10000;
const double SWITCH_RATIO = 0.1;
const int ISO_DIVISIONS = 100;
const int SAMPLE_LEVEL = 2;

// Takes the pointer by value, so the caller's own pointer is not reset; the destructors below use
// it as their last access.
void st_Free(void* p)
{
    if (p != nullptr)
        ax_free(&p);
}

// A boundary curve (the model's) with its samples.
struct CurveRecord {
    NW_CURVE* pzCurve = nullptr;
    int nSample = 0;
    double* adParam = nullptr;
    double* adPoint = nullptr;
    double* adTangent = nullptr;
};

// Owns the three sample arrays of each record but not pzCurve, which stays the model's. Copying is
// forbidden because two owners would free the same arrays; CurveRecord itself has no destructor,
// so the vector may move records about freely.
struct CurveRecords {
    std::vector<CurveRecord> v;
    CurveRecords() = default;
    CurveRecords(const CurveRecords&) = delete;
    CurveRecords& operator=(const CurveRecords&) = delete;
    ~CurveRecords()
    {
        for (CurveRecord& z : v) {
            st_Free(z.adParam);
            st_Free(z.adPoint);
            st_Free(z.adTangent);
        }
    }
};

// The polylines that the rough in-face test makes once and reuses.
struct InFaceCache {
    // The in-face test receives nLoop and anCount by address but pzPolylines by value, so the
    // vector must be created before the first test.
    int nLoop = 0;
    int* anCount = nullptr;
    QVector* pzPolylines = nullptr;
    InFaceCache() = default;
    InFaceCache(const InFaceCache&) = delete;
    InFaceCache& operator=(const InFaceCache&) = delete;
    ~InFaceCache()
    {
        int n = 0;
        // The vector holds plain pointers, so the curves are freed one by one while it can still
        // be read, and the vector after them.
        if (pzPolylines != nullptr && ax_PVectorSize(pzPolylines, &n) == 0)
            for (int k = 0; k < n; ++k) {
                void* p = nullptr;
                if (ax_PVectorGet(pzPolylines, k, &p) == 0 && p != nullptr) {
                    NW_CURVE* pz = static_cast<NW_CURVE*>(p);
                    nwFreNbs(&pz);
                }
            }
        if (pzPolylines != nullptr)
            ax_PVectorDelete(&pzPolylines);
        st_Free(anCount);
    }
};

struct UvBox {
    double umin, umax, vmin, vmax;
};

// Joins the boxes of all loops. A face without loops is refused here, which also spares the later
// steps a face with no boundary.
int st_GetUvBoxFromFace(const double adTol[3], AX_ELEMENT* pzFace, UvBox* pzBox)
{
    const char* const acName = "st_GetUvBoxFromFace";
    int nLoop = 0;
    StAxArray<AX_ELEMENT*> zLoop;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, &zLoop.p) != 0)
        return ax_Fail(acName, 1, "ax_GetFaceAllLoop");
    if (nLoop <= 0 || zLoop.p == nullptr)
        return ax_Fail(acName, 2, "no loop");
    for (int i = 0; i < nLoop; ++i) {
        UvBox z{0, 0, 0, 0};
        if (ax_cluvmm(adTol, zLoop.p[i], 0.0, &z.umin, &z.umax, &z.vmin, &z.vmax) != 0)
            return ax_Fail(acName, 3, "ax_cluvmm");
        // The first loop sets the box instead of widening it; otherwise the initial zeros would
        // count as a point. Loops spanning u 2 to 5 and 3 to 7 give 2 to 7, not 0 to 7.
        if (i == 0) {
            *pzBox = z;
            continue;
        }
        pzBox->umin = std::min(pzBox->umin, z.umin);
        pzBox->umax = std::max(pzBox->umax, z.umax);
        pzBox->vmin = std::min(pzBox->vmin, z.vmin);
        pzBox->vmax = std::max(pzBox->vmax, z.vmax);
    }
    return 0;
}

// Takes the curves of every loop, so the edges of holes narrow the face just as the outer ones do.
// Sampling once here saves repeating it for each tested point.
int st_StoreNbcWithSamplePoint(AX_ELEMENT* pzFace, CurveRecords* pzRecords)
{
    const char* const acName = "st_StoreNbcWithSamplePoint";
    int nLoop = 0;
    StAxArray<AX_ELEMENT*> zLoop;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, &zLoop.p) != 0)
        return ax_Fail(acName, 1, "ax_GetFaceAllLoop");
    for (int i = 0; i < nLoop && zLoop.p != nullptr; ++i) {
        int nUvc = 0;
        StAxArray<AX_ELEMENT*> zUvc;
        if (ax_GetLoopAllUVc(zLoop.p[i], &nUvc, &zUvc.p) != 0)
            return ax_Fail(acName, 2, "ax_GetLoopAllUVc");
        for (int j = 0; j < nUvc && zUvc.p != nullptr; ++j) {
            CurveRecord z;
            if (ax_GetUvc3DCurveGeometryPtr(zUvc.p[j], &z.pzCurve) != 0 || z.pzCurve == nullptr)
                return ax_Fail(acName, 12, "ax_GetUvc3DCurveGeometryPtr");
            if (gm_GenerateSamplePointForCurve(z.pzCurve, SAMPLE_LEVEL, &z.nSample, &z.adParam, &z.adPoint,
                                               &z.adTangent, nullptr) != 0)
                return ax_Fail(acName, 13, "gm_GenerateSamplePointForCurve");
            // From here on the arrays belong to pzRecords and are freed with it.
            pzRecords->v.push_back(z);
        }
    }
    return 0;
}

// The centre of cell (a, b) of the grid of level n (f = 2^n cells a side)
// that index k falls in; the levels come one after the other, so the
// search refines the whole box evenly.
void st_GetGridPoint(const UvBox& z, long k, double* pdU, double* pdV)
{
    // Levels start at the indices 0, 1, 5, 21 and so on, each holding f * f cells. Index 7 passes
    // levels 1 and 2, leaving k = 2 with f = 4.
    long f = 1, g = 1;
    while (k > 0 && k >= g) {
        f *= 2;
        k -= g;
        g = f * f;
    }
    // With k = 2 and f = 4, a is 0 and b is 2: the point lies at 1/8 of the box in u and 5/8 in v.
    // Being cell centres, the points do not repeat from level to level.
    const long a = k / f, b = k % f;
    *pdU = z.umin + static_cast<double>(2 * a + 1) * (z.umax - z.umin) / static_cast<double>(2 * f);
    *pdV = z.vmin + static_cast<double>(2 * b + 1) * (z.vmax - z.vmin) / static_cast<double>(2 * f);
}

// Three results are possible: off the face (0, 0), on it but near a curve (1, 0), and on it and
// far from all of them (1, 1). The in-face test comes first, so points off the face cost no
// surface evaluation.
int st_IsPntOnFaceFarFromCurvesInFace(const double adTol[3], double dWidth, AX_ELEMENT* pzFace, double u, double v,
                                      const CurveRecords& zRecords, InFaceCache* pzCache, int* pbInFace, int* pbFar)
{
    const char* const acName = "st_IsPntOnFaceFarFromCurvesInFace";
    if (pbInFace == nullptr || pbFar == nullptr)
        return ax_Fail(acName, 1, "null pointer");
    *pbInFace = *pbFar = 0;
    const double adUv[2] = {u, v};
    int iIn = 0;
    if (ax_CheckUvPntIsInFaceRoughly2(adTol, adUv, pzFace, &iIn, &pzCache->nLoop, &pzCache->anCount,
                                      pzCache->pzPolylines) != 0)
        return ax_Fail(acName, 2, "ax_CheckUvPntIsInFaceRoughly2");
    if (iIn == 0)
        return 0;
    *pbInFace = 1;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 3, "ax_GetFaceSurfGeometryPtr");
    double adP[3];
    // Nearness is measured in space, not in UV, so the parameters are turned into a surface point
    // first.
    if (ax_sfvect(adTol, 0, u, v, pzSurface, adP, nullptr, nullptr) != 0)
        return ax_Fail(acName, 4, "ax_sfvect");
    // One near curve is enough to reject the point; only a point that passes all of them is far.
    for (const CurveRecord& z : zRecords.v) {
        int bNear = 0;
        if (gm_IsPointNearFromCurve(adTol, 0.5 * dWidth, adP, z.pzCurve, z.nSample, z.adParam, z.adPoint,
                                    z.adTangent, nullptr, &bNear) != 0)
            return ax_Fail(acName, 5, "gm_IsPointNearFromCurve");
        if (bNear)
            return 0;
    }
    *pbFar = 1;
    return 0;
}

double st_Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Lines of constant parameter across the face's narrow direction, sampled
// between their crossings with the boundary. *pbFar 1 at the first far point.
int st_SearchAlongIsoLines(const double adTol[3], double dWidth, AX_ELEMENT* pzFace, const UvBox& zBox,
                           const CurveRecords& zRecords, InFaceCache* pzCache, int* pbFar)
{
    *pbFar = 0;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 21, "ax_GetFaceSurfGeometryPtr");
    // Corners in the order (umin, vmin), (umax, vmin), (umin, vmax), (umax, vmax).
    double S[4][3];
    const double au[4] = {zBox.umin, zBox.umax, zBox.umin, zBox.umax};
    const double av[4] = {zBox.vmin, zBox.vmin, zBox.vmax, zBox.vmax};
    for (int k = 0; k < 4; ++k)
        if (ax_sfvect(adTol, 0, au[k], av[k], pzSurface, S[k], nullptr, nullptr) != 0)
            return ax_Fail(NAME, 22 + k, "ax_sfvect");
    // Mean straight distances between the corners in space; parameter ranges alone would not tell
    // which direction is shorter, as u and v may be scaled differently.
    const double du = 0.5 * (st_Distance(S[0], S[1]) + st_Distance(S[2], S[3]));
    const double dv = 0.5 * (st_Distance(S[0], S[2]) + st_Distance(S[1], S[3]));
    // Lines of constant v (crossings in u) when the u edges are the shorter.
    const bool bConstV = du <= dv;
    const int iDir = bConstV ? 1 : 0;
    const double c0 = bConstV ? zBox.vmin : zBox.umin, c1 = bConstV ? zBox.vmax : zBox.umax;
    // Both ends are included, so 101 lines are laid, the first and last on the box's own borders.
    for (int i = 0; i <= ISO_DIVISIONS; ++i) {
        const double c = c0 + i * (c1 - c0) / ISO_DIVISIONS;
        std::vector<double> vHit;
        const int iRc = ax_CalcIntUvIsoLineAndUvcsInFace(adTol, 1, pzFace, iDir, c, &vHit);
        // A positive code ends the search as a failure; a negative one costs only this line, with
        // a warning.
        if (iRc > 0)
            return ax_Fail(NAME, 31, "ax_CalcIntUvIsoLineAndUvcsInFace");
        if (iRc < 0) {
            ax_Warn(NAME, 0, "ax_CalcIntUvIsoLineAndUvcsInFace");
            continue;
        }
        // Crossings are used in pairs, as the ends of a stretch between two boundary hits; a last
        // one without a partner is left out. Writing h + 1 < size keeps an empty list from
        // wrapping round.
        for (size_t h = 0; h + 1 < vHit.size(); h += 2) {
            const double p = vHit[h], q = vHit[h + 1];
            for (int m = 0; m <= ISO_DIVISIONS; ++m) {
                // Weighted mean that runs from p at m = 0 to q at m = 100; between 2 and 4, m = 25
                // gives 2.5.
                const double t = (m * q + (ISO_DIVISIONS - m) * p) / ISO_DIVISIONS;
                int bIn = 0;
                // Each point still goes through the in-face test, so a stretch that lies off the
                // face cannot yield a far point. bIn itself is not needed here.
                if (st_IsPntOnFaceFarFromCurvesInFace(adTol, dWidth, pzFace, bConstV ? t : c, bConstV ? c : t,
                                                      zRecords, pzCache, &bIn, pbFar) != 0)
                    return ax_Fail(NAME, 32, "st_IsPntOnFaceFarFromCurvesInFace");
                if (*pbFar)
                    return 0;
            }
        }
    }
    return 0;
}

// Writes *pbSliver only when it reaches a verdict of its own; the early return for a far grid
// point relies on the caller having set it to 0.
int st_IsSliver(double dWidth, AX_ELEMENT* pzFace, int* pbSliver)
{
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 2, "ax_GetTol");
    UvBox zBox{0, 0, 0, 0};
    if (st_GetUvBoxFromFace(adTol, pzFace, &zBox) != 0)
        return ax_Fail(NAME, 3, "st_GetUvBoxFromFace");
    CurveRecords zRecords;
    if (st_StoreNbcWithSamplePoint(pzFace, &zRecords) != 0)
        return ax_Fail(NAME, 4, "st_StoreNbcWithSamplePoint");
    // Lives through both searches, so polylines made for the grid also serve the lines.
    InFaceCache zCache;
    if (ax_PVectorNew(&zCache.pzPolylines) != 0)
        return ax_Fail(NAME, 4, "ax_PVectorNew");

    // The grid ends within about GRID_LIMIT / SWITCH_RATIO points: either
    // GRID_LIMIT points fell on the face, or too few did.
    long nInFace = 0;
    // A face filling its box is settled at j = 9999, and one filling half of it near j = 20000.
    for (long j = 0;; ++j) {
        double u = 0, v = 0;
        st_GetGridPoint(zBox, j, &u, &v);
        int bIn = 0, bFar = 0;
        if (st_IsPntOnFaceFarFromCurvesInFace(adTol, dWidth, pzFace, u, v, zRecords, &zCache, &bIn, &bFar) != 0)
            return ax_Fail(NAME, 11, "st_IsPntOnFaceFarFromCurvesInFace");
        // A single far point disproves the sliver, and *pbSliver is still 0.
        if (bFar)
            return 0;
        nInFace += bIn;
        if (nInFace >= GRID_LIMIT) {
            *pbSliver = 1;
            return 0;
        }
        // At 5 percent coverage, j = 10001 compares 1000.1 with about 500 and the grid is given
        // up. Waiting for GRID_LIMIT keeps a few coarse points from deciding this.
        if (j > GRID_LIMIT && SWITCH_RATIO * static_cast<double>(j) > static_cast<double>(nInFace))
            break;
    }
    int bFar = 0;
    // Codes of the line search are passed on unchanged, as they already have their own numbers
    // from 21 to 32.
    if (const int iRc = st_SearchAlongIsoLines(adTol, dWidth, pzFace, zBox, zRecords, &zCache, &bFar))
        return iRc;
    *pbSliver = bFar ? 0 : 1;
    return 0;
}

} // namespace

int ax_IsSliverFaceNarrowEverywhere(double dWidth, AX_ELEMENT* pzFace, int* pbSliver)
{
    // Cleared before the arguments are checked, so a null face also answers 0.
    if (pbSliver != nullptr)
        *pbSliver = 0;
    if (pzFace == nullptr || pbSliver == nullptr)
        return ax_Fail(NAME, 1, "null pointer");
    return KXU_GUARD_RC(NAME, AX_RC_EXCEPTION, [&] {
        const int iRc = st_IsSliver(dWidth, pzFace, pbSliver);
        // Keeps the answer at 0 on failure, whatever st_IsSliver had written by then.
        if (iRc != 0)
            *pbSliver = 0;
        return iRc;
    });
}
