/*
 * Gathers the top trees of the model under one new assembly component without moving anything in
 * space. The entry point reads the trees, their placements and the new name first, and changes the
 * model only after that. It then builds the assembly, moves each old tree from the top to the new
 * root with its placement, and attaches the new tree last. Building the component is a function of
 * its own, which leaves the new tree unattached for the caller to place.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/q3_CreateOneTopAssembly.h"

#include "vuq_cleaner/model_cleanup/assembly_names/st_CurrentSession.h"
#include "vuq_element/annotation/KelEnumComponentType.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

using mox::KxmComponent;
using mox::KxmCompRep;
using mox::KxmOccInst;
using mox::KxmOccTree;
using mox::KxmSmartPtr;

const int ST_NAME_SIZE = 80;
enum { ST_MODE_NEEDED = 1, ST_MODE_ALWAYS = 2 };

// A top tree and the placement its model instance gave it.
struct TopTree {
    KxmSmartPtr<KxmOccTree> pzTree;
    // False when the tree had no top instance or the instance had no "$Xform"; adXform is read
    // only when this is true.
    bool bPlaced;
    double adXform[16];
};

}  // namespace

namespace vuq {

// The representation joins the component before a tree is created on it. The result is handed over
// only after the last check, so a failure leaves the caller's pointer as it was.
void st_CreateAssemblyComponent(KxmSmartPtr<KxmComponent>* ppzNew, const mox::KxmModelPtr& pzModel)
{
    KXU_GUARD("st_CreateAssemblyComponent", [&] {
        AX_CHECK(ppzNew != nullptr);
        AX_CHECK(! pzModel.IsNull());
        const KxmSmartPtr<KxmComponent> pzComponent = pzModel->CreateComponent(KEL_COMPONENT_TYPE_ASSEMBLY);
        AX_CHECK(! pzComponent.IsNull());
        const KxmSmartPtr<KxmCompRep> pzRep =
            mox::MogCreateObject<KxmCompRep>(pzModel->GetModelSession()->GetObjectFamily());
        AX_CHECK(! pzRep.IsNull());
        pzComponent->GetComponentScope()->AddRepresentation(pzRep);
        const KxmSmartPtr<KxmOccTree> pzTree = pzComponent->CreateOccTree(pzRep);
        AX_CHECK(! pzTree.IsNull() && ! pzTree->GetRootOccurrence().IsNull());
        *ppzNew = pzComponent;
    });
}

}  // namespace vuq

int q3_CreateOneTopAssembly(int iMode)
{
    return KXU_GUARD_RC("q3_CreateOneTopAssembly", 99, [&] {
        if (iMode != ST_MODE_NEEDED && iMode != ST_MODE_ALWAYS)
            return 0;
        const mox::KxmModelSessionPtr pzSession = st_CurrentSession();
        const mox::KxmModelPtr pzModel = pzSession->GetModel();
        AX_CHECK(! pzModel.IsNull());
        std::vector<KxmSmartPtr<KxmOccTree>> vzTree;
        std::vector<KxmSmartPtr<KxmOccInst>> vzInst;
        pzModel->CollectTopComponentOccTree(&vzTree);
        pzModel->CollectTopOccInst(&vzInst);
        // Tree i and instance i are used as a pair from here on, so lists of different length stop
        // the step before anything has changed.
        AX_CHECK(vzTree.size() == vzInst.size());
        // One top tree is already the wanted form in mode 1. Mode 2 goes on even with no tree and
        // then attaches an assembly without children.
        if (iMode == ST_MODE_NEEDED && vzTree.size() < 2)
            return 0;
        // Fetched before the first change to the model, so a failure here leaves the structure
        // untouched.
        char acName[ST_NAME_SIZE] = {0};
        if (ax_GetModelNewTopAssemblyName(ax_GetModel(), acName) != 0)
            AX_RAISE("ax_GetModelNewTopAssemblyName");
        // What the top instances place is read before they go with the
        // detachment, so that the world stays where it was.
        std::vector<TopTree> vzTop(vzTree.size());
        for (size_t i = 0; i < vzTree.size(); ++i) {
            vzTop[i].pzTree = vzTree[i];
            vzTop[i].bPlaced =
                !vzInst[i].IsNull() && vzInst[i]->GetTransformationProperty("$Xform", vzTop[i].adXform);
        }
        // Lets go of the top instances before their trees are detached; what is needed of them is
        // now in vzTop.
        vzInst.clear();
        KxmSmartPtr<KxmComponent> pzNew;
        vuq::st_CreateAssemblyComponent(&pzNew, pzModel);
        const KxmSmartPtr<KxmOccTree> pzNewTree = pzNew->GetFirstOccTree();
        AX_CHECK(! pzNewTree.IsNull());
        const auto pzRoot = pzNewTree->GetRootOccurrence();
        for (const TopTree& zTop : vzTop) {
            // The tree leaves the top before it becomes a child, otherwise its content would be
            // shown twice. The order of vzTop becomes the order of the children.
            pzModel->DetachOccTree(zTop.pzTree);
            const KxmSmartPtr<KxmOccInst> pzInst = pzRoot->AddChildOccurrenceFromOccTree(zTop.pzTree);
            AX_CHECK(! pzInst.IsNull());
            // A tree without a placement gets no "$Xform" either, so its absence is kept instead
            // of being turned into an identity matrix.
            if (zTop.bPlaced)
                pzInst->SetTransformationProperty("$Xform", zTop.adXform);
        }
        pzModel->AttachOccTree(pzNewTree);
        pzNew->SetTextProperty("$Name", acName);
        return 0;
    });
}
