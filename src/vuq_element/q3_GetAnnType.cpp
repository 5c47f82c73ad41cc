/*
 * Reads an annotation's type, position, plane vectors and related elements for callers that hold
 * AX_ELEMENT handles. Some functions forward to the _AX_ATTRIBUTE overload of the same name, and
 * others read through a row defined here. Getters that yield an element go through st_GetElement,
 * which converts the resulting handle back.
 */
#include "vuq_element/q3_GetAnnType.h"

#include "vuq_element/KelAnnotationStemImpl.h"

namespace {

_AX_ATTRIBUTE* st_An(AX_ELEMENT* pz)
{
    return reinterpret_cast<_AX_ATTRIBUTE*>(pz);
}

// Rows of kinds whose tables are not in the stem table yet.
const kelann::StemRow s_zSpotWeldXYZ = {"$spwld/xyz", kelann::ValueKind::P3, 0x10004u, 0, -1,
                                        KEL_AN_ANY,   KEL_AN_ANY,            "pzAn && pVal && pbOK", "pzAn && pdValue"};
const kelann::StemRow s_zRefPlaneOrigin = {"$refplane/o", kelann::ValueKind::P3, 0x10004u, 0, -1,
                                           KEL_AN_ANY,    KEL_AN_ANY, "pzAn && pVal && pbOK", "pzAn && pdValue"};
// Both axis rows carry 0x20004, while the origin and spot weld rows carry 0x10004; a new row
// should be copied from the matching group.
const kelann::StemRow s_zRefPlaneU = {"$refplane/u", kelann::ValueKind::P3, 0x20004u, 0, -1,
                                      KEL_AN_ANY,    KEL_AN_ANY,            "pzAn && pVal && pbOK", "pzAn && pdValue"};
const kelann::StemRow s_zRefPlaneV = {"$refplane/v", kelann::ValueKind::P3, 0x20004u, 0, -1,
                                      KEL_AN_ANY,    KEL_AN_ANY,            "pzAn && pVal && pbOK", "pzAn && pdValue"};
// Unlike the rows above, this one names the kinds involved, a dimension and a structured value,
// instead of KEL_AN_ANY.
const kelann::StemRow s_zDimensionStructuredValue = {
    "$dim/val", kelann::ValueKind::ELEM, 0u, 0, -1, KEL_AN_DIMENSION, KEL_AN_STRUCTURED_VALUE,
    "pzAn && ppzWanted && pbOK", "pzAn && pzElm"};

// Calls an attribute getter with a local of the right type and copies the handle out only when the
// result is 0 and *pbOK is 1; otherwise *ppz keeps its old value. pfn must return nonzero for a
// null ppz or pbOK, because both are dereferenced after a 0.
int st_GetElement(int (*pfn)(_AX_ATTRIBUTE*, _AX_ATTRIBUTE**, int32_t*), AX_ELEMENT* pzAn, AX_ELEMENT** ppz,
                  int* pbOK)
{
    _AX_ATTRIBUTE* pzWanted = nullptr;
    // A null ppz is passed on as null instead of being hidden behind the local, so that the getter
    // can still reject it.
    const int iRc = pfn(st_An(pzAn), ppz != nullptr ? &pzWanted : nullptr, pbOK);
    if (iRc == 0 && *pbOK == 1)
        *ppz = reinterpret_cast<AX_ELEMENT*>(pzWanted);
    return iRc;
}

// Binds the row to a function with the signature st_GetElement expects, since Get_ELEM takes more
// arguments than pfn has.
int st_GetDimensionStructuredValue(_AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE** ppzWanted, int32_t* pbOK)
{
    return kelann::Get_ELEM(s_zDimensionStructuredValue, "q3_GetDimensionStructuredValue", pzAn, ppzWanted, -1, -1,
                            pbOK);
}

} // namespace

int q3_GetAnnType(AX_ELEMENT* pzAn, int* piType, int* pbOK)
{
    // The cast selects the _AX_ATTRIBUTE overload; with pzAn passed as it is, this function would
    // call itself without end.
    return q3_GetAnnType(st_An(pzAn), piType, pbOK);
}

int q3_GetAnnXYZ(AX_ELEMENT* pzAn, double adXyz[3], int* pbOK)
{
    return q3_GetAnnXYZ(st_An(pzAn), adXyz, pbOK);
}

int q3_GetSpotWeldXYZ(AX_ELEMENT* pzAn, double adXyz[3], int* pbOK)
{
    return kelann::Get_P3(s_zSpotWeldXYZ, "q3_GetSpotWeldXYZ", st_An(pzAn), adXyz, -1, -1, pbOK);
}

int q3_GetRefPlaneOrigin(AX_ELEMENT* pzAn, double adValue[3], int* pbOK)
{
    return kelann::Get_P3(s_zRefPlaneOrigin, "q3_GetRefPlaneOrigin", st_An(pzAn), adValue, -1, -1, pbOK);
}

int q3_GetRefPlaneU(AX_ELEMENT* pzAn, double adValue[3], int* pbOK)
{
    return kelann::Get_P3(s_zRefPlaneU, "q3_GetRefPlaneU", st_An(pzAn), adValue, -1, -1, pbOK);
}

int q3_GetRefPlaneV(AX_ELEMENT* pzAn, double adValue[3], int* pbOK)
{
    return kelann::Get_P3(s_zRefPlaneV, "q3_GetRefPlaneV", st_An(pzAn), adValue, -1, -1, pbOK);
}

int q3_GetAnnRefPlane(AX_ELEMENT* pzAn, AX_ELEMENT** ppzPlane, int* pbOK)
{
    // The function name is overloaded, and the parameter type of pfn makes the compiler pick the
    // _AX_ATTRIBUTE version.
    return st_GetElement(q3_GetAnnRefPlane, pzAn, ppzPlane, pbOK);
}

int q3_GetDimensionStructuredValue(AX_ELEMENT* pzAn, AX_ELEMENT** ppzValue, int* pbOK)
{
    return st_GetElement(st_GetDimensionStructuredValue, pzAn, ppzValue, pbOK);
}
