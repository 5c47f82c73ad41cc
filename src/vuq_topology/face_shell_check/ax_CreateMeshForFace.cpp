/*
 * Meshes a face by sampling its surface on a regular (u, v) grid and keeping the triangles whose
 * centres pass the point-in-face test. The entry point checks the tolerances, has the UV curves
 * computed if they are not yet precise, takes the parameter box of the loops clipped to the
 * surface range, and derives the cell counts from how much iso lines bend inside that box. The
 * grid is built, and built again with doubled counts while no triangle survives and the limits
 * allow. The last grid, even an empty one, is attached to the face.
 */
#include "vuq_topology/face_shell_check/ax_CreateMeshForFace.h"

#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_topology/face_shell_check/ax_AttachMeshForFace.h"
#include "vuq_topology/face_shell_check/ax_CheckUvIsInFace.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/query/ax_CreatePolylineFromLoop.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_construct.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Return code given to the guard for exceptions, distinct from the codes 1, 10 and 20 that the
// entry point returns itself.
constexpr int AX_RC_INTERNAL = 99;
const double PI = 3.14159265358979323846;
// Cells per direction: enough to classify ordinary faces, bounded so that
// a badly curved surface cannot ask for an unbounded mesh.
constexpr int MIN_CELLS = 8;
// Refinement also stops here: once both directions have reached the limit, no finer grid is tried.
// At 128 by 128 cells a grid has 129 * 129 = 16641 points to evaluate and 32768 triangles to test.
constexpr int MAX_CELLS = 128;
// Grid doublings tried when no triangle centre lies in a small face.
constexpr int MAX_REFINEMENTS = 3;
// Samples along an iso line for the resolution estimate.
constexpr int ISO_SAMPLES = 64;

// A rectangle in (u, v). It serves for the extent of the loops, the surface range and the region
// to mesh; the last must have u1 > u0 and v1 > v0.
struct Box {
    double u0, u1, v0, v1;
};

// Flat arrays: three doubles per point in vPoint and vNormal, two in vUv, and three point indices
// per triangle in vTriangle. The point arrays must grow together, since the point count is read
// from vUv alone.
struct Grid {
    std::vector<double> vPoint, vNormal, vUv;
    std::vector<int> vTriangle;
};

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The cells an iso line needs: its turning angle T and length L give
// T / angle for the angle tolerance and sqrt(T L / (8 d)) for the chord
// height d of arcs of radius L / T.
int st_CellsAlong(const NF_SURFACE* pzSurface, const Box& b, int iDir, double dDist, double dAngle, int* pnCells)
{
    int nCells = 1;
    for (int k = 0; k < 3; ++k) {
        // Three lines are sampled, at the start, middle and end of the other parameter, so that
        // bending which varies across the box is noticed. The line that asks for the most cells
        // decides.
        const double dFixed = iDir == 0 ? b.v0 + 0.5 * k * (b.v1 - b.v0) : b.u0 + 0.5 * k * (b.u1 - b.u0);
        std::vector<std::array<double, 3>> vP(ISO_SAMPLES + 1);
        for (int i = 0; i <= ISO_SAMPLES; ++i) {
            const double t = static_cast<double>(i) / ISO_SAMPLES;
            const double u = iDir == 0 ? b.u0 + t * (b.u1 - b.u0) : dFixed;
            const double v = iDir == 0 ? dFixed : b.v0 + t * (b.v1 - b.v0);
            if (nfSfVect(pzSurface, u, v, 0, vP[static_cast<size_t>(i)].data(), nullptr, nullptr) != 0)
                return 1;
        }
        double dLength = 0.0, dTurn = 0.0;
        std::array<double, 3> aPrev = {0, 0, 0};
        bool bPrev = false;
        for (int i = 0; i < ISO_SAMPLES; ++i) {
            const double* p = vP[static_cast<size_t>(i)].data();
            const double* q = vP[static_cast<size_t>(i) + 1].data();
            const double s = st_Dist(p, q);
            dLength += s;
            // A segment of no length has no direction. Skipping it avoids a division by zero and
            // keeps the last real direction for the next comparison; a line collapsed into a pole
            // thus adds no turn.
            if (s <= 0.0)
                continue;
            const std::array<double, 3> a = {(q[0] - p[0]) / s, (q[1] - p[1]) / s, (q[2] - p[2]) / s};
            // Rounding can carry the dot product of two unit vectors just past 1, where acos gives
            // NaN, hence the clamp.
            if (bPrev)
                dTurn += std::acos(std::max(-1.0, std::min(1.0, a[0] * aPrev[0] + a[1] * aPrev[1] + a[2] * aPrev[2])));
            aPrev = a;
            bPrev = true;
        }
        // A straight line asks for nothing. A quarter circle of radius 10 with chord tolerance
        // 0.01 and angle 15 degrees turns about 1.546 over its 64 segments and is about 15.71
        // long: the angle asks for 6 cells, the chord for ceil(sqrt(303.6)) = 18, and 18 is taken.
        if (dTurn > 0.0) {
            const double dByAngle = std::ceil(dTurn / dAngle);
            const double dByChord = std::ceil(std::sqrt(dTurn * dLength / (8.0 * dDist)));
            // The cap is applied while the value is still a double, because a tiny tolerance could
            // give a quotient too large for int.
            const double d = std::min<double>(MAX_CELLS, std::max(dByAngle, dByChord));
            nCells = std::max(nCells, static_cast<int>(d));
        }
    }
    *pnCells = std::min(MAX_CELLS, std::max(MIN_CELLS, nCells));
    return 0;
}

// Surface point and unit normal; a vanishing normal (at a pole) is taken a
// little way into the box.
int st_Evaluate(const NF_SURFACE* pzSurface, const Box& b, double u, double v, double* adP, double* adN)
{
    double Su[3], Sv[3];
    if (nfSfVect(pzSurface, u, v, 3, adP, Su, Sv) != 0)
        return 1;
    // The first pass uses the derivatives at the point itself. If their cross product is too short
    // to normalise, they are taken again 1e-6 of the way towards the box centre.
    for (int iTry = 0; iTry < 2; ++iTry) {
        const double n[3] = {Su[1] * Sv[2] - Su[2] * Sv[1], Su[2] * Sv[0] - Su[0] * Sv[2], Su[0] * Sv[1] - Su[1] * Sv[0]};
        const double dLen = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        if (dLen > 1e-14) {
            for (int i = 0; i < 3; ++i)
                adN[i] = n[i] / dLen;
            return 0;
        }
        const double uc = 0.5 * (b.u0 + b.u1), vc = 0.5 * (b.v0 + b.v1);
        // The shifted position goes into a scratch array, so adP keeps the point that belongs to
        // (u, v).
        double adQ[3];
        if (nfSfVect(pzSurface, u + 1e-6 * (uc - u), v + 1e-6 * (vc - v), 3, adQ, Su, Sv) != 0)
            return 1;
    }
    // When no usable normal was found the result is a zero vector and still a success, so users of
    // the normals cannot rely on unit length.
    adN[0] = adN[1] = adN[2] = 0.0;
    return 0;
}

double st_TriangleArea(const double* a, const double* b, const double* c)
{
    // Half the length of the cross product of two edges; a triangle with two equal corners gives
    // 0.
    const double e[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double f[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    const double n[3] = {e[1] * f[2] - e[2] * f[1], e[2] * f[0] - e[0] * f[2], e[0] * f[1] - e[1] * f[0]};
    return 0.5 * std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
}

// The parameter box of the face's loops, from their polylines (the face's
// UV curves are not touched). False when a loop has none.
bool st_LoopBox(AX_ELEMENT* pzFace, Box* pzBox)
{
    int nLoop = 0;
    AX_ELEMENT** apzLoop = nullptr;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, &apzLoop) != 0)
        return false;
    // Frees the loop array on each way out of the function, including the early returns inside the
    // loop.
    struct FreeLoops {
        AX_ELEMENT*** ppp;
        ~FreeLoops() { ax_free(reinterpret_cast<void**>(ppp)); }
    } zFree{&apzLoop};
    // Starts inside out so that the first point sets all four limits. If no point is read it stays
    // that way and the check after the loop rejects it.
    Box b{1e300, -1e300, 1e300, -1e300};
    for (int l = 0; l < nLoop; ++l) {
        int n = 0;
        NW_CURVE** apz = nullptr;
        if (ax_CreatePolylineFromLoop(0, apzLoop[l], &n, &apz) != 0)
            return false;
        bool bOk = true;
        for (int i = 0; i < n && bOk; ++i)
            for (int32_t j = 0; j < apz[i]->ncpnt && bOk; ++j) {
                double q[4];
                // The control points are homogeneous, so u and v are the coordinates divided by
                // the weight, and a zero weight fails the box. Clearing bOk leaves both loops
                // without returning, so the polylines are still freed.
                bOk = nwGetXYZW(apz[i], j, q) == 0 && q[3] != 0.0;
                if (bOk) {
                    b.u0 = std::min(b.u0, q[0] / q[3]);
                    b.u1 = std::max(b.u1, q[0] / q[3]);
                    b.v0 = std::min(b.v0, q[1] / q[3]);
                    b.v1 = std::max(b.v1, q[1] / q[3]);
                }
            }
        ac_FreeNbcArray2(n, &apz);
        if (!bOk)
            return false;
    }
    // A box of zero width passes here; the caller then falls back to the surface range.
    if (!(b.u1 >= b.u0) || !(b.v1 >= b.v0))
        return false;
    *pzBox = b;
    return true;
}

// The grid of nu x nv cells and the triangles whose centres lie in the
// face, with the points no kept triangle uses left out.
int st_MakeGrid(const double adTol[3], const NF_SURFACE* pzSurface, FacePolyData* pzFace, const Box& b, int nu,
                int nv, Grid* pzGrid)
{
    // Points are stored one u step after another, so grid point (i, j) has index i * nRow + j.
    // With nv = 8, point (2, 3) is 2 * 9 + 3 = 21.
    const int nRow = nv + 1;
    std::vector<double> vP(static_cast<size_t>((nu + 1) * nRow) * 3), vN(vP.size());
    for (int i = 0; i <= nu; ++i)
        for (int j = 0; j <= nv; ++j) {
            const size_t k = static_cast<size_t>(i * nRow + j) * 3;
            const double u = b.u0 + (b.u1 - b.u0) * i / nu, v = b.v0 + (b.v1 - b.v0) * j / nv;
            if (st_Evaluate(pzSurface, b, u, v, &vP[k], &vN[k]) != 0)
                return 1;
        }
    // Maps a grid index to its index in the output, with -1 for a point no kept triangle has used
    // so far.
    std::vector<int> vNew(static_cast<size_t>((nu + 1) * nRow), -1);
    // Copies a grid point to the output on first use and returns its new index, so that
    // neighbouring triangles share their corners.
    auto Use = [&](int i, int j) {
        const size_t k = static_cast<size_t>(i * nRow + j);
        if (vNew[k] < 0) {
            vNew[k] = static_cast<int>(pzGrid->vUv.size() / 2);
            pzGrid->vPoint.insert(pzGrid->vPoint.end(), &vP[3 * k], &vP[3 * k] + 3);
            pzGrid->vNormal.insert(pzGrid->vNormal.end(), &vN[3 * k], &vN[3 * k] + 3);
            pzGrid->vUv.push_back(b.u0 + (b.u1 - b.u0) * i / nu);
            pzGrid->vUv.push_back(b.v0 + (b.v1 - b.v0) * j / nv);
        }
        return vNew[k];
    };
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j) {
            // Counter-clockwise in (u, v), so that the triangles face du x dv.
            const int aaCorner[2][3][2] = {{{i, j}, {i + 1, j}, {i + 1, j + 1}}, {{i, j}, {i + 1, j + 1}, {i, j + 1}}};
            for (const auto& t : aaCorner) {
                // The centre is the mean of the three corners: in a unit cell at the origin the
                // first triangle is tested at (2/3, 1/3), the second at (1/3, 2/3).
                double adUv[2] = {0, 0};
                for (const auto& c : t) {
                    adUv[0] += (b.u0 + (b.u1 - b.u0) * c[0] / nu) / 3.0;
                    adUv[1] += (b.v0 + (b.v1 - b.v0) * c[1] / nv) / 3.0;
                }
                int iAnswer = AX_UV_OUT_OF_FACE;
                if (ax_CheckUvIsInFace(pzFace, adUv, &iAnswer, nullptr) != 0)
                    return 2;
                // This relies on the order of the answer values: whatever ranks below
                // AX_UV_ON_FACE_LOOP is dropped, the boundary itself and above is kept.
                if (iAnswer < AX_UV_ON_FACE_LOOP)
                    continue;
                const size_t k0 = static_cast<size_t>(t[0][0] * nRow + t[0][1]) * 3;
                const size_t k1 = static_cast<size_t>(t[1][0] * nRow + t[1][1]) * 3;
                const size_t k2 = static_cast<size_t>(t[2][0] * nRow + t[2][1]) * 3;
                // Drops collapsed triangles, such as those with two corners in one pole. It must
                // come before Use, or their points would be left in the output without a triangle.
                if (st_TriangleArea(&vP[k0], &vP[k1], &vP[k2]) <= adTol[1])
                    continue;
                for (const auto& c : t)
                    pzGrid->vTriangle.push_back(Use(c[0], c[1]));
            }
        }
    return 0;
}

} // namespace

int ax_CreateMeshForFace(const double adMeshTol[2], AX_ELEMENT* pzFace)
{
    static const char* const acName = "ax_CreateMeshForFace";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (adMeshTol == nullptr || pzFace == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        const double dDist = adMeshTol[0], dAngle = adMeshTol[1] * PI / 180.0;
        // Written as negated comparisons so that NaN is refused as well.
        if (!(dDist > 0.0) || !(adMeshTol[1] > 0.0 && adMeshTol[1] <= 90.0))
            return ax_Fail(acName, 10, "invalid mesh tolerance");
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 10, "ax_GetTol");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 10, "ax_GetFaceSurfGeometryPtr");
        int bPrecise = 0;
        if (ax_CheckPreciseUVCurveIsSet(pzFace, &bPrecise) != 0)
            return ax_Fail(acName, 10, "ax_CheckPreciseUVCurveIsSet");
        if (bPrecise != 1 && ax_stfcpu(pzFace) != 0)
            return ax_Fail(acName, 10, "ax_stfcpu");
        Box zRange{}, b{};
        if (gm_GetSurfParamRange(pzSurface, &zRange.u0, &zRange.u1, &zRange.v0, &zRange.v1) != 0)
            return ax_Fail(acName, 10, "gm_GetSurfParamRange");
        if (!st_LoopBox(pzFace, &b))
            return ax_Fail(acName, 10, "ax_CreatePolylineFromLoop");
        // The loop polylines may reach past the surface range, and the grid must not evaluate the
        // surface there.
        b.u0 = std::max(b.u0, zRange.u0);
        b.u1 = std::min(b.u1, zRange.u1);
        b.v0 = std::max(b.v0, zRange.v0);
        b.v1 = std::min(b.v1, zRange.v1);
        // If clipping leaves no area, the whole surface range is meshed and the point test alone
        // decides what belongs to the face.
        if (!(b.u1 > b.u0) || !(b.v1 > b.v0))
            b = zRange;
        int nu = 0, nv = 0;
        if (st_CellsAlong(pzSurface, b, 0, dDist, dAngle, &nu) != 0 ||
            st_CellsAlong(pzSurface, b, 1, dDist, dAngle, &nv) != 0)
            return ax_Fail(acName, 10, "nfSfVect");
        FacePolyData zFace(pzFace);
        Grid zGrid;
        // Starting from 8 by 8 cells, the grids tried are 8, 16, 32 and 64 per direction, ending
        // with the first that keeps a triangle.
        for (int iRound = 0; iRound <= MAX_REFINEMENTS; ++iRound) {
            // Triangles and point numbers of an earlier round must not remain, as Use numbers
            // points from the current size of vUv.
            zGrid = Grid();
            if (const int iRc = st_MakeGrid(adTol, pzSurface, &zFace, b, nu, nv, &zGrid))
                return ax_Fail(acName, 10, iRc == 1 ? "nfSfVect" : "ax_CheckUvIsInFace");
            if (!zGrid.vTriangle.empty() || (nu >= MAX_CELLS && nv >= MAX_CELLS))
                break;
            nu = std::min(MAX_CELLS, 2 * nu);
            nv = std::min(MAX_CELLS, 2 * nv);
        }
        const int nPoint = static_cast<int>(zGrid.vUv.size() / 2);
        const int nTriangle = static_cast<int>(zGrid.vTriangle.size() / 3);
        if (ax_AttachMeshForFace(adMeshTol, pzFace, nPoint, zGrid.vPoint.data(), zGrid.vNormal.data(),
                                 zGrid.vUv.data(), nTriangle, zGrid.vTriangle.data()) != 0)
            return ax_Fail(acName, 20, "ax_AttachMeshForFace");
        return 0;
    });
}
