/*
 * Adapts AX_ELEMENT handles to the _AX_ATTRIBUTE overloads of the same names. The kind and
 * coordinate getters forward straight away; the two getters that return an element go through
 * st_GetElement, which casts the resulting handle back.
 */
#include "vuq_element/annotation/q3_GetAnnType.h"

#include "vuq_element/annotation/KelAnnotationStemImpl.h"

namespace {

_AX_ATTRIBUTE* st_An(AX_ELEMENT* pz)
{
    return reinterpret_cast<_AX_ATTRIBUTE*>(pz);
}

// The type of pfn selects the _AX_ATTRIBUTE overload when the overloaded name is passed. *ppz
// keeps the caller's value unless the property is found.
int st_GetElement(int (*pfn)(_AX_ATTRIBUTE*, _AX_ATTRIBUTE**, int32_t*), AX_ELEMENT* pzAn, AX_ELEMENT** ppz,
                  int* pbOK)
{
    _AX_ATTRIBUTE* pzWanted = nullptr;
    // A null ppz goes on as null instead of as the local's address, so the callee can still see
    // that the argument is missing.
    const int iRc = pfn(st_An(pzAn), ppz != nullptr ? &pzWanted : nullptr, pbOK);
    // The code is tested first: this relies on the callee returning non-zero for a null ppz or
    // pbOK, as neither is checked here.
    if (iRc == 0 && *pbOK == 1)
        *ppz = reinterpret_cast<AX_ELEMENT*>(pzWanted);
    return iRc;
}

} // namespace

int q3_GetAnnType(AX_ELEMENT* pzAn, int* piType, int* pbOK)
{
    return q3_GetAnnType(st_An(pzAn), piType, pbOK);
}

int q3_GetAnnXYZ(AX_ELEMENT* pzAn, double adXyz[3], int* pbOK)
{
    return q3_GetAnnXYZ(st_An(pzAn), adXyz, pbOK);
}

int q3_GetSpotWeldXYZ(AX_ELEMENT* pzAn, double adXyz[3], int* pbOK)
{
    return q3_GetSpotWeldXYZ(st_An(pzAn), adXyz, pbOK);
}

int q3_GetRefPlaneOrigin(AX_ELEMENT* pzAn, double adValue[3], int* pbOK)
{
    return q3_GetRefPlaneOrigin(st_An(pzAn), adValue, pbOK);
}

int q3_GetRefPlaneU(AX_ELEMENT* pzAn, double adValue[3], int* pbOK)
{
    return q3_GetRefPlaneU(st_An(pzAn), adValue, pbOK);
}

int q3_GetRefPlaneV(AX_ELEMENT* pzAn, double adValue[3], int* pbOK)
{
    return q3_GetRefPlaneV(st_An(pzAn), adValue, pbOK);
}

int q3_GetAnnRefPlane(AX_ELEMENT* pzAn, AX_ELEMENT** ppzPlane, int* pbOK)
{
    return st_GetElement(q3_GetAnnRefPlane, pzAn, ppzPlane, pbOK);
}

int q3_GetDimensionStructuredValue(AX_ELEMENT* pzAn, AX_ELEMENT** ppzValue, int* pbOK)
{
    return st_GetElement(q3_GetDimensionStructuredValue, pzAn, ppzValue, pbOK);
}
