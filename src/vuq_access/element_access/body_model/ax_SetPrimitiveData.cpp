/*
 * Writes single fields of a primitive record and of the parameter records for planes, cuboids,
 * spheres and the other shapes. Apart from the matrix, dummy and Gen setters, each setter is one
 * call: it hands its own name, the record and a pointer to member to one of four templates, which
 * check, store one value and return 0, or fail with nothing changed. No setter looks at another
 * field, so they can be called in any order, and a record may hold values that do not fit together
 * in between. ax_SetPrimitiveGen alone can write two records, linking a primitive and its
 * parameters both ways.
 */
#include "vuq_access/element_access/body_model/ax_SetPrimitiveData.h"

#include "vecmath/hx_matrix.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>

namespace {

const char* const s_acNull = "NULL pointer";

// T is deduced from the value and from the member pointer alike, so both must have the same type
// or the call does not compile; this is why some callers convert an int to int32_t first. The
// value itself is not checked.
template <class R, class T>
int st_SetValue(const char* acName, R* pzRecord, T value, T R::*pField)
{
    if (pzRecord == nullptr)
        return ax_Fail(acName, 1, s_acNull);
    pzRecord->*pField = value;
    return 0;
}

// Stores the address, not a copy, so the target has to outlive its use through the record. Null is
// refused with 2, which means a pointer set this way cannot be cleared again through the same
// setter.
template <class R, class T>
int st_SetPointer(const char* acName, R* pzRecord, T* pValue, T* R::*pField)
{
    if (pzRecord == nullptr)
        return ax_Fail(acName, 1, s_acNull);
    if (pValue == nullptr)
        return ax_Fail(acName, 2, s_acNull);
    pzRecord->*pField = pValue;
    return 0;
}

// The member pointer's type includes the length, so only a field of exactly three doubles can be
// named. The numbers are copied, so the caller's array may go away afterwards, and a vector is not
// scaled to length one.
template <class R>
int st_SetVector(const char* acName, R* pzRecord, const double* adValue, double (R::*pField)[3])
{
    if (pzRecord == nullptr)
        return ax_Fail(acName, 1, s_acNull);
    if (adValue == nullptr)
        return ax_Fail(acName, 2, s_acNull);
    std::copy(adValue, adValue + 3, pzRecord->*pField);
    return 0;
}

// Both limits are allowed values. A refused value gives 3 because 2 stands for a null argument,
// which an int cannot be.
template <class R>
int st_SetInRange(const char* acName, R* pzRecord, int iValue, int iLow, int iHigh, int32_t R::*pField)
{
    if (pzRecord == nullptr)
        return ax_Fail(acName, 1, s_acNull);
    if (iValue < iLow || iValue > iHigh)
        return ax_Fail(acName, 3, "Index is out of range");
    pzRecord->*pField = iValue;
    return 0;
}

} // namespace

int ax_SetPrimitiveIndex(_AX_PRIMITIVE* pzPrimitive, int iIndex)
{
    // iId is a member of the base AX_RECORD_HEAD, so the record is passed as its base to make both
    // deductions of R agree. The cast keeps a null pointer null, so the test in st_SetValue still
    // works.
    return st_SetValue("ax_SetPrimitiveIndex", static_cast<AX_RECORD_HEAD*>(pzPrimitive), int32_t(iIndex),
                       &AX_RECORD_HEAD::iId);
}

int ax_SetPrimitiveColor(_AX_PRIMITIVE* pzPrimitive, int iColor)
{
    return st_SetValue("ax_SetPrimitiveColor", pzPrimitive, int32_t(iColor), &_AX_PRIMITIVE::iColor);
}

// Changes the type number only; a parameter record stored through ax_SetPrimitiveGen stays, so the
// caller keeps the two in step.
int ax_SetPrimitiveType(_AX_PRIMITIVE* pzPrimitive, int iType)
{
    return st_SetValue("ax_SetPrimitiveType", pzPrimitive, int32_t(iType), &_AX_PRIMITIVE::iPrimitiveType);
}

int ax_SetPrimitiveMatrix(_AX_PRIMITIVE* pzPrimitive, const double adMatrix[16])
{
    static const char* const acName = "ax_SetPrimitiveMatrix";
    if (pzPrimitive == nullptr)
        return ax_Fail(acName, 1, s_acNull);
    if (adMatrix == nullptr)
        return ax_Fail(acName, 2, s_acNull);
    hxMtxCpy(4, 4, adMatrix, pzPrimitive->adMatrix);
    return 0;
}

int ax_SetPrimitiveDummy(_AX_PRIMITIVE* pzPrimitive, int iIndex, int iValue)
{
    static const char* const acName = "ax_SetPrimitiveDummy";
    if (pzPrimitive == nullptr)
        return ax_Fail(acName, 1, s_acNull);
    // Tested before aiDummy is touched: 0 and 1 pass, while -1 or 2 gives code 3 and writes
    // nothing.
    if (iIndex != 0 && iIndex != 1)
        return ax_Fail(acName, 3, "Index is out of range");
    pzPrimitive->aiDummy[iIndex] = iValue;
    return 0;
}

int ax_SetPrimitiveGen(_AX_PRIMITIVE* pzPrimitive, void* pRecord)
{
    if (pzPrimitive == nullptr)
        return ax_Fail("ax_SetPrimitiveGen", 1, s_acNull);
    // A null is stored too and detaches the parameters. The record held before is neither freed
    // nor changed here, including its own link to the primitive.
    pzPrimitive->pzPrimitiveData = pRecord;
    // The void pointer carries no type, so the record must begin with AX_PRIMITIVE_DATA_HEAD; the
    // back link is written through that head whatever the shape.
    if (pRecord != nullptr)
        static_cast<AX_PRIMITIVE_DATA_HEAD*>(pRecord)->pzPrimitive = pzPrimitive;
    return 0;
}

int ax_SetPrmPlanePoint(_AX_PRM_PLANE* pzRecord, const double adValue[3])
{
    return st_SetVector("ax_SetPrmPlanePoint", pzRecord, adValue, &_AX_PRM_PLANE::adPoint);
}

int ax_SetPrmPlaneVector1(_AX_PRM_PLANE* pzRecord, const double adValue[3])
{
    return st_SetVector("ax_SetPrmPlaneVector1", pzRecord, adValue, &_AX_PRM_PLANE::adVector1);
}

int ax_SetPrmPlaneVector2(_AX_PRM_PLANE* pzRecord, const double adValue[3])
{
    return st_SetVector("ax_SetPrmPlaneVector2", pzRecord, adValue, &_AX_PRM_PLANE::adVector2);
}

int ax_SetPrmCuboidVector1(_AX_PRM_CUBOID* pzRecord, const double adValue[3])
{
    return st_SetVector("ax_SetPrmCuboidVector1", pzRecord, adValue, &_AX_PRM_CUBOID::adVector1);
}

int ax_SetPrmCuboidVector2(_AX_PRM_CUBOID* pzRecord, const double adValue[3])
{
    return st_SetVector("ax_SetPrmCuboidVector2", pzRecord, adValue, &_AX_PRM_CUBOID::adVector2);
}

int ax_SetPrmCuboidVector3(_AX_PRM_CUBOID* pzRecord, const double adValue[3])
{
    return st_SetVector("ax_SetPrmCuboidVector3", pzRecord, adValue, &_AX_PRM_CUBOID::adVector3);
}

// The lengths are fields of their own beside the three vectors; setting one does not rescale a
// vector.
int ax_SetPrmCuboidLength1(_AX_PRM_CUBOID* pzRecord, double dValue)
{
    return st_SetValue("ax_SetPrmCuboidLength1", pzRecord, dValue, &_AX_PRM_CUBOID::dLength1);
}

int ax_SetPrmCuboidLength2(_AX_PRM_CUBOID* pzRecord, double dValue)
{
    return st_SetValue("ax_SetPrmCuboidLength2", pzRecord, dValue, &_AX_PRM_CUBOID::dLength2);
}

int ax_SetPrmCuboidLength3(_AX_PRM_CUBOID* pzRecord, double dValue)
{
    return st_SetValue("ax_SetPrmCuboidLength3", pzRecord, dValue, &_AX_PRM_CUBOID::dLength3);
}

int ax_SetPrmCuboidThick(_AX_PRM_CUBOID* pzRecord, double dValue)
{
    return st_SetValue("ax_SetPrmCuboidThick", pzRecord, dValue, &_AX_PRM_CUBOID::dThick);
}

// Outer and inner radius are not compared, so either may be set first, even if the inner one is
// the larger for a moment.
int ax_SetPrmSphereOuterRadius(_AX_PRM_SPHERE* pzRecord, double dValue)
{
    return st_SetValue("ax_SetPrmSphereOuterRadius", pzRecord, dValue, &_AX_PRM_SPHERE::dOuterRadius);
}

int ax_SetPrmSphereInnerRadius(_AX_PRM_SPHERE* pzRecord, double dValue)
{
    return st_SetValue("ax_SetPrmSphereInnerRadius", pzRecord, dValue, &_AX_PRM_SPHERE::dInnerRadius);
}

int ax_SetPrmCylinderHeight(_AX_PRM_CYLINDER* pzRecord, double dValue)
{
    return st_SetValue("ax_SetPrmCylinderHeight", pzRecord, dValue, &_AX_PRM_CYLINDER::dHeight);
}

int ax_SetPrmCylinderOuterRadius(_AX_PRM_CYLINDER* pzRecord, double dValue)
{
    return st_SetValue("ax_SetPrmCylinderOuterRadius", pzRecord, dValue, &_AX_PRM_CYLINDER::dOuterRadius);
}

int ax_SetPrmCylinderInnerRadius(_AX_PRM_CYLINDER* pzRecord, double dValue)
{
    return st_SetValue("ax_SetPrmCylinderInnerRadius", pzRecord, dValue, &_AX_PRM_CYLINDER::dInnerRadius);
}

int ax_SetPrmConeHeight(_AX_PRM_CONE* pzRecord, double dValue)
{
    return st_SetValue("ax_SetPrmConeHeight", pzRecord, dValue, &_AX_PRM_CONE::dHeight);
}

int ax_SetPrmConeBottomRadius(_AX_PRM_CONE* pzRecord, double dValue)
{
    return st_SetValue("ax_SetPrmConeBottomRadius", pzRecord, dValue, &_AX_PRM_CONE::dBottomRadius);
}

int ax_SetPrmConeTopRadius(_AX_PRM_CONE* pzRecord, double dValue)
{
    return st_SetValue("ax_SetPrmConeTopRadius", pzRecord, dValue, &_AX_PRM_CONE::dTopRadius);
}

int ax_SetPrmTorusSpineRadius(_AX_PRM_TORUS* pzRecord, double dValue)
{
    return st_SetValue("ax_SetPrmTorusSpineRadius", pzRecord, dValue, &_AX_PRM_TORUS::dSpineRadius);
}

int ax_SetPrmTorusSectionRadius(_AX_PRM_TORUS* pzRecord, double dValue)
{
    return st_SetValue("ax_SetPrmTorusSectionRadius", pzRecord, dValue, &_AX_PRM_TORUS::dSectionRadius);
}

int ax_SetPrmPrismVector(_AX_PRM_PRISM* pzRecord, const double adValue[3])
{
    return st_SetVector("ax_SetPrmPrismVector", pzRecord, adValue, &_AX_PRM_PRISM::adVector);
}

// The prism refers to the caller's plane record. The same plane is accepted for both ends, and a
// later change to it then shows at both.
int ax_SetPrmPrismStartPlaneP(_AX_PRM_PRISM* pzRecord, _AX_PRM_PLANE* pzPlane)
{
    return st_SetPointer("ax_SetPrmPrismStartPlaneP", pzRecord, pzPlane, &_AX_PRM_PRISM::pzStartPlane);
}

int ax_SetPrmPrismEndPlaneP(_AX_PRM_PRISM* pzRecord, _AX_PRM_PLANE* pzPlane)
{
    return st_SetPointer("ax_SetPrmPrismEndPlaneP", pzRecord, pzPlane, &_AX_PRM_PRISM::pzEndPlane);
}

int ax_SetPrmPyramidApex(_AX_PRM_PYRAMID* pzRecord, const double adValue[3])
{
    return st_SetVector("ax_SetPrmPyramidApex", pzRecord, adValue, &_AX_PRM_PYRAMID::adApex);
}

int ax_SetPrmPipeRadius(_AX_PRM_PIPE* pzRecord, double dValue)
{
    return st_SetValue("ax_SetPrmPipeRadius", pzRecord, dValue, &_AX_PRM_PIPE::dRadius);
}

int ax_SetPrmVaseLoopPlaneP(_AX_PRM_VASE* pzRecord, _AX_PRM_PLANE* pzPlane)
{
    return st_SetPointer("ax_SetPrmVaseLoopPlaneP", pzRecord, pzPlane, &_AX_PRM_VASE::pzLoopPlane);
}

int ax_SetPrmVaseAxisPoint(_AX_PRM_VASE* pzRecord, const double adValue[3])
{
    return st_SetVector("ax_SetPrmVaseAxisPoint", pzRecord, adValue, &_AX_PRM_VASE::adAxisPoint);
}

int ax_SetPrmVaseAxisVector(_AX_PRM_VASE* pzRecord, const double adValue[3])
{
    return st_SetVector("ax_SetPrmVaseAxisVector", pzRecord, adValue, &_AX_PRM_VASE::adAxisVector);
}

// Start and end angle are stored as given: neither is wrapped to one turn nor compared with the
// other.
int ax_SetPrmVaseStartAngle(_AX_PRM_VASE* pzRecord, double dValue)
{
    return st_SetValue("ax_SetPrmVaseStartAngle", pzRecord, dValue, &_AX_PRM_VASE::dStartAngle);
}

int ax_SetPrmVaseEndAngle(_AX_PRM_VASE* pzRecord, double dValue)
{
    return st_SetValue("ax_SetPrmVaseEndAngle", pzRecord, dValue, &_AX_PRM_VASE::dEndAngle);
}

int ax_SetPrmOffsetOffset1(_AX_PRM_OFFSET* pzRecord, double dValue)
{
    return st_SetValue("ax_SetPrmOffsetOffset1", pzRecord, dValue, &_AX_PRM_OFFSET::dOffset1);
}

int ax_SetPrmOffsetOffset2(_AX_PRM_OFFSET* pzRecord, double dValue)
{
    return st_SetValue("ax_SetPrmOffsetOffset2", pzRecord, dValue, &_AX_PRM_OFFSET::dOffset2);
}

int ax_SetPrmProjectVector(_AX_PRM_PROJECT* pzRecord, const double adValue[3])
{
    return st_SetVector("ax_SetPrmProjectVector", pzRecord, adValue, &_AX_PRM_PROJECT::adVector);
}

int ax_SetPrmProjectPlaneP(_AX_PRM_PROJECT* pzRecord, _AX_PRM_PLANE* pzPlane)
{
    return st_SetPointer("ax_SetPrmProjectPlaneP", pzRecord, pzPlane, &_AX_PRM_PROJECT::pzPlane);
}

// Accepts 1, 2 and 3; 0 or 4 gives code 3 and leaves the earlier type in place.
int ax_SetPrmCloseType(_AX_PRM_CLOSE* pzRecord, int iValue)
{
    return st_SetInRange("ax_SetPrmCloseType", pzRecord, iValue, 1, 3, &_AX_PRM_CLOSE::iCloseType);
}

// Only 1 and 2 pass here, so 3, a valid close type, is refused for a face.
int ax_SetPrmFaceType(_AX_PRM_FACE* pzRecord, int iValue)
{
    return st_SetInRange("ax_SetPrmFaceType", pzRecord, iValue, 1, 2, &_AX_PRM_FACE::iFaceType);
}

// The target is a whole primitive, not a parameter record; it is held by address and gets no link
// back, unlike the record in ax_SetPrimitiveGen.
int ax_SetPrmMacroDittoP(_AX_PRM_MACRO* pzRecord, _AX_PRIMITIVE* pzPrimitive)
{
    return st_SetPointer("ax_SetPrmMacroDittoP", pzRecord, pzPrimitive, &_AX_PRM_MACRO::pzDitto);
}

// The int is passed without conversion, which compiles only as long as the iDummy field has the
// same type as int.
int ax_SetPrmDraftDummy(_AX_PRM_DRAFT* pzRecord, int iValue)
{
    return st_SetValue("ax_SetPrmDraftDummy", pzRecord, iValue, &_AX_PRM_DRAFT::iDummy);
}

int ax_SetPrmFilletDummy(_AX_PRM_FILLET* pzRecord, int iValue)
{
    return st_SetValue("ax_SetPrmFilletDummy", pzRecord, iValue, &_AX_PRM_FILLET::iDummy);
}

int ax_SetPrmSweepDummy(_AX_PRM_SWEEP* pzRecord, int iValue)
{
    return st_SetValue("ax_SetPrmSweepDummy", pzRecord, iValue, &_AX_PRM_SWEEP::iDummy);
}

int ax_SetPrmUnknownDummy(_AX_PRM_UNKNOWN* pzRecord, int iValue)
{
    return st_SetValue("ax_SetPrmUnknownDummy", pzRecord, iValue, &_AX_PRM_UNKNOWN::iDummy);
}

int ax_SetPrmVolumeDummy(_AX_PRM_VOLUME* pzRecord, int iValue)
{
    return st_SetValue("ax_SetPrmVolumeDummy", pzRecord, iValue, &_AX_PRM_VOLUME::iDummy);
}
