// Runtime services of the geometry layers: allocation with status codes, the
// leveled status-file sink, the geometry error records and the process-wide
// interrupt status. All state is process-wide; each setter takes a lock of its
// own, getters read without one.
#ifndef TS_RUNTIME_H
#define TS_RUNTIME_H

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" {

typedef int32_t (*TS_INTERRUPT_CALLBACK)(void);

// Message types of ts_ShowMessage / ts_PrintMessage.
enum {
    TS_MSG_STATUS = 0,
    TS_MSG_INFO = 1,
    TS_MSG_WARNING = 2,
    TS_MSG_ERROR = 3
};

// The kernel's interrupt status for an aborted operation.
#define TS_INTERRUPT_ABORTED 2

// 0 success, 1 null out pointer, 2 out of memory; a zero count or size stores null.
int ts_calloc(size_t nCount, size_t nSize, void** ppOut);
// 1 for a null argument; otherwise frees *ppMemory, stores null, 0.
int ts_free(void** ppMemory);
// Frees the nCount element blocks and the array itself; 0.
int ts_FreePointerArray(int32_t nCount, void** ppArray);

int32_t ts_GetDebugLevel(void);
void ts_SetDebugLevel(int32_t iLevel);

// Opens the status file (acMode as for fopen: "w", "a", "r", "+" for both
// directions) and closes the one it replaces. Never through a symbolic link
// and only a regular file; a new file is created exclusively. Null, and the
// old file kept, when it cannot be opened so.
FILE* ts_OpenStatusFile(const char* acPath, const char* acMode);
// Closes the status file (standard streams are only let go) and forgets it;
// a close that fails (lines lost) leaves an error record.
void ts_CloseStatusFile(void);
FILE* ts_GetStatusFile(void);
void ts_SetStatusFile(FILE* pFile);
// Prints when the debug level is at least iLevel.
void ts_ShowMessage(int32_t iLevel, int32_t iType, const char* acText);
// Writes "<label>: <text>\n" to the status file, if one is set, and flushes.
void ts_PrintMessage(int32_t iType, const char* acText);

// The switch of the geometry error records; the kernel sets it with the
// error log switch, on exactly when the debug level is above 0.
void ts_SetErrorPushSwitch(int iOn);
int ts_GetErrorPushSwitch(void);
// Pushes "comment,[file],[line]" onto the thread's error stack when on.
void ts_ErrorPush(const char* acFunction, int32_t iCode, const char* acComment, const char* acFile, int32_t iLine);
// As ts_ErrorPush, then prints the stack when on; always empties it.
void ts_ErrorClear(const char* acFunction, int32_t iCode, const char* acComment, const char* acFile, int32_t iLine);

int32_t ts_GetInterruptStatus(void);
void ts_SetInterruptStatus(int32_t iStatus);
TS_INTERRUPT_CALLBACK ts_GetInterruptCallback(void);
void ts_SetInterruptCallback(TS_INTERRUPT_CALLBACK pfCallback);
// The callback's answer (never entered by two threads at once), or the
// current interrupt status when no callback is set.
int32_t ts_PollInterruptCallback(void);

} // extern "C"

#endif
