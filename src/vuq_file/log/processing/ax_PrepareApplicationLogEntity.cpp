/*
 * Collects the log entities of a body into the container of its comp rep and later writes the
 * application entities from there. Both prepare functions share one routine and differ in a single
 * flag: it converts error attributes, stores entity numbers and then refills the container. The
 * write function only looks the container up, so it finds what an earlier prepare call left there.
 * The callback pointer is state shared by all calls.
 */
#include "vuq_file/log/processing/ax_PrepareApplicationLogEntity.h"

#include "vuq_file/log/processing/KfiMassPropertyLogEntity.h"
#include "vuq_file/log/processing/ax_ConvertErrorAttributeToErrorInfo.h"
#include "vuq_file/log/processing/ax_LogXMLUtil.h"
#include "vuq_file/entry_point/ax_StoreErrorInfo.h"
#include "vuq_file/log/processing/st_LogWriteLogEntityList.h"

#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_HandleLogEntityContainer.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_qox3/xml/KelLogEntityContainer.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <memory>

using mox::KxmSmartPtr;

namespace {

// The two enums overlap: 1 from a prepare function means a null or wrong-kind body, while 1 from
// the write function means that the comp rep could not be read.
enum : int { AX_RC_NULL_BODY = 1, AX_RC_INTERNAL = 99 };
enum : int { AX_RC_WRITE_COMP_REP = 1, AX_RC_WRITE_CONTAINER = 2 };

AX_CREATE_APPLICATION_LOG_FUNC s_pfCreateApplicationLog = nullptr;

// Reports a failed callee by throwing, so it belongs inside a guard. The guards of the int
// functions turn the throw into 99.
[[noreturn]] void st_Raise(const char* acCallee)
{
    throw KxuRuntimeErrorWithMsg(acCallee, __FILE__, __LINE__);
}

// The entities of the body's volumes and of the callback. A body prepared
// again (reloaded, then written) replaces what it kept, so that no volume
// is written twice.
void st_PrepareLogEntities(_AX_BODY* pzBody, const KxmSmartPtr<mox::KxmCompRep>& pzRep)
{
    static const char* const acName = "st_PrepareApplicationLogEntity";
    KxmSmartPtr<vuq::KelCompRepLogEntityContainer> pzContainer;
    if (ax_PrepareCompRepLogEntityContainer(pzRep, &pzContainer) != 0 || pzContainer.IsNull())
        st_Raise("ax_PrepareCompRepLogEntityContainer");
    // The old entities go before the volumes are listed, so a failure further on leaves the
    // container empty, not holding stale entries.
    pzContainer->ClearMassPropertyAndApplicationLogEntities();
    int nVolume = 0;
    AX_ELEMENT** ppVolume = nullptr;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_VOLUME, &nVolume, &ppVolume) != 0)
        st_Raise("ax_GetAllElement");
    // Frees the array on normal return and on a throw alike. The volumes it points to are left
    // alone.
    struct st_Free {
        AX_ELEMENT** pp;
        ~st_Free()
        {
            void* pv = pp;
            ax_free(&pv);
        }
    } zFree{ppVolume};
    for (int i = 0; i < nVolume; ++i) {
        KXU_GUARD_CLEAR(acName, "Error during creating log entity", [&] {
            std::unique_ptr<vuq::KfiMassPropertyLogEntity> pz(vuq::KfiMassPropertyLogEntity::CreateInstance(ppVolume[i]));
            if (pz) {
                // The container takes the raw pointer first and release follows. If the add
                // throws, the unique_ptr still owns the entity and deletes it; releasing first
                // would leak it.
                pzContainer->AddMassPropertyLogEntity(pz.get());
                pz.release();
            }
        });
    }
    if (s_pfCreateApplicationLog != nullptr) {
        KXU_GUARD_CLEAR(acName, "Error during creating log entity", [&] {
            std::unique_ptr<vuq::KelApplicationLogEntity> pz(s_pfCreateApplicationLog(pzBody));
            if (pz) {
                pzContainer->AddApplicationLogEntity(pz.get());
                pz.release();
            }
        });
    }
}

int st_PrepareApplicationLogEntity(const char* acName, _AX_BODY* pzBody, bool bRecordEntityData)
{
    // This check precedes the log test, so a bad body gives 1 even while no log is active.
    if (pzBody == nullptr || pzBody->m_eTypeSelf != AX_TYPE_BODY)
        return ax_Fail(acName, AX_RC_NULL_BODY, "NULL pointer");
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        // Log entities are kept only for a log that is being written; body
        // operations prepare their bodies whether a log is open or not.
        if (ax_GetLogActiveFlag() == 0)
            return 0;
        KxmSmartPtr<mox::KxmCompRep> pzRep;
        if (ax_GetBodyQox3CompRep(pzBody, &pzRep) != 0)
            st_Raise("ax_GetBodyQox3CompRep");
        if (pzRep.IsNull() || !pzRep->IsLoaded())
            return 0;
        // Conversion runs before the entity data is recorded, so that records made from attributes
        // can be covered too. Its failure is only a warning, and preparing goes on.
        const int iConvert = ax_ConvertErrorAttributeToErrorInfoInBody(pzBody);
        if (iConvert != 0)
            ax_Warn(acName, iConvert, "ax_ConvertErrorAttributeToErrorInfoInBody");
        KxmSmartPtr<mox::KxmElementOwner> pzOwner;
        if (ax_GetAttrOwnerQox3AttributeOwner(pzBody, &pzOwner) != 0)
            st_Raise("ax_GetAttrOwnerQox3AttributeOwner");
        // The flag is tested first, so the final write skips the recording call altogether. A body
        // without an owner is no error.
        if (bRecordEntityData && !pzOwner.IsNull() && ax_RecordErrorInfoEntityDataInElementOwner(pzOwner) != 0)
            st_Raise("ax_RecordErrorInfoEntityDataInElementOwner");
        if (ax_LogStoreVuqEntityNumberInBody(pzBody) != 0)
            st_Raise("ax_LogStoreVuqEntityNumberInBody");
        st_PrepareLogEntities(pzBody, pzRep);
        return 0;
    });
}

} // namespace

int ax_SetCBFuncForCreateApplicationLog(AX_CREATE_APPLICATION_LOG_FUNC pfCallback)
{
    // Preparing reads the pointer when it runs, so a new callback affects only bodies prepared
    // afterwards.
    s_pfCreateApplicationLog = pfCallback;
    return 0;
}

int ax_GetCBFuncForCreateApplicationLog(AX_CREATE_APPLICATION_LOG_FUNC* ppf)
{
    return KXU_GUARD_RC("ax_GetCBFuncForCreateApplicationLog", static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_ASSERT(ppf != 0);
        *ppf = s_pfCreateApplicationLog;
        return 0;
    });
}

int ax_PrepareApplicationLogEntity(_AX_BODY* pzBody)
{
    return st_PrepareApplicationLogEntity("ax_PrepareApplicationLogEntity", pzBody, true);
}

int ax_PrepareApplicationLogEntityForWriting(_AX_BODY* pzBody)
{
    return st_PrepareApplicationLogEntity("ax_PrepareApplicationLogEntityForWriting", pzBody, false);
}

int ax_WriteApplicationLogInBody(_AX_BODY* pzBody, int iLogVersion)
{
    static const char* const acName = "ax_WriteApplicationLogInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        KxmSmartPtr<mox::KxmCompRep> pzRep;
        if (ax_GetBodyQox3CompRep(pzBody, &pzRep) != 0)
            return ax_Fail(acName, AX_RC_WRITE_COMP_REP, "ax_GetBodyQox3CompRep");
        if (pzRep.IsNull())
            return 0;
        KxmSmartPtr<vuq::KelCompRepLogEntityContainer> pzContainer;
        if (ax_FindCompRepLogEntityContainer(pzRep, &pzContainer) != 0)
            return ax_Fail(acName, AX_RC_WRITE_CONTAINER, "ax_FindCompRepLogEntityContainer");
        if (pzContainer.IsNull())
            return 0;
        vuq::KelCompRepLogEntityContainer::LogEntityList vpzList;
        // Unlike preparing, writing does not test the log's active flag: the whole list is handed
        // over in one call.
        pzContainer->GetApplicationLogEntityList(&vpzList);
        if (st_LogWriteLogEntityList(vpzList, iLogVersion) != 0)
            st_Raise("st_LogWriteLogEntityList");
        return 0;
    });
}
