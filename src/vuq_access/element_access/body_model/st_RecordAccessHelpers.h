// Private helpers of the record accessors: how getters and setters report a
// failure, the check that a handle is a record of the kind asked for, the
// plain field reads and writes they share, file names included, and the
// holder of element arrays handed out by the list functions.
#ifndef ST_RECORD_ACCESS_HELPERS_H
#define ST_RECORD_ACCESS_HELPERS_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmSmartPtr.h"

#include <cstddef>
#include <cstdint>
#include <string>

class KxuString;

namespace st_access {

inline constexpr const char* NULL_INPUT = "NULL input";
inline constexpr const char* NULL_POINTER = "NULL pointer";

// Getters report through the interface's error records, setters through the
// NURBS error stack; both end on the calling thread's stack. Both return
// iCode.
int GetFail(const char* acName, int iCode, const char* acComment);
int SetFail(const char* acName, int iCode, const char* acComment);

// The type code each plain record kind carries in its head, and the text a
// handle of another kind is refused with.
template <class R>
struct RecordKind;
template <>
struct RecordKind<_AX_MODEL> {
    static constexpr uint8_t eType = AX_TYPE_MODEL;
    static constexpr const char* acInvalid = "Invalid model";
};
template <>
struct RecordKind<_AX_BODY> {
    static constexpr uint8_t eType = AX_TYPE_BODY;
    static constexpr const char* acInvalid = "Invalid body";
};
template <>
struct RecordKind<_AX_ASSEMBLY> {
    static constexpr uint8_t eType = AX_TYPE_ASSEMBLY;
    static constexpr const char* acInvalid = "Invalid assembly";
};

// A handle of another kind carries another code in its first byte; reading
// that byte is the only access made before the kind is known.
template <class R>
bool IsRecord(const R* pzRecord)
{
    return pzRecord != nullptr && pzRecord->m_eTypeSelf == RecordKind<R>::eType;
}
inline bool IsHandleOfType(const void* pzHandle, uint8_t eType)
{
    return pzHandle != nullptr && static_cast<const AX_ELEMENT*>(pzHandle)->m_eTypeSelf == eType;
}

// The object of class T behind the handle of an object-model element (its
// header) of type code eType; null for a null handle, a handle of another
// kind, a header whose object is gone or an object of another class.
template <class T>
T* ObjectOfHandle(const void* pzHandle, uint8_t eType)
{
    if (!IsHandleOfType(pzHandle, eType))
        return nullptr;
    const mox::KxmObjectHeader* pzHeader = static_cast<const mox::KxmObjectHeader*>(pzHandle);
    return mox::MogDynamicCastImpl<T>(pzHeader->GetObject());
}

// iCode for a null record (acNull) or one of another kind, reported as a
// getter (bSetter false) or a setter does; 0 for a record of the kind.
template <class R>
int CheckRecord(const char* acName, const R* pzRecord, int iCode, bool bSetter = false,
                const char* acNull = NULL_INPUT)
{
    if (IsRecord(pzRecord))
        return 0;
    const char* acText = pzRecord == nullptr ? acNull : RecordKind<R>::acInvalid;
    return bSetter ? SetFail(acName, iCode, acText) : GetFail(acName, iCode, acText);
}

// Inside a guard: raises acNullCheck (a KxuRuntimeError, as KXU_ASSERT
// does) for a null record and the kind's text for a record of another kind.
[[noreturn]] void RaiseCheck(const char* acCheck);
[[noreturn]] void RaiseMessage(const char* acMessage);
template <class R>
void VerifyRecord(const R* pzRecord, const char* acNullCheck)
{
    if (pzRecord == nullptr)
        RaiseCheck(acNullCheck);
    if (pzRecord->m_eTypeSelf != RecordKind<R>::eType)
        RaiseMessage(RecordKind<R>::acInvalid);
}

// 1 for a null record or one of another kind, 2 for a null output, else the
// field copied out.
template <class R, class T>
int GetField(const char* acName, const R* pzRecord, T* pOut, T R::*pField)
{
    if (const int iRc = CheckRecord(acName, pzRecord, 1))
        return iRc;
    if (pOut == nullptr)
        return GetFail(acName, 2, NULL_INPUT);
    *pOut = pzRecord->*pField;
    return 0;
}

// The same checks, handing out the field's address.
template <class R, class T>
int GetFieldAddress(const char* acName, R* pzRecord, T** ppOut, T R::*pField)
{
    if (const int iRc = CheckRecord(acName, pzRecord, 1))
        return iRc;
    if (ppOut == nullptr)
        return GetFail(acName, 2, NULL_INPUT);
    *ppOut = &(pzRecord->*pField);
    return 0;
}

// 1 for a null record or one of another kind, else the value stored
// unchecked.
template <class R, class T>
int SetField(const char* acName, R* pzRecord, T value, T R::*pField)
{
    if (const int iRc = CheckRecord(acName, pzRecord, 1, true))
        return iRc;
    pzRecord->*pField = value;
    return 0;
}

// A caller's name (in the current mode) stored in the ANSI code page into a
// field of AX_FILE_NAME_SIZE bytes; raises "Too long file name" when it does
// not fit.
void StoreFileName(const char* acName, char* acStored);
// A stored name (ANSI code page, at most AX_FILE_NAME_SIZE bytes) as text.
KxuString StoredFileName(const char* acStored);
// The byte length of a text held in a field of nField bytes: never beyond
// the field, also when it lacks its terminating zero.
size_t FieldLength(const char* acField, size_t nField);
// Raises "%dBytes_owerwrite" with the excess of nLength over nLimit.
[[noreturn]] void RaiseOverwrite(size_t nLength, size_t nLimit);

// A name handed out by the (buffer size, out length, buffer) getters: the
// length is its byte length (0 without a name); a buffer given with a size
// not 0 gets the longest prefix of whole characters that fits (an empty
// text without a name). Raises "ax_CopyMbcsString" when the copy fails.
void CopyNameOut(bool bHasName, const std::string& strName, int nBuffer, int* piLength, char* acBuffer);

// Owns an element array that the list functions hand out (from ax_calloc)
// and frees it on every way out, unless the caller takes it with Detach.
class ElementArray {
public:
    ElementArray() = default;
    ElementArray(const ElementArray&) = delete;
    ElementArray& operator=(const ElementArray&) = delete;
    ~ElementArray();
    AX_ELEMENT*** Address() { return &m_apzElement; }
    AX_ELEMENT* At(int i) const { return m_apzElement[i]; }
    AX_ELEMENT** Detach()
    {
        AX_ELEMENT** apz = m_apzElement;
        m_apzElement = nullptr;
        return apz;
    }

private:
    AX_ELEMENT** m_apzElement = nullptr;
};

} // namespace st_access

#endif
