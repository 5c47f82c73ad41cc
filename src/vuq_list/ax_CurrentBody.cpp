/*
 * Keeps one process-wide current body together with its id and an optional callback, and reads the
 * load flag, name and comp rep of a body record. Setting and clearing change the body pointer and
 * the id behind ax_GetCurrentBodyIdPtr together. The name and comp rep readers go from the record
 * through its entity to the object-model body, once the type byte has been checked. They and the
 * setter run under a guard that answers 99 for an exception.
 */
#include "vuq_list/ax_CurrentBody.h"

#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListServices.h"
#include "vuq_list/ax_BodyQox3Entity.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/st_ShortName.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_StringUtil.h"

#include "mox_assembly/KxmBody.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <string>

namespace {

// Owns nothing: it is good only while the record lives, so the record's end has to be preceded by
// the clearing function below.
_AX_BODY* s_pzCurrentBody = nullptr;
AX_BODY_CALLBACK f_pfCallBackForBody = nullptr;

// Only a body record is read as one: the first byte of every handle is its
// type code, so a handle of another kind is told before its fields are read.
bool st_IsBodyRecord(const _AX_BODY* pzBody)
{
    char cType = 0;
    // The null test comes first, as the type is read through the handle.
    return pzBody != nullptr && ax_GetElementType(pzBody, &cType) == 0 && cType == AX_TYPE_BODY;
}

// Null stands for a null handle, another kind of record, a missing entity or an entity without a
// body, so callers must test the result. It is a counted reference, which keeps the body alive
// while they use it.
mox::KxmSmartPtr<mox::KxmBody> st_KxmBodyOf(_AX_BODY* pzBody)
{
    if (!st_IsBodyRecord(pzBody) || pzBody->pzQox3Entity == nullptr)
        return nullptr;
    return pzBody->pzQox3Entity->pzKxmBody;
}

} // namespace

int ax_SetCurrentBody(_AX_BODY* pzBody)
{
    if (pzBody == nullptr)
        return 1;
    return KXU_GUARD_RC("ax_SetCurrentBody", 99, [&] {
        int iId = 0;
        // Read before anything is stored, so an exception here leaves the former body and id in
        // place.
        kliGetIdx(pzBody, &iId);
        s_pzCurrentBody = pzBody;
        *ax_GetCurrentBodyIdPtr() = iId;
        // Called after body and id are both stored, so a callback that asks for the current body
        // gets the new one.
        if (f_pfCallBackForBody != nullptr) {
            int iCode = 0;
            {
                // Lives only in this inner block and has ended before the answer is reported.
                KxuTempRollbackLocale zUserLocale;
                iCode = f_pfCallBackForBody(pzBody);
            }
            if (iCode != 0)
                ax_ErrorClear("ax_SetCurrentBody", iCode, "*f_pfCallBackForBody", __FILE__, __LINE__);
        }
        return 0;
    });
}

int ax_GetCurrentBody(_AX_BODY** ppzBody)
{
    // A missing body and a null output share the code 1.
    if (s_pzCurrentBody == nullptr || ppzBody == nullptr)
        return 1;
    *ppzBody = s_pzCurrentBody;
    return 0;
}

void ax_ClearCurrentBodyForVuqInternalUse()
{
    // The callback stays set and is not told.
    s_pzCurrentBody = nullptr;
    *ax_GetCurrentBodyIdPtr() = -1;
}

void ax_SetCallBackForBody(AX_BODY_CALLBACK pfCallback)
{
    f_pfCallBackForBody = pfCallback;
}

int ax_GetBodyLoadF(_AX_BODY* pzBody, int* piLoadF)
{
    if (pzBody == nullptr) {
        ax_ErrorPush("ax_GetBodyLoadF", 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    if (piLoadF == nullptr) {
        ax_ErrorPush("ax_GetBodyLoadF", 2, "NULL pointer", __FILE__, __LINE__);
        return 2;
    }
    *piLoadF = pzBody->iLoadF;
    return 0;
}

int ax_GetBodyName2(_AX_BODY* pzBody, int nBuffer, int* piLength, char* acBuffer)
{
    if (pzBody == nullptr) {
        ax_ErrorPush("ax_GetBodyName2", 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    return KXU_GUARD_RC("ax_GetBodyName2", 99, [&] {
        mox::KxmSmartPtr<mox::KxmBody> pzKxmBody = st_KxmBodyOf(pzBody);
        KXU_ASSERT(!pzKxmBody.IsNull());
        std::string strName;
        // The length is that of the whole name even when the buffer takes less. An empty name is
        // treated like none.
        if (pzKxmBody->GetBodyName(strName) && !strName.empty()) {
            if (piLength != nullptr)
                *piLength = static_cast<int>(strName.size());
            // A size of 0 skips the copy, so a caller can ask for the length alone.
            if (acBuffer != nullptr && nBuffer != 0 && ax_CopyMbcsString(strName.c_str(), nBuffer, acBuffer) != 0)
                throw KxuRuntimeErrorWithMsg("ax_CopyMbcsString", __FILE__, __LINE__);
        } else {
            if (acBuffer != nullptr && nBuffer > 0)
                acBuffer[0] = 0;
            if (piLength != nullptr)
                *piLength = 0;
        }
        return 0;
    });
}

int ax_GetBodyName(_AX_BODY* pzBody, char* acBuffer)
{
    return KXU_GUARD_RC("ax_GetBodyName", 99, [&] {
        // Tested inside the guard, so null arguments end as 99 and not as 1.
        if (pzBody == nullptr || acBuffer == nullptr)
            throw KxuRuntimeErrorWithMsg("NULL pointer", __FILE__, __LINE__);
        // The buffer holds 80 bytes: a longer name is refused, never cut.
        mox::KxmSmartPtr<mox::KxmBody> pzKxmBody = st_KxmBodyOf(pzBody);
        KXU_ASSERT(!pzKxmBody.IsNull());
        std::string strName;
        const bool bHasName = pzKxmBody->GetBodyName(strName);
        return st_access::CopyShortName("ax_GetBodyName", bHasName, strName, acBuffer);
    });
}

int ax_GetBodyQox3CompRep(_AX_BODY* pzBody, mox::KxmSmartPtr<mox::KxmCompRep>* ppzRep)
{
    return KXU_GUARD_RC("ax_GetBodyQox3CompRep", 99, [&] {
        KXU_ASSERT(pzBody != 0);
        KXU_ASSERT(ppzRep != 0);
        *ppzRep = nullptr;
        // The output is already null here, so a refused handle leaves no earlier rep in it.
        KXU_ASSERT(st_IsBodyRecord(pzBody));
        mox::KxmSmartPtr<mox::KxmBody> pzKxmBody = st_KxmBodyOf(pzBody);
        // No object-model body is a plain null result here, while the name readers fail on it.
        if (pzKxmBody.IsNull())
            return 0;
        mox::KxmSmartPtr<mox::KxmCompRep> pzRep = pzKxmBody->GetPairCompRep();
        // The body lets go of the deleted rep as well, so later calls find no pair at all.
        if (!pzRep.IsNull() && pzRep->IsDeletedObject()) {
            pzKxmBody->SetPairCompRep(nullptr);
            pzRep = nullptr;
        }
        *ppzRep = pzRep;
        return 0;
    });
}
