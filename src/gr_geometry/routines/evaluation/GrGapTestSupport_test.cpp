// The tolerance scopes the geometry tests stand on: inside, the thread has
// kTol3; after, the whole tolerance group is as it was, also on a thread
// that had none and where the derived tolerances differ from what
// nfSetTol would make of the pair. A scope that left kTol3 behind made the
// tests after it run under other tolerances in the full run than alone.
#include "gr_geometry/routines/evaluation/GrGapTestSupport.h"

#include "nurbs/zb/zb_context.h"

#include <gtest/gtest.h>

#include <functional>

using namespace gaptest;

namespace {

struct Group {
    double pnttol, undflw, fittol, prmtol, zerotol, poletol, seamtol;
};

Group Now()
{
    const ZB_THREAD_CONTEXT* pz = zbGetThreadContext();
    return {pz->zTol.pnttol, pz->zTol.undflw, pz->zTol.fittol, pz->prmtol, pz->zerotol, pz->poletol, pz->seamtol};
}

void Put(const Group& g)
{
    ZB_THREAD_CONTEXT* pz = zbGetThreadContext();
    pz->zTol = ZB_TOL{g.pnttol, g.undflw, g.fittol};
    pz->prmtol = g.prmtol, pz->zerotol = g.zerotol, pz->poletol = g.poletol, pz->seamtol = g.seamtol;
}

void ExpectGroup(const Group& want)
{
    const Group g = Now();
    EXPECT_EQ(want.pnttol, g.pnttol);
    EXPECT_EQ(want.undflw, g.undflw);
    EXPECT_EQ(want.fittol, g.fittol);
    EXPECT_EQ(want.prmtol, g.prmtol);
    EXPECT_EQ(want.zerotol, g.zerotol);
    EXPECT_EQ(want.poletol, g.poletol);
    EXPECT_EQ(want.seamtol, g.seamtol);
}

} // namespace

TEST(GrToleranceScopes, InstallKTol3AndPutTheWholeGroupBack)
{
    const struct {
        const char* acWhat;
        Group before;
    } aCase[] = {
        {"a thread without tolerances", {0, 0, 0, 0, 0, 0, 0}},
        {"derived tolerances of their own", {2e-6, 1e-12, 3e-5, 1e-9, 1e-13, 7e-4, 8e-4}},
    };
    using Body = std::function<void()>;
    const struct {
        const char* acName;
        std::function<void(const Body&)> run;
    } aScope[] = {
        {"ThreadTol", [](const Body& f) { const ThreadTol z; f(); }},
        {"ToleranceScope", [](const Body& f) { const ToleranceScope z; f(); }},
    };
    na::ThreadTolScope zKeep;
    for (const auto& c : aCase)
        for (const auto& k : aScope) {
            SCOPED_TRACE(testing::Message() << k.acName << ", " << c.acWhat);
            Put(c.before);
            k.run([] {
                EXPECT_EQ(kTol3[0], zbGetPntTol());
                EXPECT_EQ(kTol3[1], zbGetUflTol());
                EXPECT_EQ(kTol3[2], zbGetFitTol());
            });
            ExpectGroup(c.before);
        }
}
