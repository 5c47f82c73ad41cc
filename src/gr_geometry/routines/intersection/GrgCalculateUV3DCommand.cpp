/*
 * Runs uvUv3dc for one uv curve on its surface with borrowed inputs and settings; the command owns
 * the curve it gets until TakeResult hands it over, and the destructor frees one nobody took.
 */
#include "gr_geometry/routines/intersection/GrgCalculateUV3DCommand.h"

#include "gr_geometry/routines/intersection/gr_ErrorPush.h"

#include "nurbs/uv/uvUv3dc.h"
#include "nurbs/zb/zb_record.h"

GrgCalculateUV3DCommand::~GrgCalculateUV3DCommand()
{
    nwFreNbs(&m_pzResult);
}

NW_CURVE* GrgCalculateUV3DCommand::TakeResult()
{
    NW_CURVE* p = m_pzResult;
    // Without this the destructor would free a curve the caller now owns.
    m_pzResult = nullptr;
    return p;
}

int32_t GrgCalculateUV3DCommand::Execute()
{
    static const char* const NAME = "GrgCalculateUV3DCommand::Execute";
    if (m_pzConfig == nullptr) {
        gr_ErrorPush(NAME, 1, "m_pzConfig is not set", __FILE__, __LINE__);
        return 1;
    }
    if (m_pzUvCurve == nullptr)
        return 0;
    // Releases the curve of an earlier run before uvUv3dc writes the pointer again.
    nwFreNbs(&m_pzResult);
    const double adPair[2] = {m_pzConfig->adTol[0], m_pzConfig->adTol[1]};
    if (uvUv3dc(adPair, m_pzConfig->dTol, m_pzSurface, m_pzUvCurve, m_pzConfig->iMode, &m_pzResult) != 0) {
        nwFreNbs(&m_pzResult);
        gr_ErrorPush(NAME, 11, "uvUv3dc", __FILE__, __LINE__);
        return 11;
    }
    if (m_pzResult == nullptr)
        gr_ErrorClear(NAME, 0, "failed to create UV3D curve", __FILE__, __LINE__);
    return 0;
}
