#include "vuq_topology/face_division/ax_TraceFacesAlongShell.h"

#include "vuq_topology/face_division/ShellAnalysisTestSupport.h"

#include "testing/TestDir.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Runs the test in a scratch directory at a chosen debug level; both come
// back when it ends.
class DebugScope {
public:
    DebugScope(const std::filesystem::path& path, int iLevel)
        : m_pathBack(std::filesystem::current_path()), m_iLevelBack(ax_GetDebugLevel())
    {
        std::filesystem::current_path(path);
        ax_SetDebugLevelOnly(iLevel);
    }
    ~DebugScope()
    {
        ax_SetDebugLevelOnly(m_iLevelBack);
        std::error_code ec;
        std::filesystem::current_path(m_pathBack, ec);
    }
    DebugScope(const DebugScope&) = delete;
    DebugScope& operator=(const DebugScope&) = delete;

private:
    std::filesystem::path m_pathBack;
    int m_iLevelBack;
};

class TraceFacesTest : public satest::ShellAnalysisFixture {
protected:
    struct Trace {
        int iRc;
        st_ElementIdSet setFace;
        st_ElementIdSet setStopEdge;
        int bClosed;
    };
    Trace Run(AX_ELEMENT* pStart, int bPositive, int bContinue = 1, const st_ElementIdSet* pzStop = nullptr)
    {
        Trace z{-1, {}, {}, -1};
        z.iRc = ax_TraceFacesAlongShell(m_adTol, 0, pStart, pzStop, bPositive, bContinue, &z.setFace, &z.setStopEdge,
                                        &z.bClosed);
        return z;
    }
    static st_ElementIdSet SetOf(const std::vector<AX_ELEMENT*>& v) { return st_ElementIdSet(v.begin(), v.end()); }
    int Count(int iList) const { return axtest::BrepCount(m_pzBody, iList); }
};

// From any face of the closed cube: all six faces, closed, no stop edge;
// the temporary shell of the test is gone and the faces keep one use each.
TEST_F(TraceFacesTest, ClosedCubeFromAnyFace)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const axtest::BrepHandles zCube = axtest::AddCube(b);
    for (AX_ELEMENT* pFace : zCube.vFace) {
        const Trace z = Run(pFace, 1);
        ASSERT_EQ(0, z.iRc);
        EXPECT_EQ(SetOf(zCube.vFace), z.setFace);
        EXPECT_TRUE(z.setStopEdge.empty());
        EXPECT_EQ(1, z.bClosed);
    }
    EXPECT_EQ(1, Count(AX_LIST_BODY_SHELL));
    for (AX_ELEMENT* pFace : zCube.vFace)
        EXPECT_EQ(1u, satest::BrepListOf(pFace, AX_LIST_FACE_TFACE).size());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

TEST_F(TraceFacesTest, OpenBoxIsNotClosedAndFreeEdgesAreNoStopEdges)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const axtest::BrepHandles zBox = axtest::AddCube(b, {0, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
    const Trace z = Run(zBox.vFace[0], 0);
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(SetOf(zBox.vFace), z.setFace);
    EXPECT_TRUE(z.setStopEdge.empty());
    EXPECT_EQ(0, z.bClosed);
}

// The four sides stop the walk from the bottom: they are reached, the top
// beyond them is not.
TEST_F(TraceFacesTest, StopFacesAreReachedButNotWalkedFrom)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const axtest::BrepHandles zCube = axtest::AddCube(b);
    const st_ElementIdSet zStop = SetOf({zCube.vFace.begin() + 2, zCube.vFace.end()});
    const Trace z = Run(zCube.vFace[0], 1, 1, &zStop);
    ASSERT_EQ(0, z.iRc);
    st_ElementIdSet setWant = zStop;
    setWant.insert(zCube.vFace[0]);
    EXPECT_EQ(setWant, z.setFace);
    EXPECT_EQ(0, z.bClosed);
}

// Six faces around one edge, every other one running it downwards: three
// sheets through the edge. Each sense follows another sheet.
TEST_F(TraceFacesTest, EachSenseFollowsItsOwnSheet)
{
    BuildFan({0, 60, 120, 180, 240, 300}, {1, -1, 1, -1, 1, -1});
    Trace z = Run(m_vFace[0], 1);
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(SetOf({m_vFace[0], m_vFace[5]}), z.setFace);
    EXPECT_TRUE(z.setStopEdge.empty());
    EXPECT_EQ(0, z.bClosed);
    z = Run(m_vFace[0], 0);
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(SetOf({m_vFace[0], m_vFace[1]}), z.setFace);
    // A face running the edge downwards turns the other way.
    z = Run(m_vFace[3], 1);
    EXPECT_EQ(SetOf({m_vFace[3], m_vFace[4]}), z.setFace);
}

// Three faces running the edge the same way cannot pair up: from face 0
// the next face chooses another one back. The walk stops at once; above
// debug level 6 the edge is marked in a numbered file, and the marker
// elements are gone afterwards.
TEST_F(TraceFacesTest, AnInconsistentEdgeEndsTheWalk)
{
    BuildFan({0, 120, 240}, {1, 1, 1});
    const int nVertex = Count(AX_LIST_BODY_VERTEX), nEdge = Count(AX_LIST_BODY_EDGE);
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    const int32_t iCounterBefore = KtpAutoRestoreTraceFileCounters::CannotTrace();
    {
        KtpAutoRestoreTraceFileCounters zCounters;
        zCounters.Set(0, 41);
        DebugScope zDebug(zDir.Path(), 7);
        const Trace z = Run(m_vFace[0], 1, 0);
        ASSERT_EQ(0, z.iRc);
        EXPECT_EQ(SetOf({m_vFace[0]}), z.setFace);
        EXPECT_TRUE(z.setStopEdge.empty());
        EXPECT_EQ(0, z.bClosed);
        EXPECT_TRUE(std::filesystem::exists(zDir.File("TraceFacesAlongShell_PntOnEdgeCannotTrace_41.qox")));
        EXPECT_EQ(42, KtpAutoRestoreTraceFileCounters::CannotTrace());
    }
    EXPECT_EQ(iCounterBefore, KtpAutoRestoreTraceFileCounters::CannotTrace());
    EXPECT_EQ(nVertex, Count(AX_LIST_BODY_VERTEX));
    EXPECT_EQ(nEdge, Count(AX_LIST_BODY_EDGE));

    // Below the level nothing is written.
    QrvTestDir zQuiet;
    {
        DebugScope zDebug(zQuiet.Path(), 0);
        EXPECT_EQ(SetOf({m_vFace[0]}), Run(m_vFace[0], 1, 0).setFace);
    }
    EXPECT_TRUE(std::filesystem::is_empty(zQuiet.Path()));
}

// A fin inside the cube on its edge 1, half way between the bottom and the
// front: the bottom pairs with the fin, so the front, reached round the
// sides, meets the fin and the bottom on one edge. Above debug level 6 that
// spot is written once (the faces, the edge, the face), and the front's
// choice of the fin, which chooses the bottom, is marked as inconsistent.
TEST_F(TraceFacesTest, NonManifoldSpotAndInconsistentEdgeAreWrittenForInspection)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const axtest::BrepHandles zCube = axtest::AddCube(b);
    AX_ELEMENT* v1 = zCube.vVertex[0];
    AX_ELEMENT* v2 = zCube.vVertex[1];
    AX_ELEMENT* p = b.AddVertex({0, 0.5, 0.5});
    AX_ELEMENT* q = b.AddVertex({1, 0.5, 0.5});
    AX_ELEMENT* pFin = b.AddPlanarFace(zCube.vShell[0], {{zCube.vEdge[0], 1},
                                                         {b.AddLineEdge(v2, q), 1},
                                                         {b.AddLineEdge(q, p), 1},
                                                         {b.AddLineEdge(p, v1), 1}});
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    KtpAutoRestoreTraceFileCounters zCounters;
    zCounters.Set(7, 3);
    DebugScope zDebug(zDir.Path(), 7);
    const Trace z = Run(zCube.vFace[0], 1);
    ASSERT_EQ(0, z.iRc);
    std::vector<AX_ELEMENT*> vAll = zCube.vFace;
    vAll.push_back(pFin);
    EXPECT_EQ(SetOf(vAll), z.setFace);
    EXPECT_EQ(0, z.bClosed);
    for (const char* ac : {"TraceFacesAlongShell_NonManiFaces_7.qox", "TraceFacesAlongShell_NonManiFaces_7_edge.qox",
                           "TraceFacesAlongShell_NonManiFaces_7_face.qox",
                           "TraceFacesAlongShell_PntOnEdgeCannotTrace_3.qox"})
        EXPECT_TRUE(std::filesystem::exists(zDir.File(ac))) << ac;
    EXPECT_EQ(8, KtpAutoRestoreTraceFileCounters::NonManiFaces());
    EXPECT_EQ(4, KtpAutoRestoreTraceFileCounters::CannotTrace());
}

TEST_F(TraceFacesTest, FacesAndClosedMustBeGiven)
{
    BuildFan({0, 90}, {1, -1});
    st_ElementIdSet set;
    int bClosed = 0;
    EXPECT_EQ(99, ax_TraceFacesAlongShell(m_adTol, 0, m_vFace[0], nullptr, 1, 1, nullptr, nullptr, &bClosed));
    EXPECT_EQ(99, ax_TraceFacesAlongShell(m_adTol, 0, m_vFace[0], nullptr, 1, 1, &set, nullptr, nullptr));
}

TEST_F(TraceFacesTest, CreatedVertexTakesTheNextId)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    axtest::AddCube(b);
    const double p[3] = {0.5, 0.5, 2};
    AX_ELEMENT* pVertex = nullptr;
    ASSERT_EQ(0, ax_CreateVertex(1, 2, p, &pVertex));
    ASSERT_NE(nullptr, pVertex);
    EXPECT_EQ(9, axtest::BrepIdOf(pVertex));
    double q[3];
    ASSERT_EQ(0, ax_GetVertexGeometry(pVertex, q));
    EXPECT_EQ(2.0, q[2]);
}

} // namespace
