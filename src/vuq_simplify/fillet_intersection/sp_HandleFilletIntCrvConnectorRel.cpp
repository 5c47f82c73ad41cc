/*
 * Makes and reads the objects that tie a curve end to a connector. Creation hangs a new relation
 * on both the curve and the connector, and stores only the end in the relation itself. Reading
 * therefore finds the curve and the connector by searching the attributes related to the relation,
 * and insists on exactly one of each.
 */
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnectorRel.h"

#include "vuq_simplify/fillet_intersection/st_FilletIntCrvAttrSupport.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/qox3_interface/q3_Navigation.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstdint>

namespace {

const char* const KEY_START_OR_END = "$StartOrEnd";

// The one attribute of the type related to the relation; false when the
// look-up failed.
bool st_OneRelated(mox::KxmAttribute* pzRel, int iType, int* pnFound, mox::KxmAttribute** ppzFound)
{
    // The result separates two kinds of trouble: a failed look-up returns false, while a wrong
    // number is left to the caller's check. With two matches, for instance, the count is 2, the
    // pointer null and the result true.
    int n = 0;
    mox::KxmAttribute** apz = nullptr;
    if (q3_GetElementAllRelatedAttributeOfType(pzRel, iType, &n, &apz) != 0)
        return false;
    *pnFound = n;
    *ppzFound = n == 1 && apz != nullptr ? apz[0] : nullptr;
    void* pv = apz;
    ax_free(&pv);
    return true;
}

} // namespace

int sp_CreateFilletIntCrvConnectorRel(mox::KxmAttribute* pzIntCrv, int iStartOrEnd, mox::KxmAttribute* pzCon,
                                      mox::KxmAttribute** ppzRel)
{
    static const char* const acName = "sp_CreateFilletIntCrvConnectorRel";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzIntCrv != 0 && pzCon != 0);
        if (ppzRel != nullptr)
            *ppzRel = nullptr;
        // The end picks the property on the curve, and that property is what limits each end to
        // one relation.
        const char* const acKey = iStartOrEnd == SP_INT_CRV_END_START ? "$StartConnectorRel" : "$EndConnectorRel";
        // Checked before the relation exists, so a refused end leaves nothing.
        const size_t iNumExistingRel = sp_fic::ElementsOf(pzIntCrv, acKey).size();
        AX_CHECK(iNumExistingRel == 0);
        // The owner is taken from the curve, so the relation lives under the same body as the
        // curve it serves.
        const sp_fic::AttrPtr pzRel =
            sp_fic::NewAttr(sp_fic::LegacyOwnerOf(pzIntCrv), SP_ATTR_FILLET_INT_CRV_CONNECTOR_REL);
        // Covers the three writes below: if one raises, the relation is not left behind half tied.
        sp_fic::NewAttrGuard zGuard(pzRel.Get());
        pzIntCrv->InsertElementProperty(acKey, pzRel);
        pzCon->InsertElementProperty("$Relation", pzRel);
        pzRel->SetIntegerProperty(KEY_START_OR_END, static_cast<int32_t>(iStartOrEnd));
        mox::KxmAttribute* pzMade = zGuard.Release();
        if (ppzRel != nullptr)
            *ppzRel = pzMade;
        return 0;
    });
}

int sp_GetFilletIntCrvConnectorRelInfo(mox::KxmAttribute* pzRel, mox::KxmAttribute** ppzCon, int* piStartOrEnd,
                                       mox::KxmAttribute** ppzIntCrv)
{
    static const char* const acName = "sp_GetFilletIntCrvConnectorRelInfo";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzRel != 0);
        if (ppzCon != nullptr) {
            *ppzCon = nullptr;
            int iNumConnector = 0;
            if (!st_OneRelated(pzRel, SP_ATTR_FILLET_INT_CRV_CONNECTOR, &iNumConnector, ppzCon))
                return ax_Fail(acName, 11, "q3_GetElementAllRelatedAttributeOfType");
            // Relies on a relation being listed by one connector. While
            // sp_MergeFilletIntCrvConnectors is moving relations, two connectors list the same
            // one, and this would raise with 99 rather than return 11.
            AX_CHECK(iNumConnector==1);
        }
        if (piStartOrEnd != nullptr) {
            int32_t i = 0;
            // Outputs are filled one after another, so a connector read above stays set when this
            // fails.
            if (!pzRel->GetIntegerProperty(KEY_START_OR_END, &i))
                return ax_Fail(acName, 12, KEY_START_OR_END);
            *piStartOrEnd = static_cast<int>(i);
        }
        if (ppzIntCrv != nullptr) {
            *ppzIntCrv = nullptr;
            int iNumIntCrv = 0;
            if (!st_OneRelated(pzRel, SP_ATTR_FILLET_INT_CRV, &iNumIntCrv, ppzIntCrv))
                return ax_Fail(acName, 11, "q3_GetElementAllRelatedAttributeOfType");
            AX_CHECK(iNumIntCrv==1);
        }
        return 0;
    });
}
