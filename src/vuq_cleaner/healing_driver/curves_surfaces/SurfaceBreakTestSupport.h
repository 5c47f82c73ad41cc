// Test support of the surface divisions and extensions: one face over the
// whole of a surface swept along y from a profile in x and z, under the
// model's own tolerances of healtest::HealBodyFixture.
//
//   Profile(a)       the two cubic Bezier pieces a[0..3] and a[3..6] in u
//                    (knot 0.5 of multiplicity 3), straight along y from 0
//                    to 3 in v: x = a[i][0], z = a[i][1].
//   kCrease          flat from x = 0 to 3, then up at 45 degrees to (6, 3):
//                    a crease at u = 0.5; area 9 + 9 sqrt 2.
//   kCurvatureJump   flat from x = 0 to 3, then bending up to (6, 3) with
//                    the tangent kept: G1 at u = 0.5, curved on one side.
//   NewProfileFace   the face over all of the surface: its sides v = 0 and
//                    v = 1 are the profile rows as curves, u = 0 and u = 1
//                    lines; the outer loop runs (0,0) (1,0) (1,1) (0,1).
//   MeshArea         a face's area from its mesh (meshes are released when
//                    the fixture ends).
#ifndef SURFACE_BREAK_TEST_SUPPORT_H
#define SURFACE_BREAK_TEST_SUPPORT_H

#include "vuq_heal/primitives/fixtures/HealFixtureTestSupport.h"
#include "vuq_geometry/check/surface_patch/PatchTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_list/KliListType.h"
#include "vuq_topology/face_shell_check/MeshTestSupport.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace breaktest {

using P2 = std::array<double, 2>;
using Profile7 = std::array<P2, 7>;

const Profile7 kCrease = {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 2}, {6, 3}}};
const Profile7 kCurvatureJump = {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 1}, {6, 3}}};
constexpr double kWidth = 3.0;

inline geotest::SurfacePtr Profile(const Profile7& a)
{
    return patchtest::Net(4, 2, patchtest::Knots(4, {0.5, 0.5, 0.5}), patchtest::Knots(2, {}),
                          [&](int i, int j) { return geotest::Point3{a[i][0], kWidth * j, a[i][1]}; });
}

// The length of the profile: both Bezier pieces by Simpson's rule.
inline double ProfileLength(const Profile7& a)
{
    double dLength = 0.0;
    for (int iPiece = 0; iPiece < 2; ++iPiece) {
        const P2* q = &a[3 * iPiece];
        auto Speed = [&](double t) {
            const double s = 1.0 - t;
            double d[2];
            for (int k = 0; k < 2; ++k)
                d[k] = 3.0 * (s * s * (q[1][k] - q[0][k]) + 2.0 * s * t * (q[2][k] - q[1][k]) +
                              t * t * (q[3][k] - q[2][k]));
            return std::hypot(d[0], d[1]);
        };
        const int n = 2000;
        double dSum = Speed(0.0) + Speed(1.0);
        for (int i = 1; i < n; ++i)
            dSum += (i % 2 == 1 ? 4.0 : 2.0) * Speed(double(i) / n);
        dLength += dSum / (3.0 * n);
    }
    return dLength;
}

class SurfaceBreakFixture : public healtest::HealBodyFixture {
protected:
    // The meshes that areas and distances leave on faces and trimmed
    // surfaces go before the session.
    void TearDown() override
    {
        meshtest::ReleaseMeshes(m_pzModel);
        HealBodyFixture::TearDown();
    }

    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    std::vector<AX_ELEMENT*> Faces() const { return axtest::BrepListOf(Body(), AX_LIST_BODY_FACE); }
    std::vector<AX_ELEMENT*> TSurs() const { return axtest::BrepListOf(Body(), AX_LIST_BODY_TSUR); }

    AX_ELEMENT* NewProfileFace(const Profile7& a)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        geotest::SurfacePtr pzSurface = Profile(a);
        const axtest::BrepPoint3 aCorner[4] = {
            {a[0][0], 0, a[0][1]}, {a[6][0], 0, a[6][1]}, {a[6][0], kWidth, a[6][1]}, {a[0][0], kWidth, a[0][1]}};
        AX_ELEMENT* v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = b.AddVertex(aCorner[i]);
        AX_ELEMENT* e[4];
        for (int i = 0; i < 4; ++i)
            e[i] = b.AddLineEdge(v[i], v[(i + 1) % 4]);
        fptest::SetEdgeCurve(e[0], Row(a, 0.0, false));
        fptest::SetEdgeCurve(e[2], Row(a, kWidth, true));
        m_pFace = fptest::AddFaceOnSurface(b, b.AddShell(b.AddVolume()), std::move(pzSurface),
                                           {{e[0], 1, {0, 0}, {1, 0}, 1},
                                            {e[1], 1, {1, 0}, {1, 1}, 4},
                                            {e[2], 1, {1, 1}, {0, 1}, 2},
                                            {e[3], 1, {0, 1}, {0, 0}, 3}});
        return m_pFace;
    }

    static double MeshArea(AX_ELEMENT* pFace)
    {
        const double adMeshTol[2] = {0.002, 5.0};
        double d = -1.0;
        EXPECT_EQ(0, ax_CalculateFaceArea(adMeshTol, pFace, &d));
        return d;
    }
    double TotalArea() const
    {
        double d = 0.0;
        for (AX_ELEMENT* p : Faces())
            d += MeshArea(p);
        return d;
    }

    AX_ELEMENT* m_pFace = nullptr;

private:
    // The profile at height y as a curve over [0, 1], reversed on request.
    static geotest::CurvePtr Row(const Profile7& a, double y, bool bReverse)
    {
        std::vector<double> vCpnt;
        for (int i = 0; i < 7; ++i) {
            const P2& p = a[bReverse ? 6 - i : i];
            vCpnt.insert(vCpnt.end(), {p[0], y, p[1], 1.0});
        }
        // Symmetric about 1/2: the reversed curve keeps the knots.
        const std::vector<double> vKnot = patchtest::Knots(4, {0.5, 0.5, 0.5});
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(4, 7, vCpnt.data(), vKnot.data(), 3, 0, &pz));
        if (pz != nullptr)
            pz->clsflg = 0;
        return geotest::CurvePtr(pz);
    }
};

} // namespace breaktest

#endif
