// Plane-frame conversions against frames worked by hand: plain and
// normalised coordinates, skew directions, points off the plane, curves
// moved with their weights and knots, and refused planes.
#include "vuq_geometry/interface/utility/gm_Convert3D2DAboutPlane.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "nurbs/nw/nw_eval.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kTol[3] = {1e-6, 1e-12, 1e-4};

NF_PLANE MakePlane(const geotest::Point3& o, const geotest::Point3& u, const geotest::Point3& v, double u0 = 0,
                   double u1 = 1, double v0 = 0, double v1 = 1)
{
    NF_PLANE z{};
    z.type = 1;
    for (int k = 0; k < 3; ++k) {
        z.origin[k] = o[k];
        z.u_vec[k] = u[k];
        z.v_vec[k] = v[k];
    }
    z.ubgn = u0;
    z.uend = u1;
    z.vbgn = v0;
    z.vend = v1;
    return z;
}

void ExpectNear3(const geotest::Point3& want, const double* got, double tol = 1e-12)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(want[k], got[k], tol) << "coordinate " << k;
}

struct PointCase {
    const char* name;
    NF_PLANE plane;
    int mode;
    geotest::Point3 p3;
    double s, t;
    bool inPlane;  // p3 lies on the plane, so 2D to 3D gives it back (plain mode)
};

TEST(PlaneFrameConversion, PointsOfHandWorkedFrames)
{
    // Direction lengths 2 and 3 are normalised away: lengths along the unit
    // directions x and z from (1, 2, 3); normal x × z = (0, -1, 0).
    const NF_PLANE zAxes = MakePlane({1, 2, 3}, {2, 0, 0}, {0, 0, 3}, -1, 3, 2, 4);
    // Unit u along x, unit v along (1, 1, 0)/√2: not perpendicular.
    const NF_PLANE zSkew = MakePlane({0, 0, 0}, {1, 0, 0}, {1, 1, 0});
    const double r = 3.0 / std::sqrt(2.0);
    const PointCase aCase[] = {
        {"origin", zAxes, GM_PLANE_FRAME_PLAIN, {1, 2, 3}, 0, 0, true},
        {"along both directions", zAxes, GM_PLANE_FRAME_PLAIN, {3, 2, 8}, 2, 5, true},
        {"off the plane keeps its foot", zAxes, GM_PLANE_FRAME_PLAIN, {3, -7, 8}, 2, 5, false},
        // O' = O - 1 U + 2 V = (0, 2, 5), U' = 4 U, V' = 2 V.
        {"normalised origin corner", zAxes, GM_PLANE_FRAME_NORMALISED, {0, 2, 5}, 0, 0, false},
        {"normalised far corner", zAxes, GM_PLANE_FRAME_NORMALISED, {4, 2, 7}, 1, 1, false},
        {"normalised middle", zAxes, GM_PLANE_FRAME_NORMALISED, {2, 9, 6}, 0.5, 0.5, false},
        {"skew directions", zSkew, GM_PLANE_FRAME_PLAIN, {2 + r, r, 0}, 2, 3, true},
        {"skew directions off the plane", zSkew, GM_PLANE_FRAME_PLAIN, {2 + r, r, -4}, 2, 3, false},
    };
    for (const PointCase& c : aCase) {
        SCOPED_TRACE(c.name);
        double adSt[2] = {-99, -99};
        ASSERT_EQ(0, gm_ConvertPnt3Dto2D_2(kTol, c.mode, &c.plane, c.p3.data(), adSt));
        EXPECT_NEAR(c.s, adSt[0], 1e-12);
        EXPECT_NEAR(c.t, adSt[1], 1e-12);
        if (c.mode == GM_PLANE_FRAME_PLAIN) {
            double adPlain[2] = {-99, -99};
            ASSERT_EQ(0, gm_ConvertPnt3Dto2D(kTol, &c.plane, c.p3.data(), adPlain));
            EXPECT_EQ(adSt[0], adPlain[0]);
            EXPECT_EQ(adSt[1], adPlain[1]);
        }
        if (c.inPlane) {
            double adBack[3] = {};
            ASSERT_EQ(0, gm_ConvertPnt2Dto3D(kTol, &c.plane, adSt, adBack));
            ExpectNear3(c.p3, adBack);
        }
    }
}

TEST(PlaneFrameConversion, RefusedInputsLeaveTheOutputUnwritten)
{
    QrvErrorLogScope zLog;
    const NF_PLANE zGood = MakePlane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    const NF_PLANE zNoU = MakePlane({0, 0, 0}, {0, 0, 0}, {0, 1, 0});
    const NF_PLANE zNoV = MakePlane({0, 0, 0}, {1, 0, 0}, {0, 1e-14, 0});
    // Parallel directions: the frame has no inverse.
    const NF_PLANE zFlat = MakePlane({0, 0, 0}, {1, 0, 0}, {2, 0, 0});
    const double adP[3] = {1, 2, 3};
    double adOut[3] = {7, 7, 7};
    EXPECT_EQ(11, gm_ConvertPnt2Dto3D(kTol, &zNoU, adP, adOut));
    EXPECT_TRUE(zLog.Has("st_Calc2Dto3DMatrix", "vecU is zero vector"));
    EXPECT_EQ(11, gm_ConvertPnt3Dto2D(kTol, &zNoV, adP, adOut));
    EXPECT_TRUE(zLog.Has("st_Calc2Dto3DMatrix", "vecV is zero vector"));
    EXPECT_EQ(21, gm_ConvertPnt3Dto2D(kTol, &zFlat, adP, adOut));
    EXPECT_TRUE(zLog.Has("st_Calc3Dto2DMatrix", "failed to calculate inverse of matrix"));
    EXPECT_EQ(1, gm_ConvertPnt3Dto2D(kTol, nullptr, adP, adOut));
    EXPECT_EQ(1, gm_ConvertPnt2Dto3D(kTol, &zGood, adP, nullptr));
    ExpectNear3({7, 7, 7}, adOut);

    const geotest::CurvePtr pCurve = geotest::Line({0, 0, 0}, {1, 1, 0});
    NW_CURVE* pzNew = nullptr;
    EXPECT_EQ(1, gm_ConvertNbc2Dto3D(kTol, &zGood, pCurve.get(), nullptr));
    EXPECT_EQ(1, gm_ConvertNbc3Dto2D(kTol, GM_PLANE_FRAME_PLAIN, &zGood, pCurve.get(), nullptr));
    EXPECT_EQ(11, gm_ConvertNbc2Dto3D(kTol, &zNoU, pCurve.get(), &pzNew));
    EXPECT_EQ(2, gm_ConvertNbc3Dto2D(kTol, GM_PLANE_FRAME_PLAIN, &zFlat, pCurve.get(), &pzNew));
    EXPECT_EQ(nullptr, pzNew);
    EXPECT_EQ(1, gm_MoveNbc2Dto3D(kTol, &zGood, nullptr));
    EXPECT_EQ(11, gm_MoveNbc2Dto3D(kTol, &zNoV, pCurve.get()));
    double adEnd[4];
    nwGetXYZW(pCurve.get(), 1, adEnd);
    ExpectNear3({1, 1, 0}, adEnd);
}

// A rational arc of radius 2 about (5, 1, 1) in the plane z = 1, whose frame
// has its origin at (5, 1, 1): in frame coordinates the arc is centred on
// (0, 0) and keeps its weights, so every point still lies at radius 2.
TEST(PlaneFrameConversion, CurvesKeepWeightsKnotsAndShape)
{
    const ZB_TOL zTol{kTol[0], kTol[1], kTol[2]};
    const NF_PLANE zPlane = MakePlane({5, 1, 1}, {0, 3, 0}, {-1, 0, 0});
    const geotest::CurvePtr pArc = geotest::Arc({5, 1, 1}, 2.0, 0.0, M_PI, 2);
    ASSERT_NE(nullptr, pArc);
    NW_CURVE* pz2D = nullptr;
    ASSERT_EQ(0, gm_ConvertNbc3Dto2D(kTol, GM_PLANE_FRAME_PLAIN, &zPlane, pArc.get(), &pz2D));
    const geotest::CurvePtr p2D(pz2D);
    ASSERT_EQ(pArc->ncpnt, p2D->ncpnt);
    ASSERT_EQ(pArc->mord, p2D->mord);
    for (int i = 0; i < pArc->ncpnt + pArc->mord; ++i)
        EXPECT_EQ(pArc->knot[i], p2D->knot[i]);
    for (int i = 0; i < pArc->ncpnt; ++i) {
        double a3[4], a2[4];
        nwGetXYZW(pArc.get(), i, a3);
        nwGetXYZW(p2D.get(), i, a2);
        EXPECT_DOUBLE_EQ(a3[3], a2[3]) << i;
        EXPECT_NEAR(0.0, a2[2], 1e-12) << i;
    }
    // Angle 0 is (7, 1, 1): along -v by 2, so (s, t) = (0, -2); angle π/2 is
    // (5, 3, 1): (2, 0).
    double adPt[3];
    ASSERT_EQ(0, nwGtPtVc(&zTol, 0, 0.0, p2D.get(), adPt, nullptr, nullptr));
    ExpectNear3({0, -2, 0}, adPt);
    ASSERT_EQ(0, nwGtPtVc(&zTol, 0, 0.5, p2D.get(), adPt, nullptr, nullptr));
    ExpectNear3({2, 0, 0}, adPt);
    for (double t : {0.1, 0.3, 0.77}) {
        ASSERT_EQ(0, nwGtPtVc(&zTol, 0, t, p2D.get(), adPt, nullptr, nullptr));
        EXPECT_NEAR(2.0, std::hypot(adPt[0], adPt[1]), 1e-12) << t;
        EXPECT_NEAR(0.0, adPt[2], 1e-12) << t;
    }

    // Back again, by copy and in place: the starting control points.
    NW_CURVE* pz3D = nullptr;
    ASSERT_EQ(0, gm_ConvertNbc2Dto3D(kTol, &zPlane, p2D.get(), &pz3D));
    const geotest::CurvePtr p3D(pz3D);
    ASSERT_EQ(0, gm_MoveNbc2Dto3D(kTol, &zPlane, p2D.get()));
    for (int i = 0; i < pArc->ncpnt; ++i) {
        double aWant[4], aCopy[4], aMoved[4];
        nwGetXYZW(pArc.get(), i, aWant);
        nwGetXYZW(p3D.get(), i, aCopy);
        nwGetXYZW(p2D.get(), i, aMoved);
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(aWant[k], aCopy[k], 1e-12) << i << "," << k;
            EXPECT_NEAR(aWant[k], aMoved[k], 1e-12) << i << "," << k;
        }
    }
}

TEST(PlaneFrameConversion, NormalisedCurveSpansTheParameterRanges)
{
    // u over [2, 6] along x, v over [0, 5] along y: the diagonal from corner
    // (2, 0) to corner (6, 5) runs from (0, 0) to (1, 1).
    const NF_PLANE zPlane = MakePlane({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 2, 6, 0, 5);
    const geotest::CurvePtr pLine = geotest::Line({2, 0, 0}, {6, 5, 0});
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, gm_ConvertNbc3Dto2D(kTol, GM_PLANE_FRAME_NORMALISED, &zPlane, pLine.get(), &pz));
    const geotest::CurvePtr p(pz);
    double a0[4], a1[4];
    nwGetXYZW(p.get(), 0, a0);
    nwGetXYZW(p.get(), 1, a1);
    ExpectNear3({0, 0, 0}, a0);
    ExpectNear3({1, 1, 0}, a1);
}

} // namespace
