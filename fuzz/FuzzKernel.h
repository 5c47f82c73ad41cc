// The kernel of a fuzz target: started once for the whole run and put back
// after every input into the state that its start left, so that inputs stay
// independent without paying for a start of the kernel each (the start and
// the clearing cost many times what most inputs take to read, and their
// coverage was counted again for every input).
//
// What an input may change, and how it goes back:
//   assemblies and bodies with their format-3 side  freed and deleted
//   the format-3 session (its model, material        made anew over the kept
//     colours, hatching patterns, attached files,    class table, with its model
//     undo records, temporary directory)             component
//   the model record's values and texts              copied back
//   the switches and the original switches           copied back
//   the thread's NURBS context and error stack       copied back
//   the model's files, the attribute index, the      closed, emptied, cleared,
//     record-reading tables, the current body, the   removed
//     body data directory
// An input whose bodies or assemblies cannot be taken apart, or whose
// session outlives it, stops the run: the inputs after it would not meet
// the kernel as it was started. The input must hold no session when it
// asks for the reset.
#ifndef FUZZ_KERNEL_H
#define FUZZ_KERNEL_H

#include "hdr/ax_ElementRecord.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/model_data/ax_ModelQox3Entity.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_element/element_ops/assembly_compare/ax_inienv.h"
#include "vuq_env/environment/ax_CreateQox3Model.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_InitializeBody.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_file/entry_point/ax_rednut.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace fuzzkernel {

// The plain values of a model record: everything but its lists, index,
// files and owned records.
struct ModelValues {
    double dUnit;
    double adTolerance[AX_MODEL_TOLERANCE_NUM];
    double adUVTolerance[AX_MODEL_UV_TOLERANCE_NUM];
    double dTolFitOrg;
    double dTolFitPreProcess;
    int32_t iOrgCadId;
    int32_t iExecutionType;
    int32_t aiExecutionTime[2];
    int32_t iDstCadId;
    int32_t aiInputNutFileVer[4];
    int32_t aiOutputNutFileVer[4];
    int32_t iProductId;
    int32_t aiKernelVer[4];
    int32_t aiKernelExecutionTime[2];
    char acFileNameToRead[AX_FILE_NAME_SIZE];
    char acFileNameToWrite[AX_FILE_NAME_SIZE];
    char acFileExtension[AX_FILE_NAME_SIZE];
    char acFileExtensionForBody[AX_FILE_NAME_SIZE];
    char acTopFunctionName[AX_TOP_FUNCTION_NAME_SIZE];
    char acParamFileName[AX_FILE_NAME_SIZE];
    char acTempDirectory[AX_FILE_NAME_SIZE];
    AX_MODEL_SPECIAL_VALUES zSpecial;
    int32_t aiPreProcessForAutoStitch[AX_AUTO_STITCH_PRE_PROCESS_NUM];
    int32_t aiPostProcessForAutoStitch[AX_AUTO_STITCH_POST_PROCESS_NUM];
    _AX_MODEL_TEXTS zTexts;
    _AX_MODEL_WARNING_CALLBACK zWarningCallback;
};

template <class T>
void Put(T& to, const T& from)
{
    to = from;
}

template <class T, size_t N>
void Put(T (&to)[N], const T (&from)[N])
{
    std::copy(from, from + N, to);
}

// Every value, from one side to the other (model to kept values or back).
template <class A, class B>
void CopyValues(A& to, const B& from)
{
    Put(to.dUnit, from.dUnit);
    Put(to.adTolerance, from.adTolerance);
    Put(to.adUVTolerance, from.adUVTolerance);
    Put(to.dTolFitOrg, from.dTolFitOrg);
    Put(to.dTolFitPreProcess, from.dTolFitPreProcess);
    Put(to.iOrgCadId, from.iOrgCadId);
    Put(to.iExecutionType, from.iExecutionType);
    Put(to.aiExecutionTime, from.aiExecutionTime);
    Put(to.iDstCadId, from.iDstCadId);
    Put(to.aiInputNutFileVer, from.aiInputNutFileVer);
    Put(to.aiOutputNutFileVer, from.aiOutputNutFileVer);
    Put(to.iProductId, from.iProductId);
    Put(to.aiKernelVer, from.aiKernelVer);
    Put(to.aiKernelExecutionTime, from.aiKernelExecutionTime);
    Put(to.acFileNameToRead, from.acFileNameToRead);
    Put(to.acFileNameToWrite, from.acFileNameToWrite);
    Put(to.acFileExtension, from.acFileExtension);
    Put(to.acFileExtensionForBody, from.acFileExtensionForBody);
    Put(to.acTopFunctionName, from.acTopFunctionName);
    Put(to.acParamFileName, from.acParamFileName);
    Put(to.acTempDirectory, from.acTempDirectory);
    Put(to.zSpecial, from.zSpecial);
    Put(to.aiPreProcessForAutoStitch, from.aiPreProcessForAutoStitch);
    Put(to.aiPostProcessForAutoStitch, from.aiPostProcessForAutoStitch);
}

class Kernel {
public:
    // The kernel, started on the first call; null when it does not start.
    static Kernel* Get()
    {
        static Kernel* s_pzKernel = Start();
        return s_pzKernel;
    }

    _AX_MODEL* Model() const { return m_pzModel; }
    mox::KxmModelSessionPtr Session() const
    {
        mox::KxmModelSessionPtr pzSession;
        ax_GetModelQox3Model(m_pzModel, &pzSession);
        return pzSession;
    }

    // After an input: the kernel as it was started.
    void Reset()
    {
        if (ax_GetModel() != m_pzModel)
            Fail("the current model is another one");
        ax_SetModelFilePtrToRead(m_pzModel, nullptr);
        ax_SetModelFilePtrToWrite(m_pzModel, nullptr);
        ClearBodiesAndAssemblies();
        AX_INDEX_TABLE* pzIndex = nullptr;
        if (ax_GetModelAttrIndex(m_pzModel, &pzIndex) == 0) {
            ax_TerminateIndexTable(pzIndex);
            ax_InitializeIndexTable(pzIndex);
        }
        RenewSession();
        CopyValues(*m_pzModel, m_zValues);
        std::copy(m_zValues.zTexts.azText, m_zValues.zTexts.azText + AX_MODEL_TEXT_NUM, m_pzModel->pzTexts->azText);
        *m_pzModel->pzWarningCallback = m_zValues.zWarningCallback;
        for (size_t i = 0; i < m_vSwitch.size(); ++i) {
            ax_SetSwitch(static_cast<int>(i), m_vSwitch[i]);
            ax_SetOrgSwitch(static_cast<int>(i), m_vOrgSwitch[i]);
        }
        ax_ResetRednutState();
        ax_ClearCurrentBodyForVuqInternalUse();
        ax_RemoveBodyDataDirectoryForVuqInternalUse();
        zbCopyThreadPrivate(m_pzContext, zbGetThreadContext());
        erClear();
    }

private:
    Kernel() = default;

    static Kernel* Start()
    {
        // Refused input is the expected answer; the logs stay quiet.
        KxuErrorLog::SetLoggingFlag(false);
        if (ax_inienv() != 0)
            return nullptr;
        Kernel* pzKernel = new Kernel;
        pzKernel->m_pzModel = ax_GetModel();
        const mox::KxmModelSessionPtr pzSession = pzKernel->Session();
        if (pzKernel->m_pzModel == nullptr || pzSession.IsNull())
            return nullptr;
        pzKernel->m_pzClasses = pzSession->GetObjectFamily()->GetRuntimeClassTable();
        CopyValues(pzKernel->m_zValues, *pzKernel->m_pzModel);
        pzKernel->m_zValues.zTexts = *pzKernel->m_pzModel->pzTexts;
        pzKernel->m_zValues.zWarningCallback = *pzKernel->m_pzModel->pzWarningCallback;
        const int nSwitch = ax_GetNumSwitch();
        pzKernel->m_vSwitch.resize(static_cast<size_t>(nSwitch));
        pzKernel->m_vOrgSwitch.resize(static_cast<size_t>(nSwitch));
        for (int i = 0; i < nSwitch; ++i) {
            ax_GetSwitch(i, &pzKernel->m_vSwitch[static_cast<size_t>(i)]);
            ax_GetOrgSwitch(i, &pzKernel->m_vOrgSwitch[static_cast<size_t>(i)]);
        }
        pzKernel->m_pzContext = zbAllocThreadPrivate(zbGetThreadContext());
        if (pzKernel->m_pzContext == nullptr)
            return nullptr;
        return pzKernel;
    }

    // Instances go with their assemblies; then every body, which no
    // instance uses any more, with its comp rep or component.
    void ClearBodiesAndAssemblies()
    {
        if (ax_FreeAllQox2Assemblies() != 0)
            Fail("the assemblies cannot be freed");
        int nBody = 0;
        AX_ELEMENT** apzBody = nullptr;
        if (ax_GetAllElement(m_pzModel, AX_LIST_MODEL_BODY, &nBody, &apzBody) != 0)
            Fail("the bodies cannot be listed");
        std::vector<AX_ELEMENT*> vBody(apzBody, apzBody + nBody);
        ax_free(reinterpret_cast<void**>(&apzBody));
        for (AX_ELEMENT* pzElement : vBody) {
            _AX_BODY* pzBody = reinterpret_cast<_AX_BODY*>(pzElement);
            if (ax_DeleteBodyCompulsory(&pzBody) != 0)
                Fail("a body cannot be deleted");
        }
        if (m_pzModel->zBodyList.nElement != 0 || m_pzModel->zAssemblyList.nElement != 0)
            Fail("bodies or assemblies are left");
    }

    // A new session over the kept class table, made as the start makes it.
    void RenewSession()
    {
        mox::KxmModelSessionPtr pzSession;
        if (ax_CreateQox3Model(m_pzClasses, &pzSession) != 0 || pzSession.IsNull())
            Fail("no new session");
        pzSession->GetModel()->GetModelComponentForVuqInternalUse();
        if (ax_SetModelQox3Model(m_pzModel, pzSession) != 0)
            Fail("the new session cannot be set");
        // Anything of the input that still holds the old session would
        // carry the input's objects into the next one.
        if (mox::KxmModelSession::CollectLiveSessions().size() != 1)
            Fail("an old session is still alive");
    }

    [[noreturn]] static void Fail(const char* acWhat)
    {
        std::fprintf(stderr, "fuzz kernel: %s after the input\n", acWhat);
        std::abort();
    }

    _AX_MODEL* m_pzModel = nullptr;
    mox::KxmRuntimeClassTablePtr m_pzClasses;
    ModelValues m_zValues{};
    std::vector<int> m_vSwitch;
    std::vector<int> m_vOrgSwitch;
    ZB_THREAD_CONTEXT* m_pzContext = nullptr;
};

} // namespace fuzzkernel

#endif
