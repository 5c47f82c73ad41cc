// Test support of the surface replacement, trimming and standardisation
// tests: NURBS surfaces with known geometry (plane nets, a rational
// cylinder, a rational bicubic patch), the faces' uv-curves mapped onto
// them, and the 3D points a face's uv-curves stand for.
//
//   SurfacePtr        owns an NF_SURFACE (nfFreNbf).
//   PlaneNet          a plane of any order over [0, 1]^2, form undetermined.
//   CylinderNet       a full rational circle in u (closed) swept along z.
//   ConeNet           a cone, its apex a pole at the u start.
//   RationalBicubic   a bumpy bicubic patch with unequal weights and inner
//                     knots over a given rectangle.
//   PutOnFace         gives a face's trimmed surface the geometry and maps
//                     the face's uv-curves from [0, 1]^2 into a rectangle.
//   BoundaryPoints    samples of S(uv(t)) along every uv-curve of the face.
#ifndef SURFACE_GEOMETRY_TEST_SUPPORT_H
#define SURFACE_GEOMETRY_TEST_SUPPORT_H

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace axtest {

struct SurfaceDeleter {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
using SurfacePtr = std::unique_ptr<NF_SURFACE, SurfaceDeleter>;

const ZB_TOL kSurfEvalTol{1e-6, 1e-12, 1e-4};

inline std::array<double, 3> SurfPoint(const NF_SURFACE* pz, double u, double v)
{
    std::array<double, 3> p{};
    EXPECT_EQ(0, nfGtPtVc(&kSurfEvalTol, 0, u, v, pz, p.data(), nullptr, nullptr));
    return p;
}

inline double PointDist(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
    return std::hypot(a[0] - b[0], std::hypot(a[1] - b[1], a[2] - b[2]));
}

// Control points (x, y, z, w) with v fastest, x, y, z given unweighted.
inline SurfacePtr SurfaceNet(int iUOrd, int iVOrd, int nU, int nV, const std::vector<std::array<double, 4>>& vPoint,
                             const std::vector<double>& vUKnot, const std::vector<double>& vVKnot)
{
    std::vector<double> vCpnt;
    for (const std::array<double, 4>& p : vPoint)
        vCpnt.insert(vCpnt.end(), {p[0] * p[3], p[1] * p[3], p[2] * p[3], p[3]});
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(iUOrd, iVOrd, nU, nV, vCpnt.data(), vUKnot.data(), vVKnot.data(), &pz));
    return SurfacePtr(pz);
}

// The plane o + s du + t dv over [0, 1]^2 as a net of the given order in
// both directions; form and flags undetermined.
inline SurfacePtr PlaneNet(int iOrder, const BrepPoint3& o, const BrepPoint3& du, const BrepPoint3& dv)
{
    std::vector<std::array<double, 4>> vPoint;
    std::vector<double> vKnot;
    for (int i = 0; i < iOrder; ++i)
        for (int j = 0; j < iOrder; ++j) {
            const double s = double(i) / (iOrder - 1), t = double(j) / (iOrder - 1);
            vPoint.push_back({o[0] + s * du[0] + t * dv[0], o[1] + s * du[1] + t * dv[1], o[2] + s * du[2] + t * dv[2],
                              1.0});
        }
    for (int i = 0; i < iOrder; ++i)
        vKnot.push_back(0.0);
    for (int i = 0; i < iOrder; ++i)
        vKnot.push_back(1.0);
    return SurfaceNet(iOrder, iOrder, iOrder, iOrder, vPoint, vKnot, vKnot);
}

// The cylinder of radius r about the z axis through (cx, cy), z from z0 to
// z0 + h: u the angle over [0, 1] (four rational quarter arcs from the +x
// side, counter-clockwise), v the height over [0, 1]. Closed in u, open in
// v, not rational in v, no poles; the form as given.
inline SurfacePtr CylinderNet(double r, double cx, double cy, double z0, double h, int iType)
{
    const double w = std::sqrt(0.5);
    const double aadCircle[9][3] = {{1, 0, 1}, {1, 1, w},   {0, 1, 1},  {-1, 1, w}, {-1, 0, 1},
                                    {-1, -1, w}, {0, -1, 1}, {1, -1, w}, {1, 0, 1}};
    std::vector<std::array<double, 4>> vPoint;
    for (const auto& c : aadCircle)
        for (int j = 0; j < 2; ++j)
            vPoint.push_back({cx + r * c[0], cy + r * c[1], z0 + j * h, c[2]});
    SurfacePtr pz = SurfaceNet(3, 2, 9, 2, vPoint, {0, 0, 0, 0.25, 0.25, 0.5, 0.5, 0.75, 0.75, 1, 1, 1}, {0, 0, 1, 1});
    pz->type = iType;
    pz->uclsflg = 1;
    pz->vclsflg = 0;
    pz->upolflg = pz->vpolflg = 0;
    pz->uratflg = 1;
    pz->vratflg = 0;
    return pz;
}

// The cone with its apex at (0, 0, h) over the circle of radius r in
// z = 0: u from the apex (a pole at the u start) to the circle over [0, 1]
// (straight), v the angle over [0, 1] (closed, rational); form 3.
inline SurfacePtr ConeNet(double r, double h)
{
    const double w = std::sqrt(0.5);
    const double aadCircle[9][3] = {{1, 0, 1}, {1, 1, w},   {0, 1, 1},  {-1, 1, w}, {-1, 0, 1},
                                    {-1, -1, w}, {0, -1, 1}, {1, -1, w}, {1, 0, 1}};
    std::vector<std::array<double, 4>> vPoint;
    for (int i = 0; i < 2; ++i)
        for (const auto& c : aadCircle)
            vPoint.push_back(i == 0 ? std::array<double, 4>{0.0, 0.0, h, c[2]}
                                    : std::array<double, 4>{r * c[0], r * c[1], 0.0, c[2]});
    SurfacePtr pz = SurfaceNet(2, 3, 2, 9, vPoint, {0, 0, 1, 1}, {0, 0, 0, 0.25, 0.25, 0.5, 0.5, 0.75, 0.75, 1, 1, 1});
    pz->type = 3;
    pz->uclsflg = 0;
    pz->vclsflg = 1;
    pz->upolflg = 1;
    pz->vpolflg = 0;
    pz->uratflg = 0;
    pz->vratflg = 1;
    return pz;
}

// A bicubic patch over [u0, u1] x [v0, v1] with one inner knot per
// direction, a bumpy height and weights between 0.6 and 1.5; general form.
inline SurfacePtr RationalBicubic(double u0, double u1, double v0, double v1)
{
    std::vector<std::array<double, 4>> vPoint;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            vPoint.push_back({double(i), double(j), 0.3 * ((i * 7 + j * 3) % 5) - 0.2 * (i == 2 && j == 2),
                              0.6 + 0.9 * ((i * 3 + j * 5) % 4) / 3.0});
    const double du = u1 - u0, dv = v1 - v0;
    SurfacePtr pz = SurfaceNet(4, 4, 5, 5, vPoint, {u0, u0, u0, u0, u0 + 0.4 * du, u1, u1, u1, u1},
                               {v0, v0, v0, v0, v0 + 0.7 * dv, v1, v1, v1, v1});
    pz->type = 0;
    pz->uclsflg = pz->vclsflg = 0;
    pz->upolflg = pz->vpolflg = 0;
    pz->uratflg = pz->vratflg = 1;
    return pz;
}

inline mox::KxmSmartPtr<mox::KxmBrepSurface> SurfaceElementOf(AX_ELEMENT* pFace)
{
    return BrepObjectOf<mox::KxmBrepFace>(pFace)->GetTSurface()->GetSurface();
}

inline const NF_SURFACE* FaceGeometryOf(AX_ELEMENT* pFace)
{
    return SurfaceElementOf(pFace)->GetSurfaceForVuqInternalUse();
}

// The uv-curves of every loop of the face, loop after loop.
inline std::vector<AX_ELEMENT*> FaceUvcsOf(AX_ELEMENT* pFace)
{
    std::vector<AX_ELEMENT*> v;
    for (AX_ELEMENT* pLoop : BrepListOf(pFace, AX_LIST_FACE_LOOP))
        for (AX_ELEMENT* pUvc : BrepListOf(pLoop, AX_LIST_LOOP_UVC))
            v.push_back(pUvc);
    return v;
}

inline const NW_CURVE* UvCurveOf(AX_ELEMENT* pUvc)
{
    auto pz = BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->GetUVGeom();
    return pz.IsNull() ? nullptr : pz->GetUVCurveForVuqInternalUse();
}

// A copy of the geometry on the face's trimmed surface (the uv data stay),
// and every uv-curve control point of the face moved from (u, v) to
// (u0 + u (u1 - u0), v0 + v (v1 - v0)).
inline void PutOnFace(AX_ELEMENT* pFace, const NF_SURFACE* pzSurface, double u0, double u1, double v0, double v1)
{
    NF_SURFACE* pzCopy = nullptr;
    ASSERT_EQ(0, nfCpyNbf(pzSurface, &pzCopy));
    SurfaceElementOf(pFace)->SetSurfaceForVuqInternalUse(pzCopy);
    for (AX_ELEMENT* pUvc : FaceUvcsOf(pFace)) {
        NW_CURVE* pz2D = nullptr;
        ASSERT_EQ(0, nwCpyNbs(UvCurveOf(pUvc), &pz2D));
        for (int32_t i = 0; i < pz2D->ncpnt; ++i) {
            double ad[4];
            nwGetXYZW(pz2D, i, ad);
            ad[0] = (u0 + ad[0] / ad[3] * (u1 - u0)) * ad[3];
            ad[1] = (v0 + ad[1] / ad[3] * (v1 - v0)) * ad[3];
            nwStXYZW(pz2D, i, ad);
        }
        nwFreeCachedData(pz2D);
        BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->GetUVGeom()->SetUVCurveForVuqInternalUse(pz2D);
    }
}

// The 3D points the face's uv-curves stand for: S(uv(t)) at five
// parameters of each 2D curve.
inline std::vector<std::array<double, 3>> BoundaryPoints(AX_ELEMENT* pFace)
{
    std::vector<std::array<double, 3>> v;
    const NF_SURFACE* pzSurface = FaceGeometryOf(pFace);
    for (AX_ELEMENT* pUvc : FaceUvcsOf(pFace)) {
        const NW_CURVE* pz2D = UvCurveOf(pUvc);
        EXPECT_NE(pz2D, nullptr);
        if (pz2D == nullptr)
            continue;
        const double t0 = pz2D->knot[pz2D->mord - 1], t1 = pz2D->knot[pz2D->ncpnt];
        for (double s : {0.0, 0.2, 0.5, 0.9, 1.0}) {
            double uv[3];
            EXPECT_EQ(0, nwGtPtVc(&kSurfEvalTol, 0, t0 + s * (t1 - t0), pz2D, uv, nullptr, nullptr));
            v.push_back(SurfPoint(pzSurface, uv[0], uv[1]));
        }
    }
    return v;
}

inline ::testing::AssertionResult SamePoints(const std::vector<std::array<double, 3>>& vA,
                                             const std::vector<std::array<double, 3>>& vB, double dTol)
{
    if (vA.size() != vB.size())
        return ::testing::AssertionFailure() << vA.size() << " points against " << vB.size();
    for (size_t i = 0; i < vA.size(); ++i)
        if (!(PointDist(vA[i], vB[i]) <= dTol))
            return ::testing::AssertionFailure() << "point " << i << " moved by " << PointDist(vA[i], vB[i]);
    return ::testing::AssertionSuccess();
}

} // namespace axtest

#endif
