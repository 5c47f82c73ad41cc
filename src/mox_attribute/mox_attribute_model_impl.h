// Helpers of this directory about the model's own component.
#ifndef MOX_ATTRIBUTE_MODEL_IMPL_H
#define MOX_ATTRIBUTE_MODEL_IMPL_H

#include "mox_model/object/KxmElement.h"

namespace mox {

class KxmElementOwner;

// True when the element is the model component of its own session.
bool st_IsModelComponentOfSession(const KxmSmartPtr<KxmElement>& pzElement);

} // namespace mox

#endif
