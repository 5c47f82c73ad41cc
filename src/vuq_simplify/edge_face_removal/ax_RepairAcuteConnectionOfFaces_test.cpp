// Repair of faces that fold back over each other at an edge, on bodies
// built with the B-rep builder: the overlap is cut out, the check of acute
// connections finds nothing afterwards, and the model tolerances and check
// records are as they were.
#include "vuq_simplify/edge_face_removal/ax_RepairAcuteConnectionOfFaces.h"

#include "vuq_check/items/CheckItemTestSupport.h"
#include "vuq_check/items/connections/ck_ConnectionItems.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const double s_adAcuteMeshTol[2] = {0.001, 5.0};

class RepairAcuteConnectionTest : public cktest::CheckItemFixture {
protected:
    // Points at a UV-curve end count as on the boundary only with a UV
    // tolerance above zero.
    void SetUp() override
    {
        CheckItemFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelUVTolerance(m_pzModel, 0, 1e-6));
        ASSERT_EQ(0, ax_SetModelUVTolerance(m_pzModel, 1, 1e-9));
    }
    _AX_BODY* Body() const { return reinterpret_cast<_AX_BODY*>(m_pzBody); }
    std::vector<AX_ELEMENT*> Faces() const { return axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE); }
    std::vector<AX_ELEMENT*> Edges() const { return axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE); }
    double Tolerance(int i) const
    {
        double d = 0.0;
        EXPECT_EQ(0, ax_GetModelTolerance(m_pzModel, i, &d));
        return d;
    }
    // Edges the check of acute connections records now; the records go again.
    size_t AcuteEdges()
    {
        EXPECT_EQ(0, ck_CheckFacesAcuteConnectionInBody(m_pzBody, Tolerance(3)));
        const size_t n = Records(AX_CHECK_FACES_ACUTE_CONNECTION).size();
        for (AX_ELEMENT* pzAttr : Records(AX_CHECK_FACES_ACUTE_CONNECTION)) {
            AX_ELEMENT* p = pzAttr;
            EXPECT_EQ(0, ax_delatr(&p));
        }
        return n;
    }
    // Area of a planar face from its loops' vertices (Newell's vector sum);
    // holes run the other way and subtract.
    static double PolygonArea(AX_ELEMENT* pzFace)
    {
        double adN[3] = {0, 0, 0};
        for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP)) {
            std::vector<std::array<double, 3>> vP;
            for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
                double adStart[3] = {0, 0, 0};
                EXPECT_EQ(0, ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, nullptr, nullptr, adStart, nullptr));
                vP.push_back({adStart[0], adStart[1], adStart[2]});
            }
            for (size_t i = 0; i < vP.size(); ++i) {
                const auto& a = vP[i];
                const auto& b = vP[(i + 1) % vP.size()];
                adN[0] += (a[1] - b[1]) * (a[2] + b[2]);
                adN[1] += (a[2] - b[2]) * (a[0] + b[0]);
                adN[2] += (a[0] - b[0]) * (a[1] + b[1]);
            }
        }
        return 0.5 * std::sqrt(adN[0] * adN[0] + adN[1] * adN[1] + adN[2] * adN[2]);
    }
};

// The square [0, 2]^2 in z = 0 and the triangle (0, 0), (0, 2), (1, 1)
// folded back onto it across their common edge x = 0, in an open shell.
struct FoldedSheet {
    AX_ELEMENT* pSquare = nullptr;
    AX_ELEMENT* pTriangle = nullptr;
    AX_ELEMENT* pFold = nullptr;
    AX_ELEMENT* pSide = nullptr;  // x = 2, used by the square alone
};

// With bSameSense the triangle's loop runs the other way round, along the
// fold in the square's sense, and its use in the shell is turned instead.
FoldedSheet AddFoldedSheet(axtest::BrepBodyBuilder& b, bool bSameSense = false)
{
    AX_ELEMENT* v0 = b.AddVertex({0, 0, 0});
    AX_ELEMENT* v1 = b.AddVertex({2, 0, 0});
    AX_ELEMENT* v2 = b.AddVertex({2, 2, 0});
    AX_ELEMENT* v3 = b.AddVertex({0, 2, 0});
    AX_ELEMENT* v4 = b.AddVertex({1, 1, 0});
    AX_ELEMENT* e0 = b.AddLineEdge(v0, v1);
    AX_ELEMENT* e1 = b.AddLineEdge(v1, v2);
    AX_ELEMENT* e2 = b.AddLineEdge(v2, v3);
    AX_ELEMENT* eFold = b.AddLineEdge(v0, v3);
    AX_ELEMENT* g1 = b.AddLineEdge(v3, v4);
    AX_ELEMENT* g2 = b.AddLineEdge(v4, v0);
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    axtest::BrepObjectOf<mox::KxmBrepShell>(pShell)->SetOpenCloseForVuqInternalUse(1);
    FoldedSheet z;
    z.pSquare = b.AddPlanarFace(pShell, {{e1, 1}, {e2, 1}, {eFold, -1}, {e0, 1}});
    if (bSameSense) {
        z.pTriangle = b.AddPlanarFace(pShell, {{eFold, -1}, {g2, -1}, {g1, -1}});
        EXPECT_EQ(0, ax_SetTFaceDirection(b.Handles().vTFace.back(), -1));
    } else {
        z.pTriangle = b.AddPlanarFace(pShell, {{eFold, 1}, {g1, 1}, {g2, 1}});
    }
    z.pFold = eFold;
    z.pSide = e1;
    return z;
}

// A block [0, 2] x [0, 1] x [0, 1] less a wedge-shaped slot cut in from
// x = 0 under its top: the slot's upper face runs from the top edge at
// x = 0 down by dDrop to x = 1, so that it meets the top face at an angle
// of dDrop radians and a sliver of material lies between them. Section in
// (x, z): (0, 0) (2, 0) (2, 1) (0, 1) (1, 1 - dDrop), extruded along y.
struct SlotBlock {
    AX_ELEMENT* pTop = nullptr;
    AX_ELEMENT* pSlotTop = nullptr;
    AX_ELEMENT* pFold = nullptr;
};

SlotBlock AddSlotBlock(axtest::BrepBodyBuilder& b, double dDrop)
{
    const std::array<double, 2> aSection[5] = {{0, 0}, {2, 0}, {2, 1}, {0, 1}, {1, 1 - dDrop}};
    AX_ELEMENT* av[2][5];
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 5; ++i)
            av[j][i] = b.AddVertex({aSection[i][0], static_cast<double>(j), aSection[i][1]});
    AX_ELEMENT* aSec[2][5];
    AX_ELEMENT* aLat[5];
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 5; ++i)
            aSec[j][i] = b.AddLineEdge(av[j][i], av[j][(i + 1) % 5]);
    for (int i = 0; i < 5; ++i)
        aLat[i] = b.AddLineEdge(av[0][i], av[1][i]);
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    SlotBlock z;
    for (int i = 0; i < 5; ++i) {
        AX_ELEMENT* p = b.AddPlanarFace(pShell, {{aLat[i], 1}, {aSec[1][i], 1}, {aLat[(i + 1) % 5], -1}, {aSec[0][i], -1}});
        if (i == 2)
            z.pTop = p;
        if (i == 3)
            z.pSlotTop = p;
    }
    b.AddPlanarFace(pShell, {{aSec[0][0], 1}, {aSec[0][1], 1}, {aSec[0][2], 1}, {aSec[0][3], 1}, {aSec[0][4], 1}});
    b.AddPlanarFace(pShell, {{aSec[1][4], -1}, {aSec[1][3], -1}, {aSec[1][2], -1}, {aSec[1][1], -1}, {aSec[1][0], -1}});
    z.pFold = aLat[3];
    return z;
}

// Both entries on the folded sheet: the triangle goes, the square keeps
// what the triangle did not cover, and the fold edge goes with them. When
// both faces run along the fold in the same sense, the walk turns back at
// each change of face.
TEST_F(RepairAcuteConnectionTest, FoldedTriangleIsCutOutOfTheSquare)
{
    struct Case {
        const char* acName;
        bool bAroundEdge;
        bool bSameSense;
    };
    const Case aCase[] = {
        {"whole body", false, false},
        {"around the fold edge", true, false},
        {"whole body, fold used in one sense", false, true},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const bool bAroundEdge = c.bAroundEdge;
        m_pzBody = reinterpret_cast<AX_ELEMENT*>(NewBody());
        axtest::BrepBodyBuilder b = Builder();
        FoldedSheet z = AddFoldedSheet(b, c.bSameSense);
        ASSERT_EQ(1u, AcuteEdges());
        const double dMerge = Tolerance(6);
        if (bAroundEdge)
            EXPECT_EQ(0, ax_RepairAcuteConnectionOfFacesAroundEdges(1, &z.pFold));
        else
            EXPECT_EQ(0, ax_RepairAcuteConnectionOfFacesAllInBody2(m_pzBody, -1.0, 1, 1));
        EXPECT_EQ(dMerge, Tolerance(6));
        EXPECT_TRUE(Records(AX_CHECK_FACES_ACUTE_CONNECTION).empty());
        EXPECT_EQ(0u, AcuteEdges());
        const std::vector<AX_ELEMENT*> vFace = Faces();
        ASSERT_EQ(1u, vFace.size());
        EXPECT_NEAR(3.0, PolygonArea(vFace[0]), 1e-9);
        double dArea = 0.0;
        EXPECT_EQ(0, ax_CalculateFaceArea(s_adAcuteMeshTol, vFace[0], &dArea));
        EXPECT_NEAR(3.0, dArea, 1e-6);
        // The square's three outer sides and the triangle's two inner ones.
        EXPECT_EQ(5u, Edges().size());
        EXPECT_EQ(1u, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_LOOP).size());
    }
}

TEST_F(RepairAcuteConnectionTest, SliverUnderTheTopOfASlotGoes)
{
    const double dDrop = 5e-5;
    axtest::BrepBodyBuilder b = Builder();
    AddSlotBlock(b, dDrop);
    ASSERT_TRUE(axtest::CheckClosedShell(Body()));
    double dVolume = 0.0;
    int nTriangle = 0;
    ASSERT_EQ(0, ax_CalculateBodyVolume(s_adAcuteMeshTol, m_pzBody, &dVolume, &nTriangle));
    ASSERT_NEAR(1.5, dVolume, 1e-6);
    ASSERT_EQ(1u, AcuteEdges());
    EXPECT_EQ(0, ax_RepairAcuteConnectionOfFacesAllInBody2(m_pzBody, -1.0, 1, 1));
    EXPECT_TRUE(Records(AX_CHECK_FACES_ACUTE_CONNECTION).empty());
    EXPECT_EQ(0u, AcuteEdges());
    EXPECT_TRUE(axtest::CheckClosedShell(Body()));
    EXPECT_EQ(0, ax_CalculateBodyVolume(s_adAcuteMeshTol, m_pzBody, &dVolume, &nTriangle));
    EXPECT_NEAR(1.5 - dDrop, dVolume, dDrop);
    EXPECT_EQ(6u, Faces().size());
}

// With a repair tolerance of 0 the slot's upper face does not lie on the
// top face: no loops close, both faces stay, and nothing the call made is
// left behind.
TEST_F(RepairAcuteConnectionTest, ZeroRepairToleranceLeavesTheFacesAlone)
{
    axtest::BrepBodyBuilder b = Builder();
    AddSlotBlock(b, 5e-5);
    const size_t nLoop = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_LOOP).size();
    EXPECT_EQ(0, ax_RepairAcuteConnectionOfFacesAllInBody2(m_pzBody, 0.0, 0, 1));
    EXPECT_EQ(7u, Faces().size());
    EXPECT_EQ(nLoop, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_LOOP).size());
    EXPECT_TRUE(Records(AX_CHECK_FACES_ACUTE_CONNECTION).empty());
    EXPECT_EQ(1u, AcuteEdges());
}

// Nothing acute, nothing done: a cube keeps its faces and no record.
TEST_F(RepairAcuteConnectionTest, RightAnglesAreLeftAlone)
{
    axtest::BrepBodyBuilder b = Builder();
    axtest::AddCube(b);
    EXPECT_EQ(0, ax_RepairAcuteConnectionOfFacesAllInBody2(m_pzBody, -1.0, 1, 1));
    EXPECT_EQ(6u, Faces().size());
    EXPECT_TRUE(Records(AX_CHECK_FACES_ACUTE_CONNECTION).empty());
    EXPECT_TRUE(axtest::CheckClosedShell(Body()));
}

// The edge entry on an edge that is not acute leaves the check record a
// caller made on the fold, and the faces, as they are.
TEST_F(RepairAcuteConnectionTest, RecordsMadeBeforeTheCallStay)
{
    axtest::BrepBodyBuilder b = Builder();
    FoldedSheet z = AddFoldedSheet(b);
    ASSERT_EQ(0, ck_CheckFacesAcuteConnectionInBody(m_pzBody, Tolerance(3)));
    const std::vector<AX_ELEMENT*> vBefore = Records(AX_CHECK_FACES_ACUTE_CONNECTION);
    ASSERT_EQ(1u, vBefore.size());
    EXPECT_EQ(0, ax_RepairAcuteConnectionOfFacesAroundEdges(1, &z.pSide));
    EXPECT_EQ(vBefore, Records(AX_CHECK_FACES_ACUTE_CONNECTION));
    EXPECT_EQ(2u, Faces().size());
}

TEST_F(RepairAcuteConnectionTest, EmptyAndNullInputs)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, ax_RepairAcuteConnectionOfFacesAroundEdges(0, nullptr));
    EXPECT_EQ(0, QrvErrorLogScope::Count());
    EXPECT_EQ(1, ax_RepairAcuteConnectionOfFacesAroundEdges(1, nullptr));
    AX_ELEMENT* apzEdge[1] = {nullptr};
    EXPECT_EQ(1, ax_RepairAcuteConnectionOfFacesAroundEdges(1, apzEdge));
    EXPECT_EQ(4, ax_RepairAcuteConnectionOfFacesAllInBody2(nullptr, -1.0, 1, 1));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_RepairAcuteConnectionOfFacesAllInBody2", "NULL pointer"));
}

// The model entry repairs each body of the model.
TEST_F(RepairAcuteConnectionTest, EveryBodyOfTheModel)
{
    axtest::BrepBodyBuilder b = Builder();
    AddFoldedSheet(b);
    EXPECT_EQ(0, ax_RepairAcuteConnectionOfFacesAllInModel());
    EXPECT_EQ(1u, Faces().size());
    EXPECT_EQ(0u, AcuteEdges());
}

}  // namespace
