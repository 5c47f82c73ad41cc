/*
 * Joins several bodies into one new body. Both public routes, the whole model and a given list,
 * first ask whether assemblies or instances forbid the change, then hand a plain vector of bodies
 * to one shared routine. That routine checks the full list before it creates the target. Then,
 * body by body, it moves the elements, merges the polygon representation and deletes the source,
 * in that order. Results carry meaning by sign: positive is an error code, -1 is an answer such as
 * "placed" or "none found", and 0 is success or nothing to do.
 */
#include "vuq_element/brep_edit/copy_combine/ax_CombineAllBody.h"

#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/qox3_interface/ax_AttachElementToGroup.h"
#include "vuq_element/qox3_interface/ax_CollectTopAssembly.h"
#include "vuq_element/brep_edit/add_copy/ax_CreateGroup.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/qox3_interface/ax_SetSequentialId.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/copy_combine/st_BodyTopElement.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/factory/st_ElementArray.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_assembly/KxmBody.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using mox::KxmCompRep;
using mox::KxmSmartPtr;

namespace {

// The codes must stay positive, because callers test iRc > 0 to tell an error from the -1 answers
// of the helpers below. 42 covers both a failed deletion and a body that an instance places.
enum : int {
    AX_CMB_RC_ARGUMENT = 1,
    AX_CMB_RC_TOP_ASSEMBLY = 11,
    AX_CMB_RC_INSTANCE = 12,
    AX_CMB_RC_BODY_LIST = 21,
    AX_CMB_RC_NEW_BODY = 31,
    AX_CMB_RC_LOAD = 40,
    AX_CMB_RC_MOVE = 41,
    AX_CMB_RC_DELETE = 42,
};

// The cast is unchecked and would read another kind of record as a body, so it is applied just to
// entries of the model's body list.
_AX_BODY* st_BodyOf(AX_ELEMENT* pzElement)
{
    return static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(pzElement));
}

// 0 without assembly structure, -1 with, 11 when it cannot be read.
int st_HasTopAssembly(const char* acName)
{
    int nAssembly = 0;
    // Just the count is asked for; the null second argument takes no list.
    if (ax_CollectTopAssembly(&nAssembly, nullptr) != 0)
        return ax_Fail(acName, AX_CMB_RC_TOP_ASSEMBLY, "ax_CollectTopAssembly");
    // With two top assemblies this gives -1, which both callers turn into a quiet 0.
    return nAssembly > 0 ? -1 : 0;
}

// -1 when an instance places the body, 0 when none does, 12 unreadable.
int st_IsPlaced(const char* acName, _AX_BODY* pzBody)
{
    int nInstance = 0;
    if (ax_GetBodyInstances(pzBody, &nInstance, nullptr) != 0)
        return ax_Fail(acName, AX_CMB_RC_INSTANCE, "ax_GetBodyInstances");
    return nInstance > 0 ? -1 : 0;
}

// The polygon representation of the source joins the destination's.
int st_MergeBodyPolygonRep(_AX_BODY* pzFrom, _AX_BODY* pzTo)
{
    // A raise inside the guard comes back as 99; st_Combine tests for nonzero and reports it as
    // 41.
    return KXU_GUARD_RC("st_MergeBodyPolygonRep", 99, [&] {
        KxmSmartPtr<KxmCompRep> pzFromPolygon;
        // A source without a polygon representation (-1) has nothing to hand over, which counts as
        // success.
        if (ax_FindBodyFirstPolygonRep(pzFrom, &pzFromPolygon) != 0 || pzFromPolygon.IsNull())
            return 0;
        KxmSmartPtr<KxmCompRep> pzToRep;
        if (ax_GetBodyQox3CompRep(pzTo, &pzToRep) != 0 || pzToRep.IsNull())
            AX_RAISE("ax_GetBodyQox3CompRep");
        KxmSmartPtr<KxmCompRep> pzToPolygon;
        // Just a positive result is an error. -1 means the destination has none yet and leaves
        // pzToPolygon null, which picks the AddEqualCompRep branch below.
        if (ax_FindBodyFirstPolygonRep(pzTo, &pzToPolygon) > 0)
            AX_RAISE("ax_FindBodyFirstPolygonRep");
        // The clone is created in the destination's component, since the caller deletes the source
        // body right after this merge.
        const KxmSmartPtr<mox::KxmComponent> pzDstComponent = pzToRep->GetOwnerComponent();
        AX_CHECK(!pzDstComponent.IsNull());
        const KxmCompRep::CloningPolicy zPolicy;
        KxmSmartPtr<KxmCompRep> pzNewRep = pzFromPolygon->CreateClone(pzDstComponent, &zPolicy, nullptr);
        AX_CHECK(!pzNewRep.IsNull());
        // The first polygon representation to arrive is declared equal to the new body's comp rep,
        // and later ones are merged into it. Sources A and C with one each therefore leave a
        // single one holding the content of both.
        if (!pzToPolygon.IsNull())
            pzToPolygon->MergeCompRepWith(&pzNewRep);
        else
            pzToRep->AddEqualCompRep(pzNewRep);
        return 0;
    });
}

// The refusals that leave everything as it was: bodies given twice or of
// no body, not in memory, or placed by an assembly instance.
int st_CheckCombinable(const char* acName, const std::vector<_AX_BODY*>& vzBody)
{
    std::set<_AX_BODY*> setSeen;
    for (_AX_BODY* pzBody : vzBody) {
        // The order of the tests matters: null is ruled out before the type is read, and the
        // insert comes last. For {A, B, A} the third insert reports a duplicate and the list is
        // refused with 1; otherwise A would be used again after its deletion.
        if (pzBody == nullptr || pzBody->m_eTypeSelf != AX_TYPE_BODY || !setSeen.insert(pzBody).second)
            return ax_Fail(acName, AX_CMB_RC_ARGUMENT, "invalid body");
        // A body whose comp rep is gone can be neither emptied nor deleted.
        KxmSmartPtr<KxmCompRep> pzRep;
        if (ax_GetBodyQox3CompRep(pzBody, &pzRep) != 0 || pzRep.IsNull())
            return ax_Fail(acName, AX_CMB_RC_ARGUMENT, "invalid body");
        // Bodies are loaded back by the neutral-file entry points, which are
        // not part of the kernel yet.
        int iLoadF = 0;
        if (ax_GetBodyLoadF(pzBody, &iLoadF) != 0 || iLoadF != 1)
            return ax_Fail(acName, AX_CMB_RC_LOAD, "ax_LoadBodyData2");
        // The same -1 that ends the instance test of ax_CombineBodies2 quietly is an error here.
        // It gets this far when the caller asked about top assemblies instead of instances.
        const int iPlaced = st_IsPlaced(acName, pzBody);
        if (iPlaced > 0)
            return iPlaced;
        if (iPlaced < 0)
            return ax_Fail(acName, AX_CMB_RC_DELETE, "a body is placed by an assembly instance");
    }
    return 0;
}

// Expects a list that is not empty. The whole list is checked first because the loop below returns
// at its first error and does not bring back bodies it has already moved.
int st_Combine(const char* acName, const char* acBodyName, const std::vector<_AX_BODY*>& vzBody, _AX_BODY** ppzNew)
{
    int iRc = st_CheckCombinable(acName, vzBody);
    if (iRc != 0)
        return iRc;
    _AX_BODY* pzNew = nullptr;
    // Made after the check, so a refused list leaves no extra body in the model. A null name
    // becomes an empty one.
    if (ax_CreateGroup(-1, 0, nullptr, acBodyName != nullptr ? acBodyName : "", &pzNew) != 0 || pzNew == nullptr)
        return ax_Fail(acName, AX_CMB_RC_NEW_BODY, "ax_CreateGroup");
    for (_AX_BODY* pzBody : vzBody) {
        if (ax_MoveElementsFromBodyToBody(pzBody, pzNew) != 0)
            return ax_Fail(acName, AX_CMB_RC_MOVE, "ax_MoveElementsFromBodyToBody");
        // Must come before the deletion, since the polygon representation is reached through the
        // source's own comp rep.
        if (st_MergeBodyPolygonRep(pzBody, pzNew) != 0)
            return ax_Fail(acName, AX_CMB_RC_MOVE, "st_MergeBodyPolygonRep");
        // ax_DeleteBody takes the address of a handle, so it gets a copy of its own.
        _AX_BODY* pzDelete = pzBody;
        iRc = ax_DeleteBody(&pzDelete);
        if (iRc > 0)
            return ax_Fail(acName, AX_CMB_RC_DELETE, "ax_DeleteBody");
        // A body that kept something (not empty) stays beside the new one.
    }
    // The elements have already moved by now, so a numbering failure is just a warning and the new
    // body is still handed back.
    ax_SetCurrentBody(pzNew);
    if (ax_SetSequentialId() != 0)
        ax_Warn(acName, 0, "ax_SetSequentialId");
    if (ppzNew != nullptr)
        *ppzNew = pzNew;
    return 0;
}

} // namespace

// Looks at the body's own comp rep first, then at those declared equal to it. The text of the
// AX_CHECK condition shows up in the error log and a test looks for it word for word, so rewriting
// that expression changes visible behaviour.
int ax_FindBodyFirstPolygonRep(_AX_BODY* pzBody, KxmSmartPtr<KxmCompRep>* ppzPolygonRep)
{
    return KXU_GUARD_RC("ax_FindBodyFirstPolygonRep", 99, [&] {
        AX_CHECK(ppzPolygonRep != 0);
        // Cleared before the search, so -1 and a failure on the body both leave the caller with
        // null instead of an earlier value.
        ppzPolygonRep->Release();
        // Only a body record leads to a comp rep; another handle is never read as one.
        KxmSmartPtr<KxmCompRep> pzRep;
        if (pzBody == nullptr || pzBody->m_eTypeSelf != AX_TYPE_BODY || ax_GetBodyQox3CompRep(pzBody, &pzRep) != 0 ||
            pzRep.IsNull())
            AX_RAISE("ax_GetBodyQox3CompRep");
        if (pzRep->GetCompRepType() == KxmCompRep::POLYGON_REP_TYPE) {
            *ppzPolygonRep = pzRep;
            return 0;
        }
        std::vector<KxmSmartPtr<KxmCompRep>> vzEqual;
        pzRep->GetAllEqualCompRep(&vzEqual);
        for (const KxmSmartPtr<KxmCompRep>& pzEqual : vzEqual) {
            if (!pzEqual.IsNull() && pzEqual->GetCompRepType() == KxmCompRep::POLYGON_REP_TYPE) {
                *ppzPolygonRep = pzEqual;
                return 0;
            }
        }
        return -1;
    });
}

// Works in phases that match the codes: 1x reads the lists, 2x moves the top-level elements, 3x
// the body attributes, 4x the related attributes. An error ends the call where it stands, and
// elements moved before it stay in the destination.
int ax_MoveElementsFromBodyToBody2(_AX_BODY* pzFrom, _AX_BODY* pzTo, int bRelated)
{
    static const char* const acName = "ax_MoveElementsFromBodyToBody2";
    if (pzFrom == nullptr || pzTo == nullptr || pzFrom->m_eTypeSelf != AX_TYPE_BODY ||
        pzTo->m_eTypeSelf != AX_TYPE_BODY)
        return ax_Fail(acName, 11, "NULL pointer");
    if (pzFrom == pzTo)
        return 0;
    // The elements live in the comp rep of the body they join: a body whose
    // comp rep is gone takes none, and nothing leaves the source for it.
    KxmSmartPtr<KxmCompRep> pzToRep;
    if (ax_GetBodyQox3CompRep(pzTo, &pzToRep) != 0 || pzToRep.IsNull())
        return ax_Fail(acName, 22, "ax_GetBodyQox3CompRep");
    // Top-level elements and attributes are both copied into local arrays before the first detach,
    // because the loops below change the lists they were read from.
    std::vector<vuq::st_TopElement> vzTop;
    if (!vuq::st_GetBodyTopElements(pzFrom, &vzTop))
        return ax_Fail(acName, 11, "ax_GetBodyData");
    st_ElementArray zAttr;
    if (ax_GetBodyAllAttribute(pzFrom, zAttr.Count(), zAttr.Out()) != 0)
        return ax_Fail(acName, 12, "ax_GetBodyAllAttribute");
    for (const vuq::st_TopElement& zTop : vzTop) {
        // Between detach and attach the element belongs to neither body, which is why a failed
        // attach tries to return it to the source.
        if (ax_DetachElementFromGroup(pzFrom, zTop.pzElement) != 0)
            return ax_Fail(acName, 21, "ax_DetachElementFromGroup");
        if (ax_AttachElementToGroup(pzTo, zTop.pzElement) != 0) {
            // Back where it came from rather than in no body at all.
            if (ax_AttachElementToGroup(pzFrom, zTop.pzElement) != 0)
                ax_Warn(acName, 22, "ax_AttachElementToGroup");
            return ax_Fail(acName, 22, "ax_AttachElementToGroup");
        }
    }
    for (int i = 0; i < zAttr.Size(); ++i) {
        int fEmpty = 0;
        // Attributes are moved by hand: out of the source's list, to the end of the destination's,
        // then from one id table to the other.
        if (ax_RemoveFromList(zAttr[i], AX_LIST_BODY_ATTRIBUTE, &fEmpty) != 0)
            return ax_Fail(acName, 31, "ax_RemoveFromList");
        if (ax_PushBack(zAttr[i], pzTo, AX_LIST_BODY_ATTRIBUTE) != 0)
            return ax_Fail(acName, 32, "ax_PushBack");
        // The id tables follow the attribute.
        ax_DeleteElementFromIndexTable(pzFrom, zAttr[i]);
        // The attribute is already in the destination's list, so a failed table entry is a warning
        // and the loop goes on.
        if (ax_AddElementToIndexTable(pzTo, zAttr[i]) != 0)
            ax_Warn(acName, 32, "ax_AddElementToIndexTable");
    }
    // These attributes refer to the body itself, not to its elements, so the phases above do not
    // carry them. Combining needs this step because the source is deleted afterwards.
    if (bRelated) {
        st_ElementArray zRelated;
        if (ax_GetElmRelatedAttribute(pzFrom, -1, zRelated.Count(), zRelated.Out()) != 0)
            return ax_Fail(acName, 41, "ax_GetElmRelatedAttribute");
        for (int i = 0; i < zRelated.Size(); ++i) {
            int bFound = 0;
            if (ax_SeparateAttribute(pzFrom, zRelated[i], &bFound) != 0)
                return ax_Fail(acName, 42, "ax_SeparateAttribute");
            // Just a positive result stops the move here, whereas the separation above stops on
            // any nonzero one.
            if (ax_AttachAttribute(pzTo, zRelated[i]) > 0)
                return ax_Fail(acName, 43, "ax_AttachAttribute");
        }
    }
    return 0;
}

int ax_MoveElementsFromBodyToBody(_AX_BODY* pzFrom, _AX_BODY* pzTo)
{
    // Folds the detailed codes into 1; a caller that must tell them apart calls the variant with
    // the flag.
    if (ax_MoveElementsFromBodyToBody2(pzFrom, pzTo, 1) != 0)
        return ax_Fail("ax_MoveElementsFromBodyToBody", 1, "ax_MoveElementsFromBodyToBody2");
    return 0;
}

int ax_CombineBodies2(const char* acName2, int nBody, _AX_BODY* const* apzBody, int bInstanceTest, _AX_BODY** ppzNew)
{
    static const char* const acName = "ax_CombineBodies2";
    // Cleared first, so a caller can tell a quiet refusal from a real combination: both return 0,
    // but the refusal leaves null.
    if (ppzNew != nullptr)
        *ppzNew = nullptr;
    // A null array is accepted with a count of 0 and gives an empty vector.
    if (nBody < 0 || (nBody > 0 && apzBody == nullptr))
        return ax_Fail(acName, AX_CMB_RC_ARGUMENT, "NULL pointer");
    const std::vector<_AX_BODY*> vzBody(apzBody, apzBody + nBody);
    int iRc = 0;
    if (bInstanceTest) {
        for (_AX_BODY* pzBody : vzBody) {
            // Checked here as well as in st_CheckCombinable, because the instance lookup below
            // needs a real body record before that check has run.
            if (pzBody == nullptr || pzBody->m_eTypeSelf != AX_TYPE_BODY)
                return ax_Fail(acName, AX_CMB_RC_ARGUMENT, "invalid body");
            if ((iRc = st_IsPlaced(acName, pzBody)) != 0)
                return iRc > 0 ? iRc : 0;
        }
    } else if ((iRc = st_HasTopAssembly(acName)) != 0) {
        return iRc > 0 ? iRc : 0;
    }
    if (vzBody.empty())
        return 0;
    return st_Combine(acName, acName2, vzBody, ppzNew);
}

int ax_CombineBodies(const char* acName, int nBody, _AX_BODY* const* apzBody)
{
    return ax_CombineBodies2(acName, nBody, apzBody, 0, nullptr);
}

int ax_CombineAllBody2(int bSingleBody, const char* acName2, _AX_BODY* pzExclude, _AX_BODY** ppzNew)
{
    static const char* const acName = "ax_CombineAllBody2";
    if (ppzNew != nullptr)
        *ppzNew = nullptr;
    int iRc = st_HasTopAssembly(acName);
    if (iRc != 0)
        return iRc > 0 ? iRc : 0;
    st_ElementArray zAll;
    if (ax_GetModelAllBody(ax_GetModel(), zAll.Count(), zAll.Out()) != 0)
        return ax_Fail(acName, AX_CMB_RC_BODY_LIST, "ax_GetModelAllBody");
    std::vector<_AX_BODY*> vzBody;
    // Left out by handle, before the bodies are counted: two bodies with one excluded leave a size
    // of 1, which is enough for the single-body case below.
    for (int i = 0; i < zAll.Size(); ++i)
        if (st_BodyOf(zAll[i]) != pzExclude)
            vzBody.push_back(st_BodyOf(zAll[i]));
    if (vzBody.empty())
        return 0;
    // This shortcut bypasses st_Combine, so the body is not checked for being in memory, no
    // renumbering takes place and the current body stays as it is.
    if (bSingleBody && vzBody.size() == 1) {
        if (acName2 != nullptr && acName2[0] != '\0') {
            mox::KxmSmartPtr<mox::KxmBody> pzKxmBody;
            // A failed renaming is just a warning; the body is still returned with 0. The guard
            // turns a raise from SetBodyName into false.
            if (ax_GetBodyKxmBody(vzBody[0], &pzKxmBody) != 0 || pzKxmBody.IsNull() ||
                !KXU_GUARD_RC(acName, false, [&] {
                    pzKxmBody->SetBodyName(acName2);
                    return true;
                }))
                ax_Warn(acName, 0, "ax_SetBodyName");
        }
        if (ppzNew != nullptr)
            *ppzNew = vzBody[0];
        return 0;
    }
    return st_Combine(acName, acName2, vzBody, ppzNew);
}

int ax_CombineAllBody(const char* acName)
{
    return ax_CombineAllBody2(0, acName, nullptr, nullptr);
}
