// Bending pipes: a quarter of a torus as free form (its tube circles run
// along u, its spine is a planar quarter circle), a straight free-form
// cylinder, and the refusals.
#include "vuq_geometry/interface/revolution/gm_CheckNbfIsBendingPipe.h"

#include "vuq_geometry/check/surface_shape/ShapeTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using shapetest::SurfacePtr;

class BendingPipeTest : public shapetest::ShapeFixture {};

// Tube radius r about a spine circle of radius R in z = 0: tube angle 0 -> pi
// in u, spine angle 0 -> b1 in v.
SurfacePtr TorusPiece(double R, double r, double b1)
{
    std::vector<std::array<double, 3>> vA, vB;
    std::vector<double> vKa, vKb;
    geotest::ArcNet({0, 0, 0}, 1.0, 0.0, M_PI, 2, &vA, &vKa);
    geotest::ArcNet({0, 0, 0}, 1.0, 0.0, b1, 2, &vB, &vKb);
    std::vector<double> v;
    // The net runs fastest in v.
    for (const auto& a : vA)
        for (const auto& b : vB) {
            const double dRing = R * a[2] + r * a[0];
            v.insert(v.end(), {dRing * b[0], dRing * b[1], r * a[1] * b[2], a[2] * b[2]});
        }
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 3, static_cast<int32_t>(vA.size()), static_cast<int32_t>(vB.size()), v.data(),
                          vKa.data(), vKb.data(), &pz));
    if (pz != nullptr) {
        geotest::SetFlags(pz, 1);
        pz->vratflg = 1;
    }
    return SurfacePtr(pz);
}

// A half tube of radius r along the z axis, height 0 -> 3.
SurfacePtr Straight(double r)
{
    std::vector<std::array<double, 3>> vA;
    std::vector<double> vKa;
    geotest::ArcNet({0, 0, 0}, r, 0.0, M_PI, 2, &vA, &vKa);
    std::vector<double> v;
    for (const auto& a : vA)
        for (const double z : {0.0, 3.0})
            v.insert(v.end(), {a[0], a[1], z * a[2], a[2]});
    const double adV[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 2, static_cast<int32_t>(vA.size()), 2, v.data(), vKa.data(), adV, &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 1);
    return SurfacePtr(pz);
}

TEST_F(BendingPipeTest, TorusQuarterBendsStraightTubeDoesNot)
{
    const double dLimit = 20.0 * M_PI / 180.0;
    {
        SurfacePtr p = TorusPiece(5.0, 1.0, 0.5 * M_PI);
        int bPipe = -1, iDir = -1, nBends = -1;
        double dRadius = -1, dAngle = -1, dTotal = -1, *pdBends = nullptr;
        ASSERT_EQ(0, gm_CheckNbfIsBendingPipe(m_adTol, p.get(), dLimit, &bPipe, &iDir, &dRadius, &dAngle, &nBends,
                                              &pdBends, &dTotal));
        EXPECT_EQ(1, bPipe);
        EXPECT_EQ(0, iDir);
        EXPECT_NEAR(1.0, dRadius, 1e-6);
        // A quarter turn in steps of more than 20 degrees: one to four bends,
        // and the whole turn with the last sample.
        EXPECT_GE(nBends, 1);
        EXPECT_LE(nBends, 4);
        ASSERT_NE(nullptr, pdBends);
        for (int i = 1; i < nBends; ++i)
            EXPECT_GT(pdBends[i], pdBends[i - 1]);
        EXPECT_NEAR(0.5 * M_PI, dTotal, 1e-6);
        ax_free(reinterpret_cast<void**>(&pdBends));
    }
    {
        SurfacePtr p = Straight(1.5);
        int bPipe = -1, iDir = -1, nBends = -1;
        double dRadius = -1, dAngle = -1, dTotal = -7, *pdBends = nullptr;
        ASSERT_EQ(0, gm_CheckNbfIsBendingPipe(m_adTol, p.get(), dLimit, &bPipe, &iDir, &dRadius, &dAngle, &nBends,
                                              &pdBends, &dTotal));
        EXPECT_EQ(1, bPipe);
        EXPECT_NEAR(1.5, dRadius, 1e-6);
        EXPECT_EQ(0, nBends);
        EXPECT_EQ(nullptr, pdBends);
        EXPECT_EQ(-7, dTotal) << "no total without bends";
    }
}

TEST_F(BendingPipeTest, RefusalsAndAnalyticSurfaces)
{
    SurfacePtr p = TorusPiece(5.0, 1.0, 0.5 * M_PI);
    int bPipe = -1, iDir = -1, nBends = -1;
    double dRadius = -1, dAngle = -1;
    for (const double dLimit : {0.0, M_PI})
        EXPECT_EQ(5, gm_CheckNbfIsBendingPipe(m_adTol, p.get(), dLimit, &bPipe, &iDir, &dRadius, &dAngle, &nBends,
                                              nullptr, nullptr));
    EXPECT_EQ(1, gm_CheckNbfIsBendingPipe(m_adTol, p.get(), 0.3, &bPipe, &iDir, &dRadius, &dAngle, nullptr,
                                          nullptr, nullptr));
    // A surface that carries an analytic form is not looked at.
    p->type = NF_TYPE_TORUS;
    ASSERT_EQ(0, gm_CheckNbfIsBendingPipe(m_adTol, p.get(), 0.3, &bPipe, &iDir, &dRadius, &dAngle, &nBends, nullptr,
                                          nullptr));
    EXPECT_EQ(0, bPipe);
    EXPECT_EQ(0, nBends);
    p->type = 0;
}

} // namespace
