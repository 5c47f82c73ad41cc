// Patch flatness on planes, cylinder patches of known turn and a pole.
#include "vuq_geometry/interface/plane_box/gm_SsiCheckPatchFlatness.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/query/curve/CurveFitTestSupport.h"

#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

namespace {

using fittest::CurveFitFixture;

class SsiCheckPatchFlatness : public CurveFitFixture {};

TEST_F(SsiCheckPatchFlatness, FlatTurnedAndPolarPatches)
{
    // A cylinder patch whose normals turn by 30 degrees over u in [0, 1].
    geotest::SurfacePtr pCyl = geotest::CylinderPatch({0, 0, 0}, 2.0, 0.0, M_PI / 6, 0.0, 1.0);
    geotest::SurfacePtr pPlane = geotest::Plane({0, 0, 0}, {3, 0, 0}, {0, 2, 1});
    // A bilinear triangle: the edge u = 0 collapses to the origin.
    const double adNet[16] = {0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 1, 1, 0, 1};
    const double adKnot[4] = {0, 0, 1, 1};
    NF_SURFACE* pzTri = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, adNet, adKnot, adKnot, &pzTri));
    geotest::SurfacePtr pTri(pzTri);
    geotest::SetFlags(pzTri, 0);
    struct Case {
        NF_SURFACE* pz;
        double dAngle, u0, u1;
        int iFlat;
    };
    const Case aCase[] = {
        {pPlane.get(), 0.0, 0.0, 1.0, 1},
        {pCyl.get(), 20.0, 0.0, 1.0, 0},  // the corners differ by 30
        {pCyl.get(), 31.0, 0.0, 1.0, 1},
        {pCyl.get(), 16.0, 0.0, 1.0, 0},  // corner to centre is 15, but the corners go first
        {pCyl.get(), 20.0, 0.0, 0.5, 1},  // half the patch turns by 15
        {pTri.get(), 90.0, 0.0, 1.0, -1},
        {pTri.get(), 90.0, 0.5, 1.0, 1},
    };
    for (const Case& c : aCase) {
        int iFlat = 7;
        ASSERT_EQ(0, gm_SsiCheckPatchFlatness(fittest::kCalcTol, c.dAngle, c.u0, c.u1, 0.0, 1.0, c.pz, &iFlat));
        EXPECT_EQ(c.iFlat, iFlat) << c.dAngle << " over [" << c.u0 << ", " << c.u1 << "]";
    }
    int iFlat = 7;
    EXPECT_EQ(11, gm_SsiCheckPatchFlatness(fittest::kCalcTol, 1.0, 0, 1, 0, 1, pPlane.get(), nullptr));
    EXPECT_EQ(12, gm_SsiCheckPatchFlatness(fittest::kCalcTol, 1.0, 0, 1, 0, 1, nullptr, &iFlat));
    EXPECT_EQ(7, iFlat);
}

} // namespace
