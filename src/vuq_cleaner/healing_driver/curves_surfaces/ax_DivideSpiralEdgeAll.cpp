/*
 * Cuts long winding edges at parameters taken from a table of bends. For one edge the curve is
 * sampled at every quarter turn, edges that turn too little are dropped, and the curve, or failing
 * that its middle part, must pass the spiral test before every fourth bend becomes a cut. The body
 * and model entry points only walk this step over edges and loaded bodies. Steps that leave an
 * edge alone return 0, just as a successful cut does.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_DivideSpiralEdgeAll.h"

#include "gr_geometry/extension_vertex/gm_CheckNbcSpiral2.h"
#include "nurbs/nw/nw_split.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/st_SpiralTolerance.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/revolution/gm_GetNbcBendingParam.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <vector>

namespace {

// Tied to ST_BENDS_PER_TURN: four steps of pi / 2 make one turn, so changing one without the other
// would put the cuts at the wrong spacing.
constexpr double ST_BEND_STEP = 1.5707963267948966;      // pi / 2
constexpr double ST_MIN_TOTAL_BEND = 12.566370614359172; // 4 pi
enum : int { ST_BENDS_PER_TURN = 4, ST_MIN_BENDS_TO_TRIM = 5, ST_MIN_PIECES = 2 };

}  // namespace

int st_DivideSpiralEdge(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_DivideSpiralEdge";
    double adTol[3] = {0, 0, 0};
    if (const int iRc = st_SpiralTolerance(acName, adTol))
        return iRc;
    int nUvc = 0;
    if (const int iRc = ax_GetEdgeNumUvc(pzEdge, &nUvc))
        return st_StepFail(acName, 11, iRc, "ax_GetEdgeNumUvc");
    if (nUvc == 0)
        return 0;
    NW_CURVE* pzNbc = nullptr;
    if (const int iRc = ax_GetEdgeGeometryPtr(pzEdge, &pzNbc); iRc != 0 || pzNbc == nullptr)
        return st_StepFail(acName, 21, iRc, "ax_GetEdgeGeometryPtr");
    int nBend = 0;
    double dTotal = 0.0;
    KutAxBlock<double> zBend;
    if (const int iRc = gm_GetNbcBendingParam(adTol, ST_BEND_STEP, pzNbc, &nBend, zBend.Out(), &dTotal))
        return st_StepFail(acName, 22, iRc, "gm_GetNbcBendingParam");
    if (dTotal < ST_MIN_TOTAL_BEND)
        return 0;
    int nSpiral = 0;
    if (const int iRc = gm_CheckNbcSpiral(adTol, pzNbc, &nSpiral))
        return st_StepFail(acName, 23, iRc, "gm_CheckNbcSpiral");
    if (!nSpiral) {
        // The ends may lead in and out straight: test the turning middle.
        if (nBend < ST_MIN_BENDS_TO_TRIM)
            return 0;
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        StNbcOwner zMiddle;
        // The trimmed range runs from the first bend to the last but one. With the minimum of 5
        // bends that is zBend[0] to zBend[3]; the count test above also keeps the index nBend - 2
        // from going negative.
        if (const int iRc = nwTrmNbs(&zTol, zBend[0], zBend[static_cast<size_t>(nBend - 2)], pzNbc, &zMiddle.p))
            return st_StepFail(acName, 24, iRc, "nwTrmNbs");
        if (const int iRc = gm_CheckNbcSpiral(adTol, zMiddle.p, &nSpiral))
            return st_StepFail(acName, 25, iRc, "gm_CheckNbcSpiral");
        if (!nSpiral)
            return 0;
    }
    // Integer division drops an incomplete last turn. With 9 bends nPiece is 2 and the cuts are
    // zBend[0] and zBend[4]; with 7 bends it is 1 and the edge is left whole. The highest index
    // used, (nPiece - 1) * 4, stays below nBend.
    const int nPiece = nBend / ST_BENDS_PER_TURN;
    if (nPiece < ST_MIN_PIECES)
        return 0;
    std::vector<double> vAt;
    for (int i = 0; i < nPiece; ++i)
        vAt.push_back(zBend[static_cast<size_t>(i * ST_BENDS_PER_TURN)]);
    AX_ELEMENT* pzBreak = pzEdge;
    if (const int iRc = ax_brkedg2(&pzBreak, nPiece, vAt.data(), adTol[1], nullptr, nullptr))
        return st_StepFail(acName, 32, iRc, "ax_brkedg2");
    return 0;
}

int ax_DivideSpiralEdgeInBody(AX_ELEMENT* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_DivideSpiralEdgeInBody", 1, "NULL pointer");
    return ax_DoForAllByTableCheck(pzBody, AX_LIST_BODY_EDGE, st_DivideSpiralEdge, AX_WALK_GO_ON);
}

int ax_DivideSpiralEdgeAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_DivideSpiralEdgeInBody, AX_WALK_GO_ON);
}
