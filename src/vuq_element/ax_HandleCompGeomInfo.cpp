#include "vuq_element/ax_HandleCompGeomInfo.h"

#include "vuq_element/ax_GetCompGeomOptionLong.h"

#include "vuq_element/ax_AddAttributeProperty.h"
#include "vuq_element/ax_CreateAttribute.h"
#include "vuq_element/ax_GetAllAttribute.h"
#include "vuq_element/ax_delatr.h"
#include "vuq_env/ax_GetModel.h"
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
const int AX_COMP_ATTR_KIND_NUM = static_cast<int>(sizeof AX_COMP_ATTR_KINDS / sizeof AX_COMP_ATTR_KINDS[0]);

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
    if (pbFound == nullptr)
        return ax_Fail(acFunc, AX_COMP_OPT_RC_NULL, "NULL output");
    *pbFound = 0;
    return KXU_GUARD_RC(acFunc, static_cast<int>(AX_COMP_OPT_RC_INTERNAL), [&]() -> int {
        st_Elements zAttr;
        if (st_ListOptionAttributes(zAttr) != 0)
            return ax_Fail(acFunc, AX_COMP_OPT_RC_NULL, "ax_GetAllAttributeTypeOwner");
        if (zAttr.n == 0)
            return 0;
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
        char acValue[AX_COMP_OPTION_VALUE_MAX + 1] = {0};
        int bFound = 0;
        const int iRc = ax_GetCompGeomOption(acName, &bFound, acValue);
        if (iRc != 0)
            return iRc;
        if (bFound == 0)
            return ax_Fail(acFunc, AX_COMP_OPT_RC_NO_KEYWORD, "No such keyword");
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
    return st_GetOptionNumber("ax_GetCompGeomOptionDouble", acName, "%lf", pdValue);
}

int ax_SetCompGeomOption(const char* acName, const char* acValue)
{
    static const char* const acFunc = "ax_SetCompGeomOption";
    return KXU_GUARD_RC(acFunc, static_cast<int>(AX_COMP_OPT_RC_INTERNAL), [&]() -> int {
        st_Elements zAttr;
        if (st_ListOptionAttributes(zAttr) != 0)
            return ax_Fail(acFunc, 1, "ax_GetAllAttributeTypeOwner");
        if (zAttr.n == 0) {
            AX_ELEMENT* pzAttr = nullptr;
            if (st_NewOptionAttribute(&pzAttr) != 0 || pzAttr == nullptr)
                return ax_Fail(acFunc, 11, "ax_CreateAttribute");
            if (ax_AddAttributeProperty(pzAttr, acName, acValue, 1) != 0) {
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
            if (ax_AddAttributeProperty(pzOld, acName, acValue, 1) != 0)
                return ax_Fail(acFunc, 51, "ax_AddAttributeProperty");
            return 0;
        }
        if (acValue != nullptr && std::strlen(acValue) > static_cast<size_t>(AX_COMP_OPTION_VALUE_MAX))
            return ax_Fail(acFunc, 31, "Too long value length");
        std::vector<std::string> vstrValue;
        for (int i = 0; i < zProp.n; ++i)
            vstrValue.emplace_back(zProp.apcText[i] != nullptr ? zProp.apcText[i] : "");
        if (acValue != nullptr)
            vstrValue[static_cast<size_t>(iFound)] = acValue;
        // The renewed attribute is complete before the old one goes.
        AX_ELEMENT* pzNew = nullptr;
        if (st_NewOptionAttribute(&pzNew) != 0 || pzNew == nullptr)
            return ax_Fail(acFunc, 42, "ax_CreateAttribute");
        for (int i = 0; i < zProp.n; ++i)
            if (ax_AddAttributeProperty(pzNew, zProp.apcKey[i], vstrValue[static_cast<size_t>(i)].c_str(), 1) != 0) {
                ax_delatr(&pzNew);
                return ax_Fail(acFunc, 43, "ax_AddAttributeProperty");
            }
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
    mog_sprintf(strValue, "%8" PRId32, iValue);
    return ax_SetCompGeomOption(acName, strValue.c_str());
}

int ax_SetCompGeomOptionDouble(const char* acName, double dValue)
{
    std::string strValue;
    mog_sprintf(strValue, "%25.16E", dValue);
    return ax_SetCompGeomOption(acName, strValue.c_str());
}
