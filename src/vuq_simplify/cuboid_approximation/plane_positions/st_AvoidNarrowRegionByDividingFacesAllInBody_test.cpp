// Dividing faces against narrow regions: the overlap of two facing planes'
// 2D boxes against a margin, worked by hand, and the run over a plain box
// built with the kernel's creators, which refuses with a code while the
// ordering of its S-faces is not built.
#include "vuq_simplify/cuboid_approximation/plane_positions/st_AvoidNarrowRegionByDividingFacesAllInBody.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"

#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_sbrep/ax_HandleSFace.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using steptest::BodyElement;
using steptest::TakeArray;

TEST(CuboidOverlapBoxTest, OverlapIsWideEnoughOnlyWhenBothExtentsReachTheMargin)
{
    struct Case {
        double dMargin;
        double ad0[4], ad1[4];
        int iRc;
        double adOverlap[4];
    };
    const Case aCase[] = {
        {0.5, {0, 0, 2, 2}, {1, 1, 3, 3}, 0, {1, 1, 2, 2}},
        {1.0, {0, 0, 2, 2}, {1, 1, 3, 3}, 0, {1, 1, 2, 2}},        // exactly the margin
        {1.5, {0, 0, 2, 2}, {1, 1, 3, 3}, -1, {1, 1, 2, 2}},
        {0.5, {0, 0, 4, 1}, {1, 0.8, 2, 3}, -1, {1, 0.8, 2, 1}},   // too thin in v
        {0.0, {0, 0, 1, 1}, {2, 2, 3, 3}, -1, {2, 2, 1, 1}},       // apart
        {0.0, {0, 0, 1, 1}, {1, 0, 2, 1}, 0, {1, 0, 1, 1}},        // touching, no margin
        {0.5, {1, 1, 2, 2}, {0, 0, 5, 5}, 0, {1, 1, 2, 2}},        // one inside the other
    };
    for (const Case& c : aCase) {
        double adOut[4] = {-9, -9, -9, -9};
        EXPECT_EQ(c.iRc, st_hxBoxInt2(c.dMargin, c.ad0, c.ad1, adOut)) << c.dMargin << " " << c.ad1[0];
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(c.adOverlap[k], adOut[k]) << k;
    }
    QrvErrorLogScope zLog;
    const double ad[4] = {0, 0, 1, 1};
    double adOut[4];
    EXPECT_EQ(99, st_hxBoxInt2(0.1, ad, nullptr, adOut));
    EXPECT_TRUE(zLog.Has("st_hxBoxInt2", "aadBox0 && aadBox1 && aadBoxInt"));
}

class CuboidDivideNarrowTest : public steptest::StepFixture {};

TEST_F(CuboidDivideNarrowTest, BodyRunRefusesWithACodeAndLeavesTheBody)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    steptest::PlainBox zBox = steptest::AddPlainBox(b);
    steptest::BuildSbrep(zBox);
    const size_t nFace = axtest::BrepListOf(BodyElement(zBox), AX_LIST_BODY_FACE).size();
    SP_APPROXIMATE_CUBOID_OPTION zOpt{};
    zOpt.m_dTolDeviation = 0.1;
    zOpt.m_dTolGap = 0.5;
    const ST_FILLET_RELATION_MAP mFillet;
    QrvErrorLogScope zLog;
    for (bool bStrict : {false, true}) {
        EXPECT_EQ(99, st_AvoidNarrowRegionByDividingFacesAllInBody(zBox.pzBody, zBox.pzBody, &zOpt, &mFillet, 2.0,
                                                                   bStrict));
    }
    EXPECT_TRUE(zLog.Has("st_AvoidNarrowRegionByDividingFacesAllInBody", "st_SortSFace"));
    EXPECT_EQ(99, st_AvoidNarrowRegionByDividingFacesAllInBody(zBox.pzBody, zBox.pzBody, nullptr, &mFillet, 1.0,
                                                               false));
    EXPECT_EQ(nFace, axtest::BrepListOf(BodyElement(zBox), AX_LIST_BODY_FACE).size());
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetBodyAllSFace(BodyElement(zBox), &n, &apz));
    EXPECT_EQ(6u, TakeArray(n, apz).size());
}

} // namespace
