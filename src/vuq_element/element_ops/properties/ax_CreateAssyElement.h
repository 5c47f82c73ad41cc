// Assembly elements (attribute type 29): an element addressed as seen
// through one occurrence, tied to the instance path of that occurrence or
// to its body.
#ifndef AX_CREATE_ASSY_ELEMENT_H
#define AX_CREATE_ASSY_ELEMENT_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_ATTR_ASSY_ELEMENT = 29 };

// Owned by the assembly (null: the current model), id below 0 the owner's
// next. 0; 2 the largest id; 3 creation; 4 the instance path (also for a
// null assembly); 5 attaching to the path; 6 attaching to the element.
// Nothing made before a failure is removed.
int ax_CreateAssyElement(int iId, AX_ELEMENT* pzAssembly, int nMember, AX_ELEMENT** apzMember,
                         AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr);
// Tied to the body, and to the element when it lies in that body (an
// element of another body is not attached). 0; 2 the largest id; 3 null
// body ("NULL input body") or creation; 5 attaching to the body; 6 the
// element's body or attaching to it.
int ax_CreateAssyElementDirect(int iId, AX_ELEMENT* pzOwner, AX_ELEMENT* pzBody, AX_ELEMENT* pzElement,
                               AX_ELEMENT** ppzAttr);

#endif
