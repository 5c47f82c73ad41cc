// Bodies that face merging changed go through the neutral file: the cube
// whose front top edge was three edges and is one again, and the cube whose
// top strips were merged, are written, read into a model of their own with
// the same counts and vertices, and written again to the same bytes.
#include "vuq_simplify/face_merge/sp_MergeMergeableFaces.h"
#include "vuq_simplify/face_merge/sp_MergeableFaces.h"
#include "vuq_simplify/face_merge/sp_SimplifyEdgesOnSameFaces.h"

#include "vuq_cleaner/healing_driver/faces_slivers/TiledTopBoxTestSupport.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_file/entry_point/NeutralFileTestSupport.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

class FaceMergeNeutralFileTest : public nftest::NeutralFileFixture {
protected:
    void SetUp() override
    {
        NeutralFileFixture::SetUp();
        ax_SetModelProductId(m_pzModel, ax_MakeProductID(103, 121));
    }
    degentest::TiledTopBox Box(const std::vector<degentest::TopTile>& vTile)
    {
        m_pzCube = ReadBody();
        EXPECT_EQ(0, ax_SetCurrentBody(m_pzCube));
        axtest::BrepBodyBuilder b(m_pzCube);
        degentest::TiledTopBox z = degentest::AddTiledTopBox(b, vTile);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzCube));
        // Typed as a read types them.
        for (AX_ELEMENT* pzEdge : axtest::BrepListOf(m_pzCube, AX_LIST_BODY_EDGE))
            ac_SetNbcType(axtest::BrepObjectOf<mox::KxmBrepEdge>(pzEdge)->GetCurve()->GetGeometryPtr(), NW_TYPE_LINE);
        return z;
    }
    // Written, read into a second model and written from there: the same
    // counts, vertices and bytes.
    void ExpectRoundTrip()
    {
        SetVersionSwitches(2, 7);
        int iRc = -1;
        std::string strPath;
        const std::string strFirst = WriteQoxFile(&iRc, &strPath);
        ASSERT_EQ(0, iRc) << readtest::ErrorText();
        const std::array<int, 7> aiCounts = axtest::BodyCounts(m_pzCube);
        const std::vector<std::array<double, 3>> vPoints = axtest::VertexPoints(m_pzCube);
        EnterSecondModel();
        {
            QrvErrorLogScope zLog;
            ASSERT_EQ(0, ReadQoxFile(strPath)) << readtest::ErrorText();
        }
        const std::vector<AX_ELEMENT*> vBody = axtest::BrepListOf(m_pzSecond, AX_LIST_MODEL_BODY);
        ASSERT_EQ(1u, vBody.size());
        _AX_BODY* pzRead = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(vBody[0]));
        EXPECT_EQ(aiCounts, axtest::BodyCounts(pzRead));
        EXPECT_EQ(vPoints, axtest::VertexPoints(pzRead));
        SetVersionSwitches(2, 7);
        const std::string strSecond = WriteQoxFile(&iRc);
        EXPECT_EQ(0, iRc) << readtest::ErrorText();
        EXPECT_EQ(strFirst, strSecond);
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        LeaveSecondModel();
    }
    _AX_BODY* m_pzCube = nullptr;
};

TEST_F(FaceMergeNeutralFileTest, SimplifiedChainRoundTrips)
{
    Box({{{{0, 0}, {1.0 / 3, 0}, {2.0 / 3, 0}, {1, 0}, {1, 1}, {0, 1}}, {}}});
    std::vector<AX_ELEMENT*> vChain;
    for (AX_ELEMENT* pEdge : axtest::BrepListOf(m_pzCube, AX_LIST_BODY_EDGE)) {
        AX_ELEMENT* apVertex[2] = {nullptr, nullptr};
        ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &apVertex[0], &apVertex[1]));
        bool bOn = true;
        for (AX_ELEMENT* pVertex : apVertex) {
            double ad[3] = {0, 0, 0};
            ASSERT_EQ(0, ax_GetVertexGeometry(pVertex, ad));
            bOn = bOn && std::fabs(ad[1]) < 1e-12 && std::fabs(ad[2] - 1.0) < 1e-12;
        }
        if (bOn)
            vChain.push_back(pEdge);
    }
    ASSERT_EQ(3u, vChain.size());
    ASSERT_EQ(0, sp_SimplifyEdgesOnSameFaces(3, vChain.data(), 0.01, -1.0));
    EXPECT_EQ(12u, axtest::BrepListOf(m_pzCube, AX_LIST_BODY_EDGE).size());
    ExpectRoundTrip();
}

TEST_F(FaceMergeNeutralFileTest, MergedStripsRoundTrip)
{
    const degentest::TiledTopBox z =
        Box({{{{0, 0}, {0.5, 0}, {0.5, 1}, {0, 1}}, {}}, {{{0.5, 0}, {1, 0}, {1, 1}, {0.5, 1}}, {}}});
    geotest::SurfacePtr pzTop = geotest::Plane({0, 0, 1}, {1, 0, 0}, {0, 1, 0});
    AX_ELEMENT* pzAttr = nullptr;
    {
        QrvErrorLogScope zLog;
        const int iRc = sp_CreateMergeableFaces(2, z.vTile.data(), pzTop.get(), &pzAttr);
        if (iRc == AX_RC_NOT_AVAILABLE)
            GTEST_SKIP() << "the mergeable-faces attribute is not built in this tree";
        ASSERT_EQ(0, iRc);
    }
    ASSERT_EQ(0, sp_MergeMergeableFaces(pzAttr));
    EXPECT_EQ(6u, axtest::BrepListOf(m_pzCube, AX_LIST_BODY_FACE).size());
    ExpectRoundTrip();
}

} // namespace
