#include "vuq_check/items/duplicates/ck_CheckDuplicateExactly.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"
#include "vuq_check/items/duplicates/st_DuplicateCheckSupport.h"
#include "vuq_geometry/interface/plane_box/st_BoxNeighbours.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceSurfaceMinMaxBox.h"
#include "nurbs/zb/zb_box.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_CheckTimeLimit.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace {

std::vector<AX_ELEMENT*> st_FacesOf(AX_ELEMENT* pzShell, int* piRc)
{
    int n = 0;
    KutAxBlock<AX_ELEMENT*> z;
    *piRc = ax_GetShellAllFace(pzShell, &n, z.Out());
    return z.Get() != nullptr ? std::vector<AX_ELEMENT*>(z.Get(), z.Get() + n) : std::vector<AX_ELEMENT*>();
}

// Whether the faces of A and B, m each, are pairwise one face: the face
// search runs over both, then every face's group must take as many faces of
// A as of B and every face must be taken once. 0; 21 the face search; 41,
// 42 a face's group records; 43, 44 a face taken twice ("internal error").
int st_MatchFaces(const std::vector<AX_ELEMENT*>& vpzA, const std::vector<AX_ELEMENT*>& vpzB, double dTol,
                  int* pbMatch)
{
    static const char* const acName = "st_MatchFacesOfShells";
    *pbMatch = 0;
    std::vector<AX_ELEMENT*> vpzAll;
    for (const std::vector<AX_ELEMENT*>* pv : {&vpzA, &vpzB})
        for (AX_ELEMENT* pz : *pv)
            if (std::find(vpzAll.begin(), vpzAll.end(), pz) == vpzAll.end())
                vpzAll.push_back(pz);
    if (ck_CheckFacesDuplicateExactlyInFaceArray(static_cast<int>(vpzAll.size()), vpzAll.data(), dTol) != 0)
        return ax_Fail(acName, 21, "ck_CheckFacesDuplicateExactlyInFaceArray");
    const size_t m = vpzA.size();
    std::vector<char> vbMarkA(m, 0), vbMarkB(m, 0);
    for (size_t i = 0; i < m; ++i) {
        if (vbMarkA[i] != 0)
            continue;
        std::vector<AX_ELEMENT*> vpzMember;
        const int iRc = st_ExactGroupOf(vpzA[i], AX_CHECK_FACES_DUPLICATE_EXACTLY, &vpzMember);
        if (iRc == 1)
            return ax_Fail(acName, 41, "ck_GetElementError");
        if (iRc != 0)
            return ax_Fail(acName, 42, "internal error");
        int nA = 0, nB = 0;
        for (AX_ELEMENT* pzMember : vpzMember) {
            for (size_t k = 0; k < m; ++k) {
                if (vpzA[k] == pzMember) {
                    if (vbMarkA[k] != 0)
                        return ax_Fail(acName, 43, "internal error");
                    vbMarkA[k] = 1;
                    ++nA;
                }
                if (vpzB[k] == pzMember) {
                    if (vbMarkB[k] != 0)
                        return ax_Fail(acName, 44, "internal error");
                    vbMarkB[k] = 1;
                    ++nB;
                }
            }
        }
        if (nA != nB)
            return 0;
    }
    *pbMatch = std::all_of(vbMarkA.begin(), vbMarkA.end(), [](char b) { return b != 0; }) &&
                       std::all_of(vbMarkB.begin(), vbMarkB.end(), [](char b) { return b != 0; })
                   ? 1
                   : 0;
    return 0;
}

// The number of shells of the shell's volume. 0; iVolume, iShells.
int st_ShellsOfVolume(const char* acName, AX_ELEMENT* pzShell, int iVolume, int iShells, int* pn)
{
    AX_ELEMENT* pzVolume = nullptr;
    if (ax_GetShellVolume(pzShell, &pzVolume) != 0 || pzVolume == nullptr)
        return ax_Fail(acName, iVolume, "ax_GetShellVolume");
    if (ax_GetVolAllShell(pzVolume, pn, nullptr) != 0)
        return ax_Fail(acName, iShells, "ax_GetVolAllShell");
    return 0;
}

// The shell pair step; *pbMatched 1 when the faces were matched (which
// records the exact duplicates among them). 0; 11 the records of the pair;
// 21 to 24 the volumes and their shells; 31, 32 the faces; 33 the
// matching; 51 the record.
int st_CheckShellPair(AX_ELEMENT* pzA, AX_ELEMENT* pzB, double dTol, int* pbFound, int* pbMatched)
{
    static const char* const acName = "st_CheckShellsDuplicateExactly";
    *pbFound = 0;
    *pbMatched = 0;
    int bGrouped = 0;
    if (st_AlreadyGrouped(pzA, pzB, AX_CHECK_SHELLS_DUPLICATE_EXACTLY, &bGrouped) != 0)
        return ax_Fail(acName, 11, "st_AlreadyGrouped");
    if (bGrouped != 0)
        return 0;
    int nShellA = 0, nShellB = 0;
    if (const int iRc = st_ShellsOfVolume(acName, pzA, 21, 23, &nShellA))
        return iRc;
    if (const int iRc = st_ShellsOfVolume(acName, pzB, 22, 24, &nShellB))
        return iRc;
    if (nShellA > 1 || nShellB > 1)
        return 0;
    int iRc = 0;
    const std::vector<AX_ELEMENT*> vpzA = st_FacesOf(pzA, &iRc);
    if (iRc != 0)
        return ax_Fail(acName, 31, "ax_GetShellAllFace");
    const std::vector<AX_ELEMENT*> vpzB = st_FacesOf(pzB, &iRc);
    if (iRc != 0)
        return ax_Fail(acName, 32, "ax_GetShellAllFace");
    if (vpzA.size() != vpzB.size())
        return 0;
    int bMatch = 0;
    *pbMatched = 1;
    if (st_MatchFaces(vpzA, vpzB, dTol, &bMatch) != 0)
        return ax_Fail(acName, 33, "st_MatchFacesOfShells");
    if (bMatch == 0)
        return 0;
    if (ck_SetErrorShellsDuplicateExactly(pzA, pzB, nullptr) != 0)
        return ax_Fail(acName, 51, "ck_SetErrorShellsDuplicateExactly");
    *pbFound = 1;
    return 0;
}

// The box of everything of the shell that the face matching compares: the
// surface boxes of its faces and the boxes of their edges' curves. Empty
// (meeting every box) when the shell has no face or a box cannot be had.
void st_MatchingBox(const double adTol[3], const std::vector<AX_ELEMENT*>& vpzFace, double adBox[6])
{
    adBox[0] = 1.0;
    adBox[3] = 0.0;
    bool bFirst = true;
    auto fnAdd = [&](const double* adMin, const double* adMax) {
        for (int c = 0; c < 3; ++c) {
            adBox[c] = bFirst ? adMin[c] : std::min(adBox[c], adMin[c]);
            adBox[3 + c] = bFirst ? adMax[c] : std::max(adBox[3 + c], adMax[c]);
        }
        bFirst = false;
    };
    for (AX_ELEMENT* pzFace : vpzFace) {
        double ad[6];
        if (ax_CalculateFaceSurfaceMinMaxBox(adTol, pzFace, ad) != 0) {
            adBox[0] = 1.0;
            adBox[3] = 0.0;
            return;
        }
        fnAdd(ad, ad + 3);
    }
    int nEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    if (vpzFace.empty() ||
        ax_CollectAllEdgeInFaces(static_cast<int>(vpzFace.size()), vpzFace.data(), &nEdge, zEdge.Out()) != 0) {
        adBox[0] = 1.0;
        adBox[3] = 0.0;
        return;
    }
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    for (int e = 0; e < nEdge && zEdge.Get() != nullptr; ++e) {
        NW_CURVE* pzCurve = nullptr;
        double adMin[3], adMax[3];
        if (ax_GetEdgeGeometryPtr(zEdge[static_cast<size_t>(e)], &pzCurve) != 0 || pzCurve == nullptr ||
            nwBoxNbs(&zTol, pzCurve, adMin, adMax) != 0) {
            adBox[0] = 1.0;
            adBox[3] = 0.0;
            return;
        }
        fnAdd(adMin, adMax);
    }
}

// Which shells hold a face of the exact-duplicate group of the shell's
// first face.
int st_ShellsOfFirstGroup(const std::vector<AX_ELEMENT*>& vpzFace,
                          const std::unordered_map<AX_ELEMENT*, std::vector<size_t>>& mzShellsOfFace,
                          std::vector<char>* pvbShell)
{
    std::fill(pvbShell->begin(), pvbShell->end(), 0);
    if (vpzFace.empty())
        return 0;
    std::vector<AX_ELEMENT*> vpzMember;
    if (st_ExactGroupOf(vpzFace.front(), AX_CHECK_FACES_DUPLICATE_EXACTLY, &vpzMember) != 0)
        return 1;
    for (AX_ELEMENT* pz : vpzMember) {
        const auto it = mzShellsOfFace.find(pz);
        if (it != mzShellsOfFace.end())
            for (size_t s : it->second)
                (*pvbShell)[s] = 1;
    }
    return 0;
}

} // namespace

int ck_CheckShellsDuplicateExactlyInBody(AX_ELEMENT* pzBody, double dTol)
{
    static const char* const acName = "ck_CheckShellsDuplicateExactlyInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        std::vector<AX_ELEMENT*> vpzClosed;
        if (const int iRc = st_ClosedShellsOfBody(acName, pzBody, &vpzClosed))
            return iRc;
        if (ck_CheckShellsDuplicateExactlyInShellArray(static_cast<int>(vpzClosed.size()), vpzClosed.data(), dTol) !=
            0)
            return ax_Fail(acName, 31, "ck_CheckShellsDuplicateExactlyInShellArray");
        return 0;
    });
}

int ck_CheckShellsDuplicateExactlyInShellArray(int nShell, AX_ELEMENT* const* apzShell, double dTol)
{
    static const char* const acName = "ck_CheckShellsDuplicateExactlyInShellArray";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (nShell < 2 || apzShell == nullptr)
            return 0;
        const size_t n = static_cast<size_t>(nShell);
        std::vector<int> vnFace(n, 0);
        for (size_t i = 0; i < n; ++i) {
            KutAxBlock<AX_ELEMENT*> zTFace;
            if (ax_GetShellAllTFace(apzShell[i], &vnFace[i], zTFace.Out()) != 0)
                return ax_Fail(acName, 31, "ax_GetShellAllTFace");
        }
        // Every pair of equal face counts was matched; most are far apart.
        // A pair whose shells were both matched before, whose boxes stay
        // apart by more than the tolerance (so that no face or surface of
        // one can be recorded with one of the other) and whose first face's
        // group holds no face of the other, cannot match: the matching
        // would record nothing new and find a group of one shell's faces
        // only. Such pairs are passed over; the others run in the same
        // order, so the records are those of every pair.
        double adTol[3] = {0.0, 0.0, 0.0};
        const bool bTol = ax_GetTol(adTol) == 0;
        std::vector<std::vector<AX_ELEMENT*>> vvpzFace(n);
        std::unordered_map<AX_ELEMENT*, std::vector<size_t>> mzShellsOfFace;
        std::vector<double> vdBox(6 * n, 0.0);
        double dScale = 0.0;
        for (size_t i = 0; i < n; ++i) {
            int iRc = 0;
            vvpzFace[i] = st_FacesOf(apzShell[i], &iRc);
            double* adBox = &vdBox[6 * i];
            if (iRc != 0 || !bTol) {
                adBox[0] = 1.0;
                adBox[3] = 0.0;
                continue;
            }
            for (AX_ELEMENT* pz : vvpzFace[i])
                mzShellsOfFace[pz].push_back(i);
            st_MatchingBox(adTol, vvpzFace[i], adBox);
            for (int c = 0; c < 6; ++c)
                if (std::isfinite(adBox[c]))
                    dScale = std::max(dScale, std::fabs(adBox[c]));
        }
        const StBoxNeighbours zNear(vdBox);
        const double dMargin = 2.0 * std::fabs(dTol) + 1e-9 * (1.0 + dScale);
        // A shell of a volume with cavities is no exact twin: its pairs end
        // before the matching, and are passed over here already.
        std::vector<char> vbCavities(n, 0);
        for (size_t i = 0; i < n; ++i) {
            AX_ELEMENT* pzVolume = nullptr;
            int nShellOfVolume = 0;
            if (ax_GetShellVolume(apzShell[i], &pzVolume) == 0 && pzVolume != nullptr &&
                ax_GetVolAllShell(pzVolume, &nShellOfVolume, nullptr) == 0)
                vbCavities[i] = nShellOfVolume > 1 ? 1 : 0;
        }
        std::vector<char> vbMatched(n, 0), vbGroupShell(n, 0);
        for (size_t i = 0; i < n; ++i) {
            if (vbCavities[i] != 0)
                continue;
            const std::vector<size_t> viNear = zNear.Of(i, dMargin);
            bool bGroupKnown = false;
            for (size_t j = i + 1; j < n; ++j) {
                if (vnFace[i] != vnFace[j] || vbCavities[j] != 0)
                    continue;
                bool bRun = vbMatched[i] == 0 || vbMatched[j] == 0 || vvpzFace[i].empty() ||
                            std::binary_search(viNear.begin(), viNear.end(), j);
                if (!bRun) {
                    if (!bGroupKnown) {
                        bGroupKnown = st_ShellsOfFirstGroup(vvpzFace[i], mzShellsOfFace, &vbGroupShell) == 0;
                        if (!bGroupKnown)
                            std::fill(vbGroupShell.begin(), vbGroupShell.end(), 1);
                    }
                    bRun = vbGroupShell[j] != 0;
                }
                if (!bRun)
                    continue;
                if (ax_CheckTimeLimit() == AX_TIME_LIMIT_EXPIRED)
                    return static_cast<int>(ST_CHECK_TIME_UP);
                int bFound = 0, bMatched = 0;
                if (st_CheckShellPair(apzShell[i], apzShell[j], dTol, &bFound, &bMatched) != 0)
                    return ax_Fail(acName, 41, "st_CheckShellsDuplicateExactly");
                if (bMatched != 0) {
                    vbMatched[i] = vbMatched[j] = 1;
                    bGroupKnown = false;
                }
            }
        }
        return 0;
    });
}
