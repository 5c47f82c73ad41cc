#include "vuq_topology/shell_path_extrusion/KtpAreaCreator.h"

#include "vuq_topology/shell_path_extrusion/AreaCreatorTestSupport.h"

#include "mox_utility/base/KxuMemory.h"
#include "nurbs/zb/zb_construct.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using fmtest::P2;

// What CreateInnerBndCurves hands out, freed as its callers free it.
struct BndCurves {
    int n = -1;
    NW_CURVE** apz = nullptr;
    unsigned char* ab = nullptr;
    BndCurves() = default;
    BndCurves(const BndCurves&) = delete;
    BndCurves& operator=(const BndCurves&) = delete;
    ~BndCurves()
    {
        for (int i = 0; apz != nullptr && i < n; ++i)
            nwFreNbs(&apz[i]);
        MogFreeMemory(&apz);
        MogFreeMemory(&ab);
    }
    std::vector<P2> Points(int i) const
    {
        int32_t nCpt = 0, nKnot = 0;
        EXPECT_EQ(0, nwGetInt(apz[i], nullptr, &nCpt, &nKnot));
        std::vector<double> v(4 * static_cast<size_t>(nCpt));
        EXPECT_EQ(0, nwGetDbl(apz[i], v.data(), nullptr));
        std::vector<P2> vP;
        for (int k = 0; k < nCpt; ++k)
            vP.push_back({v[4 * k], v[4 * k + 1]});
        return vP;
    }
    std::vector<double> Knots(int i) const
    {
        int32_t nCpt = 0, nKnot = 0;
        EXPECT_EQ(0, nwGetInt(apz[i], nullptr, &nCpt, &nKnot));
        std::vector<double> v(static_cast<size_t>(nKnot));
        EXPECT_EQ(0, nwGetDbl(apz[i], nullptr, v.data()));
        return v;
    }
};

// Twice the signed area of a polygon.
double Area2(const std::vector<P2>& v)
{
    double d = 0.0;
    for (size_t i = 0; i < v.size(); ++i) {
        const P2& a = v[i];
        const P2& b = v[(i + 1) % v.size()];
        d += a[0] * b[1] - b[0] * a[1];
    }
    return d;
}

class InnerBndCurvesTest : public fmtest::FaceMeshFixture {
protected:
    // The square [0, 2]^2 of z = 0 (u = x / 2, v = y / 2) meshed as an
    // n x n grid counter-clockwise in UV, used by its shell with iDir.
    AX_ELEMENT* Square(int n, int iDir = 1)
    {
        AX_ELEMENT* pFace = AddPlaneFace({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, iDir);
        fmtest::AttachGrid(pFace, n, n);
        return pFace;
    }
    static void Run(actest::LevelAreaCreator& z, BndCurves* pz, bool bFlags = true)
    {
        z.CalcValueAll();
        z.CreateInnerBndCurves(&pz->n, &pz->apz, bFlags ? &pz->ab : nullptr);
    }
};

// All points good or none: nothing to separate.
TEST_F(InnerBndCurvesTest, UniformClassificationGivesNoCurve)
{
    for (double dLevel : {-1.0, 5.0}) {
        SCOPED_TRACE(dLevel);
        actest::LevelAreaCreator z(Square(2), 0, dLevel);
        BndCurves c;
        c.ab = reinterpret_cast<unsigned char*>(&c);  // must be overwritten
        Run(z, &c);
        EXPECT_EQ(0, c.n);
        EXPECT_EQ(nullptr, c.apz);
        EXPECT_EQ(nullptr, c.ab);
    }
}

// The band 0.7 < x < 1.3 across the square: two open curves at x = 0.7 and
// x = 1.3 (u = 0.35, 0.65), each from the bottom to the top side through
// one point per crossed mesh edge (five rows and four diagonals: edges two
// triangles share count once), on uniform knots; the good band lies on
// the right of both, and a face used against its surface gets the same
// curves the other way round. Each curve closes its own cycle with the
// boundary round the bad part beside it, counter-clockwise.
TEST_F(InnerBndCurvesTest, BandGivesTwoOpenCurvesBetweenBoundaryPoints)
{
    const actest::ValueFn fnBand = [](const double* p, const double*) { return 0.3 - std::fabs(p[0] - 1.0); };
    std::vector<std::vector<P2>> vvFirst;
    for (int iDir : {1, -1}) {
        SCOPED_TRACE(iDir);
        actest::LevelAreaCreator z(Square(4, iDir), fnBand);
        BndCurves c;
        Run(z, &c);
        ASSERT_EQ(2, c.n);
        std::vector<std::vector<P2>> vv;
        for (int i = 0; i < 2; ++i) {
            const std::vector<P2> v = c.Points(i);
            ASSERT_EQ(9u, v.size());
            const double u = v[0][0];
            EXPECT_TRUE(std::fabs(u - 0.35) < 1e-12 || std::fabs(u - 0.65) < 1e-12) << u;
            for (const P2& p : v)
                EXPECT_NEAR(u, p[0], 1e-12);
            EXPECT_NEAR(0.0, std::fabs(v.front()[1] - v.back()[1]) - 1.0, 1e-12) << "side to side";
            // Good on the right: up at u = 0.35, down at u = 0.65.
            const bool bUp = v.back()[1] > v.front()[1];
            EXPECT_EQ(bUp, (u < 0.5) == (iDir == 1));
            const std::vector<double> vKnot = c.Knots(i);
            const std::vector<double> vExpected = {0, 0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1, 1};
            ASSERT_EQ(vExpected.size(), vKnot.size());
            for (size_t k = 0; k < vKnot.size(); ++k)
                EXPECT_NEAR(vExpected[k], vKnot[k], 1e-15);
            vv.push_back(v);
        }
        if (iDir == 1) {
            vvFirst = vv;
        } else {
            // Same curves, reversed.
            for (const std::vector<P2>& v : vv) {
                bool bFound = false;
                for (const std::vector<P2>& w : vvFirst)
                    if (std::fabs(w.front()[0] - v.front()[0]) < 1e-12) {
                        EXPECT_NEAR(w.front()[1], v.back()[1], 1e-12);
                        EXPECT_NEAR(w.back()[1], v.front()[1], 1e-12);
                        bFound = true;
                    }
                EXPECT_TRUE(bFound);
            }
        }
        EXPECT_EQ(iDir == 1 ? 1 : 0, c.ab[0]);
        EXPECT_EQ(iDir == 1 ? 1 : 0, c.ab[1]);
    }
}

// With the band bad and the sides good, one cycle takes both curves and the
// bottom and top boundary between them: it runs round the bad band
// counter-clockwise; the same band used against the surface runs clockwise.
TEST_F(InnerBndCurvesTest, CycleJoinsCurvesByTheBoundaryBetweenThem)
{
    for (int iDir : {1, -1}) {
        SCOPED_TRACE(iDir);
        actest::LevelAreaCreator z(Square(4, iDir), [](const double* p, const double*) {
            return std::fabs(p[0] - 1.0) - 0.3;
        });
        BndCurves c;
        Run(z, &c);
        ASSERT_EQ(2, c.n);
        const std::vector<P2> a = c.Points(0), b = c.Points(1);
        // The end of each curve and the start of the other lie on the same
        // side of the square.
        EXPECT_NEAR(a.back()[1], b.front()[1], 1e-12);
        EXPECT_NEAR(b.back()[1], a.front()[1], 1e-12);
        std::vector<P2> vCycle = a;
        vCycle.insert(vCycle.end(), b.begin(), b.end());
        EXPECT_EQ(iDir == 1, Area2(vCycle) > 0);
        EXPECT_EQ(iDir == 1 ? 1 : 0, c.ab[0]);
        EXPECT_EQ(c.ab[0], c.ab[1]);
    }
}

// A good island inside the square gives one closed curve round it (first
// point = last point), clockwise so that the island lies on its right; its
// byte is its own turning sense. A hole of bad points in a good face, or a
// face used against its surface, turns the other way.
TEST_F(InnerBndCurvesTest, IslandGivesOneClosedCurve)
{
    struct Case {
        const char* acName;
        double dSign;  // +1: good inside the circle, -1: good outside
        int iDir;
    };
    for (const Case& k : {Case{"island", 1, 1}, Case{"hole", -1, 1}, Case{"island, face used against", 1, -1}}) {
        SCOPED_TRACE(k.acName);
        const double dSign = k.dSign;
        actest::LevelAreaCreator z(Square(8, k.iDir), [dSign](const double* p, const double*) {
            return dSign * (0.6 - std::hypot(p[0] - 1.0, p[1] - 1.0));
        });
        BndCurves c;
        Run(z, &c);
        ASSERT_EQ(1, c.n);
        const std::vector<P2> v = c.Points(0);
        ASSERT_GT(v.size(), 8u);
        EXPECT_EQ(v.front(), v.back());
        for (const P2& p : v) {
            const double r = std::hypot(2 * p[0] - 1.0, 2 * p[1] - 1.0);
            EXPECT_GT(r, 0.5);
            EXPECT_LT(r, 0.6 + 1e-12);
        }
        const double dArea = Area2(std::vector<P2>(v.begin(), v.end() - 1));
        EXPECT_EQ(dArea > 0 ? 1 : 0, c.ab[0]);
        EXPECT_EQ(k.dSign * k.iDir < 0, dArea > 0) << dArea;
    }
}

// Without the flag array the curves still come; the values must be
// calculated first, and the face must have one face use.
TEST_F(InnerBndCurvesTest, RequiresValuesAndOneFaceUse)
{
    AX_ELEMENT* pFace = Square(4);
    actest::LevelAreaCreator z(pFace, 0, 1.1);
    BndCurves c;
    {
        const QrvErrorLogScope zLog;
        EXPECT_THROW(z.CreateInnerBndCurves(&c.n, &c.apz, nullptr), KxuException);
        EXPECT_TRUE(QrvErrorLogScope::Raised("IsCalculated()"));
    }
    Run(z, &c, false);
    EXPECT_EQ(1, c.n);
    EXPECT_EQ(nullptr, c.ab);

    ASSERT_EQ(0, ax_addtfc(pFace, m_pShell, 1, nullptr));
    BndCurves d;
    const QrvErrorLogScope zLog;
    EXPECT_THROW(z.CreateInnerBndCurves(&d.n, &d.apz, &d.ab), KxuException);
    EXPECT_TRUE(QrvErrorLogScope::Has("KtpAreaCreator::CreateInnerBndCurves", "Invalid number of TFace"));
    EXPECT_EQ(-1, d.n);
    EXPECT_EQ(nullptr, d.apz);
}

// Two cells of a 2 x 2 grid that touch only at the centre: the boundary
// has two ways on from that point, which a walk along it cannot choose
// between, so the call refuses the mesh and hands out nothing.
TEST_F(InnerBndCurvesTest, RefusesABoundaryThatPinchesAtAPoint)
{
    AX_ELEMENT* pFace = AddPlaneFace({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}});
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pzSurface));
    AX_MESH* pz = fmtest::NewMesh(9, 4);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            fmtest::SetSurfacePoint(pz, 3 * j + i, pzSurface, 0.5 * i, 0.5 * j);
    const int32_t aiTri[12] = {0, 1, 4, 0, 4, 3, 4, 5, 8, 4, 8, 7};
    std::copy(aiTri, aiTri + 12, pz->aiPolygon);
    ASSERT_EQ(0, ax_UpdateFaceMesh(pFace, pz));
    actest::LevelAreaCreator z(pFace, 0, 0.5);
    z.CalcValueAll();
    BndCurves c;
    const QrvErrorLogScope zLog;
    EXPECT_THROW(z.CreateInnerBndCurves(&c.n, &c.apz, &c.ab), KxuException);
    EXPECT_TRUE(QrvErrorLogScope::Raised("mapNextBndVtx.emplace( from, to ).second"));
    EXPECT_EQ(-1, c.n);
    EXPECT_EQ(nullptr, c.apz);
    EXPECT_EQ(nullptr, c.ab);
}

} // namespace
