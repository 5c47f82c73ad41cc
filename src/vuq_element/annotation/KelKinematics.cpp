/*
 * Creates mechanisms, joints and rigid groups as typed attributes and provides the get, set and
 * remove functions of their properties. The property list in KelKinematicsProperties.def is read
 * twice: first to define one constant handler for each row, then to define three interface
 * functions for each row that forward to that handler. The Shape of a row selects the handler's
 * value type through KEL_KIN_VALUE_ and the function signatures through KEL_KIN_DEFINE_, so both
 * macro families have to cover the same shapes. Creation runs through one shared helper that takes
 * the attribute type as a parameter.
 */
#include "vuq_element/annotation/KelKinematics.h"

#include "vuq_element/annotation/KelNewAttribute.h"

#include "vuq_element/annotation/st_KinematicsProperty.h"

#include "vuq_element/annotation/q3_ResultCode.h"

#include "mox_model/object/KxmElementOwner.h"

namespace {

using vuq::FloatingPoint3;
using vuq::PropertyHandler;


// Common body of the three create functions. acName is the public function's name for the guard,
// and acOutput is the name of its output parameter, so that errors are reported in the caller's
// terms. The new handle is stored in *ppzOut as the last step.
int st_CreateElement(const char* acName, const char* acOutput, int32_t iType, mox::KxmElementOwner* pzOwner,
                     _AX_ATTRIBUTE** ppzOut)
{
    // The checks below throw to leave the lambda. The guard is given Q3_RC_INTERNAL as the result
    // for that case, so callers see a code and not an exception.
    return KXU_GUARD_RC(acName, Q3_RC_INTERNAL, [&] {
        // Cleared before any check, so a caller that ignores the result finds null and not an old
        // handle. The pointer itself may still be null at this point, hence the test.
        if (ppzOut != nullptr)
            *ppzOut = nullptr;
        // The owner is checked before the output pointer, so with both null the owner is the one
        // reported.
        mox::KxmElementOwner* pOwner = vuq::q3_RequireObject(pzOwner, "pzOwner", "pzOwner");
        if (ppzOut == nullptr)
            throw KxuRuntimeError(acOutput, __FILE__, __LINE__);
        // Holds the new attribute provisionally until Keep() is called. Each throw from here on
        // leaves the scope with the attribute not kept.
        vuq::KelNewAttribute zNew(pOwner->CreateAttribute());
        if (zNew.Get().IsNull())
            throw KxuRuntimeErrorWithMsg("KxmElementOwner::CreateAttribute", __FILE__, __LINE__);
        // The type is what tells a mechanism, a joint and a rigid group apart. It is set before
        // the handle is taken, so no handle to an untyped attribute is given out.
        zNew.Get()->SetAttributeType(iType);
        // Obtaining the handle can fail, so it comes before Keep(). Keeping the attribute first
        // would leave one in the owner that the caller has no handle to.
        _AX_ATTRIBUTE* pzQox2Attr = vuq::st_KinematicsHandle(zNew.Get());
        if (pzQox2Attr == nullptr)
            throw KxuRuntimeError("pzQox2Attr != 0", __FILE__, __LINE__);
        // The last check has passed, and what remains is a pointer assignment that cannot throw.
        zNew.Keep();
        *ppzOut = pzQox2Attr;
        return Q3_RC_OK;
    });
}

// ---- The handlers, one per property ----

#define KEL_KIN_VALUE_TEXT char*
// Has the same value type as plain text. The actuation type is passed as an extra argument to each
// call and is not part of the handler's type.
#define KEL_KIN_VALUE_TEXT_BY_ACTUATION char*
// The scalar is passed by value to the setter and through a pointer in the getter.
#define KEL_KIN_VALUE_DOUBLE double
// As with the texts, the axis is an argument of the call, so one handler serves all axes of a
// property.
#define KEL_KIN_VALUE_DOUBLE_BY_AXIS double
// Three doubles travel as a FloatingPoint3, made of a type code and a pointer to the numbers.
// Points and directions share this C++ type and differ in the code that the setter supplies.
#define KEL_KIN_VALUE_POINT FloatingPoint3
#define KEL_KIN_VALUE_DIRECTION FloatingPoint3
// The enum shapes use the handler's GetEnumProperty and SetEnumProperty in place of GetProperty
// and SetProperty.
#define KEL_KIN_VALUE_JOINT_TYPE KelKinematicsJointType
#define KEL_KIN_VALUE_ACTUATION_BY_AXIS KelKinematicsActuation
// Single attributes and attribute lists have the same value type. The handler tells them apart by
// the count argument that the list overloads take.
#define KEL_KIN_VALUE_ONE_ATTRIBUTE _AX_ATTRIBUTE*
#define KEL_KIN_VALUE_ATTRIBUTE_LIST _AX_ATTRIBUTE*
// Elements and occurrences are held as model object pointers, while attributes use the
// _AX_ATTRIBUTE handle.
#define KEL_KIN_VALUE_ELEMENT_LIST mox::KxmElement*
#define KEL_KIN_VALUE_OCCURRENCE_LIST mox::KxmOccurrence*

// First reading of the property list. A row with Stem X and Shape DOUBLE becomes a constant s_zX
// of type PropertyHandler<double>. The macro is undefined afterwards because the second reading
// needs a different definition under the same name.
#define KEL_KINEMATICS_PROPERTY(Stem, acElement, acProperty, Shape)                                         \
    const PropertyHandler<KEL_KIN_VALUE_##Shape> s_z##Stem(acElement, acProperty);
#include "vuq_element/annotation/KelKinematicsProperties.def"
#undef KEL_KINEMATICS_PROPERTY

} // namespace

// Fails without creating anything when the owner or the output pointer is null. The attribute is
// created in the owner passed in.
int q3_CreateKinematicsMechanism(mox::KxmElementOwner* pzOwner, _AX_ATTRIBUTE** ppzMechanism)
{
    return st_CreateElement("q3_CreateKinematicsMechanism", "ppzMechanism", KEL_KINEMATICS_ATTR_MECHANISM, pzOwner,
                            ppzMechanism);
}

// Differs from the mechanism in the attribute type and in the names used for error reports. It is
// not linked to any mechanism here.
int q3_CreateKinematicsJoint(mox::KxmElementOwner* pzOwner, _AX_ATTRIBUTE** ppzJoint)
{
    return st_CreateElement("q3_CreateKinematicsJoint", "ppzJoint", KEL_KINEMATICS_ATTR_JOINT, pzOwner, ppzJoint);
}

// The group starts without members. Its properties are set separately through the functions
// generated below.
int q3_CreateKinematicsRigidGroup(mox::KxmElementOwner* pzOwner, _AX_ATTRIBUTE** ppzRigidGroup)
{
    return st_CreateElement("q3_CreateKinematicsRigidGroup", "ppzRigidGroup", KEL_KINEMATICS_ATTR_RIGID_GROUP,
                            pzOwner, ppzRigidGroup);
}

// ---- The interface functions: each forwards to its row's handler ----

#define KEL_KIN_DEFINE_TEXT(Stem)                                                                            \
    int q3_Get##Stem(_AX_ATTRIBUTE* pzAttr, char** ppcText, int* pnLength, int* pbOK)                        \
    {                                                                                                        \
        return s_z##Stem.GetProperty(pzAttr, ppcText, pnLength, pbOK);                                       \
    }                                                                                                        \
    int q3_Set##Stem(_AX_ATTRIBUTE* pzAttr, const char* pcText) { return s_z##Stem.SetProperty(pzAttr, pcText); } \
    int q3_Remove##Stem(_AX_ATTRIBUTE* pzAttr) { return s_z##Stem.RemoveProperty(pzAttr); }
// The actuation type comes right after the attribute in all three functions. Removing therefore
// concerns the value of the given type, and a caller clears several types with several calls.
#define KEL_KIN_DEFINE_TEXT_BY_ACTUATION(Stem)                                                               \
    int q3_Get##Stem(_AX_ATTRIBUTE* pzAttr, KelKinematicsActuationType eType, char** ppcText, int* pnLength, \
                     int* pbOK)                                                                              \
    {                                                                                                        \
        return s_z##Stem.GetProperty(pzAttr, eType, ppcText, pnLength, pbOK);                                \
    }                                                                                                        \
    int q3_Set##Stem(_AX_ATTRIBUTE* pzAttr, KelKinematicsActuationType eType, const char* pcText)            \
    {                                                                                                        \
        return s_z##Stem.SetProperty(pzAttr, eType, pcText);                                                 \
    }                                                                                                        \
    int q3_Remove##Stem(_AX_ATTRIBUTE* pzAttr, KelKinematicsActuationType eType)                             \
    {                                                                                                        \
        return s_z##Stem.RemoveProperty(pzAttr, eType);                                                      \
    }
// The getter reports presence through pbOK, separately from its result code, so an absent value
// need not be encoded as a special double.
#define KEL_KIN_DEFINE_DOUBLE(Stem)                                                                          \
    int q3_Get##Stem(_AX_ATTRIBUTE* pzAttr, double* pVal, int* pbOK)                                         \
    {                                                                                                        \
        return s_z##Stem.GetProperty(pzAttr, pVal, pbOK);                                                    \
    }                                                                                                        \
    int q3_Set##Stem(_AX_ATTRIBUTE* pzAttr, double dVal) { return s_z##Stem.SetProperty(pzAttr, dVal); }     \
    int q3_Remove##Stem(_AX_ATTRIBUTE* pzAttr) { return s_z##Stem.RemoveProperty(pzAttr); }
// The same as the plain double with the axis as second argument, which the handler needs for
// finding the value on get, set and remove alike.
#define KEL_KIN_DEFINE_DOUBLE_BY_AXIS(Stem)                                                                  \
    int q3_Get##Stem(_AX_ATTRIBUTE* pzAttr, KelKinematicsAxis eAxis, double* pVal, int* pbOK)                \
    {                                                                                                        \
        return s_z##Stem.GetProperty(pzAttr, eAxis, pVal, pbOK);                                             \
    }                                                                                                        \
    int q3_Set##Stem(_AX_ATTRIBUTE* pzAttr, KelKinematicsAxis eAxis, double dVal)                            \
    {                                                                                                        \
        return s_z##Stem.SetProperty(pzAttr, eAxis, dVal);                                                   \
    }                                                                                                        \
    int q3_Remove##Stem(_AX_ATTRIBUTE* pzAttr, KelKinematicsAxis eAxis)                                      \
    {                                                                                                        \
        return s_z##Stem.RemoveProperty(pzAttr, eAxis);                                                      \
    }
// The caller's array must have room for three doubles. The getter passes 0 as type code and the
// array as the place to write to. The setter passes uType, which becomes the type of the stored
// value. FloatingPoint3 has a non-const pointer, so the setter casts const away, and the handler
// has to treat that array as read-only.
#define KEL_KIN_DEFINE_THREE_DOUBLES(Stem, uType)                                                            \
    int q3_Get##Stem(_AX_ATTRIBUTE* pzAttr, double* pVal, int* pbOK)                                         \
    {                                                                                                        \
        return s_z##Stem.GetProperty(pzAttr, FloatingPoint3{0, pVal}, pbOK);                                 \
    }                                                                                                        \
    int q3_Set##Stem(_AX_ATTRIBUTE* pzAttr, const double* adVal)                                             \
    {                                                                                                        \
        return s_z##Stem.SetProperty(pzAttr, FloatingPoint3{(uType), const_cast<double*>(adVal)});           \
    }                                                                                                        \
    int q3_Remove##Stem(_AX_ATTRIBUTE* pzAttr) { return s_z##Stem.RemoveProperty(pzAttr); }
// Stores the numbers as coordinates. Using the direction macro for such a property would compile
// just as well but store a different type.
#define KEL_KIN_DEFINE_POINT(Stem) KEL_KIN_DEFINE_THREE_DOUBLES(Stem, mox::KXM_PROPTYPE_3D_COORD)
// Stores the numbers as a vector. This type code is the sole difference from a point, so the Shape
// in the property list has to be chosen with care.
#define KEL_KIN_DEFINE_DIRECTION(Stem) KEL_KIN_DEFINE_THREE_DOUBLES(Stem, mox::KXM_PROPTYPE_3D_VECTOR)
// Set and get go through the enum functions of the handler, but removal is the ordinary one, since
// it does not depend on the value.
#define KEL_KIN_DEFINE_JOINT_TYPE(Stem)                                                                      \
    int q3_Get##Stem(_AX_ATTRIBUTE* pzAttr, KelKinematicsJointType* pVal, int* pbOK)                         \
    {                                                                                                        \
        return s_z##Stem.GetEnumProperty(pzAttr, pVal, pbOK);                                                \
    }                                                                                                        \
    int q3_Set##Stem(_AX_ATTRIBUTE* pzAttr, KelKinematicsJointType eVal)                                     \
    {                                                                                                        \
        return s_z##Stem.SetEnumProperty(pzAttr, eVal);                                                      \
    }                                                                                                        \
    int q3_Remove##Stem(_AX_ATTRIBUTE* pzAttr) { return s_z##Stem.RemoveProperty(pzAttr); }
// Here the axis selects the entry and the actuation is the value, whereas in the text shape by
// actuation the actuation type does the selecting.
#define KEL_KIN_DEFINE_ACTUATION_BY_AXIS(Stem)                                                               \
    int q3_Get##Stem(_AX_ATTRIBUTE* pzAttr, KelKinematicsAxis eAxis, KelKinematicsActuation* pVal, int* pbOK) \
    {                                                                                                        \
        return s_z##Stem.GetEnumProperty(pzAttr, eAxis, pVal, pbOK);                                         \
    }                                                                                                        \
    int q3_Set##Stem(_AX_ATTRIBUTE* pzAttr, KelKinematicsAxis eAxis, KelKinematicsActuation eVal)            \
    {                                                                                                        \
        return s_z##Stem.SetEnumProperty(pzAttr, eAxis, eVal);                                               \
    }                                                                                                        \
    int q3_Remove##Stem(_AX_ATTRIBUTE* pzAttr, KelKinematicsAxis eAxis)                                      \
    {                                                                                                        \
        return s_z##Stem.RemoveProperty(pzAttr, eAxis);                                                      \
    }
// The getter hands out a handle through pVal, and the setter takes one handle without a count.
#define KEL_KIN_DEFINE_ONE_ATTRIBUTE(Stem)                                                                   \
    int q3_Get##Stem(_AX_ATTRIBUTE* pzAttr, _AX_ATTRIBUTE** pVal, int* pbOK)                                 \
    {                                                                                                        \
        return s_z##Stem.GetProperty(pzAttr, pVal, pbOK);                                                    \
    }                                                                                                        \
    int q3_Set##Stem(_AX_ATTRIBUTE* pzAttr, _AX_ATTRIBUTE* pzVal) { return s_z##Stem.SetProperty(pzAttr, pzVal); } \
    int q3_Remove##Stem(_AX_ATTRIBUTE* pzAttr) { return s_z##Stem.RemoveProperty(pzAttr); }
// Shared by the three list shapes, with T as the pointed-to type. The getter takes the address of
// the caller's array pointer and of a count, so the array is provided by the handler. The setter
// reads nElem pointers from an array it does not modify.
#define KEL_KIN_DEFINE_LIST(Stem, T)                                                                         \
    int q3_Get##Stem(_AX_ATTRIBUTE* pzAttr, T*** paVal, int* piElemNum, int* pbOK)                           \
    {                                                                                                        \
        return s_z##Stem.GetProperty(pzAttr, paVal, piElemNum, pbOK);                                        \
    }                                                                                                        \
    int q3_Set##Stem(_AX_ATTRIBUTE* pzAttr, T* const* apzElem, int nElem)                                    \
    {                                                                                                        \
        return s_z##Stem.SetProperty(pzAttr, apzElem, nElem);                                                \
    }                                                                                                        \
    int q3_Remove##Stem(_AX_ATTRIBUTE* pzAttr) { return s_z##Stem.RemoveProperty(pzAttr); }
// The wrappers are needed because a row's Shape has to name a macro that takes the Stem alone, and
// KEL_KIN_DEFINE_LIST also needs the element type.
#define KEL_KIN_DEFINE_ATTRIBUTE_LIST(Stem) KEL_KIN_DEFINE_LIST(Stem, _AX_ATTRIBUTE)
#define KEL_KIN_DEFINE_ELEMENT_LIST(Stem) KEL_KIN_DEFINE_LIST(Stem, mox::KxmElement)
#define KEL_KIN_DEFINE_OCCURRENCE_LIST(Stem) KEL_KIN_DEFINE_LIST(Stem, mox::KxmOccurrence)

// Second reading of the same list, now outside the unnamed namespace, so the functions can be
// called from other files while the handlers stay local. A row with Shape POINT expands to
// KEL_KIN_DEFINE_POINT(Stem), which yields q3_Get, q3_Set and q3_Remove for that Stem. A new shape
// needs a value macro and a define macro, or one of the two readings does not compile.
#define KEL_KINEMATICS_PROPERTY(Stem, acElement, acProperty, Shape) KEL_KIN_DEFINE_##Shape(Stem)
#include "vuq_element/annotation/KelKinematicsProperties.def"
#undef KEL_KINEMATICS_PROPERTY

// Looks the name up by the numeric value of the type, which counts from 1. Value 1 gives
// "cylindrical_pair", 13 gives "rack_and_pinion_pair", and 0, 14 or a negative value gives
// "unknown".
std::string GetKinematicsJointTypeName(KelKinematicsJointType eType)
{
    // The position in this table is the enum value minus one. Reordering or inserting a name in
    // the middle changes the names of all later types without any compiler error, so the order has
    // to follow KelKinematicsJointType.
    static const char* const s_aacName[] = {"cylindrical_pair",
                                            "fully_constrained_pair",
                                            "planar_pair",
                                            "prismatic_pair",
                                            "revolute_pair",
                                            "spherical_pair",
                                            "universal_pair",
                                            "point_on_planar_curve_pair",
                                            "screw_pair",
                                            "gear_pair",
                                            "linear_flexible_and_pinion_pair",
                                            "sliding_curve_pair",
                                            "rack_and_pinion_pair"};
    // Stays in place for values outside the table, so the caller gets a printable name in every
    // case and no error.
    std::string strName = "unknown";
    // Taken as a plain integer because a stored or cast value need not be one of the enumerators.
    const int32_t i = static_cast<int32_t>(eType);
    // The upper bound is the number of table entries, now 13, so it follows when a name is
    // appended. The lower bound keeps 0 from reading index -1.
    if (i >= 1 && i <= static_cast<int32_t>(sizeof(s_aacName) / sizeof(s_aacName[0])))
        strName = s_aacName[i - 1];
    return strName;
}
