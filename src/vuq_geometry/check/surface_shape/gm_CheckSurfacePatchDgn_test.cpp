// Nearly collapsed patch boundaries: a fan whose u = 0 side shrinks to a
// short stretch of a given length, a true pole, a clean sheet, and a
// boundary whose corners meet but which is a full loop.
#include "vuq_geometry/check/surface_shape/gm_CheckSurfacePatchDgn.h"

#include "vuq_geometry/check/surface_shape/ShapeTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using shapetest::Point3;
using shapetest::SurfacePtr;

class PatchDgnTest : public shapetest::ShapeFixture {};

// Two patches in u (knots 0, 0.5, 1, order 2), one in v: the u = 0 side runs
// along y over dShort; the rest is a unit-wide sheet.
SurfacePtr Fan(double dShort)
{
    return shapetest::Net(2, 2, 3, 2, [dShort](int i, int j) {
        return i == 0 ? Point3{0, j * dShort, 0} : Point3{double(i), double(j), 0};
    });
}

TEST_F(PatchDgnTest, ShortSidesInsideTheWindowAreReported)
{
    const double adWindow[2] = {1e-5, 1e-2};
    struct Case {
        const char* acName;
        double dShort;
        int n;
    };
    const Case acCase[] = {
        {"side 0.0005 long, below fitting 0.001", 5e-4, 1},
        {"true pole", 0.0, 0},
        {"side below the window", 1e-6, 0},
        {"proper side", 1.0, 0},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        SurfacePtr p = Fan(c.dShort);
        int n = -1, *piIdx = nullptr, *piKind = nullptr;
        double* pdLen = nullptr;
        ASSERT_EQ(0, gm_CheckSurfacePatchDgn(m_adTol, adWindow, p.get(), &n, &piIdx, &pdLen, &piKind));
        ASSERT_EQ(c.n, n);
        if (n == 0) {
            EXPECT_EQ(nullptr, piIdx);
            continue;
        }
        EXPECT_EQ(0, piIdx[0]);
        EXPECT_EQ(0, piIdx[1]);
        EXPECT_EQ(1, piKind[0]) << "the first u boundary";
        EXPECT_EQ(0, piKind[1]);
        EXPECT_NEAR(c.dShort, pdLen[0], 1e-9);
        EXPECT_NEAR(1.0, pdLen[1], 1e-9) << "u = 0.5 runs from (1, 0) to (1, 1)";
        ax_free(reinterpret_cast<void**>(&piIdx));
        ax_free(reinterpret_cast<void**>(&pdLen));
        ax_free(reinterpret_cast<void**>(&piKind));
    }
}

// The v = 0 side of a full cylinder is a closed circle: its corners meet,
// but the path through its middle is long, so it is no collapsed side.
TEST_F(PatchDgnTest, ClosedLoopSideIsNotCollapsed)
{
    SurfacePtr p = geotest::FullCylinder({0, 0, 0}, 1.0, 0.0, 1.0);
    const double adWindow[2] = {0.0, 100.0};
    int n = -1;
    ASSERT_EQ(0, gm_CheckSurfacePatchDgn(m_adTol, adWindow, p.get(), &n, nullptr, nullptr, nullptr));
    EXPECT_EQ(0, n);
    EXPECT_EQ(1, gm_CheckSurfacePatchDgn(m_adTol, adWindow, p.get(), nullptr, nullptr, nullptr, nullptr));
}

} // namespace
