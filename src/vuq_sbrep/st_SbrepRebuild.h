// Private helper of the S-element geometry rebuilds: a new SGeometry of the
// wanted type is made and filled first, then linked in place of the old
// one, and only then is the old one deleted. A failure before the link
// deletes the new SGeometry again, so the holder keeps its old geometry.
#ifndef ST_SBREP_REBUILD_H
#define ST_SBREP_REBUILD_H

#include "vuq_sbrep/KsbSbrepAccessorUtil.h"
#include "vuq_sbrep/ax_HandleSGeometry.h"
#include "vuq_sbrep/st_SbrepGuard.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuException.h"

// fnFill(new SGeometry) raises on failure; fnBeforeLink() runs after the
// fill and before the link (the last step that may still fail cleanly).
template <class Fill, class BeforeLink>
void st_RebuildSGeometry(const char* acName, int eHolderKind, AX_ELEMENT* pzHolder, int eGeomType, Fill&& fnFill,
                         BeforeLink&& fnBeforeLink)
{
    using Util = vuq::KsbSbrepAccessorUtil;
    AX_ELEMENT* pzBody = Util::GetSbrepBody(pzHolder, eHolderKind);
    AX_ELEMENT* pzOld = Util::GetSbrepChild(pzHolder, AX_SBREP_KEY_SGEOMETRY, AX_SGEOMETRY);
    AX_ELEMENT* pzNew = nullptr;
    AX_SBREP_CALL("ax_CreateEmptySGeometry", ax_CreateEmptySGeometry(pzBody, eGeomType, &pzNew));
    try {
        fnFill(pzNew);
        fnBeforeLink();
        Util::SetSbrepChild(eHolderKind, pzHolder, AX_SBREP_KEY_SGEOMETRY, AX_SGEOMETRY, pzNew);
    } catch (...) {
        if (ax_DeleteSGeometry(&pzNew) != 0)
            ax_ErrorClear(acName, AX_SBREP_RC_FAILED, "ax_DeleteSGeometry", __FILE__, __LINE__);
        throw;
    }
    AX_SBREP_CALL("ax_DeleteSGeometry", ax_DeleteSGeometry(&pzOld));
}

template <class Fill>
void st_RebuildSGeometry(const char* acName, int eHolderKind, AX_ELEMENT* pzHolder, int eGeomType, Fill&& fnFill)
{
    st_RebuildSGeometry(acName, eHolderKind, pzHolder, eGeomType, fnFill, [] {});
}

#endif
