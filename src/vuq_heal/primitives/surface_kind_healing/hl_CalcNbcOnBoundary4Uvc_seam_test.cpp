// The side curve of a cylinder's bottom circle: the side is closed and the
// edge starts at its seam, so the way the edge runs away from the seam
// decides which end of the side's range it starts at.
#include "vuq_heal/primitives/surface_kind_healing/hl_CalcNbcOnBoundary4Uvc.h"

#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nw/nw_split.h"

namespace {

class ClosedSideCurveTest : public uvtest::UvFaceFixture {
protected:
    static uvtest::P3 At(const NW_CURVE* pz, double dFraction)
    {
        const ZB_TOL zTol = {1e-9, 1e-18, 1e-9};
        const double t0 = pz->knot[pz->mord - 1], t1 = pz->knot[pz->ncpnt];
        uvtest::P3 p{};
        EXPECT_EQ(0, nwGtPtVc(&zTol, 0, t0 + dFraction * (t1 - t0), pz, p.data(), nullptr, nullptr));
        return p;
    }
};

TEST_F(ClosedSideCurveTest, EdgeFromTheSeamRunsLikeItsCurve)
{
    for (bool bReversed : {false, true}) {
        SCOPED_TRACE(bReversed ? "clockwise" : "anticlockwise");
        NW_CURVE* pzBottom = uvtest::Circle(1.0, 0.0);
        if (bReversed) {
            NW_CURVE* pzRev = nullptr;
            ASSERT_EQ(0, nwRevNbs(pzBottom, &pzRev));
            nwFreNbs(&pzBottom);
            pzBottom = pzRev;
        }
        NewFace(uvtest::FullCylinder(1.0, 2.0), {{1, 0, 0}, {1, 0, 2}},
                {{0, 0, pzBottom}, {0, 1, uvtest::Line({1, 0, 0}, {1, 0, 2})}, {1, 1, uvtest::Circle(1.0, 2.0)}},
                {{{0, 1}, {1, 1}, {2, -1}, {1, -1}}});
        AX_ELEMENT* pUvc = axtest::BrepListOf(m_vEdge[0], AX_LIST_EDGE_UVC).at(0);
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        na::CurveHolder zNew;
        ASSERT_EQ(0, hl_CalcNbcOnBoundary4Uvc(adTol, pUvc, 1, nullptr, zNew.Out()));
        NW_CURVE* pzEdge = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(m_vEdge[0], &pzEdge));
        for (double f : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            const uvtest::P3 a = At(zNew.Get(), f), b = At(pzEdge, f);
            EXPECT_NEAR(0.0, std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]), 1e-6) << f;
        }
    }
}

} // namespace
