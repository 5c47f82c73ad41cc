/*
 * Expands the side runs stored in a fillet-face attribute into single uv-curves and uses these
 * lists to find the curve across the fillet from a given one. The search goes from the curve to
 * its face, the face's attribute and the side lists, then compares 2D boxes along one parameter
 * direction. A failed query raises; the guarded functions turn that into a logged 99, while
 * st_GetUvc2DBox lets it pass to its caller.
 */
#include "vuq_simplify/cuboid_approximation/fillets/KspACFilletSides.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_box.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"

#include <algorithm>

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";
// The 2D geometry status of a uv-curve that has its curve.
enum : int { ST_UVC_2D_PRESENT = 1 };

void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

} // namespace

int st_GetFilletFaceAttrAllSideUvc(AX_ELEMENT* pzAttr, std::vector<AX_ELEMENT*>* avSideUvc,
                                   std::vector<AX_ELEMENT*>* avSideEdge)
{
    return KxuLogReturn("st_GetFilletFaceAttrAllSideUvc", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzAttr != nullptr);
        int anPair[2] = {0, 0};
        qfarr::AxArray<AX_ELEMENT*> aSide[2];
        // Each side comes as a count of pairs and a flat array with the two end curves of each
        // run, so a count of 2 means four elements: run 0 in [0] and [1], run 1 in [2] and [3].
        Must(sp_GetInfoFilletFaceAttr(pzAttr, nullptr, nullptr, nullptr, nullptr, nullptr, &anPair[0],
                                      aSide[0].Out(), &anPair[1], aSide[1].Out(), nullptr),
             "sp_GetInfoFilletFaceAttr");
        for (int s = 0; s < 2; ++s) {
            if (aSide[s].Get() == nullptr)
                continue;
            for (int i = 0; i < anPair[s]; ++i) {
                qfarr::ElementList zUvc;
                Must(ax_GetAllUvcBetween2Uvc2(aSide[s][2 * i], aSide[s][2 * i + 1], 1, &zUvc.n, zUvc.a.Out()),
                     "ax_GetAllUvcBetween2Uvc2");
                // Curves are appended as they are found, so after a 99 the caller's vectors may
                // already hold part of the sides.
                for (int j = 0; j < zUvc.Count(); ++j) {
                    if (avSideUvc != nullptr)
                        avSideUvc[s].push_back(zUvc.a[j]);
                    if (avSideEdge != nullptr) {
                        AX_ELEMENT* pzEdge = nullptr;
                        Must(ax_GetUvcEdge(zUvc.a[j], &pzEdge), "ax_GetUvcEdge");
                        avSideEdge[s].push_back(pzEdge);
                    }
                }
            }
        }
        return 0;
    });
}

bool st_GetUvc2DBox(AX_ELEMENT* pzUvc, double adMin[2], double adMax[2])
{
    int iStatus = 0;
    NW_CURVE* pzCurve = nullptr;
    Must(ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pzCurve), "ax_GetUvc2DCurveGeometryPtr");
    // The box stays unwritten on this path, so a caller must test the result before reading it.
    if (iStatus != ST_UVC_2D_PRESENT || pzCurve == nullptr)
        return false;
    double adTol[3] = {0, 0, 0};
    Must(ax_GetTol(adTol), "ax_GetTol");
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    double adLo[3] = {0, 0, 0}, adHi[3] = {0, 0, 0};
    Must(nwBoxNbs2(&zTol, pzCurve, 2, adLo, adHi), "nwBoxNbs2");
    for (int k = 0; k < 2; ++k) {
        adMin[k] = adLo[k];
        adMax[k] = adHi[k];
    }
    return true;
}

int st_GetOppositeSideEdge(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzFace, int* piConvexity, AX_ELEMENT** ppzOpposite)
{
    return KxuLogReturn("st_GetOppositeSideEdge", 99, ST_FILE, __LINE__, [&]() -> int {
        AX_CHECK(pzUvc != nullptr && ppzFace != nullptr && ppzOpposite != nullptr);
        *ppzOpposite = nullptr;
        Must(ax_GetUvcFace(pzUvc, ppzFace), "ax_GetUvcFace");
        AX_ELEMENT* pzAttr = nullptr;
        Must(sp_GetRelatedFilletFaceAttr2(*ppzFace, 1, &pzAttr), "sp_GetRelatedFilletFaceAttr2");
        if (pzAttr == nullptr)
            return ST_OPPOSITE_NO_FILLET;
        int iDir = 0, iConvexity = 0;
        Must(sp_GetInfoFilletFaceAttr2(pzAttr, nullptr, &iDir, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr, &iConvexity),
             "sp_GetInfoFilletFaceAttr2");
        if (piConvexity != nullptr)
            *piConvexity = iConvexity;
        std::vector<AX_ELEMENT*> avSide[2];
        Must(st_GetFilletFaceAttrAllSideUvc(pzAttr, avSide, nullptr), "st_GetFilletFaceAttrAllSideUvc");
        // The lookup compares element pointers; the side that holds pzUvc makes 1 - iSide the side
        // to search.
        int iSide = -1;
        for (int s = 0; s < 2 && iSide < 0; ++s)
            if (std::find(avSide[s].begin(), avSide[s].end(), pzUvc) != avSide[s].end())
                iSide = s;
        if (iSide < 0)
            return ST_OPPOSITE_NOT_SIDE;
        double adMin[2], adMax[2];
        if (!st_GetUvc2DBox(pzUvc, adMin, adMax))
            return ST_OPPOSITE_NO_2D_CURVE;
        const int a = 1 - iDir;
        double dBest = 0.0;
        for (AX_ELEMENT* pzOther : avSide[1 - iSide]) {
            double adOMin[2], adOMax[2];
            // A curve of the other side without 2D geometry ends the call with 99, while for pzUvc
            // itself it is an ordinary result code.
            if (!st_GetUvc2DBox(pzOther, adOMin, adOMax))
                AX_RAISE("nwBoxNbs2");
            // The common length of both ranges, negative when they lie apart. If pzUvc covers 0 to
            // 0.5 and the others cover 0 to 0.2 and 0.2 to 1, the overlaps are 0.2 and 0.3 and the
            // second wins. Since dBest starts at 0 and the test is strict, curves that touch in
            // one point only are not taken.
            const double dOverlap = std::min(adMax[a], adOMax[a]) - std::max(adMin[a], adOMin[a]);
            if (dOverlap > dBest) {
                dBest = dOverlap;
                *ppzOpposite = pzOther;
            }
        }
        return *ppzOpposite != nullptr ? 0 : ST_OPPOSITE_NO_OVERLAP;
    });
}
