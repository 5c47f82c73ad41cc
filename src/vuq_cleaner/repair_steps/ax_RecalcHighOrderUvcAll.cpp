#include "vuq_cleaner/repair_steps/ax_RecalcHighOrderUvcAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_cleaner/repair_steps/st_UvcRecalcCheck.h"
#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"
#include "vuq_cleaner/representation_fix/ax_UvCurveForm.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_stfcpu.h"

#include "nurbs/zb/zb_record.h"

#include <memory>
#include <vector>

namespace {

// The face's UV calculation; a face left alone by the removal (forbid
// change) is passed over.
int st_CalcUvcOfFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "ax_RecalcHighOrderUvcInBody";
    if (const int iRc = ax_StepFaceForbidden(acName, AX_STEP_RC_FORBID_MARK, pzFace))
        return iRc;
    if (const int iRc = ax_stfcpu(pzFace))
        return st_StepFail(acName, 20, iRc, "ax_stfcpu");
    if (const int iRc = st_CheckFaceUvcComplete(pzFace))
        return st_StepFail(acName, 20, iRc, "st_CheckFaceUvcComplete");
    return 0;
}

int st_BodyWithOptions(AX_ELEMENT* pzBody, int64_t lData)
{
    const int32_t* aiData = st_UnpackStepData(lData);
    if (aiData == nullptr)
        return ax_Fail("ax_RecalcHighOrderUvcAll", 1, "NULL input");
    return ax_RecalcHighOrderUvcInBody(pzBody, aiData[0]);
}

std::vector<AX_ELEMENT*> st_Children(AX_ELEMENT* pzParent, int iList)
{
    std::vector<AX_ELEMENT*> v;
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    if (ax_GetAllElement(pzParent, iList, &n, &ap) == 0 && ap != nullptr)
        v.assign(ap, ap + n);
    void* pv = ap;
    ax_free(&pv);
    return v;
}

struct StCurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};

// A high-order 2D curve of a face marked forbid-change, kept aside.
struct StKept {
    AX_ELEMENT* pzUvc;
    int iStatus;
    std::unique_ptr<NW_CURVE, StCurveFree> pzCurve;
};

// The removal goes by the edges' marks, and a marked face is not computed
// again: its high-order 2D curves are copied before the removal and put back
// after it, so that the face keeps what it had.
int st_KeepForbiddenFaces(AX_ELEMENT* pzBody, int iMaxOrder, std::vector<StKept>* pvKept)
{
    static const char* const acName = "ax_RecalcHighOrderUvcInBody";
    for (AX_ELEMENT* pzFace : st_Children(pzBody, AX_LIST_BODY_FACE)) {
        if (ax_StepFaceForbidden(acName, AX_STEP_RC_FORBID_MARK, pzFace) != AX_STEP_RC_FORBID_CHANGE)
            continue;
        for (AX_ELEMENT* pzLoop : st_Children(pzFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pzUvc : st_Children(pzLoop, AX_LIST_LOOP_UVC)) {
                int iStatus = 0;
                NW_CURVE* pz2D = nullptr;
                if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || iStatus == 0 || pz2D == nullptr ||
                    pz2D->mord <= iMaxOrder)
                    continue;
                NW_CURVE* pzCopy = nullptr;
                if (nwCpyNbs(pz2D, &pzCopy) != 0 || pzCopy == nullptr)
                    return ax_Fail(acName, 10, "nwCpyNbs");
                pvKept->push_back(StKept{pzUvc, iStatus, std::unique_ptr<NW_CURVE, StCurveFree>(pzCopy)});
            }
    }
    return 0;
}

int st_PutBack(const std::vector<StKept>& vKept)
{
    int iRc = 0;
    for (const StKept& z : vKept) {
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(z.pzUvc, &iStatus, &pz2D) == 0 && iStatus != 0 && pz2D != nullptr)
            continue;
        if (const int i = ax_AttachUvcGeometry(z.pzUvc, z.pzCurve.get(), z.iStatus))
            iRc = ax_Fail("ax_RecalcHighOrderUvcInBody", i, "ax_AttachUvcGeometry");
    }
    return iRc;
}

// A face that cannot be calculated is recorded and the walk goes on.
int st_CalcAllFaces(AX_ELEMENT* pzBody)
{
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_FACE, st_CalcUvcOfFace, AX_WALK_GO_ON, 0, 100);
}

}  // namespace

int ax_RecalcHighOrderUvcInBody(AX_ELEMENT* pzBody, int iMaxOrder)
{
    static const char* const acName = "ax_RecalcHighOrderUvcInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    std::vector<StKept> vKept;
    if (iMaxOrder >= 4)
        if (const int iRc = st_KeepForbiddenFaces(pzBody, iMaxOrder, &vKept))
            return st_StepFail(acName, 10, iRc, "st_KeepForbiddenFaces");
    int iRemove = ax_RemoveHighOrderUvcInBody(pzBody, iMaxOrder);
    if (const int iRc = st_PutBack(vKept))
        if (iRemove == 0)
            iRemove = iRc;
    // A removal that failed part way has still taken geometry away: the
    // calculation runs unless nothing can have been removed.
    int iCalc = 0;
    if (iMaxOrder >= 4)
        iCalc = st_CalcAllFaces(pzBody);
    if (iRemove != 0)
        return st_StepFail(acName, 10, iRemove, "ax_RemoveHighOrderUvcInBody");
    if (iCalc != 0)
        return st_StepFail(acName, 20, iCalc, "ax_DoForAllPB");
    return 0;
}

int ax_RecalcHighOrderUvcAll(int iMaxOrder)
{
    const int32_t aiData[1] = {iMaxOrder};
    return st_ForEachLoadedBody(st_BodyWithOptions, aiData);
}

int Exec_RecalcHighOrderUvc(const HealStepTarget& zTarget)
{
    const int iMaxOrder = st_RepairSwitch(AX_SW_LMT_UVC_ORD);
    return st_RunHealStep(
        zTarget, iMaxOrder != 0, "Removing high order uv curves!!", [&] { return ax_RecalcHighOrderUvcAll(iMaxOrder); },
        [&](AX_ELEMENT* pzBody) { return ax_RecalcHighOrderUvcInBody(pzBody, iMaxOrder); });
}
