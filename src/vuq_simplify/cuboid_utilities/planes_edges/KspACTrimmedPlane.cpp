// The trimmed axis plane of an S-face: a plane face bounded by one loop per
// S-loop, whose edges are shared with the planes of the neighbouring
// S-faces.
#include "vuq_simplify/cuboid_utilities/planes_edges/KspACPlanesEdges.h"

#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/KspACPlaneFaces.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/KspACPlanesEdgesCommon.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/st_CreateTrimmingLoop4Face.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/st_MakeFaceValid.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyVertex.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/trial_body/KelElementMarkerAttr.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_simplify/hole_removal/sp_CreateEdgeConnectingVertices.h"
#include "vuq_simplify/step_removal/sp_RemoveFaceAndRelatedEdge.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cmath>

using namespace KspACPlanes;

namespace {

// Puts the current body back on every way out.
class CurrentBodyRestore {
public:
    // The previous body is read before the switch, because afterwards it could no longer be asked
    // for.
    explicit CurrentBodyRestore(_AX_BODY* pzBody)
    {
        Must(ax_GetCurrentBody(&m_pzBefore), "ax_GetCurrentBody");
        Must(ax_SetCurrentBody(pzBody), "ax_SetCurrentBody");
    }
    // The return code is dropped on purpose: this may run while an exception is unwinding, and a
    // destructor that throws ends the program.
    ~CurrentBodyRestore() { ax_SetCurrentBody(m_pzBefore); }
    // A copy would set the old body a second time, at the end of its own life.
    CurrentBodyRestore(const CurrentBodyRestore&) = delete;
    CurrentBodyRestore& operator=(const CurrentBodyRestore&) = delete;

private:
    _AX_BODY* m_pzBefore = nullptr;
};

// In-plane direction index of axis b in the plane of axis a (2: the normal).
constexpr int kaInPlaneIndex[3][3] = {{2, 0, 1}, {1, 2, 0}, {0, 1, 2}};

// An empty result is a normal answer: it marks an S-face without faces of its own, which the
// callers below treat as a separate case.
std::vector<AX_ELEMENT*> SFaceFaces(AX_ELEMENT* pzSFace)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    Must(ax_GetSFaceAllFace(pzSFace, &n, &apz, nullptr), "ax_GetSFaceAllFace");
    return Take(n, apz);
}

// Gives 0 both when the lookup fails and when no id is stored, so callers test for > 0 to learn
// whether an edge was already made.
int EdgeId(AX_ELEMENT* pzSTEdge)
{
    int i = 0;
    return st_GetSTEdgeEdgeIdInApxBody(pzSTEdge, &i) == 0 ? i : 0;
}

// A loop of one STEdge: copies of its original edges sharing their copied
// vertices.
void CopyLoop(AX_ELEMENT* pzSTEdge, std::vector<KSP_AC_DIRECTED_EDGE>& vChain, std::vector<int32_t>* pvFreeEdgeId)
{
    std::vector<AX_ELEMENT*> vUvc;
    std::vector<int> vDir;
    STEdgeUvcs(pzSTEdge, vUvc, vDir);
    // One map serves all copies of the loop. With a map per edge, neighbouring copies would no
    // longer find the vertex they have in common.
    AX_MAPPING_ARRAY* pzMap = nullptr;
    Must(ax_InitMappingArray(&pzMap), "ax_InitMappingArray");
    // Holds a reference to the pointer and frees the map on every way out, also when a call in the
    // loop raises. A failure to free is only logged, since a destructor must not throw.
    struct Free {
        AX_MAPPING_ARRAY*& p;
        ~Free()
        {
            if (ax_FreeMappingArray(&p) != 0)
                KxuErrorLog::ErrorPush("~KelAutoMappingArrayPtr", 0, "ax_FreeMappingArray", __FILE__, __LINE__);
        }
    } zFree{pzMap};
    for (size_t i = 0; i < vUvc.size(); ++i) {
        AX_ELEMENT* pzEdge = nullptr;
        Must(ax_GetUvcEdge(vUvc[i], &pzEdge), "ax_GetUvcEdge");
        int eOwn = 0;
        Must(ax_getdir(vUvc[i], &eOwn), "ax_getdir");
        AX_ELEMENT* pzCopy = nullptr;
        // An edge that cannot be copied is left out of the chain. If other edges remain,
        // st_CreateCompleteLoop later bridges the gap.
        if (ax_CopyEdge(pzEdge, 0, nullptr, 0, pzMap, &pzCopy) != 0 || pzCopy == nullptr)
            continue;
        // The chain stores the direction relative to the edge, not to the UV curve. If the curve's
        // own direction equals the one wanted along the STEdge, the edge is run forwards (1),
        // otherwise backwards (-1).
        vChain.emplace_back(pzCopy, eOwn == vDir[i] ? 1 : -1);
        int nUvc = 0;
        AX_ELEMENT** apzUvc = nullptr;
        // An original edge with a single UV curve has no second face on it. The id recorded is
        // that of the copy, because the list refers to the new body.
        if (pvFreeEdgeId != nullptr && ax_GetEdgeAllUvc(pzEdge, &nUvc, &apzUvc) == 0 && Take(nUvc, apzUvc).size() == 1) {
            int32_t iId = 0;
            Must(ax_getidx(pzCopy, &iId), "ax_getidx");
            pvFreeEdgeId->push_back(iId);
        }
    }
}

} // namespace

// Gives the vertices in running order: for an edge from P to Q, direction 1 yields P, Q and -1
// yields Q, P. Any value other than -1 counts as forwards. Either output pointer may be null when
// only one end is wanted.
int st_GetVertexFromEdgeAndDir(const KSP_AC_DIRECTED_EDGE& zEdge, AX_ELEMENT** ppzFirst, AX_ELEMENT** ppzLast)
{
    return KXU_GUARD_RC("st_GetVertexFromEdgeAndDir", 99, [&] {
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        Must(ax_GetEdgeVertices(zEdge.first, &pzStart, &pzEnd), "ax_GetEdgeVertices");
        if (zEdge.second == -1)
            std::swap(pzStart, pzEnd);
        if (ppzFirst != nullptr)
            *ppzFirst = pzStart;
        if (ppzLast != nullptr)
            *ppzLast = pzEnd;
        return 0;
    });
}

// Finds the directions in which edge A is followed by edge B, taking the closest pair of end
// vertices as the joint. For A from x = 0 to 1 and B from x = 2 to 1 the closest pair is (1, 1),
// so A runs forwards and B backwards: aeDir = {1, -1}.
int st_JudgeDirectionByVtxCod(AX_ELEMENT* pzEdgeA, AX_ELEMENT* pzEdgeB, int aeDir[2])
{
    return KXU_GUARD_RC("st_JudgeDirectionByVtxCod", 99, [&] {
        AX_CHECK(aeDir);
        AX_CHECK(pzEdgeA && pzEdgeB);
        AX_ELEMENT *apzA[2] = {nullptr, nullptr}, *apzB[2] = {nullptr, nullptr};
        Must(ax_GetEdgeVertices(pzEdgeA, &apzA[0], &apzA[1]), "ax_GetEdgeVertices");
        Must(ax_GetEdgeVertices(pzEdgeB, &apzB[0], &apzB[1]), "ax_GetEdgeVertices");
        double aadA[2][3], aadB[2][3];
        for (int k = 0; k < 2; ++k) {
            VertexCod(apzA[k], aadA[k]);
            VertexCod(apzB[k], aadB[k]);
        }
        int aiBest[2] = {0, 0};
        double d = Dist(aadA[0], aadB[0]);
        const int aiPair[3][2] = {{0, 1}, {1, 0}, {1, 1}};
        for (const auto& ij : aiPair) {
            const double dOne = Dist(aadA[ij[0]], aadB[ij[1]]);
            // The strict comparison keeps the earlier pair on a tie. If A runs P to Q and B runs Q
            // to P, both (0, 1) and (1, 0) have distance 0; (0, 1) wins and the result is {-1,
            // -1}.
            if (dOne < d) {
                d = dOne;
                aiBest[0] = ij[0];
                aiBest[1] = ij[1];
            }
        }
        // A runs forwards when the joint is its end vertex (index 1), B when the joint is its
        // start vertex (index 0).
        aeDir[0] = aiBest[0] == 1 ? 1 : -1;
        aeDir[1] = aiBest[1] == 0 ? 1 : -1;
        return 0;
    });
}

// Collects the planes of the neighbouring S-faces that stand across this plane and keeps, for each
// in-plane direction, the lowest and highest coordinate. A direction is valid only if those two
// planes have different signs and lie at least the tolerance apart. For example, planes at 0 with
// sign -1 and at 2 with sign 1 give the valid range [0, 2].
int st_GetLimitedBndBoxByNeighborSTEdge(int eAxis, int nSTEdge, AX_ELEMENT* const* apzSTEdge,
                                        KSP_AC_LIMITED_RANGE* pzRange)
{
    return KXU_GUARD_RC("st_GetLimitedBndBoxByNeighborSTEdge", 99, [&] {
        AX_CHECK(pzRange && (nSTEdge == 0 || apzSTEdge) && eAxis >= 0 && eAxis <= 2);
        *pzRange = KSP_AC_LIMITED_RANGE();
        int aaiSign[2][2] = {{0, 0}, {0, 0}};
        for (int k = 0; k < nSTEdge; ++k) {
            AX_ELEMENT *pzNT = nullptr, *pzNS = nullptr;
            Must(ax_GetSTEdgeNeighborSFace(apzSTEdge[k], &pzNT, &pzNS), "ax_GetSTEdgeNeighborSFace");
            if (pzNS == nullptr)
                continue;
            double adQ[3];
            int eB = -1, iSign = 0;
            Must(st_GetSFacePlaneData(pzNS, adQ, nullptr, &eB, &iSign), "st_GetSFacePlaneData");
            // A parallel neighbour does not limit the extent within the plane. Skipping it also
            // keeps the index 2 of the table, the normal, from being used on aadRange.
            if (eB == eAxis)
                continue;
            const int iCurrDir = kaInPlaneIndex[eAxis][eB];
            AX_CHECK(iCurrDir==0 || iCurrDir==1);
            // The neighbour's plane is perpendicular to eB, so this one coordinate gives its whole
            // position.
            const double c = adQ[eB];
            double* ad = pzRange->aadRange[iCurrDir];
            // The first plane sets both ends and both signs. If no other plane extends the range,
            // the signs stay equal and the direction is dropped at the end.
            if (!pzRange->abValid[iCurrDir]) {
                ad[0] = ad[1] = c;
                aaiSign[iCurrDir][0] = aaiSign[iCurrDir][1] = iSign;
                pzRange->abValid[iCurrDir] = true;
            } else if (c < ad[0]) {
                ad[0] = c;
                aaiSign[iCurrDir][0] = iSign;
            } else if (c > ad[1]) {
                ad[1] = c;
                aaiSign[iCurrDir][1] = iSign;
            }
        }
        // A direction that met no plane still has both signs at 0, so the test for equal signs
        // covers it as well.
        const double dTol0 = ModelTol(0);
        for (int d = 0; d < 2; ++d)
            if (aaiSign[d][0] == aaiSign[d][1] || pzRange->aadRange[d][1] - pzRange->aadRange[d][0] < dTol0)
                pzRange->abValid[d] = false;
        return 0;
    });
}

// True for an S-face without faces whose single loop has exactly two counted STEdges, with no
// counted neighbour outside the wall groups. st_MakeTrimmedPlane4SFace uses it to mark such a
// plane like a wall although the S-face is not in a wall group itself.
bool st_IsDegenerateSFaceBetweenWall(AX_ELEMENT* pzSFace)
{
    return KXU_GUARD_RC("st_IsDegenerateSFaceBetweenWall", false, [&] {
        if (!SFaceFaces(pzSFace).empty())
            return false;
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        Must(ax_GetSFaceAllSLoop(pzSFace, &n, &apz), "ax_GetSFaceAllSLoop");
        const std::vector<AX_ELEMENT*> vSLoop = Take(n, apz);
        if (vSLoop.size() != 1)
            return false;
        Must(ax_GetSLoopAllSTEdge(vSLoop[0], &n, &apz), "ax_GetSLoopAllSTEdge");
        int nCounted = 0;
        for (AX_ELEMENT* pzSTEdge : Take(n, apz)) {
            AX_ELEMENT* pzSEdge = nullptr;
            Must(ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge), "ax_GetSTEdgeSEdge");
            int eType = -1;
            Must(ax_GetSEdgeType(pzSEdge, &eType), "ax_GetSEdgeType");
            // STEdges on S-edges of type -1 or 3 are neither counted nor checked for their
            // neighbour.
            if (eType == -1 || eType == 3)
                continue;
            ++nCounted;
            AX_ELEMENT *pzNT = nullptr, *pzNS = nullptr;
            Must(ax_GetSTEdgeNeighborSFace(pzSTEdge, &pzNT, &pzNS), "ax_GetSTEdgeNeighborSFace");
            // A missing neighbour does not rule the S-face out; the STEdge still counts towards
            // the two.
            if (pzNS != nullptr && !IsSFaceOfWallFaceGroup(pzNS))
                return false;
        }
        return nCounted == 2;
    });
}

// Takes the first volume of the S-face's first face as the origin of pzFace. Having no face or no
// volume is not an error: the function returns 0 and leaves pzFace as it is.
int st_StoreOrgVolId(AX_ELEMENT* pzSFace, AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("st_StoreOrgVolId", 99, [&] {
        const std::vector<AX_ELEMENT*> vFace = SFaceFaces(pzSFace);
        if (vFace.empty())
            return 0;
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        Must(ax_GetFaceRelatedVolume(vFace[0], &n, &apz), "ax_GetFaceRelatedVolume");
        const std::vector<AX_ELEMENT*> vVolume = Take(n, apz);
        if (vVolume.empty())
            return 0;
        int32_t iId = 0;
        Must(ax_getidx(vVolume[0], &iId), "ax_getidx");
        Must(st_SetFaceOrgVolId(pzFace, iId), "st_SetFaceOrgVolId");
        return 0;
    });
}

// Turns a chain of directed edges into a closed ring in three steps: flip elements that run the
// wrong way, join each end to the next start, and hand the edges out as an allocated array that
// the caller must release. Flips are written back to vChain. An empty chain returns -1 with a
// count of 0 and a null array.
int st_CreateCompleteLoop(_AX_BODY* pzBody, std::vector<KSP_AC_DIRECTED_EDGE>& vChain, int* pnNewEdge,
                          AX_ELEMENT*** papzNewEdge)
{
    static const char* const acName = "st_CreateCompleteLoop";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pnNewEdge && papzNewEdge);
        *pnNewEdge = 0;
        *papzNewEdge = nullptr;
        if (vChain.empty())
            return -1;
        const double t = ModelTol(5);
        double adTol[3] = {0, 0, 0};
        Must(ax_GetTol(adTol), "ax_GetTol");
        const size_t n = vChain.size();
        auto Ends = [&](size_t i, AX_ELEMENT** ppzFirst, AX_ELEMENT** ppzLast) {
            Must(st_GetVertexFromEdgeAndDir(vChain[i], ppzFirst, ppzLast), "st_GetVertexFromEdgeAndDir");
        };
        // Flip elements that run against both neighbours, the worst first.
        for (size_t iRound = 0; iRound < n && n > 1; ++iRound) {
            double dBest = -1.0;
            size_t iBest = n;
            for (size_t i = 0; i < n; ++i) {
                AX_ELEMENT *pzPe = nullptr, *pzCs = nullptr, *pzCe = nullptr, *pzNn = nullptr;
                // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero:
                // for i = 0 and n = 4 the previous element is 3.
                Ends((i + n - 1) % n, nullptr, &pzPe);
                Ends(i, &pzCs, &pzCe);
                Ends((i + 1) % n, &pzNn, nullptr);
                // An element that already shares a vertex with one neighbour in the right order is
                // left alone. In the chain P0P1, P2P1, P2P3, P3P0 only P2P1 gets past this test.
                if (pzPe == pzCs || pzNn == pzCe)
                    continue;
                double adPe[3], adCs[3], adCe[3], adNn[3];
                VertexCod(pzPe, adPe);
                VertexCod(pzCs, adCs);
                VertexCod(pzCe, adCe);
                VertexCod(pzNn, adNn);
                double adV0[3], adV1[3];
                for (int k = 0; k < 3; ++k) {
                    // The gaps as the element stands: from its start to the previous end, and from
                    // its end to the next start.
                    adV0[k] = adPe[k] - adCs[k];
                    adV1[k] = adNn[k] - adCe[k];
                }
                double m = 0.0;
                int iRc = st_CalcMinDistFromTerminal2NearestPoint(adTol, adCs, adV0, adCe, adV1, &m);
                if (iRc != 0) {
                    // A negative code only needs the error stack cleared, a positive one is
                    // logged. Either way the element is no candidate in this round.
                    if (iRc < 0)
                        erClear();
                    else
                        KxuErrorLog::ErrorPush(acName, iRc, "st_CalcMinDistFromTerminal2NearestPoint", __FILE__,
                                               __LINE__);
                    continue;
                }
                // Written as a negation so that a NaN distance is skipped too.
                if (!(m > t))
                    continue;
                for (int k = 0; k < 3; ++k) {
                    // The gaps if the element were flipped: its start would then have to meet the
                    // next element and its end the previous one. For P2P1 in the chain above both
                    // become zero.
                    adV0[k] = adNn[k] - adCs[k];
                    adV1[k] = adPe[k] - adCe[k];
                }
                double m2 = 0.0;
                iRc = st_CalcMinDistFromTerminal2NearestPoint(adTol, adCs, adV0, adCe, adV1, &m2);
                if (iRc != 0) {
                    if (iRc < 0)
                        erClear();
                    else
                        KxuErrorLog::ErrorPush(acName, iRc, "st_CalcMinDistFromTerminal2NearestPoint", __FILE__,
                                               __LINE__);
                    continue;
                }
                // A flip must turn a gap above the tolerance into one below it. Of several
                // candidates the one with the largest present gap goes first.
                if (t > m2 && m > dBest) {
                    dBest = m;
                    iBest = i;
                }
            }
            // The index n stands for no candidate, so the directions are settled.
            if (iBest == n)
                break;
            vChain[iBest].second = -vChain[iBest].second;
        }
        // Close: merge or connect the end of each element with the start of
        // the next; a connecting edge goes before the element.
        std::vector<AX_ELEMENT*> vOut;
        AX_ELEMENT* const pzBodyElement = reinterpret_cast<AX_ELEMENT*>(pzBody);
        // The first step joins the last element to the first, so an edge closing the ring stands
        // at the front of the output. The ends are read anew at every step because an earlier join
        // may have merged vertices.
        for (size_t i = 0; i < n; ++i) {
            AX_ELEMENT *pzPe = nullptr, *pzCs = nullptr;
            Ends((i + n - 1) % n, nullptr, &pzPe);
            Ends(i, &pzCs, nullptr);
            // Vertices are compared by pointer, so two different vertices in the same place still
            // have to be joined. For a chain of one element this compares its own end and start,
            // which closes an open edge.
            if (pzPe != pzCs && pzPe != nullptr && pzCs != nullptr) {
                AX_ELEMENT* pzNext = pzCs;
                AX_ELEMENT* pzConnect = nullptr;
                Must(sp_CreateEdgeConnectingVertices(pzBodyElement, pzPe, &pzNext, &pzConnect),
                     "sp_CreateEdgeConnectingVertices");
                if (pzConnect != nullptr)
                    vOut.push_back(pzConnect);
            }
            vOut.push_back(vChain[i].first);
        }
        // The array comes from ax_calloc instead of the vector because it passes to the caller.
        // Its size is never zero, since an empty chain has already returned.
        void* pv = nullptr;
        if (ax_calloc(vOut.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            AX_RAISE("ax_calloc");
        std::copy(vOut.begin(), vOut.end(), static_cast<AX_ELEMENT**>(pv));
        *papzNewEdge = static_cast<AX_ELEMENT**>(pv);
        *pnNewEdge = static_cast<int>(vOut.size());
        return 0;
    });
}

// Builds the plane face first and then trims it loop by loop. An S-face that already has its face
// in pzBody gets that one back. Returns 0 on success, -1 when there is no plane data or the face
// does not become valid, and -2 when the S-face has no loop; negative codes mean no face was made.
// ppzFace may be null.
int st_MakeTrimmedPlane4SFace(AX_ELEMENT* pzSFace, _AX_BODY* pzBody, double dMargin, int32_t nDigit,
                              bool bNoEdgeId, const ST_SFACE_EXCLUSION_MAP* pmIgnored,
                              std::vector<int32_t>* pvFreeEdgeId, AX_ELEMENT** ppzFace)
{
    static const char* const acName = "st_MakeTrimmedPlane4SFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzSFace && pzBody);
        if (ppzFace != nullptr)
            *ppzFace = nullptr;
        CurrentBodyRestore zCurrent(pzBody);
        const double dPlaneTol = ModelTol(6);

        int iFaceId = 0;
        AX_ELEMENT* pzExisting = nullptr;
        // The id is stored at the end of a successful run, so a second call finds the same face.
        // If the id no longer leads to an element in pzBody, a new face is built.
        if (st_GetSFaceFaceIdInApxBody(pzSFace, &iFaceId) == 0 && iFaceId > 0 &&
            ax_SearchElementByIdInBody(pzBody, 6, iFaceId, &pzExisting) == 0 && pzExisting != nullptr) {
            if (ppzFace != nullptr)
                *ppzFace = pzExisting;
            return 0;
        }
        double adP[3], adBox[6];
        int eAxis = -1, iSign = 0;
        if (st_GetSFacePlaneData(pzSFace, adP, adBox, &eAxis, &iSign) != 0)
            return -1;
        if (eAxis < 0 || eAxis > 2)
            AX_RAISE("Internal error");
        double adU[3], adV[3], adN[3];
        PlaneFrame(eAxis, iSign, adU, adV, adN);
        // The in-plane axes follow the normal cyclically, which matches kaInPlaneIndex: for eAxis
        // = 1 they are 2 and 0.
        const int eU = (eAxis + 1) % 3, eV = (eAxis + 2) % 3;
        // The full box width is used as the half size, so the untrimmed plane reaches well past
        // its loops: a width of 4 with a margin of 0.5 gives 5. The tolerance is a lower limit
        // that keeps an S-face of no width from giving a plane of size zero.
        const double dHalfU = std::max(2.0 * dMargin + (adBox[3 + eU] - adBox[eU]), dPlaneTol);
        const double dHalfV = std::max(2.0 * dMargin + (adBox[3 + eV] - adBox[eV]), dPlaneTol);
        // Rounded before the face is made, because the same adP is later passed to
        // st_CreateEdge4STEdge; face and edges must refer to one position.
        Must(st_Round3DCod(nDigit, adP), "st_Round3DCod");
        const std::vector<AX_ELEMENT*> vOwnFace = SFaceFaces(pzSFace);
        const bool bNoFace = vOwnFace.empty();
        AX_ELEMENT* pzFace =
            NewPlaneFace(pzBody, adP, adU, adV, adN, dHalfU, dHalfV, bNoFace ? nullptr : vOwnFace[0]);

        int n = 0;
        AX_ELEMENT** apz = nullptr;
        Must(ax_GetSFaceAllSLoop(pzSFace, &n, &apz), "ax_GetSFaceAllSLoop");
        const std::vector<AX_ELEMENT*> vSLoop = Take(n, apz);
        if (vSLoop.empty()) {
            // No edges have been made for this face yet, so deleting the face alone is enough.
            ax_delfac(0, pzFace);
            return -2;
        }
        for (AX_ELEMENT* pzSLoop : vSLoop) {
            Must(ax_GetSLoopAllSTEdge(pzSLoop, &n, &apz), "ax_GetSLoopAllSTEdge");
            std::vector<AX_ELEMENT*> vSTEdge = Take(n, apz);
            if (bNoFace) {
                // Start where a neighbouring face already made an edge.
                const auto it = std::find_if(vSTEdge.begin(), vSTEdge.end(), [](AX_ELEMENT* pz) {
                    // An edge made from the other side is recorded on the neighbouring STEdge, so
                    // both ids are looked at.
                    if (EdgeId(pz) > 0)
                        return true;
                    AX_ELEMENT *pzNT = nullptr, *pzNS = nullptr;
                    return ax_GetSTEdgeNeighborSFace(pz, &pzNT, &pzNS) == 0 && pzNT != nullptr && EdgeId(pzNT) > 0;
                });
                // Rotating keeps the order round the loop: with c found, a b c d becomes c d a b.
                // Without a hit the order stays as it is.
                if (it != vSTEdge.end())
                    std::rotate(vSTEdge.begin(), it, vSTEdge.end());
            }
            std::vector<KSP_AC_DIRECTED_EDGE> vChain;
            // A lone STEdge has no others in its loop to be cut against, so its original edges are
            // copied instead.
            if (vSTEdge.size() == 1) {
                CopyLoop(vSTEdge[0], vChain, pvFreeEdgeId);
            } else {
                KSP_AC_LIMITED_RANGE zRange;
                // The range is worked out only for an S-face without faces; otherwise the default
                // one is passed on. A failure is logged and the loop is still built.
                if (bNoFace) {
                    if (const int iRc = st_GetLimitedBndBoxByNeighborSTEdge(
                            eAxis, static_cast<int>(vSTEdge.size()), vSTEdge.data(), &zRange))
                        KxuErrorLog::ErrorPush(acName, iRc, "st_GetLimitedBndBoxByNeighborSTEdge", __FILE__, __LINE__);
                }
                // The previous vertex and edge are carried from one STEdge to the next and start
                // afresh for each S-loop, so loops do not run into each other.
                AX_ELEMENT* pzPV = nullptr;
                AX_ELEMENT* pzPE = nullptr;
                for (AX_ELEMENT* pzSTEdge : vSTEdge) {
                    AX_ELEMENT *pzNE = nullptr, *pzStart = nullptr;
                    int eND = 0;
                    std::vector<KSP_AC_DIRECTED_EDGE> vExtra;
                    const int iRc = st_CreateEdge4STEdge(pzBody, pzSTEdge, adP, eAxis, nDigit, bNoEdgeId, bNoFace,
                                                         pmIgnored, zRange, &pzNE, &eND, &pzPV, &pzStart, &vExtra,
                                                         pvFreeEdgeId);
                    // A failing STEdge is skipped and does not end the loop; st_CreateCompleteLoop
                    // later connects the edges on either side of it.
                    if (iRc < 0) {
                        erClear();
                        continue;
                    }
                    if (iRc > 0) {
                        KxuErrorLog::ErrorPush(acName, iRc, "st_CreateEdge4STEdge", __FILE__, __LINE__);
                        continue;
                    }
                    // An edge came back without a vertex for the next STEdge to start from, so it
                    // is found by comparing with the previous edge.
                    if (bNoFace && pzNE != nullptr && pzPV == nullptr && pzPE != nullptr) {
                        int aeDir[2] = {0, 0};
                        if (st_JudgeDirectionByVtxCod(pzPE, pzNE, aeDir) == 0) {
                            AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
                            Must(ax_GetEdgeVertices(pzNE, &pzS, &pzE), "ax_GetEdgeVertices");
                            // Direction 1 means that the new edge starts at the joint, so the loop
                            // goes on from its end vertex; otherwise from its start.
                            pzPV = aeDir[1] == 1 ? pzE : pzS;
                        } else {
                            erClear();
                        }
                    }
                    // The edges in vExtra count only when no single edge was returned. They do not
                    // change pzPE, which stays the last such edge.
                    if (pzNE != nullptr) {
                        vChain.emplace_back(pzNE, eND);
                        pzPE = pzNE;
                    } else {
                        vChain.insert(vChain.end(), vExtra.begin(), vExtra.end());
                    }
                }
            }
            int nEdge = 0;
            AX_ELEMENT** apzEdge = nullptr;
            const int iLoop = st_CreateCompleteLoop(pzBody, vChain, &nEdge, &apzEdge);
            const std::vector<AX_ELEMENT*> vEdge = Take(nEdge, apzEdge);
            // A negative code comes from an empty chain and leaves vEdge empty, so this S-loop
            // adds no trimming loop. A positive code ends the whole function.
            if (iLoop > 0)
                AX_RAISE("st_CreateCompleteLoop");
            if (!vEdge.empty())
                Must(st_CreateTrimmingLoop4Face(static_cast<int>(vEdge.size()), vEdge.data(), pzFace),
                     "st_CreateTrimmingLoop4Face");
        }
        if (st_MakeFaceValid(pzFace) != 0) {
            // By now the face may have edges, so they are removed with it, unlike in the exit for
            // an S-face without loops.
            sp_RemoveFaceAndRelatedEdge(&pzFace);
            return -1;
        }
        // The volume id is extra information: if storing it fails, the finished face is kept and
        // the failure logged.
        if (const int iRc = st_StoreOrgVolId(pzSFace, pzFace))
            KxuErrorLog::ErrorPush(acName, iRc, "st_StoreOrgVolId", __FILE__, __LINE__);
        if (ppzFace != nullptr)
            *ppzFace = pzFace;
        int32_t iNewId = 0, iSFaceId = 0;
        Must(ax_getidx(pzFace, &iNewId), "ax_getidx");
        Must(ax_getidx(pzSFace, &iSFaceId), "ax_getidx");
        // Stored only after the face has proved valid, so the lookup at the top does not return a
        // rejected face.
        Must(st_SetSFaceFaceIdInApxBody(pzSFace, iNewId), "st_SetSFaceFaceIdInApxBody");
        st_SetFaceOrgElementInfo(pzFace, KSP_AC_ORG_SFACE, iSFaceId);
        // The second test catches an S-face without faces between two walls, which the group test
        // does not cover.
        if (IsSFaceOfWallFaceGroup(pzSFace) || st_IsDegenerateSFaceBetweenWall(pzSFace))
            MarkPlane4WallFace(pzFace);
        if (IsSFaceOfNoChangeFace(pzSFace))
            KelElementMarkerAttr::MarkElement(pzFace, KSP_AC_ATTR_NO_CHANGE_FACE);
        return 0;
    });
}
