// The mark of an element that a repair moved further than the coincidence
// tolerance (attribute type 19): one vertex, edge or trimmed surface, and
// the distance moved when it is known.
#ifndef AX_HANDLE_LARGE_MDF_ELM_H
#define AX_HANDLE_LARGE_MDF_ELM_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_ATTR_LARGE_MODIFIED = 19 };

// Marks the element; a distance above 0 is kept as "LARGE_MDF_DIST". 0; 1
// element type unreadable; -1 not a vertex, edge or trimmed surface
// ("Invalid element type"); 11 body; 12 creation or the distance (the mark
// stays in the body unattached); 13 attaching.
int ax_MarkLargeMdfElm(AX_ELEMENT* pzElement, double dDistance);

// The marked element and, when asked, its type and the distance (-1 when
// none was kept). 0; 1 null ppzElement ("NULL pointer"); 11 attribute
// type; 12 not type 19 ("Illegal attribute type!"); 21 related elements;
// 22 not exactly one ("invalid num of elements"); 24 not a vertex, edge or
// trimmed surface ("invalid element type"); 31 the distance unreadable; 32
// more than one distance ("Invalid number of properties set"); 33 no
// number ("Invalid data set").
int ax_GetInfoLargeMdfElmAttr(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzElement, char* pcElementType, double* pdDistance);

// The body's marks (ax_GetAllAttributeTypeOwner's array and codes).
int ax_GetAllLargeMdfElmAttrInBody(_AX_BODY* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr);
// One marked element per mark and, when pacElementType is given, one type
// byte per mark, in new arrays (ax_calloc; the caller frees them). 0; 1
// null count or elements ("NULL pointer"); 11 listing; 12, 13 the arrays;
// 21 reading a mark (the count then tells how many entries were filled;
// the arrays stay handed out).
int ax_GetAllLargeMdfElmInBody(_AX_BODY* pzBody, int* pnElement, AX_ELEMENT*** papzElement, char** pacElementType);

#endif
