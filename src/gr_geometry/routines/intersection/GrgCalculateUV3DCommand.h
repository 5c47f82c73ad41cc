// The command that computes the 3D image of one uv curve on an OpenMP worker.
#ifndef GRG_CALCULATE_UV3D_COMMAND_H
#define GRG_CALCULATE_UV3D_COMMAND_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// The leading fields of the preparing calculator.
struct UV3DCalculatorSettings {
    double adTol[3] = {0, 0, 0};
    double dTol = 0;
    int32_t iMode = 0;
};

class GrgCalculateUV3DCommand {
public:
    GrgCalculateUV3DCommand() = default;
    ~GrgCalculateUV3DCommand();
    GrgCalculateUV3DCommand(const GrgCalculateUV3DCommand&) = delete;
    GrgCalculateUV3DCommand& operator=(const GrgCalculateUV3DCommand&) = delete;

    // 0 (also when no curve came back); 1 no settings; 11 the image failed.
    int32_t Execute();
    // The result, handed over.
    NW_CURVE* TakeResult();

    const NF_SURFACE* m_pzSurface = nullptr; // borrowed
    const NW_CURVE* m_pzUvCurve = nullptr;   // borrowed
    NW_CURVE* m_pzResult = nullptr;
    const UV3DCalculatorSettings* m_pzConfig = nullptr;
};

#endif
