#include "vuq_element/q3_GetAnnFeatureName.h"

#include "vuq_access/KelElementCast.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstring>
#include <string>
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

int st_GetInteger(const char* acName, const char* acKey, AX_ELEMENT* pzAn, int* piValue, int* pbFound)
{
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_ASSERT(piValue != nullptr && pbFound != nullptr);
        int32_t i = 0;
        *pbFound = st_Annotation(pzAn)->GetIntegerProperty(acKey, &i) ? 1 : 0;
        if (*pbFound)
            *piValue = i;
        return 0;
    });
}

} // namespace

int q3_GetAnnFeatureName(AX_ELEMENT* pzAn, char** ppcName, int* pbFound)
{
    return KXU_GUARD_RC("q3_GetAnnFeatureName", 99, [&]() -> int {
        KXU_ASSERT(ppcName != nullptr && pbFound != nullptr);
        *ppcName = nullptr;
        std::string str;
        *pbFound = st_Annotation(pzAn)->GetTextProperty("$ann/feature-name", &str) ? 1 : 0;
        if (*pbFound == 0)
            return 0;
        void* pv = nullptr;
        if (ax_calloc(str.size() + 1, 1, &pv) != 0)
            KXU_THROW("ax_calloc");
        std::memcpy(pv, str.c_str(), str.size() + 1);
        *ppcName = static_cast<char*>(pv);
        return 0;
    });
}

int q3_GetNoteType(AX_ELEMENT* pzAn, int* piNoteType, int* pbFound)
{
    return st_GetInteger("q3_GetNoteType", "$note/type", pzAn, piNoteType, pbFound);
}

int q3_GetFreeSymbolElem(AX_ELEMENT* pzAn, AX_ELEMENT*** pppzElem, int* pnElem, int* pbFound)
{
    return KXU_GUARD_RC("q3_GetFreeSymbolElem", 99, [&]() -> int {
        KXU_ASSERT(pppzElem != nullptr && pnElem != nullptr && pbFound != nullptr);
        *pppzElem = nullptr;
        *pnElem = 0;
        int32_t n = 0;
        std::vector<KxmSmartPtr<mox::KxmElement>> apz;
        *pbFound = st_Annotation(pzAn)->GetElementPropertyAsElement("$free-symbol/elm", &n, &apz) ? 1 : 0;
        if (*pbFound == 0 || apz.empty())
            return 0;
        void* pv = nullptr;
        if (ax_calloc(apz.size(), sizeof(AX_ELEMENT*), &pv) != 0)
            KXU_THROW("ax_calloc");
        AX_ELEMENT** apzOut = static_cast<AX_ELEMENT**>(pv);
        for (size_t i = 0; i < apz.size(); ++i) {
            KxmSmartPtr<mox::KxmAttribute> pzAttr;
            apzOut[i] = apz[i].DynamicCast(pzAttr) ? vuq::KelElementCast::GetQox2Attribute(pzAttr) : nullptr;
        }
        *pppzElem = apzOut;
        *pnElem = static_cast<int>(apz.size());
        return 0;
    });
}

int q3_GetFreeSymbolElem2DMarkerType(AX_ELEMENT* pzElem, int* piMarkerType, int* pbFound)
{
    return st_GetInteger("q3_GetFreeSymbolElem2DMarkerType", "$free-symbol-elm/2d-marker-type", pzElem, piMarkerType,
                         pbFound);
}
