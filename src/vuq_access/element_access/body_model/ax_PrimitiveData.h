// Type codes and format-3 elements of history and primitive records, and
// the release of a primitive.
#ifndef AX_PRIMITIVE_DATA_H
#define AX_PRIMITIVE_DATA_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

// 1 "NULL pointer" for a null record.
int ax_SetHistoryElementType(_AX_HISTORY* pzHistory, int iType);
int ax_SetPrimitiveOwnType(_AX_PRIMITIVE* pzPrimitive, int iType);

// The record's element; the getters clear a link whose element is gone or
// counts as deleted and answer null. 99 for a null record or output.
int ax_GetHistoryQox3Element(_AX_HISTORY* pzHistory, mox::KxmSmartPtr<vuq::KacQox2Element>* ppzElement);
int ax_SetHistoryQox3Element(_AX_HISTORY* pzHistory, const mox::KxmSmartPtr<vuq::KacQox2Element>& pzElement);
int ax_GetPrimitiveQox3Element(_AX_PRIMITIVE* pzPrimitive, mox::KxmSmartPtr<vuq::KacQox2Element>* ppzElement);
int ax_SetPrimitiveQox3Element(_AX_PRIMITIVE* pzPrimitive, const mox::KxmSmartPtr<vuq::KacQox2Element>& pzElement);

// Frees a plane record and clears the pointer. 1 null address ("NULL
// Input"), 2 null record ("NULL Pointer").
int ax_FreePrmPlane(_AX_PRM_PLANE** ppzPlane);
// Frees the primitive: the planes its parameter record owns (prism, vase,
// projection by its type), the record, then deletes its format-3 element
// from the model, and clears the handle. 1 null address ("NULL input"), 2
// null handle ("NULL Pointer"), 14 "unexpected exception" (the handle stays).
int ax_FreePrimitive(_AX_PRIMITIVE** ppzPrimitive);

#endif
