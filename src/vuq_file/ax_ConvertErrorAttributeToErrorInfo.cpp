/*
 * Turns error attributes into error info records in the cache list of their owner, and free edge
 * loops into nested elements of the XML log. The two paths are separate. For records, a walk over
 * the attributes of a body or of the model hands each one to a dispatcher, which looks up its type
 * in a table, checks the matching bit of the extend-error-info switch and calls one converter. For
 * the log, the body function opens the outer element, and a second walk writes one element per
 * loop inside it. Helpers throw on failure, and the guarded functions around them answer with a
 * return code.
 */
#include "vuq_file/ax_ConvertErrorAttributeToErrorInfo.h"

#include "vuq_file/ax_ConvertErrorType2TypeString.h"
#include "vuq_file/ax_LogXML.h"
#include "vuq_file/ax_StoreErrorInfo.h"

#include "vuq_access/ax_ElementType.h"
#include "vuq_access/ax_GetAttributeData.h"
#include "vuq_access/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/ax_GetAllAttribute.h"
#include "vuq_element/ax_GetFailureInfo.h"
#include "vuq_element/ax_GetIdentification.h"
#include "vuq_env/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <cinttypes>
#include <string>
#include <vector>

namespace {

// The first is the code given to the guards; the second is for an attribute whose type cannot be
// read, before a table row is chosen.
enum : int { AX_RC_INTERNAL = 99, AX_RC_TYPE = 11 };
// Passed when a record states no entity type; only the periodic conversion states one.
enum : int { AX_ENTITY_TYPE_NONE = 255 };
// Walks report a failed attribute and go on with the next.
enum : int { AX_WALK_REPORT = 0 };

// Attribute types of the error attributes that are converted here.
enum : int {
    AX_ATTR_PERIODIC_FAILURE = 18,
    AX_ATTR_NAME_MODIFIED = 43,
    AX_ATTR_UVC_NEGATIVE_WEIGHT = 56,
    AX_ATTR_FREE_EDGE_LOOP = 206
};

// A block of the kernel allocator, freed on every way out.
template <class T>
struct st_Block {
    // Getters fill this through its address. It starts null so that a getter failing before it
    // allocates leaves no stray address for the destructor.
    T* p = nullptr;
    ~st_Block()
    {
        // The copy is needed because ax_free takes the address of a void pointer, and a T** does
        // not convert to that.
        void* pv = p;
        ax_free(&pv);
    }
};

// A switch that cannot be read counts as no bits set, so no attribute is converted and no error is
// raised.
int st_ExtendErrorInfo()
{
    int32_t iFlags = 0;
    if (ax_GetSwitchExtendErrorInfo(ax_GetModel(), &iFlags) != 0)
        return 0;
    return iFlags;
}

// The attribute's owner (body, model or assembly); throws on failure.
AX_ELEMENT* st_OwnerOf(AX_ELEMENT* pzAttr)
{
    unsigned char cType = 0;
    AX_ELEMENT* pzOwner = nullptr;
    // A null owner counts as a failure even when the call returns 0, because the record needs a
    // list to go into. The owner's type is received but not used.
    if (ax_GetAttrOwner(pzAttr, &cType, &pzOwner) != 0 || pzOwner == nullptr)
        throw KxuRuntimeErrorWithMsg("ax_GetAttrOwner", __FILE__, __LINE__);
    return pzOwner;
}

// One record in the cache list of the attribute's owner.
void st_Store(AX_ELEMENT* pzAttr, int iErrorType, int nRelated, AX_ELEMENT* const* apzRelated,
              const char* acDescription)
{
    if (ax_StoreErrorInfo(st_OwnerOf(pzAttr), AX_ERRINFO_STORE_CACHE, iErrorType, nRelated, apzRelated, acDescription,
                          0, nullptr, nullptr, nullptr, nullptr, AX_ENTITY_TYPE_NONE, nullptr) != 0)
        throw KxuRuntimeErrorWithMsg("ax_StoreErrorInfo", __FILE__, __LINE__);
}

// Stores one record with the related elements just as the attribute gives them, whatever their
// type or number. A null name becomes an empty description.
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
    // Copies the handles, since the block is freed on return. A surface without faces gives an
    // empty vector, which the callers test for.
    return std::vector<AX_ELEMENT*>(zFaces.p, zFaces.p + nFace);
}

// Stores a single record for the attribute, naming the faces of all its trimmed surfaces together.
// Related elements of other types are skipped: a surface with 2 faces, an edge and a surface with
// 1 face give one record with 3 faces.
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
            vpzFace.insert(vpzFace.end(), vpz.begin(), vpz.end());
        }
        // Without a face there is nothing to name: the result is success without a record, and the
        // failure name is not even read.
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
        // The getter returns the types as a second block, held here only so that it is freed. The
        // loop does not look at them and takes each related element for a trimmed surface.
        st_Block<char> zTypes;
        st_Block<AX_ELEMENT*> zElements;
        if (ax_GetAttrRelatedElement(pzAttr, &nElement, &zTypes.p, &zElements.p) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetAttrRelatedElement", __FILE__, __LINE__);
        static const char* const acText =
            "surface was divided because it was almost closed and cannot be made periodic";
        for (int i = 0; i < nElement; ++i) {
            AX_ELEMENT* pzSurface = zElements.p[i];
            std::vector<AX_ELEMENT*> vpzFace = st_FacesOf(pzSurface);
            // Must be taken before the surface is pushed, as the vector is never empty afterwards.
            // Surfaces with 3 and 0 faces give two records: one with 3 faces marked AX_TYPE_FACE,
            // one with the surface itself marked AX_TYPE_TSUR.
            const bool bFaces = !vpzFace.empty();
            if (!bFaces)
                vpzFace.push_back(pzSurface);
            // Calls the store function directly because st_Store always passes
            // AX_ENTITY_TYPE_NONE, while here the type tells faces from a bare surface.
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
        // Checked before storing, so a wrong count leaves no record; acWrongCount becomes the text
        // of the exception.
        if (nElement != nExpected)
            throw KxuRuntimeErrorWithMsg(acWrongCount, __FILE__, __LINE__);
        st_Store(pzAttr, iErrorType, nElement, zElements.p, acDescription);
        return 0;
    });
}

int st_ConvertAssemblyNameModified(AX_ELEMENT* pzAttr)
{
    return st_ConvertWithOwnElements("st_ConvertAssemblyNameModified", pzAttr, 1, "invalid related element number",
                                     AX_ERR_ELEMENT_NAME_MODIFICATION, "assembly/body name was modified");
}

// Two elements are required here, where the name conversion requires one.
int st_ConvertUvcNegativeWeight(AX_ELEMENT* pzAttr)
{
    return st_ConvertWithOwnElements("st_ConvertUvcNegativeWeight", pzAttr, 2, "Illegal related element!",
                                     AX_ERR_NEGATIVE_WEIGHT, "Uvc with negative weight remains");
}

// One row of the conversion table. The type selects the row, then iBit is tested against the
// switch flags. iFailCode replaces the converter's own return code, so the caller can tell which
// conversion failed.
struct st_Converter {
    int iAttrType;
    int iBit;
    int (*pfConvert)(AX_ELEMENT*);
    const char* acName;
    int iFailCode;
};

// The rows in the order they are tried, with the code of a failed
// converter. The rows whose readers the kernel does not offer yet (large
// modification 19, G1 to G0 14, curve and surface negative weight 55 and
// 57, changed surface type 59) are not converted.
const st_Converter s_azConverter[] = {
    {AX_ATTR_STITCH_FAILURE, AX_EXT_ERRINFO_STITCH_FAILURE, st_ConvertStitchFailure, "st_ConvertStitchFailure", 21},
    {AX_ATTR_TRIM_FAILURE, AX_EXT_ERRINFO_TRIM_FAILURE, st_ConvertTrimFailure, "st_ConvertTrimFailure", 22},
    {AX_ATTR_PERIODIC_FAILURE, AX_EXT_ERRINFO_PERIODIC_FAILURE, st_ConvertPeriodicFailure,
     "st_ConvertPeriodicFailure", 23},
    {AX_ATTR_NAME_MODIFIED, AX_EXT_ERRINFO_NAME_MODIFIED, st_ConvertAssemblyNameModified,
     "st_ConvertAssemblyNameModified", 26},
    {AX_ATTR_UVC_NEGATIVE_WEIGHT, AX_EXT_ERRINFO_NEGATIVE_WEIGHT, st_ConvertUvcNegativeWeight,
     "st_ConvertUvcNegativeWeight", 28},
};

// Callback of the walk over a body's attributes. It meets attributes of every type, so those that
// are not free edge loops return success untouched.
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
        char acCount[16];
        // 16 characters are enough: the longest 32-bit value, -2147483648, takes 11 and the
        // terminator one more.
        mog_sprintf(acCount, "%" PRId32, static_cast<int32_t>(nEdge));
        if (ax_LogOpenTagOneAttr("FreeLoop", "EdgeNum", acCount, nullptr, 0) != 0)
            throw KxuRuntimeErrorWithMsg("ax_LogOpenTagOneAttr", __FILE__, __LINE__);
        // The loop is closed on every way out once it is open.
        struct st_Close {
            ~st_Close()
            {
                // A destructor must not throw, perhaps while another exception is already under
                // way, so a failed close is only pushed on the error stack.
                if (ax_LogCloseTag("FreeLoop") != 0)
                    ax_ErrorPush("st_ConvertFreeEdgeLoopInfo", 0, "ax_LogCloseTag", __FILE__, __LINE__);
            }
        } zClose;
        for (int i = 0; i < nEdge; ++i) {
            char acId[AX_IDENTIFICATION_SIZE] = {0};
            // Only a positive return is a failure here, unlike the nonzero test used for the other
            // calls. The same holds for the body's identification below.
            if (ax_GetIdentification(zEdges.p[i], acId) > 0)
                throw KxuRuntimeErrorWithMsg("ax_GetIdentification", __FILE__, __LINE__);
            // Passes 1 as last argument and has no matching close call, while FreeLoop passes 0
            // and is closed by zClose. A failure ends the loop, leaving out the remaining edges.
            if (ax_LogOpenTagOneAttr("FreeEdge", "edgeCadId", acId, nullptr, 1) != 0)
                throw KxuRuntimeErrorWithMsg("ax_LogOpenTagOneAttr", __FILE__, __LINE__);
        }
        return 0;
    });
}

} // namespace

// Converts one attribute through the table; both record walks use it as their callback. For
// example, type 43 with its bit set runs st_ConvertAssemblyNameModified, and a failure there is
// reported with code 26.
int st_ConvertOneAttributeToErrorInfo(AX_ELEMENT* pzAttribute)
{
    static const char* const acName = "st_ConvertOneAttributeToErrorInfo";
    int iType = 0;
    if (ax_GetAttrType(pzAttribute, &iType) != 0)
        return ax_Fail(acName, AX_RC_TYPE, "ax_GetAttrType");
    const int iFlags = st_ExtendErrorInfo();
    for (const st_Converter& z : s_azConverter) {
        if (z.iAttrType != iType)
            continue;
        // The first row of the type decides. A cleared bit means the conversion is not wanted,
        // which is success, not an error.
        if ((iFlags & z.iBit) == 0)
            return 0;
        if (z.pfConvert(pzAttribute) != 0)
            return ax_Fail(acName, z.iFailCode, z.acName);
        return 0;
    }
    // A type without a row is also success, because the walks pass in every attribute of the list.
    return 0;
}

int ax_ConvertErrorAttributeToErrorInfoInBody(_AX_BODY* pzBody)
{
    static const char* const acName = "ax_ConvertErrorAttributeToErrorInfoInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (ax_DoForAllByTable(pzBody, AX_LIST_BODY_ATTRIBUTE, st_ConvertOneAttributeToErrorInfo, AX_WALK_REPORT) != 0)
            throw KxuRuntimeErrorWithMsg("ax_DoForAllByTable", __FILE__, __LINE__);
        return 0;
    });
}

// Covers the attributes in the model's own list; those in a body's list are reached through
// ax_ConvertErrorAttributeToErrorInfoInBody.
int st_ConvertErrorAttributeToErrorInfoAll()
{
    static const char* const acName = "st_ConvertErrorAttributeToErrorInfoAll";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        _AX_MODEL* pzModel = ax_GetModel();
        KXU_ASSERT(pzModel != 0);
        if (ax_DoForAllByTable(pzModel, AX_LIST_MODEL_ATTRIBUTE, st_ConvertOneAttributeToErrorInfo, AX_WALK_REPORT) != 0)
            throw KxuRuntimeErrorWithMsg("ax_DoForAll for model attribute", __FILE__, __LINE__);
        return 0;
    });
}

// Writes one FreeEdges element for the body, even when it has no free loops; LoopNum is then 0 and
// the element has no children.
int st_ConvertFreeEdgeLoopInfoInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_ConvertFreeEdgeLoopInfoInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        char acBodyId[AX_IDENTIFICATION_SIZE] = {0};
        if (ax_GetIdentification(pzBody, acBodyId) > 0)
            throw KxuRuntimeErrorWithMsg("ax_GetIdentification", __FILE__, __LINE__);
        int nLoop = 0;
        // The null array asks for the count alone. It is needed before the walk because LoopNum is
        // an attribute of the opening tag.
        if (ax_GetAllAttributeTypeOwner(pzBody, AX_ATTR_FREE_EDGE_LOOP, &nLoop, nullptr) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetAllAttributeTypeOwner", __FILE__, __LINE__);
        char acLoopNum[16];
        mog_sprintf(acLoopNum, "%" PRId32, static_cast<int32_t>(nLoop));
        if (ax_LogOpenTagTwoAttr("FreeEdges", "bodyCadId", acBodyId, "LoopNum", acLoopNum, nullptr, 0) != 0)
            throw KxuRuntimeErrorWithMsg("ax_LogOpenTagTwoAttr", __FILE__, __LINE__);
        // Declared after the tag is open and before the walk, so the FreeLoop elements fall inside
        // FreeEdges and the tag is closed even if the walk throws.
        struct st_Close {
            ~st_Close()
            {
                if (ax_LogCloseTag("FreeEdges") != 0)
                    ax_ErrorPush("st_ConvertFreeEdgeLoopInfoInBody", 0, "ax_LogCloseTag", __FILE__, __LINE__);
            }
        } zClose;
        if (nLoop > 0 &&
            ax_DoForAllByTable(pzBody, AX_LIST_BODY_ATTRIBUTE, st_ConvertFreeEdgeLoopInfo, AX_WALK_REPORT) != 0)
            throw KxuRuntimeErrorWithMsg("ax_DoForAllByTable", __FILE__, __LINE__);
        return 0;
    });
}
