/*
 * Reports accessor failures and converts file names between the caller's character set and the
 * ANSI code page of the stored fields.
 */
#include "vuq_access/st_RecordAccessHelpers.h"

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/ax_Raise.h"

#include "mox_utility/base/KxuString.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace st_access {

int GetFail(const char* acName, int iCode, const char* acComment)
{
    // The recorded file and line are those of this helper, so acName is what identifies the
    // failing accessor.
    ax_ErrorPush(acName, iCode, acComment, __FILE__, __LINE__);
    return iCode;
}

int SetFail(const char* acName, int iCode, const char* acComment)
{
    erPush(acName, static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

void StoreFileName(const char* acName, char* acStored)
{
    const std::string strAcp = KxuString(acName, KxuString::GetCurrentCharSetMode()).GetAcpString();
    // The length is counted after conversion, and equality is refused too because the terminator
    // needs a byte.
    if (strAcp.size() >= static_cast<size_t>(AX_FILE_NAME_SIZE))
        AX_RAISE("Too long file name");
    std::memcpy(acStored, strAcp.c_str(), strAcp.size() + 1);
}

KxuString StoredFileName(const char* acStored)
{
    return KxuString(std::string(acStored, strnlen(acStored, AX_FILE_NAME_SIZE)), KXU_CHARSET_ACP);
}

} // namespace st_access
