// Loop types of a face decided from the signed UV areas of its loops, and
// the reversals that go with them.
#include "vuq_uv/loop_face/ax_ClassifyLoopsInFace.h"

#include "vuq_uv/loop_face/LoopFaceTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using looptest::Polygon;
using looptest::Rect;

struct Lists {
    std::vector<AX_ELEMENT*> v[3];
};

class ClassifyLoopsTest : public looptest::LoopFaceFixture {
protected:
    Lists Classify(int iReverseAll = 0, int iForce = 0)
    {
        int an[3] = {-1, -1, -1};
        AX_ELEMENT** aap[3] = {nullptr, nullptr, nullptr};
        EXPECT_EQ(0, ax_ClassifyLoopsInFace2(m_pFace, iReverseAll, iForce, &an[0], &an[1], &an[2], &aap[0], &aap[1],
                                             &aap[2]));
        Lists z;
        for (int i = 0; i < 3; ++i) {
            z.v[i].assign(aap[i], aap[i] + an[i]);
            void* pv = aap[i];
            ax_free(&pv);
        }
        return z;
    }
};

struct ClassifyCase {
    const char* acName;
    std::vector<Polygon> vLoop;
    int iReverseAll, iForce;
    // Per loop: the list it lands in (0 outer, 1 inner, 2 other), its type
    // and the sign of its area afterwards.
    std::vector<int> viList, viType, viSign;
};

// Rectangles on the 10 x 10 plane.
const ClassifyCase ACASE[] = {
    {"SingleClockwiseLoopBecomesOuterUnreversed", {Rect(1, 1, 9, 9, true)}, 0, 0, {0}, {0}, {-1}},
    {"LargeClockwiseSmallCounterClockwise",
     {Rect(1, 1, 9, 9, true), Rect(4, 4, 5, 5)}, 0, 0, {0, 1}, {0, 1}, {1, -1}},
    {"HoleListedFirst", {Rect(4, 4, 5, 5, true), Rect(1, 1, 9, 9)}, 0, 0, {1, 0}, {1, 0}, {-1, 1}},
    {"TwoDisjointCounterClockwiseLoopsAreBothOuter",
     {Rect(1, 1, 4, 4), Rect(6, 6, 9, 9.5)}, 0, 0, {0, 0}, {0, 0}, {1, 1}},
    {"TwoDisjointClockwiseLoopsAreBothInner",
     {Rect(1, 1, 4, 4, true), Rect(6, 6, 9, 9.5, true)}, 0, 0, {1, 1}, {1, 1}, {-1, -1}},
    {"ReverseAllWhenTheLargestRunsClockwise",
     {Rect(1, 1, 4, 4, true), Rect(6, 6, 9, 9.5, true)}, 1, 0, {0, 0}, {0, 0}, {1, 1}},
    {"ForceMakesTheLargestTheOnlyOuter",
     {Rect(1, 1, 4, 4), Rect(6, 6, 9, 9.5)}, 0, 1, {1, 0}, {1, 0}, {-1, 1}},
    // The loop along one segment and back encloses nothing: third list,
    // type kept, not reversed.
    {"LoopWithoutAreaGoesToTheThirdList",
     {Rect(1, 1, 9, 9), {{2, 2}, {3, 2}}}, 0, 0, {0, 2}, {0, -1}, {1, 0}},
};

class ClassifyLoopsCaseTest : public ClassifyLoopsTest, public ::testing::WithParamInterface<ClassifyCase> {};

TEST_P(ClassifyLoopsCaseTest, TypesListsAndDirections)
{
    const ClassifyCase& z = GetParam();
    NewPlaneFace(z.vLoop, true);
    const Lists zLists = Classify(z.iReverseAll, z.iForce);
    size_t nListed = 0;
    for (size_t i = 0; i < z.vLoop.size(); ++i) {
        SCOPED_TRACE(i);
        AX_ELEMENT* pLoop = m_vLoop[i];
        const auto& vList = zLists.v[z.viList[i]];
        EXPECT_NE(vList.end(), std::find(vList.begin(), vList.end(), pLoop));
        EXPECT_EQ(z.viType[i], TypeOf(pLoop));
        const double dArea = Area(pLoop);
        EXPECT_EQ(z.viSign[i], dArea > 1e-12 ? 1 : dArea < -1e-12 ? -1 : 0);
        // The size of the area never changes.
        EXPECT_NEAR(std::fabs(looptest::UvArea2(z.vLoop[i])), std::fabs(dArea), 1e-12);
    }
    for (const auto& v : zLists.v)
        nListed += v.size();
    EXPECT_EQ(z.vLoop.size(), nListed);
}

INSTANTIATE_TEST_SUITE_P(Loops, ClassifyLoopsCaseTest, ::testing::ValuesIn(ACASE),
                         [](const ::testing::TestParamInfo<ClassifyCase>& info) {
                             return std::string(info.param.acName);
                         });

// Decided types are only sorted: no UV curve is computed, nothing turns,
// even a clockwise loop typed outer.
TEST_F(ClassifyLoopsTest, DecidedTypesAreOnlySorted)
{
    NewPlaneFace({Rect(1, 1, 9, 9, true), Rect(4, 4, 5, 5, true), Rect(6, 6, 7, 7)}, false, false);
    const Lists z = Classify();
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_vLoop[0]}), z.v[0]);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_vLoop[1], m_vLoop[2]}), z.v[1]);
    EXPECT_TRUE(z.v[2].empty());
    EXPECT_FALSE(HasUv(m_pFace));
}

// The short form and missing outputs.
TEST_F(ClassifyLoopsTest, ShortFormAndOptionalOutputs)
{
    NewPlaneFace({Rect(1, 1, 9, 9, true), Rect(4, 4, 5, 5)}, true);
    int nOuter = -1, nInner = -1;
    AX_ELEMENT** apOuter = nullptr;
    ASSERT_EQ(0, ax_ClassifyLoopsInFace(m_pFace, &nOuter, &nInner, &apOuter, nullptr));
    ASSERT_EQ(1, nOuter);
    EXPECT_EQ(1, nInner);
    EXPECT_EQ(m_vLoop[0], apOuter[0]);
    void* pv = apOuter;
    ax_free(&pv);
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_ClassifyLoopsInFace(nullptr, &nOuter, &nInner, nullptr, nullptr));
    EXPECT_EQ(0, nOuter);
}

} // namespace
