/*
 * Reacts to model events so that data kept beside the model follows it. The listener is made
 * through a maker function registered during static initialisation. Copy and transform events
 * carry an owner's log entity container along, if it has one. Creation events report new
 * components and attributes to optional receivers, and attributes of model components are also
 * entered in the index table.
 */
#include "vuq_env/environment/KevEventListener.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_ModelQox3Entity.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_HandleLogEntityContainer.h"
#include "vuq_qox3/xml/KelLogEntityContainer.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_utility/base/KxuGuard.h"

namespace vuq {

using mox::KxmElementOwner;
using mox::KxmSmartPtr;

namespace {

// Every model record made from here on holds a KevEventListener. The maker
// is a plain pointer, set before any model can be allocated.
const bool s_bMakerInstalled = [] {
    // The constant exists so that this call runs during static initialisation.
    ax_SetModelEventListenerMaker(&KevEventListener::CreateForModel);
    return true;
}();

} // namespace

KevEventListener::~KevEventListener() = default;

// Hands out a bare pointer and keeps no record of it; deleting the listener is up to the receiver.
mox::KxmVuqElementOwnerEventListener* KevEventListener::CreateForModel()
{
    return new KevEventListener;
}

void KevEventListener::OnPostCopyAllAttribute(const KxmSmartPtr<KxmElementOwner>& pzSource,
                                              const KxmSmartPtr<KxmElementOwner>& pzDestination,
                                              mox::KxmElementMap* pzCopyMap)
{
    KXU_GUARD("KevEventListener::OnPostCopyAllAttribute", [&] {
        // A source without a container ends the copy here, before one is prepared for the
        // destination.
        const KxmSmartPtr<KelLogEntityContainer> pzSourceContainer = KelLogEntityContainer::FindInstanceFor(pzSource);
        if (pzSourceContainer.IsNull())
            return;
        KxmSmartPtr<KelLogEntityContainer> pzDestContainer;
        if (ax_PrepareElementOwnerLogEntityContainer(pzDestination, &pzDestContainer) != 0)
            AX_RAISE("ax_PrepareElementOwnerLogEntityContainer");
        KelLogEntityContainer::CopyErrorInfoFrom(pzDestContainer, pzSourceContainer, pzCopyMap);
    });
}

// An owner without a container has nothing to transform, and none is created for it.
void KevEventListener::OnPostTransformAllAttribute(const KxmSmartPtr<KxmElementOwner>& pzOwner, double dValue,
                                                   const double* adMatrix)
{
    KXU_GUARD("KevEventListener::OnPostTransformAllAttribute", [&] {
        const KxmSmartPtr<KelLogEntityContainer> pzContainer = KelLogEntityContainer::FindInstanceFor(pzOwner);
        if (!pzContainer.IsNull())
            KelLogEntityContainer::Transform(pzContainer, dValue, adMatrix);
    });
}

void KevEventListener::OnCreateComponent(int32_t /*iComponentNumber*/, const KxmSmartPtr<mox::KxmComponent>& pzComponent)
{
    KXU_GUARD("KevEventListener::OnCreateComponent", [&] {
        // Both receivers are optional. The callback runs first, so if it throws, the component is
        // not added to the list.
        if (m_zReaderOption.pfCreatedComponentCallback != nullptr)
            m_zReaderOption.pfCreatedComponentCallback(pzComponent.Get());
        if (m_pvzCreatedComponent != nullptr)
            m_pvzCreatedComponent->push_back(pzComponent);
    });
}

void KevEventListener::OnCreateComponentAttribute(const KxmSmartPtr<mox::KxmComponent>& pzComponent,
                                                  const KxmSmartPtr<mox::KxmAttribute>& pzAttribute)
{
    KXU_GUARD("KevEventListener::OnCreateComponentAttribute", [&] {
        KXU_ASSERT(!pzComponent.IsNull());
        // Attributes of other component types are ignored, and this is decided before the
        // attribute itself is checked for null.
        if (pzComponent->GetType() != mox::KXM_COMPONENT_TYPE_MODEL)
            return;
        KXU_ASSERT(!pzAttribute.IsNull());
        AX_ELEMENT* pzHandle = KelElementCast::GetQox2Attribute(pzAttribute);
        // The index is set to -1 before the element is entered, so the table does not meet it with
        // an earlier index.
        if (ax_setidx(pzHandle, -1) != 0)
            AX_RAISE("ax_setidx");
        if (ax_AddElementToIndexTable(ax_GetModel(), pzHandle) != 0)
            AX_RAISE("ax_AddElementToIndexTable");
        // Reached once both calls have succeeded, so the list holds attributes that are already in
        // the index table.
        if (m_pvzCreatedAttribute != nullptr)
            m_pvzCreatedAttribute->push_back(pzAttribute);
    });
}

} // namespace vuq
