/*
 * Keeps a description text on an annotation under one key. The setter stores the string as a
 * property, and the getter hands out a separate copy that the caller must release with ax_free.
 * Failures in either come back as 99 through the guard.
 */
#include "vuq_element/q3_GetNotSupportedDescription.h"

#include "vuq_access/KelElementCast.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstring>
#include <string>

namespace {

const char* const s_acKey = "$nsp/desc";

// Resolves the handle to its attribute object and asserts that there is one, so callers can use
// the result without a null check.
mox::KxmSmartPtr<mox::KxmAttribute> st_Annotation(AX_ELEMENT* pzAn)
{
    mox::KxmSmartPtr<mox::KxmAttribute> pz = vuq::KelElementCast::GetQox3Attribute(pzAn);
    KXU_ASSERT(!pz.IsNull());
    return pz;
}

} // namespace

int q3_GetNotSupportedDescription(AX_ELEMENT* pzAn, char** ppcText, int* pnLength, int* pbOK)
{
    return KXU_GUARD_RC("q3_GetNotSupportedDescription", 99, [&]() -> int {
        KXU_ASSERT(pzAn && ppcText && pnLength && pbOK);
        *pbOK = 0;
        std::string str;
        // A missing text is not an error: the result is 0 with *pbOK 0, and *ppcText and *pnLength
        // are left as they were.
        if (!st_Annotation(pzAn)->GetTextProperty(s_acKey, &str))
            return 0;
        void* pv = nullptr;
        // One byte more than the text for the terminator, so an empty text still gets a valid
        // block: "abc" takes 4 bytes and reports length 3.
        if (ax_calloc(str.size() + 1, 1, &pv) != 0 || pv == nullptr)
            throw KxuRuntimeErrorWithMsg("ax_calloc", __FILE__, __LINE__);
        std::memcpy(pv, str.c_str(), str.size() + 1);
        *ppcText = static_cast<char*>(pv);
        *pnLength = static_cast<int>(str.size());
        *pbOK = 1;
        return 0;
    });
}

int q3_SetNotSupportedDescription(AX_ELEMENT* pzAn, const char* pVal)
{
    return KXU_GUARD_RC("q3_SetNotSupportedDescription", 99, [&]() -> int {
        KXU_ASSERT(pzAn && pVal);
        st_Annotation(pzAn)->SetTextProperty(s_acKey, pVal);
        return 0;
    });
}
