/*
 * Sorts the loops of a face into outer, inner and other by the sign and size of their UV areas and
 * stores the resulting types on the loops. st_Classify decides and fills a local LoopLists;
 * ax_ClassifyLoopsInFace2 then copies these lists into arrays for the caller through st_HandOver,
 * so a failure while deciding hands out nothing. Two shortcuts, all types decided or a single
 * loop, return before any area is needed; otherwise ax_stfcpu and ax_cluvfc2 must succeed before
 * ax_cllpar measures the loops.
 */
#include "vuq_uv/loop_face/ax_ClassifyLoopsInFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_uv/ax_ReverseFace.h"
#include "vuq_uv/ax_cllpar.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/st_UvFaceGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>
#include <vector>

namespace {

const char* const NAME = "ax_ClassifyLoopsInFace";
const int LOOP_UNDECIDED = -1, LOOP_OUTER = 0, LOOP_INNER = 1, LOOP_VERTEX = 2;
const int AREA_DENSITY = 2;

// The three lists while they are filled; freed unless handed over.
struct LoopLists {
    // Index 0 holds the outer, 1 the inner and 2 the other loops, the same order as apn and appp
    // in ax_ClassifyLoopsInFace2.
    std::vector<AX_ELEMENT*> v[3];
};

int st_HandOver(const std::vector<AX_ELEMENT*>& v, AX_ELEMENT*** ppp)
{
    if (ppp == nullptr)
        return 0;
    void* pv = nullptr;
    // An empty list still gets a block of one element, so a requested list is non-null on success
    // even when its count is 0.
    if (ax_calloc(v.empty() ? 1 : v.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        return 1;
    auto** ap = static_cast<AX_ELEMENT**>(pv);
    for (size_t i = 0; i < v.size(); ++i)
        ap[i] = v[i];
    *ppp = ap;
    return 0;
}

int st_Classify(AX_ELEMENT* pFace, int iReverseAll, int iForce, LoopLists* pz)
{
    std::vector<AX_ELEMENT*> vLoop;
    if (!st_uv::ListOf(pFace, AX_LIST_FACE_LOOP, &vLoop))
        return ax_Fail(NAME, 2, "ax_GetAllElement");
    std::vector<int> viType(vLoop.size(), LOOP_UNDECIDED);
    bool bAllDecided = true;
    for (size_t i = 0; i < vLoop.size(); ++i) {
        if (ax_GetLoopType(vLoop[i], &viType[i]) != 0)
            return ax_Fail(NAME, 6, "ax_GetLoopType");
        bAllDecided = bAllDecided && viType[i] != LOOP_UNDECIDED;
    }
    if (bAllDecided) {
        for (size_t i = 0; i < vLoop.size(); ++i)
            pz->v[viType[i] == LOOP_OUTER ? 0 : 1].push_back(vLoop[i]);
        return 0;
    }
    // A lone loop becomes outer whatever its direction: no area is measured, so a clockwise one
    // stays clockwise.
    if (vLoop.size() == 1) {
        if (ax_SetLoopType(vLoop[0], LOOP_OUTER) != 0)
            return ax_Fail(NAME, 10, "ax_SetLoopType");
        pz->v[0].push_back(vLoop[0]);
        return 0;
    }
    if (ax_stfcpu(pFace) != 0)
        return ax_Fail(NAME, 21, "ax_stfcpu");
    // Only a positive code counts as a failure here; zero and negative codes let the run go on.
    if (ax_cluvfc2(pFace, 0) > 0)
        return ax_Fail(NAME, 22, "ax_cluvfc");
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 30, "ax_GetTol");
    const double dTol = adTol[1];
    std::vector<double> vdArea(vLoop.size(), 0.0);
    std::vector<bool> vbNegligible(vLoop.size(), false);
    int nPositive = 0, nNegative = 0, iLargest = -1;
    for (size_t i = 0; i < vLoop.size(); ++i) {
        if (viType[i] == LOOP_VERTEX) {
            vbNegligible[i] = true;
            pz->v[2].push_back(vLoop[i]);
            continue;
        }
        if (ax_cllpar(AREA_DENSITY, vLoop[i], &vdArea[i]) != 0)
            return ax_Fail(NAME, 40, "ax_cllpar");
        // ax_cllpar gives twice the signed area, so a loop is negligible up to an enclosed area of
        // dTol / 2.
        if (std::fabs(vdArea[i]) <= dTol) {
            vbNegligible[i] = true;
            pz->v[2].push_back(vLoop[i]);
            continue;
        }
        (vdArea[i] > 0.0 ? nPositive : nNegative) += 1;
        // The comparison is strict, so of equally large loops the first in list order wins.
        if (iLargest < 0 || std::fabs(vdArea[i]) > std::fabs(vdArea[static_cast<size_t>(iLargest)]))
            iLargest = static_cast<int>(i);
    }
    if (iLargest < 0)
        return 0;
    const double dLargest = vdArea[static_cast<size_t>(iLargest)];
    // Areas -1.28 and 0.02: the largest is the only negative one, so it becomes outer and is
    // reversed, and the small one becomes inner and is reversed too. Areas 0.18 and 0.21 are two
    // positives, so without iForce they go on to the sign rule below.
    if ((nPositive == 1 && dLargest > 0.0) || (nNegative == 1 && dLargest < 0.0) || iForce != 0) {
        for (size_t i = 0; i < vLoop.size(); ++i) {
            if (vbNegligible[i])
                continue;
            const bool bOuter = static_cast<int>(i) == iLargest;
            if (ax_SetLoopType(vLoop[i], bOuter ? LOOP_OUTER : LOOP_INNER) != 0)
                return ax_Fail(NAME, bOuter ? 50 : 55, "ax_SetLoopType");
            pz->v[bOuter ? 0 : 1].push_back(vLoop[i]);
            if ((bOuter && vdArea[i] < 0.0) || (!bOuter && vdArea[i] > 0.0))
                if (ax_ReverseLoop(vLoop[i]) != 0)
                    return ax_Fail(NAME, 60, "ax_ReverseLoop");
        }
        return 0;
    }
    if (iReverseAll != 0 && dLargest < 0.0)
        for (size_t i = 0; i < vLoop.size(); ++i) {
            if (ax_ReverseLoop(vLoop[i]) != 0)
                return ax_Fail(NAME, 62, "ax_ReverseLoop");
            // Reversal negates the area, so the stored value is flipped instead of measured again;
            // -0.18 and -0.21 become positive and both loops end up outer.
            vdArea[i] = -vdArea[i];
        }
    for (size_t i = 0; i < vLoop.size(); ++i) {
        if (vbNegligible[i])
            continue;
        const bool bOuter = vdArea[i] > 0.0;
        if (ax_SetLoopType(vLoop[i], bOuter ? LOOP_OUTER : LOOP_INNER) != 0)
            return ax_Fail(NAME, bOuter ? 70 : 75, "ax_SetLoopType");
        pz->v[bOuter ? 0 : 1].push_back(vLoop[i]);
    }
    return 0;
}

} // namespace

int ax_ClassifyLoopsInFace2(AX_ELEMENT* pFace, int iReverseAll, int iForce, int* pnOuter, int* pnInner,
                            int* pnOther, AX_ELEMENT*** pppOuter, AX_ELEMENT*** pppInner, AX_ELEMENT*** pppOther)
{
    int* apn[3] = {pnOuter, pnInner, pnOther};
    AX_ELEMENT*** appp[3] = {pppOuter, pppInner, pppOther};
    // Clearing comes before the null check, so a failed call leaves zero counts and null lists.
    for (int i = 0; i < 3; ++i) {
        if (apn[i] != nullptr)
            *apn[i] = 0;
        if (appp[i] != nullptr)
            *appp[i] = nullptr;
    }
    if (pFace == nullptr)
        return ax_Fail(NAME, 1, "NULL_Input");
    LoopLists z;
    if (const int iRc = st_Classify(pFace, iReverseAll, iForce, &z))
        return iRc;
    for (int i = 0; i < 3; ++i)
        if (st_HandOver(z.v[i], appp[i]) != 0) {
            // Lists already handed over are taken back, so the caller never holds part of a
            // result.
            for (int j = 0; j < i; ++j)
                if (appp[j] != nullptr) {
                    void* pv = *appp[j];
                    ax_free(&pv);
                    *appp[j] = nullptr;
                }
            return ax_Fail(NAME, i == 0 ? 3 : 4, "ax_calloc");
        }
    for (int i = 0; i < 3; ++i)
        if (apn[i] != nullptr)
            *apn[i] = static_cast<int>(z.v[i].size());
    return 0;
}

int ax_ClassifyLoopsInFace(AX_ELEMENT* pFace, int* pnOuter, int* pnInner, AX_ELEMENT*** pppOuter,
                           AX_ELEMENT*** pppInner)
{
    return ax_ClassifyLoopsInFace2(pFace, 0, 0, pnOuter, pnInner, nullptr, pppOuter, pppInner, nullptr);
}
