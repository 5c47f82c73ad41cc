/*
 * Stores connectors as body attributes that form a small graph: a connector names its vertex and
 * its relations, and the curves ending there are reached only through those relations.
 * sp_GetFilletIntCrvConnectorInfo is the common reader behind attaching, deleting, merging and the
 * curve look-up, while sp_GetFilletIntCrvConnectorFromVertex goes the other way, from a vertex
 * back to the attribute that names it. Creating and attaching both ask that look-up first, because
 * a vertex may have one connector at most. Merging moves the links over before it deletes the
 * absorbed connector.
 */
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnector.h"

#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnectorRel.h"
#include "vuq_simplify/fillet_intersection/st_FilletIntCrvAttrSupport.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_element/brep_edit/body_marks/ax_mrrkdx.h"
#include "vuq_element/qox3_interface/q3_Navigation.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

const char* const KEY_COORDINATES = "$Coordinates";
const char* const KEY_VERTEX = "$Vertex";
// sp_CreateFilletIntCrvConnectorRel writes this property with its own literal, so the two
// spellings must change together.
const char* const KEY_RELATION = "$Relation";

} // namespace

int sp_CreateFilletIntCrvConnector(AX_ELEMENT* pzBody, const double adCod[3], AX_ELEMENT* pzVertex,
                                   mox::KxmAttribute** ppzCon)
{
    static const char* const acName = "sp_CreateFilletIntCrvConnector";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(adCod != 0);
        AX_CHECK(ppzCon != 0);
        *ppzCon = nullptr;
        // A vertex that is already connected ends the call here: adCod is then ignored and pzBody
        // is not looked at. Without this step a second connector would name the vertex, and every
        // later look-up from that vertex would raise.
        if (pzVertex != nullptr) {
            mox::KxmAttribute* pzExisting = nullptr;
            if (sp_GetFilletIntCrvConnectorFromVertex(pzVertex, &pzExisting) != 0)
                AX_RAISE("sp_GetFilletIntCrvConnectorFromVertex");
            if (pzExisting != nullptr) {
                *ppzCon = pzExisting;
                return 0;
            }
        }
        // Everything fallible about the vertex comes before the connector.
        sp_fic::ElemPtr pzVertexElem;
        if (pzVertex != nullptr)
            pzVertexElem = sp_fic::ElementForProperty(pzVertex);
        const sp_fic::AttrPtr pzCon = sp_fic::NewAttr(pzBody, SP_ATTR_FILLET_INT_CRV_CONNECTOR);
        // Holds the new connector until Release, so an exception from one of the property calls
        // below does not leave a half-filled attribute under the body.
        sp_fic::NewAttrGuard zGuard(pzCon.Get());
        pzCon->SetFloatingPoint3Property(KEY_COORDINATES, adCod, mox::KxmEnumPropertyType(SP_PROPTYPE_COORDINATES));
        if (!pzVertexElem.IsNull())
            pzCon->InsertElementProperty(KEY_VERTEX, pzVertexElem);
        *ppzCon = zGuard.Release();
        return 0;
    });
}

int sp_AttachVertex2FilletIntCrvConnector(mox::KxmAttribute* pzCon, AX_ELEMENT* pzVertex)
{
    static const char* const acName = "sp_AttachVertex2FilletIntCrvConnector";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzCon != 0 && pzVertex != 0);
        AX_ELEMENT* pzLinkedVertex = nullptr;
        if (sp_GetFilletIntCrvConnectorInfo(pzCon, nullptr, &pzLinkedVertex, nullptr, nullptr) != 0)
            return ax_Fail(acName, 1, "sp_GetFilletIntCrvConnectorInfo");
        // Any linked vertex refuses the call, even when it is the same one as pzVertex.
        AX_CHECK(!pzLinkedVertex);
        mox::KxmAttribute* pzOther = nullptr;
        if (sp_GetFilletIntCrvConnectorFromVertex(pzVertex, &pzOther) != 0)
            return ax_Fail(acName, 11, "sp_GetFilletIntCrvConnectorFromVertex");
        if (pzOther != nullptr) {
            // pzCon has no vertex at this point, so the merge simply takes pzVertex over together
            // with the other connector's relations; no two vertices have to be joined. The other
            // connector is gone afterwards.
            if (sp_MergeFilletIntCrvConnectors(pzCon, &pzOther) != 0)
                return ax_Fail(acName, 12, "sp_MergeFilletIntCrvConnectors");
            return 0;
        }
        pzCon->InsertElementProperty(KEY_VERTEX, sp_fic::ElementForProperty(pzVertex));
        return 0;
    });
}

int sp_DeleteFilletIntCrvConnector(mox::KxmAttribute** ppzCon)
{
    static const char* const acName = "sp_DeleteFilletIntCrvConnector";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(ppzCon != 0);
        AX_CHECK(*ppzCon != 0);
        int nRel = 0;
        // Only the count is asked for, so there is no array to free.
        if (sp_GetFilletIntCrvConnectorInfo(*ppzCon, nullptr, nullptr, &nRel, nullptr) != 0)
            AX_RAISE("sp_GetFilletIntCrvConnectorInfo");
        // A relation finds its connector only through the connector's link to it. Deleting the
        // connector earlier would leave relations for which sp_GetFilletIntCrvConnectorRelInfo
        // counts no connector and raises.
        if (nRel > 0)
            return -1;
        sp_fic::DeleteAttr(*ppzCon);
        *ppzCon = nullptr;
        return 0;
    });
}

int sp_GetAllFilletIntCrvConnectorInBody(AX_ELEMENT* pzBody, int* piNumIntCrvCon, mox::KxmAttribute*** papzCon)
{
    static const char* const acName = "sp_GetAllFilletIntCrvConnectorInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(piNumIntCrvCon != 0);
        *piNumIntCrvCon = 0;
        // Both outputs are reset before the owner is looked up, and the count is written last, so
        // after a failed look-up or allocation the caller sees a count of 0.
        if (papzCon != nullptr)
            *papzCon = nullptr;
        mox::KxmSmartPtr<mox::KxmElementOwner> pzOwner;
        if (ax_GetAttrOwnerQox3AttributeOwner(pzBody, &pzOwner) != 0 || pzOwner.IsNull())
            AX_RAISE("ax_GetAttrOwnerQox3AttributeOwner");
        std::vector<sp_fic::AttrPtr> v;
        pzOwner->GetAllAttributeOfType(SP_ATTR_FILLET_INT_CRV_CONNECTOR, &v);
        if (papzCon != nullptr && !sp_fic::HandOutAttrs(v, papzCon))
            AX_RAISE("ax_calloc");
        *piNumIntCrvCon = static_cast<int>(v.size());
        return 0;
    });
}

int sp_GetFilletIntCrvConnectorFromVertex(AX_ELEMENT* pzVertex, mox::KxmAttribute** ppzConnector)
{
    static const char* const acName = "sp_GetFilletIntCrvConnectorFromVertex";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(ppzConnector != 0);
        *ppzConnector = nullptr;
        mox::KxmElement* pzElem = nullptr;
        if (q3_GetElementFromBrepElement(pzVertex, 1, &pzElem) != 0 || pzElem == nullptr)
            return ax_Fail(acName, 11, "q3_GetElementFromBrepElement");
        // The vertex stores nothing about connectors itself; the search runs over the attributes
        // related to its element, which is how the "$Vertex" link is followed backwards.
        int iNumAttr = 0;
        mox::KxmAttribute** apzAttr = nullptr;
        if (q3_GetElementAllRelatedAttributeOfType(pzElem, SP_ATTR_FILLET_INT_CRV_CONNECTOR, &iNumAttr, &apzAttr) !=
            0)
            return ax_Fail(acName, 12, "q3_GetElementAllRelatedAttributeOfType");
        // The pointer is copied out before the array is freed. Two or more hits give null here and
        // are refused below.
        mox::KxmAttribute* pzFound = iNumAttr == 1 && apzAttr != nullptr ? apzAttr[0] : nullptr;
        void* pv = apzAttr;
        ax_free(&pv);
        // Checked only after the array is freed, since a raise leaves the function at once. One
        // vertex with two connectors breaks the rule that creating and attaching keep; the caller
        // gets 99 and a null connector.
        AX_CHECK(iNumAttr < 2);
        *ppzConnector = pzFound;
        return 0;
    });
}

int sp_GetFilletIntCrvConnectorInfo(mox::KxmAttribute* pzCon, double adCod[3], AX_ELEMENT** ppzVertex, int* pnRel,
                                    mox::KxmAttribute*** papzRel)
{
    static const char* const acName = "sp_GetFilletIntCrvConnectorInfo";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzCon != 0);
        // The optional outputs are cleared before anything is read, so an early failure leaves
        // null and 0 in them; adCod is not cleared.
        if (ppzVertex != nullptr)
            *ppzVertex = nullptr;
        if (pnRel != nullptr)
            *pnRel = 0;
        // papzRel given without pnRel is ignored altogether and not even set to null, since the
        // caller would have no length for it.
        if (pnRel != nullptr && papzRel != nullptr)
            *papzRel = nullptr;
        if (adCod != nullptr && !pzCon->GetFloatingPoint3Property(KEY_COORDINATES, adCod))
            return ax_Fail(acName, 11, KEY_COORDINATES);
        if (ppzVertex != nullptr && !sp_fic::OneLegacyElementOf(pzCon, KEY_VERTEX, ppzVertex))
            return ax_Fail(acName, 12, "q3_GetElementQox2Element");
        if (pnRel != nullptr) {
            // The count is set before the array is allocated, so on return code 13 it already
            // holds the true number of relations.
            const std::vector<sp_fic::AttrPtr> v = sp_fic::AttrsOf(pzCon, KEY_RELATION);
            *pnRel = static_cast<int>(v.size());
            if (papzRel != nullptr && !sp_fic::HandOutAttrs(v, papzRel))
                return ax_Fail(acName, 13, "ax_calloc");
        }
        return 0;
    });
}

int sp_GetFilletIntCrvsFromConnector(mox::KxmAttribute* pzCon, int* pnIntCrv, mox::KxmAttribute*** papzIntCrv)
{
    static const char* const acName = "sp_GetFilletIntCrvsFromConnector";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pnIntCrv != 0);
        *pnIntCrv = 0;
        if (papzIntCrv != nullptr)
            *papzIntCrv = nullptr;
        int nRel = 0;
        mox::KxmAttribute** apzRel = nullptr;
        if (sp_GetFilletIntCrvConnectorInfo(pzCon, nullptr, nullptr, &nRel, &apzRel) != 0)
            return ax_Fail(acName, 11, "sp_GetFilletIntCrvConnectorInfo");
        // Copies the relation pointers; a null array gives an empty range whatever nRel says.
        // Thanks to the copy the array can be freed at once, and the early returns in the loop
        // below have nothing to release.
        std::vector<mox::KxmAttribute*> vRel(apzRel, apzRel + (apzRel != nullptr ? nRel : 0));
        void* pv = apzRel;
        ax_free(&pv);
        // Without relations the array stays null and the call still succeeds with a count of 0.
        if (nRel > 0 && papzIntCrv != nullptr) {
            std::vector<mox::KxmAttribute*> vCrv;
            for (mox::KxmAttribute* pzRel : vRel) {
                mox::KxmAttribute* pzCrv = nullptr;
                // Only the curve is asked for. A relation that does not belong to exactly one
                // curve raises inside this call, which shows up here as a non-zero code and
                // becomes 13.
                if (sp_GetFilletIntCrvConnectorRelInfo(pzRel, nullptr, nullptr, &pzCrv) != 0)
                    return ax_Fail(acName, 13, "sp_GetFilletIntCrvConnectorRelInfo");
                vCrv.push_back(pzCrv);
            }
            // The count is written after this succeeds, so unlike in
            // sp_GetFilletIntCrvConnectorInfo it stays 0 when the allocation fails.
            if (!sp_fic::HandOut(vCrv, papzIntCrv))
                return ax_Fail(acName, 12, "ax_calloc");
        }
        *pnIntCrv = nRel;
        return 0;
    });
}

int sp_MergeFilletIntCrvConnectors(mox::KxmAttribute* pzCon, mox::KxmAttribute** ppzConDelete)
{
    static const char* const acName = "sp_MergeFilletIntCrvConnectors";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(ppzConDelete);
        AX_CHECK(pzCon != 0 && *ppzConDelete != 0);
        // Merging a connector into itself is a successful no-op that leaves the pointer set; going
        // on would delete the connector the caller wants to keep.
        if (*ppzConDelete == pzCon)
            return 0;
        AX_ELEMENT* pzVertexDelete = nullptr;
        int nRel = 0;
        mox::KxmAttribute** apzRel = nullptr;
        if (sp_GetFilletIntCrvConnectorInfo(*ppzConDelete, nullptr, &pzVertexDelete, &nRel, &apzRel) != 0)
            return ax_Fail(acName, 11, "sp_GetFilletIntCrvConnectorInfo");
        std::vector<sp_fic::AttrPtr> vRel;
        // The relations are taken into handles first, so the array can be freed before the returns
        // further down.
        for (int i = 0; i < nRel && apzRel != nullptr; ++i)
            vRel.emplace_back(apzRel[i]);
        void* pv = apzRel;
        ax_free(&pv);
        if (pzVertexDelete != nullptr) {
            AX_ELEMENT* pzVertexKept = nullptr;
            if (sp_GetFilletIntCrvConnectorInfo(pzCon, nullptr, &pzVertexKept, nullptr, nullptr) != 0)
                return ax_Fail(acName, 12, "sp_GetFilletIntCrvConnectorInfo");
            // When both connectors name the same vertex, or the absorbed one names none, the kept
            // connector's link stays as it is.
            if (pzVertexKept != pzVertexDelete) {
                // Despite its name, pzVertexDelete is the vertex that stays; the kept connector's
                // own vertex is merged into it. If the kept connector has no vertex, the merge is
                // skipped and only the link is written.
                if (pzVertexKept != nullptr && ax_mrrkdx(pzVertexDelete, &pzVertexKept) != 0)
                    return ax_Fail(acName, 13, "ax_mrrkdx");
                // The vertex merged away is gone: the kept connector names the
                // one that stays, and only that one.
                sp_fic::RemoveProperty(pzCon, KEY_VERTEX);
                // From here until the absorbed connector is deleted, two connectors name this
                // vertex, so sp_GetFilletIntCrvConnectorFromVertex must not be called on it in
                // between.
                pzCon->InsertElementProperty(KEY_VERTEX, sp_fic::ElementForProperty(pzVertexDelete));
            }
        }
        // A relation stores only its end, so moving it means listing it here; nothing in the
        // relation changes. The links are added before the delete, so a failure halfway leaves the
        // relations still held by the absorbed connector. They go behind the present ones: r3 here
        // and r1, r2 there give r3, r1, r2.
        for (const sp_fic::AttrPtr& pzRel : vRel)
            pzCon->InsertElementProperty(KEY_RELATION, pzRel);
        sp_fic::DeleteAttr(*ppzConDelete);
        *ppzConDelete = nullptr;
        return 0;
    });
}

int sp_UpdateFilletIntCrvConnectorCod(mox::KxmAttribute* pzCon, const double adCod[3])
{
    static const char* const acName = "sp_UpdateFilletIntCrvConnectorCod";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzCon != 0 && adCod != 0);
        // The old point is removed first and the new one set with the same property type as at
        // creation. Vertex and relations are untouched, and the curves ending here are not
        // refitted.
        sp_fic::RemoveProperty(pzCon, KEY_COORDINATES);
        pzCon->SetFloatingPoint3Property(KEY_COORDINATES, adCod, mox::KxmEnumPropertyType(SP_PROPTYPE_COORDINATES));
        return 0;
    });
}
