// Deleting faces, trimmed surfaces and loops of the cube: what stays keeps
// every rule of an open body, the shared edges keep their other use, and a
// face's own edges and vertices go with it only through ax_dlfcal.
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/create_delete/ax_deltfc.h"
#include "vuq_element/brep_edit/body_marks/ax_deltsr.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using axtest::BrepCount;
using axtest::BrepListOf;
using axtest::BrepObjectOf;

// The cube starts with 6 faces, 6 loops, 6 trimmed surfaces, 12 edges, 8 vertices and one shell.
// Vectors count from 0 and ids from 1, so vFace[1] has id 2 and edge 5 is vEdge[4].
class DeleteFaceTest : public axtest::BrepCubeFixture {
protected:
    QrvErrorLogScope m_zLog;
};

// One face fewer means one loop, one trimmed surface and one shell use fewer, while edges and
// vertices keep their counts. Edges 5 to 8 bound the top: each had two uv-curves and keeps the one
// of its side face.
TEST_F(DeleteFaceTest, TheTopGoesWithItsLoopUsesAndSurfaceAndTheRestIsAnOpenBox)
{
    ASSERT_EQ(ax_delfac(0, m_zCube.vFace[1]), 0);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_FACE), 5);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_LOOP), 5);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_TSUR), 5);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_EDGE), 12);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_VERTEX), 8);
    EXPECT_EQ(BrepListOf(m_zCube.vShell[0], AX_LIST_SHELL_TFACE).size(), 5u);
    for (int iEdge = 5; iEdge <= 8; ++iEdge)
        EXPECT_EQ(BrepListOf(m_zCube.vEdge[iEdge - 1], AX_LIST_EDGE_UVC).size(), 1u) << iEdge;
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
    AX_ELEMENT* pFound = nullptr;
    EXPECT_NE(ax_CheckIndexTable(m_pzBody, AX_TYPE_FACE, 2, &pFound), 0) << "out of the id table";
}

// With bKeepTSur 1 the surface is unlinked from the face but stays in the body, so the count
// remains 6. Its face list is now empty, which is the condition ax_deltsr needs to delete it; id 4
// belongs to vTSur[3].
TEST_F(DeleteFaceTest, KeptTheTrimmedSurfaceStaysWithoutFacesAndGoesLater)
{
    AX_ELEMENT* pTSur = m_zCube.vTSur[3];
    ASSERT_EQ(ax_delfac(1, m_zCube.vFace[3]), 0);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_TSUR), 6);
    EXPECT_TRUE(BrepListOf(pTSur, AX_LIST_TSUR_FACE).empty());
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
    ASSERT_EQ(ax_deltsr(pTSur), 0);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_TSUR), 5);
    AX_ELEMENT* pFound = nullptr;
    EXPECT_NE(ax_CheckIndexTable(m_pzBody, AX_TYPE_TSUR, 4, &pFound), 0);
}

// ax_deltsr returns 0 both when it deletes and when it declines, so the unchanged count and the
// closed shell are what show that nothing happened.
TEST_F(DeleteFaceTest, ATrimmedSurfaceWithAFaceIsLeftAlone)
{
    EXPECT_EQ(ax_deltsr(m_zCube.vTSur[0]), 0);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_TSUR), 6);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

// Each edge of the face still carries the uv-curve of its neighbour, so none becomes free and all
// 12 edges and 8 vertices remain.
TEST_F(DeleteFaceTest, AFaceWhoseEdgesAreAllSharedGoesAloneThroughDlfcal)
{
    ASSERT_EQ(ax_dlfcal(0, m_zCube.vFace[2]), 0);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_FACE), 5);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_EDGE), 12);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_VERTEX), 8);
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

// The first argument of ax_dellop decides: 1 leaves face 5 in the body without a loop, 0 removes
// face 6 along with its only loop.
TEST_F(DeleteFaceTest, TheLastLoopGoesWithItsFaceUnlessTheFaceIsKept)
{
    ASSERT_EQ(ax_dellop(1, m_zCube.vLoop[4]), 0);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_LOOP), 5);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_FACE), 6);
    EXPECT_TRUE(BrepListOf(m_zCube.vFace[4], AX_LIST_FACE_LOOP).empty());
    // The fixture's vector still holds all 24 uv-curves, four for each of six loops; taking off
    // the four of this loop gives 20.
    EXPECT_EQ(m_zCube.vUvc.size() - 4, 20u);
    // These four edges bound face 5, and each is left with the uv-curve of the face on its other
    // side.
    for (int iEdge : {3, 7, 11, 12})
        EXPECT_EQ(BrepListOf(m_zCube.vEdge[iEdge - 1], AX_LIST_EDGE_UVC).size(), 1u) << iEdge;

    // Of the six faces only face 6 has gone by now. Face 5 has no loop but is still counted, in
    // the body and in the shell, which gives 5 in both places.
    ASSERT_EQ(ax_dellop(0, m_zCube.vLoop[5]), 0);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_FACE), 5);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_TSUR), 5);
    EXPECT_EQ(BrepListOf(m_zCube.vShell[0], AX_LIST_SHELL_TFACE).size(), 5u);
}

// A face use is linked from two sides, the shell and the face. Both lists have to lose it, while
// the body's face count stays at 6.
TEST_F(DeleteFaceTest, AFaceUseLeavesItsShellAndFace)
{
    ASSERT_EQ(ax_deltfc(m_zCube.vTFace[0]), 0);
    EXPECT_EQ(BrepListOf(m_zCube.vShell[0], AX_LIST_SHELL_TFACE).size(), 5u);
    EXPECT_TRUE(BrepListOf(m_zCube.vFace[0], AX_LIST_FACE_TFACE).empty());
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_FACE), 6) << "the face itself stays";
}

// Deleting all six faces takes both uv-curves from each edge. The 12 edges remain although nothing
// uses them, and the shell remains with an empty list, so callers who want the edges gone need
// ax_dlfcal.
TEST_F(DeleteFaceTest, EveryFaceGoneLeavesTheEdgesAndVerticesAlone)
{
    for (AX_ELEMENT* pFace : m_zCube.vFace)
        ASSERT_EQ(ax_delfac(0, pFace), 0);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_FACE), 0);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_LOOP), 0);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_TSUR), 0);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_EDGE), 12);
    for (AX_ELEMENT* pEdge : m_zCube.vEdge)
        EXPECT_TRUE(BrepListOf(pEdge, AX_LIST_EDGE_UVC).empty());
    EXPECT_TRUE(BrepListOf(m_zCube.vShell[0], AX_LIST_SHELL_TFACE).empty());
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

TEST_F(DeleteFaceTest, HandlesThatAreNoLiveElementOfTheKindAreRefused)
{
    // Deletes face 6 and supplies a handle that no longer stands for a live element. This is also
    // why the final count is 5: the refused calls must not remove anything further.
    axtest::BrepDeletedHandle zFace(m_zCube.vFace[5]);
    const struct {
        const char* acName;
        // All rows share one signature. ax_delfac and ax_dellop take a leading flag, so lambdas
        // without captures fix it at 0 and convert to the pointer type; the other two fit as they
        // are.
        int (*pf)(AX_ELEMENT*);
        AX_ELEMENT* apBad[4];
    } azCases[] = {
        {"ax_delfac", [](AX_ELEMENT* p) { return ax_delfac(0, p); }, {nullptr, m_zCube.vEdge[0], zFace.Get(), m_pzBody}},
        {"ax_dellop", [](AX_ELEMENT* p) { return ax_dellop(0, p); }, {nullptr, m_zCube.vFace[0], zFace.Get(), m_pzModel}},
        {"ax_deltfc", ax_deltfc, {nullptr, m_zCube.vFace[0], zFace.Get(), m_pzBody}},
        {"ax_deltsr", ax_deltsr, {nullptr, m_zCube.vFace[0], zFace.Get(), m_pzBody}},
    };
    // Each function gets a null, a live element of the wrong kind, a deleted face, and the body or
    // model handle; all of them must give 1.
    for (const auto& c : azCases)
        for (AX_ELEMENT* p : c.apBad)
            EXPECT_EQ(c.pf(p), 1) << c.acName;
    EXPECT_EQ(ax_dlfcal(0, nullptr), 1);
    EXPECT_EQ(BrepCount(m_pzBody, AX_LIST_BODY_FACE), 5);
}

// Starts without the cube, so a test can build a face whose edges no other face shares.
class DeleteLoneFaceTest : public axtest::BrepBodyFixture {
protected:
    QrvErrorLogScope m_zLog;
};

TEST_F(DeleteLoneFaceTest, AFaceOfItsOwnTakesItsEdgesAndVerticesThroughDlfcal)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder zBuilder(pzBody);
    AX_ELEMENT* v[4];
    // Gives the unit square (0,0), (1,0), (1,1), (0,1) in the plane z = 0.
    for (int i = 0; i < 4; ++i)
        v[i] = zBuilder.AddVertex({double(i == 1 || i == 2), double(i >= 2), 0});
    std::vector<axtest::BrepEdgeUse> vUses;
    // The modulo closes the ring: for i = 3 the edge runs from v[3] back to v[0].
    for (int i = 0; i < 4; ++i)
        vUses.push_back({zBuilder.AddLineEdge(v[i], v[(i + 1) % 4]), 1});
    // An edge of another face shares a vertex: that vertex stays.
    AX_ELEMENT* pTip = zBuilder.AddVertex({0, 0, 1});
    zBuilder.AddLineEdge(v[0], pTip);
    AX_ELEMENT* pFace = zBuilder.AddPlanarFace(nullptr, vUses);
    ASSERT_EQ(ax_dlfcal(0, pFace), 0);
    EXPECT_EQ(BrepCount(pzBody, AX_LIST_BODY_FACE), 0);
    EXPECT_EQ(BrepCount(pzBody, AX_LIST_BODY_TSUR), 0);
    // Of five edges the four of the square go. The fifth still uses v[0] and pTip, so just those
    // two vertices stay; the vector comparison also fixes their order in the list.
    EXPECT_EQ(BrepListOf(pzBody, AX_LIST_BODY_EDGE).size(), 1u);
    EXPECT_EQ(BrepListOf(pzBody, AX_LIST_BODY_VERTEX), (std::vector<AX_ELEMENT*>{v[0], pTip}));
    EXPECT_TRUE(axtest::CheckBodyTopology(pzBody, false));
}

// The edges are found again by id: one of the same id elsewhere in the body
// is no edge of the face and stays.
TEST_F(DeleteLoneFaceTest, AnEdgeFoundByIdThatIsNotTheFacesOwnIsLeftAlone)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder zBuilder(pzBody);
    AX_ELEMENT* v[3];
    // A triangle with corners (0,0), (1,0) and (0,1).
    for (int i = 0; i < 3; ++i)
        v[i] = zBuilder.AddVertex({double(i == 1), double(i == 2), 0});
    AX_ELEMENT* e[3];
    for (int i = 0; i < 3; ++i)
        e[i] = zBuilder.AddLineEdge(v[i], v[(i + 1) % 3]);
    AX_ELEMENT* pFace = zBuilder.AddPlanarFace(nullptr, {{e[0], 1}, {e[1], 1}, {e[2], 1}});
    AX_ELEMENT* a = zBuilder.AddVertex({5, 0, 0});
    AX_ELEMENT* b = zBuilder.AddVertex({6, 0, 0});
    AX_ELEMENT* pStranger = zBuilder.AddLineEdge(a, b);
    // The stranger takes the id of the face's first edge, and is found first.
    ASSERT_EQ(ax_setidx(pStranger, 1), 0);
    // Searching for id 1 returns the stranger, which is not an edge of the face, so neither it nor
    // e[0] is deleted. e[1] and e[2] are found and go, leaving two of the four edges.
    ASSERT_EQ(ax_dlfcal(0, pFace), 0);
    const std::vector<AX_ELEMENT*> vLeft = BrepListOf(pzBody, AX_LIST_BODY_EDGE);
    EXPECT_NE(std::find(vLeft.begin(), vLeft.end(), pStranger), vLeft.end()) << "the stranger stays";
    EXPECT_NE(std::find(vLeft.begin(), vLeft.end(), e[0]), vLeft.end()) << "its own edge 1, not found, stays";
    EXPECT_EQ(vLeft.size(), 2u);
    // The stranger's end is untouched as well: its vertex still has its one use.
    EXPECT_EQ(BrepListOf(a, AX_LIST_VERTEX_VXE).size(), 1u);
}

} // namespace
