/*
 * Adapts AX_ELEMENT handles to the _AX_ATTRIBUTE overloads of the same names: each function
 * reinterprets the handle, forwards its output pointers and returns the callee's code unchanged.
 */
#include "vuq_element/annotation/q3_GetAnnFeatureName.h"

namespace {

_AX_ATTRIBUTE* st_An(AX_ELEMENT* pz)
{
    return reinterpret_cast<_AX_ATTRIBUTE*>(pz);
}

} // namespace

int q3_GetAnnFeatureName(AX_ELEMENT* pzAn, char** ppcName, int* pbFound)
{
    // Cleared before forwarding, so the caller holds null whenever the callee writes no name; a
    // null ppcName is left for the callee to judge.
    if (ppcName != nullptr)
        *ppcName = nullptr;
    // The attribute form also reports a length, which this signature cannot return, so it is
    // dropped.
    int32_t nLength = 0;
    return q3_GetAnnFeatureName(st_An(pzAn), ppcName, &nLength, pbFound);
}

int q3_GetNoteType(AX_ELEMENT* pzAn, int* piNoteType, int* pbFound)
{
    return q3_GetNoteType(st_An(pzAn), piNoteType, pbFound);
}

// The comparison log holds legacy handles; these forward to the free-symbol
// accessors.
int q3_GetFreeSymbolElem(AX_ELEMENT* pzAn, AX_ELEMENT*** pppzElem, int* pnElem, int* pbFound)
{
    return q3_GetFreeSymbolElem(st_An(pzAn), reinterpret_cast<_AX_ATTRIBUTE***>(pppzElem), pnElem, pbFound);
}

int q3_GetFreeSymbolElem2DMarkerType(AX_ELEMENT* pzElem, int* piMarkerType, int* pbFound)
{
    return q3_GetFreeSymbolElem2DMarkerType(st_An(pzElem), piMarkerType, pbFound);
}
