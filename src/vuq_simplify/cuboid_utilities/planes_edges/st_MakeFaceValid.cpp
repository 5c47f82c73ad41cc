#include "vuq_simplify/cuboid_utilities/planes_edges/st_MakeFaceValid.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_uv/ax_AdjustLoopDirection.h"
#include "vuq_uv/loop_face/ax_ClassifyLoopsInFace.h"

namespace {
// The face's normal is the plane's: its uses keep their directions.
constexpr int ST_LOOPDIR_KEEP_TFACE = 2;
} // namespace

int st_MakeFaceValid(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("st_MakeFaceValid", 99, [&] {
        AX_CHECK(pzFace);
        if (ax_ClassifyLoopsInFace(pzFace, nullptr, nullptr, nullptr, nullptr) != 0)
            AX_RAISE("ax_ClassifyLoopsInFace");
        if (ax_AdjustLoopDirection(pzFace, ST_LOOPDIR_KEEP_TFACE, nullptr) != 0)
            AX_RAISE("ax_AdjustLoopDirection");
        return 0;
    });
}
