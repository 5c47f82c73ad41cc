/*
 * Strips attributes and working marks from the model, its loaded bodies and its assemblies before
 * a write. A walk over an owner's attribute list hands each attribute to st_CleanAttribute, which
 * deletes it or, for an old target version, detaches it from occurrence instances. Switches decide
 * what goes, so they must be set before the cleaning starts. Bodies get a second stage that clears
 * marks on edges, trimmed surfaces and loops. The changes are made on the loaded model itself and
 * not on a copy.
 */
#include "vuq_element/conversion/ax_CleanAttribute.h"

#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_access/element_access/body_model/ax_GetAllAssembly.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUserAttributeData.h"
#include "vuq_element/brep_edit/copy_combine/ax_HandleSurfaceCheckInfo.h"
#include "vuq_element/brep_edit/body_marks/ax_LoopCheckedNoSelfInt.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/st_PrimitiveCreation.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <string>
#include <vector>

namespace {

enum : int { AX_WALK_REPORT = 0, AX_ATTR_USER = 23 };
// Messages of the writer, shown as notes at level 1.
enum : int { AX_MESSAGE_KIND_NOTE = 1, AX_MESSAGE_LEVEL = 1 };

// Switch 200 as the writers read it: preset to 3 when it cannot be read.
bool st_WritesOldFile()
{
    int iOld = 3;
    ax_GetSwitch(AX_SW_WRITE_OLD_FILE, &iOld);
    return iOld == 1 || iOld == 2;
}

bool st_WritesCheckResult()
{
    // With the preset 0, check results are dropped unless the switch supplies another value.
    int iValue = 0;
    ax_GetSwitch(AX_SW_WRITE_CHECK_RESULT, &iValue);
    return iValue != 0;
}

// What an owner's cleaning leaves: the relations of the body's primitives
// too, when the model goes on after a body block was written from them.
enum st_Keep : int64_t { ST_KEEP_NOTHING = 0, ST_KEEP_PRIMITIVE_RELATIONS = 1 };

bool st_IsPrimitiveRelation(int iType)
{
    return iType == vuq::AX_ATTR_PRIMITIVE_RELATION || iType == vuq::AX_ATTR_DITTO_RELATION;
}

// Whether the target file must not carry the attribute. 0; 1 null output
// ("NULL pointer"); 11 the type cannot be read.
int st_AttributeMustBeRemoved(AX_ELEMENT* pzAttr, int64_t lKeep, bool* pbRemove)
{
    static const char* const acName = "st_AttributeMustBeRemoved";
    if (pbRemove == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbRemove = false;
    int iType = 0;
    if (ax_GetAttrType(pzAttr, &iType) != 0)
        return ax_Fail(acName, 11, "ax_GetAttrType");
    // The type number alone picks the rule, and a type outside these ranges stays. Type 505 goes
    // when switch 200 is 1 and stays when it is 3; type 150 goes when the check result switch is
    // 0; type 23 matches no range and is left to the instance step.
    if ((iType >= 30000 && iType <= 30036) || (iType >= 501 && iType <= 526))
        *pbRemove = st_WritesOldFile();
    else if (iType >= 1000000 && iType <= 1000101)
        *pbRemove = !(lKeep == ST_KEEP_PRIMITIVE_RELATIONS && st_IsPrimitiveRelation(iType));
    else if (iType >= 100 && iType <= 220)
        *pbRemove = !st_WritesCheckResult();
    return 0;
}

// Old versions know no attributes on occurrence instances: such uses of a
// user attribute go, and the attribute too when nothing else was left.
int st_CleanUserAttributeAttachedToOccInst(AX_ELEMENT* pzAttr)
{
    static const char* const acName = "st_CleanUserAttributeAttachedToOccInst";
    // Failures inside are thrown as exceptions, and the guard turns them into the return code 99.
    return KXU_GUARD_RC(acName, 99, [&] {
        if (!st_WritesOldFile())
            return 0;
        int iType = 0;
        if (ax_GetAttrType(pzAttr, &iType) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetAttrType", __FILE__, __LINE__);
        if (iType != AX_ATTR_USER)
            return 0;
        char* acKey = nullptr;
        char* acValue = nullptr;
        int iValueType = 0;
        if (ax_GetUserAttributeData(pzAttr, &iValueType, &acKey, &acValue) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetUserAttributeData", __FILE__, __LINE__);
        // The name is copied because the messages below still need it after both buffers have been
        // freed.
        const std::string strName = acKey != nullptr ? acKey : "";
        void* pv = acKey;
        ax_free(&pv);
        pv = acValue;
        ax_free(&pv);
        st_ElementArray zUses;
        // The uses are collected before the loop, so deleting one does not disturb the iteration,
        // and Size() still gives the number there was at the start.
        if (ax_GetAllElement(pzAttr, AX_LIST_ATTRIBUTE_RELELEM, zUses.Count(), zUses.Out()) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetAllElement", __FILE__, __LINE__);
        int nDetached = 0;
        for (int i = 0; i < zUses.Size(); ++i) {
            mox::KxmGenericRUHListRelation* pzUse = nullptr;
            if (ax_GetAtuQox3AttrUse(zUses[i], &pzUse) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetAtuQox3AttrUse", __FILE__, __LINE__);
            // A use whose slave element is not an occurrence instance is kept, and it also keeps
            // the attribute alive below.
            if (pzUse == nullptr || dynamic_cast<mox::KxmOccInst*>(pzUse->GetSlaveElementPointer()) == nullptr)
                continue;
            // Deleting the relation object is what detaches the attribute; the instance itself is
            // not deleted.
            delete pzUse;
            ++nDetached;
            ax_ShowMessageString(AX_MESSAGE_KIND_NOTE, AX_MESSAGE_LEVEL,
                                 ("(ax_wrtall) Property(" + strName + ") was detached from instance.").c_str());
        }
        // With three uses of which two were on instances, the attribute stays; with three of three
        // it goes. An attribute that had no uses to begin with is also kept, which is why the size
        // is tested against 0.
        if (zUses.Size() > 0 && nDetached == zUses.Size()) {
            if (ax_delatr(&pzAttr) != 0)
                throw KxuRuntimeErrorWithMsg("ax_delatr", __FILE__, __LINE__);
            ax_ShowMessageString(AX_MESSAGE_KIND_NOTE, AX_MESSAGE_LEVEL,
                                 ("(ax_wrtall) Property(" + strName + ") was removed.").c_str());
        }
        return 0;
    });
}

int st_CleanAttribute(AX_ELEMENT* pzAttr, int64_t lKeep)
{
    static const char* const acName = "st_CleanAttribute";
    bool bRemove = false;
    if (st_AttributeMustBeRemoved(pzAttr, lKeep, &bRemove) != 0)
        return ax_Fail(acName, 3, "st_AttributeMustBeRemoved");
    if (bRemove) {
        // A failed deletion is reported and cleared, and 0 is still returned so that the walk
        // reaches the remaining attributes.
        if (const int iRc = ax_delatr(&pzAttr))
            ax_ErrorClear(acName, iRc, "ax_delatr", __FILE__, __LINE__);
        return 0;
    }
    // Reached only by attributes that were not marked for removal, since the branch above returns
    // and pzAttr may be gone by then. This step may delete the attribute as well, so nothing
    // touches it afterwards.
    if (st_CleanUserAttributeAttachedToOccInst(pzAttr) != 0)
        return ax_Fail(acName, 3, "st_CleanUserAttributeAttachedToOccInst");
    return 0;
}

int st_CleanAttributeInOwner(AX_ELEMENT* pzOwner, int64_t lKeep = ST_KEEP_NOTHING)
{
    static const char* const acName = "st_CleanAttributeInOwner";
    char cType = 0;
    if (ax_GetElementType(pzOwner, &cType) != 0)
        return ax_Fail(acName, 1, "ax_GetElementType");
    int iList = 0;
    // The cast keeps a type code above 127 from comparing as a negative number where char is
    // signed.
    switch (static_cast<unsigned char>(cType)) {
    case AX_TYPE_BODY:
        iList = AX_LIST_BODY_ATTRIBUTE;
        break;
    case AX_TYPE_ASSEMBLY:
        iList = AX_LIST_ASSEMBLY_ATTRIBUTE;
        break;
    case AX_TYPE_MODEL:
        iList = AX_LIST_MODEL_ATTRIBUTE;
        break;
    default:
        return ax_Fail(acName, 2, "Illegal parent element type");
    }
    // The walk passes lKeep through to st_CleanAttribute for each attribute, which is how the
    // choice made for the body reaches the type test.
    if (ax_DoForAllWithDataByTableCheck(pzOwner, iList, st_CleanAttribute, AX_WALK_REPORT, lKeep) != 0)
        return ax_Fail(acName, 11, "ax_DoForAllByTableCheck");
    return 0;
}

int st_RemoveUvcMarks(AX_ELEMENT* pzUvc)
{
    if (const int iRc = ax_RemoveGapUvcMark(pzUvc))
        return ax_Fail("st_RemoveUvcMarks", iRc, "ax_RemoveGapUvcMark");
    return 0;
}

int st_RemoveUvcHealStatus(AX_ELEMENT* pzUvc)
{
    if (const int iRc = ax_RemoveHealStatusOfUvc(pzUvc))
        return ax_Fail("st_RemoveUvcHealStatus", iRc, "ax_RemoveHealStatusOfUvc");
    return 0;
}

// Clears the marks on the edge's uv-curves first and sets the edge's own gap value last. A failing
// pass returns at once, so the value -1 is set only when both passes over the uv-curves went
// through.
int st_CleanEdge(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_CleanEdge";
    if (ax_DoForAll(pzEdge, AX_LIST_EDGE_UVC, st_RemoveUvcMarks, AX_WALK_REPORT) != 0)
        return ax_Fail(acName, 1, "ax_RemoveGapUvcMark");
    if (ax_DoForAll(pzEdge, AX_LIST_EDGE_UVC, st_RemoveUvcHealStatus, AX_WALK_REPORT) != 0)
        return ax_Fail(acName, 2, "ax_RemoveHealStatusOfUvc");
    if (ax_SetGapUv3d(pzEdge, -1) != 0)
        return ax_Fail(acName, 3, "ax_SetGapUv3d");
    return 0;
}

int st_CleanTSur(AX_ELEMENT* pzTSur)
{
    if (const int iRc = ax_RemoveCheckedInfoOfSelfIntSurface(pzTSur))
        return ax_Fail("st_CleanTSur", iRc, "ax_RemoveCheckedInfoOfSelfIntSurface");
    return 0;
}

int st_CleanLoop(AX_ELEMENT* pzLoop)
{
    if (const int iRc = ax_RemoveLoopCheckedNoSelfInt(pzLoop))
        return ax_Fail("st_CleanLoop", iRc, "ax_RemoveLoopCheckedNoSelfInt");
    return 0;
}

// The working marks of the body's elements; each pass runs only after the
// one before it went through.
void st_CleanUnnecessaryPropertyInBody(_AX_BODY* pzBody)
{
    static const char* const acName = "st_CleanUnnecessaryPropertyInBody";
    // Errors are cleared here and not returned, so a failure among the marks does not fail the
    // body. The codes 1, 5 and 11 tell which of the three passes stopped.
    if (ax_DoForAll(pzBody, AX_LIST_BODY_EDGE, st_CleanEdge, AX_WALK_REPORT) != 0) {
        ax_ErrorClear(acName, 1, "ax_DoForAll", __FILE__, __LINE__);
        return;
    }
    if (ax_DoForAll(pzBody, AX_LIST_BODY_TSUR, st_CleanTSur, AX_WALK_REPORT) != 0) {
        ax_ErrorClear(acName, 5, "ax_DoForAll", __FILE__, __LINE__);
        return;
    }
    if (ax_DoForAll(pzBody, AX_LIST_BODY_LOOP, st_CleanLoop, AX_WALK_REPORT) != 0)
        ax_ErrorClear(acName, 11, "ax_DoForAll", __FILE__, __LINE__);
}

// Gives the body cleaning the signature that the walk expects. The downcast holds only for body
// elements, so it must not be used on other lists.
int st_CleanLoadedBody(AX_ELEMENT* pzBody)
{
    return ax_CleanAttributeInBody(static_cast<_AX_BODY*>(pzBody));
}

} // namespace

int ax_CleanAttributeInModel()
{
    return st_CleanAttributeInOwner(ax_GetModel());
}

int ax_CleanAttributeInAssembly(AX_ELEMENT* pzAssembly)
{
    return st_CleanAttributeInOwner(pzAssembly);
}

// When the attribute walk fails, the marks are left untouched and 1 is returned.
int ax_CleanAttributeInBody(_AX_BODY* pzBody)
{
    if (st_CleanAttributeInOwner(pzBody) != 0)
        return ax_Fail("ax_CleanAttributeInBody", 1, "st_CleanAttributeInOwner");
    st_CleanUnnecessaryPropertyInBody(pzBody);
    return 0;
}

// Differs from ax_CleanAttributeInBody only in the keep value, which spares the two primitive
// relation types within the range 1000000 to 1000101. Other working attributes in that range still
// go.
int ax_CleanAttributeInBodyKeepingPrimitives(_AX_BODY* pzBody)
{
    if (st_CleanAttributeInOwner(pzBody, ST_KEEP_PRIMITIVE_RELATIONS) != 0)
        return ax_Fail("ax_CleanAttributeInBodyKeepingPrimitives", 1, "st_CleanAttributeInOwner");
    st_CleanUnnecessaryPropertyInBody(pzBody);
    return 0;
}

int ax_CleanAttribute()
{
    static const char* const acName = "ax_CleanAttribute";
    if (ax_CleanAttributeInModel() != 0)
        return ax_Fail(acName, 1, "ax_CleanAttributeInModel");
    // A body that fails ends the run with 2 before the assemblies are looked at, while the model's
    // own attributes have already been cleaned. There is no rollback.
    if (ax_DoForAllLoadedBodyInModel(ax_GetModel(), st_CleanLoadedBody, AX_WALK_REPORT) != 0)
        return ax_Fail(acName, 2, "ax_DoForAllLoadedBodyInModel");
    st_ElementArray zAssembly;
    if (ax_GetAllAssembly(zAssembly.Count(), zAssembly.Out()) != 0)
        return ax_Fail(acName, 3, "ax_GetAllAssembly");
    // Stops at the first assembly that fails; those before it stay cleaned. A model without
    // assemblies skips the loop and gives 0.
    for (int i = 0; i < zAssembly.Size(); ++i)
        if (ax_CleanAttributeInAssembly(zAssembly[i]) != 0)
            return ax_Fail(acName, 11, "ax_CleanAttributeInAssembly");
    return 0;
}
