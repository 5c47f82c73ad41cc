// The error-information store: error records are made, filled and put into
// the log-entity container of the element owner they belong to, listed,
// tested against elements and cleared. Records are kept only while the
// processing log is active; storing while it is not stores nothing and
// succeeds.
//
// Store mode AX_ERRINFO_STORE_CACHE puts a record into the container's
// cache list, every other mode into its main list. Every function returns
// 0, 99 after a caught failure (logged under its name), or the codes given.
#ifndef AX_STORE_ERROR_INFO_H
#define AX_STORE_ERROR_INFO_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmElementOwner;
class KxmObject;
} // namespace mox

namespace vuq {
class KfiErrorInfo;
}

enum : int { AX_ERRINFO_STORE_MAIN = 0, AX_ERRINFO_STORE_CACHE = 1 };

// A record for a format-3 element owner; apzRelated are object-model
// objects (a null entry adds a null element); ppzRecord may be null and
// receives the stored record, owned by the container.
int ax_StoreErrorInfoInElementOwner(const mox::KxmSmartPtr<mox::KxmElementOwner>& pzOwner, int iMode,
                                    int iErrorType, int nRelated, mox::KxmObject* const* apzRelated,
                                    const char* acSubType, const char* acDescription, int nPosition,
                                    const double (*adPositions)[3], const char* acFileName, const char* acCadId,
                                    const char* acCadEntityType, int iEntityType, vuq::KfiErrorInfo** ppzRecord);
// A record for the model, a body or an assembly with legacy related
// elements; -1 ("Invalid element type") for other elements.
int ax_StoreErrorInfo2(AX_ELEMENT* pzElement, int iMode, int iErrorType, int nRelated, AX_ELEMENT* const* apzRelated,
                       const char* acSubType, const char* acDescription, int nPosition,
                       const double (*adPositions)[3], const char* acFileName, const char* acCadId,
                       const char* acCadEntityType, int iEntityType, vuq::KfiErrorInfo** ppzRecord);
// ax_StoreErrorInfo2 without a sub type.
int ax_StoreErrorInfo(AX_ELEMENT* pzElement, int iMode, int iErrorType, int nRelated, AX_ELEMENT* const* apzRelated,
                      const char* acDescription, int nPosition, const double (*adPositions)[3],
                      const char* acFileName, const char* acCadId, const char* acCadEntityType, int iEntityType,
                      vuq::KfiErrorInfo** ppzRecord);

// The records of the main list of the element's owner, in order; the array
// (when asked for) is the caller's, freed with ax_free; the records stay
// the container's. "piNumErrorInfo != 0".
int ax_GetAllErrorInfoAttr(AX_ELEMENT* pzElement, int* piNumErrorInfo, vuq::KfiErrorInfo*** pppzRecords);
// *pbRelated = 1 when a main record of the element's body representation
// names the element (vertex, edge, UV curve, trimmed surface, loop, face,
// shell, volume, attribute); 99 "not supported type" for other types.
// "pbRelated != 0".
int ax_IsElementRelatedToErrorInfo(AX_ELEMENT* pzElement, int* pbRelated);
// Empties the main list of the element's owner; the cache list stays.
int ax_ClearAllErrorInfoInOwner(AX_ELEMENT* pzElement);
// Empties both lists of every container of the current model.
int ax_ClearErrorInfoAll();
// Every record of the owner's container records its entities' data, so
// that it can be written after the elements are gone.
int ax_RecordErrorInfoEntityDataInElementOwner(const mox::KxmSmartPtr<mox::KxmElementOwner>& pzOwner);

#endif
