/*
 * Checks the rules for handling FitSurfaceData: how its arrays are allocated, filled, released and
 * deep-copied, how the record becomes a kernel surface, and what the small vector helpers return.
 * FillTraceable builds a reference surface whose numbers spell out their own indices, so a swapped
 * index gives a visibly wrong value. The copy and conversion tests take that surface, change a
 * field or compare what comes back. Records have no destructor, so the tests release them by hand,
 * while SurfaceOwner releases a kernel surface at the end of its scope.
 */
#include "vuq_mosaic/Dravok/records/srfit_Records.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ST_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Asked in a nested #if because a preprocessor without __has_feature could not parse the call as
// part of the outer condition.
#define ST_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef ST_ADDRESS_SANITIZER
#define ST_ADDRESS_SANITIZER 0
#endif

namespace {

// A clamped bilinear-in-v, quadratic-in-u surface: 4 x 3 control points,
// control point (i, j) at (i, j, 10 i + j) so that every entry is traceable.
void FillTraceable(FitSurfaceData* pz, bool bRational)
{
    // ASSERT_EQ needs a function returning void, and a failure leaves this helper alone, not the
    // test that called it.
    ASSERT_EQ(0, srfitAllocSurfData(4, 3, bRational ? 4 : 0, bRational ? 3 : 0, 2, 1, 7, 6, pz));
    pz->degreeU = 2;
    pz->degreeV = 2;
    // Both directions have degree 2, so the counts are 4 + 2 + 1 = 7 and 3 + 2 + 1 = 6 knots, with
    // each end value repeated 2 + 1 = 3 times.
    const double ku[7] = {0, 0, 0, 0.5, 1, 1, 1}, kv[6] = {0, 0, 0, 1, 1, 1};
    for (int i = 0; i < 7; ++i)
        pz->knotsU[i] = ku[i];
    for (int i = 0; i < 6; ++i)
        pz->knotsV[i] = kv[i];
    // Breakpoints and multiplicities must restate the knots: 3 + 1 + 3 = 7 over two spans in u, 3
    // + 3 = 6 over one span in v.
    pz->breakpointsU[0] = 0, pz->breakpointsU[1] = 0.5, pz->breakpointsU[2] = 1;
    pz->multiplicityU[0] = 3, pz->multiplicityU[1] = 1, pz->multiplicityU[2] = 3;
    pz->breakpointsV[0] = 0, pz->breakpointsV[1] = 1;
    pz->multiplicityV[0] = 3, pz->multiplicityV[1] = 3;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 4; ++i) {
            // Point (1, 2) has index 1 + 4 * 2 = 9, so it starts at ctrl[27] and its z is 12.
            double* p = pz->ctrl + 3 * (i + 4 * j);
            p[0] = i, p[1] = j, p[2] = 10 * i + j;
            // The weights run from 1.0 to 3.75 and are all different, so a misplaced weight cannot
            // go unnoticed.
            if (bRational)
                pz->weights[i + 4 * j] = 1.0 + 0.25 * (i + 4 * j);
        }
}

// Releases the surface also when a failed ASSERT leaves the test early.
struct SurfaceOwner {
    NF_SURFACE* p = nullptr;
    ~SurfaceOwner() { nfFreNbf(&p); }
};

} // namespace

TEST(SrfitRecords, AllocationRefusesEachBadCountInOrderAndLeavesTheRecordCleared)
{
    struct Case {
        const char* name;
        int32_t c[8]; // ctrlU, ctrlV, weightU, weightV, spanU, spanV, knotU, knotV
        int iRc;
    };
    // The codes do not follow the argument order: the weight counts are the third and fourth
    // arguments but give 7 and 8. The last row breaks ctrlCountU and spanCountU together and
    // expects 1, which fixes the order of the checks.
    const Case cases[] = {
        {"ctrlU", {0, 3, 0, 0, 1, 1, 6, 6}, 1},        {"ctrlV", {3, -1, 0, 0, 1, 1, 6, 6}, 2},
        {"spanU zero", {3, 3, 0, 0, 0, 1, 6, 6}, 3},   {"spanV", {3, 3, 0, 0, 1, 0, 6, 6}, 4},
        {"knotU", {3, 3, 0, 0, 1, 1, 0, 6}, 5},        {"knotV", {3, 3, 0, 0, 1, 1, 6, 0}, 6},
        {"weightU", {3, 3, -1, 0, 1, 1, 6, 6}, 7},     {"weightV", {3, 3, 0, -2, 1, 1, 6, 6}, 8},
        {"two faults: first wins", {0, 3, 0, 0, 0, 1, 6, 6}, 1},
    };
    for (const Case& c : cases) {
        FitSurfaceData z;
        EXPECT_EQ(c.iRc, srfitAllocSurfData(c.c[0], c.c[1], c.c[2], c.c[3], c.c[4], c.c[5], c.c[6], c.c[7], &z))
            << c.name;
        EXPECT_EQ(0, z.ctrlCountU) << c.name;
        EXPECT_EQ(nullptr, z.ctrl) << c.name;
        EXPECT_EQ(nullptr, z.knotsU) << c.name;
        EXPECT_EQ(0, srfitFreeSurfData(&z));
    }
}

TEST(SrfitRecords, AllocationZeroesArraysAndSetsWeightsToOne)
{
    FitSurfaceData z;
    ASSERT_EQ(0, srfitAllocSurfData(3, 2, 3, 2, 1, 1, 6, 4, &z));
    // 3 * 3 * 2 = 18 coordinates, and 3 * 2 = 6 weights below.
    for (int k = 0; k < 18; ++k)
        EXPECT_EQ(0.0, z.ctrl[k]);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(1.0, z.weights[k]);
    // Allocation leaves degrees and multiplicities at zero; whoever fills the record has to set
    // them.
    EXPECT_EQ(0, z.multiplicityU[0]);
    EXPECT_EQ(0, z.degreeU);
    srfitFreeSurfData(&z);

    // The record can be allocated again because freeing cleared it. One zero weight count is not
    // an error.
    ASSERT_EQ(0, srfitAllocSurfData(3, 2, 3, 0, 1, 1, 6, 4, &z));
    EXPECT_EQ(nullptr, z.weights); // no weights for a zero product
    srfitFreeSurfData(&z);
}

TEST(SrfitRecords, AllocationThatCannotBeHadThrowsInsteadOfReturningNull)
{
    // The library never tests for null; exhaustion and overflowing sizes must
    // end at the entry as an exception.
    EXPECT_THROW(srfitAllocArray<double>(-1), std::bad_alloc);
    // The largest count times 8 bytes does not fit in 64 bits, so the check has to throw before
    // srfitAllocArray multiplies.
    EXPECT_THROW(srfitAllocArray<double>(std::numeric_limits<int64_t>::max()), std::bad_alloc); // size overflows
#if !ST_ADDRESS_SANITIZER
    // The address sanitizer ends the process on a request this large instead
    // of letting malloc fail.
    EXPECT_THROW(srfitAllocArray<double>(int64_t(1) << 45), std::bad_alloc); // 256 TiB
    FitSurfaceData z;
    // Both counts are positive and pass the count checks, so the refusal arrives as an exception
    // and not as a return code.
    EXPECT_THROW(srfitAllocSurfData(INT32_MAX, INT32_MAX, 0, 0, 1, 1, 4, 4, &z), std::bad_alloc);
    EXPECT_EQ(nullptr, z.ctrl);
#endif
}

TEST(SrfitRecords, FreeReleasesNothingOfACorruptRecordAndClearsIt)
{
    int32_t aiMult[2] = {9, 9};
    // Each row shows one sign of a record that was never filled: a degree out of range, or a first
    // multiplicity of 9 where degree 2 allows at most 3.
    const struct {
        const char* name;
        int32_t degreeU;
        int32_t* multU;
    } cases[] = {{"degree 200", 200, nullptr}, {"degree -1", -1, nullptr}, {"first multiplicity above degree + 1", 2, aiMult}};
    for (const auto& c : cases) {
        FitSurfaceData z;
        z.degreeU = c.degreeU;
        z.degreeV = 1;
        z.multiplicityU = c.multU;
        // Pointers that must not be released: a stack array.
        z.knotsU = reinterpret_cast<double*>(aiMult);
        z.ctrlCountU = 5;
        // Getting past this call is a check in itself, since handing a stack address to the heap
        // is undefined.
        EXPECT_EQ(0, srfitFreeSurfData(&z)) << c.name;
        EXPECT_EQ(nullptr, z.knotsU) << c.name;
        EXPECT_EQ(0, z.ctrlCountU) << c.name;
        EXPECT_EQ(0, z.degreeU) << c.name;
    }
}

TEST(SrfitRecords, CopyIsDeepAndIndependent)
{
    FitSurfaceData a, b;
    FillTraceable(&a, true);
    ASSERT_EQ(0, srfitCopySurfData(&a, &b));
    EXPECT_EQ(2, b.degreeU);
    EXPECT_NE(a.ctrl, b.ctrl);
    for (int k = 0; k < 36; ++k)
        EXPECT_EQ(a.ctrl[k], b.ctrl[k]);
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(a.weights[k], b.weights[k]);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(a.breakpointsU[k], b.breakpointsU[k]);
        EXPECT_EQ(a.multiplicityU[k], b.multiplicityU[k]);
    }
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(a.knotsU[k], b.knotsU[k]);
    // The source is changed and released before the copy is read, so a shared array would show up
    // here.
    a.ctrl[5] = -1.0;
    srfitFreeSurfData(&a);
    EXPECT_EQ(10.0, b.ctrl[5]); // control point (1, 0): z = 10
    srfitFreeSurfData(&b);
}

TEST(SrfitRecords, KernelSurfaceTakesTheNetWithVRunningFastest)
{
    for (const bool bRational : {false, true}) {
        FitSurfaceData z;
        FillTraceable(&z, bRational);
        SurfaceOwner s;
        ASSERT_EQ(0, srfitMakeNurbsSurface(&z, 0, &s.p));
        int32_t ku = 0, kv = 0, nu = 0, nv = 0, mu = 0, mv = 0;
        nfGetInt(s.p, &ku, &kv, &nu, &nv, &mu, &mv);
        EXPECT_EQ(3, ku);
        EXPECT_EQ(4, nu);
        EXPECT_EQ(3, nv);
        std::vector<double> net(4 * 12), knu(7), knv(6);
        nfGetDbl(s.p, net.data(), knu.data(), knv.data());
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j) {
                // The record counts u fastest, the kernel v fastest. Point (2, 1) is 2 + 4 * 1 = 6
                // in the record and 3 * 2 + 1 = 7 here; its weight is 2.5 and its stored z is 2.5
                // * 21 = 52.5.
                const double* q = &net[4 * (3 * i + j)];
                const double w = bRational ? 1.0 + 0.25 * (i + 4 * j) : 1.0;
                EXPECT_DOUBLE_EQ(w, q[3]) << i << "," << j;
                EXPECT_DOUBLE_EQ(w * (10 * i + j), q[2]) << i << "," << j;
                EXPECT_DOUBLE_EQ(w * j, q[1]);
            }
        EXPECT_EQ(0.5, knu[3]);
        srfitFreeSurfData(&z);
    }
}

TEST(SrfitRecords, WeightsAreIgnoredUnlessBothCountsAreSet)
{
    FitSurfaceData z;
    FillTraceable(&z, true);
    z.weightCountU = 0; // counts 0 and n: polynomial
    SurfaceOwner s;
    ASSERT_EQ(0, srfitMakeNurbsSurface(&z, 0, &s.p));
    std::vector<double> net(48);
    nfGetDbl(s.p, net.data(), nullptr, nullptr);
    // The weight array still holds values up to 3.75, so ones throughout show that it was not
    // read.
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(1.0, net[4 * k + 3]);
    EXPECT_EQ(11.0, net[4 * (3 * 1 + 1) + 2]);
    // Restores the count the record was allocated with before it is released.
    z.weightCountU = 4;
    srfitFreeSurfData(&z);
}

TEST(SrfitRecords, InconsistentRecordIsRefusedBeforeTheKernelSeesIt)
{
    FitSurfaceData z;
    FillTraceable(&z, false);
    z.knotCountU = 8; // not ctrl + degree + 1
    SurfaceOwner s;
    EXPECT_EQ(3, srfitMakeNurbsSurface(&z, 0, &s.p));
    EXPECT_EQ(nullptr, s.p);
    z.knotCountU = 7;
    FitSurfaceData empty;
    // A default record has no arrays and zero counts, and it gets the same code as a wrong knot
    // count.
    EXPECT_EQ(3, srfitMakeNurbsSurface(&empty, 0, &s.p));
    srfitFreeSurfData(&z);
}

TEST(SrfitRecords, VectorHelpers)
{
    // The squared length is 1e-102, below the 1e-100 limit, so the vector counts as zero although
    // its length of 1e-51 is far above that limit.
    double v[3] = {1e-51, 0.0, 0.0};
    EXPECT_EQ(1, srfitNormalizeVector(v));
    EXPECT_EQ(0.0, v[0]);
    double w[3] = {3.0, 0.0, -4.0};
    EXPECT_EQ(0, srfitNormalizeVector(w));
    EXPECT_DOUBLE_EQ(-0.8, w[2]);

    const double a[3] = {1, 2, 3}, b[3] = {-2, 0, 5};
    double c[3];
    srfitCross(a, b, c);
    EXPECT_EQ(10.0, c[0]);
    EXPECT_EQ(-11.0, c[1]);
    EXPECT_EQ(4.0, c[2]);
    EXPECT_EQ(13.0, srfitDot(a, b));

    // A frame turned 90 degrees about z and moved: local and global round trip.
    const double origin[3] = {1, 2, 3}, axes[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    // Less the origin this is (0, 3, 4); its products with the three axis rows give the local
    // point (3, 0, 4).
    const double p[3] = {1, 5, 7};
    double l[3], g[3];
    srfitGlobalToLocal(p, origin, axes, l);
    EXPECT_DOUBLE_EQ(3.0, l[0]);
    EXPECT_DOUBLE_EQ(0.0, l[1]);
    EXPECT_DOUBLE_EQ(4.0, l[2]);
    srfitLocalToGlobal(l, origin, axes, g);
    for (int k = 0; k < 3; ++k)
        EXPECT_DOUBLE_EQ(p[k], g[k]);
}
