#include "vuq_cleaner/face_surface_repair/ax_ExtendSurfWithNarrowPatchAll.h"

#include "vuq_cleaner/face_surface_repair/NarrowPatchTestSupport.h"
#include "vuq_cleaner/face_surface_repair/st_NarrowPatchMeasure.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_heal/primitives/surface_fit/hl_IsGoodSurfaceForFace.h"
#include "vuq_uv/ax_stfcpu.h"

#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace axtest;
using namespace narrowtest;

// The bottom face of the cube lies on P(u, v) = (v, u, 0): u runs along y,
// v along x. Its surface becomes one of u order 2 over the control columns
// at the given y (u knots proportional to y), each column the rows x = 0,
// 0.5, 1 with z = 0, dBump, 0 (v order 3).
class NarrowPatchFaceTest : public RepairStepCubeFixture {
protected:
    AX_ELEMENT* Bottom() const { return m_zCube.vFace[0]; }

    void GiveColumns(const std::vector<double>& vdY, const std::vector<double>& vdBump,
                     const std::vector<double>& vdYAtX1 = {})
    {
        std::vector<double> v, vdU = {0.0};
        for (size_t j = 0; j < vdY.size(); ++j) {
            const double yEnd = vdYAtX1.empty() ? vdY[j] : vdYAtX1[j];
            v.insert(v.end(), {0.0, vdY[j], 0.0, 0.5, 0.5 * (vdY[j] + yEnd), vdBump[j], 1.0, yEnd, 0.0});
            vdU.push_back((vdY[j] - vdY.front()) / (vdY.back() - vdY.front()));
        }
        vdU.push_back(1.0);
        // A replaced base surface moved the face onto a trimmed surface of
        // its own.
        AX_ELEMENT* pTSur = nullptr;
        ASSERT_EQ(0, ax_GetFaceTSur(Bottom(), &pTSur));
        GiveSurface(pTSur, 2, 3, static_cast<int>(vdY.size()), 3, v, vdU, {0, 0, 0, 1, 1, 1});
        ASSERT_EQ(0, ax_stfcpu(Bottom()));
        m_vBefore = Archive();
        erClear();
    }
    void GivePlane(const std::vector<double>& vdY) { GiveColumns(vdY, std::vector<double>(vdY.size(), 0.0)); }

    const NF_SURFACE* Surface() const
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(Bottom(), &pz));
        return pz;
    }
    int UKnots() const
    {
        int n = 0;
        StNarrowList lst;
        StPatchWidthMap map;
        EXPECT_EQ(0, st_CheckShortSegmentOnIsoCurve(Tol(), 0.011, NF_V, 0.0, Surface(), &n, lst, map));
        return static_cast<int>(map.size()) + 1;
    }
    // The face's edges lie on its surface.
    bool Fits(double dTol) const
    {
        int bGood = 0;
        EXPECT_EQ(0, hl_IsGoodSurfaceForFace(Tol(), dTol, Bottom(), Surface(), &bGood));
        return bGood != 0;
    }

    BrepArchiveBytes m_vBefore;
};

// A narrow first span wholly before the face is trimmed off; one the face
// starts in survives the trimming but is culled: cut off, the rest extended
// back to the face's start.
TEST_F(NarrowPatchFaceTest, NarrowBoundarySpansAreTrimmedOrCulled)
{
    GivePlane({-0.1, -0.095, 1.0});
    ASSERT_EQ(0, st_TrimNarrowPatchInFace(Bottom()));
    EXPECT_EQ(2, UKnots());
    EXPECT_NEAR(-0.095, Point(Surface(), 0.0, 0.0)[1], 1e-9);
    EXPECT_NEAR(1.0, Point(Surface(), 1.0, 1.0)[1], 1e-9);
    EXPECT_TRUE(Fits(1e-6));

    GivePlane({-0.003, 0.002, 1.0});
    ASSERT_EQ(0, st_TrimNarrowPatchInFace(Bottom()));
    EXPECT_EQ(m_vBefore, Archive());
    ASSERT_EQ(0, st_CullNarrowPatchInFace(Bottom()));
    EXPECT_EQ(2, UKnots());
    const std::vector<double> p = Point(Surface(), 0.0, 0.0), q = Point(Surface(), 1.0, 1.0);
    EXPECT_NEAR(0.0, p[0], 1e-6);
    EXPECT_NEAR(0.0, p[1], 1e-6);
    EXPECT_NEAR(1.0, q[0], 1e-6);
    EXPECT_NEAR(1.0, q[1], 1e-6);
    EXPECT_TRUE(Fits(1e-6));
    EXPECT_EQ(0, TakeErrors());
}

// The cut surface bends: extended back it misses the face's start edge by
// about 0.0065 in the middle, more than 0.005 after every try, so the face
// keeps its surface exactly (not even normalised).
TEST_F(NarrowPatchFaceTest, RejectedCullLeavesTheSurfaceAsItWas)
{
    GiveColumns({-0.001, 0.004, 1.0}, {-0.25 * 0.013, 0.013, 0.0});
    ASSERT_TRUE(Fits(1e-6));
    ASSERT_EQ(0, st_CullNarrowPatchInFace(Bottom()));
    EXPECT_EQ(m_vBefore, Archive());
    EXPECT_EQ(3, UKnots());
}

// A first span 0.004 wide inside the face: the surface is extended before
// y = 0, the knot line moves 0.007 into the added patch and the rest of the
// patch is trimmed back; the face's edges still lie on the plane.
TEST_F(NarrowPatchFaceTest, NarrowEndSpanIsExtendedAndTrimmedBack)
{
    GivePlane({0.0, 0.004, 1.0});
    ASSERT_EQ(0, st_ExtendSurfWithNarrowPatchInFace(Bottom()));
    EXPECT_NE(m_vBefore, Archive());
    EXPECT_EQ(3, UKnots());
    EXPECT_NEAR(-0.007, Point(Surface(), 0.0, 0.0)[1], 0.05 * 0.011);
    EXPECT_NEAR(1.0, Point(Surface(), 1.0, 1.0)[1], 1e-9);
    int n = 0;
    StNarrowList lst;
    StPatchWidthMap map;
    EXPECT_EQ(0, st_CheckShortSegmentOnIsoCurve(Tol(), 0.011, NF_V, 0.5, Surface(), &n, lst, map));
    EXPECT_NEAR(0.011, map.at(0).dWidth, 0.05 * 0.011);
    EXPECT_TRUE(Fits(1e-6));
    EXPECT_EQ(0, ax_stfcpu(Bottom()));
    EXPECT_EQ(0, TakeErrors());
}

// Spans narrow along one boundary only: the local variant widens them and
// the face keeps lying on its plane.
TEST_F(NarrowPatchFaceTest, PartlyNarrowSpanIsWidenedLocally)
{
    GiveColumns({0.0, 0.004, 1.0}, {0.0, 0.0, 0.0}, {0.0, 0.5, 1.0});
    ASSERT_EQ(0, st_ExtendSurfWithPartiallyNarrowPatchInFace(Bottom()));
    EXPECT_NE(m_vBefore, Archive());
    int bGood = 0;
    EXPECT_EQ(0, st_ValidateReplacingSurf(Tol(), 0.5 * 0.011, Surface(), &bGood));
    EXPECT_EQ(1, bGood);
    EXPECT_TRUE(Fits(1e-6));
    EXPECT_EQ(0, TakeErrors());
}

// The clean cube: no face function changes anything, nor logs; a null face
// and a boundary code outside 1 .. 4 are refused.
TEST_F(NarrowPatchFaceTest, CleanCubeIsLeftAsItWas)
{
    const BrepArchiveBytes vBefore = Archive();
    for (auto pf : {st_TrimNarrowPatchInFace, st_CullNarrowPatchInFace, st_ExtendSurfWithNarrowPatchInFace,
                    st_ExtendSurfWithPartiallyNarrowPatchInFace}) {
        for (AX_ELEMENT* pFace : m_zCube.vFace)
            EXPECT_EQ(0, pf(pFace));
        EXPECT_EQ(99, pf(nullptr));
        EXPECT_LT(0, TakeErrors());
    }
    EXPECT_EQ(99, st_CullNarrowPatchInFaceFor1Boundary(Bottom(), 5));
    EXPECT_LT(0, TakeErrors());
    for (auto pf : {ax_TrimNarrowPatchInBody, ax_CullNarrowPatchInBody, ax_ExtendSurfWithNarrowPatchInBody,
                    ax_ExtendSurfWithPartiallyNarrowPatchInBody})
        EXPECT_EQ(0, pf(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(vBefore, Archive());
}

// A forbid-change face with a narrow end span is passed over.
TEST_F(NarrowPatchFaceTest, ForbidChangeFaceIsPassedOver)
{
    GivePlane({0.0, 0.004, 1.0});
    MarkAllForbidChange(m_zCube);
    const BrepArchiveBytes vBefore = Archive();
    for (auto pf : {st_TrimNarrowPatchInFace, st_CullNarrowPatchInFace, st_ExtendSurfWithNarrowPatchInFace,
                    st_ExtendSurfWithPartiallyNarrowPatchInFace})
        EXPECT_EQ(AX_RC_FORBID_CHANGE, pf(Bottom()));
    EXPECT_EQ(0, ax_ExtendSurfWithNarrowPatchInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(vBefore, Archive());
}

}  // namespace
