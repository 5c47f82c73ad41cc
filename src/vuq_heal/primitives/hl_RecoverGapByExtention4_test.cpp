// The gap recovery's least form on the unit cube: what it answers without
// extending a surface, and that it refuses by name what needs one.
#include "vuq_heal/primitives/hl_RecoverGapByExtention4.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

// The log member lets the test check that a refusal was recorded under the function's name.
class RecoverGapByExtention4Test : public axtest::BrepBodyFixture {
protected:
    QrvErrorLogScope m_zLog;
};

// Each case builds a new cube, shifts one edge curve and checks return code, outcome, log and that
// the curve was left unmodified.
TEST_F(RecoverGapByExtention4Test, AnswersWhatNeedsNoExtensionAndRefusesTheRest)
{
    struct Case {
        const char* acName;
        unsigned uFaces;
        double dDrift;       // of the vertical edge at (0, 0)
        int iVertexFlag, bUseUv3d;
        int iRc, iOutcome;
    };
    // The two flag cases keep a drift of 0, so that their refusal can come only from the flag. The
    // cases that expect no refusal stand first, so no earlier refusal can be in the log when they
    // are checked.
    const Case azCase[] = {
        {"on its surfaces", axtest::BREP_CUBE_ALL, 0.0, 0, 0, 0, 0},
        {"within the tolerance", axtest::BREP_CUBE_ALL, 0.0005, 0, 0, 0, 0},
        {"free edge", axtest::BREP_CUBE_ALL & ~unsigned(axtest::BREP_CUBE_LEFT), 0.05, 0, 0, 0, -1},
        {"off its surfaces", axtest::BREP_CUBE_ALL, 0.05, 0, 0, AX_RC_NOT_AVAILABLE, 0},
        {"vertex flag", axtest::BREP_CUBE_ALL, 0.0, 1, 0, AX_RC_NOT_AVAILABLE, 0},
        {"UV-3D flag", axtest::BREP_CUBE_ALL, 0.0, 0, 1, AX_RC_NOT_AVAILABLE, 0},
    };
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        erClear();
        axtest::BrepBodyBuilder zBuilder(NewBody());
        const axtest::BrepHandles zCube = axtest::AddCube(zBuilder, {0, 0, 0}, 1.0, c.uFaces);
        AX_ELEMENT* pEdge = zCube.vEdge[8];
        // The shift runs along x only: the line stays in the plane y = 0 and leaves the plane x =
        // 0 by dDrift, so one of the two surfaces makes the gap.
        geotest::CurvePtr p = geotest::Line({c.dDrift, 0, 0}, {c.dDrift, 0, 1});
        p->clsflg = 0;
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        ASSERT_EQ(0, ax_ReplaceCurveGeometryKeepUv(pCurve, p.get()));
        // Read after the replacement above, so the test's own change is not counted and the two
        // numbers differ only if the call modifies the curve.
        int nBefore = 0, nAfter = 0;
        ASSERT_EQ(0, ax_GetCurveModifyNum(pCurve, &nBefore));
        // 9 is no valid outcome, so a value that was not written shows up.
        int iOutcome = 9;
        EXPECT_EQ(c.iRc, hl_RecoverGapByExtention4(adTol, -1.0, pEdge, 0, c.iVertexFlag, c.bUseUv3d, 0, &iOutcome));
        EXPECT_EQ(c.iOutcome, iOutcome);
        EXPECT_EQ(c.iRc != 0, m_zLog.Has("hl_RecoverGapByExtention4", "not available"));
        ASSERT_EQ(0, ax_GetCurveModifyNum(pCurve, &nAfter));
        EXPECT_EQ(nBefore, nAfter);
    }
    int iOutcome = 9;
    // The null outcome is found before the null edge, hence 1; with an outcome given, the same
    // null edge yields 3.
    EXPECT_EQ(1, hl_RecoverGapByExtention4(adTol, -1.0, nullptr, 0, 0, 0, 0, nullptr));
    EXPECT_EQ(3, hl_RecoverGapByExtention4(adTol, -1.0, nullptr, 0, 0, 0, 0, &iOutcome));
}

} // namespace
