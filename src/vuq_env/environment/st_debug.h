// The kernel's process-wide debug level, which also switches the error log.
#ifndef ST_DEBUG_H
#define ST_DEBUG_H

#include <cstdint>

// Sets the debug level (a positive QRV_ALWAYS_DEBUG_LEVEL replaces the one
// given) and turns the error log on exactly when the level is above 0: with
// iSwitch non-zero through KxuErrorLog::SetLogging (which also sets the error
// file), otherwise by the log flag alone. 0, or 99 after a logged failure.
int st_stdbfg(int32_t iDebugLevel, int32_t iSwitch);

// The level set last; 0 at start.
int32_t st_GetDebugLevel();

#endif
