// The intersection curves of all fillets of a body: each round builds the
// body afresh and recognises its fillets (not timed), then computes the
// curves of every fillet of the body (timed), as the fillet removal does
// before it replaces the fillet faces. Rounds whose computation reports a
// failure are counted ("refused"). Two bodies:
//   a filleted plate with n round through-holes: the rounded edge is the
//     plate's one fillet; the hole walls are no fillets but are passed over
//     by every step;
//   a plate with n round bosses whose roots are rounded by fillet rings,
//     each ring one face closed by its seam.
#include "vuq_simplify/fillet_intersection/BossPlateTestSupport.h"
#include "vuq_simplify/fillet_recognition/fillets/RoundHolePlateTestSupport.h"

#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_element/element_ops/assembly_compare/ax_inienv.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_simplify/fillet_intersection/sp_CreateIntCrv4FilletAllInBody.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckAllFillet.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include <benchmark/benchmark.h>

namespace {

// Build(body, n) makes the body's shape; false when it could not.
template <class Build>
void TimeAllIntCrvs(benchmark::State& state, Build build)
{
    const int n = static_cast<int>(state.range(0));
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
            !build(pzBody, n) || sp_CheckAllFilletInBody3(pzBody, 0.2, 1.0, 20.0, 0, 1) != 0) {
            state.ResumeTiming();
            state.SkipWithError("the body could not be built and recognised");
            break;
        }
        state.ResumeTiming();
        const int iRc = sp_CreateIntCrv4FilletAllInBody(pzBody, 0.2, 1.0, 20.0);
        state.PauseTiming();
        int nBodyCurve = 0;
        if (sp_GetAllFilletIntCrvInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), &nBodyCurve, nullptr) == 0)
            nCurve += nBodyCurve;
        nRefused += iRc != 0 ? 1 : 0;
        ax_DeleteBody(&pzBody);
        state.ResumeTiming();
    }
    state.counters["curves"] = benchmark::Counter(static_cast<double>(nCurve), benchmark::Counter::kIsRate);
    state.counters["refused"] = static_cast<double>(nRefused);
    ax_clrall();
}

void BM_CreateIntCrv4FilletAllInBody(benchmark::State& state)
{
    TimeAllIntCrvs(state, [](_AX_BODY* pzBody, int n) {
        return rhplate::RoundHolePlateBuilder(pzBody).Build(n, nullptr);
    });
}

void BM_CreateIntCrv4FilletRingsInBody(benchmark::State& state)
{
    TimeAllIntCrvs(state, [](_AX_BODY* pzBody, int n) {
        return bossplate::BossPlateBuilder(pzBody).Build(n, nullptr);
    });
}

}  // namespace

BENCHMARK(BM_CreateIntCrv4FilletAllInBody)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateIntCrv4FilletRingsInBody)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);
