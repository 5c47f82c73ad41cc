// Gaps at breaks of curves and surfaces: an interior knot repeated as often
// as the order splits the pieces, which are reported only when their end
// control points lie apart; the knot runs behind them.
#include "vuq_geometry/check/surface_patch/gm_IsCurveWithGap.h"
#include "vuq_geometry/check/surface_patch/gm_IsSurfaceWithGap.h"

#include "vuq_geometry/check/surface_patch/PatchTestSupport.h"
#include "vuq_topology/offset_intersection/ax_FindDupKnot.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/zb_construct.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using patchtest::Knots;
using patchtest::Net;
using patchtest::SurfacePtr;

constexpr double kGap = 0.01;

class SegmentGap : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        axtest::KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 1e-4));
    }
};

// A cubic along x whose control points from iJump on repeat the x of the
// one before them (the piece after a break starts where the last ended) and
// are lifted by dLift.
geotest::CurvePtr Cubic(const std::vector<double>& vInterior, int iJump, double dLift)
{
    const std::vector<double> vKnot = Knots(4, vInterior);
    const int n = static_cast<int>(vKnot.size()) - 4;
    std::vector<double> v;
    for (int i = 0; i < n; ++i)
        v.insert(v.end(), {i < iJump ? double(i) : double(i - 1), 0, i >= iJump ? dLift : 0.0, 1});
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(4, n, v.data(), vKnot.data(), 3, 0, &pz));
    return geotest::CurvePtr(pz);
}

TEST_F(SegmentGap, CurveBreaks)
{
    struct Case {
        const char* name;
        geotest::CurvePtr curve;
        int nWant;
        double dDist;
    };
    Case aCase[] = {
        {"one Bezier segment", Cubic({}, 99, 0), 0, 0},
        {"double knot", Cubic({0.5, 0.5}, 4, 2 * kGap), 0, 0},
        {"fourfold knot, pieces meet", Cubic({0.5, 0.5, 0.5, 0.5}, 4, 0), 0, 0},
        {"fourfold knot, 2 gapTol apart", Cubic({0.5, 0.5, 0.5, 0.5}, 4, 2 * kGap), 1, 2 * kGap},
    };
    for (Case& c : aCase) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.curve);
        int n = -1;
        int* piPairs = nullptr;
        double* pdDist = nullptr;
        ASSERT_EQ(0, gm_IsCurveWithGap2(c.curve.get(), kGap, &n, &piPairs, &pdDist));
        EXPECT_EQ(c.nWant, n);
        if (n == 1) {
            EXPECT_EQ(3, piPairs[0]);
            EXPECT_EQ(4, piPairs[1]);
            EXPECT_NEAR(c.dDist, pdDist[0], 1e-12);
        }
        ax_free(reinterpret_cast<void**>(&piPairs));
        ax_free(reinterpret_cast<void**>(&pdDist));
        // Count only.
        int n2 = -1;
        ASSERT_EQ(0, gm_IsCurveWithGap(c.curve.get(), kGap, &n2, nullptr));
        EXPECT_EQ(c.nWant, n2);
    }
}

TEST_F(SegmentGap, SurfaceBreaksInUAndV)
{
    // Bicubic in u with a fourfold knot, linear in v; the piece after the u
    // break is lifted by dLiftU, and in the v direction a twofold linear knot
    // splits the rows, the upper row lifted by dLiftV.
    auto Make = [](double dLiftU, double dLiftV) {
        return Net(4, 2, Knots(4, {0.5, 0.5, 0.5, 0.5}), Knots(2, {0.5, 0.5}), [=](int i, int j) {
            const double z = (i >= 4 ? dLiftU : 0.0) + (j >= 2 ? dLiftV : 0.0);
            return geotest::Point3{double(i < 4 ? i : i - 1), double(j < 2 ? j : j - 1), z};
        });
    };
    struct Case {
        const char* name;
        SurfacePtr surface;
        std::vector<int> vDir, vPair;
        std::vector<double> vDist;
    };
    Case aCase[] = {
        {"pieces meet", Make(0, 0), {}, {}, {}},
        {"u pieces apart", Make(0.1, 0), {0}, {3, 4}, {0.1}},
        {"both apart", Make(0.1, 0.2), {0, 1}, {3, 4, 1, 2}, {0.1, 0.2}},
    };
    for (Case& c : aCase) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.surface);
        int n = -1;
        int* piDir = nullptr;
        int* piPair = nullptr;
        double* pdDist = nullptr;
        ASSERT_EQ(0, gm_IsSurfaceWithGap2(c.surface.get(), kGap, &n, &piDir, &piPair, &pdDist));
        ASSERT_EQ(static_cast<int>(c.vDist.size()), n);
        for (int k = 0; k < n; ++k) {
            EXPECT_EQ(c.vDir[k], piDir[k]);
            EXPECT_EQ(c.vPair[2 * k], piPair[2 * k]);
            EXPECT_EQ(c.vPair[2 * k + 1], piPair[2 * k + 1]);
            EXPECT_NEAR(c.vDist[k], pdDist[k], 1e-12);
        }
        for (int** pp : {&piDir, &piPair})
            ax_free(reinterpret_cast<void**>(pp));
        ax_free(reinterpret_cast<void**>(&pdDist));
    }
}

TEST(KnotRuns, BreaksAndRedundantPoints)
{
    // Order 2: a threefold interior knot (one point too many) and a
    // threefold end.
    const double adKnot[] = {0, 0, 1, 1, 1, 2, 2, 2};
    int n = -1, aiFirst[4], aiLast[4], aiFlag[6];
    ASSERT_EQ(0, ax_FindDupKnot(1e-9, 2, 8, adKnot, &n, aiFirst, aiLast, aiFlag));
    ASSERT_EQ(1, n);
    EXPECT_EQ(2, aiFirst[0]);
    EXPECT_EQ(4, aiLast[0]);
    const int aiWant[6] = {1, 1, 0, 1, 1, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(aiWant[i], aiFlag[i]) << i;
    QrvErrorLogScope zLog;
    const double adFlat[] = {1, 1, 1, 1};
    EXPECT_EQ(2, ax_FindDupKnot(1e-9, 2, 4, adFlat, &n, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, ax_FindDupKnot(1e-9, 2, 4, adFlat, nullptr, nullptr, nullptr, nullptr));
}

} // namespace
