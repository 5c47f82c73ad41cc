// The neighbours of a fillet face on a box with one rounded edge: sides,
// ends, side parts and end edges, the G1 test of edges and the pair table.
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckNeighborOfFilletFace.h"

#include "vuq_simplify/fillet_recognition/fillets/FilletRecognitionTestSupport.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_AddOneUVPairToTable.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckEdgeIsG1.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_ConnectingEdge.h"

#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_geometry/interface/utility/gm_CreateSamplingPointsForG1Continuity.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

const double F = 0.25;

class FilletNeighborTest : public fillettest::FilletBodyFixture {
protected:
    struct Result {
        int iRc = -100;
        int iStatus = -1;
        int an[2] = {-1, -1};
        AX_ELEMENT** aapz[2] = {nullptr, nullptr};
        int abAllG1[2] = {-1, -1};
        AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
        AX_ELEMENT* apzEndUvc[2] = {nullptr, nullptr};
    };
    Result Check(AX_ELEMENT* pzFace, int iDir, double dNeighborAngle = -1.0, int bFreeEdges = 0)
    {
        Result r;
        r.iRc = sp_CheckNeighborOfFilletFace(m_adCalcTol, 1.0, dNeighborAngle, pzFace, iDir, 0.5 * M_PI, 2.0, 1,
                                             bFreeEdges, 0, 0, &r.an[0], &r.aapz[0], &r.abAllG1[0], &r.an[1],
                                             &r.aapz[1], &r.abAllG1[1], r.apzEnd, r.apzEndUvc, &r.iStatus);
        return r;
    }
    void Release(Result* pr)
    {
        Free(&pr->aapz[0]);
        Free(&pr->aapz[1]);
    }
};

// Loop order of the fillet: arc at x = 0, top line, arc at x = 2, back line.
TEST_F(FilletNeighborTest, SideFlagsOfTheRoundedEdge)
{
    AX_ELEMENT* pzFillet = FilletedBox(F);
    ASSERT_NE(nullptr, pzFillet);
    const std::vector<AX_ELEMENT*> vUvc = LoopUvcs(pzFillet);
    ASSERT_EQ(4u, vUvc.size());
    int n = 0;
    AX_ELEMENT** apzUvc = nullptr;
    int* aiFlag = nullptr;
    ASSERT_EQ(0, sp_GetUvcListWithSideFlagOfFace(m_adCalcTol, pzFillet, 0, 2.0, &n, &apzUvc, &aiFlag));
    ASSERT_EQ(4, n);
    const int aiExpected[4] = {SP_SIDE_FLAG_FIRST_END, SP_SIDE_FLAG_SIDE2, SP_SIDE_FLAG_SECOND_END,
                               SP_SIDE_FLAG_SIDE1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(vUvc[i], apzUvc[i]) << i;
        EXPECT_EQ(aiExpected[i], aiFlag[i]) << i;
    }
    Free(&apzUvc);
    void* pv = aiFlag;
    ax_free(&pv);
}

// The fillet face read along its arcs is a fillet face: one part a side,
// the back face across side 1 and the top across side 2, the arcs as end
// edges. Read the other way, or on a plane face of the box, it is none.
TEST_F(FilletNeighborTest, TheRoundedEdgeIsAFilletFace)
{
    AX_ELEMENT* pzFillet = FilletedBox(F);
    ASSERT_NE(nullptr, pzFillet);
    const std::vector<AX_ELEMENT*> vUvc = LoopUvcs(pzFillet);
    ASSERT_EQ(4u, vUvc.size());
    Result r = Check(pzFillet, 0);
    ASSERT_EQ(0, r.iRc);
    EXPECT_EQ(SP_FILLET_STATUS_FACE, r.iStatus);
    ASSERT_EQ(1, r.an[0]);
    ASSERT_EQ(1, r.an[1]);
    EXPECT_EQ(vUvc[3], r.aapz[0][0]);
    EXPECT_EQ(vUvc[3], r.aapz[0][1]);
    EXPECT_EQ(vUvc[1], r.aapz[1][0]);
    EXPECT_EQ(vUvc[1], r.aapz[1][1]);
    EXPECT_EQ(1, r.abAllG1[0]);
    EXPECT_EQ(1, r.abAllG1[1]);
    EXPECT_EQ(EdgeOf(vUvc[0]), r.apzEnd[0]);
    EXPECT_EQ(EdgeOf(vUvc[2]), r.apzEnd[1]);
    EXPECT_EQ(vUvc[0], r.apzEndUvc[0]);
    EXPECT_EQ(vUvc[2], r.apzEndUvc[1]);
    // The faces across the two sides are the two planes the fillet rounds.
    EXPECT_NE(Across(pzFillet, vUvc[1]), Across(pzFillet, vUvc[3]));
    Release(&r);

    Result rOther = Check(pzFillet, 1);
    EXPECT_EQ(0, rOther.iRc);
    EXPECT_EQ(SP_FILLET_STATUS_NONE, rOther.iStatus);
    EXPECT_EQ(0, rOther.an[0] + rOther.an[1]);
    EXPECT_EQ(nullptr, rOther.apzEnd[0]);
    Release(&rOther);

    // The top, which meets the fillet at a tangent and the front at a right
    // angle.
    AX_ELEMENT* pzTop = Across(pzFillet, vUvc[1]);
    for (int iDir : {0, 1}) {
        Result rTop = Check(pzTop, iDir);
        EXPECT_EQ(0, rTop.iRc) << iDir;
        EXPECT_EQ(SP_FILLET_STATUS_NONE, rTop.iStatus) << iDir;
        Release(&rTop);
    }
}

// With the top deleted, side 2's edge has the fillet alone; the free-edge
// option makes it no side. One side is left: no fillet face, unless the
// connecting edge is an end edge of the face, which makes it a corner.
TEST_F(FilletNeighborTest, OneSideIsACornerOnlyAtTheConnectingEdge)
{
    AX_ELEMENT* pzFillet = FilletedBox(F);
    ASSERT_NE(nullptr, pzFillet);
    const std::vector<AX_ELEMENT*> vUvc = LoopUvcs(pzFillet);
    ASSERT_EQ(4u, vUvc.size());
    ASSERT_EQ(0, ax_delfac(0, Across(pzFillet, vUvc[1])));
    ASSERT_EQ(nullptr, Across(pzFillet, vUvc[1]));
    const struct {
        const char* acCase;
        AX_ELEMENT* pzConnecting;
        double dNeighborAngle;
        int bFreeEdges;
        int iStatus;
    } aCase[] = {
        {"a free side counts without the option", nullptr, 30.0, 0, SP_FILLET_STATUS_FACE},
        {"no connecting edge", nullptr, 30.0, 1, SP_FILLET_STATUS_NONE},
        {"an end edge connecting", EdgeOf(vUvc[0]), 30.0, 1, SP_FILLET_STATUS_CORNER},
        {"the other end edge connecting", EdgeOf(vUvc[2]), 30.0, 1, SP_FILLET_STATUS_CORNER},
        {"a side edge connecting", EdgeOf(vUvc[3]), 30.0, 1, SP_FILLET_STATUS_NONE},
        {"no neighbour angle", EdgeOf(vUvc[0]), -1.0, 1, SP_FILLET_STATUS_NONE},
    };
    for (const auto& c : aCase) {
        Result r;
        {
            vuq::KspAutoRestoreConnectingEdge zEdge(c.pzConnecting);
            r = Check(pzFillet, 0, c.dNeighborAngle, c.bFreeEdges);
        }
        EXPECT_EQ(nullptr, sp_GetConnectingEdge()) << c.acCase;
        ASSERT_EQ(0, r.iRc) << c.acCase;
        EXPECT_EQ(c.iStatus, r.iStatus) << c.acCase;
        Release(&r);
    }
}

// The ring rounding a boss's rim, read along its tube arcs: its sides are
// the two circles (the boss's wall across the first, the top across the
// second), its ends the two uses of its seam. Read along the circles it is
// none: the seam joins the ring to itself.
TEST_F(FilletNeighborTest, RimRingOfABoss)
{
    AX_ELEMENT* pzRing = RimRing(1.0, F, 0.5);
    ASSERT_NE(nullptr, pzRing);
    const std::vector<AX_ELEMENT*> vUvc = LoopUvcs(pzRing);
    ASSERT_EQ(4u, vUvc.size());
    Result r = Check(pzRing, 1);
    ASSERT_EQ(0, r.iRc);
    EXPECT_EQ(SP_FILLET_STATUS_FACE, r.iStatus);
    ASSERT_EQ(1, r.an[0]);
    ASSERT_EQ(1, r.an[1]);
    EXPECT_EQ(vUvc[0], r.aapz[0][0]);
    EXPECT_EQ(vUvc[2], r.aapz[1][0]);
    EXPECT_NE(Across(pzRing, vUvc[0]), Across(pzRing, vUvc[2]));
    // Both ends are the seam, one use each.
    EXPECT_EQ(EdgeOf(vUvc[1]), r.apzEnd[0]);
    EXPECT_EQ(EdgeOf(vUvc[1]), r.apzEnd[1]);
    EXPECT_NE(r.apzEndUvc[0], r.apzEndUvc[1]);
    EXPECT_EQ(1, r.abAllG1[0]);
    EXPECT_EQ(1, r.abAllG1[1]);
    Release(&r);

    Result rOther = Check(pzRing, 0);
    EXPECT_EQ(0, rOther.iRc);
    EXPECT_EQ(SP_FILLET_STATUS_NONE, rOther.iStatus);
    Release(&rOther);
}

// The wall of a drilled hole, a full cylinder whose loop runs round both
// rims and along both uses of its seam, is no fillet face in either
// direction.
TEST_F(FilletNeighborTest, HoleWallIsNoFilletFace)
{
    m_pzBody = NewBody();
    AX_ELEMENT* pzWall = rmdrill::DrilledPlateBuilder(m_pzBody).Build(0.5);
    ASSERT_NE(nullptr, pzWall);
    ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    ASSERT_EQ(0, ax_GetTol(m_adCalcTol));
    for (int iDir : {0, 1}) {
        Result r = Check(pzWall, iDir);
        EXPECT_EQ(0, r.iRc) << iDir;
        EXPECT_EQ(SP_FILLET_STATUS_NONE, r.iStatus) << iDir;
        EXPECT_EQ(0, r.an[0] + r.an[1]) << iDir;
        Release(&r);
    }
}

// With an angle tolerance no join meets, every side join is non-tangent.
// Without partial sides they all lose their flags: no side, no fillet.
// With partial sides both sides are wholly non-tangent; only one side
// keeps its parts (the tie goes to side 2), the other falls below a tenth
// of its candidates and is dropped, and with the connecting edge at an end
// the face with one side is a fillet corner.
TEST_F(FilletNeighborTest, NonTangentSidesWithPartialSides)
{
    AX_ELEMENT* pzFillet = FilletedBox(F);
    ASSERT_NE(nullptr, pzFillet);
    const std::vector<AX_ELEMENT*> vUvc = LoopUvcs(pzFillet);
    ASSERT_EQ(4u, vUvc.size());
    vuq::KspAutoRestoreConnectingEdge zEdge(EdgeOf(vUvc[0]));
    for (const int bPartial : {0, 1}) {
        Result r;
        r.iRc = sp_CheckNeighborOfFilletFace(m_adCalcTol, -1.0, 30.0, pzFillet, 0, 0.5 * M_PI, 2.0, 0, 0, 0,
                                             bPartial, &r.an[0], &r.aapz[0], &r.abAllG1[0], &r.an[1], &r.aapz[1],
                                             &r.abAllG1[1], r.apzEnd, nullptr, &r.iStatus);
        ASSERT_EQ(0, r.iRc) << bPartial;
        EXPECT_EQ(bPartial != 0 ? SP_FILLET_STATUS_CORNER : SP_FILLET_STATUS_NONE, r.iStatus) << bPartial;
        EXPECT_EQ(0, r.an[0] + r.an[1]) << bPartial;
        Release(&r);
    }
}

TEST_F(FilletNeighborTest, EdgeContinuity)
{
    AX_ELEMENT* pzFillet = FilletedBox(F);
    ASSERT_NE(nullptr, pzFillet);
    const std::vector<AX_ELEMENT*> vUvc = LoopUvcs(pzFillet);
    ASSERT_EQ(4u, vUvc.size());
    AX_ELEMENT* pzTop = Across(pzFillet, vUvc[1]);
    // An edge of the top that is not the fillet's: the top's sharp edge to
    // the front face (x = 0).
    AX_ELEMENT* pzSharp = nullptr;
    for (AX_ELEMENT* pzUvc : LoopUvcs(pzTop)) {
        AX_ELEMENT* pzAcross = Across(pzTop, pzUvc);
        if (pzAcross != pzFillet && pzAcross == Across(pzFillet, vUvc[0]))
            pzSharp = EdgeOf(pzUvc);
    }
    ASSERT_NE(nullptr, pzSharp);
    const struct {
        const char* acCase;
        AX_ELEMENT* pzFace;
        AX_ELEMENT* pzEdge;
        int bNotG2;
        int bG1;
    } aCase[] = {
        {"fillet to top", pzFillet, EdgeOf(vUvc[1]), 0, 1},
        {"top to fillet", pzTop, EdgeOf(vUvc[1]), 0, 1},
        {"fillet to back, G2 refused", pzFillet, EdgeOf(vUvc[3]), 1, 1},
        {"fillet end to the front plane", pzFillet, EdgeOf(vUvc[0]), 0, 0},
        {"top to front", pzTop, pzSharp, 0, 0},
    };
    for (const int bDense : {0, 1}) {
        gm_SetFlag4DenseSamplingPoints(bDense);
        for (const auto& c : aCase) {
            int bG1 = -1;
            EXPECT_EQ(0, sp_CheckEdgeIsG1(m_adCalcTol, 1.0, c.pzFace, c.pzEdge, c.bNotG2, &bG1)) << c.acCase;
            EXPECT_EQ(c.bG1, bG1) << c.acCase;
            // The sampling density is the caller's again.
            EXPECT_EQ(bDense, gm_GetFlag4DenseSamplingPoints()) << c.acCase;
        }
    }
    gm_SetFlag4DenseSamplingPoints(1);
    QrvErrorLogScope zLog;
    int bG1 = 0;
    EXPECT_EQ(1, sp_CheckEdgeIsG1(m_adCalcTol, 1.0, pzFillet, nullptr, 0, &bG1));
    EXPECT_TRUE(QrvErrorLogScope::Has("sp_CheckEdgeIsG1", "NULL pointer"));
}

TEST(FilletPairTable, GrowsByDoublingAndKeepsItsPairs)
{
    int nCapacity = 0, nCount = 0;
    AX_ELEMENT** apz = nullptr;
    AX_ELEMENT* apzHandle[8];
    for (int i = 0; i < 8; ++i)
        apzHandle[i] = reinterpret_cast<AX_ELEMENT*>(static_cast<intptr_t>(0x100 + i));
    const int anCapacity[4] = {2, 2, 4, 4};
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(0, sp_AddOneUVPairToTable(&nCapacity, &nCount, &apz, apzHandle[2 * i], apzHandle[2 * i + 1]));
        EXPECT_EQ(i + 1, nCount);
        EXPECT_EQ(anCapacity[i], nCapacity) << i;
    }
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(apzHandle[i], apz[i]) << i;
    // A table that is not one of ours is refused, unchanged.
    QrvErrorLogScope zLog;
    int nBadCount = 5, nBadCapacity = 4;
    EXPECT_EQ(1, sp_AddOneUVPairToTable(&nBadCapacity, &nBadCount, &apz, nullptr, nullptr));
    EXPECT_EQ(5, nBadCount);
    EXPECT_EQ(1, sp_AddOneUVPairToTable(nullptr, &nCount, &apz, nullptr, nullptr));
    void* pv = apz;
    ax_free(&pv);
}

TEST(FilletConnectingEdge, TheGuardPutsTheOldEdgeBackAlsoOnAThrow)
{
    AX_ELEMENT* pzA = reinterpret_cast<AX_ELEMENT*>(static_cast<intptr_t>(0x10));
    AX_ELEMENT* pzB = reinterpret_cast<AX_ELEMENT*>(static_cast<intptr_t>(0x20));
    EXPECT_EQ(nullptr, sp_GetConnectingEdge());
    sp_SetConnectingEdge(pzA);
    try {
        vuq::KspAutoRestoreConnectingEdge zGuard(pzB);
        EXPECT_EQ(pzB, sp_GetConnectingEdge());
        throw std::runtime_error("stage failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(pzA, sp_GetConnectingEdge());
    sp_SetConnectingEdge(nullptr);
}

} // namespace
