// The conversion services: a two-point polyline and the matrix into a
// reference plane's coordinates.
#include "vuq_element/element_ops/properties/q3_AnnotationToolBox.h"

#include "vuq_element/annotation/KelAnnotation.h"
#include "vuq_element/annotation/KelAnnotationTestSupport.h"
#include "vuq_element/element_ops/properties/q3_CreatePolygonRep.h"

#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "vuq_utility/ax_Memory.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

namespace {

// Adds no members of its own: it names the suite, and FreeEdgePolylineTest builds on it.
// NewAnnotation and BodyA come from the base fixture.
class AnnotationToolBoxTest : public anntest::AnnotationFixture {};

// Image of a point under the row-major matrix, the point taken as (x, y, z, 1): m[4 * r + 3] is
// the translation of row r. The fourth row adds nothing to the three coordinates and is not read.
std::vector<double> Apply(const double* m, const std::vector<double>& p)
{
    std::vector<double> v(3);
    for (int r = 0; r < 3; ++r)
        v[static_cast<size_t>(r)] = m[4 * r] * p[0] + m[4 * r + 1] * p[1] + m[4 * r + 2] * p[2] + m[4 * r + 3];
    return v;
}

TEST_F(AnnotationToolBoxTest, PlaneCoordinates)
{
    _AX_ATTRIBUTE* pzPlane = NewAnnotation(KEL_AN_REF_PLANE);
    const double adO[3] = {1, 2, 3}, adU[3] = {0, 1, 0}, adV[3] = {0, 0, 1};
    double adM[16];
    EXPECT_EQ(2, st_ProjectPointsOntoRefPlane(pzPlane, adM)) << "no u vector yet";
    ASSERT_EQ(0, q3_SetRefPlaneU(pzPlane, adU));
    ASSERT_EQ(0, q3_SetRefPlaneV(pzPlane, adV));
    // Both axes are set by now, so the code moves on from 2 to 4: each missing part has its own
    // code.
    EXPECT_EQ(4, st_ProjectPointsOntoRefPlane(pzPlane, adM)) << "no origin yet";
    ASSERT_EQ(0, q3_SetRefPlaneOrigin(pzPlane, adO));
    ASSERT_EQ(0, st_ProjectPointsOntoRefPlane(pzPlane, adM));
    // With u = y and v = z, w = u x v is the x axis. (2, 2, 3) lies (1, 0, 0) from the origin,
    // hence (0, 0, 1); (1, 5, 7) lies (0, 3, 4) from it, hence (3, 4, 0).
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
    // n counts doubles, not points: two points give 6.
    ASSERT_EQ(0, q3_GetPolylinePoints(pzPoly, &pd, &n, &bOK));
    ASSERT_EQ(1, bOK);
    EXPECT_EQ((std::vector<double>{0, 0, 0, 1, 2, 3}), std::vector<double>(pd, pd + n));
    // The array is the caller's to free. ax_free takes the address of a void pointer, hence the
    // copy.
    void* pv = pd;
    ax_free(&pv);
    QrvErrorLogScope log;
    EXPECT_EQ(99, q3_CreateLinearPolylineFromTwoPoints(a, b, BodyA(), nullptr));
}

// A raw polygon set built from triangles and quadrilaterals of points.
class FreeEdgePolylineTest : public AnnotationToolBoxTest {
protected:
    using P3 = std::array<double, 3>;
    // An ASSERT in here only leaves this helper, so a test must check HasFatalFailure after the
    // call before it goes on.
    void SetRaw(_AX_ATTRIBUTE* pzAn, const std::vector<std::vector<P3>>& vPolygons)
    {
        mox::KxmDefaultPolygonSet* pzSet = nullptr;
        ASSERT_EQ(0, q3_CreateDefaultPolygonSet(2, &pzSet));
        for (const std::vector<P3>& v : vPolygons) {
            std::vector<int64_t> ai;
            for (const P3& p : v) {
                int64_t i = 0;
                ASSERT_EQ(0, q3_AddDefaultPolygonSetVertex(pzSet, p.data(), &i));
                // Polygons name their corners by the indices the set returned, so nothing here
                // assumes where the numbering starts.
                ai.push_back(i);
            }
            int64_t iPolygon = 0;
            ASSERT_EQ(0, q3_AddDefaultPolygonSetPolygon(pzSet, ai.size(), ai.data(), nullptr, &iPolygon));
        }
        ASSERT_EQ(0, q3_SetAnnRawPolygonSet(pzAn, pzSet));
        ASSERT_EQ(0, q3_DeleteDefaultPolygonSet(&pzSet));
    }
    static std::vector<std::vector<double>> Polylines(_AX_ATTRIBUTE* pzAn)
    {
        int32_t n = 0, bOK = 0;
        // EXPECT, because ASSERT cannot be used in a function that returns a value. With bOK 0 the
        // loop does not run and the result is empty.
        EXPECT_EQ(0, q3_GetAnnRaw3DPolylineNumData(pzAn, &n, &bOK));
        std::vector<std::vector<double>> v;
        for (int32_t i = 0; bOK != 0 && i < n; ++i) {
            double* pd = nullptr;
            int32_t nValue = 0, bRow = 0;
            EXPECT_EQ(0, q3_GetAnnRaw3DPolyline(pzAn, &pd, &nValue, i, &bRow));
            v.emplace_back(pd, pd + nValue);
            void* pv = pd;
            ax_free(&pv);
        }
        return v;
    }
};

// Two triangles that share an edge through duplicate vertices within the
// tolerance: one free-edge loop around the square, its first point again at
// the end; as a sequence the same closed chain.
TEST_F(FreeEdgePolylineTest, DuplicateVerticesWithinTheToleranceCloseOneLoop)
{
    for (const int bSequence : {0, 1}) {
        SCOPED_TRACE(bSequence);
        _AX_ATTRIBUTE* pzAn = NewAnnotation(KEL_AN_NOTE);
        // The second triangle repeats (1, 0, 0) and (0, 1, 0) with an offset of 1e-6, well below
        // the tolerance of 1e-3. Unmerged, the triangles would share no edge and give two loops.
        SetRaw(pzAn, {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{1, 1e-6, 0}, {1, 1, 0}, {1e-6, 1, 0}}});
        ASSERT_FALSE(HasFatalFailure());
        // Starts at a value that is neither answer, so the 0 expected below must have been written
        // by the call.
        int bNonManifold = -1;
        ASSERT_EQ(0, ax_AddAnnotationPolylineOfPolygonFreeEdge(pzAn, 1e-3, bSequence, &bNonManifold));
        EXPECT_EQ(0, bNonManifold);
        const std::vector<std::vector<double>> v = Polylines(pzAn);
        ASSERT_EQ(1u, v.size());
        ASSERT_EQ(15u, v[0].size()) << "four corners and the first again";
        EXPECT_EQ(std::vector<double>(v[0].begin(), v[0].begin() + 3), std::vector<double>(v[0].end() - 3, v[0].end()));
        std::set<std::pair<double, double>> setCorners;
        // Stops before the repeated last point: i takes 0, 3, 6 and 9. Rounding removes the offset
        // of 1e-6.
        for (size_t i = 0; i + 3 < v[0].size(); i += 3)
            setCorners.insert({std::round(v[0][i]), std::round(v[0][i + 1])});
        EXPECT_EQ((std::set<std::pair<double, double>>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}), setCorners);
    }
}

TEST_F(FreeEdgePolylineTest, CollapsedPolygonsAndPolygonsWithHolesGiveNothing)
{
    _AX_ATTRIBUTE* pzAn = NewAnnotation(KEL_AN_NOTE);
    // All three corners within the tolerance of each other.
    SetRaw(pzAn, {{{0, 0, 0}, {1e-5, 0, 0}, {0, 1e-5, 0}}});
    ASSERT_FALSE(HasFatalFailure());
    // The corners merge into one vertex, so the polygon is dropped; that is a success with no
    // polylines, not an error.
    ASSERT_EQ(0, ax_AddAnnotationPolylineOfPolygonFreeEdge(pzAn, 1e-3));
    EXPECT_TRUE(Polylines(pzAn).empty());

    _AX_ATTRIBUTE* pzHoled = NewAnnotation(KEL_AN_NOTE);
    mox::KxmDefaultPolygonSet* pzSet = nullptr;
    ASSERT_EQ(0, q3_CreateDefaultPolygonSet(2, &pzSet));
    const double aad[8][3] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {1, 1, 0}, {1, 2, 0}, {2, 2, 0}, {2, 1, 0}};
    std::vector<int64_t> ai;
    for (const auto& p : aad) {
        int64_t i = 0;
        ASSERT_EQ(0, q3_AddDefaultPolygonSetVertex(pzSet, p, &i));
        ai.push_back(i);
    }
    int64_t iIndex = 0;
    // The outer square comes first, since an inner loop goes to the polygon added last. Corners 0
    // to 3 of aad form the square, 4 to 7 the hole.
    ASSERT_EQ(0, q3_AddDefaultPolygonSetPolygon(pzSet, 4, ai.data(), nullptr, &iIndex));
    ASSERT_EQ(0, q3_AddDefaultPolygonSetInnerLoopToLastPolygon(pzSet, 4, ai.data() + 4, nullptr, &iIndex));
    ASSERT_EQ(0, q3_SetAnnRawPolygonSet(pzHoled, pzSet));
    ASSERT_EQ(0, q3_DeleteDefaultPolygonSet(&pzSet));
    ASSERT_EQ(0, ax_AddAnnotationPolylineOfPolygonFreeEdge(pzHoled, 1e-3));
    EXPECT_TRUE(Polylines(pzHoled).empty());

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_AddAnnotationPolylineOfPolygonFreeEdge(nullptr, 1e-3));
}

} // namespace
