/*
 * Creates, reads, rewrites and deletes SGeometry attributes, passing most of the storage work to
 * KsbSbrepAccessorUtil. Each public function runs its body as a lambda inside AX_SBREP_GUARD, so a
 * failed check or a raise further down ends as a return code logged under that function's name.
 * The stored type steers the content: ax_CreateEmptySGeometry writes it through
 * ax_ResetSGeometryBrep, and the content readers and writers compare it before they do their work.
 * A caller who wants another sort of content must reset to the new type first and then call the
 * matching writer.
 */
#include "vuq_sbrep/ax_HandleSGeometry.h"

#include "vuq_sbrep/KsbSbrepAccessorUtil.h"
#include "vuq_sbrep/st_SbrepArray.h"
#include "vuq_sbrep/st_SbrepGuard.h"

#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/qox3_interface/q3_GetElementProperty.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/scope/KxmPropertyType.h"

#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_record.h"

using Util = vuq::KsbSbrepAccessorUtil;

namespace {

// The SGeometry's attribute object after the kind check.
mox::KxmAttribute* st_SGeometry(AX_ELEMENT* pzSGeometry)
{
    return Util::GetQox3Attribute(pzSGeometry, AX_SGEOMETRY);
}

// The kind check and the type check of a content function.
void st_VerifyContent(AX_ELEMENT* pzSGeometry, int eType)
{
    // The kind comes first, because a type can only be expected on an SGeometry. The two checks
    // fail with different texts, which tells a wrong element from a wrong type in the log.
    Util::VerifyAttrType(pzSGeometry, AX_SGEOMETRY);
    Util::VerifySGeometryType(pzSGeometry, eType);
}

// Searches backwards for an element of kind eKind that links this SGeometry under
// AX_SBREP_KEY_SGEOMETRY. Finding none is a success with a null result. The output is written
// without a test, so callers must have checked ppzHolder.
int st_GetHolder(AX_ELEMENT* pzSGeometry, int eKind, AX_ELEMENT** ppzHolder)
{
    Util::VerifyAttrType(pzSGeometry, AX_SGEOMETRY);
    *ppzHolder = Util::GetSbrepParent(pzSGeometry, AX_SBREP_KEY_SGEOMETRY, eKind);
    return AX_SBREP_RC_OK;
}

} // namespace

int ax_CreateEmptySGeometry(AX_ELEMENT* pzBody, int eType, AX_ELEMENT** ppzSGeometry)
{
    static const char* const acName = "ax_CreateEmptySGeometry";
    return AX_SBREP_GUARD(acName, [&] {
        // Checked before anything is created, since a new SGeometry could not be handed out
        // without it.
        KXU_CHECK(ppzSGeometry != 0);
        AX_ELEMENT* pzNew = Util::CreateSbrepSkeleton(pzBody, AX_SGEOMETRY);
        // The public function is used because it reports failure as a code instead of raising,
        // which leaves room for the clean-up below. On a new skeleton its emptying steps have no
        // content to remove; the type is what matters.
        if (ax_ResetSGeometryBrep(pzNew, eType) != 0) {
            // An SGeometry without its type is of no use to anyone.
            if (ax_delatr(&pzNew) != 0)
                ax_ErrorClear(acName, AX_SBREP_RC_FAILED, "ax_delatr", __FILE__, __LINE__);
            // Raised after the deletion, because it leaves the lambda. A failed deletion is merely
            // logged, so the error raised still names the step that went wrong first.
            AX_RAISE("ax_ResetSGeometryBrep");
        }
        *ppzSGeometry = pzNew;
        return AX_SBREP_RC_OK;
    });
}

int ax_DeleteSGeometry(AX_ELEMENT** ppzSGeometry)
{
    return AX_SBREP_GUARD("ax_DeleteSGeometry", [&] {
        KXU_CHECK(ppzSGeometry != 0);
        // Tested ahead of the kind check, so a second deletion through the same handle succeeds:
        // the first call sets it to null and the second returns here.
        if (*ppzSGeometry == nullptr)
            return AX_SBREP_RC_OK;
        // Keeps ax_delatr from removing an attribute of another kind, such as an SFace passed by
        // mistake.
        Util::VerifyAttrType(*ppzSGeometry, AX_SGEOMETRY);
        AX_SBREP_CALL("ax_delatr", ax_delatr(ppzSGeometry));
        *ppzSGeometry = nullptr;
        return AX_SBREP_RC_OK;
    });
}

int ax_GetBodyAllSGeometry(AX_ELEMENT* pzOwner, int* pnSGeometry, AX_ELEMENT*** papzSGeometry)
{
    return AX_SBREP_GUARD("ax_GetBodyAllSGeometry",
                          [&] { return ax_GetAllAttributeTypeOwner(pzOwner, AX_SGEOMETRY, pnSGeometry, papzSGeometry); });
}

int ax_GetElementAllSGeometry(AX_ELEMENT* pzElement, int* pnSGeometry, AX_ELEMENT*** papzSGeometry)
{
    return AX_SBREP_GUARD("ax_GetElementAllSGeometry",
                          [&] { return ax_GetElmRelatedAttribute(pzElement, AX_SGEOMETRY, pnSGeometry, papzSGeometry); });
}

int ax_GetSGeometryType(AX_ELEMENT* pzSGeometry, int* peType)
{
    return AX_SBREP_GUARD("ax_GetSGeometryType", [&] {
        KXU_CHECK(peType != 0);
        // Read into a local first, so that a missing type leaves the caller's variable as it was.
        int eType = 0;
        AX_SBREP_CALL("q3_GetElementIntegerProperty",
                      q3_GetElementIntegerProperty(st_SGeometry(pzSGeometry), AX_SBREP_KEY_TYPE, &eType));
        *peType = eType;
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSGeometryBody(AX_ELEMENT* pzSGeometry, AX_ELEMENT** ppzBody)
{
    return AX_SBREP_GUARD("ax_GetSGeometryBody", [&] {
        KXU_CHECK(ppzBody != 0);
        *ppzBody = Util::GetSbrepBody(pzSGeometry, AX_SGEOMETRY);
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSGeometrySEdge(AX_ELEMENT* pzSGeometry, AX_ELEMENT** ppzSEdge)
{
    return AX_SBREP_GUARD("ax_GetSGeometrySEdge", [&] {
        // This test has to stay ahead of st_GetHolder, which writes through the pointer. The SFace
        // and SVertex getters below differ from this one in the kind they pass.
        KXU_CHECK(ppzSEdge != 0);
        return st_GetHolder(pzSGeometry, AX_SEDGE, ppzSEdge);
    });
}

int ax_GetSGeometrySFace(AX_ELEMENT* pzSGeometry, AX_ELEMENT** ppzSFace)
{
    return AX_SBREP_GUARD("ax_GetSGeometrySFace", [&] {
        KXU_CHECK(ppzSFace != 0);
        return st_GetHolder(pzSGeometry, AX_SFACE, ppzSFace);
    });
}

int ax_GetSGeometrySVertex(AX_ELEMENT* pzSGeometry, AX_ELEMENT** ppzSVertex)
{
    return AX_SBREP_GUARD("ax_GetSGeometrySVertex", [&] {
        KXU_CHECK(ppzSVertex != 0);
        return st_GetHolder(pzSGeometry, AX_SVERTEX, ppzSVertex);
    });
}

int ax_GetSGeometryVertex(AX_ELEMENT* pzSGeometry, AX_ELEMENT** ppzVertex)
{
    return AX_SBREP_GUARD("ax_GetSGeometryVertex", [&] {
        // The type is compared before the output pointer, so a wrong type is what gets reported
        // when both are bad. An SGeometry of the right type whose vertex was emptied gives null
        // and success.
        st_VerifyContent(pzSGeometry, AX_SGEOM_TYPE_VERTEX);
        KXU_CHECK(ppzVertex != 0);
        *ppzVertex = Util::GetSbrepChildVertex(pzSGeometry);
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSGeometryAllEdge(AX_ELEMENT* pzSGeometry, int* pnEdge, AX_ELEMENT*** papzEdge, int** paeEdgeDir,
                           double* pdStartParam, double* pdEndParam)
{
    return AX_SBREP_GUARD("ax_GetSGeometryAllEdge", [&] {
        st_VerifyContent(pzSGeometry, AX_SGEOM_TYPE_EDGE);
        KXU_CHECK(pnEdge != 0);
        // The parameters first: nothing is handed out before the last read.
        mox::KxmAttribute* pzAttr = st_SGeometry(pzSGeometry);
        double dStart = 0.0, dEnd = 0.0;
        // The result tells whether the parameter is stored. The zeros above are placeholders and
        // must not reach the caller when it is false.
        const bool bStart = pzAttr->GetFloatingPointProperty(AX_SBREP_KEY_START_PARAM, &dStart);
        const bool bEnd = pzAttr->GetFloatingPointProperty(AX_SBREP_KEY_END_PARAM, &dEnd);
        Util::GetSbrepChildEdge(pzSGeometry, pnEdge, papzEdge, paeEdgeDir);
        if (bStart && pdStartParam != nullptr)
            *pdStartParam = dStart;
        if (bEnd && pdEndParam != nullptr)
            *pdEndParam = dEnd;
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSGeometryAllFace(AX_ELEMENT* pzSGeometry, int* pnFace, AX_ELEMENT*** papzFace, int** paeFaceDir)
{
    return AX_SBREP_GUARD("ax_GetSGeometryAllFace", [&] {
        st_VerifyContent(pzSGeometry, AX_SGEOM_TYPE_FACE);
        KXU_CHECK(pnFace != 0);
        // Faces may come back in another order than they were written: face 3 with -1 and face 1
        // with 1 read as face 1, face 3 with 1, -1. Match faces and senses by index, not by the
        // order of the update.
        Util::GetSbrepChildFace(pzSGeometry, pnFace, papzFace, paeFaceDir);
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSGeometryAll3DCurve(AX_ELEMENT* pzSGeometry, int* pnNbc, NW_CURVE*** papzNbc, int** paeNbcDir)
{
    return AX_SBREP_GUARD("ax_GetSGeometryAll3DCurve", [&] {
        st_VerifyContent(pzSGeometry, AX_SGEOM_TYPE_3DCURVE);
        KXU_CHECK(pnNbc != 0);
        Util::GetSbrepChild3DCurve(pzSGeometry, pnNbc, papzNbc, paeNbcDir);
        return AX_SBREP_RC_OK;
    });
}

int ax_ResetSGeometryBrep(AX_ELEMENT* pzSGeometry, int eType)
{
    return AX_SBREP_GUARD("ax_ResetSGeometryBrep", [&] {
        // Also serves as the kind check, and so must precede the first emptying. The stored type
        // is not compared, because a new SGeometry has none yet.
        mox::KxmAttribute* pzAttr = st_SGeometry(pzSGeometry);
        // The Util calls are used directly, since the public writers would refuse content that
        // does not fit the stored type.
        Util::UpdateSbrepChildVertex(pzSGeometry, nullptr);
        Util::UpdateSbrepChildEdge(pzSGeometry, 0, nullptr, nullptr);
        Util::UpdateSbrepChildFace(pzSGeometry, 0, nullptr, nullptr);
        // Curves kept from type 3 are hidden by another type, and a later reset to type 3 makes
        // them readable again.
        AX_SBREP_CALL("q3_SetElementIntegerProperty",
                      q3_SetElementIntegerProperty(pzAttr, mox::KXM_PROPTYPE_INTEGER, AX_SBREP_KEY_TYPE, eType));
        return AX_SBREP_RC_OK;
    });
}

int ax_UpdateSGeometryBrepByVertex(AX_ELEMENT* pzSGeometry, AX_ELEMENT* pzVertex)
{
    return AX_SBREP_GUARD("ax_UpdateSGeometryBrepByVertex", [&] {
        st_VerifyContent(pzSGeometry, AX_SGEOM_TYPE_VERTEX);
        // A null vertex goes into the same call that the reset uses to empty the reference.
        Util::UpdateSbrepChildVertex(pzSGeometry, pzVertex);
        return AX_SBREP_RC_OK;
    });
}

int ax_UpdateSGeometryBrepByEdge(AX_ELEMENT* pzSGeometry, int nEdge, AX_ELEMENT* const* apzEdge,
                                 const int* aeEdgeDir, double dStartParam, double dEndParam)
{
    return AX_SBREP_GUARD("ax_UpdateSGeometryBrepByEdge", [&] {
        st_VerifyContent(pzSGeometry, AX_SGEOM_TYPE_EDGE);
        // Directions are stored as given, unlike those of the 3D curves, which are worked into the
        // geometry.
        Util::UpdateSbrepChildEdge(pzSGeometry, nEdge, apzEdge, aeEdgeDir);
        mox::KxmAttribute* pzAttr = st_SGeometry(pzSGeometry);
        // Written whatever the count is, so a call with no edges still replaces both parameters.
        pzAttr->SetFloatingPointProperty(AX_SBREP_KEY_START_PARAM, dStartParam);
        pzAttr->SetFloatingPointProperty(AX_SBREP_KEY_END_PARAM, dEndParam);
        return AX_SBREP_RC_OK;
    });
}

int ax_UpdateSGeometryBrepByFace(AX_ELEMENT* pzSGeometry, int nFace, AX_ELEMENT* const* apzFace,
                                 const int* aeFaceDir)
{
    return AX_SBREP_GUARD("ax_UpdateSGeometryBrepByFace", [&] {
        st_VerifyContent(pzSGeometry, AX_SGEOM_TYPE_FACE);
        Util::UpdateSbrepChildFace(pzSGeometry, nFace, apzFace, aeFaceDir);
        return AX_SBREP_RC_OK;
    });
}

int ax_UpdateSGeometryBrepBy3DCurve(AX_ELEMENT* pzSGeometry, int nNbc, const NW_CURVE* const* apzNbc,
                                    const int* aeNbcDir)
{
    return AX_SBREP_GUARD("ax_UpdateSGeometryBrepBy3DCurve", [&] {
        st_VerifyContent(pzSGeometry, AX_SGEOM_TYPE_3DCURVE);
        // Every input is looked at before a copy is made.
        KXU_CHECK(nNbc >= 0);
        // Null arrays are accepted with a count of zero, which replaces the stored curves by none.
        if (nNbc > 0) {
            KXU_CHECK(apzNbc != 0);
            KXU_CHECK(aeNbcDir != 0);
        }
        // A pass of its own, so directions {1, 0} are refused at index 1 before curve 0 has been
        // copied.
        for (int i = 0; i < nNbc; ++i) {
            if (!ax_IsSbrepDirection(aeNbcDir[i]))
                AX_RAISE("invalid direction");
            if (apzNbc[i] == nullptr)
                AX_RAISE("curve is not set.");
        }
        // The stored curves run along the holder.
        st_SbrepCurves zAlong;
        for (int i = 0; i < nNbc; ++i) {
            NW_CURVE* pzCopy = nullptr;
            // Direction -1 takes a reversed copy: a line from (0,0,0) to (0,2,0) is stored running
            // from (0,2,0) to (0,0,0). The caller's curve is const and stays as it is.
            const int iRc = aeNbcDir[i] == AX_SBREP_DIR_AGAINST ? nwRevNbs(apzNbc[i], &pzCopy) : nwCpyNbs(apzNbc[i], &pzCopy);
            // Added before the result is tested, so zAlong also holds a copy that came with an
            // error code when the raise leaves the loop.
            zAlong.Add(pzCopy);
            if (iRc != 0 || pzCopy == nullptr)
                AX_RAISE(aeNbcDir[i] == AX_SBREP_DIR_AGAINST ? "nwRevNbs" : "nwCpyNbs");
        }
        // The reversal is already in the copies; passing on the original -1 would count it twice.
        // The cast relies on the check for a negative count above, as -1 would turn into a huge
        // size.
        const std::vector<int> veAlong(static_cast<size_t>(nNbc), AX_SBREP_DIR_ALONG);
        Util::UpdateSbrepChild3DCurve(pzSGeometry, nNbc, zAlong.Data(), veAlong.data());
        return AX_SBREP_RC_OK;
    });
}
