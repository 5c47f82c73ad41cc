// A vertex position from the poles of the surfaces around the vertex.
#include "vuq_heal/primitives/hl_CalcVtxCodFromSurfacePoles.h"

#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"

#include <gtest/gtest.h>

namespace {

using tjtest::P3;

class CalcVtxCodFromSurfacePolesTest : public tjtest::TangentJoinFixture {};

// Around a plane there is no pole and so no position; where a face has a
// pole the choice is refused rather than guessed.
TEST_F(CalcVtxCodFromSurfacePolesTest, PositionOnlyWherePolesExist)
{
    using uvtest::Line;
    struct Case {
        const char* acName;
        bool bPole;
        int iResult;
    };
    for (const Case c : {Case{"plane", false, 0}, Case{"pole", true, 90}}) {
        SCOPED_TRACE(c.acName);
        m_vvBilinear.clear();
        if (c.bPole)
            m_vvBilinear = {{{0, 0, 0}, {1, -1, 0}, {0, 0, 0}, {1, 1, 0}}};
        const std::vector<P3> v = {{0, 0, 0}, {1, -1, 0}, {1, 1, 0}};
        NewBody(v, {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])}, {2, 0, Line(v[2], v[0])}},
                {{{{{0, 1}, {1, 1}, {2, 1}}}}});
        // Pole flags left to the geometry.
        AX_ELEMENT* pzTSur = nullptr;
        NF_SURFACE* pzSurface = nullptr;
        ASSERT_EQ(0, ax_GetFaceTSur(m_vFace[0], &pzTSur));
        ASSERT_EQ(0, ax_GetTSurGeometryPtr(pzTSur, &pzSurface));
        pzSurface->upolflg = pzSurface->vpolflg = -1;
        QrvErrorLogScope zLog;
        int bFound = -1;
        double adPoint[3] = {0, 0, 0};
        EXPECT_EQ(c.iResult, hl_CalcVtxCodFromSurfacePoles(m_vVertex[0], &bFound, 0, adPoint));
        EXPECT_EQ(0, bFound);
    }
}

} // namespace
