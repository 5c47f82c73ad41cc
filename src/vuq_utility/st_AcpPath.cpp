#include "vuq_utility/st_AcpPath.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"
#include "vuq_utility/ax_ErrorUtil.h"

int st_PathToAcp(const char* acName, const char* acPath, const char* acSource, int iLine, std::string* pstrAcp)
{
    const bool bConverted = KXU_GUARD_RC(acName, false, [&] {
        KxuK2A zAcp;
        zAcp.SetValue(acPath);
        *pstrAcp = zAcp.GetValue();
        return true;
    });
    if (bConverted)
        return 0;
    ax_ErrorPush(acName, 1, "Exception while converting character set", acSource, iLine);
    return 1;
}
