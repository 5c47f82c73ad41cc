/*
 * Keeps plane data of an S-face as named properties on the model element behind it, and reads them
 * back. Each box is split into two properties, one for its minimum and one for its maximum corner.
 * A property that cannot be read gives a negative code, while a failed lookup of the element
 * raises and ends as 99.
 */
#include "vuq_simplify/cuboid_utilities/plane_validation/st_SFacePlaneDataWithoutExtension.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"

namespace {

// The setters and getters meet only through these strings. If one is changed, values stored under
// the old string are no longer found.
constexpr const char* ST_KEY_POINT = "$CA_SFacePlanePointNoExt";
constexpr const char* ST_KEY_BOX_MIN = "$CA_SFacePlaneBoxMinNoExt";
constexpr const char* ST_KEY_BOX_MAX = "$CA_SFacePlaneBoxMaxNoExt";
constexpr const char* ST_KEY_2D_MIN = "$CA_SFacePlane2DBoxMinNoExt";
constexpr const char* ST_KEY_2D_MAX = "$CA_SFacePlane2DBoxMaxNoExt";

// Raises instead of handing back a null pointer, so the callers use the result without testing it.
mox::KxmSmartPtr<mox::KxmElement> st_Element(AX_ELEMENT* pzSFace)
{
    mox::KxmAttribute* pz = nullptr;
    if (q3_GetAttributeQox3Attribute(pzSFace, &pz) != 0 || pz == nullptr)
        AX_RAISE("q3_GetAttributeQox3Attribute");
    return mox::KxmSmartPtr<mox::KxmElement>(pz);
}

void st_Set3(mox::KxmElement& z, const char* acKey, const double ad[3], int eType)
{
    z.SetFloatingPoint3Property(mox::KxmPropertyKey(acKey), ad, mox::KxmEnumPropertyType(eType));
}

} // namespace

int st_GetSFacePlaneDataWithoutExtension(AX_ELEMENT* pzSFace, double adPnt[3], double aadBox[6])
{
    return KXU_GUARD_RC("st_GetSFacePlaneDataWithoutExtension", 99, [&] {
        // With no output asked for, the element is not even looked up, so this 0 does not show
        // that any data is stored.
        if (adPnt == nullptr && aadBox == nullptr)
            return 0;
        const mox::KxmSmartPtr<mox::KxmElement> z = st_Element(pzSFace);
        // The point is read first, so on -1 the box has not been touched.
        if (adPnt != nullptr && !z->GetFloatingPoint3Property(mox::KxmPropertyKey(ST_KEY_POINT), adPnt))
            return -1;
        // The minimum corner is read before the maximum one. On -2 the point, if asked for, and
        // the first half of the box may already be filled, so the box must not be used.
        if (aadBox != nullptr && (!z->GetFloatingPoint3Property(mox::KxmPropertyKey(ST_KEY_BOX_MIN), aadBox) ||
                                  !z->GetFloatingPoint3Property(mox::KxmPropertyKey(ST_KEY_BOX_MAX), aadBox + 3)))
            return -2;
        return 0;
    });
}

int st_SetSFacePlaneDataWithoutExtension(AX_ELEMENT* pzSFace, const double adPnt[3], const double aadBox[6])
{
    return KXU_GUARD_RC("st_SetSFacePlaneDataWithoutExtension", 99, [&] {
        // Unlike the getter, which takes either output alone, storing needs both the point and the
        // box.
        AX_CHECK(adPnt != nullptr && aadBox != nullptr);
        const mox::KxmSmartPtr<mox::KxmElement> z = st_Element(pzSFace);
        st_Set3(*z, ST_KEY_POINT, adPnt, mox::KXM_PROPTYPE_3D_COORD);
        st_Set3(*z, ST_KEY_BOX_MIN, aadBox, mox::KXM_PROPTYPE_3D_VECTOR);
        st_Set3(*z, ST_KEY_BOX_MAX, aadBox + 3, mox::KXM_PROPTYPE_3D_VECTOR);
        return 0;
    });
}

int st_GetSFaceOriginalPlane2DBoxWithoutExtension(AX_ELEMENT* pzSFace, double aadUvBox[4])
{
    return KXU_GUARD_RC("st_GetSFaceOriginalPlane2DBoxWithoutExtension", 99, [&] {
        if (aadUvBox == nullptr)
            throw KxuRuntimeError("aadUvBox", __FILE__, __LINE__);
        const mox::KxmSmartPtr<mox::KxmElement> z = st_Element(pzSFace);
        if (!z->GetFloatingPoint2Property(mox::KxmPropertyKey(ST_KEY_2D_MIN), aadUvBox))
            return -1;
        // By now the first two values have been read, so -2 leaves a box with only its minimum
        // corner filled.
        if (!z->GetFloatingPoint2Property(mox::KxmPropertyKey(ST_KEY_2D_MAX), aadUvBox + 2))
            return -2;
        return 0;
    });
}

int st_SetSFaceOriginalPlane2DBoxWithoutExtension(AX_ELEMENT* pzSFace, const double aadUvBox[4])
{
    return KXU_GUARD_RC("st_SetSFaceOriginalPlane2DBoxWithoutExtension", 99, [&] {
        AX_CHECK(aadUvBox != nullptr);
        const mox::KxmSmartPtr<mox::KxmElement> z = st_Element(pzSFace);
        const mox::KxmEnumPropertyType eType(mox::KXM_PROPTYPE_FLOATING_POINT_2);
        z->SetFloatingPoint2Property(mox::KxmPropertyKey(ST_KEY_2D_MIN), aadUvBox, eType);
        z->SetFloatingPoint2Property(mox::KxmPropertyKey(ST_KEY_2D_MAX), aadUvBox + 2, eType);
        return 0;
    });
}
