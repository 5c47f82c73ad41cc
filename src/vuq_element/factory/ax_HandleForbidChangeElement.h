// Forbid-change marks: an attribute of type 1000008 related to a vertex,
// edge or face that repair steps must leave alone. One mark may be shared
// by several elements; its integer "$ForbidType" tells why (0 plain, 1 the
// border of a trial work body).
#ifndef AX_HANDLE_FORBID_CHANGE_ELEMENT_H
#define AX_HANDLE_FORBID_CHANGE_ELEMENT_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_FORBID_CHANGE_ATTR_TYPE = 1000008 };
enum : int { AX_FORBID_TYPE_PLAIN = 0, AX_FORBID_TYPE_MARGINAL = 1 };

// *pbForbid 1 when the element carries a mark; *piForbidType (may be null)
// the first mark's "$ForbidType" (0 without one), untouched without a mark.
// 0; 99 (null element or flag, a failed read; logged).
int ax_IsElementForbidChange(AX_ELEMENT* pzElement, int* pbForbid, int* piForbidType);
// Marks the element, or re-types its first mark (seen by every element
// that shares it). 0; 99.
int ax_MarkForbidChangeElement(AX_ELEMENT* pzElement, int iForbidType);
// Removes every mark from the element and deletes marks no element uses
// any more. 0; 99.
int ax_UnlinkForbidChangeElement(AX_ELEMENT* pzElement);
// The same over the marks of every attribute owner: the element leaves each
// of its marks, and a mark is deleted only when no other element uses it.
// 0; 99.
int ax_UnlinkForbidChangeElementAllOwners(AX_ELEMENT* pzElement);

int ax_EdgeIsForbidChange(AX_ELEMENT* pzEdge, int* pbForbid, int* piForbidType);
int ax_EdgeIsForbidChange(AX_ELEMENT* pzEdge, int* pbForbid);
int ax_VertexIsForbidChange(AX_ELEMENT* pzVertex, int* pbForbid);

// False whenever the underlying call fails.
bool ax_IsMarginalForbidChangeElement(AX_ELEMENT* pzElement);
bool ax_IsMarginalForbidChangeVertex(AX_ELEMENT* pzVertex);
// A marked edge while switch 296 PARASOLID_CONVERSION_TYPE holds 2.
bool ax_EdgeIsForbidChangeByConversionType(AX_ELEMENT* pzEdge);

#endif
