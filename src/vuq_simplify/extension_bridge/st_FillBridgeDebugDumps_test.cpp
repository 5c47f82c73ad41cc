// The debug dumps of the bridge filling, in a scratch working directory:
// written above debug level 3 only, deleted again when no free edge
// remains, kept when one does, and the colours put back either way.
#include "vuq_simplify/extension_bridge/st_FillBridgeDebugDumps.h"

#include "vuq_simplify/extension_bridge/BridgeTestSupport.h"
#include "vuq_simplify/extension_bridge/sp_BreakBridgeFace.h"
#include "vuq_simplify/extension_bridge/sp_HandleBridgeConnectorAttr.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "testing/ErrorLogScope.h"
#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Runs each case with the process standing in a scratch directory, so that dumps written to the
// working directory land where Files() looks. Working directory and debug level are process-wide,
// so SetUp saves both and TearDown puts them back for the tests that follow.
class FillBridgeDumpsTest : public bridgetest::BridgeFixture {
protected:
    void SetUp() override
    {
        BridgeFixture::SetUp();
        m_iLevel = ax_GetDebugLevel();
        m_zSaved = std::filesystem::current_path();
        std::filesystem::current_path(m_zDir.File(""));
    }
    void TearDown() override
    {
        // Leaves the scratch directory while m_zDir still exists; the member is destroyed only
        // with the fixture, after TearDown.
        std::filesystem::current_path(m_zSaved);
        ax_SetDebugLevel(m_iLevel);
        BridgeFixture::TearDown();
    }
    // The dump files in the working directory.
    std::vector<std::string> Files()
    {
        std::vector<std::string> v;
        // rfind with position 0 can match only at the start of the name, which makes it a prefix
        // test.
        for (const std::string& s : QrvTestDir::Entries(m_zDir.File("")))
            if (s.rfind("FillBridge_", 0) == 0)
                v.push_back(s);
        return v;
    }
    static std::set<int32_t> IdsOf(const std::vector<AX_ELEMENT*>& v)
    {
        std::set<int32_t> s;
        for (AX_ELEMENT* p : v)
            s.insert(axtest::BrepIdOf(p));
        return s;
    }
    // Colour and line type of every edge's curve.
    static std::vector<int> LooksOf(const std::vector<AX_ELEMENT*>& vEdge)
    {
        std::vector<int> v;
        for (AX_ELEMENT* p : vEdge) {
            AX_ELEMENT* pzCurve = nullptr;
            EXPECT_EQ(0, ax_GetEdgeCurve(p, &pzCurve));
            // Each edge adds two entries, colour then line type, so vectors taken from the same
            // edge list compare place by place. The start value -7 keeps both entries defined even
            // if a query writes nothing.
            int iColour = -7, iType = -7;
            ax_GetCurveDispAttr(pzCurve, AX_CURVE_DISP_COLOR_ID, &iColour);
            ax_GetCurveDispAttr(pzCurve, AX_CURVE_DISP_LINE_TYPE, &iType);
            v.push_back(iColour);
            v.push_back(iType);
        }
        return v;
    }
    // The five stages of one run on the faces given.
    void Run(const std::set<int32_t>& siFace, AX_ELEMENT* pzBridge, AX_ELEMENT* pzConnector,
             const std::vector<AX_ELEMENT*>& vWatched, std::vector<int>* pvDuring)
    {
        // The dumps object lives only as long as this call, so each run takes a new group number
        // and has ended before the caller looks at files and colours.
        SpFillBridgeDumps z(m_pzBody, st_NextFillBridgeGroup());
        z.ColourBridges(1, &pzBridge, 1, &pzConnector);
        z.Stage(1, siFace);
        z.Stage(2, siFace);
        z.ColourWorkEdges();
        z.Stage(3, siFace);
        z.Stage(4, siFace);
        z.Stage(5, siFace);
        *pvDuring = LooksOf(vWatched);
        // The looks are sampled just before this call, because the callers expect the old colours
        // again once the dumps are finished.
        z.Finish(siFace);
    }
    int m_iLevel = 0;
    std::filesystem::path m_zSaved;
    QrvTestDir m_zDir;
};

TEST_F(FillBridgeDumpsTest, FilesGoWhenNoFreeEdgeRemainsAndStayWhenOneDoes)
{
    const GapBody z = Gap({0, 1, 2}, {0, 2}, 0.5);
    AX_ELEMENT* const pzBridge = Bridge(z);
    AX_ELEMENT* pzConnector = nullptr;
    ASSERT_EQ(0, sp_CreateBridgeConnectorAttr(m_pzBody, 1, &z.vSide1[0], &pzConnector));
    // Marked before vBefore is taken, so the mark itself can't show up as a difference in the
    // looks.
    ASSERT_EQ(0, sp_MarkFilletWorkEdge(z.vSide0[1], 1));
    const axtest::BrepHandles zCube = axtest::AddCube(*m_pzBuilder, {5, 5, 5}, 1.0);
    std::vector<AX_ELEMENT*> vWatched = {z.vSide0[0], z.vSide0[1], z.vSide1[0]};
    const std::vector<int> vBefore = LooksOf(vWatched);

    struct Case {
        const char* acName;
        int iLevel;
        std::set<int32_t> siFace;
        size_t nKept;
        bool bColoured;
    };
    // At level 3 nothing is written or coloured. At level 4 the closed cube has no free edge, so
    // its files are gone after Finish although the edges were coloured meanwhile. The gap's two
    // open faces keep all five files, one per stage.
    const Case aCase[] = {
        {"level 3", 3, IdsOf(zCube.vFace), 0, false},
        {"closed cube", 4, IdsOf(zCube.vFace), 0, true},
        {"open faces of the gap", 4, IdsOf({z.pLower, z.pUpper}), 5, true},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        // Clears what an earlier case left, so the count below belongs to this run alone.
        for (const std::string& s : Files())
            std::filesystem::remove(m_zDir.File(s));
        ax_SetDebugLevel(c.iLevel);
        // Read before the run, which advances the number by one even at level 3. With 6 here, the
        // kept files are FillBridge_7_1.qox to FillBridge_7_5.qox.
        const int32_t iGroup = st_FillBridgeGroup();
        std::vector<int> vDuring;
        Run(c.siFace, pzBridge, pzConnector, vWatched, &vDuring);
        ax_SetDebugLevel(m_iLevel);
        EXPECT_EQ(iGroup + 1, st_FillBridgeGroup());
        const std::vector<std::string> vFile = Files();
        EXPECT_EQ(c.nKept, vFile.size());
        for (int i = 1; i <= static_cast<int>(c.nKept); ++i)
            EXPECT_TRUE(std::filesystem::exists(
                m_zDir.File("FillBridge_" + std::to_string(iGroup + 1) + "_" + std::to_string(i) + ".qox")));
        EXPECT_EQ(c.bColoured, vDuring != vBefore);
        EXPECT_EQ(vBefore, LooksOf(vWatched));
    }
}

// Edges split by the filling after they were coloured are passed over;
// the others get their colours back.
TEST_F(FillBridgeDumpsTest, EdgesReplacedAfterColouringArePassedOver)
{
    const GapBody z = Gap({0, 1, 2}, {0, 2}, 0.5);
    AX_ELEMENT* pzBridge = Bridge(z);
    const std::vector<int> vBefore = LooksOf(z.vSide0);
    ax_SetDebugLevel(4);
    {
        // The inner scope ends the dumps object before the final comparison of the looks.
        SpFillBridgeDumps zDumps(m_pzBody, st_NextFillBridgeGroup());
        zDumps.ColourBridges(1, &pzBridge, 0, nullptr);
        EXPECT_NE(vBefore, LooksOf(z.vSide0));
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        // Splits the bridge face between colouring and Finish, so the dumps object then holds
        // edges that have been replaced.
        ASSERT_EQ(0, sp_BreakBridgeFace(adTol, 0.01, 0, 90.0, &pzBridge, &n, &apz));
        EXPECT_EQ(2, n);
        void* pv = apz;
        // ax_free takes the address of a void pointer, hence the copy. Only the array is released
        // here, not the two elements it lists.
        ax_free(&pv);
        zDumps.Finish({});
    }
    ax_SetDebugLevel(m_iLevel);
    EXPECT_EQ(vBefore, LooksOf(z.vSide0));
}

// A stage whose faces no longer exist writes nothing and says so.
TEST_F(FillBridgeDumpsTest, AStageWithoutFacesWritesNothing)
{
    // Not reset in this test; TearDown puts the level back, also after a failed check.
    ax_SetDebugLevel(4);
    QrvErrorLogScope zLog;
    SpFillBridgeDumps z(m_pzBody, st_NextFillBridgeGroup());
    z.Stage(1, {4711});
    EXPECT_TRUE(QrvErrorLogScope::Has("st_WriteQox", "No element"));
    EXPECT_TRUE(Files().empty());
}

TEST_F(FillBridgeDumpsTest, FreeEdgesAreEdgesWithoutTwoFaces)
{
    // Without its top the box has a rim of four edges with one face each, while the full cube has
    // two faces at every edge.
    const axtest::BrepHandles zBox = axtest::AddCube(*m_pzBuilder, {0, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
    const axtest::BrepHandles zCube = axtest::AddCube(*m_pzBuilder, {5, 5, 5}, 1.0);
    // -1 is neither answer, so the first check also proves that the flag was written.
    int bFree = -1;
    EXPECT_EQ(0, st_CheckFreeEdge(m_pzBody, IdsOf(zCube.vFace), &bFree));
    EXPECT_EQ(0, bFree);
    EXPECT_EQ(0, st_CheckFreeEdge(m_pzBody, IdsOf(zBox.vFace), &bFree));
    EXPECT_EQ(1, bFree);
    std::set<int32_t> s;
    EXPECT_EQ(0, st_AddRelatedFace(m_pzBody, axtest::BrepIdOf(zBox.vFace.back()), &s));
    EXPECT_EQ(IdsOf(zCube.vFace), s);
}

} // namespace
