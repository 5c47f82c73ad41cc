/*
 * Builds the S-brep of a body shell by shell, and holds smaller operations that connect, detach
 * and delete S-brep elements. The body's entry point takes a lock, clears away the old S-brep,
 * unshares the shells, marks the fillets and then visits the shells. A shell is not built in
 * place: its faces are copied into a work body, where passes over the face uses make SFaces,
 * SVertices and SEdges and gather records of the SLoops still to be filled. Further walks over
 * these records create sharp SEdges, add STEdges and connect their ends, after which fillet SEdges
 * are merged and convexities set. The result is carried back to the real shell at the very end, so
 * a build that fails or is interrupted earlier leaves that shell without an S-brep.
 */
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"

#include "vuq_sbrep/KsbBody4SbrepConstruction.h"
#include "vuq_sbrep/KsbSbrepAccessorUtil.h"
#include "vuq_sbrep/ax_CheckSEdgeConvexity.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSTVertex.h"
#include "vuq_sbrep/ax_HandleSVertex.h"
#include "vuq_sbrep/ax_MergeMergeableSEdges.h"
#include "vuq_sbrep/st_SbrepArray.h"
#include "vuq_sbrep/st_SbrepGuard.h"
#include "vuq_sbrep/st_ShellSbrepConnect.h"
#include "vuq_sbrep/st_ShellSbrepCreate.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_UnShareElementsInShells.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckAllFillet.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"

#include <mutex>
#include <set>
#include <vector>

using Util = vuq::KsbSbrepAccessorUtil;

namespace {

const char* const ST_INVALID_CONNECTION = "invalid connection type";

// An attribute whose kind cannot be read is logged under the caller's name and counts as no S-brep
// attribute, so the loops that use this pass over it and go on.
bool st_IsSbrepAttribute(const char* acName, AX_ELEMENT* pzAttr)
{
    int eType = 0;
    const int iRc = ax_GetAttrType(pzAttr, &eType);
    if (iRc != 0) {
        ax_ErrorClear(acName, iRc, "ax_GetAttrType", __FILE__, __LINE__);
        return false;
    }
    return ax_IsSbrepKind(eType);
}

// The set keeps a vertex shared by several edges once.
void st_AddEdgeVertices(AX_ELEMENT* pzEdge, st_ElementIdSet* pset)
{
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    AX_SBREP_CALL("ax_GetEdgeVertices", ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd));
    pset->insert(pzStart);
    pset->insert(pzEnd);
}

// The B-rep vertices that bound the SVertex; false for geometry that has
// none to compare.
bool st_BoundingVertices(AX_ELEMENT* pzSVertex, st_ElementIdSet* pset)
{
    int eType = AX_SGEOM_TYPE_NONE;
    AX_SBREP_CALL("ax_GetSVertexGeometryType", ax_GetSVertexGeometryType(pzSVertex, &eType));
    switch (eType) {
    // The edges asked for are those on the boundary of the faces taken together, so a vertex in
    // the middle of the patch does not count as bounding.
    case AX_SGEOM_TYPE_FACE: {
        st_SbrepBlock<AX_ELEMENT*> zFace;
        AX_SBREP_CALL("ax_GetSVertexAllFace", ax_GetSVertexAllFace(pzSVertex, zFace.Count(), zFace.Out(), nullptr));
        st_SbrepBlock<AX_ELEMENT*> zEdge;
        AX_SBREP_CALL("ax_GetBoundaryEdgesOfConnectedFaces",
                      ax_GetBoundaryEdgesOfConnectedFaces(zFace.Size(), zFace.Get(), zEdge.Count(), zEdge.Out()));
        for (int i = 0; i < zEdge.Size(); ++i)
            st_AddEdgeVertices(zEdge[i], pset);
        return true;
    }
    // Both ends of each edge go in, the inner ones of a chain too: edges a-b and b-c give a, b and
    // c.
    case AX_SGEOM_TYPE_EDGE: {
        st_SbrepBlock<AX_ELEMENT*> zEdge;
        AX_SBREP_CALL("ax_GetSVertexAllEdge",
                      ax_GetSVertexAllEdge(pzSVertex, zEdge.Count(), zEdge.Out(), nullptr, nullptr, nullptr));
        for (int i = 0; i < zEdge.Size(); ++i)
            st_AddEdgeVertices(zEdge[i], pset);
        return true;
    }
    // Without a vertex the set stays empty and the answer is still true. An empty set has nothing
    // in common with another, so the SVertex then compares as not contiguous.
    case AX_SGEOM_TYPE_VERTEX: {
        AX_ELEMENT* pzVertex = nullptr;
        AX_SBREP_CALL("ax_GetSVertexVertex", ax_GetSVertexVertex(pzSVertex, &pzVertex));
        if (pzVertex != nullptr)
            pset->insert(pzVertex);
        return true;
    }
    default:
        return false;
    }
}

// Turns an end of an SEdge into the key its STVertex is stored under. Any value other than start
// or end is raised as an error, so callers also use this as their check of the argument.
const char* st_EndKey(int eConnection)
{
    if (eConnection == AX_CON_START)
        return AX_SBREP_KEY_STVERTEX_START;
    if (eConnection == AX_CON_END)
        return AX_SBREP_KEY_STVERTEX_END;
    AX_RAISE(ST_INVALID_CONNECTION);
}

} // namespace

// Two SVertices are contiguous when their bounding vertices have at least one in common: one on an
// edge a-b and one at vertex b give 1. Passing the same SVertex twice is an error, not a trivial
// yes.
int ax_CheckTwoSVerticesContiguity(AX_ELEMENT* pzSVertex0, AX_ELEMENT* pzSVertex1, int* pbIsContiguous)
{
    return AX_SBREP_GUARD("ax_CheckTwoSVerticesContiguity", [&] {
        KXU_CHECK(0 != pzSVertex0);
        KXU_CHECK(0 != pzSVertex1);
        KXU_CHECK(0 != pbIsContiguous);
        *pbIsContiguous = 0;
        if (pzSVertex0 == pzSVertex1)
            AX_RAISE("two s-vertex are identical");
        st_ElementIdSet aset[2];
        // Geometry that has no vertices to compare is answered with 0 and success, as the result
        // was cleared beforehand.
        if (!st_BoundingVertices(pzSVertex0, &aset[0]) || !st_BoundingVertices(pzSVertex1, &aset[1]))
            return AX_SBREP_RC_OK;
        for (AX_ELEMENT* pzVertex : aset[0])
            if (aset[1].count(pzVertex) != 0) {
                *pbIsContiguous = 1;
                break;
            }
        return AX_SBREP_RC_OK;
    });
}

int ax_DeleteAllSbrepElementsInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_DeleteAllSbrepElementsInBody";
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(pzBody != 0);
        char cType = 0;
        AX_SBREP_CALL("ax_GetElementType", ax_GetElementType(pzBody, &cType));
        // The check must come before the cast below, which is valid for a body record alone. The
        // type goes through unsigned char because plain char may be signed, and a code above 127
        // would then compare as negative.
        KXU_CHECK(static_cast<unsigned char>(cType) == AX_BODY_TYPE);
        _AX_BODY* pzAxBody = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(pzBody));
        st_SbrepBlock<AX_ELEMENT*> zAttr;
        // The list is fetched once, before anything is deleted, so the loop does not walk a list
        // that its own deletions change.
        AX_SBREP_CALL("ax_GetBodyAllAttribute", ax_GetBodyAllAttribute(pzAxBody, zAttr.Count(), zAttr.Out()));
        for (int i = 0; i < zAttr.Size(); ++i) {
            // A copy of the handle, since ax_delatr takes its address; the array entry stays as it
            // was.
            AX_ELEMENT* pzAttr = zAttr[i];
            if (st_IsSbrepAttribute(acName, pzAttr))
                AX_SBREP_CALL("ax_delatr", ax_delatr(&pzAttr));
        }
        return AX_SBREP_RC_OK;
    });
}

// The S-brep attributes are separated from the element and not deleted with it in mind, so they
// live on without this link. Attributes of other kinds keep theirs.
int ax_DetachBrepElementFromRelatedSBrepElement(AX_ELEMENT* pzElement)
{
    static const char* const acName = "ax_DetachBrepElementFromRelatedSBrepElement";
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(pzElement != 0);
        st_SbrepBlock<AX_ELEMENT*> zAttr;
        AX_SBREP_CALL("ax_GetElmRelatedAttribute",
                      ax_GetElmRelatedAttribute(pzElement, -1, zAttr.Count(), zAttr.Out()));
        for (int i = 0; i < zAttr.Size(); ++i)
            if (st_IsSbrepAttribute(acName, zAttr[i]))
                AX_SBREP_CALL("ax_SeparateAttribute", ax_SeparateAttribute(pzElement, zAttr[i], nullptr));
        return AX_SBREP_RC_OK;
    });
}

// Goes from the SEdge to the STVertex stored under the key of that end, and from there to the
// SVertex. An end that is not set yet is no error: the answer is success with null handles, which
// the caller has to test for.
int ax_GetSEdgeSVertex(AX_ELEMENT* pzSEdge, int eConnection, AX_ELEMENT** ppzSTVertex, AX_ELEMENT** ppzSVertex)
{
    return AX_SBREP_GUARD("ax_GetSEdgeSVertex", [&] {
        KXU_CHECK(0 != pzSEdge);
        const char* acKey = st_EndKey(eConnection);
        Util::VerifyAttrType(pzSEdge, AX_SEDGE);
        AX_ELEMENT* pzSTVertex = Util::GetSbrepChild(pzSEdge, acKey, AX_STVERTEX);
        AX_ELEMENT* pzSVertex = nullptr;
        if (pzSTVertex != nullptr)
            AX_SBREP_CALL("ax_GetSTVertexSVertex", ax_GetSTVertexSVertex(pzSTVertex, &pzSVertex));
        // Both outputs are optional and are written after the lookups have succeeded, so a failure
        // leaves the caller's variables alone.
        if (ppzSTVertex != nullptr)
            *ppzSTVertex = pzSTVertex;
        if (ppzSVertex != nullptr)
            *ppzSVertex = pzSVertex;
        return AX_SBREP_RC_OK;
    });
}

// The new SEdge is handed out once it is marked degenerated and both ends are set; on failure
// *ppzDegenSEdge is not written. Start and end may be the same SVertex, which closes a place where
// two fillets meet in one point.
int ax_InsertDegenSEdgeBetweenSVertices(AX_ELEMENT* pzBody, AX_ELEMENT* pzSVertexStart, AX_ELEMENT* pzSVertexEnd,
                                        AX_ELEMENT** ppzDegenSEdge)
{
    static const char* const acName = "ax_InsertDegenSEdgeBetweenSVertices";
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(0 != pzBody);
        KXU_CHECK(0 != pzSVertexStart);
        KXU_CHECK(0 != pzSVertexEnd);
        KXU_CHECK(0 != ppzDegenSEdge);
        AX_ELEMENT* pzSEdge = nullptr;
        AX_SBREP_CALL("ax_CreateEmptySEdge", ax_CreateEmptySEdge(pzBody, AX_SEDGE_TYPE_NONE, &pzSEdge));
        // The chain stops at the first call that fails and keeps its name, so the later ones are
        // not tried on a half-made SEdge.
        const char* acFailed = ax_UpdateSEdgeDegenerated(pzSEdge) != 0                   ? "ax_UpdateSEdgeDegenerated"
                               : ax_SetSEdgeStartSVertex(pzSEdge, pzSVertexStart) != 0 ? "ax_SetSEdgeStartSVertex"
                               : ax_SetSEdgeEndSVertex(pzSEdge, pzSVertexEnd) != 0     ? "ax_SetSEdgeEndSVertex"
                                                                                       : nullptr;
        if (acFailed != nullptr) {
            // A bridge that does not bridge is taken away again.
            if (ax_DeleteSEdge(1, 1, 1, 0, &pzSEdge) != 0)
                ax_ErrorClear(acName, AX_SBREP_RC_FAILED, "ax_DeleteSEdge", __FILE__, __LINE__);
            // The step that failed first is what gets raised; trouble in taking the SEdge away
            // again is merely logged above.
            AX_RAISE(acFailed);
        }
        *ppzDegenSEdge = pzSEdge;
        return AX_SBREP_RC_OK;
    });
}

int ax_SetSEdgeSVertex(AX_ELEMENT* pzSEdge, int eConnection, AX_ELEMENT* pzSVertex)
{
    return AX_SBREP_GUARD("ax_SetSEdgeSVertex", [&] {
        KXU_CHECK(0 != pzSEdge);
        KXU_CHECK(0 != pzSVertex);
        // Called for its check alone, the key is not needed. Without it the else branch below
        // would take any wrong value for the end.
        st_EndKey(eConnection);
        if (eConnection == AX_CON_START)
            AX_SBREP_CALL("ax_SetSEdgeStartSVertex", ax_SetSEdgeStartSVertex(pzSEdge, pzSVertex));
        else
            AX_SBREP_CALL("ax_SetSEdgeEndSVertex", ax_SetSEdgeEndSVertex(pzSEdge, pzSVertex));
        return AX_SBREP_RC_OK;
    });
}

// ---- Construction of the S-brep of a body ----

namespace {

// The name under which the shell build logs both its own failure and the failures of steps it
// passes over.
const char* const ST_SHELL_BUILD = "st_CreateShellSbrepStructure";
// The code a walk answers when the user interrupted.
const int ST_INTERRUPTED = 99;

// The construction changes process-wide simplification settings; a second
// construction waits until the first has put them back.
std::mutex& st_ConstructionLock()
{
    // A local static is made at the first call, and the language guarantees that this happens once
    // even when several threads arrive together.
    static std::mutex s_zLock;
    return s_zLock;
}

// Puts the S-brep fillet radius found at construction back on every way out.
class stAutoRestoreFilletRadius {
public:
    // The old radius is read here, so the object has to exist before the new radius is set.
    stAutoRestoreFilletRadius() : m_dSaved(sp_GetSbrepFilletRadius()) {}
    virtual ~stAutoRestoreFilletRadius() { sp_SetSbrepFilletRadius(m_dSaved); }
    // A copy would put the radius back a second time, possibly after someone else has changed it.
    stAutoRestoreFilletRadius(const stAutoRestoreFilletRadius&) = delete;
    stAutoRestoreFilletRadius& operator=(const stAutoRestoreFilletRadius&) = delete;

private:
    double m_dSaved;
};

// The work body given up on every way out of a shell's build.
class AutoBody4SbrepConstruction : public vuq::KsbBody4SbrepConstruction {
public:
    AutoBody4SbrepConstruction() = default;
    ~AutoBody4SbrepConstruction() override
    {
        // Nothing is left to do when there is no work body. Terminate runs in a guard because an
        // exception that leaves a destructor ends the program.
        if (GetWorkBody() != nullptr)
            KXU_GUARD_CLEAR("AutoBody4SbrepConstruction", "Terminate", [&] { Terminate(); });
    }
};

// The fillet recognition in its S-brep form, inside a guard that puts
// every fillet setting back; the consistency settings and the corner
// check switch in force before the call are kept for it.
void st_RecogniseFillets(AX_ELEMENT* pzBody, double dTol, double dFilletRadius, double dAngleTol)
{
    // These values are read before the restoring guard is made and set again after it, so the
    // recognition runs with them whatever the guard's construction does to the settings.
    const int eCheckMode = sp_GetFilletCheckMode();
    const int eConsistency = sp_GetFilletConsistencyMode();
    const double dConsistencyTol = sp_GetFilletConsistencyTolerance();
    const int fCornerRecheck = sp_GetFilletCornerRecheck();
    KspAutoRestoreFilletSwitch zRestore(true);
    // The recheck is switched on regardless of its earlier value, unlike the four settings after
    // it, which get back what was read above.
    AX_SBREP_CALL("sp_SetFilletRecheck", sp_SetFilletRecheck(1));
    AX_SBREP_CALL("sp_SetFilletCheckMode", sp_SetFilletCheckMode(eCheckMode));
    AX_SBREP_CALL("sp_SetFilletConsistencyMode", sp_SetFilletConsistencyMode(eConsistency));
    AX_SBREP_CALL("sp_SetFilletConsistencyTolerance", sp_SetFilletConsistencyTolerance(dConsistencyTol));
    AX_SBREP_CALL("sp_SetFilletCornerRecheck", sp_SetFilletCornerRecheck(fCornerRecheck));
    AX_SBREP_CALL("sp_CheckAllFilletInBody3", sp_CheckAllFilletInBody3(pzBody, dTol, dFilletRadius, dAngleTol, 0, 1));
}

// Visitor of the body's shells; the datum is the st_SbrepShellParam.
int st_CreateShellSbrepStructureVisitor(AX_ELEMENT* pzShell, int64_t lData)
{
    // The datum is the address of a record on the stack of the function that starts the walk. It
    // stays valid because the walk ends before that function returns.
    return st_CreateShellSbrepStructure(pzShell, *reinterpret_cast<const st_SbrepShellParam*>(lData));
}

// The uv-curves of the face use's face that lie on the boundary of its
// surface are marked; the datum is the calculation tolerance record.
int st_SetBoundaryFlagToTFace(AX_ELEMENT* pzTFace, int64_t lData)
{
    // Runs on the faces of the real shell, before they are copied into the work body.
    return AX_SBREP_GUARD("st_SetBoundaryFlagToTFace", [&] {
        KXU_CHECK(0 != pzTFace);
        KXU_CHECK(0 != lData);
        AX_ELEMENT* pzFace = nullptr;
        AX_SBREP_CALL("ax_GetTFaceFace", ax_GetTFaceFace(pzTFace, &pzFace));
        AX_SBREP_CALL("ax_SetBoundaryFlagToFace",
                      ax_SetBoundaryFlagToFace(reinterpret_cast<const double*>(lData), pzFace));
        return AX_SBREP_RC_OK;
    });
}

// A face that is no fillet face gets its non-target fillet mark afresh.
int st_PresumeFaceToBeNontargetFillet(AX_ELEMENT* pzTFace, int64_t lData)
{
    return AX_SBREP_GUARD("st_PresumeFaceToBeNontargetFillet", [&] {
        KXU_CHECK(0 != pzTFace);
        KXU_CHECK(0 != lData);
        const KsbSbrepCreateData* pzData = reinterpret_cast<const KsbSbrepCreateData*>(lData);
        KXU_CHECK(0 != pzData->pzBody);
        AX_ELEMENT* pzFace = nullptr;
        AX_SBREP_CALL("ax_GetTFaceFace", ax_GetTFaceFace(pzTFace, &pzFace));
        AX_ELEMENT* pzFillet = nullptr;
        AX_SBREP_CALL("sp_GetRelatedFilletFaceAttr", sp_GetRelatedFilletFaceAttr(pzFace, &pzFillet));
        // A recognised fillet face keeps what it has; the rest applies to the other faces.
        if (pzFillet != nullptr)
            return AX_SBREP_RC_OK;
        AX_ELEMENT* pzNonTarget = nullptr;
        AX_SBREP_CALL("sp_GetRelatedNonTargetFilletFaceAttr",
                      sp_GetRelatedNonTargetFilletFaceAttr(pzFace, &pzNonTarget));
        // An old mark goes first, as it may stem from an earlier run with another radius.
        if (pzNonTarget != nullptr)
            AX_SBREP_CALL("ax_delatr", ax_delatr(&pzNonTarget));
        int iIsFillet = 0;
        // The radius handed over is twice the one in force, so 6.0 for a fillet radius of 3.0. It
        // is read from the process-wide setting, which the body's entry point has to set before
        // the shells are visited.
        AX_SBREP_CALL("sp_PresumeFaceToBeNonTargetFillet",
                      sp_PresumeFaceToBeNonTargetFillet(pzFace, 0.5, 2.0 * sp_GetSbrepFilletRadius(), 20.0, -1, 0, 0,
                                                        -1.0, &iIsFillet, nullptr, nullptr, nullptr));
        return AX_SBREP_RC_OK;
    });
}

// The inconsistency pass in the form of a face-use visitor.
int st_CheckInconsistencyOfNontargetFilletVisitor(AX_ELEMENT* pzTFace, int64_t lData)
{
    // Tested here because the next line turns the datum into a reference, which must not be made
    // from null.
    if (lData == 0)
        return ax_Fail("st_CheckInconsistencyOfNontargetFillet", AX_SBREP_RC_FAILED, "0 != lData");
    return st_CheckInconsistencyOfNontargetFillet(pzTFace, *reinterpret_cast<const st_SbrepConstructionTol*>(lData));
}

// A step's failure that the build reports and passes over.
void st_ReportStep(int iRc, const char* acStep)
{
    ax_ErrorClear(ST_SHELL_BUILD, iRc, acStep, __FILE__, __LINE__);
}

// Every face of the work shell must end in one SFace, an SEdge or (a
// fillet corner's face) an SVertex: a face that the passes could not place
// (its creator refused) would leave the SLoops around it open, and such an
// S-brep is not handed out.
void st_CheckEveryFacePlaced(AX_ELEMENT* pzWorkShell)
{
    // Runs over the faces of the work shell and raises at the first one without a place, which
    // ends the build before anything is restored.
    st_SbrepBlock<AX_ELEMENT*> zFace;
    AX_SBREP_CALL("ax_GetShellAllFace", ax_GetShellAllFace(pzWorkShell, zFace.Count(), zFace.Out()));
    for (int i = 0; i < zFace.Size(); ++i) {
        AX_ELEMENT* pzSFace = nullptr;
        // Not wrapped like the other calls, since "not found" is an expected answer here and leads
        // on to the SEdge and SVertex lookups.
        const int iRc = ax_GetFaceSFace(zFace[i], &pzSFace);
        if (iRc == AX_SBREP_RC_OK && pzSFace != nullptr)
            continue;
        // Reached with any other failure and also with success but a null SFace; both are treated
        // as errors.
        if (iRc != AX_SBREP_RC_NOT_FOUND)
            AX_RAISE("ax_GetFaceSFace");
        st_SbrepBlock<AX_ELEMENT*> zSEdge;
        AX_SBREP_CALL("ax_GetElementAllSEdge", ax_GetElementAllSEdge(zFace[i], zSEdge.Count(), zSEdge.Out()));
        if (zSEdge.Size() != 0)
            continue;
        // A fillet corner's face stands for an SVertex.
        st_SbrepBlock<AX_ELEMENT*> zSVertex;
        AX_SBREP_CALL("ax_GetElementAllSVertex", ax_GetElementAllSVertex(zFace[i], zSVertex.Count(), zSVertex.Out()));
        if (zSVertex.Size() == 0)
            AX_RAISE("a face lies in no SFace and no SEdge");
    }
}

// The SVertices of the body, as a set of handles.
std::set<AX_ELEMENT*> st_LiveSVertices(AX_ELEMENT* pzBody)
{
    // The handles serve for comparison alone, so a set may be asked about an SVertex that has been
    // deleted meanwhile.
    st_SbrepBlock<AX_ELEMENT*> zSVertex;
    AX_SBREP_CALL("ax_GetBodyAllSVertex", ax_GetBodyAllSVertex(pzBody, zSVertex.Count(), zSVertex.Out()));
    return std::set<AX_ELEMENT*>(zSVertex.Get(), zSVertex.Get() + zSVertex.Size());
}

} // namespace

// Progress runs from 0 to 100 for each shell: the passes over the face uses take 0 to 30, the
// three walks over the records 30 to 60, the connecting sweeps 60 to 90 and the merging 90 to 100.
// An interruption returns early, before the restore, and the work body then goes with its
// destructor.
int32_t st_CreateShellSbrepStructure(AX_ELEMENT* pzShell, const st_SbrepShellParam& zParam)
{
    return AX_SBREP_GUARD(ST_SHELL_BUILD, [&]() -> int {
        KXU_CHECK(0 != pzShell);
        double adTol[3] = {0.0, 0.0, 0.0};
        AX_SBREP_CALL("ax_GetTol", ax_GetTol(adTol));
        AX_SBREP_CALL("ax_DoForAllWithData",
                      ax_DoForAllWithData(pzShell, AX_LIST_SHELL_TFACE, st_SetBoundaryFlagToTFace, 1,
                                          reinterpret_cast<intptr_t>(adTol)));

        // Declared ahead of the record list, so that on an early way out the list is destroyed
        // first and the work body after it.
        AutoBody4SbrepConstruction zWork;
        AX_SBREP_CALL("KsbBody4SbrepConstruction::Initialize", zWork.Initialize());
        // Being a set, it holds a face once even if the shell lists it more than once.
        vuq::KsbBody4SbrepConstruction::FaceSet setFace;
        {
            st_SbrepBlock<AX_ELEMENT*> zFace;
            AX_SBREP_CALL("ax_GetShellAllFace", ax_GetShellAllFace(pzShell, zFace.Count(), zFace.Out()));
            setFace.insert(zFace.Get(), zFace.Get() + zFace.Size());
        }
        AX_SBREP_CALL("KsbBody4SbrepConstruction::CopyTargetFaces", zWork.CopyTargetFaces(setFace));
        _AX_BODY* pzWorkBody = zWork.GetWorkBody();
        AX_ELEMENT* pzBody = pzWorkBody;
        // With 1 the fillet faces are optimised here in the copy, so the faces of the real body
        // stay as they are. The value 2 is dealt with on the body itself before the shells are
        // visited.
        if (zParam.eOptimize == 1)
            AX_SBREP_CALL("sp_OptimizeAllFilletFacesInBody4SBrepCreation",
                          sp_OptimizeAllFilletFacesInBody4SBrepCreation(pzBody, nullptr, nullptr, zParam.dTol,
                                                                        zParam.dFilletRadius, zParam.dAngleTol,
                                                                        nullptr));

        KsbInchostSLoopList lpzInchost;
        AX_ELEMENT* pzWorkShell = nullptr;
        AX_SBREP_CALL("ax_GetBodyFirstShell", ax_GetBodyFirstShell(pzWorkBody, &pzWorkShell));
        // Without any copied shell there is nothing to build, and this counts as success.
        if (pzWorkShell == nullptr)
            return AX_SBREP_RC_OK;

        // Carries the body and the record list to the visitors. The passes below share this one
        // object, so what an earlier pass records is there for the later ones.
        KsbSbrepCreateData zData;
        zData.pzBody = pzBody;
        zData.plpzInchostSLoop = &lpzInchost;
        const st_SbrepConstructionTol zTol{zParam.dTol, zParam.dFilletRadius, zParam.dAngleTol};
        const intptr_t lCreate = reinterpret_cast<intptr_t>(&zData);
        // The order of the rows counts. Fillet marks are settled before elements are made from
        // them, and the pass for overlapped fillets comes last because it starts from fillet
        // SEdges that must exist by then. Each datum must be of the type its visitor casts to,
        // which the inconsistency check has different from the rest. The ranges join up, so the
        // progress does not jump.
        const struct {
            AX_LIST_VISITOR_WITH_DATA pfPass;
            intptr_t lData;
            int iFrom, iTo;
        } azPass[] = {
            {st_PresumeFaceToBeNontargetFillet, lCreate, 0, 10},
            {st_CheckInconsistencyOfNontargetFilletVisitor, reinterpret_cast<intptr_t>(&zTol), 10, 11},
            {st_CreateSFaceFromTFace, lCreate, 11, 15},
            {st_CreateSVertexFromTFace, lCreate, 15, 20},
            {st_CreateSEdgeFromTFace, lCreate, 20, 25},
            {st_CreateSFaceOnOverlappedFilletsFromTFace, lCreate, 25, 30},
        };
        // A failure in one of these passes ends the build, whereas the steps per record further
        // down are reported and passed over.
        for (const auto& zPass : azPass)
            AX_SBREP_CALL("ax_DoForAllWithDataPB", ax_DoForAllWithDataPB(pzWorkShell, AX_LIST_SHELL_TFACE,
                                                                         zPass.pfPass, 0, zPass.lData, zPass.iFrom,
                                                                         zPass.iTo));

        // The records, three times over: sharp SEdges, the STEdges of each
        // SLoop, the SEdge ends that must meet first.
        const int nRecord = static_cast<int>(lpzInchost.size());
        // A walk is finished for all records before the next begins, since the SLoops of a shell
        // share SEdges: the STEdges are added once the sharp SEdges of the neighbours exist too.
        for (int iWalk = 0; iWalk < 3; ++iWalk) {
            int i = 0;
            for (const vuq::KsbInchostSLoopPtr& zRecord : lpzInchost) {
                // The range follows the walk: walk 0 covers 30 to 40, walk 1 covers 40 to 50 and
                // walk 2 covers 50 to 60.
                if (ax_UpdateProgressOfList(i++, nRecord, 30 + 10 * iWalk, 40 + 10 * iWalk) != 0)
                    return ST_INTERRUPTED;
                if (iWalk == 0) {
                    // Gets the whole list along with its own record, because a sharp SEdge also
                    // concerns the SLoop on its other side.
                    if (const int iRc = st_CreateSharpSEdgeOnSLoop(zRecord, lpzInchost, pzBody))
                        st_ReportStep(iRc, "st_CreateSharpSEdgeOnSLoop");
                } else if (iWalk == 1) {
                    if (const int iRc = st_AddSLoopAllSEdgesUnderInchostSLoop(zRecord))
                        st_ReportStep(iRc, "st_AddSLoopAllSEdgesUnderInchostSLoop");
                } else if (const int iRc = st_ConnectPriorSEdgesUnderSLoop(zRecord)) {
                    st_ReportStep(iRc, "st_ConnectPriorSEdgesUnderSLoop");
                }
            }
        }

        // SLoop completion: a normal sweep, a second normal sweep over what
        // stayed open, then a forced one over what is still open.
        auto fnConnect = [&](AX_ELEMENT* pzSLoop, int fForced) {
            // Stays 0 if the call fails before writing it. An SLoop counts as done when the call
            // succeeded and connected everything, so a failed one is tried again in the next sweep
            // like an open one.
            int bAll = 0;
            const int iRc = st_ConnectAllSEdgesUnderSLoop(pzSLoop, fForced, &bAll);
            if (iRc != 0)
                st_ReportStep(iRc, "st_ConnectAllSEdgesUnderSLoop");
            return iRc == 0 && bAll != 0;
        };
        // The SLoops still open, handed from sweep to sweep. Of ten records with three left open,
        // the second sweep visits three, and if one stays open the forced sweep visits that one.
        std::vector<AX_ELEMENT*> vpzPending;
        {
            int i = 0;
            for (const vuq::KsbInchostSLoopPtr& zRecord : lpzInchost) {
                if (ax_UpdateProgressOfList(i++, nRecord, 60, 70) != 0)
                    return ST_INTERRUPTED;
                if (!fnConnect(zRecord.m_pzSLoop, 0))
                    vpzPending.push_back(zRecord.m_pzSLoop);
            }
        }
        {
            std::vector<AX_ELEMENT*> vpzOpen;
            const int nPending = static_cast<int>(vpzPending.size());
            // By now the other SLoops have been through once, and ends that they connected may let
            // one close that could not before. This is why forcing waits until after a second
            // normal try.
            for (int i = 0; i < nPending; ++i) {
                if (ax_UpdateProgressOfList(i, nPending, 70, 80) != 0)
                    return ST_INTERRUPTED;
                if (!fnConnect(vpzPending[static_cast<size_t>(i)], 0))
                    vpzOpen.push_back(vpzPending[static_cast<size_t>(i)]);
            }
            // The swap comes after the loop, which still reads the old list.
            vpzPending.swap(vpzOpen);
        }
        {
            const int nPending = static_cast<int>(vpzPending.size());
            for (int i = 0; i < nPending; ++i) {
                if (ax_UpdateProgressOfList(i, nPending, 80, 90) != 0)
                    return ST_INTERRUPTED;
                // The answer is not looked at, as no further sweep follows; a failure has been
                // reported inside fnConnect.
                fnConnect(vpzPending[static_cast<size_t>(i)], 1);
            }
        }
        // Comes after the last sweep, when the SLoops have the connections that they are going to
        // get from it.
        AX_SBREP_CALL("st_CompleteVertexConnectionAtDegeneratedSEdgeAll",
                      st_CompleteVertexConnectionAtDegeneratedSEdgeAll(pzBody));

        // Merging fillet SEdges that meet smoothly; a merge deletes its
        // middle SVertex (and what only the absorbed SEdges used), so the
        // rest of the array is held against the body's SVertices after each.
        {
            st_SbrepBlock<AX_ELEMENT*> zSVertex;
            AX_SBREP_CALL("ax_GetBodyAllSVertex", ax_GetBodyAllSVertex(pzBody, zSVertex.Count(), zSVertex.Out()));
            // The array is a snapshot taken before any merge, while this set is renewed after each
            // one. If a merge at the first SVertex also removes the third, the third is still in
            // the array but no longer in the set.
            std::set<AX_ELEMENT*> setLive(zSVertex.Get(), zSVertex.Get() + zSVertex.Size());
            const int nSVertex = zSVertex.Size();
            for (int i = 0; i < nSVertex; ++i) {
                if (ax_UpdateProgressOfList(i, nSVertex, 90, 100) != 0)
                    return ST_INTERRUPTED;
                AX_ELEMENT* pzSVertex = zSVertex[i];
                // Must stand before any use of the handle, which may belong to a deleted SVertex.
                if (setLive.count(pzSVertex) == 0)
                    continue;
                AX_ELEMENT* apzPair[2] = {nullptr, nullptr};
                int bMergeable = 0;
                // Fills the pair with the two SEdges to be merged when they are mergeable around
                // this SVertex.
                if (const int iRc =
                        ax_CheckMergeableFilletSEdgesAroundSVertex(pzSVertex, zParam.dAngleTol, apzPair, &bMergeable)) {
                    st_ReportStep(iRc, "ax_CheckMergeableFilletSEdgesAroundSVertex");
                    continue;
                }
                if (bMergeable == 0)
                    continue;
                if (const int iRc = ax_MergeMergeableTwoFilletSEdges(apzPair[0], apzPair[1], pzSVertex, nullptr))
                    st_ReportStep(iRc, "ax_MergeMergeableTwoFilletSEdges");
                // Renewed after a failed merge as well, because it may have deleted something
                // before it gave up.
                setLive = st_LiveSVertices(pzBody);
            }
        }

        // Every SEdge's convexity; not interrupted.
        {
            // Done after the merging, so that a merged SEdge is judged as a whole and no work goes
            // into SEdges that have been absorbed.
            st_SbrepBlock<AX_ELEMENT*> zSEdge;
            AX_SBREP_CALL("ax_GetBodyAllSEdge", ax_GetBodyAllSEdge(pzBody, zSEdge.Count(), zSEdge.Out()));
            for (int i = 0; i < zSEdge.Size(); ++i) {
                int eConvexity = AX_SEDGE_CONVEXITY_UNKNOWN;
                if (const int iRc = ax_CheckSEdgeConvexity(zSEdge[i], zParam.dTol, zParam.dAngleTol, &eConvexity)) {
                    st_ReportStep(iRc, "ax_CheckSEdgeConvexity");
                    // Set back because the failed check may have written a value already; the
                    // SEdge is then stored as unknown rather than left without an answer.
                    eConvexity = AX_SEDGE_CONVEXITY_UNKNOWN;
                }
                if (const int iRc = ax_SetSEdgeConvexityType(zSEdge[i], eConvexity))
                    st_ReportStep(iRc, "ax_SetSEdgeConvexityType");
            }
        }

        // The last check before the result leaves the work body. Steps that were merely reported
        // above may have left a face without a place, and this is where the build fails for it.
        st_CheckEveryFacePlaced(pzWorkShell);

        // A restore that fails has taken its copies away again: the shell
        // ends without S-brep and the build fails.
        AX_SBREP_CALL("KsbBody4SbrepConstruction::RestoreResultSbrep", zWork.RestoreResultSbrep());
        // The records refer to SLoops of the work body, so they are dropped while it still exists.
        lpzInchost.clear();
        // Called here and not left to the destructor, where a failure would just be logged; here
        // it fails the build.
        AX_SBREP_CALL("KsbBody4SbrepConstruction::Terminate", zWork.Terminate());
        return AX_SBREP_RC_OK;
    });
}

// fFilletCheck 0 skips the recognition and works with the fillet marks already on the body.
// eOptimize 1 optimises the fillet faces in the work copies, 2 does so on the body itself, and
// other values do neither.
int ax_CreateShellSbrepStructureInBody2(AX_ELEMENT* pzBody, double dTol, double dFilletRadius, double dAngleTol,
                                        int fFilletCheck, int eOptimize)
{
    return AX_SBREP_GUARD("ax_CreateShellSbrepStructureInBody2", [&] {
        KXU_CHECK(0 != pzBody);
        // Taken before the radius is read. Locals are destroyed in reverse order, so the radius is
        // put back while the lock is still held and a waiting construction cannot save the
        // temporary value.
        std::lock_guard<std::mutex> zLock(st_ConstructionLock());
        stAutoRestoreFilletRadius zRestoreRadius;
        AX_SBREP_CALL("sp_SetSbrepFilletRadius", sp_SetSbrepFilletRadius(dFilletRadius));
        // The old S-brep goes before the B-rep is changed below, so it is gone even if a later
        // step fails.
        AX_SBREP_CALL("ax_DeleteAllSbrepElementsInBody", ax_DeleteAllSbrepElementsInBody(pzBody));
        // Comes before the visit because a shell is built by itself, from its own faces.
        AX_SBREP_CALL("ax_UnShareShellElementsInBody", ax_UnShareShellElementsInBody(pzBody));
        if (fFilletCheck != 0)
            st_RecogniseFillets(pzBody, dTol, dFilletRadius, dAngleTol);
        // Follows the recognition, whose fillet marks it works from, and changes the faces before
        // they are copied for the shells.
        if (eOptimize == 2)
            AX_SBREP_CALL("sp_OptimizeAllFilletFacesInBody4SBrepCreation",
                          sp_OptimizeAllFilletFacesInBody4SBrepCreation(pzBody, nullptr, nullptr, dTol, dFilletRadius,
                                                                        dAngleTol, nullptr));
        const st_SbrepShellParam zParam{dTol, dFilletRadius, dAngleTol, eOptimize};
        // The result of the walk over the shells is returned as it is, so a shell that fails or is
        // interrupted shows in the code the caller gets.
        return ax_DoForAllWithData(pzBody, AX_LIST_BODY_SHELL, st_CreateShellSbrepStructureVisitor, 0,
                                   reinterpret_cast<intptr_t>(&zParam));
    });
}

// The usual form: fillets are recognised afresh, and the fillet faces are optimised in the work
// copies, not on the body.
int ax_CreateShellSbrepStructureInBody(AX_ELEMENT* pzBody, double dTol, double dFilletRadius, double dAngleTol)
{
    return ax_CreateShellSbrepStructureInBody2(pzBody, dTol, dFilletRadius, dAngleTol, 1, 1);
}
