/*
 * Turns error attributes of bodies, the model and occurrence trees into cached error records of
 * their owners, and writes free edge loops to the log. A conversion first clears the owner's
 * cached records, then walks its attributes. For bodies and the model, a table picks the converter
 * by attribute type if the model's switch has its bit set; unsupported annotations are handled
 * apart. Converters throw inside a guard that turns the exception into a return code. The
 * free-loop part stores no records: it runs a check and then writes nested tags.
 */
#include "vuq_file/log/processing/ax_ConvertErrorAttributeToErrorInfo.h"

#include "vuq_file/log/processing/ax_ConvertErrorType2TypeString.h"
#include "vuq_file/log/processing/ax_LogXML.h"
#include "vuq_file/entry_point/ax_StoreErrorInfo.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_check/framework/ck_CheckEdgesFreeConnectedArrayInBody.h"
#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/element_ops/brep_records/ax_GetFailureInfo.h"
#include "vuq_element/element_ops/brep_records/ax_HandleFaceWithChangedSurfaceType.h"
#include "vuq_element/element_ops/brep_records/ax_HandleG1ToG0Edge.h"
#include "vuq_element/element_ops/brep_records/ax_HandleGeomNegativeWeight.h"
#include "vuq_element/element_ops/brep_records/ax_HandleLargeMdfElm.h"
#include "vuq_element/annotation/q3_GetAnnFeatureName.h"
#include "vuq_element/annotation/q3_GetNotSupportedDescription.h"
#include "vuq_element/annotation/q3_IsAnnNotSupported.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_qox3/xml/KelLogEntityContainer.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <cinttypes>
#include <string>
#include <vector>

namespace {

// 99 is what a guard returns for an exception, and also the code for an annotation without a
// handle. 11 means that the attribute's type could not be read.
enum : int { AX_RC_INTERNAL = 99, AX_RC_TYPE = 11 };
enum : int { AX_ENTITY_TYPE_NONE = 255 };
// The description buffer of the records built here.
enum : int { AX_DESCRIPTION_SIZE = 257 };
// Walks report a failed attribute and go on with the next.
enum : int { AX_WALK_REPORT = 0 };

// Attribute types of the error attributes that are converted here.
enum : int {
    AX_ATTR_PERIODIC_FAILURE = 18,
    AX_ATTR_NAME_MODIFIED = 43,
    AX_ATTR_UVC_NEGATIVE_WEIGHT = 56,
    // Has no row in the converter table; st_ConvertFreeEdgeLoopInfo looks for it when the log is
    // written.
    AX_ATTR_FREE_EDGE_LOOP = 206,
    // Has no row in the table either. It is tested after the table, so no switch bit turns it off.
    AX_ATTR_ANNOTATION = 30001
};
// Used by the attribute callback and by the occurrence-tree conversion, so the same failing step
// has the same code in both.
enum : int { AX_RC_NOT_SUPPORTED_TEST = 40, AX_RC_NOT_SUPPORTED_CONVERSION = 41 };

// A block of the kernel allocator, freed on every way out.
template <class T>
struct st_Block {
    // Starts null so that the destructor reads a defined value even when the reader failed before
    // filling it. Keep a block as an uncopied local: a copy would free the same pointer again.
    T* p = nullptr;
    ~st_Block()
    {
        // ax_free is given the address of a void pointer, and a T** does not convert to void**,
        // hence the copy.
        void* pv = p;
        ax_free(&pv);
    }
};

// The cached records of an owner are those made here from its attributes,
// which stay: they go before the attributes are converted again, so that
// an owner prepared twice (before unloading, at the final write) holds each
// record once.
void st_ClearConvertedRecords(const mox::KxmSmartPtr<mox::KxmElementOwner>& pzOwner)
{
    if (pzOwner.IsNull())
        return;
    const mox::KxmSmartPtr<vuq::KelLogEntityContainer> pzContainer =
        vuq::KelLogEntityContainer::FindInstanceFor(mox::KxmSmartPtr<mox::KxmElement>(pzOwner));
    // An owner without a container has no cached records to clear.
    if (!pzContainer.IsNull())
        pzContainer->ClearCacheErrorInfo();
}

// The same clearing for a body or model handle, whose owner object is looked up first. A failed
// lookup throws, because converting on top of old records would double them.
void st_ClearConvertedRecordsOf(AX_ELEMENT* pzOwner)
{
    mox::KxmSmartPtr<mox::KxmElementOwner> pzQox3Owner;
    if (ax_GetAttrOwnerQox3AttributeOwner(pzOwner, &pzQox3Owner) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetAttrOwnerQox3AttributeOwner", __FILE__, __LINE__);
    st_ClearConvertedRecords(pzQox3Owner);
}

int st_ExtendErrorInfo()
{
    int32_t iFlags = 0;
    // A failed read counts as no bits set, which turns off the table's converters but not the
    // annotations.
    if (ax_GetSwitchExtendErrorInfo(ax_GetModel(), &iFlags) != 0)
        return 0;
    return iFlags;
}

// The attribute's owner (body, model or assembly); throws on failure.
AX_ELEMENT* st_OwnerOf(AX_ELEMENT* pzAttr)
{
    unsigned char cType = 0;
    AX_ELEMENT* pzOwner = nullptr;
    // A null owner is treated like a failed call, since the record would have nowhere to go.
    if (ax_GetAttrOwner(pzAttr, &cType, &pzOwner) != 0 || pzOwner == nullptr)
        throw KxuRuntimeErrorWithMsg("ax_GetAttrOwner", __FILE__, __LINE__);
    return pzOwner;
}

// One record in the cache list of the attribute's owner.
void st_Store(AX_ELEMENT* pzAttr, int iErrorType, int nRelated, AX_ELEMENT* const* apzRelated,
              const char* acDescription)
{
    // The arguments after the description are fixed. The periodic converter has an entity type to
    // pass and therefore calls ax_StoreErrorInfo itself.
    if (ax_StoreErrorInfo(st_OwnerOf(pzAttr), AX_ERRINFO_STORE_CACHE, iErrorType, nRelated, apzRelated, acDescription,
                          0, nullptr, nullptr, nullptr, nullptr, AX_ENTITY_TYPE_NONE, nullptr) != 0)
        throw KxuRuntimeErrorWithMsg("ax_StoreErrorInfo", __FILE__, __LINE__);
}

// The related elements go into one record as they are read, whatever their type. A missing name
// becomes an empty description.
int st_ConvertStitchFailure(AX_ELEMENT* pzAttr)
{
    return KXU_GUARD_RC("st_ConvertStitchFailure", static_cast<int>(AX_RC_INTERNAL), [&] {
        int nElement = 0;
        st_Block<AX_ELEMENT*> zElements;
        if (ax_GetStitchFailureRelatedElement(pzAttr, &nElement, &zElements.p) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetStitchFailureRelatedElement", __FILE__, __LINE__);
        st_Block<char> zName;
        if (ax_GetStitchFailureName(pzAttr, &zName.p) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetStitchFailureName", __FILE__, __LINE__);
        st_Store(pzAttr, AX_ERR_FAIL_TO_STITCH, nElement, zElements.p, zName.p != nullptr ? zName.p : "");
        return 0;
    });
}

// The faces on a trimmed surface, in the order of its face list.
std::vector<AX_ELEMENT*> st_FacesOf(AX_ELEMENT* pzTSur)
{
    int nFace = 0;
    st_Block<AX_ELEMENT*> zFaces;
    if (ax_GetAllElement(pzTSur, AX_LIST_TSUR_FACE, &nFace, &zFaces.p) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetTSurAllFace", __FILE__, __LINE__);
    // The array is freed on return, so the pointers are copied out. An empty vector means a
    // surface without faces, which is no error here; the callers decide what to do with it.
    return std::vector<AX_ELEMENT*>(zFaces.p, zFaces.p + nFace);
}

// Replaces the related trimmed surfaces by their faces and stores these in one record. Two
// surfaces with 2 and 3 faces and one edge among the related elements give a record of 5 faces.
int st_ConvertTrimFailure(AX_ELEMENT* pzAttr)
{
    return KXU_GUARD_RC("st_ConvertTrimFailure", static_cast<int>(AX_RC_INTERNAL), [&] {
        int nElement = 0;
        st_Block<AX_ELEMENT*> zElements;
        if (ax_GetTrimFailureRelatedElement(pzAttr, &nElement, &zElements.p) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetTrimFailureRelatedElement", __FILE__, __LINE__);
        std::vector<AX_ELEMENT*> vpzFace;
        for (int i = 0; i < nElement; ++i) {
            char cType = 0;
            if (ax_GetElementType(zElements.p[i], &cType) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetElementType", __FILE__, __LINE__);
            if (cType != AX_TYPE_TSUR)
                continue;
            const std::vector<AX_ELEMENT*> vpz = st_FacesOf(zElements.p[i]);
            // The faces stay grouped by surface, in the order of the related elements. Duplicates
            // are not removed: a surface listed twice adds its faces twice.
            vpzFace.insert(vpzFace.end(), vpz.begin(), vpz.end());
        }
        // With no face to point at, the attribute gives no record and counts as converted.
        if (vpzFace.empty())
            return 0;
        st_Block<char> zName;
        if (ax_GetTrimFailureName(pzAttr, &zName.p) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetTrimFailureName", __FILE__, __LINE__);
        st_Store(pzAttr, AX_ERR_FAIL_TO_TRIM_SURFACE, static_cast<int>(vpzFace.size()), vpzFace.data(),
                 zName.p != nullptr ? zName.p : "");
        return 0;
    });
}

// One record per related surface: its faces, or the surface itself.
int st_ConvertPeriodicFailure(AX_ELEMENT* pzAttr)
{
    return KXU_GUARD_RC("st_ConvertPeriodicFailure", static_cast<int>(AX_RC_INTERNAL), [&] {
        int nElement = 0;
        // Filled by the same call as the elements and held so that it is freed with them; the loop
        // does not look at it.
        st_Block<char> zTypes;
        st_Block<AX_ELEMENT*> zElements;
        if (ax_GetAttrRelatedElement(pzAttr, &nElement, &zTypes.p, &zElements.p) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetAttrRelatedElement", __FILE__, __LINE__);
        static const char* const acText =
            "surface was divided because it was almost closed and cannot be made periodic";
        // Two surfaces, one with 3 faces and one with none, give two records: the 3 faces under
        // AX_TYPE_FACE, and the surface alone under AX_TYPE_TSUR.
        for (int i = 0; i < nElement; ++i) {
            AX_ELEMENT* pzSurface = zElements.p[i];
            std::vector<AX_ELEMENT*> vpzFace = st_FacesOf(pzSurface);
            // Taken before the surface is added below, after which the vector is not empty in
            // either case.
            const bool bFaces = !vpzFace.empty();
            if (!bFaces)
                vpzFace.push_back(pzSurface);
            // When storing fails, the records of earlier surfaces stay, later surfaces are not
            // handled, and the attribute as a whole gives 99.
            if (ax_StoreErrorInfo(st_OwnerOf(pzAttr), AX_ERRINFO_STORE_CACHE, AX_ERR_FAIL_TO_MAKE_PERIODIC,
                                  static_cast<int>(vpzFace.size()), vpzFace.data(), acText, 0, nullptr, nullptr,
                                  nullptr, nullptr, bFaces ? AX_TYPE_FACE : AX_TYPE_TSUR, nullptr) != 0)
                throw KxuRuntimeErrorWithMsg("ax_StoreErrorInfo", __FILE__, __LINE__);
        }
        return 0;
    });
}

// The attribute's elements, exactly nExpected of them.
int st_ConvertWithOwnElements(const char* acName, AX_ELEMENT* pzAttr, int nExpected, const char* acWrongCount,
                              int iErrorType, const char* acDescription)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        int nElement = 0;
        st_Block<AX_ELEMENT*> zElements;
        if (ax_GetAttrAllElements(pzAttr, &nElement, &zElements.p) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetAttrAllElements", __FILE__, __LINE__);
        // Too few or too many elements throw with the caller's text before anything is stored, so
        // a record does not name a wrong set of elements.
        if (nElement != nExpected)
            throw KxuRuntimeErrorWithMsg(acWrongCount, __FILE__, __LINE__);
        st_Store(pzAttr, iErrorType, nElement, zElements.p, acDescription);
        return 0;
    });
}

// The attribute must have a single element; any other count gives 99.
int st_ConvertAssemblyNameModified(AX_ELEMENT* pzAttr)
{
    return st_ConvertWithOwnElements("st_ConvertAssemblyNameModified", pzAttr, 1, "invalid related element number",
                                     AX_ERR_ELEMENT_NAME_MODIFICATION, "assembly/body name was modified");
}

// Needs two elements, unlike the curve and surface versions, which read one element through a mark
// reader.
int st_ConvertUvcNegativeWeight(AX_ELEMENT* pzAttr)
{
    return st_ConvertWithOwnElements("st_ConvertUvcNegativeWeight", pzAttr, 2, "Illegal related element!",
                                     AX_ERR_NEGATIVE_WEIGHT, "Uvc with negative weight remains");
}

// The faces on the modified trimmed surface; other marked elements (a
// vertex, an edge) and a surface without faces give no record.
int st_ConvertLargeModified(AX_ELEMENT* pzAttr)
{
    return KXU_GUARD_RC("st_ConvertLargeModified", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_ELEMENT* pzElement = nullptr;
        char cType = 0;
        // Not positive at the start, so if the reader gives no distance the text without a number
        // is chosen below.
        double dDistance = -1.0;
        if (ax_GetInfoLargeMdfElmAttr(pzAttr, &pzElement, &cType, &dDistance) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetInfoLargeMdfElmAttr", __FILE__, __LINE__);
        if (static_cast<unsigned char>(cType) != AX_TYPE_TSUR)
            return 0;
        const std::vector<AX_ELEMENT*> vpzFace = st_FacesOf(pzElement);
        if (vpzFace.empty())
            return 0;
        char acText[AX_DESCRIPTION_SIZE] = {0};
        // A distance of 0.25 ends the text with Distance=0.250000; zero or a negative distance
        // gives the sentence alone.
        if (dDistance > 0.0)
            mog_sprintf(acText, "Face modified larger than Coincident Tolerance : Distance=%lf", dDistance);
        else
            mog_sprintf(acText, "Face modified larger than Coincident Tolerance");
        st_Store(pzAttr, AX_ERR_LARGE_MODIFICATION, static_cast<int>(vpzFace.size()), vpzFace.data(), acText);
        return 0;
    });
}

// One element read by a mark reader, stored as the record's one element.
int st_ConvertOneMarkedElement(const char* acName, AX_ELEMENT* pzAttr, int (*pfRead)(AX_ELEMENT*, AX_ELEMENT**),
                               const char* acReader, int iErrorType, const char* acDescription)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_ELEMENT* pzElement = nullptr;
        // A reader that succeeds without giving an element is a failure too, because the record
        // needs one. The exception carries the reader's name, as the caller passed it.
        if (pfRead(pzAttr, &pzElement) != 0 || pzElement == nullptr)
            throw KxuRuntimeErrorWithMsg(acReader, __FILE__, __LINE__);
        // The address of the single pointer serves as an array of length 1.
        st_Store(pzAttr, iErrorType, 1, &pzElement, acDescription);
        return 0;
    });
}

// The record names the edge read from the mark, not the faces its text speaks of.
int st_ConvertG1ToG0(AX_ELEMENT* pzAttr)
{
    return st_ConvertOneMarkedElement("st_ConvertG1ToG0", pzAttr, ax_GetInfoG1ToG0Edge, "ax_GetInfoG1ToG0Edge",
                                      AX_ERR_BROKEN_G1_CONTINUITY,
                                      "G1 continuity between faces was broken (larger than Angular Tolerance)");
}

// Shares the error type and the switch bit with the Uvc and surface versions; the description is
// what tells the records apart.
int st_ConvertCurveNegativeWeight(AX_ELEMENT* pzAttr)
{
    return st_ConvertOneMarkedElement("st_ConvertCurveNegativeWeight", pzAttr, ax_GetInfoEdgeNegativeWeight,
                                      "ax_GetInfoEdgeNegativeWeight", AX_ERR_NEGATIVE_WEIGHT,
                                      "Curve with negative weight remains");
}

int st_ConvertSurfaceNegativeWeight(AX_ELEMENT* pzAttr)
{
    return st_ConvertOneMarkedElement("st_ConvertSurfaceNegativeWeight", pzAttr, ax_GetInfoTSurNegativeWeight,
                                      "ax_GetInfoTSurNegativeWeight", AX_ERR_NEGATIVE_WEIGHT,
                                      "Surface with negative weight remains");
}

int st_ConvertFaceChangedSurfaceType(AX_ELEMENT* pzAttr)
{
    return st_ConvertOneMarkedElement("st_ConvertFaceChangedSurfaceType", pzAttr,
                                      ax_GetInfoFaceWithChangedSurfaceType, "ax_GetInfoFaceWithChangedSurfaceType",
                                      AX_ERR_FACE_CHANGED_SRF_TYPE, "Face with changed surface type");
}

// Ties an attribute type to its converter. The first row with a matching type decides, so a second
// row for the same type would not be reached.
struct st_Converter {
    int iAttrType;
    // Has to be set in the model's flags for the converter to run. The three negative-weight rows
    // share one bit and are switched together.
    int iBit;
    int (*pfConvert)(AX_ELEMENT*);
    // Appears in the reported failure, so keep it in step with pfConvert.
    const char* acName;
    // Runs from 21 to 30 in row order, so the returned code tells which converter failed. A new
    // row needs a number of its own.
    int iFailCode;
};

// The rows in the order they are tried, with the code of a failed
// converter.
const st_Converter s_azConverter[] = {
    {AX_ATTR_STITCH_FAILURE, AX_EXT_ERRINFO_STITCH_FAILURE, st_ConvertStitchFailure, "st_ConvertStitchFailure", 21},
    {AX_ATTR_TRIM_FAILURE, AX_EXT_ERRINFO_TRIM_FAILURE, st_ConvertTrimFailure, "st_ConvertTrimFailure", 22},
    {AX_ATTR_PERIODIC_FAILURE, AX_EXT_ERRINFO_PERIODIC_FAILURE, st_ConvertPeriodicFailure,
     "st_ConvertPeriodicFailure", 23},
    {AX_ATTR_LARGE_MODIFIED, AX_EXT_ERRINFO_LARGE_MODIFIED, st_ConvertLargeModified, "st_ConvertLargeModified", 24},
    {AX_ATTR_G1_TO_G0_EDGE, AX_EXT_ERRINFO_G1_TO_G0, st_ConvertG1ToG0, "st_ConvertG1ToG0", 25},
    {AX_ATTR_NAME_MODIFIED, AX_EXT_ERRINFO_NAME_MODIFIED, st_ConvertAssemblyNameModified,
     "st_ConvertAssemblyNameModified", 26},
    {AX_ATTR_EDGE_NEGATIVE_WEIGHT, AX_EXT_ERRINFO_NEGATIVE_WEIGHT, st_ConvertCurveNegativeWeight,
     "st_ConvertCurveNegativeWeight", 27},
    {AX_ATTR_UVC_NEGATIVE_WEIGHT, AX_EXT_ERRINFO_NEGATIVE_WEIGHT, st_ConvertUvcNegativeWeight,
     "st_ConvertUvcNegativeWeight", 28},
    {AX_ATTR_TSUR_NEGATIVE_WEIGHT, AX_EXT_ERRINFO_NEGATIVE_WEIGHT, st_ConvertSurfaceNegativeWeight,
     "st_ConvertSurfaceNegativeWeight", 29},
    {AX_ATTR_FACE_CHANGED_SURFACE_TYPE, AX_EXT_ERRINFO_CHANGED_SRF_TYPE, st_ConvertFaceChangedSurfaceType,
     "st_ConvertFaceChangedSurfaceType", 30},
};

// A not-supported annotation: one cached record in the owner of its
// format-3 attribute, naming the attribute, with its description and its
// feature name.
int st_ConvertUnsupportedPmi(AX_ELEMENT* pzAttr)
{
    return KXU_GUARD_RC("st_ConvertUnsupportedPmi", static_cast<int>(AX_RC_INTERNAL), [&] {
        int iType = 0;
        // Both callers have tested the type before. The steps below are meant for annotations, so
        // any other type throws and gives 99.
        if (ax_GetAttrType(pzAttr, &iType) != 0 || iType != AX_ATTR_ANNOTATION)
            throw KxuRuntimeErrorWithMsg("ax_GetAttrType", __FILE__, __LINE__);
        st_Block<char> zDescription;
        int nLength = 0;
        int bFound = 0;
        if (q3_GetNotSupportedDescription(pzAttr, &zDescription.p, &nLength, &bFound) != 0)
            throw KxuRuntimeErrorWithMsg("q3_GetNotSupportedDescription", __FILE__, __LINE__);
        st_Block<char> zFeature;
        int bFeature = 0;
        if (q3_GetAnnFeatureName(pzAttr, &zFeature.p, &bFeature) != 0)
            throw KxuRuntimeErrorWithMsg("q3_GetAnnFeatureName", __FILE__, __LINE__);
        // The feature name and its heading are passed together or not at all; a set flag without a
        // text counts as no feature.
        const bool bHasFeature = bFeature != 0 && zFeature.p != nullptr;
        const mox::KxmSmartPtr<mox::KxmAttribute> pzQox3 = vuq::KelElementCast::GetQox3Attribute(pzAttr);
        if (pzQox3.IsNull())
            throw KxuRuntimeErrorWithMsg("KelElementCast::GetQox3Attribute", __FILE__, __LINE__);
        // The record names the format-3 attribute, so its owner is taken from that object and not
        // through st_OwnerOf.
        const mox::KxmSmartPtr<mox::KxmElementOwner> pzOwner = pzQox3->GetElementOwner();
        if (pzOwner.IsNull())
            throw KxuRuntimeErrorWithMsg("KxmElement::GetElementOwner", __FILE__, __LINE__);
        // A plain pointer in the array; pzQox3 keeps the attribute alive until the store call has
        // returned.
        mox::KxmObject* apzRelated[1] = {pzQox3.Get()};
        if (ax_StoreErrorInfoInElementOwner(pzOwner, AX_ERRINFO_STORE_CACHE, AX_ERR_SKIPPED_PMI, 1, apzRelated, nullptr,
                                            zDescription.p != nullptr ? zDescription.p : "", 0, nullptr, nullptr,
                                            bHasFeature ? zFeature.p : nullptr,
                                            bHasFeature ? "Not supported PMI" : nullptr, AX_ENTITY_TYPE_NONE,
                                            nullptr) != 0)
            throw KxuRuntimeErrorWithMsg("ax_StoreErrorInfoInElementOwner", __FILE__, __LINE__);
        return 0;
    });
}

// An element of an occurrence tree's scope: only not-supported annotations
// are converted.
int st_ConvertOneErrorAttributeInOccTree(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttr)
{
    static const char* const acName = "st_ConvertOneErrorAttributeInOccTree";
    // The type is read from the attribute object itself, so attributes that are skipped need no
    // handle.
    if (pzAttr.IsNull() || pzAttr->GetAttributeType() != AX_ATTR_ANNOTATION)
        return 0;
    // The annotation functions work on handles, so the attribute is turned back into one. A
    // missing handle is a failure and not a skip.
    AX_ELEMENT* pzHandle = vuq::KelElementCast::GetQox2Attribute(pzAttr);
    if (pzHandle == nullptr)
        return ax_Fail(acName, AX_RC_INTERNAL, "KelElementCast::GetQox2Attribute");
    int bNotSupported = 0;
    if (q3_IsAnnNotSupported(pzHandle, &bNotSupported) != 0)
        return ax_Fail(acName, AX_RC_NOT_SUPPORTED_TEST, "q3_IsAnnNotSupported");
    // A supported annotation needs no record and counts as success.
    if (bNotSupported == 0)
        return 0;
    if (st_ConvertUnsupportedPmi(pzHandle) != 0)
        return ax_Fail(acName, AX_RC_NOT_SUPPORTED_CONVERSION, "st_ConvertUnsupportedPmi");
    return 0;
}

// Works on one tree, which must not be null; the component loop sorts out null members before the
// call.
int st_ConvertErrorAttributeInOccTree(const mox::KxmSmartPtr<mox::KxmElementOwner>& pzTree)
{
    static const char* const acName = "st_ConvertErrorAttributeInOccTree";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        // Comes before the scope is asked for, so a tree that has no scope loses its old records
        // as well.
        st_ClearConvertedRecords(pzTree);
        const mox::KxmSmartPtr<mox::KxmElementOwnerScope> pzScope = pzTree->OnGetChildScope();
        if (pzScope.IsNull())
            return 0;
        // Converting adds records, not attributes; the list is taken first
        // all the same, so that the walk never runs over a changing ring.
        std::vector<mox::KxmSmartPtr<mox::KxmAttribute>> vpzAttr;
        for (mox::KxmSmartPtr<mox::KxmAttribute> pzAttr : pzScope->GetAttributeList())
            vpzAttr.push_back(pzAttr);
        // The first failure ends this tree, unlike the attribute walks of a body and the model.
        // Records stored before it stay.
        for (const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttr : vpzAttr)
            if (st_ConvertOneErrorAttributeInOccTree(pzAttr) != 0)
                throw KxuRuntimeErrorWithMsg("st_ConvertOneErrorAttributeInOccTree", __FILE__, __LINE__);
        return 0;
    });
}

int st_ConvertErrorAttributeInComponent(const mox::KxmSmartPtr<mox::KxmComponent>& pzComponent)
{
    static const char* const acName = "st_ConvertErrorAttributeInComponent";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        const mox::KxmSmartPtr<mox::KxmComponentScope> pzScope = pzComponent->GetComponentScope();
        if (pzScope.IsNull())
            return 0;
        // A failing tree ends the component: when the second of three fails, the third is not
        // visited. The caller warns and goes on with the next component.
        for (const mox::KxmSmartPtr<mox::KxmElementOwner>& pzTree : pzScope->GetOccTreeRUHList().CollectMembers())
            if (!pzTree.IsNull() && st_ConvertErrorAttributeInOccTree(pzTree) != 0)
                throw KxuRuntimeErrorWithMsg("st_ConvertErrorAttributeInOccTree", __FILE__, __LINE__);
        return 0;
    });
}

// Called for the attributes of a body one by one, so other types return 0 without output. A loop
// of 4 edges gives a FreeLoop tag with EdgeNum 4 and 4 FreeEdge tags inside it.
int st_ConvertFreeEdgeLoopInfo(AX_ELEMENT* pzAttr)
{
    static const char* const acName = "st_ConvertFreeEdgeLoopInfo";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        int iType = 0;
        if (ax_GetAttrType(pzAttr, &iType) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetAttrType", __FILE__, __LINE__);
        if (iType != AX_ATTR_FREE_EDGE_LOOP)
            return 0;
        int nEdge = 0;
        st_Block<AX_ELEMENT*> zEdges;
        if (ax_GetAttrAllElements(pzAttr, &nEdge, &zEdges.p) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetAttrAllElements", __FILE__, __LINE__);
        // A 32-bit number needs at most 11 characters and a terminator, so 16 is enough.
        char acCount[16];
        mog_sprintf(acCount, "%" PRId32, static_cast<int32_t>(nEdge));
        if (ax_LogOpenTagOneAttr("FreeLoop", "EdgeNum", acCount, nullptr, 0) != 0)
            throw KxuRuntimeErrorWithMsg("ax_LogOpenTagOneAttr", __FILE__, __LINE__);
        // The loop is closed on every way out once it is open.
        struct st_Close {
            // A throw from a destructor would end the program, so a failed closing is only
            // recorded and the result stays what it was.
            ~st_Close()
            {
                if (ax_LogCloseTag("FreeLoop") != 0)
                    ax_ErrorPush("st_ConvertFreeEdgeLoopInfo", 0, "ax_LogCloseTag", __FILE__, __LINE__);
            }
        } zClose;
        // EdgeNum is already written at this point, so a failure inside the loop leaves a FreeLoop
        // with fewer FreeEdge tags than announced.
        for (int i = 0; i < nEdge; ++i) {
            char acId[AX_IDENTIFICATION_SIZE] = {0};
            // A result above 0 alone counts as failure; zero and negative results go on with acId
            // as it was filled.
            if (ax_GetIdentification(zEdges.p[i], acId) > 0)
                throw KxuRuntimeErrorWithMsg("ax_GetIdentification", __FILE__, __LINE__);
            // The last argument is 1 here and no closing call follows, while FreeLoop passes 0 and
            // is closed by zClose.
            if (ax_LogOpenTagOneAttr("FreeEdge", "edgeCadId", acId, nullptr, 1) != 0)
                throw KxuRuntimeErrorWithMsg("ax_LogOpenTagOneAttr", __FILE__, __LINE__);
        }
        return 0;
    });
}

} // namespace

// The callback of the body and model walks. The table is tried first, the annotation test second;
// a type known to neither gives 0, because most attributes need not be errors.
int st_ConvertOneAttributeToErrorInfo(AX_ELEMENT* pzAttribute)
{
    static const char* const acName = "st_ConvertOneAttributeToErrorInfo";
    int iType = 0;
    if (ax_GetAttrType(pzAttribute, &iType) != 0)
        return ax_Fail(acName, AX_RC_TYPE, "ax_GetAttrType");
    // Read anew for each attribute, so no copy of the switch is kept that could grow stale.
    const int iFlags = st_ExtendErrorInfo();
    for (const st_Converter& z : s_azConverter) {
        if (z.iAttrType != iType)
            continue;
        // A known type whose bit is off is finished with success and does not go on to the
        // annotation test.
        if ((iFlags & z.iBit) == 0)
            return 0;
        // The converter's own 99 is replaced by the code of its row: a failed trim conversion
        // comes back as 22.
        if (z.pfConvert(pzAttribute) != 0)
            return ax_Fail(acName, z.iFailCode, z.acName);
        return 0;
    }
    if (iType != AX_ATTR_ANNOTATION)
        return 0;
    int bNotSupported = 0;
    if (q3_IsAnnNotSupported(pzAttribute, &bNotSupported) != 0)
        return ax_Fail(acName, AX_RC_NOT_SUPPORTED_TEST, "q3_IsAnnNotSupported");
    // The conversion runs only for unsupported annotations; a supported one falls through to the 0
    // below.
    if (bNotSupported != 0 && st_ConvertUnsupportedPmi(pzAttribute) != 0)
        return ax_Fail(acName, AX_RC_NOT_SUPPORTED_CONVERSION, "st_ConvertUnsupportedPmi");
    return 0;
}

// Converts the attributes held by one body. It can be called again for the same body, because the
// records are rebuilt and not added to.
int ax_ConvertErrorAttributeToErrorInfoInBody(_AX_BODY* pzBody)
{
    static const char* const acName = "ax_ConvertErrorAttributeToErrorInfoInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        // Has to come before the walk: clearing afterwards would drop the records just made.
        st_ClearConvertedRecordsOf(pzBody);
        if (ax_DoForAllByTable(pzBody, AX_LIST_BODY_ATTRIBUTE, st_ConvertOneAttributeToErrorInfo, AX_WALK_REPORT) != 0)
            throw KxuRuntimeErrorWithMsg("ax_DoForAllByTable", __FILE__, __LINE__);
        return 0;
    });
}

// Handles the model's own attributes and then the occurrence trees of its components. Body
// attributes are not visited here; the function above does those, one body at a time.
int st_ConvertErrorAttributeToErrorInfoAll()
{
    static const char* const acName = "st_ConvertErrorAttributeToErrorInfoAll";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        _AX_MODEL* pzModel = ax_GetModel();
        // A missing model throws inside the guard and comes back as 99.
        KXU_ASSERT(pzModel != 0);
        // Clears the records of the model alone; the trees clear their own when they are visited.
        st_ClearConvertedRecordsOf(pzModel);
        // A non-zero result of the walk throws, and the components are then not visited.
        if (ax_DoForAllByTable(pzModel, AX_LIST_MODEL_ATTRIBUTE, st_ConvertOneAttributeToErrorInfo, AX_WALK_REPORT) != 0)
            throw KxuRuntimeErrorWithMsg("ax_DoForAll for model attribute", __FILE__, __LINE__);
        mox::KxmModelSessionPtr pzSession;
        if (ax_GetModelQox3Model(pzModel, &pzSession) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetModelQox3Model", __FILE__, __LINE__);
        // The model's attributes are already converted here. Without a session or a model in it
        // there are no trees to visit, which is no failure.
        if (pzSession.IsNull() || pzSession->GetModel().IsNull())
            return 0;
        // Holds counted references, so the components stay alive while the loop runs over them.
        std::vector<mox::KxmSmartPtr<mox::KxmComponent>> vpzComponent;
        pzSession->GetModel()->CollectAllComponentInModel(&vpzComponent);
        // A failed component is reported by its walk; the next one follows.
        for (const mox::KxmSmartPtr<mox::KxmComponent>& pzComponent : vpzComponent)
            if (!pzComponent.IsNull() && st_ConvertErrorAttributeInComponent(pzComponent) != 0)
                ax_Warn(acName, 0, "st_ConvertErrorAttributeInComponent");
        // Also reached when a component failed: that is told by a warning and does not change the
        // result.
        return 0;
    });
}

// Writes a FreeEdges tag for one body with the loops nested in it. Two loops of 4 and 3 edges give
// LoopNum 2 and 7 FreeEdge tags; a body without loops still gets its tag, with LoopNum 0.
int st_ConvertFreeEdgeLoopInfoInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_ConvertFreeEdgeLoopInfoInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        {
            // Every edge is eligible for the check, whatever the last check
            // saw; the caller's limit comes back on every way out.
            struct LimitScope {
                // Initialised before the constructor's body runs, so it holds the caller's value
                // and not the -1 set there.
                int iSaved = ax_GetCheckedModifyNum();
                LimitScope() { ax_SetCheckedModifyNum(-1); }
                ~LimitScope() { ax_SetCheckedModifyNum(iSaved); }
            } zLimit;
            // Comes before the count and the walk below, which read the loop attributes of the
            // body. The inner block ends right after it, so the limit is restored before anything
            // is written.
            if (ck_CheckEdgesFreeConnectedArrayInBody(pzBody) != 0)
                throw KxuRuntimeErrorWithMsg("ck_CheckEdgesFreeConnectedArrayInBody", __FILE__, __LINE__);
        }
        char acBodyId[AX_IDENTIFICATION_SIZE] = {0};
        if (ax_GetIdentification(pzBody, acBodyId) > 0)
            throw KxuRuntimeErrorWithMsg("ax_GetIdentification", __FILE__, __LINE__);
        int nLoop = 0;
        // The null last argument asks for no list; just the number is needed, and it has to be
        // known before the tag is opened.
        if (ax_GetAllAttributeTypeOwner(pzBody, AX_ATTR_FREE_EDGE_LOOP, &nLoop, nullptr) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetAllAttributeTypeOwner", __FILE__, __LINE__);
        char acLoopNum[16];
        mog_sprintf(acLoopNum, "%" PRId32, static_cast<int32_t>(nLoop));
        // Opened after the check, the identification and the count have succeeded, so a failure in
        // one of them leaves no open tag in the log.
        if (ax_LogOpenTagTwoAttr("FreeEdges", "bodyCadId", acBodyId, "LoopNum", acLoopNum, nullptr, 0) != 0)
            throw KxuRuntimeErrorWithMsg("ax_LogOpenTagTwoAttr", __FILE__, __LINE__);
        // The object is created after the tag was opened and destroyed when the lambda is left. By
        // then the walk has closed its FreeLoop tags, so the nesting holds, also when the walk
        // fails.
        struct st_Close {
            ~st_Close()
            {
                if (ax_LogCloseTag("FreeEdges") != 0)
                    ax_ErrorPush("st_ConvertFreeEdgeLoopInfoInBody", 0, "ax_LogCloseTag", __FILE__, __LINE__);
            }
        } zClose;
        // The walk goes over the body's whole attribute list and leaves the choice to the
        // callback; with no loop counted it is spared.
        if (nLoop > 0 &&
            ax_DoForAllByTable(pzBody, AX_LIST_BODY_ATTRIBUTE, st_ConvertFreeEdgeLoopInfo, AX_WALK_REPORT) != 0)
            throw KxuRuntimeErrorWithMsg("ax_DoForAllByTable", __FILE__, __LINE__);
        return 0;
    });
}
