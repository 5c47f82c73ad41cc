#include "vuq_element/conversion/ax_GetAssyElementAllInfo.h"

#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/element_ops/properties/ax_HandleInstancePath.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

// ax_calloc blocks freed on every path.
struct StRelated {
    int n = 0;
    char* acType = nullptr;
    AX_ELEMENT** apz = nullptr;
    StRelated() = default;
    StRelated(const StRelated&) = delete;
    StRelated& operator=(const StRelated&) = delete;
    ~StRelated()
    {
        void* pv = acType;
        if (pv != nullptr)
            ax_free(&pv);
        pv = apz;
        if (pv != nullptr)
            ax_free(&pv);
    }
};

} // namespace

int ax_GetAssyElementAllInfo(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzAssembly, int* pnInstance,
                             AX_ELEMENT*** pppzInstance, AX_ELEMENT** ppzInstancePath, AX_ELEMENT** ppzElement)
{
    static const char* const acName = "ax_GetAssyElementAllInfo";
    return KXU_GUARD_RC(acName, 99, [&] {
        unsigned char cOwnerType = AX_TYPE_NONE;
        AX_ELEMENT* pzOwner = nullptr;
        if (ax_GetAttrOwner(pzAttr, &cOwnerType, &pzOwner) != 0)
            return ax_Fail(acName, 11, "ax_GetAttrOwner");
        if (cOwnerType != AX_TYPE_ASSEMBLY && cOwnerType != AX_TYPE_MODEL)
            return ax_Fail(acName, 12, "Owner should be an assembly");
        StRelated zRelated;
        if (ax_GetAttrRelatedElement(pzAttr, &zRelated.n, &zRelated.acType, &zRelated.apz) != 0)
            return ax_Fail(acName, 21, "ax_GetAttrRelatedElement");
        if ((zRelated.n != 1 && zRelated.n != 2) || zRelated.acType == nullptr || zRelated.apz == nullptr)
            return ax_Fail(acName, 22, "number of related elements must be 2");
        const unsigned char cFirst = static_cast<unsigned char>(zRelated.acType[0]);
        AX_ELEMENT* pzPath = nullptr;
        int nInstance = 0;
        AX_ELEMENT** apzInstance = nullptr;
        if (cFirst == AX_TYPE_ATTRIBUTE) {
            pzPath = zRelated.apz[0];
            AX_ELEMENT*** papzWanted = pppzInstance != nullptr ? &apzInstance : nullptr;
            if (pnInstance != nullptr && ax_GetInstancePathAllInfo(pzPath, nullptr, &nInstance, papzWanted) != 0)
                return ax_Fail(acName, 31, "ax_GetInstancePathAllInfo");
        } else if (cFirst != AX_TYPE_BODY) {
            return ax_Fail(acName, 23, "The first element must be group");
        }
        if (ppzAssembly != nullptr)
            *ppzAssembly = cOwnerType == AX_TYPE_ASSEMBLY ? pzOwner : nullptr;
        if (pnInstance != nullptr)
            *pnInstance = nInstance;
        if (pppzInstance != nullptr)
            *pppzInstance = pnInstance != nullptr ? apzInstance : nullptr;
        if (ppzInstancePath != nullptr)
            *ppzInstancePath = pzPath;
        if (ppzElement != nullptr)
            *ppzElement = zRelated.n == 2 ? zRelated.apz[1] : nullptr;
        return 0;
    });
}
