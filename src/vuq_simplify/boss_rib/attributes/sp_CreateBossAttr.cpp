/*
 * Makes a boss attribute in the body that its faces share and stores the measures of the boss on
 * it. sp_CreateBossAttr finds the common body, takes the next attribute id, attaches the faces in
 * order and records their count. sp_CreateBossAttr2 calls it first and then writes the volume, six
 * measures and the axis under the key strings. In both, a HalfMade guard holds the new attribute
 * until the last step has succeeded, so that a failure takes it away again.
 */
#include "vuq_simplify/boss_rib/attributes/sp_CreateBossAttr.h"

#include "vuq_simplify/boss_rib/attributes/st_BossRibAttrCommon.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_utility/base/KxuGuard.h"

// The strings are the names under which the values are stored. Changing one makes values stored
// under the old name unreachable through its constant.
const char* const SP_KEY_BOSS_REL_VOLUME = "$RelVolume";
const char* const SP_KEY_BOSS_HEIGHT = "$BossHeight";
const char* const SP_KEY_BOSS_ROOT_DIAMETER = "$BossRootDiameter";
const char* const SP_KEY_BOSS_TOP_AREA_HALF_WIDTH = "$TopAreaHalfWidth";
const char* const SP_KEY_BOSS_TAPER_ANGLE = "$BossTaperAngle";
const char* const SP_KEY_BOSS_HOLE_DEPTH = "$HoleDepth";
const char* const SP_KEY_BOSS_HOLE_ROOT_DIAMETER = "$HoleRootDiameter";
const char* const SP_KEY_BOSS_AXIS_ORIGIN = "$AxisOrigin";
const char* const SP_KEY_BOSS_AXIS_DIR = "$AxisDir";
const char* const SP_KEY_BOSS_TOP_FACES = "$TopFaces";
const char* const SP_KEY_BOSS_HOLE_FACES = "$HoleFaces";
const char* const SP_KEY_BOSS_ROOT_FRINGE_FACES = "$RootFringeFaces";
const char* const SP_KEY_BOSS_TIP_FRINGE_FACES = "$TipFringeFaces";
const char* const SP_KEY_BOSS_TOP_DIAMETER = "$BossTopDiameter";
const char* const SP_KEY_BOSS_TOP_POINT_ON_AXIS = "$TopPointOnAxis";
const char* const SP_KEY_BOSS_STEP_ATTR = "$StepAttr";
const char* const SP_KEY_BOSS_REL_ELEM = "$RelElem";

int sp_CreateBossAttr(int nFace, AX_ELEMENT* const* apzFace, AX_ELEMENT** ppzBossAttr)
{
    const char* acName = "sp_CreateBossAttr";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzBossAttr != nullptr)
            *ppzBossAttr = nullptr;
        // An empty list is refused before the body query, with the same code as faces that share
        // no body.
        if (nFace <= 0 || apzFace == nullptr)
            return ax_Fail(acName, SP_CREATE_BOSS_NO_COMMON_BODY, "Given elements are not in a common body");
        _AX_BODY* pzBody = nullptr;
        const int iRc = ax_GetElementCommonBody(nFace, apzFace, &pzBody);
        // A positive result means that the query itself failed. A negative one, or a null body,
        // means that the faces have no body in common and gets the other code.
        if (iRc > 0)
            return ax_Fail(acName, SP_CREATE_BOSS_COMMON_BODY_FAILED, "ax_GetElementCommonBody");
        if (iRc != 0 || pzBody == nullptr)
            return ax_Fail(acName, SP_CREATE_BOSS_NO_COMMON_BODY, "Given elements are not in a common body");
        // The records carry the callee's code, the result says which step.
        int iMaxId = 0;
        if (const int iCallee = ax_MaxAttrIdBody(pzBody, &iMaxId)) {
            ax_Fail(acName, iCallee, "ax_MaxAttrIdBody");
            // The cast is needed because the lambda's return type is deduced: its return
            // statements must agree on int, and the bare enumerator has another type.
            return static_cast<int>(SP_CREATE_BOSS_NO_COMMON_BODY);
        }
        AX_ELEMENT* pzAttr = nullptr;
        // One above the highest id in use, so a body whose highest attribute id is 7 gets 8.
        const int iCreate = ax_CreateAttribute(iMaxId + 1, AX_SP_BOSS, pzBody, &pzAttr);
        if (iCreate != 0 || pzAttr == nullptr) {
            ax_Fail(acName, iCreate, "ax_CreateAttribute");
            return static_cast<int>(SP_CREATE_BOSS_CREATION_FAILED);
        }
        // A boss attached to only some of its faces would be read as a
        // smaller boss: it goes again when an attachment fails.
        stbossrib::HalfMade zUndo;
        zUndo.Hold(pzAttr);
        for (int i = 0; i < nFace; ++i) {
            const int iAttach = ax_AttachAttribute(apzFace[i], pzAttr);
            if (iAttach > 0) {
                ax_Fail(acName, iAttach, "ax_AttachAttribute");
                return static_cast<int>(SP_CREATE_BOSS_ATTACH_FAILED);
            }
        }
        // Recorded once the faces are attached and while the guard still holds the attribute. The
        // stored count lets a reader notice that faces have been deleted since.
        stbossrib::RecordCount(pzAttr, SP_KEY_BOSS_REL_ELEM);
        zUndo.Release();
        if (ppzBossAttr != nullptr)
            *ppzBossAttr = pzAttr;
        return 0;
    });
}

int sp_CreateBossAttr2(int nFace, AX_ELEMENT* const* apzFace, AX_ELEMENT* pzVolume, double dHeight,
                       double dRootDiameter, double dTopAreaHalfWidth, double dTaperAngle, double dHoleDepth,
                       double dHoleRootDiameter, const double adAxisOrigin[3], const double adAxisDir[3],
                       AX_ELEMENT** ppzBossAttr)
{
    return KXU_GUARD_RC("sp_CreateBossAttr2", 99, [&] {
        if (ppzBossAttr != nullptr)
            *ppzBossAttr = nullptr;
        AX_CHECK(apzFace != 0);
        AX_ELEMENT* pzAttr = nullptr;
        if (sp_CreateBossAttr(nFace, apzFace, &pzAttr) != 0)
            AX_RAISE("sp_CreateBossAttr");
        // The first call has already released its own guard, so from here this one is responsible
        // for the boss while the keys are written.
        stbossrib::HalfMade zUndo;
        zUndo.Hold(pzAttr);
        if (pzVolume != nullptr)
            stbossrib::AppendList(pzAttr, SP_KEY_BOSS_REL_VOLUME, 1, &pzVolume);
        const mox::KxmSmartPtr<mox::KxmAttribute> pzQox3 = stbossrib::Qox3(pzAttr);
        pzQox3->SetFloatingPointProperty(SP_KEY_BOSS_HEIGHT, dHeight);
        pzQox3->SetFloatingPointProperty(SP_KEY_BOSS_ROOT_DIAMETER, dRootDiameter);
        pzQox3->SetFloatingPointProperty(SP_KEY_BOSS_TOP_AREA_HALF_WIDTH, dTopAreaHalfWidth);
        pzQox3->SetFloatingPointProperty(SP_KEY_BOSS_TAPER_ANGLE, dTaperAngle);
        pzQox3->SetFloatingPointProperty(SP_KEY_BOSS_HOLE_DEPTH, dHoleDepth);
        pzQox3->SetFloatingPointProperty(SP_KEY_BOSS_HOLE_ROOT_DIAMETER, dHoleRootDiameter);
        // The type word marks the three doubles as a position, and the next call marks its own as
        // a direction. A null array makes the write fail, which ends in 99 with the boss removed.
        pzQox3->SetFloatingPoint3Property(SP_KEY_BOSS_AXIS_ORIGIN, adAxisOrigin,
                                          mox::KxmEnumPropertyType(SP_BOSS_PROPTYPE_POSITION));
        pzQox3->SetFloatingPoint3Property(SP_KEY_BOSS_AXIS_DIR, adAxisDir,
                                          mox::KxmEnumPropertyType(SP_BOSS_PROPTYPE_DIRECTION));
        zUndo.Release();
        if (ppzBossAttr != nullptr)
            *ppzBossAttr = pzAttr;
        return 0;
    });
}
