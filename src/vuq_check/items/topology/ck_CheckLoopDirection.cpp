#include "vuq_check/items/topology/ck_CheckTopologyItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_CalculateUVMinMaxOfFace.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"
#include "vuq_uv/ax_CreateDgnCrvOnSurface.h"
#include "vuq_uv/ax_SetPreciseUVCurveToLoop.h"
#include "vuq_uv/ax_SetRoughUVCurveToLoop.h"
#include "vuq_uv/ax_cllpar.h"

namespace {

// Loop types: 0 outer, 1 and 2 not outer; others are judged by the face.
enum : int { ST_LOOP_OUTER = 0, ST_LOOP_INNER = 1, ST_LOOP_OTHER = 2 };

// Makes sure the loop has UV curves to be measured.
int st_PrepareRelatedDataOfLoop(AX_ELEMENT* pzLoop)
{
    static const char* const NAME = "st_PrepareRelatedDataOfLoop";
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 2, "ax_GetTol");
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(NAME, 11, "ax_GetLoopFace");
    if (ax_GetModelFlagToKeepCurrentUv(ax_GetModel()) == 1) {
        int bSet = 0;
        if (const int iRc = ax_CheckPreciseUVCurveIsSet(pzFace, &bSet))
            return ax_Fail(NAME, iRc, "ax_CheckPreciseUVCurveIsSet");
        if (bSet != 0)
            return 0;
    }
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(NAME, 12, "ax_GetFaceTSur");
    if (ax_CreateDgnCrvOnSurface(adTol, pzTSur) != 0)
        return ax_Fail(NAME, 13, "ax_CreateDgnCrvOnSurface");
    int bPrecise = 0;
    if (ax_PreciseUvIsNeeded(pzFace, &bPrecise) != 0)
        return ax_Fail(NAME, 21, "ax_PreciseUvIsNeeded");
    if (bPrecise != 0) {
        if (ax_SetPreciseUVCurveToLoop(adTol, adTol[2], pzLoop) != 0)
            return ax_Fail(NAME, 22, "ax_SetPreciseUVCurveToLoop");
    } else if (ax_SetRoughUVCurveToLoop(adTol, pzLoop, 0) != 0) {
        return ax_Fail(NAME, 23, "ax_SetRoughUVCurveToLoop");
    }
    return 0;
}

int st_CheckLoopIsOuter(AX_ELEMENT* pzLoop, int* pbOuter)
{
    static const char* const NAME = "st_CheckLoopIsOuter";
    int iType = -1;
    if (ax_GetLoopType(pzLoop, &iType) != 0)
        return ax_Fail(NAME, 11, "ax_GetLoopType");
    if (iType == ST_LOOP_OUTER) {
        *pbOuter = 1;
        return 0;
    }
    if (iType == ST_LOOP_INNER || iType == ST_LOOP_OTHER) {
        *pbOuter = 0;
        return 0;
    }
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(NAME, 31, "ax_GetLoopFace");
    AX_ELEMENT* pzFirstOuter = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzFirstOuter) != 0)
        return ax_Fail(NAME, 32, "ax_GetFaceFirstOuterLoop");
    *pbOuter = pzFirstOuter == pzLoop ? 1 : 0;
    return 0;
}

// Areas within the square of tolerance 0 of zero are never bad.
int st_DoCheckLoopDirection(AX_ELEMENT* pzLoop, int bOuter, int* pbBad)
{
    static const char* const NAME = "st_DoCheckLoopDirection";
    *pbBad = 0;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 5, "ax_GetTol");
    const double dLimit = adTol[0] * adTol[0];
    double dArea = 0.0;
    if (ax_cllpar(AX_CLLPAR_SIGNED_AREA, pzLoop, &dArea) != 0)
        return ax_Fail(NAME, 11, "ax_cllpar");
    *pbBad = bOuter != 0 ? (dArea <= -dLimit ? 1 : 0) : (dArea >= dLimit ? 1 : 0);
    return 0;
}

int st_CheckLoopDirection(AX_ELEMENT* pzLoop)
{
    int bFound = 0;
    if (const int iRc = ck_CheckLoopDirection(pzLoop, &bFound)) {
        ax_ErrorPush("st_CheckLoopDirection", iRc, "ck_CheckLoopDirection", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

int ck_CheckLoopDirection(AX_ELEMENT* pzLoop, int* pbFound)
{
    static const char* const NAME = "ck_CheckLoopDirection";
    if (pbFound != nullptr)
        *pbFound = 0;
    int iMust = 0;
    if (ck_ElementMustBeChecked(pzLoop, &iMust) != 0)
        return ax_Fail(NAME, 11, "ck_ElementMustBeChecked");
    if (iMust == 0)
        return 0;
    if (st_PrepareRelatedDataOfLoop(pzLoop) != 0)
        return ax_Fail(NAME, 12, "st_PrepareRelatedDataOfLoop");
    int bOuter = 0;
    if (st_CheckLoopIsOuter(pzLoop, &bOuter) != 0)
        return ax_Fail(NAME, 13, "st_CheckLoopIsOuter");
    int bBad = 0;
    if (st_DoCheckLoopDirection(pzLoop, bOuter, &bBad) != 0)
        return ax_Fail(NAME, 21, "st_DoCheckLoopDirection");
    if (bBad == 0)
        return 0;
    if (ck_SetErrorLoopDirection(pzLoop, nullptr) != 0)
        return ax_Fail(NAME, 22, "ck_SetErrorLoopDirection");
    if (pbFound != nullptr)
        *pbFound = 1;
    return 0;
}

int ck_CheckLoopDirectionInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_LOOP, st_CheckLoopDirection, 0, 0, 100);
}
