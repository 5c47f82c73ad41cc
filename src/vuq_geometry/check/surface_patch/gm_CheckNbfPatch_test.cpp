// Twisted and bad-aspect patches: a twisted bilinear patch and a quarter
// cylinder turn their normals past the limit while a flat rectangle does
// not; long thin patches are listed with their short-over-long ratio; lists
// grow past 64 entries keeping their order.
#include "vuq_geometry/check/surface_patch/gm_CheckNbfBadProportionPatch.h"
#include "vuq_geometry/check/surface_patch/gm_CheckNbfTwistedPatch.h"

#include "vuq_geometry/check/surface_patch/PatchTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using patchtest::Bilinear;
using patchtest::Knots;
using patchtest::Net;
using patchtest::SurfacePtr;

const double kTol[3] = {1e-6, 1e-12, 1e-4};

// Owns the lists of one run and frees them at scope end. A second successful Run on the same
// object would lose the first lists, because the check nulls the pointers without freeing them.
struct Twisted {
    // Starts at -1 so that a count of 0 proves the check wrote it.
    int n = -1;
    int* piU = nullptr;
    int* piV = nullptr;
    double* pdA = nullptr;
    ~Twisted()
    {
        ax_free(reinterpret_cast<void**>(&piU));
        ax_free(reinterpret_cast<void**>(&piV));
        ax_free(reinterpret_cast<void**>(&pdA));
    }
    int Run(NF_SURFACE* p, double dDeg) { return gm_CheckNbfTwistedPatch(kTol, p, dDeg, &n, &piU, &piV, &pdA); }
};

// Same ownership as Twisted, with the direction list added.
struct Aspect {
    int n = -1;
    int* piU = nullptr;
    int* piV = nullptr;
    int* piDir = nullptr;
    double* pdR = nullptr;
    ~Aspect()
    {
        ax_free(reinterpret_cast<void**>(&piU));
        ax_free(reinterpret_cast<void**>(&piV));
        ax_free(reinterpret_cast<void**>(&piDir));
        ax_free(reinterpret_cast<void**>(&pdR));
    }
    int Run(NF_SURFACE* p, double dRatio)
    {
        return gm_CheckNbfBadAspectPatch(kTol, p, dRatio, &n, &piU, &piV, &piDir, &pdR);
    }
};

// n x n bilinear patches over the saddle z = (x - 1/2)(y - 1/2).
SurfacePtr Saddle(int n)
{
    std::vector<double> vK;
    // n - 1 inner knots give n spans each way, over a net of n + 1 by n + 1 points. For n = 9 they
    // are 1/9 to 8/9.
    for (int i = 1; i < n; ++i)
        vK.push_back(double(i) / n);
    return Net(2, 2, Knots(2, vK), Knots(2, vK), [n](int i, int j) {
        const double x = double(i) / n, y = double(j) / n;
        return geotest::Point3{x, y, (x - 0.5) * (y - 0.5)};
    });
}

TEST(TwistedPatch, DefectsAndCleanSurfaces)
{
    // Twisted corner (1, 1, 2): along the edge u = 0 the normal turns from
    // (0, 0, 1) to (-2, 0, 1) / sqrt(5), atan(2) = 63.43 degrees, the largest
    // turn along a row or column.
    const double dTwist = std::atan(2.0) * 180.0 / M_PI;
    struct Case {
        const char* name;
        SurfacePtr surface;
        double dMin, dMax;  // listed angle range; dMax 0: nothing listed
        int iu, iv;         // span indices: order - 1 for one span
    };
    // With a limit of 45 degrees, the flat patch turns by 0, the twisted one by 63.43 and the
    // cylinder by 90. The cylinder's u index of 2 comes from order 3 in u.
    Case aCase[] = {
        {"flat rectangle", Bilinear({0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}), 0, 0, 0, 0},
        {"twisted bilinear", Bilinear({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 2}), dTwist - 1e-9, dTwist + 1e-9,
         1, 1},
        {"quarter cylinder", geotest::CylinderPatch({0, 0, 0}, 1.0, 0.0, 0.5 * M_PI, 0.0, 1.0), 90 - 1e-6,
         90 + 1e-6, 2, 1},
    };
    for (Case& c : aCase) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.surface);
        Twisted z;
        ASSERT_EQ(0, z.Run(c.surface.get(), 45.0));
        if (c.dMax == 0.0) {
            EXPECT_EQ(0, z.n);
            EXPECT_EQ(nullptr, z.piU);
            continue;
        }
        ASSERT_EQ(1, z.n);
        EXPECT_EQ(c.iu, z.piU[0]);
        EXPECT_EQ(c.iv, z.piV[0]);
        EXPECT_GE(z.pdA[0], c.dMin);
        EXPECT_LE(z.pdA[0], c.dMax);
    }
    // By type a cylinder has none.
    SurfacePtr p = geotest::CylinderPatch({0, 0, 0}, 1.0, 0.0, 0.5 * M_PI, 0.0, 1.0);
    // The same shape was listed above at 90 degrees. Only the type is changed, and the check then
    // returns before it samples any normal.
    p->type = 2;
    Twisted z;
    ASSERT_EQ(0, z.Run(p.get(), 45.0));
    EXPECT_EQ(0, z.n);
}

// The 65th patch forces the growth from 64 to 128 entries, so wrong copying would show up in the
// earlier indices.
TEST(TwistedPatch, ListGrowsPast64InOrder)
{
    SurfacePtr p = Saddle(9);
    Twisted z;
    // The limit of 0.001 degrees is small enough for each of the 9 x 9 patches to be listed.
    ASSERT_EQ(0, z.Run(p.get(), 0.001));
    ASSERT_EQ(81, z.n);
    for (int k = 0; k < 81; ++k) {
        // The check loops over u spans outside and v spans inside, so u advances every nine
        // entries. Indices start at 1, which is order - 1 for a bilinear surface.
        EXPECT_EQ(1 + k / 9, z.piU[k]) << k;
        EXPECT_EQ(1 + k % 9, z.piV[k]) << k;
    }
}

TEST(BadAspectPatch, RatiosOfLongPatches)
{
    struct Case {
        const char* name;
        SurfacePtr surface;
        double dRatio;
        int iDir;  // -1 nothing listed
        double dQuotient;
    };
    // The quotient must be strictly below 1 / dRatio: 0.1 passes against 1/5 but not against 1/12,
    // and 0.5 passes against 1. The square fails even at ratio 1, because neither side is strictly
    // longer.
    Case aCase[] = {
        {"square", Bilinear({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}), 1.0, -1, 0},
        {"10 long in u", Bilinear({0, 0, 0}, {10, 0, 0}, {0, 1, 0}, {10, 1, 0}), 5.0, 0, 0.1},
        {"10 long in v", Bilinear({0, 0, 0}, {1, 0, 0}, {0, 10, 0}, {1, 10, 0}), 5.0, 1, 0.1},
        {"10 long, ratio above 10", Bilinear({0, 0, 0}, {10, 0, 0}, {0, 1, 0}, {10, 1, 0}), 12.0, -1, 0},
        {"2 long, ratio 1", Bilinear({0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}), 1.0, 0, 0.5},
    };
    for (Case& c : aCase) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.surface);
        Aspect z;
        ASSERT_EQ(0, z.Run(c.surface.get(), c.dRatio));
        if (c.iDir < 0) {
            EXPECT_EQ(0, z.n);
            continue;
        }
        ASSERT_EQ(1, z.n);
        EXPECT_EQ(c.iDir, z.piDir[0]);
        // The quotient is short over long, so it stays below 1 whichever direction is the long
        // one.
        EXPECT_NEAR(c.dQuotient, z.pdR[0], 1e-9);
        EXPECT_EQ(1, z.piU[0]);
        EXPECT_EQ(1, z.piV[0]);
    }
}

// Each refusal comes before any allocation, so the holders have nothing to free and can be used
// again here.
TEST(PatchChecks, RefusedInputs)
{
    QrvErrorLogScope zLog;
    SurfacePtr p = Bilinear({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0});
    Aspect a;
    // A ratio of 0.5 lies below the minimum of 1 and gives code 2, while the count has already
    // been reset from -1 to 0.
    EXPECT_EQ(2, a.Run(p.get(), 0.5));
    EXPECT_EQ(0, a.n);
    EXPECT_EQ(1, gm_CheckNbfBadAspectPatch(kTol, p.get(), 2.0, &a.n, &a.piU, nullptr, &a.piDir, &a.pdR));
    Twisted t;
    EXPECT_EQ(1, gm_CheckNbfTwistedPatch(kTol, p.get(), 1.0, &t.n, &t.piU, &t.piV, nullptr));
    // The count is cleared although another output was null, since clearing comes before the null
    // test.
    EXPECT_EQ(0, t.n);
    EXPECT_EQ(1, t.Run(nullptr, 1.0));
}

} // namespace
