/*
 * Turns a new face that covers a hole of another new face into an inner loop of that face. The
 * entry point describes the single-loop faces above the given id by sample points, surface and
 * signed vector area, then tries them in ordered pairs: st_IsHoleOf decides without changing the
 * model, st_MakeHole edits the topology. The descriptions are complete before the first edit, so
 * bGone has to tell later pairs that a face no longer exists. Failed calls raise up to the guard
 * of the entry point, except that a failed projection or inside test only means that the pair does
 * not nest.
 */
#include "vuq_simplify/free_edge_filling/ax_NestNewFacesOnOneSurface.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_element/brep_edit/body_marks/ax_RemoveUvGeometry.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/edge_sequence/ax_CollectSamplePointsOnLoop.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_ReverseFace.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/query/ax_CheckLoopIncludeUVPnt.h"

#include <array>
#include <cstddef>
#include <vector>

namespace {

const char* const s_acName = "ax_NestNewFacesOnOneSurface";
const int ST_LOOP_INNER = 1;
// The one answer of ax_CheckLoopIncludeUVPnt that st_IsHoleOf accepts; a single point with another
// answer rejects B.
const int ST_INSIDE = -1;

using Vec = std::array<double, 3>;

// A new face of one loop with the points along it and the vector area it
// encloses as the shell uses it (the loop's sense times the sense of the
// face's use): its outer side, however curved.
struct StFilled {
    AX_ELEMENT* pzFace = nullptr;
    AX_ELEMENT* pzLoop = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    int iSense = 1;
    std::vector<Vec> vPoint;
    Vec adArea = {0.0, 0.0, 0.0};
    // Set once the loop has moved to another face: pzFace is deleted by then and must not be used
    // again.
    bool bGone = false;
};

std::vector<AX_ELEMENT*> st_ListOf(AX_ELEMENT* pzParent, int iList)
{
    int n = 0;
    KutAxBlock<AX_ELEMENT*> z;
    if (ax_GetAllElement(pzParent, iList, &n, z.Out()) != 0)
        AX_RAISE("ax_GetAllElement");
    return n > 0 ? std::vector<AX_ELEMENT*>(z.Get(), z.Get() + n) : std::vector<AX_ELEMENT*>();
}

// False, without an error, for a face that cannot take part: one with no loop or several, or with
// fewer than three sample points. *pz must be newly constructed, since points and area are added
// to what it already holds.
bool st_Describe(AX_ELEMENT* pzFace, StFilled* pz)
{
    const std::vector<AX_ELEMENT*> vLoop = st_ListOf(pzFace, AX_LIST_FACE_LOOP);
    if (vLoop.size() != 1)
        return false;
    pz->pzFace = pzFace;
    pz->pzLoop = vLoop[0];
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pz->pzSurface) != 0 || pz->pzSurface == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    int nPoint = 0;
    double* adPoint = nullptr;
    if (ax_CollectSamplePointsOnLoop(pz->pzLoop, &nPoint, &adPoint) != 0)
        AX_RAISE("ax_CollectSamplePointsOnLoop");
    for (int i = 0; i < nPoint; ++i)
        pz->vPoint.push_back({adPoint[3 * i], adPoint[3 * i + 1], adPoint[3 * i + 2]});
    void* pv = adPoint;
    ax_free(&pv);
    if (pz->vPoint.size() < 3)
        return false;
    AX_ELEMENT* pzTFace = nullptr;
    if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0)
        AX_RAISE("ax_GetFaceFirstTFace");
    int iDirection = 0;
    if (pzTFace != nullptr && ax_GetTFaceDirection(pzTFace, &iDirection) != 0)
        AX_RAISE("ax_GetTFaceDirection");
    // Without a TFace the direction stays 0 and the sense is 1; only a negative direction gives
    // -1.
    pz->iSense = iDirection < 0 ? -1 : 1;
    const Vec& o = pz->vPoint[0];
    // Sums the triangles that point 0 forms with each following pair of points. The square
    // (0,0,0), (1,0,0), (1,1,0), (0,1,0) gives 0.5 + 0.5 in z, so (0,0,1), which a sense of -1
    // turns into (0,0,-1).
    for (size_t i = 1; i + 1 < pz->vPoint.size(); ++i) {
        const Vec& p = pz->vPoint[i];
        const Vec& q = pz->vPoint[i + 1];
        const Vec a = {p[0] - o[0], p[1] - o[1], p[2] - o[2]};
        const Vec b = {q[0] - o[0], q[1] - o[1], q[2] - o[2]};
        pz->adArea[0] += 0.5 * (a[1] * b[2] - a[2] * b[1]);
        pz->adArea[1] += 0.5 * (a[2] * b[0] - a[0] * b[2]);
        pz->adArea[2] += 0.5 * (a[0] * b[1] - a[1] * b[0]);
    }
    for (double& d : pz->adArea)
        d *= pz->iSense;
    return true;
}

double st_Dot(const Vec& a, const Vec& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// B lies on A's surface strictly inside A's first loop and encloses its
// area on the other side: it covers a hole of A from within.
bool st_IsHoleOf(double dTol, const StFilled& zA, const StFilled& zB)
{
    // B must face against A and be the smaller one; squared lengths are enough for that. With A =
    // (0,0,4) and B = (0,0,-1) the product is -4 and 1 < 16, so B may be a hole of A, while the
    // swapped pair stops at 16 >= 1. Equal sizes and a zero area are rejected too.
    if (st_Dot(zA.adArea, zB.adArea) >= 0.0 || st_Dot(zB.adArea, zB.adArea) >= st_Dot(zA.adArea, zA.adArea))
        return false;
    AX_ELEMENT* pzOuter = nullptr;
    if (ax_GetFaceFirstLoop(zA.pzFace, &pzOuter) != 0 || pzOuter == nullptr)
        AX_RAISE("ax_GetFaceFirstLoop");
    for (const Vec& p : zB.vPoint) {
        double adUv[2] = {0.0, 0.0};
        double dDist = 0.0;
        int iStatus = 0;
        // A point that cannot be projected settles the pair as not nested; the error is cleared so
        // that it does not outlive this answer.
        if (nfSfPrp0(zA.pzSurface, p.data(), nullptr, &adUv[0], &adUv[1], &dDist, &iStatus) > 0) {
            erClear();
            return false;
        }
        if (dDist > dTol)
            return false;
        int iIn = 0;
        if (ax_CheckLoopIncludeUVPnt(adUv, pzOuter, &iIn) != 0) {
            erClear();
            return false;
        }
        if (iIn != ST_INSIDE)
            return false;
    }
    return true;
}

// B's loop moves into A as an inner loop, each edge still used against its
// other use (the loop turns when A is used the other way than B), then B
// goes.
void st_MakeHole(const StFilled& zA, const StFilled& zB)
{
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(zA.pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        AX_RAISE("ax_GetFaceTSur");
    int bEmpty = 0;
    // The loop leaves B first, so that deleting B at the end no longer finds it in B's list.
    if (ax_RemoveFromList(zB.pzLoop, AX_LIST_FACE_LOOP, &bEmpty) != 0)
        AX_RAISE("ax_RemoveFromList");
    for (AX_ELEMENT* pzUvc : st_ListOf(zB.pzLoop, AX_LIST_LOOP_UVC))
        if (ax_SetUvcTSur(pzUvc, pzTSur) != 0)
            AX_RAISE("ax_SetUvcTSur");
    if (ax_PushBack(zB.pzLoop, zA.pzFace, AX_LIST_FACE_LOOP) != 0)
        AX_RAISE("ax_PushBack");
    // The product of loop direction and face sense must stay as it was. If B was used with -1 and
    // A is used with 1, the loop has to turn to keep that product; with equal senses it stays.
    if (zA.iSense != zB.iSense && ax_ReverseLoop(zB.pzLoop) != 0)
        AX_RAISE("ax_ReverseLoop");
    if (ax_SetLoopType(zB.pzLoop, ST_LOOP_INNER) != 0)
        AX_RAISE("ax_SetLoopType");
    // The uv-curves still trace B's parameters: A's are made from the edges.
    if (ax_RemoveLoopUvGeometry(zB.pzLoop) != 0)
        AX_RAISE("ax_RemoveLoopUvGeometry");
    // Runs only now because it needs the loop in A, in its final direction and without B's
    // uv-curves.
    if (ax_stfcpu(zA.pzFace) != 0)
        AX_RAISE("ax_stfcpu");
    if (ax_delfac(0, zB.pzFace) != 0)
        AX_RAISE("ax_delfac");
}

}  // namespace

int ax_NestNewFacesOnOneSurface(AX_ELEMENT* pzBody, int32_t iFaceIndex)
{
    return KXU_GUARD_RC(s_acName, 99, [&]() -> int {
        AX_CHECK(pzBody != nullptr);
        double dTol = 0.0;
        if (ax_GetTolByIndex(0, &dTol) != 0)
            AX_RAISE("ax_GetTolByIndex");
        std::vector<StFilled> vFilled;
        for (AX_ELEMENT* pzFace : st_ListOf(pzBody, AX_LIST_BODY_FACE)) {
            int32_t iId = 0;
            if (ax_getidx(pzFace, &iId) != 0)
                AX_RAISE("ax_getidx");
            StFilled z;
            // The id is tested first, so older faces are not sampled at all. z is new for each
            // face, as st_Describe requires.
            if (iId > iFaceIndex && st_Describe(pzFace, &z))
                vFilled.push_back(z);
        }
        for (StFilled& zA : vFilled) {
            if (zA.bGone)
                continue;
            for (StFilled& zB : vFilled) {
                // Both orders of a pair come up in the two loops, so st_IsHoleOf needs to test
                // only whether B is a hole of A. One A can take several holes in this pass.
                if (&zA == &zB || zB.bGone || !st_IsHoleOf(dTol, zA, zB))
                    continue;
                st_MakeHole(zA, zB);
                zB.bGone = true;
            }
        }
        return 0;
    });
}
