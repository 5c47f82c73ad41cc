// Identifications: a name of an element that survives conversions. A
// volume's is its name, an assembly instance's its "$Id" text, any other
// element's the "ID" property of a note (attribute type 6) related to it.
// An edge without one can take the one that all its faces share. The
// plug-ins import ax_GetIdentification by name.
#ifndef AX_GET_IDENTIFICATION_H
#define AX_GET_IDENTIFICATION_H

#include "hdr/ax_ElementRecord.h"

// An identification text holds at most 255 bytes of whole characters and
// its zero; a longer one is cut there.
enum : int { AX_IDENTIFICATION_SIZE = 256 };

// Into a buffer of AX_IDENTIFICATION_SIZE bytes. An instance's "$Id" wins
// over notes; of several notes with "ID" the last in use order wins.
// 0; -1 none (the error stack is left empty); 1 null element or buffer
// ("NULL pointer"); 2 type; 3 volume name; 4 "$Id" unreadable (the notes
// are still looked at); 11 notes unreadable.
int ax_GetIdentification(AX_ELEMENT* pzElement, char* acText);
// The note identification alone: the text (buffer of AX_IDENTIFICATION_SIZE
// bytes) and the note, each only when asked for. 0; -1 none; 1 null element
// ("NULL pointer"); 3 use list type; 4 uses; 5 attribute of a use; 6 its
// type; 7 note properties.
int ax_GetAttributeIdentification(AX_ELEMENT* pzElement, char* acText, AX_ELEMENT** ppzNote);
// Every identification: one block of *pnText entries of
// AX_IDENTIFICATION_SIZE bytes, entry i at byte 256 * i (ax_free), handed
// out only when asked for; notes in use order. 0; 1 null element or count
// ("NULL pointer"); 11 type; 21, 23, 44 allocation; 22 volume name; 24
// "$Id"; 25 use list type; 31 uses; 51 attribute of a use; 52 its type; 53
// note properties.
int ax_GetAllIdentifications(AX_ELEMENT* pzElement, int* pnText, char** pacText);

// Every edge of every loaded body of the current model without an
// identification gets the one all its faces share (a note with "ID"); an
// edge whose faces differ or lack one is reported ("not the same
// identification") and left alone. The walk goes on past every failure.
int ax_AttachRelatedFacesIdentificationInModel();

#endif
