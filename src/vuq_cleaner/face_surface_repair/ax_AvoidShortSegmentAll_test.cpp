/*
 * Exercises the repair that rids edge curves of segments shorter than AX_SHORT_SEGMENT_LENGTH. The
 * tests build a cubic arc with chosen knots and either hand it straight to the curve-level repair
 * or plant it in an edge and run the walk over one body or the loaded bodies. The outcome is read
 * back from the edge's geometry: records are compared exactly where nothing may change, and
 * sampled distances are used where the curve may move a little. The last test covers null
 * arguments.
 */
#include "vuq_cleaner/face_surface_repair/ax_AvoidShortSegmentAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace axtest;

const ZB_TOL kTol{1e-6, 1e-12, 1e-3};

// Owns one curve and frees it at the end of the scope, also when a failed ASSERT leaves the test
// early. Copying is deleted because two owners would free the same curve twice. An empty one
// serves as an output slot: the repair gets &zNew.p, and whatever it puts there is freed here.
struct Curve {
    NW_CURVE* p = nullptr;
    Curve() = default;
    explicit Curve(NW_CURVE* pz) : p(pz) {}
    Curve(const Curve&) = delete;
    Curve& operator=(const Curve&) = delete;
    ~Curve()
    {
        if (p != nullptr)
            nwFreNbs(&p);
    }
};

// The cubic arc from (a, 0, 0) to (a + L, 0, 0) bulging 0.1 L in y, with
// the knots given inserted (over [0, 1]).
NW_CURVE* ArcWithKnots(double a, double L, const std::vector<double>& vdKnot)
{
    // The control points are evenly spaced in x, so x = a + L t and a knot span of width w is at
    // least w L long. With L = 1 and knots 0.5 and 0.51 the middle segment is about 0.01 long,
    // since the arc runs flat there.
    const double ad[16] = {a,         0, 0, 1, a + L / 3,   0.15 * L, 0, 1,
                           a + 2 * L / 3, 0.15 * L, 0, 1, a + L, 0, 0, 1};
    const double adKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB(4, 4, ad, adKnot, &pz));
    for (double t : vdKnot) {
        int32_t m = -1;
        // Inserting a knot splits a segment without changing the shape. The curve is passed by
        // address because the call may replace it.
        EXPECT_EQ(0, nwInsNt(&kTol, t, &m, &pz));
    }
    if (pz != nullptr) {
        EXPECT_EQ(0, ac_SetNbcType(pz, 0));
    }
    return pz;
}

// Flattens a curve into one vector for exact comparison: four doubles per control point, then the
// knots, then k. The arc with two inserted knots has 6 control points and 10 knots, which gives 24
// + 10 + 1 = 35 entries.
std::vector<double> Record(const NW_CURVE* pz)
{
    int32_t k = 0, n = 0, nKnot = 0;
    EXPECT_EQ(0, nwGetInt(pz, &k, &n, &nKnot));
    std::vector<double> v(4 * static_cast<size_t>(n) + static_cast<size_t>(nKnot));
    EXPECT_EQ(0, nwGetDbl(pz, v.data(), v.data() + 4 * n));
    v.push_back(k);
    return v;
}

std::vector<std::array<double, 3>> Samples(const NW_CURVE* pz, int n)
{
    // The curve is defined from knot[mord - 1] to knot[ncpnt], here 0 to 1; with 6 control points
    // of order 4 these are knot[3] and knot[6]. The last sample takes t1 itself so that rounding
    // cannot push it past the end.
    const double t0 = pz->knot[pz->mord - 1], t1 = pz->knot[pz->ncpnt];
    std::vector<std::array<double, 3>> v(static_cast<size_t>(n) + 1);
    for (int i = 0; i <= n; ++i)
        EXPECT_EQ(0, nwGtPtVc(&kTol, 0, i == n ? t1 : t0 + (t1 - t0) * i / n, pz, v[i].data(), nullptr, nullptr));
    return v;
}

// The largest distance of a sample of A from the dense polyline of B.
double SampledDistance(const NW_CURVE* pzA, const NW_CURVE* pzB)
{
    // The distance is taken to the nearest of 4001 samples of B, not to the chords between them,
    // so it can come out slightly too large but not too small for those samples. It looks from A
    // to B only, which is why the test calls it both ways.
    const std::vector<std::array<double, 3>> vA = Samples(pzA, 200), vB = Samples(pzB, 4000);
    double dMax = 0.0;
    for (const auto& p : vA) {
        double dMin = 1e300;
        for (const auto& q : vB)
            dMin = std::min(dMin, std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]));
        dMax = std::max(dMax, dMin);
    }
    return dMax;
}

int ShortCount(const NW_CURVE* pz)
{
    const double adTol[3] = {1e-6, 1e-12, 1e-3};
    // Starting at -1 makes a count that was not written stand out from a real 0. The list and the
    // map are required outputs that the tests do not use.
    int n = -1;
    StNarrowList lst;
    StPatchWidthMap map;
    EXPECT_EQ(0, st_CheckShortSegment(adTol, AX_SHORT_SEGMENT_LENGTH, pz, &n, lst, map));
    return n;
}

// Returns the geometry the edge's curve holds, not a copy made for the caller, so the tests do not
// free it.
NW_CURVE* GeometryOf(AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pzCurve = nullptr;
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, ax_GetEdgeCurve(pzEdge, &pzCurve));
    EXPECT_EQ(0, ax_GetCurveGeometryPtr(pzCurve, &pz));
    return pz;
}

// The edge's curve replaced, its uv-curves kept.
void Plant(AX_ELEMENT* pzEdge, const NW_CURVE* pz)
{
    AX_ELEMENT* pzCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(pzEdge, &pzCurve));
    // The caller keeps its own curve: the tests go on reading zOld after planting it, and Curve
    // frees it.
    ASSERT_EQ(0, ax_UpdateCurveGeometry2(pzCurve, pz, 1));
}

class AvoidShortSegmentTest : public BrepCubeFixture {
protected:
    // An isolated edge from (2, 0, 0) to (3, 0, 0).
    AX_ELEMENT* AddIsolatedEdge()
    {
        BrepBodyBuilder zBuilder(m_pzBody);
        return zBuilder.AddLineEdge(zBuilder.AddVertex({2, 0, 0}), zBuilder.AddVertex({3, 0, 0}));
    }
    std::vector<std::vector<double>> CubeRecords()
    {
        std::vector<std::vector<double>> v;
        for (AX_ELEMENT* p : m_zCube.vEdge)
            v.push_back(Record(GeometryOf(p)));
        return v;
    }
};

TEST_F(AvoidShortSegmentTest, ShortSegmentOfAnIsolatedEdgeTakesLengthFromItsNeighbours)
{
    AX_ELEMENT* pzEdge = AddIsolatedEdge();
    Curve zOld(ArcWithKnots(2.0, 1.0, {0.5, 0.51}));
    ASSERT_EQ(1, ShortCount(zOld.p));
    Plant(pzEdge, zOld.p);
    // Taken after planting and before the repair, so the final comparison shows that mending the
    // isolated edge touched no cube edge.
    const std::vector<std::vector<double>> vCube = CubeRecords();

    EXPECT_EQ(0, ax_AvoidShortSegmentInBody(m_pzBody));

    const NW_CURVE* pzNew = GeometryOf(pzEdge);
    EXPECT_NE(Record(zOld.p), Record(pzNew));
    EXPECT_EQ(0, ShortCount(pzNew));
    // The repair may move the curve, but by less than 0.01 in either direction; together with the
    // changed record this tells a real but small move from no move.
    EXPECT_LT(SampledDistance(pzNew, zOld.p), 0.01);
    EXPECT_LT(SampledDistance(zOld.p, pzNew), 0.01);
    int iType = -1;
    EXPECT_EQ(0, ac_GetNbcType(pzNew, &iType));
    EXPECT_EQ(0, iType);
    EXPECT_EQ(vCube, CubeRecords());
}

TEST_F(AvoidShortSegmentTest, RepairThatCannotRemoveEveryShortSegmentLeavesTheFaceEdgeAsItWas)
{
    // Three segments 0.01 long: no knot move makes them all 0.0155.
    AX_ELEMENT* pzEdge = m_zCube.vEdge[0];
    // Each third is about 0.01 long and the whole arc about 0.031, while three segments of 0.0155
    // would need 0.0465. Shifting knots therefore cannot succeed.
    Curve zOld(ArcWithKnots(0.0, 0.03, {1.0 / 3, 2.0 / 3}));
    ASSERT_EQ(3, ShortCount(zOld.p));
    Plant(pzEdge, zOld.p);
    const std::vector<double> vBefore = Record(GeometryOf(pzEdge));

    unsigned char bHas = 0;
    Curve zNew;
    const double adTol[3] = {1e-6, 1e-12, 1e-3};
    // Finding short segments and failing to cure them is not an error: the call returns 0 with
    // bHas set and no new curve, which tells the caller to leave the edge alone.
    EXPECT_EQ(0, st_MoveCpntOnShortSegCurve(adTol, AX_SHORT_SEGMENT_LENGTH, zOld.p, &bHas, &zNew.p));
    EXPECT_EQ(1, bHas);
    EXPECT_EQ(nullptr, zNew.p);

    EXPECT_EQ(0, ax_AvoidShortSegmentInBody(m_pzBody));
    EXPECT_EQ(vBefore, Record(GeometryOf(pzEdge)));
}

TEST_F(AvoidShortSegmentTest, CleanCubeAndLongOrSingleSegmentCurvesStayAsTheyAre)
{
    const double adTol[3] = {1e-6, 1e-12, 1e-3};
    struct Case {
        double L;
        std::vector<double> vKnot;
    };
    // Segments all long enough; one segment shorter than 0.0155.
    for (const Case& c : {Case{1.0, {0.3, 0.6}}, Case{0.01, {}}}) {
        Curve z(ArcWithKnots(0.0, c.L, c.vKnot));
        // Starts at 1 so that the long curve, whose spans are 0.3, 0.3 and 0.4, proves that the
        // flag is cleared. The 0.01 curve must report its short segment but has no neighbour to
        // take length from.
        unsigned char bHas = 1;
        Curve zNew;
        EXPECT_EQ(0, st_MoveCpntOnShortSegCurve(adTol, AX_SHORT_SEGMENT_LENGTH, z.p, &bHas, &zNew.p));
        EXPECT_EQ(c.L < AX_SHORT_SEGMENT_LENGTH ? 1 : 0, bHas) << c.L;
        EXPECT_EQ(nullptr, zNew.p) << c.L;
    }
    // A one-segment short isolated edge is never moved.
    AX_ELEMENT* pzEdge = AddIsolatedEdge();
    Curve zTiny(ArcWithKnots(2.0, 0.01, {}));
    Plant(pzEdge, zTiny.p);
    const std::vector<double> vTiny = Record(GeometryOf(pzEdge));
    const std::vector<std::vector<double>> vCube = CubeRecords();
    // Goes through the walk over the loaded bodies instead of the single body, so that entry point
    // is covered too.
    EXPECT_EQ(0, ax_AvoidShortSegmentAll());
    EXPECT_EQ(vCube, CubeRecords());
    EXPECT_EQ(vTiny, Record(GeometryOf(pzEdge)));
}

TEST_F(AvoidShortSegmentTest, NullArgumentsAreRefused)
{
    const double adTol[3] = {1e-6, 1e-12, 1e-3};
    unsigned char bHas = 0;
    NW_CURVE* pzNew = nullptr;
    // The edge and curve steps answer a null with 99, the removal step with 1, and the output
    // pointer stays null throughout.
    EXPECT_EQ(99, st_ExtendCurveWithShortSegmentInEdge(nullptr));
    EXPECT_EQ(99, st_MoveCpntOnShortSegCurve(adTol, AX_SHORT_SEGMENT_LENGTH, nullptr, &bHas, &pzNew));
    EXPECT_EQ(1, st_RemoveSmallSegment(adTol, AX_SHORT_SEGMENT_LENGTH, nullptr, &pzNew));
    EXPECT_EQ(nullptr, pzNew);
}

}  // namespace
