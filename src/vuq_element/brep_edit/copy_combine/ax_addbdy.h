// Adding version-2 bodies: a new empty B-rep body with its component,
// B-rep comp rep and occurrence tree; the body of an existing comp rep; and
// the allocation of a body for a comp rep. A new body becomes the current
// body.
#ifndef AX_ADDBDY_H
#define AX_ADDBDY_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmCompRep;
class KxmOccurrence;
} // namespace mox

// The body of the id when one exists (it becomes current); otherwise a new
// B-rep body in a new part component whose occurrence tree is attached to
// the model. An id of 0 or below names no body and is stored as 0. The
// third argument is ignored. 0; 1 "Failed to allocate QOX3 entities." (what
// was made is removed again); 2 null output ("NULL pointer") or the body
// data could not be set.
int ax_addbdy(int iId, int iBodyType, int iIgnored, _AX_BODY** ppzBody);
// The version-2 body of the comp rep (made for a polygon representation,
// the comp rep's own for a B-rep), linked to the occurrence's original
// occurrence and to the comp rep's component, with a version-2 attribute
// (ids 1, 2, ...) for each attribute of the comp rep. A component that has
// a body already gives that one. 0; 99 ("!pzRep.IsNull()", "!pzOcc.IsNull()",
// "ppzBody != 0", "pzOrgOcc == pzOcc->GetOriginalConfiguredOccurrence()",
// "!pzComp.IsNull()", "pzComp == pzOrgOcc->GetComponent()").
int ax_AddBodyForQox3Element(const mox::KxmSmartPtr<mox::KxmCompRep>& pzRep,
                             const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc, _AX_BODY** ppzBody);
// A new body record for the comp rep, linked to it unless bUnlinked, with
// the id (0 or below: the largest body id of the model plus 1), body type
// -1, loaded, appended to the model's body list. A failure removes the body
// again. 0; 99 ("!pzRep.IsNull()", "ppzBody != 0").
int ax_AllocateAndInitBodyForQox3CompRep(const mox::KxmSmartPtr<mox::KxmCompRep>& pzRep, _AX_BODY** ppzBody,
                                         int bUnlinked, int iId);
// The body's lists, id tables and preview start afresh. 0; 1 (also for a
// null or wrong-kind handle, "NULL pointer").
int ax_ResetBodyElements(_AX_BODY* pzBody);

#endif
