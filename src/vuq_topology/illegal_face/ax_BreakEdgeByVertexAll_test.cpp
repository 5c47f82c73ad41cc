// Breaking edges at the vertices on them, on bodies built with the B-rep
// builder: wire edges along (0,0,0) -> (1,0,0), the unit cube, and the
// cube whose front face meets the bottom face's edge (0,0,0) -> (1,0,0)
// through a vertex in its middle. Model tolerance 0 is 0.01, so the
// distance tolerance and the merge distance are 0.01.
#include "vuq_topology/illegal_face/ax_BreakEdgeByVertexAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_tolerance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using axtest::BrepBodyBuilder;
using axtest::BrepPoint3;

double Distance(const BrepPoint3& a, const BrepPoint3& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

class BreakEdgeByVertexTest : public axtest::BrepBodyFixture {
protected:
    struct Outcome {
        int iRc = -1;
        std::vector<AX_ELEMENT*> vEdge;
    };

    // The call with its outputs collected.
    static Outcome Break(std::vector<AX_ELEMENT*> vEdge, std::vector<AX_ELEMENT*>* pvTable, double dMinLength = -1.0,
                         int bRefine = 1)
    {
        Outcome z;
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        z.iRc = ax_BreakEdgeByVertexAll2(dMinLength, static_cast<int>(vEdge.size()), vEdge.data(),
                                         static_cast<int>(pvTable->size()), pvTable->data(), 0, 0, bRefine, &n, &apz);
        if (apz != nullptr)
            z.vEdge.assign(apz, apz + n);
        void* pv = apz;
        ax_free(&pv);
        return z;
    }

    static BrepPoint3 At(AX_ELEMENT* pVertex) { return BrepBodyBuilder::PointOf(pVertex); }
    static AX_ELEMENT* StartOf(AX_ELEMENT* pEdge) { return BrepBodyBuilder::StartOf(pEdge); }
    static AX_ELEMENT* EndOf(AX_ELEMENT* pEdge) { return BrepBodyBuilder::EndOf(pEdge); }

    axtest::BrepArchiveBytes Archive(_AX_BODY* pzBody) const
    {
        mox::KxmPointerSymbolTablePtr pzSymbols;
        return axtest::StoreBrepArchive(CompRepOf(pzBody), &pzSymbols);
    }

    // The vertices at which the loop's UV curves start, in loop order.
    static std::vector<AX_ELEMENT*> LoopVertices(AX_ELEMENT* pLoop)
    {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
            AX_ELEMENT* pFirst = nullptr;
            EXPECT_EQ(0, ax_GetUvcInfoInLoop(pUvc, nullptr, nullptr, &pFirst, nullptr, nullptr, nullptr));
            v.push_back(pFirst);
        }
        return v;
    }

    // The unit cube of AddCube, except that the front face runs along
    // (0,0,0) -> (1,0,0) through the vertex m on two edges of its own,
    // while the bottom face keeps the whole edge: the T-junction of two
    // faces built apart.
    struct SplitCube {
        AX_ELEMENT* pM = nullptr;
        AX_ELEMENT* pWhole = nullptr;   // (0,0,0) -> (1,0,0), on the bottom
        AX_ELEMENT* pHalf[2] = {nullptr, nullptr};  // through m, on the front
        AX_ELEMENT* pBottom = nullptr;
        AX_ELEMENT* pFront = nullptr;
    };
    static SplitCube AddSplitCube(BrepBodyBuilder& zBuilder, const BrepPoint3& m)
    {
        SplitCube z;
        AX_ELEMENT* v[8];
        for (int i = 0; i < 8; ++i)
            v[i] = zBuilder.AddVertex({(i % 4 == 1 || i % 4 == 2) ? 1.0 : 0.0, (i % 4 >= 2) ? 1.0 : 0.0,
                                       i >= 4 ? 1.0 : 0.0});
        z.pM = zBuilder.AddVertex(m);
        AX_ELEMENT* e[12];
        for (int i = 0; i < 4; ++i)
            e[i] = zBuilder.AddLineEdge(v[i], v[(i + 1) % 4]);
        for (int i = 0; i < 4; ++i)
            e[4 + i] = zBuilder.AddLineEdge(v[4 + i], v[4 + (i + 1) % 4]);
        for (int i = 0; i < 4; ++i)
            e[8 + i] = zBuilder.AddLineEdge(v[i], v[4 + i]);
        z.pWhole = e[0];
        z.pHalf[0] = zBuilder.AddLineEdge(v[0], z.pM);
        z.pHalf[1] = zBuilder.AddLineEdge(z.pM, v[1]);
        AX_ELEMENT* pShell = zBuilder.AddShell(zBuilder.AddVolume());
        z.pBottom = zBuilder.AddPlanarFace(pShell, {{e[3], -1}, {e[2], -1}, {e[1], -1}, {e[0], -1}});
        zBuilder.AddPlanarFace(pShell, {{e[4], 1}, {e[5], 1}, {e[6], 1}, {e[7], 1}});
        z.pFront = zBuilder.AddPlanarFace(
            pShell, {{z.pHalf[0], 1}, {z.pHalf[1], 1}, {e[9], 1}, {e[4], -1}, {e[8], -1}});
        zBuilder.AddPlanarFace(pShell, {{e[1], 1}, {e[10], 1}, {e[5], -1}, {e[9], -1}});
        zBuilder.AddPlanarFace(pShell, {{e[2], 1}, {e[11], 1}, {e[6], -1}, {e[10], -1}});
        zBuilder.AddPlanarFace(pShell, {{e[3], 1}, {e[8], 1}, {e[7], -1}, {e[11], -1}});
        return z;
    }
};

TEST_F(BreakEdgeByVertexTest, CleanCubeKeepsItsArchive)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    const axtest::BrepHandles zCube = axtest::AddCube(zBuilder);
    const axtest::BrepArchiveBytes vBefore = Archive(pzBody);
    std::vector<AX_ELEMENT*> vTable = zCube.vVertex;
    const Outcome z = Break(zCube.vEdge, &vTable);
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(zCube.vEdge, z.vEdge);
    EXPECT_EQ(zCube.vVertex, vTable);
    EXPECT_TRUE(vBefore == Archive(pzBody));
}

// Every vertex of the cube also lies within the merge distance of the end
// of three edges once the isolated vertex beside the origin corner has
// been merged into it; none of them may be broken off there.
TEST_F(BreakEdgeByVertexTest, VertexBesideAFaceEdgeEndMergesIntoThatEnd)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    const axtest::BrepHandles zCube = axtest::AddCube(zBuilder);
    AX_ELEMENT* pX = zBuilder.AddVertex({0.004, 0.003, 0.0});
    std::vector<AX_ELEMENT*> vTable = zCube.vVertex;
    vTable.push_back(pX);
    const Outcome z = Break(zCube.vEdge, &vTable);
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(zCube.vEdge, z.vEdge);
    // The faces' corner stays where it was and takes the outside vertex in.
    EXPECT_EQ(8, axtest::BrepCount(pzBody, AX_LIST_BODY_VERTEX));
    // Its entry is cleared: the corner has one of its own.
    EXPECT_EQ(nullptr, vTable.back());
    EXPECT_EQ(zCube.vVertex, std::vector<AX_ELEMENT*>(vTable.begin(), vTable.end() - 1));
    EXPECT_EQ(0.0, Distance(At(zCube.vVertex[0]), {0, 0, 0}));
    EXPECT_TRUE(axtest::CheckClosedShell(pzBody));
}

TEST_F(BreakEdgeByVertexTest, CubeWithAVertexOnAnEdgeIsRepaired)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    const SplitCube zCube = AddSplitCube(zBuilder, {0.5, 0.0, 0.0});
    const std::vector<AX_ELEMENT*> vEdge = axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE);
    std::vector<AX_ELEMENT*> vTable = axtest::BrepListOf(pzBody, AX_LIST_BODY_VERTEX);
    ASSERT_EQ(14u, vEdge.size());
    ASSERT_EQ(9u, vTable.size());
    const Outcome z = Break(vEdge, &vTable);
    ASSERT_EQ(0, z.iRc);

    // One edge more: the bottom's edge became two pieces, the others came
    // back as they were, in input order.
    ASSERT_EQ(15u, z.vEdge.size());
    EXPECT_EQ(15, axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(9, axtest::BrepCount(pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_NE(vEdge[0], z.vEdge[0]);
    EXPECT_EQ(std::vector<AX_ELEMENT*>(vEdge.begin() + 1, vEdge.end()),
              std::vector<AX_ELEMENT*>(z.vEdge.begin() + 2, z.vEdge.end()));
    AX_ELEMENT* pJoint = EndOf(z.vEdge[0]);
    EXPECT_EQ(StartOf(z.vEdge[1]), pJoint);
    EXPECT_LT(Distance(At(pJoint), {0.5, 0, 0}), 1e-12);

    // The front face's two edges and the bottom's pieces now meet in that
    // one vertex, which the bottom's loop passes.
    const std::vector<AX_ELEMENT*> vBottom = LoopVertices(axtest::BrepListOf(zCube.pBottom, AX_LIST_FACE_LOOP)[0]);
    EXPECT_EQ(5u, vBottom.size());
    EXPECT_EQ(1, std::count(vBottom.begin(), vBottom.end(), pJoint));
    const std::vector<AX_ELEMENT*> vFront = LoopVertices(axtest::BrepListOf(zCube.pFront, AX_LIST_FACE_LOOP)[0]);
    EXPECT_EQ(1, std::count(vFront.begin(), vFront.end(), pJoint));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(StartOf(z.vEdge[i]), StartOf(zCube.pHalf[i]));
        EXPECT_EQ(EndOf(z.vEdge[i]), EndOf(zCube.pHalf[i]));
    }
    // The table names the vertex that is left.
    EXPECT_EQ(1, std::count(vTable.begin(), vTable.end(), pJoint));
    EXPECT_TRUE(axtest::CheckBodyTopology(pzBody, false));
}

// A wire edge (0,0,0) -> (1,0,0) and one vertex beside it. On a free edge
// the outside vertex survives where it is; the free-edge cases leave the
// refining of its coordinates off.
TEST_F(BreakEdgeByVertexTest, WireEdgeAndOneVertex)
{
    enum Result { BROKEN_AT_W, UNTOUCHED, START_IS_W, END_IS_W };
    struct Case {
        const char* acName;
        BrepPoint3 w;
        Result eResult;
    };
    const Case aCase[] = {
        {"inside", {0.5, 0.005, 0.0}, BROKEN_AT_W},
        {"at the tolerance", {0.5, 0.01, 0.0}, UNTOUCHED},
        {"beyond the tolerance", {0.5, 0.02, 0.0}, UNTOUCHED},
        {"beside the start", {0.004, 0.003, 0.0}, START_IS_W},
        {"beside the end", {0.996, -0.003, 0.0}, END_IS_W},
        {"beyond the end", {1.005, 0.0, 0.0}, END_IS_W},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        _AX_BODY* pzBody = NewBody();
        BrepBodyBuilder zBuilder(pzBody);
        AX_ELEMENT* pS = zBuilder.AddVertex({0, 0, 0});
        AX_ELEMENT* pE = zBuilder.AddVertex({1, 0, 0});
        AX_ELEMENT* pW = zBuilder.AddVertex(c.w);
        AX_ELEMENT* pEdge = zBuilder.AddLineEdge(pS, pE);
        std::vector<AX_ELEMENT*> vTable = {pW};
        const Outcome z = Break({pEdge}, &vTable, -1.0, 0);
        ASSERT_EQ(0, z.iRc);
        ASSERT_EQ(pW, vTable[0]);
        // The outside vertex keeps its place whatever it joined.
        EXPECT_EQ(0.0, Distance(At(pW), c.w));
        switch (c.eResult) {
        case BROKEN_AT_W:
            ASSERT_EQ(2u, z.vEdge.size());
            EXPECT_EQ(pS, StartOf(z.vEdge[0]));
            EXPECT_EQ(pW, EndOf(z.vEdge[0]));
            EXPECT_EQ(pW, StartOf(z.vEdge[1]));
            EXPECT_EQ(pE, EndOf(z.vEdge[1]));
            EXPECT_EQ(3, axtest::BrepCount(pzBody, AX_LIST_BODY_VERTEX));
            break;
        case UNTOUCHED:
        case START_IS_W:
        case END_IS_W:
            ASSERT_EQ(1u, z.vEdge.size());
            EXPECT_EQ(pEdge, z.vEdge[0]);
            EXPECT_EQ(c.eResult == START_IS_W ? pW : pS, StartOf(pEdge));
            EXPECT_EQ(c.eResult == END_IS_W ? pW : pE, EndOf(pEdge));
            EXPECT_EQ(c.eResult == UNTOUCHED ? 3 : 2, axtest::BrepCount(pzBody, AX_LIST_BODY_VERTEX));
            break;
        }
    }
}

// With refining on, a vertex beside an end of the wire edge (farther than
// model tolerance 2 from it) still takes the end's place, and the merged
// vertex is refined onto the edge's line.
TEST_F(BreakEdgeByVertexTest, MergeAtAnEndWithRefining)
{
    for (const BrepPoint3& w : {BrepPoint3{0.004, 0.003, 0.0}, BrepPoint3{0.996, -0.003, 0.0}}) {
        SCOPED_TRACE(w[0]);
        _AX_BODY* pzBody = NewBody();
        BrepBodyBuilder zBuilder(pzBody);
        AX_ELEMENT* pS = zBuilder.AddVertex({0, 0, 0});
        AX_ELEMENT* pE = zBuilder.AddVertex({1, 0, 0});
        AX_ELEMENT* pW = zBuilder.AddVertex(w);
        AX_ELEMENT* pEdge = zBuilder.AddLineEdge(pS, pE);
        std::vector<AX_ELEMENT*> vTable = {pW};
        const Outcome z = Break({pEdge}, &vTable, -1.0, 1);
        ASSERT_EQ(0, z.iRc);
        ASSERT_EQ(1u, z.vEdge.size());
        EXPECT_EQ(pEdge, z.vEdge[0]);
        const bool bStart = w[0] < 0.5;
        EXPECT_EQ(bStart ? pW : pS, StartOf(pEdge));
        EXPECT_EQ(bStart ? pE : pW, EndOf(pEdge));
        EXPECT_EQ(2, axtest::BrepCount(pzBody, AX_LIST_BODY_VERTEX));
        const BrepPoint3 p = At(pW);
        EXPECT_NEAR(0.0, p[1], 1e-9);
        EXPECT_LT(Distance(p, w), 0.01);
    }
}

// Vertices 0.002 beside a wire edge (0,0,0) -> (1,0,0) at the given x,
// listed in that order: the pieces run from the start to the end through
// them in parameter order, each break measured on what is left of the
// edge; break points leaving a piece not longer than the minimum length
// go. The stretched edge runs on a quadratic whose speed grows along it,
// x = t^2, so that parameter and length shares differ.
TEST_F(BreakEdgeByVertexTest, SeveralVerticesBreakInParameterOrder)
{
    struct Case {
        const char* acName;
        std::vector<double> vx;
        double dMinLength;
        std::vector<double> vBreak;  // the x of the joints, in order
        bool bStretched;
    };
    const Case aCase[] = {
        {"listed backwards", {0.7, 0.3}, -1.0, {0.3, 0.7}, false},
        {"three", {0.25, 0.9, 0.5}, 0.0, {0.25, 0.5, 0.9}, false},
        {"three on the stretched edge", {0.25, 0.9, 0.5}, 0.0, {0.25, 0.5, 0.9}, true},
        {"too near the start", {0.3, 0.5}, 0.35, {0.5}, false},
        {"too near the one before", {0.4, 0.5, 0.6}, 0.15, {0.4, 0.6}, false},
        {"too near the one before, stretched", {0.4, 0.5, 0.6}, 0.15, {0.4, 0.6}, true},
        {"last too near the end", {0.5, 0.8}, 0.25, {0.5}, false},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        _AX_BODY* pzBody = NewBody();
        BrepBodyBuilder zBuilder(pzBody);
        AX_ELEMENT* pS = zBuilder.AddVertex({0, 0, 0});
        AX_ELEMENT* pE = zBuilder.AddVertex({1, 0, 0});
        std::vector<AX_ELEMENT*> vTable;
        for (double x : c.vx)
            vTable.push_back(zBuilder.AddVertex({x, 0.002, 0.0}));
        AX_ELEMENT* pEdge = zBuilder.AddLineEdge(pS, pE);
        if (c.bStretched) {
            const double adCpnt[12] = {0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1};
            const double adKnot[6] = {0, 0, 0, 1, 1, 1};
            NW_CURVE* pzCurve = nullptr;
            ASSERT_EQ(0, nwStNURB2(3, 3, adCpnt, adKnot, 3, 0, &pzCurve));
            pzCurve->clsflg = 0;
            ASSERT_EQ(0, ax_ReplaceEdgeGeometry(pEdge, pzCurve));
            nwFreNbs(&pzCurve);
        }
        const Outcome z = Break({pEdge}, &vTable, c.dMinLength, 0);
        ASSERT_EQ(0, z.iRc);
        ASSERT_EQ(c.vBreak.size() + 1, z.vEdge.size());
        EXPECT_EQ(pS, StartOf(z.vEdge.front()));
        EXPECT_EQ(pE, EndOf(z.vEdge.back()));
        for (size_t i = 0; i < c.vBreak.size(); ++i) {
            SCOPED_TRACE(i);
            AX_ELEMENT* pJoint = EndOf(z.vEdge[i]);
            EXPECT_EQ(pJoint, StartOf(z.vEdge[i + 1]));
            EXPECT_NEAR(c.vBreak[i], At(pJoint)[0], 1e-12);
            // Each piece ends on its joint.
            NW_CURVE* pzCurve = nullptr;
            ASSERT_EQ(0, ax_GetEdgeGeometryPtr(z.vEdge[i], &pzCurve));
            const ZB_TOL zTol{1e-9, 1e-18, 1e-9};
            double adEnd[3];
            ASSERT_EQ(0, nwGtPtVc(&zTol, 0, pzCurve->knot[pzCurve->mord + pzCurve->ncpnt - 1], pzCurve, adEnd,
                                  nullptr, nullptr));
            EXPECT_NEAR(c.vBreak[i], adEnd[0], 1e-9);
            EXPECT_NEAR(0.0, adEnd[1], 1e-9);
        }
    }
}

// A degenerate edge gets no break points: the vertex beside its point is
// not merged into it.
TEST_F(BreakEdgeByVertexTest, DegenerateEdgeIsNotBroken)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    AX_ELEMENT* pS = zBuilder.AddVertex({0, 0, 0});
    AX_ELEMENT* pW = zBuilder.AddVertex({0.003, 0, 0});
    AX_ELEMENT* pEdge = zBuilder.AddLineEdge(pS, pS);
    AX_ELEMENT* pCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
    ASSERT_EQ(0, ax_SetCurveDegenFlag(pCurve, 1));
    std::vector<AX_ELEMENT*> vTable = {pW};
    const Outcome z = Break({pEdge}, &vTable);
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pEdge}, z.vEdge);
    EXPECT_EQ(pS, StartOf(pEdge));
    EXPECT_EQ(2, axtest::BrepCount(pzBody, AX_LIST_BODY_VERTEX));
}

// A vertex W beside the start S of a wire edge (0,0,0) -> (1,0,0), both
// bounding a second edge C: merging them would collapse C when it is
// open; a closed C (a loop out to (0.5,0.5,0) and back to W, 0.0005 from
// S) survives as a loop edge on W.
TEST_F(BreakEdgeByVertexTest, EndsOfOneEdgeMergeOnlyWhenItIsClosed)
{
    for (bool bClosed : {false, true}) {
        SCOPED_TRACE(bClosed ? "closed" : "open");
        _AX_BODY* pzBody = NewBody();
        BrepBodyBuilder zBuilder(pzBody);
        const BrepPoint3 w = bClosed ? BrepPoint3{0.0005, 0.0, 0.0} : BrepPoint3{0.004, 0.003, 0.0};
        AX_ELEMENT* pS = zBuilder.AddVertex({0, 0, 0});
        AX_ELEMENT* pE = zBuilder.AddVertex({1, 0, 0});
        AX_ELEMENT* pW = zBuilder.AddVertex(w);
        AX_ELEMENT* pEdge = zBuilder.AddLineEdge(pS, pE);
        AX_ELEMENT* pC = zBuilder.AddLineEdge(pS, pW);
        if (bClosed) {
            const double adCpnt[16] = {0, 0, 0, 1, 0, 0.5, 0, 1, 0.5, 0.5, 0, 1, w[0], w[1], w[2], 1};
            const double adKnot[6] = {0, 0, 1.0 / 3.0, 2.0 / 3.0, 1, 1};
            NW_CURVE* pzLoop = nullptr;
            ASSERT_EQ(0, nwStNURB2(2, 4, adCpnt, adKnot, 3, 0, &pzLoop));
            pzLoop->clsflg = 1;
            ASSERT_EQ(0, ax_ReplaceEdgeGeometry(pC, pzLoop));
            nwFreNbs(&pzLoop);
        }
        std::vector<AX_ELEMENT*> vTable = {pW};
        const Outcome z = Break({pEdge}, &vTable, -1.0, 0);
        ASSERT_EQ(0, z.iRc);
        ASSERT_EQ(std::vector<AX_ELEMENT*>{pEdge}, z.vEdge);
        // On the free edge the outside vertex takes the start.
        AX_ELEMENT* pStart = bClosed ? pW : pS;
        EXPECT_EQ(pStart, StartOf(pEdge));
        EXPECT_EQ(pStart, StartOf(pC));
        EXPECT_EQ(pW, EndOf(pC));
        EXPECT_EQ(bClosed ? 2 : 3, axtest::BrepCount(pzBody, AX_LIST_BODY_VERTEX));
    }
}

TEST_F(BreakEdgeByVertexTest, ForbiddenEdgesAndVerticesAreLeftAlone)
{
    for (bool bEdge : {true, false}) {
        SCOPED_TRACE(bEdge ? "edge" : "vertex");
        _AX_BODY* pzBody = NewBody();
        BrepBodyBuilder zBuilder(pzBody);
        AX_ELEMENT* pS = zBuilder.AddVertex({0, 0, 0});
        AX_ELEMENT* pE = zBuilder.AddVertex({1, 0, 0});
        AX_ELEMENT* pW = zBuilder.AddVertex({0.5, 0.005, 0.0});
        AX_ELEMENT* pEdge = zBuilder.AddLineEdge(pS, pE);
        ASSERT_EQ(0, ax_MarkForbidChangeElement(bEdge ? pEdge : pW, AX_FORBID_TYPE_PLAIN));
        std::vector<AX_ELEMENT*> vTable = {pW};
        const Outcome z = Break({pEdge}, &vTable);
        ASSERT_EQ(0, z.iRc);
        EXPECT_EQ(bEdge ? std::vector<AX_ELEMENT*>{} : std::vector<AX_ELEMENT*>{pEdge}, z.vEdge);
        EXPECT_EQ(1, axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE));
        EXPECT_EQ(pS, StartOf(pEdge));
        EXPECT_EQ(pE, EndOf(pEdge));
    }
}

// With 64 vertices and more the candidates come from a grid; a lattice of
// 81 vertices, one row of which lies on the edge, must give what testing
// every vertex gives: the nine on the edge, in order.
TEST_F(BreakEdgeByVertexTest, GridFindsTheSameVerticesAsTestingEveryOne)
{
    for (int nRow : {9, 3}) {
        SCOPED_TRACE(nRow);
        _AX_BODY* pzBody = NewBody();
        BrepBodyBuilder zBuilder(pzBody);
        AX_ELEMENT* pS = zBuilder.AddVertex({0, 0, 0});
        AX_ELEMENT* pE = zBuilder.AddVertex({1, 0, 0});
        std::vector<AX_ELEMENT*> vTable;
        for (int j = nRow - 1; j >= 0; --j)
            for (int i = 8; i >= 0; --i)
                vTable.push_back(zBuilder.AddVertex({(i + 0.5) / 9.0, j * 0.125, 0.0}));
        AX_ELEMENT* pEdge = zBuilder.AddLineEdge(pS, pE);
        const Outcome z = Break({pEdge}, &vTable);
        ASSERT_EQ(0, z.iRc);
        ASSERT_EQ(10u, z.vEdge.size());
        for (int i = 0; i < 9; ++i)
            EXPECT_NEAR((i + 0.5) / 9.0, At(EndOf(z.vEdge[i]))[0], 1e-12) << i;
    }
}

TEST_F(BreakEdgeByVertexTest, BadInputIsRefusedAndTheThreadTolerancesComeBack)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    AX_ELEMENT* pS = zBuilder.AddVertex({0, 0, 0});
    AX_ELEMENT* pE = zBuilder.AddVertex({1, 0, 0});
    AX_ELEMENT* pEdge = zBuilder.AddLineEdge(pS, pE);
    const NfThreadTolGuard zRestore;
    const double adPair[2] = {3e-6, 1e-13};
    ASSERT_EQ(0, nfSetTol(adPair, 4e-6));
    AX_ELEMENT* apzNull[1] = {nullptr};
    std::vector<AX_ELEMENT*> vTable = {pS};
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(11, ax_BreakEdgeByVertexAll(1, nullptr, 1, vTable.data(), 0, &n, &apz));
    EXPECT_EQ(11, ax_BreakEdgeByVertexAll(1, apzNull, 1, vTable.data(), 0, &n, &apz));
    EXPECT_EQ(13, ax_BreakEdgeByVertexAll(1, &pEdge, 1, nullptr, 0, &n, &apz));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
    // A null table entry is passed over.
    EXPECT_EQ(0, ax_BreakEdgeByVertexAll(1, &pEdge, 1, apzNull, 0, &n, &apz));
    EXPECT_EQ(1, n);
    void* pv = apz;
    ax_free(&pv);
    double adNow[2] = {0, 0}, dFit = 0.0;
    ASSERT_EQ(0, nfGetTol(adNow, &dFit));
    EXPECT_EQ(3e-6, adNow[0]);
    EXPECT_EQ(1e-13, adNow[1]);
    EXPECT_EQ(4e-6, dFit);
}

} // namespace
