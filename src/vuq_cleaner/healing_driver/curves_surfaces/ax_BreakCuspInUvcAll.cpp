/*
 * Breaks edges where their UV curves turn sharply, for a whole model, a body or one edge. The body
 * pass computes the UV curves again, notes the largest edge id and only then runs the treatments
 * chosen by the switch, because that id later tells the new pieces from the old edges. One edge is
 * treated by recursion: the cusps of its UV curves are gathered, the edge is broken at all of them
 * in one call, the faces around it are refreshed and each piece goes through the same steps one
 * level deeper. Options pass through the list walkers as an address held in a 64-bit integer.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakCuspInUvcAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_HealCuspUvcOnBoundary.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_element/brep_edit/face_geometry/st_BodyElementById.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/st_CuspInUvc.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_CheckAndDivideSelfIntFace3.h"
#include "vuq_cleaner/preprocessing/ax_CalculateUVInBody.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_stfcpu.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

namespace {

enum : int { ST_WALK_GO_ON = 0, ST_DIVISION_LEVEL_MAX = 2, ST_UV_LOOP_DIR_ALL = 1 };

// An instance lives on the stack of ax_BreakCuspInUvcInBody and has to stay alive for the whole
// edge walk, since only its address is passed on.
struct BreakOptions {
    int bUseTolerance;
    int bRemoveUv;
};

int st_BreakCuspOfEdge(AX_ELEMENT* pzEdge, int64_t lOptions)
{
    const BreakOptions* pz = reinterpret_cast<const BreakOptions*>(lOptions);
    return ax_BreakCuspInUvc4Edge(pzEdge, pz->bUseTolerance, pz->bRemoveUv);
}

int st_BreakCuspInBodyWithOptions(AX_ELEMENT* pzBody, int64_t lOptions)
{
    // The order has to match aiOptions in ax_BreakCuspInUvcAll: tolerance, UV removal, face
    // division.
    const int32_t* ai = reinterpret_cast<const int32_t*>(lOptions);
    return ax_BreakCuspInUvcInBody(pzBody, ai[0], ai[1], ai[2]);
}

// The faces of the pieces that breaking made (edges above the largest id
// the body had), each checked and divided for self-intersection.
int st_CleanFacesAroundBrokenEdgesInBody(AX_ELEMENT* pzBody, int iMaxEdgeId)
{
    static const char* const acName = "st_CleanFacesAroundBrokenEdgesInBody";
    int nEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_EDGE, &nEdge, zEdge.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetAllElement");
    // Ids in a set, not pointers: a face that borders several new pieces is divided once, and each
    // face is looked up afresh after the divisions before it may have changed the body.
    std::set<int32_t> sFace;
    for (int e = 0; e < nEdge; ++e) {
        AX_ELEMENT* pzEdge = zEdge[static_cast<size_t>(e)];
        int32_t iId = 0;
        if (ax_getidx(pzEdge, &iId) != 0)
            return ax_Fail(acName, 12, "ax_getidx");
        if (iId <= iMaxEdgeId)
            continue;
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvc;
        if (ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()) != 0)
            return ax_Fail(acName, 12, "ax_GetEdgeAllUvc");
        for (int u = 0; u < nUvc; ++u) {
            AX_ELEMENT* pzFace = nullptr;
            int32_t iFace = 0;
            if (ax_GetUvcFace(zUvc[static_cast<size_t>(u)], &pzFace) != 0)
                return ax_Fail(acName, 12, "ax_GetUvcFace");
            // A UV curve without a face adds nothing to divide and is not an error.
            if (pzFace == nullptr)
                continue;
            if (ax_getidx(pzFace, &iFace) != 0)
                return ax_Fail(acName, 12, "ax_getidx");
            sFace.insert(iFace);
        }
    }
    for (const int32_t iFace : sFace) {
        AX_ELEMENT* pzFace = st_FindInBody(pzBody, AX_TYPE_FACE, iFace);
        if (pzFace == nullptr)
            return ax_Fail(acName, 13, "st_DivideIllegalFace: face not found");
        if (ax_CheckAndDivideSelfIntFace(pzFace) != 0)
            return ax_Fail(acName, 13, "ax_CheckAndDivideSelfIntFace");
    }
    return 0;
}

}  // namespace

// Each level searches, breaks and descends; a level that finds no cusp returns 0, which is how the
// recursion normally ends.
int st_BreakCuspInUvc4Edge(AX_ELEMENT* pzEdge, int bUseTolerance, int bRemoveUv, int iDepth)
{
    static const char* const acName = "ax_BreakCuspInUvc4Edge";
    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()) != 0)
        return ax_Fail(acName, 1, "ax_GetEdgeAllUvc");
    if (nUvc == 0)
        return 0;
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 2, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(acName, 3, "ax_GetCurveDegenFlag");
    // A degenerate 3D curve gives no direction to compare the UV curves with, so the edge is left
    // whole.
    if (iDegen == 1)
        return 0;
    NW_CURVE* pzNbc = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzNbc) != 0 || pzNbc == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeGeometryPtr");
    const double dAngleTol = ax_GetAngleTol4BreakingUvc(ax_GetModel());
    std::vector<double> vParam;
    // One flag per UV curve, in the order of zUvc; read only when the break yields fewer than two
    // pieces.
    std::vector<int> vCusped(static_cast<size_t>(nUvc), 0);
    for (int u = 0; u < nUvc; ++u)
        if (st_CheckCuspInOneUvc(zUvc[static_cast<size_t>(u)], pzNbc, dAngleTol, &vParam,
                                 &vCusped[static_cast<size_t>(u)]) != 0)
            return ax_Fail(acName, 14, "st_CheckCuspInOneUvc");
    if (vParam.empty())
        return 0;
    // UV curves on both sides of an edge can report the same cusp. After sorting, exactly equal
    // parameters merge, so 0.5, 0.2, 0.5 becomes 0.2, 0.5; values that differ slightly both stay.
    std::sort(vParam.begin(), vParam.end());
    vParam.erase(std::unique(vParam.begin(), vParam.end()), vParam.end());
    // Tested after the search, so a piece at depth 10 without cusps still succeeds; depths 0 to 9
    // may break.
    if (iDepth >= AX_BREAK_CUSP_MAX_DEPTH)
        return ax_Fail(acName, AX_BREAK_CUSP_TOO_DEEP, "cusps left after repeated breaks");

    _AX_BODY* pzBody = nullptr;
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    if (ax_GetElementBody(pzEdge, &pzBody) != 0 || pzBody == nullptr ||
        ax_GetEdgeAllFace(pzEdge, &nFace, zFace.Out()) != 0)
        return ax_Fail(acName, 22, "ax_GetEdgeAllFace");
    // The faces are noted before the break, while pzEdge still stands for the whole edge, and by
    // id so that they can be found again afterwards.
    std::set<int32_t> sFaceId;
    for (int f = 0; f < nFace; ++f) {
        int32_t iId = 0;
        if (ax_getidx(zFace[static_cast<size_t>(f)], &iId) != 0)
            return ax_Fail(acName, 22, "ax_getidx");
        sFaceId.insert(iId);
    }
    double dTol1 = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 1, &dTol1) != 0)
        return ax_Fail(acName, 23, "ax_GetModelTolerance");

    // The pieces take their ids from the current body.
    const StBodyCurrent zCurrent(reinterpret_cast<AX_ELEMENT*>(pzBody));
    AX_ELEMENT* pzBroken = pzEdge;
    int nPiece = 0;
    KutAxBlock<AX_ELEMENT*> zPiece;
    if (ax_brkedg2(&pzBroken, static_cast<int>(vParam.size()), vParam.data(), bUseTolerance != 0 ? dTol1 : -1.0,
                   &nPiece, zPiece.Out()) != 0)
        return ax_Fail(acName, 24, "ax_brkedg2");
    // Nothing was divided, so zUvc and vCusped still describe the edge. A 2D geometry that cannot
    // be removed is only warned about, and the edge counts as done.
    if (nPiece < 2) {
        if (bRemoveUv != 0)
            for (int u = 0; u < nUvc; ++u)
                if (vCusped[static_cast<size_t>(u)] != 0)
                    if (const int iRc = ax_RemoveUvc2DGeometry(zUvc[static_cast<size_t>(u)]))
                        ax_Warn(acName, iRc, "ax_RemoveUvc2DGeometry");
        return 0;
    }
    // Ids again, because treating one piece can break it further and change the body before the
    // next piece is reached.
    std::vector<int32_t> vPieceId;
    for (int p = 0; p < nPiece; ++p) {
        int32_t iId = 0;
        if (zPiece[static_cast<size_t>(p)] != nullptr && ax_getidx(zPiece[static_cast<size_t>(p)], &iId) == 0)
            vPieceId.push_back(iId);
    }
    AX_ELEMENT* pzBodyElement = reinterpret_cast<AX_ELEMENT*>(pzBody);
    // The faces have to be refreshed before the descent: the next level runs its cusp test on the
    // UV curves of the pieces.
    for (const int32_t iId : sFaceId) {
        AX_ELEMENT* pzFace = st_FindInBody(pzBodyElement, AX_TYPE_FACE, iId);
        if (pzFace == nullptr || ax_stfcpu(pzFace) != 0)
            return ax_Fail(acName, 31, "ax_stfcpu");
    }
    for (const int32_t iId : vPieceId) {
        AX_ELEMENT* pzPiece = st_FindInBody(pzBodyElement, AX_TYPE_EDGE, iId);
        // A piece that is no longer found is passed over; the error stack is cleared so that the
        // failed lookup leaves no record.
        if (pzPiece == nullptr) {
            erClear();
            continue;
        }
        if (st_BreakCuspInUvc4Edge(pzPiece, bUseTolerance, bRemoveUv, iDepth + 1) != 0)
            return ax_Fail(acName, 32, "ax_BreakCuspInUvc4Edge");
    }
    return 0;
}

// The guard is entered once, here; the nested levels call the st_ function directly and run inside
// it.
int ax_BreakCuspInUvc4Edge(AX_ELEMENT* pzEdge, int bUseTolerance, int bRemoveUv)
{
    return KXU_GUARD_RC("ax_BreakCuspInUvc4Edge", 99,
                        [&] { return st_BreakCuspInUvc4Edge(pzEdge, bUseTolerance, bRemoveUv, 0); });
}

int ax_BreakCuspInUvcInBody(AX_ELEMENT* pzBody, int bUseTolerance, int bRemoveUv, int bDivideFaces)
{
    static const char* const acName = "ax_BreakCuspInUvcInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    return KXU_GUARD_RC(acName, 99, [&] {
        // New edges take their ids from the current body.
        const StBodyCurrent zCurrent(pzBody);
        // A failure here is only warned about, and the treatments go on with the UV curves as they
        // are.
        if (const int iRc = ax_CalculateUVInBody(st_AxBody(pzBody), AX_UV_CALC_ALL_FACES, ST_UV_LOOP_DIR_ALL,
                                                 ax_GetSwitch(AX_SW_MAINTAIN_FACE_DIR, nullptr),
                                                 ax_GetSwitch(AX_SW_CHECK_TFACE_SENSE, nullptr)))
            ax_Warn(acName, iRc, "ax_CalculateUVInBody");
        // Has to be read before any treatment: an edge made earlier than this would count as old
        // and its faces would be skipped by the division pass.
        int iMaxEdgeId = 0;
        if (!zCurrent.Ok() || ax_mxegid2(&iMaxEdgeId) != 0)
            return ax_Fail(acName, 2, "ax_mxegid2");
        const int iCusp = ax_GetSwitch(AX_SW_BREAK_CUSP_IN_UVC, nullptr);
        int iRc = 0;
        // With the switch at 3 both treatments run, and edges are moved onto the boundary before
        // cusps are searched for.
        if ((iCusp & AX_BREAK_CUSP_ON_BOUNDARY) != 0)
            iRc = ax_HealCuspUvcOnBoundaryInBody(pzBody);
        if ((iCusp & AX_BREAK_CUSP_AT_POINTS) != 0) {
            const BreakOptions zOptions{bUseTolerance, bRemoveUv};
            iRc = ax_DoForAllWithDataByTableCheck(pzBody, AX_LIST_BODY_EDGE, st_BreakCuspOfEdge, ST_WALK_GO_ON,
                                                  reinterpret_cast<int64_t>(&zOptions));
        }
        if (bDivideFaces == 0)
            return iRc;
        // The guard object puts the switch back when the lambda is left, on the failure paths too.
        // The level is only ever lowered: 3 becomes 2, while 1 stays 1.
        const vuq::KevAutoRestoreSwitch zDivide(AX_SW_DIVIDE_SELFINT_FACE);
        ax_SetSwitch(AX_SW_DIVIDE_SELFINT_FACE,
                     std::min<int>(ax_GetSwitch(AX_SW_DIVIDE_SELFINT_FACE, nullptr), ST_DIVISION_LEVEL_MAX));
        return st_CleanFacesAroundBrokenEdgesInBody(pzBody, iMaxEdgeId);
    });
}

int ax_BreakCuspInUvcAll(int bUseTolerance, int bRemoveUv, int bDivideFaces)
{
    // Holds the options for every body of the walk, which finishes before this array goes out of
    // scope.
    const int32_t aiOptions[3] = {bUseTolerance, bRemoveUv, bDivideFaces};
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_BreakCuspInBodyWithOptions, ST_WALK_GO_ON,
                                                reinterpret_cast<int64_t>(aiOptions));
}
