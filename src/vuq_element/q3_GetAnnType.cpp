#include "vuq_element/q3_GetAnnType.h"

#include "vuq_access/KelElementCast.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

using mox::KxmSmartPtr;

namespace {

KxmSmartPtr<mox::KxmAttribute> st_Annotation(AX_ELEMENT* pzAn)
{
    KXU_ASSERT(pzAn != nullptr);
    KxmSmartPtr<mox::KxmAttribute> pz = vuq::KelElementCast::GetQox3Attribute(pzAn);
    KXU_ASSERT(!pz.IsNull());
    return pz;
}

int st_GetPoint(const char* acName, const char* acKey, AX_ELEMENT* pzAn, double adValue[3], int* pbOK)
{
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_ASSERT(adValue != nullptr && pbOK != nullptr);
        *pbOK = st_Annotation(pzAn)->GetFloatingPoint3Property(acKey, adValue) ? 1 : 0;
        return 0;
    });
}

int st_GetElement(const char* acName, const char* acKey, AX_ELEMENT* pzAn, AX_ELEMENT** ppz, int* pbOK)
{
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_ASSERT(ppz != nullptr && pbOK != nullptr);
        *pbOK = 0;
        int32_t n = 0;
        std::vector<KxmSmartPtr<mox::KxmElement>> apz;
        if (!st_Annotation(pzAn)->GetElementPropertyAsElement(acKey, &n, &apz) || apz.empty())
            return 0;
        KxmSmartPtr<mox::KxmAttribute> pzAttr;
        if (!apz[0].DynamicCast(pzAttr))
            return 0;
        *ppz = vuq::KelElementCast::GetQox2Attribute(pzAttr);
        *pbOK = 1;
        return 0;
    });
}

} // namespace

int q3_GetAnnType(AX_ELEMENT* pzAn, int* piType, int* pbOK)
{
    return KXU_GUARD_RC("q3_GetAnnType", 99, [&]() -> int {
        KXU_ASSERT(piType != nullptr && pbOK != nullptr);
        int32_t i = 0;
        *pbOK = st_Annotation(pzAn)->GetIntegerProperty("$ann/typeof", &i) ? 1 : 0;
        if (*pbOK)
            *piType = i;
        return 0;
    });
}

int q3_GetAnnXYZ(AX_ELEMENT* pzAn, double adXyz[3], int* pbOK)
{
    return st_GetPoint("q3_GetAnnXYZ", "$ann/xyz", pzAn, adXyz, pbOK);
}

int q3_GetSpotWeldXYZ(AX_ELEMENT* pzAn, double adXyz[3], int* pbOK)
{
    return st_GetPoint("q3_GetSpotWeldXYZ", "$spwld/xyz", pzAn, adXyz, pbOK);
}

int q3_GetRefPlaneOrigin(AX_ELEMENT* pzAn, double adValue[3], int* pbOK)
{
    return st_GetPoint("q3_GetRefPlaneOrigin", "$refplane/o", pzAn, adValue, pbOK);
}

int q3_GetRefPlaneU(AX_ELEMENT* pzAn, double adValue[3], int* pbOK)
{
    return st_GetPoint("q3_GetRefPlaneU", "$refplane/u", pzAn, adValue, pbOK);
}

int q3_GetRefPlaneV(AX_ELEMENT* pzAn, double adValue[3], int* pbOK)
{
    return st_GetPoint("q3_GetRefPlaneV", "$refplane/v", pzAn, adValue, pbOK);
}

int q3_GetAnnRefPlane(AX_ELEMENT* pzAn, AX_ELEMENT** ppzPlane, int* pbOK)
{
    return st_GetElement("q3_GetAnnRefPlane", "$ann/projection-plane", pzAn, ppzPlane, pbOK);
}

int q3_GetDimensionStructuredValue(AX_ELEMENT* pzAn, AX_ELEMENT** ppzValue, int* pbOK)
{
    return st_GetElement("q3_GetDimensionStructuredValue", "$dim/val", pzAn, ppzValue, pbOK);
}
