// The records that a model record owns beside its plain fields: the model's
// format-3 entity, its element-modify callback lists, its warning callback
// and its texts. A body's are in vuq_list/ax_BodyQox3Entity.h.
#ifndef AX_MODEL_QOX3_ENTITY_H
#define AX_MODEL_QOX3_ENTITY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/body_model/ax_ExecElementModifyCallBack.h"

#include "mox_model/object/KxmMeaningCodeCache.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/object/KxmVuqElementOwnerEventListener.h"
#include "mox_utility/base/KxuString.h"
#include "vuq_polygon/KelXmlParserInitializer.h"

#include <cstdint>
#include <list>
#include <memory>

// Makes the model's listener of element-owner and reader events (a
// KevEventListener); installed by the listener's own code. Without a maker
// the model has no listener.
using AX_MODEL_EVENT_LISTENER_MAKER = mox::KxmVuqElementOwnerEventListener* (*)();
void ax_SetModelEventListenerMaker(AX_MODEL_EVENT_LISTENER_MAKER pfMaker);
AX_MODEL_EVENT_LISTENER_MAKER ax_GetModelEventListenerMaker();

// Indices of the model's cached property keys.
enum : int32_t {
    AX_MODEL_CACHED_ORG_COINC_TOL = 0,
    AX_MODEL_CACHED_GAP = 1,
    AX_MODEL_CACHED_UV3D_GAP = 2,
    AX_MODEL_CACHED_PROPERTY_NUM = 3
};

struct _AX_MODEL_QOX3_ENTITY {
    mox::KxmModelSessionPtr pzQox3Model;
    vuq::KelXmlParserInitializer zParserInitializer;
    std::unique_ptr<mox::KxmVuqElementOwnerEventListener> pzEventListener;
    // "$OrgCoincTol", "$Gap", "$Uv3dGap".
    mox::KxmMeaningCodeCache zPropertyCodeCache;
};

// One list per modification kind, in registration order.
struct _AX_MODEL_MODIFY_CALLBACK_LISTS {
    std::list<AX_ELEMENT_MODIFY_CALLBACK_ENTRY> azList[AX_ELEMENT_MODIFY_KIND_NUM];
};

// Warning kind, message text, user data; its result is the caller's result.
typedef int (*AX_WARNING_MESSAGE_CALLBACK)(int iKind, const char* acMessage, void* pUserData);

struct _AX_MODEL_WARNING_CALLBACK {
    AX_WARNING_MESSAGE_CALLBACK pfCallback;
    void* pUserData;
};

// Index 0 the new top assembly name, 1 the name to avoid, 2..11 the kernel
// records, 12..21 the CAD records; texts in their own character-set mode.
enum : int32_t {
    AX_MODEL_TEXT_NEW_TOP_ASSEMBLY_NAME = 0,
    AX_MODEL_TEXT_NAME_TO_AVOID = 1,
    AX_MODEL_TEXT_KERNEL_RECORD = 2,
    AX_MODEL_TEXT_CAD_RECORD = 12
};

struct _AX_MODEL_TEXTS {
    KxuString azText[AX_MODEL_TEXT_NUM];
};

#endif
