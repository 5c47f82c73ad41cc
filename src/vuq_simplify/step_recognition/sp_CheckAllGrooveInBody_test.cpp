// Groove recognition on bodies built with the kernel's creators: whatever
// way the check of a body ends, only grooves are left of its work.
#include "vuq_simplify/step_recognition/sp_CheckAllGrooveInBody.h"

#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"
#include "vuq_simplify/step_recognition/StepShaftTestSupport.h"
#include "vuq_simplify/step_recognition/sp_CheckAllGeneralStepInBody.h"
#include "vuq_simplify/step_recognition/sp_GetInfoGrooveAttr.h"
#include "vuq_simplify/step_recognition/sp_HandleOppositeUvcPairAttr.h"
#include "vuq_simplify/step_recognition/st_CreateConvexoConcaveSTEdgePairAttr.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using namespace steptest;

class GrooveCheckTest : public StepFixture {
protected:
    static AX_ELEMENT* FirstUvcOf(AX_ELEMENT* pzSTEdge)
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
};

// Work attributes of every kind before the check; none after it, also when
// a stage refuses and the check ends early.
TEST_F(GrooveCheckTest, NoWorkAttributeIsLeftOnAnyExit)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const SteppedBlock z = AddSteppedBlock(b);
    BuildSbrep(z);
    AX_ELEMENT* const pzSFace = SFaceOf(z.pzWall);
    st_STEdgePairInfo zInfo;
    zInfo.pzConvexSTEdge = STEdgeToward(pzSFace, z.pzUpperTop);
    zInfo.pzConcaveSTEdge = STEdgeToward(pzSFace, z.pzLowerTop);
    AX_ELEMENT* const apzUvc[2] = {FirstUvcOf(zInfo.pzConvexSTEdge), FirstUvcOf(zInfo.pzConcaveSTEdge)};
    ASSERT_EQ(0, sp_CreateOppositeUvcPairAttr(apzUvc[0], apzUvc[1], &zInfo.pzMainPair));
    zInfo.vpzPairs = {zInfo.pzMainPair};
    zInfo.dWidth = z.dStepHeight;
    const st_Uvc2STEdgeMap zMap{{apzUvc[0], zInfo.pzConvexSTEdge}, {apzUvc[1], zInfo.pzConcaveSTEdge}};
    ASSERT_EQ(0, st_CreateConvexoConcaveSTEdgePairAttr(zInfo, pzSFace, zMap, -1.0, -1.0));
    NewStep({z.pzWall}, {z.pzUpperTop}, {z.pzLowerTop}, z.dStepHeight);
    for (const int iType : {static_cast<int>(AX_SP_GENERAL_STEP), static_cast<int>(AX_SP_OPPOSITE_UVC_PAIR),
                            static_cast<int>(AX_SP_CONVEXO_CONCAVE_STEDGE_PAIR)})
        ASSERT_FALSE(AttrsOfType(BodyElement(z), iType).empty()) << iType;

    sp_CheckAllGrooveInBody(BodyElement(z), 2.0, 3.0, -1.0);
    for (const int iType : {static_cast<int>(AX_SP_GENERAL_STEP), static_cast<int>(AX_SP_OPPOSITE_UVC_PAIR),
                            static_cast<int>(AX_SP_CONVEXO_CONCAVE_STEDGE_PAIR)})
        EXPECT_TRUE(AttrsOfType(BodyElement(z), iType).empty()) << iType;
    EXPECT_TRUE(AttrsOfType(BodyElement(z), AX_SP_GROOVE).empty());
}

// The groove stages on the general steps of a grooved shaft: one groove,
// its two annuli as walls, the groove's cylinder as bottom, the shaft's
// cylinders on either side as tops, its depth R - r and width w.
TEST_F(GrooveCheckTest, GroovedShaftGivesOneGroove)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const GroovedShaft z = AddGroovedShaft(b);
    AX_ELEMENT* const pzBody = reinterpret_cast<AX_ELEMENT*>(b.Body());
    ASSERT_EQ(0, sp_CheckAllGeneralStepInBodyWithTargetSFace2(pzBody, 1.0, -1.0, 0, 0, 0, nullptr, true));
    ASSERT_EQ(2u, AttrsOfType(pzBody, AX_SP_GENERAL_STEP).size());
    ASSERT_EQ(0, st_CheckGrooveFromGeneralStep(pzBody, 1.0, 3.0, -1.0));
    const std::vector<AX_ELEMENT*> vGroove = AttrsOfType(pzBody, AX_SP_GROOVE);
    ASSERT_EQ(1u, vGroove.size());
    int an[3] = {0, 0, 0};
    AX_ELEMENT** aapz[3] = {nullptr, nullptr, nullptr};
    double dHeight = 0, dWidth = 0, aadHeightLoc[2][3], aadWidthLoc[2][3];
    ASSERT_EQ(0, sp_GetInfoGrooveAttr(vGroove[0], &an[0], &aapz[0], &an[1], &aapz[1], &an[2], &aapz[2], &dHeight,
                                      aadHeightLoc, &dWidth, aadWidthLoc));
    std::set<AX_ELEMENT*> azFace[3];
    for (int i = 0; i < 3; ++i)
        for (AX_ELEMENT* p : TakeArray(an[i], aapz[i]))
            azFace[i].insert(p);
    EXPECT_EQ((std::set<AX_ELEMENT*>{z.apzWall[0], z.apzWall[1]}), azFace[0]);
    EXPECT_EQ(std::set<AX_ELEMENT*>{z.pzBottom}, azFace[1]);
    EXPECT_EQ((std::set<AX_ELEMENT*>{z.apzTop[0], z.apzTop[1]}), azFace[2]);
    EXPECT_NEAR(z.dGrooveHeight, dHeight, 1e-6);
    EXPECT_NEAR(z.dGrooveWidth, dWidth, 1e-6);
    ASSERT_EQ(0, st_CleanWorkAttributes(pzBody));
    EXPECT_TRUE(AttrsOfType(pzBody, AX_SP_GENERAL_STEP).empty());
    EXPECT_TRUE(AttrsOfType(pzBody, AX_SP_OPPOSITE_UVC_PAIR).empty());
    EXPECT_EQ(1u, AttrsOfType(pzBody, AX_SP_GROOVE).size());
}

} // namespace

namespace {

using namespace steptest;

// The whole check of a body, end to end: the grooved shaft keeps one groove
// and nothing else of the work.
TEST_F(GrooveCheckTest, TheBodyCheckLeavesOneGrooveOnTheShaft)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const GroovedShaft z = AddGroovedShaft(b);
    AX_ELEMENT* const pzBody = reinterpret_cast<AX_ELEMENT*>(b.Body());
    ASSERT_EQ(0, sp_CheckAllGrooveInBody(pzBody, 1.0, 3.0, -1.0));
    EXPECT_EQ(1u, AttrsOfType(pzBody, AX_SP_GROOVE).size());
    for (const int iType : {static_cast<int>(AX_SP_GENERAL_STEP), static_cast<int>(AX_SP_OPPOSITE_UVC_PAIR),
                            static_cast<int>(AX_SP_CONVEXO_CONCAVE_STEDGE_PAIR)})
        EXPECT_TRUE(AttrsOfType(pzBody, iType).empty()) << iType;
}

} // namespace
