// The result of a repair service whose full form is not built yet: it
// refuses with this code and an error record naming itself, so that the
// callers log the element and go on, never taking it for done.
#ifndef ST_NOT_AVAILABLE_H
#define ST_NOT_AVAILABLE_H

#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_NotAvailable.h"

enum { AX_RC_NOT_AVAILABLE = 90 };

#define AX_NOT_AVAILABLE(name) ax_NotAvailableAt((name), AX_RC_NOT_AVAILABLE, __FILE__, __LINE__)

#endif
