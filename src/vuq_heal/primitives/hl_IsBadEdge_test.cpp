// The bad-edge test under the model's tolerance on the unit cube.
#include "vuq_heal/primitives/hl_IsBadEdge.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

// Adds the error log scope to the body fixture; each case builds its own cube.
class IsBadEdgeTest : public axtest::BrepBodyFixture {
protected:
    QrvErrorLogScope m_zLog;
};

// One vertical edge is moved off the face x = 0 while the faces stay, and the three possible
// verdicts are checked in turn.
TEST_F(IsBadEdgeTest, EdgeOffItsFacesIsBad)
{
    struct Case {
        const char* acName;
        unsigned uFaces;
        double dDrift;  // of the vertical edge at (0, 0), off the face x = 0
        int bBad;
    };
    // A drift of 0.05 is bad between two faces. The same drift on the open box gives -1, not 1, as
    // the edge has only one face there.
    const Case azCase[] = {{"on its faces", axtest::BREP_CUBE_ALL, 0.0, 0},
                           {"off a face", axtest::BREP_CUBE_ALL, 0.05, 1},
                           {"free edge", axtest::BREP_CUBE_ALL & ~unsigned(axtest::BREP_CUBE_LEFT), 0.05, -1}};
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        // A new body for each case keeps the moved edge of one from reaching the next.
        axtest::BrepBodyBuilder zBuilder(NewBody());
        const axtest::BrepHandles zCube = axtest::AddCube(zBuilder, {0, 0, 0}, 1.0, c.uFaces);
        AX_ELEMENT* pEdge = zCube.vEdge[8];
        geotest::CurvePtr p = geotest::Line({c.dDrift, 0, 0}, {c.dDrift, 0, 1});
        p->clsflg = 0;
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        ASSERT_EQ(0, ax_ReplaceCurveGeometryKeepUv(pCurve, p.get()));
        // No verdict has the value 9, so an output left unwritten fails the comparison.
        int bBad = 9;
        EXPECT_EQ(0, hl_IsBadEdge(pEdge, &bBad));
        EXPECT_EQ(c.bBad, bBad);
    }
    // With both arguments null the missing output is reported, code 1; a null edge with a valid
    // output gets code 3.
    EXPECT_EQ(1, hl_IsBadEdge(nullptr, nullptr));
    int bBad = 9;
    EXPECT_EQ(3, hl_IsBadEdge(nullptr, &bBad));
}

} // namespace
