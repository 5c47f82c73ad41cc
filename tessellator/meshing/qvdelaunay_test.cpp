// The triangulator of a run: the face input's contract ("pzPQ", one
// attribute per point) and its failures as EDelaunayError.
#include "tessellator/meshing/qvdelaunay.h"

#include "triangle/triangle.h"
#include "triangle/triangle_testaid.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using QvTess::CQvDelaunay;

// Owns the input arrays and frees the output ones. The in record holds raw pointers into the
// vectors, so these must not be resized while it is in use; changing an element before the call
// does reach the triangulator.
struct Input {
    // A square with a square hole and a chord from side to side that crosses
    // the hole's ring twice; attribute = 10 + point index.
    std::vector<double> points{0, 0, 4, 0, 4, 4, 0, 4, 1, 1, 3, 1, 3, 3, 1, 3, 0, 2, 4, 2};
    std::vector<double> attributes{10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    std::vector<int> segments{0, 1, 1, 2, 2, 3, 3, 0, 4, 5, 5, 6, 6, 7, 7, 4, 8, 9};
    std::vector<double> holes{2, 1.5};
    triangulateio in;
    triangulateio out;

    Input()
    {
        // Fields not set below stay zero, and after a failed call the destructor hands Free null
        // pointers instead of garbage.
        std::memset(&in, 0, sizeof(in));
        std::memset(&out, 0, sizeof(out));
        in.pointlist = points.data();
        in.numberofpoints = 10;
        in.pointattributelist = attributes.data();
        in.numberofpointattributes = 1;
        in.segmentlist = segments.data();
        in.numberofsegments = 9;
        // The seed (2, 1.5) lies between the ring's bottom at y = 1 and the chord at y = 2, so it
        // marks just the lower half of the hole.
        in.holelist = holes.data();
        in.numberofholes = 1;
    }
    ~Input()
    {
        CQvDelaunay::Free(out.pointlist);
        CQvDelaunay::Free(out.pointattributelist);
        CQvDelaunay::Free(out.trianglelist);
    }
};

// Sums signed areas, so a clockwise triangle would lower the total instead of hiding in it. The
// corners (0,0), (4,0), (4,4) give 0.5 * (4 * 4 - 4 * 0) = 8.
double Area(const triangulateio& z)
{
    double d = 0.0;
    for (int t = 0; t < z.numberoftriangles; ++t) {
        const double* a = &z.pointlist[2 * z.trianglelist[3 * t]];
        const double* b = &z.pointlist[2 * z.trianglelist[3 * t + 1]];
        const double* c = &z.pointlist[2 * z.trianglelist[3 * t + 2]];
        d += 0.5 * ((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1]));
    }
    return d;
}

// The chord at y = 2 meets the ring at (1, 2) and (3, 2), so ten input points become twelve.
TEST(QvDelaunayTest, CrossingsComeBackAfterTheInputWithAttributeMinusOne)
{
    Input z;
    CQvDelaunay zDelaunay;
    zDelaunay.Triangulate("pzPQ", z.in, z.out);
    ASSERT_EQ(12, z.out.numberofpoints);
    ASSERT_EQ(1, z.out.numberofpointattributes);
    // Compared exactly: input points must come back unmoved and under their old indices.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(z.points[2 * i], z.out.pointlist[2 * i]);
        EXPECT_EQ(z.points[2 * i + 1], z.out.pointlist[2 * i + 1]);
        EXPECT_EQ(10.0 + i, z.out.pointattributelist[i]);
    }
    // Both crossings lie on the chord, so checking y alone leaves their order open.
    for (int i = 10; i < 12; ++i) {
        EXPECT_EQ(-1.0, z.out.pointattributelist[i]);
        EXPECT_DOUBLE_EQ(2.0, z.out.pointlist[2 * i + 1]);
    }
    // The hole's lower half goes, its upper half stays: the chord closes it.
    EXPECT_NEAR(16.0 - 2.0, Area(z.out), 1e-12);
}

// The first three rows are refused before the adapter is called; the last two fail through the
// adapter's result code.
TEST(QvDelaunayTest, FailuresAreDelaunayErrorsWithTheirValue)
{
    struct Row {
        const char* name;
        bool bMarkers, bEdges, bVoronoi;
        const char* switches;
        int iBadSegment;
        int32_t iValue;
    } rows[] = {
        {"boundary markers", true, false, false, "pzPQ", -1, TRIANGLE_BAD_SWITCHES},
        {"edges", false, true, false, "pzPQ", -1, TRIANGLE_BAD_SWITCHES},
        {"voronoi", false, false, true, "pzPQ", -1, TRIANGLE_BAD_SWITCHES},
        {"unknown switch", false, false, false, "pzPQv", -1, TRIANGLE_BAD_SWITCHES},
        {"segment past the points", false, false, false, "pzPQ", 10, TRIANGLE_BAD_INPUT},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Input z;
        // Valid indices are 0 to 9, so 10 is the first one past the points.
        if (row.iBadSegment >= 0)
            z.segments[1] = row.iBadSegment;
        CQvDelaunay zDelaunay;
        zDelaunay.SetBoundaryMarkers(row.bMarkers);
        zDelaunay.SetEdges(row.bEdges);
        zDelaunay.SetVoronoi(row.bVoronoi);
        try {
            zDelaunay.Triangulate(row.switches, z.in, z.out);
            ADD_FAILURE() << "no error";
        } catch (const CQvDelaunay::EDelaunayError& e) {
            EXPECT_EQ(row.iValue, e.m_iValue);
        }
        EXPECT_EQ(nullptr, z.out.pointlist);
        EXPECT_EQ(nullptr, z.out.trianglelist);
    }
}

TEST(QvDelaunayTest, RunningOutOfMemoryAnywhereIsValueZeroAndLeaksNothing)
{
    CQvDelaunay zDelaunay;
    // The exact kernel sets up its shared constants once, on its first use;
    // they are not the call's to free.
    {
        Input z;
        zDelaunay.Triangulate("pzPQ", z.in, z.out);
    }
    bool bDone = false;
    // Moves the failure one allocation further each round until a run gets through without meeting
    // it; the upper bound keeps a run that never succeeds from looping on.
    for (long n = 1; !bDone && n < 100000; ++n) {
        // Declared before zFail, so the vectors are built before the failing allocation is armed.
        Input z;
        TriangleTestAid::FailingAllocation zFail(n);
        try {
            zDelaunay.Triangulate("pzPQ", z.in, z.out);
            // A success after a failed allocation would mean that the failure was swallowed.
            EXPECT_FALSE(zFail.Failed());
            bDone = true;
        } catch (const CQvDelaunay::EDelaunayError& e) {
            EXPECT_TRUE(zFail.Failed());
            EXPECT_EQ(0, e.m_iValue) << "allocation " << n;
            EXPECT_EQ(nullptr, z.out.pointlist);
        }
        // The outputs must go before Live is read, or a successful run would count them as leaks.
        CQvDelaunay::Free(z.out.pointlist);
        CQvDelaunay::Free(z.out.pointattributelist);
        CQvDelaunay::Free(z.out.trianglelist);
        // Cleared because the destructor of z frees the same three pointers again.
        z.out.pointlist = nullptr;
        z.out.pointattributelist = nullptr;
        z.out.trianglelist = nullptr;
        EXPECT_EQ(0, zFail.Live()) << "allocation " << n;
    }
    EXPECT_TRUE(bDone);
}

}  // namespace
