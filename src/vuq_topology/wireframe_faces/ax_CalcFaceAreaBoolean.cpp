/*
 * Computes the intersection, difference and union of areas of faces that share one surface
 * element. Two faces are divided into portions of one outer loop each; the edges of a pair of
 * portions are split against each other and made into new faces, and those the mode asks for are
 * picked by which input boundary encloses them. Union takes all the new faces and joins them, and
 * the array form repeats the union pairwise on copies until nothing more joins. The steps raise on
 * failure, and guards at the entry functions turn that into return codes. New faces have to be
 * registered with the function's cleaner before it returns, or they are deleted.
 */
#include "vuq_topology/wireframe_faces/ax_CalcFaceAreaBoolean.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_topology/curve_projection/ax_ConnectMultiFaces.h"
#include "vuq_topology/wireframe_faces/ax_CollectDirectEdgesFromFace.h"
#include "vuq_topology/wireframe_faces/ax_MakeFacesEnclosedByEdges.h"
#include "vuq_topology/wireframe_faces/st_AutoNewFaceCleaner.h"
#include "vuq_topology/wireframe_faces/st_MakeFacesEnclosedByEdges.h"
#include "vuq_uv/ax_DivideFaceByLoops.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

using vuq::KtpDirectedEdge;

namespace {

const char* const s_acFile = "vuq_topology/ax_CalcFaceAreaBoolean";

// The code that picks faces tests for intersection and difference only; any other value, union
// included, gets every new face back.
enum : int { MODE_INTERSECTION = 0, MODE_UNION = 1, MODE_DIFFERENCE = 3 };
// Intersection and difference pass this code on to their caller; ax_CalcFaceAreaUnion raises on it
// and so returns 99 instead.
constexpr int RC_DIFFERENT_SURFACE = 1;
constexpr int RC_FAILED = 99;

using FaceSet = std::set<AX_ELEMENT*, KelCompareIdElementPtr>;

// A failed lookup raises, so the initial 0 is never returned as if it were an id.
int32_t st_IdOf(AX_ELEMENT* pzElement)
{
    int32_t iId = 0;
    if (ax_getidx(pzElement, &iId) != 0)
        AX_RAISE("ax_getidx");
    return iId;
}

// A vector handed out as an ax_calloc array; none for an empty vector.
template <class T>
T* st_Give(const std::vector<T>& v)
{
    // A caller therefore sees a null array together with a count of 0.
    if (v.empty())
        return nullptr;
    void* pv = nullptr;
    // The caller owns the array and releases it with ax_free. When T is a pointer, only the
    // pointers are copied, not what they point to.
    if (ax_calloc(v.size(), sizeof(T), &pv) != 0 || pv == nullptr)
        AX_RAISE("ax_calloc");
    T* ap = static_cast<T*>(pv);
    std::copy(v.begin(), v.end(), ap);
    return ap;
}

// Entries of an edge used equally often both ways disappear; of the others
// only the majority direction stays, in list order.
void st_StripEdges(std::vector<KtpDirectedEdge>& vEdge)
{
    // An edge used twice forward and once backward counts (2, 1): both forward entries stay and
    // the backward one goes. With (1, 1) both entries go, as the area then lies on both sides of
    // the edge and it bounds nothing.
    std::map<int32_t, std::pair<int, int>> zCounter;  // (+1 uses, -1 uses)
    for (const KtpDirectedEdge& e : vEdge) {
        // Keyed by edge id, so that both directions of one edge meet in the same counter.
        auto& z = zCounter[KelCompareIdElementPtr::IdOf(e.GetEdge())];
        (e.IsReversed() ? z.second : z.first) += 1;
    }
    std::vector<KtpDirectedEdge> vKept;
    for (const KtpDirectedEdge& e : vEdge) {
        const auto itFound = zCounter.find(KelCompareIdElementPtr::IdOf(e.GetEdge()));
        if (itFound == zCounter.end())
            AX_RAISE("itFound != zCounter.end()");
        const int nForward = itFound->second.first;
        const int nBackward = itFound->second.second;
        // The comparison is strict, so a tie drops the entries of both directions.
        if (e.IsReversed() ? nBackward > nForward : nForward > nBackward)
            vKept.push_back(e);
    }
    vEdge.swap(vKept);
}

// The new faces an input boundary encloses: those that run along it, and
// every face reached from them without crossing it.
FaceSet st_ClassifyFacesByOrgEdges(const std::vector<AX_ELEMENT*>& vNewFace,
                                   const std::map<AX_ELEMENT*, std::vector<KtpDirectedEdge>>& zFaceEdges,
                                   const st_DirectedEdgeSet& zBoundary)
{
    // An edge may also carry faces that were there before, such as the inputs; this set keeps the
    // spreading below to the new faces.
    const std::set<AX_ELEMENT*> zNew(vNewFace.begin(), vNewFace.end());
    std::vector<AX_ELEMENT*> vStack;
    for (AX_ELEMENT* pzFace : vNewFace)
        for (const KtpDirectedEdge& e : zFaceEdges.at(pzFace))
            if (zBoundary.count(e) != 0) {
                vStack.push_back(pzFace);
                // One shared boundary entry is enough to make the face a starting point.
                break;
            }
    FaceSet zClass;
    while (!vStack.empty()) {
        AX_ELEMENT* pzFace = vStack.back();
        vStack.pop_back();
        // A face can be pushed by several neighbours before it is popped. Only the first pop
        // inserts it; later ones are skipped, which also makes the loop end.
        if (!zClass.insert(pzFace).second)
            continue;
        for (const KtpDirectedEdge& e : zFaceEdges.at(pzFace)) {
            // The spreading stops at the boundary: neighbours across such an edge are not reached
            // through it.
            if (zBoundary.count(e) != 0)
                continue;
            st_CallocArray<AX_ELEMENT*> zFace;
            if (ax_GetEdgeAllFace(e.GetEdge(), &zFace.n, &zFace.p) != 0)
                AX_RAISE("ax_GetEdgeAllFace");
            for (AX_ELEMENT* pzOther : zFace)
                if (pzOther != pzFace && zNew.count(pzOther) != 0 && zClass.count(pzOther) == 0)
                    vStack.push_back(pzOther);
        }
    }
    return zClass;
}

std::vector<FaceSet> st_ClassifyFaces(const std::vector<AX_ELEMENT*>& vNewFace,
                                      const std::vector<st_DirectedEdgeSet>& vBoundary)
{
    // The edges of each face are collected once and used for all boundaries. The result has one
    // set per boundary in the same order, so in the calling code index 0 stands for A and 1 for B.
    std::map<AX_ELEMENT*, std::vector<KtpDirectedEdge>> zFaceEdges;
    for (AX_ELEMENT* pzFace : vNewFace)
        if (ax_CollectDirectEdgesFromFace(pzFace, &zFaceEdges[pzFace]) != 0)
            AX_RAISE("ax_CollectDirectEdgesFromFace");
    std::vector<FaceSet> vClass;
    for (const st_DirectedEdgeSet& zBoundary : vBoundary)
        vClass.push_back(st_ClassifyFacesByOrgEdges(vNewFace, zFaceEdges, zBoundary));
    return vClass;
}

std::vector<AX_ELEMENT*> st_CollectIntersectionFaces(const FaceSet& zA, const FaceSet& zB)
{
    std::vector<AX_ELEMENT*> v;
    // set_intersection needs both ranges sorted by the comparator it is given. FaceSet is ordered
    // by this same one; changing only one of the two would break the result.
    std::set_intersection(zA.begin(), zA.end(), zB.begin(), zB.end(), std::back_inserter(v),
                          KelCompareIdElementPtr());
    return v;
}

// The order of the arguments matters: with A = {1, 2, 3} and B = {2, 3, 4} the result is {1}.
std::vector<AX_ELEMENT*> st_CollectDifferenceFaces(const FaceSet& zA, const FaceSet& zB)
{
    std::vector<AX_ELEMENT*> v;
    std::set_difference(zA.begin(), zA.end(), zB.begin(), zB.end(), std::back_inserter(v),
                        KelCompareIdElementPtr());
    return v;
}

// The faces of one portion of A and one of B that the mode asks for; in the
// intersection and difference modes the other new faces are deleted.
std::vector<AX_ELEMENT*> st_CalcFaceAreaIntersectionForOnePair(const double adTol[3], double dTol, AX_ELEMENT* pzA,
                                                               AX_ELEMENT* pzB, AX_ELEMENT* pzTSur, int iMode)
{
    static const char* const acName = "st_CalcFaceAreaIntersectionForOnePair";
    // Failures are logged under this name and travel on to the guard in st_CalcFaceAreaBoolean.
    return KxuLogRethrow(acName, s_acFile, __LINE__, [&] {
        std::vector<KtpDirectedEdge> vEdge;
        if (ax_CollectDirectEdgesFromFace(pzA, &vEdge) != 0)
            AX_RAISE("ax_CollectDirectEdgesFromFace");
        // The second collection appends to the same vector, so this count marks where the entries
        // of B begin.
        const size_t nEdgeA = vEdge.size();
        if (ax_CollectDirectEdgesFromFace(pzB, &vEdge) != 0)
            AX_RAISE("ax_CollectDirectEdgesFromFace");
        // Labels run parallel to vEdge: 0 for an entry from A, 1 for one from B. Four edges in A
        // and three in B give 0 0 0 0 1 1 1.
        std::vector<int> viLabel(vEdge.size(), 0);
        std::fill(viLabel.begin() + static_cast<std::ptrdiff_t>(nEdgeA), viLabel.end(), 1);

        std::vector<AX_ELEMENT*> vNewFace;
        std::vector<std::vector<KtpDirectedEdge>> vvSplit;
        if (ax_MakeFacesEnclosedByEdges(adTol, dTol, pzTSur, vEdge, viLabel, &vNewFace, &vvSplit) != 0)
            AX_RAISE("ax_MakeFacesEnclosedByEdges");
        // Union stops here: every new face belongs to the result, so no classification is needed,
        // and the joining is left to ax_CalcFaceAreaUnion.
        if (iMode != MODE_INTERSECTION && iMode != MODE_DIFFERENCE)
            return vNewFace;

        std::vector<st_DirectedEdgeSet> vBoundary(2);
        // Rebuilds each input's boundary from the pieces its edges were split into, since the new
        // faces run along the pieces and not the whole edges. With nEdgeA = 4 and seven entries, A
        // takes indices 0 to 3 and B takes 4 to 6.
        for (int iFace = 0; iFace < 2; ++iFace) {
            std::vector<KtpDirectedEdge> vOwn;
            const size_t iBegin = iFace == 0 ? 0 : nEdgeA;
            const size_t iEnd = iFace == 0 ? nEdgeA : vEdge.size();
            // The second condition keeps the index valid should there be fewer split lists than
            // edges.
            for (size_t i = iBegin; i < iEnd && i < vvSplit.size(); ++i)
                vOwn.insert(vOwn.end(), vvSplit[i].begin(), vvSplit[i].end());
            // This must come before the insertion into the set, which would fold repeated uses
            // into one and lose the counts the stripping relies on.
            st_StripEdges(vOwn);
            vBoundary[iFace].insert(vOwn.begin(), vOwn.end());
        }
        const std::vector<FaceSet> vClass = st_ClassifyFaces(vNewFace, vBoundary);
        std::vector<AX_ELEMENT*> vResult;
        if (iMode == MODE_INTERSECTION) {
            vResult = KxuLogRethrow("st_CollectIntersectionFaces", s_acFile, __LINE__,
                                    [&] { return st_CollectIntersectionFaces(vClass[0], vClass[1]); });
        } else {
            vResult = KxuLogRethrow("st_CollectDifferenceFaces", s_acFile, __LINE__,
                                    [&] { return st_CollectDifferenceFaces(vClass[0], vClass[1]); });
        }
        const std::set<AX_ELEMENT*> zKeep(vResult.begin(), vResult.end());
        // A failed deletion is only logged; the chosen faces are still returned.
        for (AX_ELEMENT* pzFace : vNewFace)
            if (zKeep.count(pzFace) == 0 && ax_delfac(1, pzFace) != 0)
                ax_ErrorClear(acName, RC_FAILED, "ax_delfac", s_acFile, __LINE__);
        return vResult;
    });
}

// A face divided along its loops into faces of one outer loop each; portions
// other than the face itself go when the holder does.
std::vector<AX_ELEMENT*> st_DivideByLoops(AX_ELEMENT* pzFace, std::vector<std::unique_ptr<KelAutoTempElement>>& vHold)
{
    st_CallocArray<AX_ELEMENT*> zDivided;
    if (ax_DivideFaceByLoops2(pzFace, 1, 0, &zDivided.n, &zDivided.p) != 0)
        AX_RAISE("ax_DivideFaceByLoops2");
    std::vector<AX_ELEMENT*> v(zDivided.begin(), zDivided.end());
    // The division may hand back the input face itself. It belongs to the caller and must not get
    // a holder, which would delete it.
    for (AX_ELEMENT* pzDivided : v)
        if (pzDivided != pzFace)
            vHold.push_back(std::make_unique<KelAutoTempElement>(pzDivided));
    return v;
}

// 0 with the faces, RC_DIFFERENT_SURFACE, or 99 after logging.
int st_CalcFaceAreaBoolean(const double adTol[3], double dTol, AX_ELEMENT* pzA, AX_ELEMENT* pzB, int iMode,
                           std::vector<AX_ELEMENT*>* pvOut)
{
    static const char* const acName = "st_CalcFaceAreaBoolean";
    return KXU_GUARD_RC(acName, RC_FAILED, [&] {
        AX_ELEMENT* pzTSurA = nullptr;
        AX_ELEMENT* pzTSurB = nullptr;
        if (ax_GetFaceTSur(pzA, &pzTSurA) != 0 || ax_GetFaceTSur(pzB, &pzTSurB) != 0)
            AX_RAISE("ax_GetFaceTSur");
        // The surface elements are compared by pointer: two faces on separate elements of equal
        // shape are rejected too.
        if (pzTSurA != pzTSurB)
            return ax_Fail(acName, RC_DIFFERENT_SURFACE, "failed because of different surface");
        // The holders live until this block is left, by return or exception, so the temporary
        // portions stay valid through the whole pair loop.
        std::vector<std::unique_ptr<KelAutoTempElement>> vHold;
        const std::vector<AX_ELEMENT*> vDividedA = st_DivideByLoops(pzA, vHold);
        const std::vector<AX_ELEMENT*> vDividedB = st_DivideByLoops(pzB, vHold);
        for (AX_ELEMENT* pzDividedA : vDividedA)
            for (AX_ELEMENT* pzDividedB : vDividedB) {
                const std::vector<AX_ELEMENT*> v =
                    st_CalcFaceAreaIntersectionForOnePair(adTol, dTol, pzDividedA, pzDividedB, pzTSurA, iMode);
                // Results are appended, so a raise in a later pair leaves earlier faces in the
                // vector. The caller ignores it unless the return code is 0.
                pvOut->insert(pvOut->end(), v.begin(), v.end());
            }
        return 0;
    });
}

// The public form of the boolean step: the faces made by a call that
// fails, or that are not handed out, are deleted.
int st_BooleanEntry(const char* acName, const double adTol[3], double dTol, AX_ELEMENT* pzA, AX_ELEMENT* pzB,
                    int iMode, int* pnOutFace, AX_ELEMENT*** papzOutFace)
{
    return KXU_GUARD_RC(acName, RC_FAILED, [&] {
        // The outputs are cleared before the faces are checked, so a failure with a valid
        // pnOutFace leaves a count of 0 and a null array.
        AX_CHECK(pnOutFace != 0);
        *pnOutFace = 0;
        if (papzOutFace != nullptr)
            *papzOutFace = nullptr;
        AX_CHECK(pzA != 0 && pzB != 0);
        // Created before the boolean step makes its first face, so that every early exit below
        // leaves the new faces to it.
        AutoNewFaceCleaner zCleaner(true);
        std::vector<AX_ELEMENT*> vFace;
        const int iRc = st_CalcFaceAreaBoolean(adTol, dTol, pzA, pzB, iMode, &vFace);
        if (iRc != 0)
            return iRc;
        for (AX_ELEMENT* pzFace : vFace)
            zCleaner.Keep(st_IdOf(pzFace));
        // The array is optional, and the count is written after it, so a failed allocation still
        // leaves the count at 0.
        if (papzOutFace != nullptr)
            *papzOutFace = st_Give(vFace);
        *pnOutFace = static_cast<int>(vFace.size());
        return 0;
    });
}

// Owns an array filled in through &n and &p, but not the faces in it. Copying is disabled because
// two objects would free the same array.
struct st_FaceArray {
    int n = 0;
    AX_ELEMENT** p = nullptr;
    st_FaceArray() = default;
    st_FaceArray(const st_FaceArray&) = delete;
    st_FaceArray& operator=(const st_FaceArray&) = delete;
    ~st_FaceArray()
    {
        // The pointer goes through a void* variable because ax_free takes the address of one.
        void* pv = p;
        ax_free(&pv);
    }
};

} // namespace

int ax_CalcFaceAreaIntersection(const double adTol[3], double dTol, AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB,
                                int* pnOutFace, AX_ELEMENT*** papzOutFace)
{
    return st_BooleanEntry("ax_CalcFaceAreaIntersection", adTol, dTol, pzFaceA, pzFaceB, MODE_INTERSECTION,
                           pnOutFace, papzOutFace);
}

// Gives the part of A outside B, so swapping the faces changes the result.
int ax_CalcFaceAreaDifference(const double adTol[3], double dTol, AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB,
                              int* pnOutFace, AX_ELEMENT*** papzOutFace)
{
    return st_BooleanEntry("ax_CalcFaceAreaDifference", adTol, dTol, pzFaceA, pzFaceB, MODE_DIFFERENCE, pnOutFace,
                           papzOutFace);
}

int ax_CalcFaceAreaUnion(const double adTol[3], double dTol, AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB,
                         int* pnOutFace, AX_ELEMENT*** papzOutFace)
{
    return KXU_GUARD_RC("ax_CalcFaceAreaUnion", RC_FAILED, [&] {
        AX_CHECK(pnOutFace != 0);
        *pnOutFace = 0;
        if (papzOutFace != nullptr)
            *papzOutFace = nullptr;
        // st_BooleanEntry keeps its faces from its own cleaner only. This one keeps just the
        // joined faces.
        AutoNewFaceCleaner zCleaner(true);
        st_FaceArray zAll;
        if (st_BooleanEntry("st_CalcFaceAreaBoolean", adTol, dTol, pzFaceA, pzFaceB, MODE_UNION, &zAll.n,
                            &zAll.p) != 0)
            AX_RAISE("st_CalcFaceAreaBoolean");
        // Nothing to join.
        if (zAll.n == 0)
            return 0;
        // The first face's surface can stand for all, since they were all made on the one surface
        // element A and B share.
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(zAll.p[0], &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        st_FaceArray zJoined;
        if (ax_ConnectMultiFaces(zAll.n, zAll.p, 1, 1, pzSurface, &zJoined.n, &zJoined.p) != 0)
            AX_RAISE("ax_ConnectMultiFaces");
        const std::vector<AX_ELEMENT*> vFace(zJoined.p, zJoined.p + zJoined.n);
        for (AX_ELEMENT* pzFace : vFace)
            zCleaner.Keep(st_IdOf(pzFace));
        if (papzOutFace != nullptr)
            *papzOutFace = st_Give(vFace);
        *pnOutFace = static_cast<int>(vFace.size());
        return 0;
    });
}

// Takes the first face in the working map and tries it against each later one. A join puts the new
// face back with both index sets; a face that joins none is final. For inputs 0, 1, 2 where only 0
// and 2 overlap, with copies 11, 12, 13: 11 and 13 become 14 with {0, 2}, then 12 with {1} fails
// to join 14, and both are final. The covered counts are 1 and 2.
int ax_CalcFaceArrayAreaUnion(const double adTol[3], double dTol, int nFaceIn, AX_ELEMENT** apzFaceIn,
                              int* pnFaceOut, AX_ELEMENT*** papzFaceOut, int** panCovered, int*** papaiIndex)
{
    return KXU_GUARD_RC("ax_CalcFaceArrayAreaUnion", RC_FAILED, [&] {
        // At least two faces are required; a single one fails. panCovered and papaiIndex may be
        // null.
        AX_CHECK(pnFaceOut && papzFaceOut && (nFaceIn >= 2));
        AX_CHECK(apzFaceIn != 0);
        *pnFaceOut = 0;
        *papzFaceOut = nullptr;
        if (panCovered != nullptr)
            *panCovered = nullptr;
        if (papaiIndex != nullptr)
            *papaiIndex = nullptr;
        AutoNewFaceCleaner zCleaner(true);

        // Face id to the indices of the input faces it covers.
        std::map<int32_t, std::set<int>> zWork, zFinal;
        // Work is done on copies because joined faces are deleted below, while the caller's inputs
        // have to survive.
        for (int i = 0; i < nFaceIn; ++i) {
            AX_ELEMENT* pzCopy = nullptr;
            if (ax_CopyFace2(apzFaceIn[i], 0, nullptr, 0, 1, 0, nullptr, &pzCopy) != 0 || pzCopy == nullptr)
                AX_RAISE("ax_CopyFace2");
            zWork[st_IdOf(pzCopy)] = {i};
        }
        // The maps hold ids, not pointers; a face that no longer exists raises here.
        const auto find = [](int32_t iId) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_ckfcid(iId, &pzFace) != 0 || pzFace == nullptr)
                AX_RAISE("ax_ckfcid");
            return pzFace;
        };
        const auto remove = [](AX_ELEMENT* pzFace) {
            if (ax_dlfcal(1, pzFace) != 0)
                AX_RAISE("ax_dlfcal");
        };
        // Each round makes the map one entry smaller: a join replaces two entries by one, and a
        // face without a partner moves to zFinal. That is why the loop ends, with one entry left.
        while (zWork.size() > 1) {
            const auto itD = zWork.begin();
            AX_ELEMENT* pzD = find(itD->first);
            AX_ELEMENT* pzTSurD = nullptr;
            if (ax_GetFaceTSur(pzD, &pzTSurD) != 0 || pzTSurD == nullptr)
                AX_RAISE("ax_GetFaceTSur");
            bool bJoined = false;
            for (auto itG = std::next(itD); itG != zWork.end(); ++itG) {
                AX_ELEMENT* pzG = find(itG->first);
                st_FaceArray zUnion;
                if (ax_CalcFaceAreaUnion(adTol, dTol, pzD, pzG, &zUnion.n, &zUnion.p) != 0)
                    AX_RAISE("ax_CalcFaceAreaUnion");
                // Two faces mean the pair did not join. The union has still made new ones, which
                // are removed, and D and G stay as they are for further tries.
                if (zUnion.n == 2) {
                    remove(zUnion.p[0]);
                    remove(zUnion.p[1]);
                    continue;
                }
                // An empty union raises here as well and ends the whole call with 99.
                if (zUnion.n != 1)
                    AX_RAISE("unexpected result of ax_CalcFaceAreaUnion (more than 2 faces are returned)");
                // Puts the joined face on D's surface element, because the next union compares
                // these elements by pointer. It is done while D still exists.
                if (ax_ReplaceFaceTSur(zUnion.p[0], pzTSurD, 0) != 0)
                    AX_RAISE("ax_ReplaceFaceTSur");
                std::set<int> zIndex = itD->second;
                zIndex.insert(itG->second.begin(), itG->second.end());
                // The ids are copied first, because erase destroys the map nodes that hold them.
                const int32_t iIdD = itD->first;
                const int32_t iIdG = itG->first;
                zWork[st_IdOf(zUnion.p[0])] = zIndex;
                remove(pzD);
                remove(pzG);
                zWork.erase(iIdD);
                zWork.erase(iIdG);
                bJoined = true;
                // Both iterators point to erased entries now, so the search has to start afresh
                // from the new beginning of the map.
                break;
            }
            // The face was tried against all the others left. Later joins only merge faces from
            // that group, so it is not tried again.
            if (!bJoined) {
                zFinal.insert(*zWork.begin());
                zWork.erase(zWork.begin());
            }
        }
        if (!zWork.empty())
            zFinal.insert(*zWork.begin());

        // The output follows the id order of zFinal, not the order of the inputs. Faces, counts
        // and index lists all use it, so position k means the same face in each.
        std::vector<AX_ELEMENT*> vFace;
        std::vector<int> vnCovered;
        for (const auto& z : zFinal) {
            vFace.push_back(find(z.first));
            vnCovered.push_back(static_cast<int>(z.second.size()));
        }
        // Every array is made before any is handed out.
        std::vector<std::unique_ptr<int, void (*)(int*)>> vIndex;
        // Each list comes from a set, so its indices are ascending and without repeats. The
        // deleter frees the lists already made if a later allocation raises.
        if (papaiIndex != nullptr)
            for (const auto& z : zFinal)
                vIndex.emplace_back(st_Give(std::vector<int>(z.second.begin(), z.second.end())), [](int* p) {
                    void* pv = p;
                    ax_free(&pv);
                });
        int* anCovered = panCovered != nullptr ? st_Give(vnCovered) : nullptr;
        std::unique_ptr<int, void (*)(int*)> zCovered(anCovered, [](int* p) {
            void* pv = p;
            ax_free(&pv);
        });
        std::vector<int*> vpIndex;
        for (auto& p : vIndex)
            vpIndex.push_back(p.get());
        int** apIndex = papaiIndex != nullptr ? st_Give(vpIndex) : nullptr;
        AX_ELEMENT** apzFace = st_Give(vFace);

        // Faces are kept only once the arrays exist; if making one raises, the faces are left to
        // the cleaner.
        for (AX_ELEMENT* pzFace : vFace)
            zCleaner.Keep(st_IdOf(pzFace));
        *pnFaceOut = static_cast<int>(vFace.size());
        *papzFaceOut = apzFace;
        if (panCovered != nullptr)
            *panCovered = zCovered.release();
        if (papaiIndex != nullptr) {
            // Ownership moves to the caller, whose outer array holds these same pointers. Without
            // the release each list would be freed on return.
            for (auto& p : vIndex)
                p.release();
            *papaiIndex = apIndex;
        }
        return 0;
    });
}
