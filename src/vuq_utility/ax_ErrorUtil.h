// Error records of the kernel interface, and the CAD-id and product-id rules.
#ifndef AX_ERROR_UTIL_H
#define AX_ERROR_UTIL_H

#include <cstdint>

// Pushes (function, code, "comment,[file],[line]") onto the calling thread's
// error stack while the error log is on; otherwise nothing.
void ax_ErrorPush(const char* acFunction, int32_t iCode, const char* acComment, const char* acFile, int32_t iLine);
// As ax_ErrorPush, then prints the stack while the log is on; always empties
// the stack. Returns the result of emptying it.
int ax_ErrorClear(const char* acFunction, int32_t iCode, const char* acComment, const char* acFile, int32_t iLine);
// The same with this file's own source position.
void ax_ErrorPushHere(const char* acFunction, int32_t iCode, const char* acComment);
int ax_ErrorClearHere(const char* acFunction, int32_t iCode, const char* acComment);

// A checked failure of an interface function, recorded at the caller's line
// under the function's name; its value is the code, so a function can end
// with `return ax_Fail(acName, 3, "NULL pointer");`.
inline int ax_FailAt(const char* acFunction, int32_t iCode, const char* acComment, const char* acFile, int32_t iLine)
{
    ax_ErrorPush(acFunction, iCode, acComment, acFile, iLine);
    return static_cast<int>(iCode);
}
#define ax_Fail(name, code, text) ax_FailAt((name), static_cast<int32_t>(code), (text), __FILE__, __LINE__)
// A failure that does not stop the operation: recorded, the stack printed
// and emptied, and the operation goes on.
#define ax_Warn(name, code, text) ax_ErrorClear((name), static_cast<int32_t>(code), (text), __FILE__, __LINE__)

// Product id = source * 1000 + (target mod 100) * 10 + target / 100.
// 1: last digit not 1..4; 2: outside 100000..499999; else writes the ids
// whose pointers are given, 0.
int ax_ParseProductID(int32_t iProductId, int32_t* piSource, int32_t* piTarget);
int32_t ax_MakeProductID(int32_t iSource, int32_t iTarget);
// 1 for 100..499.
int ax_IsValidCadId(int32_t iId);
int ax_IsValidProductID(int32_t iProductId);
// 1 for the systems of the Parasolid family.
int ax_IsParasolidFamily(int32_t iId);

#endif
