// The body form of the open-loop recovery; the family lives in
// ax_RecoverOpenLoop.h.
#ifndef AX_RECOVER_OPEN_LOOP_IN_BODY_H
#define AX_RECOVER_OPEN_LOOP_IN_BODY_H

#include "vuq_element/element_ops/brep_records/ax_RecoverOpenLoop.h"

#endif
