/*
 * Describes the kinds of comparison attributes, stores the comparison options and finds the
 * elements and bodies that a result attribute relates to. The options are text properties of a
 * single attribute of the model: the number setters format a text and pass it to
 * ax_SetCompGeomOption, and the number readers parse what ax_GetCompGeomOption returns. Both sides
 * rely on there being at most one such attribute and report an error when they find more. The
 * related bodies come from the "$RelElem" property, whose entries are followed from element to
 * owner, from owner to comp rep and from there to the body.
 */
#include "vuq_element/element_ops/assembly_compare/ax_HandleCompGeomInfo.h"

#include "vuq_element/element_ops/assembly_compare/ax_GetCompGeomOptionLong.h"

#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/conversion/ax_GetAssyElementAllInfo.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/scope/KxmAliasPath.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmImportedElementBase.h"
#include "mox_utility/base/KxuException.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <algorithm>
#include <cinttypes>
#include <cstring>
#include <string>
#include <vector>

namespace vuq {

// Each row ties an attribute type to a text and to a place value. The lookup below returns the
// first match, so a type must not appear in two rows.
const AX_COMP_ATTR_KIND AX_COMP_ATTR_KINDS[] = {
    {AX_COMP_GEOM_OPTION, "comparison options", AX_COMP_PLACE_MODEL_LEGACY},
    {AX_COMP_EDGE_DISTANCE, "edge distance, source side", AX_COMP_PLACE_MODEL_COMPONENT},
    {AX_COMP_FACE_DISTANCE, "face distance", AX_COMP_PLACE_MODEL_COMPONENT},
    {AX_COMP_ELEM_GROUP, "AX_COMP_ELEM_GROUP", AX_COMP_PLACE_GROUP_OWNER},
    {AX_COMP_CONT_RESULT_ON_EDGE, "continuity result on an edge", AX_COMP_PLACE_MODEL_LEGACY},
    {AX_COMP_VERTEX_DISTANCE, "vertex distance", AX_COMP_PLACE_ELEMENT_OWNER},
    {AX_COMP_ELEM_ATTR_GROUP, "AX_COMP_ELEM_ATTR_GROUP", AX_COMP_PLACE_GROUP_OWNER},
    {AX_COMP_ELEM_POLY_DIST_GROUP, "AX_COMP_ELEM_POLY_DIST_GROUP", AX_COMP_PLACE_GROUP_OWNER},
    {AX_COMP_ATTR_RESULT_ON_1TO1_ELEM, "attribute comparison result on a 1-to-1 element", AX_COMP_PLACE_CALLER_OWNER},
    {AX_COMP_POLYGON_ATTR_RESULT, "polygon attribute comparison result", AX_COMP_PLACE_CALLER_OWNER},
    {AX_COMP_ASM_LEVEL_ATTR_RESULT, "assembly-level attribute comparison result", AX_COMP_PLACE_CALLER_OWNER},
    {AX_COMP_PMI_CORRE_GROUP, "AX_COMP_PMI_CORRE_GROUP", AX_COMP_PLACE_GROUP_OWNER},
    {AX_COMP_PMI_ATTR_RESULT, "PMI attribute comparison result", AX_COMP_PLACE_CALLER_OWNER},
    {AX_COMP_UV_WARNING, "UV warning of a face", AX_COMP_PLACE_ELEMENT_OWNER},
    {AX_COMP_CAMERA_ATTR_RESULT, "camera attribute comparison result", AX_COMP_PLACE_CALLER_OWNER},
    {AX_COMP_UDF_ATTR_RESULT, "UDF attribute comparison result", AX_COMP_PLACE_CALLER_OWNER},
    {AX_COMP_EDGE_DISTANCE_TARGET, "edge distance, target side", AX_COMP_PLACE_MODEL_COMPONENT},
};
// Taken from the array itself, so an added row is counted without a change here.
const int AX_COMP_ATTR_KIND_NUM = static_cast<int>(sizeof AX_COMP_ATTR_KINDS / sizeof AX_COMP_ATTR_KINDS[0]);

// Gives null for a type outside the table, so the caller has to test the result. The pointer leads
// into the static table and must not be freed.
const AX_COMP_ATTR_KIND* ax_FindCompAttrKind(int iAttrType)
{
    for (const AX_COMP_ATTR_KIND& z : AX_COMP_ATTR_KINDS)
        if (z.eType == iAttrType)
            return &z;
    return nullptr;
}

} // namespace vuq

using vuq::AX_COMP_GEOM_OPTION;

namespace {

// An element array of the list functions, freed on every way out.
struct st_Elements {
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    st_Elements() = default;
    // A copy would hold the same array, and the two destructors would free it twice.
    st_Elements(const st_Elements&) = delete;
    st_Elements& operator=(const st_Elements&) = delete;
    ~st_Elements()
    {
        void* pv = apz;
        ax_free(&pv);
    }
};

// The key and text arrays of ax_GetAttributeAllProperty.
struct st_Properties {
    // The one count serves both arrays, for the search and for freeing, so it must stay as
    // ax_GetAttributeAllProperty set it.
    int n = 0;
    char** apcKey = nullptr;
    char** apcText = nullptr;
    st_Properties() = default;
    st_Properties(const st_Properties&) = delete;
    st_Properties& operator=(const st_Properties&) = delete;
    ~st_Properties()
    {
        ax_FreePointerArray(n, reinterpret_cast<void***>(&apcKey));
        ax_FreePointerArray(n, reinterpret_cast<void***>(&apcText));
    }
    // Returns the index of the first key equal to acName, case included, or -1. Null keys are
    // passed over, but acName itself must not be null; the callers test it first.
    int Find(const char* acName) const
    {
        for (int i = 0; i < n; ++i)
            if (apcKey[i] != nullptr && std::strcmp(apcKey[i], acName) == 0)
                return i;
        return -1;
    }
};

int st_ListOptionAttributes(st_Elements& z)
{
    return ax_GetAllAttributeTypeOwner(ax_GetModel(), AX_COMP_GEOM_OPTION, &z.n, &z.apz);
}

// Takes the highest attribute id in the model plus one, so 41 leads to 42. When an option is
// replaced the old attribute still exists at this point, so the new id cannot be the same as the
// old one.
int st_NewOptionAttribute(AX_ELEMENT** ppzAttr)
{
    int iMax = 0;
    if (ax_MaxAttrIdModel(&iMax) != 0)
        return 1;
    return ax_CreateAttribute(iMax + 1, AX_COMP_GEOM_OPTION, ax_GetModel(), ppzAttr);
}

} // namespace

int ax_GetCompGeomOption(const char* acName, int* pbFound, char* acValue)
{
    static const char* const acFunc = "ax_GetCompGeomOption";
    // Tested before anything else because the next statement writes through the pointer.
    if (pbFound == nullptr)
        return ax_Fail(acFunc, AX_COMP_OPT_RC_NULL, "NULL output");
    *pbFound = 0;
    return KXU_GUARD_RC(acFunc, static_cast<int>(AX_COMP_OPT_RC_INTERNAL), [&]() -> int {
        st_Elements zAttr;
        if (st_ListOptionAttributes(zAttr) != 0)
            return ax_Fail(acFunc, AX_COMP_OPT_RC_NULL, "ax_GetAllAttributeTypeOwner");
        // A model without options is no error: the result is 0 with *pbFound left at 0, the same
        // as for an unknown name.
        if (zAttr.n == 0)
            return 0;
        // With two option attributes there is no telling which one holds the valid value, so none
        // is read.
        if (zAttr.n > 1)
            return ax_Fail(acFunc, AX_COMP_OPT_RC_NO_ENVIRONMENT, "No environment");
        st_Properties zProp;
        if (ax_GetAttributeAllProperty(zAttr.apz[0], &zProp.n, &zProp.apcKey, &zProp.apcText) != 0)
            return ax_Fail(acFunc, AX_COMP_OPT_RC_READ_PROPERTIES, "ax_GetAttributeAllProperty");
        const int i = acName != nullptr ? zProp.Find(acName) : -1;
        if (i < 0)
            return 0;
        if (acValue != nullptr) {
            const char* acText = zProp.apcText[i] != nullptr ? zProp.apcText[i] : "";
            // A longer text is cut to AX_COMP_OPTION_VALUE_MAX characters and the terminator
            // follows them, so the caller's buffer needs room for one character more than that
            // limit.
            const size_t n = std::min(std::strlen(acText), static_cast<size_t>(AX_COMP_OPTION_VALUE_MAX));
            std::memcpy(acValue, acText, n);
            acValue[n] = '\0';
        }
        *pbFound = 1;
        return 0;
    });
}

namespace {

// The option as one number of the format; the codes of the typed readers.
template <class T>
int st_GetOptionNumber(const char* acFunc, const char* acName, const char* acFormat, T* pValue)
{
    return KXU_GUARD_RC(acFunc, static_cast<int>(AX_COMP_OPT_RC_INTERNAL), [&]() -> int {
        if (pValue == nullptr)
            return ax_Fail(acFunc, AX_COMP_OPT_RC_NULL, "NULL output");
        // One byte above the limit, for the terminator that ax_GetCompGeomOption writes after the
        // longest value.
        char acValue[AX_COMP_OPTION_VALUE_MAX + 1] = {0};
        int bFound = 0;
        const int iRc = ax_GetCompGeomOption(acName, &bFound, acValue);
        if (iRc != 0)
            return iRc;
        // An absent option is a success for the text reader but an error here, since there is no
        // number to hand back.
        if (bFound == 0)
            return ax_Fail(acFunc, AX_COMP_OPT_RC_NO_KEYWORD, "No such keyword");
        // Parsed into a local first, so *pValue keeps its earlier content when the text is not a
        // number.
        T value{};
        if (mog_sscanf(acValue, acFormat, &value) != 1)
            return ax_Fail(acFunc, AX_COMP_OPT_RC_INVALID_NUMBER, "invalid number of property");
        *pValue = value;
        return 0;
    });
}

} // namespace

int ax_GetCompGeomOptionLong(const char* acName, int32_t* piValue)
{
    return st_GetOptionNumber("ax_GetCompGeomOptionLong", acName, "%" SCNd32, piValue);
}

int ax_GetCompGeomOptionDouble(const char* acName, double* pdValue)
{
    // The scanf family needs %lf for a double; %f would store a float into it.
    return st_GetOptionNumber("ax_GetCompGeomOptionDouble", acName, "%lf", pdValue);
}

// Works in one of three ways: it makes the attribute with its first option, adds an unknown name
// to the existing attribute, or, for a known name, builds a new attribute with all properties and
// deletes the old one. After a replacement the option attribute has another handle and id, so a
// handle kept from before must not be used again.
int ax_SetCompGeomOption(const char* acName, const char* acValue)
{
    static const char* const acFunc = "ax_SetCompGeomOption";
    return KXU_GUARD_RC(acFunc, static_cast<int>(AX_COMP_OPT_RC_INTERNAL), [&]() -> int {
        // A new option is held to the limit as a replaced one is: the
        // property store would cut it.
        if (acValue != nullptr && std::strlen(acValue) > static_cast<size_t>(AX_COMP_OPTION_VALUE_MAX))
            return ax_Fail(acFunc, 31, "Too long value length");
        st_Elements zAttr;
        if (st_ListOptionAttributes(zAttr) != 0)
            return ax_Fail(acFunc, 1, "ax_GetAllAttributeTypeOwner");
        if (zAttr.n == 0) {
            AX_ELEMENT* pzAttr = nullptr;
            if (st_NewOptionAttribute(&pzAttr) != 0 || pzAttr == nullptr)
                return ax_Fail(acFunc, 11, "ax_CreateAttribute");
            if (ax_AddAttributeProperty(pzAttr, acName, acValue, 1) != 0) {
                // Without this an attribute lacking the option would stay in the model after a
                // reported failure.
                ax_delatr(&pzAttr);
                return ax_Fail(acFunc, 12, "ax_AddAttributeProperty");
            }
            return 0;
        }
        if (zAttr.n > 1)
            return ax_Fail(acFunc, 20, "Bad environment");
        AX_ELEMENT* pzOld = zAttr.apz[0];
        st_Properties zProp;
        if (ax_GetAttributeAllProperty(pzOld, &zProp.n, &zProp.apcKey, &zProp.apcText) != 0)
            return ax_Fail(acFunc, 21, "ax_GetAttributeAllProperty");
        const int iFound = acName != nullptr ? zProp.Find(acName) : -1;
        if (iFound < 0) {
            // A name not yet present needs no rebuilding; the attribute and its other properties
            // stay as they are.
            if (ax_AddAttributeProperty(pzOld, acName, acValue, 1) != 0)
                return ax_Fail(acFunc, 51, "ax_AddAttributeProperty");
            return 0;
        }
        // Holds the texts in the order of the keys, so index i still pairs each key with its value
        // when they are written to the new attribute. A null text becomes an empty one.
        std::vector<std::string> vstrValue;
        for (int i = 0; i < zProp.n; ++i)
            vstrValue.emplace_back(zProp.apcText[i] != nullptr ? zProp.apcText[i] : "");
        // A null acValue keeps the old text, though the attribute is renewed all the same.
        if (acValue != nullptr)
            vstrValue[static_cast<size_t>(iFound)] = acValue;
        // The renewed attribute is complete before the old one goes.
        AX_ELEMENT* pzNew = nullptr;
        if (st_NewOptionAttribute(&pzNew) != 0 || pzNew == nullptr)
            return ax_Fail(acFunc, 42, "ax_CreateAttribute");
        for (int i = 0; i < zProp.n; ++i)
            if (ax_AddAttributeProperty(pzNew, zProp.apcKey[i], vstrValue[static_cast<size_t>(i)].c_str(), 1) != 0) {
                // The old attribute has not been touched yet, so dropping the partly filled one
                // brings back the earlier state.
                ax_delatr(&pzNew);
                return ax_Fail(acFunc, 43, "ax_AddAttributeProperty");
            }
        // If the old attribute cannot be deleted the new one has to go, because two of them would
        // make every later read or set fail.
        if (ax_delatr(&pzOld) != 0) {
            ax_delatr(&pzNew);
            return ax_Fail(acFunc, 41, "ax_delatr");
        }
        return 0;
    });
}

int ax_SetCompGeomOptionLong(const char* acName, int32_t iValue)
{
    std::string strValue;
    // Pads to at least eight characters, so 42 is stored as six blanks and "42". The scanf
    // conversion in the reader skips leading blanks.
    mog_sprintf(strValue, "%8" PRId32, iValue);
    return ax_SetCompGeomOption(acName, strValue.c_str());
}

int ax_SetCompGeomOptionDouble(const char* acName, double dValue)
{
    std::string strValue;
    // One digit before the point and 16 after it make 17 significant digits, enough to get the
    // same double back. 0.5 becomes 5.0000000000000000E-01, which is 22 characters, and is padded
    // with three blanks to 25.
    mog_sprintf(strValue, "%25.16E", dValue);
    return ax_SetCompGeomOption(acName, strValue.c_str());
}

// ---- Related elements and bodies ----

using mox::KxmSmartPtr;

namespace {

// The type of attribute that refers to another element; both st_GetRelElem and
// st_GetElementOwenrFromElement follow it to that element.
enum : int { ST_ASSEMBLY_ELEMENT = 29 };

const char* const s_acRelElemKey = "$RelElem";

// Writes *ppOut only on success. The array comes from ax_calloc and is released with ax_free, not
// with delete.
template <class T>
bool st_Allocate(size_t n, T** ppOut)
{
    void* pv = nullptr;
    if (ax_calloc(n, sizeof(T), &pv) != 0 || pv == nullptr)
        return false;
    *ppOut = static_cast<T*>(pv);
    return true;
}

// The bodies of one "$RelElem" list, one per entry that leads to a body.
int st_RelatedBodies(const char* acName, AX_ELEMENT* pzAttr, int* pnBody, _AX_BODY*** pppzBody)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        // Each output is cleared on its own before the null test, so a call refused for one null
        // argument still leaves the other output empty.
        if (pnBody != nullptr)
            *pnBody = 0;
        if (pppzBody != nullptr)
            *pppzBody = nullptr;
        if (pzAttr == nullptr || pnBody == nullptr || pppzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        const int iRc = st_GetBodyOfRelatedElement(pzAttr, pnBody, pppzBody);
        return iRc == 0 ? 0 : ax_Fail(acName, iRc, "st_GetBodyOfRelatedElement");
    });
}

} // namespace

// Null stands for a wrong element type, a wrong attribute type and a failed read alike, so a
// caller cannot tell these from a reference that leads nowhere.
AX_ELEMENT* st_GetRelElem(AX_ELEMENT* pzAttr)
{
    char cType = 0;
    if (pzAttr == nullptr || ax_GetElementType(pzAttr, &cType) != 0 || cType != AX_TYPE_ATTRIBUTE)
        return nullptr;
    int iAttrType = 0;
    if (ax_GetAttrType(pzAttr, &iAttrType) != 0 || iAttrType != ST_ASSEMBLY_ELEMENT)
        return nullptr;
    AX_ELEMENT* pzElement = nullptr;
    if (ax_GetAssyElementAllInfo(pzAttr, nullptr, nullptr, nullptr, nullptr, &pzElement) != 0)
        return nullptr;
    return pzElement;
}

// Converts edges and faces; an element of another class gives null, as does a null pointer.
AX_ELEMENT* st_GetElementFromMoxElement(const KxmSmartPtr<mox::KxmElement>& pzElement)
{
    KxmSmartPtr<mox::KxmBrepEdge> pzEdge;
    if (!pzElement.IsNull() && pzElement.DynamicCast(pzEdge))
        return vuq::KacElementCast::KxmBrepToVuqQox2(pzEdge);
    KxmSmartPtr<mox::KxmBrepFace> pzFace;
    if (!pzElement.IsNull() && pzElement.DynamicCast(pzFace))
        return vuq::KacElementCast::KxmBrepToVuqQox2(pzFace);
    return nullptr;
}

// Keeps one slot per list entry, in list order, and leaves a slot null when its entry has no
// matching handle. A face, a reference to an edge and a vertex give a count of 3 with the third
// slot null, so callers must test each slot. The array is the caller's to free.
int st_GetAttrAllElement(const KxmSmartPtr<mox::KxmAttribute>& pzAttr, int* pnElement, AX_ELEMENT*** pppzElement)
{
    return KXU_GUARD_RC("st_GetAttrAllElement", 99, [&] {
        KXU_ASSERT(!pzAttr.IsNull());
        KXU_ASSERT(pnElement != nullptr);
        *pnElement = 0;
        if (pppzElement != nullptr)
            *pppzElement = nullptr;
        int32_t n = 0;
        std::vector<KxmSmartPtr<mox::KxmElement>> vEntries;
        pzAttr->GetElementPropertyAsElement(s_acRelElemKey, &n, &vEntries);
        if (vEntries.empty())
            return 0;
        AX_ELEMENT** apz = nullptr;
        if (!st_Allocate(vEntries.size(), &apz))
            KXU_THROW("ax_calloc");
        for (size_t i = 0; i < vEntries.size(); ++i) {
            KxmSmartPtr<mox::KxmAttribute> pzEntryAttr;
            // An attribute entry is taken as a reference and replaced by the element it refers to;
            // other entries are converted directly.
            if (!vEntries[i].IsNull() && vEntries[i].DynamicCast(pzEntryAttr))
                apz[i] = st_GetRelElem(vuq::KelElementCast::GetQox2Attribute(pzEntryAttr));
            else
                apz[i] = st_GetElementFromMoxElement(vEntries[i]);
        }
        *pnElement = static_cast<int>(vEntries.size());
        // A caller that passes null wants just the count, so the array has no taker and is freed
        // here.
        if (pppzElement != nullptr) {
            *pppzElement = apz;
        } else {
            void* pv = apz;
            ax_free(&pv);
        }
        return 0;
    });
}

// An alias at hand names the owner directly. Otherwise the path is shortened to that of the owner
// and looked up, and the result is null if that path is invalid, has no alias or its alias has no
// linked element.
KxmSmartPtr<mox::KxmElementOwner>
st_GetElementOwenrFromImportedElementBase(const KxmSmartPtr<mox::KxmImportedElementBase>& pzImported)
{
    return KXU_GUARD("st_GetElementOwenrFromImportedElementBase", [&] {
        KXU_ASSERT(!pzImported.IsNull());
        const KxmSmartPtr<mox::KxmElementAlias> pzAlias = pzImported->GetReferredElementAlias();
        if (!pzAlias.IsNull())
            return pzAlias->GetElementOwner();
        const mox::KxmAliasPath zOwnerPath = pzImported->GetReferredAliasPath().GetOwnerPath();
        if (!zOwnerPath.IsValid())
            return KxmSmartPtr<mox::KxmElementOwner>();
        const KxmSmartPtr<mox::KxmElementAlias> pzOwnerAlias = zOwnerPath.FindAlias(nullptr);
        KxmSmartPtr<mox::KxmElementOwner> pzOwner;
        if (!pzOwnerAlias.IsNull()) {
            // The alias found here is that of the owner itself, so its linked element is cast to
            // an owner and not asked for one.
            const KxmSmartPtr<mox::KxmElement> pzLinked = pzOwnerAlias->GetLinkedElement();
            if (!pzLinked.IsNull())
                pzLinked.DynamicCast(pzOwner);
        }
        return pzOwner;
    });
}

// The two indirect kinds, imported elements and type 29 attributes, must be tried before the plain
// case at the end, which would return the owner of the reference and not that of the element
// referred to.
KxmSmartPtr<mox::KxmElementOwner> st_GetElementOwenrFromElement(const KxmSmartPtr<mox::KxmElement>& pzElement)
{
    return KXU_GUARD("st_GetElementOwenrFromElement", [&] {
        KXU_ASSERT(!pzElement.IsNull());
        KxmSmartPtr<mox::KxmImportedElementBase> pzImported;
        if (pzElement.DynamicCast(pzImported))
            return st_GetElementOwenrFromImportedElementBase(pzImported);
        KxmSmartPtr<mox::KxmAttribute> pzAttr;
        if (pzElement.DynamicCast(pzAttr) && pzAttr->GetAttributeType() == ST_ASSEMBLY_ELEMENT) {
            AX_ELEMENT* pzReferred = st_GetRelElem(vuq::KelElementCast::GetQox2Attribute(pzAttr));
            _AX_BODY* pzBody = nullptr;
            if (pzReferred != nullptr && ax_GetElementBody(pzReferred, &pzBody) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetElementBody", __FILE__, __LINE__);
            KxmSmartPtr<mox::KxmElementOwner> pzOwner;
            // A reference that leads to no element or no body gives a null owner, which
            // st_GetBodyOfRelatedElement skips; a failed lookup throws instead.
            if (pzBody == nullptr)
                return pzOwner;
            KxmSmartPtr<mox::KxmCompRep> pzRep;
            if (ax_GetBodyQox3CompRep(pzBody, &pzRep) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetBodyQox3CompRep", __FILE__, __LINE__);
            if (!pzRep.IsNull())
                pzOwner = KxmSmartPtr<mox::KxmElementOwner>(pzRep.Get());
            return pzOwner;
        }
        return pzElement->GetElementOwner();
    });
}

// Adds a body for each entry that leads to one, without removing repeats. Two edges of body A and
// an element without a comp rep give A, A and a count of 2, so positions here need not match those
// in the list.
int st_GetBodyOfRelatedElement(AX_ELEMENT* pzAttr, int* pnBody, _AX_BODY*** pppzBody)
{
    return KXU_GUARD_RC("st_GetBodyOfRelatedElement", 99, [&] {
        *pnBody = 0;
        *pppzBody = nullptr;
        const KxmSmartPtr<mox::KxmAttribute> pzKxmAttr = vuq::KelElementCast::GetQox3Attribute(pzAttr);
        KXU_ASSERT(!pzKxmAttr.IsNull());
        int32_t n = 0;
        std::vector<KxmSmartPtr<mox::KxmElement>> vEntries;
        if (!pzKxmAttr->GetElementPropertyAsElement(s_acRelElemKey, &n, &vEntries) || vEntries.empty())
            return 0;
        std::vector<_AX_BODY*> vBodies;
        for (const KxmSmartPtr<mox::KxmElement>& pzElement : vEntries) {
            // A null entry is an error here, while st_GetAttrAllElement turns it into a null slot.
            KXU_ASSERT(!pzElement.IsNull());
            const KxmSmartPtr<mox::KxmElementOwner> pzOwner = st_GetElementOwenrFromElement(pzElement);
            KxmSmartPtr<mox::KxmCompRep> pzRep;
            // Owners other than a comp rep have no body to offer, so the entry is passed over
            // without an error.
            if (pzOwner.IsNull() || !pzOwner.DynamicCast(pzRep))
                continue;
            if (_AX_BODY* pzBody = vuq::KelElementCast::GetQox2Body(pzRep))
                vBodies.push_back(pzBody);
        }
        // Returns the cleared outputs, so an array is never allocated for zero bodies.
        if (vBodies.empty())
            return 0;
        _AX_BODY** apz = nullptr;
        if (!st_Allocate(vBodies.size(), &apz))
            KXU_THROW("ax_calloc");
        // The outputs are set after the copy. The caller frees the array but not the bodies in it,
        // which are handles into the model.
        std::copy(vBodies.begin(), vBodies.end(), apz);
        *pnBody = static_cast<int>(vBodies.size());
        *pppzBody = apz;
        return 0;
    });
}

// This and the next two functions share one path, because the related elements are read under the
// same key for each kind; the name passed on goes into the error reports.
int ax_GetEdgeDistanceAttrRelatedBodies(AX_ELEMENT* pzAttr, int* pnBody, _AX_BODY*** pppzBody)
{
    return st_RelatedBodies("ax_GetEdgeDistanceAttrRelatedBodies", pzAttr, pnBody, pppzBody);
}

int ax_GetFaceDistanceAttrRelatedBodies(AX_ELEMENT* pzAttr, int* pnBody, _AX_BODY*** pppzBody)
{
    return st_RelatedBodies("ax_GetFaceDistanceAttrRelatedBodies", pzAttr, pnBody, pppzBody);
}

// As with the two above, an attribute without related bodies gives 0, a zero count and a null
// array, so the count has to be tested before the array is used.
int ax_GetContCompResultOnEdgeRelatedBodies(AX_ELEMENT* pzAttr, int* pnBody, _AX_BODY*** pppzBody)
{
    return st_RelatedBodies("ax_GetContCompResultOnEdgeRelatedBodies", pzAttr, pnBody, pppzBody);
}
