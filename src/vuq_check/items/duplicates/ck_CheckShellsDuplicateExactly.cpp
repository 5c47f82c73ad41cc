#include "vuq_check/items/duplicates/ck_CheckDuplicateExactly.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"
#include "vuq_check/items/duplicates/st_DuplicateCheckSupport.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_CheckTimeLimit.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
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

// The shell pair step. 0; 11 the records of the pair; 21 to 24 the volumes
// and their shells; 31, 32 the faces; 33 the matching; 51 the record.
int st_CheckShellPair(AX_ELEMENT* pzA, AX_ELEMENT* pzB, double dTol, int* pbFound)
{
    static const char* const acName = "st_CheckShellsDuplicateExactly";
    *pbFound = 0;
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
    if (st_MatchFaces(vpzA, vpzB, dTol, &bMatch) != 0)
        return ax_Fail(acName, 33, "st_MatchFacesOfShells");
    if (bMatch == 0)
        return 0;
    if (ck_SetErrorShellsDuplicateExactly(pzA, pzB, nullptr) != 0)
        return ax_Fail(acName, 51, "ck_SetErrorShellsDuplicateExactly");
    *pbFound = 1;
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
        for (size_t i = 0; i < n; ++i)
            for (size_t j = i + 1; j < n; ++j) {
                if (vnFace[i] != vnFace[j])
                    continue;
                if (ax_CheckTimeLimit() == AX_TIME_LIMIT_EXPIRED)
                    return static_cast<int>(ST_CHECK_TIME_UP);
                int bFound = 0;
                if (st_CheckShellPair(apzShell[i], apzShell[j], dTol, &bFound) != 0)
                    return ax_Fail(acName, 41, "st_CheckShellsDuplicateExactly");
            }
        return 0;
    });
}
