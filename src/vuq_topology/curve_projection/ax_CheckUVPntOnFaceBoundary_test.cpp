// UV points against faces and loops, mostly on the square with a hole of
// CurveProjectionTestSupport.h.
#include "vuq_topology/curve_projection/ax_CheckUVPntOnFaceBoundary.h"

#include "vuq_topology/curve_projection/st_CurveProjectionFaces.h"

#include "vuq_topology/curve_projection/CurveProjectionTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"

#include <gtest/gtest.h>

namespace {

using FaceInclusionTest = cptest::PlaneFaceFixture;
using cptest::ZeroedFinder;

// Each point is put to st_CheckFaceIncludeUVPnt on two forms of the same face, with and without
// loop types, and both must answer alike: -1 in the face, 1 off it, where the hole counts as off,
// and 0 on the boundary.
TEST_F(FaceInclusionTest, PointsInsideOnTheBoundaryAndOutside)
{
    const double dTol = 0.01;
    struct Case {
        const char* acName;
        double u, v;
        int iFlag;
        int iNearest;  // the finder's UV curve on the boundary
    };
    // The tolerance is a 3D length and one unit of u or v spans 10 of it, so 0.01 reaches only
    // 0.001 in UV. The point u = 0.2005 is 0.005 from the side at 0.2 and counts as on it; u =
    // 0.202 is 0.02 away and is judged by its side.
    const Case azCases[] = {
        {"in the face", 0.3, 0.5, -1, -1},
        {"in the hole", 0.5, 0.5, 1, -1},
        {"outside the square", 0.9, 0.5, 1, -1},
        {"outside the square, level with the hole", 0.5, 0.1, 1, -1},
        {"within the tolerance of the square", 0.2005, 0.5, 0, 3},
        {"within the tolerance of the hole", 0.5, 0.6008, 0, 5},
        {"just beyond the tolerance, inside", 0.202, 0.5, -1, -1},
        {"just beyond the tolerance, in the hole", 0.5, 0.598, 1, -1},
    };
    // A face whose loops carry no type takes its first loop as the outer one.
    for (bool bUndecided : {false, true}) {
        NewSquareWithHole(bUndecided);
        for (const Case& c : azCases) {
            SCOPED_TRACE(c.acName);
            const double adUv[2] = {c.u, c.v};
            // 7 is none of the three answers, so a call that leaves the flag alone fails the test.
            int iFlag = 7;
            st_NearestUvcFinder zFinder = ZeroedFinder();
            ASSERT_EQ(0, st_CheckFaceIncludeUVPnt(m_adTol, dTol, adUv, m_pFace, &iFlag, nullptr, nullptr, &zFinder));
            EXPECT_EQ(c.iFlag, iFlag) << "undecided " << bUndecided;
            // The finder is looked at only where a boundary curve is expected; -1 marks the cases
            // that promise nothing about it.
            if (c.iNearest >= 0) {
                EXPECT_EQ(c.iNearest, IndexOf(zFinder.pzNearestUvc));
                EXPECT_LT(zFinder.dDistance, dTol);
            }
        }
    }
}

// Count and array go in and come back through the same two arguments, so comparing the pointers
// afterwards tells whether the given set was used or another one made.
TEST_F(FaceInclusionTest, APolylineSetIsUsedOnlyWhenItFitsTheFace)
{
    NewSquareWithHole();
    const double adIn[2] = {0.3, 0.5}, adHole[2] = {0.5, 0.5};
    int iFlag = 7, n = 0;
    NW_CURVE** apz = nullptr;
    // No set: one is made and handed back, a polyline per UV curve.
    ASSERT_EQ(0, st_CheckFaceIncludeUVPnt(m_adTol, 0.01, adIn, m_pFace, &iFlag, &n, &apz, nullptr));
    EXPECT_EQ(-1, iFlag);
    ASSERT_EQ(8, n);
    ASSERT_NE(nullptr, apz);
    // The fitting set is used as it is.
    NW_CURVE** const apzMade = apz;
    ASSERT_EQ(0, st_CheckFaceIncludeUVPnt(m_adTol, 0.01, adHole, m_pFace, &iFlag, &n, &apz, nullptr));
    EXPECT_EQ(1, iFlag);
    EXPECT_EQ(apzMade, apz);
    EXPECT_EQ(8, n);
    // A set of another size is passed over: a new one comes back.
    int nWrong = 7;
    // This starts as a second pointer to the first set. The call must put a new set here without
    // freeing the old one, which apz still holds.
    NW_CURVE** apzOther = apz;
    ASSERT_EQ(0, st_CheckFaceIncludeUVPnt(m_adTol, 0.01, adHole, m_pFace, &iFlag, &nWrong, &apzOther, nullptr));
    EXPECT_EQ(1, iFlag);
    EXPECT_EQ(8, nWrong);
    EXPECT_NE(apzMade, apzOther);
    // Both sets belong to the test by now, and each is freed with its own count.
    EXPECT_EQ(0, ac_FreeNbcArray2(n, &apz));
    EXPECT_EQ(0, ac_FreeNbcArray2(nWrong, &apzOther));

    // The cache makes a face's set once and keeps it in place.
    UvPolylineCache zCache;
    int nCached = 0, nAgain = 0;
    NW_CURVE** apzCached = nullptr;
    NW_CURVE** apzAgain = nullptr;
    zCache.GetPolyline(m_pFace, &nCached, &apzCached);
    ASSERT_EQ(8, nCached);
    // NewPlaneFace puts another face into m_pFace, so the first one is remembered for asking the
    // cache again.
    AX_ELEMENT* pzFirst = m_pFace;
    NewPlaneFace({looptest::Rect(1, 1, 9, 9)}, false);
    int nSecond = 0;
    // The array may be left out when only the count is wanted: a plain rectangle has 4 UV curves.
    zCache.GetPolyline(m_pFace, &nSecond, nullptr);
    EXPECT_EQ(4, nSecond);
    zCache.GetPolyline(pzFirst, &nAgain, &apzAgain);
    EXPECT_EQ(8, nAgain);
    // The same pointer after a second face has been cached shows that a set handed out earlier
    // stays usable as the cache grows.
    EXPECT_EQ(apzCached, apzAgain);
    ASSERT_EQ(0, st_CheckFaceIncludeUVPnt(m_adTol, 0.01, adHole, pzFirst, &iFlag, &nAgain, &apzAgain, nullptr));
    EXPECT_EQ(1, iFlag);
    EXPECT_EQ(apzCached, apzAgain);
}

TEST_F(FaceInclusionTest, TheSideOfALoopSeenFromTheFace)
{
    NewSquareWithHole();
    // From the hole's centre out to the right, past the surface's range.
    geotest::CurvePtr pz2D = geotest::Line({0.5, 0.5, 0}, {1.5, 0.5, 0});
    struct Case {
        const char* acName;
        int iLoop;
        double t;
        int iFlag;
    };
    // The parameter t gives u = 0.5 + t: 0.2 is u = 0.7 in the face, 0.3 is u = 0.8 on the
    // square's right side, 0.4 is u = 0.9 outside. Each loop is judged alone, so at 0.4 the square
    // says 1, but the hole says -1 because the point is on the face's side of it.
    const Case azCases[] = {
        {"the hole's centre, square", 0, 0.0, -1},
        {"the hole's centre, hole", 1, 0.0, 1},
        {"in the face, square", 0, 0.2, -1},
        {"in the face, hole", 1, 0.2, -1},
        {"on the square", 0, 0.3, 0},
        {"outside, square", 0, 0.4, 1},
        {"outside, hole", 1, 0.4, -1},
    };
    for (const Case& c : azCases) {
        int iFlag = 7;
        ASSERT_EQ(0, st_CheckLoopFaceIncludeUvcPnt(m_adTol, m_vLoop.at(static_cast<size_t>(c.iLoop)), pz2D.get(), c.t,
                                                   &iFlag));
        EXPECT_EQ(c.iFlag, iFlag) << c.acName;
    }

    // A point past the surface's range is clamped onto it first: on a face
    // that fills the whole range it then lies on the loop.
    NewPlaneFace({looptest::Rect(0, 0, 10, 10)}, false);
    int iFlag = 7;
    // t = 0.7 is u = 1.2, clamped to 1, which is the right side of this rectangle.
    ASSERT_EQ(0, st_CheckLoopFaceIncludeUvcPnt(m_adTol, m_vLoop.at(0), pz2D.get(), 0.7, &iFlag));
    EXPECT_EQ(0, iFlag);
    // A vertex loop or a loop without type has no side.
    ASSERT_EQ(0, ax_SetLoopType(m_vLoop.at(0), -1));
    EXPECT_EQ(99, st_CheckLoopFaceIncludeUvcPnt(m_adTol, m_vLoop.at(0), pz2D.get(), 0.0, &iFlag));
}

TEST_F(FaceInclusionTest, NextToTheBoundaryTheFaceIsLeftOfTheLoop)
{
    NewSquareWithHole();
    struct Case {
        const char* acName;
        int iEdge;
        double dEdgeParam;
        double u, v;
        int iInOut;
    };
    // The square is walked counterclockwise, so its left side runs down and the face, to the left
    // of travel, is at larger u: 0.2001 is in and 0.1999 out. The hole is walked clockwise, its
    // left side runs up, and the face is at smaller u.
    const Case azCases[] = {
        {"right of the square's left side", 3, 0.5, 0.2001, 0.5, -1},
        {"left of the square's left side", 3, 0.5, 0.1999, 0.5, 1},
        {"below the square's bottom", 0, 0.5, 0.5, 0.1999, 1},
        {"inside the hole's left side", 4, 0.5, 0.4001, 0.5, 1},
        {"outside the hole's left side", 4, 0.5, 0.3999, 0.5, -1},
    };
    for (const Case& c : azCases) {
        // Only the nearest curve and the edge parameter are filled in by hand; the rest of the
        // finder stays zeroed.
        st_NearestUvcFinder zFinder = ZeroedFinder();
        zFinder.pzNearestUvc = UvcOf(c.iEdge);
        zFinder.dEdgeParam = c.dEdgeParam;
        const double adUv[2] = {c.u, c.v};
        int iInOut = 7;
        ASSERT_EQ(0, st_CheckInOutPreciselyNearBoundary(adUv, &zFinder, &iInOut));
        EXPECT_EQ(c.iInOut, iInOut) << c.acName;
    }
}

TEST_F(FaceInclusionTest, OnTheBoundaryTheNearestLoopWithinTheToleranceAnswers)
{
    NewSquareWithHole();
    struct Case {
        const char* acName;
        double dTol, u, v;
        int bOnLoop;
        int iEdge;
        double dEdgeParam, dDistance;
    };
    // With a tolerance of 2.0 both loops are within reach: u = 0.32 is 1.2 from the square's side
    // at 0.2 and 0.8 from the hole's at 0.4, so the hole answers; at u = 0.28 the distances change
    // places. The edge parameter on the hole's top is (0.55 - 0.4) / 0.2 = 0.75.
    const Case azCases[] = {
        {"on the square's left side", 0.01, 0.2005, 0.5, 1, 3, 0.5, 0.005},
        {"on the hole's top", 0.01, 0.55, 0.6008, 1, 5, 0.75, 0.008},
        {"within reach of both: the nearer hole", 2.0, 0.32, 0.5, 1, 4, 0.5, 0.8},
        {"within reach of both: the nearer square", 2.0, 0.28, 0.5, 1, 3, 0.5, 0.8},
        {"off every loop", 0.01, 0.3, 0.5, 0, -1, -7.0, -7.0},
    };
    for (const Case& c : azCases) {
        SCOPED_TRACE(c.acName);
        const double adUv[2] = {c.u, c.v};
        int bOnLoop = 7;
        AX_ELEMENT* pzUvc = nullptr;
        // The start value -7 is what the case off every loop expects to find again, as proof that
        // these outputs were not written.
        double dEdgeParam = -7.0, dDistance = -7.0, adNearest[2] = {-7.0, -7.0};
        ASSERT_EQ(0, ax_CheckUVPntOnFaceBoundary(m_adTol, c.dTol, m_pFace, adUv, &bOnLoop, &pzUvc, &dEdgeParam,
                                                 adNearest, &dDistance));
        EXPECT_EQ(c.bOnLoop, bOnLoop);
        EXPECT_NEAR(c.dEdgeParam, dEdgeParam, 1e-7);
        EXPECT_NEAR(c.dDistance, dDistance, 1e-7);
        if (c.bOnLoop) {
            EXPECT_EQ(c.iEdge, IndexOf(pzUvc));
        } else {
            EXPECT_EQ(nullptr, pzUvc);  // left as it was
            EXPECT_EQ(-7.0, adNearest[0]);
        }
    }
    const double adUv[2] = {0.3, 0.5};
    int bOnLoop = 0;
    // The other outputs are optional, but a missing face or a missing answer pointer is refused
    // with 99.
    EXPECT_EQ(99, ax_CheckUVPntOnFaceBoundary(m_adTol, 0.01, nullptr, adUv, &bOnLoop, nullptr, nullptr, nullptr,
                                              nullptr));
    EXPECT_EQ(99, ax_CheckUVPntOnFaceBoundary(m_adTol, 0.01, m_pFace, adUv, nullptr, nullptr, nullptr, nullptr,
                                              nullptr));
}

} // namespace
