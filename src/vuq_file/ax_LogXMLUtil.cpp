/*
 * Writes a 3D point as an empty Position element by formatting the coordinates into one string and
 * handing it to ax_LogOStreamOpenTag.
 */
#include "vuq_file/ax_LogXMLUtil.h"

#include "vuq_file/ax_LogXML.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <string>

namespace {

enum : int { AX_LOGPOS_RC_TAG = 1, AX_LOGPOS_RC_EXCEPTION = 99 };

} // namespace

int ax_LogOStreamWritePosition(std::ostream& os, const double adPoint[3])
{
    static const char* const acName = "ax_LogOStreamWritePosition";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_LOGPOS_RC_EXCEPTION), [&] {
        KXU_ASSERT(adPoint != 0);
        std::string strValue;
        // Seventeen significant digits are enough for a double to be read back unchanged, so 0.1
        // is written as 0.10000000000000001.
        if (mog_sprintf(strValue, "%.17G %.17G %.17G", adPoint[0], adPoint[1], adPoint[2]) < 0)
            KXU_THROW("mog_sprintf");
        static const char* const aacName[2] = {"type", "value"};
        // Points into strValue, which must therefore be complete by now and stay unchanged until
        // the element is written.
        const char* const aacValue[2] = {"3d_coord", strValue.c_str()};
        if (ax_LogOStreamOpenTag(os, "Position", 2, aacName, aacValue, nullptr, 1) != 0)
            return ax_Fail(acName, AX_LOGPOS_RC_TAG, "ax_LogOStreamOpenTag");
        return 0;
    });
}
