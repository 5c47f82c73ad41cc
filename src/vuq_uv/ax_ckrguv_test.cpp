// Whether rough UV curves near the range's sides can be trusted for a
// loop's box: on the plane x = 10 u, y = 10 v over the unit square, one UV
// curve whose edge bulges out to x = 11 at its middle while its rough
// polygon (the control points mapped onto the plane) stops at u = 1.
#include "vuq_uv/ax_ckrguv.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_uv/UvFaceTestSupport.h"

#include "nurbs/zb/zb_construct.h"

#include <string>

namespace {

struct RoughCase {
    const char* acName;
    bool bNearUMax;  // the box's u-max within model tolerance 1 of the range's
    int iStatus;     // of the UV curve's 2D curve; 0 none
    int iFlag;
    int iWantRc;
    int iWantNeed;
};

class RoughRangeTest : public uvtest::UvFaceFixture, public ::testing::WithParamInterface<RoughCase> {};

TEST_P(RoughRangeTest, Bulge)
{
    const RoughCase& z = GetParam();
    geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
    const double ad3D[12] = {6, 2, 0, 1, 16, 5, 0, 1, 6, 8, 0, 1}, adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pz3D = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 3, ad3D, adKnot, 3, 0, &pz3D));
    NewFace(pzPlane.release(), {{6, 2, 0}, {6, 8, 0}}, {{0, 1, pz3D}}, {{{0, 1}}});
    AX_ELEMENT* pUvc = UvcsOf(m_vLoop[0])[0];
    ASSERT_EQ(0, ax_SetUvcBndFlag(pUvc, z.iFlag));
    if (z.iStatus != 0) {
        const double ad2D[12] = {0.6, 0.2, 0, 1, 1.0, 0.5, 0, 1, 0.6, 0.8, 0, 1};
        NW_CURVE* pz2D = nullptr;
        ASSERT_EQ(0, nwStNURB2(3, 3, ad2D, adKnot, 2, 0, &pz2D));
        ASSERT_EQ(0, ax_AttachUvcGeometry(pUvc, pz2D, z.iStatus));
        nwFreNbs(&pz2D);
    }
    double dTol1 = 0.0;
    ASSERT_EQ(0, ax_GetTolByIndex(1, &dTol1));
    const double adBox[4] = {0.2, 0.2, z.bNearUMax ? 1.0 - 0.5 * dTol1 : 0.95, 0.8};
    int bNeed = -9;
    EXPECT_EQ(z.iWantRc, ax_ckrguv(-1.0, m_vLoop[0], adBox, &bNeed));
    EXPECT_EQ(z.iWantNeed, bNeed);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, RoughRangeTest,
    ::testing::Values(RoughCase{"RoughCurveLeavesTheBox", true, 2, 0, 0, 1},
                      RoughCase{"UndecidedFlagIsCheckedToo", true, 2, -1, 0, 1},
                      RoughCase{"BoxAwayFromTheSidesLooksAtNothing", false, 0, 0, 0, 0},
                      RoughCase{"PreciseCurveIsTrusted", true, 1, 0, 0, 0},
                      RoughCase{"CurveOnASideIsSkipped", true, 2, 14, 0, 0},
                      RoughCase{"RoughCurveWithoutGeometry", true, 0, 0, 1, 0}),
    [](const ::testing::TestParamInfo<RoughCase>& info) { return std::string(info.param.acName); });

} // namespace
