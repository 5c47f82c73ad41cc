/*
 * Splits the loose edges and vertices at the top level of B-rep bodies off into new part
 * components. q3_SeparateWireFrameInBody starts from one body, q3_SeparateWireFrameAll from the
 * representations that KclLeafBrepCollector gathers in a walk over the occurrences, and both end
 * in st_SeparateWireFrame. There the representation is loaded if needed, isolated elements are
 * deleted if the mode asks for it, and what remains is sorted by type and passed to
 * st_RelocateElement. What was loaded for the step is unloaded again, the source last. Failures
 * travel as exceptions up to the two entry points, which turn them into 99.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/q3_SeparateWireFrameAll.h"

#include "vuq_cleaner/model_cleanup/assembly_names/st_CurrentSession.h"
#include "vuq_cleaner/model_cleanup/comp_rep_split/KclCompRepChildElementRelocator.h"
#include "vuq_cleaner/model_cleanup/comp_rep_split/KclSiblingCompRepAttacher.h"

#include "vuq_access/element_access/body_model/ax_GetGroupData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetAllIsoElm.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_element/brep_edit/body_marks/KelCompRepImpl.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_file/entry_point/ax_UnloadToTemporaryFileImpl.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_utility/base/KxuGuard.h"

#include <string>
#include <vector>

using mox::KxmComponent;
using mox::KxmCompRep;
using mox::KxmSmartPtr;

namespace {

// Mode 1 has no enumerator: a value other than 0, 2 and 3 matches none of the comparisons and so
// separates without deleting first.
enum { ST_MODE_NONE = 0, ST_MODE_REMOVE_VERTICES = 2, ST_MODE_REMOVE_VERTICES_AND_EDGES = 3 };
const KutVersionInfo st_zUnloadVersion(3, 4, 0, 0);

// The file and line in the exception are those of this helper, not of the caller, so acCallee is
// what tells which call failed.
void st_Call(int iRc, const char* acCallee)
{
    if (iRc != 0)
        throw KxuRuntimeErrorWithMsg(acCallee, __FILE__, __LINE__);
}

void st_Unload(const KxmSmartPtr<KxmCompRep>& pzRep)
{
    st_Call(ax_UnloadToTemporaryFileImpl(pzRep, st_zUnloadVersion), "ax_UnloadToTemporaryFileImpl");
}

void st_RemoveIsoVertex(_AX_BODY* pzBody)
{
    KXU_GUARD("st_RemoveIsoVertex", [&] {
        int n = 0;
        AX_ELEMENT** ppz = nullptr;
        const int iRc = ax_GetAllIsoVertex(reinterpret_cast<AX_ELEMENT*>(pzBody), &n, &ppz);
        // st_Take comes before the return code is checked, so that a failing call cannot skip it.
        // The loop then walks a vector of its own while the body loses vertices.
        const std::vector<AX_ELEMENT*> vpz = st_Take(n, ppz);
        st_Call(iRc, "ax_GetAllIsoVertex");
        for (AX_ELEMENT* pz : vpz)
            st_Call(ax_delvtx(&pz), "ax_delvtx");
    });
}

void st_RemoveIsoEdge(_AX_BODY* pzBody)
{
    KXU_GUARD("st_RemoveIsoEdge", [&] {
        int n = 0;
        AX_ELEMENT** ppz = nullptr;
        const int iRc = ax_GetAllIsoEdge(reinterpret_cast<AX_ELEMENT*>(pzBody), &n, &ppz);
        const std::vector<AX_ELEMENT*> vpz = st_Take(n, ppz);
        st_Call(iRc, "ax_GetAllIsoEdge");
        for (AX_ELEMENT* pz : vpz)
            st_Call(ax_deledg(&pz), "ax_deledg");
    });
}

// A new part beside the source: its own tree on a new B-rep comp rep, an
// instance wherever the source is shown, the properties and references of
// the source comp rep and component, and the name.
KxmSmartPtr<KxmCompRep> st_CreateParallelBrepComponent(const KxmSmartPtr<KxmCompRep>& pzSrcBrep,
                                                       const std::string& strName)
{
    return KXU_GUARD("st_CreateParallelBrepComponent", [&] {
        AX_CHECK(! pzSrcBrep.IsNull());
        const KxmSmartPtr<KxmComponent> pzSrcComp = pzSrcBrep->GetOwnerComponent();
        AX_CHECK(! pzSrcComp.IsNull());
        const mox::KxmModelSessionPtr pzSession = pzSrcComp->GetModelSession();
        AX_CHECK(! pzSession.IsNull());
        const KxmSmartPtr<KxmComponent> pzComp = pzSession->GetModel()->CreateComponent(KEL_COMPONENT_TYPE_PART);
        AX_CHECK(! pzComp.IsNull());
        const KxmSmartPtr<KxmCompRep> pzNewRep = vuq::KelCompRepImpl::CreateBrep(0);
        AX_CHECK(! pzNewRep.IsNull());
        pzComp->GetComponentScope()->AddRepresentation(pzNewRep);
        // The call inside the check does real work: it creates the tree, so it must not be dropped
        // as a mere test.
        AX_CHECK(! pzComp->CreateOccTree(pzNewRep).IsNull());
        vuq::KclSiblingCompRepAttacher zAttacher(pzSrcBrep);
        zAttacher.Attach(pzNewRep);
        pzNewRep->CopyPropertiesFrom(pzSrcBrep);
        pzNewRep->CopyElementReferenceRelationFrom(pzSrcBrep);
        pzComp->CopyPropertiesFrom(pzSrcComp);
        pzComp->CopyElementReferenceRelationFrom(pzSrcComp);
        // Set after CopyPropertiesFrom, since the source component carries a "$Name" too and
        // copying it later could replace the new one.
        pzComp->SetTextProperty("$Name", strName);
        return pzNewRep;
    });
}

// The target component has to exist before the relocator can be built. The elements are first
// registered and then moved by a single Relocate, and the new representation may be unloaded only
// after that. The caller sets bKeepLoaded when the source was already loaded before the step, so
// both end in the same state.
void st_RelocateElement(const KxmSmartPtr<KxmCompRep>& pzSrcBrep, const std::vector<AX_ELEMENT*>& vpzElement,
                        const std::string& strName, bool bKeepLoaded)
{
    KXU_GUARD("st_RelocateElement", [&] {
        const KxmSmartPtr<KxmCompRep> pzNewRep = st_CreateParallelBrepComponent(pzSrcBrep, strName);
        vuq::KclCompRepChildElementRelocator zRelocator(pzSrcBrep, pzNewRep);
        for (AX_ELEMENT* pz : vpzElement)
            zRelocator.AddQox2Element(pz);
        zRelocator.Relocate();
        if (!bKeepLoaded)
            st_Unload(pzNewRep);
    });
}

void st_SeparateWireFrame(const KxmSmartPtr<KxmCompRep>& pzSrcBrep, bool bRemoveIsoVertices, bool bRemoveIsoEdges)
{
    KXU_GUARD("st_SeparateWireFrame", [&] {
        AX_CHECK(! pzSrcBrep.IsNull());
        int32_t iNominal = 0;
        // Tested before loading and deleting, so a representation with a nonzero "$Nominal" stays
        // untouched even in modes 2 and 3. A missing property or a value of 0 lets the step go on.
        if (pzSrcBrep->GetIntegerProperty("$Nominal", &iNominal) && iNominal != 0)
            return;
        _AX_BODY* pzBody = vuq::KelElementCast::GetQox2Body(pzSrcBrep);
        AX_CHECK(pzBody != 0);
        bool bLoadedHere = false;
        if (!pzSrcBrep->IsLoadedInVuq()) {
            pzSrcBrep->LoadTemporaryFile(nullptr);
            pzSrcBrep->ClearUnloadedBrepData();
            bLoadedHere = true;
        }
        // Deleting has to precede ax_GetBodyData, or the lists below would hold pointers to
        // elements that are gone.
        if (bRemoveIsoVertices)
            st_RemoveIsoVertex(pzBody);
        if (bRemoveIsoEdges)
            st_RemoveIsoEdge(pzBody);
        int n = 0;
        char* pcType = nullptr;
        AX_ELEMENT** ppz = nullptr;
        const int iData = ax_GetBodyData(pzBody, nullptr, &n, &pcType, &ppz);
        std::vector<char> vcType;
        // The types are copied out because the array is freed just below. Both returned arrays are
        // dealt with before st_Call can throw on iData.
        if (iData == 0 && pcType != nullptr && n > 0)
            vcType.assign(pcType, pcType + n);
        void* pv = pcType;
        ax_free(&pv);
        const std::vector<AX_ELEMENT*> vpzTop = st_Take(n, ppz);
        st_Call(iData, "ax_GetBodyData");
        std::vector<AX_ELEMENT*> vpzPoint, vpzWire;
        // Solids, surfaces and other types go into neither list, yet they count in vpzTop.size(),
        // which the tests below rely on.
        for (size_t i = 0; i < vpzTop.size() && i < vcType.size(); ++i) {
            if (vcType[i] == AX_TYPE_VERTEX)
                vpzPoint.push_back(vpzTop[i]);
            else if (vcType[i] == AX_TYPE_EDGE)
                vpzWire.push_back(vpzTop[i]);
        }
        const size_t nLoose = vpzPoint.size() + vpzWire.size();
        // A body made up of wires alone or of points alone stays as it is; this also keeps a
        // second run from splitting the "_WF" and "_PT" parts again.
        const bool bNothingMoves = nLoose == 0 || vpzWire.size() == vpzTop.size() || vpzPoint.size() == vpzTop.size();
        if (!bNothingMoves) {
            // The B-rep's equality with a polygon form holds no more once
            // elements leave it; while nothing moves it stays.
            pzSrcBrep->CleanAllEqualCompRep();
            const KxmSmartPtr<KxmComponent> pzComp = pzSrcBrep->GetOwnerComponent();
            AX_CHECK(! pzComp.IsNull());
            std::string strName;
            pzComp->GetTextProperty("$Name", &strName);
            // Wires leave only if something other than wires and points stays behind. With three
            // wires and two points and nothing else, nLoose is 5 and so is vpzTop.size(): the
            // wires stay and the points move. With a solid added the sizes are 5 and 6, and both
            // groups move.
            if (!vpzWire.empty() && nLoose != vpzTop.size())
                st_RelocateElement(pzSrcBrep, vpzWire, strName + "_WF", !bLoadedHere);
            if (!vpzPoint.empty())
                st_RelocateElement(pzSrcBrep, vpzPoint, strName + "_PT", !bLoadedHere);
        }
        // Runs even if nothing was moved, and only after both relocations, which take their
        // elements from this representation.
        if (bLoadedHere)
            st_Unload(pzSrcBrep);
    });
}

}  // namespace

namespace vuq {

// The component kind, the representation type and the loaded filter are tested before the body, so
// what they pass over cannot trip the body check.
bool KclLeafBrepCollector::OnOccurrenceFound(const KxmSmartPtr<mox::KxmOccurrence>& pzOcc)
{
    return KXU_GUARD("KclLeafBrepCollector::OnOccurrenceFound", [&] {
        const KxmSmartPtr<KxmCompRep> pzRep = pzOcc->GetUsedRepresentation();
        if (pzRep.IsNull())
            return true;
        const KxmSmartPtr<KxmComponent> pzComp = pzRep->GetOwnerComponent();
        AX_CHECK(! pzComp.IsNull());
        if (pzComp->GetType() != KEL_COMPONENT_TYPE_PART)
            return true;
        if (pzRep->GetCompRepType() != KxmCompRep::BREP_TYPE)
            return true;
        if (m_bLoadedOnly && !pzRep->IsLoadedInVuq())
            return true;
        _AX_BODY* pzBody = KelElementCast::GetQox2Body(pzRep);
        AX_CHECK(pzBody != 0);
        m_zRep.Insert(pzRep);
        return true;
    });
}

// The flag is reset on the normal and on the throwing exit, so a later Visit on the same collector
// is unfiltered again. m_zRep is not emptied here, so results of several walks add up.
bool KclLeafBrepCollector::VisitLoaded(mox::KxmModelSession* pzSession)
{
    m_bLoadedOnly = true;
    try {
        const bool bDone = Visit(pzSession);
        m_bLoadedOnly = false;
        return bDone;
    } catch (...) {
        m_bLoadedOnly = false;
        throw;
    }
}

}  // namespace vuq

int q3_SeparateWireFrameAll(int iMode, int bLoadedOnly)
{
    return KXU_GUARD_RC("q3_SeparateWireFrameAll", 99, [&] {
        if (iMode == ST_MODE_NONE)
            return 0;
        const mox::KxmModelSessionPtr pzSession = st_CurrentSession();
        vuq::KclLeafBrepCollector zCollector;
        const bool bDone = bLoadedOnly != 0 ? zCollector.VisitLoaded(pzSession.Get()) : zCollector.Visit(pzSession.Get());
        if (!bDone)
            AX_RAISE("LeafBrepCollector::VerifyModel");
        // The list is copied: the separation adds components to the model.
        const std::vector<KxmSmartPtr<KxmCompRep>> vpzRep = zCollector.CompReps();
        // Mode 1 passes false and false, mode 2 true and false, mode 3 true and true. An exception
        // ends the loop, so the representations after the failing one are not reached.
        for (const KxmSmartPtr<KxmCompRep>& pzRep : vpzRep)
            st_SeparateWireFrame(pzRep, iMode == ST_MODE_REMOVE_VERTICES || iMode == ST_MODE_REMOVE_VERTICES_AND_EDGES,
                                 iMode == ST_MODE_REMOVE_VERTICES_AND_EDGES);
        return 0;
    });
}

int q3_SeparateWireFrameInBody(_AX_BODY* pzBody, int iMode)
{
    return KXU_GUARD_RC("q3_SeparateWireFrameInBody", 99, [&] {
        // Mode 0 returns before pzBody is looked at; otherwise a failed lookup and a null
        // representation both end in 99.
        if (iMode == ST_MODE_NONE)
            return 0;
        KxmSmartPtr<KxmCompRep> pzRep;
        if (ax_GetBodyQox3CompRep(pzBody, &pzRep) != 0 || pzRep.IsNull())
            AX_RAISE("ax_GetBodyQox3CompRep");
        st_SeparateWireFrame(pzRep, iMode == ST_MODE_REMOVE_VERTICES || iMode == ST_MODE_REMOVE_VERTICES_AND_EDGES,
                             iMode == ST_MODE_REMOVE_VERTICES_AND_EDGES);
        return 0;
    });
}
