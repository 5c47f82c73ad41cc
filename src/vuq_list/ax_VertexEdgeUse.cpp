/*
 * Three getters read a vertex-edge use through its handle, and they share one shape: a guard
 * around a lambda, then st_TVertexOf, then a single read of the use. st_TVertexOf turns the handle
 * into the KxmBrepTVertex, or pushes the error record through st_Fail, so a getter passes a
 * nonzero code on without pushing a second record. The caller's output is written only after the
 * checks have passed.
 */
#include "vuq_list/ax_VertexEdgeUse.h"

#include "vuq_list/ax_ElementType.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepTVertex.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// Hands back the code it records, so a check can log and leave in one return statement.
int st_Fail(const char* acName, int iCode, const char* acComment)
{
    ax_ErrorPush(acName, iCode, acComment, __FILE__, __LINE__);
    return iCode;
}

// The use behind the handle, after the argument checks of both getters.
int st_TVertexOf(const char* acName, AX_ELEMENT* pzVxe, const void* pOut, mox::KxmBrepTVertex** ppzTVertex)
{
    // The use is tested before the output, so a call with both null gives 1 and not 2.
    if (pzVxe == nullptr)
        return st_Fail(acName, 1, "NULL pointer");
    if (pOut == nullptr)
        return st_Fail(acName, 2, "NULL pointer");
    *ppzTVertex = pzVxe->m_eTypeSelf != AX_TYPE_VTXEDG
                      ? nullptr
                      : mox::MogDynamicCastImpl<mox::KxmBrepTVertex>(ax_HeaderOfHandle(pzVxe)->GetObject());
    // A wrong type tag and a failed cast both arrive here as null and give 3; the tag comes first,
    // so the object header is looked up only for a vertex-edge handle.
    if (*ppzTVertex == nullptr)
        return st_Fail(acName, 3, "Invalid Type");
    return 0;
}

} // namespace

int ax_GetVxeEdge(AX_ELEMENT* pzVxe, AX_ELEMENT** ppzEdge)
{
    return KXU_GUARD_RC("ax_GetVxeEdge", 99, [&] {
        mox::KxmBrepTVertex* pzTVertex = nullptr;
        const int iCode = st_TVertexOf("ax_GetVxeEdge", pzVxe, ppzEdge, &pzTVertex);
        if (iCode != 0)
            return iCode;
        // A use without an edge is no failure: the null edge becomes a null handle and the code is
        // 0.
        const mox::KxmSmartPtr<mox::KxmBrepEdge> pzEdge = pzTVertex->GetEdge();
        *ppzEdge = ax_HandleOfHeader(pzEdge.GetObjectHeader());
        return 0;
    });
}

int ax_GetVxeConnection(AX_ELEMENT* pzVxe, int* piConnection)
{
    return KXU_GUARD_RC("ax_GetVxeConnection", 99, [&] {
        mox::KxmBrepTVertex* pzTVertex = nullptr;
        const int iCode = st_TVertexOf("ax_GetVxeConnection", pzVxe, piConnection, &pzTVertex);
        if (iCode != 0)
            return iCode;
        *piConnection = pzTVertex->GetConnectionForVuqInternalUse();
        return 0;
    });
}

int ax_GetVxeDummy(AX_ELEMENT* pzVxe, int iIndex, int* piValue)
{
    const char* acName = "ax_GetVxeDummy";
    return KXU_GUARD_RC(acName, 99, [&] {
        mox::KxmBrepTVertex* pzTVertex = nullptr;
        const int iCode = st_TVertexOf(acName, pzVxe, piValue, &pzTVertex);
        if (iCode != 0)
            return iCode;
        // Tested after the handle, so a bad index on a null use gives 1. Code 3 also stands for
        // "Invalid Type"; only the record's text tells them apart.
        if (iIndex != 0 && iIndex != 1)
            return st_Fail(acName, 3, "Index is out of range");
        *piValue = pzTVertex->GetUserValueForVuqInternalUse(iIndex);
        return 0;
    });
}
