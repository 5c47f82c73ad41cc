#include "vuq_cleaner/preprocessing/ax_creltp.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/face_geometry/ax_CreateVertexForEdge.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlvxeg.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/entry_point/ax_SetMergeTolerance.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/seam_pole/ax_CompleteUvcConnectionInFace.h"
#include "vuq_topology/seam_pole/ax_RemoveVeryShortEdgeInFace.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <cinttypes>
#include <cstdio>

namespace {

const char* const NAME = "ax_BuildLoopTopologyInBody";

int DeleteEdgeUses(AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    if (ax_GetEdgeStartVtxEdg(pzEdge, &pzStart) == 0 && pzStart != nullptr) {
        if (int iRc = ax_dlvxeg2(&pzStart, 1); iRc != 0)
            return iRc;
    }
    if (ax_GetEdgeEndVtxEdg(pzEdge, &pzEnd) == 0 && pzEnd != nullptr) {
        if (int iRc = ax_dlvxeg2(&pzEnd, 1); iRc != 0)
            return iRc;
    }
    return 0;
}

int ResetDirection(AX_ELEMENT* pzUvc)
{
    return ax_SetUvcDirectionFlag(pzUvc, 0);
}

int ResetLoopDirections(AX_ELEMENT* pzLoop)
{
    return ax_DoForAll(pzLoop, AX_LIST_LOOP_UVC, ResetDirection, 0);
}

int ResetFaceDirections(AX_ELEMENT* pzFace)
{
    return ax_DoForAll(pzFace, AX_LIST_FACE_LOOP, ResetLoopDirections, 0);
}

int VisitFace(AX_ELEMENT* pzFace, int64_t lMaxVertexId)
{
    return st_BuildLoopTopologyInFace(pzFace, reinterpret_cast<int32_t*>(lMaxVertexId));
}

int VisitEdge(void* pTol, AX_ELEMENT* pzEdge)
{
    return ax_CreateVertexForEdge(static_cast<const double*>(pTol), pzEdge);
}

int VisitBody(AX_ELEMENT* pzBody, int64_t lLevel)
{
    return ax_BuildLoopTopologyInBody(pzBody, static_cast<int>(lLevel));
}

// The topology build under merge tolerances; the guard puts the model's
// tolerances back however the build ends.
template <class F>
int WithMergeTolerance(const char* acName, double dMergeTolerance, F&& fnBuild)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        const vuq::KevAutoRestoreTolerance zTolerance(true);
        if (ax_SetMergeTolerance(dMergeTolerance) != 0)
            AX_RAISE("ax_SetMergeTolerance");
        return fnBuild();
    });
}

}  // namespace

int st_BuildLoopTopologyInFace(AX_ELEMENT* pzFace, int32_t* plMaxVertexId)
{
    static const char* const NAME_FACE = "st_BuildLoopTopologyInFace";
    int32_t iId = 0;
    if (ax_getidx(pzFace, &iId) != 0)
        return ax_Fail(NAME_FACE, 1, "ax_getidx");
    if (int iRc = ax_RemoveVeryShortEdgeInFace(pzFace); iRc != 0)
        ax_Warn(NAME_FACE, iRc, "ax_RemoveVeryShortEdgeInFace");
    // The removal may have replaced the face. Ids are unique only within a
    // body: the face is looked for in its own, the current body, whichever
    // bodies switch 116 CHECK_ALL_INDEX has other lookups search.
    AX_ELEMENT* pzAgain = nullptr;
    if (ax_SearchElementById(0, static_cast<char>(AX_TYPE_FACE), iId, &pzAgain) != 0 || pzAgain == nullptr) {
        char acText[64];
        std::snprintf(acText, sizeof acText, "ax_cmoxid(), [%" PRId32 "]", iId);
        ax_Warn(NAME_FACE, 1, acText);
        return 0;
    }
    if (int iRc = ax_CompleteUvcConnectionInFace2(pzAgain, plMaxVertexId); iRc != 0)
        return ax_Fail(NAME_FACE, 11, "ax_CompleteUvcConnectionInFace2");
    return 0;
}

int ax_BuildLoopTopologyInBody(AX_ELEMENT* pzBody, int iLevel)
{
    if (iLevel < 1 || iLevel > 3)
        return 0;
    ax_SetCurrentBody(static_cast<_AX_BODY*>(pzBody));
    if (iLevel >= 2)
        ax_DoForAllByTableCheck(pzBody, AX_LIST_BODY_EDGE, DeleteEdgeUses, 0);
    if (iLevel == 3)
        ax_DoForAll(pzBody, AX_LIST_BODY_FACE, ResetFaceDirections, 0);
    int iMax = -1;
    if (ax_mxvxid2(&iMax) != 0)
        return ax_Fail(NAME, 1, "ax_mxvxid2");
    int32_t lMax = iMax;
    if (ax_DoForAllWithDataByTableCheck(pzBody, AX_LIST_BODY_FACE, VisitFace, 0,
                                        reinterpret_cast<int64_t>(&lMax)) != 0)
        return ax_Fail(NAME, 11, "ax_DoForAllWithDataByTableCheck");
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 12, "ax_GetTol");
    if (ax_DoForAllWithTol(pzBody, AX_LIST_BODY_EDGE, VisitEdge, adTol, 0) != 0)
        return ax_Fail(NAME, 13, "ax_DoForAllWithTol");
    return 0;
}

int ax_creltpInBody(AX_ELEMENT* pzBody)
{
    return ax_BuildLoopTopologyInBody(pzBody, 1);
}

int ax_FixLoopTopologyAll(int iLevel)
{
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), VisitBody, 0, iLevel);
}

int ax_creltp()
{
    return ax_FixLoopTopologyAll(1);
}

int ax_FixLoopTopologyAll2(int iLevel, double dMergeTolerance)
{
    return WithMergeTolerance("ax_FixLoopTopologyAll2", dMergeTolerance, [&] { return ax_FixLoopTopologyAll(iLevel); });
}

int ax_creltp2(double dMergeTolerance)
{
    return WithMergeTolerance("ax_creltp2", dMergeTolerance, [] { return ax_creltp(); });
}
