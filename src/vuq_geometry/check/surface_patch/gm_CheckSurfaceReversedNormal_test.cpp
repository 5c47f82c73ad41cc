// Reversed normals: a surface folded into a hairpin reports a pair of points
// closer than d with normals more than a right angle apart; a gently curved
// surface and a plane report none; a half cylinder is settled in closed form.
#include "vuq_geometry/check/surface_patch/gm_CheckSurfaceReversedNormal.h"

#include "vuq_geometry/check/surface_patch/PatchTestSupport.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using patchtest::Knots;
using patchtest::Net;
using patchtest::SurfacePtr;

const double kTol[3] = {1e-6, 1e-12, 1e-4};

// x goes out to 1 and back at height 0.2: normal +z at u = 0, -z at u = 1.
SurfacePtr Hairpin()
{
    const geotest::Point3 aP[4] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 0.2}, {0, 0, 0.2}};
    return Net(4, 2, Knots(4, {}), Knots(2, {}), [&](int i, int j) {
        return geotest::Point3{aP[i][0], static_cast<double>(j), aP[i][2]};
    });
}

SurfacePtr Gentle()
{
    return Net(4, 4, Knots(4, {}), Knots(4, {}), [](int i, int j) {
        return geotest::Point3{i / 3.0, j / 3.0, 0.05 * (i - 1.5) * (j - 1.5)};
    });
}

TEST(SurfaceReversedNormal, HairpinPairIsCloseAndTurnedOver)
{
    SurfacePtr p = Hairpin();
    ASSERT_TRUE(p);
    int n = -1;
    double* ad = nullptr;
    ASSERT_EQ(0, gm_CheckSurfaceReversedNormal(kTol, 0.5, p.get(), &n, &ad));
    ASSERT_EQ(1, n);
    ASSERT_NE(nullptr, ad);
    EXPECT_GT(ad[5], 90.0);
    EXPECT_LE(ad[4], 0.5);
    // The reported pair is what the surface has there.
    double aadP[2][3], aadN[2][3];
    for (int e = 0; e < 2; ++e)
        ASSERT_EQ(0, gm_GetVectorsOnSrf(kTol, p.get(), ad + 2 * e, aadP[e], nullptr, nullptr, aadN[e]));
    const double dGap = std::sqrt(std::pow(aadP[0][0] - aadP[1][0], 2) + std::pow(aadP[0][1] - aadP[1][1], 2) +
                                  std::pow(aadP[0][2] - aadP[1][2], 2));
    EXPECT_NEAR(ad[4], dGap, 1e-9);
    EXPECT_LT(aadN[0][0] * aadN[1][0] + aadN[0][1] * aadN[1][1] + aadN[0][2] * aadN[1][2], 0.0);
    ax_free(reinterpret_cast<void**>(&ad));
}

// Attaching a cylinder's form reads the model's tolerances.
class SurfaceReversedNormalInModel : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        axtest::KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 1e-4));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 1.0));
    }
};

TEST_F(SurfaceReversedNormalInModel, CleanAndDistantCases)
{
    struct Case {
        const char* name;
        SurfacePtr surface;
        int iType;
        double d;
        int nWant;
    };
    Case aCase[] = {
        {"hairpin, d below its width", Hairpin(), 0, 0.05, 0},
        {"gently curved", Gentle(), 0, 10.0, 0},
        {"plane by type", Hairpin(), 1, 10.0, 0},
        // Quarter-turn points of a radius-1 half turn lie sqrt(2) apart.
        {"half cylinder, d = 2", geotest::Cylinder({0, 0, 0}, 1.0, 0.0, M_PI, 0.0, 1.0, 2), 2, 2.0, 1},
        {"half cylinder, d = 1", geotest::Cylinder({0, 0, 0}, 1.0, 0.0, M_PI, 0.0, 1.0, 2), 2, 1.0, 0},
    };
    for (Case& c : aCase) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.surface);
        if (c.iType != 0)
            c.surface->type = c.iType;
        int n = -1;
        double* ad = reinterpret_cast<double*>(0x10);
        ASSERT_EQ(0, gm_CheckSurfaceReversedNormal(kTol, c.d, c.surface.get(), &n, &ad));
        EXPECT_EQ(c.nWant, n);
        if (n == 0) {
            EXPECT_EQ(nullptr, ad);
            continue;
        }
        ASSERT_NE(nullptr, ad);
        EXPECT_NEAR(std::sqrt(2.0), ad[4], 1e-6);
        EXPECT_GT(ad[5], 90.0);
        ax_free(reinterpret_cast<void**>(&ad));
    }
}

TEST(SurfaceReversedNormal, NullInputs)
{
    QrvErrorLogScope zLog;
    SurfacePtr p = Hairpin();
    int n = -1;
    double* ad = reinterpret_cast<double*>(0x10);
    EXPECT_EQ(1, gm_CheckSurfaceReversedNormal(nullptr, 1.0, p.get(), &n, &ad));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, ad);
    EXPECT_EQ(1, gm_CheckSurfaceReversedNormal(kTol, 1.0, nullptr, &n, &ad));
    EXPECT_EQ(1, gm_CheckSurfaceReversedNormal(kTol, 1.0, p.get(), nullptr, &ad));
    EXPECT_EQ(1, gm_CheckSurfaceReversedNormal(kTol, 1.0, p.get(), &n, nullptr));
}

} // namespace
