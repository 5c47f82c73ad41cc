/*
 * Lets callers that hold AX_ELEMENT handles read annotation properties whose getters work on
 * _AX_ATTRIBUTE. Feature name and note type go to the overload of the same name, while the free
 * symbol properties are read through kelann getters driven by the rows below.
 */
#include "vuq_element/q3_GetAnnFeatureName.h"

#include "vuq_element/KelAnnotationStemImpl.h"

namespace {

// Changes only the pointer type. Nothing is checked here, so a handle of another kind is left for
// the called getter to deal with.
_AX_ATTRIBUTE* st_An(AX_ELEMENT* pz)
{
    return reinterpret_cast<_AX_ATTRIBUTE*>(pz);
}

// Rows of kinds whose tables are not in the stem table yet.
const kelann::StemRow s_zFreeSymbolElem = {"$free-symbol/elm",
                                           kelann::ValueKind::ELEMS,
                                           0u,
                                           0,
                                           -1,
                                           KEL_AN_FREE_SYMBOL_PMI,
                                           KEL_AN_ANY,
                                           "pzAn && pppzWanted && piNum && pbOK",
                                           "pzAn && ppzElm && iNum > 0"};
const kelann::StemRow s_zFreeSymbolElem2DMarkerType = {"$free-symbol-elm/2d-marker-type", kelann::ValueKind::ENUM,
                                                       0u, 0, -1, KEL_AN_ANY, KEL_AN_ANY, "pzAn && peType && pbOK",
                                                       "pzAn"};

} // namespace

// Clears the name first, so a caller that ignores the result does not see a stale pointer. The
// overload also reports a length, which is dropped here. A null ppcName is passed on unchanged.
int q3_GetAnnFeatureName(AX_ELEMENT* pzAn, char** ppcName, int* pbFound)
{
    if (ppcName != nullptr)
        *ppcName = nullptr;
    int32_t nLength = 0;
    return q3_GetAnnFeatureName(st_An(pzAn), ppcName, &nLength, pbFound);
}

int q3_GetNoteType(AX_ELEMENT* pzAn, int* piNoteType, int* pbFound)
{
    return q3_GetNoteType(st_An(pzAn), piNoteType, pbFound);
}

// The array is handed out under the other handle type without copying or converting its entries.
int q3_GetFreeSymbolElem(AX_ELEMENT* pzAn, AX_ELEMENT*** pppzElem, int* pnElem, int* pbFound)
{
    return kelann::Get_ELEMS(s_zFreeSymbolElem, "q3_GetFreeSymbolElem", st_An(pzAn),
                             reinterpret_cast<_AX_ATTRIBUTE***>(pppzElem), pnElem, -1, -1, pbFound);
}

int q3_GetFreeSymbolElem2DMarkerType(AX_ELEMENT* pzElem, int* piMarkerType, int* pbFound)
{
    // The name passed beside the row is that of the public function, so it must follow a rename.
    return kelann::Get_ENUM(s_zFreeSymbolElem2DMarkerType, "q3_GetFreeSymbolElem2DMarkerType", st_An(pzElem),
                            piMarkerType, -1, -1, pbFound);
}
