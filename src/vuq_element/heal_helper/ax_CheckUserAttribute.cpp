/*
 * Lists an owner's user attributes, optionally keeps those whose key equals the given name byte
 * for byte, and returns them as a count and an optional array.
 */
#include "vuq_element/heal_helper/ax_CheckUserAttribute.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUserAttributeData.h"
#include "vuq_element/brep_edit/create_delete/st_AttributeArray.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstring>
#include <vector>

namespace {

const int ST_USER_ATTRIBUTE_TYPE = 23;

enum : int { ST_RC_NULL = 4, ST_RC_KEY = 11 };

} // namespace

int ax_CheckUserAttribute(AX_ELEMENT* pzOwner, const char* acName, AX_ELEMENT* pzElement, int* pnAttr,
                          AX_ELEMENT*** papzAttr)
{
    static const char* const acFunc = "ax_CheckUserAttribute";
    if (pnAttr == nullptr)
        return ax_Fail(acFunc, ST_RC_NULL, "NULL pointer");
    *pnAttr = 0;
    std::vector<AX_ELEMENT*> vpz;
    if (const int rc = vuq::st_OwnedAttributesOfType(acFunc, pzOwner, ST_USER_ATTRIBUTE_TYPE, pzElement, &vpz))
        return rc;
    // Without a name the whole list goes out; with one, no match gives a count of 0 and not an
    // error.
    if (acName != nullptr) {
        std::vector<AX_ELEMENT*> vpzNamed;
        for (AX_ELEMENT* pzAttr : vpz) {
            char* acKey = nullptr;
            const int iRc = ax_GetUserAttributeData(pzAttr, nullptr, &acKey, nullptr);
            // The comparison is stored before the key is freed, and the key is freed before the
            // return code is checked, so that the error path releases it as well.
            const bool bSame = iRc == 0 && acKey != nullptr && std::strcmp(acKey, acName) == 0;
            void* pv = acKey;
            ax_free(&pv);
            if (iRc != 0)
                return ax_Fail(acFunc, ST_RC_KEY, "ax_GetUserAttributeData");
            if (bSame)
                vpzNamed.push_back(pzAttr);
        }
        vpz.swap(vpzNamed);
    }
    return vuq::st_HandOutAttributes(acFunc, vpz, pnAttr, papzAttr);
}
