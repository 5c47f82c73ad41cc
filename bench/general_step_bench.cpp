// Whole-body general-step recognition on a plate whose top falls in n
// steps (a prism of the stair profile, built once with the B-rep factory):
// each round rebuilds the S-brep, pairs the opposite convex and concave
// STEdges of every wall, chains, merges and expands the steps, and then
// (not timed) deletes the general steps it recorded. Rounds whose check
// reports a failure are counted ("refused"), and so are the steps found.
#include "vuq_simplify/edge_face_removal/WeldedLinesTestSupport.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/element_ops/assembly_compare/ax_inienv.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_simplify/step_recognition/sp_CheckAllGeneralStepInBody.h"
#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_Memory.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

using rmweld::P3;

// Planar faces on shared line edges, each face o + u du + v dv (u, v in
// [0, 1], outward normal du x dv) bounded by a polygon counter-clockwise
// about that normal.
class StairPlateBuilder {
public:
    explicit StairPlateBuilder(_AX_BODY* pzBody) : m_pzBody(pzBody) {}

    bool Build(int nStep, double h, double t, double d, double h0)
    {
        m_pzShell = rmweld::NewVolumeShell(m_pzBody, m_zFactory);
        if (m_pzShell == nullptr)
            return false;
        // The profile in (x, z), counter-clockwise: the top falls to the
        // right in n steps.
        std::vector<std::array<double, 2>> v = {{0, 0}, {(nStep + 1) * t, 0}};
        for (int i = nStep; i >= 0; --i) {
            v.push_back({(i + 1) * t, h0 + (nStep - i) * h});
            v.push_back({i * t, h0 + (nStep - i) * h});
        }
        const size_t n = v.size();
        for (size_t i = 0; i < n; ++i) {
            const std::array<double, 2>& a = v[i];
            const std::array<double, 2>& b = v[(i + 1) % n];
            const P3 o = {a[0], d, a[1]}, du = {b[0] - a[0], 0, b[1] - a[1]}, dv = {0, -d, 0};
            if (!Face(o, du, dv, {o, {o[0] + du[0], d, o[2] + du[2]}, {b[0], 0, b[1]}, {a[0], 0, a[1]}}))
                return false;
        }
        const double W = (nStep + 1) * t, Z = h0 + nStep * h;
        std::vector<P3> vFront, vBack;
        for (const std::array<double, 2>& p : v)
            vFront.push_back({p[0], 0, p[1]});
        for (size_t i = n; i-- > 0;)
            vBack.push_back({v[i][0], d, v[i][1]});
        return Face({0, 0, 0}, {W, 0, 0}, {0, 0, Z}, vFront) && Face({0, d, 0}, {0, 0, Z}, {W, 0, 0}, vBack);
    }

private:
    bool Face(const P3& o, const P3& du, const P3& dv, const std::vector<P3>& vCorner)
    {
        return rmweld::PlanarFace(m_zFactory, m_zWeld, m_pzShell, o, du, dv, {vCorner}) != nullptr;
    }

    _AX_BODY* m_pzBody;
    vuq::KelBrepFactory m_zFactory;
    rmweld::WeldedLines m_zWeld{m_zFactory};
    AX_ELEMENT* m_pzShell = nullptr;
};

int64_t st_DeleteGeneralSteps(AX_ELEMENT* pzBody)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAllAttributeTypeOwner(pzBody, AX_SP_GENERAL_STEP, &n, &apz) != 0)
        return 0;
    for (int i = 0; i < n && apz != nullptr; ++i) {
        AX_ELEMENT* pz = apz[i];
        ax_delatr(&pz);
    }
    void* pv = apz;
    ax_free(&pv);
    return n;
}

void BM_CheckAllGeneralStepInBody(benchmark::State& state)
{
    const int nStep = static_cast<int>(state.range(0));
    const double h = 0.5;
    _AX_BODY* pzBody = nullptr;
    if (ax_inienv() != 0 || ax_addbdy(0, -1, 0, &pzBody) != 0 || pzBody == nullptr ||
        ax_SetCurrentBody(pzBody) != 0 || !StairPlateBuilder(pzBody).Build(nStep, h, 1.0, 2.0, 1.0)) {
        state.SkipWithError("the plate could not be built");
        return;
    }
    AX_ELEMENT* const pzBodyElement = reinterpret_cast<AX_ELEMENT*>(pzBody);
    int64_t nWall = 0, nFound = 0, nRefused = 0;
    for (auto _ : state) {
        const int iRc = sp_CheckAllGeneralStepInBody(pzBodyElement, 1.5 * h);
        state.PauseTiming();
        nFound += st_DeleteGeneralSteps(pzBodyElement);
        nWall += nStep;
        nRefused += iRc != 0 ? 1 : 0;
        state.ResumeTiming();
    }
    state.counters["walls"] = benchmark::Counter(static_cast<double>(nWall), benchmark::Counter::kIsRate);
    state.counters["steps"] = static_cast<double>(nFound) / static_cast<double>(state.iterations());
    state.counters["refused"] = static_cast<double>(nRefused);
    ax_DeleteBody(&pzBody);
    ax_clrall();
}

} // namespace

BENCHMARK(BM_CheckAllGeneralStepInBody)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
