/*
 * Recognises a cylinder under a set of faces from sampled points and normals, and builds NURBS
 * surfaces from the result. The fit runs in stages, each able to reject: the axis comes from the
 * spread of the normals, the centre and radius from a linear least-squares solve across that axis,
 * and then each sample and edge point is tested against the tolerance while the height range is
 * gathered. The resulting record can have its seam turned before it is handed to the surface
 * builders, which read its frame, radius and heights. Unsuitable geometry gives false, while
 * failed kernel calls go through Must.
 */
#include "vuq_simplify/framework/st_FitCylinderToFaces.h"

#include "vuq_simplify/step_removal/st_FaceApproximationSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_uv/ax_GenerateSamplingPointsOnFace2.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace {

using apx::Must;

// The unit eigenvector of the smallest eigenvalue of a symmetric 3 x 3
// matrix, with the eigenvalues ascending (Jacobi rotations).
void SymmetricEigen(std::array<std::array<double, 3>, 3> m, ST_VEC3* pMin, ST_VEC3* pdValue)
{
    // Gathers the product of all rotations. When m has become diagonal, column k of v is the
    // eigenvector that belongs to m[k][k].
    std::array<std::array<double, 3>, 3> v{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    for (int iSweep = 0; iSweep < 50; ++iSweep) {
        const double dOff = std::fabs(m[0][1]) + std::fabs(m[0][2]) + std::fabs(m[1][2]);
        // The off-diagonal rest is measured against the diagonal, so the stop does not depend on
        // the scale of m. The tiny addend keeps the bound above zero for an all-zero matrix, which
        // then leaves at once.
        if (dOff < 1e-15 * (std::fabs(m[0][0]) + std::fabs(m[1][1]) + std::fabs(m[2][2]) + 1e-300))
            break;
        for (int p = 0; p < 2; ++p)
            for (int q = p + 1; q < 3; ++q) {
                // An entry that is already zero needs no rotation and would be a division by zero
                // below.
                if (m[p][q] == 0)
                    continue;
                // Picks the smaller of the two rotation angles that zero m[p][q]. With a diagonal
                // of 2 and 2 and an entry of 1, t is 0, dTan is 1 and c and sn are both 0.7071,
                // which leaves 1 and 3 on the diagonal and 0 beside them.
                const double t = 0.5 * (m[q][q] - m[p][p]) / m[p][q];
                const double dTan = (t >= 0 ? 1.0 : -1.0) / (std::fabs(t) + std::sqrt(t * t + 1));
                const double c = 1 / std::sqrt(dTan * dTan + 1), sn = dTan * c;
                for (int k = 0; k < 3; ++k) {
                    const double a = m[k][p], b = m[k][q];
                    m[k][p] = c * a - sn * b;
                    m[k][q] = sn * a + c * b;
                }
                // The rows are turned after the columns, by the same angle. Both halves are needed
                // to keep m symmetric and its eigenvalues unchanged.
                for (int k = 0; k < 3; ++k) {
                    const double a = m[p][k], b = m[q][k];
                    m[p][k] = c * a - sn * b;
                    m[q][k] = sn * a + c * b;
                }
                for (int k = 0; k < 3; ++k) {
                    const double a = v[k][p], b = v[k][q];
                    v[k][p] = c * a - sn * b;
                    v[k][q] = sn * a + c * b;
                }
            }
    }
    std::array<int, 3> ai{0, 1, 2};
    // Sorts indices instead of the matrix, so that each eigenvalue stays paired with its column in
    // v.
    std::sort(ai.begin(), ai.end(), [&](int i, int j) { return m[i][i] < m[j][j]; });
    for (int k = 0; k < 3; ++k)
        (*pdValue)[static_cast<size_t>(k)] = m[ai[static_cast<size_t>(k)]][ai[static_cast<size_t>(k)]];
    *pMin = {v[0][ai[0]], v[1][ai[0]], v[2][ai[0]]};
}

} // namespace

std::vector<ST_VEC3> st_EdgePoints(AX_ELEMENT* pzEdge, int nPoint)
{
    const apx::Tol zTol;
    NW_CURVE* pzCurve = nullptr;
    Must(ax_GetEdgeGeometryPtr(pzEdge, &pzCurve), "ax_GetEdgeGeometryPtr");
    AX_CHECK(pzCurve != nullptr);
    double t0 = 0, t1 = 0;
    Must(gm_GetCurveParamRange(pzCurve, &t0, &t1), "gm_GetCurveParamRange");
    std::vector<ST_VEC3> v;
    // Both ends are included, so 4 steps over 0 .. 2 give 0, 0.5, 1, 1.5 and 2. nPoint must be at
    // least 1, as it is the divisor.
    for (int i = 0; i <= nPoint; ++i) {
        ST_VEC3 p{};
        Must(ax_gtptvc(zTol.ad, 0, t0 + (t1 - t0) * i / nPoint, pzCurve, p.data(), nullptr, nullptr), "ax_gtptvc");
        v.push_back(p);
    }
    return v;
}

bool st_FitCylinderToFaces(int nFace, AX_ELEMENT* const* apzFace, double dTol, ST_CYLINDER_FIT* pzFit)
{
    AX_CHECK(pzFit != nullptr);
    const apx::Tol zTol;
    // Points inside the faces with their normals out of the body.
    constexpr int kPointsPerFace = 16;
    std::vector<ST_VEC3> vP, vN;
    for (int i = 0; i < nFace; ++i) {
        std::vector<double> adP(3 * kPointsPerFace), adUv(2 * kPointsPerFace);
        int nPoint = 0;
        const int iRc = ax_GenerateSamplingPointsOnFace2(apzFace[i], kPointsPerFace, adP.data(), adUv.data(), &nPoint);
        // A return of -1 is accepted like 0 as long as it delivered points; other codes or an
        // empty result end the fit.
        if ((iRc != 0 && iRc != -1) || nPoint <= 0)
            return false;
        NF_SURFACE* pzSurf = nullptr;
        Must(ax_GetFaceSurfGeometryPtr(apzFace[i], &pzSurf), "ax_GetFaceSurfGeometryPtr");
        AX_ELEMENT* pzTFace = nullptr;
        Must(ax_GetFaceFirstTFace(apzFace[i], &pzTFace), "ax_GetFaceFirstTFace");
        AX_CHECK(pzTFace != nullptr);
        int eDir = 0;
        Must(ax_GetTFaceDirection(pzTFace, &eDir), "ax_GetTFaceDirection");
        // The count is capped at the buffer size, so adUv is not read past its end. Only the
        // parameters are used from the sampling: point and normal are evaluated together on the
        // surface, so they belong to each other.
        for (int k = 0; k < std::min(nPoint, kPointsPerFace); ++k) {
            ST_VEC3 p{}, n{};
            if (gm_GetVectorsOnSrf(zTol.ad, pzSurf, &adUv[static_cast<size_t>(2 * k)], p.data(), nullptr, nullptr,
                                   n.data()) != 0 ||
                !apx::Unit(zTol.Zero(), n, &n))
                return false;
            vP.push_back(p);
            vN.push_back(eDir == -1 ? apx::Neg(n) : n);
        }
    }
    // The axis is the direction the normals do not turn into; they must
    // turn round it, not keep to one direction as on a plane.
    std::array<std::array<double, 3>, 3> m{};
    // Sums the products n n^T. Normals of a cylinder are perpendicular to its axis, so the axis
    // direction gets an eigenvalue near 0, and the three eigenvalues add up to the number of
    // points.
    for (const ST_VEC3& n : vN)
        for (size_t r = 0; r < 3; ++r)
            for (size_t c = 0; c < 3; ++c)
                m[r][c] += n[r] * n[c];
    ST_VEC3 a{}, dValue{};
    SymmetricEigen(m, &a, &dValue);
    const double nPoint = static_cast<double>(vN.size());
    // The middle eigenvalue tells how far the normals turn: about half the point count for a full
    // turn, 0 for a plane. For normals spread evenly over one arc, the limit of 0.05 is reached at
    // about 45 degrees. A sphere passes here and is left to the distance test.
    if (dValue[1] < 0.05 * nPoint || !apx::Unit(zTol.Zero(), a, &a))
        return false;
    ST_VEC3 x{};
    if (!apx::UnitAcross(zTol.Zero(), a, &x))
        return false;
    const ST_VEC3 y = apx::Cross(a, x);
    // The centre c and the radius r of p = c + r n across the axis, in the
    // least squares: r < 0 for a wall whose normals face the axis.
    std::array<std::array<double, 4>, 3> e{};
    for (size_t i = 0; i < vP.size(); ++i) {
        const double px = apx::Dot(vP[i], x), py = apx::Dot(vP[i], y);
        const double nx = apx::Dot(vN[i], x), ny = apx::Dot(vN[i], y);
        // Each point gives two equations, cx + r nx = px and cy + r ny = py. For a centre at (5,
        // 0) and radius 2, the point (7, 0) with normal (1, 0) gives 5 + 2 = 7. Adding up the row
        // products forms the normal equations, with the right-hand side in column 3.
        const std::array<std::array<double, 4>, 2> aRow{{{1, 0, nx, px}, {0, 1, ny, py}}};
        for (const std::array<double, 4>& w : aRow)
            for (size_t r = 0; r < 3; ++r)
                for (size_t c = 0; c < 4; ++c)
                    e[r][c] += w[r] * w[c];
    }
    // Gauss-Jordan elimination with row pivoting. Each column is cleared above and below its
    // pivot, so every unknown is afterwards one division.
    for (size_t k = 0; k < 3; ++k) {
        size_t iPivot = k;
        for (size_t r = k + 1; r < 3; ++r)
            if (std::fabs(e[r][k]) > std::fabs(e[iPivot][k]))
                iPivot = r;
        std::swap(e[k], e[iPivot]);
        // The sums grow with the number of points, so the pivot limit does too. A pivot this small
        // means the samples do not determine centre and radius.
        if (std::fabs(e[k][k]) < 1e-12 * nPoint)
            return false;
        for (size_t r = 0; r < 3; ++r)
            if (r != k) {
                // The factor is taken before the inner loop, whose first step overwrites e[r][k].
                const double f = e[r][k] / e[k][k];
                for (size_t c = k; c < 4; ++c)
                    e[r][c] -= f * e[k][c];
            }
    }
    const double cx = e[0][3] / e[0][0], cy = e[1][3] / e[1][1], r = std::fabs(e[2][3] / e[2][2]);
    // Written as a negation so that NaN is rejected as well, for example from the zero sums of an
    // empty face list.
    if (!(r > dTol))
        return false;
    // This origin has no component along a: it is the axis point nearest the world origin, and h0
    // and h1 are heights from there.
    const ST_VEC3 o = apx::Add(apx::Mul(cx, x), apx::Mul(cy, y));
    // Every point on the cylinder, and the height range along the axis.
    double h0 = std::numeric_limits<double>::max(), h1 = -h0;
    // Besides testing the distance from the axis, each call widens h0 .. h1. The range is
    // therefore complete only after all samples and edge points have passed through.
    const auto OnCylinder = [&](const ST_VEC3& p) {
        const ST_VEC3 d = apx::Sub(p, o);
        const double h = apx::Dot(d, a);
        h0 = std::min(h0, h);
        h1 = std::max(h1, h);
        return std::fabs(apx::Len(apx::Sub(d, apx::Mul(h, a))) - r) <= dTol;
    };
    for (const ST_VEC3& p : vP)
        if (!OnCylinder(p))
            return false;
    constexpr int kPointsPerEdge = 16;
    // The samples lie inside the faces, so the boundary edges are needed to reach the true ends of
    // the height range, and to catch a border that leaves the cylinder.
    for (AX_ELEMENT* pzEdge : st_Collect("ax_CollectAllEdgeInFaces", [&](int* pn, AX_ELEMENT*** papz) {
             return ax_CollectAllEdgeInFaces(nFace, apzFace, pn, papz);
         }))
        for (const ST_VEC3& p : st_EdgePoints(pzEdge, kPointsPerEdge))
            if (!OnCylinder(p))
                return false;
    // The output record is written only after this last test, so a false return leaves the
    // caller's record as it was.
    if (!(h1 - h0 > dTol))
        return false;
    *pzFit = {o, x, y, a, r, h0, h1};
    return true;
}

bool st_TurnCylinderSeamTo(const ST_VEC3& p, ST_CYLINDER_FIT* pzFit)
{
    AX_CHECK(pzFit != nullptr);
    const apx::Tol zTol;
    const ST_VEC3 d = apx::Sub(p, pzFit->o);
    // Taking off the part along the axis leaves the radial direction to p. It is worked out in a
    // local, so a failed normalisation changes nothing in the record.
    ST_VEC3 x = apx::Sub(d, apx::Mul(apx::Dot(d, pzFit->a), pzFit->a));
    if (!apx::Unit(zTol.Zero(), x, &x))
        return false;
    pzFit->x = x;
    // y has to follow x to keep the frame right-handed. Origin, axis, radius and heights stay
    // valid under a turn about the axis.
    pzFit->y = apx::Cross(pzFit->a, x);
    return true;
}

NF_SURFACE* st_FullCylinderSurface(const ST_CYLINDER_FIT& z, double dMargin)
{
    return st_CylinderSurface(z, 2 * M_PI, dMargin);
}

NF_SURFACE* st_CylinderSurface(const ST_CYLINDER_FIT& z, double dAngle, double dMargin)
{
    // The upper bound is inclusive because the full turn passes exactly 2 * M_PI.
    AX_CHECK(dAngle > 0 && dAngle <= 2 * M_PI);
    NF_CYLINDER* pzForm = nullptr;
    Must(ac_CreateCylinder(z.o.data(), z.x.data(), z.y.data(), z.a.data(), z.r, 0.0, dAngle, z.h0 - dMargin,
                           z.h1 + dMargin, &pzForm),
         "ac_CreateCylinder");
    // Owns the analytic form from here on, so it is freed even when the conversion raises.
    // nfFreGeo takes the address of a void pointer, hence the local copy.
    std::unique_ptr<NF_CYLINDER, void (*)(NF_CYLINDER*)> zForm(pzForm, [](NF_CYLINDER* p) {
        void* pv = p;
        nfFreGeo(&pv);
    });
    NF_SURFACE* pzSurf = nullptr;
    Must(gm_CnvCylinderToNURB(0, 1, zForm.get(), &pzSurf), "gm_CnvCylinderToNURB");
    AX_CHECK(pzSurf != nullptr);
    return pzSurf;
}
