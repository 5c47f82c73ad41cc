// Small gaps kept on kernel-built bodies: two blocks stacked across a slot
// narrower than the deviation tolerance, run through the gap-keeping steps
// and judged by the forced positions and marks of their S-faces.
#include "vuq_simplify/cuboid_approximation/plane_positions/st_KeepOiginalSmallGapBetweenPlanesAllInBody.h"

#include "vuq_simplify/cuboid_approximation/plane_positions/st_KeepOiginalSmallGapBetweenPlanesBySlidingPlanesAllInBody.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/CuboidSbrepTestSupport.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateSBrepOfBrepTopology.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_SetPlaneData4SFaceAllInBody.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"

#include "testing/ErrorLogScope.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_list/ax_CurrentBody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace {

class SmallGapKeepingTest : public steptest::StepFixture {
protected:
    // A = [0, 4] x [0, 3] x [0, dTopA] and B = [dMinB, 4 - dMinB] x [0, 3] x
    // [dTopA + gap, dTopA + gap + 1].
    void Build(double dGap, double dTopA = 1.0, double dMinB = 0.0)
    {
        axtest::BrepBodyBuilder b = NewBuilder();
        cuboidtest::AddCuboid(b, {0, 0, 0}, {4, 0, 0}, {0, 3, 0}, {0, 0, dTopA});
        cuboidtest::AddCuboid(b, {dMinB, 0, dTopA + dGap}, {4 - 2 * dMinB, 0, 0}, {0, 3, 0}, {0, 0, 1});
        m_pzBody = b.Body();
        ASSERT_EQ(0, st_CreateSBrepOfBrepTopology(m_pzBody));
        ASSERT_EQ(0, st_SetPlaneData4SFaceAllInBody(m_pzBody, &m_zOpt, false, nullptr, -1, false));
        m_pzApx = NewBody();
    }
    // Forced z positions of the S-faces of axis z, by their plane position.
    std::map<double, double> ForcedZ()
    {
        std::map<double, double> m;
        for (AX_ELEMENT* pzSFace : cuboidtest::SFacesOf(m_pzBody)) {
            double adPnt[3], aadBox[6];
            int eAxis = -1, iSign = 0;
            if (st_GetSFacePlaneData(pzSFace, adPnt, aadBox, &eAxis, &iSign) != 0 || eAxis != 2)
                continue;
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            EXPECT_EQ(0, ax_GetSFaceAllFace(pzSFace, &n, &apz, nullptr));
            const std::vector<AX_ELEMENT*> vFace = steptest::TakeArray(n, apz);
            double dPos = NAN;
            int eForced = -1;
            if (!vFace.empty() && GetFaceForcedPosition(vFace[0], &eForced, &dPos) == 0 && eForced == 2) {
                EXPECT_TRUE(IsConstrainedSFace(pzSFace));
                m[std::round(adPnt[2] * 1e6) / 1e6] = dPos;
            }
        }
        return m;
    }
    SP_APPROXIMATE_CUBOID_OPTION m_zOpt = [] {
        SP_APPROXIMATE_CUBOID_OPTION z{};
        z.m_dTolDeviation = 0.5;
        z.m_dTolGap = 0.5;
        z.m_dParamA = 0.5;
        z.m_dParamB = 0.01;
        z.m_dParamC = 0.25;
        z.m_nParamD = 1;
        return z;
    }();
    _AX_BODY* m_pzBody = nullptr;
    _AX_BODY* m_pzApx = nullptr;
};

// A's top and B's bottom face each other across the slot: both are held at
// their positions, 0.2 apart; a slot wider than the gap to keep holds
// nothing.
TEST_F(SmallGapKeepingTest, TheFacesOfASlotNarrowerThanTheGapToKeepAreHeldApart)
{
    struct Case {
        const char* acName;
        double dGap;
        bool bHeld;
    };
    const Case aCase[] = {{"slot of 0.2", 0.2, true}, {"slot of 0.4", 0.4, false}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        Build(c.dGap);
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, st_KeepOiginalSmallGapBetweenPlanesBySlidingPlanesAllInBody(m_pzBody, m_pzApx, &m_zOpt));
        const std::map<double, double> m = ForcedZ();
        if (!c.bHeld) {
            EXPECT_TRUE(m.empty());
            continue;
        }
        ASSERT_EQ(2u, m.size());
        ASSERT_EQ(1u, m.count(1.0));
        ASSERT_EQ(1u, m.count(1.2));
        EXPECT_NEAR(1.0, m.at(1.0), 1e-12);
        EXPECT_NEAR(1.2, m.at(1.2), 1e-12);
        EXPECT_NEAR(c.dGap, m.at(1.2) - m.at(1.0), 1e-12) << "the gap is kept";
    }
}

// Positions rounded to one decimal: A's top at 1.04 lies at 1.0, B's
// bottom at 1.26 at 1.3, the original gap is 0.22. The larger of the two
// planes keeps its position and the other is placed the gap away from it.
TEST_F(SmallGapKeepingTest, TheLargestPlaneOfAChainKeepsItsPosition)
{
    struct Case {
        const char* acName;
        double dMinB;
        double dWantATop, dWantBBottom;
    };
    const Case aCase[] = {
        {"A's top larger: B's bottom moves to 1.0 + 0.22, rounded", 0.5, 1.0, 1.2},
        {"B's bottom larger: A's top moves to 1.3 - 0.22, rounded", -1.0, 1.1, 1.3},
    };
    m_zOpt.m_nTrimmedPlaneOption = 1;
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        Build(0.22, 1.04, c.dMinB);
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, st_KeepOiginalSmallGapBetweenPlanesBySlidingPlanesAllInBody(m_pzBody, m_pzApx, &m_zOpt));
        const std::map<double, double> m = ForcedZ();
        ASSERT_EQ(2u, m.size());
        EXPECT_NEAR(c.dWantATop, m.begin()->second, 1e-9);
        EXPECT_NEAR(c.dWantBBottom, m.rbegin()->second, 1e-9);
    }
}

// The driver divides first (nothing to break for two equal faces: the body
// keeps its twelve faces) and places the planes; the current body comes
// back.
TEST_F(SmallGapKeepingTest, TheDriverDividesThenPlacesAndRestoresTheCurrentBody)
{
    Build(0.2);
    _AX_BODY* pzOther = NewBody();
    ASSERT_EQ(0, ax_SetCurrentBody(pzOther));
    const ST_FILLET_RELATION_MAP mFillet;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, st_KeepOiginalSmallGapBetweenPlanesAllInBody(m_pzBody, m_pzApx, &m_zOpt, &mFillet, true));
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(pzOther, pzCurrent);
    EXPECT_EQ(12u, cuboidtest::FacesOf(m_pzBody).size());
    const std::map<double, double> m = ForcedZ();
    ASSERT_EQ(2u, m.size());
    EXPECT_NEAR(0.2, m.rbegin()->second - m.begin()->second, 1e-12);
    EXPECT_EQ(99, st_KeepOiginalSmallGapBetweenPlanesAllInBody(m_pzBody, m_pzApx, nullptr, &mFillet, false));
}

// Two narrow blocks, x in [0.5, 1.5] and [2.5, 3.5], stand across a slot of
// 0.2 on a wide one: the wide top is divided into a piece under each block
// (their outer sides snap to the top's own sides) and the piece between
// them; the pieces under the blocks are held with the blocks' bottoms.
TEST_F(SmallGapKeepingTest, AWidePlaneIsDividedWhereItFacesTheGap)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    cuboidtest::AddCuboid(b, {0, 0, 0}, {4, 0, 0}, {0, 3, 0}, {0, 0, 1});
    cuboidtest::AddCuboid(b, {0.5, 0, 1.2}, {1, 0, 0}, {0, 3, 0}, {0, 0, 1});
    cuboidtest::AddCuboid(b, {2.5, 0, 1.2}, {1, 0, 0}, {0, 3, 0}, {0, 0, 1});
    m_pzBody = b.Body();
    ASSERT_EQ(0, st_CreateSBrepOfBrepTopology(m_pzBody));
    ASSERT_EQ(0, st_SetPlaneData4SFaceAllInBody(m_pzBody, &m_zOpt, false, nullptr, -1, false));
    m_pzApx = NewBody();
    const ST_FILLET_RELATION_MAP mFillet;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, st_KeepOiginalSmallGapBetweenPlanesAllInBody(m_pzBody, m_pzApx, &m_zOpt, &mFillet, true));
    EXPECT_EQ(18u + 2u, cuboidtest::FacesOf(m_pzBody).size());
    std::map<double, int> mHeld;
    double dTopArea = 0.0;
    for (AX_ELEMENT* pzSFace : cuboidtest::SFacesOf(m_pzBody)) {
        double adPnt[3], aadBox[6];
        int eAxis = -1, iSign = 0;
        ASSERT_EQ(0, st_GetSFacePlaneData(pzSFace, adPnt, aadBox, &eAxis, &iSign));
        if (eAxis != 2)
            continue;
        if (std::fabs(adPnt[2] - 1.0) < 1e-9 && iSign == 1)
            dTopArea += (aadBox[3] - aadBox[0]) * (aadBox[4] - aadBox[1]);
        // The piece between the two blocks faces no gap.
        if (std::fabs(adPnt[2] - 1.0) < 1e-9 && aadBox[0] > 1.0 && aadBox[3] < 3.0) {
            EXPECT_FALSE(IsConstrainedSFace(pzSFace));
        }
        if (IsConstrainedSFace(pzSFace))
            ++mHeld[std::round(adPnt[2] * 1e6) / 1e6];
    }
    EXPECT_NEAR(12.0, dTopArea, 1e-9) << "the pieces of the wide top cover it";
    EXPECT_EQ((std::map<double, int>{{1.0, 2}, {1.2, 2}}), mHeld);
}

} // namespace
