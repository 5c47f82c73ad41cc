// The application log entities of a body: before a body's elements go away
// (unloading, discharging) the error information that the processing log
// will write is taken from them while they are still there.
#ifndef AX_PREPARE_APPLICATION_LOG_ENTITY_H
#define AX_PREPARE_APPLICATION_LOG_ENTITY_H

#include "hdr/ax_ElementRecord.h"

// Nothing to do for a body whose comp rep is not loaded or that has none;
// until the processing log keeps error records of B-rep elements, a loaded
// body has nothing to prepare either. 0; 1 null or wrong-kind body ("NULL
// pointer"); 99.
int ax_PrepareApplicationLogEntity(_AX_BODY* pzBody);

#endif
