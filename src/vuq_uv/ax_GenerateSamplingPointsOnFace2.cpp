/*
 * Fills a face with up to n points inside its trimmed region, as 3D points with optional UV pairs.
 * Iso lines are laid across the longer side of the face's UV box and cut with the loops. The
 * stretches between paired crossings give grid parameters, which are then evaluated on the
 * surface. st_Sample repeats this with a grid twice as fine until there are at least n candidates
 * or refining stops paying, then thins the candidates to n. The UV curves must exist before the
 * crossings are taken, so the first round can rebuild them and later rounds reuse them.
 */
#include "vuq_uv/ax_GenerateSamplingPointsOnFace2.h"

#include "vuq_access/element_access/geometry_topology/ax_FindNonFiniteGeometry.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/surface_shape/gm_CheckNbfBadProportion.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcRational.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_TrimSurface.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CalculateUVMinMaxOfFace.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/query/ax_CalculateUVIntersectionInLoop.h"
#include "vuq_uv/query/ax_CheckUvPntIsInFace.h"
#include "vuq_uv/query/ax_GetUvTolForFace.h"
#include "vuq_uv/sampling/st_ReduceSamplingPoint2.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using vuq_sampling::P2;
using vuq_sampling::P3;

namespace {

const char* const NAME3 = "ax_GenerateSamplingPointsOnFace3";
const char* const NAME_ISO = "ax_CalcIntUvIsoLineAndUvcsInFace";
const char* const NAME_DENSITY = "ax_GenerateSamplingPointsOnFaceWithDensity";
// Upper limit for the grid count in either UV direction. Once both counts reach it, doubling
// minGrid gives the same grid again, and st_Sample stops because the number of candidates no
// longer grows.
const int AX_FIXED_MAX_GRID = 200;
const int AX_MAX_ATTEMPTS = 20;
// Tested on the double before it becomes an int, so at most 100000000 points are asked for and the
// conversion cannot overflow.
const double AX_MAX_DENSITY_COUNT = 100000001.0;
const double AX_PI = 3.14159265358979323846;

// Nested hypot gives the 3D length without squaring large coordinates into overflow.
double st_Dist(const P3& a, const P3& b) { return std::hypot(std::hypot(a[0] - b[0], a[1] - b[1]), a[2] - b[2]); }

// Grid state handed from st_InitGridInFace (box, counts, direction) to st_GenerateGridInFace
// (parameters) and then to st_GetGridArrayInFace. With dirFlag 0 the iso lines have constant u and
// run along v; with 1 the roles are swapped.
struct SamplingGrid {
    int dirFlag = 0;
    int nU = 0, nV = 0;
    double uMin = 0, uMax = 0, vMin = 0, vMax = 0;
    std::vector<std::vector<double>> hits;
    // One entry per inner iso line, empty when the line gives no point. The position in the vector
    // stands for the line's parameter, so an empty line must keep its place.
    std::vector<std::vector<double>> gridParams;
};

// Sets the UV box, the direction of the iso lines and the grid counts. The counts follow the real
// lengths of the iso lines rather than the parameter ranges, so the cells come out roughly square
// in space even when u and v are scaled differently.
int st_InitGridInFace(const double adTol[3], AX_ELEMENT* pzFace, int minGrid, int maxGrid, int bRecalcUv,
                      SamplingGrid* pzGrid)
{
    static const char* const NAME = "st_InitGridInFace";
    if (pzGrid == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    if (ax_GetModelFlagToKeepCurrentUv(ax_GetModel()) != 0)
        return ax_Fail(NAME, 2, "ax_GetModelFlagToKeepCurrentUv");
    // Done ahead of the box and the iso lines, since both are taken from the face afterwards. Only
    // a positive result of ax_cluvfc2 counts as a failure.
    if (bRecalcUv != 0) {
        if (ax_stfcpu(pzFace) != 0)
            return ax_Fail(NAME, 10, "ax_stfcpu");
        if (ax_cluvfc2(pzFace, 1) > 0)
            return ax_Fail(NAME, 11, "ax_cluvfc");
    }
    SamplingGrid& g = *pzGrid;
    if (ax_CalculateUVMinMaxOfFace2(adTol, pzFace, 1, &g.uMin, &g.uMax, &g.vMin, &g.vMax) != 0)
        return ax_Fail(NAME, 12, "ax_CalculateUVMinMaxOfFace2");
    // A NaN passes every comparison below and would become a grid count by
    // an undefined conversion; broken geometry ends the grid here.
    const double adBox[4] = {g.uMin, g.uMax, g.vMin, g.vMax};
    if (!ax_AreSaneGeometryValues(adBox, 4))
        return ax_Fail(NAME, 25, "UV box is not finite");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 13, "ax_GetFaceSurfGeometryPtr");
    NF_SURFACE* pzTrimmed = nullptr;
    const int iTrim = gm_TrimSurface(adTol, pzSurface, g.uMin, g.uMax, g.vMin, g.vMax, &pzTrimmed);
    // A negative result means that nothing with an area is left in the box. It shares code 90 with
    // the test of the iso-line lengths further down.
    if (iTrim < 0)
        return ax_Fail(NAME, 90, "Face area = 0");
    if (iTrim != 0 || pzTrimmed == nullptr)
        return ax_Fail(NAME, 21, "gm_TrimSurface");
    // Frees the trimmed surface on each return below. The face's own surface stays with the face
    // and is not freed here.
    struct Holder {
        NF_SURFACE* p;
        ~Holder() { nfFreNbf(&p); }
    } zTrimmed{pzTrimmed};
    // Only lengths are taken from the trimmed, normalized surface. The points are evaluated later
    // on the face's own surface with parameters of the UV box, so this step does not shift them.
    if (ax_NormalizeSurface(zTrimmed.p) != 0)
        return ax_Fail(NAME, 22, "ax_NormalizeSurface");
    double dShort = 0, Lu = 0, Lv = 0;
    if (gm_CalcMinMaxOfIsoparaLength(adTol, zTrimmed.p, 1, &dShort, &Lu) != 0)
        return ax_Fail(NAME, 23, "gm_CalcMinMaxOfIsoparaLength");
    if (gm_CalcMinMaxOfIsoparaLength(adTol, zTrimmed.p, 0, &dShort, &Lv) != 0)
        return ax_Fail(NAME, 24, "gm_CalcMinMaxOfIsoparaLength");
    if (!ax_IsSaneGeometryValue(Lu) || !ax_IsSaneGeometryValue(Lv))
        return ax_Fail(NAME, 25, "iso-line length is not finite");
    // Besides rejecting faces that are too thin, this keeps the divisors of the two ratios below
    // away from zero.
    if (Lu < adTol[1] || Lv < adTol[1])
        return ax_Fail(NAME, 90, "Face area = 0");
    // minGrid is the count for the shorter side; a value of 1 or less falls back to 8.
    const double base = minGrid > 1 ? minGrid : 8;
    // Counts stay in double until capped, so a long thin face cannot
    // overflow the conversion.
    const double dCap = maxGrid > 0 ? maxGrid : static_cast<double>(std::numeric_limits<int>::max() / 2);
    auto Count = [&](double d) { return static_cast<int>(std::min(std::floor(d), dCap)); };
    // The shorter side gets the base count and the longer one is scaled by the length ratio. With
    // Lu = 30, Lv = 10 and base 8, nV is 8 and nU is 24, giving 23 iso lines of constant u. Equal
    // lengths use direction 0.
    if (Lv <= Lu) {
        g.dirFlag = 0;
        g.nV = Count(base);
        g.nU = Count(Lu / Lv * base);
    } else {
        g.dirFlag = 1;
        g.nU = Count(base);
        g.nV = Count(Lv / Lu * base);
    }
    return 0;
}

// Finds the parameters along each iso line that lie in the face. A line whose crossings pair up is
// filled interval by interval; one with a negative result is tested point by point with rays. Each
// line adds one entry to gridParams in either case.
int st_GenerateGridInFace(const double adTol[3], const double adUvTol[2], AX_ELEMENT* pzFace, int bStrict,
                          SamplingGrid* pzGrid)
{
    static const char* const NAME = "st_GenerateGridInFace";
    SamplingGrid& g = *pzGrid;
    // From here on "iso" is the parameter held constant on a line and "al" the one running along
    // it, so the rest need not distinguish u from v.
    const int nLines = g.dirFlag == 0 ? g.nU : g.nV, nAlong = g.dirFlag == 0 ? g.nV : g.nU;
    const double isoMin = g.dirFlag == 0 ? g.uMin : g.vMin, isoMax = g.dirFlag == 0 ? g.uMax : g.vMax;
    const double alMin = g.dirFlag == 0 ? g.vMin : g.uMin, alMax = g.dirFlag == 0 ? g.vMax : g.uMax;
    const double step = (alMax - alMin) / std::max(nAlong, 1);
    // A single division has no inner line. The result is an empty grid, not an error.
    if (nLines < 2)
        return 0;
    // Runs from 1 to nLines - 1 because the lines at the ends of the box would run along the
    // boundary instead of through the face.
    for (int i = 1; i < nLines; ++i) {
        const double t = isoMin + static_cast<double>(i) / nLines * (isoMax - isoMin);
        std::vector<double> vHits;
        const int iRc = ax_CalcIntUvIsoLineAndUvcsInFace(adTol, bStrict, pzFace, g.dirFlag, t, &vHits);
        if (iRc > 0)
            return ax_Fail(NAME, 11, "ax_CalcIntUvIsoLineAndUvcsInFace");
        std::vector<double> vParams;
        if (iRc == 0) {
            // Sorted crossings alternate between entering and leaving the face, so each pair
            // bounds a stretch inside it. Without strict mode the count may be odd; the last
            // crossing then has no partner and is ignored.
            for (size_t p = 0; p + 1 < vHits.size(); p += 2) {
                const double a = std::clamp(vHits[p], alMin, alMax), b = std::clamp(vHits[p + 1], alMin, alMax);
                // The small addition to the step keeps the far end of the box out. For a range of
                // 0 to 8 with step 1, a crossing at 8 gives index 7, so the full stretch yields 1
                // to 7.
                const int ka = static_cast<int>((a - alMin) / (step + adTol[1]));
                const int kb = static_cast<int>((b - alMin) / (step + adTol[1]));
                // A short stretch gets its midpoint, so narrow parts of the face still receive a
                // point. With step 1, crossings 1.5 and 2.7 have indices 1 and 2 and give 2.1,
                // while 1.5 and 4.5 have indices 1 and 4 and give 2, 3 and 4.
                if (kb - ka < 2)
                    vParams.push_back(0.5 * (a + b));
                else
                    for (int k = ka + 1; k <= kb; ++k)
                        vParams.push_back(alMin + k * step);
            }
            g.hits.push_back(vHits);
        } else {
            // Odd or uncertain crossings: each grid point by a ray to a
            // point beyond the box on the farther iso side.
            double dTol0 = 0;
            if (ax_GetTolByIndex(0, &dTol0) != 0)
                return ax_Fail(NAME, 31, "ax_GetTolByIndex");
            // On a range of 0 to 1, a line at 0.25 uses a reference point at 1.1 and a line at
            // 0.75 one at -0.1. Either lies outside the box and therefore outside the face, as the
            // parity test needs.
            const double dRefIso = (isoMax - t <= t - isoMin) ? isoMin - 0.1 : isoMax + 0.1;
            const double dRefAlong = 0.5 * (alMin + alMax);
            const double adRef[3] = {g.dirFlag == 0 ? dRefIso : dRefAlong, g.dirFlag == 0 ? dRefAlong : dRefIso, 0};
            for (int j = 0; j < nAlong; ++j) {
                const double w = alMin + static_cast<double>(j) / nAlong * (alMax - alMin);
                const double adPnt[3] = {g.dirFlag == 0 ? t : w, g.dirFlag == 0 ? w : t, 0};
                char cOn = 0;
                int nCount = 0;
                if (ax_CalcNumIntUvLineAndLoopWithRetry(adTol, dTol0, adUvTol, pzFace, adPnt, adRef, &cOn, &nCount) !=
                    0)
                    return ax_Fail(NAME, 32, "ax_CalcNumIntUvLineAndLoopWithRetry");
                // From a point outside, an odd number of loop crossings means inside. Points found
                // on a loop are dropped whatever the count.
                if (cOn == 0 && nCount % 2 == 1)
                    vParams.push_back(w);
            }
        }
        g.gridParams.push_back(vParams);
    }
    return 0;
}

// Turns the grid parameters into surface points. Both vectors grow together, so the same index in
// pv3d and pvUv means the same candidate; the reduction steps rely on this.
int st_GetGridArrayInFace(const double adTol[3], AX_ELEMENT* pzFace, const SamplingGrid& g, std::vector<P3>* pv3d,
                          std::vector<P2>* pvUv)
{
    static const char* const NAME = "st_GetGridArrayInFace";
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 11, "ax_GetFaceSurfGeometryPtr");
    const int nLines = g.dirFlag == 0 ? g.nU : g.nV;
    const double isoMin = g.dirFlag == 0 ? g.uMin : g.vMin, isoMax = g.dirFlag == 0 ? g.uMax : g.vMax;
    for (size_t i = 0; i < g.gridParams.size(); ++i) {
        const double t = isoMin + static_cast<double>(i + 1) / nLines * (isoMax - isoMin);
        for (double w : g.gridParams[i]) {
            const P2 uv = g.dirFlag == 0 ? P2{t, w} : P2{w, t};
            P3 p{0, 0, 0};
            if (ax_sfvect(adTol, 0, uv[0], uv[1], pzSurface, p.data(), nullptr, nullptr) != 0)
                return ax_Fail(NAME, 22, "ax_sfvect");
            pvUv->push_back(uv);
            pv3d->push_back(p);
        }
    }
    return 0;
}

// One round of candidates for a given grid size. The three steps depend on each other's results in
// this order. A failure is reported with the code of the step, so details such as 90 for a face
// without area do not reach the caller as a return code.
int st_GenerateSamplingPoints(const double adTol[3], const double adUvTol[2], AX_ELEMENT* pzFace, int minGrid,
                              int maxGrid, int bRecalcUv, int bStrict, std::vector<P3>* pv3d, std::vector<P2>* pvUv)
{
    static const char* const NAME = "st_GenerateSamplingPoints";
    SamplingGrid zGrid;
    if (st_InitGridInFace(adTol, pzFace, minGrid, maxGrid, bRecalcUv, &zGrid) != 0)
        return ax_Fail(NAME, 11, "st_InitGridInFace");
    if (st_GenerateGridInFace(adTol, adUvTol, pzFace, bStrict, &zGrid) != 0)
        return ax_Fail(NAME, 21, "st_GenerateGridInFace");
    if (st_GetGridArrayInFace(adTol, pzFace, zGrid, pv3d, pvUv) != 0)
        return ax_Fail(NAME, 31, "st_GetGridArrayInFace");
    return 0;
}

// 3D samples of the face's boundary, each vertex once. Degenerate edges
// give none; a face whose edges are all degenerate has no boundary samples.
int st_GetSamplePntOnTrim(const double adTol[3], AX_ELEMENT* pzFace, int m, std::vector<P3>* pvSample)
{
    static const char* const NAME = "st_GetSamplePntOnTrim";
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    if (ax_CollectAllEdgeInFace(pzFace, &nEdge, &apzEdge) != 0)
        return ax_Fail(NAME, 1, "ax_CollectAllEdgeInFace");
    // Copied and freed at once, so the error returns below have no array to release.
    std::vector<AX_ELEMENT*> vEdge(apzEdge, apzEdge + (apzEdge != nullptr ? nEdge : 0));
    void* pv = apzEdge;
    ax_free(&pv);
    struct EdgeUse {
        NW_CURVE* pz;
        int iDir;
    };
    // Usable edges are collected first because the number of samples per edge depends on how many
    // there are.
    std::vector<EdgeUse> vUse;
    for (AX_ELEMENT* pzEdge : vEdge) {
        AX_ELEMENT* pzCurve = nullptr;
        int iDegen = 0;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
            return ax_Fail(NAME, 2, "ax_GetCurveDegenFlag");
        if (iDegen == 1)
            continue;
        AX_ELEMENT* pzUvc = nullptr;
        int iDir = 0;
        NW_CURVE* pz = nullptr;
        if (ax_GetUvcFromFaceAndEdge(pzFace, pzEdge, &pzUvc) != 0 || ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
            return ax_Fail(NAME, 3, "ax_GetUvcDirectionFlag");
        if (ax_GetEdgeGeometryPtr(pzEdge, &pz) != 0 || pz == nullptr)
            return ax_Fail(NAME, 4, "ax_GetEdgeGeometryPtr");
        vUse.push_back({pz, iDir});
    }
    if (vUse.empty())
        return 0;
    // Grows with the square root of the candidate count, as a boundary does compared with an area.
    // With 100 candidates and 4 edges it is 10 / 4 + 1, cut to 3. The early return above keeps the
    // divisor from being zero.
    const int perEdge = static_cast<int>(std::sqrt(static_cast<double>(m)) / static_cast<double>(vUse.size()) + 1);
    for (const EdgeUse& z : vUse) {
        // Control points less order plus one is the number of spans of a clamped curve without
        // repeated inner knots. The edge's share is divided among them, with at least one sample
        // step for each.
        const int nSpans = std::max(1, static_cast<int>(z.pz->ncpnt - z.pz->mord + 1));
        int k = std::max(1, perEdge / nSpans), iRational = 0;
        if (gm_CheckNbcRational(adTol[1], z.pz, &iRational) != 0)
            return ax_Fail(NAME, 5, "gm_CheckNbcRational");
        if (iRational == 1)
            k *= 2;
        int n = 0;
        double* pdParam = nullptr;
        if (gm_SamplePointsOnCurve(adTol[1], z.pz, k, &n, &pdParam) != 0)
            return ax_Fail(NAME, 6, "gm_SamplePointsOnCurve");
        std::vector<double> vParam(pdParam, pdParam + n);
        pv = pdParam;
        ax_free(&pv);
        for (int i = 0; i < n; ++i) {
            // Leaves out the edge's end as seen along the loop: the last sample for direction 1,
            // the first for -1. That vertex is the start of the next edge and is sampled there.
            if ((z.iDir == 1 && i == n - 1) || (z.iDir == -1 && i == 0))
                continue;
            P3 p{0, 0, 0};
            if (ax_gtptvc(adTol, 0, vParam[static_cast<size_t>(i)], z.pz, p.data(), nullptr, nullptr) != 0)
                return ax_Fail(NAME, 7, "ax_gtptvc");
            pvSample->push_back(p);
        }
    }
    return 0;
}

// The candidate farthest from the boundary samples; the earliest on ties.
int st_Select1Point(const double adTol[3], AX_ELEMENT* pzFace, const std::vector<P3>& v3d, const std::vector<P2>& vUv,
                    double* adPoint, double* adUv)
{
    std::vector<P3> vBoundary;
    if (st_GetSamplePntOnTrim(adTol, pzFace, static_cast<int>(v3d.size()), &vBoundary) != 0)
        return ax_Fail("st_Select1Point", 1, "st_GetSamplePntOnTrim");
    size_t iBest = 0;
    // Below any distance, so the first candidate is accepted even if it lies exactly on a boundary
    // sample.
    double dBest = -1;
    for (size_t i = 0; i < v3d.size(); ++i) {
        double d = std::numeric_limits<double>::infinity();
        for (const P3& b : vBoundary)
            d = std::min(d, st_Dist(v3d[i], b));
        if (d > dBest) {
            dBest = d;
            iBest = i;
        }
    }
    std::copy(v3d[iBest].begin(), v3d[iBest].end(), adPoint);
    if (adUv != nullptr)
        std::copy(vUv[iBest].begin(), vUv[iBest].end(), adUv);
    return 0;
}

// Every (m / k)-th candidate.
int st_ReduceSamplingPoint(int k, const std::vector<P3>& v3d, const std::vector<P2>& vUv, double* adPoint,
                           double* adUv)
{
    const size_t m = v3d.size();
    if (m == 0 || m != vUv.size())
        return ax_Fail("st_ReduceSamplingPoint", 1, "Invalid number");
    if (m < static_cast<size_t>(k))
        return -1;
    const double dStep = static_cast<double>(m) / k;
    double dPos = 0;
    for (int j = 0; j < k; ++j, dPos += dStep) {
        // The cap guards against rounding that builds up in dPos and could push the last index
        // past the end.
        const size_t i = std::min(m - 1, static_cast<size_t>(dPos));
        std::copy(v3d[i].begin(), v3d[i].end(), adPoint + 3 * j);
        if (adUv != nullptr)
            std::copy(vUv[i].begin(), vUv[i].end(), adUv + 2 * j);
    }
    return 0;
}

// adPoint needs room for 3n doubles and adUv, if given, for 2n. Returns 0 with n points, or -1
// with fewer when pnPoint is there to receive the count; a positive code means failure. With n = 0
// the grid is still built, but no point is written.
int st_Sample(AX_ELEMENT* pzFace, int n, int bPrecise, int bRecalcUv, int bStrict, int bFixedMaxGrid, double* adPoint,
              double* adUv, int* pnPoint)
{
    if (pzFace == nullptr || adPoint == nullptr || n < 0)
        return ax_Fail(NAME3, 1, "NULL pointer");
    char cType = 0;
    if (ax_GetElementType(pzFace, &cType) != 0 || cType != AX_TYPE_FACE)
        return ax_Fail(NAME3, 1, "NULL pointer");
    if (pnPoint != nullptr)
        *pnPoint = 0;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME3, 1, "ax_GetTol");
    double adUvTol[2] = {0, 0};
    if (ax_GetUvTolForFace(pzFace, adUvTol) != 0)
        return ax_Fail(NAME3, 2, "ax_GetUvTolForFace");
    // Without the fixed limit the cap grows with n: 1600 gives 200, the same as the fixed value,
    // and 8000 gives 1000.
    const int maxGrid = (bFixedMaxGrid != 0 || n < 1600) ? AX_FIXED_MAX_GRID : n / 8;
    int minGrid = 8, nAttempt = 0, nPrevious = 0;
    std::vector<P3> v3d;
    std::vector<P2> vUv;
    for (;;) {
        v3d.clear();
        vUv.clear();
        if (st_GenerateSamplingPoints(adTol, adUvTol, pzFace, minGrid, maxGrid, bRecalcUv, bStrict, &v3d, &vUv) != 0)
            return ax_Fail(NAME3, 11, "st_GenerateSamplingPoints");
        const int m = static_cast<int>(v3d.size());
        if (m >= n)
            break;
        // Another round needs more candidates than the last one gave. Rounds without any candidate
        // are tolerated up to minGrid 64, the fourth grid, because a narrow face can slip between
        // coarse lines. The attempt limit ends the loop in any case.
        if (!((nPrevious <= 0 || m > nPrevious) && (m != 0 || nAttempt < 3)) || nAttempt + 1 >= AX_MAX_ATTEMPTS)
            break;
        minGrid *= 2;
        nPrevious = m;
        ++nAttempt;
        bRecalcUv = 0; // the UV curves were made on the first attempt
    }
    const int m = static_cast<int>(v3d.size());
    const bool bConverged = m >= n;
    // A caller who passes no counter could not tell how many points were written, so a shortfall
    // is an error for that caller.
    if (!bConverged && pnPoint == nullptr)
        return ax_Fail(NAME3, 31, "Not converged");
    const int k = bConverged ? n : m;
    if (k == 1) {
        if (st_Select1Point(adTol, pzFace, v3d, vUv, adPoint, adUv) != 0)
            return ax_Fail(NAME3, 20, "st_Select1Point");
    } else if (k >= 2) {
        // An exact match needs no choice; the candidates are copied in grid order.
        if (m == n) {
            for (int i = 0; i < n; ++i) {
                std::copy(v3d[static_cast<size_t>(i)].begin(), v3d[static_cast<size_t>(i)].end(), adPoint + 3 * i);
                if (adUv != nullptr)
                    std::copy(vUv[static_cast<size_t>(i)].begin(), vUv[static_cast<size_t>(i)].end(), adUv + 2 * i);
            }
        } else if (bPrecise != 0) {
            // Also reached with k = m when the grid fell short of n, as is the plain reduction
            // below.
            if (vuq_sampling::st_ReduceSamplingPoint2(adTol, k, v3d, vUv, adPoint, adUv) != 0)
                return ax_Fail(NAME3, 21, "st_ReduceSamplingPoint2");
        } else if (st_ReduceSamplingPoint(k, v3d, vUv, adPoint, adUv) != 0) {
            return ax_Fail(NAME3, 21, "st_ReduceSamplingPoint");
        }
    }
    if (pnPoint != nullptr)
        *pnPoint = std::max(k, 0);
    return bConverged ? 0 : -1;
}

// What the crossing callback of an iso line needs.
struct IsoCrossings {
    const double* adTol = nullptr;
    double adTolCoincUv[2] = {0, 0};
    std::vector<double>* pvHits = nullptr;
    // Number of hits already in the caller's vector. Duplicate test, sorting and parity count
    // start here, so earlier entries stay untouched.
    size_t nFirst = 0;
    int iDir = 0;
};

// Records the crossing's coordinate along the line; -1 a crossing met
// before (an end shared by two UV curves), -2 a tangential one.
int st_OnFindIntersection(NW_CURVE* pzLine, double dLineParam, AX_ELEMENT* pzUvc, double dUvcParam, void* pUser)
{
    IsoCrossings& x = *static_cast<IsoCrossings*>(pUser);
    double adP[3] = {0, 0, 0}, adLineTan[3] = {0, 0, 0};
    if (ax_gtptvc(x.adTol, 1, dLineParam, pzLine, adP, adLineTan, nullptr) != 0)
        return 1;
    // A line of constant u varies in v, so its position is the second coordinate; a line of
    // constant v uses the first.
    const double c = x.iDir == 0 ? adP[1] : adP[0];
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || pz2D == nullptr)
        return 2;
    double adQ[3] = {0, 0, 0}, adUvcTan[3] = {0, 0, 0};
    if (ax_gtptvc(x.adTol, 1, dUvcParam, pz2D, adQ, adUvcTan, nullptr) != 0)
        return 3;
    const double w = x.iDir == 0 ? x.adTolCoincUv[1] : x.adTolCoincUv[0];
    int iRc = 0;
    for (size_t i = x.nFirst; i < x.pvHits->size() && iRc == 0; ++i) {
        const double d = std::fabs((*x.pvHits)[i] - c);
        // 1e-6 is the least distance at which two hits count as different. A coincidence tolerance
        // above that widens it.
        if (d <= 1e-6 || (w > 1e-6 && d < w))
            iRc = -1;
    }
    if (iRc == 0) {
        double dAngle = 0;
        if (hxVecRad(x.adTol[1], adLineTan, adUvcTan, &dAngle) != 0)
            return 4;
        // Parallel and opposite tangents both mean that the line may only touch the curve, in
        // which case the hit would not separate inside from outside.
        if (dAngle < x.adTol[1] || dAngle > AX_PI - x.adTol[1])
            iRc = -2;
    }
    x.pvHits->push_back(c);
    return iRc;
}

} // namespace

// Appends the crossings of one iso line with the face's loops to pvHits, in ascending order.
// Returns 0 on success, -1 for an odd count in strict mode with the new hits removed, and -2 if a
// loop could not be decided. After -2 the new hits may be incomplete and unsorted, so callers must
// not pair them.
int ax_CalcIntUvIsoLineAndUvcsInFace(const double adTol[3], int bStrict, AX_ELEMENT* pzFace, int iDir, double dValue,
                                     std::vector<double>* pvHits)
{
    return KXU_GUARD_RC(NAME_ISO, 99, [&] {
        if (adTol == nullptr || pzFace == nullptr || pvHits == nullptr)
            return ax_Fail(NAME_ISO, 11, "NULL pointer");
        int bSet = 0;
        if (ax_CheckPreciseUVCurveIsSet(pzFace, &bSet) != 0)
            return ax_Fail(NAME_ISO, 1, "ax_CheckPreciseUVCurveIsSet");
        // Lets the function be called on its own for a face whose UV curves are not ready; within
        // st_Sample the check avoids rebuilding them for each line.
        if (bSet != 1) {
            if (ax_stfcpu(pzFace) != 0)
                return ax_Fail(NAME_ISO, 2, "ax_stfcpu");
            if (ax_cluvfc2(pzFace, 1) > 0)
                return ax_Fail(NAME_ISO, 3, "ax_cluvfc");
        }
        double adUvTol[2] = {0, 0};
        if (ax_GetUvTolForFace(pzFace, adUvTol) != 0)
            return ax_Fail(NAME_ISO, 4, "ax_GetUvTolForFace");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(NAME_ISO, 11, "ax_GetFaceSurfGeometryPtr");
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        if (ac_GetNbfStartParam(pzSurface, 0, &u0) != 0 || ac_GetNbfEndParam(pzSurface, 0, &u1) != 0 ||
            ac_GetNbfStartParam(pzSurface, 1, &v0) != 0 || ac_GetNbfEndParam(pzSurface, 1, &v1) != 0)
            return ax_Fail(NAME_ISO, 11, "ac_GetNbfStartParam");
        // The line runs a little beyond the range so crossings at the
        // range's ends are inner points of it.
        const double adCpnt[8] = {iDir == 0 ? dValue : u0 - 0.1, iDir == 0 ? v0 - 0.1 : dValue, 0, 1,
                                  iDir == 0 ? dValue : u1 + 0.1, iDir == 0 ? v1 + 0.1 : dValue, 0, 1};
        const double adKnot[4] = {0, 0, 1, 1};
        NW_CURVE* pzLine = nullptr;
        if (nwStNURB2(2, 2, adCpnt, adKnot, 2, 0, &pzLine) != 0 || pzLine == nullptr)
            return ax_Fail(NAME_ISO, 12, "nwStNURB2");
        struct FreeLine {
            NW_CURVE** pp;
            ~FreeLine() { nwFreNbs(pp); }
        } zFreeLine{&pzLine};
        IsoCrossings zCtx;
        zCtx.adTol = adTol;
        ax_GetSurfTolCoincUv(adTol, pzSurface, zCtx.adTolCoincUv);
        zCtx.pvHits = pvHits;
        zCtx.iDir = iDir;
        zCtx.nFirst = pvHits->size();
        double dTol0 = 0, dBoxTol = 0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            return ax_Fail(NAME_ISO, 13, "ax_GetTolByIndex");
        ax_CalcUVPrmLenFor3DLength(pzSurface, dTol0, &dBoxTol);
        double adMin[3] = {0, 0, 0}, adMax[3] = {0, 0, 0};
        if (nwBoxNbs2(reinterpret_cast<const ZB_TOL*>(adTol), pzLine, 2, adMin, adMax) != 0)
            return ax_Fail(NAME_ISO, 14, "nwBoxNbs2");
        // The box of an iso line has no width across the line, so it is widened by the coincidence
        // tolerance on each side.
        const double adBox[4] = {adMin[0] - zCtx.adTolCoincUv[0], adMin[1] - zCtx.adTolCoincUv[1],
                                 adMax[0] + zCtx.adTolCoincUv[0], adMax[1] + zCtx.adTolCoincUv[1]};
        IT_UVTREE* pzTreeRaw = nullptr;
        if (itInitializeUVCrvBinaryTreeForItUvUv(reinterpret_cast<const ZB_TOL*>(adTol), pzLine, &pzTreeRaw) != 0)
            return ax_Fail(NAME_ISO, 15, "itInitializeUVCrvBinaryTreeForItUvUv");
        // Declared after the line's holder and therefore destroyed before it; the tree was built
        // from that line.
        const AxUvTreePtr zTree(pzTreeRaw);
        AX_ELEMENT* pzFirst = nullptr;
        if (ax_GetFaceFirstLoop(pzFace, &pzFirst) != 0 || pzFirst == nullptr)
            return ax_Fail(NAME_ISO, 20, "No Loop");
        AX_ELEMENT* pzLoop = pzFirst;
        // Outer loop and holes must all be cut before the hits are sorted. Crossings 1 and 9 of an
        // outer loop and 4 and 5 of a hole become 1, 4, 5, 9, and the pairs 1 to 4 and 5 to 9
        // leave the hole out.
        do {
            const int iRc = ax_CalculateUVIntersectionInLoop2(adTol, adUvTol, zCtx.adTolCoincUv, dBoxTol, bStrict,
                                                              pzLine, adBox, zTree.get(), pzLoop, nullptr, nullptr, 0,
                                                              st_OnFindIntersection, &zCtx);
            if (iRc > 0)
                return ax_Fail(NAME_ISO, 21, "ax_CalculateUVIntersectionInLoop2");
            if (iRc < 0)
                return -2;
            AX_ELEMENT* pzNext = nullptr;
            if (ax_GetLoopNextInFace(pzLoop, &pzNext) != 0 || pzNext == nullptr)
                break;
            pzLoop = pzNext;
        } while (pzLoop != pzFirst);
        const auto itFirst = pvHits->begin() + static_cast<std::ptrdiff_t>(zCtx.nFirst);
        std::sort(itFirst, pvHits->end());
        // A closed loop is crossed an even number of times, so an odd count means a crossing was
        // missed or counted wrongly, and the pairs cannot be trusted.
        if (bStrict != 0 && (pvHits->size() - zCtx.nFirst) % 2 != 0) {
            pvHits->resize(zCtx.nFirst);
            return -1;
        }
        return 0;
    });
}

int ax_GenerateSamplingPointsOnFace3(AX_ELEMENT* pzFace, int n, int bPrecise, int bRecalcUv, int bStrict,
                                     int bFixedMaxGrid, double* adPoint, double* adUv, int* pnPoint)
{
    return KXU_GUARD_RC(NAME3, 99, [&] {
        return st_Sample(pzFace, n, bPrecise, bRecalcUv, bStrict, bFixedMaxGrid, adPoint, adUv, pnPoint);
    });
}

// Plain reduction, UV curves rebuilt, strict crossings and the fixed grid limit. Because of that
// limit a large n can end with -1 and fewer points, if pnPoint is given.
int ax_GenerateSamplingPointsOnFace2(AX_ELEMENT* pzFace, int n, double* adPoint, double* adUv, int* pnPoint)
{
    return ax_GenerateSamplingPointsOnFace3(pzFace, n, 0, 1, 1, 1, adPoint, adUv, pnPoint);
}

// Same settings but without a counter, so the call either delivers all n points or fails.
int ax_GenerateSamplingPointsOnFace(AX_ELEMENT* pzFace, int n, double* adPoint, double* adUv)
{
    return ax_GenerateSamplingPointsOnFace3(pzFace, n, 0, 1, 1, 1, adPoint, adUv, nullptr);
}

// Derives the number of points from the area: 2.5 with density 10 asks for 25. The arrays are
// sized for that number, while *pnPoint tells how many entries are filled, which may be fewer.
// They come from ax_calloc and pass to the caller; the outputs are set only on success.
int ax_GenerateSamplingPointsOnFaceWithDensity(AX_ELEMENT* pzFace, double dDensity, int* pnPoint, double** ppdPoint,
                                               double** ppdUv)
{
    return KXU_GUARD_RC(NAME_DENSITY, 99, [&] {
        if (pzFace == nullptr || pnPoint == nullptr || ppdPoint == nullptr)
            return ax_Fail(NAME_DENSITY, 1, "null pointer");
        double dArea = 0;
        const double adMeshTol[2] = {0.1, 5.0};
        if (ax_CalculateFaceArea(adMeshTol, pzFace, &dArea) != 0)
            return ax_Fail(NAME_DENSITY, 2, "ax_CalculateFaceArea");
        const double d = dArea * dDensity;
        // Written as a negation so that a NaN area or density is rejected too.
        if (!(d >= 1.0))
            return ax_Fail(NAME_DENSITY, 3, "set higher density");
        if (d >= AX_MAX_DENSITY_COUNT)
            return ax_Fail(NAME_DENSITY, 4, "set lower density");
        const int n = static_cast<int>(d);
        void* p3d = nullptr;
        void* pUv = nullptr;
        if (ax_calloc(3 * static_cast<size_t>(n), sizeof(double), &p3d) != 0)
            return ax_Fail(NAME_DENSITY, 5, "ax_calloc");
        if (ax_calloc(2 * static_cast<size_t>(n), sizeof(double), &pUv) != 0) {
            ax_free(&p3d);
            return ax_Fail(NAME_DENSITY, 6, "ax_calloc");
        }
        int nPoint = 0;
        const int iRc = ax_GenerateSamplingPointsOnFace2(pzFace, n, static_cast<double*>(p3d),
                                                         static_cast<double*>(pUv), &nPoint);
        // -1 means fewer points than asked for. That is accepted here, since the caller gets the
        // real count.
        if (iRc != 0 && iRc != -1) {
            ax_free(&p3d);
            ax_free(&pUv);
            return ax_Fail(NAME_DENSITY, 7, "ax_GenerateSamplingPointsOnFace2");
        }
        *pnPoint = nPoint;
        *ppdPoint = static_cast<double*>(p3d);
        // The UV array is needed for the call in any case; if the caller does not want it, it is
        // freed here.
        if (ppdUv != nullptr)
            *ppdUv = static_cast<double*>(pUv);
        else
            ax_free(&pUv);
        return 0;
    });
}
