// Locators: attributes of type 35 in an owner, related to no element. Value
// entries: 0 layer, visible flag (0 or 1), pickable flag (0 or 1), colour id
// ("%8ld" each); 1 symbol type (1 to 6), locator type (0 to 40), sub-type (1
// to 5), reference (1 to 7), three blanks and the five locator flags, each
// the character '1' when set and '0' otherwise ("%8ld%8ld%8ld%8ld
// %c%c%c%c%c"). The flags are the values a neutral-format-3 locator keeps
// as "$loc/o", "$loc/s", "$loc/k", "$loc/c" and "$loc/f".
//
// Properties, cut into lines of 80 characters: "ID", "PART_NUMBER",
// "NOTE" (texts), "HOTSPOT", "ARWPOSI", "POSI", "DIRC", "NORM" (three reals
// each), "FORMVAL" ("%8ld").
#ifndef AX_CREATE_LOCATOR_H
#define AX_CREATE_LOCATOR_H

#include "hdr/ax_ElementRecord.h"

// The ranges are checked before anything is made ("Invalid type range"): 1
// symbol type, 2 locator type, 3 sub-type, 4 reference. Then 2 no free id
// (for a negative id, one above the owner's largest), 3 creation, 5 value
// entries; a failure after the creation deletes the locator. *ppzAttr is
// set only on success and may be null.
int ax_CreateLocator(int iId, AX_ELEMENT* pzOwner, int iSymbolType, int iLocatorType, int iSubType, int iLayer,
                     int iVisible, int iPickable, int iColor, int iReference, int bFlag1, int bFlag2, int bFlag3,
                     int bFlag4, int bFlag5, AX_ELEMENT** ppzAttr);

// The typed adder: 0; 1 type unreadable; 2 "invalid type"; 3 not added.
int ax_AddLocatorProperty(AX_ELEMENT* pzAttr, const char* acKey, const char* acText);
// "ID": 0; 1.
int ax_AddLocatorName(AX_ELEMENT* pzAttr, const char* acName);
// As ax_AddSpotWeldPosition.
int ax_AddLocatorPosition(AX_ELEMENT* pzAttr, const double* adPosition, const double* adDirection,
                          const double* adNormal);
// "ARWPOSI": 0; 1 null point; 2.
int ax_AddLocatorArrowHead(AX_ELEMENT* pzAttr, const double* adPoint);
// In this order, each only when given: "PART_NUMBER", "NOTE", "HOTSPOT",
// and "FORMVAL" for a form value that is not negative. 0; 1 at the first
// failure.
int ax_AddLocatorNote(AX_ELEMENT* pzAttr, const char* acPartNumber, const char* acNote, const double* adHotSpot,
                      int iFormValue);

// The first "ARWPOSI" (the point may be null). 0; 1; 11; 21.
int ax_GetLocatorArwPosi(AX_ELEMENT* pzAttr, int* pbFound, double* adPoint);
// The first "ID", at most 256 characters and a zero (a buffer of 257).
int ax_GetLocatorName(AX_ELEMENT* pzAttr, int* pbFound, char* pcName);
// One pass over the properties, abFound (three, required) for part
// number, note and hot spot: the first "PART_NUMBER" and "NOTE" (at most
// 256 characters and a zero each, buffers of 257), the first "HOTSPOT";
// the form value starts at -1 and takes every "FORMVAL" in turn, so the
// last one stays. Every output may be null. 0; 1; 11; 21 hot spot, 22 form
// value that does not parse.
int ax_GetLocatorNote(AX_ELEMENT* pzAttr, int* abFound, char* pcPartNumber, char* pcNote, double* adHotSpot,
                      int* piFormValue);
// As ax_GetLineWeldNote: 0; 1; 11; 21; 22; 23.
int ax_GetLocatorPosition(AX_ELEMENT* pzAttr, int* abFound, double* adPosition, double* adDirection,
                          double* adNormal);
// The first text of the key, at most 256 characters and a zero.
int ax_GetLocatorProperty(AX_ELEMENT* pzAttr, const char* acKey, int* pbFound, char* pcText);
int ax_GetLocatorAllProperty(AX_ELEMENT* pzAttr, int* pnCount, char*** pppKey, char*** pppText);

#endif
