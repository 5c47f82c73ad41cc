/*
 * Stores the B-rep of a comp rep in an object archive and loads it back through
 * KelMoxCompRepSerializer. Loading has a second step: the members of seven topology lists in the
 * comp rep's scope are entered in the index table of its body. The body must therefore exist
 * before the load starts. Each function runs inside a guard that carries its name.
 */
#include "vuq_element/KelMoxSerializer.h"

#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/KelElementCast.h"
#include "vuq_access/ax_IndexTable.h"
#include "vuq_qox3/KelMoxCompRepSerializer.h"

namespace vuq {

void KelMoxSerializer::StoreBrepByMoxSerialize(mox::KxuFile* pzFile, const mox::KxmCompRepPtr& pzBrep,
                                               const KutVersionInfo& zVersion)
{
    KXU_GUARD("KelMoxSerializer::StoreBrepByMoxSerialize", [&] {
        KXU_ASSERT(pzFile != 0);
        KXU_ASSERT(!pzBrep.IsNull());
        KelMoxCompRepSerializer::StoreCompRepByMoxSerialize(pzFile, pzBrep, zVersion);
    });
}

void KelMoxSerializer::LoadBrepByMoxSerialize(mox::KxuFile* pzFile, const mox::KxmCompRepPtr& pzBrep,
                                              mox::KelQox3XmlReader* pzReader, const KutVersionInfo& zVersion)
{
    KXU_GUARD("KelMoxSerializer::LoadBrepByMoxSerialize", [&] {
        KXU_ASSERT(pzFile != 0);
        KXU_ASSERT(!pzBrep.IsNull());
        // The body is looked up before anything is read, so a comp rep without one is refused
        // while the archive and the scope are still untouched.
        _AX_BODY* pzBody = KelElementCast::GetQox2Body(pzBrep);
        KXU_ASSERT(pzBody != 0);
        KelMoxCompRepSerializer::LoadCompRepByMoxSerialize(pzFile, pzBrep, pzReader, zVersion);
        // The body's lists are the scope's; its id tables learn the elements.
        const mox::KxmSmartPtr<mox::KxmCompRepScope> pzScope = pzBrep->GetCompRepScope();
        // The loop walks pointers to the scope's own lists, so no list is copied; pzScope holds
        // the scope for as long as they are used.
        for (const mox::KxmCompRepBackNetListRUH* pzList :
             {&pzScope->GetVertexList(), &pzScope->GetEdgeList(), &pzScope->GetTSurfaceList(), &pzScope->GetLoopList(),
              &pzScope->GetFaceList(), &pzScope->GetShellList(), &pzScope->GetVolumeList()}) {
            for (const auto& pzElement : pzList->CollectMembers()) {
                // A result other than 0 ends the load with an exception, so a normal return means
                // that every collected member was entered.
                if (ax_AddElementToIndexTable(reinterpret_cast<AX_ELEMENT*>(pzBody),
                                              reinterpret_cast<AX_ELEMENT*>(pzElement.GetObjectHeader())) != 0)
                    throw KxuRuntimeErrorWithMsg("ax_AddElementToIndexTable", __FILE__, __LINE__);
            }
        }
    });
}

} // namespace vuq
