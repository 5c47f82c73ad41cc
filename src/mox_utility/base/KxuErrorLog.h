// The error log: records go onto the calling thread's error stack.
#ifndef KXU_ERROR_LOG_H
#define KXU_ERROR_LOG_H

#include <cstdint>

class KxuErrorLog {
public:
    // Never throw.
    static void ErrorPush(const char* acFunction, int32_t iCode, const char* acMessage, const char* acSourceFile,
                          int32_t iLine);
    static void ErrorClear(const char* acFunction, int32_t iCode, const char* acMessage, const char* acSourceFile,
                           int32_t iLine);
    static void SetLogging(bool bOn);
    // Sets the flag alone; the error-file name stays as it was.
    static void SetLoggingFlag(bool bOn);
    static bool IsLogging();
    static void SetMessageCallback(bool bOn);
};

#endif
