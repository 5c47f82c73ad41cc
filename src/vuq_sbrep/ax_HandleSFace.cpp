#include "vuq_sbrep/ax_HandleSFace.h"

#include "vuq_sbrep/KsbSbrepAccessorUtil.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/st_SbrepArray.h"
#include "vuq_sbrep/st_SbrepGuard.h"

#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/qox3_interface/q3_GetElementProperty.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/scope/KxmPropertyType.h"

using Util = vuq::KsbSbrepAccessorUtil;

int ax_CreateEmptySFace(AX_ELEMENT* pzBody, AX_ELEMENT** ppzSFace)
{
    return AX_SBREP_GUARD("ax_CreateEmptySFace", [&] {
        KXU_CHECK(ppzSFace != 0);
        *ppzSFace = Util::CreateSbrepSkeleton(pzBody, AX_SFACE);
        return AX_SBREP_RC_OK;
    });
}

int ax_DeleteSFace(int fKeepSGeometry, int fKeepSEdges, AX_ELEMENT** ppzSFace)
{
    return AX_SBREP_GUARD("ax_DeleteSFace", [&] {
        KXU_CHECK(ppzSFace != 0);
        if (*ppzSFace == nullptr)
            return AX_SBREP_RC_OK;
        Util::VerifyAttrType(*ppzSFace, AX_SFACE);
        if (fKeepSGeometry == 0)
            Util::DeleteSbrepChildSGeometry(*ppzSFace);
        st_SbrepBlock<AX_ELEMENT*> zSLoop;
        Util::GetSbrepAllChildren(*ppzSFace, AX_SBREP_KEY_SLOOP, AX_SLOOP, zSLoop.Count(), zSLoop.Out());
        for (int i = 0; i < zSLoop.Size(); ++i) {
            AX_ELEMENT* pzSLoop = zSLoop[i];
            AX_SBREP_CALL("ax_DeleteSLoop", ax_DeleteSLoop(1, fKeepSEdges, &pzSLoop));
        }
        AX_SBREP_CALL("ax_delatr", ax_delatr(ppzSFace));
        *ppzSFace = nullptr;
        return AX_SBREP_RC_OK;
    });
}

int ax_AddSFaceSLoop(AX_ELEMENT* pzSFace, AX_ELEMENT* pzSLoop)
{
    return AX_SBREP_GUARD("ax_AddSFaceSLoop", [&] {
        KXU_CHECK(pzSFace != 0);
        KXU_CHECK(pzSLoop != 0);
        AX_ELEMENT* pzBody = Util::GetSbrepBody(pzSFace, AX_SFACE);
        KXU_CHECK(pzBody == Util::GetSbrepBody( pzSLoop, AX_SLOOP ));
        AX_SBREP_CALL("q3_SetAttributeElementProperty",
                      q3_SetAttributeElementProperty(Util::GetQox3Attribute(pzSFace), mox::KXM_PROPTYPE_ELEMENT,
                                                     AX_SBREP_KEY_SLOOP, Util::GetQox3Attribute(pzSLoop)));
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSFaceAllSLoop(AX_ELEMENT* pzSFace, int* pnSLoop, AX_ELEMENT*** papzSLoop)
{
    return AX_SBREP_GUARD("ax_GetSFaceAllSLoop", [&] {
        Util::VerifyAttrType(pzSFace, AX_SFACE);
        Util::GetSbrepAllChildren(pzSFace, AX_SBREP_KEY_SLOOP, AX_SLOOP, pnSLoop, papzSLoop);
        return AX_SBREP_RC_OK;
    });
}
