// Repair of flipped planes on a long L: profile (0,0) (6,0) (6,1) (1,1)
// (1,2) (0,2) in (x, z), y in [0, 1]. The lower top z = 1 meets the wall
// x = 1 at a concave S-edge, the wall meets the upper top z = 2 at a
// convex one, so each top lies two steps from the other.
#include "vuq_simplify/cuboid_approximation/plane_positions/st_RepairPlaneFlippingOriginalConvexityAroundCurrPlane.h"

#include "vuq_simplify/cuboid_approximation/plane_positions/PlanePositionTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"

#include <gtest/gtest.h>

namespace {

using pptest::Box;

enum : size_t { LOWER_TOP = 2, WALL = 3, UPPER_TOP = 4 };

class FlippedPlaneTest : public steptest::StepFixture {
protected:
    // A new body each time, its S-faces with the plane data of their faces.
    void Build()
    {
        axtest::BrepBodyBuilder b = NewBuilder();
        m_z = pptest::AddPlanar(b, steptest::Prism({{0, 0}, {6, 0}, {6, 1}, {1, 1}, {1, 2}, {0, 2}}, 1));
        steptest::BuildSbrep(m_z.zBody);
        const int aiSign[8] = {-1, 1, 1, 1, 1, -1, -1, 1};
        for (size_t i = 0; i < 8; ++i) {
            const Box bx = m_z.FaceBox(i);
            const double adPnt[3] = {(bx[0] + bx[3]) / 2, (bx[1] + bx[4]) / 2, (bx[2] + bx[5]) / 2};
            ASSERT_EQ(0, st_SetSFacePlaneData(SFace(i), adPnt, bx.data(), pptest::FlatAxis(bx), aiSign[i]));
        }
        m_zOpt.m_dTolGap = 0.5;
        m_zOpt.m_dParamB = 0.1;
    }
    AX_ELEMENT* SFace(size_t i) const { return steptest::SFaceOf(m_z.Face(i)); }
    // The far top's plane at position dPos (box flat there too), side iSign.
    void PlaceFar(size_t i, double dPos, int iSign)
    {
        Box bx = m_z.FaceBox(i);
        bx[2] = bx[5] = dPos;
        const double adPnt[3] = {(bx[0] + bx[3]) / 2, (bx[1] + bx[4]) / 2, dPos};
        ASSERT_EQ(0, st_SetSFacePlaneData(SFace(i), adPnt, bx.data(), 2, iSign));
    }
    double Position(size_t i) const
    {
        double adPnt[3], adBox[6];
        int eAxis = -1, iSign = 0;
        EXPECT_EQ(0, st_GetSFacePlaneData(SFace(i), adPnt, adBox, &eAxis, &iSign));
        return adPnt[2];
    }
    pptest::BuiltBlock m_z;
    SP_APPROXIMATE_CUBOID_OPTION m_zOpt{};
};

TEST_F(FlippedPlaneTest, AFarPlaneOnTheWrongSideIsMovedBackOneSizeUnit)
{
    struct Case {
        const char* acName;
        size_t iCurr, iFar;
        Box orgBox;     // of the current plane
        double dFarPos; // the far plane placed there first
        int iFarSign;
        double dExpect;
    };
    // Current lower top (z = 1, reached over its concave S-edge: the upper
    // top belongs above) or upper top (z = 2, over its convex S-edge: the
    // lower top belongs below). Size 0.5, minimum step 0.1.
    const Case aCase[] = {
        {"the upper top flipped below the lower top", LOWER_TOP, UPPER_TOP, {1, 0, 0, 6, 1, 1}, 0.5, 1, 1.5},
        {"the upper top at the lower top's position", LOWER_TOP, UPPER_TOP, {1, 0, 0, 6, 1, 1}, 1.05, 1, 1.5},
        {"the upper top above already", LOWER_TOP, UPPER_TOP, {1, 0, 0, 6, 1, 1}, 1.4, 1, 1.4},
        {"the upper top facing down", LOWER_TOP, UPPER_TOP, {1, 0, 0, 6, 1, 1}, 0.5, -1, 0.5},
        {"the current original shape thinner than the size", LOWER_TOP, UPPER_TOP, {1, 0, 0.9, 6, 1, 1}, 0.5, 1,
         0.5},
        {"the upper top too large for a small current shape", LOWER_TOP, UPPER_TOP, {1, 0, 0.5, 2, 0.5, 1}, 0.5, 1,
         0.5},
        {"the lower top flipped above the upper top", UPPER_TOP, LOWER_TOP, {0, 0, 0, 20, 1, 2}, 2.5, 1, 1.5},
        {"the lower top below already", UPPER_TOP, LOWER_TOP, {0, 0, 0, 20, 1, 2}, 1.8, 1, 1.8},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        Build();
        PlaceFar(c.iFar, c.dFarPos, c.iFarSign);
        auto pzCurr = pptest::FaceItem(m_z, c.iCurr, SFace(c.iCurr));
        pzCurr->m_iSign = 1; // both tops face up
        for (int k = 0; k < 3; ++k)
            pzCurr->m_aadOrgBndBox[0][k] = c.orgBox[k], pzCurr->m_aadOrgBndBox[1][k] = c.orgBox[3 + k];
        ST_ELEMENT_ID_SET setHandled;
        ASSERT_EQ(0, st_RepairPlaneFlippingOriginalConvexityAroundCurrPlane(pzCurr.get(), setHandled, &m_zOpt));
        EXPECT_NEAR(c.dExpect, Position(c.iFar), 1e-12);
        EXPECT_EQ(1u, setHandled.count(SFace(c.iCurr))) << "the current S-face counts as handled";
        EXPECT_EQ(c.dExpect != c.dFarPos, setHandled.count(SFace(c.iFar)) == 1) << "a moved S-face is handled";
        EXPECT_NEAR(1.5, Position(WALL), 1e-12) << "the wall between is no small feature's and stays";
    }
}

// A moved S-face is not moved again, nor taken as a current plane later.
TEST_F(FlippedPlaneTest, EachSFaceMovesAtMostOncePerList)
{
    Build();
    PlaceFar(UPPER_TOP, 0.5, 1);
    auto pzLower = pptest::FaceItem(m_z, LOWER_TOP, SFace(LOWER_TOP));
    const Box org = {1, 0, 0, 6, 1, 1};
    for (int k = 0; k < 3; ++k)
        pzLower->m_aadOrgBndBox[0][k] = org[k], pzLower->m_aadOrgBndBox[1][k] = org[3 + k];
    ST_ELEMENT_ID_SET setHandled;
    ASSERT_EQ(0, st_RepairPlaneFlippingOriginalConvexityAroundCurrPlane(pzLower.get(), setHandled, &m_zOpt));
    ASSERT_NEAR(1.5, Position(UPPER_TOP), 1e-12);
    PlaceFar(UPPER_TOP, 0.5, 1);
    ASSERT_EQ(0, st_RepairPlaneFlippingOriginalConvexityAroundCurrPlane(pzLower.get(), setHandled, &m_zOpt));
    EXPECT_NEAR(0.5, Position(UPPER_TOP), 1e-12) << "the current plane was handled already";
    auto pzUpper = pptest::FaceItem(m_z, UPPER_TOP, SFace(UPPER_TOP));
    pzUpper->m_iSign = 1;
    EXPECT_EQ(0, st_RepairPlaneFlippingOriginalConvexityAroundCurrPlane(pzUpper.get(), setHandled, &m_zOpt));
    EXPECT_EQ(2u, setHandled.size()) << "the two tops only";

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_RepairPlaneFlippingOriginalConvexityAroundCurrPlane(pzLower.get(), setHandled, nullptr));
    vuq::ST_PLANE_VALIDATION_DATA_SEDGE zWall;
    EXPECT_EQ(0, st_RepairPlaneFlippingOriginalConvexityAroundCurrPlane(&zWall, setHandled, &m_zOpt))
        << "S-edge planes take no part";
}

} // namespace
