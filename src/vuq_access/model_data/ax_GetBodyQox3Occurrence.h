// The format-3 occurrence of a body record.
#ifndef AX_GET_BODY_QOX3_OCCURRENCE_H
#define AX_GET_BODY_QOX3_OCCURRENCE_H

#include "mox_model/object/KxmSmartPtr.h"

struct _AX_BODY;

namespace mox {
class KxmOccurrence;
}

// The root occurrence of the tree paired with the body's KxmBody; a deleted
// one is unpaired and null returned. 99 for a null body ("pzBody != 0") or
// output ("ppzOcc != 0"), a failing look-up ("ax_GetBodyKxmBody") or a body
// without KxmBody ("!pzKxmBody.IsNull()").
int ax_GetBodyQox3Occurrence(_AX_BODY* pzBody, mox::KxmSmartPtr<mox::KxmOccurrence>* ppzOcc);

#endif
