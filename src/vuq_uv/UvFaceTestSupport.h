// Test support of the UV-curve tests: faces on curved surfaces whose edges
// are given in 3D only (their UV curves have no 2D geometry), built through
// the kernel's creation functions, and the checks that UV curves must pass.
//
//   FullCylinder, HalfSphere  closed surfaces whose u runs once around the
//                             axis over [0, 2 pi] (the sphere's v from the
//                             equator (0) to its pole (pi / 2))
//   UvFaceFixture::NewFace    a body with one face on a surface, its loops
//                             listed as uses of edges between vertices
//   UvFaceFixture::MaxImageGap the largest 3D distance between an edge
//                             curve and the image of its UV curve
#ifndef UV_FACE_TEST_SUPPORT_H
#define UV_FACE_TEST_SUPPORT_H

#include "vuq_file/record_file/RecordFileTestSupport.h"
#include "vuq_file/record_file/RecordReadFixtureTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace uvtest {

const double PI = 3.14159265358979323846;

using P3 = std::array<double, 3>;

// The full circle of radius 1 in (x, y) as nine (x, y, weight) factors.
// The half meridian of the unit sphere at longitude phi from the south
// pole to the north pole, a rational quadratic of two arcs.
inline NW_CURVE* HalfMeridian(double dPhi)
{
    const double s = std::sqrt(0.5);
    const double aadProfile[5][3] = {{0, -1, 1}, {1, -1, s}, {1, 0, 1}, {1, 1, s}, {0, 1, 1}};  // (x, z, weight)
    std::vector<double> vd;
    for (const auto& p : aadProfile)
        for (double d : {p[0] * std::cos(dPhi) * p[2], p[0] * std::sin(dPhi) * p[2], p[1] * p[2], p[2]})
            vd.push_back(d);
    const double adKnot[8] = {0, 0, 0, 0.5, 0.5, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, 5, vd.data(), adKnot, 3, 1, &pz));
    return pz;
}

inline std::vector<std::array<double, 3>> UnitCircle()
{
    const double s = std::sqrt(0.5);
    return {{1, 0, 1}, {1, 1, s}, {0, 1, 1}, {-1, 1, s}, {-1, 0, 1}, {-1, -1, s}, {0, -1, 1}, {1, -1, s}, {1, 0, 1}};
}

inline std::vector<double> CircleKnots(double t1)
{
    const double q = 0.25 * t1;
    return {0, 0, 0, q, q, 2 * q, 2 * q, 3 * q, 3 * q, t1, t1, t1};
}

// The cylinder of radius r about z, z from 0 to h: u the angle from the x
// axis over [0, 2 pi], v the height over [0, h].
inline NF_SURFACE* FullCylinder(double r, double h)
{
    std::vector<rectest::PatchPoint> v;
    for (const auto& c : UnitCircle())
        for (int j = 0; j < 2; ++j)
            v.push_back({r * c[0], r * c[1], h * j, c[2]});
    NF_SURFACE* pz = rectest::MakePatchSurface(3, 2, 9, 2, v, CircleKnots(2 * PI), {0, 0, h, h}, NF_TYPE_CYLINDER,
                                               1, 0, 0, 0, 0);
    pz->uclsflg = 2;
    return pz;
}

// The upper half of the sphere of radius r about the origin: u the
// longitude over [0, 2 pi], v the latitude over [0, pi / 2], the pole at
// the end of v.
inline NF_SURFACE* HalfSphere(double r)
{
    const double s = std::sqrt(0.5);
    const double aadProfile[3][3] = {{r, 0, 1}, {r, r, s}, {0, r, 1}};  // (x, z, weight)
    std::vector<rectest::PatchPoint> v;
    for (const auto& c : UnitCircle())
        for (const auto& p : aadProfile)
            v.push_back({p[0] * c[0], p[0] * c[1], p[1], c[2] * p[2]});
    const double q = 0.5 * PI;
    NF_SURFACE* pz = rectest::MakePatchSurface(3, 3, 9, 3, v, CircleKnots(2 * PI), {0, 0, 0, q, q, q},
                                               NF_TYPE_SPHERE, 1, 1, 0, 2, 0);
    pz->uclsflg = 2;
    return pz;
}

// The whole sphere of radius r about the origin: u the longitude over
// [0, 2 pi], v the latitude over [-pi / 2, pi / 2], poles at both ends of v.
inline NF_SURFACE* FullSphere(double r)
{
    const double s = std::sqrt(0.5);
    const double aadProfile[5][3] = {{0, -r, 1}, {r, -r, s}, {r, 0, 1}, {r, r, s}, {0, r, 1}};  // (x, z, weight)
    std::vector<rectest::PatchPoint> v;
    for (const auto& c : UnitCircle())
        for (const auto& p : aadProfile)
            v.push_back({p[0] * c[0], p[0] * c[1], p[1], c[2] * p[2]});
    const double q = 0.5 * PI;
    NF_SURFACE* pz = rectest::MakePatchSurface(3, 3, 9, 5, v, CircleKnots(2 * PI), {-q, -q, -q, 0, 0, q, q, q},
                                               NF_TYPE_SPHERE, 1, 1, 0, 3, 0);
    pz->uclsflg = 2;
    return pz;
}

// The torus about z with the tube of radius r around the circle of radius
// R: u the angle about z, v the angle about the tube from its outer
// equator, both over [0, 2 pi] and periodic.
inline NF_SURFACE* FullTorus(double R, double r)
{
    std::vector<rectest::PatchPoint> v;
    for (const auto& c : UnitCircle())
        for (const auto& p : UnitCircle())
            v.push_back({(R + r * p[0]) * c[0], (R + r * p[0]) * c[1], r * p[1], c[2] * p[2]});
    NF_SURFACE* pz = rectest::MakePatchSurface(3, 3, 9, 9, v, CircleKnots(2 * PI), CircleKnots(2 * PI),
                                               NF_TYPE_TORUS, 1, 1, 0, 0, 0);
    pz->uclsflg = 2;
    pz->vclsflg = 2;
    return pz;
}

// The tube circle of that torus in the plane y = 0, from its outer point
// upwards, over [0, 1].
inline NW_CURVE* TubeCircle(double R, double r)
{
    std::vector<double> vd;
    for (const auto& c : UnitCircle())
        for (double d : {(R + r * c[0]) * c[2], 0.0, r * c[1] * c[2], c[2]})
            vd.push_back(d);
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, 9, vd.data(), CircleKnots(1.0).data(), 3, 1, &pz));
    return pz;
}

// The circle of radius r about the z axis at height z, from the x axis
// counter-clockwise, over [0, 1].
inline NW_CURVE* Circle(double r, double z)
{
    std::vector<double> vd;
    for (const auto& c : UnitCircle())
        for (double d : {r * c[0] * c[2], r * c[1] * c[2], z * c[2], c[2]})
            vd.push_back(d);
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, 9, vd.data(), CircleKnots(1.0).data(), 3, 1, &pz));
    return pz;
}

// The quarter meridian of the sphere of radius r in the plane y = 0, from
// the equator up to the pole.
inline NW_CURVE* Meridian(double r)
{
    const double s = std::sqrt(0.5);
    const double ad[12] = {r, 0, 0, 1, r * s, 0, r * s, s, 0, 0, r, 1};
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, 3, ad, adKnot, 3, 1, &pz));
    return pz;
}

inline NW_CURVE* Line(const P3& a, const P3& b)
{
    const double ad[8] = {a[0], a[1], a[2], 1, b[0], b[1], b[2], 1};
    const double adKnot[4] = {0, 0, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(2, 2, ad, adKnot, 3, 0, &pz));
    return pz;
}

// An edge between two vertices (indices) on its curve; degenerate edges
// carry the degenerate flag.
struct EdgeDef {
    int iStart, iEnd;
    NW_CURVE* pzCurve;  // taken over
    bool bDegenerate = false;
};

// One use of an edge in a loop: its index and direction (1 or -1).
using EdgeUse = std::array<int, 2>;

class UvFaceFixture : public rectest::RecordFileFixture {
protected:
    void TearDown() override
    {
        RecordFileFixture::TearDown();
        for (NF_SURFACE*& pz : m_vpzOwned)
            nfFreNbf(&pz);
        m_vpzOwned.clear();
    }

    // A body with one face on the surface (taken over) in a shell of a
    // volume; each loop a list of edge uses, the first loop outer. The UV
    // curves have no 2D geometry. The handles go to m_pFace, m_vLoop,
    // m_vEdge.
    _AX_BODY* NewFace(NF_SURFACE* pzSurface, const std::vector<P3>& vVertex, const std::vector<EdgeDef>& vEdge,
                      const std::vector<std::vector<EdgeUse>>& vLoop)
    {
        return NewFaces(pzSurface, vVertex, vEdge, {vLoop});
    }

    // The same with several faces on the surface, each with a trimmed
    // surface of its own, in one shell; m_pFace, m_pTSur and m_vLoop are
    // those of the first, m_vFaces all of them.
    _AX_BODY* NewFaces(NF_SURFACE* pzSurface, const std::vector<P3>& vVertex, const std::vector<EdgeDef>& vEdge,
                       const std::vector<std::vector<std::vector<EdgeUse>>>& vFace)
    {
        return NewFaces(std::vector<NF_SURFACE*>(vFace.size(), pzSurface), vVertex, vEdge, vFace);
    }
    // The same with a surface per face (all taken over; one may serve several).
    _AX_BODY* NewFaces(const std::vector<NF_SURFACE*>& vpzSurface, const std::vector<P3>& vVertex,
                       const std::vector<EdgeDef>& vEdge, const std::vector<std::vector<std::vector<EdgeUse>>>& vFace)
    {
        for (NF_SURFACE* pz : vpzSurface)
            if (std::find(m_vpzOwned.begin(), m_vpzOwned.end(), pz) == m_vpzOwned.end())
                m_vpzOwned.push_back(pz);
        _AX_BODY* pzBody = NewRecordBody();
        AX_MATERIAL_COLOR zColor{};
        EXPECT_EQ(0, ax_GetDefaultMaterialColor(&zColor));
        AX_ELEMENT* pzVolume = nullptr;
        AX_ELEMENT* pzShell = nullptr;
        EXPECT_EQ(0, ax_addvol3(pzBody, 1, 0, 1, 1, zColor, 0.01, 0.001, "Vol1", &pzVolume));
        EXPECT_EQ(0, ax_addshl2(pzVolume, 1, 0, &pzShell));
        std::vector<AX_ELEMENT*> vpTSur;
        m_vFaces.clear();
        for (size_t f = 0; f < vFace.size(); ++f) {
            AX_ELEMENT* pzSurf = nullptr;
            AX_ELEMENT* pzTSur = nullptr;
            AX_ELEMENT* pzFace = nullptr;
            EXPECT_EQ(0, ax_CreateSurface2(0, 1, 1, zColor, 0, vpzSurface.at(f), &pzSurf));
            EXPECT_EQ(0, ax_cretsr(static_cast<int>(f) + 1, pzSurf, &pzTSur));
            EXPECT_EQ(0, ax_addfac3(pzShell, pzTSur, static_cast<int>(f) + 1, 1, 0, 1, 1, 0, zColor, &pzFace));
            vpTSur.push_back(pzTSur);
            m_vFaces.push_back(pzFace);
        }
        m_pTSur = vpTSur.empty() ? nullptr : vpTSur[0];
        m_pFace = m_vFaces.empty() ? nullptr : m_vFaces[0];
        std::vector<AX_ELEMENT*> vpVertex;
        for (size_t i = 0; i < vVertex.size(); ++i) {
            AX_ELEMENT* p = nullptr;
            EXPECT_EQ(0, ax_AddVertex(static_cast<int>(i) + 1, 0, 1, 1, 0, -1, vVertex[i].data(), &p));
            vpVertex.push_back(p);
        }
        m_vEdge.clear();
        for (size_t i = 0; i < vEdge.size(); ++i) {
            NW_CURVE* pzCurve = vEdge[i].pzCurve;
            AX_ELEMENT* p = nullptr;
            EXPECT_EQ(0, ax_CreateEdge2(static_cast<int>(i) + 1, 0, 1, 1, -1, 0, 0, 0, vEdge[i].bDegenerate ? 1 : 0, 0,
                                        -1, pzCurve->ratflg != 0 ? 1 : 0, 4, pzCurve->mord, pzCurve->ncpnt, nullptr,
                                        nullptr, pzCurve, &p));
            nwFreNbs(&pzCurve);
            EXPECT_EQ(0, ax_AttachVertexToEdge(p, vpVertex.at(vEdge[i].iStart), vpVertex.at(vEdge[i].iEnd)));
            m_vEdge.push_back(p);
        }
        m_vLoop.clear();
        int iLoopId = 0;
        for (size_t f = 0; f < vFace.size(); ++f)
            for (size_t l = 0; l < vFace[f].size(); ++l) {
                AX_ELEMENT* pzLoop = nullptr;
                EXPECT_EQ(0, ax_addlop2(m_vFaces[f], ++iLoopId, &pzLoop));
                axtest::BrepObjectOf<mox::KxmBrepLoop>(pzLoop)->SetLoopTypeForVuqInternalUse(l == 0 ? 0 : 1);
                for (const EdgeUse& zUse : vFace[f][l]) {
                    AX_ELEMENT* pzUvc = nullptr;
                    EXPECT_EQ(0, ax_adduv2(vpTSur[f], m_vEdge.at(zUse[0]), nullptr, zUse[1], -1, 2, 2, 0, nullptr,
                                           nullptr, &pzUvc));
                    EXPECT_EQ(0, ax_atlpuv2(pzLoop, pzUvc));
                }
                if (f == 0)
                    m_vLoop.push_back(pzLoop);
            }
        return pzBody;
    }

    // The cylinder face between the circles at heights 0 and h, cut along
    // the seam line at angle 0 (edge 1 bottom, 2 seam, 3 top).
    _AX_BODY* NewCylinderFace(double r, double h)
    {
        return NewFace(FullCylinder(r, h), {{r, 0, 0}, {r, 0, h}},
                       {{0, 0, Circle(r, 0)}, {0, 1, Line({r, 0, 0}, {r, 0, h})}, {1, 1, Circle(r, h)}},
                       {{{0, 1}, {1, 1}, {2, -1}, {1, -1}}});
    }

    // The upper half sphere bounded by the equator, cut along the meridian
    // at angle 0 up to the pole, where a degenerate edge lies (edge 1 the
    // equator, 2 the meridian, 3 the pole).
    _AX_BODY* NewHalfSphereFace(double r)
    {
        return NewFace(HalfSphere(r), {{r, 0, 0}, {0, 0, r}},
                       {{0, 0, Circle(r, 0)}, {0, 1, Meridian(r)}, {1, 1, Line({0, 0, r}, {0, 0, r}), true}},
                       {{{0, 1}, {1, 1}, {2, 1}, {1, -1}}});
    }

    static std::vector<AX_ELEMENT*> UvcsOf(AX_ELEMENT* pLoop) { return axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC); }

    static const NW_CURVE* Curve2DOf(AX_ELEMENT* pUvc)
    {
        const auto pzGeom = axtest::BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->GetUVGeom();
        return pzGeom.IsNull() ? nullptr : pzGeom->GetGeometryPtr();
    }

    static std::array<double, 2> PointOf(const NW_CURVE* pz, double t)
    {
        const ZB_TOL zTol = {1e-9, 1e-18, 1e-9};
        double ad[3] = {0, 0, 0};
        EXPECT_EQ(0, nwGtPtVc(&zTol, 0, t, pz, ad, nullptr, nullptr));
        return {ad[0], ad[1]};
    }
    static std::array<double, 2> StartOf(const NW_CURVE* pz) { return PointOf(pz, pz->knot[pz->mord - 1]); }
    static std::array<double, 2> EndOf(const NW_CURVE* pz) { return PointOf(pz, pz->knot[pz->ncpnt]); }

    static bool HasUv(AX_ELEMENT* pFace)
    {
        int fSet = -1;
        EXPECT_EQ(0, ax_CheckPreciseUVCurveIsSet(pFace, &fSet));
        return fSet == 1;
    }

    // The largest 3D distance, over nStep + 1 parameters of the UV curve's
    // range, between the image of the UV curve on the surface and its edge
    // curve (the nearest point of it; the two need not share their
    // parameters), and between the image's ends and the edge curve's ends
    // (so the 2D curve runs like its edge); -1 without 2D curve.
    static double MaxImageGap(AX_ELEMENT* pUvc, const NF_SURFACE* pzSurface, int nStep = 64)
    {
        const NW_CURVE* pz2D = Curve2DOf(pUvc);
        if (pz2D == nullptr)
            return -1.0;
        const NW_CURVE* pz3D =
            axtest::BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->GetEdge()->GetCurve()->GetCurveForVuqInternalUse();
        const ZB_TOL zTol = {1e-9, 1e-18, 1e-9};
        const double a0 = pz2D->knot[pz2D->mord - 1], a1 = pz2D->knot[pz2D->ncpnt];
        const double b0 = pz3D->knot[pz3D->mord - 1], b1 = pz3D->knot[pz3D->ncpnt];
        auto Curve = [&](double t, double* p) { EXPECT_EQ(0, nwGtPtVc(&zTol, 0, t, pz3D, p, nullptr, nullptr)); };
        auto Dist = [](const double* p, const double* q) {
            return std::hypot(std::hypot(p[0] - q[0], p[1] - q[1]), p[2] - q[2]);
        };
        // The edge curve densely, then the nearest sample refined by
        // ternary search between its neighbours.
        const int nDense = 4096;
        std::vector<std::array<double, 3>> vC(nDense + 1);
        for (int k = 0; k <= nDense; ++k)
            Curve(b0 + (b1 - b0) * k / nDense, vC[static_cast<size_t>(k)].data());
        auto Nearest = [&](const double* p) {
            int kBest = 0;
            for (int k = 1; k <= nDense; ++k)
                if (Dist(p, vC[static_cast<size_t>(k)].data()) < Dist(p, vC[static_cast<size_t>(kBest)].data()))
                    kBest = k;
            double lo = b0 + (b1 - b0) * std::max(0, kBest - 1) / nDense;
            double hi = b0 + (b1 - b0) * std::min(nDense, kBest + 1) / nDense;
            double c[3], d[3];
            for (int it = 0; it < 100; ++it) {
                const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
                Curve(m1, c);
                Curve(m2, d);
                (Dist(p, c) < Dist(p, d) ? hi : lo) = Dist(p, c) < Dist(p, d) ? m2 : m1;
            }
            Curve(0.5 * (lo + hi), c);
            return Dist(p, c);
        };
        auto Image = [&](double t, double* p) {
            const std::array<double, 2> uv = PointOf(pz2D, t);
            EXPECT_EQ(0, nfGtPtVc(&zTol, 0, Wrap(pzSurface, 0, uv[0]), Wrap(pzSurface, 1, uv[1]), pzSurface, p,
                                  nullptr, nullptr));
        };
        double adS[3], adC[3];
        Image(a0, adS);
        Curve(b0, adC);
        double dMax = Dist(adS, adC);
        Image(a1, adS);
        Curve(b1, adC);
        dMax = std::max(dMax, Dist(adS, adC));
        for (int i = 0; i <= nStep; ++i) {
            Image(a0 + (a1 - a0) * i / nStep, adS);
            dMax = std::max(dMax, Nearest(adS));
        }
        return dMax;
    }

    // A parameter of a closed direction brought into the range.
    static double Wrap(const NF_SURFACE* pz, int k, double x)
    {
        const double a = k == 0 ? pz->uknot[pz->uord - 1] : pz->vknot[pz->vord - 1];
        const double b = k == 0 ? pz->uknot[pz->ucpnt] : pz->vknot[pz->vcpnt];
        const int iClosed = k == 0 ? pz->uclsflg : pz->vclsflg;
        if (iClosed != 0 && (x < a || x > b))
            x -= (b - a) * std::floor((x - a) / (b - a));
        return std::min(std::max(x, a), b);
    }

    // The largest UV distance between the loop-end of a UV curve and the
    // loop-start of the next.
    static double LoopGap(AX_ELEMENT* pLoop)
    {
        const std::vector<AX_ELEMENT*> vUvc = UvcsOf(pLoop);
        double dGap = 0.0;
        for (size_t i = 0; i < vUvc.size(); ++i) {
            auto terminal = [](AX_ELEMENT* p, bool bLoopEnd) {
                const NW_CURVE* pz = Curve2DOf(p);
                const bool bAtEnd =
                    axtest::BrepObjectOf<mox::KxmBrepTEdge>(p)->GetDirectionForVuqInternalUse() < 0 ? !bLoopEnd
                                                                                                     : bLoopEnd;
                return bAtEnd ? EndOf(pz) : StartOf(pz);
            };
            const auto a = terminal(vUvc[i], true);
            const auto b = terminal(vUvc[(i + 1) % vUvc.size()], false);
            dGap = std::max(dGap, std::hypot(a[0] - b[0], a[1] - b[1]));
        }
        return dGap;
    }

    // The UV curves as made from their edges alone: no 2D geometry and no
    // boundary side decided.
    static void RemoveUv(AX_ELEMENT* pFace)
    {
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pUvc : UvcsOf(pLoop)) {
                ASSERT_EQ(0, ax_RemoveUvc2DGeometry(pUvc));
                ASSERT_EQ(0, ax_SetUvcBndFlag(pUvc, -1));
            }
    }

    AX_ELEMENT* m_pFace = nullptr;
    AX_ELEMENT* m_pTSur = nullptr;
    std::vector<AX_ELEMENT*> m_vLoop, m_vEdge, m_vFaces;

private:
    std::vector<NF_SURFACE*> m_vpzOwned;
};

} // namespace uvtest

#endif
