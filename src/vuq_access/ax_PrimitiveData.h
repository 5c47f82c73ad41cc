// Type codes and format-3 elements of history and primitive records, and
// the release of a primitive.
#ifndef AX_PRIMITIVE_DATA_H
#define AX_PRIMITIVE_DATA_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

// 1 "NULL pointer" for a null record.
int ax_SetHistoryElementType(_AX_HISTORY* pzHistory, int iType);
int ax_SetPrimitiveOwnType(_AX_PRIMITIVE* pzPrimitive, int iType);

// The record's element; the getters clear a link whose element has been
// deleted and answer null. 99 for a null record or output.
int ax_GetHistoryQox3Element(_AX_HISTORY* pzHistory, mox::KxmSmartPtr<vuq::KacQox2Element>* ppzElement);
int ax_SetHistoryQox3Element(_AX_HISTORY* pzHistory, const mox::KxmSmartPtr<vuq::KacQox2Element>& pzElement);
int ax_GetPrimitiveQox3Element(_AX_PRIMITIVE* pzPrimitive, mox::KxmSmartPtr<vuq::KacQox2Element>* ppzElement);
int ax_SetPrimitiveQox3Element(_AX_PRIMITIVE* pzPrimitive, const mox::KxmSmartPtr<vuq::KacQox2Element>& pzElement);

// Frees the primitive, its data record and its link to the format-3
// element, and clears the handle; 0 for a null handle. 99 for a null address.
int ax_FreePrimitive(_AX_PRIMITIVE** ppzPrimitive);

#endif
