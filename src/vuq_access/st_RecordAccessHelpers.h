// Private helpers of the record accessors: how getters and setters report a
// failure, and the plain field reads and writes they share, file names
// included.
#ifndef ST_RECORD_ACCESS_HELPERS_H
#define ST_RECORD_ACCESS_HELPERS_H

class KxuString;

namespace st_access {

inline constexpr const char* NULL_INPUT = "NULL input";

// Getters report through the interface's error records, setters through the
// NURBS error stack; both end on the calling thread's stack. Both return
// iCode.
int GetFail(const char* acName, int iCode, const char* acComment);
int SetFail(const char* acName, int iCode, const char* acComment);

// 1 for a null record, 2 for a null output, else the field copied out.
template <class R, class T>
int GetField(const char* acName, const R* pzRecord, T* pOut, T R::*pField)
{
    if (pzRecord == nullptr)
        return GetFail(acName, 1, NULL_INPUT);
    if (pOut == nullptr)
        return GetFail(acName, 2, NULL_INPUT);
    *pOut = pzRecord->*pField;
    return 0;
}

// The same checks, handing out the field's address.
template <class R, class T>
int GetFieldAddress(const char* acName, R* pzRecord, T** ppOut, T R::*pField)
{
    if (pzRecord == nullptr)
        return GetFail(acName, 1, NULL_INPUT);
    if (ppOut == nullptr)
        return GetFail(acName, 2, NULL_INPUT);
    *ppOut = &(pzRecord->*pField);
    return 0;
}

// 1 for a null record, else the value stored unchecked.
template <class R, class T>
int SetField(const char* acName, R* pzRecord, T value, T R::*pField)
{
    if (pzRecord == nullptr)
        return SetFail(acName, 1, NULL_INPUT);
    pzRecord->*pField = value;
    return 0;
}

// A caller's name (in the current mode) stored in the ANSI code page into a
// field of AX_FILE_NAME_SIZE bytes; raises "Too long file name" when it does
// not fit.
void StoreFileName(const char* acName, char* acStored);
// A stored name (ANSI code page, at most AX_FILE_NAME_SIZE bytes) as text.
KxuString StoredFileName(const char* acStored);

} // namespace st_access

#endif
