#include "vuq_mosaic/Dravok/extension/srfit_ExtensionPoints.h"

#include "nurbs/zb/er_stack.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_mosaic/Dravok/surface/fs_SurfConvert.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class ExtensionPointsTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        axtest::KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 1, 1e-12));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, 0.001));
    }
    void TearDown() override
    {
        erClear();
        axtest::KernelModelFixture::TearDown();
    }
};

const double kOrigin[3] = {0.0, 0.0, 0.0};
const double kAxes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// Bilinear guide with parameters (0..a) x (0..b) and the given corners
// (u fastest).
void Bilinear(double a, double b, const double adCorner[12], FitSurfaceData* pz)
{
    srfitClearSurfData(pz);
    ASSERT_EQ(0, srfitAllocSurfData(2, 2, 0, 0, 1, 1, 4, 4, pz));
    const double ku[4] = {0, 0, a, a}, kv[4] = {0, 0, b, b};
    ASSERT_EQ(0, fs_SetSurfData(1, 1, 4, ku, 4, kv, 2, 2, adCorner, 0, 0, nullptr, pz));
}

TEST_F(ExtensionPointsTest, ChordParametersAreNormalisedCumulativeLengths)
{
    const double adTol[3] = {0.01, 1e-6, 0.001};
    double adTolCopy[3] = {0.01, 1e-6, 0.001};
    // Vertices 3, 4 and 5 apart.
    const double v[16] = {0, 0, 0, 1, 3, 0, 0, 1, 3, 4, 0, 1, 3, 4, 5, 1};
    double k[6] = {};
    ASSERT_EQ(0, srfitCalcChordParams(adTolCopy, 4, v, k));
    const double e[6] = {0, 0, 0.25, 7.0 / 12.0, 1, 1};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(e[i], k[i], 1e-15) << i;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(adTol[i], adTolCopy[i]);
    double k2[4] = {};
    ASSERT_EQ(0, srfitCalcChordParams(adTol, 2, v, k2));
    EXPECT_EQ(0.0, k2[1]);
    EXPECT_EQ(1.0, k2[2]);
    EXPECT_EQ(1, srfitCalcChordParams(adTol, 1, v, k2));
    const double tiny[8] = {0, 0, 0, 1, 1e-7, 0, 0, 1};
    EXPECT_EQ(2, srfitCalcChordParams(adTol, 2, tiny, k2));
}

TEST_F(ExtensionPointsTest, GridSubdividesTheLongerDirectionByTheMiddleIsoCurves)
{
    struct GridCase {
        const char* acName;
        double a, b;
        double corner[12];
        int32_t nu, nv;
    };
    const GridCase azCase[] = {
        {"square", 2, 2, {0, 0, 0, 2, 0, 0, 0, 2, 0, 2, 2, 0}, 6, 6},
        // Iso-curves 1 (along v) and 4 (along u): 20 in u.
        {"wide", 4, 1, {0, 0, 0, 4, 0, 0, 0, 1, 0, 4, 1, 0}, 21, 6},
        // Along v the curve at the middle of u is 2 long, at u = 0 only 1;
        // along u at the middle of v about 4.27: 10 in u.
        {"trapezoid", 4, 1, {0, 0, 0, 4, 0, 0, 0, 1, 0, 4, 3, 0}, 11, 6},
    };
    for (const GridCase& zc : azCase) {
        SCOPED_TRACE(zc.acName);
        FitSurfaceData z;
        Bilinear(zc.a, zc.b, zc.corner, &z);
        int32_t nu = 0, nv = 0;
        double* ad = nullptr;
        ASSERT_EQ(0, srfitCreateSampleGrid(&z, &nu, &nv, &ad));
        EXPECT_EQ(zc.nu, nu);
        EXPECT_EQ(zc.nv, nv);
        // v outer, u inner, the ends of the domain included.
        EXPECT_EQ(0.0, ad[0]);
        EXPECT_NEAR(zc.a / (nu - 1), ad[2], 1e-12);
        EXPECT_NEAR(zc.a, ad[2 * (nu * nv - 1)], 1e-12);
        EXPECT_NEAR(zc.b, ad[2 * (nu * nv - 1) + 1], 1e-12);
        srfitFree(ad);
        srfitFreeSurfData(&z);
    }
}

// Points on z = s x over [-1, 1]^2; the guide the same plane over [-2, 2]^2.
struct Slope {
    std::vector<double> pts;
    FitSurfaceData guide;
    explicit Slope(double s)
    {
        for (int i = 0; i <= 4; ++i)
            for (int j = 0; j <= 4; ++j) {
                const double x = -1.0 + 0.5 * i, y = -1.0 + 0.5 * j;
                pts.insert(pts.end(), {x, y, s * x});
            }
        srfitClearSurfData(&guide);
        EXPECT_EQ(0, srfitAllocSurfData(2, 2, 0, 0, 1, 1, 4, 4, &guide));
        const double k[4] = {-2, -2, 2, 2};
        const double c[12] = {-2, -2, -2 * s, 2, -2, 2 * s, -2, 2, -2 * s, 2, 2, 2 * s};
        EXPECT_EQ(0, fs_SetSurfData(1, 1, 4, k, 4, k, 2, 2, c, 0, 0, nullptr, &guide));
    }
    ~Slope() { srfitFreeSurfData(&guide); }
};

TEST_F(ExtensionPointsTest, OutsideNodesContinueThePlaneUnlessItIsSteep)
{
    struct SlopeCase {
        const char* acName;
        double s, dLimit;
        bool bOnPlane;
        int32_t m;  // grid nodes outside the hull
    };
    const SlopeCase azCase[] = {
        {"gentle", 0.3, 60.0, true, 36 - 4},
        // 70 degrees from z: heights beyond the neighbours' range are pulled back.
        {"steep limited", std::tan(70.0 * 3.14159265358979323846 / 180.0), 60.0, false, 66 - 10},
        {"steep unlimited", std::tan(70.0 * 3.14159265358979323846 / 180.0), 0.0, true, 66 - 10},
        // 50 degrees is within the limit.
        {"moderate", std::tan(50.0 * 3.14159265358979323846 / 180.0), 60.0, true, 36 - 4},
    };
    for (const SlopeCase& zc : azCase) {
        SCOPED_TRACE(zc.acName);
        Slope z(zc.s);
        int32_t m = -1;
        double* ad = nullptr;
        ASSERT_EQ(0, srfitCreateExtensionPoints(&z.guide, 25, z.pts.data(), kOrigin, kAxes, zc.dLimit, &m, &ad));
        // 6 nodes a way over [-2, 2], 0.8 apart: 2 x 2 lie inside the hull.
        // Steep guides are longer along u: 11 nodes, 5 x 2 inside.
        EXPECT_EQ(zc.m, m);
        double dOff = 0.0;
        for (int32_t k = 0; k < m; ++k) {
            const double* p = ad + 3 * k;
            EXPECT_TRUE(std::fabs(p[0]) > 1.0 || std::fabs(p[1]) > 1.0);
            dOff = std::fmax(dOff, std::fabs(p[2] - zc.s * p[0]));
        }
        if (zc.bOnPlane)
            EXPECT_LT(dOff, 1e-9);
        else
            EXPECT_GT(dOff, 0.1);
        void* pv = ad;
        ax_free(&pv);
    }
}

TEST_F(ExtensionPointsTest, NoNodeInsideTheHullLeavesTheOutputAlone)
{
    Slope z(0.0);
    // The points far beside the guide.
    std::vector<double> far = z.pts;
    for (size_t i = 0; i < far.size(); i += 3)
        far[i] += 100.0;
    int32_t m = -1;
    double* ad = nullptr;
    EXPECT_EQ(0, srfitCreateExtensionPoints(&z.guide, 25, far.data(), kOrigin, kAxes, 60.0, &m, &ad));
    EXPECT_EQ(-1, m);
    EXPECT_EQ(nullptr, ad);
    // Coincident points have no hull to bound.
    const double same[9] = {1, 1, 0, 1, 1, 0, 1, 1, 0};
    EXPECT_EQ(1, srfitCreateExtensionPoints(&z.guide, 3, same, kOrigin, kAxes, 60.0, &m, &ad));
    EXPECT_EQ(-1, m);
}

} // namespace
