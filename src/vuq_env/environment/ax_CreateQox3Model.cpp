/*
 * Builds a ready-to-use object-model session in a fixed sequence: settle the class table, create
 * the session from it, add the kernel's own classes to that table, then register a plug-in with
 * the session's object family for each listed class. The class list, the table and the family are
 * tied together, since a class handled here needs its runtime class in the table and its plug-in
 * in the family. The session stays in a local until the last registration is done, so the caller
 * does not receive a half-equipped one.
 */
#include "vuq_env/environment/ax_CreateQox3Model.h"

#include "vuq_env/environment/KacQox2Element.h"
#include "vuq_env/environment/KevObjectPlugin.h"
#include "vuq_qox3/xml/KelLogEntityContainer.h"

#include "mox_assembly/KxmAsmInst.h"
#include "mox_assembly/KxmAssembly.h"
#include "mox_assembly/KxmBody.h"
#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/brep/KxmBrepTVertex.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/polygon/KxmMultiPoint.h"
#include "mox_model/polygon/KxmMultiPolyline.h"
#include "mox_model/polygon/KxmPolygonFace.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepEquality.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/rep/KxmOccTreeScope.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_model/scope/KxmAlienSelection.h"
#include "mox_model/scope/KxmAlienSelectionManager.h"
#include "mox_model/scope/KxmAssyElement.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmImportedElement.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_model/scope/KxmObjectPlugin.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuRefCount.h"

using namespace mox;

namespace {

// The classes that get the kernel's plug-ins, in registration order; the
// attribute class gets the attribute plug-in, every other the object plug-in.
KxmRuntimeClass* const* st_PluginClasses(int* pnClass)
{
    // Holds 41 entries; the function-local static outlives each call, which is why a bare pointer
    // to it can be returned. A class missing from this list gets no plug-in from
    // ax_CreateQox3Model, even if it is in the class table. The last three entries are the
    // kernel's own classes, which reach the table through the separate register calls.
    static KxmRuntimeClass* const s_apzClass[] = {
        KXM_RUNTIME_CLASS(KxmModel),
        KXM_RUNTIME_CLASS(KxmComponent),
        KXM_RUNTIME_CLASS(KxmCompRep),
        KXM_RUNTIME_CLASS(KxmOccTree),
        KXM_RUNTIME_CLASS(KxmOccurrence),
        KXM_RUNTIME_CLASS(KxmOccInst),
        KXM_RUNTIME_CLASS(KxmElementOwnerScope),
        KXM_RUNTIME_CLASS(KxmComponentScope),
        KXM_RUNTIME_CLASS(KxmOccTreeScope),
        KXM_RUNTIME_CLASS(KxmCompRepScope),
        KXM_RUNTIME_CLASS(KxmCompRepEquality),
        KXM_RUNTIME_CLASS(KxmImportedElement),
        KXM_RUNTIME_CLASS(KxmAssyElement),
        KXM_RUNTIME_CLASS(KxmElementAlias),
        KXM_RUNTIME_CLASS(KxmAlienSelection),
        KXM_RUNTIME_CLASS(KxmAlienSelectionManager),
        KXM_RUNTIME_CLASS(KxmPolygonVolume),
        KXM_RUNTIME_CLASS(KxmPolygonFace),
        KXM_RUNTIME_CLASS(KxmMultiPolyline),
        KXM_RUNTIME_CLASS(KxmMultiPoint),
        KXM_RUNTIME_CLASS(KxmBrepCurve),
        KXM_RUNTIME_CLASS(KxmBrepEdge),
        KXM_RUNTIME_CLASS(KxmBrepFace),
        KXM_RUNTIME_CLASS(KxmBrepLoop),
        KXM_RUNTIME_CLASS(KxmBrepPoint),
        KXM_RUNTIME_CLASS(KxmBrepShell),
        KXM_RUNTIME_CLASS(KxmBrepSurface),
        KXM_RUNTIME_CLASS(KxmBrepTEdge),
        KXM_RUNTIME_CLASS(KxmBrepTFace),
        KXM_RUNTIME_CLASS(KxmBrepTSurface),
        KXM_RUNTIME_CLASS(KxmBrepTVertex),
        KXM_RUNTIME_CLASS(KxmBrepUVGeom),
        KXM_RUNTIME_CLASS(KxmBrepVertex),
        KXM_RUNTIME_CLASS(KxmBrepVolume),
        KXM_RUNTIME_CLASS(KxmAttribute),
        KXM_RUNTIME_CLASS(KxmAssembly),
        KXM_RUNTIME_CLASS(KxmBody),
        KXM_RUNTIME_CLASS(KxmAsmInst),
        KXM_RUNTIME_CLASS(vuq::KacQox2Element),
        KXM_RUNTIME_CLASS(vuq::KelCompRepLogEntityContainer),
        KXM_RUNTIME_CLASS(vuq::KelDefaultLogEntityContainer),
    };
    *pnClass = static_cast<int>(sizeof(s_apzClass) / sizeof(s_apzClass[0]));
    // The count goes out through pnClass because the array decays to a pointer here and its size
    // is lost to the caller.
    return s_apzClass;
}

} // namespace

int ax_CreateQox3Model(KxmRuntimeClassTablePtr pzTable, KxmModelSessionPtr* ppzSession)
{
    return KXU_GUARD_RC("ax_CreateQox3Model", 99, [&] {
        KXU_ASSERT(ppzSession != nullptr);
        // A second counted handle: it takes either the caller's table or the new one, so the steps
        // below need not know which case applies, and it keeps a new table alive until the
        // function ends.
        KxmRuntimeClassTablePtr pzUsedTable = pzTable;
        if (pzUsedTable.IsNull()) {
            pzUsedTable = new KxmRuntimeClassTable;
            // The three assembly classes added after this call are registered one by one, in
            // addition to the set that this call registers. A caller's own table skips the whole
            // block, so nothing here fills gaps in it.
            KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzUsedTable);
            pzUsedTable->AddRuntimeClass(KXM_RUNTIME_CLASS(KxmAssembly));
            pzUsedTable->AddRuntimeClass(KXM_RUNTIME_CLASS(KxmBody));
            pzUsedTable->AddRuntimeClass(KXM_RUNTIME_CLASS(KxmAsmInst));
        }
        // The session is made from the table first, and the kernel's classes go into the same
        // table object afterwards. Both calls run for a caller's table too, so that table is
        // modified.
        KxmModelSessionPtr pzSession = KxmModelSession::CreateModel(pzUsedTable);
        vuq::ax_RegisterKacQox2ElementClass(pzUsedTable);
        vuq::ax_RegisterLogEntityContainerClasses(pzUsedTable);

        // A bare pointer obtained from the session; pzSession has to stay alive for as long as the
        // family is used below.
        KxmObjectFamily* pzFamily = pzSession->GetObjectFamily();
        KXU_ASSERT(pzFamily != nullptr);
        // The family counts its references to the plug-ins; these hold one
        // until every class has its plug-in.
        KxuRefCountPtr<KxmObjectPlugin> pzObjectPlugin(new vuq::KevObjectPlugin);
        // One instance of each plug-in serves all its classes, so a plug-in must not keep state
        // that belongs to a single class.
        KxuRefCountPtr<KxmObjectPlugin> pzAttributePlugin(new vuq::KevAttributePlugin);
        int nClass = 0;
        KxmRuntimeClass* const* apzClass = st_PluginClasses(&nClass);
        for (int i = 0; i < nClass; ++i) {
            // Runtime classes are compared by address, so only the exact KxmAttribute entry
            // matches, not a class derived from it. For i = 34 the entry is KxmAttribute and the
            // attribute plug-in is chosen; the other 40 entries take the object plug-in.
            KxmObjectPlugin* pzPlugin =
                apzClass[i] == KXM_RUNTIME_CLASS(KxmAttribute) ? pzAttributePlugin.Get() : pzObjectPlugin.Get();
            pzFamily->AddObjectPlugin(apzClass[i], pzPlugin);
        }
        *ppzSession = pzSession;
        return 0;
    });
}
