/*
 * Continues a guide surface beyond the region covered by a set of points and returns the new
 * points in global coordinates. The points are projected into a local frame and their convex hull
 * becomes a closed boundary curve. A grid of guide parameters is then split into cells inside that
 * boundary, which take their height from the guide, and cells outside it. The outside cells get
 * their heights from planes fitted through known neighbours, working from enclosed cells outwards
 * to the grid border.
 */
#include "vuq_mosaic/Dravok/extension/srfit_ExtensionPoints.h"

#include "gr_geometry/routines/intersection/gr_CalcPlaneFromPoints.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/check/curve/gm_xwLioChk.h"
#include "vuq_geometry/fitting_points/gm_CreateConvexHullFromPoints2D.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_mosaic/Dravok/surface/fs_SurfOps.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kRadToDeg = 57.29577951308232;

// Releases a kernel record on every way out.
struct st_Surface {
    NF_SURFACE* p = nullptr;
    ~st_Surface() { nfFreNbf(&p); }
};
struct st_Curve {
    NW_CURVE* p = nullptr;
    ~st_Curve() { nwFreNbs(&p); }
};

// Length of the iso-curve of the guide at the fixed parameter; false when
// the curve or its length cannot be had.
bool st_IsoLength(const double adTol[3], double dTol5, int iDir, double u, double v, const NF_SURFACE* pzSurface,
                  double* pdLength, bool* pbCurveFailed)
{
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    st_Curve zCurve;
    *pbCurveFailed = false;
    // A missing curve is flagged apart from a failed length, because the sample grid returns
    // different codes for the two.
    if (nfcNbsUvv(&zTol, iDir, u, v, pzSurface, &zCurve.p) != 0 || zCurve.p == nullptr) {
        *pbCurveFailed = true;
        return false;
    }
    int bShort = 0, iPrecise = 0;
    // The exact length: a quick estimate would skew the subdivision ratio.
    return gm_IsShortCurve2(adTol, dTol5, zCurve.p, 1, 0.0, 0.0, 1, &bShort, pdLength, &iPrecise) == 0;
}

// Greville abscissae of the control points with s - 1 values between each
// consecutive pair.
void st_Subdivided(int32_t iDegree, int32_t nCtrl, const double* adKnot, int32_t s, std::vector<double>* pv)
{
    std::vector<double> g(nCtrl);
    for (int32_t i = 0; i < nCtrl; ++i) {
        double d = 0.0;
        for (int32_t k = 1; k <= iDegree; ++k)
            d += adKnot[i + k];
        g[i] = d / iDegree;
    }
    // Every interval contributes its start but not its end, so no value is doubled and the last
    // abscissa is added after the loop. The result has (nCtrl - 1) * s + 1 values, for example 16
    // for 4 control points and s = 5.
    pv->clear();
    for (int32_t i = 0; i + 1 < nCtrl; ++i)
        for (int32_t k = 0; k < s; ++k)
            pv->push_back(g[i] + (g[i + 1] - g[i]) * k / s);
    pv->push_back(g[nCtrl - 1]);
}

// The four edge neighbours used to grow the rings, followed by the wider neighbourhood for the
// plane fit: the 5 x 5 block without its centre and its four corners, 20 cells.
const int32_t kRingOffsets[4][2] = {{0, 1}, {-1, 0}, {1, 0}, {0, -1}};
const int32_t kFitOffsets[20][2] = {{-1, 2},  {0, 2},   {1, 2},  {-2, 1}, {-1, 1}, {0, 1},  {1, 1},
                                    {2, 1},   {-2, 0},  {-1, 0}, {1, 0},  {2, 0},  {-2, -1}, {-1, -1},
                                    {0, -1},  {1, -1},  {2, -1}, {-1, -2}, {0, -2}, {1, -2}};

} // namespace

// Writes the c + 2 knots of an order 2 curve whose parameter is proportional to the length along
// the polyline. Vertices are four values apart and the fourth is not read. A closed unit square
// has c = 5 and total length 4, which gives 0, 0, 0.25, 0.5, 0.75, 1, 1.
int srfitCalcChordParams(const double adTol[3], int32_t c, const double* adVertices, double* adKnots)
{
    if (c <= 1 || adVertices == nullptr || adKnots == nullptr)
        return 1;
    std::vector<double> t(size_t(c) + 2, 0.0);
    for (int32_t k = 1; k <= c - 1; ++k) {
        const double* p = adVertices + 4 * int64_t(k);
        const double* q = p - 4;
        const double d[3] = {p[0] - q[0], p[1] - q[1], p[2] - q[2]};
        t[k + 1] = t[k] + std::sqrt(srfitDot(d, d));
    }
    const double dTotal = t[c];
    // The negated tests also refuse a NaN length, and the second one prevents a division by zero
    // if the tolerance itself is 0.
    if (!(dTotal >= adTol[1]) || !(dTotal > 0.0))
        return 2;
    for (int32_t k = 0; k < c; ++k)
        adKnots[k] = t[k] / dTotal;
    adKnots[c] = adKnots[c + 1] = 1.0;
    return 0;
}

int srfitCreateHullBoundary(int32_t n, const double* adPoints, const double adOrigin[3], const double adAxes[9],
                            NW_CURVE** ppzCurve)
{
    if (n < 1 || adPoints == nullptr || ppzCurve == nullptr)
        return 1;
    // Only the local x and y are kept; the hull is that of the points projected along the local z
    // axis.
    std::vector<double> xy(2 * size_t(n));
    for (int32_t i = 0; i < n; ++i) {
        double l[3];
        srfitGlobalToLocal(adPoints + 3 * int64_t(i), adOrigin, adAxes, l);
        xy[2 * i] = l[0];
        xy[2 * i + 1] = l[1];
    }
    int32_t nHull = 0;
    int32_t* aiHull = nullptr;
    const int iHull = gm_CalculateConvexHullOfPoints2D(n, xy.data(), &nHull, &aiHull);
    // The indices are copied so that the returned array can be released at once, before any of the
    // returns below. After a failure the copy stays empty.
    std::vector<int32_t> hull(aiHull, aiHull + (iHull == 0 && aiHull != nullptr ? nHull : 0));
    if (aiHull != nullptr) {
        void* pv = aiHull;
        ax_free(&pv);
    }
    if (iHull != 0)
        return 1;
    double adTol[3] = {1e-7, 1e-14, 1e-7};
    if (ax_GetTol(adTol) != 0)
        return 2;
    // One more vertex than the hull has, because the first is repeated to close the curve. Fewer
    // than two hull points leave no segment to build from.
    const int32_t c = int32_t(hull.size()) + 1;
    if (c < 3)
        return 2;
    std::vector<double> cp(4 * size_t(c)), knots(size_t(c) + 2);
    for (int32_t k = 0; k < c; ++k) {
        // The index wraps at the last vertex: a triangle has c = 4 and takes hull entries 0, 1, 2,
        // 0.
        const int32_t idx = hull[size_t(k % (c - 1))];
        cp[4 * k] = xy[2 * idx];
        cp[4 * k + 1] = xy[2 * idx + 1];
        cp[4 * k + 2] = 0.0;
        cp[4 * k + 3] = 1.0;
    }
    if (srfitCalcChordParams(adTol, c, cp.data(), knots.data()) != 0)
        return 2;
    *ppzCurve = nullptr;
    if (nwStNURB(2, c, cp.data(), knots.data(), ppzCurve) != 0) {
        nwFreNbs(ppzCurve);
        return 3;
    }
    return 0;
}

// Lays a grid over the guide's parameters, refined so that steps in the two directions come closer
// in length. On success the caller owns the array of (u, v) pairs and releases it with srfitFree;
// on a failure the outputs are not written.
int srfitCreateSampleGrid(const FitSurfaceData* pzGuide, int32_t* pnU, int32_t* pnV, double** padParams)
{
    st_Surface zSurface;
    if (pzGuide == nullptr || srfitMakeNurbsSurface(pzGuide, 0, &zSurface.p) != 0)
        return 1;
    int32_t cu = 0, cv = 0;
    if (nfGetInt(zSurface.p, nullptr, nullptr, &cu, &cv, nullptr, nullptr) != 0 || cu < 2 || cv < 2)
        return 2;
    double u0 = 0.0, u1 = 1.0, v0 = 0.0, v1 = 1.0;
    if (gm_GetSurfParamRange(zSurface.p, &u0, &u1, &v0, &v1) != 0)
        return 11;
    // The two lengths are measured along the iso-curves through the middle of the parameter range
    // and stand for the whole surface.
    const double uMid = 0.5 * (u0 + u1), vMid = 0.5 * (v0 + v1);
    double adTol[3] = {1e-7, 1e-14, 1e-7}, dTol5 = 0.0;
    if (ax_GetTol(adTol) != 0 || ax_GetTolByIndex(5, &dTol5) != 0)
        return 13;
    double L1 = 0.0, L2 = 0.0;
    bool bCurveFailed = false;
    if (!st_IsoLength(adTol, dTol5, 1, uMid, vMid, zSurface.p, &L1, &bCurveFailed))
        return bCurveFailed ? 12 : 13;
    if (!st_IsoLength(adTol, dTol5, 2, uMid, vMid, zSurface.p, &L2, &bCurveFailed))
        return bCurveFailed ? 14 : 13;
    int32_t su = 5, sv = 5;
    // A vanishing curve says nothing about the ratio: 5 each way.
    if (L1 > SRFIT_ZERO && L2 > SRFIT_ZERO) {
        // Lengths 7 and 2 give the truncated ratio 3, so sv becomes 15 while su stays 5, as long
        // as the maximum ratio permits 3. The limit is applied before the conversion to an
        // integer, which keeps a huge ratio within range.
        if (L1 > L2)
            sv = 5 * int32_t(std::min<double>(SRFIT_EXTENSION_MAX_RATIO, std::trunc(L1 / L2)));
        else
            su = 5 * int32_t(std::min<double>(SRFIT_EXTENSION_MAX_RATIO, std::trunc(L2 / L1)));
    }
    std::vector<double> us, vs;
    st_Subdivided(pzGuide->degreeU, cu, pzGuide->knotsU, su, &us);
    st_Subdivided(pzGuide->degreeV, cv, pzGuide->knotsV, sv, &vs);
    const int32_t nu = int32_t(us.size()), nv = int32_t(vs.size());
    double* ad = srfitAllocArray<double>(2 * int64_t(nu) * nv);
    for (int32_t j = 0; j < nv; ++j)
        for (int32_t i = 0; i < nu; ++i) {
            ad[2 * (i + int64_t(j) * nu)] = us[i];
            ad[2 * (i + int64_t(j) * nu) + 1] = vs[j];
        }
    *pnU = nu;
    *pnV = nv;
    *padParams = ad;
    return 0;
}

// Runs in fixed stages: boundary, grid, inside test, rings, border distances, plane fits, output.
// Each stage reads what the earlier ones stored in the cells, so the order matters. The codes 1 to
// 7 tell which step failed, and the output array is allocated last, so no failure return has to
// release it.
int srfitCreateExtensionPoints(const FitSurfaceData* pzGuide, int32_t n, const double* adPoints,
                               const double adOrigin[3], const double adAxes[9], double dAngleLimit, int32_t* pm,
                               double** padOut)
{
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return 5;
    st_Curve zBoundary;
    if (srfitCreateHullBoundary(n, adPoints, adOrigin, adAxes, &zBoundary.p) != 0)
        return 1;
    int32_t nu = 0, nv = 0;
    // The grid is released also when the cells cannot be had.
    struct Grid {
        double* p = nullptr;
        ~Grid() { srfitFree(p); }
    } grid;
    if (srfitCreateSampleGrid(pzGuide, &nu, &nv, &grid.p) != 0)
        return 2;
    const int64_t nCell = int64_t(nu) * nv;
    std::vector<ExtensionCell> cells(static_cast<size_t>(nCell));
    for (int64_t k = 0; k < nCell; ++k) {
        cells[k].u = grid.p[2 * k];
        cells[k].v = grid.p[2 * k + 1];
    }
    // The same layout as the sample grid, with u running fastest; the idx % nu and idx / nu of the
    // fitting stage undo it.
    auto at = [&](int32_t i, int32_t j) -> ExtensionCell& { return cells[size_t(i + int64_t(j) * nu)]; };

    bool bInside = false;
    NW_CURVE* apzEdge[1] = {zBoundary.p};
    for (int32_t i = 0; i < nu; ++i)
        for (int32_t j = 0; j < nv; ++j) {
            ExtensionCell& z = at(i, j);
            const double uv[2] = {z.u, z.v};
            double p[3], l[3];
            if (srfitEvalSurfData(pzGuide, uv, p) != 0)
                return 3;
            srfitGlobalToLocal(p, adOrigin, adAxes, l);
            // Starts as outside, so only a result of 0 or less from the check puts a cell inside.
            int iPos = 1;
            if (gm_xwLioChk(adTol, l, 1, apzEdge, &iPos) != 0)
                return 4;
            if (iPos <= 0) {
                z.ring = 0;
                z.height = l[2];
                z.known = 1;
                z.borderDistance = -1;
                bInside = true;
            }
        }
    // Without an inside cell there is no height to start from. This return is a success that
    // leaves pm and padOut unwritten, so the caller has to preset them.
    if (!bInside)
        return 0;

    // Rings by repeated full sweeps.
    for (int32_t k = 1; k < nu * nv; ++k) {
        bool bUnreached = false;
        for (int32_t i = 0; i < nu; ++i)
            for (int32_t j = 0; j < nv; ++j) {
                ExtensionCell& z = at(i, j);
                // A cell is numbered once, and only next to a cell of ring k - 1, so cells
                // numbered in this sweep cannot pass the number on. The ring is thus the number of
                // edge steps to the nearest inside cell.
                if (z.ring != -1)
                    continue;
                for (const auto& o : kRingOffsets) {
                    const int32_t a = i + o[0], b = j + o[1];
                    if (a >= 0 && a < nu && b >= 0 && b < nv && at(a, b).ring == k - 1) {
                        z.ring = k;
                        break;
                    }
                }
                if (z.ring == -1)
                    bUnreached = true;
            }
        if (!bUnreached)
            break;
    }

    // Border distance: the fewest cells to the grid edge along an axis
    // direction free of inside cells; -2 when every direction is blocked.
    int32_t dMax = -1;
    for (int32_t i = 0; i < nu; ++i)
        for (int32_t j = 0; j < nv; ++j) {
            ExtensionCell& z = at(i, j);
            if (z.ring == 0)
                continue;
            int32_t dBest = -2;
            // The third entry is the number of cells left to the grid edge in that direction. With
            // nu = 10 and i = 2 these are 7 and 2, and the 2 wins unless an inside cell blocks the
            // way.
            const int32_t dirs[4][3] = {{1, 0, nu - i - 1}, {-1, 0, i}, {0, 1, nv - j - 1}, {0, -1, j}};
            for (const auto& d : dirs) {
                bool bBlocked = false;
                for (int32_t a = i + d[0], b = j + d[1]; a >= 0 && a < nu && b >= 0 && b < nv;
                     a += d[0], b += d[1])
                    if (at(a, b).ring == 0) {
                        bBlocked = true;
                        break;
                    }
                if (!bBlocked && (dBest < 0 || d[2] < dBest))
                    dBest = d[2];
            }
            z.borderDistance = dBest;
            dMax = std::max(dMax, dBest);
        }

    std::vector<std::vector<int64_t>> groups;
    auto addGroup = [&](int32_t d) {
        std::vector<int64_t> g;
        for (int32_t i = 0; i < nu; ++i)
            for (int32_t j = 0; j < nv; ++j)
                if (at(i, j).ring != 0 && at(i, j).borderDistance == d)
                    g.push_back(i + int64_t(j) * nu);
        std::stable_sort(g.begin(), g.end(), [&](int64_t a, int64_t b) { return cells[a].ring < cells[b].ring; });
        if (!g.empty())
            groups.push_back(g);
    };
    // Enclosed cells come first because they have inside cells in all four directions. The others
    // follow from the largest border distance down to 0, so each group can build on heights found
    // for the groups before it.
    addGroup(-2);
    for (int32_t d = dMax; d >= 0; --d)
        addGroup(d);

    // Room for one triple per cell is enough, because the neighbours of a cell are distinct cells
    // of the grid.
    SrfitWork<double> nb(3 * nCell);
    for (const std::vector<int64_t>& g : groups)
        for (int iPass = 0; iPass < 2; ++iPass) {
            // Heights found in a pass are collected here and become known only when it ends, so no
            // fit uses a height from its own pass. The second pass retries the cells that failed,
            // now with those new neighbours.
            std::vector<int64_t> done;
            bool bOpen = false;
            for (int64_t idx : g) {
                ExtensionCell& z = cells[idx];
                if (z.known || z.ring < 0)
                    continue;
                const int32_t i = int32_t(idx % nu), j = int32_t(idx / nu);
                int32_t c = 0;
                double zMin = SRFIT_HUGE, zMax = -SRFIT_HUGE;
                for (const auto& o : kFitOffsets) {
                    const int32_t a = i + o[0], b = j + o[1];
                    if (a < 0 || a >= nu || b < 0 || b >= nv || !at(a, b).known)
                        continue;
                    const ExtensionCell& y = at(a, b);
                    nb[3 * c] = y.u;
                    nb[3 * c + 1] = y.v;
                    nb[3 * c + 2] = y.height;
                    zMin = std::min(zMin, y.height);
                    zMax = std::max(zMax, y.height);
                    ++c;
                }
                int32_t iDrop = 0;
                double h = 0.0;
                // At least four known neighbours are required. The negative drop codes tell the
                // reasons apart: -2 too few neighbours, -3 no plane, -5 a plane too steep to meet
                // the vertical line.
                if (c <= 3) {
                    iDrop = -2;
                } else {
                    NF_PLANE* pzPlane = nullptr;
                    const double adTolCopy[3] = {adTol[0], adTol[1], adTol[2]};
                    if (gm_CalcPlaneFromPoints(adTolCopy, c, nb.Get(), &pzPlane) != 0 || pzPlane == nullptr) {
                        iDrop = -3;
                        void* pv = pzPlane;
                        nfFreGeo(&pv);
                    } else {
                        // Origin and normal are copied so that the plane can be released before
                        // the return that follows a failed normalisation.
                        const double o[3] = {pzPlane->origin[0], pzPlane->origin[1], pzPlane->origin[2]};
                        double nrm[3] = {pzPlane->n_vec[0], pzPlane->n_vec[1], pzPlane->n_vec[2]};
                        void* pv = pzPlane;
                        nfFreGeo(&pv);
                        if (srfitNormalizeVector(nrm) != 0)
                            return 6;
                        // The vertical line through (u, v) meets the plane.
                        if (std::fabs(nrm[2]) < adTol[0]) {
                            iDrop = -5;
                        } else {
                            // A plane through (0, 0, 1) with a normal along (-1, 0, 1) gives h = 1
                            // + 2 = 3 at u = 2. The cell's parameters serve directly as local x
                            // and y here.
                            h = o[2] + (nrm[0] * (o[0] - z.u) + nrm[1] * (o[1] - z.v)) / nrm[2];
                            if (dAngleLimit > 0.0) {
                                // The angle lies between the plane's normal and the local z axis,
                                // and the clamp keeps rounding from pushing the cosine outside the
                                // range of acos. The normal may point either way, so with a limit
                                // of 60 both 45 and 135 degrees pass while 75 does not.
                                const double a = std::acos(std::max(-1.0, std::min(1.0, nrm[2]))) * kRadToDeg;
                                if (dAngleLimit < a && a < 180.0 - dAngleLimit) {
                                    // A steep plane may overshoot its neighbours, so a height
                                    // outside their range is moved halfway back: with neighbours
                                    // from 1 to 2, h = 4 becomes 3. Heights within the range stay
                                    // as they are.
                                    if (zMin > h)
                                        h = 0.5 * (zMin + h);
                                    else if (h > zMax)
                                        h = 0.5 * (zMax + h);
                                }
                            }
                        }
                    }
                }
                if (iDrop == 0) {
                    z.height = h;
                    done.push_back(idx);
                } else if (iPass == 1) {
                    // After the second failure the code replaces the ring number; being negative,
                    // it keeps the cell out of the output.
                    z.ring = iDrop;
                } else {
                    bOpen = true;
                }
            }
            for (int64_t idx : done)
                cells[idx].known = 1;
            if (!bOpen)
                break;
        }

    void* pvOut = nullptr;
    // Sized for the case that every cell yields a point, since the real number is known only after
    // the loop. The array passes to the caller, even when m ends up 0.
    if (ax_calloc(size_t(3 * nCell), sizeof(double), &pvOut) != 0 || pvOut == nullptr)
        return 7;
    double* adOut = static_cast<double*>(pvOut);
    int32_t m = 0;
    for (int32_t i = 0; i < nu; ++i)
        for (int32_t j = 0; j < nv; ++j) {
            const ExtensionCell& z = at(i, j);
            // Inside cells have ring 0 and dropped cells a negative one, so only fitted cells
            // outside the hull are written.
            if (z.ring <= 0 || !z.known)
                continue;
            const double l[3] = {z.u, z.v, z.height};
            srfitLocalToGlobal(l, adOrigin, adAxes, adOut + 3 * int64_t(m));
            ++m;
        }
    *pm = m;
    *padOut = adOut;
    return 0;
}
