// Classification against the reference surface, with signs worked by hand:
// points above, below, on and beside the plane z = 0 (normal +z) and inside
// and outside a cylinder (normal outward); curves sampled along lines and
// polylines against the plane; the runs of boundary classes around a patch.
#include "vuq_intersect/surface_surface/st_ClassifyPoint.h"

#include "vuq_intersect/surface_surface/Ssi2RefSurfaceTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_utility/base/KxuException.h"

#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ssi2test::Point3;
using ssi2test::SurfacePtr;
using PC = vuq::KitSsi2Vertex::PointClass;

class ClassifyPointTest : public ssi2test::Ssi2Fixture {
protected:
    int Classify(NF_SURFACE* pzRef, const Point3& p, double dScale = -1.0, int* piPos = nullptr)
    {
        return vuq::st_ClassifyPoint(Option(), dScale, p.data(), nullptr, pzRef, false, nullptr, piPos);
    }
    // Degree 1 through the points, one span per leg over [0, n - 1].
    static geotest::CurvePtr Polyline(const std::vector<Point3>& vPoint)
    {
        std::vector<double> vCpnt, vKnot = {0.0};
        for (size_t i = 0; i < vPoint.size(); ++i) {
            vCpnt.insert(vCpnt.end(), {vPoint[i][0], vPoint[i][1], vPoint[i][2], 1.0});
            vKnot.push_back(static_cast<double>(i));
        }
        vKnot.push_back(static_cast<double>(vPoint.size() - 1));
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(2, static_cast<int32_t>(vPoint.size()), vCpnt.data(), vKnot.data(), 3, 0, &pz));
        if (pz != nullptr)
            pz->clsflg = 0;
        return geotest::CurvePtr(pz);
    }
};

TEST_F(ClassifyPointTest, PointsAgainstPlaneAndCylinder)
{
    const SurfacePtr pzPlane = ssi2test::PlaneZ(0.0), pzCyl = ssi2test::CylinderZ(1.0);
    struct Case {
        const char* acName;
        NF_SURFACE* pzRef;
        Point3 p;
        int iClass;
    };
    const std::vector<Case> vzCase = {
        {"above", pzPlane.get(), {0.5, -0.3, 0.2}, PC::PC_POSITIVE},
        {"below", pzPlane.get(), {0.5, -0.3, -0.2}, PC::PC_NEGATIVE},
        {"on", pzPlane.get(), {0.5, -0.3, 0.0005}, PC::PC_ON},
        // Exactly at dTol is off: the test is strict.
        {"at the tolerance", pzPlane.get(), {0.5, -0.5, 0.001}, PC::PC_POSITIVE},
        // Beyond the edge x = 2: the foot is on the boundary and the offset
        // (1, 0, 0.5) lies 63 degrees from the normal.
        {"beside", pzPlane.get(), {3.0, 0.0, 0.5}, PC::PC_UNDETERMINED},
        // 45 degrees from the normal: still above.
        {"beside, steep", pzPlane.get(), {2.5, 0.0, 0.6}, PC::PC_POSITIVE},
        {"outside the cylinder", pzCyl.get(), {2.0, 0.5, 0.3}, PC::PC_POSITIVE},
        {"inside the cylinder", pzCyl.get(), {0.3, -0.2, 0.3}, PC::PC_NEGATIVE},
        {"on the cylinder", pzCyl.get(), {0.6, 0.8, -0.4}, PC::PC_ON},
    };
    // The three ways to the foot: projection without a start, from a start
    // (u, v), and the global search of a spiral surface.
    const double adStart[2] = {0.5, 0.5};
    for (const Case& c : vzCase) {
        EXPECT_EQ(c.iClass, Classify(c.pzRef, c.p)) << c.acName;
        EXPECT_EQ(c.iClass, vuq::st_ClassifyPoint(Option(), -1.0, c.p.data(), adStart, c.pzRef, false, nullptr,
                                                  nullptr))
            << c.acName << " from a start";
        EXPECT_EQ(c.iClass, vuq::st_ClassifyPoint(Option(), -1.0, c.p.data(), nullptr, c.pzRef, true, nullptr,
                                                  nullptr))
            << c.acName << " as a spiral";
    }
    // 0.8 of the tolerance makes a point at 0.9 dTol off.
    EXPECT_EQ(PC::PC_ON, Classify(pzPlane.get(), {0, 0, 0.0009}));
    EXPECT_EQ(PC::PC_POSITIVE, Classify(pzPlane.get(), {0, 0, 0.0009}, 0.8));

    // The foot of the point beside the plane is on its u-maximum edge.
    int iPos = -1;
    double adFoot[2] = {-1, -1};
    EXPECT_EQ(PC::PC_UNDETERMINED, vuq::st_ClassifyPoint(Option(), -1.0, Point3{3.0, 0.0, 0.5}.data(), nullptr,
                                                         pzPlane.get(), false, adFoot, &iPos));
    const Point3 pFoot = ssi2test::At(pzPlane.get(), adFoot[0], adFoot[1]);
    EXPECT_NEAR(2.0, pFoot[0], 1e-6);
    EXPECT_NEAR(0.0, pFoot[1], 1e-6);
    EXPECT_NE(0, iPos);
}

TEST_F(ClassifyPointTest, BoundaryPositionCodes)
{
    const SurfacePtr pzPlane = ssi2test::PlaneZ(0.0);
    struct Case {
        double u, v;
        int iPos;
    };
    for (const Case& c : {Case{0.5, 0.5, 0}, Case{0, 0.5, 1}, Case{1, 0.5, 2}, Case{0.5, 0, 3}, Case{0.5, 1, 6},
                          Case{0, 0, 4}, Case{1, 0, 5}, Case{0, 1, 7}, Case{1, 1, 8}, Case{1e-5, 0.3, 1}}) {
        const double adUv[2] = {c.u, c.v};
        EXPECT_EQ(c.iPos, vuq::st_CalcUvSurfBoundaryPos(Option(), adUv, pzPlane.get())) << c.u << " " << c.v;
    }
}

TEST_F(ClassifyPointTest, VertexCarriesClassFootAndPosition)
{
    const SurfacePtr pzPlane = ssi2test::PlaneZ(0.0), pzCyl = ssi2test::CylinderZ(1.0);
    // The cylinder's point at u = 0 (angle 0), v = 0.75 (z = 0.5) lies
    // above the plane; at v = 0.5 on it.
    const double adUv[2] = {0.0, 0.75};
    const vuq::KitSsi2VertexPtr pzVtx = vuq::st_CreateSsi2Vertex(Option(), pzCyl.get(), adUv, pzPlane.get(), false);
    ASSERT_FALSE(pzVtx.IsNull());
    EXPECT_EQ(PC::PC_POSITIVE, pzVtx->m_iClass);
    EXPECT_EQ(0.0, pzVtx->m_adUvDiv[0]);
    EXPECT_EQ(0.75, pzVtx->m_adUvDiv[1]);
    const Point3 pFoot = ssi2test::At(pzPlane.get(), pzVtx->m_adUvRef[0], pzVtx->m_adUvRef[1]);
    EXPECT_NEAR(1.0, pFoot[0], 1e-6);
    EXPECT_NEAR(0.0, pFoot[1], 1e-6);
    EXPECT_EQ(0, pzVtx->m_iRefBoundaryPos);
    const double adOn[2] = {0.0, 0.5};
    EXPECT_EQ(PC::PC_ON, vuq::st_ClassifyPointOnSrf(Option(), pzCyl.get(), adOn, pzPlane.get(), false, nullptr,
                                                    nullptr));
}

TEST_F(ClassifyPointTest, CurvesBySamplePoints)
{
    const SurfacePtr pzPlane = ssi2test::PlaneZ(0.0);
    struct Case {
        const char* acName;
        std::vector<Point3> vPoint;
        int iClass;
        bool bInterfere, bMayInt;
    };
    const std::vector<Case> vzCase = {
        {"above", {{-1, 0, 0.5}, {1, 0, 0.5}}, vuq::CC_POSITIVE, false, false},
        {"below", {{-1, 0, -0.5}, {1, 0, -0.3}}, vuq::CC_NEGATIVE, false, false},
        {"in the plane", {{-1, 0, 0}, {1, 1, 0}}, vuq::CC_ON, true, false},
        // Samples 1, 0, 2: the crossing in the interior must be cut.
        {"crossing", {{-1, 0, 0.5}, {1, 0, -0.5}}, vuq::CC_NEED_SUBDIVIDE, true, true},
        // Samples 1, 1, 1, 2, 2: one change, so the middle sample decides;
        // the crossing shows in the may-intersect flag.
        {"crossing off a sample", {{-1, 0, 0.5}, {0, 0, 0.1}, {1, 0, -0.5}}, vuq::CC_POSITIVE, false, true},
        // Samples 0, 1, 1: meets the surface only at its start.
        {"from the plane up", {{0, 0, 0}, {1, 0, 1}}, vuq::CC_POSITIVE, true, false},
        // Samples 1, 1, 0, 1, 1; the middle one is off at 0.8 dTol: the
        // change count drops to 0 and the first pass's middle class stays.
        {"touching at 0.9 dTol", {{-1, 0, 0.5}, {0, 0, 0.0009}, {1, 0, 0.5}}, vuq::CC_ON, true, true},
        // Still on at 0.8 dTol: two changes remain.
        {"touching at 0.5 dTol", {{-1, 0, 0.5}, {0, 0, 0.0005}, {1, 0, 0.5}}, vuq::CC_NEED_SUBDIVIDE, true, true},
        // Samples 1, 0, 1, 1, 1: the touch near the start vanishes at 0.8.
        {"touching near the start", {{-1, 0, 0.5}, {-0.5, 0, 0.0009}, {0, 0, 0.5}, {1, 0, 0.5}},
         vuq::CC_POSITIVE, true, true},
        // Samples 1, 1, 3 (the last beyond the edge x = 2): the 3 becomes 1.
        {"running off the edge", {{0, 0, 0.5}, {4, 0, 0.5}}, vuq::CC_POSITIVE, false, false},
    };
    for (const Case& c : vzCase) {
        const geotest::CurvePtr pzCurve = Polyline(c.vPoint);
        ASSERT_TRUE(pzCurve);
        bool bInterfere = !c.bInterfere, bMayInt = !c.bMayInt;
        EXPECT_EQ(c.iClass, vuq::st_ClassifyNbcBySamplePoints(Option(), pzCurve.get(), pzPlane.get(), false,
                                                              &bInterfere, &bMayInt))
            << c.acName;
        EXPECT_EQ(c.bInterfere, bInterfere) << c.acName;
        EXPECT_EQ(c.bMayInt, bMayInt) << c.acName;
    }
    const geotest::CurvePtr pzLine = Polyline({{0, 0, 1}, {1, 0, 1}});
    bool b = false;
    QrvErrorLogScope zLog;
    EXPECT_THROW(vuq::st_ClassifyNbcBySamplePoints(Option(), pzLine.get(), pzPlane.get(), false, nullptr, &b),
                 KxuRuntimeError);
    EXPECT_TRUE(QrvErrorLogScope::Raised("pbFoundInterfere != NULL"));
}

TEST_F(ClassifyPointTest, PatchBoundaryRuns)
{
    using Groups = std::vector<std::pair<int, std::vector<int>>>;
    struct Case {
        std::array<int, 4> aeClass;
        bool bDrop;
        Groups vExpected;
    };
    const std::vector<Case> vzCase = {
        {{1, 1, 1, 1}, false, {{1, {0, 3, 1, 2}}}},
        // Loop order 0, 3, 1, 2; the first and last runs join.
        {{0, 2, 0, 1}, false, {{0, {2, 0}}, {1, {3}}, {2, {1}}}},
        // Classes 1 and 3 around the loop: with the drop, class 1 alone.
        {{1, 3, 3, 1}, false, {{1, {0, 3}}, {3, {1, 2}}}},
        {{1, 3, 3, 1}, true, {{1, {0, 3}}}},
        {{3, 1, 0, 1}, true, {{1, {3, 1}}, {0, {2}}}},
        // Both sides present: the undetermined run stays.
        {{1, 2, 3, 2}, true, {{1, {0}}, {2, {3, 1}}, {3, {2}}}},
        {{0, 1, 2, 0}, false, {{0, {0, 3}}, {1, {1}}, {2, {2}}}},
        {{0, 1, 0, 2}, false, {{0, {2, 0}}, {2, {3}}, {1, {1}}}},
    };
    for (const Case& c : vzCase) {
        std::vector<vuq::BoundaryGroup> vzGroup = {{9, {9}}};
        vuq::st_ClassifyPatchBoundaries(c.aeClass.data(), c.bDrop, &vzGroup);
        Groups vGot;
        for (const vuq::BoundaryGroup& z : vzGroup)
            vGot.push_back({z.m_eClass, z.m_viBoundary});
        EXPECT_EQ(c.vExpected, vGot) << c.aeClass[0] << c.aeClass[1] << c.aeClass[2] << c.aeClass[3] << c.bDrop;
    }
    QrvErrorLogScope zLog;
    const int aeClass[4] = {0, 0, 0, 0};
    EXPECT_THROW(vuq::st_ClassifyPatchBoundaries(aeClass, false, nullptr), KxuRuntimeError);
    EXPECT_TRUE(QrvErrorLogScope::Raised("pvzGroup != NULL"));
}

} // namespace
