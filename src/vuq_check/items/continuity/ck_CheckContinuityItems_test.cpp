#include "vuq_check/items/continuity/ck_CheckContinuityItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/ck_CheckAllInBody.h"
#include "vuq_check/framework/records/continuity/ck_ErrorRecordsOfContinuity.h"
#include "vuq_check/items/CheckItemTestSupport.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/factory/FacePairTestSupport.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using axtest::BrepListOf;

// The UV curve of the edge's first use.
AX_ELEMENT* UvcOf(AX_ELEMENT* pEdge)
{
    return BrepListOf(pEdge, AX_LIST_EDGE_UVC).at(0);
}

class ContinuityItemsTest : public cktest::CheckItemFixture {
protected:
    // One planar face in z = 0 bounded by the line A(0,0) -> B(1,0), the
    // quarter circle about (1,1) from B to C(2,1), which leaves B along the
    // line, and the lines C -> D(0,1) -> A: right angles at A, C and D, a
    // tangent joint at B where the curvature jumps from 0 to 1.
    void BuildLineAndArc()
    {
        axtest::BrepBodyBuilder b = Builder();
        m_vVertex = {b.AddVertex({0, 0, 0}), b.AddVertex({1, 0, 0}), b.AddVertex({2, 1, 0}), b.AddVertex({0, 1, 0})};
        m_vEdge.clear();
        for (int i = 0; i < 4; ++i)
            m_vEdge.push_back(b.AddLineEdge(m_vVertex[i], m_vVertex[(i + 1) % 4]));
        fptest::SetEdgeCurve(m_vEdge[1], geotest::Arc({1, 1, 0}, 1.0, -M_PI / 2, 0.0, 1));
        m_pFace = b.AddPlanarFace(b.AddShell(b.AddVolume()),
                                  {{m_vEdge[0], 1}, {m_vEdge[1], 1}, {m_vEdge[2], 1}, {m_vEdge[3], 1}});
    }
    // One planar face bounded by the unit circle in three arcs of 120
    // degrees: tangent joints of equal curvature.
    void BuildCircleOfThreeArcs()
    {
        axtest::BrepBodyBuilder b = Builder();
        m_vVertex.clear();
        m_vEdge.clear();
        for (int i = 0; i < 3; ++i)
            m_vVertex.push_back(b.AddVertex({std::cos(2 * M_PI * i / 3), std::sin(2 * M_PI * i / 3), 0}));
        for (int i = 0; i < 3; ++i) {
            m_vEdge.push_back(b.AddLineEdge(m_vVertex[i], m_vVertex[(i + 1) % 3]));
            fptest::SetEdgeCurve(m_vEdge[i], geotest::Arc({0, 0, 0}, 1.0, 2 * M_PI * i / 3, 2 * M_PI * (i + 1) / 3, 1));
        }
        m_pFace = b.AddPlanarFace(b.AddShell(b.AddVolume()), {{m_vEdge[0], 1}, {m_vEdge[1], 1}, {m_vEdge[2], 1}});
    }
    // The edges of the UV curves of the records of 146 or 147, and their
    // values, in record order.
    std::vector<AX_ELEMENT*> JointEdges(int32_t iId, std::vector<double>* pvdValue = nullptr)
    {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pzAttr : Records(iId)) {
            AX_ELEMENT* pzUvc = nullptr;
            double d = 0.0;
            EXPECT_EQ(0, iId == AX_CHECK_EDGES_G1_CON ? ck_GetErrorInfoEdgesG1Con(pzAttr, &pzUvc, &d)
                                                      : ck_GetErrorInfoEdgesG2Con(pzAttr, &pzUvc, &d));
            AX_ELEMENT* pzEdge = nullptr;
            EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
            v.push_back(pzEdge);
            if (pvdValue != nullptr)
                pvdValue->push_back(d);
        }
        return v;
    }
    void Clear(int32_t iId)
    {
        for (AX_ELEMENT* pzAttr : Records(iId)) {
            AX_ELEMENT* pz = pzAttr;
            EXPECT_EQ(0, ax_delatr(&pz));
        }
    }

    std::vector<AX_ELEMENT*> m_vVertex, m_vEdge;
    AX_ELEMENT* m_pFace = nullptr;
};

// 146 tests each of the loop's joints once and records an angle strictly
// inside the bounds on the UV curve that comes first at the joint; the log
// pairs its edge with the next one.
TEST_F(ContinuityItemsTest, EdgesG1ConRecordsCornersInsideTheBounds)
{
    BuildLineAndArc();
    struct Case {
        const char* acName;
        double adT[3];
        std::vector<int> viEdge;  // the recorded UV curves' edges
    };
    const Case aCase[] = {
        {"right angles", {1e-3, 1.0, 179.0}, {3, 1, 2}},
        {"upper bound below them", {1e-3, 1.0, 89.0}, {}},
        {"the tangent joint too", {1e-3, -1.0, 179.0}, {3, 0, 1, 2}},
        {"an angle of 0 at a lower bound of 0", {1e-3, 0.0, 179.0}, {3, 1, 2}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(0, ck_CheckEdgesG1ConInBody(m_pzBody, c.adT));
        std::vector<AX_ELEMENT*> vExpected;
        for (int i : c.viEdge)
            vExpected.push_back(m_vEdge[i]);
        std::vector<double> vd;
        EXPECT_EQ(vExpected, JointEdges(AX_CHECK_EDGES_G1_CON, &vd));
        for (size_t i = 0; i < vd.size(); ++i)
            EXPECT_NEAR(c.viEdge[i] == 0 ? 0.0 : 90.0, vd[i], 1e-9);
        Clear(AX_CHECK_EDGES_G1_CON);
    }
    const double adT[3] = {1e-3, 1.0, 179.0};
    EXPECT_EQ(0, ck_CheckEdgesG1ConInBody(m_pzBody, adT));
    EXPECT_EQ("    Edge ID[4]-[1]  Angle = (90.000000)[DEG]\n"
              "    Edge ID[2]-[3]  Angle = (90.000000)[DEG]\n"
              "    Edge ID[3]-[4]  Angle = (90.000000)[DEG]\n",
              Log(AX_CHECK_EDGES_G1_CON));
    EXPECT_EQ(0, m_zLog.Count());
}

// Mode 2 looks at the next UV curve and records the curve itself; the
// repairs read the flag. A joint whose ends lie apart is not a joint.
TEST_F(ContinuityItemsTest, EdgesG1ConModesAndOpenJoints)
{
    BuildLineAndArc();
    const double adT[3] = {1e-3, 1.0, 179.0};
    unsigned bFound = 7;
    EXPECT_EQ(0, ck_CheckEdgesG1Con(UvcOf(m_vEdge[0]), 2, adT, &bFound));  // at B
    EXPECT_EQ(0u, bFound);
    EXPECT_EQ(0, ck_CheckEdgesG1Con(UvcOf(m_vEdge[3]), 2, adT, &bFound));  // at A
    EXPECT_EQ(1u, bFound);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{m_vEdge[3]}, JointEdges(AX_CHECK_EDGES_G1_CON));
    EXPECT_EQ(1, ck_CheckEdgesG1Con(UvcOf(m_vEdge[3]), 2, adT, nullptr));
    EXPECT_EQ(1, m_zLog.Count());
    erClear();
    Clear(AX_CHECK_EDGES_G1_CON);

    // D -> A now ends 0.01 short of A.
    fptest::SetEdgeCurve(m_vEdge[3], geotest::Line({0, 1, 0}, {0, 0.01, 0}));
    EXPECT_EQ(0, ck_CheckEdgesG1ConInBody(m_pzBody, adT));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_vEdge[1], m_vEdge[2]}), JointEdges(AX_CHECK_EDGES_G1_CON));
    EXPECT_EQ(0, m_zLog.Count());
}

// A joint whose edges are both passed over answers "not found", also to a
// flag left set by an earlier call: the repairs reuse one flag.
TEST_F(ContinuityItemsTest, EdgesG1ConClearsFoundAtJointsPassedOver)
{
    BuildLineAndArc();
    const double adT[3] = {1e-3, 1.0, 179.0};
    unsigned bFound = 0;
    ASSERT_EQ(0, ck_CheckEdgesG1Con(UvcOf(m_vEdge[3]), 2, adT, &bFound));  // the right angle at A
    ASSERT_EQ(1u, bFound);
    Clear(AX_CHECK_EDGES_G1_CON);
    // No element has changed since a check at this level.
    ax_SetCheckedModifyNum(1 << 30);
    EXPECT_EQ(0, ck_CheckEdgesG1Con(UvcOf(m_vEdge[3]), 2, adT, &bFound));
    EXPECT_EQ(0u, bFound);
    const double adT2[4] = {1e-3, 1.0, 0.0, 10.0};
    int bFound2 = 1;
    EXPECT_EQ(0, ck_CheckEdgesG2Con(UvcOf(m_vEdge[0]), 2, adT2, &bFound2));
    EXPECT_EQ(0, bFound2);
    EXPECT_TRUE(JointEdges(AX_CHECK_EDGES_G1_CON).empty());
    EXPECT_EQ(0, m_zLog.Count());
}

// 147 measures only tangent joints: a line meeting an arc has the G2 gap
// 2, two arcs of one circle 0.
TEST_F(ContinuityItemsTest, EdgesG2ConMeasuresTangentJoints)
{
    BuildLineAndArc();
    const double adIn[4] = {1e-3, 1.0, 0.5, 3.0};
    EXPECT_EQ(0, ck_CheckEdgesG2ConInBody(m_pzBody, adIn));
    std::vector<double> vd;
    EXPECT_EQ(std::vector<AX_ELEMENT*>{m_vEdge[0]}, JointEdges(AX_CHECK_EDGES_G2_CON, &vd));
    ASSERT_EQ(1u, vd.size());
    EXPECT_DOUBLE_EQ(2.0, vd[0]);
    EXPECT_EQ("    Edge ID[1]-[2]  G2 Gap = (2.000000)\n", Log(AX_CHECK_EDGES_G2_CON));
    Clear(AX_CHECK_EDGES_G2_CON);
    const double adAtBound[4] = {1e-3, 1.0, 0.5, 2.0};
    EXPECT_EQ(0, ck_CheckEdgesG2ConInBody(m_pzBody, adAtBound));
    EXPECT_TRUE(Records(AX_CHECK_EDGES_G2_CON).empty());

    m_pzBody = reinterpret_cast<AX_ELEMENT*>(NewBody());
    BuildCircleOfThreeArcs();
    EXPECT_EQ(0, ck_CheckEdgesG2ConInBody(m_pzBody, adIn));
    EXPECT_TRUE(Records(AX_CHECK_EDGES_G2_CON).empty());
    const double adAll[4] = {1e-3, 1.0, -1.0, 3.0};
    EXPECT_EQ(0, ck_CheckEdgesG2ConInBody(m_pzBody, adAll));
    vd.clear();
    EXPECT_EQ(3u, JointEdges(AX_CHECK_EDGES_G2_CON, &vd).size());
    for (double d : vd)
        EXPECT_NEAR(0.0, d, 1e-9);
    EXPECT_EQ(0, m_zLog.Count());
}

// 162 and 163 at the vertices: every pair of edges once, the worst pair of
// uses recorded.
TEST_F(ContinuityItemsTest, CurvesAtVertices)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles z = axtest::AddCube(b);
    const double adRight[3] = {1e-3, 1.0, 179.0};
    int bFound = -1;
    EXPECT_EQ(0, ck_CheckCurvesG1Con(z.vVertex[0], adRight, &bFound));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ(3u, Records(AX_CHECK_CURVES_G1_CON).size());  // three edges, three pairs
    Clear(AX_CHECK_CURVES_G1_CON);
    EXPECT_EQ(0, ck_CheckCurvesG1ConInBody(m_pzBody, adRight));
    EXPECT_EQ(24u, Records(AX_CHECK_CURVES_G1_CON).size());
    Clear(AX_CHECK_CURVES_G1_CON);
    const double adAcute[3] = {1e-3, 1.0, 89.0};
    EXPECT_EQ(0, ck_CheckCurvesG1ConInBody(m_pzBody, adAcute));
    EXPECT_TRUE(Records(AX_CHECK_CURVES_G1_CON).empty());
    const double adG2[4] = {1e-3, 1.0, -1.0, 3.0};
    EXPECT_EQ(0, ck_CheckCurvesG2ConInBody(m_pzBody, adG2));  // no tangent pair
    EXPECT_TRUE(Records(AX_CHECK_CURVES_G2_CON).empty());
    EXPECT_EQ(1, ck_CheckCurvesG1Con(z.vVertex[0], adRight, nullptr));
    EXPECT_EQ(1, m_zLog.Count());
    erClear();

    // The line meeting the arc at B: one pair, gap 2.
    m_pzBody = reinterpret_cast<AX_ELEMENT*>(NewBody());
    BuildLineAndArc();
    const double adIn[4] = {1e-3, 1.0, 0.5, 3.0};
    EXPECT_EQ(0, ck_CheckCurvesG2ConInBody(m_pzBody, adIn));
    EXPECT_EQ("    Vertex ID[2]  Edge ID[1]-[2]  G2 Gap = (2.000000)\n", Log(AX_CHECK_CURVES_G2_CON));
    EXPECT_EQ(0, m_zLog.Count());
}

// A closed edge meets itself at its vertex: its start and end uses are
// compared, and the record relates the edge once.
TEST_F(ContinuityItemsTest, ClosedEdgeMeetsItself)
{
    axtest::BrepBodyBuilder b = Builder();
    const cktest::ClosedCylinder z = cktest::AddClosedCylinder(b, 2.0);
    AX_ELEMENT* pVertex = axtest::BrepListOf(b.Body(), AX_LIST_BODY_VERTEX).at(0);
    const double adG1[3] = {1e-3, -1.0, 179.0};
    int bFound = 0;
    EXPECT_EQ(0, ck_CheckCurvesG1Con(pVertex, adG1, &bFound));
    EXPECT_EQ(1, bFound);
    std::vector<AX_ELEMENT*> vRecord = Records(AX_CHECK_CURVES_G1_CON);
    ASSERT_EQ(2u, vRecord.size());
    struct Expected {
        AX_ELEMENT* pFirst;
        AX_ELEMENT* pSecond;
        double dValue;
    };
    const Expected aExpected[2] = {{z.pBottom, z.pBottom, 0.0}, {z.pSeam, z.pBottom, 90.0}};
    for (size_t i = 0; i < 2; ++i) {
        AX_ELEMENT *pV = nullptr, *pA = nullptr, *pB = nullptr;
        double d = -1.0;
        EXPECT_EQ(0, ck_GetErrorInfoCurvesG1Con(vRecord[i], &pV, &pA, &pB, &d));
        EXPECT_EQ(pVertex, pV);
        EXPECT_EQ(aExpected[i].pFirst, pA);
        EXPECT_EQ(aExpected[i].pSecond, pB);
        EXPECT_NEAR(aExpected[i].dValue, d, 1e-6);
    }
    EXPECT_EQ(2u, Related(AX_CHECK_CURVES_G1_CON).at(0).size());

    const double adG2[4] = {1e-3, 1.0, -1.0, 3.0};
    EXPECT_EQ(0, ck_CheckCurvesG2Con(pVertex, adG2, &bFound));
    vRecord = Records(AX_CHECK_CURVES_G2_CON);
    ASSERT_EQ(1u, vRecord.size());
    double dGap = -1.0;
    EXPECT_EQ(0, ck_GetErrorInfoCurvesG2Con(vRecord[0], nullptr, nullptr, nullptr, &dGap));
    EXPECT_NEAR(0.0, dGap, 1e-9);
    EXPECT_EQ("    Vertex ID[1]  Edge ID[" + Id(z.pBottom) + "]-[" + Id(z.pBottom) + "]  G2 Gap = (0.000000)\n",
              Log(AX_CHECK_CURVES_G2_CON));
    EXPECT_EQ(0, m_zLog.Count());
}

// 148 counts the segments of every non-degenerate UV curve's 3D curve
// round the loop.
TEST_F(ContinuityItemsTest, LoopMaxNumSegCountsSegments)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles z = axtest::AddCube(b);
    EXPECT_EQ(0, ck_CheckLoopMaxNumSegInBody(m_pzBody, 4));
    EXPECT_TRUE(Records(AX_CHECK_LOOP_MAX_NUM_SEG).empty());
    EXPECT_EQ(0, ck_CheckLoopMaxNumSegInBody(m_pzBody, 3));
    EXPECT_EQ(6u, Records(AX_CHECK_LOOP_MAX_NUM_SEG).size());
    Clear(AX_CHECK_LOOP_MAX_NUM_SEG);

    // Edge 1 on a line of five distinct knots: four segments.
    const double adCpnt[20] = {0, 0, 0, 1, 0.25, 0, 0, 1, 0.5, 0, 0, 1, 0.75, 0, 0, 1, 1, 0, 0, 1};
    const double adKnot[7] = {0, 0, 0.25, 0.5, 0.75, 1, 1};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(2, 5, adCpnt, adKnot, 3, 0, &pz));
    pz->clsflg = 0;
    fptest::SetEdgeCurve(z.vEdge[0], geotest::CurvePtr(pz));
    EXPECT_EQ(0, ck_CheckLoopMaxNumSegInBody(m_pzBody, 4));
    const std::vector<AX_ELEMENT*> vRecord = Records(AX_CHECK_LOOP_MAX_NUM_SEG);
    ASSERT_EQ(2u, vRecord.size());  // the bottom and the front
    for (AX_ELEMENT* pzAttr : vRecord) {
        int n = 0;
        AX_ELEMENT* pzLoop = nullptr;
        EXPECT_EQ(0, ck_GetErrorInfoLoopMaxNumSeg(pzAttr, &pzLoop, &n));
        EXPECT_EQ(7, n);
    }
    EXPECT_EQ("    Loop ID[1] in Face[1], Segment number[7]\n    Loop ID[3] in Face[3], Segment number[7]\n",
              Log(AX_CHECK_LOOP_MAX_NUM_SEG));

    m_pzBody = reinterpret_cast<AX_ELEMENT*>(NewBody());
    BuildCircleOfThreeArcs();
    int bFound = 0;
    AX_ELEMENT* pLoop = BrepListOf(m_pFace, AX_LIST_FACE_LOOP).at(0);
    EXPECT_EQ(0, ck_CheckLoopMaxNumSeg(pLoop, 3, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(0, ck_CheckLoopMaxNumSeg(pLoop, 2, &bFound));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ(0, m_zLog.Count());
}

// The face-pair items on the cube: every edge a right angle, with the
// outward normals of its two faces; flat faces have no G2 gap.
TEST_F(ContinuityItemsTest, FacesOfTheCube)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles z = axtest::AddCube(b);
    const double adAcute[3] = {1e-3, 1.0, 89.0};
    EXPECT_EQ(0, ck_CheckFacesG1ConInBody(m_pzBody, adAcute));
    EXPECT_TRUE(Records(AX_CHECK_FACES_G1_CON).empty());
    const double adG2[4] = {1e-3, 1.0, 0.0, 3.0};
    EXPECT_EQ(0, ck_CheckFacesG2ConInBody(m_pzBody, adG2));
    EXPECT_TRUE(Records(AX_CHECK_FACES_G2_CON).empty());

    const double adRight[3] = {1e-3, 1.0, 179.0};
    EXPECT_EQ(0, ck_CheckFacesG1ConInBody(m_pzBody, adRight));
    const std::vector<AX_ELEMENT*> vRecord = Records(AX_CHECK_FACES_G1_CON);
    ASSERT_EQ(12u, vRecord.size());
    AX_ELEMENT* pzEdge = nullptr;
    double dAngle = 0.0, dParam = -1.0, adNormal[6];
    EXPECT_EQ(0, ck_GetErrorInfoFacesG1Con(vRecord[0], &pzEdge, &dAngle, &dParam, adNormal));
    EXPECT_EQ(z.vEdge[0], pzEdge);
    EXPECT_NEAR(90.0, dAngle, 1e-6);
    EXPECT_TRUE(dParam >= 0.0 && dParam <= 1.0);
    const double adExpected[6] = {0, 0, -1, 0, -1, 0};  // the bottom, then the front
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(adExpected[i], adNormal[i], 1e-9) << i;
    const std::string s = Log(AX_CHECK_FACES_G1_CON);
    EXPECT_EQ(0u, s.find("    Edge ID[1] Face ID[1]-[3]  Angle = (90.000000)[DEG]\n    Curve Parameter = ("));
    EXPECT_NE(std::string::npos, s.find(")\n    Normal Vector = (0.000000,0.000000,-1.000000)\n"
                                        "    Normal Vector = (0.000000,-1.000000,0.000000)\n"));
    EXPECT_EQ(0, m_zLog.Count());
}

// The check run with the default thresholds finds nothing on a clean box,
// cylinder and sphere.
TEST_F(ContinuityItemsTest, DriverFindsNothingOnCleanBodies)
{
    axtest::BrepBodyBuilder b = Builder();
    axtest::AddCube(b, {5, 5, 5});
    cktest::AddClosedCylinder(b, 2.0);
    cktest::AddClosedSphere(b, 3.0);
    const int32_t aiId[] = {AX_CHECK_EDGES_G1_CON,  AX_CHECK_EDGES_G2_CON, AX_CHECK_LOOP_MAX_NUM_SEG,
                            AX_CHECK_FACE_DIR,      AX_CHECK_FACES_G1_CON, AX_CHECK_FACES_G2_CON,
                            AX_CHECK_CURVES_G1_CON, AX_CHECK_CURVES_G2_CON, AX_CHECK_EDGE_DIR};
    for (int32_t iId : aiId)
        ASSERT_EQ(0, ck_SetCheckSwitch(iId, 1));
    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));
    for (int32_t iId : aiId)
        EXPECT_TRUE(Records(iId).empty()) << iId;
}

// Writers refuse what they cannot read.
TEST_F(ContinuityItemsTest, WritersRefuse)
{
    BuildLineAndArc();
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorLoopMaxNumSeg(BrepListOf(m_pFace, AX_LIST_FACE_LOOP).at(0), 9, &pzAttr));
    const struct {
        const char* acName;
        int (*pf)(AX_ELEMENT*, FILE*);
        int iCode;
    } aCase[] = {
        {"146", ck_WriteLogEdgesG1Con, 2},  {"147", ck_WriteLogEdgesG2Con, 2},   {"152", ck_WriteLogFacesG1Con, 11},
        {"153", ck_WriteLogFacesG2Con, 11}, {"162", ck_WriteLogCurvesG1Con, 2},  {"163", ck_WriteLogCurvesG2Con, 2},
    };
    FILE* pz = std::tmpfile();
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(1, c.pf(pzAttr, nullptr));
        EXPECT_EQ(c.iCode, c.pf(pzAttr, pz));
    }
    EXPECT_EQ(1, ck_WriteLogLoopMaxNumSeg(pzAttr, nullptr));
    EXPECT_EQ(0, ck_WriteLogLoopMaxNumSeg(pzAttr, pz));
    std::fclose(pz);
    EXPECT_EQ("    Loop ID[1] in Face[1], Segment number[9]\n", Log(AX_CHECK_LOOP_MAX_NUM_SEG));
}

// The faces of one edge for 152 and 153, on the plane meeting a quarter
// cylinder tangentially and on two halves of one cylinder.
class FacePairContinuityTest : public fptest::CurvedFacesFixture {
protected:
    void SetUp() override
    {
        CurvedFacesFixture::SetUp();
        ASSERT_EQ(0, ck_InitControlData2(1));
        m_iSavedLevel = ax_GetCheckedModifyNum();
        ax_SetCheckedModifyNum(-1);
    }
    void TearDown() override
    {
        ax_SetCheckedModifyNum(m_iSavedLevel);
        ck_InitControlData2(1);
        CurvedFacesFixture::TearDown();
    }
    size_t Count(int32_t iId)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(reinterpret_cast<AX_ELEMENT*>(m_pzBody), iId, &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return static_cast<size_t>(n);
    }
    QrvErrorLogScope m_zLog;
    int m_iSavedLevel = -1;
};

TEST_F(FacePairContinuityTest, TangentFacesAtAnEdge)
{
    const double adG1[3] = {0.01, 1.0, 179.0};
    const double adG2[4] = {0.01, 1.0, 0.5, 3.0};
    for (bool bCylinderBelow : {false, true}) {
        SCOPED_TRACE(bCylinderBelow ? "two halves of a cylinder" : "plane and cylinder");
        BuildTangentPair(bCylinderBelow);
        int bFound = -1;
        EXPECT_EQ(0, ck_CheckFacesG1Con(m_pShared, adG1, &bFound));
        EXPECT_EQ(0, bFound);
        EXPECT_EQ(0, ck_CheckFacesG2Con(m_pShared, adG2, &bFound));
        EXPECT_EQ(bCylinderBelow ? 0 : 1, bFound);
        // The other edges have one face each.
        EXPECT_EQ(0, ck_CheckFacesG1ConInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody), adG1));
        EXPECT_EQ(0u, Count(AX_CHECK_FACES_G1_CON));
        EXPECT_EQ(bCylinderBelow ? 0u : 1u, Count(AX_CHECK_FACES_G2_CON));
        EXPECT_EQ(0, m_zLog.Count());
    }
    EXPECT_EQ(1, ck_CheckFacesG2Con(m_pShared, adG2, nullptr));
    EXPECT_EQ(1, ck_CheckFacesG1Con(m_pShared, adG1, nullptr));
}

} // namespace
