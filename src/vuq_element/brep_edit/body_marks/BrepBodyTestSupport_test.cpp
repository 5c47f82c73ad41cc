// The shared B-rep fixture itself: the cube is registered as a reader leaves
// a body (lists, ids, index tables, nothing locked), its geometry fits its
// topology, and the invariant check notices broken bodies.
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "vuq_element/brep_edit/body_marks/BodyOperation.h"
#include "vuq_element/conversion/ax_CnvOccTreeToV2AssemblyAll.h"
#include "vuq_element/conversion/q3_CleanQox2AssemblyStructure.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_model/rep/KxmOccTree.h"
#include "nurbs/nf/nf_project.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using axtest::BrepBodyBuilder;
using axtest::BrepHandleOf;
using axtest::BrepIdOf;
using axtest::BrepListOf;
using axtest::BrepObjectOf;

class BrepCubeFixtureTest : public axtest::BrepCubeFixture {};

TEST_F(BrepCubeFixtureTest, TheBodyListsHoldEveryKindNumberedFromOneInOrder)
{
    const struct {
        int iList;
        int iType;
        const std::vector<AX_ELEMENT*>* pvMade;
        size_t nCount;
    } azCases[] = {
        {AX_LIST_BODY_VERTEX, AX_TYPE_VERTEX, &m_zCube.vVertex, 8}, {AX_LIST_BODY_EDGE, AX_TYPE_EDGE, &m_zCube.vEdge, 12},
        {AX_LIST_BODY_TSUR, AX_TYPE_TSUR, &m_zCube.vTSur, 6},       {AX_LIST_BODY_LOOP, AX_TYPE_LOOP, &m_zCube.vLoop, 6},
        {AX_LIST_BODY_FACE, AX_TYPE_FACE, &m_zCube.vFace, 6},       {AX_LIST_BODY_SHELL, AX_TYPE_SHELL, &m_zCube.vShell, 1},
        {AX_LIST_BODY_VOLUME, AX_TYPE_VOLUME, &m_zCube.vVolume, 1},
    };
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.iList);
        const std::vector<AX_ELEMENT*> v = BrepListOf(m_pzBody, c.iList);
        ASSERT_EQ(v.size(), c.nCount);
        EXPECT_EQ(v, *c.pvMade) << "the list keeps the creation order";
        for (size_t i = 0; i < v.size(); ++i) {
            EXPECT_EQ(v[i]->m_eTypeSelf, c.iType);
            EXPECT_EQ(BrepIdOf(v[i]), static_cast<int32_t>(i) + 1);
            AX_ELEMENT* pFound = nullptr;
            ASSERT_EQ(ax_CheckIndexTable(m_pzBody, c.iType, static_cast<int32_t>(i) + 1, &pFound), 0);
            EXPECT_EQ(pFound, v[i]);
        }
    }
    // The uses: 24 uv-curves without ids, two per edge and four per loop; one
    // t-face per face, all in the shell; the shell in the volume.
    ASSERT_EQ(m_zCube.vUvc.size(), 24u);
    for (AX_ELEMENT* pUvc : m_zCube.vUvc) {
        EXPECT_EQ(pUvc->m_eTypeSelf, AX_TYPE_UVCRV);
        EXPECT_EQ(BrepIdOf(pUvc), 0);
    }
    for (AX_ELEMENT* pEdge : m_zCube.vEdge)
        EXPECT_EQ(BrepListOf(pEdge, AX_LIST_EDGE_UVC).size(), 2u);
    for (AX_ELEMENT* pLoop : m_zCube.vLoop)
        EXPECT_EQ(BrepListOf(pLoop, AX_LIST_LOOP_UVC).size(), 4u);
    EXPECT_EQ(BrepListOf(m_zCube.vShell[0], AX_LIST_SHELL_TFACE), m_zCube.vTFace);
    EXPECT_EQ(BrepListOf(m_zCube.vVolume[0], AX_LIST_VOLUME_SHELL), m_zCube.vShell);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(BrepListOf(m_zCube.vFace[i], AX_LIST_FACE_TFACE), std::vector<AX_ELEMENT*>{m_zCube.vTFace[i]});
        EXPECT_EQ(BrepListOf(m_zCube.vFace[i], AX_LIST_FACE_LOOP), std::vector<AX_ELEMENT*>{m_zCube.vLoop[i]});
        EXPECT_EQ(BrepListOf(m_zCube.vTSur[i], AX_LIST_TSUR_FACE), std::vector<AX_ELEMENT*>{m_zCube.vFace[i]});
    }
}

TEST_F(BrepCubeFixtureTest, TheBodyIsTheCurrentBodyOfTheModelAndItsCompRepKeepsIt)
{
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(ax_GetCurrentBody(&pzCurrent), 0);
    EXPECT_EQ(pzCurrent, m_pzBody);
    EXPECT_EQ(BrepListOf(m_pzModel, AX_LIST_MODEL_BODY), std::vector<AX_ELEMENT*>{m_pzBody});
    mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
    ASSERT_EQ(ax_GetBodyQox3CompRep(m_pzBody, &pzRep), 0);
    EXPECT_EQ(pzRep.Get(), CompRepOf(m_pzBody).Get());
    EXPECT_EQ(pzRep->GetBodyForVuqInternalUse(), m_pzBody);
    EXPECT_EQ(pzRep->GetCompRepType(), mox::KxmCompRep::BREP_TYPE);
    EXPECT_FALSE(pzRep->GetOwnerComponent().IsNull());
    // The elements belong to the comp rep.
    EXPECT_EQ(BrepObjectOf<mox::KxmBrepFace>(m_zCube.vFace[0])->FindBelongingCompRep().Get(), pzRep.Get());
    EXPECT_EQ(BrepObjectOf<mox::KxmBrepVertex>(m_zCube.vVertex[0])->FindBelongingCompRep().Get(), pzRep.Get());
}

// As ax_addbdy makes a body: the comp rep works on it through the kernel's
// body operation, and the part's tree is attached to the model with the
// body paired to its root; so the body keeps its B-rep when the version-2
// assembly forms are made and dropped, twice over.
TEST_F(BrepCubeFixtureTest, TheBodyIsMadeAsTheKernelMakesOne)
{
    const mox::KxmSmartPtr<mox::KxmCompRep> pzRep = CompRepOf(m_pzBody);
    ASSERT_FALSE(pzRep.IsNull());
    EXPECT_EQ(vuq::BodyOperation::Instance(), pzRep->GetBodyOperationForVuqInternalUse());
    const mox::KxmSmartPtr<mox::KxmOccTree> pzTree = pzRep->GetOwnerComponent()->GetFirstOccTree();
    ASSERT_FALSE(pzTree.IsNull());
    std::vector<mox::KxmSmartPtr<mox::KxmOccTree>> vpzTop;
    m_pzSession->GetModel()->CollectTopComponentOccTree(&vpzTop);
    EXPECT_EQ(1, std::count(vpzTop.begin(), vpzTop.end(), pzTree));
    mox::KxmSmartPtr<mox::KxmBody> pzKxmBody;
    ASSERT_EQ(0, ax_GetBodyKxmBody(m_pzBody, &pzKxmBody));
    EXPECT_EQ(pzTree->GetRootOccurrence(), pzKxmBody->GetPairOccurrence());

    for (int iRound = 1; iRound <= 2; ++iRound) {
        SCOPED_TRACE(iRound);
        ASSERT_EQ(0, ax_CnvOccTreeToV2AssemblyAll());
        ASSERT_EQ(0, q3_CleanQox2AssemblyStructure());
        // Asked by id: an emptied body would leave the cube's handles dangling.
        const std::vector<AX_ELEMENT*> vpzBody = BrepListOf(m_pzModel, AX_LIST_MODEL_BODY);
        ASSERT_EQ(1u, vpzBody.size());
        _AX_BODY* pzBody = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(vpzBody[0]));
        ASSERT_EQ(1, BrepIdOf(vpzBody[0]));
        EXPECT_EQ(12, axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE));
        EXPECT_EQ(6, axtest::BrepCount(pzBody, AX_LIST_BODY_FACE));
    }
}

TEST_F(BrepCubeFixtureTest, NothingStaysLockedOnceEveryElementHasItsOwner)
{
    const axtest::BrepHandles& h = m_zCube;
    for (const std::vector<AX_ELEMENT*>* pv :
         {&h.vVertex, &h.vEdge, &h.vUvc, &h.vLoop, &h.vFace, &h.vTSur, &h.vTFace, &h.vShell, &h.vVolume})
        for (AX_ELEMENT* p : *pv)
            EXPECT_FALSE(reinterpret_cast<mox::KxmObjectHeader*>(p)->IsLocked()) << int(p->m_eTypeSelf) << " " << BrepIdOf(p);
    for (AX_ELEMENT* pEdge : h.vEdge) {
        mox::KxmSmartPtr<mox::KxmBrepCurve> pzCurve = BrepObjectOf<mox::KxmBrepEdge>(pEdge)->GetCurve();
        ASSERT_FALSE(pzCurve.IsNull());
        EXPECT_FALSE(pzCurve.GetObjectHeader()->IsLocked());
    }
    for (AX_ELEMENT* pTSur : h.vTSur)
        EXPECT_FALSE(BrepObjectOf<mox::KxmBrepTSurface>(pTSur)->GetSurface().GetObjectHeader()->IsLocked());
}

TEST_F(BrepCubeFixtureTest, IsAClosedShell)
{
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_EQ(BrepObjectOf<mox::KxmBrepShell>(m_zCube.vShell[0])->GetOpenCloseForVuqInternalUse(), 0) << "closed";
}

// The geometry agrees with the topology: each edge's line runs from its
// start to its end vertex, and each uv-curve maps onto its edge's ends
// through its face's surface, on the side of the parameter square its
// boundary flag names.
TEST_F(BrepCubeFixtureTest, CurvesAndUvCurvesRunBetweenTheirEdgesVertices)
{
    auto close = [](const double* a, const axtest::BrepPoint3& b) {
        return std::fabs(a[0] - b[0]) < 1e-12 && std::fabs(a[1] - b[1]) < 1e-12 && std::fabs(a[2] - b[2]) < 1e-12;
    };
    EXPECT_EQ(BrepBodyBuilder::PointOf(m_zCube.vVertex[6]), (axtest::BrepPoint3{1, 1, 1}));
    for (AX_ELEMENT* pEdge : m_zCube.vEdge) {
        const NW_CURVE* pzCurve = BrepObjectOf<mox::KxmBrepEdge>(pEdge)->GetCurve()->GetCurveForVuqInternalUse();
        ASSERT_NE(pzCurve, nullptr);
        double adStart[4], adEnd[4];
        ASSERT_EQ(nwGetXYZW(pzCurve, 0, adStart), 0);
        ASSERT_EQ(nwGetXYZW(pzCurve, 1, adEnd), 0);
        EXPECT_TRUE(close(adStart, BrepBodyBuilder::PointOf(BrepBodyBuilder::StartOf(pEdge))));
        EXPECT_TRUE(close(adEnd, BrepBodyBuilder::PointOf(BrepBodyBuilder::EndOf(pEdge))));
    }
    for (AX_ELEMENT* pUvc : m_zCube.vUvc) {
        mox::KxmSmartPtr<mox::KxmBrepTEdge> pzUvc = BrepObjectOf<mox::KxmBrepTEdge>(pUvc);
        EXPECT_EQ(pzUvc->GetGeometryStatusForVuqInternalUse(), 1);
        const NF_SURFACE* pzSurface =
            pzUvc->GetLoop()->GetFace()->GetTSurface()->GetSurface()->GetSurfaceForVuqInternalUse();
        EXPECT_EQ(pzUvc->GetTSurface().Get(), pzUvc->GetLoop()->GetFace()->GetTSurface().Get());
        const NW_CURVE* pz2D = pzUvc->GetUVGeom()->GetUVCurveForVuqInternalUse();
        ASSERT_NE(pz2D, nullptr);
        AX_ELEMENT* pEdge = BrepHandleOf(pzUvc->GetEdge());
        double auv[2][4];
        for (int i = 0; i < 2; ++i) {
            ASSERT_EQ(nwGetXYZW(pz2D, i, auv[i]), 0);
            double adS[3];
            ASSERT_EQ(nfSfVect(pzSurface, auv[i][0], auv[i][1], 0, adS, nullptr, nullptr), 0);
            AX_ELEMENT* pVertex = i == 0 ? BrepBodyBuilder::StartOf(pEdge) : BrepBodyBuilder::EndOf(pEdge);
            EXPECT_TRUE(close(adS, BrepBodyBuilder::PointOf(pVertex))) << "edge " << BrepIdOf(pEdge);
        }
        const int iSide = pzUvc->GetBoundaryForVuqInternalUse();
        const int iCoord = iSide <= 2 ? 1 : 0;
        const double dValue = (iSide == 2 || iSide == 4) ? 1.0 : 0.0;
        EXPECT_TRUE(iSide >= 1 && iSide <= 4);
        EXPECT_DOUBLE_EQ(auv[0][iCoord], dValue);
        EXPECT_DOUBLE_EQ(auv[1][iCoord], dValue);
    }
}

// A proper solid: each face's normal (du x dv of its surface, turned by the
// direction of its use in the shell) points out of the cube, and its outer
// loop runs counter-clockwise in the parameter plane.
TEST_F(BrepCubeFixtureTest, EveryFaceLooksOutOfTheCube)
{
    const double adCentre[3] = {0.5, 0.5, 0.5};
    for (size_t i = 0; i < m_zCube.vFace.size(); ++i) {
        SCOPED_TRACE(i);
        mox::KxmSmartPtr<mox::KxmBrepFace> pzFace = BrepObjectOf<mox::KxmBrepFace>(m_zCube.vFace[i]);
        const NF_SURFACE* pzSurface = pzFace->GetTSurface()->GetSurface()->GetSurfaceForVuqInternalUse();
        double adS[3], adSu[3], adSv[3];
        ASSERT_EQ(nfSfVect(pzSurface, 0.5, 0.5, 3, adS, adSu, adSv), 0);
        const double adN[3] = {adSu[1] * adSv[2] - adSu[2] * adSv[1], adSu[2] * adSv[0] - adSu[0] * adSv[2],
                               adSu[0] * adSv[1] - adSu[1] * adSv[0]};
        const int iUse = BrepObjectOf<mox::KxmBrepTFace>(m_zCube.vTFace[i])->GetDirectionForVuqInternalUse();
        double dOut = 0.0;
        for (int k = 0; k < 3; ++k)
            dOut += iUse * adN[k] * (adS[k] - adCentre[k]);
        EXPECT_GT(dOut, 0.0);
        // Twice the signed area of the loop's uv polygon.
        double dArea = 0.0;
        for (AX_ELEMENT* pUvc : BrepListOf(m_zCube.vLoop[i], AX_LIST_LOOP_UVC)) {
            mox::KxmSmartPtr<mox::KxmBrepTEdge> pzUvc = BrepObjectOf<mox::KxmBrepTEdge>(pUvc);
            double a[4], b[4];
            ASSERT_EQ(nwGetXYZW(pzUvc->GetUVGeom()->GetUVCurveForVuqInternalUse(), 0, a), 0);
            ASSERT_EQ(nwGetXYZW(pzUvc->GetUVGeom()->GetUVCurveForVuqInternalUse(), 1, b), 0);
            const double dArea1 = a[0] * b[1] - a[1] * b[0];
            dArea += pzUvc->GetDirectionForVuqInternalUse() * dArea1;
        }
        EXPECT_NEAR(dArea, 2.0, 1e-12);
    }
}

TEST_F(BrepCubeFixtureTest, TheCheckNamesWhatIsBroken)
{
    // An element missing from the index table.
    ASSERT_EQ(ax_DeleteElementFromIndexTable(m_pzBody, m_zCube.vEdge[4]), 0);
    ::testing::AssertionResult r = axtest::CheckClosedShell(m_pzBody);
    EXPECT_NE(std::string(r.message()).find("edge 5: not in the index table"), std::string::npos) << r.message();
    EXPECT_NE(std::string(r.message()).find("edge: 11 indexed, 12 listed"), std::string::npos) << r.message();

    // A uv-curve out of its loop opens the loop and leaves its edge a use
    // without face.
    int fEmpty = 0;
    ASSERT_EQ(ax_RemoveFromList(m_zCube.vUvc[0], AX_LIST_LOOP_UVC, &fEmpty), 0);
    r = axtest::CheckClosedShell(m_pzBody);
    EXPECT_NE(std::string(r.message()).find("loop 1: open"), std::string::npos) << r.message();
    EXPECT_NE(std::string(r.message()).find("without loop or face"), std::string::npos) << r.message();
    // The open check still asks for closed loops.
    EXPECT_FALSE(axtest::CheckBodyTopology(m_pzBody, false));
}

class BrepBodyFixtureTest : public axtest::BrepBodyFixture {};

TEST_F(BrepBodyFixtureTest, AnOpenBoxKeepsEveryRuleButTheSecondUseOfItsRim)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    const axtest::BrepHandles h = axtest::AddCube(zBuilder, {0, 0, 0}, 2.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
    EXPECT_EQ(h.vFace.size(), 5u);
    EXPECT_EQ(h.vUvc.size(), 20u);
    EXPECT_TRUE(axtest::CheckBodyTopology(pzBody, false));
    const ::testing::AssertionResult r = axtest::CheckClosedShell(pzBody);
    EXPECT_FALSE(r);
    for (int iEdge = 5; iEdge <= 8; ++iEdge)
        EXPECT_NE(std::string(r.message()).find("edge " + std::to_string(iEdge) + ": 1 uv-curves"), std::string::npos);
    EXPECT_EQ(std::string(r.message()).find("edge 1:"), std::string::npos);
    EXPECT_EQ(BrepObjectOf<mox::KxmBrepShell>(h.vShell[0])->GetOpenCloseForVuqInternalUse(), 1) << "open";
}

TEST_F(BrepBodyFixtureTest, TwoCubesInOneBodyContinueTheIdsAndTwoBodiesStartAgain)
{
    _AX_BODY* pzBody1 = NewBody();
    BrepBodyBuilder zBuilder1(pzBody1);
    axtest::AddCube(zBuilder1);
    const axtest::BrepHandles zSecond = axtest::AddCube(zBuilder1, {3, 0, 0});
    EXPECT_EQ(BrepIdOf(zSecond.vVertex.front()), 9);
    EXPECT_EQ(BrepIdOf(zSecond.vEdge.back()), 24);
    EXPECT_EQ(BrepIdOf(zSecond.vFace.back()), 12);
    EXPECT_EQ(BrepIdOf(zSecond.vVolume.front()), 2);
    EXPECT_EQ(axtest::BrepCount(pzBody1, AX_LIST_BODY_VOLUME), 2);
    EXPECT_TRUE(axtest::CheckClosedShell(pzBody1));

    _AX_BODY* pzBody2 = NewBody();
    BrepBodyBuilder zBuilder2(pzBody2);
    const axtest::BrepHandles zOther = axtest::AddCube(zBuilder2, {0, 5, 0}, 0.5);
    EXPECT_EQ(BrepIdOf(zOther.vVertex.front()), 1);
    EXPECT_TRUE(axtest::CheckClosedShell(pzBody2));
    EXPECT_EQ(axtest::BrepCount(pzBody1, AX_LIST_BODY_FACE), 12);
    EXPECT_EQ(axtest::BrepCount(pzBody2, AX_LIST_BODY_FACE), 6);
    EXPECT_EQ(BrepListOf(m_pzModel, AX_LIST_MODEL_BODY), (std::vector<AX_ELEMENT*>{pzBody1, pzBody2}));
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(ax_GetCurrentBody(&pzCurrent), 0);
    EXPECT_EQ(pzCurrent, pzBody2);
}

// The body's comp rep enters a new attribute unnumbered before it gets its
// id: the first attribute of a body is still numbered 1, the next 2.
TEST_F(BrepCubeFixtureTest, AttributesOfAFreshBodyAreNumberedFromOne)
{
    for (int32_t iExpect = 1; iExpect <= 2; ++iExpect) {
        AX_ELEMENT* apz[1] = {m_zCube.vFace[0]};
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, ax_CreateAttributeWithRelElm(1000003, 1, apz, &pzAttr));
        int32_t iId = -5;
        ASSERT_EQ(0, ax_getidx(pzAttr, &iId));
        EXPECT_EQ(iExpect, iId);
    }
}

} // namespace
