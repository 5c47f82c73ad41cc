/*
 * Short forms of the two general storing functions, so that a caller passes only what its kind of
 * error has. The functions that start from an AX_ELEMENT go to ax_StoreErrorInfo, and those that
 * start from an element owner go to ax_StoreErrorInfoInElementOwner. Each asks for the main store,
 * fills the arguments it has no value for with zero, null or AX_ENTITY_TYPE_NONE, and hands back
 * the store's return code. The model variant first looks up the owner in the session and then
 * takes the owner path.
 */
#include "vuq_file/ax_LogErrorInfo.h"

#include "vuq_file/ax_ConvertErrorType2TypeString.h"
#include "vuq_file/ax_StoreErrorInfo.h"

#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

// AX_ENTITY_TYPE_NONE goes into records whose caller names no entity type. AX_RC_INTERNAL is what
// the guard of q3_LogErrorInfoInModel returns when something is thrown.
enum : int { AX_ENTITY_TYPE_NONE = 255, AX_RC_INTERNAL = 99 };

} // namespace

// A position count of 0 goes together with a null position array, and the file name, CAD id and
// CAD type are null as well.
int ax_LogErrorInfo(AX_ELEMENT* pzElement, int iErrorType, int nRelated, AX_ELEMENT* const* apzRelated,
                    const char* acDescription)
{
    return ax_StoreErrorInfo(pzElement, AX_ERRINFO_STORE_MAIN, iErrorType, nRelated, apzRelated, acDescription, 0,
                             nullptr, nullptr, nullptr, nullptr, AX_ENTITY_TYPE_NONE, nullptr);
}

// adPositions holds nPosition points of three doubles each, so nPosition counts points and not
// numbers. The CAD id and CAD type stay null.
int ax_LogErrorInfoWithPosition(AX_ELEMENT* pzElement, int iErrorType, int nRelated, AX_ELEMENT* const* apzRelated,
                                const char* acDescription, int nPosition, const double (*adPositions)[3],
                                const char* acFileName)
{
    return ax_StoreErrorInfo(pzElement, AX_ERRINFO_STORE_MAIN, iErrorType, nRelated, apzRelated, acDescription,
                             nPosition, adPositions, acFileName, nullptr, nullptr, AX_ENTITY_TYPE_NONE, nullptr);
}

// The caller gives the CAD entity type before the CAD id, but the store takes the id first. Both
// are plain strings, so the compiler would not notice if the two were exchanged.
int ax_LogComponentConversionError(AX_ELEMENT* pzElement, int iEntityType, const char* acCadEntityType,
                                   const char* acCadId, const char* acDescription)
{
    return ax_StoreErrorInfo(pzElement, AX_ERRINFO_STORE_MAIN, AX_ERR_FAIL_TO_CONVERT_COMPONENT, 0, nullptr,
                             acDescription, 0, nullptr, nullptr, acCadId, acCadEntityType, iEntityType, nullptr);
}

// Differs from the component variant only in the error code. No related elements are passed, since
// the failed entity is described by its CAD id and type.
int ax_LogEntityConversionError(AX_ELEMENT* pzElement, int iEntityType, const char* acCadEntityType,
                                const char* acCadId, const char* acDescription)
{
    return ax_StoreErrorInfo(pzElement, AX_ERRINFO_STORE_MAIN, AX_ERR_FAIL_TO_CONVERT_ENTITY, 0, nullptr,
                             acDescription, 0, nullptr, nullptr, acCadId, acCadEntityType, iEntityType, nullptr);
}

// The file name stays null here even though positions are given, unlike in
// ax_LogErrorInfoWithPosition.
int ax_LogEntityConversionErrorWithPosition(AX_ELEMENT* pzElement, int iEntityType, const char* acCadEntityType,
                                            const char* acCadId, const char* acDescription, int nPosition,
                                            const double (*adPositions)[3])
{
    return ax_StoreErrorInfo(pzElement, AX_ERRINFO_STORE_MAIN, AX_ERR_FAIL_TO_CONVERT_ENTITY, 0, nullptr,
                             acDescription, nPosition, adPositions, nullptr, acCadId, acCadEntityType, iEntityType,
                             nullptr);
}

// The owner form of the store has one more argument than the element form, between the related
// objects and the description. It is null here, and leaving it out would move every later argument
// by one place.
int q3_LogErrorInfo(const mox::KxmSmartPtr<mox::KxmElementOwner>& pzOwner, int iErrorType, int nRelated,
                    mox::KxmObject* const* apzRelated, const char* acDescription)
{
    return ax_StoreErrorInfoInElementOwner(pzOwner, AX_ERRINFO_STORE_MAIN, iErrorType, nRelated, apzRelated, nullptr,
                                           acDescription, 0, nullptr, nullptr, nullptr, nullptr, AX_ENTITY_TYPE_NONE,
                                           nullptr);
}

int q3_LogEntityConversionError(const mox::KxmSmartPtr<mox::KxmElementOwner>& pzOwner, int iEntityType,
                                const char* acCadEntityType, const char* acCadId, const char* acDescription)
{
    return ax_StoreErrorInfoInElementOwner(pzOwner, AX_ERRINFO_STORE_MAIN, AX_ERR_FAIL_TO_CONVERT_ENTITY, 0, nullptr,
                                           nullptr, acDescription, 0, nullptr, nullptr, acCadId, acCadEntityType,
                                           iEntityType, nullptr);
}

int q3_LogErrorInfoInModel(mox::KxmModelSession* pzSession, int iErrorType, int nRelated,
                           mox::KxmObject* const* apzRelated, const char* acDescription)
{
    return KXU_GUARD_RC("q3_LogErrorInfoInModel", static_cast<int>(AX_RC_INTERNAL), [&] {
        // A null session, or a session without a model component, ends in the guard and gives 99.
        // Past these checks the caller gets the code of q3_LogErrorInfo unchanged.
        KXU_ASSERT(pzSession != 0);
        const mox::KxmSmartPtr<mox::KxmElementOwner> pzOwner = pzSession->GetModelComponent();
        KXU_ASSERT(!pzOwner.IsNull());
        return q3_LogErrorInfo(pzOwner, iErrorType, nRelated, apzRelated, acDescription);
    });
}
