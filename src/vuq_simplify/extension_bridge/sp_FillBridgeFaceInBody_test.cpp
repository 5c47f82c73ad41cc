// The in-body bridge filling on the gap between two planar faces: the gap
// is closed, no work-edge mark and no loop without a face is left, the
// merge-shell flag of stitching goes back, and the stage dumps are written
// above debug level 3 only.
#include "vuq_simplify/extension_bridge/sp_FillBridgeFaceAll.h"

#include "vuq_simplify/extension_bridge/BridgeTestSupport.h"
#include "vuq_simplify/extension_bridge/st_FillBridgeDebugDumps.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "testing/ErrorLogScope.h"
#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class FillBridgeInBodyTest : public bridgetest::BridgeFixture {
protected:
    void SetUp() override
    {
        BridgeFixture::SetUp();
        m_iLevel = ax_GetDebugLevel();
        m_zSaved = std::filesystem::current_path();
        std::filesystem::current_path(m_zDir.File(""));
        m_iFlag = ax_GetFlagToMergeShellInStitchEdges(ax_GetModel());
    }
    void TearDown() override
    {
        ax_SetFlagtoMergeShellInStitchEdges(ax_GetModel(), m_iFlag);
        std::filesystem::current_path(m_zSaved);
        ax_SetDebugLevel(m_iLevel);
        BridgeFixture::TearDown();
    }
    std::vector<std::string> Files()
    {
        std::vector<std::string> v;
        for (const std::string& s : QrvTestDir::Entries(m_zDir.File("")))
            if (s.rfind("FillBridge_", 0) == 0)
                v.push_back(s);
        return v;
    }
    size_t Marks(int iType)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(m_pzBody, iType, &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return static_cast<size_t>(n);
    }
    size_t WorkMarks() { return Marks(SP_ATTR_TYPE_FILLET_WORK_EDGE); }
    int LoopsWithoutFace()
    {
        int nLoose = 0;
        for (AX_ELEMENT* pzLoop : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_LOOP)) {
            AX_ELEMENT* pzFace = nullptr;
            EXPECT_EQ(0, ax_GetLoopFace(pzLoop, &pzFace));
            nLoose += pzFace == nullptr ? 1 : 0;
        }
        return nLoose;
    }
    double Area(int* pnFace)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllFaceInBody(m_pzBody, &n, &apz));
        const double adMeshTol[2] = {0.1, 20.0};
        double dArea = 0.0;
        for (int i = 0; i < n; ++i) {
            double d = 0.0;
            EXPECT_EQ(0, ax_CalculateFaceArea(adMeshTol, apz[i], &d));
            dArea += d;
        }
        void* pv = apz;
        ax_free(&pv);
        *pnFace = n;
        return dArea;
    }

    static std::string Log()
    {
        std::string s;
        for (int32_t i = 0; i < QrvErrorLogScope::Count(); ++i)
            s += std::string(QrvErrorLogScope::Entry(i).acName) + ": " + QrvErrorLogScope::Entry(i).acComment + "\n";
        return s;
    }

    QrvTestDir m_zDir;
    std::filesystem::path m_zSaved;
    int m_iLevel = 0;
    int32_t m_iFlag = 0;
};

// The sharp edge is rebuilt in the gap: both squares are extended to meet
// there, no face is added, and the run goes to its end. Whether at debug level 3 or 4 the body then carries no work
// mark (neither the one made before the run nor those of the run) and no
// loop without a face (neither one made before nor one of the run), and
// the flag has its old value; the dumps of all five stages stay at level
// 4, none is written at level 3. No face keeps an intruded-fillet-face mark
// of the run's intersection steps.
TEST_F(FillBridgeInBodyTest, ClosesTheGapAndCleansUpAfterTheRun)
{
    struct Case {
        int iLevel;
        size_t nFiles;
    };
    for (const Case& c : {Case{3, 0}, Case{4, 5}}) {
        SCOPED_TRACE(c.iLevel);
        m_pzBody = NewBody();
        RenewBuilder();
        const GapBody z = Gap({0, 1}, {0, 1}, 0.5);
        AX_ELEMENT* const pzBridge = Bridge(z);
        ASSERT_EQ(0, sp_MarkFilletWorkEdge(z.vSide0.front(), 1));
        ASSERT_EQ(1u, WorkMarks());
        // A temporary loop left by an earlier step goes with the run.
        std::vector<AX_ELEMENT*> vLoopEdge = z.vSide1;
        AX_ELEMENT* pzLoop = nullptr;
        ASSERT_EQ(0, ax_CreateTemporaryLoop(static_cast<int>(vLoopEdge.size()), vLoopEdge.data(), &pzLoop, nullptr));
        ASSERT_EQ(1, LoopsWithoutFace());
        ax_SetFlagtoMergeShellInStitchEdges(ax_GetModel(), 0);
        ax_SetDebugLevel(c.iLevel);
        for (const std::string& s : Files())
            std::filesystem::remove(m_zDir.File(s));

        QrvErrorLogScope zLog;
        EXPECT_EQ(0, sp_FillBridgeFaceInBody(m_pzBody, 5.0, 0.01, 1, &pzBridge, 0, nullptr)) << Log();
        EXPECT_FALSE(zLog.Has("sp_FillBridgeFaceInBody", "ax_FillFreeEdgesWithoutCleaningWF2"));
        ax_SetDebugLevel(m_iLevel);

        int nFace = 0;
        EXPECT_NEAR(2.5, Area(&nFace), 1e-6);
        EXPECT_EQ(2, nFace);
        EXPECT_EQ(0u, WorkMarks());
        EXPECT_EQ(0u, Marks(SP_ATTR_TYPE_INTRUDED_FILLET_FACE));
        EXPECT_EQ(0, LoopsWithoutFace());
        EXPECT_EQ(0, ax_GetFlagToMergeShellInStitchEdges(ax_GetModel()));
        EXPECT_EQ(c.nFiles, Files().size());
    }
}

TEST_F(FillBridgeInBodyTest, RefusesANullBody)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, sp_FillBridgeFaceInBody(nullptr, 5.0, 0.01, 0, nullptr, 0, nullptr));
    const GapBody z = Gap({0, 1}, {0, 1}, 0.5);
    EXPECT_EQ(99, sp_FillBridgeFaceInBody(m_pzBody, 5.0, 0.01, 1, nullptr, 0, nullptr));
}

} // namespace
