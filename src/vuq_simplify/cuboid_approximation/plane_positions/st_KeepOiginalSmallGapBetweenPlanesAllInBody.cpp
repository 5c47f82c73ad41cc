#include "vuq_simplify/cuboid_approximation/plane_positions/st_KeepOiginalSmallGapBetweenPlanesAllInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_KeepOiginalSmallGapBetweenPlanesByDividingPlanesAllInBody.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_KeepOiginalSmallGapBetweenPlanesBySlidingPlanesAllInBody.h"

namespace {

// Makes the remembered body current again on every way out.
class StRestoreCurrentBody {
public:
    explicit StRestoreCurrentBody(_AX_BODY* pzBody) : m_pzBody(pzBody) {}
    StRestoreCurrentBody(const StRestoreCurrentBody&) = delete;
    StRestoreCurrentBody& operator=(const StRestoreCurrentBody&) = delete;
    ~StRestoreCurrentBody() { (void)ax_SetCurrentBody(m_pzBody); }

private:
    _AX_BODY* m_pzBody;
};

} // namespace

int st_KeepOiginalSmallGapBetweenPlanesAllInBody(_AX_BODY* pzBody, _AX_BODY* pzApxBody,
                                                 const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                                 const ST_FILLET_RELATION_MAP* pmapFillet, bool bDivide)
{
    return KXU_GUARD_RC("st_KeepOiginalSmallGapBetweenPlanesAllInBody", 99, [&] {
        AX_CHECK(pzBody != nullptr && pzApxBody != nullptr && pzOpt != nullptr);
        if (bDivide) {
            _AX_BODY* pzCurrent = nullptr;
            if (ax_GetCurrentBody(&pzCurrent) != 0)
                AX_RAISE("ax_GetCurrentBody");
            StRestoreCurrentBody zRestore(pzCurrent);
            if (ax_SetCurrentBody(pzBody) != 0)
                AX_RAISE("ax_SetCurrentBody");
            if (st_KeepOiginalSmallGapBetweenPlanesByDividingPlanesAllInBody(pzBody, pzApxBody, pzOpt, pmapFillet) != 0)
                AX_RAISE("st_KeepOiginalSmallGapBetweenPlanesByDividingPlanesAllInBody");
        }
        if (st_KeepOiginalSmallGapBetweenPlanesBySlidingPlanesAllInBody(pzBody, pzApxBody, pzOpt) != 0)
            AX_RAISE("st_KeepOiginalSmallGapBetweenPlanesBySlidingPlanesAllInBody");
        return 0;
    });
}
