/*
 * Joins tangent edges in a body in three walks that depend on their order: vertices are merged
 * within each face, edges are joined at each vertex, then the edges are visited for approximation.
 * Options travel to the callbacks as the address of a local struct, cast to an integer. The other
 * entry points fix some arguments and reach ax_ConnectTangentCrvInBody2, directly or through a
 * walk over the loaded bodies.
 */
#include "vuq_cleaner/preprocessing/ax_cncval.h"

#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/illegal_face/ax_ApproximateConnectedEdge.h"
#include "vuq_topology/illegal_face/ax_Connect2Curves.h"
#include "vuq_topology/illegal_face/ax_MergeVertexInFace.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdint>
#include <cstdlib>

namespace {

const char* const NAME = "ax_ConnectTangentCrvInBody2";

// What the joining at each vertex is told.
struct ConnectOptions {
    int iMode;
    int bFullCircle;
    int bCurvatureCheck;
    int bBuildUv;
    int bFreeEdge;
};

// The curvature check stays on unless the variable holds the integer 1.
bool SkipCurvatureCheck()
{
    const char* ac = std::getenv("QRV_SKIP_CURVATURE_CHECK_IN_CONNECT_TAN_CRV");
    if (ac == nullptr || *ac == '\0')
        return false;
    char* pcEnd = nullptr;
    const long l = std::strtol(ac, &pcEnd, 10);
    // Only the leading number counts: "1x" reads as 1, while "yes" leaves pcEnd at the start and
    // so does not skip the check.
    return pcEnd != ac && l == 1;
}

int MergeVertexInFace(AX_ELEMENT* pzFace)
{
    return ax_MergeVertexInFace(pzFace);
}

int st_ConnectTangentCrvBRDG(AX_ELEMENT* pzVertex, int64_t lData)
{
    const auto* pz = reinterpret_cast<const ConnectOptions*>(lData);
    int bConnected = 0;
    return ax_Connect2Curves(pzVertex, -1.0, pz->iMode, pz->bFullCircle, 1, pz->bCurvatureCheck, 0, pz->bFullCircle,
                             0, pz->bBuildUv, pz->bFreeEdge, &bConnected, nullptr);
}

int st_ApproximateConnectedEdge(AX_ELEMENT* pzEdge, int64_t lMaxId)
{
    return ax_ApproximateConnectedEdge(pzEdge, static_cast<int>(lMaxId));
}

// The mode and the free-edge flag of the model-wide walk.
struct BodyOptions {
    int iMode;
    int bFreeEdge;
};

// The full-circle flag is fixed at 0 here, so the model-wide forms only ask for tangent joining.
int VisitBody(AX_ELEMENT* pzBody, int64_t lData)
{
    const auto* pz = reinterpret_cast<const BodyOptions*>(lData);
    return ax_ConnectTangentCrvInBody2(pzBody, pz->iMode, 0, pz->bFreeEdge);
}

} // namespace

int ax_ConnectTangentCrvInBody2(AX_ELEMENT* pzBody, int iMode, int bFullCircle, int bFreeEdge)
{
    if (pzBody == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    // Ids and new elements are those of the current body.
    ax_SetCurrentBody(static_cast<_AX_BODY*>(pzBody));
    // The environment variable and the switch are read once per body, so every vertex of the walk
    // gets the same settings.
    const ConnectOptions zOptions{iMode, bFullCircle, SkipCurvatureCheck() ? 0 : 1,
                                  ax_GetSwitch(AX_SW_BREAK_CUSP_IN_UVC, nullptr) == 0 ? 1 : 0, bFreeEdge};
    if (ax_DoForAllByTableCheck(pzBody, AX_LIST_BODY_FACE, MergeVertexInFace, 0) != 0)
        return ax_Fail(NAME, 11, "ax_DoForAllByTableCheck");
    // Taken before the joins, so that larger ids mark the edges they create. With a largest id of
    // 8, the first joined edge gets 9; read after the joins, the limit would cover the new edges
    // too.
    int iMaxEdge = 0;
    if (ax_mxegid2(&iMaxEdge) != 0)
        return ax_Fail(NAME, 12, "ax_mxegid2");
    if (ax_DoForAllWithDataByTablePB(pzBody, AX_LIST_BODY_VERTEX, st_ConnectTangentCrvBRDG, 0,
                                     reinterpret_cast<int64_t>(&zOptions), 0, 100) != 0)
        return ax_Fail(NAME, 13, "ax_DoForAllWithDataByTablePB(st_ConnectTangentCrvBRDG)");
    if (ax_DoForAllWithData(pzBody, AX_LIST_BODY_EDGE, st_ApproximateConnectedEdge, 0, iMaxEdge) != 0)
        return ax_Fail(NAME, 14, "ax_DoForAllWithData(st_ApproximateConnectedEdge)");
    return 0;
}

int ax_ConnectTangentCrvAll2(int iMode, int bFreeEdge)
{
    const BodyOptions zOptions{iMode, bFreeEdge};
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), VisitBody, 0, reinterpret_cast<int64_t>(&zOptions));
}

int ax_ConnectEdgesForFullCircleInBody(AX_ELEMENT* pzBody)
{
    return ax_ConnectTangentCrvInBody2(pzBody, 0, 1, 1);
}

int ax_ConnectTangentCrvInBody(AX_ELEMENT* pzBody, int iMode)
{
    return ax_ConnectTangentCrvInBody2(pzBody, iMode, 0, 1);
}

int ax_ConnectTangentCrvAll(int iMode)
{
    return ax_ConnectTangentCrvAll2(iMode, 1);
}

// Reaches each body as ax_ConnectTangentCrvInBody2(body, 1, 0, 1).
int ax_ConnectTangentCrvAllDefault()
{
    return ax_ConnectTangentCrvAll(1);
}
