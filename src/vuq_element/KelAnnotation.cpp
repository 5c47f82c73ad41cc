#include "vuq_element/KelAnnotation.h"

#include "vuq_access/ax_GetAttrQox3Attribute.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

// The attribute of an annotation handle, held for the call; a handle that
// designates no live attribute (another kind, or one deleted but still
// referenced) is refused like a null one.
mox::KxmSmartPtr<mox::KxmAttribute> st_AttributeOf(_AX_ATTRIBUTE* pzAn)
{
    mox::KxmSmartPtr<mox::KxmAttribute> pzAttr;
    if (ax_GetAttrQox3Attribute(reinterpret_cast<AX_ELEMENT*>(pzAn), &pzAttr) != 0 || pzAttr.IsNull() ||
        pzAttr->IsDeletedObject())
        KXU_THROW("pzAn");
    return pzAttr;
}

// The plain setter: one integer under one key, replacing an older value.
int st_SetIntegerProperty(const char* acName, _AX_ATTRIBUTE* pzAn, const char* acKey, int iValue)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(pzAn);
        st_AttributeOf(pzAn)->SetIntegerProperty(acKey, iValue);
        return 0;
    });
}

} // namespace

int q3_SetLocatorO(_AX_ATTRIBUTE* pzAn, int iValue)
{
    return st_SetIntegerProperty("q3_SetLocatorO", pzAn, "$loc/o", iValue);
}

int q3_SetLocatorS(_AX_ATTRIBUTE* pzAn, int iValue)
{
    return st_SetIntegerProperty("q3_SetLocatorS", pzAn, "$loc/s", iValue);
}

int q3_SetLocatorK(_AX_ATTRIBUTE* pzAn, int iValue)
{
    return st_SetIntegerProperty("q3_SetLocatorK", pzAn, "$loc/k", iValue);
}

int q3_SetLocatorC(_AX_ATTRIBUTE* pzAn, int iValue)
{
    return st_SetIntegerProperty("q3_SetLocatorC", pzAn, "$loc/c", iValue);
}

int q3_SetLocatorF(_AX_ATTRIBUTE* pzAn, int iValue)
{
    return st_SetIntegerProperty("q3_SetLocatorF", pzAn, "$loc/f", iValue);
}
