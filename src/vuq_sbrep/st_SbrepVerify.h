// Private checks of the S-brep construction in the throwing style of the
// object model: they log under their own name and raise on.
#ifndef ST_SBREP_VERIFY_H
#define ST_SBREP_VERIFY_H

#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSVertex.h"
#include "vuq_sbrep/st_SbrepGuard.h"

#include "mox_utility/base/KxuGuard.h"

// The SEdge's type ("$Type", not its SGeometry's) is the expected one.
inline void st_VerifySEdgeGeometryType(AX_ELEMENT* pzSEdge, int eExpected)
{
    KXU_GUARD("st_VerifySEdgeGeometryType", [&] {
        int eActual = AX_SEDGE_TYPE_NONE;
        AX_SBREP_CALL("ax_GetSEdgeType", ax_GetSEdgeType(pzSEdge, &eActual));
        KXU_CHECK(eActual == eExpected);
    });
}

// The SVertex's SGeometry type is the expected one.
inline void st_VerifySVertexGeometryType(AX_ELEMENT* pzSVertex, int eExpected)
{
    KXU_GUARD("st_VerifySVertexGeometryType", [&] {
        int eActual = AX_SGEOM_TYPE_NONE;
        AX_SBREP_CALL("ax_GetSVertexGeometryType", ax_GetSVertexGeometryType(pzSVertex, &eActual));
        KXU_CHECK(eActual == eExpected);
    });
}

#endif
