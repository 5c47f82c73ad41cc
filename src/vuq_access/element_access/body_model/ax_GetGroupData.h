// The top-level elements of a body (its volumes and its isolated shells,
// faces, trimmed surfaces, edges and vertices), and the forwarders under the
// interface's older names, in which a body was called a group.
#ifndef AX_GET_GROUP_DATA_H
#define AX_GET_GROUP_DATA_H

#include "hdr/ax_ElementRecord.h"

// The name into an 80-byte buffer (when given), the number of top-level
// elements and, each when asked (ax_calloc, the caller's), their type codes
// and handles: volumes (9), shells (8), faces (6), trimmed surfaces (4),
// edges (2), vertices (0), in that order. 1 "NULL Input" (null count) or
// "ax_GetBodyName"; 2 to 7 the six listings ("ax_GetAllVolume" ...
// "ax_GetAllIsoVertex"); 11 "ax_calloc" for the types, 7 "ax_calloc" for the
// handles (the type array is the caller's already).
int ax_GetBodyData(_AX_BODY* pzBody, char* acName, int* pnElement, char** pacType, AX_ELEMENT*** pppElement);
int ax_gtgrdt(_AX_BODY* pzBody, char* acName, int* pnElement, char** pacType, AX_ELEMENT*** pppElement);
// ax_GetBodyName.
int ax_GetGroupName(_AX_BODY* pzBody, char* acName);
// ax_GetBodyInstances: the assembly instances that place the body.
int ax_GetGroupAllInstances(_AX_BODY* pzBody, int* pnInstance, AX_ELEMENT*** pppInstance);

#endif
