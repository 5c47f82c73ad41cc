// Test support: the face on the full cylinder of radius r about the z axis
// (u over [0, 1] from angle 0, heights 0 to 1 in v) whose loop uses the
// seam edge at angle 0 on both sides, in a new shell of a new volume.
#ifndef SEAM_CYLINDER_TEST_SUPPORT_H
#define SEAM_CYLINDER_TEST_SUPPORT_H

#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include <cmath>

namespace seamtest {

inline AX_ELEMENT* AddSeamCylinderFace(axtest::BrepBodyBuilder& b, double r)
{
    AX_ELEMENT* v1 = b.AddVertex({r, 0, 0});
    AX_ELEMENT* v2 = b.AddVertex({r, 0, 1});
    AX_ELEMENT* pSeam = b.AddLineEdge(v1, v2);
    AX_ELEMENT* pBottom = b.AddLineEdge(v1, v1);
    AX_ELEMENT* pTop = b.AddLineEdge(v2, v2);
    fptest::SetEdgeCurve(pBottom, geotest::Arc({0, 0, 0}, r, 0, 2 * M_PI, 4));
    fptest::SetEdgeCurve(pTop, geotest::Arc({0, 0, 1}, r, 0, 2 * M_PI, 4));
    AX_ELEMENT* pFace = fptest::AddFaceOnSurface(b, b.AddShell(b.AddVolume()), geotest::FullCylinder({0, 0, 0}, r, 0, 1),
                                                 {{pBottom, 1, {0, 0}, {1, 0}, 1},
                                                  {pSeam, 1, {1, 0}, {1, 1}, 4},
                                                  {pTop, -1, {0, 1}, {1, 1}, 2},
                                                  {pSeam, -1, {0, 0}, {0, 1}, 3}});
    // The uv-curves joining the loop renumber the vertices; any further
    // builder step gives the builder's elements their ids back.
    b.AddVolume();
    return pFace;
}

} // namespace seamtest

#endif
