/*
 * Exercises the neighbour seam check on one body: a cylindrical band with a real seam edge and the
 * discs that close it. The seam has to be created first, since the check looks for seam ends on
 * the faces next to the one it is given. The disc then sees the band's seam, while the band sees
 * only planes. The error paths follow on the same body.
 */
#include "vuq_seam/sm_CheckNeighborSeamPoint.h"

#include "vuq_seam/ax_CreateSeamOfFace.h"
#include "vuq_seam/SeamTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

class NeighborSeamPoint : public seamtest::SeamFaceFixture {};

} // namespace

// The disc below a seamed band: the band's seam edge ends at (2, 0, 0) and
// (2, 0, 1), half a unit from the test line x = 2, y = 0.5.
TEST_F(NeighborSeamPoint, SeamEndsOfNeighboursInsideTheOpenRange)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const seamtest::CylinderBand z = seamtest::AddCylinderBand(b, true);
    int n = 0, iStatus = 0;
    AX_ELEMENT** apz = nullptr;
    const double dTol = -1.0;
    ASSERT_EQ(0, ax_CreateSeamOfFace(z.pFace, 1, &dTol, -1.0, 0, &n, &apz, &iStatus));
    ASSERT_EQ(1, n);
    ax_free(reinterpret_cast<void**>(&apz));
    // The line runs past both seam ends, z = -1 to 2, so the nearest distance to each is the y
    // offset of 0.5.
    const geotest::CurvePtr pzLine = geotest::Line({kR, 0.5, -1}, {kR, 0.5, 2});
    struct Case {
        const char* acName;
        double adRange[2];
        int bNeed;
    };
    // In the last two rows 0.5 misses the range by 1e-9, so a tolerance widening the range would
    // fail them.
    const Case aCase[] = {
        {"around the distance", {0.4, 0.6}, 1},
        {"the distance just at the low end", {0.5 + 1e-9, 0.6}, 0},
        {"the distance just at the high end", {0.4, 0.5 - 1e-9}, 0},
    };
    for (const Case& c : aCase) {
        int bNeed = -1;
        ASSERT_EQ(0, sm_CheckNeighborSeamPoint(c.adRange, z.pBottomDisc, pzLine.get(), &bNeed)) << c.acName;
        EXPECT_EQ(c.bNeed, bNeed) << c.acName;
    }
    // The discs are planes: seen from the band, no neighbour has a seam.
    int bNeed = -1;
    const double adWide[2] = {0.0, 10.0};
    ASSERT_EQ(0, sm_CheckNeighborSeamPoint(adWide, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).back(),
                                           pzLine.get(), &bNeed));
    EXPECT_EQ(0, bNeed);
    QrvErrorLogScope log;
    EXPECT_EQ(100, sm_CheckNeighborSeamPoint(adWide, z.pBottomDisc, pzLine.get(), nullptr));
    std::vector<AX_ELEMENT*> v;
    EXPECT_EQ(13, st_GetFaceNeighborAboutEdge(z.vEdge[2], z.pBottomDisc, &v));
    EXPECT_TRUE(log.Has("st_GetFaceNeighborAboutEdge", "the edge is not linked to the face"));
}
