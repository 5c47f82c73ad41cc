#include "vuq_cleaner/model_cleanup/model_wrappers/ax_ModifyBadUvGeometry.h"

#include "vuq_cleaner/face_surface_repair/ax_CleanUvShapeInBody.h"

#include "nurbs/uv/uv_SetOption.h"

namespace {

// All three kinds of repair, without the check records.
const int ST_ALL_KINDS = 7;

// The two flags as they were, put back on every way out.
class StUvFlagsScope {
public:
    StUvFlagsScope() : m_iParamMethod(uvGetParamMethodFlag()), m_iPassPoint(uvGetPassPointModeFlag())
    {
        uvSetParamMethodFlag(1);
        uvSetPassPointModeFlag(1);
    }
    ~StUvFlagsScope()
    {
        uvSetParamMethodFlag(m_iParamMethod);
        uvSetPassPointModeFlag(m_iPassPoint);
    }
    StUvFlagsScope(const StUvFlagsScope&) = delete;
    StUvFlagsScope& operator=(const StUvFlagsScope&) = delete;

private:
    int m_iParamMethod;
    int m_iPassPoint;
};

}  // namespace

int ax_ModifyBadUvGeometry(AX_ELEMENT* pzUvc, int* pbModified)
{
    const StUvFlagsScope zFlags;
    return st_ModifyBadUvGeometry(pzUvc, ST_ALL_KINDS, 0, pbModified);
}
