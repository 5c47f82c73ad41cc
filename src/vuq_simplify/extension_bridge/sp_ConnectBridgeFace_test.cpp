// Connection of the two sides of a bridge by extending, intersecting and
// trimming their faces, on sheets built with the kernel's creators.
#include "vuq_simplify/extension_bridge/sp_ConnectBridgeFace.h"

#include "vuq_simplify/extension_bridge/BridgeTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"
#include "testing/TestDir.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Both sheets go into one shell of the fixture's body, each with four edges of its own. The bridge
// is then declared between pSide0 and pSide1, which face each other across the gap.
class ConnectBridgeFaceTest : public bridgetest::BridgeFixture {
protected:
    // The lower face of the plane z = 0 ends at y = 0; the upper face lies
    // on z = y - 0.5 from y = 1 on, so the two extended planes meet along
    // y = 0.5, z = 0.
    struct Sheets {
        AX_ELEMENT* pLower = nullptr;
        AX_ELEMENT* pUpper = nullptr;
        AX_ELEMENT* pSide0 = nullptr;
        AX_ELEMENT* pSide1 = nullptr;
        AX_ELEMENT* pRight = nullptr; // the lower face's edge at x = 2
        AX_ELEMENT* pRightStart = nullptr;
        AX_ELEMENT* pRightEnd = nullptr;
    };
    // With bParallel the upper face lies on z = 1 instead: the extended
    // planes never meet.
    Sheets FacingSheets(bool bParallel = false)
    {
        Sheets z;
        // Each call makes its own volume and shell, so a test that calls this in a loop gets
        // sheets untouched by the previous run.
        AX_ELEMENT* const pShell = m_pzBuilder->AddShell(m_pzBuilder->AddVolume());
        AX_ELEMENT* a = Vertex({0, -1, 0});
        AX_ELEMENT* b = Vertex({2, -1, 0});
        AX_ELEMENT* c = Vertex({2, 0, 0});
        AX_ELEMENT* d = Vertex({0, 0, 0});
        // The edge runs from x = 2 to x = 0, because the loop a, b, c, d goes round the lower face
        // in that order.
        z.pSide0 = Edge(c, d);
        z.pRight = Edge(b, c);
        z.pRightStart = b;
        z.pRightEnd = c;
        z.pLower = PlanarFace({{Edge(a, b), 1}, {z.pRight, 1}, {z.pSide0, 1}, {Edge(d, a), 1}}, pShell);
        // The heights put the upper face on its slanted plane: y = 1 gives 0.5 and y = 2 gives
        // 1.5. With equal heights of 1.0 it is level and parallel to the lower face.
        const double z0 = bParallel ? 1.0 : 0.5;
        const double z1 = bParallel ? 1.0 : 1.5;
        AX_ELEMENT* e = Vertex({0, 1, z0});
        AX_ELEMENT* f = Vertex({2, 1, z0});
        AX_ELEMENT* g = Vertex({2, 2, z1});
        AX_ELEMENT* h = Vertex({0, 2, z1});
        z.pSide1 = Edge(e, f);
        z.pUpper = PlanarFace({{z.pSide1, 1}, {Edge(f, g), 1}, {Edge(g, h), 1}, {Edge(h, e), 1}}, pShell);
        return z;
    }
    AX_ELEMENT* BridgeOf(const Sheets& z)
    {
        AX_ELEMENT* pzBridge = nullptr;
        // The signs differ because the edges run opposite ways: pSide0 towards x = 0, pSide1
        // towards x = 2.
        EXPECT_EQ(0, sp_CreateBridgeFaceAttr(m_pzBody, SideAttr({z.pSide0}, -1), SideAttr({z.pSide1}, 1), &pzBridge));
        return pzBridge;
    }
};

TEST_F(ConnectBridgeFaceTest, FacingSheetsAreJoined)
{
    const Sheets z = FacingSheets();
    AX_ELEMENT* pzBridge = BridgeOf(z);
    // 77 is none of the status values, so the check below also proves that the call wrote the
    // status.
    int iStatus = 77;
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, sp_ConnectBridgeFace(pzBridge, -1.0, &iStatus));
    EXPECT_EQ(SP_CONNECT_DONE, iStatus);
    // A stitched edge is one that carries two faces. Exactly one is expected on the lower face,
    // and finding the same edge on the upper face shows that the two sheets share it.
    std::vector<AX_ELEMENT*> vpzShared;
    for (AX_ELEMENT* pzEdge : EdgesOf(z.pLower))
        if (FaceCount(pzEdge) == 2)
            vpzShared.push_back(pzEdge);
    ASSERT_EQ(1u, vpzShared.size());
    const std::vector<AX_ELEMENT*> vpzUpper = EdgesOf(z.pUpper);
    EXPECT_NE(vpzUpper.end(), std::find(vpzUpper.begin(), vpzUpper.end(), vpzShared[0]));
}

// Runs that end without a connection leave both sheets with their own
// four edges and nothing shared.
TEST_F(ConnectBridgeFaceTest, UnconnectedRunsTrimTheSheetsBack)
{
    struct Case {
        const char* acName;
        bool bParallel;
        double dLimit;
        int iStatus;
        const char* acText;
    };
    // The second case has an intersection at y = 0.5, z = 0, which is 0.5 from the lower side edge
    // and about 0.71 from the upper one, both far beyond 0.01. Both cases log the same text, so
    // the status alone tells them apart.
    const Case azCase[] = {
        {"no intersection", true, -1.0, SP_CONNECT_NO_INTERSECTION, "No surface-surface intersection"},
        {"curve beyond the limit", false, 0.01, SP_CONNECT_TOO_FAR, "No surface-surface intersection"},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        const Sheets z = FacingSheets(c.bParallel);
        AX_ELEMENT* pzBridge = BridgeOf(z);
        int iStatus = 77;
        QrvErrorLogScope zLog;
        QrvPrintedErrors zPrinted;
        EXPECT_EQ(0, sp_ConnectBridgeFace(pzBridge, c.dLimit, &iStatus));
        EXPECT_EQ(c.iStatus, iStatus);
        EXPECT_TRUE(zPrinted.Has(c.acText)) << zPrinted.All();
        // Four edges per face show that no remnant of the extension is left, and a face count of 1
        // on each edge shows that nothing was stitched.
        for (AX_ELEMENT* pzFace : {z.pLower, z.pUpper}) {
            const std::vector<AX_ELEMENT*> vpzEdge = EdgesOf(pzFace);
            EXPECT_EQ(4u, vpzEdge.size());
            for (AX_ELEMENT* pzEdge : vpzEdge)
                EXPECT_EQ(1, FaceCount(pzEdge));
        }
    }
}

TEST_F(ConnectBridgeFaceTest, SideEdgeBetweenTwoFacesIsRefused)
{
    const Sheets z = FacingSheets();
    // A neighbour of the lower face across its edge at x = 2.
    AX_ELEMENT* p = Vertex({3, -1, 0});
    AX_ELEMENT* q = Vertex({3, 0, 0});
    // The neighbour uses the shared edge with sign -1, against its direction in the lower face, so
    // that edge carries two faces and is no longer free.
    PlanarFace({{z.pRight, -1}, {Edge(z.pRightStart, p), 1}, {Edge(p, q), 1}, {Edge(q, z.pRightEnd), 1}});
    ASSERT_EQ(2, FaceCount(z.pRight));
    AX_ELEMENT* const pzShared = z.pRight;
    AX_ELEMENT* pzBridge = nullptr;
    ASSERT_EQ(0, sp_CreateBridgeFaceAttr(m_pzBody, SideAttr({pzShared}, 1), SideAttr({z.pSide1}, 1), &pzBridge));
    int iStatus = 77;
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, sp_ConnectBridgeFace(pzBridge, -1.0, &iStatus));
    // The status started at 77, so -1 here means that it was set before the exception ended the
    // run.
    EXPECT_EQ(SP_CONNECT_NOT_FINISHED, iStatus);
    EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "not free edge"));
}

// Every call advances the dump counter; only level 7 and above writes.
TEST_F(ConnectBridgeFaceTest, InputIsDumpedFromDebugLevelSeven)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    char acOld[4096];
    ASSERT_NE(getcwd(acOld, sizeof acOld), nullptr);
    // The dump goes to the current directory, so the test moves into an empty one and can count
    // the files.
    ASSERT_EQ(0, chdir(zDir.Path().c_str()));
    // Parallel sheets end each run trimmed back, which lets one bridge serve all three runs.
    const Sheets z = FacingSheets(true);
    AX_ELEMENT* pzBridge = BridgeOf(z);
    const int iLevel = ax_GetDebugLevel();
    std::vector<std::vector<std::string>> vvstrFiles;
    for (int iRunLevel : {7, 6, 7}) {
        ax_SetDebugLevelOnly(iRunLevel);
        int iStatus = 77;
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, sp_ConnectBridgeFace(pzBridge, -1.0, &iStatus));
        ax_SetDebugLevelOnly(iLevel);
        EXPECT_EQ(SP_CONNECT_NO_INTERSECTION, iStatus);
        vvstrFiles.push_back(QrvTestDir::Entries(zDir.Path()));
    }
    // The directory is restored before the assertions below, since a failing ASSERT leaves the
    // test at once. The loop above uses EXPECT for the same reason.
    ASSERT_EQ(0, chdir(acOld));
    ASSERT_EQ(1u, vvstrFiles[0].size());
    EXPECT_EQ(vvstrFiles[0], vvstrFiles[1]);
    ASSERT_EQ(2u, vvstrFiles[2].size());
    const std::string strPrefix = "ConnectBridgeFace_input_";
    long anNumber[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const std::string& str = vvstrFiles[2][i];
        ASSERT_EQ(0u, str.rfind(strPrefix, 0)) << str;
        // The conversion stops at the first character that is not a digit, so the file extension
        // need not be cut off.
        anNumber[i] = std::stol(str.substr(strPrefix.size()));
    }
    // The level 6 run used up the number in between. The absolute value keeps the check
    // independent of the listing order: as text, 11 sorts before 9.
    EXPECT_EQ(2, std::labs(anNumber[1] - anNumber[0]));
}

TEST_F(ConnectBridgeFaceTest, SideWithoutEdgesIsRefused)
{
    const Sheets z = FacingSheets();
    AX_ELEMENT* pzBridge = nullptr;
    // A side with no edges is accepted when the attribute is created; the refusal comes from the
    // connection itself.
    ASSERT_EQ(0, sp_CreateBridgeFaceAttr(m_pzBody, SideAttr({z.pSide0}, -1), SideAttr({}, 1), &pzBridge));
    int iStatus = 77;
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, sp_ConnectBridgeFace(pzBridge, -1.0, &iStatus));
    EXPECT_EQ(SP_CONNECT_NOT_FINISHED, iStatus);
    EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "No Edge in EdgeSequence"));
}

TEST_F(ConnectBridgeFaceTest, NullStatusIsRefused)
{
    const Sheets z = FacingSheets();
    QrvErrorLogScope zLog;
    // With nowhere to report a status, the call has to answer with the return code alone.
    EXPECT_EQ(99, sp_ConnectBridgeFace(BridgeOf(z), -1.0, nullptr));
}

} // namespace
