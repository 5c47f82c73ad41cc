/*
 * Finds, creates and lists the log entity containers attached to format-3 element owners. The
 * legacy entry points first translate their element into a format-3 owner, then use the same
 * search or preparation as the format-3 ones. Preparation looks for a container first and attaches
 * a new one only if none is found, so repeated calls return the same container. Internal failures
 * are raised as exceptions, which the guard at each public entry turns into 99. A separate flag
 * for the status log shares the file but not the data.
 */
#include "vuq_env/environment/ax_HandleLogEntityContainer.h"

#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_env/environment/MogCreateObject.h"
#include "vuq_qox3/xml/KelLogEntityContainer.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmCompRep;
using mox::KxmComponent;
using mox::KxmElementOwner;
using mox::KxmSmartPtr;
using vuq::KelCompRepLogEntityContainer;
using vuq::KelDefaultLogEntityContainer;
using vuq::KelLogEntityContainer;

namespace {

// Process-wide and held as exactly 0 or 1, because the setter normalises its argument.
int s_iStatusLogEnabled = 1;

// The format-3 attribute owner that a legacy model, body or assembly stands for.
KxmSmartPtr<KxmElementOwner> st_AttrOwnerOf(AX_ELEMENT* pzOwner)
{
    KxmSmartPtr<KxmElementOwner> pzQox3Owner;
    // Raises instead of returning a code, so callers must run inside a guard; the callers in this
    // file do.
    if (::ax_GetAttrOwnerQox3AttributeOwner(pzOwner, &pzQox3Owner) != 0)
        AX_RAISE("ax_GetAttrOwnerQox3AttributeOwner");
    return pzQox3Owner;
}

// The default-container case of ax_PrepareElementOwnerLogEntityContainer.
int st_PrepareElementOwnerLogEntityContainer(const KxmSmartPtr<KxmElementOwner>& pzOwner,
                                             KxmSmartPtr<KelLogEntityContainer>* ppzContainer)
{
    // Has its own guard, so a failure here returns 99 and the caller raises again under its own
    // name, leaving a log entry at each level.
    return KXU_GUARD_RC("st_PrepareElementOwnerLogEntityContainer", 99, [&] {
        KXU_ASSERT(!pzOwner.IsNull());
        KXU_ASSERT(ppzContainer != 0);
        KxmSmartPtr<KelLogEntityContainer> pzContainer = KelLogEntityContainer::FindInstanceFor(pzOwner);
        if (pzContainer.IsNull()) {
            mox::KxmObjectFamily* pzFamily = pzOwner->GetObjectFamily();
            KXU_ASSERT(pzFamily != 0);
            // Declared with the concrete class, because no other argument tells MogCreateObject
            // what to create; it is then assigned to the base-class pointer for the common path.
            KxmSmartPtr<KelDefaultLogEntityContainer> pzNew;
            mox::MogCreateObject(pzNew, pzFamily);
            pzContainer = pzNew;
            KXU_ASSERT(!pzContainer.IsNull());
            // Attaching is what lets a later FindInstanceFor on this owner return the container;
            // without it each call would make another one.
            KelLogEntityContainer::AttachTo(pzContainer, pzOwner);
        }
        KXU_ASSERT(!pzContainer.IsNull());
        *ppzContainer = pzContainer;
        return 0;
    });
}

// The comp rep's container, which must be of the comp-rep kind.
KxmSmartPtr<KelCompRepLogEntityContainer> st_FindCompRepContainer(const KxmSmartPtr<KxmCompRep>& pzRep)
{
    // Stays null when the comp rep has no container, which callers take as "none yet" and not as a
    // failure.
    KxmSmartPtr<KelCompRepLogEntityContainer> pzResult;
    const KxmSmartPtr<KelLogEntityContainer> pzContainer = KelLogEntityContainer::FindInstanceFor(pzRep);
    if (!pzContainer.IsNull()) {
        // A container of another kind is not the comp rep's.
        if (!pzContainer.DynamicCast(pzResult))
            throw KxuRuntimeError("!pzContainer.IsNull()", __FILE__, __LINE__);
    }
    return pzResult;
}

} // namespace

int ax_FindCompRepLogEntityContainer(const KxmSmartPtr<KxmCompRep>& pzRep,
                                     KxmSmartPtr<KelCompRepLogEntityContainer>* ppzContainer)
{
    return KXU_GUARD_RC("ax_FindCompRepLogEntityContainer", 99, [&] {
        KXU_ASSERT(!pzRep.IsNull());
        KXU_ASSERT(ppzContainer != 0);
        *ppzContainer = st_FindCompRepContainer(pzRep);
        return 0;
    });
}

int ax_PrepareCompRepLogEntityContainer(const KxmSmartPtr<KxmCompRep>& pzRep,
                                        KxmSmartPtr<KelCompRepLogEntityContainer>* ppzContainer)
{
    return KXU_GUARD_RC("ax_PrepareCompRepLogEntityContainer", 99, [&] {
        KXU_ASSERT(!pzRep.IsNull());
        KXU_ASSERT(ppzContainer != 0);
        // Raises if the attached container is of the wrong kind, so such a container is neither
        // replaced nor joined by a second one.
        KxmSmartPtr<KelCompRepLogEntityContainer> pzContainer = st_FindCompRepContainer(pzRep);
        if (pzContainer.IsNull()) {
            mox::KxmObjectFamily* pzFamily = pzRep->GetObjectFamily();
            KXU_ASSERT(pzFamily != 0);
            // pzContainer already has the comp-rep type, so the new object is of the kind that
            // st_FindCompRepContainer accepts on the next call.
            mox::MogCreateObject(pzContainer, pzFamily);
            KXU_ASSERT(!pzContainer.IsNull());
            KelLogEntityContainer::AttachTo(pzContainer, pzRep);
        }
        *ppzContainer = pzContainer;
        return 0;
    });
}

int ax_PrepareElementOwnerLogEntityContainer(const KxmSmartPtr<KxmElementOwner>& pzOwner,
                                             KxmSmartPtr<KelLogEntityContainer>* ppzContainer)
{
    return KXU_GUARD_RC("ax_PrepareElementOwnerLogEntityContainer", 99, [&] {
        KXU_ASSERT(!pzOwner.IsNull());
        KxmSmartPtr<KelLogEntityContainer> pzContainer;
        KxmSmartPtr<KxmCompRep> pzRep;
        // The cast decides the container's kind: it succeeds only if the owner is a comp rep.
        // Sending a comp rep down the default path would attach a container that
        // st_FindCompRepContainer later rejects.
        if (pzOwner.DynamicCast(pzRep)) {
            KxmSmartPtr<KelCompRepLogEntityContainer> pzRepContainer;
            if (ax_PrepareCompRepLogEntityContainer(pzRep, &pzRepContainer) != 0)
                AX_RAISE("ax_PrepareCompRepLogEntityContainer");
            pzContainer = pzRepContainer;
        } else if (st_PrepareElementOwnerLogEntityContainer(pzOwner, &pzContainer) != 0) {
            AX_RAISE("st_PrepareElementOwnerLogEntityContainer");
        }
        KXU_ASSERT(!pzContainer.IsNull());
        // The container is made and attached even if the caller passes null, so the function can
        // be called for that effect alone.
        if (ppzContainer != nullptr)
            *ppzContainer = pzContainer;
        return 0;
    });
}

int ax_FindLogEntityContainerInOwner(AX_ELEMENT* pzOwner, KxmSmartPtr<KelLogEntityContainer>* ppzContainer)
{
    return KXU_GUARD_RC("ax_FindLogEntityContainerInOwner", 99, [&] {
        const KxmSmartPtr<KxmElementOwner> pzQox3Owner = st_AttrOwnerOf(pzOwner);
        // Searches without creating, and accepts either kind of container, as the result is the
        // base type. Finding none still returns 0, so callers must test the pointer and not just
        // the code.
        const KxmSmartPtr<KelLogEntityContainer> pzContainer = KelLogEntityContainer::FindInstanceFor(pzQox3Owner);
        if (ppzContainer != nullptr)
            *ppzContainer = pzContainer;
        return 0;
    });
}

int ax_PrepareLogEntityContainerInOwner(AX_ELEMENT* pzOwner, KxmSmartPtr<KelLogEntityContainer>* ppzContainer)
{
    return KXU_GUARD_RC("ax_PrepareLogEntityContainerInOwner", 99, [&] {
        const KxmSmartPtr<KxmElementOwner> pzQox3Owner = st_AttrOwnerOf(pzOwner);
        // ppzContainer is passed on unchecked because the called function accepts null.
        if (ax_PrepareElementOwnerLogEntityContainer(pzQox3Owner, ppzContainer) != 0)
            AX_RAISE("ax_PrepareElementOwnerLogEntityContainer");
        return 0;
    });
}

int ax_GetLogEntityContainerAll(_AX_MODEL* pzModel, std::vector<KxmSmartPtr<KelLogEntityContainer>>* pzContainers)
{
    return KXU_GUARD_RC("ax_GetLogEntityContainerAll", 99, [&] {
        KXU_ASSERT(pzContainers != 0);
        // Collected in a local and swapped in at the end, so that a failure halfway leaves the
        // caller's vector untouched.
        std::vector<KxmSmartPtr<KelLogEntityContainer>> vzAll;
        // Owners without a container are skipped, so the result holds no null entries and its
        // positions do not match those of the owners.
        auto fnAppend = [&](const KxmSmartPtr<KxmElementOwner>& pzOwner) {
            KxmSmartPtr<KelLogEntityContainer> pzContainer = KelLogEntityContainer::FindInstanceFor(pzOwner);
            if (!pzContainer.IsNull())
                vzAll.push_back(pzContainer);
        };

        // The model goes through the legacy lookup because it arrives as a legacy element;
        // components, trees and comp reps are format-3 owners already and use fnAppend directly.
        KxmSmartPtr<KelLogEntityContainer> pzModelContainer;
        if (ax_FindLogEntityContainerInOwner(pzModel, &pzModelContainer) != 0)
            AX_RAISE("ax_FindLogEntityContainerInOwner");
        if (!pzModelContainer.IsNull())
            vzAll.push_back(pzModelContainer);

        mox::KxmModelSessionPtr pzSession;
        if (ax_GetModelQox3Model(pzModel, &pzSession) != 0)
            AX_RAISE("ax_GetModelQox3Model");
        KXU_ASSERT(pzSession.Get() != nullptr);
        std::vector<KxmSmartPtr<KxmComponent>> vzComponent;
        // The component list fixes the order of the result: for a component with one tree and two
        // comp reps, up to four containers follow each other before the next component begins.
        pzSession->GetModel()->CollectAllComponentInModel(&vzComponent);
        for (const KxmSmartPtr<KxmComponent>& pzComponent : vzComponent) {
            fnAppend(pzComponent);
            // The scope holds the component's occurrence trees and comp reps in two separate
            // lists, so each list needs its own loop.
            const KxmSmartPtr<mox::KxmComponentScope> pzScope = pzComponent->GetComponentScope();
            for (const KxmSmartPtr<KxmElementOwner>& pzTree : pzScope->GetOccTreeRUHList().CollectMembers())
                fnAppend(pzTree);
            for (const KxmSmartPtr<KxmElementOwner>& pzRep : pzScope->GetCompRepRUHList().CollectMembers())
                fnAppend(pzRep);
        }
        // Replaces the earlier contents instead of appending; the old entries move to vzAll and
        // are released when it goes out of scope.
        pzContainers->swap(vzAll);
        return 0;
    });
}

int ax_SetStatusLogEnabled(int iFlag)
{
    // Any non-zero flag counts as on: 5 and -1 are both stored and returned as 1.
    s_iStatusLogEnabled = iFlag != 0 ? 1 : 0;
    return s_iStatusLogEnabled;
}

int ax_IsStatusLogEnabled()
{
    return s_iStatusLogEnabled;
}
