// Test support of the G1 fits: a bicubic patch over the unit square that
// meets the plane z = 0 beyond x = 1 with a chosen crease and gap, the
// constraint curves it should meet, and the pair as a two-face body.
#ifndef G1_PAIR_TEST_SUPPORT_H
#define G1_PAIR_TEST_SUPPORT_H

#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap2.h"
#include "vuq_geometry/interface/query/surface/gm_CheckAngleBetweenSurfaces.h"

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace g1test {

using tjtest::P3;
using Z4 = std::array<double, 4>;

// A bicubic Bezier patch over x in [x0, x0 + 1], y in [0, 1]: row i
// (x = x0 + i / 3) has the heights az[i] at y = 0, 1/3, 2/3, 1.
inline NF_SURFACE* Patch(const std::array<Z4, 4>& az, double x0 = 0.0)
{
    std::vector<double> v;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            v.insert(v.end(), {x0 + i / 3.0, j / 3.0, az[i][j], 1.0});
    const double k[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(4, 4, 4, 4, v.data(), k, k, &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 0);
    return pz;
}

// The plane z = 0 over x in [1, 2], y in [0, 1], oriented as the patch.
inline NF_SURFACE* PlaneBeside()
{
    return tjtest::Bilinear({{1, 0, 0}, {2, 0, 0}, {1, 1, 0}, {2, 1, 0}}).release();
}

inline NW_CURVE* Cubic(const std::array<std::array<double, 3>, 4>& ap)
{
    std::vector<double> v;
    for (const auto& p : ap)
        v.insert(v.end(), {p[0], p[1], p[2], 1.0});
    const double k[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB(4, 4, v.data(), k, &pz));
    return pz;
}

// The boundary of the patch as it should be: the sides y = 0 and y = 1
// rise to 0.075 and come back flat into x = 1; x = 0 and x = 1 are lines
// on z = 0.
struct Constraints {
    na::CurveVector curves;
    NW_CURVE* shared = nullptr;  // x = 1, also the G1 curve
    Constraints()
    {
        const double h = 0.1;
        curves.v.push_back(Cubic({{{0, 0, 0}, {0, 1 / 3.0, 0}, {0, 2 / 3.0, 0}, {0, 1, 0}}}));
        curves.v.push_back(Cubic({{{1, 0, 0}, {1, 1 / 3.0, 0}, {1, 2 / 3.0, 0}, {1, 1, 0}}}));
        curves.v.push_back(Cubic({{{0, 0, 0}, {1 / 3.0, 0, h}, {2 / 3.0, 0, 0}, {1, 0, 0}}}));
        curves.v.push_back(Cubic({{{0, 1, 0}, {1 / 3.0, 1, h}, {2 / 3.0, 1, 0}, {1, 1, 0}}}));
        shared = curves.v[1];
    }
};

// Heights of the patch: its sides y = 0, 1 follow the constraints; the
// inner rows rise by `crease` before x = 1 and end `gap` above it.
inline std::array<Z4, 4> Heights(double crease, double gap)
{
    const double h = 0.1;
    return {Z4{0, 0, 0, 0}, Z4{h, h, h, h}, Z4{0, crease, crease, 0}, Z4{0, gap, gap, 0}};
}

class PatchPairFixture : public tjtest::TangentJoinFixture {
protected:
    void SetUp() override
    {
        tjtest::TangentJoinFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }

    // The largest gap between the constraints and the surface.
    double G0Gap(NF_SURFACE* pzSurface, Constraints& zC)
    {
        double dMax = 0;
        for (NW_CURVE* pz : zC.curves.v) {
            double dGap = 0, adEnd[2];
            EXPECT_EQ(0, gm_CheckCurveSurfMaxGap2(m_adTol, 0, pz, pzSurface, nullptr, &dGap, adEnd));
            dMax = std::max(dMax, dGap);
        }
        return dMax;
    }
    // The largest normal angle (degrees) against the plane along x = 1.
    double G1Angle(NF_SURFACE* pzSurface, NF_SURFACE* pzPlane, Constraints& zC)
    {
        double dMin = 0, dMinT = 0, dMax = 0, dMaxT = 0, adMinP[6], adMaxP[6];
        EXPECT_EQ(0, gm_CheckAngleBetweenSurfaces4(m_adTol, -1, -1, zC.shared, pzSurface, pzPlane, 0, 0, nullptr,
                                                   nullptr, nullptr, &dMin, &dMinT, adMinP, &dMax, &dMaxT, adMaxP));
        return dMax * 57.29577951;
    }

    // The pair as a body: m_vFace[0] on the patch, m_vFace[1] on the plane,
    // sharing the edge x = 1 (edge 1); the patch's other edges carry the
    // constraint curves y = 0 (edge 0), y = 1 (edge 2) and x = 0 (edge 3).
    void NewPair(double crease, double gap, Constraints& zC)
    {
        using uvtest::Line;
        const std::vector<P3> v = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}, {2, 1, 0}};
        std::vector<uvtest::EdgeDef> vEdge = {{0, 1, nullptr},           {1, 2, nullptr},
                                              {3, 2, nullptr},           {3, 0, Line(v[3], v[0])},
                                              {1, 4, Line(v[1], v[4])}, {4, 5, Line(v[4], v[5])},
                                              {5, 2, Line(v[5], v[2])}};
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(0, nwCpyNbs(zC.curves.v[i == 0 ? 2 : i == 1 ? 1 : 3], &vEdge[i].pzCurve));
        m_vzOwnSurface.clear();
        m_vzOwnSurface.emplace_back(Patch(Heights(crease, gap)));
        m_vzOwnSurface.emplace_back(PlaneBeside());
        NewBody(v, vEdge, {tjtest::FaceDef{{{{0, 1}, {1, 1}, {2, -1}, {3, 1}}}},
                           tjtest::FaceDef{{{{4, 1}, {5, 1}, {6, 1}, {1, -1}}}}});
    }

    double m_adTol[3] = {0, 0, 0};
};

// A dense patch: nCpt x nCpt control points of a cubic B-spline over the
// unit square whose inner points alternate by `ripple` in height.
inline NF_SURFACE* DensePatch(int nCpt, double ripple)
{
    std::vector<double> v, k;
    for (int i = 0; i < nCpt; ++i)
        for (int j = 0; j < nCpt; ++j) {
            const bool bInner = i > 0 && j > 0 && i < nCpt - 1 && j < nCpt - 1;
            v.insert(v.end(), {i / double(nCpt - 1), j / double(nCpt - 1), bInner ? ripple * ((i + j) % 2 ? 1 : -1) : 0.0, 1.0});
        }
    for (int i = 0; i < 4; ++i)
        k.push_back(0);
    for (int i = 1; i < nCpt - 3; ++i)
        k.push_back(i / double(nCpt - 3));
    for (int i = 0; i < 4; ++i)
        k.push_back(1);
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(4, 4, nCpt, nCpt, v.data(), k.data(), k.data(), &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 0);
    return pz;
}

} // namespace g1test

#endif
