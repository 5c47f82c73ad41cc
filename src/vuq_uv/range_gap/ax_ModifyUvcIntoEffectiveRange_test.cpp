// A UV curve inside the unit square of the plane x = 10 u, y = 10 v whose
// control polygon may stick out over the v-max side.
#include "vuq_uv/range_gap/ax_ModifyUvcIntoEffectiveRange.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_uv/UvFaceTestSupport.h"

#include "nurbs/zb/zb_construct.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

const double kTol[3] = {1e-5, 1e-10, 1e-3};

geotest::CurvePtr Arch(double h)
{
    const double ad[12] = {0.1, 0.5, 0, 1, 0.5, h, 0, 1, 0.9, 0.5, 0, 1};
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, 3, ad, adKnot, 2, 0, &pz));
    return geotest::CurvePtr(pz);
}

struct RangeCase {
    const char* acName;
    double h;    // the middle control point's v
    int iMode;
    int iWantModified;
    int nWantCpnt;  // 0: no new curve
};

class ModifyIntoRangeTest : public uvtest::UvFaceFixture, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(ModifyIntoRangeTest, Arch)
{
    const RangeCase& z = GetParam();
    geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
    geotest::CurvePtr pz = Arch(z.h);
    int iModified = -9;
    NW_CURVE* pzNew = nullptr;
    ASSERT_EQ(0, ax_ModifyUvcIntoEffectiveRange(kTol, pz.get(), pzPlane.get(), z.iMode, &iModified, &pzNew));
    geotest::CurvePtr zNew(pzNew);
    EXPECT_EQ(z.iWantModified, iModified);
    if (z.nWantCpnt == 0) {
        EXPECT_EQ(nullptr, pzNew);
        return;
    }
    ASSERT_NE(nullptr, pzNew);
    EXPECT_EQ(z.nWantCpnt, pzNew->ncpnt);
    // Every control point inside, the shape unchanged.
    for (int32_t i = 0; i < pzNew->ncpnt; ++i) {
        double ad[4];
        ASSERT_EQ(0, nwGetXYZW(pzNew, i, ad));
        EXPECT_LE(ad[1], 1.0) << i;
    }
    for (int i = 0; i <= 16; ++i) {
        const auto a = PointOf(pz.get(), i / 16.0), b = PointOf(pzNew, i / 16.0);
        EXPECT_NEAR(a[0], b[0], 1e-12) << i;
        EXPECT_NEAR(a[1], b[1], 1e-12) << i;
    }
    // The input stays as it was.
    double ad[4];
    ASSERT_EQ(0, nwGetXYZW(pz.get(), 1, ad));
    EXPECT_EQ(z.h, ad[1]);
}

INSTANTIATE_TEST_SUITE_P(
    Polygons, ModifyIntoRangeTest,
    // The middle point's Greville parameter is 0.5. Inserted once, the new
    // polygon's inner points lie at v = (0.5 + h) / 2; twice, the peak of
    // the arch joins them.
    ::testing::Values(RangeCase{"PolygonInsideIsLeftAlone", 0.9, 1, 0, 0},
                      RangeCase{"ModeZeroOnlyReplacesOutsideParts", 1.4, 0, 0, 0},
                      RangeCase{"FullMultiplicity", 1.4, 1, 1, 5},
                      RangeCase{"SingleInsertion", 1.4, 2, 1, 4}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.acName); });

class CrossingIntoRangeTest : public uvtest::UvFaceFixture {};

TEST_F(CrossingIntoRangeTest, PartsOutsideBecomeLinesOnTheSideTheyCrossed)
{
    // The arch with its middle control point at v = 2 runs over v-max
    // between t = (1 -+ 1 / sqrt 3) / 2, where u = 0.1 + 0.8 t; the
    // diagonal leaves through v-max at u = 0.5 and ends outside.
    const double dRoot = 0.5 / std::sqrt(3.0);
    struct Case {
        const char* acName;
        int nOrd;
        std::vector<double> vCpnt;
        double dSideFrom, dSideTo; // the u range of the result on v = 1
        std::array<double, 2> adEnd;
    };
    const Case aCase[] = {
        {"out and back", 3, {0.1, 0.5, 0, 1, 0.5, 2.0, 0, 1, 0.9, 0.5, 0, 1}, 0.1 + 0.8 * (0.5 - dRoot),
         0.1 + 0.8 * (0.5 + dRoot), {0.9, 0.5}},
        {"ends outside", 2, {0.2, 0.5, 0, 1, 0.8, 1.5, 0, 1}, 0.5, 0.8, {0.8, 1.0}},
    };
    geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const int n = static_cast<int>(c.vCpnt.size() / 4);
        std::vector<double> vKnot(static_cast<size_t>(c.nOrd), 0.0);
        vKnot.resize(static_cast<size_t>(2 * c.nOrd), 1.0);
        NW_CURVE* pzRaw = nullptr;
        ASSERT_EQ(0, nwStNURB2(c.nOrd, n, c.vCpnt.data(), vKnot.data(), 2, 0, &pzRaw));
        geotest::CurvePtr pz(pzRaw);
        int iChanged = -9;
        NW_CURVE* pzNew = nullptr;
        ASSERT_EQ(0, ax_CheckAndModifyUvcIntoRange(kTol, kTol[1], -1.0, pzPlane.get(), pz.get(), &iChanged, &pzNew));
        geotest::CurvePtr zNew(pzNew);
        ASSERT_NE(nullptr, pzNew);
        EXPECT_EQ(1, iChanged);
        const auto a = StartOf(pzNew), b = EndOf(pzNew), a0 = StartOf(pz.get());
        EXPECT_NEAR(a0[0], a[0], 1e-9);
        EXPECT_NEAR(a0[1], a[1], 1e-9);
        EXPECT_NEAR(c.adEnd[0], b[0], 1e-9);
        EXPECT_NEAR(c.adEnd[1], b[1], 1e-9);
        // Dense points: inside the range, each on the side line or on the
        // input curve, whose points have v a function of u here.
        double dSideMin = 2.0, dSideMax = -1.0;
        const double t0 = pzNew->knot[pzNew->mord - 1], t1 = pzNew->knot[pzNew->ncpnt];
        for (int i = 0; i <= 400; ++i) {
            const auto q = PointOf(pzNew, t0 + (t1 - t0) * i / 400.0);
            EXPECT_LE(q[1], 1.0 + 1e-9) << i;
            if (std::fabs(q[1] - 1.0) < 1e-9) {
                dSideMin = std::min(dSideMin, q[0]);
                dSideMax = std::max(dSideMax, q[0]);
                continue;
            }
            const double s = c.nOrd == 3 ? (q[0] - 0.1) / 0.8 : (q[0] - 0.2) / 0.6;
            const double v = c.nOrd == 3 ? 0.5 + 3 * s * (1 - s) : 0.5 + s;
            EXPECT_NEAR(v, q[1], 1e-7) << i;
        }
        EXPECT_NEAR(c.dSideFrom, dSideMin, 0.01);
        EXPECT_NEAR(c.dSideTo, dSideMax, 0.01);
        // The input stays as it was.
        double adSecond[4];
        ASSERT_EQ(0, nwGetXYZW(pz.get(), 1, adSecond));
        EXPECT_EQ(c.vCpnt[5], adSecond[1]);
    }
}

TEST(ModifyIntoRangeNullTest, OutputsAreRequired)
{
    geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
    geotest::CurvePtr pz = Arch(1.4);
    NW_CURVE* pzNew = nullptr;
    EXPECT_EQ(1, ax_ModifyUvcIntoEffectiveRange(kTol, pz.get(), pzPlane.get(), 1, nullptr, &pzNew));
}

} // namespace
