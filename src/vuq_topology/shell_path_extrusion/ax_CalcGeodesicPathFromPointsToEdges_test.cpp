/*
 * Tests the two path entries on small flat shells where the shortest path is known by hand. One
 * test group asks for paths from points to a target edge, the other for polylines between two
 * points. Output variables start at odd values such as -1 or 7, so a test can tell a value written
 * from one left alone. Returned arrays belong to the test and are released through Free.
 */
#include "vuq_topology/shell_path_extrusion/ax_CalcGeodesicPathFromPointsToEdges.h"
#include "vuq_topology/shell_path_extrusion/ax_CalcPolylineConnecting2PointsAlongShell.h"

#include "vuq_topology/shell_path_extrusion/GeodesicPathTestSupport.h"

#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using geodtest::Dist;
using geodtest::Point3;

// Reads point i of a flat array of x, y, z triples; the caller keeps i below the point count.
Point3 PointAt(const double* ad, int i)
{
    return {ad[3 * i], ad[3 * i + 1], ad[3 * i + 2]};
}

// Sums the segments between neighbouring points, so fewer than two points give 0.
double PolylineLength(int n, const double* ad)
{
    double d = 0.0;
    for (int i = 1; i < n; ++i)
        d += Dist(PointAt(ad, i - 1), PointAt(ad, i));
    return d;
}

// ax_free takes the address of a void pointer, hence the copy; the caller's pointer is then nulled
// so that it can't be used again.
void Free(double*& ad)
{
    void* pv = ad;
    ax_free(&pv);
    ad = nullptr;
}

class PathEntriesFixture : public geodtest::GeodesicFixture {
protected:
    AX_ELEMENT* EdgeOf(const Point3& a, const Point3& b)
    {
        return m_zFaces.Edge(m_zFaces.Vertex(a), m_zFaces.Vertex(b)).first;
    }
};

// In the flat L of three unit squares, to its top side y = 2 over
// [0, 1]: straight up from the lower left square, round the corner (1, 1)
// from the right one.
TEST_F(PathEntriesFixture, EachPointGetsItsPathToTheNearestTargetEdge)
{
    BuildFlatL();
    AX_ELEMENT* apzFace[3] = {FaceAt({0.2, 0.3, 0}), FaceAt({1.9, 0.7, 0}), FaceAt({1.9, 0.1, 0})};
    // UV is local to each unit square: the right one starts at x = 1, so (1.9, 0.7) has UV (0.9,
    // 0.7).
    const double azParam[3][2] = {{0.2, 0.3}, {0.9, 0.7}, {0.9, 0.1}};
    AX_ELEMENT* apzTarget[1] = {EdgeOf({0, 2, 0}, {1, 2, 0})};
    int anPoint[3] = {-1, -1, -1};
    double* aad[3] = {nullptr, nullptr, nullptr};
    ASSERT_EQ(0, ax_CalcGeodesicPathFromPointsToEdges(2.0, 3, apzFace, azParam, 1, apzTarget, anPoint, aad));
    // The first length is 2 - 0.3 = 1.7. The second is sqrt(0.9^2 + 0.3^2) to the corner (1, 1)
    // plus 1 up the side x = 1, about 1.95 and so just under the check length of 2.
    struct {
        Point3 start, end;
        double dLength;
    } const az[2] = {{{0.2, 0.3, 0}, {0.2, 2, 0}, 1.7}, {{1.9, 0.7, 0}, {1, 2, 0}, 1.0 + std::sqrt(0.9)}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_GE(anPoint[i], 2);
        ASSERT_NE(nullptr, aad[i]);
        EXPECT_NEAR(0.0, Dist(PointAt(aad[i], 0), az[i].start), 1e-12);
        EXPECT_NEAR(0.0, Dist(PointAt(aad[i], anPoint[i] - 1), az[i].end), 1e-9);
        EXPECT_NEAR(az[i].dLength, PolylineLength(anPoint[i], aad[i]), 1e-9);
        Free(aad[i]);
    }
    // Round the corner this one needs sqrt(1.62) + 1 > 2.
    EXPECT_EQ(0, anPoint[2]);
    // About 2.27 is over the limit, which is an answer and no error: the call returned 0 and the
    // other two points kept their paths.
    EXPECT_EQ(nullptr, aad[2]);
}

// Spoils one argument at a time, so each 99 can be traced to a single check.
TEST_F(PathEntriesFixture, MissingArraysAndNegativeCountsAreRefused)
{
    BuildFlatL();
    AX_ELEMENT* apzFace[1] = {m_vFace[0]};
    const double azParam[1][2] = {{0.5, 0.5}};
    AX_ELEMENT* apzTarget[1] = {EdgeOf({0, 2, 0}, {1, 2, 0})};
    int anPoint[1] = {7};
    double* aad[1] = {nullptr};
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_CalcGeodesicPathFromPointsToEdges(2.0, 1, apzFace, azParam, 1, nullptr, anPoint, aad));
    // The log holds the text of the checked condition, so rewording that check in the code breaks
    // this line.
    EXPECT_TRUE(zLog.Has("ax_CalcGeodesicPathFromPointsToEdges",
                         "apzFace && azParam && apzTargetEdge && anPassPoint && aazPassPoint"));
    EXPECT_EQ(99, ax_CalcGeodesicPathFromPointsToEdges(2.0, 1, apzFace, azParam, 1, apzTarget, nullptr, aad));
    EXPECT_EQ(99, ax_CalcGeodesicPathFromPointsToEdges(2.0, -1, apzFace, azParam, 1, apzTarget, anPoint, aad));
    EXPECT_EQ(99, ax_CalcGeodesicPathFromPointsToEdges(2.0, 1, apzFace, azParam, -1, apzTarget, anPoint, aad));
    // The 7 survives because the checks run before the outputs are cleared.
    EXPECT_EQ(7, anPoint[0]);
}

// Start (1.9, 0.7) and target (0.7, 1.9) mirror each other about the line x = y, so both legs to
// the corner (1, 1) are sqrt(0.9) long, about 1.897 together. The straight line through the notch
// would be about 1.697. The check lengths 2.0, 1.8 and 1.5 lie above both, between them and below
// both.
TEST_F(PathEntriesFixture, PolylineBetweenTwoPointsRoundTheCorner)
{
    BuildFlatL();
    AX_ELEMENT* pRight = FaceAt({1.9, 0.7, 0});
    AX_ELEMENT* pUpper = FaceAt({0.7, 1.9, 0});
    const double adStartUv[2] = {0.9, 0.7}, adTargetUv[2] = {0.7, 0.9};
    struct {
        const char* acName;
        double dChkLen;
        int bConnectable;
    } const az[] = {{"connected", 2.0, 1}, {"shorter_than_the_path", 1.8, 0}, {"shorter_than_the_line", 1.5, 0}};
    for (const auto& c : az) {
        SCOPED_TRACE(c.acName);
        int b = -1, n = -1;
        double d = -1.0;
        double* ad = nullptr;
        ASSERT_EQ(0, ax_CalcPolylineConnecting2PointsAlongShell(pRight, adStartUv, pUpper, adTargetUv, c.dChkLen, 1,
                                                                nullptr, &b, &d, &n, &ad));
        EXPECT_EQ(c.bConnectable, b);
        if (!c.bConnectable) {
            // When not connected, the count and the array pointer keep the values they had before
            // the call.
            EXPECT_EQ(-1, n);
            EXPECT_EQ(nullptr, ad);
            continue;
        }
        EXPECT_NEAR(2.0 * std::sqrt(0.9), d, 1e-9);
        ASSERT_NE(nullptr, ad);
        // Every polygon edge crossed gives a point; one is the corner.
        ASSERT_GE(n, 3);
        EXPECT_NEAR(0.0, Dist(PointAt(ad, 0), {1.9, 0.7, 0}), 1e-12);
        EXPECT_NEAR(0.0, Dist(PointAt(ad, n - 1), {0.7, 1.9, 0}), 1e-12);
        EXPECT_NEAR(2.0 * std::sqrt(0.9), PolylineLength(n, ad), 1e-9);
        // The path turns at the corner, where its two legs meet; the point must be listed once and
        // not once per leg.
        int nCorner = 0;
        for (int i = 0; i < n; ++i)
            nCorner += Dist(PointAt(ad, i), {1, 1, 0}) < 1e-12 ? 1 : 0;
        EXPECT_EQ(1, nCorner);
        Free(ad);
    }
}

// Two border cases: both points inside one triangle, where the path is the bare segment, and faces
// on different shells, where there is no search at all.
TEST_F(PathEntriesFixture, PolylineInOnePolygonAndAcrossShells)
{
    BuildFlatL();
    const double adStartUv[2] = {0.1, 0.05}, adTargetUv[2] = {0.2, 0.06};
    int b = -1, n = -1;
    double d = -1.0;
    double* ad = nullptr;
    ASSERT_EQ(0, ax_CalcPolylineConnecting2PointsAlongShell(m_vFace[0], adStartUv, m_vFace[0], adTargetUv, 1.0, 1,
                                                            nullptr, &b, &d, &n, &ad));
    EXPECT_EQ(1, b);
    EXPECT_NEAR(std::hypot(0.1, 0.01), d, 1e-15);
    ASSERT_EQ(2, n);
    EXPECT_NEAR(0.0, Dist(PointAt(ad, 1), {0.2, 0.06, 0}), 1e-15);
    Free(ad);

    axtest::BrepBodyBuilder bb(m_pzBody);
    // The second shell is in the same body, so sharing a body is not enough to be connected.
    AX_ELEMENT* pOther = m_zFaces.AddRect(m_zFaces.AddShell(bb.AddVolume()), {{5, 5, 0}, {1, 0, 0}, {0, 1, 0}});
    b = -1;
    n = -1;
    d = -1.0;
    // A check length of 100 rules out distance as the reason for the refusal. The mesh flag is 0,
    // which would ask for tessellation, yet the shell test comes first and leaves the new face
    // without a mesh.
    EXPECT_EQ(0, ax_CalcPolylineConnecting2PointsAlongShell(m_vFace[0], adStartUv, pOther, adTargetUv, 100.0, 0,
                                                            nullptr, &b, &d, &n, &ad));
    EXPECT_EQ(0, b);
    EXPECT_EQ(-1.0, d);
    EXPECT_EQ(-1, n);
    // Nothing tessellated.
    EXPECT_EQ(nullptr, mtopotest::MeshOf(pOther));
}

}  // namespace

namespace {

// Without meshes the start face's body is tessellated first; in one plane
// the path is the straight line whatever the triangles.
TEST_F(PathEntriesFixture, TessellatesTheBodyWhenTheMeshesAreNotReady)
{
    // Two unit squares side by side, added without meshes. The UV points are (0.2, 0.3) and (1.9,
    // 0.8) in space, 1.7 and 0.5 apart.
    AX_ELEMENT* pA = m_zFaces.AddRect(m_pShell, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    AX_ELEMENT* pB = m_zFaces.AddRect(m_pShell, {{1, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    const double adStartUv[2] = {0.2, 0.3}, adTargetUv[2] = {0.9, 0.8};
    int b = -1;
    double d = -1.0;
    // The null mesh parameters select the defaults, and the null count and array show that the
    // points are optional.
    ASSERT_EQ(0, ax_CalcPolylineConnecting2PointsAlongShell(pA, adStartUv, pB, adTargetUv, 3.0, 0, nullptr, &b, &d,
                                                            nullptr, nullptr));
    EXPECT_NE(nullptr, mtopotest::MeshOf(pA));
    EXPECT_NE(nullptr, mtopotest::MeshOf(pB));
    EXPECT_EQ(1, b);
    EXPECT_NEAR(std::hypot(1.7, 0.5), d, 1e-9);
}

}  // namespace
