// The parameter curve of a lone 3D curve on the cylinder of radius 2:
// its image lies on the curve, a point-like curve gets a constant curve at
// its foot, and bad input is refused.
#include "vuq_uv/uv_curve/ax_CalculateUvcForNbc.h"

#include "vuq_uv/UvFaceTestSupport.h"

#include "nurbs/nf/nf_project.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using uvtest::P3;
using uvtest::PI;

class UvcForNbcTest : public uvtest::UvFaceFixture {
protected:
    void SetUp() override
    {
        UvFaceFixture::SetUp();
        m_pzCylinder = uvtest::FullCylinder(m_r, 3.0);
    }
    void TearDown() override
    {
        nfFreNbf(&m_pzCylinder);
        UvFaceFixture::TearDown();
    }

    const double m_adTol[3] = {1e-4, 1e-12, 1e-3};
    const double m_r = 2.0;
    NF_SURFACE* m_pzCylinder = nullptr;
};

TEST_F(UvcForNbcTest, TheImageLiesOnTheCurve)
{
    struct Case {
        const char* acName;
        NW_CURVE* pz3D;
        double dHeightAt0;  // height of the curve's start
        double dHeightAt1;
    };
    const double x = m_r * std::cos(PI / 3), y = m_r * std::sin(PI / 3);
    const Case aCase[] = {
        {"circle", uvtest::Circle(m_r, 1.0), 1.0, 1.0},
        {"line along the axis", uvtest::Line({x, y, 0.5}, {x, y, 2.5}), 0.5, 2.5},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        NW_CURVE* pz2D = nullptr;
        ASSERT_EQ(0, ax_CalculateUvcForNbc(m_adTol, c.pz3D, m_pzCylinder, &pz2D));
        ASSERT_NE(nullptr, pz2D);
        EXPECT_EQ(2, pz2D->dim);
        // Samples of the image: on the cylinder's radius, and at the height
        // the curve has there (a line's height runs linearly along it).
        const double t0 = pz2D->knot[pz2D->mord - 1], t1 = pz2D->knot[pz2D->ncpnt];
        double dMax = 0.0;
        for (int k = 0; k <= 32; ++k) {
            double uv[3], p[3];
            ASSERT_EQ(0, nwCvVect(pz2D, t0 + (t1 - t0) * k / 32, 0, uv, nullptr));
            ASSERT_EQ(0, nfSfVect(m_pzCylinder, uv[0], uv[1], 0, p, nullptr, nullptr));
            dMax = std::max(dMax, std::fabs(std::hypot(p[0], p[1]) - m_r));
            if (c.dHeightAt0 == c.dHeightAt1)
                dMax = std::max(dMax, std::fabs(p[2] - c.dHeightAt0));
        }
        EXPECT_LE(dMax, 1e-3);
        double uv[3], p[3];
        ASSERT_EQ(0, nwCvVect(pz2D, t0, 0, uv, nullptr));
        ASSERT_EQ(0, nfSfVect(m_pzCylinder, uv[0], uv[1], 0, p, nullptr, nullptr));
        EXPECT_NEAR(c.dHeightAt0, p[2], 1e-3);
        ASSERT_EQ(0, nwCvVect(pz2D, t1, 0, uv, nullptr));
        ASSERT_EQ(0, nfSfVect(m_pzCylinder, uv[0], uv[1], 0, p, nullptr, nullptr));
        EXPECT_NEAR(c.dHeightAt1, p[2], 1e-3);
        nwFreNbs(&pz2D);
        NW_CURVE* pz = c.pz3D;
        nwFreNbs(&pz);
    }
}

// A curve shorter than the fine tolerance off every boundary: both control
// points at the foot of its start, (pi / 2, 1.5) on the cylinder.
TEST_F(UvcForNbcTest, APointLikeCurveGetsAConstantCurveAtItsFoot)
{
    NW_CURVE* pz3D = uvtest::Line({0.0, m_r, 1.5}, {0.0, m_r, 1.5 + 1e-6});
    NW_CURVE* pz2D = nullptr;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CalculateUvcForNbc(m_adTol, pz3D, m_pzCylinder, &pz2D));
    ASSERT_NE(nullptr, pz2D);
    ASSERT_EQ(2, pz2D->ncpnt);
    for (int k = 0; k < 2; ++k) {
        double ad[4] = {0, 0, 0, 1};
        ASSERT_EQ(0, nwGetXYZW(pz2D, k, ad));
        double p[3];
        ASSERT_EQ(0, nfSfVect(m_pzCylinder, ad[0] / ad[3], ad[1] / ad[3], 0, p, nullptr, nullptr));
        EXPECT_NEAR(0.0, p[0], 1e-6);
        EXPECT_NEAR(m_r, p[1], 1e-6);
        EXPECT_NEAR(1.5, p[2], 1e-6);
    }
    nwFreNbs(&pz2D);
    nwFreNbs(&pz3D);
}

TEST_F(UvcForNbcTest, BadInputIsRefused)
{
    NW_CURVE* pz3D = uvtest::Circle(m_r, 1.0);
    NW_CURVE* pz2D = nullptr;
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_CalculateUvcForNbc(m_adTol, pz3D, m_pzCylinder, nullptr));
    EXPECT_EQ(1, ax_CalculateUvcForNbc(m_adTol, nullptr, m_pzCylinder, &pz2D));
    EXPECT_EQ(1, ax_CalculateUvcForNbc(m_adTol, pz3D, nullptr, &pz2D));
    EXPECT_EQ(nullptr, pz2D);
    EXPECT_TRUE(zLog.Has("ax_CalculateUvcForNbc", "NULL pointer"));
    nwFreNbs(&pz3D);
}

} // namespace
