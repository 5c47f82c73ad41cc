#include "vuq_vertex/pt_vxpnt0.h"

#include "vuq_vertex/pt_ckgaps.h"
#include "vuq_vertex/pt_mketab.h"
#include "vuq_vertex/pt_mkftab.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using axtest::BrepBodyBuilder;
using axtest::BrepHandles;
using Point = std::array<double, 3>;

// Model tolerances 0.01 (T), 1e-12, 0.001: gaps count as large above 0.001
// when two elements decide.
class VertexProposalTest : public axtest::BrepBodyFixture {
protected:
    void TearDown() override
    {
        ax_SetSwitch(AX_SW_HEAL_EDGE_ON_FACE, 0);
        BrepBodyFixture::TearDown();
    }
    void Tolerances(double adTol[3]) { ASSERT_EQ(0, ax_GetTol(adTol)); }
    static void Move(AX_ELEMENT* p, const Point& z) { ASSERT_EQ(0, ax_ReplaceVertexGeometry(p, z.data())); }
};

TEST_F(VertexProposalTest, ProposalsAndGradesOnFixtureBodies)
{
    double adTol[3];
    Tolerances(adTol);
    // Cube corner raised by 0.02: back onto the corner, better for edges
    // and faces; in place: the same point, nothing changes.
    for (const double dRaise : {0.02, 0.0}) {
        SCOPED_TRACE(dRaise);
        BrepBodyBuilder b(NewBody());
        const BrepHandles zCube = axtest::AddCube(b);
        AX_ELEMENT* pCorner = zCube.vVertex[6];
        Move(pCorner, {1, 1, 1 + dRaise});
        Point zPoint = {-9, -9, -9};
        int iNew = -9, iW = -9, iS = -9, bSolid = -9;
        ASSERT_EQ(0, pt_vxpnt0_2(pCorner, adTol, &bSolid, zPoint.data(), &iNew, &iW, &iS));
        EXPECT_EQ(0, bSolid);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(1.0, zPoint[i], 1e-7) << i;
        const int iExpected = dRaise > 0 ? 1 : 0;
        EXPECT_EQ(iExpected, iNew);
        EXPECT_EQ(iExpected, iW);
        EXPECT_EQ(iExpected, iS);
        // The gaps of the stored point are recorded for the three faces.
        for (int i : {1, 3, 4}) {
            int bFound = 0;
            double dGap = -1;
            ASSERT_EQ(0, ax_GetVertexSurfGap(pCorner, zCube.vFace[i], &bFound, &dGap, nullptr));
            EXPECT_EQ(1, bFound);
            EXPECT_NEAR(dRaise, dGap, 1e-9);
        }
    }
    // A wire corner 0.004 above the meeting point of its two lines.
    {
        BrepBodyBuilder b(NewBody());
        AX_ELEMENT* pA = b.AddVertex({0, 0, 0});
        AX_ELEMENT* pCorner = b.AddVertex({1, 0, 0});
        AX_ELEMENT* pC = b.AddVertex({1, 1, 0});
        b.AddLineEdge(pA, pCorner);
        b.AddLineEdge(pCorner, pC);
        Move(pCorner, {1, 0, 0.004});
        Point zPoint = {-9, -9, -9};
        int iNew = -9, iW = -9, iS = -9;
        ASSERT_EQ(0, pt_vxpnt0(pCorner, adTol, zPoint.data(), &iNew, &iW, &iS));
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(i == 0 ? 1.0 : 0.0, zPoint[i], 1e-7) << i;
        EXPECT_EQ(1, iNew);
        EXPECT_EQ(1, iW);
        EXPECT_EQ(0, iS);
    }
}

// With the model's flag to keep full boundary faces, the cube's faces,
// whose corners all lie on their squares' boundaries, are left out: the
// corner is graded as a wire vertex.
TEST_F(VertexProposalTest, FacesAtBoundaryCornersLeftOutByTheModelFlag)
{
    double adTol[3];
    Tolerances(adTol);
    ax_SetFlagToKeepFullBndFaceForFitSurfToBndEdge(m_pzModel, 1);
    BrepBodyBuilder b(NewBody());
    const BrepHandles zCube = axtest::AddCube(b);
    AX_ELEMENT* pCorner = zCube.vVertex[6];
    Move(pCorner, {1, 1, 1.02});
    Point zPoint = {-9, -9, -9};
    int iNew = -9, iW = -9, iS = -9;
    ASSERT_EQ(0, pt_vxpnt0(pCorner, adTol, zPoint.data(), &iNew, &iW, &iS));
    ax_SetFlagToKeepFullBndFaceForFitSurfToBndEdge(m_pzModel, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(1.0, zPoint[i], 1e-7) << i;
    EXPECT_EQ(1, iNew);
    EXPECT_EQ(1, iW);
    EXPECT_EQ(0, iS);
    // Nothing was recorded for faces that took no part.
    int bFound = -1;
    ASSERT_EQ(0, ax_GetVertexSurfGap(pCorner, zCube.vFace[1], &bFound, nullptr, nullptr));
    EXPECT_EQ(0, bFound);
}

TEST_F(VertexProposalTest, SolidCornerAndBadInput)
{
    double adTol[3];
    Tolerances(adTol);
    BrepBodyBuilder b(NewBody());
    const BrepHandles zCube = axtest::AddCube(b);
    AX_ELEMENT* pCorner = zCube.vVertex[6];
    // The vertical edge degenerate: two edges left for three faces.
    AX_ELEMENT* pCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(zCube.vEdge[10], &pCurve));
    axtest::BrepObjectOf<mox::KxmBrepCurve>(pCurve)->SetDegenerateForVuqInternalUse(1);
    Point zPoint = {-9, -9, -9};
    int iNew = -9, iW = -9, iS = -9, bSolid = -9;
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(22, pt_vxpnt0_2(pCorner, adTol, &bSolid, zPoint.data(), &iNew, &iW, &iS));
        EXPECT_EQ(1, bSolid);
        EXPECT_EQ(0, zLog.Count());
    }
    const double adBad[3] = {adTol[0], -1.0, adTol[2]};
    QrvErrorLogScope zLog;
    EXPECT_EQ(2, pt_vxpnt0(pCorner, adBad, zPoint.data(), &iNew, &iW, &iS));
    EXPECT_TRUE(zLog.Has("pt_vxpnt0_2", "input tol. is wrong"));
    EXPECT_EQ(4, pt_vxpnt0(pCorner, adTol, zPoint.data(), nullptr, &iW, &iS));
    EXPECT_EQ(1, pt_vxpnt0(nullptr, adTol, zPoint.data(), &iNew, &iW, &iS));
}

// The grades from hand-set gaps in the cube corner's tables (three edges,
// three faces, no planes among the surfaces' forms).
TEST_F(VertexProposalTest, GradesOfGapChanges)
{
    BrepBodyBuilder b(NewBody());
    const BrepHandles zCube = axtest::AddCube(b);
    PT_EDGE_TABLE* pzEdges = nullptr;
    ASSERT_EQ(0, pt_mketab(zCube.vVertex[6], &pzEdges));
    int n = 0;
    PT_FACE_TABLE* pzFaces = nullptr;
    ASSERT_EQ(0, pt_mkftab2(zCube.vVertex[6], 0, pzEdges, &n, &pzFaces));
    const struct {
        const char* acName;
        int iSwitch19;
        std::vector<double> vOld, vNew;  // per row; the maxima are theirs
        int iGrade;                       // wgood and sgood alike
    } aCase[] = {
        {"clear fall", 0, {0.02, 0.02, 0}, {0, 0, 0}, 1},
        {"clear rise", 0, {0, 0, 0}, {0.02, 0, 0}, -1},
        // Below the tenth of T, but across T: better while switch 19 <= 2.
        {"fall across T", 0, {0.0105, 0, 0}, {0.0099, 0, 0}, 1},
        {"fall across T, switch 3", 3, {0.0105, 0, 0}, {0.0099, 0, 0}, 0},
        {"old 2T, new T/2", 0, {0.02, 0.01, 0}, {0.005, 0.005, 0}, 1},
    };
    for (const auto& k : aCase) {
        SCOPED_TRACE(k.acName);
        ax_SetSwitch(AX_SW_HEAL_EDGE_ON_FACE, k.iSwitch19);
        pzEdges->dOldMax = pzFaces->dOldMax = 0.0;
        pzEdges->dNewMax = pzFaces->dNewMax = 0.0;
        for (int i = 0; i < 3; ++i) {
            pzEdges->azRow[i].dOldGap = pzFaces->azRow[i].dOldGap = k.vOld[i];
            pzEdges->azRow[i].dNewGap = pzFaces->azRow[i].dNewGap = k.vNew[i];
            pzEdges->dOldMax = pzFaces->dOldMax = std::max(pzEdges->dOldMax, k.vOld[i]);
            pzEdges->dNewMax = pzFaces->dNewMax = std::max(pzEdges->dNewMax, k.vNew[i]);
        }
        int iW = -9, iS = -9;
        ASSERT_EQ(0, pt_gtwgdf(pzEdges, &iW));
        ASSERT_EQ(0, pt_gtsgdf(pzFaces, &iS));
        EXPECT_EQ(k.iGrade, iW);
        EXPECT_EQ(k.iGrade, iS);
    }
    // No clear change of the maximum: edges that clearly moved decide.
    const struct {
        std::vector<double> vOld, vNew;
        int iWGood;
    } aCount[] = {
        {{0.05, 0, 0}, {0, 0.05, 0}, 0},
        {{0.05, 0.05, 0}, {0, 0, 0.05}, 1},
        {{0.05, 0, 0}, {0, 0.05, 0.05}, -1},
    };
    ax_SetSwitch(AX_SW_HEAL_EDGE_ON_FACE, 0);
    for (const auto& k : aCount) {
        pzEdges->dOldMax = pzEdges->dNewMax = 0.05;
        for (int i = 0; i < 3; ++i) {
            pzEdges->azRow[i].dOldGap = k.vOld[i];
            pzEdges->azRow[i].dNewGap = k.vNew[i];
        }
        int iW = -9;
        ASSERT_EQ(0, pt_gtwgdf(pzEdges, &iW));
        EXPECT_EQ(k.iWGood, iW);
    }
    // Three faces, one more above 0.001 after than before, no plane: only a
    // fall to a quarter stays better.
    for (const double dNew : {0.004, 0.006}) {
        pzFaces->dOldMax = 0.02;
        pzFaces->dNewMax = dNew;
        const double adOld[3] = {0.02, 0, 0}, adNew[3] = {dNew, dNew, 0};
        for (int i = 0; i < 3; ++i) {
            pzFaces->azRow[i].dOldGap = adOld[i];
            pzFaces->azRow[i].dNewGap = adNew[i];
        }
        int iS = -9;
        ASSERT_EQ(0, pt_gtsgdf(pzFaces, &iS));
        EXPECT_EQ(dNew <= 0.005 ? 1 : 0, iS) << dNew;
    }
    pt_FreeFaceTable(&pzFaces);
    pt_FreeEdgeTable(&pzEdges);
}

} // namespace
