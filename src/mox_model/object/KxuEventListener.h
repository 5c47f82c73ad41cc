// The listener side of the dispatcher pair; both live in one header because
// each unhooks the other.
#ifndef KXU_EVENT_LISTENER_H
#define KXU_EVENT_LISTENER_H

#include "mox_model/object/KxuEventDispatcher.h"

#endif
