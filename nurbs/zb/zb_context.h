// Per-thread context of the NURBS library. Every thread gets its own copy, so
// tolerances and the error stack of one thread never leak into another.
#ifndef ZB_CONTEXT_H
#define ZB_CONTEXT_H

#include <cstdint>

extern "C" {

#define ER_STACK_CAPACITY 50
#define ER_NAME_SIZE 35
#define ER_COMMENT_SIZE 300
#define ER_FILENAME_SIZE 256

typedef void (*ER_PRINT_CALLBACK)(void* pUser, const char* acLine);

typedef struct ER_STACK_ENTRY {
    char acName[ER_NAME_SIZE];
    int32_t iCode;
    char acComment[ER_COMMENT_SIZE];
} ER_STACK_ENTRY;

typedef struct ER_STACK {
    char acFileName[ER_FILENAME_SIZE];
    int32_t nEntry;
    ER_STACK_ENTRY aEntry[ER_STACK_CAPACITY];
    ER_PRINT_CALLBACK pfCallback;
    void* pUser;
    int32_t iImmediate;
} ER_STACK;

// One struct, so that a new setting is one field plus one line in the reset.
typedef struct ZB_THREAD_CONTEXT {
    ER_STACK zErStack;
} ZB_THREAD_CONTEXT;

// The calling thread's context, given its defaults on first use.
ZB_THREAD_CONTEXT* zbGetThreadContext(void);

// Gives a context its defaults (error stack emptied, ER_IMMEDIATELY re-read).
void zbSetDefaultThreadContext(ZB_THREAD_CONTEXT* pzContext);

} // extern "C"

#endif
