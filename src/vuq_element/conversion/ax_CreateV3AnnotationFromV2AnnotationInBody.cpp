#include "vuq_element/conversion/ax_CreateV3AnnotationFromV2AnnotationInBody.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/conversion/ax_CnvAnnotationV2ToV3.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

enum : int {
    AX_ATTR_NOTE = 6,
    AX_ATTR_DIMENSION = 7,
    AX_ATTR_GDT_FRAME = 8,
    AX_ATTR_DATUM = 10,
    AX_ATTR_SPOT_WELD = 21,
    AX_ATTR_LOCATOR = 35
};

// The body's attribute array, released on every way out.
class st_BodyAttributes {
public:
    st_BodyAttributes() = default;
    st_BodyAttributes(const st_BodyAttributes&) = delete;
    st_BodyAttributes& operator=(const st_BodyAttributes&) = delete;
    ~st_BodyAttributes()
    {
        void* pv = m_ppz;
        ax_free(&pv);
    }
    int Read(_AX_BODY* pzBody) { return ax_GetBodyAllAttribute(pzBody, &m_n, &m_ppz); }
    int Count() const { return m_ppz != nullptr ? m_n : 0; }
    AX_ELEMENT* At(int i) const { return m_ppz[i]; }

private:
    int m_n = 0;
    AX_ELEMENT** m_ppz = nullptr;
};

// 0; 10 the attributes cannot be listed; 20 a type cannot be read; 30 a
// converter failed.
int st_ConvertAnnotationsInBody(_AX_BODY* pzBody)
{
    static const char* const acName = "st_ConvertAttributeInBodyV2ToV3";
    st_BodyAttributes zAttrs;
    if (const int iRc = zAttrs.Read(pzBody)) {
        ax_ErrorPush(acName, iRc, "ax_GetBodyAllAttribute", __FILE__, __LINE__);
        return 10;
    }
    for (int i = 0; i < zAttrs.Count(); ++i) {
        AX_ELEMENT* pzAttr = zAttrs.At(i);
        int iType = -1;
        if (const int iRc = ax_GetAttrType(pzAttr, &iType)) {
            ax_ErrorPush(acName, iRc, "ax_GetAttrType", __FILE__, __LINE__);
            return 20;
        }
        int iRc = 0;
        const char* acConverter = nullptr;
        switch (iType) {
        case AX_ATTR_NOTE:
            iRc = ax_CnvAnnNoteV2ToV3(pzAttr, nullptr);
            acConverter = "ax_CnvAnnNoteV2ToV3";
            break;
        case AX_ATTR_DIMENSION:
            iRc = ax_CnvAnnDimensionV2ToV3(pzAttr, nullptr);
            acConverter = "ax_CnvAnnDimensionV2ToV3";
            break;
        case AX_ATTR_GDT_FRAME:
            iRc = ax_CnvAnnGdtV2ToV3(pzAttr);
            acConverter = "ax_CnvAnnGdtV2ToV3";
            break;
        case AX_ATTR_DATUM:
            iRc = ax_CnvAnnDatumV2ToV3(pzAttr);
            acConverter = "ax_CnvAnnDatumV2ToV3";
            break;
        case AX_ATTR_SPOT_WELD:
            iRc = ax_CnvAnnSpotWeldV2ToV3(pzAttr);
            acConverter = "ax_CnvAnnSpotWeldV2ToV3";
            break;
        case AX_ATTR_LOCATOR:
            iRc = ax_CnvAnnLocatorV2ToV3(pzAttr);
            acConverter = "ax_CnvAnnLocatorV2ToV3";
            break;
        default:
            continue;
        }
        if (iRc != 0) {
            ax_ErrorPush(acName, iRc, acConverter, __FILE__, __LINE__);
            return 30;
        }
    }
    return 0;
}

} // namespace

int ax_CreateV3AnnotationFromV2AnnotationInBody(_AX_BODY* pzBody)
{
    static const char* const acName = "ax_CreateV3AnnotationFromV2AnnotationInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzBody == nullptr)
            throw KxuRuntimeError("pzBody", __FILE__, __LINE__);
        if (const int iRc = st_ConvertAnnotationsInBody(pzBody))
            ax_ErrorClear(acName, iRc, "st_ConvertAttributeInBodyV2ToV3", __FILE__, __LINE__);
        return 0;
    });
}
