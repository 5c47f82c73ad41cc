/*
 * Turns an element handle into the object-model element that holds its properties, then reads and
 * writes typed values on it by key. A face without such an element gives null, which the caller
 * must test, while a missing attribute raises. The readers report an absent key as false, and the
 * plane functions build on them, storing one plane as four separate properties.
 */
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementAccess.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementKeys.h"

#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_utility/ax_Memory.h"

namespace KspACAccess {

mox::KxmSmartPtr<mox::KxmElement> FaceElement(AX_ELEMENT* pzFace)
{
    return vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmElement>(pzFace);
}

mox::KxmSmartPtr<mox::KxmElement> AttrElement(AX_ELEMENT* pzAttr)
{
    mox::KxmAttribute* pz = nullptr;
    // A failed call and a null attribute are treated alike, so a caller that gets a result can use
    // it without a null test.
    if (q3_GetAttributeQox3Attribute(pzAttr, &pz) != 0 || pz == nullptr)
        AX_RAISE("q3_GetAttributeQox3Attribute");
    return mox::KxmSmartPtr<mox::KxmElement>(pz);
}

void SetPosition(mox::KxmElement& z, const char* acKey, const double ad[3])
{
    z.SetFloatingPoint3Property(mox::KxmPropertyKey(acKey), ad, mox::KxmEnumPropertyType(mox::KXM_PROPTYPE_3D_COORD));
}

void SetVector(mox::KxmElement& z, const char* acKey, const double ad[3])
{
    z.SetFloatingPoint3Property(mox::KxmPropertyKey(acKey), ad,
                                mox::KxmEnumPropertyType(mox::KXM_PROPTYPE_3D_VECTOR));
}

void SetPair(mox::KxmElement& z, const char* acKey, const double ad[2])
{
    z.SetFloatingPoint2Property(mox::KxmPropertyKey(acKey), ad,
                                mox::KxmEnumPropertyType(mox::KXM_PROPTYPE_FLOATING_POINT_2));
}

bool GetTriple(const mox::KxmElement& z, const char* acKey, double ad[3])
{
    return z.GetFloatingPoint3Property(mox::KxmPropertyKey(acKey), ad);
}

bool GetPair(const mox::KxmElement& z, const char* acKey, double ad[2])
{
    return z.GetFloatingPoint2Property(mox::KxmPropertyKey(acKey), ad);
}

bool GetInt(const mox::KxmElement& z, const char* acKey, int* pi)
{
    // Read into a local first, so that *pi keeps the caller's value when the property is absent.
    int32_t i = 0;
    if (!z.GetIntegerProperty(mox::KxmPropertyKey(acKey), &i))
        return false;
    *pi = i;
    return true;
}

void SetInt(mox::KxmElement& z, const char* acKey, int i)
{
    z.SetIntegerProperty(mox::KxmPropertyKey(acKey), i);
}

bool GetDouble(const mox::KxmElement& z, const char* acKey, double* pd)
{
    return z.GetFloatingPointProperty(mox::KxmPropertyKey(acKey), pd);
}

void SetDouble(mox::KxmElement& z, const char* acKey, double d)
{
    z.SetFloatingPointProperty(mox::KxmPropertyKey(acKey), d);
}

void Remove(mox::KxmElement& z, const char* acKey)
{
    z.OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey(acKey));
}

bool IsMarked(const mox::KxmElement& z, const char* acKey)
{
    int i = 0;
    return GetInt(z, acKey, &i) && i == 1;
}

void SetPlane(mox::KxmElement& z, const double adPnt[3], const double aadBox[6], int eAxis, int iSign)
{
    SetPosition(z, KspACKey::SFacePlanePoint, adPnt);
    // Corners are positions, so that a transformation moves the box with
    // its point.
    SetPosition(z, KspACKey::SFacePlaneBoxMin, aadBox);
    SetPosition(z, KspACKey::SFacePlaneBoxMax, aadBox + 3);
    // Axis 2 with sign -1 is stored as 5, axis 0 with sign +1 as 0. A sign of 0 counts as
    // negative.
    SetInt(z, KspACKey::SFacePlaneNormal, 2 * eAxis + (iSign == 1 ? 0 : 1));
}

// Reads just what is asked for, in the order point, box, normal code, and stops at the first gap.
// Outputs filled before that stay written: with -2 the point is already set, and perhaps the box
// minimum too.
int GetPlane(const mox::KxmElement& z, double adPnt[3], double aadBox[6], int* peAxis, int* piSign)
{
    if (adPnt != nullptr && !GetTriple(z, KspACKey::SFacePlanePoint, adPnt))
        return -1;
    if (aadBox != nullptr &&
        (!GetTriple(z, KspACKey::SFacePlaneBoxMin, aadBox) || !GetTriple(z, KspACKey::SFacePlaneBoxMax, aadBox + 3)))
        return -2;
    // A caller that wants neither axis nor sign is not failed for a missing normal code.
    if (peAxis == nullptr && piSign == nullptr)
        return 0;
    int iCode = 0;
    if (!GetInt(z, KspACKey::SFacePlaneNormal, &iCode))
        return -3;
    // Code 5 leaves remainder 1, hence sign -1 and axis (5 - 1) / 2 = 2. Code 6 gives axis 3 and
    // ends in -4, with the sign already written.
    const int r = iCode % 2;
    if (piSign != nullptr)
        *piSign = r != 0 ? -1 : 1;
    const int eAxis = (iCode - r) / 2;
    // Checked even when the axis is not requested, so a call for the sign alone can also return
    // -4.
    if (eAxis < 0 || eAxis > 2)
        return -4;
    if (peAxis != nullptr)
        *peAxis = eAxis;
    return 0;
}

void ClearPlane(mox::KxmElement& z)
{
    Remove(z, KspACKey::SFacePlanePoint);
    Remove(z, KspACKey::SFacePlaneBoxMin);
    Remove(z, KspACKey::SFacePlaneBoxMax);
    Remove(z, KspACKey::SFacePlaneNormal);
}

std::vector<AX_ELEMENT*> SFaceFaces(AX_ELEMENT* pzSFace)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetSFaceAllFace(pzSFace, &n, &apz, nullptr) != 0)
        AX_RAISE("ax_GetSFaceAllFace");
    // A null array or a count below 1 gives an empty vector. The handles are copied before the
    // array is released, so the result does not depend on its memory.
    std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr && n > 0 ? n : 0));
    void* pv = apz;
    ax_free(&pv);
    return v;
}

} // namespace KspACAccess
