// Feeds outside text to the property-value text reader for every major type
// (the first byte is the property type), then checks the trip back: the
// value's text must build the same value, and writing that gives the same
// text. NURBS texts carry 17 digits, so their numbers come back unchanged
// and the text of the value read back is the text it was read from.
#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_model/scope/KxmPropertyValue.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuString.h"
#include "vuq_polygon/ax_GetMoxPropertyValueAsText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

using mox::KxmEnumPropertyType;
using mox::KxmPropertyValue;

namespace {

void Check(bool b)
{
    if (!b)
        std::abort();
}

bool SameDoubles(const double* a, const double* b, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        if (!((std::isnan(a[i]) && std::isnan(b[i])) || a[i] == b[i]))
            return false;
    }
    return true;
}

// Values whose text is exact: the same type and payload.
bool SameValue(const KxmPropertyValue& a, const KxmPropertyValue& b)
{
    if (a.GetEnumPropertyType().GetValue() != b.GetEnumPropertyType().GetValue())
        return false;
    switch (a.GetPropertyMajorType()) {
    case mox::KXM_PROPTYPE_TEXT: return a.GetText() == b.GetText();
    case mox::KXM_PROPTYPE_INTEGER: return a.GetInteger() == b.GetInteger();
    case mox::KXM_PROPTYPE_INTEGER_64: return a.GetInteger64() == b.GetInteger64();
    case mox::KXM_PROPTYPE_BOOL: return a.GetBool() == b.GetBool();
    case mox::KXM_PROPTYPE_FLOATING_POINT: {
        const double da = a.GetFloatingPoint();
        const double db = b.GetFloatingPoint();
        return SameDoubles(&da, &db, 1);
    }
    case mox::KXM_PROPTYPE_FLOATING_POINT_2: return SameDoubles(a.GetFloatingPoint2(), b.GetFloatingPoint2(), 2);
    case mox::KXM_PROPTYPE_FLOATING_POINT_3: return SameDoubles(a.GetFloatingPoint3(), b.GetFloatingPoint3(), 3);
    case mox::KXM_PROPTYPE_TRANSFORMATION: return SameDoubles(a.GetTransformation(), b.GetTransformation(), 16);
    case mox::KXM_PROPTYPE_FLOATING_ARRAY:
        return a.GetFloatingPointArrayCount() == b.GetFloatingPointArrayCount() &&
               SameDoubles(a.GetFloatingPointArray(), b.GetFloatingPointArray(), a.GetFloatingPointArrayCount());
    default: return true;
    }
}

std::string TextOf(const KxmPropertyValue& zValue)
{
    KxuString str;
    Check(ax_GetMoxPropertyValueAsText(zValue, &str) == 0);
    return str.GetString();
}

KxmPropertyValue ValueOf(uint32_t uType, const std::string& strText)
{
    KxuString str(strText, KxuString::GetCurrentCharSetMode());
    KxmPropertyValue zValue;
    Check(ax_SetMoxPropertyValueAsText(zValue, KxmEnumPropertyType(uType), str) == 0);
    return zValue;
}

// A set in normal mode 1 whose vertices and vectors end unequal in number
// reads (the set checks the pairing only as each polygon comes), but its
// polygons cannot be read again after all of its vertices.
bool IsRewritable(const KxmPropertyValue& zValue)
{
    if (zValue.GetPropertyMajorType() != mox::KXM_PROPTYPE_POLYGON_SET)
        return true;
    const mox::KxmDefaultPolygonSet* p = zValue.GetDefaultPolygonSet();
    return p->GetNormalVectorMode() != mox::KXM_NORM_VEC_MODE_PER_VERTEX ||
           p->GetAllPolygonIndex(0, nullptr) == 0 ||
           p->GetAllVertexIndex(0, nullptr) == p->GetAllVectorIndex(0, nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize == 0)
        return 0;
    const uint32_t uType = pData[0];
    KxuString strText(std::string(reinterpret_cast<const char*>(pData + 1), nSize - 1),
                      KxuString::GetCurrentCharSetMode());
    KxmPropertyValue zValue;
    if (ax_SetMoxPropertyValueAsText(zValue, KxmEnumPropertyType(uType), strText) != 0) {
        // A refused text leaves the value empty.
        Check(zValue.IsEmpty());
        return 0;
    }
    if (zValue.IsEmpty() || !IsRewritable(zValue))
        return 0;
    const uint32_t uBuilt = zValue.GetEnumPropertyType().GetValue();
    const std::string strFirst = TextOf(zValue);
    const KxmPropertyValue zBack = ValueOf(uBuilt, strFirst);
    Check(zBack.GetEnumPropertyType().GetValue() == uBuilt);
    const std::string strSecond = TextOf(zBack);
    Check(SameValue(zValue, zBack));
    Check(strSecond == strFirst);
    return 0;
}
