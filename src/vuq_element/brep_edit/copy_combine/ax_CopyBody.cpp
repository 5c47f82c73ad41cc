/*
 * Copies a body in one of two ways, chosen by the copy type. The whole-body way clones the comp
 * rep and its occurrence tree into a new component, moves it, binds a new body to it and then
 * tries to add a polygon rep. The isolated way creates a group and fills it element by element,
 * collecting originals and copies in a mapping array that later drives the attribute relations and
 * the optional element map. Helpers raise exceptions or return codes, which the guards and callers
 * turn into the codes of the entry points. Matrices that mirror also turn the PMI offsets of a
 * comp rep.
 */
#include "vuq_element/brep_edit/copy_combine/ax_CopyBody.h"

#include "vuq_element/brep_edit/copy_combine/ax_CombineAllBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyAnnotation.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyAttributeRelationInBody.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyMesh.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyVertex.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/add_copy/ax_CreateGroup.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/copy_combine/st_BodyTopElement.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/factory/st_ElementArray.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/element_access/body_model/ax_FreeMeshData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_GetBodyQox3Occurrence.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_RemoveBodyMeshN.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_GetSystemHandednessType.h"

#include "mox_model/archive/KxmElementMap.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmPropertyContainer.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuMemory.h"

#include <cmath>
#include <vector>

using mox::KxmCompRep;
using mox::KxmSmartPtr;

namespace {

// The codes 1 to 12 are those of ax_CopyBody2; 99 also serves the other entry points as the code
// for a caught exception.
enum : int {
    AX_CPB_RC_NOT_SUPPORTED = 1,
    AX_CPB_RC_NOT_IMPLEMENTED = 2,
    AX_CPB_RC_ISOLATED = 11,
    AX_CPB_RC_WHOLE = 12,
    AX_CPB_RC_EXCEPTION = 99,
};

// The codes of ax_CopyBodyAllEntity. 41 to 45 are produced by st_CopyTopElement and handed on
// unchanged, so they tell which kind of element failed.
enum : int {
    AX_ENT_RC_INPUT = 1,
    AX_ENT_RC_LOAD = 11,
    AX_ENT_RC_CURRENT = 13,
    AX_ENT_RC_TOLERANCE = 23,
    AX_ENT_RC_TOP = 31,
    AX_ENT_RC_MAPPING = 33,
    AX_ENT_RC_VOLUME = 41,
    AX_ENT_RC_FACE = 42,
    AX_ENT_RC_TSUR = 43,
    AX_ENT_RC_EDGE = 44,
    AX_ENT_RC_VERTEX = 45,
    AX_ENT_RC_ATTRIBUTE_OF_COPY = 62,
    AX_ENT_RC_BODY_ATTRIBUTE = 71,
    AX_ENT_RC_MESH = 91,
    AX_ENT_RC_ELEMENT_MAP = 92,
};

// Attribute types of the body attribute copy.
enum : int {
    AX_ATTR_POLYLINE = 25,
    AX_ATTR_PMI = 30001,
    AX_ATTR_COPY2_FIRST = 30000,
    AX_ATTR_COPY2_LAST = 30036,
};

// The part component that holds a whole-body copy.
const int32_t AX_PART_COMPONENT = 3;

// Stands in for a null matrix in the isolated copy, because ax_CopyBodyAllEntity rejects null.
const double s_adIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Raises on failure, so it has to be called inside a guard. A successful call can still be checked
// for a null rep, as the callers do.
KxmSmartPtr<KxmCompRep> st_CompRepOf(_AX_BODY* pzBody)
{
    KxmSmartPtr<KxmCompRep> pzRep;
    if (ax_GetBodyQox3CompRep(pzBody, &pzRep) != 0)
        AX_RAISE("ax_GetBodyQox3CompRep");
    return pzRep;
}

// Bodies are loaded back by the neutral-file entry points, which are not
// part of the kernel yet: a body not in memory cannot be copied.
void st_RequireLoaded(_AX_BODY* pzBody)
{
    // A failed query and a load flag other than 1 are treated alike: both raise, and the guard of
    // st_CopyWholeBody turns that into a code before anything has been created.
    int iLoadF = 0;
    if (ax_GetBodyLoadF(pzBody, &iLoadF) != 0 || iLoadF != 1)
        AX_RAISE("ax_LoadBodyData2");
}

// Copies four tolerances, one get and one set at a time through the shared d. The short circuit
// keeps a value that could not be read from being stored; tolerances set before a failure stay
// changed.
int st_CopyTolerancesInBody(_AX_BODY* pzFrom, _AX_BODY* pzTo)
{
    double d = 0.0;
    if (ax_GetBodyTolCoinc(pzFrom, &d) != 0 || ax_SetBodyTolCoinc(pzTo, d) != 0 || ax_GetBodyTolZero(pzFrom, &d) != 0 ||
        ax_SetBodyTolZero(pzTo, d) != 0 || ax_GetBodyTolFit(pzFrom, &d) != 0 || ax_SetBodyTolFit(pzTo, d) != 0 ||
        ax_GetBodyTolLen(pzFrom, &d) != 0 || ax_SetBodyTolLen(pzTo, d) != 0)
        return 1;
    return 0;
}

// An annotation copy that failed after it made the new annotation would
// leave a half-made one in the destination: it goes again.
void st_DropFailedCopy(const char* acName, int iType, const char* acCallee, AX_ELEMENT** ppzCopy)
{
    // Clearing the pointer at the end matters to st_CopyAttributeInBody, which enters any non-null
    // copy in the mapping array and would otherwise relate elements to a deleted attribute.
    ax_Warn(acName, iType, acCallee);
    if (*ppzCopy != nullptr && ax_delatr(ppzCopy) != 0)
        ax_Warn(acName, iType, "ax_delatr");
    *ppzCopy = nullptr;
}

// The copy of a body attribute by its type; false when the type has no
// copy here. A copy that fails is logged and left out. Reference points on
// faces have no copy in the kernel yet: they are reported and left out.
bool st_CopyOneAttribute(const char* acName, AX_ELEMENT* pzAttr, int iType, _AX_BODY* pzTo, const double* adMatrix,
                         AX_ELEMENT** ppzCopy)
{
    // These kinds share one signature and so fit a table; ax_CopyGDTZone takes no int argument and
    // is handled in the switch below.
    typedef int (*CopyFn)(AX_ELEMENT*, int, const double*, _AX_BODY*, AX_ELEMENT**);
    static const struct {
        int iType;
        CopyFn fnCopy;
        const char* acCallee;
    } azAnnotation[] = {
        {6, ax_CopyNote, "ax_CopyNote"},           {7, ax_CopyDimension, "ax_CopyDimension"},
        {8, ax_CopyGDTFrame, "ax_CopyGDTFrame"},   {10, ax_CopyDatum, "ax_CopyDatum"},
        {21, ax_CopySpotWeld, "ax_CopySpotWeld"},  {22, ax_CopyLineWeld, "ax_CopyLineWeld"},
        {35, ax_CopyLocator, "ax_CopyLocator"},    {AX_ATTR_POLYLINE, ax_CopyPolyline, "ax_CopyPolyline"},
        {1, ax_CopyAxis, "ax_CopyAxis"},
    };
    for (const auto& zAnnotation : azAnnotation) {
        if (zAnnotation.iType != iType)
            continue;
        // The result is true even when the copy failed, since it tells that the type is handled
        // here, not that a copy exists. Whether there is one shows in *ppzCopy.
        if (zAnnotation.fnCopy(pzAttr, 1, adMatrix, pzTo, ppzCopy) != 0)
            st_DropFailedCopy(acName, iType, zAnnotation.acCallee, ppzCopy);
        return true;
    }
    switch (iType) {
    case 9:
        if (ax_CopyGDTZone(pzAttr, adMatrix, pzTo, ppzCopy) != 0)
            st_DropFailedCopy(acName, iType, "ax_CopyGDTZone", ppzCopy);
        return true;
    // These types are copied without the matrix, unlike the annotations above and the range in the
    // default branch.
    case 23: case 36: case 37: case 38: case 39: case 45: case 50:
        if (ax_CopyAttribute(pzAttr, pzTo, ppzCopy) != 0)
            ax_Warn(acName, iType, "ax_CopyAttribute");
        return true;
    case 17:
        ax_Warn(acName, iType, "the copy of this attribute type is not available");
        return true;
    default:
        // Both ends belong to the range: 30000 and 30036 are copied here, 30037 is not. The PMI
        // type 30001 lies inside it as well.
        if (iType >= AX_ATTR_COPY2_FIRST && iType <= AX_ATTR_COPY2_LAST) {
            if (ax_CopyAttribute2(pzAttr, pzTo, adMatrix, ppzCopy) != 0)
                ax_Warn(acName, iType, "ax_CopyAttribute2");
            return true;
        }
        return false;
    }
}

// Copies the attributes in three stages: make the copies and map them, relate them to the copied
// elements, then cut relations that leave the destination. The mapping array must already hold the
// copied elements. A single attribute that cannot be copied does not fail the whole; unreadable
// types and failed relations do.
int st_CopyAttributeInBody(_AX_BODY* pzFrom, _AX_BODY* pzTo, AX_MAPPING_ARRAY* pzMapping, const double* adMatrix)
{
    static const char* const acName = "st_CopyAttributeInBody";
    st_ElementArray zAttr;
    if (ax_GetBodyAllAttribute(pzFrom, zAttr.Count(), zAttr.Out()) != 0)
        return ax_Fail(acName, 10, "ax_GetBodyAllAttribute");
    // Runs parallel to zAttr: entry i is the copy of attribute i, or null when none was made.
    std::vector<AX_ELEMENT*> vzCopy(static_cast<size_t>(zAttr.Size()), nullptr);
    // Polylines may point to the notes: they come after every other kind.
    for (int iPass = 0; iPass < 2; ++iPass) {
        for (int i = 0; i < zAttr.Size(); ++i) {
            int iType = 0;
            if (ax_GetAttrType(zAttr[i], &iType) != 0)
                return ax_Fail(acName, 73, "ax_GetAttrType");
            // A note (type 6) is handled in pass 0, where both sides are false, and skipped in
            // pass 1. A polyline (type 25) is skipped in pass 0 and handled in pass 1, so each
            // attribute is copied at most once.
            if ((iType == AX_ATTR_POLYLINE) != (iPass == 1))
                continue;
            st_CopyOneAttribute(acName, zAttr[i], iType, pzTo, adMatrix, &vzCopy[i]);
            if (vzCopy[i] != nullptr)
                pzMapping->Insert(AX_MAPPING_ARRAY::ATTRIBUTE, zAttr[i], vzCopy[i]);
        }
    }
    // This needs a loop of its own: an attribute may be related to another attribute, whose copy
    // can be found only after both passes have filled the mapping array.
    for (int i = 0; i < zAttr.Size(); ++i)
        if (ax_CopyAttributeRelationInBody(zAttr[i], pzMapping) != 0)
            return ax_Fail(acName, 81, "ax_CopyAttributeRelationInBody");
    // Runs on the copies, not the originals, so the source keeps its relations. It comes last to
    // catch references into the source that the copying functions may have carried along.
    for (AX_ELEMENT* pzCopy : vzCopy)
        if (pzCopy != nullptr && ax_LimitAttributeRelationInBody(pzCopy, pzMapping) != 0)
            return ax_Fail(acName, 82, "ax_LimitAttributeRelationInBody");
    return 0;
}

// Every original of the source with a copy goes into the element map.
int st_BuildElementMap(_AX_BODY* pzFrom, AX_MAPPING_ARRAY* pzMapping, mox::KxmElementMap* pzMap)
{
    static const char* const acName = "st_BuildElementMap";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzMap != 0);
        AX_CHECK(pzMapping != 0);
        static const struct {
            int iList;
            AX_MAPPING_ARRAY::Kind eKind;
        } azList[] = {{AX_LIST_BODY_VOLUME, AX_MAPPING_ARRAY::VOLUME},
                      {AX_LIST_BODY_FACE, AX_MAPPING_ARRAY::FACE},
                      {AX_LIST_BODY_TSUR, AX_MAPPING_ARRAY::TSUR},
                      {AX_LIST_BODY_EDGE, AX_MAPPING_ARRAY::EDGE},
                      {AX_LIST_BODY_VERTEX, AX_MAPPING_ARRAY::VERTEX}};
        for (const auto& zList : azList) {
            // Each list has its own guard, so an exception in one ends that list while the others
            // are still entered. The function then returns 0 all the same, and the map may hold
            // fewer pairs than the mapping array.
            const bool bDone = KXU_GUARD_CLEAR(acName, "st_AddQox2ElemToMap", [&] {
                st_ElementArray zElement;
                if (ax_GetAllElement(pzFrom, zList.iList, zElement.Count(), zElement.Out()) != 0)
                    AX_RAISE("ax_GetAllElement");
                for (int i = 0; i < zElement.Size(); ++i) {
                    AX_ELEMENT* pzCopy = pzMapping->Find(zList.eKind, zElement[i]);
                    KxmSmartPtr<mox::KxmElement> pzKey = vuq::st_BrepOf<mox::KxmElement>(zElement[i]);
                    KxmSmartPtr<mox::KxmElement> pzValue = vuq::st_BrepOf<mox::KxmElement>(pzCopy);
                    // A pair with a missing side is left out, which covers volumes skipped by the
                    // copy and elements that were not copied.
                    if (!pzKey.IsNull() && !pzValue.IsNull())
                        pzMap->InsertElement(pzKey, pzValue);
                }
            });
            (void)bDone;
        }
        return 0;
    });
}

// The source's mesh, transformed, becomes the destination's. 0; 91
// reading the mesh; 92 copying it; 93 storing the copy.
int st_CopyMeshNInBody(_AX_BODY* pzFrom, _AX_BODY* pzTo, const double* adMatrix)
{
    static const char* const acName = "st_CopyMeshNInBody";
    mox::KxmPolygonVolume* pzMesh = nullptr;
    if (ax_GetBodyMeshN(pzFrom, &pzMesh) != 0)
        return ax_Fail(acName, 91, "ax_GetBodyMeshN");
    // A source without a mesh counts as success and leaves the destination's mesh untouched.
    if (pzMesh == nullptr)
        return 0;
    mox::KxmPolygonVolume* pzCopy = nullptr;
    if (ax_CopyMeshN(pzMesh, 1, adMatrix, &pzCopy) != 0 || pzCopy == nullptr)
        return ax_Fail(acName, 92, "ax_CopyMeshN");
    // After success the mesh belongs to the destination, so pzCopy must not be freed here.
    const int iRc = ax_UpdateBodyMeshN(pzTo, pzCopy);
    if (iRc != 0) {
        // Only a copy that no comp rep took is still ours to free.
        if (iRc == 1)
            ax_FreeMeshNData(&pzCopy);
        return ax_Fail(acName, 93, "ax_UpdateBodyMeshN");
    }
    return 0;
}

// Copies one top element and gives 0 or the AX_ENT_RC code of its kind. For a skipped element the
// result is 0 with a null *ppzCopy, so the caller has to test the pointer before using it. The
// mapping array is shared by all calls of one body copy.
int st_CopyTopElement(const vuq::st_TopElement& zTop, const double* adMatrix, AX_MAPPING_ARRAY* pzMapping,
                      int bSkipVolume, AX_ELEMENT** ppzCopy)
{
    *ppzCopy = nullptr;
    switch (zTop.iType) {
    case AX_TYPE_VERTEX:
        return ax_CopyVertex(zTop.pzElement, 1, adMatrix, pzMapping, ppzCopy) != 0 ? AX_ENT_RC_VERTEX : 0;
    case AX_TYPE_EDGE:
        return ax_CopyEdge(zTop.pzElement, 1, adMatrix, 0, pzMapping, ppzCopy) != 0 ? AX_ENT_RC_EDGE : 0;
    case AX_TYPE_TSUR:
        return ax_CopyTSur(zTop.pzElement, 1, adMatrix, pzMapping, ppzCopy) != 0 ? AX_ENT_RC_TSUR : 0;
    case AX_TYPE_FACE:
        return ax_CopyFace(zTop.pzElement, 1, adMatrix, 0, pzMapping, ppzCopy) != 0 ? AX_ENT_RC_FACE : 0;
    case AX_TYPE_VOLUME:
        if (bSkipVolume)
            return 0;
        return ax_CopyVolume(zTop.pzElement, 1, adMatrix, pzMapping, ppzCopy) != 0 ? AX_ENT_RC_VOLUME : 0;
    default:
        // Isolated shells are left out.
        return 0;
    }
}

// Gives the new body a moved clone of the source's first polygon rep. There is nothing to do when
// the source has no rep, is a polygon rep itself or has none beside it; these cases return 0.
int st_CopyPolygonRep(_AX_BODY* pzFrom, _AX_BODY* pzNew, const double* adMatrix, int bKeepLoaded)
{
    return KXU_GUARD_RC("st_CopyPolygonRep", 99, [&] {
        const KxmSmartPtr<KxmCompRep> pzFromRep = st_CompRepOf(pzFrom);
        if (pzFromRep.IsNull() || pzFromRep->GetCompRepType() == KxmCompRep::POLYGON_REP_TYPE)
            return 0;
        KxmSmartPtr<KxmCompRep> pzPolygonRep;
        // Negative means that no polygon rep was found, which is no error; positive means that the
        // search failed.
        const int iFound = ax_FindBodyFirstPolygonRep(pzFrom, &pzPolygonRep);
        if (iFound < 0)
            return 0;
        if (iFound > 0)
            AX_RAISE("ax_FindBodyFirstPolygonRep");
        AX_CHECK(!pzPolygonRep.IsNull());
        const KxmSmartPtr<KxmCompRep> pzNewRep = st_CompRepOf(pzNew);
        AX_CHECK(!pzNewRep.IsNull());
        const KxmSmartPtr<mox::KxmComponent> pzDstOwner = pzNewRep->GetOwnerComponent();
        AX_CHECK(!pzDstOwner.IsNull());
        // With bKeepLoaded an unloaded polygon rep is read in first, which changes the source's
        // rep as well as making the clone a loaded one.
        if (!pzPolygonRep->IsLoaded() && bKeepLoaded)
            pzPolygonRep->LoadTemporaryFile(nullptr);
        // An unloaded one is cloned as it is: the clone comes back unloaded.
        const KxmCompRep::CloningPolicy zPolicy;
        KxmSmartPtr<KxmCompRep> pzClone = pzPolygonRep->CreateClone(pzDstOwner, &zPolicy, nullptr);
        AX_CHECK(!pzClone.IsNull());
        if (adMatrix != nullptr && q3_TransformCompRep(pzClone.Get(), adMatrix, 1) != 0)
            AX_RAISE("q3_TransformCompRep");
        // The clone is registered only after the transform succeeded, so the new rep does not get
        // an equal rep that still lies in the source's position.
        pzNewRep->AddEqualCompRep(pzClone);
        return 0;
    });
}

// Clones at the level of the model instead of copying single elements: a new component takes the
// owner's properties, then the cloned rep and occurrence tree, and a new body is bound to both at
// the end. *ppzNew is written only on success. A null matrix leaves the clone where the source is.
int st_CopyWholeBody(_AX_BODY* pzBody, const double* adMatrix, _AX_BODY** ppzNew)
{
    static const char* const acName = "st_CopyWholeBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzBody != 0 && pzBody->m_eTypeSelf == AX_TYPE_BODY);
        st_RequireLoaded(pzBody);
        mox::KxmModelSessionPtr pzSession;
        if (ax_GetModelQox3Model(ax_GetModel(), &pzSession) != 0 || pzSession.Get() == nullptr)
            AX_RAISE("ax_GetModelQox3Model");
        const KxmSmartPtr<mox::KxmModel> pzModel = pzSession->GetModel();
        const KxmSmartPtr<KxmCompRep> pzRep = st_CompRepOf(pzBody);
        AX_CHECK(!pzRep.IsNull());
        const KxmSmartPtr<mox::KxmComponent> pzOwner = pzRep->GetOwnerComponent();
        AX_CHECK(!pzOwner.IsNull());
        KxmSmartPtr<mox::KxmOccurrence> pzOcc;
        if (ax_GetBodyQox3Occurrence(pzBody, &pzOcc) != 0 || pzOcc.IsNull())
            AX_RAISE("ax_GetBodyQox3Occurrence");
        const KxmSmartPtr<mox::KxmOccTree> pzTree = pzOcc->GetOwnerOccTree();
        AX_CHECK(!pzTree.IsNull());

        // Both are declared outside the try block because the handler needs them to tell how far
        // the copy got.
        KxmSmartPtr<mox::KxmComponent> pzComponent;
        _AX_BODY* pzNew = nullptr;
        try {
            pzComponent = pzModel->CreateComponent(AX_PART_COMPONENT);
            pzComponent->CopyPropertiesFrom(KxmSmartPtr<mox::KxmElement>(pzOwner));
            KxmSmartPtr<mox::KxmOccTree> pzNewTree;
            const KxmSmartPtr<KxmCompRep> pzNewRep = pzRep->CreateCloneIntoComponent(pzTree, pzComponent, &pzNewTree);
            AX_CHECK(!pzNewRep.IsNull() && !pzNewTree.IsNull());
            // The tree is attached before the body is bound, since the binding below uses its root
            // occurrence.
            pzModel->AttachOccTree(pzNewTree);
            // Moving the rep before a body is bound to it lets the body start from the final
            // geometry. The last argument asks for the mirror check, so PMI offsets turn with a
            // mirrored copy.
            if (adMatrix != nullptr && q3_TransformCompRep(pzNewRep.Get(), adMatrix, 1) != 0)
                AX_RAISE("q3_TransformCompRep");
            if (ax_AddBodyForQox3Element(pzNewRep, pzNewTree->GetRootOccurrence(), &pzNew) != 0 || pzNew == nullptr)
                AX_RAISE("ax_AddBodyForQox3Element");
            // The relations need both bodies, so this is the last step; if it fails, the finished
            // body is removed again by the handler.
            if (ax_CopyRelationsOfAttribute(pzBody, pzNew) != 0)
                AX_RAISE("ax_CopyRelationsOfAttribute");
        } catch (...) {
            // Nothing of a failed copy stays: the component takes its comp
            // reps, trees and (through the binding) the new body along.
            if (pzNew != nullptr && ax_RemoveBodyCompulsory(&pzNew) == 0)
                throw;
            // Reached when no body was made yet or its removal failed. The deletion has its own
            // guard so that a second exception does not replace the one being rethrown.
            if (!pzComponent.IsNull())
                KXU_GUARD_CLEAR(acName, "KxmElement::DeleteElement", [&] { pzComponent->DeleteElement(); });
            throw;
        }
        *ppzNew = pzNew;
        return 0;
    });
}

// Copies into a new group that bears the source's name. The last two arguments of the copy, both
// 1, leave out volumes and body attributes, and the null map asks for no element map. ppzNew may
// be null.
int st_CopyBodyIsolatedElements(_AX_BODY* pzBody, const double* adMatrix, int bKeepLoaded, _AX_BODY** ppzNew)
{
    static const char* const acName = "st_CopyBodyIsolatedElements";
    char acBodyName[AX_FILE_NAME_SIZE] = {0};
    int nLength = 0;
    if (ax_GetBodyName2(pzBody, sizeof(acBodyName), &nLength, acBodyName) != 0)
        return ax_Fail(acName, 21, "ax_GetBodyName");
    _AX_BODY* pzNew = nullptr;
    if (ax_CreateGroup(-1, 0, nullptr, acBodyName, &pzNew) != 0 || pzNew == nullptr)
        return ax_Fail(acName, 22, "ax_CreateGroup");
    if (ax_CopyBodyAllEntity(pzBody, pzNew, adMatrix != nullptr ? adMatrix : s_adIdentity, nullptr, bKeepLoaded, 1,
                             1) != 0) {
        // A half-made body does not stay in the model.
        ax_RemoveBodyCompulsory(&pzNew);
        return ax_Fail(acName, 31, "ax_CopyBodyAllEntity");
    }
    if (ppzNew != nullptr)
        *ppzNew = pzNew;
    return 0;
}

} // namespace

// Fills an existing body with copies of the source's elements, attributes and mesh. On failure it
// stops where it is and leaves in pzTo what was copied so far, so a caller that made pzTo for this
// purpose has to remove it, as st_CopyBodyIsolatedElements does.
int ax_CopyBodyAllEntity(_AX_BODY* pzFrom, _AX_BODY* pzTo, const double* adMatrix, mox::KxmElementMap* pzMap,
                         int bKeepLoaded, int bSkipVolume, int bSkipAttribute)
{
    static const char* const acName = "ax_CopyBodyAllEntity";
    // Checked before the guard. Copying a body into itself is refused, and a caller without a
    // transformation has to pass the identity matrix, not null.
    if (pzFrom == nullptr || pzTo == nullptr || pzFrom == pzTo || pzFrom->m_eTypeSelf != AX_TYPE_BODY ||
        pzTo->m_eTypeSelf != AX_TYPE_BODY || adMatrix == nullptr)
        return ax_Fail(acName, AX_ENT_RC_INPUT, "Invalid input");
    return KXU_GUARD_RC(acName, static_cast<int>(AX_CPB_RC_EXCEPTION), [&] {
        int iLoadF = 0;
        if (ax_GetBodyLoadF(pzFrom, &iLoadF) != 0)
            return ax_Fail(acName, AX_ENT_RC_LOAD, "ax_GetBodyLoadF");
        // The source must be in memory whatever bKeepLoaded says; the flag has no effect in this
        // function.
        if (iLoadF != 1)
            return ax_Fail(acName, AX_ENT_RC_LOAD, "ax_LoadBodyData2");
        (void)bKeepLoaded;
        // The element copy calls below take no destination, so the current body has to be pzTo
        // before the first of them runs. It is not set back here.
        if (ax_SetCurrentBody(pzTo) != 0)
            return ax_Fail(acName, AX_ENT_RC_CURRENT, "ax_SetCurrentBody");
        if (st_CopyTolerancesInBody(pzFrom, pzTo) != 0)
            return ax_Fail(acName, AX_ENT_RC_TOLERANCE, "st_CopyTolerancesInBody");
        // The list is taken before the first copy is made and holds the elements the loop starts
        // from.
        std::vector<vuq::st_TopElement> vzTop;
        if (!vuq::st_GetBodyTopElements(pzFrom, &vzTop))
            return ax_Fail(acName, AX_ENT_RC_TOP, "ax_GetBodyData");
        // The copies are known by the originals themselves: no renumbering
        // of the source is needed to tell elements of one id apart.
        KelAutoMappingArrayPtr zMapping;
        if (zMapping.Init() != 0)
            return ax_Fail(acName, AX_ENT_RC_MAPPING, "ax_InitMappingArray");
        for (const vuq::st_TopElement& zTop : vzTop) {
            AX_ELEMENT* pzCopy = nullptr;
            const int iRc = st_CopyTopElement(zTop, adMatrix, zMapping.Get(), bSkipVolume, &pzCopy);
            if (iRc != 0)
                return ax_Fail(acName, iRc, "element copy");
            // Handles the attributes at the single element; those of the body as a whole follow
            // after the loop.
            if (pzCopy != nullptr && ax_CopyNonAssemblyAttribute(zTop.pzElement, pzCopy) != 0)
                return ax_Fail(acName, AX_ENT_RC_ATTRIBUTE_OF_COPY, "ax_CopyNonAssemblyAttribute");
        }
        // Comes after the element loop because the attribute relations are resolved through the
        // mapping array, which is complete only now.
        if (!bSkipAttribute && st_CopyAttributeInBody(pzFrom, pzTo, zMapping.Get(), adMatrix) != 0)
            return ax_Fail(acName, AX_ENT_RC_BODY_ATTRIBUTE, "st_CopyAttributeInBody");
        if (st_CopyMeshNInBody(pzFrom, pzTo, adMatrix) != 0)
            return ax_Fail(acName, AX_ENT_RC_MESH, "st_CopyMeshNInBody");
        // Has to happen before the return: zMapping is local, and the pairs are gone once it is
        // destroyed.
        if (pzMap != nullptr && st_BuildElementMap(pzFrom, zMapping.Get(), pzMap) != 0)
            return ax_Fail(acName, AX_ENT_RC_ELEMENT_MAP, "st_BuildElementMap");
        return 0;
    });
}

// The same copy for callers that want no element map; codes and preconditions are those of
// ax_CopyBodyAllEntity.
int ax_CopyBodyAllBrepEntities(_AX_BODY* pzFrom, _AX_BODY* pzTo, const double* adMatrix, int bKeepLoaded,
                               int bSkipVolume, int bSkipAttribute)
{
    return KXU_GUARD_RC("ax_CopyBodyAllBrepEntities", static_cast<int>(AX_CPB_RC_EXCEPTION), [&] {
        return ax_CopyBodyAllEntity(pzFrom, pzTo, adMatrix, nullptr, bKeepLoaded, bSkipVolume, bSkipAttribute);
    });
}

// Any failure of the main copy comes back as 99, whatever the inner code was.
int ax_CopyWholeBody(_AX_BODY* pzBody, const double* adMatrix, int bKeepLoaded, _AX_BODY** ppzNew)
{
    static const char* const acName = "ax_CopyWholeBody";
    _AX_BODY* pzNew = nullptr;
    if (st_CopyWholeBody(pzBody, adMatrix, &pzNew) != 0)
        return ax_Fail(acName, AX_CPB_RC_EXCEPTION, "st_CopyWholeBody");
    // The polygon rep is an extra: if it cannot be copied, a warning is logged and the new body is
    // still returned with 0.
    if (st_CopyPolygonRep(pzBody, pzNew, adMatrix, bKeepLoaded) != 0)
        ax_Warn(acName, 0, "st_CopyPolygonRep");
    if (ppzNew != nullptr)
        *ppzNew = pzNew;
    return 0;
}

// Types 0 and 1 both copy the whole body, 2 copies the elements into a new group without volumes
// and body attributes, 3 gives code 1 and other values give code 2. *ppzNew is written only on
// success.
int ax_CopyBody2(int iCopyType, _AX_BODY* pzBody, const double* adMatrix, int bKeepLoaded, _AX_BODY** ppzNew)
{
    static const char* const acName = "ax_CopyBody2";
    _AX_BODY* pzNew = nullptr;
    switch (iCopyType) {
    case 0:
    case 1:
        if (ax_CopyWholeBody(pzBody, adMatrix, bKeepLoaded, &pzNew) != 0)
            return ax_Fail(acName, AX_CPB_RC_WHOLE, "ax_CopyWholeBody");
        break;
    case 2:
        // The body is checked here because st_CopyBodyIsolatedElements asks for its name before
        // any check of its own.
        if (pzBody == nullptr || pzBody->m_eTypeSelf != AX_TYPE_BODY ||
            st_CopyBodyIsolatedElements(pzBody, adMatrix, bKeepLoaded, &pzNew) != 0)
            return ax_Fail(acName, AX_CPB_RC_ISOLATED, "st_CopyBodyIsolatedElements");
        break;
    case 3:
        return ax_Fail(acName, AX_CPB_RC_NOT_SUPPORTED, "not supported");
    default:
        return ax_Fail(acName, AX_CPB_RC_NOT_IMPLEMENTED, "not implemented");
    }
    // A null ppzNew is allowed; the new body then exists in the model without being reported to
    // the caller.
    if (ppzNew != nullptr)
        *ppzNew = pzNew;
    return 0;
}

// Shorthand that keeps polygon reps loaded, so an unloaded one is read in before it is cloned.
int ax_CopyBody(int iCopyType, _AX_BODY* pzBody, const double* adMatrix, _AX_BODY** ppzNew)
{
    return ax_CopyBody2(iCopyType, pzBody, adMatrix, 1, ppzNew);
}

// Moves a comp rep in place; a null matrix is a successful no-op. If the mirror step fails, the
// rep has already been moved, so a caller should discard it, as the whole-body copy does with its
// clone.
int q3_TransformCompRep(KxmCompRep* pzCompRep, const double* adMatrix, int bMirrorCheck)
{
    return KXU_GUARD_RC("q3_TransformCompRep", static_cast<int>(AX_CPB_RC_EXCEPTION), [&] {
        AX_CHECK(pzCompRep != 0);
        if (adMatrix == nullptr)
            return 0;
        double dTol = 0.0;
        if (ax_GetModelTolerance(ax_GetModel(), 1, &dTol) != 0)
            AX_RAISE("ax_GetModelTolerance");
        const KxmSmartPtr<KxmCompRep> pzRep(pzCompRep);
        pzRep->TransformCompRep(dTol, adMatrix);
        // A matrix with diagonal -1, 1, 1 has determinant -1 and is left-handed, so the offsets
        // turn. With -1, -1, 1 the determinant is 1, which is a rotation, and they stay.
        if (bMirrorCheck) {
            // The sign of the determinant: a mirror in any plane, not only
            // in the plane of one axis.
            int iType = AX_SYSTEM_RIGHT_HANDED;
            if (ax_GetSystemHandednessType(adMatrix, &iType) != 0)
                AX_RAISE("ax_GetSystemHandednessType( adTransform, &eType ) == 0");
            if (iType == AX_SYSTEM_LEFT_HANDED && q3_InvertOffsetOfPmi(pzRep) != 0)
                AX_RAISE("q3_InvertOffsetOfPmi");
        }
        return 0;
    });
}

// Adds a null check for the smart pointer and hands the rep on as an element owner, where the work
// is done.
int q3_InvertOffsetOfPmi(const KxmSmartPtr<KxmCompRep>& pzCompRep)
{
    return KXU_GUARD_RC("q3_InvertOffsetOfPmi", static_cast<int>(AX_CPB_RC_EXCEPTION), [&] {
        AX_CHECK(!pzCompRep.IsNull());
        return q3_InvertOffsetOfPmiInOwner(pzCompRep.Get());
    });
}

// Negates the third component of point-like values in the PMI attributes of the owner. Properties
// are picked by their type, not by their key. A second call turns the values back, so it must run
// once per mirroring.
int q3_InvertOffsetOfPmiInOwner(mox::KxmElementOwner* pzOwner)
{
    return KXU_GUARD_RC("q3_InvertOffsetOfPmi", static_cast<int>(AX_CPB_RC_EXCEPTION), [&] {
        AX_CHECK(pzOwner != nullptr);
        std::vector<KxmSmartPtr<mox::KxmAttribute>> vzPmi;
        pzOwner->GetAllAttributeOfType(AX_ATTR_PMI, &vzPmi);
        for (const KxmSmartPtr<mox::KxmAttribute>& pzPmi : vzPmi) {
            // The keys are gathered in a set of their own first, so writing properties below does
            // not disturb the loop over them.
            mox::KxmPropertyKeySet setKeys;
            pzPmi->CollectAllStoredPropertyKey(&setKeys);
            for (const mox::KxmPropertyKey& zKey : setKeys) {
                const mox::KxmEnumPropertyType eType = pzPmi->GetPropertyType(zKey);
                if (eType.GetValue() == mox::KXM_PROPTYPE_FLOATING_POINT_3) {
                    double ad[3] = {0.0, 0.0, 0.0};
                    // A value (1, 2, 3) becomes (1, 2, -3). The property type goes back in with
                    // the value, so it is kept; a value that cannot be read is left as it is.
                    if (pzPmi->GetFloatingPoint3Property(zKey, ad)) {
                        // Negation flips the sign bit: 0.0 becomes -0.0.
                        ad[2] = -ad[2];
                        pzPmi->SetFloatingPoint3Property(zKey, ad, eType);
                    }
                } else if (eType.GetValue() == mox::KXM_PROPTYPE_2D_COORD_WITH_OFFSET_ARRAY) {
                    // The array is taken as triples whose third value is the offset. With n = 7
                    // the limit is 6, so indices 2 and 5 turn and index 6 stays; with n = 2 the
                    // limit is 0 and nothing turns.
                    double* ad = nullptr;
                    int32_t n = 0;
                    mox::KxmEnumPropertyType eStored;
                    if (!pzPmi->GetFloatingPointArrayProperty(zKey, &ad, &n, &eStored))
                        continue;
                    // Whole triples turn; the values after the last keep theirs.
                    for (int32_t i = 2; i < n - (n % 3); i += 3)
                        ad[i] = -ad[i];
                    // eStored carries the type found on reading back into the store, so the
                    // property does not change its type.
                    pzPmi->SetFloatingPointArrayProperty(zKey, ad, n, &eStored);
                    // The getter hands over an allocated array, which has to be freed here after
                    // it has been stored; the early continue above is for a read that failed.
                    MogFreeMemory(&ad);
                }
            }
        }
        return 0;
    });
}
