// The step-like attributes that step and groove recognition leaves on a
// body and that step and groove removal consumes. Each is a plain attribute
// of the body with the next free attribute id. Steps and closed face chains
// have their faces attached; general steps and grooves name their faces by
// role in element-list properties of the format-3 attribute (faces are not
// attached). Arrays handed out by the readers are freed with ax_free.
#ifndef SP_CREATE_STEP_ATTR_H
#define SP_CREATE_STEP_ATTR_H

#include "hdr/ax_ElementRecord.h"

// Attribute types of the step family (the pair types live with their
// records: 1000092 convexo-concave STEdge pair, 1000093 opposite-uv-curve
// pair).
enum : int {
    AX_SP_GENERAL_STEP = 514,
    AX_SP_GROOVE = 515,
    AX_SP_STEP = 1000063,
    AX_SP_CLOSED_FACE_CHAIN = 1000065,
};

// Side index of a general step.
enum : int {
    SP_STEP_SIDE_CONVEX = 0,  // the upper level
    SP_STEP_SIDE_CONCAVE = 1, // the lower level
};

// Property keys of a general step and of a groove.
extern const char* const SP_KEY_STEP_WALL_FACE;
extern const char* const SP_KEY_STEP_CONVEX_SIDE_FACE;
extern const char* const SP_KEY_STEP_CONCAVE_SIDE_FACE;
extern const char* const SP_KEY_STEP_EXPANDED_CONVEX_SIDE_FACE;
extern const char* const SP_KEY_STEP_EXPANDED_CONCAVE_SIDE_FACE;
extern const char* const SP_KEY_STEP_MAX_WALL_HEIGHT;
extern const char* const SP_KEY_STEP_MAX_WALL_HEIGHT_LOC[2];
extern const char* const SP_KEY_STEP_FAILED_TO_REMOVE;
extern const char* const SP_KEY_GROOVE_WALL_FACE;
extern const char* const SP_KEY_GROOVE_BOTTOM_FACE;
extern const char* const SP_KEY_GROOVE_TOP_FACE;
extern const char* const SP_KEY_GROOVE_MAX_HEIGHT;
extern const char* const SP_KEY_GROOVE_MAX_HEIGHT_LOC[2];
extern const char* const SP_KEY_GROOVE_MAX_WIDTH;
extern const char* const SP_KEY_GROOVE_MAX_WIDTH_LOC[2];

// A step (1000063) or closed face chain (1000065) on faces of one body,
// attached to each face in the given order; ppzAttr may be null.
// 0; 10 the common body could not be read; 20 "Given elements are not in a
// common body" (also for a count of 0 or less); 30 the largest attribute
// id; 40 the creation; 50 an attachment (faces attached before stay).
int sp_CreateStepAttr(int nFace, AX_ELEMENT* const* apzFace, AX_ELEMENT** ppzAttr);
int sp_CreateClosedFaceChainAttr(int nFace, AX_ELEMENT* const* apzFace, AX_ELEMENT** ppzAttr);

// A general step (514) on the body of the first face of the first
// non-empty list (walls, convex side, concave side); the height and its two
// end points, written as coordinates. -1 and nothing made when all lists
// are empty; 0; 99.
int sp_CreateGeneralStepAttr(int nWall, AX_ELEMENT* const* apzWall, int nConvex, AX_ELEMENT* const* apzConvex,
                             int nConcave, AX_ELEMENT* const* apzConcave, double dMaxWallHeight,
                             const double aadLoc[2][3], AX_ELEMENT** ppzAttr);

// A groove (515): walls, bottoms, tops, its height and width with their
// points. -1 when all lists are empty; 0; 99.
int sp_CreateGrooveAttr(int nWall, AX_ELEMENT* const* apzWall, int nBottom, AX_ELEMENT* const* apzBottom,
                        int nTop, AX_ELEMENT* const* apzTop, double dMaxHeight, const double aadHeightLoc[2][3],
                        double dMaxWidth, const double aadWidthLoc[2][3], AX_ELEMENT** ppzAttr);

#endif
