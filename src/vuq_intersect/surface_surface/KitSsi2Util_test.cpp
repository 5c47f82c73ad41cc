// The second-generation utilities on surfaces and curves worked by hand: a
// bilinear plane over [2, 5] x [-1, 3], the unit plane, a full cylinder
// (seam at u = 0 and 1), lines, a circle and a bent polyline.
#include "vuq_intersect/surface_surface/KitSsi2Util.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_utility/base/KxuException.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using geotest::CurvePtr;
using geotest::Point3;
using geotest::SurfacePtr;
using vuq::KitSsi2Option;
namespace util = vuq::KitSsi2Util;

// Supplies the tolerances and small builders used by the tests. The curves and surfaces are simple
// enough that each expected value can be worked out from their end points and knots.
class KitSsi2UtilTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        // The base class set-up runs first because m_pzModel, used in the next lines, comes from
        // there.
        KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.001));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 1.0));
    }
    KitSsi2Option Option() const { return KitSsi2Option(m_adTol, m_dTol); }

    // (x, y, 0) = (u, v, 0) over [2, 5] x [-1, 3].
    static SurfacePtr OffsetPlane()
    {
        // Homogeneous points (x, y, z, 1) with v running fastest: (2, -1), (2, 3), (5, -1), (5,
        // 3). Swapping the middle two would exchange the roles of u and v.
        const double adCpnt[16] = {2, -1, 0, 1, 2, 3, 0, 1, 5, -1, 0, 1, 5, 3, 0, 1};
        // The knots span the same intervals as the coordinates, which is what makes (u, v) equal
        // (x, y).
        const double adU[4] = {2, 2, 5, 5};
        const double adV[4] = {-1, -1, 3, 3};
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, nfStNURB(2, 2, 2, 2, adCpnt, adU, adV, &pz));
        // EXPECT_EQ does not stop the function, so a failed build must be caught here before the
        // surface is touched.
        if (pz != nullptr)
            geotest::SetFlags(pz, 0);
        return SurfacePtr(pz);
    }
    // Degree 1 through the points, knots at the given parameters.
    static CurvePtr Polyline(const std::vector<Point3>& vPoint, const std::vector<double>& vParam)
    {
        // The first and last parameters are doubled, so n points get n + 2 knots: {0, 0.5, 1}
        // becomes {0, 0, 0.5, 1, 1}. The curve then passes through point i exactly at parameter i
        // of the list.
        std::vector<double> vCpnt, vKnot = {vParam.front()};
        for (const Point3& p : vPoint)
            vCpnt.insert(vCpnt.end(), {p[0], p[1], p[2], 1.0});
        vKnot.insert(vKnot.end(), vParam.begin(), vParam.end());
        vKnot.push_back(vParam.back());
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(2, static_cast<int32_t>(vPoint.size()), vCpnt.data(), vKnot.data(), 3, 0, &pz));
        if (pz != nullptr)
            pz->clsflg = 0;
        return CurvePtr(pz);
    }
    Point3 At(NW_CURVE* pz, double t) const
    {
        const ZB_TOL zTol{m_adTol[0], m_adTol[1], m_adTol[2]};
        Point3 p{};
        EXPECT_EQ(0, nwGtPtVc(&zTol, 0, t, pz, p.data(), nullptr, nullptr));
        return p;
    }
    static double Dist(const Point3& a, const Point3& b)
    {
        return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
    }
    // Fills the minimum corner into the first three values and the maximum into the last three,
    // the layout IsNewNbc expects. It returns void because ASSERT_EQ can only be used in such a
    // function.
    static void Box(NW_CURVE* pz, double adBox[6])
    {
        // A static function cannot read m_adTol, so the same three values are repeated here.
        const ZB_TOL zTol{1e-6, 1e-12, 1e-4};
        ASSERT_EQ(0, nwBoxNbs2(&zTol, pz, 3, adBox, adBox + 3));
    }

    double m_adTol[3] = {1e-6, 1e-12, 1e-4};
    // Equal to the 0.001 set on the model in SetUp; change the two together.
    double m_dTol = 1e-3;
};

TEST_F(KitSsi2UtilTest, CornersAndBoundaryTerms)
{
    const int aaiExpected[4][2] = {{0, 1}, {3, 2}, {2, 0}, {1, 3}};
    for (int b = 0; b < vuq::GM_NUM_SURF_BOUNDARY_ID; ++b)
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(aaiExpected[b][k], util::GetBoundaryCornerId(b, k)) << b << " " << k;
    // Taken 0, 3, 1, 2 the boundaries chain end to start.
    const int aiRound[4] = {0, 3, 1, 2};
    // The modulo closes the loop. The corners run 0 to 1, 1 to 3, 3 to 2 and 2 back to 0.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(util::GetBoundaryCornerId(aiRound[k], 1), util::GetBoundaryCornerId(aiRound[(k + 1) % 4], 0));
    {
        QrvErrorLogScope zLog;
        EXPECT_THROW(util::GetBoundaryCornerId(4, 0), KxuRuntimeError);
        // The expected text is the asserted condition itself, so rewording that assertion in the
        // utility also means changing this line.
        EXPECT_TRUE(QrvErrorLogScope::Raised("0 <= iBoundary && iBoundary < GM_NUM_SURF_BOUNDARY_ID"));
        EXPECT_THROW(util::GetBoundaryCornerId(0, 2), KxuRuntimeError);
    }

    const SurfacePtr pzPlane = OffsetPlane();
    double adRange[4];
    util::GetSurfParamRange(pzPlane.get(), adRange);
    // Exact comparison also pins the order: minimum corner first, then maximum corner.
    EXPECT_EQ((std::vector<double>{2, -1, 5, 3}), std::vector<double>(adRange, adRange + 4));
    const std::array<double, 2> aaExpected[4] = {{2, -1}, {5, -1}, {2, 3}, {5, 3}};
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(aaExpected[c], util::GetNbfCornerUv(pzPlane.get(), c)) << c;
    QrvErrorLogScope zLog;
    EXPECT_THROW(util::GetNbfCornerUv(pzPlane.get(), 4), KxuRuntimeError);
    EXPECT_TRUE(QrvErrorLogScope::Has("KitSsi2Util::GetNbfCornerUv", "invalid value"));
    // The cast picks the array overload; a bare nullptr would fit both overloads and not compile.
    EXPECT_THROW(util::GetNbfCornerUv(static_cast<const double(*)[2]>(nullptr), 0), KxuRuntimeError);
    EXPECT_TRUE(QrvErrorLogScope::Raised("aadNbfParam != NULL"));
}

TEST_F(KitSsi2UtilTest, BoundaryCurvesOfABilinearPlane)
{
    const SurfacePtr pzPlane = OffsetPlane();
    // Start and end point of each boundary's iso curve, by hand.
    const Point3 aaExpected[4][2] = {
        {{2, -1, 0}, {5, -1, 0}}, {{2, 3, 0}, {5, 3, 0}}, {{2, -1, 0}, {2, 3, 0}}, {{5, -1, 0}, {5, 3, 0}}};
    // The expected points run with the rising parameter, so boundary 1 goes from (2, 3) to (5, 3),
    // against the direction GetBoundaryCornerId gives for it.
    for (int b = 0; b < 4; ++b) {
        SCOPED_TRACE(b);
        NW_CURVE* pzCurve = nullptr;
        ASSERT_EQ(0, vuq::ExtractBoundaryCurve(pzPlane.get(), b, &pzCurve));
        const CurvePtr zCurve(pzCurve);
        EXPECT_EQ(2, pzCurve->ncpnt);
        // Type 1 is the mark set on an untyped two-point curve during extraction.
        EXPECT_EQ(1, pzCurve->type);
        // The last knot has index order + points - 1, here 2 + 2 - 1 = 3.
        const double t0 = pzCurve->knot[0], t1 = pzCurve->knot[pzCurve->mord + pzCurve->ncpnt - 1];
        EXPECT_LT(Dist(aaExpected[b][0], At(pzCurve, t0)), 1e-12);
        EXPECT_LT(Dist(aaExpected[b][1], At(pzCurve, t1)), 1e-12);
    }
    QrvErrorLogScope zLog;
    // Starts as null so that the check after the failing call shows nothing was handed out.
    NW_CURVE* pzCurve = nullptr;
    EXPECT_EQ(99, vuq::ExtractBoundaryCurve(pzPlane.get(), 5, &pzCurve));
    EXPECT_EQ(nullptr, pzCurve);
    EXPECT_TRUE(QrvErrorLogScope::Raised("invalid eBoundary"));
    EXPECT_TRUE(QrvErrorLogScope::HasName("st_ExtractBoundaryCurve"));
}

TEST_F(KitSsi2UtilTest, VertexPointsOnBothSurfaces)
{
    const SurfacePtr pzDiv = OffsetPlane();
    // The point is (2u, 3v, 1), so (0.25, 0.5) maps to (0.5, 1.5, 1). The two surfaces differ, so
    // mixing up the vertex's two parameter pairs would show.
    const SurfacePtr pzRef = geotest::Plane({0, 0, 1}, {2, 0, 0}, {0, 3, 0});
    const double adDiv[2] = {4.5, 0.25}, adRef[2] = {0.25, 0.5};
    const vuq::KitSsi2VertexPtr pzVtx = vuq::KitSsi2Vertex::Create(vuq::KitSsi2Vertex::PC_POSITIVE, adDiv, adRef, 0);
    // Values outside the surface's range, so the checks below can pass only if both entries are
    // overwritten.
    double adUv[2] = {-9, -9};
    EXPECT_EQ((std::array<double, 3>{4.5, 0.25, 0}), vuq::CalcVertexCoordOnDivNbf(pzVtx, pzDiv.get(), adUv));
    EXPECT_EQ(4.5, adUv[0]);
    EXPECT_EQ(0.25, adUv[1]);
    EXPECT_EQ((std::array<double, 3>{0.5, 1.5, 1}), vuq::CalcVertexCoordOnRefNbf(pzVtx, pzRef.get()));
    // The parameter output is optional; this call only has to get through without it.
    vuq::CalcVertexCoordOnDivNbf(pzVtx, pzDiv.get(), nullptr);
}

TEST_F(KitSsi2UtilTest, BreakNbcAtInnerAndEndParameters)
{
    const CurvePtr pzLine = geotest::Line({0, 0, 0}, {4, 0, 0});
    const KitSsi2Option zOption = Option();
    {
        NW_CURVE* pzBefore = nullptr;
        NW_CURVE* pzAfter = nullptr;
        // The line is 4 long over [0, 1], so t = 0.25 cuts it at x = 1.
        util::BreakNbc(zOption, pzLine.get(), 0.25, &pzBefore, &pzAfter);
        const CurvePtr zBefore(pzBefore), zAfter(pzAfter);
        ASSERT_NE(nullptr, pzBefore);
        ASSERT_NE(nullptr, pzAfter);
        // For a two-point piece the knots are start, start, end, end, and index 2 is already the
        // end parameter.
        EXPECT_LT(Dist({1, 0, 0}, At(pzBefore, pzBefore->knot[pzBefore->ncpnt])), 1e-12);
        EXPECT_LT(Dist({1, 0, 0}, At(pzAfter, pzAfter->knot[0])), 1e-12);
    }
    struct Case {
        double t;
        bool bBeforeNull;
    };
    // At t = 0 there is nothing before the cut and at t = 1 nothing after it. Both cases go
    // through the fallback that copies the whole curve.
    for (const Case& c : {Case{0.0, true}, Case{1.0, false}}) {
        SCOPED_TRACE(c.t);
        NW_CURVE* pzBefore = nullptr;
        NW_CURVE* pzAfter = nullptr;
        util::BreakNbc(zOption, pzLine.get(), c.t, &pzBefore, &pzAfter);
        const CurvePtr zBefore(pzBefore), zAfter(pzAfter);
        NW_CURVE* pzWhole = c.bBeforeNull ? pzAfter : pzBefore;
        EXPECT_EQ(nullptr, c.bBeforeNull ? pzBefore : pzAfter);
        ASSERT_NE(nullptr, pzWhole);
        // The result must be a copy: pzLine and the holders above each free their own curve, so a
        // shared pointer would be freed twice.
        EXPECT_NE(pzLine.get(), pzWhole);
        EXPECT_LT(Dist({0, 0, 0}, At(pzWhole, 0.0)), 1e-12);
        EXPECT_LT(Dist({4, 0, 0}, At(pzWhole, 1.0)), 1e-12);
    }
    // Parts not asked for are freed (LeakSanitizer watches).
    util::BreakNbc(zOption, pzLine.get(), 0.5, nullptr, nullptr);
    // Repeats the call at an end, where the unwanted result is the copy made by the fallback and
    // not a split piece.
    util::BreakNbc(zOption, pzLine.get(), 0.0, nullptr, nullptr);
}

TEST_F(KitSsi2UtilTest, ParamNearUvAcrossTheSeam)
{
    const SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    const KitSsi2Option zOption = Option();
    const double adUv[2] = {0.3, 0.6};
    // On the unit plane parameter steps are distances: 0.00001 is within the tolerance of 0.001,
    // while the 0.05 of the next check is not.
    EXPECT_TRUE(util::IsParamNearUv(zOption, pzPlane.get(), 0, 0.3 + 1e-5, adUv));
    EXPECT_FALSE(util::IsParamNearUv(zOption, pzPlane.get(), 0, 0.35, adUv));
    // Direction 1 replaces v: the same u moved far in v is another point.
    EXPECT_FALSE(util::IsParamNearUv(zOption, pzPlane.get(), 1, 0.3, adUv));
    // Uses the overload with explicit tolerances, and replaces v by its own value, so both points
    // are identical.
    EXPECT_TRUE(util::IsParamNearUv(m_adTol, m_dTol, pzPlane.get(), 1, 0.6, adUv));
    // Both sides of a seam meet in space but are not joined through the
    // surface.
    const SurfacePtr pzCylinder = geotest::FullCylinder({0, 0, 0}, 2.0, 0.0, 1.0);
    const double adSeam[2] = {0.0, 0.5};
    EXPECT_FALSE(util::IsParamNearUv(zOption, pzCylinder.get(), 0, 1.0, adSeam));
    QrvErrorLogScope zLog;
    EXPECT_THROW(util::IsParamNearUv(zOption, pzPlane.get(), 0, 0.3, nullptr), KxuRuntimeError);
    EXPECT_TRUE(QrvErrorLogScope::Raised("adGivenUv != NULL"));
    // Direction 2 has to be refused before it is used as an index into a two-element array.
    EXPECT_THROW(util::IsParamNearUv(zOption, pzPlane.get(), 2, 0.3, adUv), KxuRuntimeError);
}

struct CurveCurveResult {
    int iRc = -1;
    std::vector<std::array<double, 2>> v;
};

CurveCurveResult Intersect(const double adTol[3], double dTol, NW_CURVE* a, NW_CURVE* b)
{
    CurveCurveResult r;
    // Starts at -1 so that a count left unset runs no loop and is not mistaken for an empty
    // answer.
    int n = -1;
    double* adPair = nullptr;
    r.iRc = vuq::IntersectCurveCurve(adTol, dTol, dTol, a, b, &n, &adPair);
    // Pairs are stored interleaved: pair k has the first curve's parameter at 2k and the second's
    // at 2k + 1.
    for (int k = 0; k < n; ++k)
        r.v.push_back({adPair[2 * k], adPair[2 * k + 1]});
    if (n == 0) {
        EXPECT_EQ(nullptr, adPair);
    }
    // The array belongs to the caller and is released through ax_free, which takes the address of
    // a void pointer, hence the extra variable.
    void* pv = adPair;
    ax_free(&pv);
    return r;
}

TEST_F(KitSsi2UtilTest, IntersectCurveCurveAgainstHandWorkedCrossings)
{
    // (0,0)-(4,0) and (1,-1)-(1,3): t1 = 0.25, t2 = 0.25.
    const CurvePtr a = geotest::Line({0, 0, 0}, {4, 0, 0});
    const CurvePtr b = geotest::Line({1, -1, 0}, {1, 3, 0});
    CurveCurveResult r = Intersect(m_adTol, m_dTol, a.get(), b.get());
    ASSERT_EQ(0, r.iRc);
    ASSERT_EQ(1u, r.v.size());
    EXPECT_NEAR(0.25, r.v[0][0], 1e-6);
    EXPECT_NEAR(0.25, r.v[0][1], 1e-6);
    // The circle of radius 2 about the origin and the line y = 1 from x = -3
    // to 3: x = -sqrt(3) and sqrt(3).
    const CurvePtr pzCircle = geotest::Arc({0, 0, 0}, 2.0, 0.0, 2.0 * M_PI, 4);
    // At y = 1 the circle of radius 2 has x * x = 4 - 1 = 3.
    const CurvePtr pzChord = geotest::Line({-3, 1, 0}, {3, 1, 0});
    r = Intersect(m_adTol, m_dTol, pzChord.get(), pzCircle.get());
    ASSERT_EQ(0, r.iRc);
    ASSERT_EQ(2u, r.v.size());
    // The absolute value makes the check independent of which crossing comes first; the distance
    // check then confirms that both parameters of a pair name the same point.
    for (const auto& p : r.v) {
        EXPECT_NEAR(1.0, std::fabs(At(pzChord.get(), p[0])[0]) / std::sqrt(3.0), 1e-6);
        EXPECT_LT(Dist(At(pzChord.get(), p[0]), At(pzCircle.get(), p[1])), m_dTol);
    }
    // Boxes apart: nothing, and no array.
    const CurvePtr pzFar = geotest::Line({10, 10, 10}, {11, 10, 10});
    r = Intersect(m_adTol, m_dTol, a.get(), pzFar.get());
    EXPECT_EQ(0, r.iRc);
    EXPECT_TRUE(r.v.empty());
    // One curve on the other: room for one answer only.
    const CurvePtr pzPart = geotest::Line({1, 0, 0}, {3, 0, 0});
    r = Intersect(m_adTol, m_dTol, a.get(), pzPart.get());
    EXPECT_EQ(0, r.iRc);
    EXPECT_LE(r.v.size(), 1u);
    // Along a shared stretch from x = 1 to 3 only its two ends stay.
    const CurvePtr pzDetour = Polyline({{0, -1, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 1, 0}}, {0, 1, 2, 3, 4});
    // The line has x = 4t, so the shared stretch from x = 1 to 3 ends at t = 0.25 and 0.75. The
    // polyline reaches those points at its parameters 1 and 3. The point at x = 2 is also shared
    // but must not appear.
    r = Intersect(m_adTol, m_dTol, a.get(), pzDetour.get());
    ASSERT_EQ(0, r.iRc);
    ASSERT_EQ(2u, r.v.size());
    EXPECT_NEAR(0.25, r.v[0][0], 1e-6);
    EXPECT_NEAR(1.0, r.v[0][1], 1e-6);
    EXPECT_NEAR(0.75, r.v[1][0], 1e-6);
    EXPECT_NEAR(3.0, r.v[1][1], 1e-6);
    QrvErrorLogScope zLog;
    // Both outputs are null here as well, so a failure has to be reported by the return code
    // alone.
    EXPECT_EQ(99, vuq::IntersectCurveCurve(m_adTol, m_dTol, m_dTol, a.get(), nullptr, nullptr, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::HasName("IntersectCurveCurve"));
}

TEST_F(KitSsi2UtilTest, IsNewNbc)
{
    const KitSsi2Option zOption = Option();
    const CurvePtr pzLong = geotest::Line({0, 0, 0}, {4, 0, 0});
    const CurvePtr pzSame = geotest::Line({4, 0, 0}, {0, 0, 0});
    const CurvePtr pzPart = geotest::Line({1, 0, 0}, {3, 0, 0});
    const CurvePtr pzOther = geotest::Line({0, 1, 0}, {4, 1, 0});
    double adLong[6], adSame[6], adPart[6], adOther[6];
    Box(pzLong.get(), adLong);
    Box(pzSame.get(), adSame);
    Box(pzPart.get(), adPart);
    Box(pzOther.get(), adOther);
    // With no earlier curves the arrays may be null, and the curve is new.
    EXPECT_TRUE(util::IsNewNbc(zOption, 0, nullptr, nullptr, pzLong.get(), adLong, true));
    // The line that does not match comes first, so the search has to go on past it to find the
    // long one.
    NW_CURVE* const apzFound[2] = {pzOther.get(), pzLong.get()};
    const double aadFound[2][6] = {{adOther[0], adOther[1], adOther[2], adOther[3], adOther[4], adOther[5]},
                                   {adLong[0], adLong[1], adLong[2], adLong[3], adLong[4], adLong[5]}};
    struct Case {
        const char* acName;
        NW_CURVE* pzCurve;
        const double* adBox;
        bool bDuplicate;
        bool bNew;
    };
    const Case aCase[] = {
        {"the same line reversed, duplicate", pzSame.get(), adSame, true, false},
        {"the same line reversed, on", pzSame.get(), adSame, false, false},
        // A part lies on the long line but does not duplicate it; its ends
        // lie in the long one's box, but the long one's do not lie in its.
        {"a part", pzPart.get(), adPart, false, true},
        {"a part, duplicate", pzPart.get(), adPart, true, true},
    };
    for (const Case& c : aCase)
        EXPECT_EQ(c.bNew, util::IsNewNbc(zOption, 2, apzFound, aadFound, c.pzCurve, c.adBox, c.bDuplicate)) << c.acName;
    // At y = 5 this line is 4 away from the nearer box, so the box test alone rules out both
    // curves.
    const CurvePtr pzApart = geotest::Line({0, 5, 0}, {4, 5, 0});
    double adApart[6];
    Box(pzApart.get(), adApart);
    EXPECT_TRUE(util::IsNewNbc(zOption, 2, apzFound, aadFound, pzApart.get(), adApart, false));
}

TEST_F(KitSsi2UtilTest, FindSegmentEndOnAPlane)
{
    const SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    // The box is flat in z, so a curve climbing off the plane also leaves the box.
    const double adBox[6] = {0, 0, 0, 1, 1, 0};
    const KitSsi2Option zOption = Option();
    // No points: the whole curve is one piece, seeded by projection.
    const CurvePtr pzOn = geotest::Line({0.2, 0.5, 0}, {0.8, 0.5, 0});
    for (const bool bBackward : {false, true}) {
        SCOPED_TRACE(bBackward);
        int iIndex = 7;
        // A non-null dummy value, never dereferenced, that shows the call itself clears the
        // output.
        NW_CURVE* pzRest = reinterpret_cast<NW_CURVE*>(&iIndex);
        EXPECT_EQ(bBackward ? -1 : 0,
                  util::FindSegmentEnd(zOption, pzPlane.get(), adBox, pzOn.get(), 0, nullptr, nullptr, bBackward,
                                       &iIndex, &pzRest));
        // With no points, the far end of the walk counts as reached: index n = 0 going forward and
        // -1 going backward.
        EXPECT_EQ(bBackward ? -1 : 0, iIndex);
        EXPECT_EQ(nullptr, pzRest);
    }

    // On the plane up to (0.5, 0.5, 0) at t = 0.5, then up and out of it.
    const CurvePtr pzBent = Polyline({{0.2, 0.5, 0}, {0.5, 0.5, 0}, {0.8, 0.5, 0.3}}, {0.0, 0.5, 1.0});
    IT_INT_PNT zPoint{{0.5, 0.5, 0}, 0.5, 0.5, 0.5};
    {
        // Forward: the piece before the point lies on the plane, the rest
        // leaves it; the walk stops at the far end.
        int iIndex = 7;
        NW_CURVE* pzRest = nullptr;
        // The answer 1 equals n, yet *piIndex is 0: the return value says where the walk ended,
        // *piIndex how far the curve was on the surface. Only together do they show that the last
        // piece left it.
        EXPECT_EQ(1, util::FindSegmentEnd(zOption, pzPlane.get(), adBox, pzBent.get(), 1, &zPoint, nullptr, false,
                                          &iIndex, &pzRest));
        EXPECT_EQ(0, iIndex);
        EXPECT_EQ(nullptr, pzRest);
    }
    {
        // Backward: the first piece (after the point) already leaves.
        int iIndex = 7;
        NW_CURVE* pzRest = nullptr;
        EXPECT_EQ(0, util::FindSegmentEnd(zOption, pzPlane.get(), adBox, pzBent.get(), 1, &zPoint, nullptr, true,
                                          &iIndex, &pzRest));
        // Equal to n, which going backward means that no point was reached on the surface.
        EXPECT_EQ(1, iIndex);
        const CurvePtr zRest(pzRest);
        ASSERT_NE(nullptr, pzRest);
        // What remains is the part not walked yet, from the curve's start to the break at t = 0.5.
        EXPECT_LT(Dist({0.2, 0.5, 0}, At(pzRest, pzRest->knot[0])), 1e-9);
        EXPECT_LT(Dist({0.5, 0.5, 0}, At(pzRest, pzRest->knot[pzRest->ncpnt + pzRest->mord - 1])), 1e-9);
    }
    {
        // A stop flag ends the walk at its point, leaving the rest.
        const unsigned char abStop[1] = {1};
        int iIndex = 7;
        NW_CURVE* pzRest = nullptr;
        // Without the flag this same walk went on to 1. Now it stops at index 0 although the piece
        // before it lay on the plane, and the climbing piece is handed back untested.
        EXPECT_EQ(0, util::FindSegmentEnd(zOption, pzPlane.get(), adBox, pzBent.get(), 1, &zPoint, abStop, false,
                                          &iIndex, &pzRest));
        EXPECT_EQ(0, iIndex);
        const CurvePtr zRest(pzRest);
        ASSERT_NE(nullptr, pzRest);
        EXPECT_LT(Dist({0.8, 0.5, 0.3}, At(pzRest, pzRest->knot[pzRest->ncpnt + pzRest->mord - 1])), 1e-9);
    }
    {
        // Backward, every piece on the plane, with the stop flag of its
        // only point: the far end (index -1) has no flag to read.
        const unsigned char abStop[1] = {0};
        // This polyline bends within the plane, so z stays 0 and neither piece leaves the surface.
        const CurvePtr pzFlat = Polyline({{0.2, 0.5, 0}, {0.5, 0.5, 0}, {0.8, 0.2, 0}}, {0.0, 0.5, 1.0});
        int iIndex = 7;
        // The rest is not asked for here, so a null output must be accepted.
        EXPECT_EQ(-1, util::FindSegmentEnd(zOption, pzPlane.get(), adBox, pzFlat.get(), 1, &zPoint, abStop, true,
                                           &iIndex, nullptr));
        EXPECT_EQ(-1, iIndex);
    }
}

} // namespace
