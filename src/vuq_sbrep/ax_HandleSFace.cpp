/*
 * Creates, links, queries and deletes the SFaces of a body, attributes that hold their SLoops and
 * SGeometry under property keys. The functions keep no state between calls, since the links live
 * in the model itself. Neighbour, group and boundary queries go down from SFace to SLoop to
 * STEdge, cross over to the other STEdges of the same SEdge and climb back up to an SFace. Sets
 * and groups are gathered in local containers and handed out as the last step. The clearing
 * functions delete SFace by SFace and then sweep the body for whatever no face leads to.
 */
#include "vuq_sbrep/ax_HandleSFace.h"

#include "vuq_sbrep/KsbSbrepAccessorUtil.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSGeometry.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_sbrep/st_SbrepArray.h"
#include "vuq_sbrep/st_SbrepGuard.h"
#include "vuq_sbrep/st_SbrepRebuild.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/conversion/ax_RemoveAttributeOwnerAll.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_element/qox3_interface/q3_GetElementProperty.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/scope/KxmPropertyType.h"

#include <algorithm>
#include <map>
#include <vector>

using Util = vuq::KsbSbrepAccessorUtil;

namespace {

// The attributes the fillet recognition attaches to a body.
enum : int { AX_ATTR_FILLET = 501, AX_ATTR_FILLET_CORNER = 502, AX_ATTR_FILLET_FACE = 503 };

// A set handed out as an array in id order (null when empty).
void st_HandOutSet(const st_ElementIdSet& set, int* pn, AX_ELEMENT*** papz)
{
    st_SbrepBlock<AX_ELEMENT*> zOut;
    // With papz null only the count is reported, so a caller can ask for the number without having
    // an array to free.
    if (papz != nullptr) {
        // The copy is made before any output is written; Detach then passes the block to the
        // caller.
        zOut.Assign(std::vector<AX_ELEMENT*>(set.begin(), set.end()));
        *papz = zOut.Detach();
    }
    *pn = static_cast<int>(set.size());
}

// Two-level results: sizes and one array per group.
void st_HandOutGroups(const std::vector<std::vector<AX_ELEMENT*>>& vv, int* pn, int** panSize,
                      AX_ELEMENT**** papapz)
{
    // The arrays are built first and the outputs written last. The groups {a, b} and {c} give the
    // count 2, the sizes {2, 1} and two inner arrays.
    st_SbrepBlock<int> zSize;
    st_SbrepBlock<AX_ELEMENT**> zOuter;
    std::vector<int> vnSize;
    for (const auto& v : vv)
        vnSize.push_back(static_cast<int>(v.size()));
    // Groups are handed out only together with their sizes. With panSize null, papapz is not
    // written even when given, because the caller could not tell how long each inner array is.
    if (panSize != nullptr) {
        zSize.Assign(vnSize);
        if (papapz != nullptr) {
            zOuter.Allocate(vv.size());
            for (size_t i = 0; i < vv.size(); ++i) {
                st_SbrepBlock<AX_ELEMENT*> zInner;
                zInner.Assign(vv[i]);
                zOuter[static_cast<int>(i)] = zInner.Detach();
            }
        }
    }
    *pn = static_cast<int>(vv.size());
    if (panSize != nullptr)
        *panSize = zSize.Detach();
    if (panSize != nullptr && papapz != nullptr)
        *papapz = zOuter.Detach();
}

// The SFaces given, each once, in id order.
st_ElementIdSet st_SFaceSet(int nSFace, AX_ELEMENT* const* apzSFace)
{
    // A count of zero needs no array, so null is accepted then. A negative count, or a null array
    // with a positive count, fails.
    KXU_CHECK(nSFace >= 0);
    if (nSFace > 0)
        KXU_CHECK(apzSFace != 0);
    st_ElementIdSet set;
    for (int i = 0; i < nSFace; ++i) {
        // The kind is checked before the entry goes into the set, so later steps can rely on it.
        // Repeats collapse: {A, B, A} gives two entries.
        Util::VerifyAttrType(apzSFace[i], AX_SFACE);
        set.insert(apzSFace[i]);
    }
    return set;
}

// The copy lets callers loop over the STEdges without owning the handed-out block.
std::vector<AX_ELEMENT*> st_AllSTEdge(AX_ELEMENT* pzSFace)
{
    st_SbrepBlock<AX_ELEMENT*> z;
    AX_SBREP_CALL("ax_CollectAllSTEdgeInSFace", ax_CollectAllSTEdgeInSFace(pzSFace, z.Count(), z.Out()));
    return std::vector<AX_ELEMENT*>(z.Get(), z.Get() + z.Size());
}

// A failed look-up leaves through AX_SBREP_CALL, so callers use the result without testing a
// return code.
AX_ELEMENT* st_SEdgeOf(AX_ELEMENT* pzSTEdge)
{
    AX_ELEMENT* pzSEdge = nullptr;
    AX_SBREP_CALL("ax_GetSTEdgeSEdge", ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge));
    return pzSEdge;
}

// Climbs through the SLoop, as the STEdge is linked to that and not to the SFace directly. An
// STEdge that hangs in no SLoop yields null, not an error.
AX_ELEMENT* st_SFaceOfSTEdge(AX_ELEMENT* pzSTEdge)
{
    AX_ELEMENT* pzSLoop = nullptr;
    AX_SBREP_CALL("ax_GetSTEdgeSLoop", ax_GetSTEdgeSLoop(pzSTEdge, &pzSLoop));
    if (pzSLoop == nullptr)
        return nullptr;
    AX_ELEMENT* pzSFace = nullptr;
    AX_SBREP_CALL("ax_GetSLoopSFace", ax_GetSLoopSFace(pzSLoop, &pzSFace));
    return pzSFace;
}

// This is how the searches cross from one SFace to another: the SEdge is shared, and its STEdges
// lead to the SFaces on its sides, or twice to the same SFace at a seam.
std::vector<AX_ELEMENT*> st_STEdgesOfSEdge(AX_ELEMENT* pzSEdge)
{
    st_SbrepBlock<AX_ELEMENT*> z;
    AX_SBREP_CALL("ax_GetSEdgeAllSTEdge", ax_GetSEdgeAllSTEdge(pzSEdge, z.Count(), z.Out()));
    return std::vector<AX_ELEMENT*>(z.Get(), z.Get() + z.Size());
}

// The boundary set holds no degenerate SEdges, so the walk must not stop at one either: it would
// be taken for an inner SEdge to turn at.
AX_ELEMENT* st_NextNonDegenerate(AX_ELEMENT* pzSTEdge)
{
    AX_ELEMENT* pzNext = nullptr;
    AX_SBREP_CALL("ax_GetSTEdgeNextInLoop", ax_GetSTEdgeNextInLoop(pzSTEdge, 1, &pzNext));
    return pzNext;
}

// One boundary loop from the smallest SEdge of B; 0, or -1 (steps used
// up), -2 (no way on), -3 (turns used up).
int st_SearchOneBndSEdge(const st_ElementIdSet& setBoundary, const st_ElementIdSet& setRegion,
                         std::vector<AX_ELEMENT*>* pvpzLoop)
{
    pvpzLoop->clear();
    // The set must not be empty here; the caller searches only while boundary SEdges are left.
    AX_ELEMENT* pzSeed = *setBoundary.begin();
    AX_ELEMENT* pzStart = nullptr;
    // The STEdge inside the region fixes the direction of the walk, that of the region's own
    // SLoop. A boundary SEdge has at most one such STEdge.
    for (AX_ELEMENT* pzSTEdge : st_STEdgesOfSEdge(pzSeed))
        if (setRegion.count(st_SFaceOfSTEdge(pzSTEdge)) != 0) {
            pzStart = pzSTEdge;
            break;
        }
    if (pzStart == nullptr)
        return -2;
    // Both limits end the walk on inconsistent links: a loop cannot have more SEdges than the
    // boundary has left, and one turn may cross at most as many SEdges as the region has SFaces.
    const size_t nStep = setBoundary.size();
    const size_t nTurn = setRegion.size();
    AX_ELEMENT* pzCurrent = pzStart;
    // Each round adds one boundary SEdge. For two adjacent faces of a cube there are 6 of them:
    // four steps stay within an SLoop, two cross the shared SEdge, and the sixth step arrives at
    // the start.
    for (size_t iStep = 0; iStep < nStep; ++iStep) {
        pvpzLoop->push_back(st_SEdgeOf(pzCurrent));
        AX_ELEMENT* pzNext = st_NextNonDegenerate(pzCurrent);
        if (setBoundary.count(st_SEdgeOf(pzNext)) == 0) {
            // An inner SEdge: turn about the common vertex into the next
            // SFace of the region.
            bool bFound = false;
            // On the side of a cylinder the STEdge after a circle is the seam. The seam's other
            // use lies in the same SFace and is followed by that circle again, so the loop closes
            // after one turn with a single SEdge.
            for (size_t iTurn = 0; iTurn < nTurn && !bFound; ++iTurn) {
                AX_ELEMENT* pzOther = nullptr;
                int nOther = 0;
                // The STEdge itself is excluded, not its SFace, so that the second use of a seam
                // by the same SFace is still found.
                for (AX_ELEMENT* pzSTEdge : st_STEdgesOfSEdge(st_SEdgeOf(pzNext)))
                    if (pzSTEdge != pzNext && setRegion.count(st_SFaceOfSTEdge(pzSTEdge)) != 0) {
                        pzOther = pzSTEdge;
                        ++nOther;
                    }
                // There must be one way on. None means the SEdge does not lead further into the
                // region; several mean that three or more STEdges of the region share it and the
                // turn is ambiguous.
                if (nOther != 1)
                    return -2;
                // The two uses of the SEdge run in opposite directions in a closed shell, so the
                // STEdge after the other use starts at the vertex where the current one ended.
                AX_ELEMENT* pzTurned = st_NextNonDegenerate(pzOther);
                if (setBoundary.count(st_SEdgeOf(pzTurned)) != 0) {
                    pzNext = pzTurned;
                    bFound = true;
                } else if (pzTurned == pzCurrent) {
                    return -2;
                } else {
                    // Another inner SEdge at the same vertex, for example where three SFaces of
                    // the region meet: cross that one too.
                    pzNext = pzTurned;
                }
            }
            if (!bFound)
                return -3;
        }
        pzCurrent = pzNext;
        // The walk is closed when it is back at the STEdge it began with. It returns before
        // pushing again, so the start SEdge is listed once.
        if (pzCurrent == pzStart)
            return 0;
    }
    return -1;
}

// Gives ax_ClearSbrepStructureInShell the form ax_DoForAll calls for each shell, and passes its
// return code on to the walk.
int st_ClearShellVisitor(AX_ELEMENT* pzShell)
{
    return ax_ClearSbrepStructureInShell(pzShell);
}

} // namespace

int ax_CreateEmptySFace(AX_ELEMENT* pzBody, AX_ELEMENT** ppzSFace)
{
    return AX_SBREP_GUARD("ax_CreateEmptySFace", [&] {
        // Checked before the SFace is made; otherwise a new SFace would be left on the body with
        // no handle to it.
        KXU_CHECK(ppzSFace != 0);
        *ppzSFace = Util::CreateSbrepSkeleton(pzBody, AX_SFACE);
        return AX_SBREP_RC_OK;
    });
}

int ax_DeleteSFace(int fKeepSGeometry, int fKeepSEdges, AX_ELEMENT** ppzSFace)
{
    return AX_SBREP_GUARD("ax_DeleteSFace", [&] {
        KXU_CHECK(ppzSFace != 0);
        // As the handle is nulled at the end, a second call with the same variable ends here with
        // success.
        if (*ppzSFace == nullptr)
            return AX_SBREP_RC_OK;
        Util::VerifyAttrType(*ppzSFace, AX_SFACE);
        // The SGeometry and SLoops are found through the SFace, so they have to go before the
        // SFace attribute does.
        if (fKeepSGeometry == 0)
            Util::DeleteSbrepChildSGeometry(*ppzSFace);
        // The list is fetched once before the loop, so it does not depend on links that the
        // deletions take away.
        st_SbrepBlock<AX_ELEMENT*> zSLoop;
        Util::GetSbrepAllChildren(*ppzSFace, AX_SBREP_KEY_SLOOP, AX_SLOOP, zSLoop.Count(), zSLoop.Out());
        for (int i = 0; i < zSLoop.Size(); ++i) {
            AX_ELEMENT* pzSLoop = zSLoop[i];
            // The 1 keeps the SFace while its SLoops go, even when the last one is deleted;
            // ax_delatr needs it below.
            AX_SBREP_CALL("ax_DeleteSLoop", ax_DeleteSLoop(1, fKeepSEdges, &pzSLoop));
        }
        AX_SBREP_CALL("ax_delatr", ax_delatr(ppzSFace));
        *ppzSFace = nullptr;
        return AX_SBREP_RC_OK;
    });
}

int ax_AddSFaceSLoop(AX_ELEMENT* pzSFace, AX_ELEMENT* pzSLoop)
{
    return AX_SBREP_GUARD("ax_AddSFaceSLoop", [&] {
        KXU_CHECK(pzSFace != 0);
        KXU_CHECK(pzSLoop != 0);
        AX_ELEMENT* pzBody = Util::GetSbrepBody(pzSFace, AX_SFACE);
        // An SLoop of another body is refused before anything is written, so links stay within one
        // body.
        KXU_CHECK(pzBody == Util::GetSbrepBody( pzSLoop, AX_SLOOP ));
        // The link is stored on the SFace under the key that ax_GetSFaceAllSLoop and
        // ax_DeleteSFace read back.
        AX_SBREP_CALL("q3_SetAttributeElementProperty",
                      q3_SetAttributeElementProperty(Util::GetQox3Attribute(pzSFace), mox::KXM_PROPTYPE_ELEMENT,
                                                     AX_SBREP_KEY_SLOOP, Util::GetQox3Attribute(pzSLoop)));
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSFaceAllSLoop(AX_ELEMENT* pzSFace, int* pnSLoop, AX_ELEMENT*** papzSLoop)
{
    return AX_SBREP_GUARD("ax_GetSFaceAllSLoop", [&] {
        Util::VerifyAttrType(pzSFace, AX_SFACE);
        Util::GetSbrepAllChildren(pzSFace, AX_SBREP_KEY_SLOOP, AX_SLOOP, pnSLoop, papzSLoop);
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSFaceSGeometry(AX_ELEMENT* pzSFace, AX_ELEMENT** ppzSGeometry)
{
    return AX_SBREP_GUARD("ax_GetSFaceSGeometry", [&] {
        // An SFace without SGeometry gives null and success, not a failure.
        KXU_CHECK(ppzSGeometry != 0);
        Util::VerifyAttrType(pzSFace, AX_SFACE);
        *ppzSGeometry = Util::GetSbrepChild(pzSFace, AX_SBREP_KEY_SGEOMETRY, AX_SGEOMETRY);
        return AX_SBREP_RC_OK;
    });
}

int ax_SetSFaceSGeometry(AX_ELEMENT* pzSFace, AX_ELEMENT* pzSGeometry)
{
    return AX_SBREP_GUARD("ax_SetSFaceSGeometry", [&] {
        AX_ELEMENT* pzBody = Util::GetSbrepBody(pzSFace, AX_SFACE);
        // A test expects the text of this check, including the spaces inside the parentheses, so
        // rewording or reformatting it breaks that test.
        KXU_CHECK(pzBody == Util::GetSbrepBody( pzSGeometry, AX_SGEOMETRY ));
        // Only the body is compared, not the type: an SGeometry of edge type can be linked here
        // and is refused later, when the faces are read.
        Util::SetSbrepChild(AX_SFACE, pzSFace, AX_SBREP_KEY_SGEOMETRY, AX_SGEOMETRY, pzSGeometry);
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSFaceAllFace(AX_ELEMENT* pzSFace, int* pnFace, AX_ELEMENT*** papzFace, int** paeFaceDir)
{
    return AX_SBREP_GUARD("ax_GetSFaceAllFace", [&] {
        // The count is required. It and the arrays asked for are cleared before the SFace is
        // looked at, so the early returns below leave an empty result.
        KXU_CHECK(pnFace != 0);
        *pnFace = 0;
        if (papzFace != nullptr)
            *papzFace = nullptr;
        if (paeFaceDir != nullptr)
            *paeFaceDir = nullptr;
        Util::VerifyAttrType(pzSFace, AX_SFACE);
        AX_ELEMENT* pzGeom = Util::GetSbrepChild(pzSFace, AX_SBREP_KEY_SGEOMETRY, AX_SGEOMETRY);
        if (pzGeom == nullptr)
            return AX_SBREP_RC_OK;
        int eType = 0;
        AX_SBREP_CALL("ax_GetSGeometryType", ax_GetSGeometryType(pzGeom, &eType));
        if (eType == AX_SGEOM_TYPE_FACE) {
            AX_SBREP_CALL("ax_GetSGeometryAllFace", ax_GetSGeometryAllFace(pzGeom, pnFace, papzFace, paeFaceDir));
            return AX_SBREP_RC_OK;
        }
        // A type other than face or degenerated is an error and must not pass for an SFace without
        // faces.
        KXU_CHECK(eType == AX_SGEOM_TYPE_DEGENERATED);
        return AX_SBREP_RC_OK;
    });
}

int ax_GetFaceSFace(AX_ELEMENT* pzFace, AX_ELEMENT** ppzSFace)
{
    return AX_SBREP_GUARD("ax_GetFaceSFace", [&] {
        KXU_CHECK(ppzSFace);
        *ppzSFace = nullptr;
        st_SbrepBlock<AX_ELEMENT*> zSFace;
        Util::GetElementAllSbrep(pzFace, AX_SFACE, zSFace.Count(), zSFace.Out());
        // None and several both end here, since several SFaces give no single answer. The output
        // was nulled above, so no old handle survives.
        if (zSFace.Size() != 1)
            return AX_SBREP_RC_NOT_FOUND;
        *ppzSFace = zSFace[0];
        return AX_SBREP_RC_OK;
    });
}

int ax_GetFaceSFace2(AX_ELEMENT* pzFace, AX_ELEMENT** ppzSFace, int* peSense)
{
    return AX_SBREP_GUARD("ax_GetFaceSFace2", [&] {
        if (ppzSFace != nullptr)
            *ppzSFace = nullptr;
        if (peSense != nullptr)
            *peSense = 0;
        AX_ELEMENT* pzSFace = nullptr;
        // The code is kept in a variable so that not-found can be returned as such; AX_SBREP_CALL
        // below would turn it into a failure.
        const int iRc = ax_GetFaceSFace(pzFace, &pzSFace);
        if (iRc == AX_SBREP_RC_NOT_FOUND)
            return AX_SBREP_RC_NOT_FOUND;
        AX_SBREP_CALL("ax_GetFaceSFace", iRc);
        st_SbrepBlock<AX_ELEMENT*> zFace;
        st_SbrepBlock<int> zDir;
        AX_SBREP_CALL("ax_GetSFaceAllFace", ax_GetSFaceAllFace(pzSFace, zFace.Count(), zFace.Out(), zDir.Out()));
        // The senses run parallel to the faces, so the one count and the index i serve both
        // arrays.
        const int nFace = zFace.Size();
        int i = 0;
        while (i < nFace && zFace[i] != pzFace)
            ++i;
        // The SFace was found from the face, so the face has to be in its list. If the two
        // directions disagree the call fails instead of giving a wrong sense.
        KXU_CHECK(i < nFace);
        if (ppzSFace != nullptr)
            *ppzSFace = pzSFace;
        if (peSense != nullptr)
            *peSense = zDir[i];
        return AX_SBREP_RC_OK;
    });
}

int ax_GetElementAllSFace(AX_ELEMENT* pzElement, int* pnSFace, AX_ELEMENT*** papzSFace)
{
    return AX_SBREP_GUARD("ax_GetElementAllSFace", [&] {
        Util::GetElementAllSbrep(pzElement, AX_SFACE, pnSFace, papzSFace);
        return AX_SBREP_RC_OK;
    });
}

int ax_GetShellAllSFace(AX_ELEMENT* pzShell, int* pnSFace, AX_ELEMENT*** papzSFace)
{
    return AX_SBREP_GUARD("ax_GetShellAllSFace", [&] {
        KXU_CHECK(pnSFace != 0);
        *pnSFace = 0;
        st_SbrepBlock<AX_ELEMENT*> zFace;
        AX_SBREP_CALL("ax_GetShellAllFace", ax_GetShellAllFace(pzShell, zFace.Count(), zFace.Out()));
        st_ElementIdSet set;
        // Several faces can lead to one SFace; the set keeps it once. As the search starts from
        // faces, a degenerated SFace is not found.
        for (int i = 0; i < zFace.Size(); ++i) {
            st_SbrepBlock<AX_ELEMENT*> zSFace;
            Util::GetElementAllSbrep(zFace[i], AX_SFACE, zSFace.Count(), zSFace.Out());
            set.insert(zSFace.Get(), zSFace.Get() + zSFace.Size());
        }
        st_HandOutSet(set, pnSFace, papzSFace);
        return AX_SBREP_RC_OK;
    });
}

int ax_GetBodyAllSFace(AX_ELEMENT* pzBody, int* pnSFace, AX_ELEMENT*** papzSFace)
{
    return AX_SBREP_GUARD("ax_GetBodyAllSFace",
                          [&] { return ax_GetAllAttributeTypeOwner(pzBody, AX_SFACE, pnSFace, papzSFace); });
}

int ax_GetSFaceBody(AX_ELEMENT* pzSFace, AX_ELEMENT** ppzBody)
{
    return AX_SBREP_GUARD("ax_GetSFaceBody", [&] {
        KXU_CHECK(ppzBody != 0);
        *ppzBody = Util::GetSbrepBody(pzSFace, AX_SFACE);
        return AX_SBREP_RC_OK;
    });
}

int ax_IsSFaceDegenerated(AX_ELEMENT* pzSFace, int* pbDegenerated)
{
    return AX_SBREP_GUARD("ax_IsSFaceDegenerated", [&] {
        KXU_CHECK(pbDegenerated != 0);
        *pbDegenerated = 0;
        Util::VerifyAttrType(pzSFace, AX_SFACE);
        AX_ELEMENT* pzGeom = Util::GetSbrepChild(pzSFace, AX_SBREP_KEY_SGEOMETRY, AX_SGEOMETRY);
        // Without SGeometry the SFace counts as not degenerated: the answer stays 0 and the call
        // succeeds.
        if (pzGeom == nullptr)
            return AX_SBREP_RC_OK;
        int eType = 0;
        AX_SBREP_CALL("ax_GetSGeometryType", ax_GetSGeometryType(pzGeom, &eType));
        *pbDegenerated = eType == AX_SGEOM_TYPE_DEGENERATED ? 1 : 0;
        return AX_SBREP_RC_OK;
    });
}

int ax_UpdateSFaceBrep(AX_ELEMENT* pzSFace, int nFace, AX_ELEMENT* const* apzFace, const int* aeFaceDir)
{
    static const char* const acName = "ax_UpdateSFaceBrep";
    return AX_SBREP_GUARD(acName, [&] {
        Util::VerifyAttrType(pzSFace, AX_SFACE);
        // The lambda fills the new SGeometry. When it fails, for instance on a sense of 2, the
        // rebuild is abandoned and the old SGeometry stays linked.
        st_RebuildSGeometry(acName, AX_SFACE, pzSFace, AX_SGEOM_TYPE_FACE, [&](AX_ELEMENT* pzGeom) {
            AX_SBREP_CALL("ax_UpdateSGeometryBrepByFace",
                          ax_UpdateSGeometryBrepByFace(pzGeom, nFace, apzFace, aeFaceDir));
        });
        return AX_SBREP_RC_OK;
    });
}

int ax_UpdateSFaceDegenerate(AX_ELEMENT* pzSFace)
{
    static const char* const acName = "ax_UpdateSFaceDegenerate";
    return AX_SBREP_GUARD(acName, [&] {
        Util::VerifyAttrType(pzSFace, AX_SFACE);
        // A degenerated SGeometry has no content beyond its type, so there is nothing to fill in.
        st_RebuildSGeometry(acName, AX_SFACE, pzSFace, AX_SGEOM_TYPE_DEGENERATED, [](AX_ELEMENT*) {});
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSFaceAllConnectedSFaces(AX_ELEMENT* pzSFace, int* piNumSurrounding, AX_ELEMENT*** papzSurrounding)
{
    return AX_SBREP_GUARD("ax_GetSFaceAllConnectedSFaces", [&] {
        KXU_CHECK(piNumSurrounding);
        st_ElementIdSet set;
        // A neighbour met along several SEdges comes up once for each; the set reduces it to one.
        // A face of a cube has four STEdges and four neighbours.
        for (AX_ELEMENT* pzSTEdge : st_AllSTEdge(pzSFace)) {
            AX_ELEMENT* pzOther = nullptr;
            AX_SBREP_CALL("ax_GetSTEdgeNeighborSFace", ax_GetSTEdgeNeighborSFace(pzSTEdge, nullptr, &pzOther));
            if (pzOther != nullptr)
                set.insert(pzOther);
        }
        st_HandOutSet(set, piNumSurrounding, papzSurrounding);
        return AX_SBREP_RC_OK;
    });
}

int ax_ClassifySFacesIntoConnectedSFaces(int nSFace, AX_ELEMENT* const* apzSFace, int* pnGroup, int** panGroupSize,
                                         AX_ELEMENT**** papapzGroup)
{
    return AX_SBREP_GUARD("ax_ClassifySFacesIntoConnectedSFaces", [&] {
        if (pnGroup == nullptr)
            AX_RAISE("NULL Output");
        st_ElementIdSet setPending = st_SFaceSet(nSFace, apzSFace);
        std::vector<std::vector<AX_ELEMENT*>> vvGroup;
        while (!setPending.empty()) {
            // The smallest id still pending starts the group, which is what puts the groups in
            // ascending order of their first member.
            AX_ELEMENT* pzSeed = *setPending.begin();
            setPending.erase(setPending.begin());
            st_ElementIdSet setGroup{pzSeed};
            std::vector<AX_ELEMENT*> vStack{pzSeed};
            while (!vStack.empty()) {
                AX_ELEMENT* pzTop = vStack.back();
                vStack.pop_back();
                st_SbrepBlock<AX_ELEMENT*> zNear;
                const int iRc = ax_GetSFaceAllConnectedSFaces(pzTop, zNear.Count(), zNear.Out());
                if (iRc != 0) {
                    ax_ErrorPush("st_QGetConnectedFaces", 1, "ax_GetSFaceAllConnectedSFaces", __FILE__, __LINE__);
                    AX_RAISE("ax_GetSFaceAllConnectedSFaces");
                }
                for (int i = 0; i < zNear.Size(); ++i) {
                    // Looking only among the pending SFaces skips those not given as well as those
                    // already grouped, the current one included when it borders itself.
                    auto it = setPending.find(zNear[i]);
                    if (it == setPending.end())
                        continue;
                    // Taken out when it is pushed, not when it is popped, so an SFace reached from
                    // two neighbours is stacked once.
                    setPending.erase(it);
                    setGroup.insert(zNear[i]);
                    vStack.push_back(zNear[i]);
                }
            }
            vvGroup.emplace_back(setGroup.begin(), setGroup.end());
        }
        st_HandOutGroups(vvGroup, pnGroup, panGroupSize, papapzGroup);
        return AX_SBREP_RC_OK;
    });
}

int ax_CollectAllSTEdgeInSFace(AX_ELEMENT* pzSFace, int* pnSTEdge, AX_ELEMENT*** papzSTEdge)
{
    return AX_SBREP_GUARD("ax_CollectAllSTEdgeInSFace", [&] {
        KXU_CHECK(pzSFace != 0);
        KXU_CHECK(pnSTEdge != 0);
        st_SbrepBlock<AX_ELEMENT*> zSLoop;
        AX_SBREP_CALL("ax_GetSFaceAllSLoop", ax_GetSFaceAllSLoop(pzSFace, zSLoop.Count(), zSLoop.Out()));
        std::vector<AX_ELEMENT*> vpzAll;
        for (int i = 0; i < zSLoop.Size(); ++i) {
            st_SbrepBlock<AX_ELEMENT*> zSTEdge;
            AX_SBREP_CALL("ax_GetSLoopAllSTEdge", ax_GetSLoopAllSTEdge(zSLoop[i], zSTEdge.Count(), zSTEdge.Out()));
            vpzAll.insert(vpzAll.end(), zSTEdge.Get(), zSTEdge.Get() + zSTEdge.Size());
        }
        st_SbrepBlock<AX_ELEMENT*> zOut;
        if (papzSTEdge != nullptr) {
            zOut.Assign(vpzAll);
            *papzSTEdge = zOut.Detach();
        }
        *pnSTEdge = static_cast<int>(vpzAll.size());
        return AX_SBREP_RC_OK;
    });
}

int ax_CollectAllSEdgeInSFaces(int nSFace, AX_ELEMENT* const* apzSFace, int* piNumAllSEdge,
                               AX_ELEMENT*** papzAllSEdge)
{
    return AX_SBREP_GUARD("ax_CollectAllSEdgeInSFaces", [&] {
        KXU_CHECK(piNumAllSEdge);
        st_ElementIdSet set;
        // Two adjacent faces of a cube bring 8 STEdges but 7 SEdges, because the shared SEdge
        // enters the set once.
        for (AX_ELEMENT* pzSFace : st_SFaceSet(nSFace, apzSFace))
            for (AX_ELEMENT* pzSTEdge : st_AllSTEdge(pzSFace)) {
                AX_ELEMENT* pzSEdge = st_SEdgeOf(pzSTEdge);
                int eType = AX_SEDGE_TYPE_NONE;
                AX_SBREP_CALL("ax_GetSEdgeType", ax_GetSEdgeType(pzSEdge, &eType));
                if (eType != AX_SEDGE_TYPE_DEGENERATE)
                    set.insert(pzSEdge);
            }
        st_HandOutSet(set, piNumAllSEdge, papzAllSEdge);
        return AX_SBREP_RC_OK;
    });
}

int ax_GetBoundaySEdgeLoopsOfConnectedSFaces(int nSFace, AX_ELEMENT* const* apzSFace, int* piNumLoop,
                                             int** panLoopSize, AX_ELEMENT**** papapzLoop)
{
    return AX_SBREP_GUARD("ax_GetBoundaySEdgeLoopsOfConnectedSFaces", [&] {
        KXU_CHECK(piNumLoop);
        // Each SFace counts once: a repeated one would make its own SEdges
        // look inner.
        const st_ElementIdSet setRegion = st_SFaceSet(nSFace, apzSFace);
        const std::vector<AX_ELEMENT*> vpzRegion(setRegion.begin(), setRegion.end());
        st_SbrepBlock<AX_ELEMENT*> zSEdge;
        AX_SBREP_CALL("ax_CollectAllSEdgeInSFaces",
                      ax_CollectAllSEdgeInSFaces(static_cast<int>(vpzRegion.size()), vpzRegion.data(),
                                                 zSEdge.Count(), zSEdge.Out()));
        st_ElementIdSet setBoundary;
        for (int i = 0; i < zSEdge.Size(); ++i) {
            int nInRegion = 0;
            // STEdges are counted, not SFaces. For the side of a cylinder the seam counts 2 and is
            // inner although one SFace uses it twice, while each circle counts 1 and is boundary.
            for (AX_ELEMENT* pzSTEdge : st_STEdgesOfSEdge(zSEdge[i]))
                nInRegion += static_cast<int>(setRegion.count(st_SFaceOfSTEdge(pzSTEdge)));
            if (nInRegion < 2)
                setBoundary.insert(zSEdge[i]);
        }
        std::vector<std::vector<AX_ELEMENT*>> vvLoop;
        // Each round removes at least the seed, the first entry of the loop found, so this ends. A
        // closed region, such as all six faces of a cube, has no boundary and gives zero loops.
        while (!setBoundary.empty()) {
            std::vector<AX_ELEMENT*> vpzLoop;
            const int iTrace = st_SearchOneBndSEdge(setBoundary, setRegion, &vpzLoop);
            // One walk that cannot be finished fails the whole call; the loops found before it are
            // dropped, as no output has been written yet.
            if (iTrace != 0)
                AX_RAISE("st_SearchOneBndSEdge");
            for (AX_ELEMENT* pz : vpzLoop)
                setBoundary.erase(pz);
            vvLoop.push_back(vpzLoop);
        }
        st_HandOutGroups(vvLoop, piNumLoop, panLoopSize, papapzLoop);
        return AX_SBREP_RC_OK;
    });
}

int ax_ClearSbrepStructureInShell(AX_ELEMENT* pzShell)
{
    static const char* const acName = "ax_ClearSbrepStructureInShell";
    return AX_SBREP_GUARD(acName, [&] {
        st_SbrepBlock<AX_ELEMENT*> zSFace;
        AX_SBREP_CALL("ax_GetShellAllSFace", ax_GetShellAllSFace(pzShell, zSFace.Count(), zSFace.Out()));
        for (int i = 0; i < zSFace.Size(); ++i) {
            AX_ELEMENT* pzSFace = zSFace[i];
            // Clear flags let the SGeometry and the SEdges left unused go too. The handle is a
            // local copy because ax_DeleteSFace nulls it.
            const int iRc = ax_DeleteSFace(0, 0, &pzSFace);
            // A failed deletion does not end the loop: the remaining SFaces are still tried and
            // the function returns success.
            if (iRc != 0)
                ax_ErrorClear(acName, iRc, "ax_DeleteSFace", __FILE__, __LINE__);
        }
        return AX_SBREP_RC_OK;
    });
}

int ax_ClearSbrepStructureInBody(AX_ELEMENT* pzBody, int fFillet)
{
    static const char* const acName = "ax_ClearSbrepStructureInBody";
    return AX_SBREP_GUARD(acName, [&] {
        // The shells come first, so that SFaces are taken apart along their links; the sweep
        // afterwards goes by attribute kind alone.
        const int iWalk = ax_DoForAll(pzBody, AX_LIST_BODY_SHELL, st_ClearShellVisitor, 0);
        AX_SBREP_CALL("ax_DoForAll", iWalk);
        // What no face reaches (degenerate SFaces, unlinked S-elements) goes
        // too: a cleared body holds no S-brep attribute at all.
        for (int eKind = AX_SBREP_FIRST_KIND; eKind <= AX_SBREP_LAST_KIND; ++eKind) {
            const int iRc = ax_RemoveAttributeOwnerAll(pzBody, eKind);
            if (iRc != 0)
                ax_ErrorClear(acName, iRc, "ax_RemoveAttributeOwnerAll", __FILE__, __LINE__);
        }
        // The fillet attributes lie outside the range of S-element kinds, so the sweep above
        // leaves them in place.
        if (fFillet != 0)
            for (const int eType : {AX_ATTR_FILLET, AX_ATTR_FILLET_CORNER, AX_ATTR_FILLET_FACE}) {
                const int iRc = ax_RemoveAttributeOwnerAll(pzBody, eType);
                if (iRc != 0)
                    ax_ErrorClear(acName, iRc, "ax_RemoveAttributeOwnerAll", __FILE__, __LINE__);
            }
        return AX_SBREP_RC_OK;
    });
}
