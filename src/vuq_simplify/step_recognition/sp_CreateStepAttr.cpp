#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

const char* const SP_KEY_STEP_WALL_FACE = "$StepWallFace";
const char* const SP_KEY_STEP_CONVEX_SIDE_FACE = "$StepConvexSideFace";
const char* const SP_KEY_STEP_CONCAVE_SIDE_FACE = "$StepConcaveSideFace";
const char* const SP_KEY_STEP_EXPANDED_CONVEX_SIDE_FACE = "$StepExpandedConvexSideFace";
const char* const SP_KEY_STEP_EXPANDED_CONCAVE_SIDE_FACE = "$StepExpandedConcaveSideFace";
const char* const SP_KEY_STEP_MAX_WALL_HEIGHT = "$StepMaxWallHeight";
const char* const SP_KEY_STEP_MAX_WALL_HEIGHT_LOC[2] = {"$StepMaxWallHeightLoc0", "$StepMaxWallHeightLoc1"};
const char* const SP_KEY_STEP_FAILED_TO_REMOVE = "$StepFailed2Remove";
const char* const SP_KEY_GROOVE_WALL_FACE = "$GrooveWallFace";
const char* const SP_KEY_GROOVE_BOTTOM_FACE = "$GrooveBottomFace";
const char* const SP_KEY_GROOVE_TOP_FACE = "$GrooveTopFace";
const char* const SP_KEY_GROOVE_MAX_HEIGHT = "$GrooveMaxHeight";
const char* const SP_KEY_GROOVE_MAX_HEIGHT_LOC[2] = {"$GrooveMaxHeightLoc0", "$GrooveMaxHeightLoc1"};
const char* const SP_KEY_GROOVE_MAX_WIDTH = "$GrooveMaxWidth";
const char* const SP_KEY_GROOVE_MAX_WIDTH_LOC[2] = {"$GrooveMaxWidthLoc0", "$GrooveMaxWidthLoc1"};

int sp_CreateStepAttr(int, AX_ELEMENT* const*, AX_ELEMENT**)
{
    return AX_NOT_AVAILABLE("sp_CreateStepAttr");
}

int sp_CreateClosedFaceChainAttr(int, AX_ELEMENT* const*, AX_ELEMENT**)
{
    return AX_NOT_AVAILABLE("sp_CreateClosedFaceChainAttr");
}

int sp_CreateGeneralStepAttr(int, AX_ELEMENT* const*, int, AX_ELEMENT* const*, int, AX_ELEMENT* const*, double, const double[2][3], AX_ELEMENT**)
{
    return AX_NOT_AVAILABLE("sp_CreateGeneralStepAttr");
}

int sp_CreateGrooveAttr(int, AX_ELEMENT* const*, int, AX_ELEMENT* const*, int, AX_ELEMENT* const*, double, const double[2][3], double, const double[2][3], AX_ELEMENT**)
{
    return AX_NOT_AVAILABLE("sp_CreateGrooveAttr");
}
