/*
 * Keeps one process-wide block of six integers behind a mutex, so that a whole-block copy can't
 * catch another thread's write half done. The setters check position or value before they take the
 * lock, and a refused call returns 1 and leaves the block as it was.
 */
#include "gr_geometry/routines/intersection/CurveIntersectionOptionBlock.h"

#include <mutex>

namespace {

std::mutex s_zLock;
CurveIntersectionOptions s_zBlock = {{1, 1, 1, 1, 0, 0}};
const CurveIntersectionOptions s_zDefaults = {{1, 1, 1, 1, 0, 0}};

} // namespace

CurveIntersectionOptions CurveIntersectionOptionBlock::Get()
{
    std::lock_guard<std::mutex> zLock(s_zLock);
    return s_zBlock;
}

int32_t CurveIntersectionOptionBlock::GetValue(int iPos)
{
    if (iPos < 0 || iPos >= GR_CURVE_INTERSECTION_OPTION_COUNT)
        return 0;
    std::lock_guard<std::mutex> zLock(s_zLock);
    return s_zBlock.aiValue[iPos];
}

int CurveIntersectionOptionBlock::SetValue(int iPos, int32_t iValue)
{
    // Position 4 is refused here because it has a limited range, which SetPosition4 checks before
    // it stores.
    if (iPos < 0 || iPos >= GR_CURVE_INTERSECTION_OPTION_COUNT || iPos == 4)
        return 1;
    std::lock_guard<std::mutex> zLock(s_zLock);
    s_zBlock.aiValue[iPos] = iValue;
    return 0;
}

int CurveIntersectionOptionBlock::SetPosition4(int32_t iValue)
{
    if (iValue < 0 || iValue > 2)
        return 1;
    std::lock_guard<std::mutex> zLock(s_zLock);
    s_zBlock.aiValue[4] = iValue;
    return 0;
}

void CurveIntersectionOptionBlock::Restore(const CurveIntersectionOptions& zSaved)
{
    std::lock_guard<std::mutex> zLock(s_zLock);
    s_zBlock = zSaved;
}

const CurveIntersectionOptions& CurveIntersectionOptionBlock::Defaults()
{
    return s_zDefaults;
}

const CurveIntersectionOptions* CurveIntersectionOptionBlock::Address()
{
    return &s_zBlock;
}
