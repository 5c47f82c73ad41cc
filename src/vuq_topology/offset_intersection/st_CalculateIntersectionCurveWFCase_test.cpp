#include "vuq_topology/offset_intersection/st_CalculateIntersectionCurveWFCase.h"

#include "vuq_topology/face_extension/temporary_loop/TryPosTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using trypostest::Point;

class WireFrameCurve : public trypostest::ChamferHoleFixture {
protected:
    std::array<Point, 2> Ends(NW_CURVE* pz)
    {
        std::array<Point, 2> a{};
        EXPECT_EQ(0, gm_GetNbcTerminals(m_adTole, pz, 0, a[0].data(), a[1].data(), nullptr, nullptr));
        return a;
    }
    NF_SURFACE* SurfOf(int iFace)
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(f[static_cast<size_t>(iFace)], &pz));
        return pz;
    }
};

// The front face's domain [0, 1]^2 (u along x / 2, v along z): lines from
// a point to the border ahead, parallel sides skipped.
TEST_F(WireFrameCurve, UvLineRunsToTheBorderAhead)
{
    struct Case {
        const char* acName;
        double uv[2], dir[2];
        int iRc;
        double end[2];
    };
    const double r = M_SQRT1_2;
    const std::vector<Case> vCase = {
        {"inside, along +u", {0.5, 0.5}, {1, 0}, 0, {1, 0.5}},
        {"inside, diagonal", {0.5, 0.25}, {-r, r}, 0, {0, 0.75}},
        {"on the side u = 1, down along it", {1, 1}, {0, -1}, 0, {1, 0}},
        {"on the border, pointing out", {1, 1}, {0, 1}, 21, {0, 0}},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(c.iRc, st_CalculateUVLine4NewEdge(m_adTole, c.uv, c.dir, SurfOf(trypostest::FRONT), &pz));
        if (c.iRc != 0) {
            EXPECT_EQ(nullptr, pz);
            erClear();
            continue;
        }
        const std::array<Point, 2> a = Ends(pz);
        nwFreNbs(&pz);
        EXPECT_LT(Distance(a[0], {c.uv[0], c.uv[1], 0}), 1e-12);
        EXPECT_LT(Distance(a[1], {c.end[0], c.end[1], 0}), 1e-12);
    }
}

// From v5 across the front face, away from v5 along e13 mapped into the
// face: upwards that leaves the face at once; against the loop's sense of
// e13 (as the end of a run) it runs down the face's side to (2, 0, 0).
TEST_F(WireFrameCurve, NewEdgeFollowsTheBoundaryEdgeAcrossTheFace)
{
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(41, st_CalculateNewEdge4Modification(m_adTole, Corner(1), m_vWork[1], 1, f[trypostest::FRONT], &pz));
    EXPECT_EQ(nullptr, pz);
    erClear();
    ASSERT_EQ(0, st_CalculateNewEdge4Modification(m_adTole, Corner(1), m_vWork[1], 0, f[trypostest::FRONT], &pz));
    ASSERT_NE(nullptr, pz);
    const std::array<Point, 2> a = Ends(pz);
    nwFreNbs(&pz);
    EXPECT_LT(Distance(a[0], {2, 0, 1}), 1e-6);
    EXPECT_LT(Distance(a[1], {2, 0, 0}), 1e-6);
}

TEST_F(WireFrameCurve, TwoFreeEdgeItemsAreRefused)
{
    EXPECT_EQ(1, st_CalculateIntersectionCurveWFCase(m_adTole, m_vItem.data(), 0, 1));
    EXPECT_EQ(nullptr, m_vItem[1].pzIntCurve);
    // Along e13 on the front face the curve leaves the face at once: no curve.
    m_vItem[1].fTrimType = 0;
    EXPECT_EQ(12, st_CalculateIntersectionCurveWFCase(m_adTole, m_vItem.data(), 0, 1));
    EXPECT_EQ(nullptr, m_vItem[1].pzIntCurve);
    erClear();
}

// The line between the ends of the other item's run, to be laid on the
// related face: v7 -> v4 would leave the top face's plane patch, v6 -> v7
// stands square to the right face; both stay the line.
TEST_F(WireFrameCurve, RunLineThatCannotBeLaidOntoTheFaceStays)
{
    struct Case {
        int iPrev, iCur;
        Point p0, p1;
    };
    const std::vector<Case> vCase = {
        {2, 3, {0, 1, 2}, {0, 0, 1}},
        {1, 2, {2, 1, 2}, {0, 1, 2}},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.iCur);
        AX_INT_TRY_POS& Q = m_vItem[static_cast<size_t>(c.iCur)];
        Q.pzStartVertex = nullptr;
        ASSERT_EQ(0, st_CalculateIntersectionCurveWFCase2(m_adTole, m_vItem.data(), c.iPrev, c.iCur));
        EXPECT_EQ(Corner(c.iCur), Q.pzStartVertex);
        ASSERT_NE(nullptr, Q.pzIntCurve);
        const std::array<Point, 2> a = Ends(Q.pzIntCurve);
        EXPECT_LT(Distance(a[0], c.p0), 1e-6) << a[0][0] << " " << a[0][1] << " " << a[0][2];
        EXPECT_LT(Distance(a[1], c.p1), 1e-6) << a[1][0] << " " << a[1][1] << " " << a[1][2];
    }
    erClear();
}

} // namespace
