// The lune between longitudes 0 and pi / 2 on the unit sphere (latitude v
// from the south to the north pole) has a degenerate edge at each pole:
// the step halves it at the equator, each half keeping one pole; the lune
// down to the equator only (one pole) stays whole.
#include "vuq_cleaner/topology_repair/ax_DivideFace2DegenAll.h"

#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_list/KliListType.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

using uvtest::P3;
using uvtest::PI;

using uvtest::HalfMeridian;

class DivideFace2DegenStepTest : public uvtest::UvFaceFixture {
protected:
    _AX_BODY* NewLune()
    {
        const P3 S = {0, 0, -1}, N = {0, 0, 1};
        return NewFace(uvtest::FullSphere(1.0), {S, N},
                       {{0, 1, HalfMeridian(0.0)},
                        {0, 1, HalfMeridian(0.5 * PI)},
                        {1, 1, uvtest::Line(N, N), true},
                        {0, 0, uvtest::Line(S, S), true}},
                       {{{0, 1}, {2, 1}, {1, -1}, {3, 1}}});
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(DivideFace2DegenStepTest, ALuneFromPoleToPoleIsHalvedAtTheEquator)
{
    _AX_BODY* pzBody = NewLune();
    ASSERT_EQ(1, axtest::BrepCount(pzBody, AX_LIST_BODY_FACE));
    EXPECT_EQ(0, ax_DivideFace2DegenInBody(reinterpret_cast<AX_ELEMENT*>(pzBody)));
    EXPECT_EQ(2, axtest::BrepCount(pzBody, AX_LIST_BODY_FACE));
    // The new vertices lie on the equator at longitudes 0 and pi / 2.
    std::set<std::array<long, 3>> setPoint;
    for (AX_ELEMENT* pVertex : axtest::BrepListOf(pzBody, AX_LIST_BODY_VERTEX)) {
        double p[3] = {0, 0, 0};
        EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, p));
        setPoint.insert({std::lround(p[0] * 1e6), std::lround(p[1] * 1e6), std::lround(p[2] * 1e6)});
    }
    EXPECT_EQ(1u, setPoint.count({1000000, 0, 0}));
    EXPECT_EQ(1u, setPoint.count({0, 1000000, 0}));
    // Once halved, each half keeps one pole: nothing more to divide.
    EXPECT_EQ(0, ax_DivideFace2DegenInBody(reinterpret_cast<AX_ELEMENT*>(pzBody)));
    EXPECT_EQ(2, axtest::BrepCount(pzBody, AX_LIST_BODY_FACE));
    EXPECT_EQ(0, m_zLog.Count());
}

}  // namespace
