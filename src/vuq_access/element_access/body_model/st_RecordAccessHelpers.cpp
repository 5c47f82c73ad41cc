/*
 * Reports failures, raises errors and moves names between strings and fixed-size fields for the
 * record accessors. The report functions return the code they were given, so a caller can return
 * their result directly. The raise functions leave by an exception and belong inside a guard.
 */
#include "vuq_access/element_access/body_model/st_RecordAccessHelpers.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"

#include "mox_utility/base/KxuString.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_StringUtil.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace st_access {

int GetFail(const char* acName, int iCode, const char* acComment)
{
    ax_ErrorPush(acName, iCode, acComment, __FILE__, __LINE__);
    return iCode;
}

int SetFail(const char* acName, int iCode, const char* acComment)
{
    erPush(acName, static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

void RaiseCheck(const char* acCheck)
{
    throw KxuRuntimeError(acCheck, __FILE__, __LINE__);
}

void RaiseMessage(const char* acMessage)
{
    AX_RAISE(acMessage);
}

void StoreFileName(const char* acName, char* acStored)
{
    const std::string strAcp = KxuString(acName, KxuString::GetCurrentCharSetMode()).GetAcpString();
    // The size is taken after the conversion, since the byte count can change with the code page.
    // Equality is refused too, because the ending zero needs a byte; nothing has been written at
    // this point.
    if (strAcp.size() >= static_cast<size_t>(AX_FILE_NAME_SIZE))
        AX_RAISE("Too long file name");
    std::memcpy(acStored, strAcp.c_str(), strAcp.size() + 1);
}

KxuString StoredFileName(const char* acStored)
{
    return KxuString(std::string(acStored, FieldLength(acStored, AX_FILE_NAME_SIZE)), KXU_CHARSET_ACP);
}

size_t FieldLength(const char* acField, size_t nField)
{
    return strnlen(acField, nField);
}

void RaiseOverwrite(size_t nLength, size_t nLimit)
{
    char acMessage[64];
    // A length of 300 against a limit of 256 gives "44Bytes_owerwrite".
    std::snprintf(acMessage, sizeof(acMessage), "%dBytes_owerwrite", static_cast<int>(nLength - nLimit));
    AX_RAISE(acMessage);
}

void CopyNameOut(bool bHasName, const std::string& strName, int nBuffer, int* piLength, char* acBuffer)
{
    const std::string strEmpty;
    const std::string& strOut = bHasName ? strName : strEmpty;
    // This is the full length without the ending zero, even when the buffer holds less, so a
    // caller can ask for the length first and pass no buffer.
    if (piLength != nullptr)
        *piLength = static_cast<int>(strOut.size());
    if (acBuffer != nullptr && nBuffer != 0 && ax_CopyMbcsString(strOut.c_str(), nBuffer, acBuffer) != 0)
        AX_RAISE("ax_CopyMbcsString");
}

ElementArray::~ElementArray()
{
    void* pv = m_apzElement;
    ax_free(&pv);
}

} // namespace st_access
