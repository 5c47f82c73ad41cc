/*
 * Wraps the neutral-file writers and readers so that the bodies go through the per-body
 * pre-processing before a write or after a read. Both directions share one driver, which walks a
 * body list, makes each body current, runs the per-body step and then expands the occurrence tree,
 * collecting results in one options record. A scope object created before the driver starts clears
 * the UV marks on every way out. Errors travel as exceptions inside guards and become return code
 * 99 at the entry points. A failed pre-processing stops a write, but after a read it is only
 * reported.
 */
#include "vuq_cleaner/preprocessing/ax_WriteQoxWithPreProces.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_cleaner/preprocessing/ax_VuqHealingPreProcess.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_file/entry_point/ax_rednut.h"
#include "vuq_file/entry_point/ax_wrtall.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/rep/KxmOccTreeVisitor.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const char* const WRITE_NAME = "ax_WriteQoxWithPreProces";

// Versions below 3.4 carry no pre-processed UV curves: 1.x, 2.x, 3.0 to
// 3.3, and major 0 with a revision (an older file of the current major).
bool st_IsBelowVersion34(int iMajor, int iMinor)
{
    // Examples: 2.7 and 3.3 are below, 3.4 is not; 0 with revision 0 is the current format and is
    // not below, while 0 with revision 2 is.
    if (iMajor == 1 || iMajor == 2)
        return true;
    if (iMajor == 3)
        return iMinor >= 0 && iMinor <= 3;
    return iMajor == 0 && iMinor != 0;
}

// Set and read as the integer 1 ("C" locale).
bool st_EnvironmentIsOne(const char* acName)
{
    // An unset variable gives null and must be caught before the conversion. A value such as "2"
    // counts as not set.
    const char* acValue = std::getenv(acName);
    return acValue != nullptr && mog_atoi(acValue) == 1;
}

void st_Warn(const char* acName, int iCode, const char* acText)
{
    KxuErrorLog::ErrorClear(acName, iCode, acText, __FILE__, __LINE__);
}

// A writer's non-zero result is turned into a raise that names the writer, so the caller's guard
// logs it and ends with 99.
void st_RunWriter(unsigned uFlags)
{
    if (uFlags & 1u) {
        if (ax_wrtall() != 0)
            AX_RAISE("ax_wrtall");
    } else if (q3_wrtall() != 0) {
        AX_RAISE("q3_wrtall");
    }
}

// After a failed write the stream (when the writer left it open) is
// closed. Nothing is removed: the writers make the output beside its name
// and remove their own file when they fail, so what is under the name (an
// earlier output, a device, somebody else's file) is not this run's.
void st_DiscardOutput()
{
    _AX_MODEL* pzModel = ax_GetModel();
    FILE* pzStream = nullptr;
    if (ax_GetModelFilePtrToWrite(pzModel, &pzStream) == 0 && pzStream != nullptr) {
        // The model forgets the stream before it is closed, so it never holds a pointer to a
        // closed stream.
        ax_SetModelFilePtrToWrite(pzModel, nullptr);
        std::fclose(pzStream);
    }
}

// Descends everywhere; descending fetches an occurrence's child-instance
// list, which builds one that was omitted.
class st_ExpandVisitor : public mox::KxmOccTreeVisitor {
public:
    bool OnOccurrenceFound(const mox::KxmSmartPtr<mox::KxmOccurrence>&) override { return true; }
    bool OnOccInstFound(const mox::KxmSmartPtr<mox::KxmOccInst>&) override { return true; }
    bool ShouldVisitChildOccInst(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc) override
    {
        // The omission has to be asked for before the list is fetched, because fetching builds it
        // and the answer would then be lost. Once set, the flag stays set for the whole visit.
        if (pzOcc->IsChildOccInstListOmittedActually())
            m_bOmitted = true;
        pzOcc->GetChildOccInstList();
        return true;
    }
    bool m_bOmitted = false;
};

// Adapter to the callback form of st_DoForAllWithData; pData must point to a PREPROCESS_OPTIONS,
// since the cast is unchecked.
void st_CheckAndDoOneBody(_AX_BODY* pzBody, void* pData)
{
    st_VuqCheckingPreProcessInBody(pzBody, static_cast<PREPROCESS_OPTIONS*>(pData));
}

} // namespace

std::vector<_AX_BODY*> st_GetAllBody()
{
    return KXU_GUARD("st_GetAllBody", [&] {
        int nBody = 0;
        AX_ELEMENT** apBody = nullptr;
        if (ax_GetModelAllBody(ax_GetModel(), &nBody, &apBody) != 0)
            AX_RAISE("ax_GetModelAllBody");
        // The pointers are copied into a vector so that the array handed out by ax_GetModelAllBody
        // can be freed here; the bodies themselves stay with the model.
        std::vector<_AX_BODY*> vBody;
        for (int i = 0; i < nBody; ++i)
            vBody.push_back(reinterpret_cast<_AX_BODY*>(apBody[i]));
        void* p = apBody;
        ax_free(&p);
        return vBody;
    });
}

void st_DoForAllWithData(const std::vector<_AX_BODY*>& vBody, void (*pfFunction)(_AX_BODY*, void*), void* pData)
{
    KXU_GUARD("st_DoForAllWithData", [&] {
        for (_AX_BODY* pzBody : vBody) {
            // The body is made current before the function runs on it. The previous current body
            // is not put back, so after the loop the last body of the list is current.
            ax_SetCurrentBody(pzBody);
            pfFunction(pzBody, pData);
        }
    });
}

void st_DoForAll(const std::vector<_AX_BODY*>& vBody, void (*pfFunction)(_AX_BODY*))
{
    KXU_GUARD("st_DoForAll", [&] {
        for (_AX_BODY* pzBody : vBody) {
            ax_SetCurrentBody(pzBody);
            pfFunction(pzBody);
        }
    });
}

bool st_ExpandModelOccTree()
{
    return KXU_GUARD("st_ExpandModelOccTree", [&] {
        mox::KxmModelSessionPtr pzSession;
        // A model without a session is an error, whereas a missing component, tree or root below
        // only means that there is nothing to expand and gives false.
        if (ax_GetModelQox3Model(ax_GetModel(), &pzSession) != 0 || pzSession.IsNull())
            AX_RAISE("ax_GetModelQox3Model(ax_GetModel(), &pzModel) == 0");
        const mox::KxmSmartPtr<mox::KxmComponent> pzComponent =
            pzSession->GetModel()->GetModelComponentForVuqInternalUse();
        if (pzComponent.IsNull())
            return false;
        const mox::KxmSmartPtr<mox::KxmOccTree> pzTree = pzComponent->GetCurrentOccTree();
        if (pzTree.IsNull())
            return false;
        const mox::KxmSmartPtr<mox::KxmOccurrence> pzRoot = pzTree->GetRootOccurrence();
        if (pzRoot.IsNull())
            return false;
        st_ExpandVisitor zVisitor;
        zVisitor.Visit(pzRoot);
        return zVisitor.m_bOmitted;
    });
}

void st_ClearUvCreatedFlagInBody(_AX_BODY* pzBody)
{
    mox::KxmSmartPtr<mox::KxmCompRep> pzCompRep;
    if (ax_GetBodyQox3CompRep(pzBody, &pzCompRep) != 0 || pzCompRep.IsNull())
        AX_RAISE("!ax_GetBodyQox3CompRep(pzBody, &pzCompRep)");
    // Only the UV bit is cleared: marks of 3 become 1, so the body still counts as checked and is
    // not checked again.
    pzCompRep->SetPreprocessedFlag(false, AX_PREPROCESSED_UV_CREATED);
}

void st_ClearUvCreatedFlag(const std::vector<_AX_BODY*>& vBody)
{
    KXU_GUARD("st_ClearUvCreatedFlag", [&] { st_DoForAll(vBody, st_ClearUvCreatedFlagInBody); });
}

UvCreatedFlagRemover::~UvCreatedFlagRemover()
{
    // An exception leaving a destructor would end the program, particularly while another error is
    // unwinding the scope, so it is logged and dropped here.
    try {
        // The list is read now and not at construction, so bodies added to it in the meantime are
        // covered. With a null pointer the model is asked for its bodies at this moment.
        st_ClearUvCreatedFlag(m_pvBody != nullptr ? std::vector<_AX_BODY*>(*m_pvBody) : st_GetAllBody());
    } catch (...) {
        KxuErrorLog::ErrorPush("~UvCreatedFlagRemover", 99, "unknown exception", __FILE__, __LINE__);
    }
}

int st_CheckAndDoPreprocess(PREPROCESS_OPTIONS* pzOptions, const std::vector<_AX_BODY*>* pvBody)
{
    return KXU_GUARD_RC("st_CheckAndDoPreprocess", 99, [&] {
        AX_CHECK(pzOptions != 0);
        const std::vector<_AX_BODY*> vBody = pvBody != nullptr ? *pvBody : st_GetAllBody();
        // A body that raises ends the loop and leaves this function with 99, so the
        // occurrence-tree step is then not reached.
        st_DoForAllWithData(vBody, st_CheckAndDoOneBody, pzOptions);
        // noExpand is tested first, so the tree is not touched at all when it is set.
        if (!pzOptions->noExpand && st_ExpandModelOccTree())
            pzOptions->treeModified |= 1;
        return 0;
    });
}

// Logging a failed pre-processing and going on would write
// a file whose bodies lack their UV curves; a body that fails makes the
// write fail instead, and no file is left behind.
int ax_WriteQoxWithPreProces(unsigned uFlags)
{
    const int iRc = KXU_GUARD_RC(WRITE_NAME, 99, [&] {
        int iMajor = 0, iMinor = 0;
        ax_GetSwitch(AX_SW_WRITE_OLD_FILE, &iMajor);
        ax_GetSwitch(AX_SW_WRITE_OLD_FILE_REV, &iMinor);
        const char* acSkip = nullptr;
        if (st_IsBelowVersion34(iMajor, iMinor))
            acSkip = "Warning: PreProcess is skipped (QOX with version less than 3.4)";
        else if (st_EnvironmentIsOne("QRV_SKIP_PREPROCESS_TO_WRITE_QOX"))
            acSkip = "Warning: PreProcess is skipped (by environment variable)";
        if (acSkip != nullptr)
            st_Warn(WRITE_NAME, 0, acSkip);

        // The stream is required on the skipping path too, so a missing output stream fails the
        // call whatever the version or environment says.
        FILE* pzWrite = nullptr;
        if (ax_GetModelFilePtrToWrite(ax_GetModel(), &pzWrite) != 0)
            AX_RAISE("ax_GetModelFilePtrToWrite");
        if (pzWrite == nullptr)
            AX_RAISE("pfWrite != 0");

        // Without pre-processing the writer runs with switch 44 as the caller left it, and no
        // marks are set or cleared.
        if (acSkip != nullptr) {
            st_RunWriter(uFlags);
            return 0;
        }

        PREPROCESS_OPTIONS zOptions = {1, static_cast<uint8_t>((uFlags & 2u) ? 1 : 0), 0, 0, 0};
        // Created before the driver so that marks set on earlier bodies are cleared even when a
        // later body fails.
        const UvCreatedFlagRemover zRemover;
        if (const int iPre = st_CheckAndDoPreprocess(&zOptions, nullptr)) {
            ax_ErrorPushHere(WRITE_NAME, iPre, "st_CheckAndDoPreprocess");
            return 99;
        }
        // Saves the switch before it is changed. Being declared after the remover it is destroyed
        // first, so the switch is back before the marks are cleared, also when the writer raises.
        const vuq::KevAutoRestoreSwitch zUvWrite(AX_SW_UV_WRITE_SWITCH);
        ax_SetSwitch(AX_SW_UV_WRITE_SWITCH, 2);
        st_RunWriter(uFlags);
        return 0;
    });
    // Tested outside the guard, so a returned 99 and a raised error both get here, after the scope
    // objects inside have done their work.
    if (iRc != 0)
        st_DiscardOutput();
    return iRc;
}

int st_ReadQoxWithPreProcess(int iReadMode, bool bNoExpand, int* piPreProcessed)
{
    static const char* const acName = "st_ReadQoxWithPreProcess";
    return KXU_GUARD_RC(acName, 99, [&] {
        FILE* pzRead = nullptr;
        if (ax_GetModelFilePtrToRead(ax_GetModel(), &pzRead) != 0)
            AX_RAISE("ax_GetModelFilePtrToRead");
        if (pzRead == nullptr)
            AX_RAISE("pfRead != 0");
        std::vector<_AX_BODY*> vBody;
        // The legacy reader is given no list, so a null pointer stands for all bodies of the model
        // in both the driver and the remover. The other modes work only on the bodies collected in
        // vBody.
        std::vector<_AX_BODY*>* pvBody = iReadMode == 1 ? nullptr : &vBody;
        // Declared after vBody, so it is destroyed first and the list it points to is still alive.
        // The list is empty now and is filled by the reader below.
        const UvCreatedFlagRemover zRemover(pvBody);
        if (ax_ReadQoxBeforePreProcessForVuqInternalUse(iReadMode, pvBody) != 0)
            AX_RAISE("ax_ReadQoxBeforePreProcessForVuqInternalUse");
        int fPreProcessed = 0;
        if (!st_EnvironmentIsOne("QRV_SKIP_PREPROCESS_TO_READ_QOX")) {
            PREPROCESS_OPTIONS zOptions = {0, static_cast<uint8_t>(bNoExpand ? 1 : 0), 0, 0, 0};
            // Unlike in writing, a failure here is reported and the read still returns 0; the
            // flags gathered up to the failure are used below.
            if (const int iPre = st_CheckAndDoPreprocess(&zOptions, pvBody))
                st_Warn(acName, iPre, "st_CheckAndDoPreprocess");
            if (ax_GetDebugLevel() > 2) {
                char acText[160];
                std::snprintf(acText, sizeof(acText),
                              "(ax_ReadQoxWithPreProcess)VuqPreProcessed=%d, UvCreated=%d, ModifiedOccTree=%d\n",
                              zOptions.preProcessed, zOptions.uvCreated, zOptions.treeModified);
                ax_ShowMessageString(AX_MESSAGE_STATUS, 2, acText);
            }
            // UV curves made now do not count: a body already checked whose curves were only
            // computed gives 0.
            fPreProcessed = (zOptions.preProcessed || zOptions.treeModified) ? 1 : 0;
        }
        // Reached only when the read succeeded; on failure the caller's value stays as it was. It
        // is 0 when the environment skips the pre-processing.
        if (piPreProcessed != nullptr)
            *piPreProcessed = fPreProcessed;
        return 0;
    });
}

int ax_ReadQoxWithPreProcess(unsigned uFlags, int* piPreProcessed)
{
    // A flag value of 4 is refused before any stream is looked at. A value of 3 passes and means
    // read mode 1 without the occurrence-tree step.
    if (uFlags & ~3u)
        return ax_Fail("ax_ReadQoxWithPreProcess", 1, "invalid input (iFlags)");
    return st_ReadQoxWithPreProcess(static_cast<int>(uFlags & 1u), (uFlags & 2u) != 0, piPreProcessed);
}

int ax_ReadRawQoxWithPreProcess(int* piPreProcessed)
{
    // Set before the read starts so that the reader runs with it.
    ax_SetFlagToApproximateAnalyticInReadQox(ax_GetModel(), 0);
    return st_ReadQoxWithPreProcess(2, false, piPreProcessed);
}
