#include "vuq_element/element_ops/assembly_compare/ax_inienv.h"

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/element_access/body_model/ax_InitializeAutoSwitchEnv.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/element_ops/assembly_compare/ax_SetUndoBlocked.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_CreateQox3Model.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_GetNumThreads.h"
#include "vuq_env/environment/ax_PrepareTempDirectory.h"
#include "vuq_env/environment/ax_SetDefaultTolerance.h"
#include "vuq_env/environment/ax_SetSourceSystem.h"
#include "vuq_env/environment/ax_SwitchEnvServices.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_file/entry_point/ax_rednut.h"
#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListInterfaceTable.h"
#include "vuq_list/ax_ListLink.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_model/rep/KxmModel.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "nurbs/zb/zb_context.h"

#include <cstdlib>
#include <ctime>

namespace {

const int AX_NUM_SWITCH = 324;

int st_InitIndex(_AX_MODEL* pzModel)
{
    AX_INDEX_TABLE* pzTable = nullptr;
    if (ax_GetModelAttrIndex(pzModel, &pzTable) != 0) {
        ax_ErrorPush("st_InitIndex", 1, "ax_GetModelAttrIndex", __FILE__, __LINE__);
        return 1;
    }
    if (ax_InitializeIndexTable(pzTable) != 0) {
        ax_ErrorPush("st_InitIndex", 11, "ax_InitializeIndexTable", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

// The local date as YYYYMMDD and the local time as HHMMSS.
void st_LocalDateAndTime(int32_t* piDate, int32_t* piTime)
{
    const std::time_t tNow = std::time(nullptr);
    std::tm zLocal{};
    if (::localtime_r(&tNow, &zLocal) == nullptr) {
        *piDate = 0;
        *piTime = 0;
        return;
    }
    *piDate = (zLocal.tm_year + 1900) * 10000 + (zLocal.tm_mon + 1) * 100 + zLocal.tm_mday;
    *piTime = zLocal.tm_hour * 10000 + zLocal.tm_min * 100 + zLocal.tm_sec;
}

} // namespace

int st_InitializeModelData(_AX_MODEL* pzModel, mox::KxmRuntimeClassTablePtr pzTable)
{
    const int iCode = KXU_GUARD_RC("st_InitializeModelData", 5001, [&] {
        mox::KxmModelSessionPtr pzSession;
        if (ax_CreateQox3Model(pzTable, &pzSession) != 0)
            AX_RAISE("ax_CreateQox3Model");
        // Made on first request; the reference is not kept.
        pzSession->GetModel()->GetModelComponentForVuqInternalUse();
        if (ax_SetModelQox3Model(pzModel, pzSession) != 0)
            AX_RAISE("ax_SetModelQox3Model");
        return 0;
    });
    if (iCode != 0) {
        if (ax_GetDebugLevel() >= 1)
            ax_ShowMessageString(3, 1, "(ax_inienv) Failed to allocate QOX3 Model !!\n");
        return 5001;
    }

    AX_LIST_RECORD* pzList = nullptr;
    if (ax_GetModelBodyListP(pzModel, &pzList) == 0)
        ax_SetListType(pzList, nullptr);
    if (ax_GetModelAssemblyListP(pzModel, &pzList) == 0)
        ax_SetListType(pzList, nullptr);
    st_InitIndex(pzModel);

    ax_SetModelFilePtrToRead(pzModel, nullptr);
    ax_SetModelFilePtrToWrite(pzModel, nullptr);
    ax_SetModelInputNutFileVer(pzModel, 3, 4, 0, 0);
    ax_SetModelOutputNutFileVer(pzModel, 3, 4, 0, 0);
    ax_SetModelUnit(pzModel, 1.0);
    ax_SetModelWeightUnit(pzModel, 1.0);
    ax_SetInitialModelTolerance(pzModel);
    ax_SetModelKernelVer(pzModel, 19, 0, 1, 0);
    if (ax_GetModel() != nullptr)
        ax_SaveModelTolerance();

    ax_SetModelUnit(pzModel, 1.0);
    ax_SetModelOrgUnit(pzModel, 1.0);
    ax_SetModelOrgCadId(ax_GetModel(), 100);
    ax_SetTargetSystem(100);
    ax_SetModelShortestCurve(pzModel, 1e20);
    ax_InitializeAutoSwitchEnv(pzModel);
    ax_InitializeSpecialToleranceAndFlag(pzModel);
    gm_InitAllParams4FittingSurface();
    ax_SetModelTolFitPreProcess(pzModel, -1.0);

    int32_t iDate = 0;
    int32_t iTime = 0;
    st_LocalDateAndTime(&iDate, &iTime);
    ax_SetModelExecutionTime(pzModel, iDate, iTime);
    return 0;
}

int ax_inienv(mox::KxmRuntimeClassTablePtr pzTable)
{
    return KXU_GUARD_RC("ax_inienv", 99, [&] {
        if (ax_GetInitializedFlag() > 0)
            return 0;
        zbResetThreadContext(nullptr, zbGetThreadContext());
        ax_ClearAllSwitch();
        ax_InstallSwitchEnvServices();

        _AX_MODEL* pzModel = nullptr;
        int iCode = ax_AllocateModel(&pzModel);
        if (iCode != 0) {
            ax_ErrorPush("ax_inienv", iCode, "ax_AllocateModel", __FILE__, __LINE__);
            return iCode;
        }
        ax_SetModel(pzModel);
        if ((iCode = st_InitializeModelData(pzModel, pzTable)) != 0) {
            ax_ErrorPush("ax_inienv", iCode, "st_InitializeModelData", __FILE__, __LINE__);
            return iCode;
        }
        if ((iCode = st_InitializeVuqList()) != 0)
            ax_ErrorClear("st_InitializeVuqList", iCode, "ax_SetAllFncCheckIndex", __FILE__, __LINE__);
        if (ax_GetNumSwitch() != AX_NUM_SWITCH) {
            ax_ErrorPush("ax_inienv", 11, "internal error", __FILE__, __LINE__);
            return 11;
        }

        struct {
            int (*pfSet)(const char*);
            const char* acValue;
            const char* acName;
        } const azStep[] = {
            {ax_SetFileExtension, ".armo", "ax_SetFileExtension"},
            {ax_SetFileExtensionForBody, ".qox_bdy", "ax_SetFileExtensionForBody"},
            {ax_SetParamFileName, "ifcprm", "ax_SetParamFileName"},
            {ax_PrepareTempDirectory, nullptr, "ax_PrepareTempDirectory"},
        };
        for (const auto& zStep : azStep) {
            if ((iCode = zStep.pfSet(zStep.acValue)) != 0) {
                ax_ErrorPush("ax_inienv", iCode, zStep.acName, __FILE__, __LINE__);
                return iCode;
            }
        }

        if (const char* acDebug = std::getenv("AXDBG"))
            ax_SetDebugLevel(acDebug[0] != '\0' ? mog_atoi(acDebug) : 0);
        ax_ReopenStatusFile();

        ax_ClearCurrentBodyForVuqInternalUse();
        ax_ResetRednutState();
        ax_SetCheckedModifyNum(-1);
        ax_ClearUndoBlockedMask();
        ax_SetNumThreads(0);
        if (const char* acThreads = std::getenv("QRV_VUQ_NUM_THREADS"))
            ax_SetNumThreads(mog_atoi(acThreads));

        ax_SetInitializedFlag(1);
        return 0;
    });
}

int ax_inienv()
{
    return ax_inienv(mox::KxmRuntimeClassTablePtr());
}
