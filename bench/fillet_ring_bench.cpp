// The intersection curves of all fillets of a body on a plate with n round
// bosses whose roots are rounded by fillet rings: each round builds the
// plate afresh and recognises its fillets (not timed), then computes the
// curves of every fillet of the body (timed), as the fillet removal does
// before it replaces the fillet faces. Each ring is one face closed by its
// seam. Rounds whose computation reports a failure are counted
// ("refused").
#include "vuq_simplify/fillet_intersection/BossPlateTestSupport.h"

#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_element/element_ops/assembly_compare/ax_inienv.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_simplify/fillet_intersection/sp_CreateIntCrv4FilletAllInBody.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"
#include "vuq_simplify/fillet_recognition/sp_CheckAllFillet.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CreateIntCrv4FilletRingsInBody(benchmark::State& state)
{
    const int nBoss = static_cast<int>(state.range(0));
    if (ax_inienv() != 0) {
        state.SkipWithError("the environment could not be set up");
        return;
    }
    KspAutoRestoreFilletSwitch zRestore(true);
    int64_t nCurve = 0, nRefused = 0;
    for (auto _ : state) {
        state.PauseTiming();
        _AX_BODY* pzBody = nullptr;
        if (ax_addbdy(0, -1, 0, &pzBody) != 0 || pzBody == nullptr || ax_SetCurrentBody(pzBody) != 0 ||
            !bossplate::BossPlateBuilder(pzBody).Build(nBoss, nullptr) ||
            sp_CheckAllFilletInBody3(pzBody, 0.2, 1.0, 20.0, 0, 1) != 0) {
            state.ResumeTiming();
            state.SkipWithError("the plate could not be built and recognised");
            break;
        }
        state.ResumeTiming();
        const int iRc = sp_CreateIntCrv4FilletAllInBody(pzBody, 0.2, 1.0, 20.0);
        state.PauseTiming();
        int n = 0;
        if (sp_GetAllFilletIntCrvInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), &n, nullptr) == 0)
            nCurve += n;
        nRefused += iRc != 0 ? 1 : 0;
        ax_DeleteBody(&pzBody);
        state.ResumeTiming();
    }
    state.counters["curves"] = benchmark::Counter(static_cast<double>(nCurve), benchmark::Counter::kIsRate);
    state.counters["refused"] = static_cast<double>(nRefused);
    ax_clrall();
}

}  // namespace

BENCHMARK(BM_CreateIntCrv4FilletRingsInBody)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);
