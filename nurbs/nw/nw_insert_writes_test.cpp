// Knot insertion copies the unaffected knots and control points as blocks
// and stores points directly into a record already changed; a clean record
// and the two-number and three-number layouts go through the tracked
// accessors point by point. Either way the numbers are the same.
#include "nurbs/nw/nw_insert.h"

#include "nurbs/nw/nw_insert_testing.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

using namespace nwtest;

namespace {

struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using Owned = std::unique_ptr<NW_CURVE, CurveFree>;

int g_nHookCalls = 0;
void CountingHook(ZB_CHANGE_HEADER*)
{
    ++g_nHookCalls;
}

class InsertWrites : public ::testing::Test {
protected:
    void SetUp() override
    {
        erClear();
        g_nHookCalls = 0;
        m_pfSaved = zbSetGeomChangeHook(CountingHook);
    }
    void TearDown() override
    {
        zbSetGeomChangeHook(m_pfSaved);
        erClear();
    }
    ZB_GEOM_CHANGE_HOOK m_pfSaved = nullptr;
};

// A cubic with a double interior knot, and a quadratic with a triple one,
// rational; control points in the plane z = 0 so that a 2D twin holds the
// same numbers.
struct Source {
    const char* acName;
    int32_t nOrd;
    std::vector<double> vdKnot;
    int32_t nPoint;
};

const Source kSources[] = {
    {"rational cubic", 4, {0, 0, 0, 0, 0.3, 0.3, 0.6, 0.8, 1, 1, 1, 1}, 8},
    {"rational quadratic", 3, {0, 0, 0, 0.25, 0.5, 0.5, 0.5, 1, 1, 1}, 7},
};

Owned Build(const Source& z, int32_t nDim)
{
    std::vector<std::array<double, 4>> v;
    for (int32_t i = 0; i < z.nPoint; ++i)
        v.push_back({1.0 * i, std::sin(0.9 * i), 0.0, 1.0 + 0.3 * std::cos(1.7 * i)});
    return Owned(Curve(z.nOrd, v, z.vdKnot, nDim, 1));
}

Owned Target(const NW_CURVE* pzSource, int32_t r)
{
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwAlcNbs2(pzSource->mord, pzSource->ncpnt + r, pzSource->dim, pzSource->ratflg, &pz));
    return Owned(pz);
}

// Knots and homogeneous points, as bytes.
::testing::AssertionResult SameCurve(const NW_CURVE* a, const NW_CURVE* b)
{
    if (a->mord != b->mord || a->ncpnt != b->ncpnt)
        return ::testing::AssertionFailure() << "sizes differ";
    if (std::memcmp(a->knot, b->knot, sizeof(double) * (a->mord + a->ncpnt)) != 0)
        return ::testing::AssertionFailure() << "knots differ";
    for (int32_t i = 0; i < a->ncpnt; ++i) {
        const std::array<double, 4> p = Point(a, i), q = Point(b, i);
        // z is implied in a 2D layout; x, y and w are stored in both.
        for (int c : {0, 1, 3}) {
            if (std::memcmp(&p[c], &q[c], sizeof(double)) != 0)
                return ::testing::AssertionFailure() << "point " << i << " component " << c << ": " << p[c] << " vs "
                                                     << q[c];
        }
    }
    return ::testing::AssertionSuccess();
}

// Parameters on and between knots (multiple ones too), at both ends and
// just before the start.
const double kParams[] = {0.0, 1e-9, 0.1, 0.3, 0.45, 0.5, 0.6, 0.75, 0.8, 0.999, 1.0, -0.4e-12};

} // namespace

TEST_F(InsertWrites, DirectAndTrackedWritesGiveTheSameCurve)
{
    for (const Source& zSource : kSources) {
        SCOPED_TRACE(zSource.acName);
        Owned src = Build(zSource, 3);
        Owned flat = Build(zSource, 2);
        for (double t : kParams) {
            for (int32_t r = 1; r <= zSource.nOrd - 1; ++r) {
                SCOPED_TRACE(testing::Message() << "t " << t << ", r " << r);
                Owned direct = Target(src.get(), r);
                ASSERT_EQ(0, nwInsNts2(&kTol, t, r, src.get(), direct.get()));

                // A clean record is written through the tracked accessors and
                // tells its owner of the change once.
                Owned tracked = Target(src.get(), r);
                nwSetChangeFlag(tracked.get(), 0);
                g_nHookCalls = 0;
                ASSERT_EQ(0, nwInsNts2(&kTol, t, r, src.get(), tracked.get()));
                EXPECT_EQ(1, g_nHookCalls);
                EXPECT_TRUE(SameCurve(direct.get(), tracked.get()));

                // The same insertion again changes nothing: no notice.
                nwSetChangeFlag(tracked.get(), 0);
                g_nHookCalls = 0;
                ASSERT_EQ(0, nwInsNts2(&kTol, t, r, src.get(), tracked.get()));
                EXPECT_EQ(0, g_nHookCalls);
                EXPECT_TRUE(SameCurve(direct.get(), tracked.get()));

                Owned flatTarget = Target(flat.get(), r);
                ASSERT_EQ(0, nwInsNts2(&kTol, t, r, flat.get(), flatTarget.get()));
                EXPECT_TRUE(SameCurve(direct.get(), flatTarget.get())) << "2D layout";

                if (r == 1) {
                    NW_CURVE* pzWork = nullptr;
                    ASSERT_EQ(0, nwCpyNbs(src.get(), &pzWork));
                    int32_t iIndex = 0;
                    ASSERT_EQ(0, nwInsNt(&kTol, t, &iIndex, &pzWork));
                    Owned single(pzWork);
                    EXPECT_TRUE(SameCurve(direct.get(), single.get())) << "nwInsNt";
                    ASSERT_EQ(0, nwCpyNbs(flat.get(), &pzWork));
                    ASSERT_EQ(0, nwInsNt(&kTol, t, &iIndex, &pzWork));
                    Owned flatSingle(pzWork);
                    EXPECT_TRUE(SameCurve(direct.get(), flatSingle.get())) << "nwInsNt, 2D layout";
                }
            }
        }
    }
    EXPECT_EQ(0, StackSize());
}

TEST_F(InsertWrites, NothingInsertedIntoTheCurveItself)
{
    Owned c = Build(kSources[0], 3);
    NW_CURVE* pzCopy = nullptr;
    ASSERT_EQ(0, nwCpyNbs(c.get(), &pzCopy));
    Owned before(pzCopy);
    ASSERT_EQ(0, nwInsNts2(&kTol, 0.45, 0, c.get(), c.get()));
    EXPECT_TRUE(SameCurve(before.get(), c.get()));
}

// Threads insert knots from one source curve into targets of their own.
TEST(InsertWritesThread, ConcurrentInsertionsFromOneSource)
{
    Owned src = Build(kSources[0], 3);
    std::vector<double> vT;
    for (int i = 0; i < 64; ++i)
        vT.push_back((i + 0.5) / 64.0);
    std::vector<Owned> vExpected;
    for (double t : vT) {
        vExpected.push_back(Target(src.get(), 1));
        ASSERT_EQ(0, nwInsNts2(&kTol, t, 1, src.get(), vExpected.back().get()));
    }
    std::atomic<int> nMismatch{0};
    std::vector<std::thread> vThread;
    for (int k = 0; k < 4; ++k) {
        vThread.emplace_back([&, k] {
            Owned target = Target(src.get(), 1);
            for (int round = 0; round < 20; ++round) {
                for (size_t n = 0; n < vT.size(); ++n) {
                    const size_t i = (n * (2 * k + 1)) % vT.size();
                    if (nwInsNts2(&kTol, vT[i], 1, src.get(), target.get()) != 0 ||
                        !SameCurve(vExpected[i].get(), target.get()))
                        ++nMismatch;
                }
            }
        });
    }
    for (std::thread& t : vThread)
        t.join();
    EXPECT_EQ(0, nMismatch.load());
}
