// The removal of fillet faces through their intersection curves on a built
// box: a side uv curve is replaced by its path, the fillet face named by
// the curves goes once, a fillet face no curve names stays, and a body
// without adjacent surfaces keeps its faces and loops.
#include "vuq_simplify/fillet_intersection/sp_RemoveFilletFaceByFilletIntCrvInBody.h"

#include "vuq_simplify/fillet_intersection/FilletIntCrvPathTestSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using RemoveFilletByIntCrvTest = fictest::FilletIntCrvPathTest;

TEST_F(RemoveFilletByIntCrvTest, TheSideTakesThePathAndTheNamedFilletFaceGoes)
{
    struct Case {
        const char* acName;
        bool bCurves;
        int nFaceAfter;
        size_t nFrontEdgesAfter;
    };
    const Case aCase[] = {
        {"curves with an adjacent surface", true, 5, 5},
        {"no adjacent surface anywhere", false, 6, 4},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        TearDown();
        SetUp();
        // A second fillet face that no curve names.
        AX_ELEMENT* pzOther = nullptr;
        AX_ELEMENT* const apzEnd[2] = {nullptr, nullptr};
        ASSERT_EQ(0, sp_CreateFilletFaceAttr(m_zBox.vFace[3], 1, 1.0, 1.0, 1.0, 0.0, 0.0, 0, nullptr, 0, nullptr,
                                             apzEnd, 0, &pzOther));
        if (c.bCurves) {
            mox::KxmAttribute* pzM = Con({5, 0, 3});
            mox::KxmAttribute* pzTail = Con({10, 0, 0}, m_pzV1);
            mox::KxmAttribute* pzK1 = Curve(SP_FILLET_INT_CRV_SIMPLE, m_pzC0, pzM);
            Curve(SP_FILLET_INT_CRV_SIMPLE, pzM, pzTail);
            AdjacentSurfaceOn(pzK1);
        }
        AX_ELEMENT* pzKeep = UseOf(m_zBox.vEdge[9], m_zBox.vFace[2]);
        ASSERT_EQ(axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE), 6);

        EXPECT_EQ(0, sp_RemoveFilletFaceByFilletIntCrvInBody(m_pzBody, 0.05, 5.0, 10.0));
        EXPECT_EQ(axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE), c.nFaceAfter);
        const std::vector<AX_ELEMENT*> vFront = LoopEdges(pzKeep);
        EXPECT_EQ(vFront.size(), c.nFrontEdgesAfter);
        if (c.bCurves) {
            EXPECT_EQ(std::count(vFront.begin(), vFront.end(), m_zBox.vEdge[0]), 0) << "the side edge left the loop";
        }
        AX_ELEMENT* pzStill = nullptr;
        EXPECT_EQ(0, sp_GetRelatedFilletFaceAttr(m_zBox.vFace[3], &pzStill));
        EXPECT_EQ(pzStill, pzOther);
    }
}

} // namespace

namespace {

// Which side uv curves the walk leaves alone: the front face's use of the
// bottom edge, with its partner in the bottom face.
TEST_F(RemoveFilletByIntCrvTest, SkippedUvcsFollowTheirSurfaceConnectorAndPartnerFace)
{
    struct Case {
        const char* acName;
        bool bAdjacentSurface;
        bool bConnector;
        bool bOnFilletSide;   // the side uv curve is a side of a fillet on its own face
        bool bPartnerCorner;  // the partner's face is a fillet corner
        bool bSkip;
    };
    const Case aCase[] = {
        {"no adjacent surface", false, true, false, false, true},
        {"no connector at the start vertex", true, false, false, false, true},
        {"an ordinary face", true, true, false, false, false},
        {"a fillet side beside an ordinary face", true, true, true, false, false},
        {"a fillet side beside a fillet corner", true, true, true, true, true},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        TearDown();
        SetUp();
        AX_ELEMENT* pzStartVtx = m_pzV0;
        if (!c.bConnector) {
            // Reverse roles: the tail vertex has no connector; take the
            // bottom face's use, which starts there.
            pzStartVtx = m_pzV1;
        }
        AX_ELEMENT* pzUvc = c.bConnector ? m_pzUvc : UseOf(m_zBox.vEdge[0], m_zBox.vFace[0]);
        ASSERT_NE(pzUvc, nullptr);
        AX_ELEMENT* pzFirst = nullptr;
        ASSERT_EQ(0, ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, &pzFirst, nullptr, nullptr, nullptr));
        ASSERT_EQ(pzFirst, pzStartVtx);
        if (c.bAdjacentSurface) {
            mox::KxmAttribute* pzK = Curve(SP_FILLET_INT_CRV_SIMPLE, m_pzC0, Con({5, 0, 3}));
            const sp_fic::SurfacePtr pzPlane = Plane(0.0);
            AX_ELEMENT* const apzUvc[2] = {pzUvc, nullptr};
            ASSERT_EQ(0, sp_CreateFilletAdjacentSurface(pzK, AX_SP_FILLET_ADJACENT_SURFACE_FACE, pzPlane.get(),
                                                        m_zBox.vFace[2], apzUvc, 1, nullptr));
        }
        AX_ELEMENT* const apzEnd[2] = {nullptr, nullptr};
        if (c.bOnFilletSide) {
            AX_ELEMENT* const apzSide[2] = {pzUvc, pzUvc};
            AX_ELEMENT* pzAttr = nullptr;
            ASSERT_EQ(0, sp_CreateFilletFaceAttr(m_zBox.vFace[2], 1, 1.0, 1.0, 1.0, 0.0, 0.0, 1, apzSide, 0, nullptr,
                                                 apzEnd, 0, &pzAttr));
        }
        if (c.bPartnerCorner) {
            AX_ELEMENT* pzCorner = nullptr;
            ASSERT_EQ(0, sp_CreateFilletCornerAttr(m_zBox.vFace[0], &pzCorner));
        }
        bool bSkip = !c.bSkip;
        EXPECT_EQ(0, st_IsUvc2BeSkipped(pzUvc, &bSkip));
        EXPECT_EQ(bSkip, c.bSkip);
    }
}

} // namespace

namespace {

// A side uv curve and its partner make a face between fillets only on one
// common surface whose run the side uv curve starts.
TEST_F(RemoveFilletByIntCrvTest, APairIsVerifiedOnTheCommonSurfaceItStarts)
{
    enum Layout { COMMON_STARTED_BY_U, COMMON_ENDED_BY_U, TWO_SURFACES };
    struct Case {
        const char* acName;
        Layout eLayout;
        bool bOk;
    };
    const Case aCase[] = {
        {"one surface, U starts its run", COMMON_STARTED_BY_U, true},
        {"one surface, U ends its run", COMMON_ENDED_BY_U, false},
        {"a surface each", TWO_SURFACES, false},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        TearDown();
        SetUp();
        AX_ELEMENT* pzPartner = UseOf(m_zBox.vEdge[0], m_zBox.vFace[0]);
        mox::KxmAttribute* pzK = Curve(SP_FILLET_INT_CRV_SIMPLE, m_pzC0, Con({5, 0, 3}));
        const sp_fic::SurfacePtr pzPlane = Plane(0.0);
        mox::KxmAttribute* pzSrf = nullptr;
        const int iType = AX_SP_FILLET_ADJACENT_SURFACE_ESTIMATED;
        if (c.eLayout == TWO_SURFACES) {
            AX_ELEMENT* const apzU[2] = {m_pzUvc, nullptr};
            AX_ELEMENT* const apzP[2] = {pzPartner, nullptr};
            ASSERT_EQ(0, sp_CreateFilletAdjacentSurface(pzK, iType, pzPlane.get(), nullptr, apzU, 1, &pzSrf));
            ASSERT_EQ(0, sp_CreateFilletAdjacentSurface(pzK, iType, pzPlane.get(), nullptr, apzP, 1, nullptr));
        } else {
            AX_ELEMENT* const apzStarted[2] = {m_pzUvc, pzPartner};
            AX_ELEMENT* const apzEnded[2] = {pzPartner, m_pzUvc};
            ASSERT_EQ(0, sp_CreateFilletAdjacentSurface(pzK, iType, pzPlane.get(), nullptr,
                                                        c.eLayout == COMMON_STARTED_BY_U ? apzStarted : apzEnded, 1,
                                                        &pzSrf));
        }
        bool bOk = !c.bOk;
        bool bSameDir = true;
        mox::KxmAttribute* pzCommon = nullptr;
        EXPECT_EQ(0, st_VerifyUvcPair4CreatingNewFace(m_pzUvc, pzPartner, &bOk, &pzCommon, &bSameDir));
        EXPECT_EQ(bOk, c.bOk);
        EXPECT_EQ(pzCommon, c.bOk ? pzSrf : nullptr);
        EXPECT_FALSE(bSameDir) << "the two uses of the edge run against each other";
    }
}

} // namespace

namespace {

// Every fillet face that a replaced curve names goes, also when the
// fillet-face attributes share one id, as the copies in a trial's work body
// all carry -1 (a set ordered by that id alone kept one of them).
TEST_F(RemoveFilletByIntCrvTest, EveryNamedFilletFaceGoesAlsoUnderOneSharedAttributeId)
{
    struct Case {
        const char* acName;
        bool bSharedId;
    };
    const Case aCase[] = {
        {"ids of their own", false},
        {"one shared id", true},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        TearDown();
        SetUp();
        AX_ELEMENT* pzOther = nullptr;
        AX_ELEMENT* const apzEnd[2] = {nullptr, nullptr};
        ASSERT_EQ(0, sp_CreateFilletFaceAttr(m_zBox.vFace[3], 1, 1.0, 1.0, 1.0, 0.0, 0.0, 0, nullptr, 0, nullptr,
                                             apzEnd, 0, &pzOther));
        mox::KxmAttribute* pzM = Con({5, 0, 3});
        mox::KxmAttribute* pzK1 = Curve(SP_FILLET_INT_CRV_SIMPLE, m_pzC0, pzM);
        const sp_fic::CurvePtr pzLine = Line({5, 0, 3}, {10, 0, 0});
        AX_ELEMENT* pzSide = pzOther;
        mox::KxmAttribute* pzK2 = nullptr;
        ASSERT_EQ(0, sp_CreateFilletIntCrv(SP_FILLET_INT_CRV_SIMPLE, pzOther, 0, &pzSide, pzLine.get(), 0.0, 1.0, 0,
                                           &pzK2));
        if (c.bSharedId) {
            ASSERT_EQ(0, ax_setidx(m_pzFillet, -1));
            ASSERT_EQ(0, ax_setidx(pzOther, -1));
        }
        int32_t aiFace[2] = {0, 0};
        ASSERT_EQ(0, ax_getidx(m_zBox.vFace[1], &aiFace[0]));
        ASSERT_EQ(0, ax_getidx(m_zBox.vFace[3], &aiFace[1]));
        st_FilletReplaceContext zContext;
        zContext.mapIntCrvEdge[pzK1] = m_zBox.vEdge[0];
        zContext.mapIntCrvEdge[pzK2] = m_zBox.vEdge[0];
        ASSERT_EQ(axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE), 6);

        EXPECT_EQ(0, st_RemoveAllFilletFaceInBody(Body(), &zContext));
        EXPECT_EQ(axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE), 4);
        for (const int32_t iId : aiFace) {
            AX_ELEMENT* pzFace = nullptr;
            EXPECT_NE(0, ax_SearchElementByIdInBody(m_pzBody, AX_TYPE_FACE, iId, &pzFace)) << "face " << iId;
        }
    }
}

} // namespace
