// Temporary element groups kept in the model: one attribute of type
// AX_TEMP_ELEMENT_GROUP owned by the members' body and attached to every
// member. Membership is an attribute use, so a deleted element leaves its
// groups with its uses. An attribute made here is the caller's, who deletes
// it with ax_delatr (or holds it in a KelAutoTempElement).
#ifndef AX_HANDLE_TEMP_FACE_GROUP_ATTR_H
#define AX_HANDLE_TEMP_FACE_GROUP_ATTR_H

#include "hdr/ax_ElementRecord.h"

struct AX_MAPPING_ARRAY;

enum : int { AX_TEMP_ELEMENT_GROUP = 1000053 };

// A group of the n elements, which must share one body; *ppzElemGroup is
// null for n = 0 (nothing is made). 0; 99 for a null output, elements of no
// or of different bodies, or a failed step (logged; a failure after the
// attribute was made leaves it with the members attached so far).
int ax_CreateTempElementGroup(int nElement, AX_ELEMENT* const* apzElement, AX_ELEMENT** ppzElemGroup);

// One-element groups. Throw on failure.
AX_ELEMENT* Ax_CreateTempEdgeGroup(AX_ELEMENT* pzEdge);
AX_ELEMENT* Ax_CreateTempFaceGroup(AX_ELEMENT* pzFace);

// Every group the element belongs to, in use order; the array (ax_free) only
// when the count is not 0. Throws on failure.
void Ax_GetTempElementGroup(AX_ELEMENT* pzElement, int* pnGroup, AX_ELEMENT*** pppzGroup);

// A copy of the face that shares its trimmed surface and its vertices (they
// are entered into the mapping array as their own copies); with bAddToShell
// the copy joins the source's first shell with the same direction (a face
// of no shell stays without), with bCopyAttributes it gets the source's
// non-assembly attributes. Throws on failure.
AX_ELEMENT* Ax_CopyFaceAndCreateMappingArray(AX_ELEMENT* pzFace, AX_MAPPING_ARRAY* pzMapping, int bAddToShell,
                                             int bCopyAttributes);

#endif
