// New faces on estimated adjacent surfaces of a built box: the half face's
// loop runs along the side's path and closes against the side's own edge,
// a failed entry leaves no face behind; the face between fillets is one
// closed loop of both paths, and the surface it used is deleted.
#include "vuq_simplify/fillet_intersection/st_CreateNewFaceOnAdjacentSurface.h"

#include "vuq_simplify/fillet_intersection/FilletIntCrvPathTestSupport.h"
#include "vuq_simplify/fillet_intersection/sp_RemoveFilletFaceByFilletIntCrvInBody.h"
#include "vuq_simplify/fillet_intersection/st_FilletIntCrvAttrSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_list/KliListType.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

using NewFaceOnAdjacentSurfaceTest = fictest::FilletIntCrvPathTest;

TEST_F(NewFaceOnAdjacentSurfaceTest, TheHalfFaceClosesAgainstTheSideEdge)
{
    struct Case {
        const char* acName;
        bool bBroken;  // the second entry is tied to no connector
        int iExpected;
        int nFaceAfter;
    };
    const Case aCase[] = {
        {"a closed loop of the path and the side edge", false, 0, 7},
        {"a failed entry leaves no face", true, 99, 6},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        TearDown();
        SetUp();
        mox::KxmAttribute* pzM = Con({5, 0, 3});
        mox::KxmAttribute* pzTail = Con({10, 0, 0}, m_pzV1);
        mox::KxmAttribute* pzK1 = Curve(SP_FILLET_INT_CRV_SIMPLE, m_pzC0, pzM);
        mox::KxmAttribute* pzK2 = nullptr;
        if (c.bBroken) {
            const sp_fic::CurvePtr pzLine = Line({5, 0, 3}, {10, 0, 0});
            ASSERT_EQ(0, sp_CreateFilletIntCrv(SP_FILLET_INT_CRV_SIMPLE, m_pzFillet, 0, nullptr, pzLine.get(), 0.0,
                                               1.0, 0, &pzK2));
        } else {
            pzK2 = Curve(SP_FILLET_INT_CRV_SIMPLE, pzM, pzTail);
        }
        const sp_fic::SurfacePtr pzPlane = Plane(0.0);
        AX_ELEMENT* const apzUvc[2] = {m_pzUvc, nullptr};
        ASSERT_EQ(0, sp_CreateFilletAdjacentSurface(pzK1, AX_SP_FILLET_ADJACENT_SURFACE_ESTIMATED, pzPlane.get(),
                                                    nullptr, apzUvc, 1, nullptr));
        const int nTSurBefore = axtest::BrepCount(m_pzBody, AX_LIST_BODY_TSUR);

        st_FilletReplaceContext zContext;
        {
            QrvErrorLogScope zLog;
            EXPECT_EQ(c.iExpected, st_CreateNewFaceFromHalfAdjacentSurface(m_pzUvc, nullptr, {{pzK1, 1}, {pzK2, 1}},
                                                                           nullptr, &zContext));
        }
        EXPECT_EQ(axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE), c.nFaceAfter);
        if (c.bBroken) {
            EXPECT_EQ(axtest::BrepCount(m_pzBody, AX_LIST_BODY_TSUR), nTSurBefore);
            continue;
        }
        // The new face's loop: v1 -> M -> v2 along the path, then the side
        // edge back from v2 to v1, against the side uv curve.
        AX_ELEMENT* pzE1 = zContext.mapIntCrvEdge.at(pzK1);
        AX_ELEMENT* pzUse = nullptr;
        ASSERT_EQ(0, ax_GetEdgeFirstUvc(pzE1, &pzUse));
        AX_ELEMENT* pzNewFace = nullptr;
        ASSERT_EQ(0, ax_GetUvcFace(pzUse, &pzNewFace));
        EXPECT_NE(pzNewFace, m_zBox.vFace[2]);
        const std::vector<AX_ELEMENT*> vEdge = LoopEdges(pzUse);
        ASSERT_EQ(vEdge.size(), 3u);
        EXPECT_EQ(vEdge[1], zContext.mapIntCrvEdge.at(pzK2));
        EXPECT_EQ(vEdge[2], m_zBox.vEdge[0]);
        AX_ELEMENT* pz = pzUse;
        for (int i = 0; i < 3; ++i) {
            AX_ELEMENT* pzLast = nullptr;
            AX_ELEMENT* pzNext = nullptr;
            ASSERT_EQ(0, ax_GetUvcInfoInLoop(pz, nullptr, nullptr, nullptr, &pzLast, nullptr, nullptr));
            ASSERT_EQ(0, ax_GetUvcNextInLoop(pz, &pzNext));
            AX_ELEMENT* pzFirstOfNext = nullptr;
            ASSERT_EQ(0, ax_GetUvcInfoInLoop(pzNext, nullptr, nullptr, &pzFirstOfNext, nullptr, nullptr, nullptr));
            EXPECT_EQ(pzLast, pzFirstOfNext) << "the loop is closed at use " << i;
            pz = pzNext;
        }
        // The new face sits in the side face's shell.
        AX_ELEMENT* pzTFace = nullptr;
        AX_ELEMENT* pzShell = nullptr;
        AX_ELEMENT* pzOldTFace = nullptr;
        AX_ELEMENT* pzOldShell = nullptr;
        ASSERT_EQ(0, ax_GetFaceFirstTFace(pzNewFace, &pzTFace));
        ASSERT_EQ(0, ax_GetFaceFirstTFace(m_zBox.vFace[2], &pzOldTFace));
        ASSERT_NE(pzTFace, nullptr);
        ASSERT_EQ(0, ax_GetTFaceShell(pzTFace, &pzShell));
        ASSERT_EQ(0, ax_GetTFaceShell(pzOldTFace, &pzOldShell));
        EXPECT_EQ(pzShell, pzOldShell);
    }
}

} // namespace

namespace {

// The face between two fillets: one closed loop of side A's path and side
// B's path on the simplified surface; the adjacent surface that ran along
// the side edge is deleted afterwards.
TEST_F(NewFaceOnAdjacentSurfaceTest, TheFaceBetweenFilletsIsBoundedByBothPaths)
{
    // Side A: v1 -> M -> v2 above the bottom edge; side B back: v2 -> N -> v1.
    mox::KxmAttribute* pzM = Con({5, 0, 3});
    mox::KxmAttribute* pzN = Con({5, 0, -3});
    mox::KxmAttribute* pzTail = Con({10, 0, 0}, m_pzV1);
    mox::KxmAttribute* pzA1 = Curve(SP_FILLET_INT_CRV_SIMPLE, m_pzC0, pzM);
    mox::KxmAttribute* pzA2 = Curve(SP_FILLET_INT_CRV_SIMPLE, pzM, pzTail);
    mox::KxmAttribute* pzB1 = Curve(SP_FILLET_INT_CRV_SIMPLE, pzN, pzTail);
    mox::KxmAttribute* pzB2 = Curve(SP_FILLET_INT_CRV_SIMPLE, m_pzC0, pzN);
    const sp_fic::SurfacePtr pzPlane = Plane(0.0);
    AX_ELEMENT* const apzUvc[2] = {m_pzUvc, m_pzUvc};
    mox::KxmAttribute* pzSrf = nullptr;
    ASSERT_EQ(0, sp_CreateFilletAdjacentSurface(pzA1, AX_SP_FILLET_ADJACENT_SURFACE_ESTIMATED, pzPlane.get(),
                                                nullptr, apzUvc, 1, &pzSrf));
    ASSERT_EQ(Count(SP_ATTR_FILLET_ADJACENT_SURFACE), 1);

    st_FilletReplaceContext zContext;
    const st_FilletIntCrvChain vA{{pzA1, 1}, {pzA2, 1}};
    const st_FilletIntCrvChain vB{{pzB1, -1}, {pzB2, -1}};
    ASSERT_EQ(0, st_CreateNewFaceBetweenFillets(m_pzUvc, pzSrf, nullptr, vA, nullptr, nullptr, vB, nullptr,
                                                &zContext));
    EXPECT_EQ(axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE), 7);
    AX_ELEMENT* pzUse = nullptr;
    ASSERT_EQ(0, ax_GetEdgeFirstUvc(zContext.mapIntCrvEdge.at(pzA1), &pzUse));
    const std::vector<AX_ELEMENT*> vEdge = LoopEdges(pzUse);
    ASSERT_EQ(vEdge.size(), 4u);
    AX_ELEMENT* pz = pzUse;
    for (int i = 0; i < 4; ++i) {
        AX_ELEMENT* pzLast = nullptr;
        AX_ELEMENT* pzNext = nullptr;
        AX_ELEMENT* pzFirstOfNext = nullptr;
        ASSERT_EQ(0, ax_GetUvcInfoInLoop(pz, nullptr, nullptr, nullptr, &pzLast, nullptr, nullptr));
        ASSERT_EQ(0, ax_GetUvcNextInLoop(pz, &pzNext));
        ASSERT_EQ(0, ax_GetUvcInfoInLoop(pzNext, nullptr, nullptr, &pzFirstOfNext, nullptr, nullptr, nullptr));
        EXPECT_EQ(pzLast, pzFirstOfNext) << "the loop is closed at use " << i;
        pz = pzNext;
    }

    // The surface ran along the side edge: it goes, and the partner finds
    // none when the walk reaches it.
    EXPECT_EQ(0, st_RemoveAllRelatedAdjacentSurface4TrunkAndUvc(vA, vB, m_pzUvc));
    EXPECT_EQ(Count(SP_ATTR_FILLET_ADJACENT_SURFACE), 0);
}

} // namespace
