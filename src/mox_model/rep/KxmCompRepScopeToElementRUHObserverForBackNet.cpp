/*
 * Passes joins and leaves of a back-net list on to the plug-in of the element concerned. Both
 * callbacks ask KxmCompRepBackNetNode for the element's kind and call the plug-in operation for
 * that kind. A flag per thread, set while a MoveGuard lives, mutes the joins; the leaves do not
 * look at it.
 */
#include "mox_model/rep/KxmCompRepScopeToElementRUHObserverForBackNet.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/rep/KxmCompRepBackNetNode.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

namespace {

// One flag per thread, so a move on one thread does not silence joins on another.
thread_local bool t_bMovingWithinList = false;

} // namespace

// Keeps the value found, which is true when another guard is already alive on the thread.
KxmCompRepScopeToElementRUHObserverForBackNet::MoveGuard::MoveGuard() : m_bOuter(t_bMovingWithinList)
{
    t_bMovingWithinList = true;
}

KxmCompRepScopeToElementRUHObserverForBackNet::MoveGuard::~MoveGuard()
{
    // Restoring the old value instead of writing false lets guards nest: when an inner one ends,
    // the flag stays true until the outer one ends.
    t_bMovingWithinList = m_bOuter;
}

void KxmCompRepScopeToElementRUHObserverForBackNet::OnPostAttach(KxmCompRepScope*, KxmElement* pElement)
{
    KXU_GUARD("KxmCompRepScopeToElementRUHObserverForBackNet::OnPostAttach", [&] {
        KXU_ASSERT(pElement != NULL);
        // The null check comes first, so a null element throws even during a move.
        if (t_bMovingWithinList)
            return;
        const KxmSmartPtr<KxmElement> pzElement(pElement);
        KxmObjectPlugin* pPlugin = pElement->GetObjectPlugin();
        switch (KxmCompRepBackNetNode::GetKindOf(pElement)) {
        case KXM_COMP_REP_VOLUME: pPlugin->OnPostAttachVolumeToCompRep(pzElement); break;
        case KXM_COMP_REP_SHELL: pPlugin->OnPostAttachShellToCompRep(pzElement); break;
        case KXM_COMP_REP_FACE: pPlugin->OnPostAttachFaceToCompRep(pzElement); break;
        case KXM_COMP_REP_TSURFACE: pPlugin->OnPostAttachTSurfaceToCompRep(pzElement); break;
        case KXM_COMP_REP_LOOP: pPlugin->OnPostAttachLoopToCompRep(pzElement); break;
        case KXM_COMP_REP_EDGE: pPlugin->OnPostAttachEdgeToCompRep(pzElement); break;
        case KXM_COMP_REP_VERTEX: pPlugin->OnPostAttachVertexToCompRep(pzElement); break;
        // Reached for a kind outside the seven above; the guard's name is that of the callback.
        default: KXU_THROW("KxmIsBackNetKind(eKind)");
        }
    });
}

// Runs while the element is still linked, and needs a case for the same seven kinds as
// OnPostAttach.
void KxmCompRepScopeToElementRUHObserverForBackNet::OnPreDetach(KxmElement* pElement)
{
    KXU_GUARD("KxmCompRepScopeToElementRUHObserverForBackNet::OnPreDetach", [&] {
        KXU_ASSERT(pElement != NULL);
        const KxmSmartPtr<KxmElement> pzElement(pElement);
        KxmObjectPlugin* pPlugin = pElement->GetObjectPlugin();
        switch (KxmCompRepBackNetNode::GetKindOf(pElement)) {
        case KXM_COMP_REP_VOLUME: pPlugin->OnPreDetachVolumeFromCompRep(pzElement); break;
        case KXM_COMP_REP_SHELL: pPlugin->OnPreDetachShellFromCompRep(pzElement); break;
        case KXM_COMP_REP_FACE: pPlugin->OnPreDetachFaceFromCompRep(pzElement); break;
        case KXM_COMP_REP_TSURFACE: pPlugin->OnPreDetachTSurfaceFromCompRep(pzElement); break;
        case KXM_COMP_REP_LOOP: pPlugin->OnPreDetachLoopFromCompRep(pzElement); break;
        case KXM_COMP_REP_EDGE: pPlugin->OnPreDetachEdgeFromCompRep(pzElement); break;
        case KXM_COMP_REP_VERTEX: pPlugin->OnPreDetachVertexFromCompRep(pzElement); break;
        default: KXU_THROW("KxmIsBackNetKind(eKind)");
        }
    });
}

} // namespace mox
