/*
 * Repairs the acute connections between the faces of a body and then follows up at poles and edge
 * ends. The body function runs a fixed chain in which only the first step can fail the call by its
 * code; the later ones are logged as warnings, and the pole avoidance depends on the edge breaking
 * before it. That avoidance walks the faces of the body and passes on just those whose loops show
 * no degenerate UV curve. Inside the guarded functions a failed callee either throws, which ends
 * as 99, or returns a step code.
 */
#include "vuq_cleaner/healing_driver/self_intersection/ax_RepairAcuteConnectionOfFacesAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_AvoidSphereWithPoleAll.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_FitEdgeToVtxInBody.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_RecalcGapTerminalInBody.h"
#include "vuq_cleaner/preprocessing/ax_CreateSeamAll.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_simplify/edge_face_removal/ax_RepairAcuteConnectionOfFacesAllInBody2.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_CreateDgnCrvOnSurface.h"

#include <stdexcept>
#include <string>

namespace {

// Failures go up as one exception naming the callee; the guard turns it
// into 99.
void st_Throw(const char* acCallee)
{
    throw std::runtime_error(std::string(acCallee) + " failed");
}

} // namespace

int st_IsUvcOfDegenCrv(AX_ELEMENT* pzUvc)
{
    static const char* const acName = "st_IsUvcOfDegenCrv";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        int iFlag = 0;
        if (ax_GetUvcCurveDegenFlag(pzUvc, &iFlag) != 0)
            st_Throw("ax_GetUvcCurveDegenFlag");
        // Negative is an answer and positive is an error, so callers have to test the sign; a
        // plain non-zero test would take a degenerate curve for a failure.
        return iFlag != 0 ? -1 : 0;
    });
}

int st_AvoidPoleInsideFaceRegion(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_AvoidPoleInsideFaceRegion";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            st_Throw("ax_GetTol");
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            st_Throw("ax_GetFaceTSur");
        // The pole curves have to be made before the loops are read: the search below knows a pole
        // on the boundary only by the degenerate curve lying there.
        if (ax_CreateDgnCrvOnSurface(adTol, pzTSur) != 0)
            st_Throw("ax_CreateDgnCrvOnSurface");
        int nLoop = 0;
        KutAxBlock<AX_ELEMENT*> zLoop;
        if (ax_GetFaceAllLoop(pzFace, &nLoop, zLoop.Out()) != 0)
            st_Throw("ax_GetFaceAllLoop");
        for (int l = 0; l < nLoop; ++l) {
            int nUvc = 0;
            KutAxBlock<AX_ELEMENT*> zUvc;
            if (ax_GetAllUvcInLoop(zLoop[static_cast<size_t>(l)], &nUvc, zUvc.Out()) != 0)
                st_Throw("ax_GetAllUvcInLoop");
            for (int k = 0; k < nUvc; ++k) {
                const int iRc = st_IsUvcOfDegenCrv(zUvc[static_cast<size_t>(k)]);
                if (iRc > 0)
                    st_Throw("st_IsUvcOfDegenCrv");
                // One degenerate curve settles the face: this return leaves the whole function, so
                // later loops are not read and the avoidance call below is not reached.
                if (iRc < 0)
                    return 0;  // the pole lies on the boundary
            }
        }
        if (ax_AvoidSphereWithPoleInFace(pzFace) != 0)
            st_Throw("ax_AvoidSphereWithPoleInFace");
        return 0;
    });
}

int ax_AvoidPoleInsideFaceRegionInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_AvoidPoleInsideFaceRegionInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return ax_DoForAllByTableCheck(pzBody, AX_LIST_BODY_FACE, st_AvoidPoleInsideFaceRegion, AX_WALK_GO_ON);
}

int ax_RepairAcuteConnectionOfFacesAllInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_RepairAcuteConnectionOfFacesAllInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        // Code 11 ends the chain here, so the follow-up steps do not run on a body whose
        // connections could not be repaired.
        if (const int iRc = ax_RepairAcuteConnectionOfFacesAllInBody2(pzBody, -1.0, 0, 0))
            return st_StepFail(acName, 11, iRc, "ax_RepairAcuteConnectionOfFacesAllInBody2");
        // A non-zero code from the breaking skips the pole avoidance but not the refitting. With
        // code 5, for example, the warning is logged and the next call is
        // ax_RecalcGapTerminalInBody.
        if (const int iRc = ax_BreakEdgePassPoleInBody(pzBody, 0, 1)) {
            ax_Warn(acName, iRc, "ax_BreakEdgePassPoleInBody");
        } else if (const int iAvoid = ax_AvoidPoleInsideFaceRegionInBody(pzBody)) {
            ax_Warn(acName, iAvoid, "ax_AvoidPoleInsideFaceRegionInBody");
        }
        // The two refits stand last because the steps above may change edges, and with them the
        // ends that are fitted here.
        if (const int iRc = ax_RecalcGapTerminalInBody(pzBody))
            ax_Warn(acName, iRc, "ax_RecalcGapTerminalInBody");
        if (const int iRc = ax_FitEdgeToVtxInBody(pzBody))
            ax_Warn(acName, iRc, "ax_FitEdgeToVtxInBody");
        return 0;
    });
}

int ax_RepairAcuteConnectionOfFacesAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_RepairAcuteConnectionOfFacesAllInBody, AX_WALK_GO_ON);
}
