#include "vuq_check/items/curve_form/ck_CheckCurveFormItems.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_check/items/CheckItemTestSupport.h"
#include "vuq_geometry/check/inflection/gm_GetNbcInflectionPoints.h"

#include "nurbs/nw/nw_eval.h"

#include <array>
#include <string>
#include <vector>

namespace {

using P3 = std::array<double, 3>;

// The Bezier curve of the control points (order = their number), weights
// 1, of the analytic-form code given.
geotest::CurvePtr Bezier(const std::vector<P3>& vP, int iType = 0)
{
    const int n = static_cast<int>(vP.size());
    std::vector<double> vd, vdKnot(static_cast<size_t>(n), 0.0);
    for (const P3& p : vP)
        vd.insert(vd.end(), {p[0], p[1], p[2], 1.0});
    vdKnot.resize(2 * static_cast<size_t>(n), 1.0);
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(n, n, vd.data(), vdKnot.data(), 3, 0, &pz));
    if (pz != nullptr) {
        pz->clsflg = 0;
        pz->type = iType;
    }
    return geotest::CurvePtr(pz);
}

// n control points evenly along the x axis from 0 to 1.
std::vector<P3> Straight(int n)
{
    std::vector<P3> v;
    for (int i = 0; i < n; ++i)
        v.push_back({static_cast<double>(i) / (n - 1), 0.0, 0.0});
    return v;
}

// A zigzag in the plane z = 0, or lifted out of it at every third point.
std::vector<P3> Zigzag(int n, bool bTwisted)
{
    std::vector<P3> v;
    for (int i = 0; i < n; ++i)
        v.push_back({static_cast<double>(i), i % 2 == 0 ? 0.0 : 1.0, bTwisted && i % 3 == 1 ? 1.0 : 0.0});
    return v;
}

// The Chebyshev polynomial T7 over [0, 1] as a planar Bezier curve of
// order 8 (x = t): it turns its bending several times (T7'' has five
// roots inside).
std::vector<P3> Chebyshev7()
{
    const double ady[8] = {-1.0, 13.0, -143.0 / 3, 429.0 / 5, -429.0 / 5, 143.0 / 3, -13.0, 1.0};
    std::vector<P3> v;
    for (int i = 0; i < 8; ++i)
        v.push_back({i / 7.0, ady[i], 0.0});
    return v;
}

class CurveFormItemsTest : public cktest::CheckItemFixture {
protected:
    // A wire edge on the curve.
    AX_ELEMENT* Edge(geotest::CurvePtr pzCurve)
    {
        axtest::BrepBodyBuilder b = Builder();
        double adS[3], adE[3];
        const ZB_TOL zTol{1e-6, 1e-12, 1e-4};
        EXPECT_EQ(0, nwGtPtVc(&zTol, 0, pzCurve->knot[pzCurve->mord - 1], pzCurve.get(), adS, nullptr, nullptr));
        EXPECT_EQ(0, nwGtPtVc(&zTol, 0, pzCurve->knot[pzCurve->ncpnt], pzCurve.get(), adE, nullptr, nullptr));
        AX_ELEMENT* pEdge = b.AddLineEdge(b.AddVertex({adS[0], adS[1], adS[2]}), b.AddVertex({adE[0], adE[1], adE[2]}));
        fptest::SetEdgeCurve(pEdge, std::move(pzCurve));
        return pEdge;
    }
};

// 133: an order above the threshold; the log shows the degree.
TEST_F(CurveFormItemsTest, CurveMaxOrder)
{
    AX_ELEMENT* p6 = Edge(Bezier(Straight(6)));
    AX_ELEMENT* p7 = Edge(Bezier(Straight(7)));
    EXPECT_EQ(0, ck_CheckCurveMaxOrderInBody(m_pzBody, 6));
    EXPECT_EQ((std::vector<std::vector<AX_ELEMENT*>>{{p7}}), Related(AX_CHECK_CURVE_MAX_ORDER));
    EXPECT_EQ(",," + Id(p7) + ",6\n", Log(AX_CHECK_CURVE_MAX_ORDER));
    int bFound = -1;
    EXPECT_EQ(0, ck_CheckCurveMaxOrder(p6, 6, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(0, m_zLog.Count());
}

// 213: conics by their form or by recognition; never lines or polylines.
TEST_F(CurveFormItemsTest, CurveHighDegreeConic)
{
    struct Case {
        const char* acName;
        geotest::CurvePtr pzCurve;
        int iMaxDegree;
        bool bRecorded;
    };
    Case aCase[] = {
        {"a plain arc, recognised", geotest::Arc({0, 0, 0}, 1.0, 0.0, M_PI / 2, 1), 1, true},
        {"the same arc, default threshold", geotest::Arc({0, 0, 0}, 1.0, 0.0, M_PI / 2, 1), 5, false},
        {"a curve of circle form", Bezier(Straight(7), 3), 5, true},
        {"a polyline form of any degree", Bezier(Zigzag(7, false), 2), 1, false},
        {"a plain straight curve", Bezier(Straight(7)), 1, false},
    };
    for (Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pEdge = Edge(std::move(c.pzCurve));
        int bFound = -1;
        EXPECT_EQ(0, ck_CheckCurveHighDegreeConic(pEdge, c.iMaxDegree, &bFound));
        EXPECT_EQ(c.bRecorded ? 1 : 0, bFound);
    }
    EXPECT_EQ(2u, Records(AX_CHECK_CURVE_HIGH_DEGREE_CONIC).size());
    EXPECT_EQ("   Edge ID[1], Degree[2]\n   Edge ID[3], Degree[6]\n", Log(AX_CHECK_CURVE_HIGH_DEGREE_CONIC));
    EXPECT_EQ(0, m_zLog.Count());
    EXPECT_EQ(2, ck_CheckCurveHighDegreeConic(Edge(Bezier(Straight(3))), 0, nullptr));
    EXPECT_EQ(1, ck_CheckCurveHighDegreeConic(nullptr, 5, nullptr));
    EXPECT_EQ(1, ck_WriteLogCurveHighDegreeConic(nullptr, stdout));
}

// 186: the shape decides: a straight cubic, whatever its form, is reported.
TEST_F(CurveFormItemsTest, CurveLinearHighDegree)
{
    AX_ELEMENT* pLine = Edge(Bezier(Straight(2)));
    AX_ELEMENT* pCubic = Edge(Bezier(Straight(4), 3));
    AX_ELEMENT* pBent = Edge(Bezier({{0, 0, 0}, {0.5, 0.1, 0}, {1, 0, 0}}));
    EXPECT_EQ(0, ck_CheckCurveLinearHighDegreeInBody(m_pzBody, 1));
    EXPECT_EQ((std::vector<std::vector<AX_ELEMENT*>>{{pCubic}}), Related(AX_CHECK_CURVE_LINEAR_HIGH_DEGREE));
    EXPECT_EQ("   Edge ID[" + Id(pCubic) + "], Degree[3]\n", Log(AX_CHECK_CURVE_LINEAR_HIGH_DEGREE));
    // A looser line tolerance takes the bent curve for straight.
    const double dKeep = ck_GetLineToleranceOfCurveLinearHighDegree();
    ASSERT_EQ(0, ck_SetLineToleranceOfCurveLinearHighDegree(0.1));
    int bFound = 0;
    EXPECT_EQ(0, ck_CheckCurveLinearHighDegree(pBent, 1, &bFound));
    EXPECT_EQ(1, bFound);
    ASSERT_EQ(0, ck_SetLineToleranceOfCurveLinearHighDegree(dKeep));
    EXPECT_EQ(0, ck_CheckCurveLinearHighDegree(pLine, 1, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(1, ck_SetLineToleranceOfCurveLinearHighDegree(-1.0));
    EXPECT_EQ(dKeep, ck_GetLineToleranceOfCurveLinearHighDegree());
}

// 134: every analytic form is recorded with its code and named in the log.
TEST_F(CurveFormItemsTest, CurveAnalytic)
{
    const char* const aacName[] = {"Line", "Polyline", "Circle", "Ellipse", "Parabola", "Hyperbola"};
    std::string sExpected;
    for (int iType = -1; iType <= 6; ++iType) {
        AX_ELEMENT* pEdge = Edge(Bezier(Straight(2), iType));
        if (iType >= 1)
            sExpected += "   Edge ID[" + Id(pEdge) + "], Curve type[" + aacName[iType - 1] + "]\n";
    }
    EXPECT_EQ(0, ck_CheckCurveAnalyticInBody(m_pzBody, 1e10));
    EXPECT_EQ(6u, Records(AX_CHECK_CURVE_ANALYTIC).size());
    EXPECT_EQ(sExpected, Log(AX_CHECK_CURVE_ANALYTIC));
    // A stored code without a name writes nothing.
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorCurveAnalytic(Edge(Bezier(Straight(2), 9)), 9, &pzAttr));
    FILE* pz = std::tmpfile();
    EXPECT_EQ(21, ck_WriteLogCurveAnalytic(pzAttr, pz));
    EXPECT_EQ(0L, std::ftell(pz));
    std::fclose(pz);
}

// The planarity: straight up to two control points, the full test for
// three, the quick test on four spread ones.
TEST_F(CurveFormItemsTest, Planarity)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    const struct {
        const char* acName;
        std::vector<P3> vP;
        int iCode;
    } aCase[] = {
        {"two points", Straight(2), -1},
        {"three in a line", Straight(3), -1},
        {"three", {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 1},
        {"planar zigzag", Zigzag(8, false), 1},
        {"twisted zigzag", Zigzag(8, true), 0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        const geotest::CurvePtr pz = Bezier(c.vP);
        int iCode = 7;
        EXPECT_EQ(0, st_nwPlnChk(adTol, pz.get(), &iCode, nullptr, nullptr));
        EXPECT_EQ(c.iCode, iCode);
    }
}

// 135: a planar curve of order 8 turns its bending often in its one span;
// straight and twisted curves are left alone with the found flag as it was.
TEST_F(CurveFormItemsTest, CurveInflection)
{
    geotest::CurvePtr pzWavy = Bezier(Chebyshev7());
    int nInflection = 0;
    double* pd = nullptr;
    ASSERT_EQ(0, gm_GetNbcInflectionPointsInSeg(pzWavy.get(), 0, &nInflection, &pd));
    std::vector<double> vdExpected(pd, pd + nInflection);
    void* pv = pd;
    ax_free(&pv);
    ASSERT_GE(nInflection, 3);
    AX_ELEMENT* pWavy = Edge(std::move(pzWavy));
    AX_ELEMENT* pTwisted = Edge(Bezier(Zigzag(8, true)));
    AX_ELEMENT* pStraight = Edge(Bezier(Straight(8)));

    int bFound = 7;
    EXPECT_EQ(0, ck_CheckCurveInflection(pTwisted, 2, &bFound));
    EXPECT_EQ(7, bFound);
    EXPECT_EQ(0, ck_CheckCurveInflection(pStraight, 2, &bFound));
    EXPECT_EQ(7, bFound);
    EXPECT_EQ(0, ck_CheckCurveInflection(pWavy, 9, &bFound));  // above the order
    EXPECT_EQ(7, bFound);
    EXPECT_EQ(0, ck_CheckCurveInflection(pWavy, nInflection, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(0, ck_CheckCurveInflection(pWavy, nInflection - 1, &bFound));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ(1, ck_CheckCurveInflection(pWavy, 2, nullptr));
    erClear();

    const std::vector<AX_ELEMENT*> vRecord = Records(AX_CHECK_CURVE_INFLECTION);
    ASSERT_EQ(1u, vRecord.size());
    int nGroup = 0, nStride = 0;
    int32_t* piHead = nullptr;
    double* pdParam = nullptr;
    AX_ELEMENT* pzEdge = nullptr;
    ASSERT_EQ(0, ck_GetErrorInfoCurveInflection(vRecord[0], &pzEdge, &nGroup, &nStride, &piHead, &pdParam));
    EXPECT_EQ(pWavy, pzEdge);
    EXPECT_EQ(1, nGroup);
    EXPECT_EQ(8, nStride);
    EXPECT_EQ(0, piHead[0]);
    EXPECT_EQ(nInflection, piHead[1]);
    EXPECT_EQ(vdExpected, std::vector<double>(pdParam, pdParam + nInflection));
    for (void* p : {static_cast<void*>(piHead), static_cast<void*>(pdParam)})
        ax_free(&p);

    char ac[64];
    std::string sExpected = "    Edge ID[" + Id(pWavy) + "], Number of Error Segments[1]\n";
    std::snprintf(ac, sizeof ac, "      Seg [0.00000-1.00000], Number of inflection points[%d]\n", nInflection);
    sExpected += ac;
    for (double d : vdExpected) {
        std::snprintf(ac, sizeof ac, "        parameter [%lf]\n", d);
        sExpected += ac;
    }
    EXPECT_EQ(sExpected, Log(AX_CHECK_CURVE_INFLECTION));
    EXPECT_EQ(0, m_zLog.Count());
}

} // namespace
