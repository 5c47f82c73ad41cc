#include "vuq_topology/face_division/ax_CheckToDivideHeavyElements.h"

#include "vuq_element/factory/BrepFactoryTestSupport.h"
#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_element/factory/ax_CopyLoopToFace.h"
#include "vuq_list/ax_ListAccess.h"

#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using geotest::Point3;

// n distinct knots (i / (n - 1))^2 over [0, 1]: the middle knot differs
// from the middle of the range.
std::vector<double> SquaredKnots(int n, int iOrder)
{
    std::vector<double> v(iOrder - 1, 0.0);
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / (n - 1);
        v.push_back(t * t);
    }
    v.insert(v.end(), iOrder - 1, 1.0);
    return v;
}

// The line a -> b of order 2 with n distinct knots (control points at the
// knots, so the curve is the straight segment).
geotest::CurvePtr Polyline(const Point3& a, const Point3& b, int n)
{
    const std::vector<double> vKnot = SquaredKnots(n, 2);
    std::vector<double> vCpnt;
    for (int i = 0; i < n; ++i) {
        const double t = vKnot[i + 1];
        vCpnt.insert(vCpnt.end(), {a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2]), 1.0});
    }
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(2, n, vCpnt.data(), vKnot.data(), 3, 0, &pz));
    if (pz != nullptr)
        pz->clsflg = 0;
    return geotest::CurvePtr(pz);
}

// The plane patch [0, sx] x [0, sy] at z = 0 of the orders with nu and nv
// distinct knots (squared as above) in u and v.
geotest::SurfacePtr PlanePatch(int iOrder, int nu, int nv, double sx, double sy)
{
    const std::vector<double> vU = SquaredKnots(nu, iOrder), vV = SquaredKnots(nv, iOrder);
    const int nCu = nu + iOrder - 2, nCv = nv + iOrder - 2;
    // Greville abscissae keep the map affine: (u, v) -> (sx u, sy v).
    auto Greville = [iOrder](const std::vector<double>& k, int i) {
        double s = 0.0;
        for (int j = 1; j < iOrder; ++j)
            s += k[i + j];
        return s / (iOrder - 1);
    };
    std::vector<double> vCpnt;
    for (int i = 0; i < nCu; ++i)
        for (int j = 0; j < nCv; ++j)
            vCpnt.insert(vCpnt.end(), {sx * Greville(vU, i), sy * Greville(vV, j), 0.0, 1.0});
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(iOrder, iOrder, nCu, nCv, vCpnt.data(), vU.data(), vV.data(), &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 0);
    return geotest::SurfacePtr(pz);
}

double Square(int i, int n)
{
    const double t = double(i) / (n - 1);
    return t * t;
}

// Takes a one-double parameter array, -1 when none was handed out.
double TakeOne(double* pd)
{
    const double d = pd != nullptr ? pd[0] : -1.0;
    void* pv = pd;
    ax_free(&pv);
    return d;
}

class HeavyElementTest : public shapetest::ElementShapesFixture {
protected:
    void SetUp() override
    {
        ElementShapesFixture::SetUp();
        m_pzBody = NewBody();
    }
    const double m_adTol[3] = {1e-4, 1e-12, 1e-3};
    vuq::KelBrepFactory m_zFactory;
};

// Words are the distinct knot values, a single span counting as 4; more
// than 750 divides at the knot of index count / 2.
TEST_F(HeavyElementTest, EdgeOverSevenHundredFiftyWordsIsDividedAtItsMiddleKnot)
{
    struct Case {
        int nKnot;
        int bDivide;
        double dParam;
    };
    for (const Case& c : {Case{2, 0, -1.0}, Case{750, 0, -1.0}, Case{751, 1, Square(375, 751)},
                          Case{1200, 1, Square(600, 1200)}}) {
        geotest::CurvePtr p = Polyline({0, 0, 0}, {10, 0, 0}, c.nKnot);
        AX_ELEMENT* pzEdge = m_zFactory.CreateEdgeAndVertex(m_adTol, p.get(), nullptr, nullptr, nullptr);
        ASSERT_NE(nullptr, pzEdge);
        int bDivide = -1, nParam = -1;
        double* pd = nullptr;
        ASSERT_EQ(0, ax_CheckToDivideEdgeUsingNumOfEdgePntsForVIDOR(pzEdge, &bDivide, &nParam, &pd));
        EXPECT_EQ(c.bDivide, bDivide) << c.nKnot;
        EXPECT_EQ(c.bDivide, nParam) << c.nKnot;
        EXPECT_DOUBLE_EQ(c.dParam, TakeOne(pd)) << c.nKnot;
        // Without the array the decision is the same.
        ASSERT_EQ(0, ax_CheckToDivideEdgeUsingNumOfEdgePntsForVIDOR(pzEdge, &bDivide, &nParam, nullptr));
        EXPECT_EQ(c.bDivide, bDivide);
    }
    int bDivide = 0, nParam = 0;
    EXPECT_EQ(1, ax_CheckToDivideEdgeUsingNumOfEdgePntsForVIDOR(nullptr, &bDivide, &nParam, nullptr));
}

// 462 words or more divide: in the direction with more control points (v
// on a tie), unless the patch is more than ten times longer the other way;
// a surface of lower order is raised first, which keeps its knot values.
TEST_F(HeavyElementTest, TrimmedSurfaceFromFourHundredSixtyTwoWords)
{
    struct Case {
        int iOrder, nu, nv;
        double sx, sy;
        int bU, bV;
        double dParam;
    };
    const Case acCase[] = {
        {4, 20, 23, 1, 1, 0, 0, -1.0},               // 460 words
        {4, 21, 22, 1, 1, 0, 1, Square(11, 22)},      // 462, more points in v
        {4, 22, 21, 1, 1, 1, 0, Square(11, 22)},      // 462, more points in u
        {4, 22, 21, 1, 20, 0, 1, Square(10, 21)},     // long in v turns u into v
        {4, 21, 22, 20, 1, 1, 0, Square(10, 21)},     // long in u turns v into u
        {4, 2, 231, 1, 1, 0, 1, Square(115, 231)},    // a single span counts 2
        {2, 21, 22, 1, 1, 0, 1, Square(11, 22)},      // raised from order 2
        {3, 21, 21, 1, 1, 0, 0, -1.0},                // 441
    };
    for (const Case& c : acCase) {
        geotest::SurfacePtr p = PlanePatch(c.iOrder, c.nu, c.nv, c.sx, c.sy);
        AX_ELEMENT* pzTSur = bftest::FactoryTSur(p);
        ASSERT_NE(nullptr, pzTSur);
        int bDivide = -1, bU = -1, bV = -1;
        double* pdU = nullptr;
        double* pdV = nullptr;
        ASSERT_EQ(0, ax_CheckToDivideSurfaceUsingNumOfTSurPntsForVIDOR(pzTSur, &bDivide, &bU, &pdU, &bV, &pdV));
        EXPECT_EQ(c.bU || c.bV, bDivide) << c.nu << " x " << c.nv;
        EXPECT_EQ(c.bU, bU) << c.nu << " x " << c.nv << " " << c.sx << " x " << c.sy;
        EXPECT_EQ(c.bV, bV) << c.nu << " x " << c.nv << " " << c.sx << " x " << c.sy;
        EXPECT_DOUBLE_EQ(c.bU ? c.dParam : -1.0, TakeOne(pdU));
        EXPECT_DOUBLE_EQ(c.bV ? c.dParam : -1.0, TakeOne(pdV));
    }
    int b = 0;
    EXPECT_EQ(11, ax_CheckToDivideSurfaceUsingNumOfTSurPntsForVIDOR(nullptr, &b, &b, nullptr, &b, nullptr));
}

// The rectangle [0, 2] x [0, 1] on a plane parameterised (x / 2, y): its
// loop of single-span edges, nLeft on the side x = 0, nRight on x = 2 and
// nSide along each of the long sides.
class HeavyFaceTest : public HeavyElementTest {
protected:
    AX_ELEMENT* BuildFace(int nLeft, int nRight, int nSide)
    {
        std::vector<Point3> vPoint;
        auto Side = [&](const Point3& a, const Point3& b, int n) {
            for (int i = 0; i < n; ++i) {
                const double t = double(i) / n;
                vPoint.push_back({a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), 0.0});
            }
        };
        Side({0, 0, 0}, {2, 0, 0}, nSide);
        Side({2, 0, 0}, {2, 1, 0}, nRight);
        Side({2, 1, 0}, {0, 1, 0}, nSide);
        Side({0, 1, 0}, {0, 0, 0}, nLeft);
        std::vector<AX_ELEMENT*> vEdge;
        AX_ELEMENT* pzFirst = nullptr;
        AX_ELEMENT* pzPrev = nullptr;
        const size_t n = vPoint.size();
        for (size_t i = 0; i < n; ++i) {
            geotest::CurvePtr p = geotest::Line(vPoint[i], vPoint[(i + 1) % n]);
            AX_ELEMENT* pzEdge =
                m_zFactory.CreateEdgeAndVertex(m_adTol, p.get(), pzPrev, i + 1 == n ? pzFirst : nullptr, nullptr);
            AX_ELEMENT* pzStart = nullptr;
            AX_ELEMENT* pzEnd = nullptr;
            EXPECT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd));
            if (i == 0)
                pzFirst = pzStart;
            pzPrev = pzEnd;
            vEdge.push_back(pzEdge);
        }
        const std::vector<int> vDir(n, 1);
        geotest::SurfacePtr s = geotest::Plane({0, 0, 0}, {2, 0, 0}, {0, 1, 0});
        return m_zFactory.CreateTrimmedFaceWithPrototype(s.get(), static_cast<int>(n), vEdge.data(), vDir.data(),
                                                         nullptr, nullptr, nullptr);
    }
};

// Each edge weighs 4. The face is long in u, so it is cut in u, at the
// word-weighted centre of the edges' UV boxes: with one edge at u = 0, r at
// u = 1 and b centred on u = 0.5 along each long side, u = (r + b) / (1 + r
// + 2 b).
TEST_F(HeavyFaceTest, LoopOverSevenHundredFiftyWordsIsCutAtItsCentre)
{
    struct Case {
        int nLeft, nRight, nSide;
        int bDivide;
        double dU;
    };
    for (const Case& c : {Case{46, 46, 46, 0, -1.0}, Case{1, 30, 80, 1, 110.0 / 191.0},
                          Case{47, 47, 47, 1, 0.5}}) {
        AX_ELEMENT* pzFace = BuildFace(c.nLeft, c.nRight, c.nSide);
        ASSERT_NE(nullptr, pzFace);
        int bDivide = -1, bU = -1, bV = -1;
        double* pdU = nullptr;
        double* pdV = nullptr;
        ASSERT_EQ(0, ax_CheckToDivideFaceUsingNumOfLoopPntsForVIDOR(pzFace, &bDivide, &bU, &pdU, &bV, &pdV));
        EXPECT_EQ(c.bDivide, bDivide) << c.nRight;
        EXPECT_EQ(c.bDivide, bU) << c.nRight;
        EXPECT_EQ(0, bV);
        EXPECT_NEAR(c.dU, TakeOne(pdU), 1e-9) << c.nRight;
        EXPECT_EQ(nullptr, pdV);
    }
    int b = 0;
    EXPECT_EQ(1, ax_CheckToDivideFaceUsingNumOfLoopPntsForVIDOR(nullptr, nullptr, &b, nullptr, &b, nullptr));
}

// Loops are weighed one by one: two loops of 736 words stay; a second loop
// of 764 words is the heavy one, and its centre is the cut.
TEST_F(HeavyFaceTest, EachLoopIsWeighedOnItsOwn)
{
    struct Case {
        int nLeft, nRight, nSide;
        int bDivide;
        double dU;
    };
    for (const Case& c : {Case{46, 46, 46, 0, -1.0}, Case{1, 30, 80, 1, 110.0 / 191.0}}) {
        AX_ELEMENT* pzFace = BuildFace(46, 46, 46);
        AX_ELEMENT* pzSecond = BuildFace(c.nLeft, c.nRight, c.nSide);
        ASSERT_NE(nullptr, pzFace);
        ASSERT_NE(nullptr, pzSecond);
        ASSERT_EQ(0, ax_CopyLoopToFace(pzFace, shapetest::LoopsOf(pzSecond).at(0)));
        ASSERT_EQ(2u, shapetest::LoopsOf(pzFace).size());
        int bDivide = -1, bU = -1, bV = -1;
        double* pdU = nullptr;
        ASSERT_EQ(0, ax_CheckToDivideFaceUsingNumOfLoopPntsForVIDOR(pzFace, &bDivide, &bU, &pdU, &bV, nullptr));
        EXPECT_EQ(c.bDivide, bDivide) << c.nRight;
        EXPECT_EQ(c.bDivide, bU) << c.nRight;
        EXPECT_NEAR(c.dU, TakeOne(pdU), 1e-9) << c.nRight;
    }
}

} // namespace
