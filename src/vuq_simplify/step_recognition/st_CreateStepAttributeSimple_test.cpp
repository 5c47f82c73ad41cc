// Convexo-concave STEdge pairs on the walls of bodies built with the
// kernel's creators, chained into general steps: one step per wall run
// with the wall, its upper and its lower face and the recorded height.
#include "vuq_simplify/step_recognition/st_CreateStepAttributeSimple.h"

#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"
#include "vuq_simplify/step_recognition/sp_HandleOppositeUvcPairAttr.h"
#include "vuq_simplify/step_recognition/st_CreateConvexoConcaveSTEdgePairAttr.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using namespace steptest;

class GeneralStepChainTest : public StepFixture {
protected:
    static AX_ELEMENT* FirstUvc(AX_ELEMENT* pzSTEdge)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        int* aeDir = nullptr;
        EXPECT_EQ(0, ax_GetSTEdgeAllUVCrvWithDirection(pzSTEdge, &n, &apz, &aeDir));
        void* pv = aeDir;
        ax_free(&pv);
        const std::vector<AX_ELEMENT*> v = TakeArray(n, apz);
        return v.empty() ? nullptr : v.front();
    }

    // The pair attribute of the wall between its upper and lower face, made
    // from a record that holds only its main pair.
    static void RecordWall(AX_ELEMENT* pzWall, AX_ELEMENT* pzUpper, AX_ELEMENT* pzLower, double dHeight)
    {
        AX_ELEMENT* const pzSFace = SFaceOf(pzWall);
        ASSERT_NE(nullptr, pzSFace);
        st_STEdgePairInfo z;
        z.pzConvexSTEdge = STEdgeToward(pzSFace, pzUpper);
        z.pzConcaveSTEdge = STEdgeToward(pzSFace, pzLower);
        ASSERT_NE(nullptr, z.pzConvexSTEdge);
        ASSERT_NE(nullptr, z.pzConcaveSTEdge);
        AX_ELEMENT* const apzUvc[2] = {FirstUvc(z.pzConvexSTEdge), FirstUvc(z.pzConcaveSTEdge)};
        ASSERT_EQ(0, sp_CreateOppositeUvcPairAttr(apzUvc[0], apzUvc[1], &z.pzMainPair));
        z.vpzPairs = {z.pzMainPair};
        z.dWidth = dHeight;
        z.aadLoc[0][2] = dHeight;
        const st_Uvc2STEdgeMap zMap{{apzUvc[0], z.pzConvexSTEdge}, {apzUvc[1], z.pzConcaveSTEdge}};
        ASSERT_EQ(0, st_CreateConvexoConcaveSTEdgePairAttr(z, pzSFace, zMap, -1.0, -1.0));
    }
};

TEST_F(GeneralStepChainTest, PairAttributeIsReadBackAndFoundFromBothSTEdges)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const SteppedBlock z = AddSteppedBlock(b);
    BuildSbrep(z);
    RecordWall(z.pzWall, z.pzUpperTop, z.pzLowerTop, z.dStepHeight);
    const std::vector<AX_ELEMENT*> vPair = AttrsOfType(BodyElement(z), AX_SP_CONVEXO_CONCAVE_STEDGE_PAIR);
    ASSERT_EQ(1u, vPair.size());
    AX_ELEMENT* const pzSFace = SFaceOf(z.pzWall);
    AX_ELEMENT *pzConvex = nullptr, *pzConcave = nullptr;
    double dHeight = 0.0;
    double aadLoc[2][3];
    ASSERT_EQ(0, st_GetInfoConvexoConcaveSTEdgePairAttr(vPair[0], &pzConvex, &pzConcave, &dHeight, aadLoc));
    EXPECT_EQ(STEdgeToward(pzSFace, z.pzUpperTop), pzConvex);
    EXPECT_EQ(STEdgeToward(pzSFace, z.pzLowerTop), pzConcave);
    EXPECT_DOUBLE_EQ(z.dStepHeight, dHeight);
    EXPECT_DOUBLE_EQ(z.dStepHeight, aadLoc[0][2]);
    for (AX_ELEMENT* pzSTEdge : {pzConvex, pzConcave}) {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, st_GetRelatedConvexoConcaveSTEdgePairAttr(pzSTEdge, &n, &apz));
        EXPECT_EQ(vPair, TakeArray(n, apz));
    }
    // Another STEdge of the wall has none.
    int n = -1;
    ASSERT_EQ(0, st_GetRelatedConvexoConcaveSTEdgePairAttr(STEdgeToward(pzSFace, z.Face(6)), &n, nullptr));
    EXPECT_EQ(0, n);
    // A general step is not read as a pair.
    AX_ELEMENT* const pzStep = NewStep({z.pzWall}, {z.pzUpperTop}, {z.pzLowerTop}, 1.0);
    EXPECT_EQ(99, st_GetInfoConvexoConcaveSTEdgePairAttr(pzStep, nullptr, nullptr, nullptr, nullptr));
}

struct ChainCase {
    const char* acName;
    bool bReverse;
};

class GeneralStepChainOrderTest : public GeneralStepChainTest, public ::testing::WithParamInterface<ChainCase> {};

// A stair of walls that meet no other wall: one step per wall, its upper
// and lower tread as sides and its own height, in either making order.
TEST_P(GeneralStepChainOrderTest, EachStairWallBecomesOneStep)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const double h = 0.5;
    const StairPlate z = AddStairPlate(b, 3, h, 1, 2, 1, GetParam().bReverse);
    BuildSbrep(z);
    for (size_t i = 0; i < z.vWall.size(); ++i)
        RecordWall(z.vWall[i], z.vLevel[i], z.vLevel[i + 1], h);
    ASSERT_EQ(0, st_CreateStepAttributeSimple(BodyElement(z)));
    const std::vector<AX_ELEMENT*> vStep = AttrsOfType(BodyElement(z), AX_SP_GENERAL_STEP);
    ASSERT_EQ(z.vWall.size(), vStep.size());
    std::set<AX_ELEMENT*> zSeenWall;
    for (AX_ELEMENT* pzStep : vStep) {
        const StepFaces zF = ReadStep(pzStep);
        ASSERT_EQ(1u, zF.zWall.size());
        const size_t i = static_cast<size_t>(
            std::find(z.vWall.begin(), z.vWall.end(), *zF.zWall.begin()) - z.vWall.begin());
        ASSERT_LT(i, z.vWall.size());
        zSeenWall.insert(z.vWall[i]);
        EXPECT_EQ(std::set<AX_ELEMENT*>{z.vLevel[i]}, zF.zConvex);
        EXPECT_EQ(std::set<AX_ELEMENT*>{z.vLevel[i + 1]}, zF.zConcave);
        EXPECT_DOUBLE_EQ(h, zF.dHeight);
    }
    EXPECT_EQ(z.vWall.size(), zSeenWall.size());
}

INSTANTIATE_TEST_SUITE_P(Order, GeneralStepChainOrderTest,
                         ::testing::Values(ChainCase{"MadeForward", false}, ChainCase{"MadeBackward", true}),
                         [](const ::testing::TestParamInfo<ChainCase>& z) { return std::string(z.param.acName); });

} // namespace
