// The circular-face tests on a plate with a round hole (radius 0.2 about the
// vertical line through (0.5, 0.5), thickness 0.2) and a convex fillet
// (radius 0.05): the hole wall is a hole-like circle family with the hole's
// diameter and its axis ends on the hole's axis, the fillet is boss-like,
// the flat faces are not circular.
#include "vuq_simplify/hole_recognition/sp_IsCircularFace.h"

#include "vuq_simplify/hole_recognition/sp_IsCircularHole.h"

#include "vuq_simplify/fillet_recognition/fillets/RoundHolePlateTestSupport.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_stfcpu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class CircularFaceTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        rhplate::RoundHolePlateBuilder zBuilder(m_pzBody);
        std::vector<AX_ELEMENT*> vHole;
        ASSERT_TRUE(zBuilder.Build(1, &vHole));
        ASSERT_EQ(1u, vHole.size());
        m_pzWall = vHole[0];
        m_pzFillet = zBuilder.Fillet();
    }
    AX_ELEMENT* m_pzWall = nullptr;
    AX_ELEMENT* m_pzFillet = nullptr;
    _AX_BODY* m_pzBody = nullptr;
};

TEST_F(CircularFaceTest, HoleWallBossAndFlatFacesByOrientation)
{
    const double r = rhplate::ST_RADIUS, f = rhplate::ST_FILLET;
    struct Case {
        const char* acName;
        AX_ELEMENT* pzFace;
        double dMaxDiameter;
        int iOrientation;
        int bCircular;
        double dDiameter;
    };
    const Case acCase[] = {
        {"hole wall, hole-like", m_pzWall, 1.0, SP_CIRCULAR_HOLE_LIKE, 1, 2 * r},
        {"hole wall, boss-like asked", m_pzWall, 1.0, SP_CIRCULAR_BOSS_LIKE, 0, 0},
        {"hole wall, any", m_pzWall, 1.0, SP_CIRCULAR_ANY, 1, 2 * r},
        // Model tolerance 0 is 0.01: the bound B + 0.01 just below 2 r.
        {"hole wall, bound just below its diameter", m_pzWall, 2 * r - 0.011, SP_CIRCULAR_HOLE_LIKE, 0, 0},
        {"hole wall, bound at its diameter", m_pzWall, 2 * r - 0.01, SP_CIRCULAR_HOLE_LIKE, 1, 2 * r},
        {"fillet, hole-like asked", m_pzFillet, 1.0, SP_CIRCULAR_HOLE_LIKE, 0, 0},
        {"fillet, boss-like", m_pzFillet, 1.0, SP_CIRCULAR_BOSS_LIKE, 1, 2 * f},
    };
    for (const Case& z : acCase) {
        SCOPED_TRACE(z.acName);
        int bCircular = -1, iSide = -1;
        double adDiameter[2] = {}, adTerminal[6] = {};
        ASSERT_EQ(0, sp_IsCircularFace(z.pzFace, 1e-3, z.dMaxDiameter, z.iOrientation, &bCircular, &iSide,
                                       adDiameter, adTerminal));
        EXPECT_EQ(z.bCircular, bCircular);
        if (z.bCircular == 0)
            continue;
        EXPECT_NEAR(z.dDiameter, adDiameter[0], 1e-6);
        EXPECT_NEAR(z.dDiameter, adDiameter[1], 1e-6);
    }
}

TEST_F(CircularFaceTest, AxisEndsLieOnTheHoleAxis)
{
    int bCircular = 0, iSide = -1;
    double adDiameter[2] = {}, adT[6] = {};
    ASSERT_EQ(0, sp_IsCircularFace(m_pzWall, 1e-3, 1.0, SP_CIRCULAR_HOLE_LIKE, &bCircular, &iSide, adDiameter, adT));
    ASSERT_EQ(1, bCircular);
    for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(0.5, adT[3 * k], 1e-6);
        EXPECT_NEAR(0.5, adT[3 * k + 1], 1e-6);
    }
    // The ends span the plate's thickness.
    EXPECT_NEAR(rhplate::ST_THICKNESS, std::fabs(adT[5] - adT[2]), 1e-6);
    // The one-direction form agrees in the direction found; the legacy
    // form gives the same axis.
    int bHole = 0;
    double adD2[2] = {}, adT2[6] = {};
    ASSERT_EQ(0, sp_IsCircularHoleFace(m_pzWall, iSide, 1e-3, 1.0, &bHole, adD2, adT2));
    EXPECT_EQ(1, bHole);
    double adAxis[6] = {};
    ASSERT_EQ(0, sp_IsCircularFace(m_pzWall, 1e-3, 1.0, -1.0, &bHole, adAxis));
    EXPECT_EQ(1, bHole);
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(adT[i], adAxis[i]);
}

TEST_F(CircularFaceTest, FlatFacesAreNotCircular)
{
    for (AX_ELEMENT* pzFace : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(m_pzBody), AX_LIST_BODY_FACE)) {
        if (pzFace == m_pzWall || pzFace == m_pzFillet)
            continue;
        int bCircular = -1, iSide = -1;
        double adDiameter[2] = {}, adTerminal[6] = {};
        ASSERT_EQ(0, sp_IsCircularFace(pzFace, 1e-3, 1.0, SP_CIRCULAR_ANY, &bCircular, &iSide, adDiameter,
                                       adTerminal));
        EXPECT_EQ(0, bCircular);
    }
}

// A full hole wall whose seam lies on the face closes its ring at once;
// the boss-like fillet and the flat faces belong to no circular hole.
TEST_F(CircularFaceTest, OnlyTheHoleWallClosesARing)
{
    for (AX_ELEMENT* pzFace : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(m_pzBody), AX_LIST_BODY_FACE)) {
        ASSERT_EQ(0, ax_stfcpu(pzFace));
        int bCircular = -1, n = -1;
        AX_ELEMENT** apz = nullptr;
        double adDiameter[2] = {}, adTerminal[6] = {};
        ASSERT_EQ(0, sp_IsCircularHole2(pzFace, 1e-3, 1.0, &bCircular, &n, &apz, adDiameter, adTerminal));
        std::vector<AX_ELEMENT*> vRing(apz, apz + (apz != nullptr ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        if (pzFace != m_pzWall) {
            EXPECT_EQ(0, bCircular);
            EXPECT_TRUE(vRing.empty());
            continue;
        }
        EXPECT_EQ(1, bCircular);
        EXPECT_EQ(std::vector<AX_ELEMENT*>{m_pzWall}, vRing);
        EXPECT_NEAR(2 * rhplate::ST_RADIUS, adDiameter[1], 1e-6);
    }
}

TEST(CheckDistBetweenTwoLines, LargerDistanceOrRefusal)
{
    const double adLine[6] = {0, 0, 0, 0, 0, 2};
    const double adPoint[6] = {1, 0, 5, 0, 3, -1};
    double d = -1.0;
    ASSERT_EQ(0, st_CheckDistBetweenTwoLines(1e-9, adLine, adPoint, &d));
    EXPECT_DOUBLE_EQ(3.0, d);
    const double adPointLine[6] = {1, 1, 1, 1, 1, 1};
    EXPECT_EQ(11, st_CheckDistBetweenTwoLines(1e-9, adPointLine, adPoint, &d));
    EXPECT_EQ(1, st_CheckDistBetweenTwoLines(1e-9, adLine, adPoint, nullptr));
}

} // namespace
