/*
 * Measures how far apart the two sides of a slot-like loop lie. The loop's uv-curves give its
 * edges in order, two cusp vertices split them into two runs, and each run is joined into one
 * curve before the distance is taken. Failures inside are raised as exceptions, and the guard
 * around each public function turns them into the return code 99. Temporary curves and the
 * uv-curve array belong to local owners, so a raise at any step still frees them.
 */
#include "vuq_topology/edge_sequence/ax_CalculateWidthOfEdges.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/curve/gm_ForceToConnect2Nbs.h"
#include "vuq_geometry/check/mcApNb36.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_topology/illegal_face/ax_IsSliverEdgeLoop.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

#define WE_RAISE(text) throw KxuRuntimeErrorWithMsg((text), __FILE__, __LINE__)

// nwFreNbs wants the address of a pointer; the by-value parameter supplies one that can be changed
// without touching the unique_ptr.
struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

// Owns the array that ax_GetLoopAllUVc fills, but not the elements in it. Copying is deleted
// because two owners would free the same block twice.
struct UvcArray {
    int n = 0;
    AX_ELEMENT** p = nullptr;
    UvcArray() = default;
    UvcArray(const UvcArray&) = delete;
    UvcArray& operator=(const UvcArray&) = delete;
    ~UvcArray()
    {
        void* pv = p;
        ax_free(&pv);
    }
};

// A side joined into one curve; any failure raises.
CurvePtr st_JoinSide(const double adTol[3], const std::vector<AX_ELEMENT*>& vEdge)
{
    NW_CURVE* pz = nullptr;
    if (st_ConnectEdgeGeometry(adTol, static_cast<int>(vEdge.size()), vEdge.data(), &pz) != 0 || pz == nullptr)
        WE_RAISE("st_ConnectEdgeGeometry");
    return CurvePtr(pz);
}

} // namespace

int st_ConnectEdgeGeometry(const double adTol[3], int nEdge, AX_ELEMENT* const apzEdge[], NW_CURVE** ppzJoined)
{
    static const char* const acName = "st_ConnectEdgeGeometry";
    // Cleared ahead of every check, so the caller finds null after any failure, including the
    // early return for an empty list.
    if (ppzJoined != nullptr)
        *ppzJoined = nullptr;
    if (nEdge < 1)
        return 1;
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (adTol == nullptr || apzEdge == nullptr || ppzJoined == nullptr)
            WE_RAISE("NULL pointer");
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(apzEdge[0], &pzCurve) != 0 || pzCurve == nullptr)
            WE_RAISE("ax_GetEdgeGeometryPtr");
        NW_CURVE* pz = nullptr;
        // The joined curve is replaced and freed as the loop goes on, so it has to start from a
        // copy and not from the edge's own curve.
        if (nwCpyNbs(pzCurve, &pz) != 0 || pz == nullptr)
            WE_RAISE("nwCpyNbs");
        CurvePtr zJoined(pz);
        for (int i = 1; i < nEdge; ++i) {
            if (ax_GetEdgeGeometryPtr(apzEdge[i], &pzCurve) != 0 || pzCurve == nullptr)
                WE_RAISE("ax_GetEdgeGeometryPtr");
            pz = nullptr;
            // Each pass joins the curve built so far to the next edge; three edges take two
            // passes. The old curve is freed only once its replacement exists.
            if (gm_ForceToConnect2Nbs(adTol, zJoined.get(), pzCurve, &pz) != 0 || pz == nullptr)
                WE_RAISE("gm_ForceToConnect2Nbs");
            zJoined.reset(pz);
        }
        // Fewer control points; the joined curve itself when that fails.
        int32_t nKeep = 0;
        // The error count is noted because a failed reduction is tolerated: its records are taken
        // off again and the unreduced curve is used.
        erGetNum(&nKeep);
        pz = nullptr;
        if (mcApNb36(adTol, zJoined.get(), &pz) == 0 && pz != nullptr) {
            *ppzJoined = pz;
            return 0;
        }
        // The reduction may have left a curve behind although it reported failure; it is freed
        // before pz is used again.
        nwFreNbs(&pz);
        erClearTo(nKeep);
        if (nwCpyNbs(zJoined.get(), &pz) != 0 || pz == nullptr)
            WE_RAISE("nwCpyNbs");
        *ppzJoined = pz;
        return 0;
    });
}

int ax_CalculateWidthOfEdges(const double adTol[3], AX_ELEMENT* pzLoop, double* pdWidth)
{
    static const char* const acName = "ax_CalculateWidthOfEdges";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pdWidth == nullptr)
            WE_RAISE("pdWidth");
        *pdWidth = 0.0;
        if (adTol == nullptr)
            WE_RAISE("adTol");
        double dTol5 = 0.0;
        if (ax_GetModelTolerance(ax_GetModel(), 5, &dTol5) != 0)
            WE_RAISE("ax_GetModelTolerance");
        UvcArray zUvc;
        if (ax_GetLoopAllUVc(pzLoop, &zUvc.n, &zUvc.p) != 0)
            WE_RAISE("ax_GetLoopAllUVc");
        const int n = zUvc.n;
        // The width is already 0 here, so a loop of one closed edge returns success without a
        // search for cusps.
        if (n <= 1)
            return 0;
        std::vector<AX_ELEMENT*> vEdge(static_cast<size_t>(n), nullptr);
        std::vector<int> vDir(static_cast<size_t>(n), 0);
        for (int i = 0; i < n; ++i) {
            if (ax_GetUvcEdge(zUvc.p[i], &vEdge[static_cast<size_t>(i)]) != 0)
                WE_RAISE("ax_GetUvcEdge");
            if (ax_getdir(zUvc.p[i], &vDir[static_cast<size_t>(i)]) != 0)
                WE_RAISE("ax_getdir");
        }
        int aiCusp[2] = {-1, -1};
        const int iRc = ax_CheckCuspVertex(0, dTol5, n, vEdge.data(), zUvc.p, vDir.data(), aiCusp, nullptr, nullptr);
        // A negative result means there is no pair of cusps and leaves the width at 0; only a
        // positive one is an error.
        if (iRc < 0)
            return 0;
        if (iRc > 0)
            WE_RAISE("ax_CheckCuspVertex");
        // Cusp k ends edge k: side 1 runs from the first cusp to the
        // second, side 2 on round the loop back to the first.
        const int c0 = std::min(aiCusp[0], aiCusp[1]), c1 = std::max(aiCusp[0], aiCusp[1]);
        // Equal cusps would leave side 1 without edges, and an index outside the loop would break
        // the runs below.
        if (c0 < 0 || c1 >= n || c0 == c1)
            WE_RAISE("ax_CheckCuspVertex");
        std::vector<AX_ELEMENT*> vSide1, vSide2;
        for (int i = c0 + 1; i <= c1; ++i)
            vSide1.push_back(vEdge[static_cast<size_t>(i)]);
        // Side 2 wraps past the end of the arrays. With n = 4 and cusps 1 and 3, side 1 is edges 2
        // and 3, this loop adds nothing, and the next one adds edges 0 and 1.
        for (int i = c1 + 1; i < n; ++i)
            vSide2.push_back(vEdge[static_cast<size_t>(i)]);
        for (int i = 0; i <= c0; ++i)
            vSide2.push_back(vEdge[static_cast<size_t>(i)]);
        const CurvePtr z1 = st_JoinSide(adTol, vSide1);
        const CurvePtr z2Forward = st_JoinSide(adTol, vSide2);
        NW_CURVE* pz = nullptr;
        // Side 2 was gathered from the second cusp back to the first, so it is reversed to match
        // the order in which side 1 was gathered.
        if (nwRevNbs(z2Forward.get(), &pz) != 0 || pz == nullptr)
            WE_RAISE("nwRevNbs");
        const CurvePtr z2(pz);
        // Twice the half of the largest distance of side 1 from side 2 (the
        // measure at ratio 0.5): the distance itself, the slot's full width.
        double dDist = 0.0;
        if (gm_CalcDistBetweenTwoNbc(adTol, z1.get(), z2.get(), GM_DIST_MAXIMUM, &dDist, nullptr, nullptr,
                                     nullptr) != 0)
            WE_RAISE("gm_CalcDistBetweenTwoNbc");
        *pdWidth = dDist;
        return 0;
    });
}
