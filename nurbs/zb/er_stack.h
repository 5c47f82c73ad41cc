// Per-thread error stack. Every layer of the kernel pushes its failure records
// here; the stack is printed to the thread's error file on request.
#ifndef ER_STACK_H
#define ER_STACK_H

#include "nurbs/zb/zb_context.h"

extern "C" {

int erPush(const char* acFuncName, uint32_t uiCode, const char* acComment);
int erPop(ER_STACK_ENTRY** ppzEntry, int32_t* piCode, char** pacComment);
int erClear(void);
// Removes the entries above the first nKeep: a caller that recovers from a
// callee's failure drops the callee's entries and keeps its own callers'.
int erClearTo(int32_t nKeep);
int erPrint(void);
int erPrintStack(void);
int erPrintToFile(const char* acFileName);
int erGetNum(int32_t* pnEntry);
int erGetFileName(char* acBuffer);
int erSetFileName(const char* acFileName);
void erSetCallback(void* pUser, ER_PRINT_CALLBACK pfCallback);
void erGetCallback(void** ppUser, ER_PRINT_CALLBACK* ppfCallback);
int erPrintString(const char* acText, int iNewFile);

} // extern "C"

#endif
