// Kinematics elements of a product model: a mechanism lists its joints and
// its fixed occurrences; a joint connects two rigid groups and carries per
// side reference elements, an origin, an axis and two plane vectors, and
// further its type, limits and actuations per axis, actuation names, a ratio
// and a list of joints; a rigid group gathers occurrences of the assembly.
// Each is a format-3 attribute (handled by its _AX_ATTRIBUTE header) whose
// data are properties under "$" and the property name. No function checks
// the attribute's type: any attribute handle is accepted.
//
// Results: 0, also when a property is absent (found flag 0); 99 for any
// failure, a null argument and a refused entry included (logged under the
// function's name; removers log under "st_RemoveKey"). Texts and arrays
// handed out come from ax_calloc; the caller frees them with ax_free.
// Getters clear the found flag first and write the value only when the
// property exists; when it is absent, a text's length and a list's count
// are 0 and the other outputs stay as they were.
#ifndef KEL_KINEMATICS_H
#define KEL_KINEMATICS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <string>

namespace mox {
class KxmElement;
class KxmElementOwner;
class KxmOccurrence;
} // namespace mox

// Attribute types of the three elements.
enum KelKinematicsAttributeType : int32_t {
    KEL_KINEMATICS_ATTR_MECHANISM = 30034,
    KEL_KINEMATICS_ATTR_JOINT = 30035,
    KEL_KINEMATICS_ATTR_RIGID_GROUP = 30036
};

enum KelKinematicsJointType : int32_t {
    KEL_KINEMATICS_JOINT_CYLINDRICAL = 1,
    KEL_KINEMATICS_JOINT_FULLY_CONSTRAINED = 2,
    KEL_KINEMATICS_JOINT_PLANAR = 3,
    KEL_KINEMATICS_JOINT_PRISMATIC = 4,
    KEL_KINEMATICS_JOINT_REVOLUTE = 5,
    KEL_KINEMATICS_JOINT_SPHERICAL = 6,
    KEL_KINEMATICS_JOINT_UNIVERSAL = 7,
    KEL_KINEMATICS_JOINT_POINT_ON_PLANAR_CURVE = 8,
    KEL_KINEMATICS_JOINT_SCREW = 9,
    KEL_KINEMATICS_JOINT_GEAR = 10,
    KEL_KINEMATICS_JOINT_LINEAR_FLEXIBLE_AND_PINION = 11,
    KEL_KINEMATICS_JOINT_SLIDING_CURVE = 12,
    KEL_KINEMATICS_JOINT_RACK_AND_PINION = 13
};

// The axis of a per-axis property: its key ends in "X", "Y" or "Z"; any
// other value addresses the key without suffix.
enum KelKinematicsAxis : int32_t { KEL_KINEMATICS_AXIS_X = 1, KEL_KINEMATICS_AXIS_Y = 2, KEL_KINEMATICS_AXIS_Z = 3 };

// The actuation whose name is meant: the key ends in "Length" or "Angle";
// any other value addresses the key without suffix.
enum KelKinematicsActuationType : int32_t { KEL_KINEMATICS_ACTUATION_LENGTH = 1, KEL_KINEMATICS_ACTUATION_ANGLE = 2 };

// An actuation of an axis; any integer is stored and returned unchanged.
enum KelKinematicsActuation : int32_t {};

// ---- Creation ----
// A new empty element in the owner, its handle in the output. On failure
// the output is null and nothing is left in the owner.
int q3_CreateKinematicsMechanism(mox::KxmElementOwner* pzOwner, _AX_ATTRIBUTE** ppzMechanism);
int q3_CreateKinematicsJoint(mox::KxmElementOwner* pzOwner, _AX_ATTRIBUTE** ppzJoint);
int q3_CreateKinematicsRigidGroup(mox::KxmElementOwner* pzOwner, _AX_ATTRIBUTE** ppzRigidGroup);

// ---- Properties: q3_Get<stem>, q3_Set<stem>, q3_Remove<stem> per row of
// KelKinematicsProperties.def, in the row's value shape ----
//
// TEXT              Get(pzAttr, char** ppcText, int* pnLength, int* pbOK); Set(pzAttr, pcText)
// TEXT_BY_ACTUATION the same with the actuation type after pzAttr
// DOUBLE            Get(pzAttr, double* pVal, int* pbOK); Set(pzAttr, double)
// DOUBLE_BY_AXIS    the same with the axis after pzAttr
// POINT, DIRECTION  Get(pzAttr, double pVal[3], int* pbOK); Set(pzAttr, const double[3]); stored
//                   as a point (moved and scaled with the model) or a direction (only turned)
// JOINT_TYPE        Get(pzAttr, KelKinematicsJointType* pVal, int* pbOK); Set(pzAttr, type)
// ACTUATION_BY_AXIS Get(pzAttr, axis, KelKinematicsActuation* pVal, int* pbOK); Set(pzAttr, axis, v)
// ONE_ATTRIBUTE     Get(pzAttr, _AX_ATTRIBUTE** pVal, int* pbOK); Set(pzAttr, _AX_ATTRIBUTE*): found
//                   only when exactly one attribute is related; a set replaces it
// *_LIST            Get(pzAttr, T** paVal, int* piElemNum, int* pbOK); Set(pzAttr, T const* apzElem,
//                   int count): the list is replaced as a whole, each entry related once; a
//                   count below 1, a null array or a refused entry gives 99 and keeps the old
//                   list. Entries that are not of the list's kind read back as null pointers.
// Removers take pzAttr (and the selector of a per-axis or per-actuation row);
// removing an absent property gives 0; related elements stay in the model.

#define KEL_KIN_DECLARE_TEXT(Stem)                                                                           \
    int q3_Get##Stem(_AX_ATTRIBUTE* pzAttr, char** ppcText, int* pnLength, int* pbOK);                       \
    int q3_Set##Stem(_AX_ATTRIBUTE* pzAttr, const char* pcText);                                             \
    int q3_Remove##Stem(_AX_ATTRIBUTE* pzAttr);
#define KEL_KIN_DECLARE_TEXT_BY_ACTUATION(Stem)                                                              \
    int q3_Get##Stem(_AX_ATTRIBUTE* pzAttr, KelKinematicsActuationType eType, char** ppcText, int* pnLength, \
                     int* pbOK);                                                                             \
    int q3_Set##Stem(_AX_ATTRIBUTE* pzAttr, KelKinematicsActuationType eType, const char* pcText);           \
    int q3_Remove##Stem(_AX_ATTRIBUTE* pzAttr, KelKinematicsActuationType eType);
#define KEL_KIN_DECLARE_DOUBLE(Stem)                                                                         \
    int q3_Get##Stem(_AX_ATTRIBUTE* pzAttr, double* pVal, int* pbOK);                                        \
    int q3_Set##Stem(_AX_ATTRIBUTE* pzAttr, double dVal);                                                    \
    int q3_Remove##Stem(_AX_ATTRIBUTE* pzAttr);
#define KEL_KIN_DECLARE_DOUBLE_BY_AXIS(Stem)                                                                 \
    int q3_Get##Stem(_AX_ATTRIBUTE* pzAttr, KelKinematicsAxis eAxis, double* pVal, int* pbOK);               \
    int q3_Set##Stem(_AX_ATTRIBUTE* pzAttr, KelKinematicsAxis eAxis, double dVal);                           \
    int q3_Remove##Stem(_AX_ATTRIBUTE* pzAttr, KelKinematicsAxis eAxis);
#define KEL_KIN_DECLARE_POINT(Stem)                                                                          \
    int q3_Get##Stem(_AX_ATTRIBUTE* pzAttr, double* pVal, int* pbOK);                                        \
    int q3_Set##Stem(_AX_ATTRIBUTE* pzAttr, const double* adVal);                                            \
    int q3_Remove##Stem(_AX_ATTRIBUTE* pzAttr);
#define KEL_KIN_DECLARE_DIRECTION(Stem) KEL_KIN_DECLARE_POINT(Stem)
#define KEL_KIN_DECLARE_JOINT_TYPE(Stem)                                                                     \
    int q3_Get##Stem(_AX_ATTRIBUTE* pzAttr, KelKinematicsJointType* pVal, int* pbOK);                        \
    int q3_Set##Stem(_AX_ATTRIBUTE* pzAttr, KelKinematicsJointType eVal);                                    \
    int q3_Remove##Stem(_AX_ATTRIBUTE* pzAttr);
#define KEL_KIN_DECLARE_ACTUATION_BY_AXIS(Stem)                                                              \
    int q3_Get##Stem(_AX_ATTRIBUTE* pzAttr, KelKinematicsAxis eAxis, KelKinematicsActuation* pVal, int* pbOK); \
    int q3_Set##Stem(_AX_ATTRIBUTE* pzAttr, KelKinematicsAxis eAxis, KelKinematicsActuation eVal);           \
    int q3_Remove##Stem(_AX_ATTRIBUTE* pzAttr, KelKinematicsAxis eAxis);
#define KEL_KIN_DECLARE_ONE_ATTRIBUTE(Stem)                                                                  \
    int q3_Get##Stem(_AX_ATTRIBUTE* pzAttr, _AX_ATTRIBUTE** pVal, int* pbOK);                                \
    int q3_Set##Stem(_AX_ATTRIBUTE* pzAttr, _AX_ATTRIBUTE* pzVal);                                           \
    int q3_Remove##Stem(_AX_ATTRIBUTE* pzAttr);
#define KEL_KIN_DECLARE_LIST(Stem, T)                                                                        \
    int q3_Get##Stem(_AX_ATTRIBUTE* pzAttr, T*** paVal, int* piElemNum, int* pbOK);                          \
    int q3_Set##Stem(_AX_ATTRIBUTE* pzAttr, T* const* apzElem, int nElem);                                   \
    int q3_Remove##Stem(_AX_ATTRIBUTE* pzAttr);
#define KEL_KIN_DECLARE_ATTRIBUTE_LIST(Stem) KEL_KIN_DECLARE_LIST(Stem, _AX_ATTRIBUTE)
#define KEL_KIN_DECLARE_ELEMENT_LIST(Stem) KEL_KIN_DECLARE_LIST(Stem, mox::KxmElement)
#define KEL_KIN_DECLARE_OCCURRENCE_LIST(Stem) KEL_KIN_DECLARE_LIST(Stem, mox::KxmOccurrence)

#define KEL_KINEMATICS_PROPERTY(Stem, acElement, acProperty, Shape) KEL_KIN_DECLARE_##Shape(Stem)
#include "vuq_element/annotation/KelKinematicsProperties.def"
#undef KEL_KINEMATICS_PROPERTY

// "revolute_pair" and the like; "unknown" for a value outside 1 to 13.
std::string GetKinematicsJointTypeName(KelKinematicsJointType eType);

#endif
