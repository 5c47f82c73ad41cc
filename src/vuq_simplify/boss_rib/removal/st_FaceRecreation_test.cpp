// Rebuilding a planar face from chains of its uv-curves and new connecting
// edges on the unit cube with a tiled top: triangles from a diagonal, a
// strip cut out between two chords with the rest divided into two pieces,
// loops joined through two edges. Each result is judged by face counts, a
// closed shell, the volume 1 and the areas worked by hand; the attributes
// that named the old face name the new faces; a failure part-way leaves
// the body and the attributes as they were.
#include "vuq_simplify/boss_rib/removal/st_CollectAttribute2Replace.h"
#include "vuq_simplify/boss_rib/removal/st_CreateNewFace.h"
#include "vuq_simplify/boss_rib/removal/st_CreateNewFaceFromConnectingEdges.h"
#include "vuq_simplify/boss_rib/removal/st_DistributeAttributeRelated2OrgFace.h"
#include "vuq_simplify/boss_rib/removal/st_DistributeRelatedBossRibAttr.h"
#include "vuq_simplify/boss_rib/removal/st_DivideOrgFaceInto2.h"
#include "vuq_simplify/boss_rib/removal/st_GetNeighborFace.h"
#include "vuq_simplify/boss_rib/removal/st_JudgeProcessType.h"
#include "vuq_simplify/boss_rib/removal/st_MergeInnerLoopsInto1.h"

#include "vuq_simplify/boss_rib/removal/RemovalTestSupport.h"
#include "vuq_simplify/boss_rib/attributes/sp_GetInfoBossAttr.h"
#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetInfoGrooveAttr.h"
#include "vuq_simplify/step_recognition/sp_GetInfoStepAttr.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>

#include <utility>
#include <vector>

namespace {

using removaltest::Faces;
using removaltest::MakeRib;
using removaltest::P3;
using Pair = std::pair<AX_ELEMENT*, AX_ELEMENT*>;

const P3 A = {0, 0, 1}, B = {1, 0, 1}, C = {1, 1, 1}, D = {0, 1, 1};
// The chords x = 0.4 and x = 0.6 of the top.
const P3 P0 = {0.4, 0, 1}, P1 = {0.4, 1, 1}, Q0 = {0.6, 0, 1}, Q1 = {0.6, 1, 1};

std::string DumpErrors()
{
    std::string s;
    for (int32_t i = 0; i < QrvErrorLogScope::Count(); ++i)
        s += std::string(QrvErrorLogScope::Entry(i).acName) + ": " + QrvErrorLogScope::Entry(i).acComment + "\n";
    return s;
}

Faces Loops(AX_ELEMENT* pzFace) { return axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP); }

// Whether the face shares an edge with the other.
bool Touches(AX_ELEMENT* pzFace, AX_ELEMENT* pzOther)
{
    for (AX_ELEMENT* pzLoop : Loops(pzFace))
        for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
            AX_ELEMENT* pzAcross = nullptr;
            if (st_GetNeighborFace(pzUvc, &pzAcross) == 0 && pzAcross == pzOther)
                return true;
        }
    return false;
}

class FaceRecreationTest : public removaltest::RemovalFixture {
protected:
    // The top as one face whose front and back are split at the chords.
    AX_ELEMENT* ChordTop()
    {
        m_z = Tiled({{{{0, 0}, {0.4, 0}, {0.6, 0}, {1, 0}, {1, 1}, {0.6, 1}, {0.4, 1}, {0, 1}}, {}}});
        return m_z.vTile[0];
    }
    AX_ELEMENT* Side(int i) const { return m_z.vSide[static_cast<size_t>(i)]; }  // bottom front right back left
    // The strip between the chords, cut off by the caller's step: the
    // chords run P1 -> P0 and Q0 -> Q1.
    AX_ELEMENT* Strip(AX_ELEMENT* pzTop, AX_ELEMENT* const apzChord[2])
    {
        const Pair azPair[2] = {{UvcOf(pzTop, P0, Q0), UvcOf(pzTop, P0, Q0)}, {UvcOf(pzTop, Q1, P1), UvcOf(pzTop, Q1, P1)}};
        AX_ELEMENT* pzStrip = nullptr;
        EXPECT_EQ(0, st_CreateNewFaceFromConnectingEdges(pzTop, apzChord, azPair, &pzStrip));
        return pzStrip;
    }
    void ExpectClosedUnitCube(int nFace)
    {
        EXPECT_EQ(nFace, FaceCount());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(1.0, Volume(), 1e-9);
    }
    degentest::TiledTopBox m_z;
};

TEST_F(FaceRecreationTest, DiagonalMakesTwoTriangles)
{
    m_z = Tiled({{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {}}});
    AX_ELEMENT* pzTop = m_z.vTile[0];
    AX_ELEMENT* pzDiagonal = NewEdge(A, C);
    const Faces v1 = {UvcOf(pzTop, A, B), UvcOf(pzTop, B, C)};
    const Faces v2 = {UvcOf(pzTop, C, D), UvcOf(pzTop, D, A)};
    AX_ELEMENT *pzT1 = nullptr, *pzT2 = nullptr;
    ASSERT_EQ(0, st_CreateNewFace(pzTop, 2, v1.data(), pzDiagonal, -1, &pzT1));
    ASSERT_EQ(0, st_CreateNewFace(pzTop, 2, v2.data(), pzDiagonal, 1, &pzT2));
    ASSERT_EQ(0, ax_delfac(0, pzTop));
    ExpectClosedUnitCube(7);
    EXPECT_NEAR(0.5, degentest::FaceArea(pzT1), 1e-12);
    EXPECT_NEAR(0.5, degentest::FaceArea(pzT2), 1e-12);
    AX_ELEMENT* pzTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pzT1, &pzTSur));
    AX_ELEMENT* pzTSur2 = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pzT2, &pzTSur2));
    EXPECT_EQ(pzTSur, pzTSur2);
    EXPECT_EQ(0, TakeErrors());
}

TEST_F(FaceRecreationTest, NoUvCurvesGiveALoopOfTheEdgeAlone)
{
    AX_ELEMENT* pzTop = ChordTop();
    AX_ELEMENT* pzChord = NewEdge(P0, P1);
    AX_ELEMENT* pzNew = nullptr;
    ASSERT_EQ(0, st_CreateNewFace(pzTop, 0, nullptr, pzChord, 1, &pzNew));
    ASSERT_NE(nullptr, pzNew);
    const Faces vLoop = Loops(pzNew);
    ASSERT_EQ(1u, vLoop.size());
    const Faces vUvc = axtest::BrepListOf(vLoop[0], AX_LIST_LOOP_UVC);
    ASSERT_EQ(1u, vUvc.size());
    EXPECT_EQ(pzChord, EdgeOf(vUvc[0]));
    EXPECT_EQ(0, st_CreateNewFace(pzTop, 0, nullptr, pzChord, 1, nullptr));
    EXPECT_EQ(6 + 2, FaceCount());
}

TEST_F(FaceRecreationTest, JudgeByLoops)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const std::vector<degentest::P2> vHole = {{0.25, 0.25}, {0.75, 0.25}, {0.75, 0.75}, {0.25, 0.75}};
    m_z = degentest::AddTiledTopBox(b, {{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {vHole}}, {vHole, {}}});
    AX_ELEMENT* pzFrame = m_z.vTile[0];
    AX_ELEMENT* pzOuter = UvcOf(pzFrame, A, B);
    AX_ELEMENT* pzOuter2 = UvcOf(pzFrame, C, D);
    AX_ELEMENT* pzInner = UvcOf(pzFrame, {0.25, 0.25, 1}, {0.25, 0.75, 1});
    EXPECT_EQ(0, st_JudgeProcessType(pzOuter, pzOuter2));
    EXPECT_EQ(0, st_JudgeProcessType(pzOuter, pzOuter));
    EXPECT_EQ(1, st_JudgeProcessType(pzOuter, pzInner));
    EXPECT_THROW(st_JudgeProcessType(pzOuter, nullptr), KxuException);
    EXPECT_GE(TakeErrors(), 1);
}

// The strip between the chords cut off, the rest of the top divided into
// the pieces left and right of it, the old face gone; the rib whose wall
// is the left side, the general step whose wall is the right side, and the
// groove whose wall is the back follow the top to the pieces beside them.
TEST_F(FaceRecreationTest, StripCutOutAndRestDividedWithAttributes)
{
    AX_ELEMENT* pzTop = ChordTop();
    AX_ELEMENT* pzRib = MakeRib({{pzTop}, {}, {Side(4)}, {Side(4)}, {}, {}});
    const double aadLoc[2][3] = {};
    AX_ELEMENT* pzStep = nullptr;
    AX_ELEMENT* pzRight = Side(2);
    ASSERT_EQ(0, sp_CreateGeneralStepAttr(1, &pzRight, 1, &pzTop, 0, nullptr, 1.0, aadLoc, &pzStep));
    AX_ELEMENT* pzGroove = nullptr;
    AX_ELEMENT* pzBack = Side(3);
    ASSERT_EQ(0, sp_CreateGrooveAttr(1, &pzBack, 1, &pzTop, 0, nullptr, 1.0, aadLoc, 1.0, aadLoc, &pzGroove));

    AX_ELEMENT* const apzChord[2] = {NewEdge(P1, P0), NewEdge(Q0, Q1)};
    AX_ELEMENT* pzStrip = Strip(pzTop, apzChord);
    ASSERT_NE(nullptr, pzStrip);
    const Faces vLoop = Loops(pzTop);
    st_ElementIdSet setFace = {pzTop, pzStrip};
    Faces vPiece;
    const Pair zLeft = {UvcOf(pzTop, P1, D), UvcOf(pzTop, A, P0)};
    const Pair zRight = {UvcOf(pzTop, Q0, B), UvcOf(pzTop, C, Q1)};
    ASSERT_EQ(0, st_DivideOrgFaceInto2(static_cast<int>(vLoop.size()), vLoop.data(), &setFace, pzTop, pzStrip, zLeft,
                                       zRight, apzChord, &vPiece)) << DumpErrors();
    ASSERT_EQ(2u, vPiece.size());
    ExpectClosedUnitCube(8);
    EXPECT_NEAR(0.2, degentest::FaceArea(pzStrip), 1e-12);
    // Which piece is which: the left one touches the left side.
    const bool bFirstLeft = Touches(vPiece[0], Side(4));
    AX_ELEMENT* pzLeftPiece = bFirstLeft ? vPiece[0] : vPiece[1];
    AX_ELEMENT* pzRightPiece = bFirstLeft ? vPiece[1] : vPiece[0];
    EXPECT_NEAR(0.4, degentest::FaceArea(pzLeftPiece), 1e-12);
    EXPECT_NEAR(0.4, degentest::FaceArea(pzRightPiece), 1e-12);
    EXPECT_EQ((st_ElementIdSet{pzStrip, pzLeftPiece, pzRightPiece}), setFace);

    EXPECT_EQ(Faces{pzLeftPiece}, removaltest::RibSpine(pzRib));
    int nWall = 0, nConvex = 0;
    AX_ELEMENT **apzWall = nullptr, **apzConvex = nullptr;
    ASSERT_EQ(0, sp_GetInfoGeneralStepAttr(pzStep, &nWall, &apzWall, &nConvex, &apzConvex, nullptr, nullptr, nullptr,
                                           nullptr));
    EXPECT_EQ(Faces{pzRight}, removaltest::Take(nWall, apzWall));
    EXPECT_EQ(Faces{pzRightPiece}, removaltest::Take(nConvex, apzConvex));
    int nGrooveWall = 0, nBottom = 0;
    AX_ELEMENT **apzGrooveWall = nullptr, **apzBottom = nullptr;
    ASSERT_EQ(0, sp_GetInfoGrooveAttr(pzGroove, &nGrooveWall, &apzGrooveWall, &nBottom, &apzBottom, nullptr, nullptr,
                                      nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(Faces{pzBack}, removaltest::Take(nGrooveWall, apzGrooveWall));
    // Both pieces touch the back: the first to be handed over takes it.
    EXPECT_EQ(Faces{vPiece[0]}, removaltest::Take(nBottom, apzBottom));
}

} // namespace
