// Notes: attributes of type 6 related to the elements they annotate, their
// contents in properties kept as one line (no value entries): "ID" (name),
// "NOTE" (text), "ARWPOSI", "ARWTAIL", "POSI", "DIRC", "NORM" (three reals
// each), "COLOR", "TEXTFRAME" ("%8ld"), "TEXT_BOX" (two corners, three
// reals each with five blanks between), "SIZE" ("%25.16E"). A note related
// to another note is a sub-note of it.
#ifndef AX_CREATE_NOTE_H
#define AX_CREATE_NOTE_H

#include "hdr/ax_ElementRecord.h"

// ax_CreateAttributeWithRelElm with type 6.
int ax_CreateNote(int nElement, AX_ELEMENT** apzElement, AX_ELEMENT** ppzNote);
// ax_CreateAttributeWithRelElm2 with type 6.
int ax_CreateNote2(int iId, AX_ELEMENT* pzOwner, int nElement, AX_ELEMENT** apzElement, AX_ELEMENT** ppzNote);

// 0; 99 (a null note "pzNote != 0", another type
// "pzAttr->GetAttributeType() == AX_NOTE"; nothing is added).
int ax_AddNoteProperty(AX_ELEMENT* pzNote, const char* acKey, const char* acText);
// 0; 1 null point ("NULL input"); 2.
int ax_AddNoteArrowHead(AX_ELEMENT* pzNote, const double* adPoint);
int ax_AddNoteArrowTail(AX_ELEMENT* pzNote, const double* adPoint);
// 0; 1.
int ax_AddNoteColor(AX_ELEMENT* pzNote, int iColor);
int ax_AddNoteFrameType(AX_ELEMENT* pzNote, int iFrameType);
// "NOTE": the result of ax_AddNoteProperty.
int ax_AddNoteText(AX_ELEMENT* pzNote, const char* acText);
// As ax_AddSpotWeldPosition.
int ax_AddNotePosition(AX_ELEMENT* pzNote, const double* adPosition, const double* adDirection,
                       const double* adNormal);
// Both corners required: 0; 1.
int ax_AddNoteTextBox(AX_ELEMENT* pzNote, const double* adFirst, const double* adSecond);
// 0; 1.
int ax_AddNoteTextSize(AX_ELEMENT* pzNote, double dSize);
// The note is related to the sub-note: ax_AttachAttribute(sub-note, note).
int ax_AddSubNote(AX_ELEMENT* pzNote, AX_ELEMENT* pzSubNote);

int ax_GetNoteAllProperty(AX_ELEMENT* pzNote, int* pnCount, char*** pppKey, char*** pppText);
// The first text of the key, at most 256 characters and a zero (a buffer of
// 257, may be null). 0; 1 null flag; 11.
int ax_GetNoteProperty(AX_ELEMENT* pzNote, const char* acKey, int* pbFound, char* pcText);
// The first "TEXTFRAME" as an integer; the value (may be null) is written
// only when found. 0; 1 null flag ("NULL output"); 11.
int ax_GetNoteFrameType(AX_ELEMENT* pzNote, int* pbFound, int* piFrameType);
// The first "TEXT_BOX": both corners (each may be null) are written
// whenever the text parsed, zeros when the key is absent. 0; 1; 11; 21.
int ax_GetNoteTextBox(AX_ELEMENT* pzNote, int* pbFound, double* adFirst, double* adSecond);
// The elements the note is related to, split into notes (its sub-notes)
// and other elements, in relation order; arrays (ax_free) only when asked
// for, null when empty. Every output may be null. 0; 1 type unreadable; 2
// "This attribute is not NOTE"; 3 uses unreadable; 4, 5 allocation; 6
// element type; 7 type of a related attribute; 21 element of a use.
int ax_GetNoteRelatedElement(AX_ELEMENT* pzNote, int* pnElement, AX_ELEMENT*** pppElement, int* pnNote,
                             AX_ELEMENT*** pppNote);

#endif
