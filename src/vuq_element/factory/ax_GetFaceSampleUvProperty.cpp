/*
 * Stores, reads and removes a 2D sample point as a property on the model face behind an element.
 * All three functions convert the element through st_FaceOf and use one common key, inside a guard
 * that returns 99 on failure.
 */
#include "vuq_element/factory/ax_GetFaceSampleUvProperty.h"

#include "vuq_env/environment/KacElementCast.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

// Shared by the three functions; a value stored under another key would not be found.
const char* const s_acSampleKey = "$SampleUvInFace";

mox::KxmSmartPtr<mox::KxmBrepFace> st_FaceOf(AX_ELEMENT* pzFace)
{
    AX_CHECK(pzFace != 0);
    return vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepFace>(pzFace);
}

} // namespace

int ax_GetFaceSampleUvProperty(AX_ELEMENT* pzFace, double adSample2D[2])
{
    return KXU_GUARD_RC("ax_GetFaceSampleUvProperty", 99, [&] {
        AX_CHECK(adSample2D != 0);
        const mox::KxmSmartPtr<mox::KxmBrepFace> pz = st_FaceOf(pzFace);
        // Read into a local first, so the caller's array stays unchanged when the property is
        // missing and -1 is returned.
        double ad[2] = {0, 0};
        if (pz.IsNull() || !pz->GetFloatingPoint2Property(mox::KxmPropertyKey(s_acSampleKey), ad))
            return -1;
        adSample2D[0] = ad[0];
        adSample2D[1] = ad[1];
        return 0;
    });
}

int ax_SetFaceSampleUvProperty(AX_ELEMENT* pzFace, const double adSample2D[2])
{
    return KXU_GUARD_RC("ax_SetFaceSampleUvProperty", 99, [&] {
        AX_CHECK(adSample2D != 0);
        const mox::KxmSmartPtr<mox::KxmBrepFace> pz = st_FaceOf(pzFace);
        // Without a model face nothing is stored, yet the result is still 0.
        if (!pz.IsNull())
            pz->SetFloatingPoint2Property(mox::KxmPropertyKey(s_acSampleKey), adSample2D,
                                          mox::KxmEnumPropertyType(mox::KXM_PROPTYPE_FLOATING_POINT_2));
        return 0;
    });
}

int ax_RemoveFaceSampleUvProperty(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("ax_RemoveFaceSampleUvProperty", 99, [&] {
        const mox::KxmSmartPtr<mox::KxmBrepFace> pz = st_FaceOf(pzFace);
        // Removal likewise returns 0 when there is no model face.
        if (!pz.IsNull())
            pz->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey(s_acSampleKey));
        return 0;
    });
}
