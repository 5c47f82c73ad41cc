/*
 * Copies single vertices, edges, TSur elements and attributes, each with an optional
 * transformation. The copies of vertices, edges and TSur elements first look in the mapping array
 * and hand back a copy already listed there. Otherwise they set up an st_Context, pass it to the
 * element's data copy function and take the new element from its pzResult. Attribute copies make a
 * new attribute at the given owner, copy the properties over and only then transform them. The
 * work runs inside KXU_GUARD_RC, which gets 99 as its return code.
 */
#include "vuq_element/brep_edit/add_copy/ax_CopyVertex.h"

#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_access/model_data/ax_GetAttrQox3Attribute.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_CurrentBody.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>

using mox::KxmSmartPtr;

namespace {

// Return codes of the copies. ax_CopyEdge also returns 1 for flags that exclude each other, and 21
// and 22 from its test of the current body.
enum : int { AX_CPY_RC_ELEMENT = 1, AX_CPY_RC_MATRIX = 3, AX_CPY_RC_DATA = 13, AX_CPY_RC_EXCEPTION = 99 };

// The context of one data copy; the matrix copied in when it applies.
struct st_Context {
    // z.adMatrix points at this array once Init has taken a matrix, so the st_Context has to stay
    // in place while z is in use.
    double adMatrix[16];
    AX_COPY_CONTEXT z;
    // Only iTransform == 1 turns the transformation on. With another value adIn is not looked at,
    // so it may be null, and z.adMatrix stays as it was; with 1 a null adIn gives code 3.
    int Init(int iTransform, const double* adIn, AX_MAPPING_ARRAY* pzMapping)
    {
        // Set before the early return, because a copy without a transformation needs the mapping
        // as well.
        z.pzMapping = pzMapping;
        if (iTransform != 1)
            return 0;
        if (adIn == nullptr)
            return AX_CPY_RC_MATRIX;
        std::copy(adIn, adIn + 16, adMatrix);
        z.adMatrix = adMatrix;
        return 0;
    }
};

// The common path of the vertex and TSur copies. T is the kind that pzOrg must have, eKind its
// table in the mapping, and iDataFlag goes to pfnData unchanged: 0 for a vertex, bCopyMesh for a
// TSur. ppzNew may be null and is written only on success.
template <class T>
int st_CopyOne(const char* acName, AX_ELEMENT* pzOrg, AX_MAPPING_ARRAY::Kind eKind, int iTransform,
               const double* adMatrix, AX_MAPPING_ARRAY* pzMapping, AX_ELEMENT** ppzNew,
               int (*pfnData)(AX_ELEMENT*, int, AX_COPY_CONTEXT*, int*), int iDataFlag)
{
    if (vuq::st_BrepOf<T>(pzOrg).IsNull())
        return ax_Fail(acName, AX_CPY_RC_ELEMENT, "ax_getidx");
    if (pzMapping != nullptr) {
        // An original that is already mapped is not copied again, so elements sharing it also
        // share its copy. This return comes before the matrix is checked: a null matrix with
        // iTransform 1 is not reported here.
        if (AX_ELEMENT* pzMapped = pzMapping->Find(eKind, pzOrg)) {
            if (ppzNew != nullptr)
                *ppzNew = pzMapped;
            return 0;
        }
    }
    st_Context zContext;
    if (zContext.Init(iTransform, adMatrix, pzMapping) != 0)
        return ax_Fail(acName, AX_CPY_RC_MATRIX, "NULL matrix");
    int bCopied = 0;
    if (pfnData(pzOrg, iDataFlag, &zContext.z, &bCopied) != 0)
        return ax_Fail(acName, AX_CPY_RC_DATA, "copy of the element data");
    if (ppzNew != nullptr)
        *ppzNew = zContext.z.pzResult;
    return 0;
}

// A new attribute that goes again unless it is kept: a half-made copy
// does not stay with its owner.
struct st_NewAttribute {
    AX_ELEMENT* pz = nullptr;
    st_NewAttribute() = default;
    st_NewAttribute(const st_NewAttribute&) = delete;
    st_NewAttribute& operator=(const st_NewAttribute&) = delete;
    // Runs on every way out, so a step failing after the creation deletes the new attribute.
    ~st_NewAttribute()
    {
        if (pz != nullptr)
            ax_delatr(&pz);
    }
    // Gives up the ownership: with pz null the destructor has nothing to delete.
    AX_ELEMENT* Release()
    {
        AX_ELEMENT* p = pz;
        pz = nullptr;
        return p;
    }
};

} // namespace

int ax_CopyVertex(AX_ELEMENT* pzVertex, int iTransform, const double* adMatrix, AX_MAPPING_ARRAY* pzMapping,
                  AX_ELEMENT** ppzNew)
{
    return KXU_GUARD_RC("ax_CopyVertex", static_cast<int>(AX_CPY_RC_EXCEPTION), [&] {
        return st_CopyOne<mox::KxmBrepVertex>("ax_CopyVertex", pzVertex, AX_MAPPING_ARRAY::VERTEX, iTransform, adMatrix,
                                              pzMapping, ppzNew, ax_CopyVertexData, 0);
    });
}

// Copies an edge; with bOrgVertex 1 it asks the data copy to use the original vertices. It does
// not go through st_CopyOne, as it has these extra checks and ax_CopyEdgeData takes one more flag.
// *ppzNew is set to null first, so it is null after a failure.
int ax_CopyEdge(AX_ELEMENT* pzEdge, int iTransform, const double* adMatrix, int bOrgVertex, AX_MAPPING_ARRAY* pzMapping,
                AX_ELEMENT** ppzNew)
{
    static const char* const acName = "ax_CopyEdge";
    if (ppzNew != nullptr)
        *ppzNew = nullptr;
    return KXU_GUARD_RC(acName, static_cast<int>(AX_CPY_RC_EXCEPTION), [&] {
        // The original vertices stay where they are, so a transformed edge would no longer meet
        // them.
        if (bOrgVertex == 1 && iTransform == 1)
            return ax_Fail(acName, 1, "Cannot use original vertex when transform matrix is applied");
        // The data copy takes the vertex-status flag second: the original
        // vertex flag is handed through a small adapter.
        if (vuq::st_BrepOf<mox::KxmBrepEdge>(pzEdge).IsNull())
            return ax_Fail(acName, AX_CPY_RC_ELEMENT, "ax_getidx");
        // Looked up before the test of the current body, so an edge that is already mapped is
        // returned whatever body it is in.
        if (pzMapping != nullptr) {
            if (AX_ELEMENT* pzMapped = pzMapping->Find(AX_MAPPING_ARRAY::EDGE, pzEdge)) {
                if (ppzNew != nullptr)
                    *ppzNew = pzMapped;
                return 0;
            }
        }
        if (bOrgVertex == 1) {
            _AX_BODY* pzBody = nullptr;
            _AX_BODY* pzCurrent = nullptr;
            // Only a positive code of ax_GetElementBody counts as a failure here, while for
            // ax_GetCurrentBody it is each code other than 0.
            if (ax_GetElementBody(pzEdge, &pzBody) > 0 || ax_GetCurrentBody(&pzCurrent) != 0)
                return ax_Fail(acName, 21, "st_IsInCurrentBody");
            if (pzBody != pzCurrent)
                return ax_Fail(acName, 22, "pzEdgeOrg is not in the current body.");
        }
        st_Context zContext;
        if (zContext.Init(iTransform, adMatrix, pzMapping) != 0)
            return ax_Fail(acName, AX_CPY_RC_MATRIX, "NULL matrix");
        int bCopied = 0;
        if (ax_CopyEdgeData(pzEdge, bOrgVertex, 0, &zContext.z, &bCopied) != 0)
            return ax_Fail(acName, AX_CPY_RC_DATA, "ax_CopyEdgeData");
        if (ppzNew != nullptr)
            *ppzNew = zContext.z.pzResult;
        return 0;
    });
}

// bCopyMesh is handed on to ax_CopyTSurData as its flag.
int ax_CopyTSur2(AX_ELEMENT* pzTSur, int iTransform, const double* adMatrix, int bCopyMesh, AX_MAPPING_ARRAY* pzMapping,
                 AX_ELEMENT** ppzNew)
{
    return KXU_GUARD_RC("ax_CopyTSur2", static_cast<int>(AX_CPY_RC_EXCEPTION), [&] {
        return st_CopyOne<mox::KxmBrepTSurface>("ax_CopyTSur2", pzTSur, AX_MAPPING_ARRAY::TSUR, iTransform, adMatrix,
                                                pzMapping, ppzNew, ax_CopyTSurData, bCopyMesh);
    });
}

int ax_CopyTSur(AX_ELEMENT* pzTSur, int iTransform, const double* adMatrix, AX_MAPPING_ARRAY* pzMapping,
                AX_ELEMENT** ppzNew)
{
    // The 0 is bCopyMesh.
    return ax_CopyTSur2(pzTSur, iTransform, adMatrix, 0, pzMapping, ppzNew);
}

// Copies pzAttr to pzOwner. A null adMatrix means a plain copy; there is no separate flag as in
// the element copies.
int ax_CopyAttribute2(AX_ELEMENT* pzAttr, AX_ELEMENT* pzOwner, const double* adMatrix, AX_ELEMENT** ppzNew)
{
    static const char* const acName = "ax_CopyAttribute2";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_CPY_RC_EXCEPTION), [&] {
        KxmSmartPtr<mox::KxmAttribute> pzFrom;
        if (ax_GetAttrQox3Attribute(pzAttr, &pzFrom) != 0 || pzFrom.IsNull())
            AX_RAISE("ax_GetAttrQox3Attribute");
        // A deleted attribute still held by someone is no original.
        if (pzFrom->IsDeletedObject())
            AX_RAISE("ax_GetAttrQox3Attribute");
        int iType = 0;
        if (ax_GetAttrType(pzAttr, &iType) != 0)
            AX_RAISE("ax_GetAttrType");
        // Holds the new attribute until the last step has succeeded; each AX_RAISE below leaves it
        // to the destructor.
        st_NewAttribute zNew;
        if (ax_CreateAttribute(-1, iType, pzOwner, &zNew.pz) != 0 || zNew.pz == nullptr)
            AX_RAISE("ax_CreateAttribute");
        KxmSmartPtr<mox::KxmAttribute> pzTo;
        if (ax_GetAttrQox3Attribute(zNew.pz, &pzTo) != 0 || pzTo.IsNull())
            AX_RAISE("ax_GetAttrQox3Attribute");
        // The properties must be there before they are transformed: the two calls below work on
        // the new attribute, and the original keeps its values.
        pzTo->CopyPropertiesFrom(KxmSmartPtr<mox::KxmElement>(pzFrom));
        if (adMatrix != nullptr) {
            double adTol[3] = {0.0, 0.0, 0.0};
            // The tolerances are read only for a transformation, so a plain copy does not depend
            // on the model here.
            if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
                AX_RAISE("ax_GetTol");
            pzTo->TransformProperties(adTol[1], adMatrix);
            pzTo->OnPostTransformProperties(adTol[1], adMatrix);
        }
        // No step after this can fail, so the attribute now stays with its owner, even when the
        // caller did not ask for it.
        AX_ELEMENT* pzNew = zNew.Release();
        if (ppzNew != nullptr)
            *ppzNew = pzNew;
        return 0;
    });
}

int ax_CopyAttribute(AX_ELEMENT* pzAttr, AX_ELEMENT* pzOwner, AX_ELEMENT** ppzNew)
{
    return ax_CopyAttribute2(pzAttr, pzOwner, nullptr, ppzNew);
}

// The same sequence on the objects themselves, without AX_ELEMENT handles: the owner creates the
// attribute, and its type is set by hand before the properties are copied.
int q3_CopyAttributeForVuqInternalUse(mox::KxmAttribute* pzAttr, mox::KxmElementOwner* pzOwner, const double* adMatrix,
                                      mox::KxmAttribute** ppzNew)
{
    if (ppzNew != nullptr)
        *ppzNew = nullptr;
    return KXU_GUARD_RC("q3_CopyAttributeForVuqInternalUse", static_cast<int>(AX_CPY_RC_EXCEPTION), [&] {
        AX_CHECK(pzAttr != 0);
        AX_CHECK(pzOwner != 0);
        const KxmSmartPtr<mox::KxmAttribute> pzNew = pzOwner->CreateAttribute();
        // An owner that creates no attribute is not an error: the result is 0 with *ppzNew null,
        // so a caller has to test the output as well as the code.
        if (pzNew.IsNull())
            return 0;
        pzNew->SetAttributeType(pzAttr->GetAttributeType());
        pzNew->CopyPropertiesFrom(KxmSmartPtr<mox::KxmElement>(pzAttr));
        if (adMatrix != nullptr) {
            double adTol[3] = {0.0, 0.0, 0.0};
            if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
                AX_RAISE("ax_GetTol");
            pzNew->TransformProperties(adTol[1], adMatrix);
            pzNew->OnPostTransformProperties(adTol[1], adMatrix);
        }
        // The caller receives a plain pointer, not a KxmSmartPtr.
        if (ppzNew != nullptr)
            *ppzNew = pzNew.Get();
        return 0;
    });
}
