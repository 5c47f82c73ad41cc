// Attributes that follow moved elements: an attribute belongs in the body
// that holds every element it is related to (its common body). After
// elements have moved to another body (ax_DetachElementFromGroup, then
// ax_AttachElementToGroup), their attributes are moved after them, and the
// attributes left behind in the old body are swept.
#ifndef AX_MOVE_ATTRIBUTE_TO_BODY_H
#define AX_MOVE_ATTRIBUTE_TO_BODY_H

#include "hdr/ax_ElementRecord.h"

// *ppzBody the body that every related element of the attribute lies in;
// null when the attribute is related to nothing, to elements of several
// bodies or of none, or to a body, an assembly or an assembly instance.
// *pbRelated (may be null) 1 when it is related to anything. 0; 1 null
// output ("NULL Input") or the related elements cannot be read (a handle
// of no live attribute among them); 2 the body look-up failed.
int ax_GetAttributeCommonBody(AX_ELEMENT* pzAttr, _AX_BODY** ppzBody, int* pbRelated);

// Moves the attribute into its common body's attribute list and id index
// table, out of its owner's (a body, the model or an assembly); its id
// stays. *piStatus (may be null): 0 moved or in place already, 1 no
// common body, 2 the common body is not pzBody (when given); -1 a failure.
// 0 also for statuses 1 and 2; 1 the common body cannot be had, or pzBody
// is a handle of another kind ("Invalid body"); 11 the owner; body owner:
// 12 leaving its list, 13 its table, 14 joining the common body's list, 15
// its table; model or assembly owner: 17 to 20 likewise; 16 another owner
// ("invalid parent element type").
int ax_MoveAttributeToBody(AX_ELEMENT* pzAttr, AX_ELEMENT* pzBody, int* piStatus);

// Moves the attributes related to the element and to what it is built of
// (its vertices, uv-curves, edges, loops, trimmed surface, face uses,
// faces, shells) into pzBody, each by ax_MoveAttributeToBody; the parts
// first, the first failure ends it. 0, also for a null element; 2 no body
// ("NULL Body pointer") or a body of another kind, or no element behind
// the handle; parts: 21 an edge's vertices cannot be read, 22 its start,
// 23 its end vertex; 19, 20 reading and moving a uv-curve's edge; 18 a
// loop's uv-curves; 15, 16 a face's trimmed surface, 17 its loops; 13, 14 a
// face use's face; 12 a shell's face uses; 11 a volume's shells; then 13
// the element's own attributes cannot be read, 21 one of them cannot move.
int ax_MoveBodyAttributeByElement(AX_ELEMENT* pzElement, AX_ELEMENT* pzBody);

// Deletes the attributes of the body that do not belong there: those
// related to elements of which not all lie in the body, and those related
// to nothing whose type depends on elements. An attribute related to the
// body itself (and otherwise to elements of the body) stays. A failed
// deletion is reported and the sweep goes on. 0 or the walk's result; 99
// ("pzBody != 0" for a null body or a handle of another kind).
int ax_DeleteIllegalBodyAttributeInBody(AX_ELEMENT* pzBody);

#endif
