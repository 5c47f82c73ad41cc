#include "vuq_file/entry_point/ax_Qox3IOOption.h"

#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

struct st_IOOptionRow {
    const char* acKey;
    int iSwitch;
};

// Processed in this order; each key is its switch's name.
const st_IOOptionRow IO_OPTION_ROWS[] = {
    {"LINE_FORM", AX_SW_LINE_FORM},
    {"CIRCLE_FORM", AX_SW_CIRCLE_FORM},
    {"ELLIPSE_FORM", AX_SW_ELLIPSE_FORM},
    {"NON_LIMIT_PLANE", AX_SW_NON_LIMIT_PLANE},
    {"SPHERE_FORM", AX_SW_SPHERE_FORM},
    {"TORUS_FORM", AX_SW_TORUS_FORM},
    {"CYLINDER_FORM", AX_SW_CYLINDER_FORM},
    {"CONE_FORM", AX_SW_CONE_FORM},
    {"REVOLVE_FORM", AX_SW_REVOLVE_FORM},
    {"TABCYL_FORM", AX_SW_TABCYL_FORM},
    {"UV_WRITE_SWITCH", AX_SW_UV_WRITE_SWITCH},
    {"UV3D_WRITE_SWITCH", AX_SW_UV3D_WRITE_SWITCH},
    {"NURBS_CV_BEZIER", AX_SW_NURBS_CV_BEZIER},
    {"NURBS_SF_BEZIER", AX_SW_NURBS_SF_BEZIER},
    {"DEGENERATE_CURVE", AX_SW_DEGENERATE_CURVE},
    {"WRITE_OLD_FILE", AX_SW_WRITE_OLD_FILE},
    {"WRITE_OLD_FILE_REV", AX_SW_WRITE_OLD_FILE_REV},
};

mox::KxmSmartPtr<mox::KxmElementOwner> st_GetOwner()
{
    mox::KxmSmartPtr<mox::KxmElementOwner> pzOwner;
    if (ax_GetAttrOwnerQox3AttributeOwner(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), &pzOwner) != 0 ||
        pzOwner.IsNull())
        AX_RAISE("ax_GetAttrOwnerQox3AttributeOwner");
    return pzOwner;
}

} // namespace

int ax_GetQox3IOOptionFromAxModel(mox::KxmSmartPtr<mox::KxmAttribute>* ppzIOOption)
{
    return KXU_GUARD_RC("ax_GetQox3IOOptionFromAxModel", 99, [&] {
        AX_CHECK(ppzIOOption != 0);
        ppzIOOption->Release();
        *ppzIOOption = st_GetOwner()->GetFirstAttributeOfType(AX_QOX3_IO_OPTION_ATTRIBUTE_TYPE);
        return 0;
    });
}

int ax_CreateQox3IOOptionFromAxModel(mox::KxmSmartPtr<mox::KxmAttribute>* ppzIOOption)
{
    return KXU_GUARD_RC("ax_CreateQox3IOOptionFromAxModel", 99, [&] {
        mox::KxmSmartPtr<mox::KxmAttribute> pzAttribute;
        if (ax_GetQox3IOOptionFromAxModel(&pzAttribute) != 0 || pzAttribute.IsNull()) {
            pzAttribute = st_GetOwner()->CreateAttribute();
            AX_CHECK(!pzAttribute.IsNull());
            pzAttribute->SetAttributeType(AX_QOX3_IO_OPTION_ATTRIBUTE_TYPE);
        }
        for (const st_IOOptionRow& zRow : IO_OPTION_ROWS) {
            int iValue = 0;
            ax_GetSwitch(zRow.iSwitch, &iValue);
            pzAttribute->SetIntegerProperty(zRow.acKey, iValue);
        }
        if (ppzIOOption != nullptr)
            *ppzIOOption = pzAttribute;
        return 0;
    });
}

int ax_CnvQox3IOOptionV2ToV3()
{
    return KXU_GUARD_RC("ax_CnvQox3IOOptionV2ToV3", 99, [&] {
        if (ax_GetModel() == nullptr)
            AX_RAISE("pzModel != 0");
        mox::KxmSmartPtr<mox::KxmAttribute> pzQox3Attr;
        if (ax_GetQox3IOOptionFromAxModel(&pzQox3Attr) != 0)
            AX_RAISE("ax_GetQox3IOOptionFromAxModel");
        AX_CHECK(!pzQox3Attr.IsNull());
        for (const st_IOOptionRow& zRow : IO_OPTION_ROWS) {
            int32_t iValue = 0;
            if (!pzQox3Attr->GetIntegerProperty(zRow.acKey, &iValue))
                iValue = 0;
            ax_SetSwitch(zRow.iSwitch, iValue);
        }
        return 0;
    });
}
