// The wire-frame cleaning of a face, the vertices of a set of edges and the
// element-mark test.
#include "vuq_topology/illegal_face/ax_CleanIllegalFace.h"

#include "vuq_topology/illegal_face/IllegalFaceTestSupport.h"
#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkFaceWithoutSelfIntersection.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_topology/seam_pole/ax_CleanTouchingLoop.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using tjtest::P3;

class CleanIllegalFaceServiceTest : public tjtest::TangentJoinFixture {
protected:
    // Wire edges a: V0 -> V1, b: V1 -> V2.
    void NewChain()
    {
        using uvtest::Line;
        const std::vector<P3> v = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}};
        NewBody(v, {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])}}, {});
    }
    static std::vector<AX_ELEMENT*> Collect(std::vector<AX_ELEMENT*> vEdge, int* piRc)
    {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        *piRc = ax_CollectVerticesRelatedToEdges(static_cast<int>(vEdge.size()), vEdge.data(), &n, &apz);
        std::vector<AX_ELEMENT*> v;
        if (apz != nullptr && n > 0)
            v.assign(apz, apz + n);
        EXPECT_EQ(static_cast<size_t>(n < 0 ? 0 : n), v.size());
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
};

TEST_F(CleanIllegalFaceServiceTest, VerticesOfEdgesEachOnceInOrder)
{
    NewChain();
    int iRc = -1;
    const std::vector<AX_ELEMENT*> v = Collect({m_vEdge[0], m_vEdge[1], nullptr}, &iRc);
    EXPECT_EQ(0, iRc);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_vVertex[0], m_vVertex[1], m_vVertex[2]}), v);
    // Reversed order of the edges: b's vertices come first.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_vVertex[1], m_vVertex[2], m_vVertex[0]}),
              Collect({m_vEdge[1], m_vEdge[0]}, &iRc));
    EXPECT_EQ(0, iRc);
}

TEST_F(CleanIllegalFaceServiceTest, NoEdgesNeedNoArrayAndMissingOutputsAreRefused)
{
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_CollectVerticesRelatedToEdges(0, nullptr, &n, &apz));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
    // The count alone, without the array.
    NewChain();
    AX_ELEMENT* apzEdge[2] = {m_vEdge[0], m_vEdge[1]};
    EXPECT_EQ(0, ax_CollectVerticesRelatedToEdges(2, apzEdge, &n, nullptr));
    EXPECT_EQ(3, n);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_CollectVerticesRelatedToEdges(2, apzEdge, nullptr, nullptr));
    EXPECT_EQ(99, ax_CollectVerticesRelatedToEdges(2, nullptr, &n, nullptr));
}

TEST_F(CleanIllegalFaceServiceTest, MarkedOnlyByAttributesOfTheType)
{
    NewChain();
    const int TYPE = 1000047, OTHER = 1000049;
    AX_ELEMENT* apz[1] = {m_vVertex[1]};
    EXPECT_FALSE(KelElementMarkerAttr::IsMarkedElement(m_vVertex[1], TYPE));
    ASSERT_EQ(0, ax_CreateAttributeWithRelElm(OTHER, 1, apz, nullptr));
    EXPECT_FALSE(KelElementMarkerAttr::IsMarkedElement(m_vVertex[1], TYPE));
    ASSERT_EQ(0, ax_CreateAttributeWithRelElm(TYPE, 1, apz, nullptr));
    ASSERT_EQ(0, ax_CreateAttributeWithRelElm(TYPE, 1, apz, nullptr));
    EXPECT_TRUE(KelElementMarkerAttr::IsMarkedElement(m_vVertex[1], TYPE));
    EXPECT_TRUE(KelElementMarkerAttr::IsMarkedElement(m_vVertex[1], OTHER));
    EXPECT_FALSE(KelElementMarkerAttr::IsMarkedElement(m_vVertex[0], TYPE));
    QrvErrorLogScope zLog;
    EXPECT_THROW(KelElementMarkerAttr::IsMarkedElement(nullptr, TYPE), KxuException);
}

class CleanWireFrameTest : public tjtest::TangentJoinFixture {
protected:
    static double Tol(int i)
    {
        double d = 0.0;
        EXPECT_EQ(0, ax_GetTolByIndex(i, &d));
        return d;
    }
    // A degree-1 curve through the points.
    static NW_CURVE* Polyline(const std::vector<P3>& v)
    {
        std::vector<double> vd, vKnot = {0.0};
        for (size_t i = 0; i < v.size(); ++i) {
            vd.insert(vd.end(), {v[i][0], v[i][1], v[i][2], 1.0});
            vKnot.push_back(static_cast<double>(i) / static_cast<double>(v.size() - 1));
        }
        vKnot.push_back(1.0);
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(2, static_cast<int>(v.size()), vd.data(), vKnot.data(), 3, 0, &pz));
        return pz;
    }
    static P3 Position(AX_ELEMENT* pzVertex)
    {
        P3 p = {0, 0, 0};
        EXPECT_EQ(0, ax_GetVertexGeometry(pzVertex, p.data()));
        return p;
    }
    static std::vector<AX_ELEMENT*> Loops(AX_ELEMENT* pzFace) { return axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP); }
};

// Every edge is short: the face goes with them.
TEST_F(CleanWireFrameTest, FaceOfShortEdgesVanishes)
{
    using uvtest::Line;
    const double s = 0.3 * Tol(5);
    const std::vector<P3> v = {{0, 0, 0}, {s, 0, 0}, {0, s, 0}};
    _AX_BODY* pzBody = NewBody(v, {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])}, {2, 0, Line(v[2], v[0])}},
                               {{{{{0, 1}, {1, 1}, {2, 1}}}}});
    AX_ELEMENT* pzFace = m_vFace[0];
    EXPECT_EQ(0, ax_CleanWireFrame(&pzFace));
    EXPECT_EQ(nullptr, pzFace);
    EXPECT_TRUE(EdgesOf(pzBody).empty());
    EXPECT_TRUE(axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE).empty());
}

// A square with a triangular hole touching its corner: nothing to merge,
// break or remove, so the counts stay and the cleaning ends before it
// would join the touching loops.
TEST_F(CleanWireFrameTest, UnchangedCountsEndBeforeTouchingLoopsAreJoined)
{
    using uvtest::Line;
    const std::vector<P3> v = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {2, 1, 0}, {1, 2, 0}};
    _AX_BODY* pzBody = NewBody(v,
                               {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])}, {2, 3, Line(v[2], v[3])},
                                {3, 0, Line(v[3], v[0])}, {0, 5, Line(v[0], v[5])}, {5, 4, Line(v[5], v[4])},
                                {4, 0, Line(v[4], v[0])}},
                               {{{{{0, 1}, {1, 1}, {2, 1}, {3, 1}}, {{4, 1}, {5, 1}, {6, 1}}}}});
    const auto vvBefore = LoopEdgeIds(pzBody);
    ASSERT_EQ(2u, vvBefore.size());
    AX_ELEMENT* pzFace = m_vFace[0];
    for (int iRound = 0; iRound < 2; ++iRound) {
        SCOPED_TRACE(iRound);
        EXPECT_EQ(0, iRound == 0 ? ax_CleanWireFrame(&pzFace) : ax_CleanWireFrame2(0.5 * Tol(0), &pzFace));
        EXPECT_EQ(m_vFace[0], pzFace);
        EXPECT_EQ(vvBefore, LoopEdgeIds(pzBody));
        EXPECT_EQ(6u, axtest::BrepListOf(pzBody, AX_LIST_BODY_VERTEX).size());
    }
    // The loops do touch: joining them on their own makes one loop.
    ASSERT_EQ(0, ax_CleanTouchingLoop(pzFace));
    EXPECT_EQ(1u, Loops(pzFace).size());
}

// The same face with a short edge (half model tolerance 2, so that no
// vertex needs refining) at the corner (4, 0): its removal changes the
// counts, and the cleaning goes on to join the touching loops.
TEST_F(CleanWireFrameTest, ChangedCountsGoOnToJoinTouchingLoops)
{
    using uvtest::Line;
    const double s = 0.5 * Tol(2);
    const std::vector<P3> v = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {2, 1, 0}, {1, 2, 0}, {4, s, 0}};
    _AX_BODY* pzBody = NewBody(v,
                               {{0, 1, Line(v[0], v[1])}, {1, 6, Line(v[1], v[6])}, {6, 2, Line(v[6], v[2])},
                                {2, 3, Line(v[2], v[3])}, {3, 0, Line(v[3], v[0])}, {0, 5, Line(v[0], v[5])},
                                {5, 4, Line(v[5], v[4])}, {4, 0, Line(v[4], v[0])}},
                               {{{{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}, {{5, 1}, {6, 1}, {7, 1}}}}});
    const int iShortId = IdOf(m_vEdge[1]);
    AX_ELEMENT* pzFace = m_vFace[0];
    ASSERT_EQ(0, ax_CleanWireFrame(&pzFace));
    ASSERT_EQ(m_vFace[0], pzFace);
    const auto vvLoop = LoopEdgeIds(pzBody);
    ASSERT_EQ(1u, vvLoop.size());
    EXPECT_EQ(7u, vvLoop[0].size());
    for (int iId : vvLoop[0])
        EXPECT_NE(iShortId, iId);
    EXPECT_EQ(6u, axtest::BrepListOf(pzBody, AX_LIST_BODY_VERTEX).size());
}

// One edge around a square whose ends lie 0.5 model tolerance 2 apart, on
// two vertices: the merge closes it onto one vertex (needing no refining).
// Closed or not at the start is the curve's open/closed flag: an edge whose
// curve was flagged open is broken at its middle (2, 2); one whose flag was
// left to be decided counts as closed from the start and stays whole.
TEST_F(CleanWireFrameTest, EdgeClosedByTheMergeIsBrokenAtItsMiddle)
{
    const double d = 0.5 * Tol(2);
    const std::vector<P3> vCorner = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, d, 0}};
    for (bool bFlaggedOpen : {true, false}) {
        SCOPED_TRACE(bFlaggedOpen);
        _AX_BODY* pzBody = NewBody({vCorner.front(), vCorner.back()}, {{0, 1, Polyline(vCorner)}}, {{{{{0, 1}}}}});
        AX_ELEMENT* pzCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(m_vEdge[0], &pzCurve));
        ASSERT_EQ(0, ax_SetCurveOpnCls(pzCurve, bFlaggedOpen ? 0 : -1));
        const int iOldId = IdOf(m_vEdge[0]);
        AX_ELEMENT* pzFace = m_vFace[0];
        ASSERT_EQ(0, ax_CleanWireFrame(&pzFace));
        ASSERT_EQ(m_vFace[0], pzFace);
        const auto vvLoop = LoopEdgeIds(pzBody);
        ASSERT_EQ(1u, vvLoop.size());
        const auto vVertex = axtest::BrepListOf(pzBody, AX_LIST_BODY_VERTEX);
        if (!bFlaggedOpen) {
            EXPECT_EQ((std::vector<int>{iOldId}), vvLoop[0]);
            EXPECT_EQ(1u, vVertex.size());
            continue;
        }
        ASSERT_EQ(2u, vvLoop[0].size());
        for (int iId : vvLoop[0])
            EXPECT_NE(iOldId, iId);
        ASSERT_EQ(2u, vVertex.size());
        AX_ELEMENT* pzMiddle = nullptr;
        for (AX_ELEMENT* p : vVertex)
            if (tjtest::Distance(Position(p), {0, 0, 0}) > 1.0)
                pzMiddle = p;
        ASSERT_NE(nullptr, pzMiddle);
        EXPECT_LT(tjtest::Distance(Position(pzMiddle), {2, 2, 0}), Tol(0));
    }
}

// The same square edge with its ends farther apart than model tolerance 2
// (but within tolerance 0): the merge closes it all the same, the vertex
// that is left refined to lie between the old ends, and nothing is logged.
TEST_F(CleanWireFrameTest, MergeBeyondTolerance2ClosesTheEdgeToo)
{
    const double d = 0.5 * (Tol(2) + Tol(0));
    ASSERT_GT(d, Tol(2));
    const std::vector<P3> vCorner = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, d, 0}};
    for (bool bFlaggedOpen : {true, false}) {
        SCOPED_TRACE(bFlaggedOpen);
        _AX_BODY* pzBody = NewBody({vCorner.front(), vCorner.back()}, {{0, 1, Polyline(vCorner)}}, {{{{{0, 1}}}}});
        AX_ELEMENT* pzCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(m_vEdge[0], &pzCurve));
        ASSERT_EQ(0, ax_SetCurveOpnCls(pzCurve, bFlaggedOpen ? 0 : -1));
        AX_ELEMENT* pzFace = m_vFace[0];
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, ax_CleanWireFrame(&pzFace));
        int32_t nError = -1;
        EXPECT_EQ(0, erGetNum(&nError));
        EXPECT_EQ(0, nError);
        const auto vvLoop = LoopEdgeIds(pzBody);
        ASSERT_EQ(1u, vvLoop.size());
        EXPECT_EQ(bFlaggedOpen ? 2u : 1u, vvLoop[0].size());
        const auto vVertex = axtest::BrepListOf(pzBody, AX_LIST_BODY_VERTEX);
        ASSERT_EQ(bFlaggedOpen ? 2u : 1u, vVertex.size());
        AX_ELEMENT* pzCorner = nullptr;
        for (AX_ELEMENT* p : vVertex)
            if (tjtest::Distance(Position(p), {0, 0, 0}) < 1.0)
                pzCorner = p;
        ASSERT_NE(nullptr, pzCorner);
        const P3 q = Position(pzCorner);
        EXPECT_EQ(0.0, q[0]);
        EXPECT_GE(q[1], 0.0);
        EXPECT_LE(q[1], d);
    }
}

TEST_F(CleanWireFrameTest, NullHolderIsRefused)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzFace = nullptr;
    EXPECT_EQ(1, ax_CleanWireFrame(nullptr));
    EXPECT_EQ(1, ax_CleanWireFrame2(-1.0, &pzFace));
}

class CleanWireFrameCubeTest : public axtest::RepairStepCubeFixture {};

// Nothing to clean on the closed cube: every face and edge stays. The
// cleaning computes the UV curves anew, so the first round may rewrite
// their geometry; from then on the body writes the same bytes.
TEST_F(CleanWireFrameCubeTest, CleanCubeKeepsItsArchive)
{
    const std::vector<AX_ELEMENT*> vFace = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
    const std::vector<AX_ELEMENT*> vEdge = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE);
    ASSERT_EQ(6u, vFace.size());
    axtest::BrepArchiveBytes zBefore;
    for (int iRound = 0; iRound < 2; ++iRound) {
        SCOPED_TRACE(iRound);
        if (iRound == 1)
            zBefore = Archive();
        for (AX_ELEMENT* pzFace : vFace) {
            AX_ELEMENT* pz = pzFace;
            EXPECT_EQ(0, ax_CleanWireFrame(&pz));
            EXPECT_EQ(pzFace, pz);
        }
        EXPECT_EQ(0, TakeErrors());
        EXPECT_EQ(vFace, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE));
        EXPECT_EQ(vEdge, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE));
    }
    EXPECT_TRUE(zBefore == Archive());
}

class CleanIllegalFaceAtVertexTest : public illegaltest::IllegalFaceFixture {
protected:
    static double Tol(int i)
    {
        double d = 0.0;
        EXPECT_EQ(0, ax_GetTolByIndex(i, &d));
        return d;
    }
    // The figure eight with its corner (1, 1) cut off by a short edge
    // (edge 2) to (1, 1 + s).
    void NewFigureEightWithShortEdge(double s)
    {
        NewRings({{5, 5, 0}, {1, 9, 0}, {1, 1 + s, 0}, {1, 1, 0}, {9, 1, 0}, {9, 9, 0}},
                 {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {4, 5}, {5, 0}},
                 {{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}});
    }
    struct Outcome {
        int iRc = -9;
        std::vector<AX_ELEMENT*> vFace;
        AX_ELEMENT* pzHolder = nullptr;
    };
    Outcome Clean(double dTol = -1.0)
    {
        Outcome z;
        z.pzHolder = m_pFace;
        int nFace = -9;
        AX_ELEMENT** ppFace = nullptr;
        z.iRc = dTol < 0.0 ? ax_CleanIllegalFaceAtVertex(&z.pzHolder, &nFace, &ppFace)
                           : ax_CleanIllegalFaceAtVertex2(dTol, &z.pzHolder, &nFace, &ppFace);
        for (int i = 0; ppFace != nullptr && i < nFace; ++i)
            z.vFace.push_back(ppFace[i]);
        if (ppFace == nullptr) {
            EXPECT_EQ(0, nFace);
        }
        ax_free(reinterpret_cast<void**>(&ppFace));
        return z;
    }
    int32_t FaceCount() const { return static_cast<int32_t>(axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size()); }
};

// The short edge goes with the wire frame, then the loop is cut at its
// vertex (5, 5): the two triangles replace the face, which is deleted. A
// mark of check level 1 does not stop it (the marks are removed first).
TEST_F(CleanIllegalFaceAtVertexTest, WireFrameCleanedThenDividedAndDeleted)
{
    // Short, but longer than the vertex merging of the division would take.
    ASSERT_EQ(0, ax_SetModelTolerance(ax_GetModel(), 5, 4.0 * Tol(0)));
    const double s = 2.0 * Tol(0);
    for (int iLevel : {0, 1}) {
        SCOPED_TRACE(iLevel);
        NewFigureEightWithShortEdge(s);
        if (iLevel > 0) {
            ASSERT_EQ(0, ax_MarkFaceWithoutSelfIntersection(m_pFace, iLevel));
        }
        const double dArea = FaceArea(m_pFace);
        const int32_t iFaceId = axtest::BrepIdOf(m_pFace), iShortId = axtest::BrepIdOf(m_vEdge.at(2));
        const Outcome z = Clean();
        ASSERT_EQ(0, z.iRc);
        EXPECT_EQ(nullptr, z.pzHolder);
        AX_ELEMENT* pzById = nullptr;
        EXPECT_TRUE(ax_cmoxid(iFaceId, &pzById) != 0 || pzById == nullptr);
        erClear();
        ASSERT_EQ(2u, z.vFace.size());
        double dSum = 0.0;
        for (AX_ELEMENT* pzFace : z.vFace) {
            EXPECT_TRUE(FaceExists(pzFace));
            EXPECT_EQ((std::vector<size_t>{3}), LoopSizes(pzFace));
            dSum += FaceArea(pzFace);
        }
        EXPECT_NEAR(dArea, dSum, 1e-6);
        AX_ELEMENT* pzShort = nullptr;
        EXPECT_TRUE(ax_ckegid(iShortId, &pzShort) != 0 || pzShort == nullptr);
        erClear();
        EXPECT_EQ(2u, axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(m_pzBody), AX_LIST_BODY_FACE).size());
    }
}

// Faces left as they are, byte for byte: one checked beyond level 1, one
// of create status 3, and a clean square (not divided: no faces back).
TEST_F(CleanIllegalFaceAtVertexTest, FacesLeftAlone)
{
    struct Case {
        const char* acName;
        std::function<void()> build;
    };
    const std::vector<Case> vCases = {
        {"CheckedAtLevel2",
         [this] {
             NewFigureEight();
             ASSERT_EQ(0, ax_MarkFaceWithoutSelfIntersection(m_pFace, 2));
         }},
        {"CreateStatus3",
         [this] {
             NewFigureEight();
             ASSERT_EQ(0, ax_SetFaceCreateStatus(m_pFace, 3));
         }},
        {"CleanSquare", [this] { NewSquare(); }},
    };
    for (const Case& c : vCases) {
        SCOPED_TRACE(c.acName);
        c.build();
        const axtest::BrepArchiveBytes vBefore = Archive();
        const Outcome z = Clean(0.5 * Tol(0));
        EXPECT_EQ(0, z.iRc);
        EXPECT_EQ(m_pFace, z.pzHolder);
        EXPECT_TRUE(z.vFace.empty());
        EXPECT_TRUE(vBefore == Archive());
    }
}

// A face of nothing but short edges vanishes in the cleaning: no error,
// the holder cleared. A null holder is refused.
TEST_F(CleanIllegalFaceAtVertexTest, VanishedFaceAndNullHolder)
{
    const double s = 0.3 * Tol(5);
    NewRings({{0, 0, 0}, {s, 0, 0}, {0, s, 0}}, {{0, 1}, {1, 2}, {2, 0}}, {{{0, 1}, {1, 1}, {2, 1}}});
    const Outcome z = Clean();
    EXPECT_EQ(0, z.iRc);
    EXPECT_EQ(nullptr, z.pzHolder);
    EXPECT_TRUE(z.vFace.empty());
    EXPECT_TRUE(axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(m_pzBody), AX_LIST_BODY_FACE).empty());

    QrvErrorLogScope zLog;
    int nFace = -1;
    EXPECT_EQ(1, ax_CleanIllegalFaceAtVertex(nullptr, &nFace, nullptr));
    EXPECT_EQ(0, nFace);
    AX_ELEMENT* pzNull = nullptr;
    EXPECT_EQ(1, ax_CleanIllegalFaceAtVertex2(-1.0, &pzNull, nullptr, nullptr));
}

// The figure eight gives way to its two lobes: the holder is cleared, the
// lobes handed out, the old face is gone. A mark of level 1 from an earlier
// check does not hold it back; the clean square stays as it is.
TEST_F(CleanIllegalFaceAtVertexTest, TouchingLoopIsDividedAway)
{
    for (const int iLevel : {0, 1}) {
        SCOPED_TRACE(iLevel);
        NewFigureEight();
        if (iLevel > 0) {
            ASSERT_EQ(0, ax_MarkFaceWithoutSelfIntersection(m_pFace, iLevel));
        }
        int32_t iOldId = 0;
        ASSERT_EQ(0, ax_getidx(m_pFace, &iOldId));
        const Outcome z = Clean();
        ASSERT_EQ(0, z.iRc);
        EXPECT_EQ(nullptr, z.pzHolder);
        ASSERT_EQ(2u, z.vFace.size());
        for (AX_ELEMENT* pzFace : z.vFace)
            EXPECT_TRUE(FaceExists(pzFace));
        EXPECT_EQ(2, FaceCount());
        // Asked by id: no face but a lobe answers to the old one.
        AX_ELEMENT* pzById = nullptr;
        EXPECT_TRUE(ax_cmoxid(iOldId, &pzById) != 0 || pzById == z.vFace[0] || pzById == z.vFace[1]);
        erClear();
    }
    NewSquare();
    const Outcome z = Clean();
    EXPECT_EQ(0, z.iRc);
    EXPECT_EQ(m_pFace, z.pzHolder);
    EXPECT_TRUE(z.vFace.empty());
    EXPECT_EQ(1, FaceCount());
}

// A face checked at level 2, or of create status 3, is left alone.
TEST_F(CleanIllegalFaceAtVertexTest, CheckedOrRebuiltFaceKeepsItsLoop)
{
    for (const bool bStatus3 : {false, true}) {
        SCOPED_TRACE(bStatus3);
        NewFigureEight();
        if (bStatus3) {
            ASSERT_EQ(0, ax_SetFaceCreateStatus(m_pFace, 3));
        } else {
            ASSERT_EQ(0, ax_MarkFaceWithoutSelfIntersection(m_pFace, 2));
        }
        const Outcome z = Clean();
        EXPECT_EQ(0, z.iRc);
        EXPECT_EQ(m_pFace, z.pzHolder);
        EXPECT_TRUE(z.vFace.empty());
        EXPECT_EQ(1, FaceCount());
        const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(m_pFace, AX_LIST_FACE_LOOP);
        ASSERT_EQ(1u, vLoop.size());
        EXPECT_EQ(6u, axtest::BrepListOf(vLoop[0], AX_LIST_LOOP_UVC).size());
    }
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzNull = nullptr;
    int n = -1;
    EXPECT_EQ(1, ax_CleanIllegalFaceAtVertex(&pzNull, &n, nullptr));
    EXPECT_EQ(0, n);
    EXPECT_EQ(1, ax_CleanIllegalFaceAtVertex(nullptr, nullptr, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_CleanIllegalFaceAtVertex2", "NULL poiter"));
}

} // namespace
