// Boss recognition on a plate with n round bosses whose roots are rounded
// by fillet rings: each round builds the body afresh (not timed), then
// recognises the bosses of the body as the body entry does, with the
// faces' surface data given back at the end (timed). The bosses recorded
// per round and the rounds whose recognition reported a failure
// ("refused") are counted. Each round's body gets an id of its own, as
// bodies of one model have.
#include "vuq_simplify/fillet_intersection/BossPlateTestSupport.h"

#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_element/element_ops/assembly_compare/ax_inienv.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_simplify/boss_rib/attributes/sp_GetRelatedBossAttr.h"
#include "vuq_simplify/boss_rib/recognition/sp_CheckBoss.h"
#include "vuq_utility/ax_Memory.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CheckAllBossInBody(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    if (ax_inienv() != 0) {
        state.SkipWithError("the environment could not be set up");
        return;
    }
    int64_t nBoss = 0, nRefused = 0;
    int32_t iBodyId = 0;
    for (auto _ : state) {
        state.PauseTiming();
        _AX_BODY* pzBody = nullptr;
        if (ax_addbdy(0, -1, 0, &pzBody) != 0 || pzBody == nullptr || ax_setidx(pzBody, ++iBodyId) != 0 ||
            ax_SetCurrentBody(pzBody) != 0 ||
            !bossplate::BossPlateBuilder(pzBody).Build(n, nullptr)) {
            state.ResumeTiming();
            state.SkipWithError("the body could not be built");
            break;
        }
        state.ResumeTiming();
        const int iRc = sp_CheckAllBossInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), 0.2, 1.0, 0.1, 10.0);
        state.PauseTiming();
        int nBodyBoss = 0;
        AX_ELEMENT** apzBoss = nullptr;
        if (sp_GetAllBossAttrInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), &nBodyBoss, &apzBoss) == 0)
            nBoss += nBodyBoss;
        void* pv = apzBoss;
        ax_free(&pv);
        nRefused += iRc != 0 ? 1 : 0;
        ax_DeleteBody(&pzBody);
        state.ResumeTiming();
    }
    state.counters["bosses"] = benchmark::Counter(static_cast<double>(nBoss), benchmark::Counter::kIsRate);
    state.counters["refused"] = static_cast<double>(nRefused);
    ax_clrall();
}

}  // namespace

BENCHMARK(BM_CheckAllBossInBody)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);
