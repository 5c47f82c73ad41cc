// The small-gap rule between two parallel planes worked by hand, the
// thickness behind a face from its mid-face thickness records, and the
// shells of planes of two blocks in one body.
#include "vuq_simplify/cuboid_approximation/plane_positions/st_IsConstrainedBySmallGap.h"

#include "vuq_simplify/cuboid_approximation/plane_positions/PlanePositionTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_element/heal_helper/ax_HandleMidFaceThicknessInfo.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_GetFaceThicknessData.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double ST_PI = 3.14159265358979323846;

// The tolerances are the model's: a current body is needed.
class SmallGapTest : public steptest::StepFixture {
protected:
    void SetUp() override
    {
        StepFixture::SetUp();
        NewBuilder();
    }
};

// Current: the plane z = 0 over [0, 2]^2, its reference point the origin,
// normal +z. Check: a plane over its region with its reference point on
// the z axis at the gap, its normal tilted about x. Gap to keep 0.25,
// sliver width 0.125.
TEST_F(SmallGapTest, TwoPlanesAreHeldByAGapNoWiderThanTheGapToKeep)
{
    struct Case {
        const char* acName;
        double dGap, dTiltDeg;
        double adRegion[4];
        int iSignChk, iSignCurr;
        double dThickChk, dThickCurr;
        bool bExpect;
    };
    const Case aCase[] = {
        {"parallel at 0.125", 0.125, 0, {0, 0, 2, 2}, 1, 1, 0, 0, true},
        {"opposite at 0.125", 0.125, 180, {0, 0, 2, 2}, -1, 1, 0, 0, true},
        {"parallel at 0.5", 0.5, 0, {0, 0, 2, 2}, 1, 1, 0, 0, false},
        {"tilted by 14.9 degrees", 0.125, 14.9, {0, 0, 2, 2}, 1, 1, 0, 0, true},
        {"tilted by 15.1 degrees", 0.125, 15.1, {0, 0, 2, 2}, 1, 1, 0, 0, false},
        {"opposite within 14.9 degrees", 0.125, 165.1, {0, 0, 2, 2}, 1, 1, 0, 0, true},
        {"regions overlapping by exactly the sliver width", 0.125, 0, {1.875, 0, 3, 2}, 1, 1, 0, 0, false},
        {"regions overlapping by a little more", 0.125, 0, {1.75, 0, 3, 2}, 1, 1, 0, 0, true},
        {"regions apart", 0.125, 0, {0, 3, 2, 4}, 1, 1, 0, 0, false},
        {"0.5 with both thicknesses allowed: exactly the gap to keep", 0.5, 0, {0, 0, 2, 2}, 1, -1, 0.125, 0.125,
         true},
        {"0.5, the check plane's thickness not allowed (side -1)", 0.5, 0, {0, 0, 2, 2}, -1, -1, 0.125, 0.125, false},
        {"0.5, the current plane's thickness not allowed (side +1)", 0.5, 0, {0, 0, 2, 2}, 1, 1, 0.125, 0.125, false},
    };
    SP_APPROXIMATE_CUBOID_OPTION zOpt{};
    zOpt.m_dParamC = 0.25;
    zOpt.m_dSliverFaceWidth = 0.125;
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        vuq::ST_PLANE_VALIDATION_DATA_SFACE zCurr(nullptr), zChk(nullptr);
        zCurr.m_eAxis = zChk.m_eAxis = 2;
        const double adCurrRegion[4] = {0, 0, 2, 2};
        for (int j = 0; j < 4; ++j)
            zCurr.m_aad2DBox[j] = adCurrRegion[j], zChk.m_aad2DBox[j] = c.adRegion[j];
        zCurr.m_iSign = c.iSignCurr;
        zChk.m_iSign = c.iSignChk;
        zCurr.m_adOrgNormal[2] = 1;
        const double t = c.dTiltDeg * ST_PI / 180;
        zChk.m_adOrgNormal[1] = std::sin(t), zChk.m_adOrgNormal[2] = std::cos(t);
        zChk.m_adOrgPnt[2] = c.dGap;
        zChk.m_adPnt[2] = 7; // the check plane's position, wherever it went
        double dPos = 0, dGap = -1;
        EXPECT_EQ(c.bExpect, st_IsConstrainedBySmallGap(&zChk, c.dThickChk, &zCurr, c.dThickCurr, &zOpt, &dPos, &dGap));
        if (c.bExpect) {
            // Seen from the tilted check plane the gap is shorter.
            const double dExpect = c.dGap * std::fabs(std::cos(t));
            EXPECT_NEAR(dExpect, dPos, 1e-12) << "the current position plus the gap";
            EXPECT_NEAR(dExpect, dGap, 1e-12);
        } else {
            EXPECT_EQ(7, dPos) << "the check plane's own position";
        }
    }
    QrvErrorLogScope zLog;
    vuq::ST_PLANE_VALIDATION_DATA_SFACE z(nullptr);
    EXPECT_FALSE(st_IsConstrainedBySmallGap(&z, 0, &z, 0, &zOpt, nullptr, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_IsConstrainedBySmallGap", "pdPosFromSmallGap"));
}

// Two blocks in one body: A = [0, 3] x [0, 2] x [0, 1], B = [5, 6] x [0, 1]^2.
class GapBodyTest : public steptest::StepFixture {
protected:
    void SetUp() override
    {
        StepFixture::SetUp();
        axtest::BrepBodyBuilder b = NewBuilder();
        m_zA = pptest::AddBlock(b, {0, 0, 0, 3, 2, 1});
        m_zB = pptest::AddBlock(b, {5, 0, 0, 6, 1, 1});
        steptest::BuildSbrep(m_zA.zBody);
    }
    pptest::BuiltBlock m_zA, m_zB;
};

TEST_F(GapBodyTest, AFaceIsAsThickAsItsThickestRecord)
{
    ASSERT_EQ(0, ax_CreateMidFaceThicknessInfo(1, &m_zA.zBody.vFace[2], 0.5, 1.5, 1.0, nullptr));
    AX_ELEMENT* apzBoth[2] = {m_zA.Face(2), m_zA.Face(0)};
    ASSERT_EQ(0, ax_CreateMidFaceThicknessInfo(2, apzBoth, 1.5, 2.5, 2.0, nullptr));
    EXPECT_EQ(2.0, st_GetFaceThicknessData(m_zA.Face(2)));
    EXPECT_EQ(2.0, st_GetFaceThicknessData(m_zA.Face(0)));
    EXPECT_EQ(-1.0, st_GetFaceThicknessData(m_zA.Face(1))) << "no record";
}

TEST_F(GapBodyTest, APlaneBelongsToTheShellOfItsSFacesFace)
{
    std::vector<AX_ELEMENT*> vShellA, vShellB;
    for (size_t i = 0; i < 6; ++i) {
        auto pzA = pptest::FaceItem(m_zA, i, steptest::SFaceOf(m_zA.Face(i)));
        auto pzB = pptest::FaceItem(m_zB, i, steptest::SFaceOf(m_zB.Face(i)));
        vShellA.push_back(vuq::st_GetRelatedShell(pzA.get()));
        vShellB.push_back(vuq::st_GetRelatedShell(pzB.get()));
        ASSERT_NE(nullptr, vShellA.back());
        ASSERT_NE(nullptr, vShellB.back());
        EXPECT_EQ(vShellA.front(), vShellA.back());
        EXPECT_EQ(vShellB.front(), vShellB.back());
    }
    EXPECT_NE(vShellA.front(), vShellB.front());
    QrvErrorLogScope zLog;
    vuq::ST_PLANE_VALIDATION_DATA_SEDGE zNoSEdge;
    EXPECT_EQ(nullptr, vuq::st_GetRelatedShell(&zNoSEdge));
    EXPECT_EQ(nullptr, vuq::st_GetRelatedShell(nullptr));
}

} // namespace
