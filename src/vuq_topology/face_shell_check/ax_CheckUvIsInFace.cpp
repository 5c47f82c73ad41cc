/*
 * Tests a uv point against the loops of a face in list order and stops at the first loop that puts
 * it outside the face or on its boundary; a point that passes every loop is inside. The
 * FacePolyData record carries the loop list, the tolerance pair and one polyline slot per loop
 * from call to call, so only the first successful call pays for preparing it. Nothing refreshes
 * the record afterwards, so it must not outlive a change of the face's loops.
 */
#include "vuq_topology/face_shell_check/ax_CheckUvIsInFace.h"

#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/query/ax_CheckLoopIncludeUVPnt.h"
#include "vuq_uv/query/ax_GetUvTolForFace.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

constexpr int AX_RC_INTERNAL = 99;
enum : int { LOOP_OUTER = 0, LOOP_INNER = 1, LOOP_UNDEFINED = -1 };

// bPrepared is set last: after a failure the next call starts over, and assign replaces what the
// failed attempt left.
int st_PrepareFacePoly(FacePolyData* pzRecord)
{
    static const char* const acName = "st_PrepareFacePoly";
    if (pzRecord->bPrepared)
        return 0;
    int nLoop = 0;
    AX_ELEMENT** apzLoop = nullptr;
    if (ax_GetFaceAllLoop(pzRecord->pzFace, &nLoop, &apzLoop) != 0)
        return ax_Fail(acName, 11, "ax_GetFaceAllLoop");
    pzRecord->vpzLoop.assign(apzLoop, apzLoop + (nLoop > 0 ? nLoop : 0));
    void* pv = apzLoop;
    ax_free(&pv);
    if (ax_GetUvTolForFace(pzRecord->pzFace, pzRecord->adUvTol) != 0)
        return ax_Fail(acName, 12, "ax_GetUvTolForFace");
    // Both arrays run parallel to vpzLoop, and the destructor relies on their equal length.
    pzRecord->vnCurve.assign(pzRecord->vpzLoop.size(), 0);
    pzRecord->vapzCurve.assign(pzRecord->vpzLoop.size(), nullptr);
    pzRecord->bPrepared = true;
    return 0;
}

} // namespace

FacePolyData::~FacePolyData()
{
    for (size_t i = 0; i < vapzCurve.size(); ++i)
        ac_FreeNbcArray2(vnCurve[i], &vapzCurve[i]);
}

int ax_CheckUvIsInFace(FacePolyData* pzRecord, const double adUv[2], int* piAnswer, AX_ELEMENT** ppzLoop)
{
    static const char* const acName = "ax_CheckUvIsInFace";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        // Cleared before the argument checks, so the caller also reads null after a refusal.
        if (ppzLoop != nullptr)
            *ppzLoop = nullptr;
        if (pzRecord == nullptr || adUv == nullptr || piAnswer == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *piAnswer = AX_UV_OUT_OF_FACE;
        if (st_PrepareFacePoly(pzRecord) != 0)
            return ax_Fail(acName, 11, "st_PrepareFacePoly");
        // A face without loops runs through to the inside answer.
        for (size_t i = 0; i < pzRecord->vpzLoop.size(); ++i) {
            AX_ELEMENT* pzLoop = pzRecord->vpzLoop[i];
            int iType = LOOP_UNDEFINED;
            if (ax_GetLoopType(pzLoop, &iType) != 0)
                return ax_Fail(acName, 21, "ax_GetLoopType");
            if (iType == LOOP_UNDEFINED)
                iType = i == 0 ? LOOP_OUTER : LOOP_INNER;
            int iSide = 0;
            if (ax_CheckLoopIncludeUVPnt2(pzRecord->adUvTol, adUv, pzLoop, &iSide, &pzRecord->vnCurve[i],
                                          &pzRecord->vapzCurve[i]) != 0)
                return ax_Fail(acName, 22, "ax_CheckLoopIncludeUVPnt2");
            // The loop test gives 1 outside the loop, -1 inside, 0 on it.
            const bool bOut = (iSide > 0 && iType == LOOP_OUTER) || (iSide < 0 && iType == LOOP_INNER);
            // In a hole iSide is -1 and the type inner, hence outside; iSide 0 means on the loop
            // for either type, and later loops are not asked.
            if (bOut || iSide == 0) {
                *piAnswer = bOut ? AX_UV_OUT_OF_FACE : AX_UV_ON_FACE_LOOP;
                if (ppzLoop != nullptr)
                    *ppzLoop = pzLoop;
                return 0;
            }
        }
        *piAnswer = AX_UV_IN_FACE;
        return 0;
    });
}
