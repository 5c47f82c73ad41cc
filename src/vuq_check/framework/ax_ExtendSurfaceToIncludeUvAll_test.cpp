// Surfaces of a factory cube extended to the UV curves of their faces.
#include "vuq_check/framework/ax_ExtendSurfaceToIncludeUvAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/ax_ListAccess.h"

#include "nurbs/nf/nf_split.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Cuts surfaces of a cube short while their UV curves stay in place, which produces the state the
// extension has to repair.
class ExtendSurfaceToIncludeUvTest : public axtest::BrepCubeFixture {
protected:
    AX_ELEMENT* Body() const { return m_pzBody; }
    // Fetches the pointer anew on each call, so comparing two results tells whether the surface
    // was replaced in between.
    NF_SURFACE* SurfaceOf(AX_ELEMENT* pzTSur)
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetTSurGeometryPtr(pzTSur, &pz));
        return pz;
    }
    std::array<double, 4> RangeOf(AX_ELEMENT* pzTSur)
    {
        std::array<double, 4> a = {0, 0, 0, 0};
        EXPECT_EQ(0, gm_GetSurfParamRange(SurfaceOf(pzTSur), &a[0], &a[1], &a[2], &a[3]));
        return a;
    }
    // The surface cut in u to [0, dU1] of its range, the UV curves left.
    void Shrink(AX_ELEMENT* pzTSur, double dU1)
    {
        // The trim works in direction 0, which is u, and leaves v alone. Because the update keeps
        // the UV curves, they still reach u = 1 and stick out of the shorter surface. The cut
        // surface stays with this helper, which frees it after the update.
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        NF_SURFACE* pzCut = nullptr;
        ASSERT_EQ(0, nfTrmNbf(&zTol, 0, 0.0, dU1, SurfaceOf(pzTSur), &pzCut));
        AX_ELEMENT* pzSurface = nullptr;
        ASSERT_EQ(0, ax_GetTSurSurface(pzTSur, &pzSurface));
        ASSERT_EQ(0, ax_UpdateSurfGeometry2(pzSurface, pzCut, AX_UV_MODE_KEEP));
        nfFreNbf(&pzCut);
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(ExtendSurfaceToIncludeUvTest, SurfaceGrowsToItsUvCurvesOnly)
{
    AX_ELEMENT* pzShort = m_zCube.vTSur.at(0);
    AX_ELEMENT* pzWithinMargin = m_zCube.vTSur.at(1);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    Shrink(pzShort, 0.5);
    // Half a tolerance is missing, so the curves reach 1 while the limit is 1 + 0.5 * tolerance.
    // That is inside the margin and must not trigger an extension.
    Shrink(pzWithinMargin, 1.0 - 0.5 * adTol[1]);
    // The box in space is taken now, because the surface is replaced by the call under test.
    double adBefore[3], adBeforeMax[3];
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    ASSERT_EQ(0, nfBoxNbf2(&zTol, SurfaceOf(pzShort), adBefore, adBeforeMax));
    // Both pointers are taken after the cuts, since Shrink replaces geometry itself. The surface
    // at index 2 was not cut at all.
    NF_SURFACE* const pzKept = SurfaceOf(pzWithinMargin);
    NF_SURFACE* const pzClean = SurfaceOf(m_zCube.vTSur.at(2));

    ASSERT_EQ(0, ax_ExtendSurfaceToIncludeUvInBody(Body()));

    // Extended and re-parametrised: the unit square again, reaching as far
    // in space as the face, with the UV curves inside.
    const std::array<double, 4> aRange = RangeOf(pzShort);
    EXPECT_NEAR(0.0, aRange[0], 1e-12);
    EXPECT_NEAR(1.0, aRange[1], 1e-12);
    EXPECT_NEAR(0.0, aRange[2], 1e-12);
    EXPECT_NEAR(1.0, aRange[3], 1e-12);
    double adMin[3], adMax[3];
    ASSERT_EQ(0, nfBoxNbf2(&zTol, SurfaceOf(pzShort), adMin, adMax));
    // The missing half of a side of length 1 must come back, so the extents grow by 0.5 in total.
    // Summing over the three axes saves knowing along which one the surface's u runs.
    double dGrowth = 0.0;
    for (int k = 0; k < 3; ++k)
        dGrowth += (adMax[k] - adMin[k]) - (adBeforeMax[k] - adBefore[k]);
    EXPECT_NEAR(0.5, dGrowth, 1e-9);
    AX_ELEMENT* pzFace = nullptr;
    ASSERT_EQ(0, ax_GetFirstElement(pzShort, AX_LIST_TSUR_FACE, &pzFace));
    // Every UV curve of the first face is checked, in u only, because the cut was made in u.
    for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP)) {
        for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
            int iStatus = 0;
            NW_CURVE* pz2D = nullptr;
            ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D));
            ASSERT_NE(nullptr, pz2D);
            double adLo[3], adHi[3];
            ASSERT_EQ(0, nwBoxNbs(&zTol, pz2D, adLo, adHi));
            EXPECT_GE(adLo[0], -1e-9);
            EXPECT_LE(adHi[0], 1.0 + 1e-9);
        }
    }
    // Within the margin, or inside the range: not touched.
    EXPECT_EQ(pzKept, SurfaceOf(pzWithinMargin));
    EXPECT_EQ(pzClean, SurfaceOf(m_zCube.vTSur.at(2)));
}

} // namespace
