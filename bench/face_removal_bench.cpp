// Face removal with filling on a plate with n square through-holes in a
// row: each round builds the plate (not timed), then removes the four walls
// of every hole in one call with free-edge filling (fill method 1), which
// classifies the boundary loops, deletes the walls and closes each hole's
// pair of loops as far as the fillers can. Rounds whose removal reports a
// failure are counted ("refused").
#include "vuq_simplify/edge_face_removal/HolePlateTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_element/element_ops/assembly_compare/ax_inienv.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_simplify/edge_face_removal/ax_RemoveFacesWithFix.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_RemoveHoleWallsWithFilling(benchmark::State& state)
{
    const int nHole = static_cast<int>(state.range(0));
    if (ax_inienv() != 0) {
        state.SkipWithError("ax_inienv");
        return;
    }
    int64_t nWall = 0, nRefused = 0;
    for (auto _ : state) {
        state.PauseTiming();
        _AX_BODY* pzBody = nullptr;
        std::vector<AX_ELEMENT*> vWall;
        if (ax_addbdy(0, -1, 0, &pzBody) != 0 || pzBody == nullptr || ax_SetCurrentBody(pzBody) != 0 ||
            !rmplate::PlateBuilder(pzBody).Build(nHole, &vWall)) {
            state.SkipWithError("the plate could not be built");
            break;
        }
        double adTol[3] = {0, 0, 0};
        ax_GetTol(adTol);
        state.ResumeTiming();
        const int iRc = ax_RemoveFacesWithFix4(adTol, static_cast<int>(vWall.size()), vWall.data(), 0, 0, 0, 1, 0,
                                               0, nullptr);
        state.PauseTiming();
        nWall += static_cast<int64_t>(vWall.size());
        // A filler that is not available yet refuses the pair of a hole:
        // the round is counted and timed as it went.
        nRefused += iRc != 0 ? 1 : 0;
        ax_DeleteBody(&pzBody);
        state.ResumeTiming();
    }
    state.counters["walls"] = benchmark::Counter(static_cast<double>(nWall), benchmark::Counter::kIsRate);
    state.counters["refused"] = static_cast<double>(nRefused);
    ax_clrall();
}

}  // namespace

BENCHMARK(BM_RemoveHoleWallsWithFilling)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
