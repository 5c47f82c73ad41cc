// The surface extension to a shell is refused until it is built, and the
// surface stays as it was.
#include "vuq_topology/face_extension/extending_face/ax_ExtendSurfaceToShell.h"

#include "vuq_topology/face_extension/extending_face/FaceExtensionTestSupport.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

class ExtendSurfaceToShellTest : public fetest::FaceExtensionFixture {};

TEST_F(ExtendSurfaceToShellTest, RefusesWithARecordAndLeavesTheSurface)
{
    QrvErrorLogScope zLog;
    const PolygonFace z = Polygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    const NF_SURFACE* pzBefore = fptest::SurfaceOf(z.pFace);
    EXPECT_EQ(AX_RC_NOT_AVAILABLE,
              ax_ExtendSurfaceToShell(z.pFace, 1, z.vEdge.data(), 0, nullptr, 1.0, 1, 1, 1));
    EXPECT_TRUE(zLog.Has("ax_ExtendSurfaceToShell", "not available yet"));
    EXPECT_EQ(fptest::SurfaceOf(z.pFace), pzBefore);
    EXPECT_EQ(1, ax_ExtendSurfaceToShell(nullptr, 0, nullptr, 0, nullptr, 1.0, 1, 1, 1));
}

} // namespace
