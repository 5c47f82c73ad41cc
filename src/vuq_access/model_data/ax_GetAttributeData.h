// The legacy view of an attribute: its type, its block of text records, its
// owner, the elements that use it, the relation behind an attribute use,
// the layer of a display attribute, and the walks through the attribute
// lists. An attribute handle is the object header of its KxmAttribute; a
// handle of another kind, or one whose attribute is gone, is refused like a
// null one and never read as an attribute.
#ifndef AX_GET_ATTRIBUTE_DATA_H
#define AX_GET_ATTRIBUTE_DATA_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

namespace mox {
class KxmGenericRUHListRelation;
}

// A record of text holds at most this many characters when copied out.
enum : int32_t { AX_ATTR_RECORD_LENGTH = 88 };

// 1 for a bad attribute, 2 for a null output ("NULL pointer").
int ax_GetAttrType(AX_ELEMENT* pzAttr, int* piType);
// The number of records in use, and the number of record slots.
int ax_GetAttrDataLen(AX_ELEMENT* pzAttr, int* pnData);
int ax_GetAttrAllocLen(AX_ELEMENT* pzAttr, int* pnAlloc);

// Record iIndex into a buffer of AX_ATTR_RECORD_LENGTH + 1 bytes. A longer
// record is not copied: its excess over 88 is returned and reported
// ("Bytes_owerwrite"). 99 for a bad attribute or buffer ("pzAttr != 0",
// "acData != 0") and for a record without text ("bFound").
int ax_CopyAttrData(AX_ELEMENT* pzAttr, int iIndex, char* acData);
// Record iIndex as a new text (ax_free); 99 as above or "ax_calloc".
int ax_GetAttrData(AX_ELEMENT* pzAttr, int iIndex, char** pacData);
// The first nLength bytes of record iIndex into a buffer of nLength + 1
// bytes, ended by a zero byte: a binary record gives its bytes, a text at
// most nLength characters; what the record does not hold is zero-filled, so
// nothing is read beyond it. 99 for a bad attribute, a null buffer or a
// negative length.
int ax_GetAttrData2(AX_ELEMENT* pzAttr, int iIndex, int nLength, char* acData);

// The owner (body, model or assembly) and its type code, each given only
// when asked for; 255 and null without an owner. 1 bad attribute, 4 owner
// look-up, 11 type read.
int ax_GetAttrOwner(AX_ELEMENT* pzAttr, unsigned char* pcOwnerType, AX_ELEMENT** ppzOwner);
// The elements that use the attribute, one per use in use order; the array
// (ax_free) only when asked for. 1 null count or bad attribute, 11 uses, 12
// allocation, 13 element of a use.
int ax_GetAttrAllElements(AX_ELEMENT* pzAttr, int* pnElement, AX_ELEMENT*** pppElement);
// The relation behind an attribute use; a relation linked to neither an
// element nor an attribute is destroyed and null handed out. 99 for a null
// or bad use ("pzAtu != 0") or output ("ppzQox3AttrUse != 0").
int ax_GetAtuQox3AttrUse(AX_ELEMENT* pzAtu, mox::KxmGenericRUHListRelation** ppzQox3AttrUse);
// Of a display attribute (types 1, 40, 41): with bit 0 of "$ExtendDispAttr"
// set, the flag 1 and "$Layer" (-1 when absent); else 0 and 0. 99 for null
// arguments, another type ("not supported attribute type") or a layer below
// -1.
int ax_GetAttrQOX3Layer(AX_ELEMENT* pzAttr, int* piLayer, int* pbFlag);

// Walks (the list functions' codes): an attribute use's attribute (28) and
// element (17), its neighbours among the attribute's uses and among the
// element's, and an attribute's neighbours in its body (30) and model (29).
int ax_GetAtuAttribute(AX_ELEMENT* pzAtu, AX_ELEMENT** ppzAttr);
int ax_GetAtuElement(AX_ELEMENT* pzAtu, AX_ELEMENT** ppzElement);
int ax_GetAtuNextInAttribute(AX_ELEMENT* pzAtu, AX_ELEMENT** ppzAtu);
int ax_GetAtuPrevInAttribute(AX_ELEMENT* pzAtu, AX_ELEMENT** ppzAtu);
int ax_GetAtuNextInElement(AX_ELEMENT* pzAtu, AX_ELEMENT** ppzAtu);
int ax_GetAtuPrevInElement(AX_ELEMENT* pzAtu, AX_ELEMENT** ppzAtu);
int ax_GetAttrNextInBody(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzAttr);
int ax_GetAttrPrevInBody(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzAttr);
int ax_GetAttrNextInModel(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzAttr);
int ax_GetAttrPrevInModel(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzAttr);

#endif
