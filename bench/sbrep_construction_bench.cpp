// The S-brep construction of one plain plate with n x n square holes
// through it (no fillets: the fillet recognition is not built yet), made by
// the kernel's creation functions: a planar face with one inner loop per
// hole, extruded into a closed shell. Each round builds the whole S-brep
// again (the construction deletes the old one first), with the fillet
// check and the optimisation off.
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/element_ops/assembly_compare/ax_inienv.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_topology/shell_path_extrusion/ax_ExtrudeFaceToSolid.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Point = std::array<double, 3>;

// Element ids of the plate, each kind counted from 1.
struct Ids {
    int iVertex = 0;
    int iEdge = 0;
    int iLoop = 0;
};

// The plate [0, w] x [0, w] in z = 0 parametrised by (x / w, y / w).
struct Plate {
    double w = 1.0;
    AX_ELEMENT* pzTSur = nullptr;
    AX_ELEMENT* pzFace = nullptr;
};

bool Fail(std::string* pstr, const char* acWhat)
{
    *pstr = acWhat;
    return false;
}

// A loop of straight edges through the corners in order (a hole's corners
// clockwise seen from +z), its uv-curves straight in the plate's parameters.
bool AddPolygonLoop(const Plate& z, const std::vector<Point>& vCorner, int iLoopType, Ids* pzIds, std::string* pstr)
{
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_addlop2(z.pzFace, ++pzIds->iLoop, &pzLoop) != 0)
        return Fail(pstr, "ax_addlop2");
    std::vector<AX_ELEMENT*> vVertex;
    for (const Point& p : vCorner) {
        AX_ELEMENT* pzVertex = nullptr;
        if (ax_AddVertex(++pzIds->iVertex, 0, 1, 1, 0, -1, p.data(), &pzVertex) != 0)
            return Fail(pstr, "ax_AddVertex");
        vVertex.push_back(pzVertex);
    }
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    for (size_t i = 0; i < vCorner.size(); ++i) {
        const Point& a = vCorner[i];
        const Point& b = vCorner[(i + 1) % vCorner.size()];
        const double adCpnt[8] = {a[0], a[1], a[2], 1.0, b[0], b[1], b[2], 1.0};
        NW_CURVE* pzLine = nullptr;
        if (nwStNURB2(2, 2, adCpnt, adKnot, 3, 0, &pzLine) != 0)
            return Fail(pstr, "nwStNURB2");
        pzLine->clsflg = 0;
        AX_ELEMENT* pzEdge = nullptr;
        const int iRc = ax_CreateEdge2(++pzIds->iEdge, 0, 1, 1, -1, 0, 0, 0, 0, 0, 1, 0, 4, 2, 2, nullptr, nullptr,
                                       pzLine, &pzEdge);
        nwFreNbs(&pzLine);
        if (iRc != 0)
            return Fail(pstr, "ax_CreateEdge2");
        if (ax_AttachVertexToEdge(pzEdge, vVertex[i], vVertex[(i + 1) % vVertex.size()]) != 0)
            return Fail(pstr, "ax_AttachVertexToEdge");
        const double adUv[4] = {a[0] / z.w, a[1] / z.w, b[0] / z.w, b[1] / z.w};
        AX_ELEMENT* pzUvc = nullptr;
        if (ax_adduv2(z.pzTSur, pzEdge, nullptr, 1, 0, 2, 2, 2, adKnot, adUv, &pzUvc) != 0)
            return Fail(pstr, "ax_adduv2");
        if (ax_atlpuv2(pzLoop, pzUvc) != 0)
            return Fail(pstr, "ax_atlpuv2");
    }
    if (ax_SetLoopType(pzLoop, iLoopType) != 0)
        return Fail(pstr, "ax_SetLoopType");
    return true;
}

// A new current body holding the plate of n x n holes, 1 thick.
bool MakePlate(int n, AX_ELEMENT** ppzBody, std::string* pstr)
{
    _AX_BODY* pzBody = nullptr;
    if (ax_addbdy(1, 0, 0, &pzBody) != 0 || pzBody == nullptr)
        return Fail(pstr, "ax_addbdy");
    if (ax_SetCurrentBody(pzBody) != 0)
        return Fail(pstr, "ax_SetCurrentBody");
    Plate z;
    z.w = 2.0 * n + 1.0;
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    const double adCpnt[16] = {0, 0, 0, 1, 0, z.w, 0, 1, z.w, 0, 0, 1, z.w, z.w, 0, 1};
    NF_SURFACE* pzPlane = nullptr;
    if (nfStNURB(2, 2, 2, 2, adCpnt, adKnot, adKnot, &pzPlane) != 0)
        return Fail(pstr, "nfStNURB");
    pzPlane->uclsflg = pzPlane->vclsflg = 0;
    pzPlane->upolflg = pzPlane->vpolflg = 0;
    pzPlane->uratflg = pzPlane->vratflg = 0;
    ac_SetNbfType(pzPlane, NF_TYPE_PLANE);
    AX_MATERIAL_COLOR zColor{};
    AX_ELEMENT* pzSurface = nullptr;
    const bool bSurface = ax_GetDefaultMaterialColor(&zColor) == 0 &&
                          ax_CreateSurface2(0, 1, 1, zColor, 0, pzPlane, &pzSurface) == 0;
    nfFreNbf(&pzPlane);
    if (!bSurface)
        return Fail(pstr, "ax_CreateSurface2");
    if (ax_cretsr(1, pzSurface, &z.pzTSur) != 0)
        return Fail(pstr, "ax_cretsr");
    if (ax_addfac3(nullptr, z.pzTSur, 1, 1, 0, 1, 1, 0, zColor, &z.pzFace) != 0)
        return Fail(pstr, "ax_addfac3");
    Ids zIds;
    if (!AddPolygonLoop(z, {{0, 0, 0}, {z.w, 0, 0}, {z.w, z.w, 0}, {0, z.w, 0}}, 0, &zIds, pstr))
        return false;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const double x = 1.0 + 2.0 * i, y = 1.0 + 2.0 * j;
            if (!AddPolygonLoop(z, {{x, y, 0}, {x, y + 1, 0}, {x + 1, y + 1, 0}, {x + 1, y, 0}}, 1, &zIds, pstr))
                return false;
        }
    AX_ELEMENT* pzShell = nullptr;
    if (ax_ExtrudePlanarFaceToSolid(z.pzFace, 1.0, 0.0, &pzShell, nullptr) != 0 || pzShell == nullptr)
        return Fail(pstr, "ax_ExtrudePlanarFaceToSolid");
    *ppzBody = pzBody;
    return true;
}

void BM_SbrepConstructionPlateWithHoles(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    if (ax_inienv() != 0) {
        state.SkipWithError("ax_inienv");
        return;
    }
    std::string strError;
    AX_ELEMENT* pzBody = nullptr;
    if (!MakePlate(n, &pzBody, &strError)) {
        state.SkipWithError(strError.c_str());
        ax_clrall();
        return;
    }
    int nSFace = 0;
    for (auto _ : state) {
        if (ax_CreateShellSbrepStructureInBody2(pzBody, 0.2, 10.0, 20.0, 0, 0) != 0) {
            state.SkipWithError("the construction failed");
            break;
        }
        AX_ELEMENT** apzSFace = nullptr;
        if (ax_GetBodyAllSFace(pzBody, &nSFace, &apzSFace) != 0) {
            state.SkipWithError("ax_GetBodyAllSFace");
            break;
        }
        void* pv = apzSFace;
        ax_free(&pv);
    }
    // Two caps and four walls around the plate and each hole.
    if (nSFace != 2 + 4 * (1 + n * n))
        state.SkipWithError("the S-brep misses faces");
    state.counters["holes"] = n * n;
    state.counters["sfaces"] = nSFace;
    ax_clrall();
}
BENCHMARK(BM_SbrepConstructionPlateWithHoles)->Arg(2)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace
