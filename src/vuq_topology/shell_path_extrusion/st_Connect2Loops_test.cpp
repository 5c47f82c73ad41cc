/*
 * Tests the ruled side faces on pairs of planar faces, and the two helpers that make and find the
 * bridge edges on single vertices. A Shape describes the bottom loop; NewPair builds it twice, the
 * second time shifted, and records the highest edge and face ids; Connect then runs the code under
 * test. The ids must be recorded before Connect, since the checks use them to tell new elements
 * from old. The vertex tests start from one bare plane and add their own vertices and edges.
 */
#include "vuq_topology/shell_path_extrusion/st_Connect2Loops.h"

#include "vuq_topology/shell_path_extrusion/ShellPathExtrusionTestSupport.h"
#include "vuq_topology/shell_path_extrusion/ax_CreateLineBetweenVertices.h"
#include "vuq_topology/shell_path_extrusion/ax_GetCommonEdgeOfTwoVertices.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using tjtest::P3;

P3 Plus(const P3& a, const P3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }

// A bottom face in z = 0 and its copy moved by a translation, each its own
// face with one loop: the bottom's edges are the shape's edges 0 .. n-1,
// the top's n .. 2n-1 in the same order, directions and senses.
struct Shape {
    std::vector<P3> vVertex;
    // Start, end and curve maker of each bottom edge, and its sense in the
    // loop.
    struct Edge {
        // Indices into vVertex in the edge's own direction, which is against the loop when iSense
        // is -1.
        int iStart, iEnd;
        // Called once with a zero shift for the bottom edge and once with the translation for the
        // top one, so both get the same order, point count and knots.
        std::function<NW_CURVE*(const P3& zShift)> fCurve;
        int iSense;
        bool bDegenerate;
    };
    std::vector<Edge> vEdge;
};

NW_CURVE* LineOf(const P3& a, const P3& b) { return uvtest::Line(a, b); }

// Side i joins corner i to corner (i + 1) % 4. With bReversedSide, side 1 is stored from corner 2
// to corner 1 with sense -1, so the loop still runs round the square in one direction while one
// edge points the other way.
Shape Square(bool bReversedSide)
{
    Shape z;
    z.vVertex = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    for (int i = 0; i < 4; ++i) {
        const int a = i, b = (i + 1) % 4;
        const bool bRev = bReversedSide && i == 1;
        const P3 pa = z.vVertex[bRev ? b : a], pb = z.vVertex[bRev ? a : b];
        // The points are captured by value because the maker is called after this loop's locals
        // are gone.
        z.vEdge.push_back({bRev ? b : a, bRev ? a : b, [pa, pb](const P3& s) { return LineOf(Plus(pa, s), Plus(pb, s)); },
                           bRev ? -1 : 1, false});
    }
    return z;
}

// The half disc of radius 5 above the x axis: the diameter from (-5, 0)
// and the arc back from (5, 0).
Shape HalfDisc()
{
    Shape z;
    z.vVertex = {{-5, 0, 0}, {5, 0, 0}};
    z.vEdge.push_back({0, 1, [](const P3& s) { return LineOf(Plus({-5, 0, 0}, s), Plus({5, 0, 0}, s)); }, 1, false});
    // The arc starts at angle 0, which is (5, 0), and ends at pi, which is (-5, 0); hence vertex 1
    // comes before vertex 0.
    z.vEdge.push_back({1, 0, [](const P3& s) { return geotest::Arc({s[0], s[1], s[2]}, 5, 0, M_PI, 2).release(); }, 1,
                       false});
    return z;
}

// The square with a degenerate edge at corner 1 between sides 0 and 1.
Shape SquareWithPole()
{
    Shape z = Square(false);
    const P3 p = z.vVertex[1];
    // The pole takes index 1 and starts and ends at corner 1, so the later sides move up by one.
    // The shape then has five edges but still four vertices.
    z.vEdge.insert(z.vEdge.begin() + 1, {1, 1, [p](const P3& s) { return LineOf(Plus(p, s), Plus(p, s)); }, 1, true});
    return z;
}

// Fixture holding one bottom and top pair at a time. Top edge i sits in m_vEdge at i plus the
// number of bottom edges, and the tests rely on that offset.
class RuledSideFacesTest : public spetest::DivisionFixture {
public:
    // The two faces; the top's vertices are the bottom's moved by zShift.
    void NewPair(const Shape& z, const P3& zShift)
    {
        // The top's vertices follow the bottom's, and so do its edges. For the square, top side 0
        // is edge 4 and runs from vertex 4 to vertex 5.
        const size_t nV = z.vVertex.size(), nE = z.vEdge.size();
        std::vector<P3> vVertex = z.vVertex;
        for (const P3& p : z.vVertex)
            vVertex.push_back(Plus(p, zShift));
        std::vector<uvtest::EdgeDef> vEdge;
        for (int iTop = 0; iTop < 2; ++iTop)
            for (const Shape::Edge& e : z.vEdge)
                vEdge.push_back({e.iStart + iTop * static_cast<int>(nV), e.iEnd + iTop * static_cast<int>(nV),
                                 e.fCurve(iTop ? zShift : P3{0, 0, 0}), e.bDegenerate});
        // Nested as face, loop, edge use; each face gets a single loop.
        std::vector<std::vector<std::vector<uvtest::EdgeUse>>> vFace(2);
        for (int iTop = 0; iTop < 2; ++iTop) {
            vFace[iTop].emplace_back();
            for (size_t i = 0; i < nE; ++i)
                vFace[iTop][0].push_back({static_cast<int>(i + iTop * nE), z.vEdge[i].iSense});
        }
        // Both planes span -20 to 20 in x and y, which leaves room for the oblique shift, so only
        // the z part of the shift has to go into the top plane.
        m_pzBody = NewFaces({geotest::Plane({-20, -20, 0}, {40, 0, 0}, {0, 40, 0}).release(),
                             geotest::Plane({-20, -20, zShift[2]}, {40, 0, 0}, {0, 40, 0}).release()},
                            vVertex, vEdge, vFace);
        // Taken last, when the edges and faces of both loops exist, so that any higher id belongs
        // to something made afterwards.
        m_nEdgeBefore = MaxEdgeId();
        m_nFaceBefore = MaxFaceId();
    }
    AX_ELEMENT* EdgeAt(int i) const { return m_vEdge.at(i); }
    AX_ELEMENT* LoopOf(int iFace) const { return axtest::BrepListOf(m_vFaces.at(iFace), AX_LIST_FACE_LOOP).at(0); }
    static int MaxEdgeId()
    {
        int i = 0;
        // EXPECT rather than ASSERT, because ASSERT can only be used in functions that return
        // void.
        EXPECT_EQ(0, ax_mxegid2(&i));
        return i;
    }
    int Connect(const P3& zTrans, st_ElementIdSet& zFaces)
    {
        // The bottom face doubles as the prototype.
        return st_Connect2Loops(zTrans.data(), m_vFaces[0], LoopOf(0), LoopOf(1), zFaces);
    }

    int m_nEdgeBefore = 0;
    int m_nFaceBefore = 0;
};

struct SideCase {
    std::string strName;
    std::function<Shape()> fShape;
    P3 zTrans;
    std::vector<double> vdArea;  // per side face, in loop order
    // One bridge per vertex of the bottom loop, not per edge: the square with a pole has five
    // edges but needs four bridges.
    int nBridge;
};

// One ruled face per pair of edges: bounded by the bottom edge at u = 1,
// the bridge at the loop's end, the top edge at u = 0 and the bridge at the
// start, with the senses and boundary flags of that order; the faces close
// up, lie on their surfaces, have the areas worked by hand and share their
// bridges, one per vertex pair.
TEST_F(RuledSideFacesTest, SideFacesJoinCorrespondingEdges)
{
    // The cross product is (0, -50, 10), of length about 50.99.
    const double dSideX = std::sqrt(50.0 * 50.0 + 10.0 * 10.0);  // |(10, 0, 0) x (2, 1, 5)|
    // The cross product is (50, 0, -20), of length about 53.85.
    const double dSideY = std::sqrt(50.0 * 50.0 + 20.0 * 20.0);  // |(0, 10, 0) x (2, 1, 5)|
    // Upright sides have the area of edge length times height: 10 * 5 = 50 for the square, 10 * 4
    // = 40 for the diameter and 5 * pi * 4 = 20 * pi for the arc.
    const std::vector<SideCase> vCase = {
        {"square", [] { return Square(false); }, {0, 0, 5}, {50, 50, 50, 50}, 4},
        {"square, one side against its edge", [] { return Square(true); }, {0, 0, 5}, {50, 50, 50, 50}, 4},
        {"square, oblique", [] { return Square(false); }, {2, 1, 5}, {dSideX, dSideY, dSideX, dSideY}, 4},
        {"half disc", HalfDisc, {0, 0, 4}, {40, 20 * M_PI}, 2},
        {"square with a pole", SquareWithPole, {0, 0, 5}, {50, 50, 50, 50}, 4},
    };
    for (const SideCase& c : vCase) {
        SCOPED_TRACE(c.strName);
        const Shape zShape = c.fShape();
        NewPair(zShape, c.zTrans);
        // Read before connecting, to be compared with the same list afterwards.
        const std::vector<AX_ELEMENT*> vBottomUvc = axtest::BrepListOf(LoopOf(0), AX_LIST_LOOP_UVC);
        st_ElementIdSet zFaces;
        ASSERT_EQ(0, Connect(c.zTrans, zFaces));
        ASSERT_EQ(c.vdArea.size(), zFaces.size());
        // An exact count: a bridge made twice instead of shared would push the highest id further
        // up.
        EXPECT_EQ(m_nEdgeBefore + c.nBridge, MaxEdgeId());

        std::map<int, int> zBridgeUses;  // bridge edge id -> UV curves on it
        // Counts faces while i counts edges. The two part at the pole, which gets no face: there
        // edge 2 belongs to face 1.
        size_t iSide = 0;
        for (size_t i = 0; i < zShape.vEdge.size(); ++i) {
            if (zShape.vEdge[i].bDegenerate)
                continue;
            SCOPED_TRACE(iSide);
            // Relies on the set running through the faces in the order they were made, which is
            // the order of the bottom loop.
            AX_ELEMENT* pzFace = *std::next(zFaces.begin(), static_cast<long>(iSide));
            const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP);
            ASSERT_EQ(1u, vLoop.size());
            const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(vLoop[0], AX_LIST_LOOP_UVC);
            ASSERT_EQ(4u, vUvc.size());
            std::array<AX_ELEMENT*, 4> apzEdge{};
            std::array<int, 4> aiSense{}, aiBnd{};
            for (int k = 0; k < 4; ++k) {
                ASSERT_EQ(0, ax_GetUvcEdge(vUvc[k], &apzEdge[k]));
                ASSERT_EQ(0, ax_GetUvcDirectionFlag(vUvc[k], &aiSense[k]));
                ASSERT_EQ(0, ax_GetUvcBndFlag(vUvc[k], &aiBnd[k]));
            }
            const int s0 = zShape.vEdge[i].iSense;
            EXPECT_EQ(m_vEdge[i], apzEdge[0]);
            EXPECT_EQ(m_vEdge[i + zShape.vEdge.size()], apzEdge[2]);
            // For the side stored against its loop s0 is -1, giving -1, 1, 1, -1. The bridge
            // senses stay 1 and -1 even for a shared bridge, because each bridge was made running
            // from bottom to top.
            EXPECT_EQ((std::array<int, 4>{s0, 1, -s0, -1}), aiSense);
            // The numbers of the BND_ constants, which are local to the tested source: u end, v
            // end, u start, v start.
            EXPECT_EQ((std::array<int, 4>{4, 2, 3, 1}), aiBnd);
            for (int k : {1, 3}) {
                // The bridges must be new edges, not ones belonging to the two loops.
                EXPECT_GT(IdOf(apzEdge[k]), m_nEdgeBefore);
                // All side faces exist by now, so either visit to a shared bridge stores the same
                // count.
                zBridgeUses[IdOf(apzEdge[k])] = static_cast<int>(axtest::BrepListOf(apzEdge[k], AX_LIST_EDGE_UVC).size());
            }

            // u = 1 the bottom, u = 0 the top, rulings straight along u.
            NF_SURFACE* pzSurface = nullptr;
            ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
            const ZB_TOL zTol{1e-9, 1e-18, 1e-9};
            for (double v : {0.0, 0.3, 0.5, 1.0}) {
                // Maps v from 0 .. 1 to the valid range of the knot vector, which comes from the
                // edge's curve and need not be 0 .. 1. With order 2 and two points the range runs
                // from vknot[1] to vknot[2].
                const double t = pzSurface->vknot[pzSurface->vord - 1] +
                                 v * (pzSurface->vknot[pzSurface->vcpnt] - pzSurface->vknot[pzSurface->vord - 1]);
                P3 p0{}, p1{}, pm{};
                ASSERT_EQ(0, nfGtPtVc(&zTol, 0, 0.0, t, pzSurface, p0.data(), nullptr, nullptr));
                ASSERT_EQ(0, nfGtPtVc(&zTol, 0, 1.0, t, pzSurface, p1.data(), nullptr, nullptr));
                ASSERT_EQ(0, nfGtPtVc(&zTol, 0, 0.5, t, pzSurface, pm.data(), nullptr, nullptr));
                for (int k = 0; k < 3; ++k) {
                    // Moving the bottom point by the translation must give the top point at the
                    // same v; this would fail if the two rows were swapped or one curve ran
                    // backwards.
                    EXPECT_NEAR(p1[k] + c.zTrans[k], p0[k], 1e-9);
                    // The middle of each ruling must be the mean of its ends, which checks that u
                    // is linear.
                    EXPECT_NEAR((p0[k] + p1[k]) / 2, pm[k], 1e-9);
                }
                EXPECT_NEAR(0.0, p1[2], 1e-9);
            }
            ExpectCleanFace(pzFace, true);
            // The area may differ by one percent, so by 0.5 for a side of 50.
            EXPECT_NEAR(c.vdArea[iSide], Area(pzFace), 0.01 * c.vdArea[iSide]);
            ++iSide;
        }
        // A closed ring: every bridge bounds two side faces.
        EXPECT_EQ(static_cast<size_t>(c.nBridge), zBridgeUses.size());
        // One use by the face that ends at the bridge and one by the face that starts there.
        for (const auto& z : zBridgeUses)
            EXPECT_EQ(2, z.second) << "bridge " << z.first;
        // The bottom loop is as it was.
        EXPECT_EQ(vBottomUvc, axtest::BrepListOf(LoopOf(0), AX_LIST_LOOP_UVC));
    }
}

struct FailCase {
    std::string strName;
    // Gets the fixture as an argument so that each case can build its pair and then spoil it.
    std::function<void(RuledSideFacesTest*)> fBuild;
    P3 zTrans;
    // The function and the text that the log must hold for the step that refuses the loops.
    const char* acName;
    const char* acText;
};

// Loops that do not correspond fail under the step that found it, before
// any side face is made (each bad pair comes first in its loop).
TEST_F(RuledSideFacesTest, LoopsThatDoNotCorrespondAreRefused)
{
    const std::vector<FailCase> vCase = {
        {"three against four", [](RuledSideFacesTest* p) {
             Shape z = Square(false);
             p->NewPair(z, {0, 0, 5});
             // The top loop loses its last UV curve.
             const std::vector<AX_ELEMENT*> v = axtest::BrepListOf(p->LoopOf(1), AX_LIST_LOOP_UVC);
             // Leaves four bottom curves against three top ones, so the count check fails before
             // any pair is looked at.
             EXPECT_EQ(0, ax_deluvc(1, v.back()));
         },
         {0, 0, 5}, "st_Connect2Loops", "nUvc0 != nUvc1"},
        {"moved otherwise", [](RuledSideFacesTest* p) { p->NewPair(Square(false), {0, 0, 5}); }, {0, 0, 6},
         "st_IsConnectable", "dDiff > dTolCoinc"},
        {"degenerate against a curve", [](RuledSideFacesTest* p) {
             p->NewPair(Square(false), {0, 0, 5});
             // Edge 4 is the top's first side, so the very first pair has a degenerate curve on
             // one side only.
             SetDegenerate(p->EdgeAt(4));
         },
         {0, 0, 5}, "st_IsConnectable", "eDeg0 != eDeg1"},
        {"top curve of another order", [](RuledSideFacesTest* p) {
             Shape z = Square(false);
             p->NewPair(z, {0, 0, 5});
             // The same line as a quadratic.
             const double ad[12] = {0, 0, 5, 1, 5, 0, 5, 1, 10, 0, 5, 1};
             // Three points and six knots against two points and four knots for the line. The
             // vertices are untouched, so the pair passes st_IsConnectable and is refused only
             // when the curve layouts are compared.
             const double adKnot[6] = {0, 0, 0, 1, 1, 1};
             NW_CURVE* pz = nullptr;
             EXPECT_EQ(0, nwStNURB2(3, 3, ad, adKnot, 3, 0, &pz));
             axtest::BrepObjectOf<mox::KxmBrepEdge>(p->EdgeAt(4))->GetCurve()->SetCurveForVuqInternalUse(pz);
         },
         {0, 0, 5}, "st_Connect2Uvcs", "st_IsSameLayout"},
    };
    for (const FailCase& c : vCase) {
        SCOPED_TRACE(c.strName);
        c.fBuild(this);
        // Opened after the pair is built, so that the messages looked for come from Connect.
        QrvErrorLogScope zLog;
        st_ElementIdSet zFaces;
        EXPECT_EQ(99, Connect(c.zTrans, zFaces));
        EXPECT_TRUE(zLog.Has(c.acName, c.acText));
        // The outer function logs as well, because it raises again when a step returns non-zero.
        EXPECT_TRUE(zLog.Has("st_Connect2Loops", ""));
        EXPECT_TRUE(zFaces.empty());
        // Only faces are compared. In the last case the bridges are made before the curves are
        // compared, so the highest edge id may have grown.
        EXPECT_EQ(m_nFaceBefore, MaxFaceId());
    }
}

// Fixture for the two helpers behind the bridges: making a line between vertices and finding the
// edges two vertices share.
class VertexLineTest : public spetest::DivisionFixture {
protected:
    AX_ELEMENT* NewVertex(const P3& p)
    {
        vuq::KelBrepFactory f;
        return f.CreateVertex(p.data(), nullptr);
    }
    void SetUp() override
    {
        spetest::DivisionFixture::SetUp();
        // One plane without vertices, edges or loops, so each test adds exactly the vertices it
        // needs.
        m_pzBody = NewFaces(geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0}).release(), {}, {}, {});
    }
};

// Vertices closer than the merge distance become one when asked; otherwise
// a straight edge with the next id joins them.
TEST_F(VertexLineTest, CreateLineMergesOrJoins)
{
    struct Case {
        std::string strName;
        double dGap, dMerge;
        // Merging needs both this flag and a gap below dMerge: 1e-4 merges at 1e-3 but not at
        // 1e-5.
        int bMerge;
        bool bMerged;
    };
    const std::vector<Case> vCase = {
        {"merged", 1e-4, 1e-3, 1, true},
        {"too far to merge", 1e-4, 1e-5, 1, false},
        {"no merge asked", 1e-4, 1e-3, 0, false},
        {"far apart", 3.0, 1e-3, 1, false},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.strName);
        const P3 a{1, 2, 3}, b{1 + c.dGap, 2, 3};
        AX_ELEMENT* pzA = NewVertex(a);
        AX_ELEMENT* pzB = NewVertex(b);
        int32_t iIdB = -1;
        // The id is read now because a merge clears pzB, and the id is then the only way left to
        // ask whether the vertex still exists.
        ASSERT_EQ(0, ax_getidx(pzB, &iIdB));
        int iEdgeId = 0;
        ASSERT_EQ(0, ax_mxegid2(&iEdgeId));
        // Any non-null value will do. It shows that a merge really sets the edge to null rather
        // than leaving the argument as it came.
        AX_ELEMENT* pzEdge = reinterpret_cast<AX_ELEMENT*>(&iEdgeId);
        ASSERT_EQ(0, ax_CreateLineBetweenVertices(c.dMerge, pzA, &pzB, c.bMerge, &pzEdge));
        AX_ELEMENT* pzFound = nullptr;
        if (c.bMerged) {
            EXPECT_EQ(nullptr, pzEdge);
            EXPECT_EQ(nullptr, pzB);
            // The lookup by id must fail, so the second vertex is gone from the body and not
            // merely cleared in the caller.
            EXPECT_NE(0, ax_ckvxid(iIdB, &pzFound));
            continue;
        }
        ASSERT_NE(nullptr, pzEdge);
        EXPECT_EQ(iEdgeId + 1, IdOf(pzEdge));
        EXPECT_EQ(0, ax_ckvxid(iIdB, &pzFound));
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd));
        // The edge runs from the first vertex to the second, which is what lets st_GetBridgeEdge
        // report sense 1 for a bridge it has just made.
        EXPECT_EQ(pzA, pzStart);
        EXPECT_EQ(pzB, pzEnd);
        NW_CURVE* pzCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pzCurve));
        EXPECT_EQ(2, pzCurve->mord);
        for (double t : {0.0, 0.5, 1.0}) {
            // The line's parameter runs from 0 to 1 evenly: with a gap of 3, t = 0.5 gives x =
            // 2.5.
            const P3 p = tjtest::PointAt(pzCurve, t);
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(a[k] + t * (b[k] - a[k]), p[k], 1e-12);
        }
    }
}

TEST_F(VertexLineTest, CreateLineRefusesBadInput)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzA = NewVertex({0, 0, 0});
    AX_ELEMENT* pzB = NewVertex({0, 0, 0});
    AX_ELEMENT* pzNull = nullptr;
    AX_ELEMENT* pzEdge = nullptr;
    // Two vertices at one place, not merged: no edge of no length.
    EXPECT_EQ(99, ax_CreateLineBetweenVertices(1e-3, pzA, &pzB, 0, &pzEdge));
    EXPECT_EQ(nullptr, pzEdge);
    EXPECT_TRUE(zLog.Has("ax_CreateLineBetweenVertices", "dDist > 0.0"));
    // A null second vertex is refused even though merging is asked for.
    EXPECT_EQ(99, ax_CreateLineBetweenVertices(1e-3, pzA, &pzNull, 1, &pzEdge));
    EXPECT_EQ(99, ax_CreateLineBetweenVertices(1e-3, pzA, &pzB, 1, nullptr));
    // The call without an edge output was refused before merging; otherwise the two coincident
    // vertices would have become one and pzB would be null.
    EXPECT_NE(nullptr, pzB);
}

// The common edges of two vertices, in id order; none for one vertex given
// twice, whose array is left alone.
TEST_F(VertexLineTest, CommonEdgesOfTwoVertices)
{
    AX_ELEMENT* pzA = NewVertex({0, 0, 0});
    AX_ELEMENT* pzB = NewVertex({4, 0, 0});
    AX_ELEMENT* pzC = NewVertex({0, 4, 0});
    vuq::KelBrepFactory f;
    NW_CURVE* pzLine = uvtest::Line({0, 0, 0}, {4, 0, 0});
    NW_CURVE* pzBack = uvtest::Line({4, 0, 0}, {0, 0, 0});
    NW_CURVE* pzSide = uvtest::Line({0, 0, 0}, {0, 4, 0});
    // Two edges of opposite direction between the same vertices, and below a third that shares
    // only one of them. Both of the first two count as common whichever vertex is named first.
    AX_ELEMENT* pzAB = f.CreateEdge(pzLine, pzA, pzB, nullptr);
    AX_ELEMENT* pzBA = f.CreateEdge(pzBack, pzB, pzA, nullptr);
    f.CreateEdge(pzSide, pzA, pzC, nullptr);
    // The curves remain the test's to free, and they are freed only after the edges have been made
    // from them.
    nwFreNbs(&pzLine);
    nwFreNbs(&pzBack);
    nwFreNbs(&pzSide);

    struct Case {
        std::string strName;
        AX_ELEMENT* pz1;
        AX_ELEMENT* pz2;
        std::vector<AX_ELEMENT*> vExpected;
    };
    const std::vector<Case> vCase = {
        {"two edges", pzA, pzB, {pzAB, pzBA}},
        {"two edges, other order", pzB, pzA, {pzAB, pzBA}},
        {"none", pzB, pzC, {}},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.strName);
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetCommonEdgeOfTwoVertices(c.pz1, c.pz2, &n, &apz));
        EXPECT_EQ(c.vExpected, std::vector<AX_ELEMENT*>(apz, apz + n));
        // ax_free takes the address of a void pointer, so the array goes through a copy of that
        // type.
        void* pv = apz;
        ax_free(&pv);
        n = -1;
        // With no array asked for, the call still gives the count and there is nothing to free.
        ASSERT_EQ(0, ax_GetCommonEdgeOfTwoVertices(c.pz1, c.pz2, &n, nullptr));
        EXPECT_EQ(static_cast<int>(c.vExpected.size()), n);
    }
    int n = -1;
    // The address of n serves only as a recognisable non-null value, to show that the pointer is
    // not written when the count is 0.
    AX_ELEMENT** apzUntouched = reinterpret_cast<AX_ELEMENT**>(&n);
    ASSERT_EQ(0, ax_GetCommonEdgeOfTwoVertices(pzA, pzA, &n, &apzUntouched));
    EXPECT_EQ(0, n);
    EXPECT_EQ(reinterpret_cast<AX_ELEMENT**>(&n), apzUntouched);

    QrvErrorLogScope zLog;
    // The count output is required, unlike the array, and a null vertex is refused as well.
    EXPECT_EQ(99, ax_GetCommonEdgeOfTwoVertices(pzA, pzB, nullptr, nullptr));
    EXPECT_TRUE(zLog.Has("ax_GetCommonEdgeOfTwoVertices", "pnEdge != 0"));
    EXPECT_EQ(99, ax_GetCommonEdgeOfTwoVertices(pzA, nullptr, &n, nullptr));
}

} // namespace
