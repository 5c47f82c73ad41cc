// Healing one edge of the closed unit cube and of an open box: an edge
// between two planes that drifted off them gets their intersection line
// back; what the least form cannot heal is refused by name.
#include "vuq_heal/primitives/hl_Heal1Edge.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap3_opt.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using P3 = std::array<double, 3>;

// Gives each test a cube with one displaced edge and the means to see whether healing changed it:
// the curve's modification number, its end points and the error log.
class Heal1EdgeTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }

    // The vertical edge of the cube from (0,0,0) to (0,0,1), on the planes
    // x = 0 and y = 0, moved by (dx, dy, 0).
    AX_ELEMENT* DriftedEdge(unsigned uFaces, double dx, double dy)
    {
        // A new body is made on each call, so a loop over cases never heals an edge left over from
        // the case before; m_pzBody and m_zCube then refer to the latest cube.
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = axtest::AddCube(zBuilder, {0, 0, 0}, 1.0, uFaces);
        AX_ELEMENT* pEdge = m_zCube.vEdge[8];
        geotest::CurvePtr p = geotest::Line({dx, dy, 0}, {dx, dy, 1});
        p->clsflg = 0;
        AX_ELEMENT* pCurve = nullptr;
        EXPECT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        EXPECT_EQ(0, ax_ReplaceCurveGeometryKeepUv(pCurve, p.get()));
        return pEdge;
    }
    // Callers take the first reading after DriftedEdge, since that helper itself replaces the
    // curve; a later difference then comes from the healing alone.
    int ModifyNumber(AX_ELEMENT* pEdge) const
    {
        AX_ELEMENT* pCurve = nullptr;
        int n = -1;
        EXPECT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        EXPECT_EQ(0, ax_GetCurveModifyNum(pCurve, &n));
        return n;
    }
    // The two end points of the edge's current 3D curve, start first. The geometry is fetched anew
    // each time because healing may have replaced it.
    std::array<P3, 2> Ends(AX_ELEMENT* pEdge) const
    {
        NW_CURVE* pz = nullptr;
        std::array<P3, 2> a{};
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        EXPECT_EQ(0, gm_GetNbcTerminals(m_adTol, pz, 0, a[0].data(), a[1].data(), nullptr, nullptr));
        return a;
    }

    _AX_BODY* m_pzBody = nullptr;
    double m_adTol[3] = {0, 0, 0};
    axtest::BrepHandles m_zCube;
    // Lets a test ask whether a named function left an error record; erClear empties the log
    // between cases.
    QrvErrorLogScope m_zLog;
};

// The drift of 0.003 in x and 0.004 in y puts the edge 0.005 from its true place, a 3-4-5
// triangle, and off both planes at once. Healing must bring it back to x = y = 0.
TEST_F(Heal1EdgeTest, EdgeOffItsTwoPlanesGetsTheirIntersectionLine)
{
    AX_ELEMENT* pEdge = DriftedEdge(axtest::BREP_CUBE_ALL, 0.003, 0.004);
    const int nBefore = ModifyNumber(pEdge);
    ASSERT_EQ(0, hl_Heal1Edge(m_adTol, pEdge));
    // A zero return also covers edges left alone, so the changed number is what shows that a new
    // curve was stored.
    EXPECT_NE(nBefore, ModifyNumber(pEdge));
    const std::array<P3, 2> a = Ends(pEdge);
    // The start must be (0,0,0) and the end (0,0,1): the new line keeps the old direction and
    // length, as a reversed one would fail at z.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(0.0, a[0][i], 1e-9);
        EXPECT_NEAR(i == 2 ? 1.0 : 0.0, a[1][i], 1e-9);
    }
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
    for (AX_ELEMENT* pUvc : axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC)) {
        NF_SURFACE* pzSurface = nullptr;
        // Starts far above the limit, so a measure that wrote nothing would fail the check.
        double dGap = 1.0;
        ASSERT_EQ(0, ax_GetUvcSurfaceGeometryPtr(pUvc, &pzSurface));
        ASSERT_EQ(0, gm_CheckCurveSurfMaxGap(m_adTol, pz, pzSurface, nullptr, &dGap, nullptr, nullptr));
        EXPECT_LT(dGap, 1e-9);
    }
    // The changed edge must still fit its neighbours, which the gap checks on its own two faces
    // cannot show.
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

// Nothing to heal, or nothing this form heals: the curve stays.
TEST_F(Heal1EdgeTest, OtherEdgesAreLeftOrRefused)
{
    // d is the drift in x alone, so the gap to the plane y = 0 stays zero; iRc is the expected
    // return code.
    struct Case {
        const char* acName;
        unsigned uFaces;
        double d;
        int iRc;
    };
    // The first two cases return 0 because neither gap exceeds the tolerance. In the third the
    // left face is absent, the edge has a single uv-curve, and the two-face test refuses it before
    // any gap is measured.
    const Case azCase[] = {
        {"on both planes", axtest::BREP_CUBE_ALL, 0.0, 0},
        {"within the gap tolerance", axtest::BREP_CUBE_ALL, 0.0005, 0},
        {"free edge of an open box", axtest::BREP_CUBE_ALL & ~unsigned(axtest::BREP_CUBE_LEFT), 0.003,
         AX_RC_NOT_AVAILABLE},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        // Without this a record from an earlier case could satisfy the log check below.
        erClear();
        AX_ELEMENT* pEdge = DriftedEdge(c.uFaces, c.d, 0.0);
        const int nBefore = ModifyNumber(pEdge);
        EXPECT_EQ(c.iRc, hl_Heal1Edge(m_adTol, pEdge));
        EXPECT_EQ(nBefore, ModifyNumber(pEdge));
        // The record is expected exactly when the call refuses; a case returning 0 must leave no
        // such record.
        EXPECT_EQ(c.iRc != 0, m_zLog.Has("hl_Heal1Edge", "not available"));
    }
}

} // namespace
