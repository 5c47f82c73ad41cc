// Test support of the division of faces on surfaces of revolution: faces
// that the B-rep factory makes in the current body on the closed surfaces
// of UvFaceTestSupport.h (u the angle about z over [0, 2 pi]), with their
// UV curves computed, and the measures to judge the pieces by.
//
//   FactoryFace(surface, curves)   one loop of the curves in order, each
//                                  running along the loop and sharing its
//                                  vertices with the next.
//   CylinderSector(r, h, a0, a1)   the face of the cylinder of radius r,
//                                  heights 0 .. h, angles a0 .. a1.
//   TorusPatch(R, r, a0, a1, b0, b1) the face of the torus about z (tube
//                                  radius r about the circle of radius R),
//                                  angles a0 .. a1 about z and b0 .. b1
//                                  about the tube from its outer equator.
//   PlanarFace(corners)            a polygon in z = 0 on the plane square
//                                  [0, 4]^2 (parameters x / 4, y / 4).
//   AngleSpan(face), TubeSpan(...) the sweep of a face's boundary about z
//                                  and about a torus's tube.
#ifndef REVOLUTION_FACE_TEST_SUPPORT_H
#define REVOLUTION_FACE_TEST_SUPPORT_H

#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace revtest {

using uvtest::P3;
using uvtest::PI;

// The elements of an array handed out, which is freed.
inline std::vector<AX_ELEMENT*> Take(int n, AX_ELEMENT** ap)
{
    std::vector<AX_ELEMENT*> v;
    if (ap != nullptr && n > 0)
        v.assign(ap, ap + n);
    void* pv = ap;
    ax_free(&pv);
    return v;
}

// The arc about the tube of the torus (R, r) in the half plane at angle a
// about z, tube angles b0 -> b1, over [0, 1].
inline NW_CURVE* TubeArc(double R, double r, double a, double b0, double b1, int nSeg)
{
    std::vector<std::array<double, 3>> vArc;
    std::vector<double> vKnot;
    geotest::ArcNet({R, 0, 0}, r, b0, b1, nSeg, &vArc, &vKnot);
    std::vector<double> v;
    for (const auto& p : vArc)  // (w radial, w z, w)
        v.insert(v.end(), {p[0] * std::cos(a), p[0] * std::sin(a), p[1], p[2]});
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, 2 * nSeg + 1, v.data(), vKnot.data(), 3, 1, &pz));
    if (pz != nullptr)
        pz->clsflg = 0;
    return pz;
}

class RevolutionFaceFixture : public uvtest::UvFaceFixture {
protected:
    void SetUp() override
    {
        UvFaceFixture::SetUp();
        m_pzBody = NewRecordBody();
    }
    void TearDown() override
    {
        for (NF_SURFACE*& pz : m_vpzKept)
            nfFreNbf(&pz);
        m_vpzKept.clear();
        UvFaceFixture::TearDown();
    }

    // Takes the surface and the curves over. With avUv (a (u, v) point per
    // curve start), the UV curves are the lines between them; otherwise
    // they are computed from the edges.
    AX_ELEMENT* FactoryFace(NF_SURFACE* pzSurface, const std::vector<NW_CURVE*>& vpzCurve,
                            const std::vector<std::array<double, 2>>& vUv = {})
    {
        m_vpzKept.push_back(pzSurface);
        vuq::KelBrepFactory f;
        const double adTol[3] = {1e-4, 1e-12, 1e-3};
        std::vector<AX_ELEMENT*> vpzEdge;
        AX_ELEMENT* pzFirst = nullptr;
        AX_ELEMENT* pzPrev = nullptr;
        for (size_t i = 0; i < vpzCurve.size(); ++i) {
            const bool bLast = i + 1 == vpzCurve.size();
            AX_ELEMENT* pzEdge = f.CreateEdgeAndVertex(adTol, vpzCurve[i], pzPrev, bLast ? pzFirst : nullptr, nullptr);
            AX_ELEMENT* pzStart = nullptr;
            EXPECT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzStart, &pzPrev));
            if (i == 0)
                pzFirst = pzStart;
            vpzEdge.push_back(pzEdge);
            NW_CURVE* pz = vpzCurve[i];
            nwFreNbs(&pz);
        }
        const std::vector<int> viDir(vpzEdge.size(), 1);
        AX_ELEMENT* pzFace = f.CreateTrimmedFaceWithPrototype(pzSurface, static_cast<int>(vpzEdge.size()),
                                                              vpzEdge.data(), viDir.data(), nullptr, nullptr, nullptr);
        if (vUv.size() == vpzEdge.size()) {
            const std::vector<AX_ELEMENT*> vpzUvc = UvcsOf(axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP).at(0));
            for (size_t i = 0; i < vpzUvc.size(); ++i) {
                const std::array<double, 2>& a = vUv[i];
                const std::array<double, 2>& b = vUv[(i + 1) % vUv.size()];
                const double adCpnt[8] = {a[0], a[1], 0.0, 1.0, b[0], b[1], 0.0, 1.0};
                const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
                NW_CURVE* pz2D = nullptr;
                EXPECT_EQ(0, nwStNURB2(2, 2, adCpnt, adKnot, 2, 0, &pz2D));
                EXPECT_EQ(0, ax_AttachUvcGeometry(vpzUvc[i], pz2D, 1));
                nwFreNbs(&pz2D);
            }
            return pzFace;
        }
        double adCalc[3];
        EXPECT_EQ(0, ax_GetTol(adCalc));
        EXPECT_EQ(0, ax_CreateUVCurveOnFace(adCalc, adCalc[2], pzFace));
        return pzFace;
    }

    // Angles at a quarter turn are surface parameters of the closed
    // surfaces: their faces get exact UV lines.
    static bool AtQuarters(std::initializer_list<double> l)
    {
        for (double a : l)
            if (std::fabs(std::remainder(a, PI / 2)) > 1e-12)
                return false;
        return true;
    }

    AX_ELEMENT* CylinderSector(double r, double h, double a0, double a1)
    {
        std::vector<std::array<double, 2>> vUv;
        if (AtQuarters({a0, a1}))
            vUv = {{a0, 0}, {a1, 0}, {a1, h}, {a0, h}};
        return FactoryFace(uvtest::FullCylinder(r, h),
                           {geotest::Arc({0, 0, 0}, r, a0, a1, 4).release(), uvtest::Line(Ring(r, a1, 0), Ring(r, a1, h)),
                            geotest::Arc({0, 0, h}, r, a1, a0, 4).release(), uvtest::Line(Ring(r, a0, h), Ring(r, a0, 0))},
                           vUv);
    }

    AX_ELEMENT* TorusPatch(double R, double r, double a0, double a1, double b0, double b1)
    {
        auto Lat = [&](double b, double u0, double u1) {
            return geotest::Arc({0, 0, r * std::sin(b)}, R + r * std::cos(b), u0, u1, 4).release();
        };
        std::vector<std::array<double, 2>> vUv;
        if (AtQuarters({a0, a1, b0, b1}))
            vUv = {{a0, b0}, {a1, b0}, {a1, b1}, {a0, b1}};
        return FactoryFace(uvtest::FullTorus(R, r),
                           {Lat(b0, a0, a1), TubeArc(R, r, a1, b0, b1, 4), Lat(b1, a1, a0), TubeArc(R, r, a0, b1, b0, 4)},
                           vUv);
    }

    AX_ELEMENT* PlanarFace(const std::vector<P3>& vCorner)
    {
        std::vector<NW_CURVE*> vpz;
        for (size_t i = 0; i < vCorner.size(); ++i)
            vpz.push_back(uvtest::Line(vCorner[i], vCorner[(i + 1) % vCorner.size()]));
        return FactoryFace(geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 4, 0}).release(), vpz);
    }

    static P3 Ring(double r, double a, double z) { return {r * std::cos(a), r * std::sin(a), z}; }

    // The boundary of the face sampled through its edges' curves.
    static std::vector<P3> BoundaryPoints(AX_ELEMENT* pzFace)
    {
        static const ZB_TOL zTol = {1e-9, 1e-18, 1e-9};
        std::vector<P3> v;
        for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pzUvc : UvcsOf(pzLoop)) {
                AX_ELEMENT* pzEdge = nullptr;
                NW_CURVE* pz = nullptr;
                EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
                EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pz));
                const double a = pz->knot[pz->mord - 1], b = pz->knot[pz->ncpnt];
                for (int k = 0; k <= 32; ++k) {
                    P3 p{};
                    EXPECT_EQ(0, nwGtPtVc(&zTol, 0, a + (b - a) * k / 32, pz, p.data(), nullptr, nullptr));
                    v.push_back(p);
                }
            }
        return v;
    }

    // The sweep about z of the boundary points' angles, measured about
    // their mean direction.
    static double AngleSpan(AX_ELEMENT* pzFace)
    {
        return Span(BoundaryPoints(pzFace), [](const P3& p) { return std::atan2(p[1], p[0]); });
    }
    // The sweep about the tube of the torus of major radius R.
    static double TubeSpan(AX_ELEMENT* pzFace, double R)
    {
        return Span(BoundaryPoints(pzFace), [R](const P3& p) { return std::atan2(p[2], std::hypot(p[0], p[1]) - R); });
    }

    template <class F>
    static double Span(const std::vector<P3>& v, F fnAngle)
    {
        double sx = 0, sy = 0;
        for (const P3& p : v) {
            sx += std::cos(fnAngle(p));
            sy += std::sin(fnAngle(p));
        }
        const double m = std::atan2(sy, sx);
        double a0 = 10, a1 = -10;
        for (const P3& p : v) {
            const double a = std::remainder(fnAngle(p) - m, 2 * PI);
            a0 = std::min(a0, a);
            a1 = std::max(a1, a);
        }
        return a1 - a0;
    }

    // Area of a face in z = 0 from its boundary points (outer minus holes).
    static double PlaneArea(AX_ELEMENT* pzFace)
    {
        double d = 0.0;
        for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP)) {
            std::vector<P3> v;
            for (AX_ELEMENT* pzUvc : UvcsOf(pzLoop)) {
                AX_ELEMENT* pzEdge = nullptr;
                int iDir = 0;
                EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
                EXPECT_EQ(0, ax_GetUvcDirectionFlag(pzUvc, &iDir));
                AX_ELEMENT* pzStart = nullptr;
                AX_ELEMENT* pzEnd = nullptr;
                EXPECT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd));
                v.push_back(axtest::BrepBodyBuilder::PointOf(iDir >= 0 ? pzStart : pzEnd));
            }
            for (size_t i = 0; i < v.size(); ++i)
                d += 0.5 * (v[i][0] * v[(i + 1) % v.size()][1] - v[(i + 1) % v.size()][0] * v[i][1]);
        }
        return d;
    }

    int FaceCount() const { return axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE); }

    _AX_BODY* m_pzBody = nullptr;

private:
    std::vector<NF_SURFACE*> m_vpzKept;
};

} // namespace revtest

#endif
