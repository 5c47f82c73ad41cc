/*
 * Creates the attributes that record steps, closed face chains, general steps and grooves on a
 * body. Two builders do the work: one attaches the new attribute to the faces themselves, the
 * other stores the faces as named lists by role, next to named values and points. The public
 * functions choose the type, the keys and the name used in error records, then pass their
 * arguments on. Both builders keep the new attribute in a guard object until it is complete and
 * release it as the last step before handing it out.
 */
#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"

#include "vuq_simplify/extension_bridge/st_BridgeCommon.h"
#include "vuq_simplify/step_recognition/st_StepAttrCommon.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/qox3_interface/KelEnumPropertyType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

// These strings are the property names stored with the attribute, so writing and reading must go
// through the same constants. Changing one would make values already stored under the old name
// impossible to find.
const char* const SP_KEY_STEP_WALL_FACE = "$StepWallFace";
const char* const SP_KEY_STEP_CONVEX_SIDE_FACE = "$StepConvexSideFace";
const char* const SP_KEY_STEP_CONCAVE_SIDE_FACE = "$StepConcaveSideFace";
// sp_CreateGeneralStepAttr does not set the two expanded lists, so a reader cannot count on them
// being there on a newly made step.
const char* const SP_KEY_STEP_EXPANDED_CONVEX_SIDE_FACE = "$StepExpandedConvexSideFace";
const char* const SP_KEY_STEP_EXPANDED_CONCAVE_SIDE_FACE = "$StepExpandedConcaveSideFace";
const char* const SP_KEY_STEP_MAX_WALL_HEIGHT = "$StepMaxWallHeight";
// A property holds one point, so the two points that belong to a height or width each have a key
// of their own.
const char* const SP_KEY_STEP_MAX_WALL_HEIGHT_LOC[2] = {"$StepMaxWallHeightLoc0", "$StepMaxWallHeightLoc1"};
const char* const SP_KEY_STEP_FAILED_TO_REMOVE = "$StepFailed2Remove";
const char* const SP_KEY_GROOVE_WALL_FACE = "$GrooveWallFace";
const char* const SP_KEY_GROOVE_BOTTOM_FACE = "$GrooveBottomFace";
const char* const SP_KEY_GROOVE_TOP_FACE = "$GrooveTopFace";
const char* const SP_KEY_GROOVE_MAX_HEIGHT = "$GrooveMaxHeight";
const char* const SP_KEY_GROOVE_MAX_HEIGHT_LOC[2] = {"$GrooveMaxHeightLoc0", "$GrooveMaxHeightLoc1"};
const char* const SP_KEY_GROOVE_MAX_WIDTH = "$GrooveMaxWidth";
const char* const SP_KEY_GROOVE_MAX_WIDTH_LOC[2] = {"$GrooveMaxWidthLoc0", "$GrooveMaxWidthLoc1"};

namespace {

// Steps and closed face chains: the faces attached. A half-made record is
// deleted again, so that no reader ever meets a step missing faces.
int st_CreateAttachedAttr(const char* acName, int iType, int nFace, AX_ELEMENT* const* apzFace,
                          AX_ELEMENT** ppzAttr)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        // An empty list has no body to share, so it gets the same code, 20, as faces from
        // different bodies.
        if (nFace <= 0 || apzFace == nullptr)
            return ax_Fail(acName, 20, "Given elements are not in a common body");
        _AX_BODY* pzBody = nullptr;
        // The sign matters: a positive result is a failed query and gives 10, while a negative
        // one, or a null body, means that there is no common body and gives 20.
        const int iRc = ax_GetElementCommonBody(nFace, apzFace, &pzBody);
        if (iRc > 0)
            return ax_Fail(acName, 10, "ax_GetElementCommonBody");
        if (iRc < 0 || pzBody == nullptr)
            return ax_Fail(acName, 20, "Given elements are not in a common body");
        AX_ELEMENT* const pzOwner = reinterpret_cast<AX_ELEMENT*>(pzBody);
        // The new id is one above the highest on the body, for example 8 when the highest is 7. A
        // caller that replaces attributes must therefore create the new one before deleting the
        // old ones if it wants an unused id.
        int iMaxId = 0;
        if (ax_MaxAttrIdBody(pzOwner, &iMaxId) != 0)
            return ax_Fail(acName, 30, "ax_MaxAttrIdBody");
        // From here to Release, each early return leaves the attribute to this guard. If the third
        // of five attachments fails, the attribute already attached to two faces goes too.
        spbridge::NewAttribute zNew(acName);
        if (ax_CreateAttribute(iMaxId + 1, iType, pzOwner, &zNew.pzAttr) != 0 || zNew.pzAttr == nullptr)
            return ax_Fail(acName, 40, "ax_CreateAttribute");
        for (int i = 0; i < nFace; ++i)
            if (ax_AttachAttribute(apzFace[i], zNew.pzAttr) != 0)
                return ax_Fail(acName, 50, "ax_AttachAttribute");
        AX_ELEMENT* const pzAttr = zNew.Release();
        // The attribute stays on the body even when the caller passes null and so gets no pointer
        // to it.
        if (ppzAttr != nullptr)
            *ppzAttr = pzAttr;
        return 0;
    });
}

// One role's faces, borrowed from the caller for the length of the call. A count of zero or less
// means an empty role, and its pointer may then be null.
struct RoleList {
    const char* acKey;
    int n;
    AX_ELEMENT* const* apz;
};

// A key and a borrowed pointer to the three coordinates of one point.
struct PointValue {
    const char* acKey;
    const double* ad;
};

// General steps and grooves: faces by role in element lists, values and
// their points. -1 and nothing made when every list is empty.
int st_CreateRoleAttr(const char* acName, int iType, const std::vector<RoleList>& vList,
                      const std::vector<std::pair<const char*, double>>& vValue, const std::vector<PointValue>& vPoint,
                      AX_ELEMENT** ppzAttr)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_ELEMENT* pzFirst = nullptr;
        for (const RoleList& z : vList) {
            // The check runs over the lists before anything is created; a null array is accepted
            // only with a count that is not positive.
            AX_CHECK(z.n <= 0 || z.apz != nullptr);
            // The first face of the first filled list decides the body. With no walls and two
            // convex faces, that is the first convex face; the other faces are not asked for
            // theirs.
            if (pzFirst == nullptr && z.n > 0)
                pzFirst = z.apz[0];
        }
        // Not logged as a failure: the negative value lets a caller tell nothing to record from an
        // error.
        if (pzFirst == nullptr)
            return -1;
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzFirst, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        spbridge::NewAttribute zNew(acName);
        zNew.pzAttr = ststep::CreateInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), iType);
        const mox::KxmSmartPtr<mox::KxmAttribute> pzQox3 = ststep::Qox3(zNew.pzAttr);
        // Empty roles are passed on as empty lists. The count is clamped because a negative one,
        // such as -1, would put the end of the range before its start.
        for (const RoleList& z : vList)
            ststep::AppendList(pzQox3, z.acKey, std::vector<AX_ELEMENT*>(z.apz, z.apz + std::max(z.n, 0)));
        for (const auto& zValue : vValue)
            pzQox3->SetFloatingPointProperty(mox::KxmPropertyKey(zValue.first), zValue.second);
        for (const PointValue& z : vPoint) {
            AX_CHECK(z.ad != nullptr);
            pzQox3->SetFloatingPoint3Property(mox::KxmPropertyKey(z.acKey), z.ad, mox::KXM_PROPTYPE_3D_COORD);
        }
        // Released only after the lists, values and points are set, since a failure in any of them
        // must still remove the attribute.
        AX_ELEMENT* const pzAttr = zNew.Release();
        if (ppzAttr != nullptr)
            *ppzAttr = pzAttr;
        return 0;
    });
}

} // namespace

int sp_CreateStepAttr(int nFace, AX_ELEMENT* const* apzFace, AX_ELEMENT** ppzAttr)
{
    return st_CreateAttachedAttr("sp_CreateStepAttr", AX_SP_STEP, nFace, apzFace, ppzAttr);
}

int sp_CreateClosedFaceChainAttr(int nFace, AX_ELEMENT* const* apzFace, AX_ELEMENT** ppzAttr)
{
    return st_CreateAttachedAttr("sp_CreateClosedFaceChainAttr", AX_SP_CLOSED_FACE_CHAIN, nFace, apzFace, ppzAttr);
}

int sp_CreateGeneralStepAttr(int nWall, AX_ELEMENT* const* apzWall, int nConvex, AX_ELEMENT* const* apzConvex,
                             int nConcave, AX_ELEMENT* const* apzConcave, double dMaxWallHeight,
                             const double aadLoc[2][3], AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "sp_CreateGeneralStepAttr";
    // This has to be tested before the rows are taken. With a null array, the second row's address
    // would lie three doubles past null, so the builder's own null check on each point could not
    // be relied on to catch it.
    if (aadLoc == nullptr)
        return ax_Fail(acName, 99, "adLoc");
    return st_CreateRoleAttr(acName, AX_SP_GENERAL_STEP,
                             {{SP_KEY_STEP_WALL_FACE, nWall, apzWall},
                              {SP_KEY_STEP_CONVEX_SIDE_FACE, nConvex, apzConvex},
                              {SP_KEY_STEP_CONCAVE_SIDE_FACE, nConcave, apzConcave}},
                             {{SP_KEY_STEP_MAX_WALL_HEIGHT, dMaxWallHeight}},
                             {{SP_KEY_STEP_MAX_WALL_HEIGHT_LOC[0], aadLoc[0]},
                              {SP_KEY_STEP_MAX_WALL_HEIGHT_LOC[1], aadLoc[1]}},
                             ppzAttr);
}

int sp_CreateGrooveAttr(int nWall, AX_ELEMENT* const* apzWall, int nBottom, AX_ELEMENT* const* apzBottom,
                        int nTop, AX_ELEMENT* const* apzTop, double dMaxHeight, const double aadHeightLoc[2][3],
                        double dMaxWidth, const double aadWidthLoc[2][3], AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "sp_CreateGrooveAttr";
    if (aadHeightLoc == nullptr || aadWidthLoc == nullptr)
        return ax_Fail(acName, 99, "adLoc");
    // The order in the braces matters only for the roles, where the first filled list supplies the
    // body: walls, then bottom, then top. Values and points are found again by key.
    return st_CreateRoleAttr(acName, AX_SP_GROOVE,
                             {{SP_KEY_GROOVE_WALL_FACE, nWall, apzWall},
                              {SP_KEY_GROOVE_BOTTOM_FACE, nBottom, apzBottom},
                              {SP_KEY_GROOVE_TOP_FACE, nTop, apzTop}},
                             {{SP_KEY_GROOVE_MAX_HEIGHT, dMaxHeight}, {SP_KEY_GROOVE_MAX_WIDTH, dMaxWidth}},
                             {{SP_KEY_GROOVE_MAX_HEIGHT_LOC[0], aadHeightLoc[0]},
                              {SP_KEY_GROOVE_MAX_HEIGHT_LOC[1], aadHeightLoc[1]},
                              {SP_KEY_GROOVE_MAX_WIDTH_LOC[0], aadWidthLoc[0]},
                              {SP_KEY_GROOVE_MAX_WIDTH_LOC[1], aadWidthLoc[1]}},
                             ppzAttr);
}
