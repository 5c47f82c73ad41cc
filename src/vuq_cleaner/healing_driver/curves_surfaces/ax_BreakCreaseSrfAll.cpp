/*
 * Divides trimmed surfaces along their crease lines or, for the other kind, along their G2
 * discontinuities. A body is worked through in rounds: each round visits its trimmed surfaces,
 * computes the break lines and cuts there, and the next round looks only at surfaces that carry
 * newer faces. StRound carries the face id limit from one round to the next. From the second round
 * on, a surface with break lines is first trimmed to its face and its lines are computed again.
 * The rounds end when the number of faces no longer changes or at the round limit.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakCreaseSrfAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakG2DiscontinuousSurfaceAll.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/surface_patch/ax_CheckSurfaceCrease.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_BreakTSur.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_trmsrf.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

namespace {

enum : int {
    // Bounds the repetition when every round still changes the number of faces; reaching it is no
    // error, and the body call then returns 0.
    ST_MAX_ROUNDS = 10,
    // The break lines are shown above this debug level, at the next.
    ST_DEBUG_BREAK_LINES = 3,
    ST_BREAK_LINES_LEVEL = 4,
    // Error mode of the walk that finds the largest face id: stop at once.
    ST_WALK_STOP = 1,
};

// One round of the division passes: faces with ids up to the threshold are
// old; the largest face id seen on the examined trimmed surfaces.
struct StRound {
    // Starts at 0, which also marks the first round: trimming is asked for only when it is above
    // 0.
    int32_t iThreshold;
    // Set back to -1 before each round and raised by every visited surface, also by those that are
    // then skipped, so the next threshold covers untouched faces too.
    int32_t iMaxSeen;
    int iKind;
};

// lData is the address of the running maximum, which the caller must set before the walk.
int st_MaxFaceIdVisit(AX_ELEMENT* pzFace, int64_t lData)
{
    int32_t iId = 0;
    if (ax_getidx(pzFace, &iId) != 0)
        return ax_Fail("st_GetMaxIndexOfFace", 1, "ax_getidx");
    int32_t* piMax = reinterpret_cast<int32_t*>(lData);
    *piMax = std::max(*piMax, iId);
    return 0;
}

// The largest id of the faces on the trimmed surface, -1 for none; the
// walk's code.
int st_GetMaxIndexOfFace(AX_ELEMENT* pzTSur, int32_t* piId)
{
    *piId = -1;
    return ax_DoForAllWithData(pzTSur, AX_LIST_TSUR_FACE, st_MaxFaceIdVisit, ST_WALK_STOP,
                               reinterpret_cast<int64_t>(piId));
}

// A trimmed surface of exactly one face is cut to that face; *ppzTSur is
// then the face's new trimmed surface. 0; 11 the faces; 12 the trim; 13
// the face's trimmed surface.
int st_TrimBaseSurf(AX_ELEMENT** ppzTSur)
{
    static const char* const acName = "st_TrimBaseSurf";
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    if (const int iRc = ax_GetTSurAllFace(*ppzTSur, &nFace, zFace.Out()))
        return st_StepFail(acName, 11, iRc, "ax_GetTSurAllFace");
    // A surface shared by several faces, or one without a face, stays as it is and the caller goes
    // on with the same pointer.
    if (nFace != 1 || zFace.Get() == nullptr)
        return 0;
    AX_ELEMENT* pzFace = zFace[0];
    if (const int iRc = ax_trmsrf(pzFace))
        return st_StepFail(acName, 12, iRc, "ax_trmsrf");
    // The trim can give the face another trimmed surface, so it is asked for again and handed
    // back; the old pointer must not be used after this.
    AX_ELEMENT* pzTSur = nullptr;
    if (const int iRc = ax_GetFaceTSur(pzFace, &pzTSur); iRc != 0 || pzTSur == nullptr)
        return st_StepFail(acName, 13, iRc, "ax_GetFaceTSur");
    *ppzTSur = pzTSur;
    return 0;
}

struct StBreakLines {
    int nU = 0, nV = 0;
    KutAxBlock<double> zU, zV;
};

// The break lines of the trimmed surface's geometry by the kind. 0 or the
// callee's code, its name in *pacCallee.
int st_ComputeLines(const double adTol[3], AX_ELEMENT* pzTSur, int iKind, StBreakLines* pz, const char** pacCallee)
{
    pz->nU = pz->nV = 0;
    pz->zU.Reset();
    pz->zV.Reset();
    if (iKind == AX_BREAK_AT_G2_DISCONTINUITY) {
        *pacCallee = "st_CalcG2DiscontinuousParameters";
        return st_CalcG2DiscontinuousParameters(pzTSur, &pz->nU, pz->zU.Out(), &pz->nV, pz->zV.Out());
    }
    NF_SURFACE* pzSurface = nullptr;
    *pacCallee = "ax_GetTSurGeometryPtr";
    if (const int iRc = ax_GetTSurGeometryPtr(pzTSur, &pzSurface))
        return iRc;
    // A missing surface is reported as code 1 under the name of the call that should have
    // delivered it.
    if (pzSurface == nullptr)
        return 1;
    *pacCallee = "ax_CheckSurfaceCrease";
    return ax_CheckSurfaceCrease(adTol, pzSurface, &pz->nU, pz->zU.Out(), nullptr, &pz->nV, pz->zV.Out(), nullptr,
                                 nullptr);
}

void st_ShowLines(AX_ELEMENT* pzTSur, const StBreakLines& z)
{
    int32_t iId = -1;
    ax_getidx(pzTSur, &iId);
    char acText[128];
    const struct {
        const char* acDir;
        int n;
        const double* pd;
    } aDir[2] = {{"u", z.nU, z.zU.Get()}, {"v", z.nV, z.zV.Get()}};
    for (const auto& d : aDir) {
        std::snprintf(acText, sizeof acText, "     Crease num of srf[%" PRId32 "] ( %s ) = (%" PRId32 ")\n", iId,
                      d.acDir, static_cast<int32_t>(d.n));
        ax_ShowMessageString(AX_MESSAGE_INFO, ST_BREAK_LINES_LEVEL, acText);
        for (int i = 0; i < d.n; ++i) {
            std::snprintf(acText, sizeof acText, "     %s = (%lf)\n", d.acDir, d.pd[i]);
            ax_ShowMessageString(AX_MESSAGE_INFO, ST_BREAK_LINES_LEVEL, acText);
        }
    }
    ax_ShowMessageString(AX_MESSAGE_INFO, ST_BREAK_LINES_LEVEL, "\n");
}

// The per-trimmed-surface step of a round.
int st_CheckOneTSur(AX_ELEMENT* pzTSur, int64_t lData)
{
    static const char* const acName = "st_CheckOneTSur";
    StRound* pzRound = reinterpret_cast<StRound*>(lData);
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 1, iRc, "ax_GetTol");
    int32_t iMax = -1;
    if (const int iRc = st_GetMaxIndexOfFace(pzTSur, &iMax))
        return st_StepFail(acName, 11, iRc, "st_GetMaxIndexOfFace");
    pzRound->iMaxSeen = std::max(pzRound->iMaxSeen, iMax);
    // No face made in the round before.
    if (pzRound->iThreshold >= iMax)
        return 0;
    if (const int iRc = st_CheckAndDivideCreaseSurface(adTol, pzTSur, pzRound->iThreshold > 0, pzRound->iKind))
        return st_StepFail(acName, 13, iRc, "st_CheckAndDivideCreaseSurface");
    return 0;
}

int st_BreakCreaseOfBody(AX_ELEMENT* pzBody) { return ax_BreakCreaseSrfInBody(pzBody); }

} // namespace

// pzTSur is a local copy that the trim step may redirect, so the second line computation, the
// debug output and the division all work on the trimmed surface. The caller's own pointer is not
// updated.
int st_CheckAndDivideCreaseSurface(const double adTol[3], AX_ELEMENT* pzTSur, int bTrim, int iKind)
{
    static const char* const acName = "st_CheckAndDivideCreaseSurface";
    if (iKind != AX_BREAK_AT_CREASE && iKind != AX_BREAK_AT_G2_DISCONTINUITY)
        return ax_Fail(acName, 1, "invalid input");
    if (adTol == nullptr || pzTSur == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        AX_ELEMENT* pzFace = nullptr;
        if (const int iRc = ax_GetTSurFirstFace(pzTSur, &pzFace))
            return ax_Fail(acName, iRc, "ax_GetTSurFirstFace");
        // Without a face there is nothing to divide, which counts as success.
        if (pzFace == nullptr)
            return 0;
        StBreakLines zLines;
        const char* acCallee = "";
        if (const int iRc = st_ComputeLines(adTol, pzTSur, iKind, &zLines, &acCallee))
            return ax_Fail(acName, iRc, acCallee);
        // Trimming is done only when the first computation found lines, so surfaces without any
        // keep their full extent.
        if ((zLines.nU > 0 || zLines.nV > 0) && bTrim) {
            // Lines computed on the part of the base surface the face covers.
            if (const int iRc = st_TrimBaseSurf(&pzTSur))
                return ax_Fail(acName, iRc, "st_TrimBaseSurf");
            // The first lines belong to the untrimmed surface. A crease outside the face can drop
            // out here; if none is left, the function returns 0 with the surface trimmed but not
            // divided.
            if (const int iRc = st_ComputeLines(adTol, pzTSur, iKind, &zLines, &acCallee))
                return ax_Fail(acName, iRc, acCallee);
        }
        if (zLines.nU <= 0 && zLines.nV <= 0)
            return 0;
        if (ax_GetDebugLevel() > ST_DEBUG_BREAK_LINES)
            st_ShowLines(pzTSur, zLines);
        if (const int iRc = ax_BreakTSur(pzTSur, zLines.nU, zLines.zU.Get(), zLines.nV, zLines.zV.Get(), nullptr,
                                         nullptr))
            return ax_Fail(acName, iRc, "ax_BreakTSur");
        return 0;
    });
}

// Fixes the kind to creases; the G2 kind is reached only through the function above.
int ax_CheckAndDivideCreaseSurface(const double adTol[3], AX_ELEMENT* pzTSur, int bTrim)
{
    return st_CheckAndDivideCreaseSurface(adTol, pzTSur, bTrim, AX_BREAK_AT_CREASE);
}

// On failure *pacCallee names the call that returned the code, on success it is null. The first
// round examines every trimmed surface with a face id above 0, without trimming.
int st_BreakTSurInRounds(AX_ELEMENT* pzBody, int iKind, const char** pacCallee)
{
    StRound zRound{0, -1, iKind};
    for (int iRound = 0; iRound < ST_MAX_ROUNDS; ++iRound) {
        int nBefore = 0, nAfter = 0;
        *pacCallee = "ax_GetAllElement";
        // With no output list given, the call is used only for the number of faces.
        if (const int iRc = ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &nBefore, nullptr))
            return iRc;
        zRound.iMaxSeen = -1;
        *pacCallee = "st_CheckOneTSur";
        if (const int iRc = ax_DoForAllWithDataByTableCheckPB(pzBody, AX_LIST_BODY_TSUR, st_CheckOneTSur,
                                                              AX_WALK_GO_ON, reinterpret_cast<int64_t>(&zRound), 0,
                                                              100))
            return iRc;
        *pacCallee = "ax_GetAllElement";
        if (const int iRc = ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &nAfter, nullptr))
            return iRc;
        // An unchanged count is taken to mean that the round divided nothing, so another one would
        // find no new faces.
        if (nAfter == nBefore)
            break;
        // What was the highest id in this round becomes the limit for the next, where only
        // surfaces with a face above it are examined.
        zRound.iThreshold = zRound.iMaxSeen;
    }
    *pacCallee = nullptr;
    return 0;
}

int ax_BreakCreaseSrfInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_BreakCreaseSrfInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        // Lives until the lambda returns, so it spans all rounds, and is checked before any
        // surface is touched.
        const StBodyCurrent zCurrent(pzBody);
        if (!zCurrent.Ok())
            return ax_Fail(acName, 1, "ax_SetCurrentBody");
        const char* acCallee = nullptr;
        if (const int iRc = st_BreakTSurInRounds(pzBody, AX_BREAK_AT_CREASE, &acCallee))
            return ax_Fail(acName, iRc, acCallee);
        return 0;
    });
}

int ax_BreakCreaseSrfAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), st_BreakCreaseOfBody, AX_WALK_GO_ON);
}
