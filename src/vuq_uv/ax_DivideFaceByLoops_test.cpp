// Division of a face by its loops: the new faces, where the holes go, and
// the net UV areas, which add up to the given face's.
#include "vuq_uv/ax_DivideFaceByLoops.h"

#include "vuq_uv/loop_face/LoopFaceTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using looptest::Polygon;
using looptest::Rect;

class DivideFaceTest : public looptest::LoopFaceFixture {
protected:
    std::vector<AX_ELEMENT*> Divide(int iMode, int iWantRc = 0)
    {
        int n = -1;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(iWantRc, ax_DivideFaceByLoops2(m_pFace, 0, iMode, &n, &ap));
        std::vector<AX_ELEMENT*> v(ap, ap + std::max(n, 0));
        void* pv = ap;
        ax_free(&pv);
        return v;
    }
    static size_t LoopCount(AX_ELEMENT* pFace) { return axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).size(); }
    static double OuterArea(AX_ELEMENT* pFace) { return Area(axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).at(0)); }
};

struct DivideCase {
    const char* acName;
    std::vector<Polygon> vLoop;
    bool bUndecided;
    int iMode;
    // Per new face: its loop count and the area of its first loop.
    std::vector<size_t> vnLoop;
    std::vector<double> vdOuter;
};

// Rectangles on the 10 x 10 plane; areas are twice the UV area.
const DivideCase ACASE[] = {
    {"TwoDisjointOuterLoops", {Rect(1, 1, 4, 4), Rect(5, 1, 9, 9)}, true, 0, {1, 1}, {0.18, 0.64}},
    {"HoleGoesToTheOuterLoopAroundIt",
     {Rect(1, 1, 4, 4), Rect(5, 1, 9, 9), Rect(6, 3, 8, 5, true)}, false, 0, {1, 2}, {0.18, 0.64}},
    // The inner outer loop comes first and takes the hole that lies in
    // both.
    {"NestedOuterLoopsTheInnerTakesTheHole",
     {Rect(1, 1, 9, 9), Rect(3, 3, 7, 7), Rect(4, 4, 5, 5, true)}, false, 0, {2, 1}, {0.32, 1.28}},
    // By nesting: the inner outer loop becomes a hole of the outer one and
    // a face of its own.
    {"NestingMakesTheInnerLoopAHole", {Rect(1, 1, 9, 9), Rect(3, 3, 7, 7)}, false, 1, {2, 1}, {1.28, 0.32}},
};

class DivideFaceCaseTest : public DivideFaceTest, public ::testing::WithParamInterface<DivideCase> {};

TEST_P(DivideFaceCaseTest, FacesAndAreas)
{
    const DivideCase& z = GetParam();
    NewPlaneFace(z.vLoop, z.bUndecided);
    for (size_t i = 0; i < z.vLoop.size() && !z.bUndecided; ++i) {
        ASSERT_EQ(0, ax_SetLoopType(m_vLoop[i], looptest::UvArea2(z.vLoop[i]) > 0 ? 0 : 1));
    }
    double dGiven = FaceArea(m_pFace);
    // By nesting the faces cover the region of the outermost loop once:
    // the nested loop counted as a hole and as a face.
    if (z.iMode == 1)
        dGiven -= looptest::UvArea2(z.vLoop[1]);
    const std::vector<AX_ELEMENT*> vFace = Divide(z.iMode);
    ASSERT_EQ(z.vnLoop.size(), vFace.size());
    double dSum = 0.0;
    for (size_t i = 0; i < vFace.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(m_pFace, vFace[i]);
        EXPECT_EQ(z.vnLoop[i], LoopCount(vFace[i]));
        EXPECT_NEAR(z.vdOuter[i], OuterArea(vFace[i]), 1e-12);
        // Every hole of a new face runs clockwise.
        const auto vLoop = axtest::BrepListOf(vFace[i], AX_LIST_FACE_LOOP);
        for (size_t k = 1; k < vLoop.size(); ++k)
            EXPECT_LT(Area(vLoop[k]), 0.0);
        dSum += FaceArea(vFace[i]);
    }
    EXPECT_NEAR(dGiven, dSum, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Loops, DivideFaceCaseTest, ::testing::ValuesIn(ACASE),
                         [](const ::testing::TestParamInfo<DivideCase>& info) {
                             return std::string(info.param.acName);
                         });

// One outer loop with its holes: the face itself, its outer loop made
// first.
TEST_F(DivideFaceTest, OneOuterLoopKeepsTheFace)
{
    NewPlaneFace({Rect(4, 4, 5, 5, true), Rect(1, 1, 9, 9), Rect(6, 6, 7, 7, true)}, true);
    const std::vector<AX_ELEMENT*> v = Divide(0);
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(m_pFace, v[0]);
    EXPECT_EQ(m_vLoop[1], axtest::BrepListOf(m_pFace, AX_LIST_FACE_LOOP).at(0));
    EXPECT_EQ(3u, LoopCount(m_pFace));
}

// A lone inner loop cannot make a face; its type is undecided afterwards.
TEST_F(DivideFaceTest, LoneInnerLoopIsIllegal)
{
    NewPlaneFace({Rect(1, 1, 9, 9, true)}, false);
    ASSERT_EQ(0, ax_SetLoopType(m_vLoop[0], 1));
    QrvErrorLogScope zLog;
    EXPECT_TRUE(Divide(0, 11).empty());
    EXPECT_EQ(-1, TypeOf(m_vLoop[0]));
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    EXPECT_EQ(1, ax_DivideFaceByLoops(nullptr, &n, &ap));
}

} // namespace
