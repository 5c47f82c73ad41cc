/*
 * Gives an edge its missing start and end vertices, by element pointer or by id. The id form looks
 * up the three ids, stops at the first failing lookup and then calls the pointer form. That one
 * checks the edge and the vertices first, then fills the start before the end through
 * st_AttachEnd, whose raises the guard turns into 99.
 */
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"

#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_polygon/ax_LockElement.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmBrepEdge;
using mox::KxmBrepVertex;
using mox::KxmSmartPtr;

namespace {

enum : int { AX_ATTACH_FAILED = 99 };

void st_AttachEnd(const KxmSmartPtr<KxmBrepEdge>& pzEdge, AX_ELEMENT* pzVertex, bool bStart)
{
    // An end that is taken is left alone without an error, so attaching twice changes nothing.
    if (pzVertex == nullptr || (bStart ? pzEdge->IsSetStartVertex() : pzEdge->IsSetEndVertex()))
        return;
    KxmSmartPtr<KxmBrepVertex> pz = vuq::st_BrepOrRaise<KxmBrepVertex>(pzVertex, "pzVertex is not a vertex");
    // Done while pz still holds the vertex, so leaving the scope cannot be what deletes it.
    if (pz->IsIsolatedVertex())
        pz->RemoveFromOwnerCompRepScope();
    if (bStart)
        pzEdge->SetStartVertex(pz);
    else
        pzEdge->SetEndVertex(pz);
    // Its first use holds it now: the pin of the vertex alone goes.
    if (pz->GetTVertexList().GetSize() == 1 && ax_UnlockElement(pz) != 0)
        AX_RAISE("ax_UnlockElement");
}

} // namespace

int ax_AttachVertexToEdge(AX_ELEMENT* pzEdge, AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd)
{
    return KXU_GUARD_RC("ax_AttachVertexToEdge", static_cast<int>(AX_ATTACH_FAILED), [&] {
        KxmSmartPtr<KxmBrepEdge> pz = vuq::st_BrepOrRaise<KxmBrepEdge>(pzEdge, "pzEdge is not an edge");
        // Both vertices are checked before either end changes.
        if (pzStart != nullptr)
            vuq::st_BrepOrRaise<KxmBrepVertex>(pzStart, "pzStart is not a vertex");
        if (pzEnd != nullptr)
            vuq::st_BrepOrRaise<KxmBrepVertex>(pzEnd, "pzEnd is not a vertex");
        // Nothing undoes the start when the end raises afterwards, which is why the kinds are
        // checked beforehand.
        st_AttachEnd(pz, pzStart, true);
        st_AttachEnd(pz, pzEnd, false);
        return 0;
    });
}

int ax_ategvx(int iEdgeId, int iStartId, int iEndId)
{
    static const char* const acName = "ax_ategvx";
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    int iRc = ax_ckegid(iEdgeId, &pzEdge);
    if (iRc == 0)
        iRc = ax_ckvxid(iStartId, &pzStart);
    if (iRc == 0)
        iRc = ax_ckvxid(iEndId, &pzEnd);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_ckvxid");
    iRc = ax_AttachVertexToEdge(pzEdge, pzStart, pzEnd);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_AttachVertexToEdge");
    return 0;
}
