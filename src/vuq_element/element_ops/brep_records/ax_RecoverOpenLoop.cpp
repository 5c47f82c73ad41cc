/*
 * Walks from the model through bodies, faces and loops down to single uv-curves, and at each
 * uv-curve looks at the joint with its predecessor. When the predecessor's end vertex and the
 * uv-curve's start vertex differ but lie closer than the model tolerance, the two are merged. The
 * three public entry points start the same walk at different levels, each level handing its
 * children to the next, so st_CheckEachUvc is the one place that changes topology. It relies on
 * st_VertexInLoopDirection to translate edge ends into loop order.
 */
#include "vuq_element/element_ops/brep_records/ax_RecoverOpenLoop.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_mrrkdx.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <cmath>

namespace {

// Handed to KXU_GUARD_RC by the guarded functions here; it lies outside the site codes 11 to 34,
// so it cannot be taken for one of them.
const int RC_INTERNAL = 99;

// Direction flags of a uv-curve in its loop.
const int DIRECTION_ALONG = 1;
const int DIRECTION_AGAINST = -1;

// Failure sites of st_CheckEachUvc.
enum CheckEachUvcCode {
    // Codes 11 to 15 belong to the uv-curve being checked, 21 to 24 to its predecessor, and 31 to
    // 34 to comparing and merging the two vertices.
    RC_PREVIOUS = 11,
    RC_DIRECTION = 12,
    RC_EDGE = 13,
    RC_VERTEX_ALONG = 14,
    RC_VERTEX_AGAINST = 15,
    RC_PREVIOUS_DIRECTION = 21,
    RC_PREVIOUS_EDGE = 22,
    // The predecessor ends at the edge's end vertex when it runs along the edge and at the edge's
    // start vertex when it runs against it, hence END is passed as the along code and START as the
    // against code.
    RC_PREVIOUS_END = 23,
    RC_PREVIOUS_START = 24,
    RC_TOLERANCE = 31,
    RC_COORD_START = 32,
    RC_COORD_END = 33,
    RC_MERGE = 34,
};

// A failing callee: recorded with the callee's code and name; the result
// is the site's own code.
int st_Fail(const char* acName, int iOwn, int iCallee, const char* acCallee)
{
    ax_ErrorPushHere(acName, iCallee, acCallee);
    return iOwn;
}

// The vertex a uv-curve starts (bStart) or ends at in loop direction: *ppz
// null when its direction is not set. 0, or the code of the failing site.
int st_VertexInLoopDirection(const char* acName, AX_ELEMENT* pzUvc, bool bStart, int iDirectionCode, int iEdgeCode,
                             int iAlongCode, int iAgainstCode, AX_ELEMENT** ppz)
{
    *ppz = nullptr;
    int iDirection = 0;
    if (const int iRc = ax_GetUvcDirectionFlag(pzUvc, &iDirection))
        return st_Fail(acName, iDirectionCode, iRc, "ax_GetUvcDirectionFlag");
    // An unset direction is no failure: *ppz stays null with result 0, so callers must test the
    // vertex as well as the code.
    if (iDirection != DIRECTION_ALONG && iDirection != DIRECTION_AGAINST)
        return 0;
    AX_ELEMENT* pzEdge = nullptr;
    if (const int iRc = ax_GetUvcEdge(pzUvc, &pzEdge))
        return st_Fail(acName, iEdgeCode, iRc, "ax_GetUvcEdge");
    // Along its edge a uv-curve starts at the edge's start vertex.
    const bool bEdgeStart = bStart == (iDirection == DIRECTION_ALONG);
    // Start along and end against give the edge's start vertex, the other two pairs its end
    // vertex. For example, a start against the edge gives true == false, so the end vertex is
    // fetched.
    const int iRc = bEdgeStart ? ax_GetEdgeStartVertex(pzEdge, ppz) : ax_GetEdgeEndVertex(pzEdge, ppz);
    if (iRc != 0)
        return st_Fail(acName, iDirection == DIRECTION_ALONG ? iAlongCode : iAgainstCode, iRc,
                       bEdgeStart ? "ax_GetEdgeStartVertex" : "ax_GetEdgeEndVertex");
    return 0;
}

int st_CheckEachUvc(AX_ELEMENT* pzUvc)
{
    static const char* const acName = "st_CheckEachUvc";
    return KXU_GUARD_RC(acName, RC_INTERNAL, [&] {
        AX_ELEMENT* pzPrevious = nullptr;
        // A uv-curve answers only for the joint before it, so a walk over the loop does not test
        // the same joint from both sides.
        if (const int iRc = ax_GetUvcPrevInLoop(pzUvc, &pzPrevious))
            return st_Fail(acName, RC_PREVIOUS, iRc, "ax_GetUvcPrevInLoop");
        AX_ELEMENT* pzStart = nullptr;
        if (const int iRc = st_VertexInLoopDirection(acName, pzUvc, true, RC_DIRECTION, RC_EDGE, RC_VERTEX_ALONG,
                                                     RC_VERTEX_AGAINST, &pzStart))
            return iRc;
        if (pzStart == nullptr)
            return 0;
        AX_ELEMENT* pzEnd = nullptr;
        if (const int iRc = st_VertexInLoopDirection(acName, pzPrevious, false, RC_PREVIOUS_DIRECTION,
                                                     RC_PREVIOUS_EDGE, RC_PREVIOUS_END, RC_PREVIOUS_START, &pzEnd))
            return iRc;
        // A shared vertex means the joint is closed already; leaving here also keeps a vertex from
        // being merged with itself.
        if (pzEnd == nullptr || pzEnd == pzStart)
            return 0;
        double dTol = 0;
        if (const int iRc = ax_GetModelTolerance(ax_GetModel(), 0, &dTol))
            return st_Fail(acName, RC_TOLERANCE, iRc, "ax_GetModelTolerance");
        double adS[3], adE[3];
        if (const int iRc = ax_GetVertexGeometry(pzStart, adS))
            return st_Fail(acName, RC_COORD_START, iRc, "ax_GetVertexGeometry");
        if (const int iRc = ax_GetVertexGeometry(pzEnd, adE))
            return st_Fail(acName, RC_COORD_END, iRc, "ax_GetVertexGeometry");
        const double dDistance = std::sqrt((adS[0] - adE[0]) * (adS[0] - adE[0]) +
                                           (adS[1] - adE[1]) * (adS[1] - adE[1]) +
                                           (adS[2] - adE[2]) * (adS[2] - adE[2]));
        // The limit itself counts as open: with a tolerance of 0.01, vertices 0.004 apart go on to
        // the merge and vertices 0.015 apart stay separate. A tolerance of 0 lets nothing be
        // merged.
        if (dDistance >= dTol)
            return 0;
        if (const int iRc = ax_mrrkdx(pzStart, &pzEnd))
            return st_Fail(acName, RC_MERGE, iRc, "ax_mrgvtx");
        return 0;
    });
}

int st_RecoverOpenLoopInLoop(AX_ELEMENT* pzLoop)
{
    return ax_DoForAll(pzLoop, AX_LIST_LOOP_UVC, st_CheckEachUvc, 0);
}

int st_RecoverOpenLoopInFace(AX_ELEMENT* pzFace)
{
    return ax_RecoverOpenLoopInFace(pzFace);
}

// The model walk hands out AX_ELEMENT pointers while the public function takes a body, so this
// adapter converts the pointer; the null check is left to the callee.
int st_RecoverOpenLoopInBody(AX_ELEMENT* pzBody)
{
    return ax_RecoverOpenLoopInBody(reinterpret_cast<_AX_BODY*>(pzBody));
}

} // namespace

int ax_RecoverOpenLoop()
{
    return KXU_GUARD_RC("ax_RecoverOpenLoop", RC_INTERNAL,
                        [&] { return ax_DoForAllLoadedBodyInModel(ax_GetModel(), st_RecoverOpenLoopInBody, 0); });
}

int ax_RecoverOpenLoopInBody(_AX_BODY* pzBody)
{
    static const char* const acName = "ax_RecoverOpenLoopInBody";
    return KXU_GUARD_RC(acName, RC_INTERNAL, [&] {
        // Checked before the walk, so that null gives code 1 instead of being passed on as the
        // owner of a list.
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        return ax_DoForAll(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_FACE, st_RecoverOpenLoopInFace, 0);
    });
}

int ax_RecoverOpenLoopInFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "ax_RecoverOpenLoopInFace";
    return KXU_GUARD_RC(acName, RC_INTERNAL, [&] {
        if (pzFace == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        return ax_DoForAll(pzFace, AX_LIST_FACE_LOOP, st_RecoverOpenLoopInLoop, 0);
    });
}
