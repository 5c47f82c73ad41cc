// System attributes: notes (attribute type 6) with exactly one property
// whose name is neither "NOTE" nor "ID"; the property's name and text are
// the attribute's name and value.
#ifndef AX_IS_NOTE_SYSTEM_ATTRIBUTE_H
#define AX_IS_NOTE_SYSTEM_ATTRIBUTE_H

#include "hdr/ax_ElementRecord.h"

#include <string>

// *pbIsSystem 1 for a system attribute, else 0. For a system attribute the
// name and the value go into the buffers that are given (nName, nValue
// bytes, the zero included); one that does not fit is not written at all.
// 0; 1 null flag; 2 properties unreadable; 3 name or value longer than its
// buffer (flag 1, that buffer left empty).
int ax_IsNoteSystemAttribute(AX_ELEMENT* pzNote, int* pbIsSystem, char* acName, int nName, char* acValue,
                             int nValue);
// The same into strings (either may be null): no length limit.
int ax_IsNoteSystemAttribute(AX_ELEMENT* pzNote, int* pbIsSystem, std::string* pstrName, std::string* pstrValue);

#endif
