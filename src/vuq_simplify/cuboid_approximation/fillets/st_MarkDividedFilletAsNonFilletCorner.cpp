/*
 * Decides whether a face is a plain fillet strip and, if so, sets the mark that keeps it from
 * being a fillet corner. The face must pass the fillet check again, its sides must follow the
 * fillet direction, and the two sides must not touch at an end. A face that fails one of these
 * tests is left unmarked with a return of 0; 99 is for queries that raise and for a missing option
 * record or attribute.
 */
#include "vuq_simplify/cuboid_approximation/fillets/st_MarkDividedFilletAsNonFilletCorner.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/fillet_intersection/sp_CalcWidthOfNbf.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletFace.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_NeighborIsFillet.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";

// The fillet check's answers that mean a fillet face.
enum : int { ST_FILLET_CHECK_FACE = 1, ST_FILLET_CHECK_FACE_G2 = 3 };
// The check's side factor and direction selector, as the body-wide
// recognition runs it.
const double ST_SIDE_FACTOR = 2.0;
enum : int { ST_ANY_DIRECTION = -1 };
// Side curves are isoparametric within a fifth of the fillet's width.
const double ST_ISO_WIDTH_FACTOR = 0.2;

void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

// Every curve of the side's runs (pairs of first and last curve) is
// isoparametric in the fillet direction.
bool st_SideIsIsoparametric(const double adTol[3], int nPair, AX_ELEMENT* const* apzPair, int iDir)
{
    // A side with no runs passes, which lets a one-sided fillet reach the marking. One curve off
    // the direction is enough to refuse the side.
    for (int i = 0; i < nPair; ++i) {
        qfarr::ElementList zUvc;
        Must(ax_GetAllUvcBetween2Uvc2(apzPair[2 * i], apzPair[2 * i + 1], 1, &zUvc.n, zUvc.a.Out()),
             "ax_GetAllUvcBetween2Uvc2");
        for (int j = 0; j < zUvc.Count(); ++j) {
            int bIso = 0;
            Must(sp_IsIsoparametricUv(adTol, zUvc.a[j], iDir, &bIso), "sp_IsIsoparametricUv");
            if (bIso == 0)
                return false;
        }
    }
    return true;
}

} // namespace

int st_MarkDividedFilletAsNonFilletCorner(const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, AX_ELEMENT* pzFace)
{
    return KxuLogReturn("st_MarkDividedFilletAsNonFilletCorner", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzOpt != nullptr);
        int bForced = 0;
        Must(sp_IsForcedNonFilletCorner(pzFace, &bForced), "sp_IsForcedNonFilletCorner");
        if (bForced != 0)
            return 0;

        double adTol[3] = {0, 0, 0};
        Must(ax_GetTol(adTol), "ax_GetTol");
        // A separate copy, because its third value is replaced for the isoparametric test while
        // the other calls go on using adTol unchanged.
        double adIsoTol[3] = {adTol[0], adTol[1], adTol[2]};
        Must(ax_GetTolByIndex(6, &adIsoTol[2]), "ax_GetTolByIndex");
        Must(ax_SetBoundaryFlagToFace(adTol, pzFace), "ax_SetBoundaryFlagToFace");

        int iStatus = 0;
        if (sp_CheckFilletFace(pzFace, pzOpt->m_dFilletParam1, pzOpt->m_dFilletParam2, pzOpt->m_dFilletParam3,
                               ST_SIDE_FACTOR, ST_ANY_DIRECTION, 1, 0, &iStatus) != 0 ||
            (iStatus != ST_FILLET_CHECK_FACE && iStatus != ST_FILLET_CHECK_FACE_G2))
            return 0;

        AX_ELEMENT* pzAttr = nullptr;
        Must(sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr), "sp_GetRelatedFilletFaceAttr");
        // After a positive check the attribute must exist, since direction and sides are read from
        // it; its absence is an error, not a plain "no fillet".
        AX_CHECK(pzAttr != nullptr);
        int iDir = 0;
        int anPair[2] = {0, 0};
        qfarr::AxArray<AX_ELEMENT*> aSide[2];
        Must(sp_GetInfoFilletFaceAttr(pzAttr, nullptr, &iDir, nullptr, nullptr, nullptr, &anPair[0], aSide[0].Out(),
                                      &anPair[1], aSide[1].Out(), nullptr),
             "sp_GetInfoFilletFaceAttr");
        // A side without an array counts as having no pairs, whatever count came back, so the
        // indexing further down never meets a null array.
        for (int k = 0; k < 2; ++k)
            if (aSide[k].Get() == nullptr)
                anPair[k] = 0;

        double dWidth = 0.0;
        // The width, when it can be had, sets the tolerance: 2.0 gives 0.4. Otherwise the value
        // read through index 6 stays.
        if (sp_CalcWidthOfNbf(adTol, pzFace, iDir, &dWidth) == 0)
            adIsoTol[2] = ST_ISO_WIDTH_FACTOR * dWidth;

        for (int k = 0; k < 2; ++k)
            if (!st_SideIsIsoparametric(adIsoTol, anPair[k], aSide[k].Get(), iDir))
                return 0;

        // With a side missing there are no two sides to meet, and the end test would have no
        // curves to index.
        if (anPair[0] == 0 || anPair[1] == 0) {
            Must(sp_MarkForcedNonFilletCorner(pzFace), "sp_MarkForcedNonFilletCorner");
            return 0;
        }
        // Sides that meet directly at an end leave the face a possible
        // corner.
        AX_ELEMENT* pzBefore = nullptr;
        AX_ELEMENT* pzAfter = nullptr;
        // The pairs lie flat as first, last, first, last, so the last curve of the last run is at
        // 2 * count - 1, index 3 for two runs. Stepping back from side 0's start onto side 1's
        // last curve, or on from side 0's end onto side 1's first, means no end curve lies between
        // them.
        Must(ax_GetUvcPrevInLoop(aSide[0][0], &pzBefore), "ax_GetUvcPrevInLoop");
        Must(ax_GetUvcNextInLoop(aSide[0][2 * anPair[0] - 1], &pzAfter), "ax_GetUvcNextInLoop");
        if (pzBefore == aSide[1][2 * anPair[1] - 1] || pzAfter == aSide[1][0])
            return 0;
        Must(sp_MarkForcedNonFilletCorner(pzFace), "sp_MarkForcedNonFilletCorner");
        return 0;
    });
}
