/*
 * Decides whether the seam of a closed surface can stay where it is; it reads the surface and its
 * faces and changes neither. The body first rules out surfaces by type and by closure in the
 * rotation direction, then puts each face to AdjustSeamForFace. The first face with a nonzero
 * answer ends the loop, so 0 means that every face examined can live with the present seam. The
 * rotation direction and the parameter range are worked out once for the surface and shared by its
 * faces.
 */
#include "vuq_topology/ax_AdjustSeamOfRevSrf3.h"

#include "vuq_access/ax_GetFaceData.h"
#include "vuq_access/ax_GetTSurData.h"
#include "vuq_access/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/gm_GetSurfParamRange.h"
#include "vuq_geometry/st_NotAvailable.h"
#include "vuq_topology/ax_ckfccl3.h"
#include "vuq_topology/st_TopologyLists.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_surface.h"

#include <vector>

namespace {

const char* const NAME = "ax_AdjustSeamOfRevSrf3";

// Two closure states count as closed; every other value, negative ones included, counts as open.
bool IsClosed(int i)
{
    return i == 1 || i == 2;
}

// A face that goes all the way round has a seam edge in one of its loops.
int IsFullTurn(AX_ELEMENT* pzFace, bool* pbFull)
{
    *pbFull = false;
    std::vector<AX_ELEMENT*> vLoop;
    if (!st_topo::ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop))
        return 1;
    for (AX_ELEMENT* pzLoop : vLoop) {
        int nSeam = 0;
        if (st_CountSeamEdgesInLoop(pzLoop, &nSeam) != 0)
            return 1;
        // The loop goes on after a seam is found, so a failure in a later loop of the face is
        // still reported.
        if (nSeam > 0)
            *pbFull = true;
    }
    return 0;
}

// The seam decision for one face, from its UV box in the rotation
// direction: 0 when the seam stays, AX_RC_NOT_AVAILABLE when it would have
// to move.
int AdjustSeamForFace(AX_ELEMENT* pzFace, int iMode, int iType, int iRotDir, const double adRange[4])
{
    static const char* const NAME_FACE = "st_AdjustSeamForFace";
    int iCreate = 0, iTrim = 0;
    if (ax_GetFaceCreateStatus(pzFace, &iCreate) != 0)
        return ax_Fail(NAME_FACE, 11, "ax_GetFaceCreateStatus");
    if (ax_GetFaceTrimStatus(pzFace, &iTrim) != 0)
        return ax_Fail(NAME_FACE, 12, "ax_GetFaceTrimStatus");
    // This test stands before the type tests, so a face with these statuses passes even on a
    // revolution or a tabulated cylinder, which are refused just below.
    if (iCreate == 4 && (iTrim == 1 || iTrim == 2))
        return 0;
    if (iType == NF_TYPE_TABCYL)
        return AX_NOT_AVAILABLE("st_AdjustSeamForTabCylFace");
    if (iType == NF_TYPE_REVOLUTION)
        return AX_NOT_AVAILABLE("st_CalcNbfRevolutionProfileAngleRange");
    bool bFull = false;
    if (IsFullTurn(pzFace, &bFull) != 0)
        return ax_Fail(NAME_FACE, 23, "st_CalcAngleSpanOfFace");
    if (bFull || (iMode != 1 && iMode != 3))
        return 0;  // the face lies inside the surface's angle range
    // Modes 1 and 3 put the seam into the face's free gap.
    double adBox[4];
    if (st_CalculateUVMinMaxOfFace(pzFace, adBox) != 0)
        return ax_Fail(NAME_FACE, 23, "st_CalcAngleSpanOfFace");
    // Range and box both hold a low and high pair per direction, so direction 0 uses entries 0 and
    // 1, and direction 1 uses entries 2 and 3.
    const double lo = adRange[2 * iRotDir], hi = adRange[2 * iRotDir + 1];
    // The gap is the part of the turn the face leaves free. With a range of 0 to 6.28 and a face
    // from 1 to 4 it is 6.28 - 3 = 3.28, so the seam would have to move. With a gap of 0 mode 1
    // keeps the seam, while mode 3 does not look at the gap.
    const double dGap = (hi - lo) - (adBox[2 * iRotDir + 1] - adBox[2 * iRotDir]);
    if (iMode == 1 && !(dGap > 0.0))
        return 0;
    return AX_NOT_AVAILABLE("st_CalcRotatedSurf");
}

} // namespace

// The operation itself; the interface function guards it.
static int st_AdjustSeamOfRevSrf3Body(AX_ELEMENT* pzTSur, const int aiOptions[3])
{
    if (pzTSur == nullptr || aiOptions == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    const int iMode = aiOptions[0], iKind = aiOptions[1];
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 1, "ax_GetTol");
    NF_SURFACE* pzSurface = nullptr;
    if (int iRc = ax_GetTSurGeometryPtr(pzTSur, &pzSurface); iRc != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 11, "ax_GetTSurGeometryPtr");
    int iType = 0;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(NAME, 12, "ac_GetNbfType");

    if ((iKind == 1 || iKind == 2) && (iType == NF_TYPE_GENERAL || iType < 0)) {
        int iU = 0, iV = 0;
        if (gm_CheckNbfOpnCls(adTol, adTol[0], pzSurface, &iU, &iV) == 0 && (IsClosed(iU) || IsClosed(iV)))
            ax_Warn(NAME, AX_RC_NOT_AVAILABLE, "gm_ApproximateGeneralSurf2Analytic2 not available yet");
        return 0;
    }

    // Classification: a closed surface of rotation must be checked.
    if (iType < NF_TYPE_CYLINDER || iType > NF_TYPE_TABCYL || (iKind == 3 && iType != NF_TYPE_REVOLUTION))
        return 0;
    int iRot = 0;
    if (ac_GetNbfRotationParam(pzSurface, &iRot) != 0)
        return ax_Fail(NAME, 12, "ac_GetNbfRotationParam");
    // A rotation parameter of 1 selects direction 1, any other value direction 0. A tabulated
    // cylinder takes the opposite one, so there 1 leads to direction 0.
    int iRotDir = iRot == 1 ? 1 : 0;
    if (iType == NF_TYPE_TABCYL)
        iRotDir = 1 - iRotDir;
    int iRotState = 0, iOtherState = 0;
    if (ac_GetNbfOpnCls(pzSurface, iRotDir, &iRotState) != 0 ||
        ac_GetNbfOpnCls(pzSurface, 1 - iRotDir, &iOtherState) != 0)
        return ax_Fail(NAME, 12, "ac_GetNbfOpnCls");
    // A torus can be closed in both directions, so its other direction counts too. Other types
    // that are open in the rotation direction have no seam to place and leave with 0.
    const bool bTorusMinorClosed = iType == NF_TYPE_TORUS && IsClosed(iOtherState);
    if (!IsClosed(iRotState) && !bTorusMinorClosed)
        return 0;
    if (bTorusMinorClosed)
        return AX_NOT_AVAILABLE("ax_AdjustSeamToFace3 (minor circle of a torus)");
    double adRange[4];
    if (gm_GetSurfParamRange(pzSurface, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0)
        return ax_Fail(NAME, 12, "gm_GetSurfParamRange");

    std::vector<AX_ELEMENT*> vFace;
    if (!st_topo::ListOf(pzTSur, AX_LIST_TSUR_FACE, &vFace))
        return ax_Fail(NAME, 11, "ax_DoForAllWithDataByTable");
    // The face's own code is passed on, so a caller can tell a refusal from an error such as 23. A
    // surface without faces skips the loop and gives 0.
    for (AX_ELEMENT* pzFace : vFace)
        if (int iRc = AdjustSeamForFace(pzFace, iMode, iType, iRotDir, adRange); iRc != 0)
            return ax_Fail(NAME, iRc, "st_AdjustSeamForFace");
    return 0;
}

// The body runs inside the guard, which is given 99 as its failure code, apart from the codes the
// body returns itself.
int ax_AdjustSeamOfRevSrf3(AX_ELEMENT* pzTSur, const int aiOptions[3])
{
    return KXU_GUARD_RC("ax_AdjustSeamOfRevSrf3", 99, [&] { return st_AdjustSeamOfRevSrf3Body(pzTSur, aiOptions); });
}
