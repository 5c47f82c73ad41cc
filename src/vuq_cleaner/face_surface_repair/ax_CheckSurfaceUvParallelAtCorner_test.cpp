/*
 * Checks the corner count on bilinear patches that differ in one control point, which sets the
 * angle at the corner (0, 0) to 90, 3 or 177 degrees. Each patch is measured on both sides, then
 * retyped as a cone to show that the exemption wins over the geometry, and finally used to show
 * that side 0 is refused.
 */
#include "vuq_cleaner/face_surface_repair/ax_CheckSurfaceUvParallelAtCorner.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace axtest;

class UvParallelAtCornerTest : public BrepBodyFixture {};

// Corners (u, v) = (0,0), (0,1), (1,0), (1,1): Sv turned 3 degrees off Su
// at (0, 0), then 177 degrees; each counts on its own side only.
TEST_F(UvParallelAtCornerTest, CountsCornersOnEachSide)
{
    const double a = 3.0 * M_PI / 180.0;
    const struct {
        double adV01[2];
        int nMinus, nPlus;
    } aCase[] = {
        {{0.0, 1.0}, 0, 0},
        {{3 * std::cos(a), 3 * std::sin(a)}, 1, 0},
        {{-3 * std::cos(a), 3 * std::sin(a)}, 0, 1},
    };
    for (const auto& c : aCase) {
        // V runs fastest, so the second point is the one at (0, 1). At (0, 0) Su is (1, 0) and Sv
        // is that second point, which makes its direction the tested angle. The other corners stay
        // clear of both limits: the widest, at (0, 1) in the last case, is about 157 degrees,
        // short of 175.
        const double adCpnt[16] = {0, 0, 0, 1, c.adV01[0], c.adV01[1], 0, 1, 1, 0, 0, 1, 2, 2, 0, 1};
        const double adKnot[4] = {0, 0, 1, 1};
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, adCpnt, adKnot, adKnot, &pz));
        int nMinus = -1, nPlus = -1;
        EXPECT_EQ(0, ax_CheckSurfaceUvParallelAtCorner(5.0, -1, pz, &nMinus));
        EXPECT_EQ(0, ax_CheckSurfaceUvParallelAtCorner(5.0, 1, pz, &nPlus));
        EXPECT_EQ(c.nMinus, nMinus);
        EXPECT_EQ(c.nPlus, nPlus);
        // A cone's apex is its form, not a defect.
        ASSERT_EQ(0, ac_SetNbfType(pz, NF_TYPE_CONE));
        // The second case is the telling one: the same patch gave 1 on this side before it was
        // retyped.
        EXPECT_EQ(0, ax_CheckSurfaceUvParallelAtCorner(5.0, -1, pz, &nMinus));
        EXPECT_EQ(0, nMinus);
        EXPECT_EQ(1, ax_CheckSurfaceUvParallelAtCorner(5.0, 0, pz, &nMinus));
        nfFreNbf(&pz);
    }
}

}  // namespace
