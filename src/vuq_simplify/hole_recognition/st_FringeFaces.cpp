/*
 * Grows, gathers and peels the fringe faces around a group of hole faces in a B-rep model. Growing
 * starts at the boundary edges of a face set and adds strips of SEdges, their corner patches and
 * smoothly joined neighbours, round after round, until the set stops changing. Peeling goes the
 * other way and drops fringe faces from the boundary inwards. The steps share two things: the
 * caller's face sets, which are extended in place, and the fringe mark written on the faces, which
 * later steps read back as the search type. Helpers raise on failure, and the public functions
 * wrap their bodies in a guard and answer with a return code.
 */
#include "vuq_simplify/hole_recognition/st_FringeFaces.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceNeighborAboutEdge.h"
#include "vuq_simplify/fillet_removal/sp_FaceGroupSideUvc.h"
#include "vuq_simplify/hole_recognition/st_FaceGroupQueries.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"
#include "vuq_simplify/hole_recognition/st_HoleArrays.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>

namespace {

// The share of the summed average side length an SEdge of a fringe
// candidate needs to be looked at.
constexpr double ST_SIDE_LENGTH_SHARE = 0.6;
// The share of a corner face's outer-loop length that must border the group.
constexpr double ST_BORDER_SHARE = 0.3;
// The largest angle between the faces of an edge that still counts as G1.
constexpr double ST_G1_ANGLE_DEGREE = 20.0;
constexpr double ST_RADIAN_TO_DEGREE = 57.29577951308232;
// Further rounds of the fringe exclusion before it gives up.
constexpr int ST_MAX_EXCLUDE_ROUNDS = 100;
// The model tolerance of index 0.
constexpr int ST_TOL_INDEX_MODEL = 0;

using st_Loops = std::vector<std::vector<AX_ELEMENT*>>;

// The boundary loops of the faces, each in loop order.
std::vector<AX_ELEMENT*> st_SEdgesOf(AX_ELEMENT* pzElement)
{
    return st_Collect("ax_GetElementAllSEdge",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetElementAllSEdge(pzElement, pn, papz); });
}

// The SEdges of the element; a failing list is logged and *pbOk false.
std::vector<AX_ELEMENT*> st_SEdgesOrLog(const char* acName, AX_ELEMENT* pzElement, bool* pbOk)
{
    // The array is turned into a vector before the return code is tested, and a failure then
    // clears it, so callers never see a partial list. An empty result alone is therefore
    // ambiguous: only *pbOk tells "no SEdge" from "could not be read".
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetElementAllSEdge(pzElement, &n, &apz);
    std::vector<AX_ELEMENT*> v = st_Take(n, apz);
    *pbOk = iRc == 0;
    if (iRc != 0) {
        ax_ErrorClear(acName, iRc, "ax_GetElementAllSEdge", __FILE__, __LINE__);
        v.clear();
    }
    return v;
}

std::vector<AX_ELEMENT*> st_SFacesOf(AX_ELEMENT* pzFace)
{
    return st_Collect("ax_GetElementAllSFace",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetElementAllSFace(pzFace, pn, papz); });
}

// The one SFace of the face, or null for none or several.
AX_ELEMENT* st_OneSFace(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzSFace = nullptr;
    // A failed lookup gives null just like a face without an SFace, so callers cannot tell the two
    // apart.
    if (ax_GetFaceSFace(pzFace, &pzSFace) != 0)
        return nullptr;
    return pzSFace;
}

AX_ELEMENT* st_UvcEdge(AX_ELEMENT* pzUvc)
{
    // A uv-curve without an edge counts as an error here, so callers may use the result without a
    // null test.
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        AX_RAISE("ax_GetUvcEdge");
    return pzEdge;
}

int st_SearchType(AX_ELEMENT* pzFace)
{
    int iType = ST_SEARCH_NONE;
    if (st_GetHoleSearchType(pzFace, &iType) != 0)
        AX_RAISE("st_GetHoleSearchType");
    return iType;
}

// The mark is written to the model at once and is not undone if a later step of the caller fails.
void st_MarkFringe(AX_ELEMENT* pzFace)
{
    if (st_SetGeneralHoleFringeProperty(pzFace) != 0)
        AX_RAISE("st_SetGeneralHoleFringeProperty");
}

// Compares edges rather than uv-curves, so the answer does not depend on which face's uv-curve the
// caller came from. Edges found only in avTerm, at the ends of the strip, do not count. Null
// entries in a side are skipped.
bool st_IsOnSide(AX_ELEMENT* pzEdge, const st_SEdgeTrims& z)
{
    for (const std::vector<AX_ELEMENT*>& vSide : z.avSide)
        for (AX_ELEMENT* pzUvc : vSide)
            if (pzUvc != nullptr && st_UvcEdge(pzUvc) == pzEdge)
                return true;
    return false;
}

// The trims of the SEdge, or false after logging when they cannot be read.
bool st_TrimsOrLog(const char* acName, AX_ELEMENT* pzSEdge, st_SEdgeTrims* pz)
{
    // Only KxuException is turned into false; other exceptions pass through to the caller's guard.
    // Callers use this variant where one unreadable SEdge should be skipped, and st_ReadSEdgeTrims
    // directly where it should end the work.
    try {
        *pz = st_ReadSEdgeTrims(pzSEdge);
        return true;
    } catch (KxuException& e) {
        ax_ErrorClear(acName, e.GetErrorCode(), "ax_GetSEdgeAllFaceWithTrimmingUvc", __FILE__, __LINE__);
        return false;
    }
}

// The face across the terminal uv-curve's edge on the side away from the
// strip's faces; null after logging when it cannot be had.
AX_ELEMENT* st_CornerFace(const char* acName, AX_ELEMENT* pzTermUvc, const st_SEdgeTrims& z, AX_ELEMENT** ppzEdge)
{
    // The edge is handed out before the lookup of the face, so *ppzEdge is set even when the
    // result is null. A terminal uv-curve without an edge raises instead of returning null.
    AX_ELEMENT* const pzEdge = st_UvcEdge(pzTermUvc);
    *ppzEdge = pzEdge;
    // The strip's own faces form the group, so asking for the outside gives the uv-curve of the
    // face beyond the strip's end.
    const st_ElementIdSet setStrip(z.vFace.begin(), z.vFace.end());
    AX_ELEMENT* pzUvc = nullptr;
    const int iRc = sp_GetUvcAtSpecifiedSideOfFaceGroup(pzEdge, setStrip, ST_GROUP_SIDE_OUTSIDE, &pzUvc);
    AX_ELEMENT* pzFace = nullptr;
    // The tests run in order: the face is only asked for once a uv-curve was found. The logged
    // code is that of the side lookup, so it is 0 when the lookup succeeded but gave no uv-curve
    // or no face.
    if (iRc != 0 || pzUvc == nullptr || ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr) {
        ax_ErrorClear(acName, iRc, "sp_GetUvcAtSpecifiedSideOfFaceGroup", __FILE__, __LINE__);
        return nullptr;
    }
    return pzFace;
}

// A corner patch: in no single SFace and in no SEdge. False also after a
// logged failure of the SEdge count.
bool st_IsLoosePatch(const char* acName, AX_ELEMENT* pzFace)
{
    if (st_OneSFace(pzFace) != nullptr)
        return false;
    // bOk has to be tested along with the empty list, because a failed read also comes back empty
    // and would otherwise make the face pass as a patch.
    bool bOk = false;
    const std::vector<AX_ELEMENT*> vSEdge = st_SEdgesOrLog(acName, pzFace, &bOk);
    return bOk && vSEdge.empty();
}

std::vector<AX_ELEMENT*> st_FacesOfSFace(AX_ELEMENT* pzSFace)
{
    int n = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    if (ax_GetSFaceAllFace(pzSFace, &n, zFace.Out(), nullptr) != 0)
        AX_RAISE("ax_GetSFaceAllFace");
    // The block may hold no array, in which case the count is taken as 0 and the result is an
    // empty vector. Callers use that emptiness to recognise a degenerate SFace.
    return std::vector<AX_ELEMENT*>(zFace.Get(), zFace.Get() + (zFace.Get() != nullptr ? n : 0));
}

std::vector<AX_ELEMENT*> st_FacesOfSEdge(AX_ELEMENT* pzSEdge) { return st_ReadSEdgeTrims(pzSEdge).vFace; }

// The STEdges of every SLoop of the SFace whose SEdge is face-built.
std::vector<AX_ELEMENT*> st_FaceBuiltSTEdges(AX_ELEMENT* pzSFace)
{
    // Works outward from the SFace: its SLoops, their STEdges, then the SEdge behind each one,
    // whose type decides. An STEdge without an SEdge raises, so the result is complete or there is
    // none.
    std::vector<AX_ELEMENT*> v;
    for (AX_ELEMENT* pzSLoop : st_Collect("ax_GetSFaceAllSLoop", [&](int* pn, AX_ELEMENT*** papz) {
             return ax_GetSFaceAllSLoop(pzSFace, pn, papz);
         }))
        for (AX_ELEMENT* pzSTEdge : st_Collect("ax_GetSLoopAllSTEdge", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetSLoopAllSTEdge(pzSLoop, pn, papz);
             })) {
            AX_ELEMENT* pzSEdge = nullptr;
            if (ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge) != 0 || pzSEdge == nullptr)
                AX_RAISE("ax_GetSTEdgeSEdge");
            if (st_IsFaceBuiltSEdgeType(sphole::SEdgeType(pzSEdge)))
                v.push_back(pzSTEdge);
        }
    return v;
}

AX_ELEMENT* st_SFaceOfSTEdge(AX_ELEMENT* pzSTEdge)
{
    AX_ELEMENT* pzSFace = nullptr;
    if (ax_GetSTEdgeSFace(pzSTEdge, &pzSFace) != 0 || pzSFace == nullptr)
        AX_RAISE("ax_GetSTEdgeSFace");
    return pzSFace;
}

} // namespace

// Adds the faces of every face-built SEdge around the SFace. They go straight into the caller's
// set, so faces inserted before a failure stay there. Strips met more than once do no harm, as the
// set keeps one entry per face.
int st_AddFringeFacesAroundSFace2Set(AX_ELEMENT* pzSFace, st_ElementIdSet* psetFace)
{
    return KXU_GUARD_RC("st_AddFringeFacesAroundSFace2Set", 99, [&] {
        AX_CHECK(psetFace);
        for (AX_ELEMENT* pzSTEdge : st_FaceBuiltSTEdges(pzSFace))
            for (AX_ELEMENT* pzFace : st_FacesOfSEdge(sphole::SEdgeOf(pzSTEdge)))
                psetFace->insert(pzFace);
        return 0;
    });
}

// Follows a chain of SEdges side by side, starting from pzEdge on pzSEdge, with setSFace passed to
// the tracker. For each SEdge reached it adds the strip's faces to psetFace, and the adjoining
// SFaces that have no faces to psetDegenSFace.
int st_CollectFringeFaceRelated2DegenFaceBetweenChild(AX_ELEMENT* pzEdge, AX_ELEMENT* pzSEdge,
                                                      const st_ElementIdSet& setSFace, st_ElementIdSet* psetFace,
                                                      st_ElementIdSet* psetDegenSFace)
{
    return KXU_GUARD_RC("st_CollectFringeFaceRelated2DegenFaceBetweenChild", 99, [&] {
        AX_CHECK(psetFace && psetDegenSFace);
        st_ElementIdSet setTracked;
        const int iRc =
            st_TrackConsequtiveFilletSEdgeSideBySide(pzEdge, pzSEdge, 1, &setSFace, nullptr, &setTracked, nullptr);
        // A chain that is too long or ends nowhere is a normal outcome: the call succeeds and both
        // sets stay as they were. Other nonzero codes raise.
        if (iRc == ST_TRACK_TOO_LONG || iRc == ST_TRACK_DEAD_END)
            return 0;
        if (iRc != 0)
            AX_RAISE("st_TrackConsequtiveFilletSEdgeSideBySide");
        for (AX_ELEMENT* pzTracked : setTracked) {
            for (AX_ELEMENT* pzFace : st_FacesOfSEdge(pzTracked))
                psetFace->insert(pzFace);
            for (AX_ELEMENT* pzSTEdge : st_Collect("ax_GetSEdgeAllSTEdge", [&](int* pn, AX_ELEMENT*** papz) {
                     return ax_GetSEdgeAllSTEdge(pzTracked, pn, papz);
                 })) {
                AX_ELEMENT* const pzSFace = st_SFaceOfSTEdge(pzSTEdge);
                // An SFace without faces is one the strips have closed up; those with faces are
                // left out of the degenerate set.
                if (st_FacesOfSFace(pzSFace).empty())
                    psetDegenSFace->insert(pzSFace);
            }
        }
        return 0;
    });
}

// Looks across the SEdge of pzSTEdge at the SFaces on its other STEdges. If such an SFace has
// faces, the strip counts only when that SFace is in setSFace. If it has none, the search goes on
// through it by tracking from each edge of pzSTEdge, since the next real SFace may lie beyond.
int st_CollectFringeFacesBetweenFacesInGivenSet(AX_ELEMENT* pzSTEdge, const st_ElementIdSet& setSFace,
                                                st_ElementIdSet* psetFace, st_ElementIdSet* psetDegenSFace)
{
    static const char* const acName = "st_CollectFringeFacesBetweenFacesInGivenSet";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(psetFace && psetDegenSFace);
        AX_ELEMENT* const pzSEdge = sphole::SEdgeOf(pzSTEdge);
        for (AX_ELEMENT* pzOther : st_Collect("ax_GetSEdgeAllSTEdge", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetSEdgeAllSTEdge(pzSEdge, pn, papz);
             })) {
            // The STEdge the search came from is skipped; otherwise its own SFace, which the
            // caller took from the set, would make every strip look like one between two members.
            if (pzOther == pzSTEdge)
                continue;
            AX_ELEMENT* const pzSFace = st_SFaceOfSTEdge(pzOther);
            int nFace = 0;
            KutAxBlock<AX_ELEMENT*> zFace;
            // A failing query is logged and then handled like an SFace without faces, so the
            // tracking below still runs for it.
            const int iRc = ax_GetSFaceAllFace(pzSFace, &nFace, zFace.Out(), nullptr);
            if (iRc != 0)
                ax_ErrorClear(acName, iRc, "ax_GetSFaceAllFace", __FILE__, __LINE__);
            if (iRc == 0 && nFace > 0) {
                // A strip between two SFaces of the set.
                if (setSFace.count(pzSFace) != 0)
                    for (AX_ELEMENT* pzFace : st_FacesOfSEdge(pzSEdge))
                        psetFace->insert(pzFace);
                continue;
            }
            for (AX_ELEMENT* pzUvc : st_Collect("ax_GetSTEdgeAllUVCrvWithDirection", [&](int* pn, AX_ELEMENT*** papz) {
                     return ax_GetSTEdgeAllUVCrvWithDirection(pzSTEdge, pn, papz, nullptr);
                 }))
                if (st_CollectFringeFaceRelated2DegenFaceBetweenChild(st_UvcEdge(pzUvc), pzSEdge, setSFace, psetFace,
                                                                      psetDegenSFace) != 0)
                    AX_RAISE("st_CollectFringeFaceRelated2DegenFaceBetweenChild");
        }
        return 0;
    });
}

// Fills in the strips lying between SFaces that are already represented in psetFace. Each strip
// face found goes both into psetFace and into psetFringe, so the caller has the enlarged group and
// can still tell which faces came from this step.
int st_AddInternalFringeFaces2FaceSet(st_ElementIdSet* psetFace, st_ElementIdSet* psetFringe)
{
    static const char* const acName = "st_AddInternalFringeFaces2FaceSet";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(psetFace && psetFringe);
        // The SFaces are gathered completely before psetFace is changed. This keeps the loop over
        // psetFace valid while it runs, and means the added strip faces bring no new SFaces into
        // the search.
        st_ElementIdSet setSFace;
        for (AX_ELEMENT* pzFace : *psetFace) {
            AX_ELEMENT* const pzSFace = st_OneSFace(pzFace);
            if (pzSFace != nullptr)
                setSFace.insert(pzSFace);
        }
        for (AX_ELEMENT* pzSFace : setSFace)
            for (AX_ELEMENT* pzSTEdge : st_FaceBuiltSTEdges(pzSFace)) {
                // Fresh sets for each STEdge keep a failed collection out of the results: its
                // partial finds are dropped and the next STEdge is tried. The degenerate SFaces
                // are not needed here and are discarded.
                st_ElementIdSet setFace, setDegen;
                const int iRc = st_CollectFringeFacesBetweenFacesInGivenSet(pzSTEdge, setSFace, &setFace, &setDegen);
                if (iRc != 0) {
                    ax_ErrorClear(acName, iRc, "st_CollectFringeFacesBetweenFacesInGivenSet", __FILE__, __LINE__);
                    continue;
                }
                psetFringe->insert(setFace.begin(), setFace.end());
                psetFace->insert(setFace.begin(), setFace.end());
            }
        return 0;
    });
}

// Adds up the edge lengths of both sides and halves the sum. Sides made of edges 1 + 3 and of one
// edge 6 give 10 / 2 = 5. An SEdge that is not face-built gives 0 with a success code, and missing
// side entries add nothing.
int st_CalcAverageSideLengthOfSEdge(AX_ELEMENT* pzSEdge, double* pdSideLen)
{
    return KXU_GUARD_RC("st_CalcAverageSideLengthOfSEdge", 99, [&] {
        AX_CHECK(pdSideLen);
        *pdSideLen = 0.0;
        if (!st_IsFaceBuiltSEdgeType(sphole::SEdgeType(pzSEdge)))
            return 0;
        const st_SEdgeTrims z = st_ReadSEdgeTrims(pzSEdge);
        double dSum = 0.0;
        for (const std::vector<AX_ELEMENT*>& vSide : z.avSide)
            for (AX_ELEMENT* pzUvc : vSide)
                if (pzUvc != nullptr)
                    dSum += sphole::EdgeLength(st_UvcEdge(pzUvc));
        *pdSideLen = dSum / 2.0;
        return 0;
    });
}

// Judges by the largest angle found along the edge, so one sharp spot is enough to refuse it. If
// the tolerances or the angles cannot be had, the answer is false and the edge counts as not
// smooth.
bool st_IsEdgeBetweenG1ContinuousFaces(AX_ELEMENT* pzEdge)
{
    return KXU_GUARD("st_IsEdgeBetweenG1ContinuousFaces", [&] {
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            return false;
        double dMin = 0.0;
        double dMax = 0.0;
        if (ax_CheckAngleBetweenSurfaces2(adTol, ST_G1_ANGLE_DEGREE, pzEdge, &dMin, nullptr, nullptr, &dMax, nullptr,
                                          nullptr) != 0)
            return false;
        // The measured angle is converted from radians before the comparison: 0.3 gives about 17.2
        // degrees and passes, 0.4 gives about 22.9 and fails. Exactly 20 degrees fails too.
        return dMax * ST_RADIAN_TO_DEGREE < ST_G1_ANGLE_DEGREE;
    });
}

// Decides whether a corner face borders the group enough to join it, by comparing the length
// shared with setFace to the whole length of its first loop. With edges 4 to the ignored
// neighbour, 3 to the group and 2 + 2 elsewhere, the total is 7 and the shared part 3, which
// exceeds 0.3 * 7 = 2.1, so the face is included.
int st_IsFringeFace2BeIncluded(AX_ELEMENT* pzFace, const st_ElementIdSet& setFace, AX_ELEMENT* pzIgnoredNeighbor,
                               bool* pbIsFringe2BeIncluded)
{
    return KXU_GUARD_RC("st_IsFringeFace2BeIncluded", 99, [&] {
        AX_CHECK(pbIsFringe2BeIncluded);
        *pbIsFringe2BeIncluded = false;
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
            AX_RAISE("ax_GetFaceFirstLoop");
        double dTotal = 0.0;
        double dShared = 0.0;
        for (AX_ELEMENT* pzEdge : st_Collect("ax_GetLoopAllEdge", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetLoopAllEdge(pzLoop, pn, papz);
             })) {
            AX_ELEMENT* pzNeighbor = nullptr;
            if (sp_GetFaceNeighborAboutEdge(pzFace, pzEdge, &pzNeighbor) != 0)
                AX_RAISE("sp_GetFaceNeighborAboutEdge");
            // Edges to the ignored neighbour count in neither sum. The caller passes the strip it
            // came from, which would otherwise raise the shared part merely because the strip has
            // just joined the set.
            if (pzNeighbor != nullptr && pzNeighbor == pzIgnoredNeighbor)
                continue;
            const double dLength = sphole::EdgeLength(pzEdge);
            dTotal += dLength;
            // An edge with no neighbour still counts in the total, so open borders lower the
            // share.
            if (pzNeighbor != nullptr && setFace.count(pzNeighbor) != 0)
                dShared += dLength;
        }
        double dTol = 0.0;
        // The total must exceed the model tolerance. This also covers a loop whose edges all touch
        // the ignored neighbour, where both sums are 0.
        if (ax_GetTolByIndex(ST_TOL_INDEX_MODEL, &dTol) != 0)
            AX_RAISE("ax_GetTolByIndex");
        *pbIsFringe2BeIncluded = dTotal > dTol && dShared > ST_BORDER_SHARE * dTotal;
        return 0;
    });
}

// Tries to extend the set across one boundary edge. A face that is marked as fringe or lies in an
// SEdge can only enter as a strip having this edge on one of its sides, and may then bring its
// corner patches along. Other faces enter if they are no wall, lie in no SFace and meet the edge
// smoothly. Every face added is also marked.
int st_AddFringeFaceAroundEdge(AX_ELEMENT* pzEdge, st_ElementIdSet* psetFace)
{
    static const char* const acName = "st_AddFringeFaceAroundEdge";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(psetFace);
        for (AX_ELEMENT* pzFace : st_Collect("ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetEdgeAllFace(pzEdge, pn, papz);
             })) {
            // Faces already in the set are passed over, so of the faces at a boundary edge only
            // those outside the group are examined.
            if (psetFace->count(pzFace) != 0)
                continue;
            const int iType = st_SearchType(pzFace);
            bool bCountOk = false;
            // A failed list comes back empty, so the face then counts as lying in no SEdge and its
            // search type decides the route.
            const bool bInSEdge = !st_SEdgesOrLog(acName, pzFace, &bCountOk).empty();
            if (iType == ST_SEARCH_FRINGE || bInSEdge) {
                // A sharp edge ends the work on the whole edge, not just on this face, because the
                // angle belongs to the edge.
                if (!st_IsEdgeBetweenG1ContinuousFaces(pzEdge))
                    return 0;
                const std::vector<AX_ELEMENT*> vSEdge = st_SEdgesOf(pzFace);
                std::vector<double> vLength;
                double dSum = 0.0;
                for (AX_ELEMENT* pzSEdge : vSEdge) {
                    double dLength = 0.0;
                    const int iRc = st_CalcAverageSideLengthOfSEdge(pzSEdge, &dLength);
                    // An SEdge that cannot be measured takes length 0 rather than stopping the
                    // search. It still gets an entry, because vLength is read with the same index
                    // as vSEdge.
                    if (iRc != 0) {
                        ax_ErrorClear(acName, iRc, "st_CalcAverageSideLengthOfSEdge", __FILE__, __LINE__);
                        dLength = 0.0;
                    }
                    vLength.push_back(dLength);
                    dSum += dLength;
                }
                // Picks the SEdge that dominates the face. Lengths 5 and 3 sum to 8 and the limit
                // is 4.8, so only the first is looked at; lengths 4 and 4 leave none. With a
                // positive sum at most one SEdge can reach the limit.
                for (size_t i = 0; i < vSEdge.size(); ++i) {
                    if (vLength[i] < ST_SIDE_LENGTH_SHARE * dSum)
                        continue;
                    // Needed despite the length test: when all lengths are 0 the limit is 0 as
                    // well, and SEdges that are not face-built would get through.
                    if (!st_IsFaceBuiltSEdgeType(sphole::SEdgeType(vSEdge[i])))
                        continue;
                    st_SEdgeTrims z;
                    if (!st_TrimsOrLog(acName, vSEdge[i], &z))
                        continue;
                    // The edge must run along the strip. One that only touches its end says
                    // nothing about the strip lying beside the group.
                    if (!st_IsOnSide(pzEdge, z))
                        continue;
                    // The strip joins before its corners are examined, and corners join one by
                    // one, so a corner added earlier counts as part of the group when a later one
                    // is measured.
                    psetFace->insert(pzFace);
                    st_MarkFringe(pzFace);
                    // The corner patches at the strip's two ends.
                    for (const std::vector<AX_ELEMENT*>& vTerm : z.avTerm)
                        for (AX_ELEMENT* pzUvc : vTerm) {
                            if (pzUvc == nullptr)
                                continue;
                            AX_ELEMENT* pzE = nullptr;
                            AX_ELEMENT* const pzCorner = st_CornerFace(acName, pzUvc, z, &pzE);
                            if (pzCorner == nullptr)
                                continue;
                            const int iCornerType = st_SearchType(pzCorner);
                            // Wall and cap faces have a role of their own in the hole and are not
                            // turned into fringe.
                            if (iCornerType == ST_SEARCH_WALL || iCornerType == ST_SEARCH_CAP)
                                continue;
                            // A corner already marked as fringe needs proof that it belongs to
                            // this group: a smooth terminal edge and enough shared border apart
                            // from the strip. A failure of the border test leaves it out.
                            if (iCornerType == ST_SEARCH_FRINGE) {
                                bool bInclude = false;
                                if (st_IsEdgeBetweenG1ContinuousFaces(pzE) &&
                                    st_IsFringeFace2BeIncluded(pzCorner, *psetFace, pzFace, &bInclude) == 0 &&
                                    bInclude) {
                                    psetFace->insert(pzCorner);
                                    st_MarkFringe(pzCorner);
                                }
                                continue;
                            }
                            // Corners of other types need no angle or border test; it is enough
                            // that they belong to no SFace and no SEdge.
                            if (st_IsLoosePatch(acName, pzCorner)) {
                                psetFace->insert(pzCorner);
                                st_MarkFringe(pzCorner);
                            }
                        }
                    // One matching strip settles the edge, so neither the remaining SEdges nor the
                    // remaining faces are tried.
                    return 0;
                }
                continue;
            }
            // Reached only by faces that are neither marked as fringe nor in a known SEdge.
            // Belonging to an SFace keeps them out however smooth the edge is.
            if (iType == ST_SEARCH_WALL || st_OneSFace(pzFace) != nullptr)
                continue;
            if (st_IsEdgeBetweenG1ContinuousFaces(pzEdge)) {
                psetFace->insert(pzFace);
                st_MarkFringe(pzFace);
            }
        }
        return 0;
    });
}

// Adds the loose patches at both ends of each face-built strip that pzFace belongs to. Unlike the
// growth across an edge, it does not test angles and does not reconsider corners already marked as
// fringe. Unreadable strips and corners that cannot be found are skipped.
int st_AddCornerFaceAtTerminalEdgesAsFringe(AX_ELEMENT* pzFace, st_ElementIdSet* psetFace)
{
    static const char* const acName = "st_AddCornerFaceAtTerminalEdgesAsFringe";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(psetFace);
        for (AX_ELEMENT* pzSEdge : st_SEdgesOf(pzFace)) {
            if (!st_IsFaceBuiltSEdgeType(sphole::SEdgeType(pzSEdge)))
                continue;
            st_SEdgeTrims z;
            if (!st_TrimsOrLog(acName, pzSEdge, &z))
                continue;
            for (const std::vector<AX_ELEMENT*>& vTerm : z.avTerm)
                for (AX_ELEMENT* pzUvc : vTerm) {
                    if (pzUvc == nullptr)
                        continue;
                    AX_ELEMENT* pzE = nullptr;
                    AX_ELEMENT* const pzCorner = st_CornerFace(acName, pzUvc, z, &pzE);
                    if (pzCorner == nullptr)
                        continue;
                    const int iType = st_SearchType(pzCorner);
                    // The search type is tested first, so the SFace and SEdge lookups run only for
                    // faces without a hole role.
                    if ((iType == ST_SEARCH_NONE || iType == ST_SEARCH_NON_HOLE) && st_IsLoosePatch(acName, pzCorner)) {
                        psetFace->insert(pzCorner);
                        st_MarkFringe(pzCorner);
                    }
                }
        }
        return 0;
    });
}

int st_AddFringeFaces4FinalAttributeCreationOnce(st_ElementIdSet* psetFace)
{
    return KXU_GUARD_RC("st_AddFringeFaces4FinalAttributeCreationOnce", 99, [&] {
        AX_CHECK(psetFace);
        // The loops are computed once, from the set as it is on entry. Faces added during the walk
        // do not change the list of edges, so their own outer edges are first tried in the next
        // round.
        const st_Loops vLoop = sphole::BoundaryLoops(std::vector<AX_ELEMENT*>(psetFace->begin(), psetFace->end()));
        for (const std::vector<AX_ELEMENT*>& vEdge : vLoop)
            for (AX_ELEMENT* pzEdge : vEdge)
                if (st_AddFringeFaceAroundEdge(pzEdge, psetFace) != 0)
                    AX_RAISE("st_AddFringeFaceAroundEdge");
        return 0;
    });
}

int st_AddFringeFaces4FinalAttributeCreation(st_ElementIdSet* psetFace)
{
    static const char* const acName = "st_AddFringeFaces4FinalAttributeCreation";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(psetFace);
        // The set only grows, so the rounds end.
        for (;;) {
            // The size alone shows whether a round added anything. A set growing from 5 to 7 faces
            // needs another round, and if that one also ends at 7 the work is done.
            const size_t nBefore = psetFace->size();
            const int iRc = st_AddFringeFaces4FinalAttributeCreationOnce(psetFace);
            if (iRc != 0) {
                ax_ErrorClear(acName, iRc, "st_AddFringeFaces4FinalAttributeCreationOnce", __FILE__, __LINE__);
                // A failed round ends the growth but is reported as success, and the faces added
                // up to then stay in the set.
                return 0;
            }
            if (psetFace->size() == nBefore)
                return 0;
        }
    });
}

// Marks all faces of the strip. If the trims cannot be read, the failure is logged, nothing is
// marked and the call still succeeds.
int st_SetFringeProperty4FacesOfSEdge(AX_ELEMENT* pzSEdge)
{
    static const char* const acName = "st_SetFringeProperty4FacesOfSEdge";
    return KXU_GUARD_RC(acName, 99, [&] {
        std::vector<AX_ELEMENT*> vFace;
        st_SEdgeTrims z;
        if (st_TrimsOrLog(acName, pzSEdge, &z))
            vFace = z.vFace;
        for (AX_ELEMENT* pzFace : vFace)
            st_MarkFringe(pzFace);
        return 0;
    });
}

// Decides whether the face at iIndex is to be peeled off at pzEdge, and records positions in
// apzFace instead of removing anything. A strip goes if the edge lies on its side, together with
// its loose corner patches; a face in no SEdge and no SFace goes by itself. A strip touched only
// at its end stays. Positions recorded before a failure remain in the set.
int st_StoreFace2BeExcluded(AX_ELEMENT* pzEdge, int nFace, AX_ELEMENT* const* apzFace, int iIndex,
                            std::set<int>* psetExcluded)
{
    return KXU_GUARD_RC("st_StoreFace2BeExcluded", 99, [&] {
        AX_CHECK(psetExcluded);
        AX_CHECK(nFace >= 0 && (nFace == 0 || apzFace != nullptr));
        AX_CHECK(iIndex >= 0 && iIndex < nFace);
        AX_ELEMENT* const pzFace = apzFace[iIndex];
        const std::vector<AX_ELEMENT*> vSEdge = st_SEdgesOf(pzFace);
        for (AX_ELEMENT* pzSEdge : vSEdge) {
            if (!st_IsFaceBuiltSEdgeType(sphole::SEdgeType(pzSEdge)))
                continue;
            const st_SEdgeTrims z = st_ReadSEdgeTrims(pzSEdge);
            if (!st_IsOnSide(pzEdge, z))
                continue;
            psetExcluded->insert(iIndex);
            for (const std::vector<AX_ELEMENT*>& vTerm : z.avTerm)
                for (AX_ELEMENT* pzUvc : vTerm) {
                    if (pzUvc == nullptr)
                        continue;
                    AX_ELEMENT* pzCorner = nullptr;
                    if (sp_GetFaceNeighborAboutEdge(pzFace, st_UvcEdge(pzUvc), &pzCorner) != 0 || pzCorner == nullptr)
                        continue;
                    // A corner that belongs to an SFace or to another SEdge is not dragged along
                    // with this strip.
                    if (st_OneSFace(pzCorner) != nullptr || !st_SEdgesOf(pzCorner).empty())
                        continue;
                    // Corners outside the array have no position and are ignored; the pointer
                    // difference gives the position of those found.
                    AX_ELEMENT* const* const pEnd = apzFace + nFace;
                    AX_ELEMENT* const* const p = std::find(apzFace, pEnd, pzCorner);
                    if (p != pEnd)
                        psetExcluded->insert(static_cast<int>(p - apzFace));
                }
        }
        // Covers a loose patch that itself touches the boundary, for which the loop above had no
        // SEdge to look at.
        if (vSEdge.empty() && st_OneSFace(pzFace) == nullptr)
            psetExcluded->insert(iIndex);
        return 0;
    });
}

// Runs one peeling round and returns the surviving faces in their old order in a new array owned
// by the caller. Exclusions are collected by position and applied at the end, so all boundary
// edges are judged against the same unchanged list.
int st_ExcludeFringeFaceAtAllBoundaryOnce(int nFace, AX_ELEMENT* const* apzFace, int* piNumFaceMod,
                                          AX_ELEMENT*** papzFaceMod)
{
    static const char* const acName = "st_ExcludeFringeFaceAtAllBoundaryOnce";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(piNumFaceMod && papzFaceMod);
        *piNumFaceMod = 0;
        AX_CHECK(nFace >= 0 && (nFace == 0 || apzFace != nullptr));
        const std::vector<AX_ELEMENT*> vFace(apzFace, apzFace + nFace);
        std::set<int> setExcluded;
        for (const std::vector<AX_ELEMENT*>& vEdge : sphole::BoundaryLoops(vFace))
            for (AX_ELEMENT* pzEdge : vEdge) {
                // Finds the listed face at this boundary edge; the first match is used. Only faces
                // marked as fringe may be peeled, so walls, caps and others stay even on the
                // boundary.
                int iIndex = -1;
                for (AX_ELEMENT* pzEdgeFace : st_Collect("ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) {
                         return ax_GetEdgeAllFace(pzEdge, pn, papz);
                     })) {
                    const auto it = std::find(vFace.begin(), vFace.end(), pzEdgeFace);
                    if (it != vFace.end()) {
                        iIndex = static_cast<int>(it - vFace.begin());
                        break;
                    }
                }
                if (iIndex < 0 || st_SearchType(vFace[static_cast<size_t>(iIndex)]) != ST_SEARCH_FRINGE)
                    continue;
                const int iRc = st_StoreFace2BeExcluded(pzEdge, nFace, apzFace, iIndex, &setExcluded);
                if (iRc != 0)
                    ax_ErrorClear(acName, iRc, "st_StoreFace2BeExcluded", __FILE__, __LINE__);
            }
        void* pv = nullptr;
        // At least one slot is requested, so an empty list also gives a real array and the null
        // test keeps its meaning. The array is sized for all faces and may be longer than the
        // returned count.
        if (ax_calloc(static_cast<size_t>(std::max(nFace, 1)), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            AX_RAISE("ax_calloc");
        AX_ELEMENT** const apzOut = static_cast<AX_ELEMENT**>(pv);
        int nOut = 0;
        // With four faces and positions 1 and 3 excluded, the output holds faces 0 and 2 and the
        // count is 2.
        for (int i = 0; i < nFace; ++i)
            if (setExcluded.count(i) == 0)
                apzOut[nOut++] = apzFace[i];
        *papzFaceMod = apzOut;
        *piNumFaceMod = nOut;
        return 0;
    });
}

// Repeats the peeling until a round removes nothing, because taking off one layer exposes the
// next. If that does not happen within the limit, the call succeeds with count 0 and *papzFaceMod
// untouched, so callers must set that pointer themselves beforehand.
int st_ExcludeFringeFaceAtAllBoundary(int nFace, AX_ELEMENT* const* apzFace, int* piNumFaceMod,
                                      AX_ELEMENT*** papzFaceMod)
{
    return KXU_GUARD_RC("st_ExcludeFringeFaceAtAllBoundary", 99, [&] {
        AX_CHECK(piNumFaceMod && papzFaceMod);
        *piNumFaceMod = 0;
        AX_CHECK(nFace >= 0 && (nFace == 0 || apzFace != nullptr));
        int n = 0;
        KutAxBlock<AX_ELEMENT*> zRound;
        if (st_ExcludeFringeFaceAtAllBoundaryOnce(nFace, apzFace, &n, zRound.Out()) != 0)
            AX_RAISE("st_ExcludeFringeFaceAtAllBoundaryOnce");
        int nBefore = nFace;
        // Compares the counts of the last two rounds. Starting with 10 faces, results of 8, 7 and
        // 7 stop the loop after the third call; if the first call already keeps all 10, the loop
        // body never runs.
        for (int iRound = 0; n != nBefore; ++iRound) {
            if (iRound == ST_MAX_EXCLUDE_ROUNDS)
                return 0; // still peeling: no answer
            KutAxBlock<AX_ELEMENT*> zNext;
            int nNext = 0;
            if (st_ExcludeFringeFaceAtAllBoundaryOnce(n, zRound.Get(), &nNext, zNext.Out()) != 0)
                AX_RAISE("st_ExcludeFringeFaceAtAllBoundaryOnce");
            nBefore = n;
            n = nNext;
            *zRound.Out() = zNext.Detach();
        }
        *papzFaceMod = zRound.Detach();
        *piNumFaceMod = n;
        return 0;
    });
}

// Finds the boundary that appears when setRemoved is cut away from setRemaining. If a ring with
// outer loop a, b and inner loop c, d is removed and a, b is the old boundary, the first loop is
// skipped and the remaining group's loop c, d is appended. The result is added to pvNewBoundary,
// which is not cleared first.
int st_GetBoundaryOf2FaceGroups(const st_ElementIdSet& setRemaining, const st_ElementIdSet& setRemoved,
                                const std::vector<AX_ELEMENT*>& vOldBoundary,
                                std::vector<AX_ELEMENT*>* pvNewBoundary)
{
    return KXU_GUARD_RC("st_GetBoundaryOf2FaceGroups", 99, [&] {
        AX_CHECK(pvNewBoundary);
        const st_Loops vLoopA =
            sphole::BoundaryLoops(std::vector<AX_ELEMENT*>(setRemaining.begin(), setRemaining.end()));
        const st_Loops vLoopR = sphole::BoundaryLoops(std::vector<AX_ELEMENT*>(setRemoved.begin(), setRemoved.end()));
        const st_ElementIdSet setOld(vOldBoundary.begin(), vOldBoundary.end());
        for (const std::vector<AX_ELEMENT*>& vR : vLoopR) {
            // A loop is judged by its first edge only: if that edge was on the old boundary, the
            // whole loop counts as old.
            if (vR.empty() || setOld.count(vR[0]) != 0)
                continue;
            const st_ElementIdSet setR(vR.begin(), vR.end());
            // The remaining group's loop must lie entirely within the removed one. Loop c, d fits
            // into c, d, e, but c, d, e does not fit into c, d and is left out.
            for (const std::vector<AX_ELEMENT*>& vA : vLoopA)
                if (std::all_of(vA.begin(), vA.end(), [&](AX_ELEMENT* pz) { return setR.count(pz) != 0; }))
                    pvNewBoundary->insert(pvNewBoundary->end(), vA.begin(), vA.end());
        }
        return 0;
    });
}

// Peels faces of the chosen kind from vBoundary inwards and collects them in psetExcluded. Each
// round takes the matching faces at the current boundary, then moves on to the boundary their
// removal opened. setFace itself is not changed; the work is done on a copy.
int st_ExcludeTargerFacesFromBoundary(const st_ElementIdSet& setFace, const std::vector<AX_ELEMENT*>& vBoundary,
                                      st_ElementIdSet* psetExcluded, int iSelection)
{
    return KXU_GUARD_RC("st_ExcludeTargerFacesFromBoundary", 99, [&]() -> int {
        AX_CHECK(psetExcluded);
        if (iSelection != ST_EXCLUDE_CHILD_PARENTS && iSelection != ST_EXCLUDE_CHILDLESS &&
            iSelection != ST_EXCLUDE_FRINGE)
            AX_RAISE("Invalid flag value");
        st_ElementIdSet setWork(setFace);
        std::vector<AX_ELEMENT*> vCurrent(vBoundary);
        // Each round that continues has removed at least one face, so as many rounds as there are
        // faces are enough.
        for (size_t iRound = 0; iRound < setFace.size(); ++iRound) {
            // Faces are gathered first and removed after the edge walk, so that a round takes one
            // layer only and a face met at several edges is handled once.
            st_ElementIdSet setRound;
            for (AX_ELEMENT* pzEdge : vCurrent)
                for (AX_ELEMENT* pzFace : st_Collect("ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) {
                         return ax_GetEdgeAllFace(pzEdge, pn, papz);
                     })) {
                    if (setWork.count(pzFace) == 0)
                        continue;
                    bool bTake = false;
                    if (iSelection == ST_EXCLUDE_FRINGE) {
                        bTake = st_SearchType(pzFace) == ST_SEARCH_FRINGE;
                    } else {
                        const std::vector<AX_ELEMENT*> vSFace = st_SFacesOf(pzFace);
                        // Such a face makes the choice ambiguous and ends the call with its own
                        // code. Faces of earlier rounds are already in psetExcluded by then, those
                        // of the current round are not.
                        if (vSFace.size() > 1)
                            return static_cast<int>(ST_EXCLUDE_SEVERAL_SFACES);
                        // A face in no SFace has no children to count and is taken under both
                        // child selections.
                        if (vSFace.empty()) {
                            bTake = true;
                        } else {
                            int nChild = 0;
                            if (st_GetSFaceGeneralHoleChild(vSFace[0], &nChild, nullptr) != 0)
                                AX_RAISE("st_GetSFaceGeneralHoleChild");
                            // Takes the face when having children agrees with the selection. With
                            // 2 children it is taken for ST_EXCLUDE_CHILD_PARENTS and kept for
                            // ST_EXCLUDE_CHILDLESS; with 0 children it is the reverse.
                            bTake = (nChild > 0) == (iSelection == ST_EXCLUDE_CHILD_PARENTS);
                        }
                    }
                    if (bTake)
                        setRound.insert(pzFace);
                }
            if (setRound.empty())
                break;
            // The faces must leave setWork before the new boundary is computed, since setWork is
            // passed on as the remaining group.
            for (AX_ELEMENT* pzFace : setRound) {
                setWork.erase(pzFace);
                psetExcluded->insert(pzFace);
            }
            std::vector<AX_ELEMENT*> vNext;
            if (st_GetBoundaryOf2FaceGroups(setWork, setRound, vCurrent, &vNext) != 0)
                AX_RAISE("st_GetBoundaryOf2FaceGroups");
            // The new boundary replaces the old one, so the next round looks only at freshly
            // opened edges. If none were opened, that round finds no face and the loop ends.
            vCurrent.swap(vNext);
        }
        return 0;
    });
}
