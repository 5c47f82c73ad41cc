// The error, message and interrupt services under the names the geometry
// routines use; the runtime services of ts_runtime.h do the work.
#ifndef GR_ERROR_PUSH_H
#define GR_ERROR_PUSH_H

#include "ts_utility/ts_runtime.h"

#include <cstdint>

// Pushes "text,[file],[line]" (text cut to 511, path to 255 characters)
// onto the calling thread's error stack, only while error logging is on
// (the debug level was last set above 0).
inline void gr_ErrorPush(const char* acRoutine, int32_t iCode, const char* acText, const char* acFile, int32_t iLine)
{
    ts_ErrorPush(acRoutine, iCode, acText, acFile, iLine);
}

// For a failure that the caller handles: pushes and prints the stack while
// logging is on; always empties the calling thread's error stack.
inline void gr_ErrorClear(const char* acRoutine, int32_t iCode, const char* acText, const char* acFile, int32_t iLine)
{
    ts_ErrorClear(acRoutine, iCode, acText, acFile, iLine);
}

// "<kind word>: text" to the message file when the debug level is at least iLevel.
inline void gr_ShowMessage(int32_t iLevel, int32_t iKind, const char* acText)
{
    ts_ShowMessage(iLevel, iKind, acText);
}

// The process-wide interrupt status: 0 none, 2 interrupted.
inline int32_t GetInterruptStatus()
{
    return ts_GetInterruptStatus();
}
inline void SetInterruptStatus(int32_t iStatus)
{
    ts_SetInterruptStatus(iStatus);
}

#endif
