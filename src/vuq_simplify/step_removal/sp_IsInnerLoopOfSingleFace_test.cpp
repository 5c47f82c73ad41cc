// Loops of the boss in a pocket: the pocket's rim is an inner loop of the
// plate's top, the boss's foot one of the pocket's floor.
#include "vuq_simplify/step_removal/sp_IsInnerLoopOfSingleFace.h"

#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"
#include "vuq_simplify/step_recognition/sp_CalcUvc3DCurveLength.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace steptest;

class InnerLoopTest : public StepFixture {
protected:
    void SetUp() override
    {
        StepFixture::SetUp();
        axtest::BrepBodyBuilder b = NewBuilder();
        m_z = AddBossInPocket(b);
    }
    static std::vector<AX_ELEMENT*> Loops(AX_ELEMENT* pzFace) { return axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP); }

    BossInPocket m_z;
};

TEST_F(InnerLoopTest, OnlyAnInnerLoopOfOneFaceOfTheGroup)
{
    ASSERT_EQ(2u, Loops(m_z.pzTop).size());
    AX_ELEMENT* const pzRim = Loops(m_z.pzTop)[1];
    AX_ELEMENT* const pzFoot = Loops(m_z.pzFloor)[1];
    AX_ELEMENT* apzTop[1] = {m_z.pzTop};
    AX_ELEMENT* apzTopFloor[2] = {m_z.pzTop, m_z.pzFloor};
    AX_ELEMENT* apzWall[1] = {m_z.apzPocketWall[0]};
    const struct {
        const char* acName;
        AX_ELEMENT* pzLoop;
        int nFace;
        AX_ELEMENT** apzFace;
        bool bInner;
    } aCase[] = {
        {"rim in the top", pzRim, 1, apzTop, true},
        {"foot in top and floor", pzFoot, 2, apzTopFloor, true},
        {"outer loop of the top", Loops(m_z.pzTop)[0], 1, apzTop, false},
        // Its edges run on the top's rim, the floor's outer loop and on
        // walls outside the group.
        {"a pocket wall's loop", Loops(m_z.apzPocketWall[0])[0], 2, apzTopFloor, false},
        {"rim seen from a wall", pzRim, 1, apzWall, false},
        {"no faces", pzRim, 0, nullptr, false},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(c.bInner, sp_IsInnerLoopOfSingleFace(c.pzLoop, c.nFace, c.apzFace));
    }
    QrvErrorLogScope zErrors;
    EXPECT_FALSE(sp_IsInnerLoopOfSingleFace(nullptr, 1, apzTop));
}

TEST_F(InnerLoopTest, UvcLengthIsItsEdgeLength)
{
    // The pocket is 6 wide, the plate 10, the boss 2.
    AX_ELEMENT* const pzRimUvc = axtest::BrepListOf(Loops(m_z.pzTop)[1], AX_LIST_LOOP_UVC).at(0);
    EXPECT_NEAR(6.0, sp_CalcUvc3DCurveLength(pzRimUvc), 1e-9);
    AX_ELEMENT* const pzFootUvc = axtest::BrepListOf(Loops(m_z.pzFloor)[1], AX_LIST_LOOP_UVC).at(0);
    EXPECT_NEAR(2.0, sp_CalcUvc3DCurveLength(pzFootUvc), 1e-9);
    EXPECT_NEAR(10.0, sp_CalcUvc3DCurveLength(m_z.zHandles.vEdge.at(0)), 1e-9);
    QrvErrorLogScope zErrors;
    EXPECT_EQ(-1.0, sp_CalcUvc3DCurveLength(m_z.pzTop));
    EXPECT_EQ(-1.0, sp_CalcUvc3DCurveLength(nullptr));
}

} // namespace
