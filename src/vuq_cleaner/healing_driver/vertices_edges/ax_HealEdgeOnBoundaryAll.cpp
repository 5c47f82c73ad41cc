/*
 * Finds edges that lie on a surface boundary but whose curve, once approximated, would no longer
 * be flagged as lying there, and passes their two uv-curves to the partial-boundary healing. The
 * approximated curve is only a probe: it is compared with the surfaces and not stored in the edge.
 * The body entry applies this to every edge through a table walk, and the model entry applies the
 * body entry to every loaded body.
 */
#include "vuq_cleaner/healing_driver/vertices_edges/ax_HealEdgeOnBoundaryAll.h"

#include "gr_geometry/extension_vertex/gr_mcrmvseg.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_apx/approximation/ax_ApproximateNurbsCurve.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/st_SpiralTolerance.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/mcCkBdTl2.h"
#include "vuq_heal/primitives/surface_kind_healing/hl_CalcNbcOnBoundary4Uvc.h"
#include "vuq_heal/primitives/surface_kind_healing/hl_HealEdgeOnPartialBoundary.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

enum : int { ST_WALK_GO_ON = 0, ST_TWO_UVC = 2, ST_WHOLE_CURVE = 1 };

// The side (1 u-begin, 2 u-end, 3 v-begin, 4 v-end) of a boundary flag's
// last digit (a whole or partial side); 0 for none.
int st_BoundaryOfFlagDigit(int iFlag)
{
    // A flag of 13 leaves digit 3, which is turned into a side below; 20 leaves 0 and 7 stays 7,
    // and both mean no side. Negative flags become 0 first, as their remainder could be negative.
    const int iDigit = iFlag < 0 ? 0 : iFlag % 10;
    return iDigit >= 1 && iDigit <= 4 ? hl_SideCurveOfBndFlag(iDigit) : 0;
}

// Whether approximating the edge's curve would move it off a boundary one
// of its UV curves lies on.
int st_IsEdgeToBeHealed(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* const apzUvc[2], int* pbHeal)
{
    static const char* const acName = "st_IsEdgeToBeHealed";
    *pbHeal = 0;
    int aiFlag[2] = {0, 0};
    int aiSide[2] = {0, 0};
    for (int i = 0; i < ST_TWO_UVC; ++i) {
        if (ax_GetUvcBndFlag(apzUvc[i], &aiFlag[i]) != 0)
            return ax_Fail(acName, 2, "ax_GetUvcBndFlag");
        aiSide[i] = st_BoundaryOfFlagDigit(aiFlag[i]);
    }
    // One uv-curve on a side is enough to go on. With none there is no boundary to leave, and the
    // approximation is spared.
    if (aiSide[0] == 0 && aiSide[1] == 0)
        return 0;
    NW_CURVE* pzNbc = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzNbc) != 0 || pzNbc == nullptr)
        return ax_Fail(acName, 3, "ax_GetEdgeGeometryPtr");
    // Holds the approximated curve across the many returns below. The curve in pzNbc is the edge's
    // own geometry and is only read here.
    StNbcOwner zApx;
    const int iApx = ax_ApproximateNurbsCurve2(adTol, 0, ax_GetSwitch(AX_SW_APX_LMT_CRV_ORD, nullptr),
                                               ax_GetSwitch(AX_SW_APPROXIMATE_CRV, nullptr), pzNbc, &zApx.p);
    // Only a positive code is a failure. A negative one, or no curve, means there is no
    // approximation to compare, so the edge is left unmarked.
    if (iApx > 0)
        return ax_Fail(acName, 4, "ax_ApproximateNurbsCurve2");
    if (iApx < 0 || zApx.p == nullptr)
        return 0;
    for (int i = 0; i < ST_TWO_UVC; ++i) {
        if (aiSide[i] == 0)
            continue;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetUvcSurfaceGeometryPtr(apzUvc[i], &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 11, "ax_GetUvcSurfaceGeometryPtr");
        int iNewFlag = 0;
        // Computes the boundary flag again for the approximated curve on the same surface, so that
        // it can be held against the flag stored with the uv-curve.
        if (mcCkBdTl2_opt(adTol, adTol[2], -1.0, pzSurface, zApx.p, ST_WHOLE_CURVE, &iNewFlag) != 0)
            return ax_Fail(acName, 12, "mcCkBdTl2_opt");
        // The whole flags are compared, not just the digit that names the side: 13 turning into 3
        // counts as a change although the last digit is the same.
        if (iNewFlag == aiFlag[i])
            continue;
        NW_CURVE* pzBnd = nullptr;
        int bDegen = 0;
        if (ac_GetNbfBndCrv(pzSurface, aiSide[i], &pzBnd, &bDegen) != 0 || pzBnd == nullptr)
            return ax_Fail(acName, 13, "ac_GetNbfBndCrv");
        // A degenerate boundary curve gives no reason to heal, but the other uv-curve may still
        // give one.
        if (bDegen != 0)
            continue;
        int nShort = 0;
        if (mcCheckShortSegment(adTol, pzBnd, &nShort, nullptr) != 0)
            return ax_Fail(acName, 14, "mcCheckShortSegment");
        // A boundary curve with short segments does not ask for healing. One uv-curve that gets
        // this far is enough, as the other cannot reset the mark.
        if (nShort == 0)
            *pbHeal = 1;
    }
    return 0;
}

}  // namespace

int ax_HealEdgeOnBoundary(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "ax_HealEdgeOnBoundary";
    return KXU_GUARD_RC(acName, 99, [&] {
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvc;
        if (ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()) != 0)
            return ax_Fail(acName, 2, "ax_GetEdgeAllUvc");
        // The healing takes a pair of uv-curves, so a free edge with one, or an edge shared by
        // three or more, is left as it is with result 0.
        if (nUvc != ST_TWO_UVC)
            return 0;
        int bHeal = 0;
        if (st_IsEdgeToBeHealed(adTol, pzEdge, zUvc.Get(), &bHeal) != 0)
            return ax_Fail(acName, 3, "st_IsEdgeToBeHealed");
        if (bHeal == 0)
            return 0;
        int bHealed = 0, bReplaced = 0;
        // The two output flags are not passed on: the caller gets 0 whether or not the healing
        // changed the edge.
        if (hl_HealEdgeOnPartialBoundary(adTol, zUvc[0], zUvc[1], &bHealed, &bReplaced) != 0)
            return ax_Fail(acName, 11, "hl_HealEdgeOnPartialBoundary");
        return 0;
    });
}

int ax_HealEdgeOnBoundaryInBody(AX_ELEMENT* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_HealEdgeOnBoundaryInBody", 1, "NULL input");
    // The table walk finds each edge again by its id, which matters because healing one edge may
    // alter the body while the list is in use.
    return ax_DoForAllByTableCheck(pzBody, AX_LIST_BODY_EDGE, ax_HealEdgeOnBoundary, ST_WALK_GO_ON);
}

int ax_HealEdgeOnBoundaryAll()
{
    // The walk mode is the same go-on value as in the body walk, so a body that fails does not
    // keep the later ones from their turn.
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_HealEdgeOnBoundaryInBody, ST_WALK_GO_ON);
}
