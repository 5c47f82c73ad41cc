// Whole-body fillet recognition on a filleted plate with n round
// through-holes, built once: each round recognises the fillets of the body
// with the S-brep construction's arguments (selection off, given fillet
// faces kept), inside the fillet-settings guard with the connection check
// on, as the S-brep construction runs it, and then (not timed) deletes what
// it recorded. Every face is examined: the rounded edge is a fillet, the
// hole walls are cylinders that must not be taken for fillets. Rounds whose
// recognition reports a failure are counted ("refused").
#include "vuq_simplify/fillet_recognition/fillets/RoundHolePlateTestSupport.h"

#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_element/element_ops/assembly_compare/ax_inienv.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckAllFillet.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CheckAllFilletInBody3(benchmark::State& state)
{
    const int nHole = static_cast<int>(state.range(0));
    _AX_BODY* pzBody = nullptr;
    if (ax_inienv() != 0 || ax_addbdy(0, -1, 0, &pzBody) != 0 || pzBody == nullptr ||
        ax_SetCurrentBody(pzBody) != 0 || !rhplate::RoundHolePlateBuilder(pzBody).Build(nHole, nullptr)) {
        state.SkipWithError("the plate could not be built");
        return;
    }
    int64_t nFace = 0, nRefused = 0;
    for (auto _ : state) {
        int iRc = 0;
        {
            KspAutoRestoreFilletSwitch zRestore(true);
            sp_SetFilletRecheck(1);
            iRc = sp_CheckAllFilletInBody3(pzBody, 0.2, 1.0, 20.0, 0, 1);
        }
        // The next round starts from a body without recognised features
        // (not timed).
        state.PauseTiming();
        for (int iType : {SP_ATTR_TYPE_FILLET, SP_ATTR_TYPE_FILLET_FACE, SP_ATTR_TYPE_FILLET_CORNER,
                          SP_ATTR_TYPE_NON_TARGET_FILLET_FACE})
            st_RemoveAttrInBody(pzBody, iType);
        nFace += 7 + nHole;
        // A step that is not available yet refuses the body: the round is
        // counted and timed as it went.
        nRefused += iRc != 0 ? 1 : 0;
        state.ResumeTiming();
    }
    state.counters["faces"] = benchmark::Counter(static_cast<double>(nFace), benchmark::Counter::kIsRate);
    state.counters["refused"] = static_cast<double>(nRefused);
    ax_DeleteBody(&pzBody);
    ax_clrall();
}

}  // namespace

BENCHMARK(BM_CheckAllFilletInBody3)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
