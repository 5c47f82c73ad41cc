// Neighbour classes across the boundary of the box with one rounded edge,
// the boundary lengths of the fillet and the length tally of its
// neighbours, against hand-worked values.
#include "vuq_simplify/fillet_recognition/fillets/sp_NeighborIsFillet.h"

#include "vuq_simplify/fillet_recognition/fillets/FilletRecognitionTestSupport.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CalcBoundaryCurveLengthOfCircularDirection.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"

#include "vuq_element/brep_edit/body_marks/ax_delfac.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double F = 0.25;
const double E = 1.0 - F;
const double ARC = 0.5 * M_PI * F;

class NeighborClassTest : public fillettest::FilletBodyFixture {
protected:
    void SetUp() override
    {
        FilletBodyFixture::SetUp();
        m_pzFillet = FilletedBox(F);
        ASSERT_NE(nullptr, m_pzFillet);
        m_vUvc = LoopUvcs(m_pzFillet);
        ASSERT_EQ(4u, m_vUvc.size());
        m_pzFront = Across(m_pzFillet, m_vUvc[0]);
        m_pzTop = Across(m_pzFillet, m_vUvc[1]);
        m_pzBack = Across(m_pzFillet, m_vUvc[3]);
    }
    // The fillet recorded with its sides and ends (the end edges given, or
    // the arcs).
    AX_ELEMENT* Record(AX_ELEMENT* pzEnd0 = nullptr, AX_ELEMENT* pzEnd1 = nullptr)
    {
        AX_ELEMENT* apzSide1[2] = {m_vUvc[3], m_vUvc[3]};
        AX_ELEMENT* apzSide2[2] = {m_vUvc[1], m_vUvc[1]};
        AX_ELEMENT* const apzEnd[2] = {pzEnd0 != nullptr ? pzEnd0 : EdgeOf(m_vUvc[0]),
                                       pzEnd1 != nullptr ? pzEnd1 : EdgeOf(m_vUvc[2])};
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, sp_CreateFilletFaceAttr(m_pzFillet, 0, F, F, 0.5 * M_PI, 0.0, 0.0, 1, apzSide1, 1, apzSide2,
                                             apzEnd, 1, &pzAttr));
        return pzAttr;
    }
    // The uv curve of the face whose edge the fillet's uv curve uses.
    AX_ELEMENT* Mate(AX_ELEMENT* pzFace, AX_ELEMENT* pzFilletUvc)
    {
        for (AX_ELEMENT* pz : LoopUvcs(pzFace))
            if (EdgeOf(pz) == EdgeOf(pzFilletUvc))
                return pz;
        ADD_FAILURE() << "no mate";
        return nullptr;
    }
    int Class(AX_ELEMENT* pzUvc, double* pdLength = nullptr)
    {
        int iClass = -1;
        EXPECT_EQ(0, sp_NeighborIsFillet(m_adCalcTol, nullptr, pzUvc, &iClass, pdLength));
        return iClass;
    }
    AX_ELEMENT* m_pzFillet = nullptr;
    AX_ELEMENT* m_pzFront = nullptr;
    AX_ELEMENT* m_pzTop = nullptr;
    AX_ELEMENT* m_pzBack = nullptr;
    std::vector<AX_ELEMENT*> m_vUvc;
};

TEST_F(NeighborClassTest, ClassesAroundTheFillet)
{
    Record();
    AX_ELEMENT* pzTopSharp = nullptr;  // the top's edge to the front
    for (AX_ELEMENT* pz : LoopUvcs(m_pzTop))
        if (Across(m_pzTop, pz) == m_pzFront)
            pzTopSharp = pz;
    ASSERT_NE(nullptr, pzTopSharp);
    const struct {
        const char* acCase;
        AX_ELEMENT* pzUvc;
        int iClass;
        double dLength;
    } aCase[] = {
        {"top along the fillet's side", Mate(m_pzTop, m_vUvc[1]), SP_NEIGHBOR_FILLET_SIDE, 2.0},
        {"back along the fillet's side", Mate(m_pzBack, m_vUvc[3]), SP_NEIGHBOR_FILLET_SIDE, 2.0},
        {"front at the fillet's end", Mate(m_pzFront, m_vUvc[0]), SP_NEIGHBOR_FILLET_END, ARC},
        {"top to the plain front", pzTopSharp, SP_NEIGHBOR_PLAIN, E},
        {"fillet to the plain top", m_vUvc[1], SP_NEIGHBOR_PLAIN, 2.0},
    };
    for (const auto& c : aCase) {
        double dLength = -1.0;
        EXPECT_EQ(c.iClass, Class(c.pzUvc, &dLength)) << c.acCase;
        EXPECT_NEAR(c.dLength, dLength, 1e-6) << c.acCase;
    }
}

// A corner across gives class 4; a stale fillet mark on a face without
// attribute is no fillet; a free edge is class 11.
TEST_F(NeighborClassTest, CornersStaleMarksAndFreeEdges)
{
    Record();
    AX_ELEMENT* pzCorner = nullptr;
    ASSERT_EQ(0, sp_CreateFilletCornerAttr(m_pzFront, &pzCorner));
    EXPECT_EQ(SP_NEIGHBOR_FILLET_CORNER, Class(m_vUvc[0]));
    ASSERT_EQ(0, sp_MarkFilletRelatedFaceType(m_pzTop, 1));
    EXPECT_EQ(SP_NEIGHBOR_PLAIN, Class(m_vUvc[1]));
    ASSERT_EQ(0, ax_delfac(0, m_pzBack));
    AX_ELEMENT* pzAcross = reinterpret_cast<AX_ELEMENT*>(0x1);
    int iClass = -1;
    EXPECT_EQ(0, sp_NeighborIsFillet(m_adCalcTol, nullptr, m_vUvc[3], &iClass, nullptr, &pzAcross));
    EXPECT_EQ(SP_NEIGHBOR_NONE, iClass);
    EXPECT_EQ(nullptr, pzAcross);
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, sp_NeighborIsFillet(m_adCalcTol, nullptr, m_vUvc[3], nullptr, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_NeighborIsFillet", "NULL pointer"));
}

// Sides are looked at before the end edges: a side edge also named as an
// end edge is a side; an end between the sides is an end unnamed.
TEST_F(NeighborClassTest, SidesComeBeforeEnds)
{
    Record(EdgeOf(m_vUvc[1]), nullptr);
    EXPECT_EQ(SP_NEIGHBOR_FILLET_SIDE, Class(Mate(m_pzTop, m_vUvc[1])));
    int iPosition = -1;
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, sp_GetRelatedFilletFaceAttr(m_pzFillet, &pzAttr));
    EXPECT_EQ(0, sp_EdgeIsSideOfFillet(m_adCalcTol, nullptr, Mate(m_pzFront, m_vUvc[0]), pzAttr, &iPosition));
    // The arc, no longer named as an end edge, still lies between the sides.
    EXPECT_EQ(SP_SIDE_POSITION_END, iPosition);
}

TEST_F(NeighborClassTest, IsoparametricUvCurves)
{
    const struct {
        const char* acCase;
        AX_ELEMENT* pzUvc;
        int iDirection;
        int bIso;
    } aCase[] = {
        {"top line, u constant", m_vUvc[1], 0, 1},
        {"top line across", m_vUvc[1], 1, 0},
        {"arc, v constant", m_vUvc[0], 1, 1},
        {"arc across", m_vUvc[0], 0, 0},
    };
    for (const auto& c : aCase) {
        int bIso = -1;
        EXPECT_EQ(0, sp_IsIsoparametricUv(m_adCalcTol, c.pzUvc, c.iDirection, &bIso)) << c.acCase;
        EXPECT_EQ(c.bIso, bIso) << c.acCase;
    }
}

TEST_F(NeighborClassTest, BoundaryLengthsOfTheCircularDirection)
{
    const struct {
        int iDir;
        double dRatio, dAspect, dMaximum;
    } aCase[] = {
        {0, 1.0, ARC / 2.0, ARC},
        {1, 1.0, 2.0 / ARC, 2.0},
    };
    for (const auto& c : aCase) {
        double dRatio = -1, dAspect = -1, dMaximum = -1;
        ASSERT_EQ(0, sp_CalcBoundaryCurveLengthOfCircularDirection(m_pzFillet, c.iDir, &dRatio, &dAspect, &dMaximum));
        EXPECT_NEAR(c.dRatio, dRatio, 1e-6) << c.iDir;
        EXPECT_NEAR(c.dAspect, dAspect, 1e-4) << c.iDir;
        EXPECT_NEAR(c.dMaximum, dMaximum, 1e-4) << c.iDir;
    }
    double dRatio = 5.0;
    EXPECT_EQ(-1, sp_CalcBoundaryCurveLengthOfCircularDirection(m_pzFillet, 2, &dRatio, nullptr, nullptr));
    EXPECT_EQ(0.0, dRatio);
}

// The top: the fillet's side (2 long, G1, convex) and three plain edges.
// The front: the fillet's end (an arc meeting it at a right angle, boundary
// flag 0: non-G1) and four plain edges.
TEST_F(NeighborClassTest, LengthTallyOfTheNeighbours)
{
    Record();
    const struct {
        const char* acCase;
        AX_ELEMENT* pzFace;
        bool bFilletSidesCount;
        double dPerimeter, dRelated, dSide, dNonG1;
        int nRelated, nConvexSide, nEnd;
    } aCase[] = {
        {"top", m_pzTop, false, 4.0 + 2.0 * E, 0.0, 2.0, 0.0, 0, 1, 0},
        {"top, sides count", m_pzTop, true, 4.0 + 2.0 * E, 2.0, 0.0, 0.0, 1, 1, 0},
        {"front", m_pzFront, false, 2.0 + 2.0 * E + ARC, 0.0, 0.0, ARC, 0, 0, 0},
    };
    for (const auto& c : aCase) {
        ST_UVC_LENGTH_SUMS z;
        for (int k = 0; k < 3; ++k)
            z.adTol[k] = m_adCalcTol[k];
        z.dAngleTol = 1.0;
        z.bFilletSidesCount = c.bFilletSidesCount;
        AX_ELEMENT* pzLoop = nullptr;
        ASSERT_EQ(0, ax_GetFaceFirstLoop(c.pzFace, &pzLoop));
        ASSERT_EQ(0, st_AddCrvLenOfUvcInLoop(pzLoop, &z)) << c.acCase;
        EXPECT_NEAR(c.dPerimeter, z.dPerimeter, 1e-4) << c.acCase;
        EXPECT_NEAR(c.dRelated, z.dRelatedLength, 1e-4) << c.acCase;
        EXPECT_NEAR(c.dSide, z.dSideLength, 1e-4) << c.acCase;
        EXPECT_NEAR(c.dNonG1, z.dNonG1Length, 1e-4) << c.acCase;
        EXPECT_EQ(c.nRelated, z.nRelated) << c.acCase;
        EXPECT_EQ(c.nConvexSide, z.nConvexSide) << c.acCase;
        EXPECT_EQ(0, z.nConcaveSide) << c.acCase;
        EXPECT_EQ(c.nEnd, z.nEnd) << c.acCase;
        EXPECT_EQ(0, z.nFree) << c.acCase;
    }
}

// Tolerances that cannot be compared with are refused and add nothing.
TEST_F(NeighborClassTest, LengthTallyRefusesUnusableTolerances)
{
    Record();
    const double dNaN = std::nan("");
    const struct {
        const char* acCase;
        double adTol[3];
        double dAngleTol;
    } aCase[] = {
        {"distance tolerance 0", {0.0, 1e-12, 0.001}, 1.0},
        {"negative distance tolerance", {-0.01, 1e-12, 0.001}, 1.0},
        {"zero threshold not a number", {0.01, dNaN, 0.001}, 1.0},
        {"infinite circularity", {0.01, 1e-12, HUGE_VAL}, 1.0},
        {"negative angle", {0.01, 1e-12, 0.001}, -1.0},
        {"angle not a number", {0.01, 1e-12, 0.001}, dNaN},
    };
    AX_ELEMENT* pzLoop = nullptr;
    ASSERT_EQ(0, ax_GetFaceFirstLoop(m_pzTop, &pzLoop));
    for (const auto& c : aCase) {
        ST_UVC_LENGTH_SUMS z;
        for (int k = 0; k < 3; ++k)
            z.adTol[k] = c.adTol[k];
        z.dAngleTol = c.dAngleTol;
        QrvErrorLogScope zLog;
        EXPECT_EQ(2, st_AddCrvLenOfUvcInLoop(pzLoop, &z)) << c.acCase;
        EXPECT_TRUE(QrvErrorLogScope::Has("st_AddCrvLenOfUvc", "invalid tolerance")) << c.acCase;
        EXPECT_EQ(0.0, z.dPerimeter) << c.acCase;
        EXPECT_EQ(0, z.nRelated) << c.acCase;
    }
}

} // namespace
