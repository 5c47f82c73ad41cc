/*
 * Copies stored properties from one element to another and applies a matrix to them. Properties
 * sit on a separate carrier object reached through KacElementCast, whose second argument decides
 * whether a missing carrier is made. Both public copies run through st_Copy and differ only in the
 * overwrite flag. A source or element without a carrier has nothing to do and gives 0, while a
 * deleted one fails the check.
 */
#include "vuq_element/brep_edit/add_copy/ax_CopyElementProperties.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "mox_model/object/KxmElement.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmElement;
using mox::KxmSmartPtr;

namespace {

enum : int { AX_PROP_RC_EXCEPTION = 99 };

// Looks up the source first and makes a target carrier only once the source is known to hold
// properties.
int st_Copy(AX_ELEMENT* pzSource, AX_ELEMENT* pzTarget, bool bOverwrite)
{
    // Both forms record under one name.
    return KXU_GUARD_RC("ax_CopypElementProperties", static_cast<int>(AX_PROP_RC_EXCEPTION), [&] {
        AX_CHECK(pzSource != 0 && pzTarget != 0);
        const KxmSmartPtr<KxmElement> pzFrom = vuq::KacElementCast::GetElementForProperty(pzSource, false);
        // Copies go between live elements: one deleted from its model but
        // still held is refused.
        AX_CHECK(pzFrom.IsNull() || !pzFrom->IsDeletedObject());
        if (pzFrom.IsNull())
            return 0;
        KxmSmartPtr<KxmElement> pzTo = vuq::KacElementCast::GetElementForProperty(pzTarget, false);
        AX_CHECK(pzTo.IsNull() || !pzTo->IsDeletedObject());
        if (pzTo.IsNull()) {
            // A carrier is made only for something to carry.
            if (pzFrom->GetStoredPropertyNumberWithoutPersistId() == 0)
                return 0;
            // The second lookup passes true to make the carrier, so a null result is now a
            // failure, unlike in the first lookup.
            pzTo = vuq::KacElementCast::GetElementForProperty(pzTarget, true);
            AX_CHECK(!pzTo.IsNull());
        }
        // Source and target may lead to the same carrier, for instance when both are the same
        // element; there is then nothing to copy.
        if (pzTo.Get() == pzFrom.Get())
            return 0;
        if (bOverwrite)
            pzTo->CopyPropertiesFrom(pzFrom);
        else
            pzTo->CopyPropertiesWithoutOverwritingFrom(pzFrom);
        return 0;
    });
}

} // namespace

int ax_CopyElementProperties(AX_ELEMENT* pzSource, AX_ELEMENT* pzTarget)
{
    return st_Copy(pzSource, pzTarget, true);
}

int ax_CopypElementProperties(AX_ELEMENT* pzSource, AX_ELEMENT* pzTarget)
{
    return st_Copy(pzSource, pzTarget, false);
}

int ax_TransformElementProperties(AX_ELEMENT* pzElement, const double* adMatrix)
{
    return KXU_GUARD_RC("ax_TransformElementProperties", static_cast<int>(AX_PROP_RC_EXCEPTION), [&] {
        AX_CHECK(pzElement != 0);
        // Checked before the carrier lookup, so a null matrix gives 0 whatever state the element
        // is in, though a null element has already failed.
        if (adMatrix == nullptr)
            return 0;
        const KxmSmartPtr<KxmElement> pzProp = vuq::KacElementCast::GetElementForProperty(pzElement, false);
        AX_CHECK(pzProp.IsNull() || !pzProp->IsDeletedObject());
        if (pzProp.IsNull())
            return 0;
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
            AX_RAISE("ax_GetTol");
        pzProp->TransformProperties(adTol[1], adMatrix);
        // Runs after the properties have been transformed and gets the same tolerance and matrix,
        // so the two calls must keep this order.
        pzProp->OnPostTransformProperties(adTol[1], adMatrix);
        return 0;
    });
}
