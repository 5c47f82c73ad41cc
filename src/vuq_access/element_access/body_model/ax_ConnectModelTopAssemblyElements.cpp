/*
 * Adds or removes generic relations between the session's model component and the model's top
 * elements. The four entry points fix the direction and the element set. One walker takes
 * assemblies and bodies from the roots of the top occurrence trees, the other takes bodies from
 * the model's body list, and both pass each element to one helper that looks for the relation
 * before changing it. Both walkers use the same body key, so a body connected by one is found
 * connected by the other, and either disconnect removes that relation. Exceptions from below end
 * in the guards of the entry points.
 */
#include "vuq_access/element_access/body_model/ax_ConnectModelTopAssemblyElements.h"

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_RecordAccessHelpers.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_assembly/KxmAssembly.h"
#include "mox_assembly/KxmBody.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/rep/KxmOccTreeScope.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

using mox::KxmSmartPtr;

namespace {

const char* const AX_UNDO_TOP_ASSEMBLY_KEY = "$VuqUndo/ModelTopAssembly";
const char* const AX_UNDO_TOP_BODY_KEY = "$VuqUndo/ModelTopBody";

// A failure code becomes an exception here, so a caller needs no code check; a null session is a
// separate case, which st_ForTopElements tests itself.
mox::KxmModelSessionPtr st_SessionOf(_AX_MODEL* pzModel)
{
    mox::KxmModelSessionPtr pzSession;
    if (ax_GetModelQox3Model(pzModel, &pzSession) != 0)
        AX_RAISE("ax_GetModelQox3Model");
    return pzSession;
}

void st_ConnectOrDisconnect(const char* acKey, const mox::KxmModelSessionPtr& pzModelSession,
                            const KxmSmartPtr<mox::KxmElement>& pzTopAssemblyElement, bool bConnect)
{
    KXU_ASSERT(!pzModelSession.IsNull());
    KXU_ASSERT(!pzTopAssemblyElement.IsNull());
    // An element without an object header gets one before the relation is looked up, whichever
    // direction was asked for.
    if (pzTopAssemblyElement->GetObjectHeader() == nullptr)
        mox::KxmObjectHeader::Create(pzTopAssemblyElement.Get(), false);
    const KxmSmartPtr<mox::KxmElement> pzModelComp(pzModelSession->GetModelComponent());
    KXU_ASSERT(!pzModelComp.IsNull());
    const int32_t iCode = pzModelComp->PrepareGruhMeaningCode(acKey);
    // This lookup makes repeated calls harmless: connecting with a relation present, or
    // disconnecting with none, matches neither branch below and leaves the relations as they are.
    const bool bConnected = pzModelComp->FindConnectingRelation(iCode, pzTopAssemblyElement) != nullptr;
    if (bConnect && !bConnected)
        pzModelComp->AddGruhPair(pzTopAssemblyElement, iCode, 0, true);
    else if (!bConnect && bConnected)
        pzModelComp->RemoveGruhPair(pzTopAssemblyElement, iCode);
}

void st_ForTopElements(_AX_MODEL* pzModel, bool bConnect)
{
    const mox::KxmModelSessionPtr pzSession = st_SessionOf(pzModel);
    // A model whose format-3 model was never made has no top trees.
    if (pzSession.IsNull() || pzSession->GetModel().IsNull())
        return;
    std::vector<KxmSmartPtr<mox::KxmOccTree>> vecTree;
    pzSession->GetModel()->CollectTopComponentOccTree(&vecTree);
    for (const KxmSmartPtr<mox::KxmOccTree>& pzTopOccTree : vecTree) {
        KXU_ASSERT(!pzTopOccTree.IsNull());
        const KxmSmartPtr<mox::KxmOccTreeScope> pzScope = pzTopOccTree->GetOccTreeScope();
        KXU_ASSERT(!pzScope.IsNull());
        const KxmSmartPtr<mox::KxmOccurrence> pzRoot = pzScope->GetRootOccurrence();
        // Assembly and body are looked up and tested separately, so a root may yield both, one or
        // neither, and a null result is just skipped.
        const KxmSmartPtr<mox::KxmAssembly> pzAssembly = mox::MogGetKxmAssemblyRelatedToOccurrence(pzRoot);
        if (!pzAssembly.IsNull())
            st_ConnectOrDisconnect(AX_UNDO_TOP_ASSEMBLY_KEY, pzSession, pzAssembly, bConnect);
        const KxmSmartPtr<mox::KxmBody> pzBody = mox::MogGetKxmBodyRelatedToOccurrence(pzRoot);
        if (!pzBody.IsNull())
            st_ConnectOrDisconnect(AX_UNDO_TOP_BODY_KEY, pzSession, pzBody, bConnect);
    }
}

void st_ForBodies(_AX_MODEL* pzModel, bool bConnect)
{
    int nBody = 0;
    st_access::ElementArray zBodies;
    if (ax_GetAllElement(pzModel, 31, &nBody, zBodies.Address()) != 0)
        AX_RAISE("ax_GetModelAllBody");
    for (int i = 0; i < nBody; ++i) {
        KxmSmartPtr<mox::KxmBody> pzKxmBody;
        // A body whose KxmBody cannot be fetched ends the walk; if that is the third of five, the
        // first two keep their change and the last two are not reached.
        if (ax_GetBodyKxmBody(reinterpret_cast<_AX_BODY*>(zBodies.At(i)), &pzKxmBody) != 0)
            AX_RAISE("ax_GetBodyKxmBody");
        st_ConnectOrDisconnect(AX_UNDO_TOP_BODY_KEY, st_SessionOf(pzModel), pzKxmBody, bConnect);
    }
}

} // namespace

int ax_ConnectModelTopAssemblyElementsForUndo(_AX_MODEL* pzModel)
{
    return KXU_GUARD_RC("ax_ConnectModelTopAssemblyElementsForUndo", 99, [&] {
        st_ForTopElements(pzModel, true);
        return 0;
    });
}

int ax_DisconnectModelTopAssemblyElementsForUndo(_AX_MODEL* pzModel)
{
    return KXU_GUARD_RC("ax_DisconnectModelTopAssemblyElementsForUndo", 99, [&] {
        st_ForTopElements(pzModel, false);
        return 0;
    });
}

int ax_ConnectModelBodyElementsForUndo(_AX_MODEL* pzModel)
{
    return KXU_GUARD_RC("ax_ConnectModelBodyElementsForUndo", 99, [&] {
        st_ForBodies(pzModel, true);
        return 0;
    });
}

int ax_DisconnectModelBodyElementsForUndo(_AX_MODEL* pzModel)
{
    return KXU_GUARD_RC("ax_DisconnectModelBodyElementsForUndo", 99, [&] {
        st_ForBodies(pzModel, false);
        return 0;
    });
}
