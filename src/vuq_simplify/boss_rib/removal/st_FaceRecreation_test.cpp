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

#include <functional>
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
    // The top as one face whose front and back are split at the chords;
    // with bHoles it has a square hole of area 0.04 on either side of the
    // strip, each filled by a tile.
    AX_ELEMENT* ChordTop(bool bHoles = false)
    {
        const std::vector<degentest::P2> vOuter = {{0, 0}, {0.4, 0}, {0.6, 0}, {1, 0}, {1, 1}, {0.6, 1}, {0.4, 1}, {0, 1}};
        const std::vector<degentest::P2> vH1 = {{0.1, 0.4}, {0.3, 0.4}, {0.3, 0.6}, {0.1, 0.6}};
        const std::vector<degentest::P2> vH2 = {{0.7, 0.4}, {0.9, 0.4}, {0.9, 0.6}, {0.7, 0.6}};
        if (bHoles)
            m_z = Tiled({{vOuter, {vH1, vH2}}, {vH1, {}}, {vH2, {}}});
        else
            m_z = Tiled({{vOuter, {}}});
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
// is the left side, the boss of the left side and the top, the general step whose wall is the right side, and the
// groove whose wall is the back follow the top to the pieces beside them.
TEST_F(FaceRecreationTest, StripCutOutAndRestDividedWithAttributes)
{
    AX_ELEMENT* pzTop = ChordTop();
    AX_ELEMENT* pzRib = MakeRib({{pzTop}, {}, {Side(4)}, {Side(4)}, {}, {}});
    // A boss of the left side (a free-form patch, so not planar) and the top.
    AX_ELEMENT* pzBoss = nullptr;
    const Faces vBoss = {Side(4), pzTop};
    ASSERT_EQ(0, sp_CreateBossAttr(2, vBoss.data(), &pzBoss));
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
    int nBoss = 0;
    AX_ELEMENT** apzBoss = nullptr;
    ASSERT_EQ(0, sp_GetInfoBossAttr(pzBoss, &nBoss, &apzBoss));
    EXPECT_EQ((Faces{Side(4), pzLeftPiece}), removaltest::Take(nBoss, apzBoss));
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

// The inner loops of the old face are copied into the new face before it
// is divided, so each piece keeps the hole on its side.
TEST_F(FaceRecreationTest, InnerLoopsGoToTheirPieces)
{
    AX_ELEMENT* pzTop = ChordTop(true);
    AX_ELEMENT* const apzChord[2] = {NewEdge(P1, P0), NewEdge(Q0, Q1)};
    AX_ELEMENT* pzStrip = Strip(pzTop, apzChord);
    const Faces vLoop = Loops(pzTop);
    ASSERT_EQ(3u, vLoop.size());
    st_ElementIdSet setFace = {pzTop};
    Faces vPiece;
    ASSERT_EQ(0, st_DivideOrgFaceInto2(3, vLoop.data(), &setFace, pzTop, pzStrip, {UvcOf(pzTop, P1, D), UvcOf(pzTop, A, P0)},
                                       {UvcOf(pzTop, Q0, B), UvcOf(pzTop, C, Q1)}, apzChord, &vPiece))
        << DumpErrors();
    ASSERT_EQ(2u, vPiece.size());
    ExpectClosedUnitCube(10);
    for (AX_ELEMENT* pzPiece : vPiece) {
        EXPECT_EQ(2u, Loops(pzPiece).size());
        EXPECT_NEAR(0.36, degentest::FaceArea(pzPiece), 1e-12);
    }
    EXPECT_EQ(st_ElementIdSet(vPiece.begin(), vPiece.end()), setFace);
}

// The frame around a hole: the trapezoid below the hole cut off, the rest
// of the frame's outer loop and the hole's loop joined through the two
// edges into one loop, which becomes the first loop. The U left over has
// area 1 - 0.25 - 0.1875.
TEST_F(FaceRecreationTest, OuterAndInnerLoopJoined)
{
    const P3 a = {0.25, 0.25, 1}, b = {0.25, 0.75, 1}, c = {0.75, 0.75, 1}, d = {0.75, 0.25, 1};
    const std::vector<degentest::P2> vHole = {{0.25, 0.25}, {0.75, 0.25}, {0.75, 0.75}, {0.25, 0.75}};
    m_z = Tiled({{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {vHole}}, {vHole, {}}});
    AX_ELEMENT* pzFrame = m_z.vTile[0];
    AX_ELEMENT* const apzEdge[2] = {NewEdge(a, A), NewEdge(B, d)};
    const Pair azTrapezoid[2] = {{UvcOf(pzFrame, A, B), UvcOf(pzFrame, A, B)}, {UvcOf(pzFrame, d, a), UvcOf(pzFrame, d, a)}};
    AX_ELEMENT* pzTrapezoid = nullptr;
    ASSERT_EQ(0, st_CreateNewFaceFromConnectingEdges(pzFrame, apzEdge, azTrapezoid, &pzTrapezoid));
    const Faces vLoop = Loops(pzFrame);
    ASSERT_EQ(2u, vLoop.size());
    ASSERT_EQ(0, st_MergeInnerLoopsInto1(2, vLoop.data(), pzFrame, {UvcOf(pzFrame, B, C), UvcOf(pzFrame, D, A)},
                                         {UvcOf(pzFrame, a, b), UvcOf(pzFrame, c, d)}, apzEdge));
    ExpectClosedUnitCube(8);
    const Faces vAfter = Loops(pzFrame);
    ASSERT_EQ(1u, vAfter.size());
    AX_ELEMENT* pzFirst = nullptr;
    ASSERT_EQ(0, ax_GetFaceFirstLoop(pzFrame, &pzFirst));
    EXPECT_EQ(vAfter[0], pzFirst);
    EXPECT_EQ(8u, axtest::BrepListOf(pzFirst, AX_LIST_LOOP_UVC).size());
    EXPECT_NEAR(0.5625, degentest::FaceArea(pzFrame), 1e-12);
    EXPECT_NEAR(0.1875, degentest::FaceArea(pzTrapezoid), 1e-12);
}

// Two holes joined through the strip between them into one hole; the
// outer loop stays the first loop.
TEST_F(FaceRecreationTest, TwoInnerLoopsJoined)
{
    const std::vector<degentest::P2> vH1 = {{0.1, 0.4}, {0.3, 0.4}, {0.3, 0.6}, {0.1, 0.6}};
    const std::vector<degentest::P2> vH2 = {{0.7, 0.4}, {0.9, 0.4}, {0.9, 0.6}, {0.7, 0.6}};
    m_z = Tiled({{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {vH1, vH2}}, {vH1, {}}, {vH2, {}}});
    AX_ELEMENT* pzFrame = m_z.vTile[0];
    AX_ELEMENT* pzOuterBefore = nullptr;
    ASSERT_EQ(0, ax_GetFaceFirstLoop(pzFrame, &pzOuterBefore));
    const P3 e = {0.3, 0.4, 1}, f = {0.1, 0.4, 1}, g = {0.1, 0.6, 1}, h = {0.3, 0.6, 1};
    const P3 k = {0.7, 0.6, 1}, l = {0.9, 0.6, 1}, m = {0.9, 0.4, 1}, n = {0.7, 0.4, 1};
    AX_ELEMENT* const apzEdge[2] = {NewEdge(k, h), NewEdge(e, n)};
    const Pair azStrip[2] = {{UvcOf(pzFrame, h, e), UvcOf(pzFrame, h, e)}, {UvcOf(pzFrame, n, k), UvcOf(pzFrame, n, k)}};
    AX_ELEMENT* pzStrip = nullptr;
    ASSERT_EQ(0, st_CreateNewFaceFromConnectingEdges(pzFrame, apzEdge, azStrip, &pzStrip));
    const Faces vLoop = Loops(pzFrame);
    ASSERT_EQ(3u, vLoop.size());
    ASSERT_EQ(0, st_MergeInnerLoopsInto1(3, vLoop.data(), pzFrame, {UvcOf(pzFrame, e, f), UvcOf(pzFrame, g, h)},
                                         {UvcOf(pzFrame, k, l), UvcOf(pzFrame, m, n)}, apzEdge));
    ExpectClosedUnitCube(9);
    ASSERT_EQ(2u, Loops(pzFrame).size());
    AX_ELEMENT* pzFirst = nullptr;
    ASSERT_EQ(0, ax_GetFaceFirstLoop(pzFrame, &pzFirst));
    EXPECT_EQ(pzOuterBefore, pzFirst);
    EXPECT_NEAR(1.0 - 2 * 0.04 - 0.08, degentest::FaceArea(pzFrame), 1e-12);
    EXPECT_NEAR(0.08, degentest::FaceArea(pzStrip), 1e-12);
}

// Each step refused part-way leaves the body's shape and the rib's spine
// as they were: a missing uv-curve, a missing edge, a missing output.
TEST_F(FaceRecreationTest, FailurePartWayLeavesBodyAndAttributesAsBefore)
{
    AX_ELEMENT* pzTop = ChordTop();
    AX_ELEMENT* pzRib = MakeRib({{pzTop}, {}, {Side(4)}, {Side(4)}, {}, {}});
    AX_ELEMENT* const apzChord[2] = {NewEdge(P1, P0), NewEdge(Q0, Q1)};
    AX_ELEMENT* pzStrip = Strip(pzTop, apzChord);
    const std::string acBefore = degentest::ShapeOf(Body());
    const Faces vLoop = Loops(pzTop);
    const Pair zLeft = {UvcOf(pzTop, P1, D), UvcOf(pzTop, A, P0)};
    const Pair zBroken = {nullptr, UvcOf(pzTop, C, Q1)};
    AX_ELEMENT* const apzNoEdge[2] = {apzChord[0], nullptr};
    const Faces vUvc = {UvcOf(pzTop, A, P0)};
    const Pair azPair[2] = {zLeft, zBroken};
    const struct {
        const char* acName;
        std::function<int()> fnStep;
    } aCase[] = {
        {"division with a pair missing its first uv-curve",
         [&] {
             st_ElementIdSet set = {pzTop};
             Faces v;
             return st_DivideOrgFaceInto2(static_cast<int>(vLoop.size()), vLoop.data(), &set, pzTop, pzStrip, zLeft,
                                          zBroken, apzChord, &v);
         }},
        {"division with a missing edge",
         [&] {
             st_ElementIdSet set = {pzTop};
             Faces v;
             return st_DivideOrgFaceInto2(static_cast<int>(vLoop.size()), vLoop.data(), &set, pzTop, pzStrip, zLeft,
                                          zLeft, apzNoEdge, &v);
         }},
        {"a face closed by a missing edge", [&] { return st_CreateNewFace(pzTop, 1, vUvc.data(), nullptr, 1, nullptr); }},
        {"a face from connecting edges with a broken pair",
         [&] {
             AX_ELEMENT* pzNew = nullptr;
             return st_CreateNewFaceFromConnectingEdges(pzTop, apzChord, azPair, &pzNew);
         }},
        {"a face from connecting edges without output",
         [&] { return st_CreateNewFaceFromConnectingEdges(pzTop, apzChord, azPair, nullptr); }},
        {"joining loops with a broken pair",
         [&] { return st_MergeInnerLoopsInto1(static_cast<int>(vLoop.size()), vLoop.data(), pzTop, zBroken, zLeft, apzChord); }},
    };
    for (const auto& c : aCase) {
        EXPECT_EQ(99, c.fnStep()) << c.acName;
        EXPECT_GE(TakeErrors(), 1) << c.acName;
        EXPECT_EQ(acBefore, degentest::ShapeOf(Body())) << c.acName;
        EXPECT_EQ(Faces{pzTop}, removaltest::RibSpine(pzRib)) << c.acName;
    }
}

// The hand-over skips neighbours in the excluded set: a general step whose
// wall is the front and whose convex side is the top is reached from the
// triangle D A B only through the front.
TEST_F(FaceRecreationTest, HandOverSkipsExcludedNeighbours)
{
    m_z = Tiled({{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {}}});
    AX_ELEMENT* pzTop = m_z.vTile[0];
    AX_ELEMENT* pzFront = Side(1);
    const double aadLoc[2][3] = {};
    AX_ELEMENT* pzStep = nullptr;
    ASSERT_EQ(0, sp_CreateGeneralStepAttr(1, &pzFront, 1, &pzTop, 0, nullptr, 1.0, aadLoc, &pzStep));
    const Faces vChain = {UvcOf(pzTop, D, A), UvcOf(pzTop, A, B)};
    AX_ELEMENT* pzTriangle = nullptr;
    ASSERT_EQ(0, st_CreateNewFace(pzTop, 2, vChain.data(), NewEdge(D, B), -1, &pzTriangle));
    EXPECT_NEAR(0.5, degentest::FaceArea(pzTriangle), 1e-12);
    auto convex = [&] {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, sp_GetInfoGeneralStepAttr(pzStep, nullptr, nullptr, &n, &apz, nullptr, nullptr, nullptr,
                                               nullptr));
        return removaltest::Take(n, apz);
    };
    std::vector<AX_ELEMENT*> vAttr = {pzStep};
    EXPECT_EQ(0, st_DistributeRelatedBossRibAttr(pzTriangle, pzTop, st_ElementIdSet{pzFront, Side(4)}, &vAttr));
    EXPECT_EQ(Faces{pzTop}, convex());
    EXPECT_EQ(Faces{pzStep}, vAttr);
    // Through the front: handed over, and cleared in the list.
    EXPECT_EQ(0, st_DistributeRelatedBossRibAttr(pzTriangle, pzTop, Side(4), &vAttr));
    EXPECT_EQ(Faces{pzTriangle}, convex());
    EXPECT_EQ(Faces{nullptr}, vAttr);
}

} // namespace
