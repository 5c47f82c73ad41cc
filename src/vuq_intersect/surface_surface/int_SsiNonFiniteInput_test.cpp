// Geometry with NaN, infinite or huge values is refused at the entries of
// both generations of the surface intersection and of the curve-curve
// search, with their illegal-input answers, promptly and with nothing
// handed out: the box searches below them are not made for such values.
#include "vuq_intersect/surface_surface/KitSsi2RefSurface.h"
#include "vuq_intersect/surface_surface/int_IntersectNurbsNurbs.h"
#include "vuq_intersect/surface_surface/int_Ssi2SurfSurfIntersect.h"
#include "vuq_intersect/surface_surface/int_SsiTree.h"
#include "vuq_intersect/surface_surface/int_SurfSurfIntersect2.h"

#include "vuq_intersect/surface_surface/SsiPairTestSupport.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>

namespace {

using namespace ssitest;

const P3 kX = {1, 0, 0}, kY = {0, 1, 0}, kZ = {0, 0, 1};
const double kSsiTol = 1e-3;

struct Bad {
    const char* acName;
    double d;
};
const Bad kaBad[] = {
    {"NaN", std::nan("")}, {"Infinity", std::numeric_limits<double>::infinity()}, {"Huge", 1e300}};

// Where a surface is damaged: a coordinate, a weight, a knot.
using Damage = std::function<void(NF_SURFACE*, double)>;
const struct {
    const char* acName;
    Damage fn;
} kaPlace[] = {
    {"Coordinate", [](NF_SURFACE* p, double d) { p->cpnt[4 * 3 + 1] = d; }},
    {"Weight", [](NF_SURFACE* p, double d) { p->cpnt[4 * 5 + 3] = d; }},
    {"Knot", [](NF_SURFACE* p, double d) { p->vknot[p->vord] = d; }},
};

class SsiNonFiniteInput : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 1.0));
    }
    // Two crossing cylinders; surface iBad damaged by fn.
    std::pair<Surface, Surface> Pair(int iBad, const Damage& fn, double d) const
    {
        Surface a = FromCylinder(aptest::Cylinder({0, 0, -2}, kZ, kX, 1.0, 0.0, 4.0));
        Surface b = FromCylinder(aptest::Cylinder({-2, 0, 0}, kX, kY, 0.8, 0.0, 4.0));
        fn(iBad == 0 ? a.get() : b.get(), d);
        return {std::move(a), std::move(b)};
    }
    QrvErrorLogScope m_zLog;
};

double MsSince(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

TEST_F(SsiNonFiniteInput, SurfacesAreRefusedByBothGenerations)
{
    for (const Bad& bad : kaBad)
        for (const auto& place : kaPlace)
            for (int iBad = 0; iBad < 2; ++iBad)
                for (int iGeneration = 1; iGeneration <= 2; ++iGeneration) {
                    SCOPED_TRACE(::testing::Message() << bad.acName << " " << place.acName << " in surface " << iBad
                                                      << ", generation " << iGeneration);
                    auto [a, b] = Pair(iBad, place.fn, bad.d);
                    NW_CURVE** apz = nullptr;
                    int n = -1;
                    m_zLog.Clear();
                    const auto t0 = std::chrono::steady_clock::now();
                    const int iRc = iGeneration == 1 ? int_SurfSurfIntersect(kTol, kSsiTol, a.get(), b.get(), &apz, &n)
                                                     : int_Ssi2SurfSurfIntersect(kTol, kSsiTol, a.get(), b.get(),
                                                                                 &apz, &n);
                    EXPECT_LT(MsSince(t0), 1000.0);
                    EXPECT_EQ(iGeneration == 1 ? 11 : 99, iRc);
                    EXPECT_EQ(0, n);
                    EXPECT_EQ(nullptr, apz);
                    EXPECT_TRUE(iGeneration == 1 ? m_zLog.Has("int_SurfSurfIntersect2", "Illegal input: non-finite")
                                                 : m_zLog.Raised("non-finite geometry"));
                }
}

// The caller's start point of the first generation, and the face data of
// the second, are geometry too.
TEST_F(SsiNonFiniteInput, StartPointsAndFaceDataAreRefused)
{
    for (const Bad& bad : kaBad) {
        SCOPED_TRACE(bad.acName);
        auto [a, b] = Pair(0, [](NF_SURFACE*, double) {}, 0.0);
        for (int k = 0; k < 7; ++k) {
            double adPnt[3] = {0.6, 0.8, 0.0}, adUv[4] = {0.1, 0.5, 0.2, 0.5};
            (k < 3 ? adPnt[k] : adUv[k - 3]) = bad.d;
            NW_CURVE** apz = nullptr;
            int n = -1;
            EXPECT_EQ(11, int_SurfSurfIntersect2(kTol, kSsiTol, -1.0, a.get(), b.get(), 1, 0, adPnt, adUv, &apz, &n))
                << k;
            EXPECT_EQ(0, n);
            EXPECT_EQ(nullptr, apz);
        }
        // A boundary point, then a trimming curve of either face.
        const double adGood[2] = {0.5, 0.5}, adBadPoint[2] = {0.5, bad.d};
        aptest::CurveHolder zGood, zBadCurve;
        {
            const double adP[8] = {1, 0, 0, 1, 0, 1, 0, 1};
            const double adK[4] = {0, 0, 1, 1};
            ASSERT_EQ(0, nwStNURB2(2, 2, adP, adK, 3, 0, &zGood.p));
            ASSERT_EQ(0, nwStNURB2(2, 2, adP, adK, 3, 0, &zBadCurve.p));
            zBadCurve.p->cpnt[4] = bad.d;
        }
        for (int k = 0; k < 4; ++k) {
            const bool bDiv = k % 2 == 0, bPoint = k < 2;
            NW_CURVE* const apzGood[1] = {zGood.p};
            NW_CURVE* const apzBad[1] = {zBadCurve.p};
            NW_CURVE** apz = nullptr;
            int n = -1;
            const int iRc = int_Ssi2SurfSurfIntersectWithFace(
                kTol, kSsiTol, a.get(), b.get(), 0, 1, bDiv && bPoint ? adBadPoint : adGood, 1,
                bDiv && !bPoint ? apzBad : apzGood, 1, !bDiv && bPoint ? adBadPoint : adGood, 1,
                !bDiv && !bPoint ? apzBad : apzGood, &apz, &n);
            EXPECT_EQ(99, iRc) << k;
            EXPECT_EQ(0, n);
            EXPECT_EQ(nullptr, apz);
        }
    }
}

// The curve-curve search of the first generation: a damaged curve meets
// nothing and its boxes never shrink; it is refused, not answered "apart".
TEST_F(SsiNonFiniteInput, CurvesAreRefusedByTheCurveSearch)
{
    for (const Bad& bad : kaBad)
        for (int iBad = 0; iBad < 2; ++iBad) {
            SCOPED_TRACE(::testing::Message() << bad.acName << " in curve " << iBad);
            aptest::CurveHolder az[2];
            for (int c = 0; c < 2; ++c) {
                const double y = 0.2 * c;
                const double adP[16] = {0, y - 1, 0, 1, 1, y + 1, 0, 1, 2, y - 1, 0, 1, 3, y + 1, 0, 1};
                const double adK[8] = {0, 0, 0, 0, 1, 1, 1, 1};
                ASSERT_EQ(0, nwStNURB2(4, 4, adP, adK, 3, 0, &az[c].p));
            }
            az[iBad].p->cpnt[5] = bad.d;
            double aadAnswer[8][2];
            int n = 8;
            m_zLog.Clear();
            const auto t0 = std::chrono::steady_clock::now();
            EXPECT_EQ(6, int_IntersectNurbsNurbs(kTol, az[0].p, az[1].p, &n, aadAnswer));
            EXPECT_LT(MsSince(t0), 100.0);
            EXPECT_EQ(0, n);
            EXPECT_TRUE(m_zLog.Has("df_ItNbNb", "/df_ItNbNb/  illegal input: non-finite"));
        }
}

// Below the entries, the box searches themselves end on a box that is not
// finite, with a failure, instead of splitting it for ever: the pair tree
// of the first generation and the reference-surface tree of the second.
TEST_F(SsiNonFiniteInput, BoxSearchesEndOnBoxesThatAreNotFinite)
{
    for (const Bad& bad : kaBad) {
        SCOPED_TRACE(bad.acName);
        auto [a, b] = Pair(1, kaPlace[0].fn, bad.d);
        SSIPair* pzFirst = nullptr;
        SSIPair* pzPairs = nullptr;
        int nPair = -1;
        auto t0 = std::chrono::steady_clock::now();
        EXPECT_NE(0, int_SsiTree(kTol, a.get(), b.get(), &pzFirst, &pzPairs, &nPair));
        EXPECT_LT(MsSince(t0), 1000.0);
        int_SsiTreeFree(&pzFirst, &pzPairs);
        const vuq::KitSsi2Option zOption(kTol, kSsiTol);
        vuq::KitSsi2RefSurface zTree(zOption, a.get(), nullptr, false, false);
        double adUv[2];
        t0 = std::chrono::steady_clock::now();
        EXPECT_ANY_THROW(zTree.RoughlyCalcOneSurfSurfIntPoint(zOption, b.get(), false, adUv));
        EXPECT_LT(MsSince(t0), 1000.0);
        m_zLog.Clear();
    }
}

} // namespace
