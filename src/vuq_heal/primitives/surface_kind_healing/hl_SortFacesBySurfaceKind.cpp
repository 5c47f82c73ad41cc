/*
 * Gives each face a key from its surface form or, where the form does not settle it, from the
 * boundary flags of its first loop, then reorders the arrays by ascending key. All keys are
 * computed before anything is swapped. Computing them can also change the model, because flags
 * above 10 on a consistent outer loop are first lowered by 10.
 */
#include "vuq_heal/primitives/surface_kind_healing/hl_SortFacesBySurfaceKind.h"

#include "vuq_heal/primitives/surface_kind_healing/st_CheckBndFlagsOfUvcs.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <utility>
#include <vector>

namespace {

constexpr const char* kName = "hl_SortFacesBySurfaceKind2";

// Copies the uv-curves and frees the callee's array at once, so callers can return early without
// cleanup. A null array gives an empty vector; *piRc tells whether that is a failure.
std::vector<AX_ELEMENT*> LoopUvcs(AX_ELEMENT* pzLoop, int* piRc)
{
    int n = 0;
    AX_ELEMENT** pp = nullptr;
    *piRc = ax_GetLoopAllUVc(pzLoop, &n, &pp);
    std::vector<AX_ELEMENT*> v(pp, pp + (pp != nullptr && n > 0 ? n : 0));
    void* pv = pp;
    ax_free(&pv);
    return v;
}

// Turns flags above 10 into plain side flags, for example 1, 12, 3, 14 into 1, 2, 3, 4, provided
// st_CheckBndFlagsOfUvcs finds the loop consistent. The flags are read and tested before the first
// write, so a loop that is turned down keeps them.
int st_ConfirmFullBndFlagOfOuterLoop(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0)
        return 1;
    if (pzLoop == nullptr)
        return 0;
    int iRc = 0;
    const std::vector<AX_ELEMENT*> vUvc = LoopUvcs(pzLoop, &iRc);
    if (iRc != 0)
        return 2;
    if (vUvc.empty() || vUvc.size() > 4)
        return 0;
    std::vector<int> viFlag;
    for (AX_ELEMENT* pzUvc : vUvc) {
        int iFlag = -1;
        if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
            return 3;
        if (iFlag == 0 || iFlag == -1 || iFlag == 5 || iFlag == 6)
            return 0;
        viFlag.push_back(iFlag);
    }
    int bInconsistent = 1;
    if (st_CheckBndFlagsOfUvcs(static_cast<int>(vUvc.size()), vUvc.data(), &bInconsistent) != 0)
        return 4;
    if (bInconsistent != 0)
        return 0;
    for (size_t i = 0; i < vUvc.size(); ++i)
        if (viFlag[i] > 10 && ax_SetUvcBndFlag(vUvc[i], viFlag[i] - 10) != 0)
            return 5;
    return 0;
}

// The key of a face that is no plane nor analytic, by its first loop.
int st_GetLoopBndClass(AX_ELEMENT* pzFace, int16_t* psKey)
{
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0)
        return 1;
    int iRc = 0;
    const std::vector<AX_ELEMENT*> vUvc = pzLoop != nullptr ? LoopUvcs(pzLoop, &iRc) : std::vector<AX_ELEMENT*>();
    if (iRc != 0)
        return 2;
    // The first flag outside 1 to 4 decides the key: 3, -1, 0 gives HL_FACE_KEY_UNKNOWN_SIDE, but
    // 3, 0, -1 gives HL_FACE_KEY_OFF_SIDE.
    for (AX_ELEMENT* pzUvc : vUvc) {
        int iFlag = -1;
        if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
            return 3;
        if (iFlag >= 1 && iFlag <= 4)
            continue;
        *psKey = iFlag == -1 || iFlag == 5 || iFlag == 6 ? HL_FACE_KEY_UNKNOWN_SIDE : HL_FACE_KEY_OFF_SIDE;
        return 0;
    }
    // Also reached when there is no uv-curve to look at; a face with no loop counts 0 and gets
    // HL_FACE_KEY_SIDES.
    int nLoop = 0;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, nullptr) != 0)
        return 4;
    *psKey = nLoop == 1 ? HL_FACE_KEY_FULL_BOUNDARY : HL_FACE_KEY_SIDES;
    return 0;
}

} // namespace

// On an error the keys of earlier faces are already written, but no array has been reordered.
int hl_SortFacesBySurfaceKind2(int nFace, AX_ELEMENT** apzFace, int16_t* asKey, AX_ELEMENT** apzCompanion)
{
    if (nFace < 0 || (nFace > 0 && (apzFace == nullptr || asKey == nullptr)))
        return ax_Fail(kName, 1, "NULL pointer");
    for (int i = 0; i < nFace; ++i) {
        AX_ELEMENT* pzFace = apzFace[i];
        // Must run before the key is computed: a flag still at 12 would make st_GetLoopBndClass
        // answer HL_FACE_KEY_OFF_SIDE, while 2 counts as a side.
        if (const int iRc = st_ConfirmFullBndFlagOfOuterLoop(pzFace))
            return ax_Fail(kName, iRc * 10 + 2, "st_ConfirmFullBndFlagOfOuterLoop");
        AX_ELEMENT *pzTSur = nullptr, *pzSurface = nullptr;
        if (const int iRc = ax_GetFaceTSur(pzFace, &pzTSur); iRc != 0 || pzTSur == nullptr)
            return ax_Fail(kName, (iRc != 0 ? iRc : 1) * 10 + 3, "ax_GetFaceTSur");
        if (const int iRc = ax_GetTSurSurface(pzTSur, &pzSurface); iRc != 0 || pzSurface == nullptr)
            return ax_Fail(kName, (iRc != 0 ? iRc : 1) * 10 + 4, "ax_GetTSurSurface");
        int iForm = -1;
        if (const int iRc = ax_GetSurfType(pzSurface, &iForm))
            return ax_Fail(kName, iRc * 10 + 5, "ax_GetSurfType");
        if (iForm == 1)
            asKey[i] = HL_FACE_KEY_PLANE;
        else if (iForm == 8)
            asKey[i] = HL_FACE_KEY_INFINITE_PLANE;
        else if (iForm >= 2 && iForm <= 6)
            asKey[i] = HL_FACE_KEY_ANALYTIC;
        else if (const int iRc = st_GetLoopBndClass(pzFace, &asKey[i]))
            return ax_Fail(kName, iRc * 10 + 1, "st_GetLoopBndClass");
    }
    // Exchange sort: faces of one key keep their input order.
    for (int i = 0; i + 1 < nFace; ++i)
        for (int j = i + 1; j < nFace; ++j)
            if (asKey[j] < asKey[i]) {
                // Key, face and companion move together, so one index keeps describing one face.
                std::swap(asKey[i], asKey[j]);
                std::swap(apzFace[i], apzFace[j]);
                if (apzCompanion != nullptr)
                    std::swap(apzCompanion[i], apzCompanion[j]);
            }
    return 0;
}

int hl_SortFacesBySurfaceKind(int nFace, AX_ELEMENT** apzFace, int16_t* asKey)
{
    return hl_SortFacesBySurfaceKind2(nFace, apzFace, asKey, nullptr);
}
