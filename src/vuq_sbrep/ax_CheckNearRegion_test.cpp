// Near regions of a UV curve in an SFace and sliver ranges between free
// curves: the narrow side of a thin wall, whose long UV curves run
// alongside each other, and polyline curves with one or two close
// stretches.
#include "vuq_sbrep/ax_CheckSliverSFace.h"

#include "vuq_sbrep/SbrepTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/ElementShapesTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using Ranges = std::vector<std::pair<double, double>>;

class NearRegionTest : public sbreptest::SbrepFixture {
protected:
    // A polyline curve of order 2 through the points, parameter k at point k.
    static sbreptest::CurvePtr PolylineCurve(const std::vector<std::array<double, 3>>& vPoint)
    {
        std::vector<double> vCpnt;
        for (const std::array<double, 3>& p : vPoint)
            vCpnt.insert(vCpnt.end(), {p[0], p[1], p[2], 1.0});
        std::vector<double> vKnot = {0.0};
        for (size_t k = 0; k < vPoint.size(); ++k)
            vKnot.push_back(static_cast<double>(k));
        vKnot.push_back(static_cast<double>(vPoint.size() - 1));
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(2, static_cast<int>(vPoint.size()), vCpnt.data(), vKnot.data(), 3, 0, &pz));
        if (pz != nullptr)
            pz->clsflg = 0;
        return sbreptest::CurvePtr(pz);
    }
    static void ExpectRanges(const Ranges& vWant, const Ranges& vGot)
    {
        ASSERT_EQ(vWant.size(), vGot.size());
        for (size_t i = 0; i < vWant.size(); ++i) {
            EXPECT_NEAR(vWant[i].first, vGot[i].first, 1e-9);
            EXPECT_NEAR(vWant[i].second, vGot[i].second, 1e-9);
        }
    }
};

// Two antiparallel lines 0.2 apart pair over their common stretch; a
// second curve that leaves and comes back gives two stretches on each.
TEST_F(NearRegionTest, SliverRangesBetweenCurves)
{
    double adTol[3] = {};
    ax_GetTol(adTol);
    sbreptest::CurvePtr pzLine = PolylineCurve({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}, {8, 0, 0}, {10, 0, 0}});
    sbreptest::CurvePtr pzBack = PolylineCurve({{10, 0.2, 0}, {8, 0.2, 0}, {6, 0.2, 0}, {4, 0.2, 0}, {2, 0.2, 0},
                                                {0, 0.2, 0}});
    sbreptest::CurvePtr pzDetour = PolylineCurve({{10, 0.2, 0}, {8, 0.2, 0}, {6, 0.2, 0}, {6, 5, 0}, {4, 5, 0},
                                                  {4, 0.2, 0}, {2, 0.2, 0}, {0, 0.2, 0}});
    Ranges v1 = {{-1, -1}}, v2;
    ASSERT_EQ(0, ax_CheckSliverRangeBetweenCurves(adTol, 0.5, pzLine.get(), 1, pzBack.get(), 1, &v1, &v2));
    ExpectRanges({{0, 5}}, v1);
    ExpectRanges({{0, 5}}, v2);
    ASSERT_EQ(0, ax_CheckSliverRangeBetweenCurves(adTol, 0.5, pzLine.get(), 1, pzDetour.get(), 1, &v1, &v2));
    // The segment that ends at the detour's corner carries the corner's
    // other tangent and may drop out of the second stretch.
    ASSERT_EQ(2u, v1.size());
    ASSERT_EQ(2u, v2.size());
    ExpectRanges({{0, 2}}, {v1[0]});
    ExpectRanges({{5, 7}}, {v2[0]});
    EXPECT_NEAR(5.0, v1[1].second, 1e-9);
    EXPECT_TRUE(v1[1].first >= 3.0 - 1e-9 && v1[1].first <= 4.0 + 1e-9);
    EXPECT_NEAR(0.0, v2[1].first, 1e-9);
    EXPECT_TRUE(v2[1].second >= 1.0 - 1e-9 && v2[1].second <= 2.0 + 1e-9);
    ASSERT_EQ(0, ax_CheckSliverRangeBetweenCurves(adTol, 0.1, pzLine.get(), 1, pzBack.get(), 1, &v1, nullptr));
    EXPECT_TRUE(v1.empty());

    for (double dWidth : {0.0, -1.0, std::nan("")}) {
        SCOPED_TRACE(dWidth);
        EXPECT_TRUE(sbreptest::Fails(
            [&] { return ax_CheckSliverRangeBetweenCurves(adTol, dWidth, pzLine.get(), 1, pzBack.get(), 1, &v1, &v2); },
            "dWidth > 0"));
    }
    EXPECT_TRUE(sbreptest::Fails(
        [&] { return ax_CheckSliverRangeBetweenCurves(adTol, 0.5, pzLine.get(), 0, pzBack.get(), 1, &v1, &v2); },
        "ax_IsSbrepDirection(eDir1)"));
}

// On a narrow side of a wall 0.2 thick, each long UV curve, run as its
// loop runs it, has the other long one alongside within 0.5.
TEST_F(NearRegionTest, TheLongSidesOfANarrowFace)
{
    _AX_BODY* pzWall = AddBody(2);
    axtest::BrepBodyBuilder zBuilder(pzWall);
    const axtest::BrepHandles zWall = axtest::AddBox(zBuilder, {0, 0, 0}, {10, 10, 0.2});
    m_pzBody = pzWall;
    sbreptest::BoxSbrep z = sbreptest::BuildBoxSbrep(m_pzBody, zWall);
    AX_ELEMENT* pzFace = zWall.vFace[2]; // front: y = 0, 10 long and 0.2 high
    AX_ELEMENT* pzSFace = z.mapSFace.at(pzFace);
    std::vector<AX_ELEMENT*> vLong;
    for (AX_ELEMENT* pzLoop : shapetest::LoopsOf(pzFace))
        for (AX_ELEMENT* pzUvc : shapetest::UvcsOf(pzLoop)) {
            AX_ELEMENT* pzEdge = nullptr;
            ASSERT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
            const axtest::BrepPoint3 s = axtest::BrepBodyBuilder::PointOf(axtest::BrepBodyBuilder::StartOf(pzEdge));
            const axtest::BrepPoint3 e = axtest::BrepBodyBuilder::PointOf(axtest::BrepBodyBuilder::EndOf(pzEdge));
            if (std::fabs(std::fabs(e[0] - s[0]) - 10.0) < 1e-9)
                vLong.push_back(pzUvc);
        }
    ASSERT_EQ(2u, vLong.size());
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        AX_ELEMENT* pzUvc = vLong[static_cast<size_t>(k)];
        AX_ELEMENT* pzOther = vLong[static_cast<size_t>(1 - k)];
        int eDir = 0;
        ASSERT_EQ(0, ax_getdir(pzUvc, &eDir));
        std::vector<AX_STEDGE_PAIR> vNear;
        ASSERT_EQ(0, ax_CheckNearRegionInSFaceFromUvc(0.5, pzSFace, pzUvc, eDir == 1, &vNear));
        AX_ELEMENT* pzOtherSTEdge = nullptr;
        ASSERT_EQ(0, ax_GetUvcSTEdge(pzOther, &pzOtherSTEdge));
        ASSERT_EQ(1u, vNear.size());
        EXPECT_EQ(pzOtherSTEdge, vNear[0].first);
        EXPECT_EQ(pzOther, vNear[0].second);
        std::vector<AX_STEDGE_PAIR> vNone;
        ASSERT_EQ(0, ax_CheckNearRegionInSFaceFromUvc(0.1, pzSFace, pzUvc, eDir == 1, &vNone));
        EXPECT_TRUE(vNone.empty());
    }
    std::vector<AX_STEDGE_PAIR> vNear;
    EXPECT_TRUE(sbreptest::Fails(
        [&] { return ax_CheckNearRegionInSFaceFromUvc(0.5, pzSFace, vLong[0], true, nullptr); }, "pvpzNearUvc != 0"));
    EXPECT_TRUE(sbreptest::Fails([&] { return ax_CheckNearRegionInSFaceFromUvc(0.0, pzSFace, vLong[0], true, &vNear); },
                                 "dWidth > 0"));
}

} // namespace
