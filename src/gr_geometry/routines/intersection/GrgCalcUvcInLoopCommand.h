// The command that computes the uv curves of one loop's edge uses on an
// OpenMP worker. It touches no model element: the preparing policy copies
// curves and numbers in, and takes the results out afterwards.
#ifndef GRG_CALC_UVC_IN_LOOP_COMMAND_H
#define GRG_CALC_UVC_IN_LOOP_COMMAND_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

class GrgGeometryRoutines;

// One edge use of the loop.
struct UvcLoopItem {
    NW_CURVE* pz3DCurve = nullptr;       // private copy, owned by the command
    const NW_CURVE* pzUvCurve = nullptr; // the existing uv curve, borrowed
    int32_t iDirection = 0;              // 1 along the edge curve, -1 against it
    int32_t iBoundaryFlag = -1;          // may become 0, 5 or 6
    int32_t iGeomStatus = 0;             // 1 valid uv geometry
    double dLength = -1.0;               // negative when not measured
    uint32_t uEdgeId = 0xFFFFFFFFu;
    uint8_t bDegenerate = 0;
    uint8_t bMustCalculate = 1;
    uint8_t bOnSeam = 0;
};

// Settings shared (read only) by all loops of one run.
struct UvcGeneratorSettings {
    const GrgGeometryRoutines* pzContext = nullptr;
    double adTol[3] = {0, 0, 0};
    double dModelTol0 = 0;
    double dModelTol3 = 0;
    double dModelTol11 = 0;
    double dCoincTol = 0;
    double dUvTol = 0;
    double dUvFactor = -1.0; // -1 when none is set
    uint8_t bSeamFlag = 0;
    uint8_t bRetry = 1;
};

class GrgCalcUvcInLoopCommand {
public:
    GrgCalcUvcInLoopCommand() = default;
    ~GrgCalcUvcInLoopCommand();
    GrgCalcUvcInLoopCommand(const GrgCalcUvcInLoopCommand&) = delete;
    GrgCalcUvcInLoopCommand& operator=(const GrgCalcUvcInLoopCommand&) = delete;

    // Items and results for n edge uses, once; a second request or n <= 0
    // does nothing. 0; 1 out of memory.
    int AllocateItems(int32_t n);
    // The result of item i, handed over (the slot is cleared); null when none.
    NW_CURVE* TakeResult(int32_t i);

    // 0; 1 no settings; 2 no copy of the surface; with retries off, the
    // first failing item's code. Items that fail every attempt are counted
    // in m_nFailed. The items are computed on the command's own copy of the
    // surface over the unit square; a curve counts only when its image
    // follows its edge within the attempt's tolerance.
    int32_t Execute();

    double m_dTolerance = 0.005;
    NF_SURFACE* m_pzSurface = nullptr; // borrowed, shared by the face's loops; only read
    uint32_t m_uFaceId = 0xFFFFFFFFu;
    int32_t m_nSeam = 0;
    int32_t* m_piSeamIds = nullptr;    // owned (new[])
    int32_t m_nItems = 0;
    UvcLoopItem* m_pzItems = nullptr;  // owned
    NW_CURVE** m_ppzResults = nullptr; // owned until taken
    int32_t m_nFailed = 0;
    int32_t m_nReclassified = 0;
    int32_t m_nDegenerate = 0;
    const UvcGeneratorSettings* m_pzConfig = nullptr;
};

// Whether a new uv curve of seam class iClass was placed on a seam
// wrongly; iMode must be 1. dTol the tolerance e, dGap the curve's gap h.
// 0; 1 wrong input; 11 seam curve; 14, 15, 26 distances; 21 to 23 ends;
// 24, 25 surface gap.
int st_IsOnSeamWrongly(const double adTol[3], double dTol0, double dTol3, double dTol11, double dUvTol, double dTol,
                       NF_SURFACE* pzSurface, NW_CURVE* pzCurve, int32_t iClass, int32_t iMode, int32_t iDir,
                       double dGap, int32_t bOnSeam, int32_t* piWrong);

// Proximity tolerance of the seam test in direction iDir (0 u, 1 v): twice
// the distance of the two opposite boundary curves plus dTol. 0; 11, 12
// (u) or 21, 22 (v) boundary curves; -1 a degenerate one; 21 the distance.
int st_GetTolerance2CheckProximityWithSeam(const double adTol[3], double dTol, NF_SURFACE* pzSurface, int32_t iDir,
                                           double* pdTol);

#endif
