// Writing a legacy attribute: its type, its block of data records and the
// layer of its format-3 counterpart. A handle is the object header of a
// KxmAttribute; a handle of another kind or one whose attribute is gone is
// refused like a null one. Every function returns 99 when an exception
// reached it (the records are then as before the failing step).
#ifndef AX_SET_ATTRIBUTE_DATA_H
#define AX_SET_ATTRIBUTE_DATA_H

#include "hdr/ax_ElementRecord.h"

// Bytes of a binary record written by ax_SetAttrDataRiskily.
enum : int { AX_ATTR_BINARY_RECORD_LENGTH = 87 };

// 1 for a bad handle ("NULL pointer").
int ax_SetAttrType(AX_ELEMENT* pzAttr, int iType);
// Records from iLength on are dropped; a negative length gives 99.
int ax_SetAttrDataLen(AX_ELEMENT* pzAttr, int iLength);
// Reserves iLength slots when fewer are reserved.
int ax_ReallocAttrData2(AX_ELEMENT* pzAttr, int iLength);
// Ten slots more than reserved.
int ax_ReallocAttrData(AX_ELEMENT* pzAttr);
// Drops every record; both lengths 0. 99 for a bad handle.
int ax_FreeAttrData(AX_ELEMENT* pzAttr);
// Keeps records 0 .. nKeep - 1: 1 "ax_GetAttrDataLen", 2 "Over Range of
// data record" unless 0 <= nKeep < data length.
int ax_FreeAttrDataAdditional(AX_ELEMENT* pzAttr, int nKeep);
// Record iIndex (below the allocation length) := the text without its
// trailing blanks (0x20 only); 99 ("pzAttr != 0", "acData != 0").
int ax_SetAttrData(AX_ELEMENT* pzAttr, int iIndex, const char* acData);
// The same with the text unchanged.
int ax_SetAttrDataNoCut(AX_ELEMENT* pzAttr, int iIndex, const char* acData);
// Of an existing record only (below the data length): 99 with "Over Range
// of data record" otherwise.
int ax_ReplaceAttrData(AX_ELEMENT* pzAttr, int iIndex, const char* acData);
// Record iIndex := the bytes of pcData in binary form, at most 87 and none
// beyond its first zero byte, so a caller's shorter text is never read past
// its end. 1 for a bad handle, 2 for null data ("NULL pointer").
int ax_SetAttrDataRiskily(AX_ELEMENT* pzAttr, int iIndex, const char* pcData);
// Record iIndex := the first nByte bytes of pcData (0 to 87) in binary form,
// zero bytes included, the rest of the record zero: for records that hold
// raw numbers. 1 for a bad handle, 2 for null data ("NULL pointer"), 3 for
// a length outside 0..87.
int ax_SetAttrDataBinary(AX_ELEMENT* pzAttr, int iIndex, const char* pcData, int nByte);
// Display attributes (types 1, 40, 41): "$Layer" := iLayer, removed for a
// negative layer; bit 0 of "$ExtendDispAttr" is set. 99 for another type
// ("not supported attribute type") or without a counterpart.
int ax_SetAttrQOX3Layer(AX_ELEMENT* pzAttr, int iLayer);

#endif
