// The conversion services: a two-point polyline and the matrix into a
// reference plane's coordinates.
#include "vuq_element/q3_AnnotationToolBox.h"

#include "vuq_element/KelAnnotation.h"
#include "vuq_element/KelAnnotationTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class AnnotationToolBoxTest : public anntest::AnnotationFixture {};

// Multiplies a row-major 4 x 4 matrix by a point: row r gives the sum of its first three entries
// times p, plus the translation in entry 4r + 3. The fourth row is not read.
std::vector<double> Apply(const double* m, const std::vector<double>& p)
{
    std::vector<double> v(3);
    for (int r = 0; r < 3; ++r)
        v[static_cast<size_t>(r)] = m[4 * r] * p[0] + m[4 * r + 1] * p[1] + m[4 * r + 2] * p[2] + m[4 * r + 3];
    return v;
}

TEST_F(AnnotationToolBoxTest, PlaneCoordinates)
{
    // The plane starts without vectors and is filled step by step, so that the codes for a missing
    // u and a missing origin show up before the successful call. adM is not read until that call
    // has returned 0.
    _AX_ATTRIBUTE* pzPlane = NewAnnotation(KEL_AN_REF_PLANE);
    const double adO[3] = {1, 2, 3}, adU[3] = {0, 1, 0}, adV[3] = {0, 0, 1};
    double adM[16];
    EXPECT_EQ(2, st_ProjectPointsOntoRefPlane(pzPlane, adM)) << "no u vector yet";
    ASSERT_EQ(0, q3_SetRefPlaneU(pzPlane, adU));
    ASSERT_EQ(0, q3_SetRefPlaneV(pzPlane, adV));
    EXPECT_EQ(4, st_ProjectPointsOntoRefPlane(pzPlane, adM)) << "no origin yet";
    ASSERT_EQ(0, q3_SetRefPlaneOrigin(pzPlane, adO));
    ASSERT_EQ(0, st_ProjectPointsOntoRefPlane(pzPlane, adM));
    // With O = (1,2,3), u = (0,1,0), v = (0,0,1) and w = (1,0,0), the point (2,2,3) differs from O
    // by (1,0,0) and maps to (0,0,1). The point (1,5,7) differs by (0,3,4) and maps to (3,4,0),
    // and the origin itself maps to zero.
    const struct {
        std::vector<double> p, want;
    } az[] = {{{1, 2, 3}, {0, 0, 0}}, {{2, 2, 3}, {0, 0, 1}}, {{1, 5, 7}, {3, 4, 0}}};
    for (const auto& z : az) {
        const std::vector<double> v = Apply(adM, z.p);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(z.want[static_cast<size_t>(k)], v[static_cast<size_t>(k)], 1e-15) << k;
    }
}

TEST_F(AnnotationToolBoxTest, TwoPointPolyline)
{
    const double a[3] = {0, 0, 0}, b[3] = {1, 2, 3};
    _AX_ATTRIBUTE* pzPoly = nullptr;
    ASSERT_EQ(0, q3_CreateLinearPolylineFromTwoPoints(a, b, BodyA(), &pzPoly));
    ASSERT_NE(nullptr, pzPoly);
    double* pd = nullptr;
    int32_t n = 0, bOK = 0;
    ASSERT_EQ(0, q3_GetPolylinePoints(pzPoly, &pd, &n, &bOK));
    ASSERT_EQ(1, bOK);
    // n counts doubles, so the two points come back as six values.
    EXPECT_EQ((std::vector<double>{0, 0, 0, 1, 2, 3}), std::vector<double>(pd, pd + n));
    // The array from the getter belongs to the caller, and ax_free wants the address of a void
    // pointer, hence the extra variable.
    void* pv = pd;
    ax_free(&pv);
    // Created ahead of the call below, which fails on purpose for its null output pointer.
    QrvErrorLogScope log;
    EXPECT_EQ(99, q3_CreateLinearPolylineFromTwoPoints(a, b, BodyA(), nullptr));
}

} // namespace
