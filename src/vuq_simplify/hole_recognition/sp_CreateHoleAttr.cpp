/*
 * Creates the attribute for one round hole on faces that share a body. The faces are attached
 * first; the two diameters and the two end points of the axis then go as typed properties onto the
 * KxmAttribute behind the new element. Most steps return their own code through ax_Fail, and the
 * st_NewAttr holder keeps the attribute until all properties are set.
 */
#include "vuq_simplify/hole_recognition/sp_CreateHoleAttr.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/st_FeatureAttrRecord.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_IsCircularFace.h"
#include "vuq_simplify/hole_recognition/st_RoundHoleKeys.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

int sp_CreateHoleAttr(int nFace, AX_ELEMENT* const* apzFace, const double adDiameter[2], const double adTerminal[6],
                      AX_ELEMENT** ppzHole)
{
    static const char* const acName = "sp_CreateHoleAttr";
    return KXU_GUARD_RC(acName, SP_HOLE_RC_INTERNAL, [&]() -> int {
        if (nFace <= 0 || apzFace == nullptr)
            return ax_Fail(acName, 2, "Given elements are not in a common body");
        AX_CHECK(adDiameter != nullptr && adTerminal != nullptr);
        _AX_BODY* pzBody = nullptr;
        const int iBody = ax_GetElementCommonBody(nFace, apzFace, &pzBody);
        // The sign separates two outcomes: a positive code means the look-up itself failed and
        // gives 1, a negative one or a null body means the faces have no body in common and gives
        // 2.
        if (iBody > 0)
            return ax_Fail(acName, 1, "ax_GetElementCommonBody");
        if (iBody < 0 || pzBody == nullptr)
            return ax_Fail(acName, 2, "Given elements are not in a common body");
        int iMaxId = 0;
        if (ax_MaxAttrIdBody(pzBody, &iMaxId) != 0)
            return ax_Fail(acName, 2, "ax_MaxAttrIdBody");
        sprec::st_NewAttr zHole;
        if (ax_CreateAttribute(iMaxId + 1, SP_ATTR_TYPE_HOLE, pzBody, zHole.Out()) != 0 || zHole.Get() == nullptr)
            return ax_Fail(acName, 3, "ax_CreateAttribute");
        for (int i = 0; i < nFace; ++i) {
            const int iRc = ax_AttachAttribute(apzFace[i], zHole.Get());
            if (iRc > 0 || (iRc < 0 && iRc != AX_ATTACH_ALREADY))
                return ax_Fail(acName, 5, "ax_AttachAttribute");
        }
        mox::KxmAttribute* pzQox3 = nullptr;
        // Raised instead of returned with a step number, so this failure reaches the caller as
        // SP_HOLE_RC_INTERNAL.
        if (q3_GetAttributeQox3Attribute(zHole.Get(), &pzQox3) != 0 || pzQox3 == nullptr)
            AX_RAISE("q3_GetAttributeQox3Attribute");
        const mox::KxmEnumPropertyType ePoint(sphole::PROPTYPE_POINT);
        // Pass k writes diameter k and end point k: for k = 1 the coordinates start at adTerminal
        // + 3, the elements 3 to 5.
        for (int k = 0; k < 2; ++k) {
            pzQox3->SetFloatingPointProperty(mox::KxmPropertyKey(sphole::KEY_DIAMETER[k]), adDiameter[k]);
            pzQox3->SetFloatingPoint3Property(mox::KxmPropertyKey(sphole::KEY_TERMINAL[k]), adTerminal + 3 * k, ePoint);
        }
        // Let go only after the last property is written, so a hole without its diameters or end
        // points is not left in the body.
        AX_ELEMENT* const pzHole = zHole.Release();
        if (ppzHole != nullptr)
            *ppzHole = pzHole;
        return 0;
    });
}
