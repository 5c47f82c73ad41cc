#include "vuq_access/model_data/ax_ModelQox3Entity.h"

namespace {
AX_MODEL_EVENT_LISTENER_MAKER s_pfEventListenerMaker = nullptr;
}

void ax_SetModelEventListenerMaker(AX_MODEL_EVENT_LISTENER_MAKER pfMaker)
{
    s_pfEventListenerMaker = pfMaker;
}

AX_MODEL_EVENT_LISTENER_MAKER ax_GetModelEventListenerMaker()
{
    return s_pfEventListenerMaker;
}
