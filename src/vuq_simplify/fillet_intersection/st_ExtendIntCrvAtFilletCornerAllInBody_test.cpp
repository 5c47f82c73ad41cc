// Three fillets meeting in a sphere corner on the box [0, a] x [0, b] x
// [0, c], built by the B-rep factory: the fixture itself (a closed shell of
// the hand-worked volume), its recognition, the intersection curves of its
// fillets joined at the corner, and the whole removal to the sharp box.
#include "vuq_simplify/fillet_intersection/st_ExtendIntCrvAtFilletCornerAllInBody.h"

#include "vuq_simplify/fillet_intersection/ThreeFilletCornerTestSupport.h"
#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/fillet_intersection/sp_CreateIntCrv4FilletAllInBody.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletAdjacentSurface.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnector.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckAllFillet.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_removal/sp_RemoveFilletFaceAll.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "nurbs/nf/nf_project.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_env/environment/KevObjectPlugin.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace fic3test {

using P3 = std::array<double, 3>;
const double kTol[3] = {1e-6, 1e-12, 1e-6};
const double A = 2.0, B = 1.5, C = 1.0, R = 0.25;

double Dist(const P3& a, const P3& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

class ThreeFilletCornerTest : public rmtest::RemoveFacesFixture {
protected:
    void SetUp() override
    {
        RemoveFacesFixture::SetUp();
        vuq::ax_RegisterObjectPlugins(m_pzSession.Get());
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
        erClear();
    }
    void TearDown() override
    {
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        RemoveFacesFixture::TearDown();
    }
    void Build()
    {
        m_pzBody = NewBody();
        m_z = fic3::ThreeFilletCornerBuilder(m_pzBody).Build(A, B, C, R);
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
    fic3::ThreeFilletCorner m_z;
};

// The fixture: ten faces in one closed shell of the hand-worked volume.
TEST_F(ThreeFilletCornerTest, TheBoxWithAFilletedCornerIsClosed)
{
    Build();
    EXPECT_EQ(10u, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    const double adMeshTol[2] = {0.0005, 5.0};
    EXPECT_NEAR(fic3::ThreeFilletCornerBuilder::Volume(A, B, C, R), FreshVolume(adMeshTol), 0.002);
}

// Recognition finds the three fillets, one face each, and the sphere
// octant as their fillet corner.
TEST_F(ThreeFilletCornerTest, TheFilletsAndTheirCornerAreRecognised)
{
    Build();
    ASSERT_EQ(0, sp_CheckAllFilletInBody3(m_pzBody, 0.2, 1.0, 20.0, 0, 1));
    erClear();
    std::vector<AX_ELEMENT*> vFillet;
    for (AX_ELEMENT* pzFace : m_z.apFillet) {
        AX_ELEMENT *pzFaceAttr = nullptr, *pzFillet = nullptr, *pzCorner = nullptr;
        EXPECT_EQ(0, sp_GetRelatedFilletFaceAttr(pzFace, &pzFaceAttr));
        EXPECT_NE(nullptr, pzFaceAttr);
        EXPECT_EQ(0, sp_GetRelatedFilletAttr(pzFace, &pzFillet));
        EXPECT_NE(nullptr, pzFillet);
        EXPECT_EQ(0, sp_GetRelatedFilletCornerAttr(pzFace, &pzCorner));
        EXPECT_EQ(nullptr, pzCorner);
        vFillet.push_back(pzFillet);
    }
    EXPECT_NE(vFillet[0], vFillet[1]);
    EXPECT_NE(vFillet[1], vFillet[2]);
    EXPECT_NE(vFillet[0], vFillet[2]);
    AX_ELEMENT* pzCorner = nullptr;
    EXPECT_EQ(0, sp_GetRelatedFilletCornerAttr(m_z.pCorner, &pzCorner));
    EXPECT_NE(nullptr, pzCorner);
    std::map<int, int> m = rmtest::AttributeTypes(m_pzBody);
    EXPECT_EQ(3, m[501]);
    EXPECT_EQ(1, m[502]);
}

// The curves of the three fillets: one simple curve along each sharp edge
// from the sharp corner K = (a, b, c) to the far face, and branch curves
// from the fillets' side vertices to the sharp corners, three of them from
// the octant's vertices to K. Every simple curve lies on both its
// adjacent surfaces (by projection); every curve ends on its connectors;
// the six curves at K share one connector there.
TEST_F(ThreeFilletCornerTest, TheCurvesMeetAtTheSharpCornerOnBothTheirSurfaces)
{
    Build();
    ASSERT_EQ(0, sp_CheckAllFilletInBody3(m_pzBody, 0.2, 1.0, 20.0, 0, 1));
    erClear();
    KspAutoRestoreFilletSwitch zSwitches(false);
    ASSERT_EQ(0, sp_CreateIntCrv4FilletAllInBody(m_pzBody, 0.2, 1.0, 20.0));
    erClear();
    const P3 K = {A, B, C};
    const std::vector<mox::KxmAttribute*> vCurve = AllCurves();
    EXPECT_EQ(12u, vCurve.size());
    int nSimple = 0, nAtK = 0;
    std::map<mox::KxmAttribute*, int> mConnectorUse;
    for (mox::KxmAttribute* pz : vCurve) {
        int iType = -1, nAdj = 0;
        NW_CURVE* pzBase = nullptr;
        double s = 0.0, e = 0.0;
        mox::KxmAttribute** apzAdj = nullptr;
        ASSERT_EQ(0, sp_GetFilletIntCrvInfo(pz, &iType, &pzBase, &s, &e, nullptr, &nAdj, &apzAdj, nullptr, nullptr,
                                            nullptr, nullptr, nullptr));
        const std::vector<mox::KxmAttribute*> vAdj(apzAdj, apzAdj + nAdj);
        void* pv = apzAdj;
        ax_free(&pv);
        P3 aEnd[2] = {};
        ASSERT_EQ(0, ax_gtptvc(kTol, 0, s, pzBase, aEnd[0].data(), nullptr, nullptr));
        ASSERT_EQ(0, ax_gtptvc(kTol, 0, e, pzBase, aEnd[1].data(), nullptr, nullptr));
        // A simple curve lies between the fillet's two neighbours; a branch
        // curve only joins connectors and names no surface.
        EXPECT_EQ(iType == SP_FILLET_INT_CRV_SIMPLE ? 2u : 0u, vAdj.size());
        for (mox::KxmAttribute* pzAdj : vAdj) {
            NF_SURFACE* pzSurf = nullptr;
            ASSERT_EQ(0, sp_GetFilletAdjacentSurfaceInfo(pzAdj, nullptr, nullptr, nullptr, &pzSurf, nullptr, nullptr,
                                                         nullptr));
            for (int k = 0; k <= 8; ++k) {
                P3 p{}, f{};
                ASSERT_EQ(0, ax_gtptvc(kTol, 0, s + 0.125 * k * (e - s), pzBase, p.data(), nullptr, nullptr));
                double u = 0.0, v = 0.0, d = 1.0;
                int iStatus = 0;
                EXPECT_LE(nfSfPrp0(pzSurf, p.data(), f.data(), &u, &v, &d, &iStatus), 0);
                EXPECT_LT(Dist(p, f), 1e-6);
            }
            nfFreNbf(&pzSurf);
        }
        nwFreNbs(&pzBase);
        mox::KxmAttribute* apzCon[2] = {nullptr, nullptr};
        ASSERT_EQ(0, sp_GetConnectorsFromFilletIntCrv(pz, &apzCon[0], &apzCon[1]));
        for (int k = 0; k < 2; ++k) {
            ASSERT_NE(nullptr, apzCon[k]);
            P3 q{};
            EXPECT_EQ(0, sp_GetFilletIntCrvConnectorInfo(apzCon[k], q.data(), nullptr, nullptr, nullptr));
            EXPECT_LT(Dist(aEnd[k], q), 1e-6);
            ++mConnectorUse[apzCon[k]];
        }
        if (iType == SP_FILLET_INT_CRV_SIMPLE) {
            ++nSimple;
            // From K along one sharp edge to the face where the edge starts.
            EXPECT_LT(Dist(aEnd[0], K), 1e-6);
            int nOnAxis = 0;
            for (int k = 0; k < 3; ++k)
                nOnAxis += std::fabs(aEnd[1][k]) < 1e-6 ? 1 : 0;
            EXPECT_EQ(1, nOnAxis);
        }
        for (const P3& p : aEnd)
            nAtK += Dist(p, K) < 1e-6 ? 1 : 0;
    }
    EXPECT_EQ(3, nSimple);
    EXPECT_EQ(6, nAtK);
    int nConnectorAtK = 0;
    for (const auto& kv : mConnectorUse) {
        P3 q{};
        EXPECT_EQ(0, sp_GetFilletIntCrvConnectorInfo(kv.first, q.data(), nullptr, nullptr, nullptr));
        if (Dist(q, K) < 1e-6) {
            ++nConnectorAtK;
            EXPECT_EQ(6, kv.second);
        }
    }
    EXPECT_EQ(1, nConnectorAtK);
}

// The whole removal, in the whole-body way and through a trial body: the
// sharp box a x b x c, one closed shell without free, wire or faceless
// element, ids unique, the volume grown by
// (1 - pi/4) r^2 (a + b + c - 3r) + (1 - pi/6) r^3, no fillet, corner,
// curve or work mark left.
TEST_F(ThreeFilletCornerTest, TheCornerIsRemovedToTheSharpBox)
{
    const double adMeshTol[2] = {0.0005, 5.0};
    for (const int iCheckMask : {0, static_cast<int>(SP_FILLET_STATUS_FREE_EDGES)}) {
        SCOPED_TRACE(iCheckMask);
        Build();
        const double dBefore = FreshVolume(adMeshTol);
        ASSERT_EQ(0, sp_CheckAllFilletInBody3(m_pzBody, 0.2, 1.0, 20.0, 0, 1));
        erClear();
        KspAutoRestoreFilletSwitch zSwitches(false);
        ASSERT_EQ(0, sp_SetFilletRemovalCheckMask(iCheckMask));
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
        EXPECT_NEAR(A * B * C, dAfter, 0.001);
        const double dGain = fic3::ThreeFilletCornerBuilder::Gain(A, B, C, R);
        EXPECT_NEAR(dGain, dAfter - dBefore, 0.05 * dGain);
        std::map<int, int> mAttr = rmtest::AttributeTypes(m_pzBody);
        for (int iType : {501, 502, 503, 505, 1000073, 1000074, 30009, 30010, 30011, 30012})
            EXPECT_EQ(0, mAttr[iType]) << "attribute type " << iType;
    }
}

}  // namespace fic3test
