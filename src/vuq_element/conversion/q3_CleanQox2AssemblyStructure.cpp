/*
 * Takes the version-2 assembly structure out of the current model. q3_CleanQox2AssemblyStructure
 * switches off the plug-in sync, has st_CleanForAssembly cut the links of each assembly, frees all
 * assemblies at once, and then runs st_CleanForBody over the part components. Links are cut before
 * the elements they point to are freed, so that components do not keep pointers to freed records.
 * Both helpers turn exceptions into a return code, which lets the loops go on after a failing
 * element.
 */
#include "vuq_element/conversion/q3_CleanQox2AssemblyStructure.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/element_access/body_model/ax_GetAllAssembly.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/ax_SetAssemblyData.h"
#include "vuq_element/element_ops/assembly_compare/KelObjectPluginSyncOff.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_assembly/KxmAssembly.h"
#include "mox_assembly/KxmBody.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/object/KxmRuntimeClass.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

int st_CleanForAssembly(AX_ELEMENT* pzAssembly)
{
    return KXU_GUARD_RC("st_CleanForAssembly", 99, [&] {
        _AX_ASSEMBLY* pz = reinterpret_cast<_AX_ASSEMBLY*>(pzAssembly);
        mox::KxmSmartPtr<mox::KxmComponent> pzComp;
        if (ax_GetAssemblyQox3Component(pz, &pzComp) != 0)
            AX_RAISE("ax_GetAssemblyQox3Component");
        // The component outlives the assembly, and its plain pointer to the assembly would dangle
        // after the freeing.
        if (!pzComp.IsNull())
            pzComp->SetElementLayerRecord(nullptr);
        // An empty smart pointer clears the link to the occurrence.
        if (ax_SetAssemblyQox3Occurrence(pz, mox::KxmSmartPtr<mox::KxmOccurrence>()) != 0)
            AX_RAISE("ax_SetAssemblyQox3Occurrence");
        return 0;
    });
}

// Starts from the component and reaches the body through the element layer record. A null
// component raises and gives 99.
int st_CleanForBody(const mox::KxmSmartPtr<mox::KxmComponent>& pzComp)
{
    return KXU_GUARD_RC("st_CleanForBody", 99, [&] {
        AX_CHECK(!pzComp.IsNull());
        AX_ELEMENT* pzContent = static_cast<AX_ELEMENT*>(pzComp->GetElementLayerRecord());
        if (pzContent == nullptr)
            return 0;
        char cType = 0;
        if (ax_GetElementType(pzContent, &cType) != 0)
            AX_RAISE("ax_GetElementType");
        // The record is an untyped pointer and may be another kind of element, such as an
        // assembly; the cast to a body below is valid only after this test.
        if (static_cast<unsigned char>(cType) != AX_TYPE_BODY)
            return 0;
        _AX_BODY* pzBody = reinterpret_cast<_AX_BODY*>(pzContent);
        mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
        // Fetched once and held, because the representation's type is still needed after the links
        // are cut.
        if (ax_GetBodyQox3CompRep(pzBody, &pzRep) != 0)
            AX_RAISE("ax_GetBodyQox3CompRep");
        if (!pzRep.IsNull()) {
            const mox::KxmSmartPtr<mox::KxmComponent> pzOwner = pzRep->GetOwnerComponent();
            if (!pzOwner.IsNull())
                pzOwner->SetElementLayerRecord(nullptr);
        }
        if (ax_SetBodyQox3Occurrence(pzBody, mox::KxmSmartPtr<mox::KxmOccurrence>()) != 0)
            AX_RAISE("ax_SetBodyQox3Occurrence");
        // A body without a representation is kept, like one with a B-rep. For the others the
        // representation is unlinked first, so that deleting the body finds none attached.
        if (!pzRep.IsNull() && pzRep->GetCompRepType() != mox::KxmCompRep::BREP_TYPE) {
            if (ax_SetBodyQox3CompRep(pzBody, mox::KxmSmartPtr<mox::KxmCompRep>()) != 0)
                AX_RAISE("ax_SetBodyQox3CompRep");
            if (ax_DeleteQox2Body(&pzBody) != 0)
                AX_RAISE("ax_DeleteQox2Body");
        }
        return 0;
    });
}

int q3_CleanQox2AssemblyStructure()
{
    static const char* const acName = "q3_CleanQox2AssemblyStructure";
    return KXU_GUARD_RC(acName, 99, [&] {
        mox::KxmModelSession* pzSession = nullptr;
        if (q3_GetModel(ax_GetModel(), &pzSession) != 0 || pzSession == nullptr)
            AX_RAISE("q3_GetModel");
        // Freeing the version-2 elements must leave the occurrence trees,
        // components and representations as they are.
        mox::KxmObjectFamily* pzFamily = pzSession->GetObjectFamily();
        // The two locals give the switches back when the function is left, also by an exception,
        // so they must live until the last body is done.
        const vuq::KelObjectPluginSyncOff zAssemblyOff(pzFamily->GetObjectPlugin(KXM_RUNTIME_CLASS(mox::KxmAssembly)));
        const vuq::KelObjectPluginSyncOff zBodyOff(pzFamily->GetObjectPlugin(KXM_RUNTIME_CLASS(mox::KxmBody)));
        int nAssembly = 0;
        AX_ELEMENT** apzAssembly = nullptr;
        if (ax_GetAllAssembly(&nAssembly, &apzAssembly) != 0)
            AX_RAISE("ax_GetAllAssembly");
        struct Freer {
            // Frees only the array of pointers; the assemblies themselves go through
            // ax_FreeAllQox2Assemblies.
            AX_ELEMENT*** ppapz;
            ~Freer()
            {
                void* pv = *ppapz;
                ax_free(&pv);
            }
        } zFreer{&apzAssembly};
        // Has to run before the freeing below, while the assembly records can still be read.
        for (int i = 0; i < nAssembly; ++i)
            st_CleanForAssembly(apzAssembly[i]);
        if (ax_FreeAllQox2Assemblies() != 0)
            AX_RAISE("ax_FreeAllQox2Assemblies");
        std::vector<mox::KxmSmartPtr<mox::KxmComponent>> vpzComp;
        // The vector holds its own references, so deleting bodies in the loop does not disturb the
        // iteration.
        pzSession->GetModel()->CollectAllComponentInModel(&vpzComp);
        for (const mox::KxmSmartPtr<mox::KxmComponent>& pzComp : vpzComp) {
            if (pzComp.IsNull() || pzComp->GetType() != 3)
                continue;
            const int iRc = st_CleanForBody(pzComp);
            // A failing part is recorded and the loop goes on; the function still returns 0.
            if (iRc != 0)
                ax_ErrorClear(acName, iRc, "st_CleanForBody", __FILE__, __LINE__);
        }
        return 0;
    });
}
