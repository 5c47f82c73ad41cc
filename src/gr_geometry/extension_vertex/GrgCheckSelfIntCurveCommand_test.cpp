// The self-intersection command: its pairs against the routine it runs,
// the drop of pairs next to the ends against the distances measured here,
// and the refusals.
#include "gr_geometry/extension_vertex/GrgCheckSelfIntCurveCommand.h"

#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"
#include "gr_geometry/routines/intersection/gr_IsSelfIntersectingCurve.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "nurbs/nw/nw_eval_testing.h"
#include "nurbs/zb/er_stack.h"
#include "ts_utility/ts_runtime.h"

#include <gtest/gtest.h>

#include <vector>

using namespace grtest;

namespace {

CurvePtr Cubic(const std::vector<V4>& v)
{
    const int n = static_cast<int>(v.size());
    std::vector<double> k(4, 0.0);
    for (int i = 1; i <= n - 4; ++i)
        k.push_back(double(i) / (n - 3));
    k.insert(k.end(), 4, 1.0);
    return MakeCurve(4, v, k);
}

V3 At(NW_CURVE* c, double t)
{
    V3 p{0, 0, 0};
    EXPECT_EQ(0, gr_gtptvc(kTol3, 0, t, c, p.data(), nullptr, nullptr));
    return p;
}

// Two loops: the first crosses far from both ends, the second crosses the
// curve a short way before its end.
CurvePtr TwoLoops()
{
    return Cubic({{0, 0, 0, 1},
                  {2, 0, 0, 1},
                  {2, 1, 0, 1},
                  {1, 1, 0, 1},
                  {1, -1, 0, 1},
                  {4, -1, 0, 1},
                  {4, 1, 0, 1},
                  {3, 1, 0, 1},
                  {3, -1.25, 0, 1}});
}

GrgCheckSelfIntCurveConfig Config(double dEndDist, uint8_t bDrop)
{
    GrgCheckSelfIntCurveConfig z;
    for (int k = 0; k < 3; ++k)
        z.adTol[k] = kTol3[k];
    z.dTol1 = 1e-6;
    z.dTol2 = 1.0;
    z.dEndDist = dEndDist;
    z.iMode = 0;
    z.bDropNearEnds = bDrop;
    return z;
}

class GrgSelfIntCommand : public ::testing::Test {
protected:
    ToleranceScope m_zTol;
    void SetUp() override { erClear(); }
    void TearDown() override { erClear(); }
};

} // namespace

// The routine's own pairs, unfiltered.
std::vector<double> Direct(NW_CURVE* c, const GrgCheckSelfIntCurveConfig& z)
{
    int32_t n = 0;
    TsArray<double> pd;
    EXPECT_EQ(0, gr_IsSelfIntersectingCurve(nullptr, z.adTol, z.dTol1, z.dTol2, c, z.dEndDist, z.iMode, &n, pd.Out()));
    return pd.p == nullptr ? std::vector<double>() : std::vector<double>(pd.p, pd.p + 2 * n);
}

std::vector<double> Pairs(const GrgCheckSelfIntCurveCommand& cmd)
{
    return cmd.m_nCount > 0 ? std::vector<double>(cmd.m_pdPairs, cmd.m_pdPairs + 2 * cmd.m_nCount)
                            : std::vector<double>();
}

TEST_F(GrgSelfIntCommand, PairsNextToTheEndsAreDroppedOnRequest)
{
    CurvePtr c = TwoLoops();
    const V3 S = At(c.get(), 0), E = At(c.get(), 1);
    // The second loop crosses 0.39 before the end: kept at 0.3, dropped at 0.5.
    const struct {
        double d;
        size_t nKeptWithDrop;
    } aCase[] = {{0.3, 2}, {0.5, 1}};
    for (const auto& k : aCase) {
        for (uint8_t bDrop = 0; bDrop <= 1; ++bDrop) {
            const GrgCheckSelfIntCurveConfig z = Config(k.d, bDrop);
            const std::vector<double> vAll = Direct(c.get(), z);
            ASSERT_EQ(4u, vAll.size()) << k.d;
            // Measured here: a pair goes when either of its points lies
            // within the distance of either end.
            std::vector<double> vExpect;
            for (size_t i = 0; i < vAll.size(); i += 2) {
                bool bNear = false;
                for (size_t j = i; j < i + 2; ++j) {
                    const V3 P = At(c.get(), vAll[j]);
                    bNear = bNear || Dist(P.data(), S.data()) < k.d || Dist(P.data(), E.data()) < k.d;
                }
                if (bDrop == 0 || !bNear)
                    vExpect.insert(vExpect.end(), {vAll[i], vAll[i + 1]});
            }
            EXPECT_EQ(bDrop != 0 ? 2 * k.nKeptWithDrop : 4u, vExpect.size()) << k.d;
            GrgCheckSelfIntCurveCommand cmd;
            cmd.m_pzCurve = c.get();
            cmd.m_pzConfig = &z;
            // A second run replaces the first one's pairs.
            for (int iRun = 0; iRun < 2; ++iRun) {
                ASSERT_EQ(0, cmd.Execute());
                EXPECT_EQ(vExpect, Pairs(cmd)) << k.d << " drop " << int(bDrop);
            }
            EXPECT_EQ(0, ErrorCount()) << k.d;
        }
    }
}

TEST_F(GrgSelfIntCommand, NothingToDoAndRefusals)
{
    GrgCheckSelfIntCurveCommand cmd;
    EXPECT_EQ(nullptr, cmd.m_pzCurve);
    EXPECT_EQ(0, cmd.m_nCount);
    EXPECT_EQ(nullptr, cmd.m_pdPairs);
    EXPECT_EQ(nullptr, cmd.m_pzConfig);
    // No configuration: refused, named.
    CurvePtr c = TwoLoops();
    cmd.m_pzCurve = c.get();
    const int iPush = ts_GetErrorPushSwitch();
    ts_SetErrorPushSwitch(1);
    EXPECT_EQ(1, cmd.Execute());
    // The stack keeps the name's first characters.
    EXPECT_EQ(0u, TopError().name.find("GrgCheckSelfIntCurveCommand::Exec"));
    EXPECT_EQ(0u, TopError().comment.find("m_pzConfig is not set,"));
    ts_SetErrorPushSwitch(iPush);
    erClear();
    EXPECT_EQ(0, cmd.m_nCount);
    // No curve: nothing to do.
    const GrgCheckSelfIntCurveConfig z = Config(0.3, 1);
    cmd.m_pzConfig = &z;
    cmd.m_pzCurve = nullptr;
    EXPECT_EQ(0, cmd.Execute());
    EXPECT_EQ(0, cmd.m_nCount);
    // A clean arc has no pairs.
    CurvePtr arc = Cubic({{0, 0, 0, 1}, {1, 1, 0, 1}, {2, 1, 0, 1}, {3, 0, 0, 1}});
    cmd.m_pzCurve = arc.get();
    EXPECT_EQ(0, cmd.Execute());
    EXPECT_EQ(0, cmd.m_nCount);
}

TEST_F(GrgSelfIntCommand, DistanceFromTheEnds)
{
    CurvePtr c = Line({0, 0, 0}, {10, 0, 0});
    // (parameter, distance, near): strictly closer than d to either end.
    const struct {
        double t, d;
        int32_t bNear;
    } aCase[] = {{0.0, 0.5, 1}, {0.04, 0.5, 1}, {0.05, 0.5, 0}, {0.5, 0.5, 0}, {0.97, 0.5, 1}, {1.0, 1e-9, 1},
                 {0.5, 5.5, 1}};
    for (const auto& k : aCase) {
        int32_t bNear = -1;
        ASSERT_EQ(0, st_CalcDistFromTerminal(kTol3, k.d, c.get(), k.t, &bNear)) << k.t;
        EXPECT_EQ(k.bNear, bNear) << k.t << " " << k.d;
    }
    int32_t bNear = 0;
    EXPECT_EQ(1, st_CalcDistFromTerminal(kTol3, 0.5, nullptr, 0.5, &bNear));
    EXPECT_EQ(1, st_CalcDistFromTerminal(kTol3, 0.5, c.get(), 0.5, nullptr));
    erClear();
}
