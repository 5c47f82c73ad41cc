/*
 * Gives names to nameless components and instances in two stages. A sole top component is first
 * offered the base name of the native file, then a pass over the model's components numbers what
 * is still nameless. The order matters: numbering first would give the top a NAMELESS_ASSEMBLY
 * name, and the file name would no longer be used.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/q3_AvoidNamelessObject.h"

#include "vuq_cleaner/model_cleanup/assembly_names/st_CurrentSession.h"
#include "vuq_cleaner/model_cleanup/assembly_names/st_NameRules.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/file/KxuFilePath.h"

#include <string>
#include <vector>

using mox::KxmComponent;
using mox::KxmOccInst;
using mox::KxmOccTree;
using mox::KxmOccurrence;
using mox::KxmSmartPtr;
using namespace st_names;

namespace {

// The file part of the model component's "$NFName" without its extension;
// empty when there is none. Not cut: the format-3 form has no limit here.
std::string st_GetNativeFileNameOfModel(const mox::KxmModelSessionPtr& pzSession)
{
    return KXU_GUARD("st_GetNativeFileNameOfModel", [&] {
        const KxmSmartPtr<mox::KxmElementOwner> pzModelComp = pzSession->GetModelComponent();
        AX_CHECK(!pzModelComp.IsNull());
        std::string strFile;
        if (!pzModelComp->GetTextProperty("$NFName", &strFile) || strFile.empty())
            return std::string();
        // Only the last extension goes: "gear_box.prt.1" gives "gear_box.prt". A path that ends in
        // a separator has no file part and gives an empty name.
        KxuFilePath zName(KxuFilePath(strFile).GetFileName());
        return static_cast<std::string>(zName.ReplaceExtension(""));
    });
}

// Acts only with exactly one top tree, since one file name cannot tell several tops apart. An
// existing name is kept, and an empty base name writes nothing, which leaves the top to the
// numbering.
void st_SetOriginalNameToTop(const mox::KxmModelSessionPtr& pzSession)
{
    KXU_GUARD("st_SetOriginalNameToTop", [&] {
        std::vector<KxmSmartPtr<KxmOccTree>> vzTop;
        pzSession->GetModel()->CollectTopComponentOccTree(&vzTop);
        if (vzTop.size() != 1)
            return;
        const KxmSmartPtr<KxmComponent> pzComp = vzTop[0]->GetOwnerComponent();
        AX_CHECK(!pzComp.IsNull());
        if (!st_IsNameEmpty(pzComp.Get()))
            return;
        const std::string strBase = st_GetNativeFileNameOfModel(pzSession);
        if (!strBase.empty())
            pzComp->SetTextProperty("$Name", strBase);
    });
}

// The counter belongs to the caller and moves only when a name is given, so named elements leave
// no gaps in the numbers.
void st_SetNameForNamelessElement(mox::KxmElement* pzElement, const char* pcBaseName, int* pnNamelessElement)
{
    KXU_GUARD("st_SetNameForNamelessElement", [&] {
        AX_CHECK(pzElement != 0);
        AX_CHECK(pcBaseName != 0);
        AX_CHECK(pnNamelessElement != 0);
        if (!st_IsNameEmpty(pzElement))
            return;
        ++*pnNamelessElement;
        pzElement->SetTextProperty("$Name", std::string(pcBaseName) + "_" + std::to_string(*pnNamelessElement));
    });
}

} // namespace

int q3_AvoidNamelessObject()
{
    return KXU_GUARD_RC("q3_AvoidNamelessObject", 99, [&] {
        const mox::KxmModelSessionPtr pzSession = st_CurrentSession();
        st_SetOriginalNameToTop(pzSession);
        std::vector<KxmSmartPtr<KxmComponent>> vzComp;
        pzSession->GetModel()->CollectAllComponentInModel(&vzComp);
        // Declared outside the loop, so instance numbers run on from one assembly to the next
        // instead of restarting at 1.
        int nPart = 0, nAssembly = 0, nInstance = 0;
        for (const KxmSmartPtr<KxmComponent>& pzComp : vzComp) {
            if (pzComp.IsNull())
                continue;
            const int32_t eType = pzComp->GetType();
            // A part takes only its own name; components that are neither part nor assembly are
            // skipped below.
            if (st_IsPartType(eType)) {
                st_SetNameForNamelessElement(pzComp.Get(), "NAMELESS_PART", &nPart);
                continue;
            }
            if (!st_IsAssemblyType(eType))
                continue;
            st_SetNameForNamelessElement(pzComp.Get(), "NAMELESS_ASSEMBLY", &nAssembly);
            // Only the direct children of each tree's root occurrence are named here.
            for (const KxmSmartPtr<KxmOccTree>& pzTree : st_ScopeTrees(pzComp)) {
                const KxmSmartPtr<KxmOccurrence> pzRootOcc = pzTree->GetRootOccurrence();
                AX_CHECK(!pzRootOcc.IsNull());
                // The children are gathered first, so no name is written while the child list is
                // being iterated.
                std::vector<KxmSmartPtr<KxmOccInst>> vzInst;
                for (const KxmSmartPtr<KxmOccInst>& pzInst : pzRootOcc->GetChildOccInstList())
                    vzInst.push_back(pzInst);
                for (const KxmSmartPtr<KxmOccInst>& pzInst : vzInst)
                    st_SetNameForNamelessElement(pzInst.Get(), "NAMELESS_INSTANCE", &nInstance);
            }
        }
        return 0;
    });
}
