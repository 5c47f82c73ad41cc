/*
 * Reads primitives at three levels: the fields of the primitive itself, the data record that
 * depends on its kind, and the elements tied to it through a shared attribute. A caller first uses
 * a kind getter, which checks the stored type and casts the untyped data pointer, and then passes
 * the typed record to the field getters. These share small templates that test the source, then
 * the output, and write only on success. Records and planes are handed out as stored pointers, not
 * copies. The related elements are found by walking from the primitive's own attribute use through
 * the attribute's list of uses.
 */
#include "vuq_access/element_access/body_model/ax_GetPrimitiveData.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/element_access/body_model/st_RecordAccessHelpers.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "vecmath/hx_matrix.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cstdint>

namespace {

// One text serves both null faults, so in the field getters only the code tells them apart: 1 for
// the source, 2 for the output.
const char* const s_acNull = "NULL pointer";

// Copies the member chosen by a pointer to member. T is deduced from both the output and the
// field, so an output of another type does not compile instead of being converted. For a pointer
// member the stored pointer is handed out, and a stored null still gives code 0.
template <class R, class T>
int st_GetValue(const char* acName, const R* pzRecord, T* pOut, T R::*pField)
{
    if (pzRecord == nullptr)
        return ax_Fail(acName, 1, s_acNull);
    if (pOut == nullptr)
        return ax_Fail(acName, 2, s_acNull);
    *pOut = pzRecord->*pField;
    return 0;
}

// The counterpart for arrays of three doubles. The length is part of the member pointer's type, so
// a field of another length does not compile. The output is only tested for null; the caller must
// provide room for three values.
template <class R>
int st_GetVector(const char* acName, const R* pzRecord, double* adOut, double (R::*pField)[3])
{
    if (pzRecord == nullptr)
        return ax_Fail(acName, 1, s_acNull);
    if (adOut == nullptr)
        return ax_Fail(acName, 2, s_acNull);
    std::copy(pzRecord->*pField, pzRecord->*pField + 3, adOut);
    return 0;
}

// Casts the untyped data pointer to R after comparing the primitive's type with aiType, the types
// stored as R. With {13, 14}, type 14 passes and type 15 gives code 4. A primitive whose data
// pointer is null passes as well and yields a null record with code 0.
template <class R, size_t N>
int st_GetKind(const char* acName, const _AX_PRIMITIVE* pzPrimitive, R** ppzRecord, const int32_t (&aiType)[N])
{
    if (pzPrimitive == nullptr)
        return ax_Fail(acName, 1, s_acNull);
    if (ppzRecord == nullptr)
        return ax_Fail(acName, 2, s_acNull);
    void* pRecord = nullptr;
    if (ax_GetPrimitiveGen(pzPrimitive, &pRecord) != 0)
        return ax_Fail(acName, 3, "ax_GetPrimitiveGen");
    // A record read as a larger kind would be read and written beyond its
    // end; 0 in the table marks the kinds that no type names.
    const int32_t iType = pzPrimitive->iPrimitiveType;
    // Only the first entry is looked at, so a table that switches the check off must begin with 0.
    const bool bAnyType = aiType[0] == 0;
    // A primitive of type 0 passes for every kind; there the caller must know from elsewhere which
    // record it holds.
    if (!bAnyType && iType != 0 && std::find(aiType, aiType + N, iType) == aiType + N)
        return ax_Fail(acName, 4, "Invalid primitive type");
    *ppzRecord = static_cast<R*>(pRecord);
    return 0;
}

// List numbers for the element list calls: 28 selects the uses of an attribute, 33 the uses of a
// primitive.
enum : int { ST_LIST_ATTRIBUTE_ATTRUSE = 28, ST_LIST_PRIMITIVE_ATTRUSE = 33 };

// The primitive's one attribute use; iNotOne when it has none or several.
int st_OwnUse(const char* acName, _AX_PRIMITIVE* pzPrimitive, int iNotOne, const char* acNotOne,
              AX_ELEMENT** ppzUse)
{
    // Both association getters start here. They pass their own code and text for a count other
    // than one, because one reports it as -2 "No Relation" and the other as 2 "Strange Data".
    int nUse = 0;
    st_access::ElementArray zUses;
    if (ax_GetAllElement(pzPrimitive, ST_LIST_PRIMITIVE_ATTRUSE, &nUse, zUses.Address()) != 0)
        return ax_Fail(acName, 1, "ax_GetAllElement");
    // This test must come before At(0), which needs at least one entry.
    if (nUse != 1)
        return ax_Fail(acName, iNotOne, acNotOne);
    *ppzUse = zUses.At(0);
    return 0;
}

} // namespace

// Finds one partner only: the element of the use that follows the primitive's own. With uses A, B
// and C, a primitive at A gets B's element, and one at C gets A's.
int ax_GetPrmAssociatedElement(_AX_PRIMITIVE* pzPrimitive, AX_ELEMENT** ppzElement)
{
    static const char* const acName = "ax_GetPrmAssociatedElement";
    if (ppzElement == nullptr)
        return ax_Fail(acName, 1, s_acNull);
    AX_ELEMENT* pzOwn = nullptr;
    if (const int iRc = st_OwnUse(acName, pzPrimitive, -2, "No Relation", &pzOwn))
        return iRc;
    AX_ELEMENT* pzNext = nullptr;
    if (ax_GetAtuNextInAttribute(pzOwn, &pzNext) != 0)
        return ax_Fail(acName, 3, "ax_GetAtuNextInAttribute");
    // After the last use the walk goes on with the first.
    AX_ELEMENT* pzAttr = nullptr;
    // The attribute is looked up only when there is no next use. A failure while restarting at the
    // first use shares code 3 with a failure of the plain step.
    if (pzNext == nullptr && (ax_GetAtuAttribute(pzOwn, &pzAttr) != 0 || pzAttr == nullptr ||
                              ax_GetFirstElement(pzAttr, ST_LIST_ATTRIBUTE_ATTRUSE, &pzNext) != 0))
        return ax_Fail(acName, 3, "ax_GetAtuNextInAttribute");
    // Coming back to the own use means the attribute has no other. The output is cleared here, so
    // -1 always comes with a null element, while the earlier failures leave it untouched.
    if (pzNext == nullptr || pzNext == pzOwn) {
        *ppzElement = nullptr;
        return ax_Fail(acName, -1, "No Related Element");
    }
    if (ax_GetAtuElement(pzNext, ppzElement) != 0)
        return ax_Fail(acName, 4, "ax_GetAtuElement");
    return 0;
}

// Collects the elements of all the other uses of the attribute, in list order starting behind the
// primitive's own use. The array is allocated for the caller.
int ax_GetPrmAllAssociatedElements(_AX_PRIMITIVE* pzPrimitive, int* pnElement, AX_ELEMENT*** pppElement)
{
    static const char* const acName = "ax_GetPrmAllAssociatedElements";
    if (pnElement == nullptr || pppElement == nullptr)
        return ax_Fail(acName, 1, s_acNull);
    AX_ELEMENT* pzOwn = nullptr;
    if (const int iRc = st_OwnUse(acName, pzPrimitive, 2, "Strange Data", &pzOwn))
        return iRc;
    AX_ELEMENT* pzAttr = nullptr;
    if (ax_GetAtuAttribute(pzOwn, &pzAttr) != 0 || pzAttr == nullptr)
        return ax_Fail(acName, 3, "ax_GetAtuAttribute");
    int nUse = 0;
    // Only the count is needed here; the uses themselves are visited one by one below.
    if (ax_GetAllElement(pzAttr, ST_LIST_ATTRIBUTE_ATTRUSE, &nUse, nullptr) != 0)
        return ax_Fail(acName, 4, "ax_GetAllElement");
    // The count includes the primitive's own use, so 1 already means that nothing else is related.
    // Leaving here also keeps the size of the allocation below at one or more.
    if (nUse <= 1) {
        *pnElement = 0;
        *pppElement = nullptr;
        return ax_Fail(acName, -1, "No Relation");
    }
    void* pv = nullptr;
    if (ax_calloc(static_cast<size_t>(nUse - 1), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 9, "ax_calloc");
    // Both outputs are set before the array is filled, so after code 5 or 6 the caller already
    // holds the array.
    AX_ELEMENT** apzElement = static_cast<AX_ELEMENT**>(pv);
    *pnElement = nUse - 1;
    *pppElement = apzElement;
    // The list of uses may or may not ring round after its last use: the
    // walk goes from the first use where it ends there.
    AX_ELEMENT* pzUse = pzOwn;
    // One step fewer than there are uses, so the walk stops just before it would reach the own use
    // again. With uses A, B, C and the own use B, step 0 stores C's element; step 1 finds the end,
    // restarts at A and stores A's element.
    for (int i = 0; i < nUse - 1; ++i) {
        AX_ELEMENT* pzNext = nullptr;
        if (ax_GetAtuNextInAttribute(pzUse, &pzNext) != 0)
            return ax_Fail(acName, 5, "ax_GetAtuNextInAttribute");
        if (pzNext == nullptr && ax_GetFirstElement(pzAttr, ST_LIST_ATTRIBUTE_ATTRUSE, &pzNext) != 0)
            return ax_Fail(acName, 5, "ax_GetAtuNextInAttribute");
        // A null use after the restart means the list gave no first use, and it is reported like a
        // failed element lookup.
        if (pzNext == nullptr || ax_GetAtuElement(pzNext, &apzElement[i]) != 0)
            return ax_Fail(acName, 6, "ax_GetAtuElement");
        pzUse = pzNext;
    }
    return 0;
}

// Written out instead of using st_GetValue, because the stored type is cast to char and the
// template allows no conversion.
int ax_GetPrimitiveOwnType(const _AX_PRIMITIVE* pzPrimitive, char* pcType)
{
    static const char* const acName = "ax_GetPrimitiveOwnType";
    if (pzPrimitive == nullptr)
        return ax_Fail(acName, 1, s_acNull);
    if (pcType == nullptr)
        return ax_Fail(acName, 2, s_acNull);
    *pcType = static_cast<char>(pzPrimitive->m_eTypeSelf);
    return 0;
}

int ax_GetPrimitiveIndex(const _AX_PRIMITIVE* pzPrimitive, int* piIndex)
{
    // iId belongs to the record head, so the primitive is cast to that base for the template to
    // deduce a single record type. A null pointer stays null in the cast and still gives code 1.
    return st_GetValue("ax_GetPrimitiveIndex", static_cast<const AX_RECORD_HEAD*>(pzPrimitive), piIndex,
                       &AX_RECORD_HEAD::iId);
}

int ax_GetPrimitiveColor(const _AX_PRIMITIVE* pzPrimitive, int* piColor)
{
    return st_GetValue("ax_GetPrimitiveColor", pzPrimitive, piColor, &_AX_PRIMITIVE::iColor);
}

int ax_GetPrimitiveType(const _AX_PRIMITIVE* pzPrimitive, int* piType)
{
    return st_GetValue("ax_GetPrimitiveType", pzPrimitive, piType, &_AX_PRIMITIVE::iPrimitiveType);
}

int ax_GetPrimitiveMatrix(const _AX_PRIMITIVE* pzPrimitive, double adMatrix[16])
{
    static const char* const acName = "ax_GetPrimitiveMatrix";
    if (pzPrimitive == nullptr)
        return ax_Fail(acName, 1, s_acNull);
    if (adMatrix == nullptr)
        return ax_Fail(acName, 2, s_acNull);
    // Copies the full 4 by 4 matrix, so the caller's array must hold 16 doubles.
    hxMtxCpy(4, 4, pzPrimitive->adMatrix, adMatrix);
    return 0;
}

int ax_GetPrimitiveDummy(const _AX_PRIMITIVE* pzPrimitive, int iIndex, int* piValue)
{
    static const char* const acName = "ax_GetPrimitiveDummy";
    if (pzPrimitive == nullptr)
        return ax_Fail(acName, 1, s_acNull);
    if (piValue == nullptr)
        return ax_Fail(acName, 2, s_acNull);
    // The index is tested after both pointers: index 2 with a null output gives 2, and only with a
    // valid output does it give 3.
    if (iIndex != 0 && iIndex != 1)
        return ax_Fail(acName, 3, "Index is out of range");
    *piValue = pzPrimitive->aiDummy[iIndex];
    return 0;
}

// Hands out the data pointer without its type. st_GetKind builds on this and adds the type check;
// a caller coming here directly must compare the type itself before casting.
int ax_GetPrimitiveGen(const _AX_PRIMITIVE* pzPrimitive, void** ppRecord)
{
    return st_GetValue("ax_GetPrimitiveGen", pzPrimitive, ppRecord, &_AX_PRIMITIVE::pzPrimitiveData);
}

// Goes the opposite way, from a data record back to its primitive. The record is read through the
// common head AX_PRIMITIVE_DATA_HEAD, so one function serves the different kinds, but the void
// pointer cannot be checked: it must really point to a primitive data record.
int ax_GetParentPrimitive(const void* pRecord, void** ppPrimitive)
{
    static const char* const acName = "ax_GetParentPrimitive";
    if (pRecord == nullptr)
        return ax_Fail(acName, 1, s_acNull);
    if (ppPrimitive == nullptr)
        return ax_Fail(acName, 2, s_acNull);
    *ppPrimitive = static_cast<const AX_PRIMITIVE_DATA_HEAD*>(pRecord)->pzPrimitive;
    return 0;
}

// In this and the following kind getters the table holds the primitive types that may be read as
// the given record. Its numbers must agree with the record layout, since the cast relies on
// nothing else.
int ax_GetPrimitiveClose(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_CLOSE** ppzRecord)
{
    static const int32_t s_aiType[] = {17};
    return st_GetKind("ax_GetPrimitiveClose", pzPrimitive, ppzRecord, s_aiType);
}

int ax_GetPrimitiveCone(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_CONE** ppzRecord)
{
    static const int32_t s_aiType[] = {6};
    return st_GetKind("ax_GetPrimitiveCone", pzPrimitive, ppzRecord, s_aiType);
}

int ax_GetPrimitiveCuboid(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_CUBOID** ppzRecord)
{
    static const int32_t s_aiType[] = {3};
    return st_GetKind("ax_GetPrimitiveCuboid", pzPrimitive, ppzRecord, s_aiType);
}

int ax_GetPrimitiveCylinder(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_CYLINDER** ppzRecord)
{
    static const int32_t s_aiType[] = {5};
    return st_GetKind("ax_GetPrimitiveCylinder", pzPrimitive, ppzRecord, s_aiType);
}

int ax_GetPrimitiveDitto(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_DITTO** ppzRecord)
{
    static const int32_t s_aiType[] = {19};
    return st_GetKind("ax_GetPrimitiveDitto", pzPrimitive, ppzRecord, s_aiType);
}

// No primitive type is assigned to drafts, so the 0 switches the check off and the data pointer of
// any primitive is returned as a draft. Fillets and sweeps are handled the same way.
int ax_GetPrimitiveDraft(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_DRAFT** ppzRecord)
{
    static const int32_t s_aiType[] = {0};
    return st_GetKind("ax_GetPrimitiveDraft", pzPrimitive, ppzRecord, s_aiType);
}

// Types 13 and 14 share one record layout, which makes this the one table with two entries.
int ax_GetPrimitiveFace(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_FACE** ppzRecord)
{
    static const int32_t s_aiType[] = {13, 14};
    return st_GetKind("ax_GetPrimitiveFace", pzPrimitive, ppzRecord, s_aiType);
}

int ax_GetPrimitiveFillet(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_FILLET** ppzRecord)
{
    static const int32_t s_aiType[] = {0};
    return st_GetKind("ax_GetPrimitiveFillet", pzPrimitive, ppzRecord, s_aiType);
}

int ax_GetPrimitiveMacro(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_MACRO** ppzRecord)
{
    static const int32_t s_aiType[] = {18};
    return st_GetKind("ax_GetPrimitiveMacro", pzPrimitive, ppzRecord, s_aiType);
}

int ax_GetPrimitiveOffset(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_OFFSET** ppzRecord)
{
    static const int32_t s_aiType[] = {15};
    return st_GetKind("ax_GetPrimitiveOffset", pzPrimitive, ppzRecord, s_aiType);
}

int ax_GetPrimitivePipe(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_PIPE** ppzRecord)
{
    static const int32_t s_aiType[] = {10};
    return st_GetKind("ax_GetPrimitivePipe", pzPrimitive, ppzRecord, s_aiType);
}

int ax_GetPrimitivePlane(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_PLANE** ppzRecord)
{
    static const int32_t s_aiType[] = {2};
    return st_GetKind("ax_GetPrimitivePlane", pzPrimitive, ppzRecord, s_aiType);
}

int ax_GetPrimitivePrism(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_PRISM** ppzRecord)
{
    static const int32_t s_aiType[] = {8};
    return st_GetKind("ax_GetPrimitivePrism", pzPrimitive, ppzRecord, s_aiType);
}

int ax_GetPrimitiveProject(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_PROJECT** ppzRecord)
{
    static const int32_t s_aiType[] = {16};
    return st_GetKind("ax_GetPrimitiveProject", pzPrimitive, ppzRecord, s_aiType);
}

int ax_GetPrimitivePyramid(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_PYRAMID** ppzRecord)
{
    static const int32_t s_aiType[] = {9};
    return st_GetKind("ax_GetPrimitivePyramid", pzPrimitive, ppzRecord, s_aiType);
}

int ax_GetPrimitiveSphere(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_SPHERE** ppzRecord)
{
    static const int32_t s_aiType[] = {4};
    return st_GetKind("ax_GetPrimitiveSphere", pzPrimitive, ppzRecord, s_aiType);
}

int ax_GetPrimitiveSweep(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_SWEEP** ppzRecord)
{
    static const int32_t s_aiType[] = {0};
    return st_GetKind("ax_GetPrimitiveSweep", pzPrimitive, ppzRecord, s_aiType);
}

int ax_GetPrimitiveTorus(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_TORUS** ppzRecord)
{
    static const int32_t s_aiType[] = {7};
    return st_GetKind("ax_GetPrimitiveTorus", pzPrimitive, ppzRecord, s_aiType);
}

// The 99 here is a primitive type and is checked like the others; it is not an error code and does
// not admit other types.
int ax_GetPrimitiveUnknown(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_UNKNOWN** ppzRecord)
{
    static const int32_t s_aiType[] = {99};
    return st_GetKind("ax_GetPrimitiveUnknown", pzPrimitive, ppzRecord, s_aiType);
}

int ax_GetPrimitiveVase(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_VASE** ppzRecord)
{
    static const int32_t s_aiType[] = {11};
    return st_GetKind("ax_GetPrimitiveVase", pzPrimitive, ppzRecord, s_aiType);
}

int ax_GetPrimitiveVolume(const _AX_PRIMITIVE* pzPrimitive, _AX_PRM_VOLUME** ppzRecord)
{
    static const int32_t s_aiType[] = {12};
    return st_GetKind("ax_GetPrimitiveVolume", pzPrimitive, ppzRecord, s_aiType);
}

// From here on the getters take the typed record, not the primitive. A plane record may come from
// ax_GetPrimitivePlane or from one of the getters that return the plane of a prism, vase or
// projection.
int ax_GetPrmPlanePoint(const _AX_PRM_PLANE* pzRecord, double adValue[3])
{
    return st_GetVector("ax_GetPrmPlanePoint", pzRecord, adValue, &_AX_PRM_PLANE::adPoint);
}

int ax_GetPrmPlaneVector1(const _AX_PRM_PLANE* pzRecord, double adValue[3])
{
    return st_GetVector("ax_GetPrmPlaneVector1", pzRecord, adValue, &_AX_PRM_PLANE::adVector1);
}

int ax_GetPrmPlaneVector2(const _AX_PRM_PLANE* pzRecord, double adValue[3])
{
    return st_GetVector("ax_GetPrmPlaneVector2", pzRecord, adValue, &_AX_PRM_PLANE::adVector2);
}

// The cuboid's vectors are copied as stored; they are not normalised or scaled by the lengths,
// which have getters of their own.
int ax_GetPrmCuboidVector1(const _AX_PRM_CUBOID* pzRecord, double adValue[3])
{
    return st_GetVector("ax_GetPrmCuboidVector1", pzRecord, adValue, &_AX_PRM_CUBOID::adVector1);
}

int ax_GetPrmCuboidVector2(const _AX_PRM_CUBOID* pzRecord, double adValue[3])
{
    return st_GetVector("ax_GetPrmCuboidVector2", pzRecord, adValue, &_AX_PRM_CUBOID::adVector2);
}

int ax_GetPrmCuboidVector3(const _AX_PRM_CUBOID* pzRecord, double adValue[3])
{
    return st_GetVector("ax_GetPrmCuboidVector3", pzRecord, adValue, &_AX_PRM_CUBOID::adVector3);
}

int ax_GetPrmCuboidLength1(const _AX_PRM_CUBOID* pzRecord, double* pdValue)
{
    return st_GetValue("ax_GetPrmCuboidLength1", pzRecord, pdValue, &_AX_PRM_CUBOID::dLength1);
}

int ax_GetPrmCuboidLength2(const _AX_PRM_CUBOID* pzRecord, double* pdValue)
{
    return st_GetValue("ax_GetPrmCuboidLength2", pzRecord, pdValue, &_AX_PRM_CUBOID::dLength2);
}

int ax_GetPrmCuboidLength3(const _AX_PRM_CUBOID* pzRecord, double* pdValue)
{
    return st_GetValue("ax_GetPrmCuboidLength3", pzRecord, pdValue, &_AX_PRM_CUBOID::dLength3);
}

int ax_GetPrmCuboidThick(const _AX_PRM_CUBOID* pzRecord, double* pdValue)
{
    return st_GetValue("ax_GetPrmCuboidThick", pzRecord, pdValue, &_AX_PRM_CUBOID::dThick);
}

// Both radii are returned as stored, without comparing the inner with the outer one.
int ax_GetPrmSphereOuterRadius(const _AX_PRM_SPHERE* pzRecord, double* pdValue)
{
    return st_GetValue("ax_GetPrmSphereOuterRadius", pzRecord, pdValue, &_AX_PRM_SPHERE::dOuterRadius);
}

int ax_GetPrmSphereInnerRadius(const _AX_PRM_SPHERE* pzRecord, double* pdValue)
{
    return st_GetValue("ax_GetPrmSphereInnerRadius", pzRecord, pdValue, &_AX_PRM_SPHERE::dInnerRadius);
}

int ax_GetPrmCylinderHeight(const _AX_PRM_CYLINDER* pzRecord, double* pdValue)
{
    return st_GetValue("ax_GetPrmCylinderHeight", pzRecord, pdValue, &_AX_PRM_CYLINDER::dHeight);
}

int ax_GetPrmCylinderOuterRadius(const _AX_PRM_CYLINDER* pzRecord, double* pdValue)
{
    return st_GetValue("ax_GetPrmCylinderOuterRadius", pzRecord, pdValue, &_AX_PRM_CYLINDER::dOuterRadius);
}

int ax_GetPrmCylinderInnerRadius(const _AX_PRM_CYLINDER* pzRecord, double* pdValue)
{
    return st_GetValue("ax_GetPrmCylinderInnerRadius", pzRecord, pdValue, &_AX_PRM_CYLINDER::dInnerRadius);
}

int ax_GetPrmConeHeight(const _AX_PRM_CONE* pzRecord, double* pdValue)
{
    return st_GetValue("ax_GetPrmConeHeight", pzRecord, pdValue, &_AX_PRM_CONE::dHeight);
}

int ax_GetPrmConeBottomRadius(const _AX_PRM_CONE* pzRecord, double* pdValue)
{
    return st_GetValue("ax_GetPrmConeBottomRadius", pzRecord, pdValue, &_AX_PRM_CONE::dBottomRadius);
}

int ax_GetPrmConeTopRadius(const _AX_PRM_CONE* pzRecord, double* pdValue)
{
    return st_GetValue("ax_GetPrmConeTopRadius", pzRecord, pdValue, &_AX_PRM_CONE::dTopRadius);
}

int ax_GetPrmTorusSpineRadius(const _AX_PRM_TORUS* pzRecord, double* pdValue)
{
    return st_GetValue("ax_GetPrmTorusSpineRadius", pzRecord, pdValue, &_AX_PRM_TORUS::dSpineRadius);
}

int ax_GetPrmTorusSectionRadius(const _AX_PRM_TORUS* pzRecord, double* pdValue)
{
    return st_GetValue("ax_GetPrmTorusSectionRadius", pzRecord, pdValue, &_AX_PRM_TORUS::dSectionRadius);
}

int ax_GetPrmPrismVector(const _AX_PRM_PRISM* pzRecord, double adValue[3])
{
    return st_GetVector("ax_GetPrmPrismVector", pzRecord, adValue, &_AX_PRM_PRISM::adVector);
}

// The returned plane is the record the prism refers to, so changes made through it are seen by the
// prism. It is already typed and can go straight to the plane getters.
int ax_GetPrmPrismStartPlaneP(const _AX_PRM_PRISM* pzRecord, _AX_PRM_PLANE** ppzPlane)
{
    return st_GetValue("ax_GetPrmPrismStartPlaneP", pzRecord, ppzPlane, &_AX_PRM_PRISM::pzStartPlane);
}

int ax_GetPrmPrismEndPlaneP(const _AX_PRM_PRISM* pzRecord, _AX_PRM_PLANE** ppzPlane)
{
    return st_GetValue("ax_GetPrmPrismEndPlaneP", pzRecord, ppzPlane, &_AX_PRM_PRISM::pzEndPlane);
}

int ax_GetPrmPyramidApex(const _AX_PRM_PYRAMID* pzRecord, double adValue[3])
{
    return st_GetVector("ax_GetPrmPyramidApex", pzRecord, adValue, &_AX_PRM_PYRAMID::adApex);
}

int ax_GetPrmPipeRadius(const _AX_PRM_PIPE* pzRecord, double* pdValue)
{
    return st_GetValue("ax_GetPrmPipeRadius", pzRecord, pdValue, &_AX_PRM_PIPE::dRadius);
}

int ax_GetPrmVaseLoopPlaneP(const _AX_PRM_VASE* pzRecord, _AX_PRM_PLANE** ppzPlane)
{
    return st_GetValue("ax_GetPrmVaseLoopPlaneP", pzRecord, ppzPlane, &_AX_PRM_VASE::pzLoopPlane);
}

int ax_GetPrmVaseAxisPoint(const _AX_PRM_VASE* pzRecord, double adValue[3])
{
    return st_GetVector("ax_GetPrmVaseAxisPoint", pzRecord, adValue, &_AX_PRM_VASE::adAxisPoint);
}

int ax_GetPrmVaseAxisVector(const _AX_PRM_VASE* pzRecord, double adValue[3])
{
    return st_GetVector("ax_GetPrmVaseAxisVector", pzRecord, adValue, &_AX_PRM_VASE::adAxisVector);
}

// Start and end angle are passed on as stored, with no change of unit or range.
int ax_GetPrmVaseStartAngle(const _AX_PRM_VASE* pzRecord, double* pdValue)
{
    return st_GetValue("ax_GetPrmVaseStartAngle", pzRecord, pdValue, &_AX_PRM_VASE::dStartAngle);
}

int ax_GetPrmVaseEndAngle(const _AX_PRM_VASE* pzRecord, double* pdValue)
{
    return st_GetValue("ax_GetPrmVaseEndAngle", pzRecord, pdValue, &_AX_PRM_VASE::dEndAngle);
}

int ax_GetPrmOffsetOffset1(const _AX_PRM_OFFSET* pzRecord, double* pdValue)
{
    return st_GetValue("ax_GetPrmOffsetOffset1", pzRecord, pdValue, &_AX_PRM_OFFSET::dOffset1);
}

int ax_GetPrmOffsetOffset2(const _AX_PRM_OFFSET* pzRecord, double* pdValue)
{
    return st_GetValue("ax_GetPrmOffsetOffset2", pzRecord, pdValue, &_AX_PRM_OFFSET::dOffset2);
}

int ax_GetPrmProjectVector(const _AX_PRM_PROJECT* pzRecord, double adValue[3])
{
    return st_GetVector("ax_GetPrmProjectVector", pzRecord, adValue, &_AX_PRM_PROJECT::adVector);
}

int ax_GetPrmProjectPlaneP(const _AX_PRM_PROJECT* pzRecord, _AX_PRM_PLANE** ppzPlane)
{
    return st_GetValue("ax_GetPrmProjectPlaneP", pzRecord, ppzPlane, &_AX_PRM_PROJECT::pzPlane);
}

int ax_GetPrmCloseType(const _AX_PRM_CLOSE* pzRecord, int* piValue)
{
    return st_GetValue("ax_GetPrmCloseType", pzRecord, piValue, &_AX_PRM_CLOSE::iCloseType);
}

int ax_GetPrmFaceType(const _AX_PRM_FACE* pzRecord, int* piValue)
{
    return st_GetValue("ax_GetPrmFaceType", pzRecord, piValue, &_AX_PRM_FACE::iFaceType);
}

// Unlike the plane getters, this returns a primitive and not a data record. To read its data, pass
// it on to a kind getter such as ax_GetPrimitiveDitto, which accepts type 19.
int ax_GetPrmMacroDittoP(const _AX_PRM_MACRO* pzRecord, _AX_PRIMITIVE** ppzPrimitive)
{
    return st_GetValue("ax_GetPrmMacroDittoP", pzRecord, ppzPrimitive, &_AX_PRM_MACRO::pzDitto);
}

// The draft record comes from a kind getter without a type check, so the value has meaning only if
// the caller knew that the primitive is a draft. The same holds for the fillet and sweep getters
// below.
int ax_GetPrmDraftDummy(const _AX_PRM_DRAFT* pzRecord, int* piValue)
{
    return st_GetValue("ax_GetPrmDraftDummy", pzRecord, piValue, &_AX_PRM_DRAFT::iDummy);
}

int ax_GetPrmFilletDummy(const _AX_PRM_FILLET* pzRecord, int* piValue)
{
    return st_GetValue("ax_GetPrmFilletDummy", pzRecord, piValue, &_AX_PRM_FILLET::iDummy);
}

int ax_GetPrmSweepDummy(const _AX_PRM_SWEEP* pzRecord, int* piValue)
{
    return st_GetValue("ax_GetPrmSweepDummy", pzRecord, piValue, &_AX_PRM_SWEEP::iDummy);
}

int ax_GetPrmUnknownDummy(const _AX_PRM_UNKNOWN* pzRecord, int* piValue)
{
    return st_GetValue("ax_GetPrmUnknownDummy", pzRecord, piValue, &_AX_PRM_UNKNOWN::iDummy);
}

int ax_GetPrmVolumeDummy(const _AX_PRM_VOLUME* pzRecord, int* piValue)
{
    return st_GetValue("ax_GetPrmVolumeDummy", pzRecord, piValue, &_AX_PRM_VOLUME::iDummy);
}
