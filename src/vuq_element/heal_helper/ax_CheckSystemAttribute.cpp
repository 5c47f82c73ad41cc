/*
 * Lists an owner's notes, narrows them by related element and then by system attribute name, and
 * hands the result out as a count and an optional array.
 */
#include "vuq_element/heal_helper/ax_CheckSystemAttribute.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/heal_helper/ax_IsNoteSystemAttribute.h"
#include "vuq_element/brep_edit/create_delete/st_AttributeArray.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <string>
#include <vector>

namespace {

const int ST_NOTE_TYPE = 6;

enum : int { ST_RC_NULL = 4, ST_RC_SYSTEM = 11 };

} // namespace

int ax_CheckSystemAttribute(AX_ELEMENT* pzOwner, const char* acName, AX_ELEMENT* pzElement, int* pnAttr,
                            AX_ELEMENT*** papzAttr)
{
    static const char* const acFunc = "ax_CheckSystemAttribute";
    if (pnAttr == nullptr)
        return ax_Fail(acFunc, ST_RC_NULL, "NULL pointer");
    *pnAttr = 0;
    std::vector<AX_ELEMENT*> vpz;
    // Codes 1 to 3 come from here unchanged; the function's own are 4 and 11, so the two sets do
    // not collide.
    if (const int rc = vuq::st_OwnedAttributesOfType(acFunc, pzOwner, ST_NOTE_TYPE, pzElement, &vpz))
        return rc;
    if (acName != nullptr) {
        std::vector<AX_ELEMENT*> vpzNamed;
        for (AX_ELEMENT* pzAttr : vpz) {
            int bSystem = 0;
            std::string strName;
            if (ax_IsNoteSystemAttribute(pzAttr, &bSystem, &strName, nullptr) != 0)
                return ax_Fail(acFunc, ST_RC_SYSTEM, "ax_IsNoteSystemAttribute");
            // A note that is no system attribute is passed over without an error; only a failing
            // test ends the search.
            if (bSystem == 1 && strName == acName)
                vpzNamed.push_back(pzAttr);
        }
        vpz.swap(vpzNamed);
    }
    return vuq::st_HandOutAttributes(acFunc, vpz, pnAttr, papzAttr);
}
