/*
 * Reads a round-hole attribute from two places: diameters and end points come from properties of
 * its underlying attribute, the elements from the sprec record. Arguments and type are checked
 * first, then the values are read, and the array is allocated last.
 */
#include "vuq_simplify/hole_recognition/sp_GetInfoHoleAttr.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/st_FeatureAttrRecord.h"
#include "vuq_simplify/hole_recognition/sp_IsCircularFace.h"
#include "vuq_simplify/hole_recognition/st_RoundHoleKeys.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

int sp_GetInfoHoleAttr(AX_ELEMENT* pzHole, int* pnElement, AX_ELEMENT*** papzElement, double adDiameter[2],
                       double adTerminal[6])
{
    static const char* const acName = "sp_GetInfoHoleAttr";
    return KXU_GUARD_RC(acName, SP_HOLE_RC_INTERNAL, [&]() -> int {
        // The count may be asked for without the array, but not the array without the count, as
        // its length would be unknown.
        if (papzElement != nullptr && pnElement == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        int iType = 0;
        if (!sprec::GetType(pzHole, &iType))
            return ax_Fail(acName, 11, "ax_GetAttrType");
        if (iType != SP_ATTR_TYPE_HOLE)
            return ax_Fail(acName, 12, "Illegal attribute type!");
        // Values first: a failure hands out nothing to free.
        if (adDiameter != nullptr || adTerminal != nullptr) {
            mox::KxmAttribute* pzQox3 = nullptr;
            if (q3_GetAttributeQox3Attribute(pzHole, &pzQox3) != 0 || pzQox3 == nullptr)
                AX_RAISE("q3_GetAttributeQox3Attribute");
            // Both passes of the loop fill these locals before anything is copied out, so a
            // missing second value leaves the caller's arrays untouched.
            double adD[2] = {}, adT[6] = {};
            for (int k = 0; k < 2; ++k) {
                // Only the requested group is read: a missing end point does not fail a caller who
                // wants just the diameters.
                if (adDiameter != nullptr)
                    AX_CHECK(pzQox3->GetFloatingPointProperty(mox::KxmPropertyKey(sphole::KEY_DIAMETER[k]), &adD[k]));
                // The end points lie one after the other: k = 1 fills adT[3] to adT[5].
                if (adTerminal != nullptr)
                    AX_CHECK(pzQox3->GetFloatingPoint3Property(mox::KxmPropertyKey(sphole::KEY_TERMINAL[k]),
                                                               adT + 3 * k));
            }
            for (int i = 0; adDiameter != nullptr && i < 2; ++i)
                adDiameter[i] = adD[i];
            for (int i = 0; adTerminal != nullptr && i < 6; ++i)
                adTerminal[i] = adT[i];
        }
        if (pnElement != nullptr) {
            std::vector<AX_ELEMENT*> vpz;
            // A failure from here on returns with the diameters and end points already written.
            if (!sprec::GetElements(pzHole, &vpz))
                return ax_Fail(acName, 21, "ax_GetAttrAllElements");
            // The count is stored only after the hand-out succeeded, so it is never set for an
            // array that could not be allocated.
            if (papzElement != nullptr && !sprec::HandOut(vpz, papzElement))
                AX_RAISE("ax_calloc");
            *pnElement = static_cast<int>(vpz.size());
        }
        return 0;
    });
}
