// Edge sequences built by hand from points on known intersections become
// curves whose samples project onto both surfaces within the tolerance.
#include "vuq_intersect/surface_surface/int_Ssi2CreateNbcFromEdgeSequence.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using geotest::Point3;
using geotest::SurfacePtr;
using vuq::KitSsi2Edge;
using vuq::KitSsi2EdgeList;
using vuq::KitSsi2Option;
using vuq::KitSsi2Vertex;
using vuq::KitSsi2VertexPtr;

// The sphere of radius r about the origin: u the full turn, v pole to pole.
SurfacePtr FullSphere(double r)
{
    std::vector<std::array<double, 3>> vU, vV;
    std::vector<double> vdKnotU, vdKnotV;
    // Each arc point carries its weight last and already multiplied in: a is (w cos, w sin, w) on
    // the unit circle, and m is the same with radius r over the half turn.
    geotest::ArcNet({0, 0, 0}, 1.0, 0.0, 2 * M_PI, 4, &vU, &vdKnotU);
    geotest::ArcNet({0, 0, 0}, r, -M_PI / 2, M_PI / 2, 2, &vV, &vdKnotV);
    std::vector<double> v;
    // The product of the two arcs turns the half circle about z. Divided by the weight a[2] *
    // m[2], x is (m[0] / m[2]) * (a[0] / a[2]), so for r = 2 the point at angle 0 on both arcs is
    // (2, 0, 0). v runs fastest here, as it does in the quarter cylinder's net.
    for (const auto& a : vU)
        for (const auto& m : vV)
            v.insert(v.end(), {m[0] * a[0], m[0] * a[1], m[1] * a[2], a[2] * m[2]});
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 3, static_cast<int>(vU.size()), static_cast<int>(vV.size()), v.data(), vdKnotU.data(),
                          vdKnotV.data(), &pz));
    if (pz != nullptr) {
        // EXPECT does not leave the function, so a failed nfStNURB gets this far and its null
        // pointer has to be passed over. By construction the surface closes in u, and its first
        // and last rows in v collapse onto the axis.
        geotest::SetFlags(pz, 1);
        pz->vratflg = 1;
        pz->uclsflg = 1;
        pz->vpolflg = 3;
    }
    return SurfacePtr(pz);
}

// The quarter cylinder y^2 + z^2 = r^2, y, z >= 0, x from x0 to x1.
SurfacePtr QuarterCylinderAlongX(double r, double x0, double x1)
{
    std::vector<std::array<double, 3>> vArc;
    std::vector<double> vKnot;
    geotest::ArcNet({0, 0, 0}, r, 0.0, M_PI / 2, 1, &vArc, &vKnot);
    std::vector<double> v;
    // x has to be multiplied by the weight because p[0] and p[1] already carry it: x = 3 at weight
    // 0.7 is stored as 2.1 and divides back to 3. The inner loop makes x the v direction, of order
    // 2 with two poles and hence four knots.
    for (const auto& p : vArc)
        for (double x : {x0, x1})
            v.insert(v.end(), {x * p[2], p[0], p[1], p[2]});
    const double adV[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 2, 3, 2, v.data(), vKnot.data(), adV, &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 1);
    return SurfacePtr(pz);
}

// Supplies the model and the tolerances, and both halves of a check: Chain turns points into the
// edge list for the call, and MaxGap, End and Dist measure the curve that comes back.
class Ssi2CreateNbcFromEdgeSequenceTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        // The base class goes first, since m_pzModel is used right after it. The 0.001 set below
        // equals m_dTol, which the options and the checks use.
        KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.001));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 1.0));
    }
    KitSsi2Option Option() const { return KitSsi2Option(m_adTol, m_dTol); }

    static std::array<double, 2> Foot(NF_SURFACE* pz, const Point3& p, double* pdDist = nullptr)
    {
        double adFoot[3], u = 0.0, v = 0.0, d = 0.0;
        // Only a return above zero counts as a failure; a negative one is accepted along with
        // zero.
        EXPECT_LE(nfSfPrp0(pz, p.data(), adFoot, &u, &v, &d, nullptr), 0);
        if (pdDist != nullptr)
            *pdDist = d;
        return {u, v};
    }
    // The chain through the points, each vertex with its foot points on
    // both surfaces; bClosed ends it at its first vertex.
    static KitSsi2EdgeList Chain(NF_SURFACE* pzDiv, NF_SURFACE* pzRef, const std::vector<Point3>& vPoint,
                                 bool bClosed)
    {
        std::vector<KitSsi2VertexPtr> vpzVertex;
        for (const Point3& p : vPoint) {
            // The vertex receives the two foot points and not p itself, so a point off the
            // surfaces lives on only as its feet. The divided surface comes first, as in the call
            // under test.
            const std::array<double, 2> aDiv = Foot(pzDiv, p), aRef = Foot(pzRef, p);
            vpzVertex.push_back(KitSsi2Vertex::Create(KitSsi2Vertex::PC_ON, aDiv.data(), aRef.data(), 0));
        }
        // Appends the same pointer and not a new vertex on the same spot: edges are joined by
        // sharing a vertex, so the last edge must end on the very one the first edge starts from.
        if (bClosed)
            vpzVertex.push_back(vpzVertex.front());
        KitSsi2EdgeList vpzEdge;
        // n vertices give n - 1 edges; fewer than two give an empty list.
        for (size_t i = 1; i < vpzVertex.size(); ++i)
            vpzEdge.push_back(KitSsi2Edge::Create(vpzVertex[i - 1], vpzVertex[i], false));
        return vpzEdge;
    }
    // Largest distance of 200 curve samples from the surface, by projection.
    double MaxGap(NW_CURVE* pzCurve, NF_SURFACE* pzSurf) const
    {
        const ZB_TOL zTol{m_adTol[0], m_adTol[1], m_adTol[2]};
        // A curve with ncpnt poles of order mord has ncpnt + mord knots, so this index is the last
        // one: 7 for four poles of order 4.
        const double t0 = pzCurve->knot[0], t1 = pzCurve->knot[pzCurve->ncpnt + pzCurve->mord - 1];
        double dMax = 0.0;
        for (int i = 0; i <= 200; ++i) {
            Point3 p{};
            // EXPECT is needed because ASSERT returns without a value and compiles only in void
            // functions.
            EXPECT_EQ(0, nwGtPtVc(&zTol, 0, t0 + (t1 - t0) * i / 200.0, pzCurve, p.data(), nullptr, nullptr));
            double d = 0.0;
            Foot(pzSurf, p, &d);
            dMax = std::max(dMax, d);
        }
        return dMax;
    }
    Point3 End(NW_CURVE* pzCurve, bool bLast) const
    {
        const ZB_TOL zTol{m_adTol[0], m_adTol[1], m_adTol[2]};
        const double t = bLast ? pzCurve->knot[pzCurve->ncpnt + pzCurve->mord - 1] : pzCurve->knot[0];
        Point3 p{};
        EXPECT_EQ(0, nwGtPtVc(&zTol, 0, t, pzCurve, p.data(), nullptr, nullptr));
        return p;
    }
    static double Dist(const Point3& a, const Point3& b)
    {
        return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
    }

    // Copied in this order into ZB_TOL for the evaluations here and handed to the options as one
    // array, so the checks and the call work to the same values.
    double m_adTol[3] = {1e-6, 1e-12, 1e-4};
    double m_dTol = 1e-3;
};

// One row of the table test. The surfaces are given as functions so that they are built inside the
// row's own trace, and a failed construction names its row. fGapDiv measures against fDiv and
// fGapRef against fRef, so whoever swaps the surfaces must swap the gaps too.
struct KnownCase {
    const char* acName;
    std::function<SurfacePtr()> fDiv, fRef;
    // The intersection at parameter s of [0, 1].
    std::function<Point3(double)> fPoint;
    // At least 2, because the points are spread at s = i / (nPoint - 1), which puts both s = 0 and
    // s = 1 into the chain.
    int nPoint;
    bool bClosed;
    // Distances from the two surfaces worked by hand, an independent check
    // of the projections.
    std::function<double(const Point3&)> fGapDiv, fGapRef;
};

TEST_F(Ssi2CreateNbcFromEdgeSequenceTest, HandBuiltSequencesBecomeCurvesOnBothSurfaces)
{
    // A sphere of radius 2 cut at z = 1 leaves a circle of radius sqrt(4 - 1).
    const double r3 = std::sqrt(3.0);
    const auto kPlaneHalf = [](const Point3& p) { return std::fabs(p[2] - 0.5); };
    const auto kCylinder2 = [](const Point3& p) { return std::fabs(std::hypot(p[0], p[1]) - 2.0); };
    const std::vector<KnownCase> vCase = {
        {"PlaneCylinderArc", [] { return geotest::Plane({-3, -3, 0.5}, {6, 0, 0}, {0, 6, 0}); },
         [] { return geotest::Cylinder({0, 0, 0}, 2.0, 0.0, M_PI, 0.0, 1.0, 2); },
         [](double s) {
             // Nine points over 2.5 rad stand 0.3125 rad apart. On radius 2 the chord between
             // neighbours leaves the arc by 2 * (1 - cos(0.15625)), about 0.024, so a plain
             // polyline would miss the tolerance of 0.001.
             const double a = 0.3 + 2.5 * s;
             return Point3{2 * std::cos(a), 2 * std::sin(a), 0.5};
         },
         9, false, kPlaneHalf, kCylinder2},
        {"PlaneCylinderOneChord", [] { return geotest::Plane({-3, -3, 0.5}, {6, 0, 0}, {0, 6, 0}); },
         [] { return geotest::Cylinder({0, 0, 0}, 2.0, 0.0, M_PI, 0.0, 1.0, 2); },
         [](double s) {
             // A single chord over 0.8 rad: its middle is 2 * (1 - cos(0.4)), about 0.16, away
             // from the arc, so the function has to find points between the two it is given.
             const double a = 0.5 + 0.8 * s;
             return Point3{2 * std::cos(a), 2 * std::sin(a), 0.5};
         },
         2, false, kPlaneHalf, kCylinder2},
        // The chord bulges on the divided surface: its midpoint is taken.
        {"CylinderPlaneOneChord", [] { return geotest::Cylinder({0, 0, 0}, 2.0, 0.0, M_PI, 0.0, 1.0, 2); },
         [] { return geotest::Plane({-3, -3, 0.5}, {6, 0, 0}, {0, 6, 0}); },
         [](double s) {
             const double a = 0.5 + 0.8 * s;
             return Point3{2 * std::cos(a), 2 * std::sin(a), 0.5};
         },
         2, false, kCylinder2, kPlaneHalf},
        {"CrossingCylinders", [] { return geotest::Cylinder({0, 0, 0}, 2.0, 0.0, M_PI / 2, -2.0, 2.0, 1); },
         [] { return QuarterCylinderAlongX(1.0, 0.0, 3.0); },
         [](double s) {
             // a is the angle round the unit cylinder along x; x then follows from the cylinder of
             // radius 2 about z. From 0.2 to 1.4 rad y and z stay positive and x lies between
             // sqrt(3) and 2, inside both patches.
             const double a = 0.2 + 1.2 * s;
             const double y = std::cos(a), z = std::sin(a);
             return Point3{std::sqrt(4.0 - y * y), y, z};
         },
         8, false, kCylinder2, [](const Point3& p) { return std::fabs(std::hypot(p[1], p[2]) - 1.0); }},
        {"SphereCutByAPlane", [] { return geotest::Plane({-3, -3, 1.0}, {6, 0, 0}, {0, 6, 0}); },
         [] { return FullSphere(2.0); },
         [r3](double s) {
             const double a = 0.4 + 2.2 * s;
             return Point3{r3 * std::cos(a), r3 * std::sin(a), 1.0};
         },
         7, false, [](const Point3& p) { return std::fabs(p[2] - 1.0); },
         [](const Point3& p) { return std::fabs(std::hypot(p[0], p[1], p[2]) - 2.0); }},
    };
    for (const KnownCase& c : vCase) {
        SCOPED_TRACE(c.acName);
        const SurfacePtr pzDiv = c.fDiv(), pzRef = c.fRef();
        std::vector<Point3> vPoint;
        for (int i = 0; i < c.nPoint; ++i)
            vPoint.push_back(c.fPoint(double(i) / (c.nPoint - 1)));
        KitSsi2EdgeList vpzEdge = Chain(pzDiv.get(), pzRef.get(), vPoint, c.bClosed);
        NW_CURVE* pzCurve = reinterpret_cast<NW_CURVE*>(&vpzEdge);  // must be nulled
        // Starts as false, so the true expected below must have been written by the call.
        bool bExact = false;
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, int_Ssi2CreateNbcFromEdgeSequence(Option(), vpzEdge, pzDiv.get(), pzRef.get(), nullptr,
                                                       &pzCurve, &bExact));
        ASSERT_NE(nullptr, pzCurve);
        // Takes the curve over at once, so that it is freed even when a later ASSERT leaves the
        // test.
        const geotest::CurvePtr zCurve(pzCurve);
        EXPECT_TRUE(bExact);
        EXPECT_LT(MaxGap(pzCurve, pzDiv.get()), m_dTol);
        EXPECT_LT(MaxGap(pzCurve, pzRef.get()), m_dTol);
        // It runs from the chain's first point to its last.
        EXPECT_LT(Dist(End(pzCurve, false), vPoint.front()), m_dTol);
        EXPECT_LT(Dist(End(pzCurve, true), vPoint.back()), m_dTol);
        // Its middle lies on the true intersection, not on a chord.
        const Point3 zMid = c.fPoint(0.5);
        // The curve's parameter at the true middle point is not known, so the nearest of the
        // samples stands for it.
        double dMid = 1e9;
        const ZB_TOL zTol{m_adTol[0], m_adTol[1], m_adTol[2]};
        for (int i = 0; i <= 400; ++i) {
            Point3 p{};
            ASSERT_EQ(0, nwGtPtVc(&zTol, 0, pzCurve->knot[0] + (pzCurve->knot[pzCurve->ncpnt + pzCurve->mord - 1] -
                                                                 pzCurve->knot[0]) * i / 400.0,
                                  pzCurve, p.data(), nullptr, nullptr));
            dMid = std::min(dMid, Dist(p, zMid));
            EXPECT_LT(c.fGapDiv(p), m_dTol);
            EXPECT_LT(c.fGapRef(p), m_dTol);
        }
        // On the longest arc, 5 units, evenly spaced samples are 0.0125 apart, so 0.02 leaves room
        // for uneven ones, while the middle of a single chord, 0.16 off, fails.
        EXPECT_LT(dMid, 0.02);
    }
}

// The arc is open, from 0.4 to 2.65 rad, inside the half cylinder's 0 to pi. The direction of
// single edges must not change which end the curve starts from.
TEST_F(Ssi2CreateNbcFromEdgeSequenceTest, ClosedCircleAndEdgesOfEitherDirection)
{
    const SurfacePtr pzDiv = geotest::Plane({-3, -3, 1.0}, {6, 0, 0}, {0, 6, 0});
    const SurfacePtr pzRef = geotest::Cylinder({0, 0, 0}, 2.0, 0.0, M_PI, 0.0, 2.0, 2);
    std::vector<Point3> vPoint;
    for (int i = 0; i < 6; ++i) {
        const double a = 0.4 + 0.45 * i;
        vPoint.push_back({2 * std::cos(a), 2 * std::sin(a), 1.0});
    }
    KitSsi2EdgeList vpzEdge = Chain(pzDiv.get(), pzRef.get(), vPoint, false);
    // Turn the first and a middle edge round: the shared vertices still
    // order the chain.
    for (size_t i : {size_t(0), size_t(2)}) {
        // Once edge 0 is turned, its first vertex is the chain's second point, so the start can be
        // told only as the vertex edge 1 does not share. Both vertices are read before the detach,
        // while the edge still holds them.
        const KitSsi2VertexPtr a = vpzEdge[i]->GetVertex(0), b = vpzEdge[i]->GetVertex(1);
        vpzEdge[i]->DetachFromVertices();
        vpzEdge[i] = KitSsi2Edge::Create(b, a, false);
    }
    NW_CURVE* pzCurve = nullptr;
    // pbExact is left at its default, so the call must also work without that output.
    ASSERT_EQ(0, int_Ssi2CreateNbcFromEdgeSequence(Option(), vpzEdge, pzDiv.get(), pzRef.get(), nullptr, &pzCurve));
    ASSERT_NE(nullptr, pzCurve);
    const geotest::CurvePtr zCurve(pzCurve);
    EXPECT_LT(Dist(End(pzCurve, false), vPoint.front()), m_dTol);
    EXPECT_LT(Dist(End(pzCurve, true), vPoint.back()), m_dTol);
    EXPECT_LT(MaxGap(pzCurve, pzRef.get()), m_dTol);
}

TEST_F(Ssi2CreateNbcFromEdgeSequenceTest, ClosedChainAndRepeatedVertices)
{
    const SurfacePtr pzDiv = geotest::Plane({-3, -3, 0.5}, {6, 0, 0}, {0, 6, 0});
    const SurfacePtr pzRef = geotest::FullCylinder({0, 0, 0}, 2.0, 0.0, 1.0);
    std::vector<Point3> vPoint;
    for (int i = 0; i < 12; ++i) {
        // Twelve spots 30 degrees apart; the closing edge runs from 6.06 to 6.58 rad and so passes
        // the full turn at 2 pi.
        const double a = 0.3 + 2 * M_PI * i / 12.0;
        vPoint.push_back({2 * std::cos(a), 2 * std::sin(a), 0.5});
        // A second vertex on the same spot: dropped before the curve is made.
        if (i == 4)
            vPoint.push_back(vPoint.back());
    }
    // Points 4 and 5 coincide, so edge 4 joins two different vertices with no length between them.
    KitSsi2EdgeList vpzEdge = Chain(pzDiv.get(), pzRef.get(), vPoint, true);
    NW_CURVE* pzCurve = nullptr;
    bool bExact = false;
    ASSERT_EQ(0, int_Ssi2CreateNbcFromEdgeSequence(Option(), vpzEdge, pzDiv.get(), pzRef.get(), nullptr, &pzCurve,
                                                   &bExact));
    ASSERT_NE(nullptr, pzCurve);
    const geotest::CurvePtr zCurve(pzCurve);
    EXPECT_TRUE(bExact);
    EXPECT_LT(MaxGap(pzCurve, pzDiv.get()), m_dTol);
    EXPECT_LT(MaxGap(pzCurve, pzRef.get()), m_dTol);
    EXPECT_LT(Dist(End(pzCurve, false), End(pzCurve, true)), m_dTol);

    // An edge taken off its vertices breaks the chain.
    vpzEdge[3]->DetachFromVertices();
    QrvErrorLogScope zLog;
    // zCurve still owns the first curve, so the pointer can be cleared for the second call without
    // a leak.
    pzCurve = nullptr;
    EXPECT_EQ(99, int_Ssi2CreateNbcFromEdgeSequence(Option(), vpzEdge, pzDiv.get(), pzRef.get(), nullptr, &pzCurve));
    EXPECT_EQ(nullptr, pzCurve);
}

// For planes z = 0 and z = 1 the two distances of a point add up to at least 1, so the two largest
// gaps together exceed 0.9 wherever the fallback runs.
TEST_F(Ssi2CreateNbcFromEdgeSequenceTest, ParallelPlanesGiveAnInexactFallbackThatIsLogged)
{
    // Nothing can be recomputed between planes a unit apart.
    const SurfacePtr pzDiv = geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 4, 0});
    const SurfacePtr pzRef = geotest::Plane({0, 0, 1}, {4, 0, 0}, {0, 4, 0});
    const std::vector<Point3> vPoint = {{1, 1, 0.5}, {2, 1.5, 0.5}, {3, 1, 0.5}};
    KitSsi2EdgeList vpzEdge = Chain(pzDiv.get(), pzRef.get(), vPoint, false);
    QrvErrorLogScope zLog;
    NW_CURVE* pzCurve = nullptr;
    // Starts as true, the opposite of the expected result, so the call has to write it.
    bool bExact = true;
    ASSERT_EQ(0, int_Ssi2CreateNbcFromEdgeSequence(Option(), vpzEdge, pzDiv.get(), pzRef.get(), nullptr, &pzCurve,
                                                   &bExact));
    ASSERT_NE(nullptr, pzCurve);
    const geotest::CurvePtr zCurve(pzCurve);
    EXPECT_FALSE(bExact);
    EXPECT_TRUE(QrvErrorLogScope::Has("int_Ssi2CreateNbcFromEdgeSequence", "inexact fallback curve"));
    // The fallback still joins the chain's ends, on one plane or between.
    EXPECT_GT(MaxGap(pzCurve, pzRef.get()) + MaxGap(pzCurve, pzDiv.get()), 0.9);
}

TEST_F(Ssi2CreateNbcFromEdgeSequenceTest, BrokenChainsAndMissingOutputsAreRefused)
{
    const SurfacePtr pzDiv = geotest::Plane({-3, -3, 0.5}, {6, 0, 0}, {0, 6, 0});
    const SurfacePtr pzRef = geotest::Cylinder({0, 0, 0}, 2.0, 0.0, M_PI, 0.0, 1.0, 2);
    std::vector<Point3> vPoint;
    for (int i = 0; i < 4; ++i)
        vPoint.push_back({2 * std::cos(0.5 + 0.4 * i), 2 * std::sin(0.5 + 0.4 * i), 0.5});
    KitSsi2EdgeList vpzEdge = Chain(pzDiv.get(), pzRef.get(), vPoint, false);
    // Edges 0 and 2 share no vertex. In the triple, edge 1 is entered by the vertex it shares with
    // edge 0 and would have to be left by its other one, which the repeated edge 0 does not have.
    const KitSsi2EdgeList vpzPair = {vpzEdge[0], vpzEdge[2]};
    const KitSsi2EdgeList vpzTriple = {vpzEdge[0], vpzEdge[1], vpzEdge[0]};
    struct Broken {
        // The lists live in the test body and outlast the loop. The message is matched with the
        // text raised, and for the empty list that is the asserted condition itself, so rewording
        // the assertion means changing it here.
        const KitSsi2EdgeList* pvpzEdge;
        const char* acMessage;
    };
    const KitSsi2EdgeList vpzEmpty;
    for (const Broken& b : {Broken{&vpzPair, "inconsistent sequence"}, Broken{&vpzTriple, "iVtx < 2"},
                            Broken{&vpzEmpty, "!vpzEdge.empty()"}}) {
        SCOPED_TRACE(b.acMessage);
        QrvErrorLogScope zLog;
        NW_CURVE* pzCurve = nullptr;
        EXPECT_EQ(99, int_Ssi2CreateNbcFromEdgeSequence(Option(), *b.pvpzEdge, pzDiv.get(), pzRef.get(), nullptr,
                                                        &pzCurve));
        EXPECT_EQ(nullptr, pzCurve);
        EXPECT_TRUE(QrvErrorLogScope::Raised(b.acMessage));
        EXPECT_TRUE(QrvErrorLogScope::Has("int_Ssi2CreateNbcFromEdgeSequence", ""));
    }
    QrvErrorLogScope zLog;
    // The chain is the unbroken one, so only the null output can cause this refusal.
    EXPECT_EQ(99, int_Ssi2CreateNbcFromEdgeSequence(Option(), vpzEdge, pzDiv.get(), pzRef.get(), nullptr, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Raised("ppzNbc != 0"));
}

} // namespace
