/*
 * Runs the trimming of free boundary edges on small factory bodies and checks which edges a face's
 * loop holds afterwards. Build sets up face A with two shared and two free sides, plus a neighbour
 * in a second shell whose free edges may offer another way from v2 to v4. A test then calls the
 * body entry or the face entry and reads A's loop back. A completed swap shows in A's loop naming
 * the neighbour's edges and in two faces on each of them; the whole-body tests also find the two
 * shells become one. Further cases cover loops that must stay, refused arguments and a closed
 * cube.
 */
#include "vuq_cleaner/topology_repair/ax_TrimSuperfluousFreeEdgeAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/items/duplicates/DuplicateBodyTestSupport.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_CurrentBody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace axtest;
using Elements = std::vector<AX_ELEMENT*>;

// A unit square A on z = 0 (v1 (0,0), v2 (1,0), v3 (1,1), v4 (0,1)) whose
// sides v1-v2 and v4-v1 it shares with walls hanging below it; its sides
// v2-v3 and v3-v4 are free. Over it stands a face B on the plane x + y = 1
// in a shell of its own, whose free bottom edge runs from v2 to v4 across
// A. Instead of B there may be two walls under A whose free top edges
// repeat A's free sides v2-v3-v4, or two walls over A whose free bottom
// edges repeat its shared sides v1-v2 and v4-v1.
class TrimSuperfluousFreeEdgeTest : public BrepBodyFixture {
protected:
    // The three neighbours differ in the path they offer from v2 to v4: one edge straight across
    // A, two edges lying on the run itself, or two edges lying on the sides that stay.
    enum Neighbour { DIAGONAL, FREE_COPIES, SHARED_COPIES };
    void Build(Neighbour eNeighbour, bool bNotch = false)
    {
        // An edge along A's boundary is inside only within a UV tolerance.
        ASSERT_EQ(0, ax_SetModelUVTolerance(m_pzModel, 0, 1e-6));
        ASSERT_EQ(0, ax_SetModelUVTolerance(m_pzModel, 1, 1e-6));
        m_pzBody = NewBody();
        BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* pVolume = b.AddVolume();
        AX_ELEMENT* pShellA = b.AddShell(pVolume);
        AX_ELEMENT* pShellB = b.AddShell(pVolume);
        AX_ELEMENT* v1 = b.AddVertex({0, 0, 0});
        AX_ELEMENT* v2 = b.AddVertex({1, 0, 0});
        AX_ELEMENT* v3 = b.AddVertex({1, 1, 0});
        AX_ELEMENT* v4 = b.AddVertex({0, 1, 0});
        m_e12 = b.AddLineEdge(v1, v2);
        m_e23 = b.AddLineEdge(v2, v3);
        m_e34 = b.AddLineEdge(v3, v4);
        m_e41 = b.AddLineEdge(v4, v1);
        // All four uses run forward, v1 to v2 to v3 to v4, so the loop is counter-clockwise in z =
        // 0 and encloses an area of 1.
        m_pFaceA = b.AddPlanarFace(pShellA, {{m_e12, 1}, {m_e23, 1}, {m_e34, 1}, {m_e41, 1}});
        if (bNotch) {
            // An inner loop of A that runs back along the free side v2-v3.
            AX_ELEMENT* m = b.AddVertex({0.8, 0.5, 0});
            AX_ELEMENT* e2m = b.AddLineEdge(v2, m);
            AX_ELEMENT* em3 = b.AddLineEdge(m, v3);
            // The loop runs v3, v2, m and back to v3, clockwise and so opposite to the outer loop.
            // It gives m_e23 a second use that belongs to the same face.
            m_pInner = b.AddLoop(m_pFaceA, {{m_e23, -1}, {e2m, 1}, {em3, 1}}, 1);
            m_iE2m = BrepIdOf(e2m);
        }
        // Wall on y = 0 below e12.
        AX_ELEMENT* c1 = b.AddVertex({0, 0, -1});
        AX_ELEMENT* c2 = b.AddVertex({1, 0, -1});
        AX_ELEMENT* eC1 = b.AddLineEdge(v1, c1);
        AX_ELEMENT* eC2 = b.AddLineEdge(c1, c2);
        AX_ELEMENT* eC3 = b.AddLineEdge(c2, v2);
        // The wall runs m_e12 against A's direction. That second face is what makes the side
        // shared, while m_e23 and m_e34 stay with one face.
        b.AddPlanarFace(pShellA, {{m_e12, -1}, {eC1, 1}, {eC2, 1}, {eC3, 1}});
        // Wall on x = 0 below e41.
        AX_ELEMENT* d1 = b.AddVertex({0, 1, -1});
        // This vertex lies at the same point as c1 but is a separate one, so the two walls have no
        // edge in common and hang together through A and v1.
        AX_ELEMENT* d2 = b.AddVertex({0, 0, -1});
        AX_ELEMENT* eD1 = b.AddLineEdge(v4, d1);
        AX_ELEMENT* eD2 = b.AddLineEdge(d1, d2);
        AX_ELEMENT* eD3 = b.AddLineEdge(d2, v1);
        b.AddPlanarFace(pShellA, {{m_e41, -1}, {eD1, 1}, {eD2, 1}, {eD3, 1}});
        if (eNeighbour == DIAGONAL) {
            AX_ELEMENT* u5 = b.AddVertex({1, 0, 1});
            AX_ELEMENT* u6 = b.AddVertex({0, 1, 1});
            // Drawn from v2 to v4, the direction in which A's loop passes along the run v2-v3-v4.
            // B uses it backwards, so A can take it forwards and the two faces then run it in
            // opposite directions.
            m_eNew = b.AddLineEdge(v2, v4);
            AX_ELEMENT* e25 = b.AddLineEdge(v2, u5);
            AX_ELEMENT* e56 = b.AddLineEdge(u5, u6);
            AX_ELEMENT* e64 = b.AddLineEdge(u6, v4);
            b.AddPlanarFace(pShellB, {{m_eNew, -1}, {e25, 1}, {e56, 1}, {e64, 1}});
        } else if (eNeighbour == FREE_COPIES) {
            AX_ELEMENT* p = b.AddVertex({1, 0, -1});
            AX_ELEMENT* q = b.AddVertex({1, 1, -1});
            AX_ELEMENT* r = b.AddVertex({0, 1, -1});
            // A new edge between the same vertices as m_e23. The two coincide in space but are
            // different elements, so tests tell them apart by pointer or id, not by position.
            m_eNew = b.AddLineEdge(v2, v3);
            m_eNew2 = b.AddLineEdge(v3, v4);
            AX_ELEMENT* e2p = b.AddLineEdge(v2, p);
            AX_ELEMENT* epq = b.AddLineEdge(p, q);
            // Both walls use this edge, once in each direction, so the only free edges they have
            // at v3 are the two copies.
            AX_ELEMENT* eq3 = b.AddLineEdge(q, v3);
            AX_ELEMENT* eqr = b.AddLineEdge(q, r);
            AX_ELEMENT* er4 = b.AddLineEdge(r, v4);
            b.AddPlanarFace(pShellB, {{m_eNew, -1}, {e2p, 1}, {epq, 1}, {eq3, 1}});
            b.AddPlanarFace(pShellB, {{m_eNew2, -1}, {eq3, -1}, {eqr, 1}, {er4, 1}});
        } else {
            // v2 -> v1 -> v4 along the copies would fold A onto its own sides.
            AX_ELEMENT* f = b.AddVertex({1, 0, 1});
            AX_ELEMENT* g = b.AddVertex({0, 0, 1});
            AX_ELEMENT* h = b.AddVertex({0, 1, 1});
            // The copies run forward in their walls, so a path from v2 over v1 to v4 would run
            // backwards along both. A's loop would become v1, v2, v1, v4 and enclose no area.
            m_eNew = b.AddLineEdge(v1, v2);
            m_eNew2 = b.AddLineEdge(v4, v1);
            AX_ELEMENT* e2f = b.AddLineEdge(v2, f);
            AX_ELEMENT* efg = b.AddLineEdge(f, g);
            AX_ELEMENT* eg1 = b.AddLineEdge(g, v1);
            AX_ELEMENT* egh = b.AddLineEdge(g, h);
            AX_ELEMENT* eh4 = b.AddLineEdge(h, v4);
            b.AddPlanarFace(pShellB, {{m_eNew, 1}, {e2f, 1}, {efg, 1}, {eg1, 1}});
            b.AddPlanarFace(pShellB, {{m_eNew2, 1}, {eg1, -1}, {egh, 1}, {eh4, 1}});
        }
        // Ids are noted while the elements exist. Trimming may delete them, and after that their
        // pointers must not be passed to a call that reads the element.
        m_iE23 = BrepIdOf(m_e23);
        m_iE34 = BrepIdOf(m_e34);
        m_iV3 = BrepIdOf(v3);
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    // Searches the body's present edge list by id, so the question can be asked about an edge that
    // has been deleted.
    bool HasEdgeId(int32_t iId) const
    {
        for (AX_ELEMENT* p : BrepListOf(Body(), AX_LIST_BODY_EDGE))
            if (BrepIdOf(p) == iId)
                return true;
        return false;
    }
    bool HasVertexId(int32_t iId) const
    {
        for (AX_ELEMENT* p : BrepListOf(Body(), AX_LIST_BODY_VERTEX))
            if (BrepIdOf(p) == iId)
                return true;
        return false;
    }
    // The edges of the face's outer loop in loop order.
    Elements LoopEdges(AX_ELEMENT* pFace) const
    {
        Elements v;
        AX_ELEMENT* pLoop = BrepListOf(pFace, AX_LIST_FACE_LOOP).front();
        for (AX_ELEMENT* pUvc : BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
            AX_ELEMENT* pEdge = nullptr;
            EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
            v.push_back(pEdge);
        }
        return v;
    }
    // Compares two loops without regard to where they start: v is a copy, turned by one place per
    // round. {a, b, c} matches {b, c, a} on the second round, but the reversed {c, b, a} does not
    // match. Two empty lists give false, as no round is run.
    static bool SameRing(Elements v, const Elements& w)
    {
        if (v.size() != w.size())
            return false;
        for (size_t i = 0; i < v.size(); ++i, std::rotate(v.begin(), v.begin() + 1, v.end()))
            if (v == w)
                return true;
        return false;
    }
    static int FaceCount(AX_ELEMENT* pEdge)
    {
        // Starts at a count that no test expects, so a call that leaves it unset also fails the
        // caller's comparison.
        int n = -1;
        EXPECT_EQ(0, st_GetActualNumFaceRelatedToEdge(pEdge, &n));
        return n;
    }

    _AX_BODY* m_pzBody = nullptr;
    AX_ELEMENT *m_pFaceA = nullptr, *m_e12 = nullptr, *m_e23 = nullptr, *m_e34 = nullptr, *m_e41 = nullptr;
    // m_eNew2 stays null for DIAGONAL, where the path is a single edge.
    AX_ELEMENT *m_eNew = nullptr, *m_eNew2 = nullptr;
    // Set, like m_iE2m, when Build is called with bNotch.
    AX_ELEMENT* m_pInner = nullptr;
    int32_t m_iE23 = 0, m_iE34 = 0, m_iV3 = 0, m_iE2m = 0;
};

TEST_F(TrimSuperfluousFreeEdgeTest, RunIsCutBackToTheNeighboursDiagonal)
{
    Build(DIAGONAL);
    ASSERT_EQ(2u, BrepListOf(Body(), AX_LIST_BODY_SHELL).size());
    ASSERT_EQ(1, FaceCount(m_e23));
    ASSERT_EQ(2, FaceCount(m_e12));

    // The second argument must be above zero; BadInputIsRefusedAndChangesNothing shows that 0.0
    // and -1.0 are refused.
    EXPECT_EQ(0, ax_TrimSuperfluousFreeEdgeInBody(Body(), 0.01));

    // A is the triangle v1 v2 v4 now: half the square, sharing the diagonal.
    EXPECT_TRUE(SameRing(LoopEdges(m_pFaceA), {m_e12, m_eNew, m_e41}));
    EXPECT_NEAR(0.5, duptest::FaceAreaOf(m_pFaceA), 1e-9);
    EXPECT_EQ(2, FaceCount(m_eNew));
    EXPECT_FALSE(HasEdgeId(m_iE23));
    EXPECT_FALSE(HasEdgeId(m_iE34));
    EXPECT_FALSE(HasVertexId(m_iV3));
    // The diagonal now belongs to a face of each former shell, which joins them. The four faces
    // are A, its two walls and B, so no face is lost.
    EXPECT_EQ(1u, BrepListOf(Body(), AX_LIST_BODY_SHELL).size());
    EXPECT_EQ(4u, BrepListOf(Body(), AX_LIST_BODY_FACE).size());
}

// The body given is trimmed while another body is current, which keeps its
// elements and stays current.
TEST_F(TrimSuperfluousFreeEdgeTest, TheBodyGivenIsTrimmedWhileAnotherIsCurrent)
{
    Build(DIAGONAL);
    _AX_BODY* pzOther = NewBody();
    {
        BrepBodyBuilder b(pzOther);
        AddCube(b);
    }
    // Collects element pointers list by list, so the comparison below notices an element added,
    // removed or moved within its list.
    auto Lists = [](_AX_BODY* pz) {
        std::vector<Elements> vv;
        for (int iList : {AX_LIST_BODY_VERTEX, AX_LIST_BODY_EDGE, AX_LIST_BODY_FACE, AX_LIST_BODY_SHELL})
            vv.push_back(BrepListOf(pz, iList));
        return vv;
    };
    const std::vector<Elements> vvOther = Lists(pzOther);
    EXPECT_EQ(0, ax_TrimSuperfluousFreeEdgeInBody(Body(), 0.01));
    EXPECT_TRUE(SameRing(LoopEdges(m_pFaceA), {m_e12, m_eNew, m_e41}));
    EXPECT_EQ(2, FaceCount(m_eNew));
    EXPECT_FALSE(HasEdgeId(m_iE23));
    EXPECT_EQ(1u, BrepListOf(Body(), AX_LIST_BODY_SHELL).size());
    EXPECT_EQ(vvOther, Lists(pzOther));
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(pzOther, pzCurrent);
}

TEST_F(TrimSuperfluousFreeEdgeTest, RunEdgeGoesWithTheInnerLoopsUseOfIt)
{
    Build(DIAGONAL, true);
    // The inner loop's use does not count against the outer loop's.
    ASSERT_EQ(1, FaceCount(m_e23));
    ASSERT_EQ(3u, BrepListOf(m_pInner, AX_LIST_LOOP_UVC).size());

    // The face entry takes no tolerance and works on A alone, so this test does not look at the
    // shells.
    EXPECT_EQ(0, ax_TrimSuperfluousFreeEdgeInFace(m_pFaceA));
    EXPECT_TRUE(SameRing(LoopEdges(m_pFaceA), {m_e12, m_eNew, m_e41}));
    EXPECT_FALSE(HasEdgeId(m_iE23));
    EXPECT_FALSE(HasEdgeId(m_iE34));
    EXPECT_TRUE(HasEdgeId(m_iE2m));
    // Three uses less the one of m_e23 leave e2m and em3.
    EXPECT_EQ(2u, BrepListOf(m_pInner, AX_LIST_LOOP_UVC).size());
}

TEST_F(TrimSuperfluousFreeEdgeTest, RepeatingPathWaitsForTheSecondWalk)
{
    Build(FREE_COPIES);
    // The first walk only notes the run.
    StTrimPass zPass = {1, 0};
    // Called directly with a pass record to look at the state between the walks: bPostponed comes
    // back as 1 and the loop is still the old one.
    EXPECT_EQ(0, st_TrimSuperfluousFreeEdge(m_pFaceA, &zPass));
    EXPECT_EQ(1, zPass.bPostponed);
    EXPECT_TRUE(SameRing(LoopEdges(m_pFaceA), {m_e12, m_e23, m_e34, m_e41}));

    // The body entry makes its own walks, so it needs nothing from zPass and carries out the swap
    // that the single call put off.
    EXPECT_EQ(0, ax_TrimSuperfluousFreeEdgeInBody(Body(), 0.01));
    EXPECT_TRUE(SameRing(LoopEdges(m_pFaceA), {m_e12, m_eNew, m_eNew2, m_e41}));
    // The copies lie exactly on the old sides, so the area stays at 1. The swap itself shows in
    // the edge pointers and the missing ids.
    EXPECT_NEAR(1.0, duptest::FaceAreaOf(m_pFaceA), 1e-9);
    EXPECT_EQ(2, FaceCount(m_eNew));
    EXPECT_EQ(2, FaceCount(m_eNew2));
    EXPECT_FALSE(HasEdgeId(m_iE23));
    EXPECT_FALSE(HasEdgeId(m_iE34));
    EXPECT_EQ(1u, BrepListOf(Body(), AX_LIST_BODY_SHELL).size());
}

TEST_F(TrimSuperfluousFreeEdgeTest, CopiesOfTheStayingSidesAreNoPath)
{
    Build(SHARED_COPIES);
    EXPECT_EQ(0, ax_TrimSuperfluousFreeEdgeInBody(Body(), 0.01));
    EXPECT_TRUE(SameRing(LoopEdges(m_pFaceA), {m_e12, m_e23, m_e34, m_e41}));
    EXPECT_NEAR(1.0, duptest::FaceAreaOf(m_pFaceA), 1e-9);
    // Each copy still has just its own wall, which is also why the two shells below stay separate.
    EXPECT_EQ(1, FaceCount(m_eNew));
    EXPECT_EQ(1, FaceCount(m_eNew2));
    EXPECT_EQ(2u, BrepListOf(Body(), AX_LIST_BODY_SHELL).size());
}

// With no shared side in the loop there is no point where a free run begins or ends, and the
// triangle keeps its three edges.
TEST_F(TrimSuperfluousFreeEdgeTest, FaceOfFreeEdgesOnlyIsLeft)
{
    m_pzBody = NewBody();
    BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    AX_ELEMENT* v1 = b.AddVertex({0, 0, 0});
    AX_ELEMENT* v2 = b.AddVertex({1, 0, 0});
    AX_ELEMENT* v3 = b.AddVertex({1, 1, 0});
    AX_ELEMENT* e1 = b.AddLineEdge(v1, v2);
    AX_ELEMENT* e2 = b.AddLineEdge(v2, v3);
    AX_ELEMENT* e3 = b.AddLineEdge(v3, v1);
    AX_ELEMENT* pFace = b.AddPlanarFace(pShell, {{e1, 1}, {e2, 1}, {e3, 1}});
    EXPECT_EQ(0, ax_TrimSuperfluousFreeEdgeInFace(pFace));
    EXPECT_TRUE(SameRing(LoopEdges(pFace), {e1, e2, e3}));
    EXPECT_EQ(3u, BrepListOf(Body(), AX_LIST_BODY_EDGE).size());
}

TEST_F(TrimSuperfluousFreeEdgeTest, BadInputIsRefusedAndChangesNothing)
{
    Build(DIAGONAL);
    const std::vector<AX_ELEMENT*> vEdge = BrepListOf(Body(), AX_LIST_BODY_EDGE);
    double dTol0 = 0.0;
    // Read before the refused calls and compared exactly afterwards, because a refused call must
    // not leave the model with another tolerance.
    ASSERT_EQ(0, ax_GetModelTolerance(ax_GetModel(), 0, &dTol0));
    EXPECT_EQ(1, ax_TrimSuperfluousFreeEdgeInBody(nullptr, 0.01));
    EXPECT_EQ(2, ax_TrimSuperfluousFreeEdgeInBody(Body(), 0.0));
    EXPECT_EQ(2, ax_TrimSuperfluousFreeEdgeInBody(Body(), -1.0));
    EXPECT_EQ(1, st_TrimSuperfluousFreeEdge(m_pFaceA, nullptr));
    EXPECT_EQ(11, ax_TrimSuperfluousFreeEdgeInFace(nullptr));
    EXPECT_EQ(1, st_GetActualNumFaceRelatedToEdge(m_e23, nullptr));
    // Compares pointers in list order, so an edge that was deleted and made again would be noticed
    // too.
    EXPECT_EQ(vEdge, BrepListOf(Body(), AX_LIST_BODY_EDGE));
    EXPECT_TRUE(SameRing(LoopEdges(m_pFaceA), {m_e12, m_e23, m_e34, m_e41}));
    double d = 0.0;
    EXPECT_EQ(0, ax_GetModelTolerance(ax_GetModel(), 0, &d));
    EXPECT_EQ(dTol0, d);
}

// A separate fixture, since googletest wants one fixture class per test suite and this test needs
// the ready-made cube and its archive.
class TrimSuperfluousFreeEdgeCubeTest : public RepairStepCubeFixture {};

TEST_F(TrimSuperfluousFreeEdgeCubeTest, CleanCubeIsUnchanged)
{
    // A closed cube has no free edge to trim: not even its uv-curves are
    // computed again.
    const BrepArchiveBytes zBefore = Archive();
    const double dTol0 = [] {
        double d = 0.0;
        EXPECT_EQ(0, ax_GetModelTolerance(ax_GetModel(), 0, &d));
        return d;
    }();
    // This entry takes no body, so the cube is reached through the model. The tolerance passed in
    // must not remain as the model's own.
    EXPECT_EQ(0, ax_TrimSuperfluousFreeEdgeAll(0.05));
    EXPECT_EQ(zBefore, Archive());
    double d = 0.0;
    EXPECT_EQ(0, ax_GetModelTolerance(ax_GetModel(), 0, &d));
    EXPECT_EQ(dTol0, d);
    EXPECT_TRUE(CheckBodyTopology(m_pzBody, true));
    // Vector equality also fixes the order of the faces in the shell, not just which faces are
    // there.
    EXPECT_EQ(m_zCube.vFace, BrepFacesOfShell(m_zCube.vShell[0]));
}

} // namespace
