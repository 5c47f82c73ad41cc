// Knot insertion between fitting trials, worked by hand: insertion
// parameters from runs of gap-table points beyond a threshold, knots placed
// in patches of known width (planes over [0, 1] and over [2, 4]), and the
// whole step with its stop flag.
#include "vuq_geometry/interface/fitting/st_CheckDistances.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nf/nf_elevate.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using geotest::SurfacePtr;

// A gap table over caller-owned arrays: (u, v, gap) per point.
struct HandTable {
    explicit HandTable(const std::vector<std::array<double, 3>>& vPoint)
    {
        for (const auto& p : vPoint) {
            uv.insert(uv.end(), {p[0], p[1]});
            gap.push_back(p[2]);
        }
        gm_InitializeGapTable(&z);
        z.count = static_cast<int32_t>(gap.size());
        z.uvs = uv.data();
        z.slot6 = gap.data();
    }
    std::vector<double> uv, gap;
    GR_GAP_TABLE z;
};

// The plane x = u, y = v scaled by dSize in u, over [u0, u1] x [0, 1].
SurfacePtr st_Plane(double dSize, double u0 = 0.0, double u1 = 1.0)
{
    const double adCpnt[16] = {0, 0, 0, 1, 0, 1, 0, 1, dSize, 0, 0, 1, dSize, 1, 0, 1};
    const double adU[4] = {u0, u0, u1, u1}, adV[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(2, 2, 2, 2, adCpnt, adU, adV, &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 0);
    return SurfacePtr(pz);
}

struct Params {
    int rc = -7;
    std::vector<double> u, v;
};

Params st_Create(const HandTable& h, const NF_SURFACE* pz, double dThreshold)
{
    const double adTol[3] = {1e-6, 1e-12, 1e-4};
    Params r;
    int32_t nU = -7, nV = -7;
    double* pdU = nullptr;
    double* pdV = nullptr;
    r.rc = st_CreateInsertParam(adTol, dThreshold, pz, &h.z, &nU, &pdU, &nV, &pdV);
    if (r.rc == 0) {
        r.u.assign(pdU, pdU + nU);
        r.v.assign(pdV, pdV + nV);
    }
    void* p = pdU;
    ax_free(&p);
    p = pdV;
    ax_free(&p);
    return r;
}

// Points k = 0 .. 2 nRun - 1 at u = 0.01 k, v = 0.5, every even one beyond.
std::vector<std::array<double, 3>> st_Alternating(int nRun)
{
    std::vector<std::array<double, 3>> v;
    for (int k = 0; k < 2 * nRun; ++k)
        v.push_back({0.01 * k, 0.5, k % 2 == 0 ? 2.0 : 0.0});
    return v;
}

TEST(FitInsertParam, RunsOfPointsBeyondTheThreshold)
{
    SurfacePtr p = st_Plane(1.0);
    struct Case {
        const char* name;
        std::vector<std::array<double, 3>> table;
        std::vector<double> u, v;
    };
    const Case aCase[] = {
        {"none beyond", {{0.1, 0.1, 1.0}, {0.2, 0.1, 0.5}}, {}, {}},
        {"run of two", {{0.1, 0.1, 0}, {0.2, 0.1, 2}, {0.3, 0.2, 2}, {0.4, 0.2, 0}}, {0.25}, {0.15}},
        // The larger of the first two gaps is the second: interval (2, 3).
        {"run of three", {{0.1, 0.5, 0}, {0.2, 0.5, 2}, {0.3, 0.5, 3}, {0.4, 0.5, 2.5}, {0.5, 0.5, 0}}, {0.35}, {0.5}},
        {"lone point, same u", {{0.5, 0.1, 0}, {0.5, 0.2, 2}, {0.5, 0.4, 0}}, {}, {0.3}},
        {"0.4 is no jump", {{0.0, 0.5, 2}, {0.4, 0.5, 2}}, {0.2}, {0.5}},
        {"0.4000001 is a jump", {{0.0, 0.5, 2}, {0.4000001, 0.5, 2}}, {0.20000005, 0.20000005}, {}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.name);
        const Params r = st_Create(HandTable(c.table), p.get(), 1.0);
        ASSERT_EQ(0, r.rc);
        ASSERT_EQ(c.u.size(), r.u.size());
        ASSERT_EQ(c.v.size(), r.v.size());
        for (size_t k = 0; k < c.u.size(); ++k)
            EXPECT_NEAR(c.u[k], r.u[k], 1e-15);
        for (size_t k = 0; k < c.v.size(); ++k)
            EXPECT_NEAR(c.v[k], r.v[k], 1e-15);
    }
    // Lone points count while there are fewer than 15 runs.
    const Params r14 = st_Create(HandTable(st_Alternating(14)), p.get(), 1.0);
    EXPECT_EQ(14u, r14.u.size());
    EXPECT_NEAR(0.005, r14.u[0], 1e-15);  // only the interval after point 0
    EXPECT_EQ(0u, r14.v.size());
    const Params r15 = st_Create(HandTable(st_Alternating(15)), p.get(), 1.0);
    EXPECT_EQ(0u, r15.u.size());
}

double st_InsertedKnot(const NF_SURFACE* pz)
{
    return pz->uknot[4];  // order 4 after raising, one interior knot
}

TEST(FitInsertKnot, KnotsGoIntoWidePatchesTowardsTheParameter)
{
    struct Case {
        const char* name;
        double size, u0, u1;
        std::vector<double> params;
        int keepMid;
        double knot;
    };
    // tol0 = a = 0.001: patches wider than 0.2 move the knot towards the
    // nearest parameter, kept 0.3 of the span from its ends.
    const Case aCase[] = {
        {"clamped to 0.3", 1000.0, 0.0, 1.0, {0.1}, 0, 0.3},
        {"at the parameter", 1000.0, 0.0, 1.0, {0.6}, 0, 0.6},
        {"the parameter nearest the middle", 1000.0, 0.0, 1.0, {0.1, 0.58, 0.35}, 0, 0.58},
        {"keep the middle", 1000.0, 0.0, 1.0, {0.1}, 1, 0.5},
        {"narrow patch: the middle", 0.1, 0.0, 1.0, {0.1}, 0, 0.5},
        {"on [2, 4], clamped", 1000.0, 2.0, 4.0, {2.2}, 0, 2.6},
        {"on [2, 4], at the parameter", 1000.0, 2.0, 4.0, {3.2}, 0, 3.2},
    };
    const double adTol[3] = {0.001, 1e-9, 0.001};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.name);
        NF_SURFACE* pz = st_Plane(c.size, c.u0, c.u1).release();
        const int iRc = st_InsertControlPoint(adTol, 0.001, 0, static_cast<int32_t>(c.params.size()),
                                              c.params.data(), c.keepMid, &pz);
        SurfacePtr p(pz);
        ASSERT_EQ(0, iRc);
        EXPECT_EQ(4, p->uord);
        EXPECT_EQ(5, p->ucpnt);
        EXPECT_NEAR(c.knot, st_InsertedKnot(p.get()), 1e-12);
    }
}

TEST(FitInsertKnot, PatchesNoWiderThanTwicePointToleranceTakeNoKnot)
{
    // tol0 = 0.25: a plane 0.5 wide is exactly 2 tol0.
    const double adTol[3] = {0.25, 1e-9, 0.001};
    const double t = 0.5;
    for (const double dSize : {0.5, 0.5000001}) {
        SCOPED_TRACE(dSize);
        // Order 3 in u: raised to 4 whether or not a knot goes in.
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        NF_SURFACE* pz = nullptr;
        SurfacePtr pPlane = st_Plane(dSize);
        ASSERT_EQ(0, nfDupNbf(&zTol, 0, 3, pPlane.get(), &pz));
        const int iRc = st_InsertControlPoint(adTol, 0.001, 0, 1, &t, 0, &pz);
        SurfacePtr p(pz);
        EXPECT_EQ(dSize > 0.5 ? 0 : -1, iRc);
        EXPECT_EQ(4, p->uord);
        EXPECT_EQ(dSize > 0.5 ? 5 : 4, p->ucpnt);
    }
    NF_SURFACE* pz = st_Plane(1.0).release();
    SurfacePtr p(pz);
    EXPECT_EQ(1, st_InsertControlPoint(adTol, 0.001, 2, 1, &t, 0, &pz));
}

TEST(FitInsertKnot, StepStopsOnlyWhenNoKnotWentIn)
{
    const double adTol[3] = {0.001, 1e-9, 0.001};
    SurfacePtr pPlane = st_Plane(1.0, 2.0, 4.0);
    // a = 0.01: points beyond 0.7 a = 0.007 count.
    NF_SURFACE* pzNew = nullptr;
    int bStop = -7;
    {
        HandTable h({{2.5, 0.5, 0.0069}, {3.0, 0.5, 0.001}});
        ASSERT_EQ(0, st_CheckDistances(adTol, 0.01, pPlane.get(), &h.z, 0, &pzNew, &bStop));
        EXPECT_EQ(nullptr, pzNew);
        EXPECT_EQ(1, bStop);
    }
    {
        // A lone point between two of the same u: only a v parameter, 0.3;
        // the patch, 1 wide, is not wider than 2 max(10 tol0, 100 a) = 2,
        // so the knot goes to its middle. u is raised to order 4 without a
        // knot.
        HandTable h({{3.0, 0.1, 0}, {3.0, 0.2, 0.008}, {3.0, 0.4, 0}});
        ASSERT_EQ(0, st_CheckDistances(adTol, 0.01, pPlane.get(), &h.z, 0, &pzNew, &bStop));
        SurfacePtr p(pzNew);
        ASSERT_TRUE(p);
        EXPECT_EQ(0, bStop);
        EXPECT_EQ(4, p->uord);
        EXPECT_EQ(4, p->ucpnt);
        EXPECT_EQ(4, p->vord);
        ASSERT_EQ(5, p->vcpnt);
        EXPECT_NEAR(0.5, p->vknot[4], 1e-12);
        EXPECT_DOUBLE_EQ(2.0, p->uknot[0]);
        EXPECT_DOUBLE_EQ(4.0, p->uknot[7]);
    }
    HandTable hEmpty({});
    EXPECT_EQ(1, st_CheckDistances(adTol, 0.01, pPlane.get(), &hEmpty.z, 0, &pzNew, &bStop));
}

} // namespace
