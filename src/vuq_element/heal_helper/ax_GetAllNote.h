// Listings of notes (attribute type 6) and axes (type 1) for the model
// clean-up, and the notes of one element.
#ifndef AX_GET_ALL_NOTE_H
#define AX_GET_ALL_NOTE_H

#include "hdr/ax_ElementRecord.h"

namespace mox {
class KxmElementOwner;
}

// The attribute listings' results unchanged; arrays (ax_free) may be null.
// Every note of the model; those a body owns; those the current model owns.
int ax_GetAllNote(int* pnNote, AX_ELEMENT*** papzNote);
int ax_GetAllNote(AX_ELEMENT* pzBody, int* pnNote, AX_ELEMENT*** papzNote);
int ax_GetAllNoteInModel(int* pnNote, AX_ELEMENT*** papzNote);
// The same for axis attributes; the form without body lists the current
// model's own.
int ax_GetAllAxis(int* pnAxis, AX_ELEMENT*** papzAxis);
int ax_GetAllAxisInBody(AX_ELEMENT* pzBody, int* pnAxis, AX_ELEMENT*** papzAxis);
int ax_GetAllAxisInBody(int* pnAxis, AX_ELEMENT*** papzAxis);
// The axes under an owner object; 99 for a null owner.
int q3_GetAllAxisInOwner(mox::KxmElementOwner* pzOwner, int* pnAxis, AX_ELEMENT*** papzAxis);

// The notes attached to the element, in use order; the array is optional
// (null for none). 1 null count ("NULL pointer"); 2 element type; 3 its
// use list type; 4 its uses; 5 "ax_GetAtuAttribute"; 6 an attribute's
// type; 7 allocation.
int ax_GetElementNote(AX_ELEMENT* pzElement, int* pnNote, AX_ELEMENT*** papzNote);

#endif
