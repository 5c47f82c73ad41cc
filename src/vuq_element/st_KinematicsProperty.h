// Typed reads and writes of a kinematics element's properties: every datum
// is a property of the element's format-3 attribute under "$" and the
// property name; no attribute type is checked.
#ifndef ST_KINEMATICS_PROPERTY_H
#define ST_KINEMATICS_PROPERTY_H

#include "hdr/ax_ElementRecord.h"

#include "vuq_access/KelElementCast.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstring>
#include <string>

namespace vuq {

// Both a null pointer and a missing format-3 attribute end in an exception, so callers run this
// inside their guard.
inline mox::KxmSmartPtr<mox::KxmAttribute> st_KinematicsAttribute(_AX_ATTRIBUTE* pzAttr)
{
    if (pzAttr == nullptr)
        throw KxuRuntimeError("pzAttr", __FILE__, __LINE__);
    mox::KxmSmartPtr<mox::KxmAttribute> pz =
        KelElementCast::GetQox3Attribute(reinterpret_cast<AX_ELEMENT*>(pzAttr));
    KXU_ASSERT(!pz.IsNull());
    return pz;
}

// A missing property is no failure: the result is 0 with *pbOK at 0, and *ppcText and *pnLength
// stay as they were. When the text is found the caller owns the block. For "abc" the length is 3
// and the block has 4 bytes.
inline int st_GetKinematicsText(const char* acName, const char* acKey, _AX_ATTRIBUTE* pzAttr, char** ppcText,
                                int* pnLength, int* pbOK)
{
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        const mox::KxmSmartPtr<mox::KxmAttribute> pz = st_KinematicsAttribute(pzAttr);
        if (ppcText == nullptr)
            throw KxuRuntimeError("ppcText", __FILE__, __LINE__);
        if (pnLength == nullptr)
            throw KxuRuntimeError("pnLength", __FILE__, __LINE__);
        // The three outputs are checked before the property is read, so a bad call changes none of
        // them.
        if (pbOK == nullptr)
            throw KxuRuntimeError("pbOK", __FILE__, __LINE__);
        *pbOK = 0;
        std::string str;
        if (!pz->GetTextProperty(acKey, &str))
            return 0;
        void* pv = nullptr;
        // The extra byte holds the terminator, so an empty text still gets a block of one byte.
        if (ax_calloc(str.size() + 1, 1, &pv) != 0 || pv == nullptr)
            throw KxuRuntimeErrorWithMsg("ax_calloc", __FILE__, __LINE__);
        std::memcpy(pv, str.c_str(), str.size() + 1);
        *ppcText = static_cast<char*>(pv);
        *pnLength = static_cast<int>(str.size());
        *pbOK = 1;
        return 0;
    });
}

// A null text is refused and isn't taken as a wish to remove the property. The attribute is
// resolved first, so a bad attribute is reported ahead of a bad text.
inline int st_SetKinematicsText(const char* acName, const char* acKey, _AX_ATTRIBUTE* pzAttr, const char* pcText)
{
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        const mox::KxmSmartPtr<mox::KxmAttribute> pz = st_KinematicsAttribute(pzAttr);
        if (pcText == nullptr)
            throw KxuRuntimeError("pcText", __FILE__, __LINE__);
        pz->SetTextProperty(acKey, pcText);
        return 0;
    });
}

} // namespace vuq

#endif
