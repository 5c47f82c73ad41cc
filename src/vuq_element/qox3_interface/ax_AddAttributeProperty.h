// The key-and-text properties of a version-2 attribute, kept by its
// format-3 attribute in insertion order (a key may occur more than once,
// and has at most 20 characters). Store mode 1 keeps one line (line feeds
// become blanks, trailing blanks go); mode 0 cuts the text into lines of
// 80 characters, each without trailing blanks. Reading joins the lines
// again; for attribute types 7, 21, 22 and 25 every line is first filled
// with blanks to 80 characters.
//
// Key and text arrays are new arrays of new texts, freed by the caller
// with ax_FreePointerArray. A handle that is null, of another kind or
// whose attribute is gone gives 99 and nothing is read or written.
#ifndef AX_ADD_ATTRIBUTE_PROPERTY_H
#define AX_ADD_ATTRIBUTE_PROPERTY_H

#include "hdr/ax_ElementRecord.h"

// 0; 99 (null attribute "pzAttr != 0", a key longer than 20 "Too long
// key"; nothing is added).
int ax_AddAttributeProperty(AX_ELEMENT* pzAttr, const char* acKey, const char* acText, int iStoreMode);

// Every property in order; the arrays only when asked for (null for an
// attribute without properties). 0; 99.
int ax_GetAttributeAllProperty(AX_ELEMENT* pzAttr, int* pnCount, char*** pppKey, char*** pppText);
// The texts of the key, in order, lines restored by the attribute's type.
int ax_GetAttributeOneProperty(AX_ELEMENT* pzAttr, const char* acKey, int* pnCount, char*** pppText);
// The same with the line filling chosen by bKeep1LineLength.
int ax_GetAttributeOneProperty2(AX_ELEMENT* pzAttr, const char* acKey, int bKeep1LineLength, int* pnCount,
                                char*** pppText);
// The first text of the key, lines joined without filling, as at most
// nBuffer - 1 characters and a zero; *pbFound is 1 when the key exists.
// With nBuffer 0 or no buffer only the flag is set. 99 also for a negative
// nBuffer or a null flag ("NULL input").
int ax_GetAttributeOnePropertyValue(AX_ELEMENT* pzAttr, const char* acKey, int nBuffer, int* pbFound,
                                    char* pcBuffer);

#endif
