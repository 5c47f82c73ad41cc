// A UV curve inside the unit square of the plane x = 10 u, y = 10 v whose
// control polygon may stick out over the v-max side.
#include "vuq_uv/range_gap/ax_ModifyUvcIntoEffectiveRange.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_uv/UvFaceTestSupport.h"

#include "nurbs/zb/zb_construct.h"

#include <string>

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

TEST(ModifyIntoRangeNullTest, OutputsAreRequired)
{
    geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
    geotest::CurvePtr pz = Arch(1.4);
    NW_CURVE* pzNew = nullptr;
    EXPECT_EQ(1, ax_ModifyUvcIntoEffectiveRange(kTol, pz.get(), pzPlane.get(), 1, nullptr, &pzNew));
}

} // namespace
