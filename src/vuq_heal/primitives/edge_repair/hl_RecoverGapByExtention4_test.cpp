// Gap recovery by surface extension on the unit cube: edges that need no
// extension, a gap no extension reaches, and a face surface that ends short
// of its edge.
#include "vuq_heal/primitives/edge_repair/hl_RecoverGapByExtention4.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf3.h"
#include "vuq_heal/primitives/edge_repair/hl_RecoverGapByExtention.h"
#include "testing/ErrorLogScope.h"

#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The log scope is a member, so it is opened and closed once for each test.
class RecoverGapByExtention4Test : public axtest::BrepBodyFixture {
protected:
    QrvErrorLogScope m_zLog;
};

// Replaces the curve of one edge by a line shifted by dDrift along x, then expects return code 0,
// with the outcome telling the cases apart. The modify count of the curve must stay the same,
// which shows that the recovery did not replace the curve.
TEST_F(RecoverGapByExtention4Test, WhatNeedsNoExtensionOrCannotBeReachedLeavesTheEdge)
{
    struct Case {
        const char* acName;
        unsigned uFaces;
        double dDrift;       // of the vertical edge at (0, 0), off the face x = 0
        int iVertexFlag, bUseUv3d;
        int iRc, iOutcome;
    };
    // A curve off a plane along its normal lies past no side of it: no
    // extension reaches it and the model is left alone.
    const Case azCase[] = {
        {"on its surfaces", axtest::BREP_CUBE_ALL, 0.0, 0, 0, 0, HL_GAP_NOTHING_TO_RECOVER},
        {"within the tolerance", axtest::BREP_CUBE_ALL, 0.0005, 0, 0, 0, HL_GAP_NOTHING_TO_RECOVER},
        {"free edge", axtest::BREP_CUBE_ALL & ~unsigned(axtest::BREP_CUBE_LEFT), 0.05, 0, 0, 0,
         HL_GAP_NOT_APPLICABLE},
        {"off its surfaces", axtest::BREP_CUBE_ALL, 0.05, 0, 0, 0, HL_GAP_NOT_RECOVERED},
        {"vertex flag", axtest::BREP_CUBE_ALL, 0.0, 1, 0, 0, HL_GAP_NOTHING_TO_RECOVER},
        {"UV-3D flag", axtest::BREP_CUBE_ALL, 0.0, 0, 1, 0, HL_GAP_NOTHING_TO_RECOVER},
    };
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        erClear();
        axtest::BrepBodyBuilder zBuilder(NewBody());
        const axtest::BrepHandles zCube = axtest::AddCube(zBuilder, {0, 0, 0}, 1.0, c.uFaces);
        // This edge lies between the planes x = 0 and y = 0, so leaving out BREP_CUBE_LEFT takes
        // away one of its two UV curves and makes it a free edge.
        AX_ELEMENT* pEdge = zCube.vEdge[8];
        // With a drift of 0.05 the line stays in the plane y = 0 and leaves only the plane x = 0,
        // so one of the two gaps is 0.05 and the other 0.
        geotest::CurvePtr p = geotest::Line({c.dDrift, 0, 0}, {c.dDrift, 0, 1});
        p->clsflg = 0;
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        ASSERT_EQ(0, ax_ReplaceCurveGeometryKeepUv(pCurve, p.get()));
        int nBefore = 0, nAfter = 0;
        ASSERT_EQ(0, ax_GetCurveModifyNum(pCurve, &nBefore));
        int iOutcome = 9;
        EXPECT_EQ(c.iRc, hl_RecoverGapByExtention4(adTol, -1.0, pEdge, 0, c.iVertexFlag, c.bUseUv3d, 0, &iOutcome));
        EXPECT_EQ(c.iOutcome, iOutcome);
        ASSERT_EQ(0, ax_GetCurveModifyNum(pCurve, &nAfter));
        EXPECT_EQ(nBefore, nAfter);
    }
    int iOutcome = 9;
    // The outcome pointer is checked before the edge, so this call gives 1 although its edge is
    // null too; with a valid pointer the null edge gives 3.
    EXPECT_EQ(1, hl_RecoverGapByExtention4(adTol, -1.0, nullptr, 0, 0, 0, 0, nullptr));
    EXPECT_EQ(3, hl_RecoverGapByExtention4(adTol, -1.0, nullptr, 0, 0, 0, 0, &iOutcome));
}

// The front face's plane is cut back to x = 0.9: its edge at x = 1 runs
// 0.1 past the plane's side, and extending the plane closes the gap.
TEST_F(RecoverGapByExtention4Test, ASurfaceEndingShortOfItsEdgeIsExtended)
{
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    // Mode 1 may recompute the edge curve and refines the end vertices, mode 0 does neither. Each
    // mode gets a new cube, since the first run changes the model.
    for (int iBoundaryMode : {1, 0}) {
        SCOPED_TRACE(iBoundaryMode);
        axtest::BrepBodyBuilder zBuilder(NewBody());
        const axtest::BrepHandles zCube = axtest::AddCube(zBuilder);
        AX_ELEMENT* pFace = zCube.vFace[2];
        AX_ELEMENT *pTSur = nullptr, *pSurface = nullptr;
        ASSERT_EQ(0, ax_GetFaceTSur(pFace, &pTSur));
        ASSERT_EQ(0, ax_GetTSurSurface(pTSur, &pSurface));
        NF_SURFACE* pzPlane = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pzPlane));
        NF_SURFACE* pzShort = nullptr;
        // The cut is made on a copy, which still belongs to the test after the replacement and is
        // freed here.
        ASSERT_EQ(0, nfCpyNbf(pzPlane, &pzShort));
        // A control point takes four doubles with x first, so 4 * i is the x of point i. Points at
        // x = 1 move to 0.9, those at x = 0 stay.
        for (int i = 0; i < pzShort->ucpnt * pzShort->vcpnt; ++i)
            if (std::fabs(pzShort->cpnt[4 * i] - 1.0) < 1e-12)
                pzShort->cpnt[4 * i] = 0.9;
        ASSERT_EQ(0, ax_ReplaceSurfaceGeometry2(pSurface, pzShort, 0));
        nfFreNbf(&pzShort);
        AX_ELEMENT* pEdge = zCube.vEdge[9];
        NW_CURVE* pzCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pzCurve));
        // Fetched again, because the replacement may have changed the record that the earlier
        // pointer refers to.
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pzPlane));
        // Starts at 9, so the assertion on 0 can pass only if the check writes its result.
        int bOnBefore = 9;
        ASSERT_EQ(0, gm_CheckCurveOnSurf3(adTol, 1e-3, pzCurve, pzPlane, nullptr, nullptr, &bOnBefore, nullptr));
        // Proves that the gap exists first, so the success below cannot come from an edge that
        // fitted all along.
        ASSERT_EQ(0, bOnBefore);
        int iOutcome = 9;
        ASSERT_EQ(0, hl_RecoverGapByExtention(adTol, pEdge, iBoundaryMode, &iOutcome));
        EXPECT_EQ(HL_GAP_RECOVERED, iOutcome);
        // The edge lies on the front face's surface again.
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pzPlane));
        // The recovery may have replaced the curve as well as the surface, so both pointers are
        // read anew.
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pzCurve));
        int bOn = 0;
        ASSERT_EQ(0, gm_CheckCurveOnSurf3(adTol, 1e-3, pzCurve, pzPlane, nullptr, nullptr, &bOn, nullptr));
        EXPECT_EQ(1, bOn);
    }
}

} // namespace
