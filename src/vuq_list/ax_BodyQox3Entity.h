// What a body record owns beside its plain fields: the link to its
// object-model body, which the list layer's body accessors read.
#ifndef AX_BODY_QOX3_ENTITY_H
#define AX_BODY_QOX3_ENTITY_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

#include <cstdint>

struct _AX_BODY_QOX3_ENTITY {
    mox::KxmSmartPtr<mox::KxmBody> pzKxmBody;
    // Whether the body's attributes are to be converted to the old form.
    int64_t iRequireToCnvAttributeToV2 = 0;
};

#endif
