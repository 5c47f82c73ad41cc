// The body check over one part body of n faces in one shell (planes,
// cylinders, tori and bumps taking turns, each face with a hole), with the
// pairwise items (concentrated vertices, touching edges, duplicate faces),
// the items that mesh the faces (shell self-intersection, thin bodies) and
// the gap and shape items of every edge and face switched on. Each round
// removes the records of the round before.
#include "SampleModel.h"

#include "vuq_check/framework/ck_CheckAllInBody.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_RemoveAllCheckAttribute.h"
#include "vuq_element/element_ops/assembly_compare/ax_inienv.h"
#include "vuq_env/environment/ax_clrall.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

const int32_t s_aiCheck[] = {
    AX_CHECK_VERTICES_CONCENTRATED, AX_CHECK_EDGES_COINCIDENT_POINT, AX_CHECK_FACES_DUPLICATE,
    AX_CHECK_SHELL_SELF_INTERSECT,  AX_CHECK_BODY_THIN,              AX_CHECK_EDGE_FREE,
    AX_CHECK_EDGE_SURFACE_GAP,      AX_CHECK_EDGE_VERTEX_GAP,        AX_CHECK_LOOP_GAP,
    AX_CHECK_LOOP_SELF_INTERSECT,   AX_CHECK_CURVE_SHORT,            AX_CHECK_FACE_SMALL,
    AX_CHECK_SURFACE_SELF_INTERSECT};

void BM_CheckBody(benchmark::State& state)
{
    const int nFace = static_cast<int>(state.range(0));
    std::string strError;
    if (ax_inienv() != 0) {
        state.SkipWithError("ax_inienv");
        return;
    }
    const marlit_sample::Patch aePatch[] = {marlit_sample::Patch::Plane, marlit_sample::Patch::Cylinder,
                                            marlit_sample::Patch::Torus, marlit_sample::Patch::Nurbs};
    std::vector<marlit_sample::Patch> vePatch;
    for (int i = 0; i < nFace; ++i)
        vePatch.push_back(aePatch[i % 4]);
    marlit_sample::BodyLayout zLayout;
    zLayout.bOneShell = true;
    zLayout.bHoles = true;
    zLayout.nPerRow = 10;
    marlit_sample::Part zPart;
    if (!marlit_sample::MakePart("P1", "P1", vePatch, &zPart, &strError, zLayout)) {
        state.SkipWithError(strError.c_str());
        ax_clrall();
        return;
    }
    ck_InitControlData2(1);
    for (int32_t iId : s_aiCheck)
        ck_SetCheckSwitch(iId, 1);
    AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(zPart.pzBody);
    for (auto _ : state) {
        if (ck_RemoveAllCheckAttribute(0) != 0 || ck_CheckAllInBody(pzBody) != 0) {
            state.SkipWithError("the check failed");
            break;
        }
    }
    state.counters["faces"] = nFace;
    ck_InitControlData2(1);
    ax_clrall();
}
BENCHMARK(BM_CheckBody)->Arg(8)->Arg(40)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
