/*
 * Divides a face whose loops bound several separate regions into one face per region. The loops
 * are classified as outer, inner or other, the UV curves are closed, and loops are sampled into UV
 * polygons whose mutual containment tells which loop is a hole of which face. Mode 1 derives the
 * division from the nesting of outer and inner loops together, other modes assign holes to the
 * given outer loops. Helpers report failure by throwing, and the guards turn that into codes. New
 * faces are noted as soon as they exist, so that the entry point can delete them when a later step
 * fails.
 */
#include "vuq_uv/ax_DivideFaceByLoops.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckGapOfUvc.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/ax_CopyLoopToFace.h"
#include "vuq_element/factory/ax_CreateFaceFromOuterLoop.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_uv/ax_ReverseFace.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/loop_face/ax_ClassifyLoopsInFace.h"
#include "vuq_uv/st_UvFaceGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

const char* const NAME = "st_DivideFaceByLoops";
const char* const NAME_1 = "st_DivideFaceByLoops1";
const char* const NAME_2 = "st_DivideFaceByLoopPolys";
// A face with this create status is not divided: the call answers 0 with an empty face list.
const int CREATE_STATUS_LEFT_ALONE = 3;
const int LOOP_UNDECIDED = -1, LOOP_OUTER = 0, LOOP_INNER = 1;
// Points per knot span of a curved UV curve. A larger number brings the polygon closer to the
// curve and makes the containment tests slower.
const int SAMPLES_PER_SPAN = 16;
const int RC_EXCEPTION = 99;

using st_uv::Uv;

// The file and line in the exception are those of this helper, so the name passed in is what tells
// the failing steps apart.
[[noreturn]] void st_Throw(const char* acCallee)
{
    throw KxuRuntimeErrorWithMsg(acCallee, __FILE__, __LINE__);
}

// Owns an array of ax_calloc.
struct CallocList {
    // Handed to the classifier as an output argument and freed by the destructor on every way out.
    // Pass the struct by reference: a copy would free the same array a second time.
    AX_ELEMENT** ap = nullptr;
    int n = 0;
    ~CallocList()
    {
        void* pv = ap;
        ax_free(&pv);
    }
};

// A loop while dividing: the face made of it, and its UV polygon in loop
// order with its box.
struct LoopRec {
    AX_ELEMENT* pLoop = nullptr;
    AX_ELEMENT* pNewFace = nullptr;
    std::vector<Uv> vPoint;
    // Starts inverted, so the first point sets all four bounds.
    double adBox[4] = {1e300, 1e300, -1e300, -1e300};  // u-min, v-min, u-max, v-max
};

// The loop's UV curves sampled along their 2D geometry in loop direction.
void st_BuildPolygon(LoopRec* pz)
{
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_uv::ListOf(pz->pLoop, AX_LIST_LOOP_UVC, &vUvc))
        st_Throw("ax_CreatePolylineFromLoop");
    const ZB_TOL zTol{1e-9, 1e-18, 1e-9};
    for (AX_ELEMENT* pUvc : vUvc) {
        const auto pzUvc = st_uv::ObjectOf<mox::KxmBrepTEdge>(pUvc);
        const NW_CURVE* pz2D = st_uv::Uv2DCurveOf(pzUvc);
        // With fewer control points than the order there is no knot span to sample.
        if (pz2D == nullptr || pz2D->ncpnt < pz2D->mord)
            st_Throw("ax_CreatePolylineFromLoop");
        std::vector<Uv> v;
        // These indices cover the valid parameter range. For order 3 with 3 control points and
        // knots 0, 0, 0, 1, 1, 1 only i = 2 remains, the span from 0 to 1, sampled at 0, 1/16 and
        // so on up to 15/16.
        for (int i = pz2D->mord - 1; i < pz2D->ncpnt; ++i) {
            const double a = pz2D->knot[i], b = pz2D->knot[i + 1];
            // Repeated knots make spans of no length, which would only add duplicate points.
            if (!(b > a))
                continue;
            // A curve of order 2 is straight within a span, so the start of the span is enough.
            const int n = pz2D->mord == 2 ? 1 : SAMPLES_PER_SPAN;
            for (int j = 0; j < n; ++j) {
                double ad[3] = {0, 0, 0}, adD[3], adD2[3];
                if (ap_GtPtVc(&zTol, 0, a + (b - a) * j / n, pz2D, ad, adD, adD2) != 0)
                    st_Throw("ap_GtPtVc");
                v.push_back({ad[0], ad[1]});
            }
        }
        // Sampling stops short of the end of the last span. The end point has to be there before
        // the reversal, because it is the first point of a curve that the loop runs backwards.
        Uv zEnd;
        if (!st_uv::EndOf(pz2D, true, &zEnd))
            st_Throw("nwGetXYZW");
        v.push_back(zEnd);
        if (pzUvc->GetDirectionForVuqInternalUse() < 0)
            std::reverse(v.begin(), v.end());
        // The end of one curve is the start of the next.
        pz->vPoint.insert(pz->vPoint.end(), v.begin(), v.end() - 1);
    }
    for (const Uv& p : pz->vPoint) {
        pz->adBox[0] = std::min(pz->adBox[0], p[0]);
        pz->adBox[1] = std::min(pz->adBox[1], p[1]);
        pz->adBox[2] = std::max(pz->adBox[2], p[0]);
        pz->adBox[3] = std::max(pz->adBox[3], p[1]);
    }
}

// 1 outside, -1 inside, 0 within dTol of the polygon's boundary.
int st_ClassifyPoint(const Uv& p, const std::vector<Uv>& v, double dTol)
{
    const size_t n = v.size();
    int iWinding = 0;
    for (size_t i = 0; i < n; ++i) {
        const Uv& a = v[i];
        const Uv& b = v[(i + 1) % n];
        const double dx = b[0] - a[0], dy = b[1] - a[1], l2 = dx * dx + dy * dy;
        // Parameter of the point on this edge nearest to p, cut to the edge below. An edge of no
        // length is treated as its start point.
        double t = l2 > 0.0 ? ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / l2 : 0.0;
        t = std::min(1.0, std::max(0.0, t));
        if (std::hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy) <= dTol)
            return 0;
        // Positive when p lies to the left of the edge from a to b.
        const double c = dx * (p[1] - a[1]) - dy * (p[0] - a[0]);
        // Counts edges crossing the height of p, upwards +1 and downwards -1. One end of the
        // height range is excluded, so a corner exactly at that height is not counted twice. For
        // the counter-clockwise unit square and p = (0.5, 0.5), the right edge gives c = 0.5 and
        // adds 1, the left edge adds nothing, so p is inside. A clockwise polygon gives -1, which
        // is inside as well.
        if (a[1] <= p[1] && b[1] > p[1] && c > 0.0)
            ++iWinding;
        else if (a[1] > p[1] && b[1] <= p[1] && c < 0.0)
            --iWinding;
    }
    return iWinding != 0 ? -1 : 1;
}

// Whether loop a lies in loop b: 1 yes, 0 no, -1 undecided (every point of
// a on b's boundary).
int st_LoopInLoop(const LoopRec& a, const LoopRec& b, double dTol)
{
    // Fewer than three points enclose no area, so nothing can be decided.
    if (b.vPoint.size() < 3)
        return -1;
    bool bIn = false, bOut = false;
    for (const Uv& p : a.vPoint) {
        const int i = st_ClassifyPoint(p, b.vPoint, dTol);
        bIn = bIn || i < 0;
        bOut = bOut || i > 0;
    }
    // Points within the tolerance of the boundary have no vote. A single point outside is enough
    // for 0, so loops that cross do not count as nested.
    if (bIn && !bOut)
        return 1;
    if (bOut)
        return 0;
    return -1;
}

// A cheap test ahead of the polygon test, with slack x on each side. For x = 0.002, an inner u-min
// of -0.001 still fits an outer u-min of 0.
bool st_BoxWithin(const double* adIn, const double* adOut, double x)
{
    return adIn[0] >= adOut[0] - x && adIn[1] >= adOut[1] - x && adIn[2] <= adOut[2] + x && adIn[3] <= adOut[3] + x;
}

// Depth-first: the loops inside a loop before the loop itself.
void st_VisitInner(size_t i, const std::vector<std::vector<bool>>& vvInside, std::vector<int>* pviState,
                   std::vector<size_t>* pvOrder)
{
    (*pviState)[i] = 1;
    // States are 0 for not visited, 1 for on the current path and 2 for finished. Meeting a 1
    // means that loops contain each other in a circle, for which no order exists.
    for (size_t k = 0; k < vvInside.size(); ++k) {
        if (!vvInside[k][i])
            continue;
        if ((*pviState)[k] == 1)
            st_Throw("Invalid DAG");
        if ((*pviState)[k] == 0)
            st_VisitInner(k, vvInside, pviState, pvOrder);
    }
    (*pviState)[i] = 2;
    pvOrder->push_back(i);
}

// Each loop before every loop that contains it.
void st_SortInnerToOuter(std::vector<LoopRec>* pv, double dUvTol)
{
    const size_t n = pv->size();
    const double x = 2.0 * dUvTol;
    // vvInside[k][j] says that k lies in j. An undecided pair is marked both ways, so the reverse
    // test is skipped and the pair itself puts no constraint on the order.
    std::vector<std::vector<bool>> vvInside(n, std::vector<bool>(n, false)), vvUndecided = vvInside;
    for (size_t j = 0; j < n; ++j)
        for (size_t k = 0; k < n; ++k) {
            if (j == k || vvUndecided[j][k] || !st_BoxWithin((*pv)[k].adBox, (*pv)[j].adBox, x))
                continue;
            const int i = st_LoopInLoop((*pv)[k], (*pv)[j], dUvTol);
            if (i == 1)
                vvInside[k][j] = true;
            else if (i == -1)
                vvUndecided[k][j] = vvUndecided[j][k] = true;
        }
    std::vector<int> viState(n, 0);
    std::vector<size_t> vOrder;
    for (size_t i = 0; i < n; ++i)
        if (viState[i] == 0)
            st_VisitInner(i, vvInside, &viState, &vOrder);
    // For loops 0, 1 and 2, each containing the next, the visit order is 2, 1, 0. An index occurs
    // once in it, so the records can be moved out of the old list.
    std::vector<LoopRec> vSorted;
    for (size_t i : vOrder)
        vSorted.push_back(std::move((*pv)[i]));
    *pv = std::move(vSorted);
}

// The ids are sorted, so two loops over the same edges compare equal whatever their start edge or
// direction.
std::vector<int32_t> st_EdgeIds(AX_ELEMENT* pLoop)
{
    std::vector<AX_ELEMENT*> vEdge;
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    if (ax_GetLoopAllEdge(pLoop, &n, &ap) != 0)
        st_Throw("ax_GetLoopAllEdge");
    std::vector<int32_t> v;
    for (int i = 0; i < n; ++i) {
        int32_t iId = 0;
        ax_getidx(ap[i], &iId);
        v.push_back(iId);
    }
    void* pv = ap;
    ax_free(&pv);
    std::sort(v.begin(), v.end());
    return v;
}

// Record i belongs to entry i of the list, and the pointers to the loops are borrowed from the
// model.
std::vector<LoopRec> st_Records(const CallocList& z)
{
    std::vector<LoopRec> v(static_cast<size_t>(z.n));
    for (int i = 0; i < z.n; ++i) {
        v[static_cast<size_t>(i)].pLoop = z.ap[i];
        st_BuildPolygon(&v[static_cast<size_t>(i)]);
    }
    return v;
}

AX_ELEMENT* st_NewFace(AX_ELEMENT* pLoop, std::vector<AX_ELEMENT*>* pvMade)
{
    AX_ELEMENT* pNew = nullptr;
    if (ax_CreateFaceFromOuterLoop(pLoop, &pNew) != 0 || pNew == nullptr)
        st_Throw("ax_CreateFaceFromOuterLoop");
    // Noted at once, before a later step can throw, so that the entry point is able to delete the
    // face on failure.
    pvMade->push_back(pNew);
    return pNew;
}

// Returns the input face itself as the single result. It is not added to the list of made faces,
// so a failure does not delete it.
void st_FaceStays(AX_ELEMENT* pFace, AX_ELEMENT* pLoop, std::vector<AX_ELEMENT*>* pvOut)
{
    if (ax_SetFirstElement(pFace, AX_LIST_FACE_LOOP, pLoop) != 0)
        st_Throw("ax_SetFirstElement");
    pvOut->assign(1, pFace);
}

// Outer loops with their holes.
void st_DivideFaceByLoops1(AX_ELEMENT* pFace, const CallocList& zOuter, const CallocList& zInner,
                           const CallocList& zOther, double dUvTol, std::vector<AX_ELEMENT*>* pvOut,
                           std::vector<AX_ELEMENT*>* pvMade)
{
    std::vector<LoopRec> vOuter = st_Records(zOuter), vInner = st_Records(zInner), vOther = st_Records(zOther);
    // With inner loops first, the first outer loop found to contain a hole is the innermost one,
    // and the searches below can stop there.
    st_SortInnerToOuter(&vOuter, dUvTol);
    std::vector<int> viInnerOwner(vInner.size(), -1), viOtherOwner(vOther.size(), -1);
    for (size_t i = 0; i < vInner.size(); ++i) {
        const std::vector<int32_t> vEdges = st_EdgeIds(vInner[i].pLoop);
        for (size_t o = 0; o < vOuter.size(); ++o) {
            // A hole with the same edges as an outer loop, such as one filled by an island, takes
            // that loop just as a fallback. The search goes on, and an outer loop that really
            // contains the hole replaces it.
            if (st_EdgeIds(vOuter[o].pLoop) == vEdges) {
                if (viInnerOwner[i] < 0)
                    viInnerOwner[i] = static_cast<int>(o);
                continue;
            }
            const int iIn = st_LoopInLoop(vInner[i], vOuter[o], dUvTol);
            if (iIn == 1) {
                viInnerOwner[i] = static_cast<int>(o);
                break;
            }
            // Undecided is a fallback too: the first such loop is kept unless a later one clearly
            // contains the hole.
            if (iIn == -1 && viInnerOwner[i] < 0)
                viInnerOwner[i] = static_cast<int>(o);
        }
        if (viInnerOwner[i] < 0)
            st_Throw("this inner loop does not belong to any outer loop");
    }
    for (size_t x = 0; x < vOther.size(); ++x) {
        for (size_t o = 0; o < vOuter.size(); ++o) {
            const int iIn = st_LoopInLoop(vOther[x], vOuter[o], dUvTol);
            if (iIn == 1) {
                viOtherOwner[x] = static_cast<int>(o);
                break;
            }
            if (iIn == -1 && viOtherOwner[x] < 0)
                viOtherOwner[x] = static_cast<int>(o);
        }
        // A loop inside a hole of its owner belongs to no face of it.
        for (size_t i = 0; i < vInner.size() && viOtherOwner[x] >= 0; ++i)
            if (viInnerOwner[i] == viOtherOwner[x] && st_LoopInLoop(vOther[x], vInner[i], dUvTol) != 0)
                viOtherOwner[x] = -1;
        // The type is set before faces are made: a loop with an owner becomes a hole, one without
        // an owner bounds a face of its own.
        if (ax_SetLoopType(vOther[x].pLoop, viOtherOwner[x] >= 0 ? LOOP_INNER : LOOP_OUTER) != 0)
            st_Throw("ax_SetLoopType");
    }
    // Number of other loops that become outer loops themselves.
    const auto nWithout = std::count(viOtherOwner.begin(), viOtherOwner.end(), -1);
    if (vOuter.size() == 1 && nWithout == 0) {
        st_FaceStays(pFace, vOuter[0].pLoop, pvOut);
        return;
    }
    // Without outer loops the other loops have no possible owner. A single one is therefore the
    // outer loop of the unchanged face.
    if (vOuter.empty() && nWithout == 1) {
        const size_t x = static_cast<size_t>(std::find(viOtherOwner.begin(), viOtherOwner.end(), -1) - viOtherOwner.begin());
        st_FaceStays(pFace, vOther[x].pLoop, pvOut);
        return;
    }
    // The outer faces have to exist first, because the holes are copied into the face of their
    // owner.
    for (LoopRec& z : vOuter)
        z.pNewFace = st_NewFace(z.pLoop, pvMade);
    for (size_t i = 0; i < vInner.size(); ++i)
        if (ax_CopyLoopToFace(vOuter[static_cast<size_t>(viInnerOwner[i])].pNewFace, vInner[i].pLoop) != 0)
            st_Throw("ax_CopyLoopToFace");
    for (size_t x = 0; x < vOther.size(); ++x) {
        if (viOtherOwner[x] < 0)
            vOther[x].pNewFace = st_NewFace(vOther[x].pLoop, pvMade);
        else if (ax_CopyLoopToFace(vOuter[static_cast<size_t>(viOtherOwner[x])].pNewFace, vOther[x].pLoop) != 0)
            st_Throw("ax_CopyLoopToFace");
    }
    // The result lists the faces of the outer loops, innermost first, followed by those of the
    // other loops that had no owner.
    pvOut->clear();
    for (const LoopRec& z : vOuter)
        pvOut->push_back(z.pNewFace);
    for (const LoopRec& z : vOther)
        if (z.pNewFace != nullptr)
            pvOut->push_back(z.pNewFace);
}

// The first loop of a new face, reversed and made outer.
AX_ELEMENT* st_FirstLoop(AX_ELEMENT* pFace)
{
    // Just looks the loop up; st_DivideFaceByLoops2 reverses it and sets its type afterwards.
    std::vector<AX_ELEMENT*> v;
    if (!st_uv::ListOf(pFace, AX_LIST_FACE_LOOP, &v) || v.empty())
        st_Throw("ax_GetFaceFirstLoop");
    return v.front();
}

// The copy of a loop in a face, reversed.
void st_CopyReversed(AX_ELEMENT* pFace, AX_ELEMENT* pLoop)
{
    AX_ELEMENT* pNew = nullptr;
    // This form hands back the copy, so that the copy is reversed and the source loop keeps its
    // direction.
    if (ax_CopyLoopToFace2(pFace, pLoop, &pNew) != 0 || pNew == nullptr)
        st_Throw("ax_CopyLoopToFace2");
    if (ax_ReverseLoop(pNew) != 0)
        st_Throw("ax_ReverseLoop");
}

// Division by the nesting of all loops: outer loops first, inner loops
// reversed so that every polygon runs counter-clockwise.
void st_DivideFaceByLoops2(const CallocList& zOuter, const CallocList& zInner, double dUvTol,
                           std::vector<AX_ELEMENT*>* pvOut, std::vector<AX_ELEMENT*>* pvMade)
{
    std::vector<LoopRec> v = st_Records(zOuter);
    std::vector<LoopRec> vInner = st_Records(zInner);
    for (LoopRec& z : vInner) {
        // Turns the sampled points only; the loop in the model keeps its direction.
        std::reverse(z.vPoint.begin(), z.vPoint.end());
        v.push_back(std::move(z));
    }
    // Indices below nOuter are outer loops, the rest inner loops. The passes below rely on this
    // split.
    const size_t nOuter = static_cast<size_t>(zOuter.n), n = v.size();
    std::vector<std::vector<bool>> vvIn(n, std::vector<bool>(n, false));  // vvIn[q][p]: q lies in p
    for (size_t p = 0; p < n; ++p)
        for (size_t q = 0; q < n; ++q) {
            // If p is already known to lie in q, the opposite is not tested, so two loops cannot
            // contain each other.
            if (p == q || (q < p && vvIn[p][q]))
                continue;
            const int i = st_LoopInLoop(v[q], v[p], dUvTol);
            // Loops that coincide are undecided in both directions, and the lower index is then
            // put inside the higher. Outer loops have the lower indices, so an island that fills a
            // hole exactly lies in that hole.
            if (i == 1 || (i == -1 && q < p))
                vvIn[q][p] = true;
        }
    // The depth is the number of loops around a loop, the parent the deepest of these. For sheet
    // 0, island 1 and hole 2 around the island, the depths are 0, 2 and 1, so the parent of the
    // island is the hole and the parent of the hole is the sheet.
    std::vector<int> viDepth(n, 0), viParent(n, -1);
    for (size_t q = 0; q < n; ++q)
        viDepth[q] = static_cast<int>(std::count(vvIn[q].begin(), vvIn[q].end(), true));
    for (size_t q = 0; q < n; ++q)
        for (size_t p = 0; p < n; ++p)
            if (vvIn[q][p] && (viParent[q] < 0 || viDepth[p] > viDepth[static_cast<size_t>(viParent[q])]))
                viParent[q] = static_cast<int>(p);
    for (size_t o = 0; o < nOuter; ++o)
        v[o].pNewFace = st_NewFace(v[o].pLoop, pvMade);
    // An outer loop directly inside another outer loop is cut out of that one's face, as a
    // reversed copy.
    for (size_t o = 0; o < nOuter; ++o)
        if (viParent[o] >= 0 && static_cast<size_t>(viParent[o]) < nOuter)
            st_CopyReversed(v[static_cast<size_t>(viParent[o])].pNewFace, v[o].pLoop);
    pvOut->clear();
    for (size_t o = 0; o < nOuter; ++o)
        pvOut->push_back(v[o].pNewFace);
    // An inner loop directly inside another inner loop means that the area within the parent hole
    // is a face too. It is made once, however many loops share that parent.
    for (size_t i = nOuter; i < n; ++i) {
        if (viParent[i] < 0)
            continue;
        LoopRec& zParent = v[static_cast<size_t>(viParent[i])];
        if (static_cast<size_t>(viParent[i]) < nOuter || zParent.pNewFace != nullptr)
            continue;
        // The hole counts as outer just while the face is made from it, and gets its inner type
        // back afterwards.
        if (ax_SetLoopType(zParent.pLoop, LOOP_OUTER) != 0)
            st_Throw("ax_SetLoopType");
        zParent.pNewFace = st_NewFace(zParent.pLoop, pvMade);
        if (ax_SetLoopType(zParent.pLoop, LOOP_INNER) != 0)
            st_Throw("ax_SetLoopType");
        // The new face's loop comes from a hole, so it is turned round and marked outer.
        AX_ELEMENT* pFirst = st_FirstLoop(zParent.pNewFace);
        if (ax_ReverseLoop(pFirst) != 0)
            st_Throw("ax_ReverseLoop");
        if (ax_SetLoopType(pFirst, LOOP_OUTER) != 0)
            st_Throw("ax_SetLoopType");
        // Outer loops lying directly in the same hole bound faces of their own and are cut out of
        // the new one.
        for (size_t o = 0; o < nOuter; ++o)
            if (viParent[o] == viParent[i])
                st_CopyReversed(zParent.pNewFace, v[o].pLoop);
        pvOut->push_back(zParent.pNewFace);
    }
    // Runs last, when the parent faces exist. Inner loops already run as holes and are copied
    // without reversal; one without a parent goes into no face.
    for (size_t i = nOuter; i < n; ++i) {
        if (viParent[i] < 0)
            continue;
        AX_ELEMENT* pTarget = v[static_cast<size_t>(viParent[i])].pNewFace;
        if (pTarget != nullptr && ax_CopyLoopToFace(pTarget, v[i].pLoop) != 0)
            st_Throw("ax_CopyLoopToFace");
    }
}

// The exception of a step, logged under the step's name: 99.
template <class F>
int st_Step(const char* acName, F&& body)
{
    return KXU_GUARD_RC(acName, RC_EXCEPTION, [&] {
        body();
        return 0;
    });
}

int st_DivideFaceByLoops(AX_ELEMENT* pFace, int iOption, int iMode, std::vector<AX_ELEMENT*>* pvOut,
                         std::vector<AX_ELEMENT*>* pvMade)
{
    int iStatus = 0;
    if (ax_GetFaceCreateStatus(pFace, &iStatus) != 0)
        return ax_Fail(NAME, 2, "ax_GetFaceCreateStatus");
    if (iStatus == CREATE_STATUS_LEFT_ALONE)
        return 0;
    CallocList zOuter, zInner, zOther;
    if (ax_ClassifyLoopsInFace2(pFace, iOption, 0, &zOuter.n, &zInner.n, &zOther.n, &zOuter.ap, &zInner.ap,
                                &zOther.ap) != 0)
        return ax_Fail(NAME, 3, "ax_ClassifyLoopsInFace2");
    // Without an outer loop the division can go on only from other loops. Inner loops are set back
    // to undecided before the call fails, with 11 for one and 12 for several.
    if (zOuter.n == 0) {
        for (int i = 0; i < zInner.n; ++i)
            if (ax_SetLoopType(zInner.ap[i], LOOP_UNDECIDED) != 0)
                return ax_Fail(NAME, 11, "ax_SetLoopType");
        if (zInner.n == 1)
            return ax_Fail(NAME, 11, "Illegal Topology");
        if (zInner.n >= 2)
            return ax_Fail(NAME, 12, "Could not decide outer loop");
        if (zOther.n == 0)
            return ax_Fail(NAME, 10, "No loop");
    }
    // One outer loop and no other loops: the inner loops can only be its holes, so no geometry is
    // needed. Mode 1 does not stop here, because a hole within a hole can still give a further
    // face.
    if (zOuter.n == 1 && zOther.n == 0 && iMode == 0) {
        if (ax_SetFirstElement(pFace, AX_LIST_FACE_LOOP, zOuter.ap[0]) != 0)
            return ax_Fail(NAME, 22, "ax_SetFirstElement");
        pvOut->assign(1, pFace);
        return 0;
    }
    if (ax_stfcpu(pFace) != 0)
        return ax_Fail(NAME, 33, "ax_stfcpu");
    // The closing must come before the sampling, since a polygon takes the end of one curve to be
    // the start of the next. Only positive codes end the call; a UV curve still without 2D
    // geometry is refused by st_BuildPolygon.
    if (ax_cluvfc2(pFace, 0) > 0)
        return ax_Fail(NAME, 34, "ax_cluvfc");
    if (ax_ClearFaceGapAttr(pFace) != 0)
        return ax_Fail(NAME, 36, "ax_ClearFaceGapAttr");
    // Serves as the width of the band around a polygon's boundary in which a point counts as
    // neither inside nor outside.
    double dUvTol = 0.0;
    if (ax_GetModelUVTolerance(ax_GetModel(), 0, &dUvTol) != 0)
        return ax_Fail(NAME, 36, "ax_GetModelUVTolerance");
    if (iMode == 1) {
        if (st_Step(NAME_2, [&] { st_DivideFaceByLoops2(zOuter, zInner, dUvTol, pvOut, pvMade); }) != 0)
            return ax_Fail(NAME, 40, "st_DivideFaceByLoops2");
        return 0;
    }
    if (st_Step(NAME_1, [&] { st_DivideFaceByLoops1(pFace, zOuter, zInner, zOther, dUvTol, pvOut, pvMade); }) != 0)
        return ax_Fail(NAME, 50, "st_DivideFaceByLoops1");
    return 0;
}

} // namespace

// On success the caller owns the array in papzFace, which comes from ax_calloc, and may find the
// input face itself in it. On failure, or when there is nothing to return, the count is 0 and the
// array null.
int ax_DivideFaceByLoops2(AX_ELEMENT* pzFace, int iOption, int iMode, int* pnFace, AX_ELEMENT*** papzFace)
{
    static const char* const acName = "ax_DivideFaceByLoops2";
    if (pzFace == nullptr || pnFace == nullptr || papzFace == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pnFace = 0;
    *papzFace = nullptr;
    std::vector<AX_ELEMENT*> vOut, vMade;
    int iRc = KXU_GUARD_RC(acName, RC_EXCEPTION, [&] { return st_DivideFaceByLoops(pzFace, iOption, iMode, &vOut, &vMade); });
    void* pv = nullptr;
    // Allocated before the failure branch, so that a failed allocation also removes the faces made
    // so far.
    if (iRc == 0 && !vOut.empty() && (ax_calloc(vOut.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr))
        iRc = ax_Fail(NAME, 21, "ax_calloc");
    if (iRc != 0) {
        for (AX_ELEMENT* pNew : vMade)
            if (ax_dlfcal(1, pNew) != 0)
                ax_ErrorClearHere(NAME, iRc, "ax_dlfcal");
        return iRc;
    }
    if (vOut.empty())
        return 0;
    auto** ap = static_cast<AX_ELEMENT**>(pv);
    std::copy(vOut.begin(), vOut.end(), ap);
    *pnFace = static_cast<int>(vOut.size());
    *papzFace = ap;
    return 0;
}

// Option 0 and mode 0: holes are assigned to the given outer loops, and a face with a single
// region comes back unchanged.
int ax_DivideFaceByLoops(AX_ELEMENT* pzFace, int* pnFace, AX_ELEMENT*** papzFace)
{
    return ax_DivideFaceByLoops2(pzFace, 0, 0, pnFace, papzFace);
}
