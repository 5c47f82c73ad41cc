/*
 * Creates attributes under a body, the model or an assembly, registers them, and finds the largest
 * attribute ids. ax_CreateAttribute lets the object model make the attribute and hands it to
 * ax_UpdateAttributeInfo, while ax_CreateAttributeForQox3Attribute takes an existing one and moves
 * it if it has another owner. Both use the same private steps, which raise on failure; the guard
 * around them turns that into a return code, and the clean-up runs after the guard. The order is
 * list place, id, index table. The insertion mode is shared by the whole process and read by both
 * routes.
 */
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_access/model_data/ax_GetAttrQox3Attribute.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_attribute/MogCreateAttribute.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/scope/KxmEnumAttributeType.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmAttribute;
using mox::KxmElementOwner;
using mox::KxmSmartPtr;

namespace {

// Results of ax_CreateAttribute.
constexpr int AX_CREATE_NULL_OUTPUT = 1;
constexpr int AX_CREATE_LOG_TYPE = 2;
constexpr int AX_CREATE_INVALID_OWNER = 11;
constexpr int AX_CREATE_NOT_REGISTERED = 22;
constexpr int AX_CREATE_INTERNAL = 99;

// Where a newly registered attribute goes in its owner's list.
constexpr int AX_INSERT_FRONT = 0;
constexpr int AX_INSERT_BACK = 1;

// Read at each registration, so a change affects later attributes and does not reorder those
// already listed.
int s_iAppendMode = AX_INSERT_BACK;

// Turns the -1 for a null or unsuitable owner into a raise, so the callers can use the result as a
// list number without testing it.
int st_OwnerListTypeOrRaise(AX_ELEMENT* pzOwner)
{
    const int iListType = ax_GetAttributeOwnerListType(pzOwner);
    if (iListType < 0)
        AX_RAISE("Invalid Owner!");
    return iListType;
}

// Raises both when the lookup fails and when it succeeds with a null result, so the callers may
// dereference at once. The counted reference returned keeps the attribute alive while it changes
// lists.
KxmSmartPtr<KxmAttribute> st_AttributeOf(AX_ELEMENT* pzAttr)
{
    KxmSmartPtr<KxmAttribute> pzQox3Attr;
    if (ax_GetAttrQox3Attribute(pzAttr, &pzQox3Attr) != 0)
        AX_RAISE("ax_GetAttrQox3Attribute");
    if (pzQox3Attr.IsNull())
        AX_RAISE("!pzQox3Attr.IsNull()");
    return pzQox3Attr;
}

KxmSmartPtr<KxmElementOwner> st_Qox3OwnerOf(AX_ELEMENT* pzOwner)
{
    KxmSmartPtr<KxmElementOwner> pzQox3Owner;
    if (ax_GetAttrOwnerQox3AttributeOwner(pzOwner, &pzQox3Owner) != 0)
        AX_RAISE("ax_GetAttrOwnerQox3AttributeOwner");
    if (pzQox3Owner.IsNull())
        AX_RAISE("!pzQox3Owner.IsNull()");
    return pzQox3Owner;
}

// Moves the attribute from wherever the object model keeps it into the
// owner's list, at the front or the back. The counted reference keeps it
// alive while it belongs to no list.
void st_MoveIntoOwnerList(const KxmSmartPtr<KxmAttribute>& pzQox3Attr, AX_ELEMENT* pzAttr, AX_ELEMENT* pzOwner,
                          int iListType, bool bBack)
{
    // Has to come before the push, or the attribute would still belong to its old owner while
    // being linked into the new list. When the push fails, the attribute has already left its old
    // owner.
    pzQox3Attr->DetachFromElementOwner();
    const int iRc = bBack ? ax_PushBack(pzAttr, pzOwner, iListType) : ax_PushFront(pzAttr, pzOwner, iListType);
    if (iRc != 0)
        AX_RAISE(bBack ? "ax_PushBack" : "ax_PushFront");
}

void st_EnterIndexTable(AX_ELEMENT* pzOwner, AX_ELEMENT* pzAttr)
{
    if (ax_AddElementToIndexTable(pzOwner, pzAttr) != 0)
        AX_RAISE("ax_AddElementToIndexTable");
}

void st_SetId(AX_ELEMENT* pzAttr, int iId)
{
    if (ax_setidx(pzAttr, iId) != 0)
        AX_RAISE("ax_setidx");
}

// The attribute is registered completely or not at all: a failure takes it
// out of the model again.
int st_DeleteAfterFailure(const char* acName, AX_ELEMENT* pzAttr)
{
    // ax_delatr takes the address of the handle, so it gets a copy. A null handle means there is
    // nothing to take out. A failed deletion is added to the error log, but the result is 99
    // either way.
    AX_ELEMENT* pzGone = pzAttr;
    if (pzGone != nullptr && ax_delatr(&pzGone) != 0)
        ax_ErrorPush(acName, 99, "ax_delatr", __FILE__, __LINE__);
    return 99;
}

// acName is the public function's name, so an error is logged under the call the user made. On
// failure *piId keeps its old value.
int st_MaxAttrIdOfOwner(const char* acName, AX_ELEMENT* pzOwner, int* piId)
{
    if (piId == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int32_t iMax = 0;
    const int iRc = ax_GetMaxElementIndexOwner(pzOwner, AX_TYPE_ATTRIBUTE, &iMax);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_GetMaxElementIndexOwner");
    // An unnumbered attribute (-1) already entered is no id to count from:
    // the first numbered one gets 1, never 0.
    *piId = iMax > 0 ? iMax : 0;
    return 0;
}

// Whether the owner's id index table holds any attribute.
bool st_OwnerHasAttributes(AX_ELEMENT* pzOwner)
{
    // Needed beside the largest id because st_MaxAttrIdOfOwner gives 0 both for an owner without
    // attributes and for one whose attributes are all unnumbered. A table that cannot be read
    // counts as empty.
    AX_INDEX_TABLE* pzTable = nullptr;
    int32_t nEntry = 0;
    return ax_GetElementIndexTableOwner(pzOwner, AX_TYPE_ATTRIBUTE, &pzTable) == 0 &&
           ax_GetIndexElementNumber(pzTable, &nEntry) == 0 && nEntry > 0;
}

} // namespace

// Doubles as the test for a valid owner: the creating functions refuse an owner when the answer is
// negative.
int ax_GetAttributeOwnerListType(AX_ELEMENT* pzOwner)
{
    char cType = 0;
    if (pzOwner == nullptr || ax_GetElementType(pzOwner, &cType) != 0)
        return -1;
    // A plain char may be signed; the cast keeps type codes above 127 positive for the comparison
    // with the cases.
    switch (static_cast<unsigned char>(cType)) {
    case AX_TYPE_BODY: return AX_LIST_BODY_ATTRIBUTE;
    case AX_TYPE_MODEL: return AX_LIST_MODEL_ATTRIBUTE;
    case AX_TYPE_ASSEMBLY: return AX_LIST_ASSEMBLY_ATTRIBUTE;
    default: return -1;
    }
}

// The arguments are checked before the object model makes anything, so a refusal has nothing to
// undo. The order of the checks decides the code: a log type with a bad owner gives 2, not 11.
int ax_CreateAttribute(int iId, int iAttrType, AX_ELEMENT* pzOwner, AX_ELEMENT** ppzAttr)
{
    const char* const acName = "ax_CreateAttribute";
    if (ppzAttr == nullptr)
        return ax_Fail(acName, AX_CREATE_NULL_OUTPUT, "NULL pointer");
    *ppzAttr = nullptr;
    if (mox::KxmEnumAttributeType(iAttrType).IsLogAttribute())
        return ax_Fail(acName, AX_CREATE_LOG_TYPE, "invalid attr type");
    if (ax_GetAttributeOwnerListType(pzOwner) < 0)
        return ax_Fail(acName, AX_CREATE_INVALID_OWNER, "Invalid Owner!");
    return KXU_GUARD_RC(acName, static_cast<int>(AX_CREATE_INTERNAL), [&] {
        KxmSmartPtr<KxmAttribute> pzQox3Attr;
        // Makes the attribute and puts it under the owner in one step. An exception here ends in
        // 99, while a refusal by ax_UpdateAttributeInfo below gives 22.
        mox::MogCreateAttribute(iAttrType, st_Qox3OwnerOf(pzOwner), &pzQox3Attr);
        AX_ELEMENT* pzAttr = vuq::KelElementCast::GetQox2Attribute(pzQox3Attr);
        // On failure the callee has already deleted the attribute, so pzAttr must not be used
        // again and *ppzAttr keeps the null set above.
        if (ax_UpdateAttributeInfo(pzAttr, iId, pzOwner) != 0)
            return ax_Fail(acName, AX_CREATE_NOT_REGISTERED, "ax_UpdateAttributeInfo");
        *ppzAttr = pzAttr;
        return 0;
    });
}

int ax_UpdateAttributeInfo(AX_ELEMENT* pzAttr, int iId, AX_ELEMENT* pzOwner)
{
    const char* const acName = "ax_UpdateAttributeInfo";
    // The deletion comes after the guarded block so that the counted reference inside it is
    // released first. It covers every failure: even an owner of the wrong kind costs the
    // attribute.
    const int iRc = KXU_GUARD_RC(acName, 99, [&] {
        const int iListType = st_OwnerListTypeOrRaise(pzOwner);
        const KxmSmartPtr<KxmAttribute> pzQox3Attr = st_AttributeOf(pzAttr);
        // The owner's scope numbers what it takes: the place first, the id
        // after it.
        if (s_iAppendMode == AX_INSERT_FRONT)
            st_MoveIntoOwnerList(pzQox3Attr, pzAttr, pzOwner, iListType, false);
        // Numbered before it is entered, so that the table receives the attribute under its final
        // id.
        st_SetId(pzAttr, iId);
        st_EnterIndexTable(pzOwner, pzAttr);
        return 0;
    });
    if (iRc != 0)
        return st_DeleteAfterFailure(acName, pzAttr);
    return 0;
}

int ax_CreateAttributeForQox3Attribute(int iId, const KxmSmartPtr<KxmAttribute>& pzQox3Attr, AX_ELEMENT* pzOwner,
                                       AX_ELEMENT** ppzAttr)
{
    const char* const acName = "ax_CreateAttributeForQox3Attribute";
    // Non-null only between the move into the owner's list and the entry in the index table. A
    // failure before that, such as a null argument or a failed move, leaves it null, and the
    // caller's attribute is not deleted.
    AX_ELEMENT* pzRegistering = nullptr;
    const int iRc = KXU_GUARD_RC(acName, 99, [&] {
        if (pzQox3Attr.IsNull())
            KXU_THROW("!pzQox3Attr.IsNull()");
        if (pzOwner == nullptr)
            KXU_THROW("puOwner.pVoid != 0");
        const int iListType = st_OwnerListTypeOrRaise(pzOwner);
        AX_ELEMENT* pzAttr = vuq::KelElementCast::GetQox2Attribute(pzQox3Attr);
        // The same owner means that the list place and the table entry exist already, so a new id
        // is enough. Entering it again would register it twice.
        if (pzQox3Attr->GetElementOwner() == st_Qox3OwnerOf(pzOwner)) {
            st_SetId(pzAttr, iId);
        } else {
            if (ax_InitializeAttribute(pzAttr) != 0)
                AX_RAISE("ax_InitializeAttribute");
            // Mode 1 appends and any other value puts it in front, whereas ax_UpdateAttributeInfo
            // moves only for mode 0.
            st_MoveIntoOwnerList(pzQox3Attr, pzAttr, pzOwner, iListType, s_iAppendMode == AX_INSERT_BACK);
            pzRegistering = pzAttr;
            st_SetId(pzAttr, iId);
            st_EnterIndexTable(pzOwner, pzAttr);
            // Registration is complete, so nothing after this point may delete the attribute.
            pzRegistering = nullptr;
        }
        // Written on success alone; unlike in ax_CreateAttribute, a failure leaves the caller's
        // variable as it was.
        if (ppzAttr != nullptr)
            *ppzAttr = pzAttr;
        return 0;
    });
    if (iRc != 0 && pzRegistering != nullptr)
        return st_DeleteAfterFailure(acName, pzRegistering);
    return iRc;
}

// The value is stored unchecked. With 2, for example, a newly created attribute stays where the
// object model put it, while one moved from another owner goes to the front.
void ax_SetAttributeAppendMode(int iMode)
{
    s_iAppendMode = iMode;
}

int ax_MaxAttrIdModel(int* piId)
{
    return st_MaxAttrIdOfOwner("ax_MaxAttrIdModel", ax_GetModel(), piId);
}

int ax_MaxAttrIdOwner(AX_ELEMENT* pzOwner, int* piId)
{
    return st_MaxAttrIdOfOwner("ax_MaxAttrIdOwner", pzOwner, piId);
}

int ax_MaxAttrIdBody(AX_ELEMENT* pzBody, int* piId)
{
    return st_MaxAttrIdOfOwner("ax_MaxAttrIdBody", pzBody, piId);
}

int ax_MaxAttrIdAssembly(AX_ELEMENT* pzAssembly, int* piId)
{
    return st_MaxAttrIdOfOwner("ax_MaxAttrIdAssembly", pzAssembly, piId);
}

// Takes the maximum over the model, then its bodies, then its assemblies, and stops at the first
// failure. Owners with the maxima 4, 7 and 12 give 12.
int ax_mxatid(int* piId)
{
    const char* const acName = "ax_mxatid";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (piId == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *piId = -1;
        _AX_MODEL* const pzModel = ax_GetModel();
        // Starts below 0 to keep two cases apart: owners without attributes leave it at -1, while
        // one whose attributes are all unnumbered counts as 0 and lifts it to 0. The result goes
        // to *piId only at the end, so a partial maximum does not get out.
        int iMax = -1;
        // An owner without attributes has no largest id to offer.
        auto fnTake = [&](AX_ELEMENT* pzOwner, const char* acCallee) {
            int iOwnerMax = 0;
            const int iRc = st_MaxAttrIdOfOwner(acCallee, pzOwner, &iOwnerMax);
            // The table is asked for entries only after its maximum was read without error; that
            // error is returned even if the owner has no attributes.
            if (iRc == 0 && st_OwnerHasAttributes(pzOwner) && iOwnerMax > iMax)
                iMax = iOwnerMax;
            return iRc;
        };
        if (const int iRc = fnTake(pzModel, "ax_MaxAttrIdModel"))
            return ax_Fail(acName, iRc, "ax_MaxAttrIdModel");
        st_ElementArray zBodies;
        if (const int iRc = ax_GetModelAllBody(pzModel, zBodies.Count(), zBodies.Out()))
            return ax_Fail(acName, iRc, "ax_GetModelAllBody");
        for (int i = 0; i < zBodies.Size(); ++i) {
            if (const int iRc = fnTake(zBodies[i], "ax_MaxAttrIdBody"))
                return ax_Fail(acName, iRc, "ax_MaxAttrIdBody");
        }
        st_ElementArray zAssemblies;
        if (const int iRc = ax_GetModelAllAssembly(pzModel, zAssemblies.Count(), zAssemblies.Out()))
            return ax_Fail(acName, iRc, "ax_GetModelAllAssembly");
        for (int i = 0; i < zAssemblies.Size(); ++i) {
            if (const int iRc = fnTake(zAssemblies[i], "ax_MaxAttrIdAssembly"))
                return ax_Fail(acName, iRc, "ax_MaxAttrIdAssembly");
        }
        *piId = iMax;
        return 0;
    });
}
