// A whole cuboid approximation run: each round builds the body afresh (not
// timed) — a plain plate, the plate with two ribs, a cylinder boss and a
// stepped boss with a blind hole, or a plate with two ribs whose edges and
// rib roots are all rounded by 0.1 (below the deviation tolerance) — and
// approximates it into cuboids (timed). Rounds whose run refused are
// counted; the approximated body is deleted after each round.
#include "vuq_simplify/boss_rib/BossRibPlateTestSupport.h"
#include "vuq_simplify/cuboid_approximation/driver/RoundedRibPlateTestSupport.h"

#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_element/element_ops/assembly_compare/ax_inienv.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_simplify/cuboid_approximation/driver/sp_ApproximateBodyIntoCuboids.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"

#include <benchmark/benchmark.h>

namespace {

bool BuildBody(int iKind, _AX_BODY* pzBody)
{
    if (iKind == 2)
        return rrplate::RoundedRibPlateBuilder(pzBody).Build();
    brplate::Features zFeatures;
    if (iKind == 0) {
        zFeatures.bCylinderBoss = false;
        zFeatures.bSteppedBoss = false;
        zFeatures.nRib = 0;
    }
    return brplate::BossRibPlateBuilder(pzBody).Build(zFeatures).bOk;
}

void BM_ApproximateBodyIntoCuboids(benchmark::State& state)
{
    const int iKind = static_cast<int>(state.range(0));
    if (ax_inienv() != 0) {
        state.SkipWithError("the environment could not be set up");
        return;
    }
    SP_APPROXIMATE_CUBOID_OPTION zOpt{};
    zOpt.m_dTolDeviation = 0.5;
    zOpt.m_dTolGap = 1.0;
    zOpt.m_dFilletParam1 = 0.2;
    zOpt.m_dFilletParam2 = 10.0;
    zOpt.m_dFilletParam3 = 20.0;
    int64_t nRefused = 0;
    int32_t iBodyId = 0;
    for (auto _ : state) {
        state.PauseTiming();
        _AX_BODY* pzBody = nullptr;
        if (ax_addbdy(0, -1, 0, &pzBody) != 0 || pzBody == nullptr || ax_setidx(pzBody, ++iBodyId) != 0 ||
            ax_SetCurrentBody(pzBody) != 0 || !BuildBody(iKind, pzBody)) {
            state.ResumeTiming();
            state.SkipWithError("the body could not be built");
            break;
        }
        _AX_BODY* pzApx = nullptr;
        state.ResumeTiming();
        const int iRc = sp_ApproximateBodyIntoCuboids(pzBody, &zOpt, &pzApx);
        state.PauseTiming();
        nRefused += iRc != 0 ? 1 : 0;
        if (pzApx != nullptr)
            ax_DeleteBody(&pzApx);
        ax_DeleteBody(&pzBody);
        state.ResumeTiming();
    }
    state.counters["refused"] = static_cast<double>(nRefused);
    ax_clrall();
}

}  // namespace

// 0: the plain plate; 1: the plate with ribs and bosses; 2: the rounded
// ribbed plate.
BENCHMARK(BM_ApproximateBodyIntoCuboids)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
