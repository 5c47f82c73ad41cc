/*
 * Runs ax_RemoveSmallSegment on one edge of a cube whose line is replaced, case by case, by order
 * 2 polylines with and without tiny legs. Each result is compared with a copy taken before the
 * call: whether the curve changed, whether short spans are left, how far the two curves lie apart
 * in both directions, and whether the ends stayed.
 */
#include "vuq_apx/ax_RemoveSmallSegment.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"

#include "gr_geometry/extension_vertex/gr_mcrmvseg.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using namespace axtest;

class RemoveSmallSegmentTest : public BrepBodyFixture {};

using Pt = std::array<double, 3>;

std::vector<Pt> Samples(NW_CURVE* pz, int n)
{
    double a = 0.0, b = 0.0;
    EXPECT_EQ(0, ac_GetNbcParamRange(pz, &a, &b));
    const double adTol[2] = {1e-9, 1e-12};
    // Both ends of the range are included, so n steps give n + 1 points: 1000 steps make 1001
    // samples.
    std::vector<Pt> v(static_cast<size_t>(n) + 1);
    for (int i = 0; i <= n; ++i)
        EXPECT_EQ(0, ax_gtptvc(adTol, 0, a + (b - a) * i / n, pz, v[i].data(), nullptr, nullptr));
    return v;
}

// Distance from p to the polyline through dense samples of a curve.
double DistToSamples(const Pt& p, const std::vector<Pt>& v)
{
    double d = 1e300;
    for (size_t i = 0; i + 1 < v.size(); ++i) {
        double e[3], w[3], ee = 0.0, ew = 0.0;
        for (int c = 0; c < 3; ++c) {
            e[c] = v[i + 1][c] - v[i][c];
            w[c] = p[c] - v[i][c];
            ee += e[c] * e[c];
            ew += e[c] * w[c];
        }
        // Clamping keeps the foot point on the segment, and a segment of length 0 counts as its
        // start point. For the segment (0,0,0) to (2,0,0) and p = (3,1,0), ew / ee = 6 / 4 = 1.5
        // becomes 1, and the distance is the square root of 2 to the end point.
        const double s = ee > 0.0 ? std::fmin(1.0, std::fmax(0.0, ew / ee)) : 0.0;
        double q = 0.0;
        for (int c = 0; c < 3; ++c)
            q += (w[c] - s * e[c]) * (w[c] - s * e[c]);
        d = std::fmin(d, std::sqrt(q));
    }
    return d;
}

// Polylines from (0,0,0) to (1,0,0) with legs of given lengths, one knot
// span each. Short legs go, the rest of the curve stays where it was: both
// ways within the short-segment length at 1000 samples, the ends kept.
TEST_F(RemoveSmallSegmentTest, ShortSpansAreRemovedWithinTheTolerance)
{
    BrepBodyBuilder zBuilder(NewBody());
    const BrepHandles zCube = AddCube(zBuilder);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    // A tenth of the short-segment length, so that even two such legs in a row stay well below the
    // tolerance together.
    const double h = 0.1 * adTol[2];
    struct Case {
        const char* acName;
        std::vector<Pt> vPoint;  // empty: the cube's own line
        bool bChanged;
    } const aCase[] = {
        {"the cube's line", {}, false},
        {"middle leg well above the tolerance", {{0, 0, 0}, {0.4, 0.2, 0}, {0.6, 0.2, 0}, {1, 0, 0}}, false},
        {"tiny middle leg", {{0, 0, 0}, {0.4, 0.2, 0}, {0.4 + h, 0.2, 0}, {1, 0, 0}}, true},
        {"tiny first leg", {{0, 0, 0}, {0, h, 0}, {0.5, 0.3, 0}, {1, 0, 0}}, true},
        {"two tiny legs in a row", {{0, 0, 0}, {0.3, 0.2, 0}, {0.3, 0.2 + h, 0}, {0.3 + h, 0.2 + h, 0}, {0.7, 0.1, 0}, {1, 0, 0}}, true},
        {"tiny legs at both ends of a bend", {{0, 0, 0}, {h, 0, 0}, {0.5, 0.4, 0.1}, {1 - h, 0, 0}, {1, 0, 0}}, true},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        // All cases share this edge and each polyline stays on it for the next case. The case that
        // needs the cube's own line must therefore come first.
        AX_ELEMENT* pzEdge = zCube.vEdge[0];
        if (!c.vPoint.empty()) {
            const int n = static_cast<int>(c.vPoint.size());
            std::vector<double> vCpt, vKnot = {0, 0};
            for (int i = 0; i < n; ++i)
                vCpt.insert(vCpt.end(), {c.vPoint[i][0], c.vPoint[i][1], c.vPoint[i][2], 1.0});
            // Evenly spaced interior knots give each leg its own span. Four points lead to the
            // knots 0 0 1/3 2/3 1 1, which is the point count plus the order 2.
            for (int i = 1; i < n - 1; ++i)
                vKnot.push_back(i / double(n - 1));
            vKnot.insert(vKnot.end(), {1, 1});
            NW_CURVE* pz = nullptr;
            ASSERT_EQ(0, nwStNURB2(2, n, vCpt.data(), vKnot.data(), 3, 0, &pz));
            ASSERT_EQ(0, ax_ReplaceEdgeGeometry(pzEdge, pz));
            nwFreNbs(&pz);
        }
        NW_CURVE *pzBefore = nullptr, *pzAfter = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pzBefore));
        NW_CURVE* pzOld = nullptr;
        // The repair may replace the edge's geometry, after which pzBefore can no longer be read.
        // The copy keeps the old shape for the comparison.
        ASSERT_EQ(0, nwCpyNbs(pzBefore, &pzOld));
        ASSERT_EQ(0, ax_RemoveSmallSegment(adTol, pzEdge));
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pzAfter));
        // A new address or a new number of control points counts as a change. The address alone
        // would not do, since new storage may land where the old curve was.
        EXPECT_EQ(c.bChanged, pzAfter->ncpnt != pzOld->ncpnt || pzAfter != pzBefore);
        int nShort = -1;
        ASSERT_EQ(0, mcCheckShortSegment(adTol, pzAfter, &nShort, nullptr));
        EXPECT_EQ(0, nShort);
        const std::vector<Pt> vOld = Samples(pzOld, 1000), vNew = Samples(pzAfter, 1000);
        double d = 0.0;
        // One direction alone is not enough: old samples against the new curve show a part that
        // was lost, new samples against the old curve a part that was added.
        for (const Pt& p : vOld)
            d = std::fmax(d, DistToSamples(p, vNew));
        for (const Pt& p : vNew)
            d = std::fmax(d, DistToSamples(p, vOld));
        EXPECT_LE(d, adTol[2]);
        // The ends are held to the fine tolerance adTol[0], while the rest of the curve may move
        // by up to adTol[2].
        for (size_t e : {size_t(0), vOld.size() - 1})
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(vOld[e][k], vNew[e][k], adTol[0]);
        nwFreNbs(&pzOld);
    }
    EXPECT_NE(0, ax_RemoveSmallSegment(adTol, nullptr));
}

}  // namespace
