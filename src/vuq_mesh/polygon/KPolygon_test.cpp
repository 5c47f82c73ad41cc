#include "vuq_mesh/polygon/KPolygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using vuq::KBspPlane;
using vuq::KPoint2;
using vuq::KPoint3;
using vuq::KPolygon;

KBspPlane Plane(double nx, double ny, double nz, double d)
{
    KBspPlane z;
    z.adNormal[0] = nx;
    z.adNormal[1] = ny;
    z.adNormal[2] = nz;
    z.dD = d;
    return z;
}

void ExpectPoints(const std::vector<KPoint3>& vExpected, const std::vector<KPoint3>& vGot)
{
    ASSERT_EQ(vExpected.size(), vGot.size());
    for (size_t i = 0; i < vGot.size(); ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(vExpected[i][k], vGot[i][k], 1e-14) << "point " << i << " coordinate " << k;
}

TEST(KPolygonGeometry, AreasKeepSignOnlyIn2D)
{
    const std::vector<KPoint2> vCcw = {{0, 0}, {4, 0}, {0, 3}};
    const std::vector<KPoint2> vCw = {{0, 0}, {0, 3}, {4, 0}};
    EXPECT_DOUBLE_EQ(6.0, vuq::ms_CalcPolygonArea2D(vCcw));
    EXPECT_DOUBLE_EQ(-6.0, vuq::ms_CalcPolygonArea2D(vCw));
    EXPECT_DOUBLE_EQ(0.0, vuq::ms_CalcPolygonArea2D({{0, 0}, {1, 0}}));
    // A unit square in the tilted plane y = z, so of area sqrt(2).
    const std::vector<KPoint3> vTilt = {{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 1}};
    const std::vector<KPoint3> vTiltCw = {{0, 0, 0}, {0, 1, 1}, {1, 1, 1}, {1, 0, 0}};
    EXPECT_DOUBLE_EQ(std::sqrt(2.0), vuq::ms_CalcPolygonArea(vTilt));
    EXPECT_DOUBLE_EQ(std::sqrt(2.0), vuq::ms_CalcPolygonArea(vTiltCw));
    EXPECT_DOUBLE_EQ(0.0, vuq::ms_CalcPolygonArea({{0, 0, 0}, {1, 2, 3}}));
}

TEST(KPolygonGeometry, HeightOverTheFirstLongestEdge)
{
    struct Case {
        const char* acName;
        std::vector<KPoint2> v;
        double dHeight;
    };
    const Case aCase[] = {
        {"rectangle 4 x 1", {{0, 0}, {4, 0}, {4, 1}, {0, 1}}, 1.0},
        {"triangle with apex at height 2", {{0, 0}, {4, 0}, {1, 2}}, 2.0},
        // Edges 5, 1, 5, sqrt(17): over the first 5 the height is 4; over
        // the second (from (5, 1) to (1, 4)) it would be 3.8.
        {"two longest edges", {{0, 0}, {5, 0}, {5, 1}, {1, 4}}, 4.0},
        {"all points coincide", {{1, 1}, {1, 1}, {1, 1}}, 0.0},
        {"two points", {{0, 0}, {3, 3}}, 0.0},
    };
    for (const Case& c : aCase)
        EXPECT_NEAR(c.dHeight, vuq::ms_CalcPolygonHeight2D(c.v), 1e-14) << c.acName;
}

TEST(KPolygonGeometry, PointSideAndPlaneAxes)
{
    const KBspPlane z = Plane(0, 0, 1, 1);
    const double adOn[3] = {5, 5, 1.05}, adFront[3] = {0, 0, 1.2}, adBack[3] = {0, 0, 0.8};
    EXPECT_EQ(0, vuq::ms_ClassifyPointToPlane(0.1, adOn, z));
    EXPECT_EQ(1, vuq::ms_ClassifyPointToPlane(0.1, adFront, z));
    EXPECT_EQ(-1, vuq::ms_ClassifyPointToPlane(0.1, adBack, z));

    struct Case {
        const char* acName;
        double n[3];
        double first[3];
        double second[3];
    };
    const double r = 1 / std::sqrt(3.0), h = 1 / std::sqrt(2.0);
    const Case aCase[] = {
        {"z normal takes the x axis", {0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
        {"x normal takes the y axis", {1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        // 0.577 < 0.58: still the x axis; first = (0, 1, -1) / sqrt 2,
        // second = first x n = (2, -1, -1) / sqrt 6.
        {"diagonal normal", {r, r, r}, {0, h, -h}, {2 / std::sqrt(6.0), -1 / std::sqrt(6.0), -1 / std::sqrt(6.0)}},
    };
    for (const Case& c : aCase) {
        double adFirst[3], adSecond[3];
        ASSERT_EQ(0, vuq::ms_CalcPlaneAxes(c.n, adSecond, adFirst)) << c.acName;
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(c.first[k], adFirst[k], 1e-15) << c.acName;
            EXPECT_NEAR(c.second[k], adSecond[k], 1e-15) << c.acName;
        }
    }
    const double adZero[3] = {0, 0, 0};
    double adFirst[3], adSecond[3];
    EXPECT_EQ(1, vuq::ms_CalcPlaneAxes(adZero, adSecond, adFirst));
}

TEST(KPolygonGeometry, SegmentAgainstPlane)
{
    const KBspPlane z = Plane(0, 0, 1, 1);
    const double a[3] = {1, 2, 3}, b[3] = {1, 2, -1}, c[3] = {5, 2, 3}, far[3] = {1, 2, 2};
    double x[3] = {0, 0, 0};
    ASSERT_TRUE(vuq::ms_IntersectSegmentPlane(a, b, z, x));
    EXPECT_DOUBLE_EQ(1.0, x[0]);
    EXPECT_DOUBLE_EQ(2.0, x[1]);
    EXPECT_DOUBLE_EQ(1.0, x[2]);
    EXPECT_FALSE(vuq::ms_IntersectSegmentPlane(a, c, z, x)) << "parallel";
    EXPECT_FALSE(vuq::ms_IntersectSegmentPlane(a, far, z, x)) << "ends before the plane";

    const KBspPlane z0 = Plane(0, 0, 1, 0);
    struct Case {
        const char* acName;
        double p[3];
        double q[3];
        bool bFound;
        int iCode;
        double x[3];
    };
    const Case aCase[] = {
        {"strictly across", {0, 0, 2}, {0, 0, -1}, true, 0, {0, 0, 0}},
        // Product -1e-4 is not below -1e-3; equally near: the start.
        {"both near, tie", {0, 0, 0.01}, {1, 0, -0.01}, true, 1, {0, 0, 0}},
        {"end nearer", {0, 0, 0.05}, {1, 0, 0.02}, true, 2, {1, 0, 0}},
        {"both far on one side", {0, 0, 1}, {0, 0, 2}, false, -7, {9, 9, 9}},
    };
    for (const Case& t : aCase) {
        double adX[3] = {9, 9, 9};
        int iCode = -7;
        EXPECT_EQ(t.bFound, vuq::ms_CalcSegmentPlaneCrossing(0.1, 1e-3, t.p, t.q, z0, adX, &iCode)) << t.acName;
        EXPECT_EQ(t.iCode, iCode) << t.acName;
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(t.x[k], adX[k], 1e-15) << t.acName;
    }
}

TEST(KPolygonGeometry, PointNearProjectedSegment)
{
    const double s[3] = {0, 0, 0}, e[3] = {2, 0, 0}, d[3] = {0, 0, 1};
    const double eUp[3] = {0, 0, 3}, dZero[3] = {0, 0, 0};
    struct Case {
        const char* acName;
        const double* pdEnd;
        const double* pdDir;
        double p[3];
        bool bNear;
    };
    const Case aCase[] = {
        {"over the middle, any height", e, d, {1, 0.05, 7}, true},
        {"too far off the strip", e, d, {1, 0.2, 0}, false},
        {"before the start, within the round end", e, d, {-0.05, 0.05, 0}, true},
        {"before the start, outside the round end", e, d, {-0.08, 0.08, 3}, false},
        {"beyond the end, within", e, d, {2.05, 0, 0}, true},
        {"beyond the end, outside", e, d, {2.2, 0, 0}, false},
        {"segment along the view: line distance", eUp, d, {0.05, 0, 9}, true},
        {"segment along the view: far", eUp, d, {0.5, 0, 0}, false},
        {"no view direction", e, dZero, {0, 0, 0}, false},
    };
    for (const Case& c : aCase)
        EXPECT_EQ(c.bNear, vuq::ms_IsPointOnProjectedLineSegment(1e-12, 0.1, c.p, s, c.pdEnd, c.pdDir)) << c.acName;
}

struct SplitResult {
    std::unique_ptr<KPolygon> pzFront;
    std::unique_ptr<KPolygon> pzBack;
};

SplitResult Split(const std::vector<KPoint3>& v, const KBspPlane& z, double dTol = 1e-9)
{
    KPolygon zIn;
    zIn.m_vPoint = v;
    zIn.m_iFaceId = 17;
    zIn.m_iPolygonId = 4;
    zIn.m_bMark = true;
    KPolygon* pzFront = nullptr;
    KPolygon* pzBack = nullptr;
    vuq::ms_SplitPolygon(dTol, zIn, z, &pzFront, &pzBack);
    return {std::unique_ptr<KPolygon>(pzFront), std::unique_ptr<KPolygon>(pzBack)};
}

TEST(KPolygonSplit, SquareAcrossThePlaneHalves)
{
    const SplitResult r = Split({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, Plane(1, 0, 0, 1));
    ASSERT_TRUE(r.pzFront && r.pzBack);
    ExpectPoints({{1, 0, 0}, {2, 0, 0}, {2, 2, 0}, {1, 2, 0}}, r.pzFront->m_vPoint);
    ExpectPoints({{0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {0, 2, 0}}, r.pzBack->m_vPoint);
    for (const KPolygon* pz : {r.pzFront.get(), r.pzBack.get()}) {
        EXPECT_EQ(17, pz->m_iFaceId);
        EXPECT_EQ(0, pz->m_iPolygonId);
        EXPECT_FALSE(pz->m_bMark);
        EXPECT_DOUBLE_EQ(2.0, vuq::ms_CalcPolygonArea(pz->m_vPoint));
    }
}

TEST(KPolygonSplit, VerticesOnThePlane)
{
    const KBspPlane z = Plane(1, 0, 0, 1);
    // The on-plane vertex follows a back vertex: written into both.
    SplitResult r = Split({{0, 0, 0}, {1, -1, 0}, {2, 0, 0}}, z);
    ExpectPoints({{1, 0, 0}, {1, -1, 0}, {2, 0, 0}}, r.pzFront->m_vPoint);
    ExpectPoints({{1, 0, 0}, {0, 0, 0}, {1, -1, 0}}, r.pzBack->m_vPoint);
    // After a front vertex only into the front; the back gets it when the
    // walk next steps behind.
    r = Split({{0, 0, 0}, {2, 0, 0}, {1, -1, 0}}, z);
    ExpectPoints({{1, 0, 0}, {2, 0, 0}, {1, -1, 0}}, r.pzFront->m_vPoint);
    ExpectPoints({{1, -1, 0}, {0, 0, 0}, {1, 0, 0}}, r.pzBack->m_vPoint);
    // Wholly within the tolerance of the plane: all in front, none behind.
    r = Split({{1, 0, 0}, {1 + 1e-10, 1, 0}, {1 - 1e-10, 1, 1}}, z);
    EXPECT_EQ(3u, r.pzFront->m_vPoint.size());
    EXPECT_TRUE(r.pzBack->m_vPoint.empty());
    // An empty polygon gives two empty ones.
    r = Split({}, z);
    EXPECT_TRUE(r.pzFront->m_vPoint.empty());
    EXPECT_TRUE(r.pzBack->m_vPoint.empty());
}

} // namespace
