// Boss checks on a tower and a drilled disc built through the B-rep
// factory: on which side of the axis faces look, and the sense of revolved
// faces against their axis.
#include "vuq_simplify/boss_rib/recognition/st_BossChecks.h"

#include "vuq_simplify/boss_rib/recognition/BossTowerTestSupport.h"
#include "vuq_simplify/boss_rib/recognition/sp_ApproximateFaceBaseSurfIntoAnalytic.h"
#include "vuq_simplify/boss_rib/recognition/st_BossSideFaceGroups.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace vuq_private_sp_CheckBoss_cpp;

class BossChecksTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    bosstower::Tower Tower(const std::vector<bosstower::Tier>& vTier)
    {
        axtest::BrepBodyBuilder b(m_pzBody);
        bosstower::Tower z = bosstower::AddTower(b, vTier);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        return z;
    }
    rhdisc::Disc Drilled()
    {
        axtest::BrepBodyBuilder b(m_pzBody);
        rhdisc::Disc z = rhdisc::AddDisc(b, reinterpret_cast<AX_ELEMENT*>(m_pzBody), rhdisc::Kind::Blind, 1.0, 1.0);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        return z;
    }
    _AX_BODY* m_pzBody = nullptr;
    double m_adTol[3] = {0, 0, 0};
};

const double kOrigin[3] = {0, 0, 0};
const double kUp[3] = {0, 0, 1};
const double kDown[3] = {0, 0, -3};

TEST_F(BossChecksTest, FaceNormalsAgainstTheAxis)
{
    const bosstower::Tower z = Tower({{1.0, 0.5, 1.0}, {0.25, 0.25, 1.0}});
    const rhdisc::Disc zHole = Drilled(); // a second volume of the body
    struct Case {
        const char* acName;
        AX_ELEMENT* pzFace;
        double dAngle;
        const double* adDir;
        int iSide;
    };
    // A shifted axis through (3, 0) sees the plate's wall look both ways.
    static const double kAside[3] = {3, 0, 0};
    const Case aCase[] = {
        {"plate wall", z.pzPlateWall, 5.0, kUp, 1},
        {"cone, axis reversed", z.vWall[0], 5.0, kDown, 1},
        {"pin", z.vWall[1], 5.0, kUp, 1},
        {"hole wall", zHole.vHole[0], 5.0, kUp, 0},
        // Flat faces: every normal square to the way to the axis.
        {"shoulder ring", z.vHead[0], 5.0, kUp, 1},
        {"top", z.vHead[1], 5.0, kUp, 1},
        {"hole floor", zHole.vHole[1], 5.0, kUp, 1},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(c.iSide, st_CheckFaceNormalDirectionAgainstAxis(m_adTol[1], c.dAngle, c.pzFace, kOrigin, c.adDir));
    }
    EXPECT_EQ(-1, st_CheckFaceNormalDirectionAgainstAxis(m_adTol[1], 5.0, z.pzPlateWall, kAside, kUp));
    QrvErrorLogScope zLog;
    EXPECT_EQ(-1, st_CheckFaceNormalDirectionAgainstAxis(m_adTol[1], 5.0, nullptr, kOrigin, kUp));
}

TEST_F(BossChecksTest, RevolvedFaceSense)
{
    const bosstower::Tower z = Tower({{1.0, 0.5, 1.0}, {0.25, 0.25, 1.0}});
    const rhdisc::Disc zHole = Drilled();
    struct Case {
        const char* acName;
        AX_ELEMENT* pzFace;
        int iSense;
    };
    const Case aCase[] = {
        {"plate wall", z.pzPlateWall, 1}, {"cone", z.vWall[0], 1}, {"pin", z.vWall[1], 1},
        {"hole wall", zHole.vHole[0], 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, sp_ApproximateFaceBaseSurfIntoAnalytic(m_adTol, 0.01, c.pzFace, 0, 0, nullptr));
        EXPECT_EQ(c.iSense, st_GetRevFaceNormalDirection(m_adTol[1], 5.0, c.pzFace));
    }
}

} // namespace
