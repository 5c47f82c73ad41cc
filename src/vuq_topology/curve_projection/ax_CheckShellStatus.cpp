/*
 * Decides whether a shell is closed, open or not valid by a chain of tests that stops at the first
 * answer: connected face uses, closedness by topology, then a search for exact duplicates among
 * the faces. Verdicts of these tests go through st_Store, which writes the shell's flag before the
 * caller's status; with the closedness test off, the state comes from st_StoredState instead. A
 * failing call returns the number of its step.
 */
#include "vuq_topology/curve_projection/ax_CheckShellStatus.h"

#include "vuq_topology/edge_sequence/ax_CheckFacesDuplicateExactly.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_element/factory/ax_GetConnectedTFace.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

enum : int { AX_SHELL_INVALID = -1, AX_SHELL_OPEN = 0, AX_SHELL_CLOSED = 1 };
enum : int { AX_RC_INTERNAL = 99 };
// Model tolerances by number.
enum : int { AX_TOL_COINCIDENT = 0, AX_TOL_ZERO = 1, AX_TOL_DUPLICATE = 6 };

const char* const NAME = "ax_CheckShellStatus";

// The flag is written first: if that fails, *piStatus keeps the -1 set on entry, so the caller
// gets no verdict that was not stored. iCode is the return code for that failure.
int st_Store(AX_ELEMENT* pzShell, int iStatus, int iCode, int* piStatus)
{
    if (ax_SetShellOpenClose(pzShell, iStatus) != 0)
        return ax_Fail(NAME, iCode, "ax_SetShellOpenClose");
    *piStatus = iStatus;
    return 0;
}

// *pbApart when not every face use is reached from the first one.
int st_FaceUsesFallApart(AX_ELEMENT* pzShell, bool* pbApart)
{
    *pbApart = false;
    int nTFace = 0;
    if (ax_GetShellAllTFace(pzShell, &nTFace, nullptr) != 0)
        return ax_Fail(NAME, 11, "ax_GetShellAllTFace");
    // An empty shell has no first face use to start from and does not count as fallen apart.
    if (nTFace == 0)
        return 0;
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetShellFirstTFace(pzShell, &pzFirst) != 0 || pzFirst == nullptr)
        return ax_Fail(NAME, 12, "ax_GetShellFirstTFace");
    // Holds the face uses reached from the first one. Fewer than the shell's total means a
    // separate part: with two cubes standing apart, the second cube's face uses are missing here.
    st_ElementArray zConnected;
    if (ax_GetConnectedTFace(pzFirst, zConnected.Count(), zConnected.Out()) != 0)
        return ax_Fail(NAME, 13, "ax_GetConnectedTFace");
    *pbApart = zConnected.Size() < nTFace;
    return 0;
}

int st_StoredState(AX_ELEMENT* pzShell, int* piStatus)
{
    int iState = AX_SHELL_INVALID;
    if (ax_IsClosedShell(pzShell, &iState) != 0)
        return ax_Fail(NAME, 42, "ax_IsClosedShell");
    *piStatus = iState;
    return 0;
}

int st_DuplicateTolerance(double* pdTol)
{
    double dDuplicate = 0.0, dZero = 0.0;
    if (ax_GetTolByIndex(AX_TOL_DUPLICATE, &dDuplicate) != 0)
        return ax_Fail(NAME, 33, "ax_GetTolByIndex");
    if (ax_GetTolByIndex(AX_TOL_ZERO, &dZero) != 0)
        return ax_Fail(NAME, 34, "ax_GetTolByIndex");
    // With tolerance 6 at 0 and tolerance 1 at 1e-12, tolerance 0 replaces the value; with
    // tolerance 6 at 1e-4, the && skips the call and 1e-4 stays.
    if (dDuplicate < dZero && ax_GetTolByIndex(AX_TOL_COINCIDENT, &dDuplicate) != 0)
        return ax_Fail(NAME, 35, "ax_GetTolByIndex");
    *pdTol = dDuplicate;
    return 0;
}

} // namespace

int ax_CheckShellStatus(AX_ELEMENT* pzShell, int bCheckConnectivity, int bCheckClosedness, int* piStatus)
{
    // The status pointer is tested before the shell, so that a null shell can still be answered
    // with -1.
    if (piStatus == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *piStatus = AX_SHELL_INVALID;
    if (pzShell == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        if (bCheckConnectivity) {
            bool bApart = false;
            if (const int iRc = st_FaceUsesFallApart(pzShell, &bApart))
                return iRc;
            if (bApart)
                return st_Store(pzShell, AX_SHELL_INVALID, 41, piStatus);
        }
        if (!bCheckClosedness)
            return st_StoredState(pzShell, piStatus);

        int bClosed = 0;
        if (ax_IsClosedShellFromTopology(pzShell, &bClosed) != 0)
            return ax_Fail(NAME, 21, "ax_IsClosedShellFromTopology");
        if (bClosed != AX_SHELL_CLOSED)
            return st_Store(pzShell, AX_SHELL_OPEN, 22, piStatus);

        st_ElementArray zFaces;
        if (ax_GetShellAllFace(pzShell, zFaces.Count(), zFaces.Out()) != 0)
            return ax_Fail(NAME, 31, "ax_GetShellAllFace");
        const int nFace = zFaces.Size();
        // An odd number of faces cannot pair off: a closed shell that is
        // really closed.
        if (nFace % 2 == 1)
            return st_Store(pzShell, AX_SHELL_CLOSED, 37, piStatus);

        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(NAME, 32, "ax_GetTol");
        double dTol = 0.0;
        if (const int iRc = st_DuplicateTolerance(&dTol))
            return iRc;

        // Marks the faces already matched, so that a face belongs to one pair at most: three
        // coincident faces give one pair and one left over.
        std::vector<char> vPaired(static_cast<size_t>(nFace), 0);
        for (int i = 0; i < nFace; ++i) {
            if (vPaired[i])
                continue;
            bool bPartner = false;
            for (int j = i + 1; j < nFace && !bPartner; ++j) {
                if (vPaired[j])
                    continue;
                int bDuplicate = 0;
                if (ax_CheckFacesDuplicateExactly(adTol, zFaces[i], zFaces[j], dTol, 0, 0, 1, &bDuplicate) != 0)
                    return ax_Fail(NAME, 36, "ax_CheckFacesDuplicateExactly");
                if (bDuplicate) {
                    vPaired[i] = vPaired[j] = 1;
                    bPartner = true;
                }
            }
            // One face without a partner settles the answer. Two cubes standing apart stop at i =
            // 0, after 11 comparisons.
            if (!bPartner)
                return st_Store(pzShell, AX_SHELL_CLOSED, 37, piStatus);
        }
        // Reached when every face has a partner, as with two coincident cubes (12 faces, 6 pairs),
        // and also with zero faces, where the loop does not run.
        return st_Store(pzShell, AX_SHELL_INVALID, 41, piStatus);
    });
}
