// The intersection curves of all fillets of a body on the filleted box
// [0, 2] x [0, 1] x [0, 1] (its edge y = z = 1 rounded by radius 0.25),
// judged against the box's sharp edges; the whole fillet removal through
// those curves to the sharp box; the small cases of the corner extension,
// the extension to a common connector and the branch clean-up.
#include "vuq_simplify/fillet_intersection/sp_CreateIntCrv4FilletAllInBody.h"

#include "vuq_simplify/edge_face_removal/DrilledPlateTestSupport.h"
#include "vuq_simplify/fillet_intersection/ArchedTopTestSupport.h"
#include "vuq_simplify/fillet_intersection/BossPlateTestSupport.h"
#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"
#include "vuq_file/entry_point/NeutralFileTestSupport.h"
#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/fillet_intersection/FilletStepFailureTestSupport.h"
#include "vuq_simplify/fillet_intersection/sp_CalcWidthOfNbf.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletAdjacentSurface.h"
#include "vuq_simplify/fillet_intersection/sp_RemoveFilletFaceByFilletIntCrvInBody.h"
#include "vuq_element/trial_body/KelElementMarkerAttr.h"
#include "vuq_file/entry_point/ax_WriteEntitiesToQOX.h"
#include "testing/TestDir.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnector.h"
#include "vuq_simplify/fillet_intersection/st_CleanBranchIntCrvRelated2Connector.h"
#include "vuq_simplify/fillet_intersection/st_ExtendIntCrvAtFilletCornerAllInBody.h"
#include "vuq_simplify/fillet_intersection/st_ExtendIntCrvs.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckAllFillet.h"
#include "vuq_simplify/fillet_recognition/fillets/FilletRecognitionTestSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_removal/sp_RemoveFilletFaceAll.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "vuq_check/items/ck_CheckEdgeFree.h"
#include "vuq_check/items/ck_CheckLoopGap.h"
#include "vuq_check/items/ck_CheckLoopSelfIntersect.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_env/environment/KevObjectPlugin.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <cmath>
#include <vector>

namespace allintcrvtest {

const double F = 0.25;
const double kPi = 3.14159265358979323846;
const double kTol[3] = {1e-6, 1e-12, 1e-6};

using P3 = std::array<double, 3>;

double Dist(const P3& a, const P3& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

class AllIntCrvTest : public rmtest::RemoveFacesFixture {
protected:
    void SetUp() override
    {
        RemoveFacesFixture::SetUp();
        // The curves are format-3 attributes: the model's attribute table
        // must be in use.
        vuq::ax_RegisterObjectPlugins(m_pzSession.Get());
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
        erClear();
    }
    void TearDown() override
    {
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        RemoveFacesFixture::TearDown();
    }
    // The filleted box, its fillet recognised.
    void Box(double dRadius = F)
    {
        m_pzBody = NewBody();
        m_pzFilletFace = rmfillet::FilletedBoxBuilder(m_pzBody).Build(dRadius);
        ASSERT_NE(nullptr, m_pzFilletFace);
        ASSERT_EQ(0, sp_CheckAllFilletInBody3(m_pzBody, 0.2, 1.0, 20.0, 0, 1));
        erClear();
    }
    AX_ELEMENT* BodyElm() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    std::vector<mox::KxmAttribute*> AllCurves()
    {
        int n = 0;
        mox::KxmAttribute** apz = nullptr;
        EXPECT_EQ(0, sp_GetAllFilletIntCrvInBody(BodyElm(), &n, &apz));
        std::vector<mox::KxmAttribute*> v(apz, apz + n);
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    // The curve's type and the points of its used range at both ends.
    struct Curve {
        int iType = -1;
        P3 a{}, b{}, m{};
    };
    static Curve Read(mox::KxmAttribute* pz)
    {
        Curve c;
        NW_CURVE* pzBase = nullptr;
        double s = 0.0, e = 0.0;
        EXPECT_EQ(0, sp_GetFilletIntCrvInfo(pz, &c.iType, &pzBase, &s, &e, nullptr, nullptr, nullptr, nullptr,
                                            nullptr, nullptr, nullptr, nullptr));
        EXPECT_EQ(0, ax_gtptvc(kTol, 0, s, pzBase, c.a.data(), nullptr, nullptr));
        EXPECT_EQ(0, ax_gtptvc(kTol, 0, e, pzBase, c.b.data(), nullptr, nullptr));
        EXPECT_EQ(0, ax_gtptvc(kTol, 0, 0.5 * (s + e), pzBase, c.m.data(), nullptr, nullptr));
        nwFreNbs(&pzBase);
        return c;
    }
    static P3 ConnectorPoint(mox::KxmAttribute* pzCon)
    {
        P3 p{};
        EXPECT_EQ(0, sp_GetFilletIntCrvConnectorInfo(pzCon, p.data(), nullptr, nullptr, nullptr));
        return p;
    }
    // Points along the used range of the curve lie on both its adjacent
    // surfaces, by projection.
    static void ExpectOnBothSurfaces(mox::KxmAttribute* pz)
    {
        NW_CURVE* pzBase = nullptr;
        double s = 0.0, e = 0.0;
        int nAdj = 0;
        mox::KxmAttribute** apzAdj = nullptr;
        ASSERT_EQ(0, sp_GetFilletIntCrvInfo(pz, nullptr, &pzBase, &s, &e, nullptr, &nAdj, &apzAdj, nullptr, nullptr,
                                            nullptr, nullptr, nullptr));
        const std::vector<mox::KxmAttribute*> vAdj(apzAdj, apzAdj + nAdj);
        void* pv = apzAdj;
        ax_free(&pv);
        EXPECT_EQ(2u, vAdj.size());
        for (mox::KxmAttribute* pzAdj : vAdj) {
            NF_SURFACE* pzSurf = nullptr;
            ASSERT_EQ(0, sp_GetFilletAdjacentSurfaceInfo(pzAdj, nullptr, nullptr, nullptr, &pzSurf, nullptr, nullptr,
                                                         nullptr));
            for (int k = 0; k <= 4; ++k) {
                P3 p{}, f{};
                ASSERT_EQ(0, ax_gtptvc(kTol, 0, s + 0.25 * k * (e - s), pzBase, p.data(), nullptr, nullptr));
                double u = 0.0, v = 0.0, d = 1.0;
                int iStatus = 0;
                EXPECT_LE(nfSfPrp0(pzSurf, p.data(), f.data(), &u, &v, &d, &iStatus), 0);
                EXPECT_LT(Dist(p, f), 1e-6);
            }
            nfFreNbf(&pzSurf);
        }
        nwFreNbs(&pzBase);
    }
    // One simple curve along the sharp edge, four branches to its ends.
    void ExpectSharpEdgeCurves(const std::vector<mox::KxmAttribute*>& vOut);
    AX_ELEMENT* m_pzFilletFace = nullptr;
};

// The box's fillet ends on plane faces, where the steps at the fillet
// ends find nothing to extend. The fillet gets one simple curve, the sharp edge y = z = 1 from x = 0 to
// 2, with connectors at the box corners; and one branch curve at each of
// its four side vertices, running along the sharp edges of the end faces
// to those corners.
TEST_F(AllIntCrvTest, TheFilletedBoxGetsItsSharpEdgeAsCurves)
{
    for (const bool bChosen : {false, true}) {
        SCOPED_TRACE(bChosen ? "the chosen fillet" : "all fillets");
        Box();
        KspAutoRestoreFilletSwitch zSwitches(false);
        if (bChosen) {
            std::vector<mox::KxmAttribute*> vOut;
            AX_ELEMENT* pzFillet = nullptr;
            ASSERT_EQ(0, sp_GetRelatedFilletAttr(m_pzFilletFace, &pzFillet));
            ASSERT_NE(nullptr, pzFillet);
            int n = -1;
            mox::KxmAttribute** apz = nullptr;
            ASSERT_EQ(0, sp_CreateIntCrv4Fillet(0.2, 1.0, 20.0, 1, &pzFillet, &n, &apz));
            vOut.assign(apz, apz + n);
            void* pv = apz;
            ax_free(&pv);
            // The list holds what the face's computation hands back: its
            // simple curve.
            ASSERT_EQ(1u, vOut.size());
            EXPECT_EQ(SP_FILLET_INT_CRV_SIMPLE, Read(vOut[0]).iType);
            // The fillet still holds its face.
            AX_ELEMENT* pzAfter = nullptr;
            ASSERT_EQ(0, sp_GetRelatedFilletAttr(m_pzFilletFace, &pzAfter));
            EXPECT_EQ(pzFillet, pzAfter);
        } else {
            ASSERT_EQ(0, sp_CreateIntCrv4FilletAllInBody(m_pzBody, 0.2, 1.0, 20.0));
        }
        ExpectSharpEdgeCurves(AllCurves());
    }
    // A count of zero touches nothing.
    int n = -1;
    AX_ELEMENT* pzFillet = nullptr;
    EXPECT_EQ(0, sp_CreateIntCrv4Fillet(0.2, 1.0, 20.0, 0, &pzFillet, &n, nullptr));
    EXPECT_EQ(0, n);
    EXPECT_EQ(5u, AllCurves().size());
}

void AllIntCrvTest::ExpectSharpEdgeCurves(const std::vector<mox::KxmAttribute*>& vOut)
{
    ASSERT_EQ(5u, vOut.size());
    {
        int nS = 0, nB = 0;
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, sp_GetRelatedFilletFaceAttr(m_pzFilletFace, &pzAttr));
        ASSERT_EQ(0, sp_GetIntCrvFromFilletFace(pzAttr, &nS, nullptr, &nB, nullptr));
        EXPECT_EQ(1, nS);
        EXPECT_EQ(4, nB);
    }
    const P3 C0 = {0, 1, 1}, C2 = {2, 1, 1};
    int nSimple = 0;
    std::vector<P3> vBranchStart;
    for (mox::KxmAttribute* pz : vOut) {
        const Curve c = Read(pz);
        mox::KxmAttribute *pzStart = nullptr, *pzEnd = nullptr;
        ASSERT_EQ(0, sp_GetConnectorsFromFilletIntCrv(pz, &pzStart, &pzEnd));
        EXPECT_LT(Dist(c.a, ConnectorPoint(pzStart)), 1e-6);
        EXPECT_LT(Dist(c.b, ConnectorPoint(pzEnd)), 1e-6);
        if (c.iType == SP_FILLET_INT_CRV_SIMPLE) {
            ++nSimple;
            // The sharp edge, either way along, straight.
            EXPECT_LT(std::min(Dist(c.a, C0) + Dist(c.b, C2), Dist(c.a, C2) + Dist(c.b, C0)), 1e-6);
            EXPECT_NEAR(1.0, c.m[1], 1e-6);
            EXPECT_NEAR(1.0, c.m[2], 1e-6);
            ExpectOnBothSurfaces(pz);
        } else {
            EXPECT_EQ(SP_FILLET_INT_CRV_BRANCH, c.iType);
            // From a side vertex of the fillet to the box corner beside it.
            EXPECT_LT(std::min(Dist(c.b, C0), Dist(c.b, C2)), 1e-6);
            EXPECT_NEAR(F, Dist(c.a, c.b), 1e-6);
            vBranchStart.push_back(c.a);
        }
    }
    EXPECT_EQ(1, nSimple);
    const std::vector<P3> vSide = {{0, 1, 1 - F}, {0, 1 - F, 1}, {2, 1, 1 - F}, {2, 1 - F, 1}};
    for (const P3& p : vSide) {
        int nAt = 0;
        for (const P3& q : vBranchStart)
            nAt += Dist(p, q) < 1e-6 ? 1 : 0;
        EXPECT_EQ(1, nAt) << p[0] << " " << p[1] << " " << p[2];
    }
}

// The ends of the box's fillet: at each end edge (an arc), the curve end
// that arrives there is the simple curve's end lying at that x, found
// through the branch curves from the arc's vertices; asked twice it is
// listed once. An edge away from the fillet is related to no end, and a
// uv curve whose neighbour is no fillet face gives nothing. With the end
// face at x = 0 made a fillet corner, its one arriving end has nothing to
// meet and nothing changes.
TEST_F(AllIntCrvTest, TheCurveEndsAtTheFilletEndsAreFoundByTheirEdges)
{
    Box();
    KspAutoRestoreFilletSwitch zSwitches(false);
    ASSERT_EQ(0, sp_CreateIntCrv4FilletAllInBody(m_pzBody, 0.2, 1.0, 20.0));
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, sp_GetRelatedFilletFaceAttr(m_pzFilletFace, &pzAttr));
    int nS = 0;
    mox::KxmAttribute** apzS = nullptr;
    ASSERT_EQ(0, sp_GetIntCrvFromFilletFace(pzAttr, &nS, &apzS, nullptr, nullptr));
    ASSERT_EQ(1, nS);
    mox::KxmAttribute* const pzSimple = apzS[0];
    void* pv = apzS;
    ax_free(&pv);
    const Curve zSimple = Read(pzSimple);
    AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
    ASSERT_EQ(0, sp_GetInfoFilletFaceAttr(pzAttr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, apzEnd));
    AX_ELEMENT* pzEndFaceAt0 = nullptr;
    for (AX_ELEMENT* pzEdge : apzEnd) {
        ASSERT_NE(nullptr, pzEdge);
        AX_ELEMENT* pzUvc = nullptr;
        for (AX_ELEMENT* pz : axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC)) {
            AX_ELEMENT* pzFace = nullptr;
            ASSERT_EQ(0, ax_GetUvcFace(pz, &pzFace));
            if (pzFace != m_pzFilletFace)
                pzUvc = pz;
        }
        ASSERT_NE(nullptr, pzUvc);
        AX_ELEMENT *pzV0 = nullptr, *pzV1 = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzV0, &pzV1));
        P3 p{};
        ASSERT_EQ(0, ax_GetVertexGeometry(pzV0, p.data()));
        const uint8_t bAtStart = std::fabs(zSimple.a[0] - p[0]) < 1e-6 ? 1 : 0;
        if (std::fabs(p[0]) < 1e-6) {
            ASSERT_EQ(0, ax_GetUvcFace(pzUvc, &pzEndFaceAt0));
        }
        int bJudged = -1;
        EXPECT_EQ(0, st_JudgeEdgeLocationWrtFilletFace(pzSimple, pzEdge, 1, &bJudged));
        EXPECT_EQ(bAtStart, bJudged);
        std::vector<SP_INTCRV_TERMINAL> vz;
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(0, st_GetRelatedIntCrvAttr4FilletCorner(pzUvc, &vz));
        ASSERT_EQ(1u, vz.size());
        EXPECT_EQ(pzSimple, vz[0].pzIntCrv);
        EXPECT_EQ(bAtStart, vz[0].bAtStart);
    }
    ASSERT_NE(nullptr, pzEndFaceAt0);
    // The bottom face's uv curves: their neighbours are no fillet faces.
    for (AX_ELEMENT* pzFace : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE)) {
        AX_ELEMENT* pzLoop = nullptr;
        ASSERT_EQ(0, ax_GetFaceFirstLoop(pzFace, &pzLoop));
        for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
            AX_ELEMENT* pzEdge = nullptr;
            ASSERT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
            AX_ELEMENT *pzV0 = nullptr, *pzV1 = nullptr;
            ASSERT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzV0, &pzV1));
            P3 p{}, q{};
            ASSERT_EQ(0, ax_GetVertexGeometry(pzV0, p.data()));
            ASSERT_EQ(0, ax_GetVertexGeometry(pzV1, q.data()));
            if (p[2] > 1e-9 || q[2] > 1e-9)
                continue;
            std::vector<SP_INTCRV_TERMINAL> vz;
            EXPECT_EQ(0, st_GetRelatedIntCrvAttr4FilletCorner(pzUvc, &vz));
            EXPECT_TRUE(vz.empty());
            int b = -1;
            EXPECT_EQ(-1, st_JudgeEdgeLocationWrtFilletFace(pzSimple, pzEdge, 1, &b));
        }
    }
    AX_ELEMENT* pzCorner = nullptr;
    ASSERT_EQ(0, sp_CreateFilletCornerAttr(pzEndFaceAt0, &pzCorner));
    std::vector<mox::KxmAttribute*> vpz = AllCurves();
    EXPECT_EQ(0, st_ExtendIntCrvAtFilletCornerAllInBody(0.2, m_pzBody, &vpz));
    const Curve zAfter = Read(pzSimple);
    EXPECT_EQ(zSimple.a, zAfter.a);
    EXPECT_EQ(zSimple.b, zAfter.b);
    EXPECT_EQ(5u, AllCurves().size());
}

// A face whose own computation refuses (here an angle tolerance of 0) is
// given up: it keeps no curve, the run goes on and answers 0, the body
// keeps its faces, and the fillet is recognised again over the face (a
// fillet face still, or a fillet corner once the corner marking is built).
TEST_F(AllIntCrvTest, AFaceThatFailsIsGivenUpAndTheRunGoesOn)
{
    Box();
    KspAutoRestoreFilletSwitch zSwitches(false);
    int n = -1;
    EXPECT_EQ(0, st_CreateIntCrvGeneral(0.2, 1.0, 0.0, m_pzBody, -1, nullptr, &n, nullptr));
    erClear();
    EXPECT_EQ(0, n);
    EXPECT_TRUE(AllCurves().empty());
    EXPECT_EQ(7u, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    AX_ELEMENT *pzFaceAttr = nullptr, *pzCorner = nullptr;
    ASSERT_EQ(0, sp_GetRelatedFilletFaceAttr(m_pzFilletFace, &pzFaceAttr));
    ASSERT_EQ(0, sp_GetRelatedFilletCornerAttr(m_pzFilletFace, &pzCorner));
    EXPECT_TRUE(pzFaceAttr != nullptr || pzCorner != nullptr);
}

// The whole removal: the curves of all fillets, the fillet face replaced
// by the sharp edge and the hole filled; the sharp box 2 x 1 x 1 remains,
// for each radius, in the whole-body way and in the group way through a
// trial body: one closed shell, no free, wire or faceless element, ids
// unique, the volume grown by (1 - pi/4) r^2 L with L = 2, and the check
// items finding nothing. Neither way leaves the curves, their connectors,
// relations and adjacent surfaces, or the work marks of the run behind
// (the whole-body way left 5 curves, 6 connectors, 10 relations, 2
// adjacent surfaces, 7 work-edge and 2 intruded-face marks).
TEST_F(AllIntCrvTest, TheFilletedBoxLosesItsFilletToTheSharpBox)
{
    struct Way {
        const char* acName;
        int iCheckMask;
    };
    const double adMeshTol[2] = {0.0005, 5.0};
    for (const double dRadius : {0.1, 0.25, 0.4}) {
        for (const Way& w : {Way{"whole body", 0}, Way{"group trial", SP_FILLET_STATUS_FREE_EDGES}}) {
            SCOPED_TRACE(std::string(w.acName) + " r " + std::to_string(dRadius));
            Box(dRadius);
            ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
            const double dBefore = FreshVolume(adMeshTol);
            KspAutoRestoreFilletSwitch zSwitches(false);
            ASSERT_EQ(0, sp_SetFilletRemovalCheckMask(w.iCheckMask));
            ASSERT_EQ(0, sp_RemoveFilletFaceInBody3(BodyElm(), 0.2, 1.0, 20.0, 0, 1, 0));
            erClear();
            EXPECT_EQ(6u, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
            EXPECT_EQ(12u, axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE).size());
            EXPECT_EQ(8u, axtest::BrepListOf(Body(), AX_LIST_BODY_VERTEX).size());
            EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
            EXPECT_EQ(0, rmtest::FacelessLoops(Body()));
            for (AX_ELEMENT* pzEdge : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE)) {
                int nUvc = 0;
                EXPECT_EQ(0, ax_GetEdgeNumUvc(pzEdge, &nUvc));
                EXPECT_EQ(2, nUvc) << "a free or wire edge";
            }
            for (const int iList : {AX_LIST_BODY_FACE, AX_LIST_BODY_EDGE, AX_LIST_BODY_VERTEX, AX_LIST_BODY_LOOP}) {
                const std::vector<AX_ELEMENT*> v = axtest::BrepListOf(Body(), iList);
                std::set<int32_t> setId;
                for (AX_ELEMENT* pz : v) {
                    int32_t iId = 0;
                    EXPECT_EQ(0, ax_getidx(pz, &iId));
                    setId.insert(iId);
                }
                EXPECT_EQ(v.size(), setId.size()) << "ids of list " << iList;
            }
            const double dAfter = FreshVolume(adMeshTol);
            EXPECT_NEAR(2.0, dAfter, 0.001);
            const double dGain = (1.0 - kPi / 4.0) * dRadius * dRadius * 2.0;
            EXPECT_NEAR(dGain, dAfter - dBefore, 0.05 * dGain + 0.0005);
            const std::map<int, int> mBeforeCheck = rmtest::AttributeTypes(m_pzBody);
            std::map<int, int> mAttr = mBeforeCheck;
            for (int iType : {501, 502, 503, 505, 1000073, 1000074, 30009, 30010, 30011, 30012})
                EXPECT_EQ(0, mAttr[iType]) << "attribute type " << iType;
            EXPECT_TRUE(AllCurves().empty());
            for (AX_ELEMENT* pzFace : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE)) {
                AX_ELEMENT* pzAttr = nullptr;
                EXPECT_EQ(0, sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr));
                EXPECT_EQ(nullptr, pzAttr);
            }
            // The check items record what they find as attributes.
            EXPECT_EQ(0, ck_CheckEdgeFreeInBody(Body()));
            EXPECT_EQ(0, ck_CheckEdgeManyFacesInBody(Body()));
            EXPECT_EQ(0, ck_CheckEdgeBadDirInBody(Body()));
            EXPECT_EQ(0, ck_CheckLoopGapInBody(Body(), 0.01));
            EXPECT_EQ(0, ck_CheckLoopSelfIntersectInBody(Body(), 0.01));
            erClear();
            EXPECT_EQ(mBeforeCheck, rmtest::AttributeTypes(m_pzBody));
        }
    }
}

// A drilled plate has no fillet: its hole wall, a closed cylinder of
// radius r below the largest fillet radius, is no fillet face, and the
// removal, in either way, leaves the plate with its hole: the same faces,
// one closed shell, volume 4 - pi r^2.
TEST_F(AllIntCrvTest, ADrilledPlateKeepsItsHole)
{
    const double r = 0.3;
    const double adMeshTol[2] = {0.0005, 5.0};
    for (const int iCheckMask : {0, static_cast<int>(SP_FILLET_STATUS_FREE_EDGES)}) {
        SCOPED_TRACE(iCheckMask);
        m_pzBody = NewBody();
        AX_ELEMENT* const pzHole = rmdrill::DrilledPlateBuilder(m_pzBody).Build(r);
        ASSERT_NE(nullptr, pzHole);
        const size_t nFace = axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size();
        ASSERT_EQ(0, sp_CheckAllFilletInBody3(m_pzBody, 0.2, 1.0, 20.0, 0, 1));
        erClear();
        KspAutoRestoreFilletSwitch zSwitches(false);
        ASSERT_EQ(0, sp_SetFilletRemovalCheckMask(iCheckMask));
        ASSERT_EQ(0, sp_RemoveFilletFaceInBody3(BodyElm(), 0.2, 1.0, 20.0, 0, 1, 0));
        erClear();
        // The plane faces stay; the hole wall stays one closed face on its
        // cylinder.
        size_t nPlane = 0, nWall = 0;
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE)) {
            AX_ELEMENT* pzFillet = nullptr;
            EXPECT_EQ(0, sp_GetRelatedFilletFaceAttr(pzFace, &pzFillet));
            EXPECT_EQ(nullptr, pzFillet);
            bool bOnWall = true;
            for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP)) {
                for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
                    AX_ELEMENT *pzEdge = nullptr, *pzV0 = nullptr, *pzV1 = nullptr;
                    ASSERT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
                    ASSERT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzV0, &pzV1));
                    for (AX_ELEMENT* pzVertex : {pzV0, pzV1}) {
                        P3 p{};
                        EXPECT_EQ(0, ax_GetVertexGeometry(pzVertex, p.data()));
                        bOnWall = bOnWall && std::fabs(std::hypot(p[0], p[1]) - r) < 1e-6;
                    }
                }
            }
            ++(bOnWall ? nWall : nPlane);
        }
        EXPECT_EQ(nFace - 1, nPlane);
        EXPECT_EQ(1u, nWall);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_EQ(0, rmtest::FacelessLoops(Body()));
        EXPECT_NEAR(4.0 - kPi * r * r, FreshVolume(adMeshTol), 0.002);
        EXPECT_TRUE(AllCurves().empty());
    }
}

// The plate with filleted bosses is what it claims: one closed shell, per
// boss a fillet, a wall and a top beside the plate's six faces, the
// fillet's circles of radius R + r and R, and the volume of the plate,
// the bosses and the fillet rings worked by hand.
TEST_F(AllIntCrvTest, ThePlateWithFilletedBossesIsTheBodyItClaims)
{
    const bossplate::Dimensions d;
    const double adMeshTol[2] = {0.0002, 5.0};
    for (const int nBoss : {1, 2}) {
        SCOPED_TRACE(nBoss);
        m_pzBody = NewBody();
        std::vector<AX_ELEMENT*> vFillet;
        ASSERT_TRUE(bossplate::BossPlateBuilder(m_pzBody).Build(nBoss, &vFillet));
        ASSERT_EQ(static_cast<size_t>(nBoss), vFillet.size());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_EQ(6u + 3u * nBoss, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
        // Per boss three circles and two seams beside the plate's 12 lines;
        // per boss three vertices beside the plate's eight.
        EXPECT_EQ(12u + 5u * nBoss, axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE).size());
        EXPECT_EQ(8u + 3u * nBoss, axtest::BrepListOf(Body(), AX_LIST_BODY_VERTEX).size());
        for (AX_ELEMENT* pzEdge : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE)) {
            int nUvc = 0;
            EXPECT_EQ(0, ax_GetEdgeNumUvc(pzEdge, &nUvc));
            EXPECT_EQ(2, nUvc);
        }
        for (size_t i = 0; i < vFillet.size(); ++i) {
            const double cx = (i + 0.5) * d.dCell, cy = 0.5 * d.dCell;
            std::vector<double> vRadius;
            for (AX_ELEMENT* pzUvc : axtest::BrepListOf(axtest::BrepListOf(vFillet[i], AX_LIST_FACE_LOOP).at(0),
                                                        AX_LIST_LOOP_UVC)) {
                AX_ELEMENT *pzEdge = nullptr, *pzV0 = nullptr, *pzV1 = nullptr;
                ASSERT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
                ASSERT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzV0, &pzV1));
                if (pzV0 != pzV1)
                    continue;
                NW_CURVE* pzCurve = nullptr;
                ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pzCurve));
                for (int k = 0; k < 8; ++k) {
                    P3 p{};
                    ASSERT_EQ(0, ax_gtptvc(kTol, 0, k / 8.0, pzCurve, p.data(), nullptr, nullptr));
                    vRadius.push_back(std::hypot(p[0] - cx, p[1] - cy));
                }
            }
            ASSERT_EQ(16u, vRadius.size());
            for (size_t k = 0; k < vRadius.size(); ++k)
                EXPECT_NEAR(k < 8 ? d.dRadius + d.dFillet : d.dRadius, vRadius[k], 1e-9);
        }
        EXPECT_NEAR(bossplate::SharpVolume(d, nBoss) + nBoss * bossplate::FilletRingVolume(d),
                    FreshVolume(adMeshTol), 0.002);
    }
}

// The fillet ring at a boss's root is removed to the sharp root: the
// plate's top meets the boss's wall, one closed shell without free,
// wire or faceless elements and without fillet attributes, the volume
// less the ring's by Pappus, in the whole-body way and in the group way.
TEST_F(AllIntCrvTest, TheBossLosesItsFilletRingToTheSharpRoot)
{
    const struct {
        const char* acName;
        int iCheckMask;
        int nBoss;
    } aCase[] = {{"whole body, one boss", 0, 1},
                 {"group trial, one boss", SP_FILLET_STATUS_FREE_EDGES, 1},
                 {"whole body, two bosses", 0, 2},
                 {"group trial, two bosses", SP_FILLET_STATUS_FREE_EDGES, 2}};
    const bossplate::Dimensions d;
    const double adMeshTol[2] = {0.0002, 5.0};
    for (const auto& w : aCase) {
        SCOPED_TRACE(w.acName);
        const int nBoss = w.nBoss;
        m_pzBody = NewBody();
        std::vector<AX_ELEMENT*> vFillet;
        ASSERT_TRUE(bossplate::BossPlateBuilder(m_pzBody).Build(nBoss, &vFillet));
        ASSERT_EQ(0, sp_CheckAllFilletInBody3(m_pzBody, 0.2, 1.0, 20.0, 0, 1));
        erClear();
        // Each ring is recognised, its seam the one end edge.
        for (AX_ELEMENT* pzFillet : vFillet) {
            AX_ELEMENT* pzAttr = nullptr;
            ASSERT_EQ(0, sp_GetRelatedFilletFaceAttr(pzFillet, &pzAttr));
            ASSERT_NE(nullptr, pzAttr);
            AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
            ASSERT_EQ(0, sp_GetInfoFilletFaceAttr(pzAttr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                  nullptr, nullptr, nullptr, apzEnd));
            ASSERT_NE(nullptr, apzEnd[0]);
            EXPECT_EQ(nullptr, apzEnd[1]);
        }
        const double dBefore = FreshVolume(adMeshTol);
        KspAutoRestoreFilletSwitch zSwitches(false);
        ASSERT_EQ(0, sp_SetFilletRemovalCheckMask(w.iCheckMask));
        ASSERT_EQ(0, sp_RemoveFilletFaceInBody3(BodyElm(), 0.2, 1.0, 20.0, 0, 1, 0));
        erClear();
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_EQ(0, rmtest::FacelessLoops(Body()));
        for (AX_ELEMENT* pzEdge : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE)) {
            int nUvc = 0;
            EXPECT_EQ(0, ax_GetEdgeNumUvc(pzEdge, &nUvc));
            EXPECT_EQ(2, nUvc) << "a free or wire edge";
        }
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE)) {
            AX_ELEMENT* pzAttr = nullptr;
            EXPECT_EQ(0, sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr));
            EXPECT_EQ(nullptr, pzAttr);
        }
        std::map<int, int> mAttr = rmtest::AttributeTypes(m_pzBody);
        for (int iType : {501, 502, 503, 505, 1000073, 1000074, 30009, 30010, 30011, 30012})
            EXPECT_EQ(0, mAttr[iType]) << "attribute type " << iType;
        EXPECT_TRUE(AllCurves().empty());
        // Each boss now stands on the plate along its sharp root: the points
        // of the plate's top at radius R from the axis lie on edges.
        for (int i = 0; i < nBoss; ++i) {
            const double cx = (i + 0.5) * d.dCell, cy = 0.5 * d.dCell;
            double dLength = 0.0;
            for (AX_ELEMENT* pzEdge : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE)) {
                NW_CURVE* pzCurve = nullptr;
                ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pzCurve));
                double t0 = 0.0, t1 = 0.0;
                ASSERT_EQ(0, gm_GetCurveParamRange(pzCurve, &t0, &t1));
                bool bOnRoot = true;
                P3 p{}, q{};
                for (int k = 0; k <= 64 && bOnRoot; ++k) {
                    ASSERT_EQ(0, ax_gtptvc(kTol, 0, t0 + (t1 - t0) * k / 64.0, pzCurve, p.data(), nullptr, nullptr));
                    bOnRoot = std::fabs(std::hypot(p[0] - cx, p[1] - cy) - d.dRadius) < 1e-6 &&
                              std::fabs(p[2] - d.dThickness) < 1e-6;
                    if (k > 0)
                        dLength += bOnRoot ? Dist(p, q) : 0.0;
                    q = p;
                }
            }
            EXPECT_NEAR(2.0 * kPi * d.dRadius, dLength, 0.02) << "the root of boss " << i;
        }
        const double dAfter = FreshVolume(adMeshTol);
        EXPECT_NEAR(bossplate::SharpVolume(d, nBoss), dAfter, 0.002);
        const double dLoss = nBoss * bossplate::FilletRingVolume(d);
        EXPECT_NEAR(-dLoss, dAfter - dBefore, 0.05 * dLoss + 0.0005);
    }
}

// A cylinder boss of radius R whose top rim is rounded by r: the removal
// gives the sharp rim back, and the boss gains the ring's cross-section
// (1 - pi/4) r^2 swept round its centroid, which lies r (10 - 3 pi) /
// (3 (4 - pi)) inside the rim: 2 pi (R - r (10 - 3 pi) / (3 (4 - pi)))
// (1 - pi/4) r^2 (Pappus). In the group trial the side's seam, which the
// side's growth to the top splits in two, must keep both its uses, or the
// trial sees new free edges and keeps the fillet.
TEST_F(AllIntCrvTest, TheBossRimLosesItsFilletRingToTheSharpRim)
{
    const double R = 1.0, r = 0.25, h = 1.0;
    const double dGain = 2 * kPi * (R - r * (10 - 3 * kPi) / (3 * (4 - kPi))) * (1 - kPi / 4) * r * r;
    const double adMeshTol[2] = {0.0002, 5.0};
    for (int iCheckMask : {0, static_cast<int>(SP_FILLET_STATUS_FREE_EDGES)}) {
        SCOPED_TRACE(iCheckMask == 0 ? "whole body" : "group trial");
        m_pzBody = NewBody();
        AX_ELEMENT* pzRing = fillettest::RimRingBuilder(m_pzBody).Build(R, r, h);
        ASSERT_NE(nullptr, pzRing);
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
        ASSERT_EQ(0, sp_CheckAllFilletInBody3(m_pzBody, 0.2, 1.0, 20.0, 0, 1));
        erClear();
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, sp_GetRelatedFilletFaceAttr(pzRing, &pzAttr));
        ASSERT_NE(nullptr, pzAttr);
        const double dBefore = FreshVolume(adMeshTol);
        EXPECT_NEAR(kPi * R * R * h + kPi * R * R * r - dGain, dBefore, 0.002);
        KspAutoRestoreFilletSwitch zSwitches(false);
        ASSERT_EQ(0, sp_SetFilletRemovalCheckMask(iCheckMask));
        ASSERT_EQ(0, sp_RemoveFilletFaceInBody3(BodyElm(), 0.2, 1.0, 20.0, 0, 1, 0));
        erClear();
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_EQ(0, rmtest::FacelessLoops(Body()));
        for (AX_ELEMENT* pzEdge : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE)) {
            int nUvc = 0;
            EXPECT_EQ(0, ax_GetEdgeNumUvc(pzEdge, &nUvc));
            EXPECT_EQ(2, nUvc) << "a free or wire edge";
        }
        std::map<int, int> mAttr = rmtest::AttributeTypes(m_pzBody);
        for (int iType : {501, 502, 503, 505, 1000073, 1000074, 30009, 30010, 30011, 30012})
            EXPECT_EQ(0, mAttr[iType]) << "attribute type " << iType;
        EXPECT_TRUE(AllCurves().empty());
        const double dAfter = FreshVolume(adMeshTol);
        EXPECT_NEAR(kPi * R * R * (h + r), dAfter, 0.002);
        EXPECT_NEAR(dGain, dAfter - dBefore, 0.05 * dGain);
    }
}

// The sharp box the removal leaves, in either way, written to a neutral
// file, reads back as one closed body of six faces, and that file read
// and written again gives the same bytes.
class FilletedBoxFileTest : public nftest::NeutralFileFixture {
protected:
    void RemoveAndRoundTrip(int iCheckMask)
    {
        _AX_BODY* pzBody = NewRecordBody();
        ASSERT_NE(nullptr, rmfillet::FilletedBoxBuilder(pzBody).Build(F));
        ASSERT_EQ(0, sp_CheckAllFilletInBody3(pzBody, 0.2, 1.0, 20.0, 0, 1));
        erClear();
        KspAutoRestoreFilletSwitch zSwitches(false);
        ASSERT_EQ(0, sp_SetFilletRemovalCheckMask(iCheckMask));
        ASSERT_EQ(0, sp_RemoveFilletFaceInBody3(reinterpret_cast<AX_ELEMENT*>(pzBody), 0.2, 1.0, 20.0, 0, 1, 0));
        erClear();
        ASSERT_TRUE(axtest::CheckClosedShell(pzBody));
        SetVersionSwitches(2, 7);
        int iRc = -1;
        std::string strPath;
        WriteQoxFile(&iRc, &strPath);
        ASSERT_EQ(0, iRc) << readtest::ErrorText();
        std::string strWritten;
        for (int iPass = 0; iPass < 2; ++iPass) {
            SCOPED_TRACE(iPass);
            EnterSecondModel();
            ASSERT_EQ(0, ReadQoxFile(strPath)) << readtest::ErrorText();
            const std::vector<AX_ELEMENT*> vBody = axtest::BrepListOf(m_pzSecond, AX_LIST_MODEL_BODY);
            ASSERT_EQ(1u, vBody.size());
            EXPECT_TRUE(axtest::CheckClosedShell(static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(vBody[0]))));
            EXPECT_EQ(6u, axtest::BrepListOf(vBody[0], AX_LIST_BODY_FACE).size());
            const std::string strAgain = WriteQoxFile(&iRc, &strPath);
            EXPECT_EQ(0, iRc);
            if (iPass == 1) {
                EXPECT_EQ(strWritten, strAgain);
            }
            strWritten = strAgain;
            LeaveSecondModel();
        }
    }
};

TEST_F(FilletedBoxFileTest, TheSharpBoxOfTheWholeBodyWayRoundTrips)
{
    RemoveAndRoundTrip(0);
}

TEST_F(FilletedBoxFileTest, TheSharpBoxOfTheTrialWayRoundTrips)
{
    RemoveAndRoundTrip(SP_FILLET_STATUS_FREE_EDGES);
}

// A box without fillets: no curve, no corner group, nothing to extend.
TEST_F(AllIntCrvTest, ABodyWithoutFilletsGetsNoCurves)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    axtest::AddBox(b, {0, 0, 0}, {1, 1, 1});
    KspAutoRestoreFilletSwitch zSwitches(false);
    int n = -1;
    mox::KxmAttribute** apz = nullptr;
    EXPECT_EQ(0, st_CreateIntCrvGeneral(0.2, 1.0, 20.0, m_pzBody, -1, nullptr, &n, &apz));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
    std::vector<mox::KxmAttribute*> vpz;
    EXPECT_EQ(0, st_ExtendIntCrvAtFilletCornerAllInBody(0.2, m_pzBody, &vpz));
    EXPECT_TRUE(AllCurves().empty());
}

// The width of a fillet's surface across its arcs scales with its radius,
// also for roundings so narrow that both arcs fit the box size the NURBS
// library takes for a collapsed curve (they were "Strange surface shape").
// Along the fillet the width is the box's length, whatever the radius.
TEST_F(AllIntCrvTest, AFilletSurfaceIsAsWideAsItsArcsHoweverNarrow)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    const double dWide = 0.25;
    m_pzBody = NewBody();
    AX_ELEMENT* pzWide = rmfillet::FilletedBoxBuilder(m_pzBody).Build(dWide);
    ASSERT_NE(nullptr, pzWide);
    double dAcrossWide = 0.0, dAlongWide = 0.0;
    ASSERT_EQ(0, sp_CalcWidthOfNbf(adTol, pzWide, 0, &dAcrossWide));
    ASSERT_EQ(0, sp_CalcWidthOfNbf(adTol, pzWide, 1, &dAlongWide));
    ASSERT_GT(dAcrossWide, 0.0);
    for (const double f : {1e-3, 1e-5, 1e-6}) {
        SCOPED_TRACE(f);
        m_pzBody = NewBody();
        AX_ELEMENT* pzNarrow = rmfillet::FilletedBoxBuilder(m_pzBody).Build(f);
        ASSERT_NE(nullptr, pzNarrow);
        double dAcross = 0.0, dAlong = 0.0;
        EXPECT_EQ(0, sp_CalcWidthOfNbf(adTol, pzNarrow, 0, &dAcross));
        EXPECT_NEAR(f / dWide, dAcross / dAcrossWide, 0.01 * f / dWide);
        EXPECT_EQ(0, sp_CalcWidthOfNbf(adTol, pzNarrow, 1, &dAlong));
        EXPECT_NEAR(dAlongWide, dAlong, 1e-9);
    }
}

// Fewer than two curve ends meet nothing; a connector without branch
// curves ending at it has nothing to merge or refit.
TEST_F(AllIntCrvTest, OneTerminalAndABareConnectorChangeNothing)
{
    Box();
    KspAutoRestoreFilletSwitch zSwitches(false);
    ASSERT_EQ(0, sp_CreateIntCrv4FilletAllInBody(m_pzBody, 0.2, 1.0, 20.0));
    std::vector<mox::KxmAttribute*> vpz = AllCurves();
    ASSERT_FALSE(vpz.empty());
    mox::KxmAttribute* pzSimple = nullptr;
    for (mox::KxmAttribute* pz : vpz)
        if (Read(pz).iType == SP_FILLET_INT_CRV_SIMPLE)
            pzSimple = pz;
    ASSERT_NE(nullptr, pzSimple);
    const Curve zBefore = Read(pzSimple);
    mox::KxmAttribute* pzOut = reinterpret_cast<mox::KxmAttribute*>(1);
    EXPECT_EQ(0, st_ExtendIntCrvs(0.2, {{pzSimple, 1}}, -1.0, &vpz, &pzOut));
    EXPECT_EQ(nullptr, pzOut);
    EXPECT_EQ(0, st_ExtendIntCrvs(0.2, {}, -1.0, &vpz, nullptr));
    const Curve zAfter = Read(pzSimple);
    EXPECT_EQ(zBefore.a, zAfter.a);
    EXPECT_EQ(zBefore.b, zAfter.b);

    // The simple curve's start connector: the branch curves end at the
    // corners, but none ends at this one from a shared start.
    mox::KxmAttribute* pzStart = nullptr;
    ASSERT_EQ(0, sp_GetConnectorsFromFilletIntCrv(pzSimple, &pzStart, nullptr));
    SpBranchCorrespondence m;
    EXPECT_EQ(0, st_BuildConnectorIntCrvCorrespondence(pzStart, &m));
    EXPECT_EQ(0, st_CleanBranchIntCrvRelated2Connector(pzStart));
    EXPECT_EQ(vpz.size(), AllCurves().size());
    for (const auto& kv : m)
        EXPECT_EQ(SP_FILLET_INT_CRV_BRANCH, Read(kv.second).iType);
}

}  // namespace allintcrvtest

namespace allintcrvtest {

const char* const REPLACE = "st_ModifyFaceTopologyBy3IntersectionCurves";

// The code of the first record under acName; -1 without one.
int LoggedCode(const char* acName)
{
    for (int32_t i = 0; i < QrvErrorLogScope::Count(); ++i)
        if (std::strncmp(QrvErrorLogScope::Entry(i).acName, acName, ER_NAME_SIZE - 1) == 0)
            return QrvErrorLogScope::Entry(i).iCode;
    return -1;
}

// The replacement of the box's side uv curves by their intersection
// curves, uv curve after uv curve as the body walk does it, made to fail
// part-way in one of them: that call ends with 99, and the body is as the
// call found it (the calls before it done): the same faces and loops, the
// edges with their uv curves (the edges and vertices made stay, without uv
// curves, for the later calls), no faceless, open or doubled loop. A failed
// deletion of the replaced uv curve leaves its loop closed by the new ones
// (before, the new ones were deleted again after the old one had gone: an
// open loop).
TEST_F(AllIntCrvTest, AReplacementFailedPartWayLeavesTheLoopsAsTheCallFoundThem)
{
    struct Case {
        const char* acName;
        int iStep;
        int nth;
        bool bAsFound;  // else only closed
    };
    const Case aCase[] = {
        {"predecessor", ST_REPLACE_STEP_PREVIOUS, 1, true},
        {"predecessor of a later call", ST_REPLACE_STEP_PREVIOUS, 2, true},
        {"first new uv curve", ST_REPLACE_STEP_MAKE, 1, true},
        {"second new uv curve", ST_REPLACE_STEP_MAKE, 2, true},
        {"old one taken out", ST_REPLACE_STEP_TAKE_OUT, 1, true},
        {"old one of a later call taken out", ST_REPLACE_STEP_TAKE_OUT, 2, true},
        {"first new one linked", ST_REPLACE_STEP_INSERT, 1, true},
        {"second new one linked", ST_REPLACE_STEP_INSERT, 2, true},
        {"old one deleted", ST_REPLACE_STEP_DELETE, 1, false},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        Box();
        KspAutoRestoreFilletSwitch zSwitches(false);
        ASSERT_EQ(0, sp_CreateIntCrv4FilletAllInBody(m_pzBody, 0.2, 1.0, 20.0));
        erClear();
        std::vector<AX_ELEMENT*> vUvc;
        for (AX_ELEMENT* pzLoop : axtest::BrepListOf(BodyElm(), AX_LIST_BODY_LOOP)) {
            int n = 0;
            AX_ELEMENT** ap = nullptr;
            ASSERT_EQ(0, ax_GetLoopAllUVc(pzLoop, &n, &ap));
            vUvc.insert(vUvc.end(), ap, ap + n);
            void* pv = ap;
            ax_free(&pv);
        }
        fictest::StepFailurePlan zPlan;
        zPlan.acOperation = REPLACE;
        zPlan.iStep = c.iStep;
        zPlan.nth = c.nth;
        st_FilletReplaceContext zContext;
        fictest::ScopedStepFailure zHook(&zPlan);
        for (AX_ELEMENT* pzUvc : vUvc) {
            const fictest::BodyPicture zBefore = fictest::BodyPicture::Of(BodyElm());
            QrvErrorLogScope zLog;
            const int iRc = st_ModifyTrimmingEdgeByFilletIntCrvAtOneUvc(pzUvc, &zContext);
            if (zPlan.nFailed == 0) {
                ASSERT_EQ(0, iRc);
                continue;
            }
            EXPECT_EQ(99, iRc);
            EXPECT_EQ(99, LoggedCode(REPLACE));
            const fictest::BodyPicture zAfter = fictest::BodyPicture::Of(BodyElm());
            if (c.bAsFound) {
                EXPECT_TRUE(zAfter.SameLoopsAs(zBefore)) << "before: " << zBefore << "\nafter: " << zAfter;
            }
            EXPECT_EQ(0, zAfter.nOpen);
            EXPECT_EQ(0, zAfter.nDoubled);
            EXPECT_EQ(0, zAfter.nFaceless);
            break;
        }
        EXPECT_EQ(1, zPlan.nFailed) << "the step was not reached";
    }
}

// The group way through a trial body with a step of the topology edits
// failing at every asking, for the intersection-curve way and for the way
// that rebuilds the sharp edge from the recognised fillet, the trial's
// result refused by the test key: whatever the failures left in the work
// body, the body keeps its 7 faces and, without the failure marks of the
// report, is written byte for byte as after a clean refused trial.
TEST_F(AllIntCrvTest, AFailedStepInATrialLeavesTheArchiveAsItWas)
{
    struct Case {
        const char* acName;
        int iIntCrvWay;
        const char* acOperation;
        int iStep;
    };
    const Case aCase[] = {
        {"side uv curve replaced", 1, REPLACE, ST_REPLACE_STEP_INSERT},
        {"side uv curve taken out", 1, REPLACE, ST_REPLACE_STEP_TAKE_OUT},
        {"re-trimmed neighbour, chain linked", 0, "st_ModifyTrimmingEdgeOfFace", 22},
        {"re-trimmed neighbour, replaced uv curve", 0, "st_ModifyTrimmingEdgeOfFace", 14},
    };
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    const auto Archive = [&](const char* acName) {
        const std::string strPath = zDir.File(acName);
        EXPECT_EQ(0, ax_WriteBodyToQox(m_pzBody, strPath.c_str()));
        return QrvTestDir::Read(strPath);
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        Box();
        KspAutoRestoreFilletSwitch zSwitches(false);
        ASSERT_EQ(0, sp_SetFilletRemovalCheckMask(SP_FILLET_STATUS_FREE_EDGES));
        ASSERT_EQ(0, sp_SetFilletIntCrvMethodSwitch(c.iIntCrvWay));
        fictest::StepFailurePlan zPlan;
        zPlan.acOperation = c.acOperation;
        zPlan.iStep = c.iStep;
        zPlan.nth = 0;
        // The first trial runs clean: it leaves in the body what any refused
        // trial leaves (the edges' closed and planar flags and curve types,
        // which queries fill in when unknown); the second one meets the
        // failures.
        std::string strBefore;
        for (const bool bFail : {false, true}) {
            fictest::StepFailurePlan zNoPlan;
            fictest::ScopedStepFailure zHook(bFail ? &zPlan : &zNoPlan);
            QrvErrorLogScope zLog;
            setenv("QRV_TEST_SIMP_FAILSAFE_ALWAYS_REVERT", "1", 1);
            sp_RemoveFilletFaceInBody3(BodyElm(), 0.2, 1.0, 20.0, 0, 1, 0);
            unsetenv("QRV_TEST_SIMP_FAILSAFE_ALWAYS_REVERT");
            for (AX_ELEMENT* pzFace : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE))
                KelElementMarkerAttr::UnmarkElement(pzFace, KEL_MARKER_FAILED_ELEMENT, 0);
            if (!bFail)
                strBefore = Archive("before.qox");
        }
        ASSERT_FALSE(strBefore.empty());
        EXPECT_LT(0, zPlan.nFailed) << "the step was not reached";
        EXPECT_EQ(7u, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_EQ(strBefore, Archive("after.qox"));
    }
}

// Two mirror-image fillets beside an arched top of radius 5: each gets one
// simple curve, the sharp edge where its wall meets the arch (y = +-2,
// z = 1, x from 0 to 2). The trace of one of them passes the side ends by
// less than the point tolerance; that is no reason to give up its curve.
// The arch, wider than the largest fillet radius, is no fillet.
TEST_F(AllIntCrvTest, MirrorFilletsBesideAnArchBothGetTheirSharpEdge)
{
    const archtop::Profile zProfile;
    m_pzBody = NewBody();
    const std::pair<AX_ELEMENT*, AX_ELEMENT*> zFillet = archtop::ArchedTopBuilder(m_pzBody, zProfile).Build();
    ASSERT_NE(nullptr, zFillet.first);
    ASSERT_NE(nullptr, zFillet.second);
    ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_EQ(8u, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
    EXPECT_EQ(18u, axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE).size());
    EXPECT_EQ(12u, axtest::BrepListOf(Body(), AX_LIST_BODY_VERTEX).size());
    ASSERT_EQ(0, sp_CheckAllFilletInBody3(m_pzBody, 0.2, 1.0, 20.0, 0, 1));
    erClear();
    KspAutoRestoreFilletSwitch zSwitches(false);
    ASSERT_EQ(0, sp_CreateIntCrv4FilletAllInBody(m_pzBody, 0.2, 1.0, 20.0));
    erClear();
    const struct {
        const char* acName;
        AX_ELEMENT* pzFace;
        double y;
    } aCase[] = {{"fillet at +2", zFillet.first, zProfile.w}, {"fillet at -2", zFillet.second, -zProfile.w}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, sp_GetRelatedFilletFaceAttr(c.pzFace, &pzAttr));
        ASSERT_NE(nullptr, pzAttr);
        int nSimple = 0;
        mox::KxmAttribute** apzSimple = nullptr;
        ASSERT_EQ(0, sp_GetIntCrvFromFilletFace(pzAttr, &nSimple, &apzSimple, nullptr, nullptr));
        const std::vector<mox::KxmAttribute*> vSimple(apzSimple, apzSimple + nSimple);
        void* pv = apzSimple;
        ax_free(&pv);
        ASSERT_EQ(1u, vSimple.size());
        // The trace of the line along the curved arch is fitted to 1e-3.
        const Curve zCurve = Read(vSimple[0]);
        const P3 A = {0, c.y, 1}, B = {2, c.y, 1}, M = {1, c.y, 1};
        EXPECT_EQ(SP_FILLET_INT_CRV_SIMPLE, zCurve.iType);
        EXPECT_LT(std::min(Dist(zCurve.a, A) + Dist(zCurve.b, B), Dist(zCurve.a, B) + Dist(zCurve.b, A)), 1e-3);
        EXPECT_LT(Dist(zCurve.m, M), 1e-3);
    }
}

} // namespace allintcrvtest
