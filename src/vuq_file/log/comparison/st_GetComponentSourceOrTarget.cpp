/*
 * Tells which side of a comparison an object belongs to and finds the tree id or body behind it. A
 * component's side is read from the assembly structure attribute that names it, a result
 * attribute's side from the caller's two sets of representations. The functions keep no shared
 * state, and each runs inside a guard that reports under the function's name. The functions with
 * an int result return AX_RKD_RC_EXCEPTION on failure, and they write their output last, so a
 * failed call leaves it unchanged; a null output pointer turns them into a plain check.
 */
#include "vuq_file/log/comparison/st_GetComponentSourceOrTarget.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_element/element_ops/assembly_compare/q3_GetGetDiffGroupFunc.h"
#include "vuq_file/log/comparison/ax_GetRkdAllAttribute.h"
#include "vuq_file/log/comparison/st_RkdLogFormat.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_utility/base/KxuGuard.h"

#include <string>
#include <vector>

using mox::KxmSmartPtr;

int st_GetComponentSourceOrTarget(const KxmSmartPtr<mox::KxmComponent>& pzComponent, int* pbIsSource)
{
    return KXU_GUARD_RC("st_GetComponentSourceOrTarget", static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        KXU_ASSERT(!pzComponent.IsNull());
        std::vector<KxmSmartPtr<mox::KxmAttribute>> apzAttr;
        if (st_GetAsmStructAttr(apzAttr) != 0)
            KXU_THROW("st_GetAsmStructAttr");
        std::string strModelId;
        int nFound = 0;
        for (const KxmSmartPtr<mox::KxmAttribute>& pzAttr : apzAttr) {
            if (pzAttr.IsNull())
                KXU_THROW("pzAttr.IsNull()");
            int32_t nElem = 0;
            std::vector<KxmSmartPtr<mox::KxmElement>> apzElem;
            // A match needs exactly one main element, and it must be this very object, compared by
            // address. An attribute that lists the component together with others is passed over.
            if (!pzAttr->GetElementPropertyAsElement("KRK_MAIN_ELEM", &nElem, &apzElem) || apzElem.size() != 1 ||
                apzElem[0].Get() != static_cast<mox::KxmElement*>(pzComponent.Get()))
                continue;
            std::string strText;
            // An attribute without the model id text is not counted, so it can neither answer the
            // question nor cause the duplicate error.
            if (!pzAttr->GetTextProperty("KRK_DIFF_MODEL_ID", &strText))
                continue;
            // The second match throws even when both texts name the same side.
            if (++nFound > 1)
                KXU_THROW("more than 2 information found");
            strModelId = strText;
        }
        // The comparison is case sensitive, so "source" fails just as a missing attribute does.
        if (nFound == 0 || (strModelId != "Source" && strModelId != "Target"))
            KXU_THROW("could not identify component source or target.");
        if (pbIsSource != nullptr)
            *pbIsSource = strModelId == "Source" ? 1 : 0;
        return 0;
    });
}

int st_GetRkdAttrSourceOrTarget(const KxmSmartPtr<mox::KxmAttribute>& pzAttr, const RkdElemSet& setSourceRep,
                                const RkdElemSet& setTargetRep, int* pbIsSource)
{
    return KXU_GUARD_RC("st_GetRkdAttrSourceOrTarget", static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        KXU_ASSERT(!pzAttr.IsNull());
        KxmSmartPtr<mox::KxmCompRep> pzRep;
        pzAttr->GetElementOwner().DynamicCast(pzRep);
        // An attribute owned by something other than a comp rep, such as an occurrence tree, ends
        // here.
        KXU_ASSERT(!pzRep.IsNull());
        const KxmSmartPtr<mox::KxmElement> pzKey(pzRep);
        // -1 stands for "in neither set". The source set is asked first, so a representation found
        // in both counts as source.
        int bIsSource = -1;
        if (setSourceRep.count(pzKey) != 0)
            bIsSource = 1;
        else if (setTargetRep.count(pzKey) != 0)
            bIsSource = 0;
        KXU_ASSERT(bIsSource != -1);
        if (pbIsSource != nullptr)
            *pbIsSource = bIsSource;
        return 0;
    });
}

int st_GetElementComponentId(const KxmSmartPtr<mox::KxmElement>& pzElem, const char** pacTreeId)
{
    return KXU_GUARD_RC("st_GetElementComponentId", static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        KXU_ASSERT(!pzElem.IsNull() && "pzElem");
        KxmSmartPtr<mox::KxmElementOwner> pzOwner = pzElem->GetElementOwner();
        KxmSmartPtr<mox::KxmCompRep> pzRep;
        KxmSmartPtr<mox::KxmOccTree> pzTree;
        // The object the tree-id function is asked about: the component of
        // a comp rep, the root occurrence of a tree, else the owner itself.
        KxmSmartPtr<mox::KxmElement> pzComponent;
        if (pzOwner.DynamicCast(pzRep))
            pzComponent = pzRep->GetOwnerComponent();
        else if (pzOwner.DynamicCast(pzTree))
            pzComponent = pzTree->GetRootOccurrence();
        else
            pzComponent = pzOwner;
        // A comp rep without a component or a tree without a root occurrence fails here, even when
        // the caller did not ask for the id.
        KXU_ASSERT(!pzComponent.IsNull());
        if (pacTreeId != nullptr) {
            // The function pointer is fetched only when the id is wanted, so a call with a null
            // pacTreeId does not depend on one being available.
            Q3_GET_DIFF_TREE_ID_FUNC pfnGetDiffTreeID = q3_GetGetDiffTreeIDFunc();
            KXU_ASSERT(pfnGetDiffTreeID != 0);
            *pacTreeId = pfnGetDiffTreeID(pzComponent.Get());
        }
        return 0;
    });
}

_AX_BODY* st_GetOccurrenceRelatedBody(const KxmSmartPtr<mox::KxmOccurrence>& pzOcc)
{
    return KXU_GUARD("st_GetOccurrenceRelatedBody", [&]() -> _AX_BODY* {
        KXU_ASSERT(!pzOcc.IsNull());
        KxmSmartPtr<mox::KxmCompRep> pzRep = pzOcc->GetUsedRepresentation();
        if (pzRep.IsNull())
            return nullptr;
        // The occurrence's own representation has priority; equal ones are searched only when it
        // has no body, and the first hit in list order wins.
        if (_AX_BODY* pzBody = vuq::KelElementCast::GetQox2Body(pzRep))
            return pzBody;
        std::vector<KxmSmartPtr<mox::KxmCompRep>> apzEqual;
        pzRep->GetAllEqualCompRep(&apzEqual);
        for (const KxmSmartPtr<mox::KxmCompRep>& pzEqual : apzEqual)
            if (_AX_BODY* pzBody = vuq::KelElementCast::GetQox2Body(pzEqual))
                return pzBody;
        return nullptr;
    });
}
