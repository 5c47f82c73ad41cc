/*
 * Turns occurrence trees into body and assembly elements of the current model. One st_Converter
 * serves all trees of a call: ContentOf finds or makes the content of a component, NewAssembly
 * makes an assembly, and AddInstance calls ContentOf again for each child, so the recursion
 * follows the tree downwards. The converter's content map and id counter are shared by all trees,
 * which gives a component used in several of them a single content. Failures are thrown at any
 * depth and become 99 in the entry point.
 */
#include "vuq_element/ax_CnvOccTreeArrayToV2Assembly.h"

#include "vuq_access/ax_AssemblyData.h"
#include "vuq_access/ax_BodyData.h"
#include "vuq_access/ax_ElementType.h"
#include "vuq_access/ax_IndexTable.h"
#include "vuq_access/ax_ModelData.h"
#include "vuq_access/ax_Raise.h"
#include "vuq_env/ax_AllocateElement.h"
#include "vuq_env/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_assembly/KxmAsmInst.h"
#include "mox_assembly/KxmAssembly.h"
#include "mox_assembly/KxmBody.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"

#include <map>
#include <set>
#include <vector>

namespace {

// The object plug-in off while alive.
class st_PluginOff {
public:
    // Remembers the plug-in's state, so that one already off stays off afterwards. The plug-in may
    // be null, and then nothing is switched.
    explicit st_PluginOff(mox::KxmObjectPlugin* pzPlugin)
        : m_pzPlugin(pzPlugin), m_bSaved(pzPlugin != nullptr && pzPlugin->m_bEnabled)
    {
        if (m_pzPlugin != nullptr)
            m_pzPlugin->m_bEnabled = false;
    }
    // Runs also when an exception leaves the scope, so a failed link cannot leave the plug-in off.
    ~st_PluginOff()
    {
        if (m_pzPlugin != nullptr)
            m_pzPlugin->m_bEnabled = m_bSaved;
    }
    // A copy would write the saved state back a second time, at the wrong moment.
    st_PluginOff(const st_PluginOff&) = delete;
    st_PluginOff& operator=(const st_PluginOff&) = delete;

private:
    mox::KxmObjectPlugin* m_pzPlugin;
    bool m_bSaved;
};

// Lives for one conversion. Its map is keyed by the identity of the original component, not by the
// occurrence, so different occurrences of one component meet in the same entry.
class st_Converter {
public:
    explicit st_Converter(_AX_MODEL* pzModel) : m_pzModel(pzModel) {}

    // The content of the tree that the occurrence roots.
    AX_ELEMENT* ContentOf(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzRoot)
    {
        // Looks for a ready content from the cheapest source on: first what this conversion has
        // made, then the record linked to the component, and only then builds one.
        const mox::KxmSmartPtr<mox::KxmComponent> pzComponent = pzRoot->GetOriginalComponent();
        AX_CHECK(!pzComponent.IsNull());
        const auto it = m_mapContent.find(pzComponent.GetIdentity());
        if (it != m_mapContent.end())
            return it->second;
        // An assembly made by an earlier conversion is the component's
        // still: a second conversion makes no second structure.
        AX_ELEMENT* pzLinked = static_cast<AX_ELEMENT*>(pzComponent->GetElementLayerRecord());
        // The type is checked because only an assembly is taken over from the link; with another
        // record the content is worked out below.
        if (pzLinked != nullptr && pzLinked->m_eTypeSelf == AX_TYPE_ASSEMBLY) {
            m_mapContent[pzComponent.GetIdentity()] = pzLinked;
            return pzLinked;
        }
        // A tree that shows itself below its root has no content.
        if (!m_setInProgress.insert(pzComponent.GetIdentity()).second)
            AX_RAISE("cyclic occurrence tree");
        AX_ELEMENT* pzContent = nullptr;
        const mox::KxmSmartPtr<mox::KxmCompRep> pzRep = pzRoot->GetUsedRepresentation();
        // Only a B-rep representation leads to a body. A root without a representation, or with
        // one of another type, becomes an assembly, even if it then has no instances.
        if (!pzRep.IsNull() && pzRep->GetCompRepType() == mox::KxmCompRep::BREP_TYPE)
            pzContent = BodyOf(pzRep, pzRoot);
        else
            pzContent = NewAssembly(pzComponent, pzRoot);
        m_setInProgress.erase(pzComponent.GetIdentity());
        m_mapContent[pzComponent.GetIdentity()] = pzContent;
        return pzContent;
    }

private:
    // Makes no body: it takes the one the comp rep holds and raises when there is none.
    AX_ELEMENT* BodyOf(const mox::KxmSmartPtr<mox::KxmCompRep>& pzRep, const mox::KxmSmartPtr<mox::KxmOccurrence>& pzRoot)
    {
        _AX_BODY* pzBody = static_cast<_AX_BODY*>(pzRep->GetBodyForVuqInternalUse());
        if (pzBody == nullptr)
            AX_RAISE("a part without a body");
        // An instance places the body through the root of its tree.
        mox::KxmSmartPtr<mox::KxmBody> pzKxmBody;
        if (ax_GetBodyKxmBody(pzBody, &pzKxmBody) != 0 || pzKxmBody.IsNull())
            AX_RAISE("ax_GetBodyKxmBody");
        // The pair is set only when none exists, so an occurrence paired earlier is kept.
        if (pzKxmBody->GetPairOccurrence().IsNull())
            pzKxmBody->SetPairOccurrence(pzRoot);
        return reinterpret_cast<AX_ELEMENT*>(pzBody);
    }

    // Makes the assembly of a component and then its instances, one per child of the root. The
    // record is paired, linked, numbered and listed before the first child is visited, because
    // AddInstance needs an assembly that can take instances.
    AX_ELEMENT* NewAssembly(const mox::KxmSmartPtr<mox::KxmComponent>& pzComponent,
                            const mox::KxmSmartPtr<mox::KxmOccurrence>& pzRoot)
    {
        _AX_ASSEMBLY* pzAssembly = nullptr;
        if (ax_AllocateAssembly(&pzAssembly) != 0 || pzAssembly == nullptr)
            AX_RAISE("ax_AllocateAssembly");
        AX_ELEMENT* pzElement = reinterpret_cast<AX_ELEMENT*>(pzAssembly);
        if (ax_InitializeIndexTable(&pzAssembly->zAttrIndex) != 0)
            AX_RAISE("ax_InitializeIndexTable");
        mox::KxmSmartPtr<mox::KxmAssembly> pzKxmAssembly;
        if (ax_GetAssemblyKxmAssembly(pzAssembly, &pzKxmAssembly) != 0 || pzKxmAssembly.IsNull())
            AX_RAISE("ax_GetAssemblyKxmAssembly");
        pzKxmAssembly->SetPairOccurrence(pzRoot);
        // This link is what a later conversion finds in ContentOf, where it saves building the
        // component again.
        pzComponent->SetElementLayerRecord(pzAssembly);
        // The id is drawn before the assembly joins the model's list, so the scan for the highest
        // id does not meet the new, unnumbered record.
        if (ax_setidx(pzAssembly, NextAssemblyId()) != 0)
            AX_RAISE("ax_setidx");
        // Every new assembly starts as a top assembly; AddInstance takes it out again when it
        // turns out to be placed inside another.
        if (ax_PushBack(pzElement, reinterpret_cast<AX_ELEMENT*>(m_pzModel), AX_LIST_MODEL_ASSEMBLY) != 0)
            AX_RAISE("ax_PushBack");
        // The children are copied out first, so the loop does not depend on the live list while
        // instances are made and paired.
        std::vector<mox::KxmSmartPtr<mox::KxmOccInst>> vecInst;
        for (const auto& pzInst : pzRoot->GetChildOccInstList())
            vecInst.push_back(pzInst);
        for (const auto& pzInst : vecInst)
            AddInstance(pzElement, pzInst);
        return pzElement;
    }

    // Places one child in the assembly. The child's content is completed first, with all levels
    // below it, and only then is the instance allocated and linked to both sides.
    void AddInstance(AX_ELEMENT* pzAssembly, const mox::KxmSmartPtr<mox::KxmOccInst>& pzInst)
    {
        const mox::KxmSmartPtr<mox::KxmOccurrence> pzChild = pzInst->GetChildOccurrence();
        AX_CHECK(!pzChild.IsNull());
        // The content belongs to the original occurrence, so two children showing the same
        // component get two instances but one content.
        AX_ELEMENT* pzContent = ContentOf(pzChild->GetOriginalOccurrence());
        const bool bBody = pzContent->m_eTypeSelf == AX_TYPE_BODY;
        // A placed assembly is no top assembly.
        if (!bBody) {
            int fEmpty = 0;
            // The result is not looked at, since a component placed twice finds its assembly
            // already taken out the second time.
            ax_RemoveFromList(pzContent, AX_LIST_MODEL_ASSEMBLY, &fEmpty);
        }
        AX_ELEMENT* pzInstance = nullptr;
        if (ax_AllocateInstance(&pzInstance) != 0 || pzInstance == nullptr)
            AX_RAISE("ax_AllocateInstance");
        const mox::KxmSmartPtr<mox::KxmAsmInst> pzAsmInst(reinterpret_cast<mox::KxmObjectHeader*>(pzInstance));
        AX_CHECK(!pzAsmInst.IsNull());
        {
            // The occurrence instance exists: linking must not mirror the
            // instance into the tree a second time.
            const st_PluginOff zPluginOff(pzAsmInst->GetObjectPlugin());
            // The instance joins its owner first and its content second. The content's list
            // depends on its kind: bodies and assemblies keep their placing instances under
            // different list types.
            if (ax_PushBack(pzInstance, pzAssembly, AX_LIST_ASSEMBLY_ASMINST) != 0 ||
                ax_PushBack(pzInstance, pzContent,
                            bBody ? AX_LIST_BODY_ASMINST : AX_LIST_ASSEMBLY_TRANSFORMED_ASMINST) != 0)
                AX_RAISE("ax_PushBack");
        }
        // The placement and name are the occurrence instance's.
        pzAsmInst->SetPairOccInst(pzInst);
    }

    // Gives ids above all those in use. The first call scans the model's assemblies and later
    // calls only count on: with ids 3 and 7 present, the results are 8, 9 and so on. A model
    // without assemblies starts at 1.
    int32_t NextAssemblyId()
    {
        if (m_iLastAssemblyId < 0) {
            m_iLastAssemblyId = 0;
            int nAssembly = 0;
            AX_ELEMENT** apzAssembly = nullptr;
            if (ax_GetModelAllAssembly(m_pzModel, &nAssembly, &apzAssembly) == 0) {
                for (int i = 0; i < nAssembly; ++i) {
                    int32_t iId = 0;
                    // An assembly whose id cannot be read is passed over and does not stop the
                    // scan.
                    if (ax_getidx(apzAssembly[i], &iId) == 0 && iId > m_iLastAssemblyId)
                        m_iLastAssemblyId = iId;
                }
                // The array was handed over by the query and is released here; ax_free takes the
                // address of a void pointer, hence the extra variable.
                void* pv = apzAssembly;
                ax_free(&pv);
            }
        }
        return ++m_iLastAssemblyId;
    }

    _AX_MODEL* m_pzModel;
    std::map<const mox::KxmObjectHeader*, AX_ELEMENT*> m_mapContent;
    std::set<const mox::KxmObjectHeader*> m_setInProgress;
    // Below 0 means that the model has not been scanned yet; after the scan it is the last id
    // given out.
    int32_t m_iLastAssemblyId = -1;
};

} // namespace

// Both outputs are emptied before the first tree. When a tree fails, they keep the entries made so
// far, and the normalised list may be one longer, because the tree is stored before its content is
// made.
int ax_CnvOccTreeArrayToV2Assembly(const std::vector<mox::KxmSmartPtr<mox::KxmOccTree>>& vecOccTree,
                                   std::vector<mox::KxmSmartPtr<mox::KxmOccTree>>* pvecNormalizedTree,
                                   std::vector<AX_ELEMENT*>* pvecTopContent)
{
    return KXU_GUARD_RC("ax_CnvOccTreeArrayToV2Assembly", 99, [&] {
        AX_CHECK(pvecNormalizedTree != 0);
        AX_CHECK(pvecTopContent != 0);
        _AX_MODEL* pzModel = ax_GetModel();
        AX_CHECK(pzModel != 0);
        pvecNormalizedTree->clear();
        pvecTopContent->clear();
        st_Converter zConverter(pzModel);
        for (const mox::KxmSmartPtr<mox::KxmOccTree>& pzTree : vecOccTree) {
            AX_CHECK(!pzTree.IsNull());
            pvecNormalizedTree->push_back(pzTree);
            pvecTopContent->push_back(zConverter.ContentOf(pzTree->GetRootOccurrence()));
        }
        return 0;
    });
}
